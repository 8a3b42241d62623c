/*
 * Turns the printer's paper list into page size options, and carries the chosen paper between
 * tickets and settings. Options are named by one helper both when they are offered and when a
 * ticket is read, so a ticket's option leads back to its row in the list. The size keyword has to
 * read a ticket before the width and height parameters do: it stores the listed size of the paper,
 * and each parameter then replaces one side of it for the custom paper. The printable area takes
 * part in capabilities alone, and follows the paper that is set at that moment.
 */
#include "printticket/keywords/MediaSizeKeywords.h"

#include <utility>

#include "base/Text.h"
#include "printticket/keywords/KeywordTables.h"
#include "printticket/keywords/LayoutKeywords.h"

namespace velmo {
namespace {

// A width of 2100 in the settings is 210 mm, and is written as 210000.
constexpr int32_t kMicrometresPerUnit = 100;
constexpr std::wstring_view kWidthProperty = L"MediaSizeWidth";
constexpr std::wstring_view kHeightProperty = L"MediaSizeHeight";

/// The name of a paper's option.
class MediaSizeOption {
public:
    explicit MediaSizeOption(PaperCode code) : listed_(FindOptionName(MediaSizeKeywordTable(), code)) {
        // A paper with code 300 and no row in the table is named UserForm300.
        if (!listed_) generated_ = Format(L"UserForm%d", static_cast<short>(code));
    }

    // The private name is built even for a listed paper, from an empty text, and then dropped. A
    // generated text lives in this object, so the object has to outlast the use of its name.
    SchemaName name() const { return listed_.value_or(PrivateName(generated_)); }

private:
    std::optional<SchemaName> listed_;
    std::wstring generated_;
};

/// Gives the option the paper's width and height, in place of those it has.
void SetSizeProperties(const SchemaDocument& document, const XmlElement& option, PaperExtent size) {
    document.SetScoredProperty(option, kWidthProperty, size.width * kMicrometresPerUnit);
    // The settings call the side down the page its length; the schema calls it height.
    document.SetScoredProperty(option, kHeightProperty, size.length * kMicrometresPerUnit);
}

// The custom paper has no fixed size to offer, so its properties point to the parameters that hold
// the numbers: MediaSizeWidth refers to PageMediaSizeMediaSizeWidth, for example.
void WriteCustomSizeParameterRefs(const Capabilities& capabilities, const XmlElement& option) {
    for (const auto& [property, parameter] : {std::pair(kWidthProperty, PCPskPageMediaSizeMediaSizeWidth::kName),
                                              std::pair(kHeightProperty, PCPskPageMediaSizeMediaSizeHeight::kName)}) {
        // Skipped when the capabilities lack the parameter, as the reference would lead nowhere.
        if (!capabilities.Find(parameter)) continue;
        capabilities.Add(capabilities.Add(option, L"ScoredProperty", {property}), L"ParameterRef", {parameter});
    }
}

void SetLength(const XmlElement& owner, std::wstring_view property, int32_t length) {
    owner.property(property).value().SetInteger(length * kMicrometresPerUnit);
}

}  // namespace

// --- The size

bool PCPskPageMediaSize::Initialize(const Capabilities& capabilities) {
    const XmlElement feature = capabilities.Find(name());
    const auto papers = context().core().paperSizes();
    if (!feature) return false;
    for (const PaperSizeEntry& paper : papers) {
        const XmlElement option =
            capabilities.AddCapabilityOption(feature, MediaSizeOption(paper.code).name(), paper.name);
        if (paper.code == PaperCode::Custom) {
            WriteCustomSizeParameterRefs(capabilities, option);
        } else {
            SetSizeProperties(capabilities, option, paper.size);
        }
    }
    // A printer that lists no papers gives the same false as capabilities without the feature.
    return !papers.empty();
}

void PCPskPageMediaSize::ReadFromTicket(const Ticket& ticket) {
    const PaperSizeEntry* paper = ReadPaperFromTicket(ticket);
    // A ticket that names no listed paper leaves the size in the settings as it was.
    if (paper == nullptr) return;
    // Both values are copied before the settings change, so nothing below reads through the
    // pointer.
    const PaperCode code = paper->code;
    const PaperExtent size = paper->size;

    // The command takes along what the rules change with the size, and finds the new width and length in place;
    // the record then keeps exactly the ticket's size.
    settings().setPaperExtent(size);
    if (code != settings().paperSize())
        SetSettingValueIfSupported(FunctionOf(SettingId::PageSize), std::to_underlying(code));
    // The code is stored here too, because the command's result is not looked at and the paper may
    // not have been taken over by it.
    settings().setPaperSize(code);
    settings().setPaperExtent(size);
}

void PCPskPageMediaSize::WriteToTicket(const Ticket& ticket) {
    if (const PaperSizeEntry* paper = FindPaper(context().core().paperSizes(), settings().paperSize())) {
        SetSizeProperties(ticket, ticket.SetTicketOption(schemaName(), MediaSizeOption(paper->code).name()),
                          paper->size);
    }
}

const PaperSizeEntry* PCPskPageMediaSize::ReadPaperFromTicket(const Ticket& ticket) const {
    const auto option = ticket.GetTicketOption(name());
    for (const PaperSizeEntry& paper : context().core().paperSizes()) {
        // A ticket without an option equals no name and ends in null. The row itself is returned
        // and not a copy, because the width and height parameters compare its address with that of
        // the custom row.
        if (MediaSizeOption(paper.code).name().local == option) return &paper;
    }
    return nullptr;
}

// --- Width and height of the custom size

bool CmPskPageMediaSizeMediaSize::Initialize(const Capabilities& capabilities) {
    if (const PaperSizeEntry* custom = GetCustomPaperRow()) {
        const UserPaperRange& limits = device().userPaper;
        const XmlElement definition = capabilities.FindElement(L"ParameterDef", name());
        SetLength(definition, L"DefaultValue", custom->size.*side_);
        // The limits are put into a PaperExtent so that the same member pointer can pick from
        // them: the width keyword gets maxWidth, the height keyword maxLength.
        SetLength(definition, L"MaxValue", PaperExtent{limits.maxWidth, limits.maxLength}.*side_);
        SetLength(definition, L"MinValue", PaperExtent{limits.minWidth, limits.minLength}.*side_);
    }
    // A missing custom paper is no failure; the parameter's definition is then left untouched.
    return true;
}

void CmPskPageMediaSizeMediaSize::ReadFromTicket(const Ticket& ticket) {
    const PaperSizeEntry* custom = GetCustomPaperRow();
    // The null test has to come first: GetCustomPaperRow gives null when there is no size keyword,
    // so Find is only dereferenced when it has something to return.
    if (custom == nullptr || Find<PCPskPageMediaSize>()->ReadPaperFromTicket(ticket) != custom) return;
    // The division drops what is below 0.1 mm: 210050 becomes 2100.
    const int32_t length =
        ticket.FindElement(L"ParameterInit", name()).value().integer().value_or(0) / kMicrometresPerUnit;
    // Zero stands for a missing or unreadable number as well as for one below 100 micrometres. The
    // upper limit is that of a short, 32767, or about 3.28 m.
    if (length <= 0 || !std::in_range<short>(length)) return;

    // The whole extent is read and written back so that the other side keeps its value.
    PaperExtent size = settings().paperExtent();
    size.*side_ = length;
    settings().setPaperExtent(size);
}

void CmPskPageMediaSizeMediaSize::WriteToTicket(const Ticket& ticket) {
    if (GetCustomPaperRow() == nullptr || settings().paperSize() != PaperCode::Custom) return;
    ticket.AddValue(ticket.CreateParameterInit(schemaName()), settings().paperExtent().*side_ * kMicrometresPerUnit);
}

const PaperSizeEntry* CmPskPageMediaSizeMediaSize::GetCustomPaperRow() const {
    return Find<PCPskPageMediaSize>() ? FindPaper(context().core().paperSizes(), PaperCode::Custom) : nullptr;
}

// --- The printable area

void CmPskPageImageableSize::WriteCapabilities(const Capabilities& capabilities) {
    // The area is that of a paper offered by the size keyword, on a sheet whose orientation has a keyword too.
    if (Find<PCPskPageMediaSize>() == nullptr || Find<PCPskPageOrientation>() == nullptr) return;
    const PaperSizeEntry* paper = FindPaper(context().core().paperSizes(), settings().paperSize());
    if (paper == nullptr) return;

    // Both numbers are taken by value, so the exchange for a landscape page touches no paper row.
    // Paper of 2100 by 2970 that lies across gives a width of 297000 and a height of 210000.
    const auto setPair = [this](const XmlElement& owner, const std::wstring& stem, int32_t across, int32_t down) {
        if (settings().isLandscape()) std::swap(across, down);
        SetLength(owner, stem + L"Width", across);
        SetLength(owner, stem + L"Height", down);
    };
    const XmlElement size = capabilities.FindElement(L"Property", name());
    const XmlElement printable = size.property(L"ImageableArea");
    const ImageableArea& area = paper->area;
    setPair(size, L"ImageableSize", paper->size.width, paper->size.length);
    setPair(printable, L"Origin", area.left, area.top);
    // The area is stored as edges, so its extent is their difference: a left edge at 50 and a
    // right edge at 2050 give 2000, written as 200000.
    setPair(printable, L"Extent", area.right - area.left, area.bottom - area.top);
}

}  // namespace velmo
