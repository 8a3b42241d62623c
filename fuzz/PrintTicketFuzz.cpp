// Tickets come from any program, and from files.

#include <algorithm>
#include <iterator>
#include <random>

#include "support/FuzzRounds.h"
#include "support/Mutation.h"
#include "support/TestProvider.h"
#include "support/TestText.h"

namespace velmo {
namespace {

void Collect(const XmlElement& element, std::vector<XmlElement>& all) {
    for (const XmlElement& child : element.children()) {
        all.push_back(child);
        Collect(child, all);
    }
}

/// A fault inside the driver makes its call fail, so every result is checked. Each round changes the ticket that the
/// last one left.
void MutateTicketsAndRecords(uint32_t seed) {
    const TestProvider provider;
    const SettingsBuffer defaults = GetDefaultSettings(provider.printer());
    const XmlDocument capabilities = provider.GetCapabilities();
    const Capabilities offered(*capabilities);
    std::mt19937 random(seed);
    const auto pick = [&random](const auto& from) { return from[random() % std::size(from)]; };
    const std::wstring_view numbers[] = {L"",     L"-1",    L"0",          L"2",          L"6",
                                         L"1200", L"32768", L"2147483647", L"99999999999"};

    SettingsBuffer settings = defaults;
    for (int round = test::FuzzRounds(10, 1'250); round > 0; --round) {
        const XmlDocument document = provider.ToTicket(settings);
        const XmlElement root = Ticket(*document).root();
        // The driver reads back every record that it writes, so the ticket always has something to mutate.
        REQUIRE_FALSE(root.children().empty());
        for (int change = 0; change < 4; ++change) {
            const XmlElement feature = pick(root.children());
            const auto options = offered.options(feature.keyword());
            std::vector<XmlElement> inner;
            Collect(feature, inner);
            if (inner.empty() || random() % 8 == 0) {
                root.RemoveChild(feature);
            } else if (feature.keyword() == L"PageDevmodeSnapshot") {
                std::wstring text = feature.value().text();
                if (!text.empty()) text[random() % text.size()] = pick(std::wstring_view(L"AB/9z= "));
                feature.value().SetText(text);
            } else if (options.empty() || random() % 4 == 0) {
                // Only a leaf's text: Wine's MSXML frees the children of an element whose text is set, even while
                // they are still referenced.
                std::vector<XmlElement> leaves;
                std::ranges::copy_if(inner, std::back_inserter(leaves),
                                     [](const XmlElement& element) { return element.children().empty(); });
                pick(leaves).SetText(pick(numbers));
            } else {
                inner.front().SetAttribute(L"name", pick(options).attribute(L"name"));
            }
        }
        settings = provider.ToSettings(document);
        if (round % 8 == 0) provider.GetCapabilities(document);
        REQUIRE(provider->ValidatePrintTicket(document.get()) == kTicketConflictResolved);

        const test::GuardedBytes damaged(test::Mutate(settings.bytes(), random));
        const HRESULT result =
            provider->ConvertDevModeToPrintTicket(static_cast<ULONG>(damaged.bytes().size()),
                                                  reinterpret_cast<DEVMODEW*>(damaged.bytes().data()), document.get());
        REQUIRE((result == S_OK || result == E_INVALIDARG));
    }
}

// Sixteen chains of changes, each a case of its own, so that the long run has them side by side: 20,000 rounds in
// all, each chain long enough for its changes to pile up on one another.
#define TICKET_CHAIN(seed)                                                   \
    TEST_CASE("mutated tickets and records in the chain from seed " #seed) { \
        MutateTicketsAndRecords(seed);                                       \
    }

TICKET_CHAIN(1)
TICKET_CHAIN(2)
TICKET_CHAIN(3)
TICKET_CHAIN(4)
TICKET_CHAIN(5)
TICKET_CHAIN(6)
TICKET_CHAIN(7)
TICKET_CHAIN(8)
TICKET_CHAIN(9)
TICKET_CHAIN(10)
TICKET_CHAIN(11)
TICKET_CHAIN(12)
TICKET_CHAIN(13)
TICKET_CHAIN(14)
TICKET_CHAIN(15)
TICKET_CHAIN(16)

#undef TICKET_CHAIN

}  // namespace
}  // namespace velmo
