/*
 * Carries copies, orientation, pages per sheet, two-sided printing and booklets between tickets
 * and the settings, and marks what the device cannot do. Copies, orientation and duplex are
 * written straight to the public fields, while page layout goes through settings commands. The
 * keywords depend on one another: two-sided printing first clears a poster or an unwanted booklet,
 * then moves the binding to the edge that the sheet flips on. The booklet keyword in turn looks at
 * the ticket's duplex option before it acts.
 */
#include "printticket/keywords/LayoutKeywords.h"

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

constexpr PskKeywordRow kOrientations[] = {{L"Landscape", DMORIENT_LANDSCAPE}, {L"Portrait", DMORIENT_PORTRAIT}};
constexpr FeatureDescriptor kOrientation{
    {PCPskPageOrientation::kName}, FunctionOf(SettingId::Orientation), kOrientations, DM_ORIENTATION};

constexpr std::wstring_view kPagesPerSheet = L"PagesPerSheet";
// The values are layout numbers and not counts: 6 pages per sheet is layout 10, and 8 pages is
// layout 3.
constexpr PskKeywordRow kPageCounts[] = {{L"1", 0}, {L"2", 1}, {L"4", 2}, {L"6", 10}, {L"8", 3}, {L"9", 4}, {L"16", 5}};
constexpr uint32_t kFirstPosterLayout = 20;
constexpr uint32_t kLastPosterLayout = 23;
constexpr FeatureDescriptor kNUp{{PCLPskDocumentNUp::kName}, SdkFunctionId::PageLayout, kPageCounts};

constexpr std::wstring_view kLongEdge = L"TwoSidedLongEdge";
constexpr std::wstring_view kShortEdge = L"TwoSidedShortEdge";
// Both two-sided options share the value 1, so the value cannot tell them apart. Reading and
// writing tickets therefore go by dmDuplex and the option names.
constexpr PskKeywordRow kSides[] = {{PCLPskDocumentDuplex::kOneSided, 0}, {kShortEdge, 1}, {kLongEdge, 1}};
constexpr FeatureDescriptor kDuplex{
    {PCLPskDocumentDuplex::kName}, SdkFunctionId::TwoSided, kSides, DM_DUPLEX, DC_DUPLEX};

constexpr PskKeywordRow kBindings[] = {{L"None", 0}, {L"Booklet", 1}};
constexpr FeatureDescriptor kBinding{{CmPskDocumentBinding::kName}, SdkFunctionId::Booklet, kBindings, 0, DC_DUPLEX};

}  // namespace

// --- Copies

HRESULT CmPskJobCopiesAllDocuments::ApplyDeviceConstraints(const Capabilities& capabilities) {
    const auto most = QueryDeviceCapability(DC_COPIES);
    const XmlElement maximum = capabilities.Find(name()).property(L"MaxValue").value();
    // Both are checked before anything is written, so a failure leaves the template's maximum as
    // it was.
    if (!most || !maximum) return E_FAIL;
    maximum.SetInteger(static_cast<int32_t>(*most));
    return S_OK;
}

void CmPskJobCopiesAllDocuments::ReadFromTicket(const Ticket& ticket) {
    const int32_t copies = ticket.FindElement(L"ParameterInit", name()).value().integer().value_or(0);
    // A missing or unreadable number arrives as 0 and is ignored, as is one like 40000 that does
    // not fit the short of dmCopies.
    if (copies >= 1 && std::in_range<short>(copies)) settings().dm.dmCopies = static_cast<short>(copies);
}

void CmPskJobCopiesAllDocuments::WriteToTicket(const Ticket& ticket) {
    const short copies = settings().dm.dmCopies;
    if (copies >= 1) ticket.AddValue(ticket.CreateParameterInit(schemaName()), copies);
}

// --- Orientation

PCPskPageOrientation::PCPskPageOrientation(KeywordSet& owner) : CmPskFeature(owner, kOrientation) {}

HRESULT PCPskPageOrientation::ApplyDeviceConstraints(const Capabilities& capabilities) {
    const auto rotation = QueryDeviceCapability(DC_ORIENTATION);
    if (!rotation) return E_FAIL;
    // DC_ORIENTATION answers the angle by which landscape is turned, and 0 when the device has no
    // landscape.
    if (*rotation == 0) capabilities.ConstrainOption(name(), L"Landscape", Constraint::DeviceSettings);
    return S_OK;
}

void PCPskPageOrientation::ReadFromTicket(const Ticket& ticket) {
    // A ticket without an orientation, or with one that has no row, counts as portrait.
    const uint32_t orientation = GetTicketValue(ticket).value_or(DMORIENT_PORTRAIT);
    if (std::cmp_equal(orientation, settings().dm.dmOrientation)) return;
    settings().dm.dmOrientation = static_cast<short>(orientation);
    SetValueIfSupported(orientation);
}

void PCPskPageOrientation::WriteToTicket(const Ticket& ticket) {
    WriteOption(ticket, KeywordOf(settings().dm.dmOrientation));
}

// --- Pages per sheet

PCLPskDocumentNUp::PCLPskDocumentNUp(KeywordSet& owner) : CmPskFeature(owner, kNUp) {}

HRESULT PCLPskDocumentNUp::ApplyDeviceConstraints(const Capabilities& capabilities) {
    // Pages are put on sheets while they are spooled.
    if (context().deviceOptions().spoolMode() == SpoolMode::Disabled) {
        capabilities.ConstrainAllOptions(name(), Constraint::DeviceSettings);
        return S_OK;
    }
    const auto offered = QueryDeviceCapability(DC_NUP);
    if (!offered) return E_FAIL;
    if (*offered == 0) {
        capabilities.ConstrainAllOptions(name(), Constraint::DeviceSettings);
        return S_OK;
    }
    const auto counts = QueryDeviceCapabilityList<int32_t>(DC_NUP);
    if (counts.empty()) return E_FAIL;
    // With the list in hand, all options are marked first and those whose count the device offers
    // are released again. An option without a readable count stays marked.
    capabilities.ConstrainAllOptions(name(), Constraint::DeviceSettings);
    for (const XmlElement& option : capabilities.options(name())) {
        const auto count = option.scoredProperty(kPagesPerSheet).value().integer();
        if (count && std::ranges::count(counts, *count) != 0) capabilities.Release(option);
    }
    return S_OK;
}

void PCLPskDocumentNUp::ReadFromTicket(const Ticket& ticket) {
    // Without a count the ticket asks for one page per sheet; a count that is not a number asks for nothing.
    const XmlElement value = ticket.option(name()).scoredProperty(kPagesPerSheet).value();
    const int32_t count = value ? value.integer().value_or(0) : 1;
    // GetCurrentPagesPerSheet reports a poster as 1, so a ticket written from a poster asks for
    // one page. Keeping the poster in that case lets it survive the round trip.
    if (count != 1 || !IsPoster()) ApplyPagesPerSheet(count);
}

void PCLPskDocumentNUp::WriteToTicket(const Ticket& ticket) {
    ticket.SetScoredProperty(ticket.SetTicketOption(schemaName(), std::nullopt), kPagesPerSheet,
                             GetCurrentPagesPerSheet());
}

int32_t PCLPskDocumentNUp::GetCurrentPagesPerSheet() const {
    // Layout 2 has the keyword 4 and gives 4; a poster layout such as 21 has no row and gives 1.
    return KeywordOf(GetCurrentValue()).and_then(ParseSchemaInteger).value_or(1);
}

bool PCLPskDocumentNUp::IsPoster() const {
    const auto layout = GetCurrentValue();
    return layout >= kFirstPosterLayout && layout <= kLastPosterLayout;
}

void PCLPskDocumentNUp::ApplyPagesPerSheet(int32_t count) const {
    // A count without a row, such as 0 or 3, changes nothing.
    if (const auto layout = ValueOf(std::to_wstring(count))) SetValueIfSupported(*layout);
}

// The count is held in a scored property of the option, so the lookup goes by that and not by the
// option's name.
std::optional<uint32_t> PCLPskDocumentNUp::ValueOfOption(const XmlElement& option) const {
    return ValueOf(option.scoredProperty(kPagesPerSheet).value().text());
}

// --- Two-sided printing

PCLPskDocumentDuplex::PCLPskDocumentDuplex(KeywordSet& owner) : CmPskFeature(owner, kDuplex) {}

void PCLPskDocumentDuplex::WriteCapabilities(const Capabilities& capabilities) {
    CmPskFeature::WriteCapabilities(capabilities);

    // A booklet is printed on both sides, so it never stands in their way.
    if (GetSettingValue(SdkFunctionId::Booklet) != 1U) return;
    for (const std::wstring_view option : {kShortEdge, kLongEdge}) {
        capabilities.ConstrainOption(name(), option, Constraint::None);
    }
}

void PCLPskDocumentDuplex::ReadFromTicket(const Ticket& ticket) {
    if (device().enabled.has(FlagId::PrintStyleDriverFirst)) return;
    const auto option = GetTicketOption(ticket);
    if (option == kOneSided) {
        settings().dm.dmDuplex = DMDUP_SIMPLEX;
        // The flag and dmDuplex change together, here and below, because GetImpliedBinding implies
        // nothing while they disagree.
        settings().page.flags.Assign(PageFlag::TwoSided, false);
    } else if (option == kLongEdge || option == kShortEdge) {
        // Comes first, so that a booklet the ticket does not ask for, or a poster, is gone before
        // two-sided printing is recorded.
        MakeRoomForTwoSided(ticket);
        settings().page.flags.Assign(PageFlag::TwoSided, true);
        settings().dm.dmDuplex = option == kLongEdge ? DMDUP_VERTICAL : DMDUP_HORIZONTAL;
        MoveBindingToFlipEdge(option == kLongEdge);
    }
}

void PCLPskDocumentDuplex::MakeRoomForTwoSided(const Ticket& ticket) const {
    const auto* binding = Find<CmPskDocumentBinding>();
    if (binding && !binding->AsksForBooklet(ticket)) binding->SetBinding(false);
    const auto* layout = Find<PCLPskDocumentNUp>();
    if (layout && layout->IsPoster()) layout->ApplyPagesPerSheet(1);
}

void PCLPskDocumentDuplex::MoveBindingToFlipEdge(bool longEdge) const {
    const BindingLocation present{GetSettingValue(SdkFunctionId::BindingLocation).value_or(0)};
    const bool onLongEdge = present == BindingLocation::Left || present == BindingLocation::Right;
    const bool onShortEdge = present == BindingLocation::Top || present == BindingLocation::Bottom;
    // A binding already on the right kind of edge stays, so Right is kept for a long-edge job. Top
    // or Bottom moves to Left there, and for a short-edge job Left or Right moves to Bottom in
    // landscape and to Top in portrait.
    if (longEdge ? !onShortEdge : !onLongEdge) return;
    const BindingLocation shortEdge = settings().isLandscape() ? BindingLocation::Bottom : BindingLocation::Top;
    SetSettingValueIfSupported(SdkFunctionId::BindingLocation,
                               std::to_underlying(longEdge ? BindingLocation::Left : shortEdge));
}

void PCLPskDocumentDuplex::WriteToTicket(const Ticket& ticket) {
    const short duplex = settings().dm.dmDuplex;
    // Any value other than the two duplex modes is written as one-sided.
    WriteOption(ticket, duplex == DMDUP_VERTICAL ? kLongEdge : duplex == DMDUP_HORIZONTAL ? kShortEdge : kOneSided);
}

// --- Booklet

CmPskDocumentBinding::CmPskDocumentBinding(KeywordSet& owner) : CmPskFeature(owner, kBinding) {}

void CmPskDocumentBinding::ReadFromTicket(const Ticket& ticket) {
    const auto* duplex = Find<PCLPskDocumentDuplex>();
    const auto sides = duplex ? duplex->GetTicketOption(ticket) : std::nullopt;
    const bool booklet = AsksForBooklet(ticket);
    // Without a duplex option the present binding stays. It also stays when the ticket asks for a
    // booklet and one-sided printing at once, as the two contradict each other.
    if (sides && (!booklet || sides != PCLPskDocumentDuplex::kOneSided)) SetBinding(booklet);
}

}  // namespace velmo
