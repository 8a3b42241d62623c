/*
 * Carries the paper source, the colour mode and the resolution between tickets and settings, and
 * constrains the options that the device does not allow. The output colour and its automatic
 * detection are two features over one colour setting: the output colour keyword asks the detection
 * keyword about the ticket, and sets a single value for both. Paper source and resolution bypass
 * that mechanism and go directly to the settings' own fields. Tables translate between option
 * names and values, and a value without a row is handled case by case.
 */
#include "printticket/keywords/PageKeywords.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "printticket/keywords/KeywordTables.h"

namespace velmo {
namespace {

constexpr uint32_t kAutoColor = 0;
constexpr uint32_t kMonochrome = 1;
constexpr uint32_t kFullColor = 2;

constexpr std::wstring_view kColorOption = L"Color";

constexpr std::wstring_view kMonochromeOption = L"Monochrome";

/// The values that the options stand for. The automatic mode is a colour mode.
constexpr PskKeywordRow kColorModes[] = {
    {kMonochromeOption, kMonochrome}, {kColorOption, kFullColor}, {kColorOption, kAutoColor}};

/// How each mode of the colour setting prints; a mode without a row prints in colour.
constexpr PskKeywordRow kOutputColorModes[] = {
    {kColorOption, kAutoColor}, {kMonochromeOption, kMonochrome}, {kColorOption, kFullColor},
    {kColorOption, 3},          {kMonochromeOption, 4},           {kMonochromeOption, 5},
    {kColorOption, 6},          {kMonochromeOption, 7},           {kColorOption, 8},
    {kColorOption, 9},
};
// Color stands for two values here. Reading a ticket counts on getting kFullColor for it, whose
// row comes before that of kAutoColor; whether the mode is automatic is then asked of the other
// feature.
constexpr FeatureDescriptor kColor{
    {PCPskPageOutputColor::kName}, SdkFunctionId::Color, kColorModes, DM_COLOR, DC_COLORDEVICE};

// Monochrome and full colour both mean no detection, so None cannot tell them apart. The one sure
// answer is kAutoColor, and IsAutoDetectionSelected asks for nothing else.
constexpr PskKeywordRow kDetections[] = {
    {L"None", kMonochrome}, {L"None", kFullColor}, {L"OutputColorAutoDetection", kAutoColor}};
// Names the same function as kColor, so both features look at one setting, but passes 0 where
// kColor passes DM_COLOR.
constexpr FeatureDescriptor kDetection{PrivateName(PCPskPageOutputColorAutoDetection::kName), SdkFunctionId::Color,
                                       kDetections, 0, DC_COLORDEVICE};

constexpr std::wstring_view kResolutionX = L"ResolutionX";
constexpr std::wstring_view kResolutionY = L"ResolutionY";
constexpr NamedId<short> kResolutions[] = {
    {300, PrivateName(L"DPI300")}, {600, PrivateName(L"DPI600")}, {1200, PrivateName(L"DPI1200")}};

}  // namespace

// --- Paper source

bool PCLPskPageInputBin::Initialize(const Capabilities& capabilities) {
    const XmlElement feature = capabilities.Find(name());
    const auto offered = context().core().paperSources();
    if (!feature || offered.empty()) return false;
    // The table leads, not the device: options come in the table's order, and a source of the
    // device that has no row is not offered.
    for (const auto& [source, option] : InputBinSourceTable()) {
        // A source that is listed twice has the name of its last row, and one without a name is not offered.
        const auto listed = offered | std::views::reverse;
        const auto info = std::ranges::find(listed, source, &PaperSourceInfo::source);
        if (info != listed.end() && info->name[0] != L'\0')
            capabilities.AddCapabilityOption(feature, option, info->name);
    }
    return true;
}

HRESULT PCLPskPageInputBin::ApplyDeviceConstraints(const Capabilities& capabilities) {
    // In this category all options are constrained, whatever sources the device lists; in others
    // this method constrains none.
    if (device().category == DeviceCategory::Default)
        capabilities.ConstrainAllOptions(name(), Constraint::DeviceSettings);
    return S_OK;
}

void PCLPskPageInputBin::ReadFromTicket(const Ticket& ticket) {
    // Has to be read before the new source overwrites it, as the last step needs to know whether
    // selection by paper type is being left.
    const PaperSource before = settings().defaultSource();
    const PaperSource chosen = ReadSourceFromTicket(ticket);
    settings().setDefaultSource(chosen);
    // The paper type then decides the source, so neither the film nor the single pages need one
    // set here.
    if (chosen == PaperSource::ByPaperType) return;

    // Films have a source of their own, so the ticket's choice is stored there as well.
    if (settings().source.selection == PaperSelection::Transparency) settings().source.filmSource = chosen;
    // Has to come last, because with transparencies it resets the default source. When a ticket
    // then chooses a tray, the film source holds that tray and the default source ends as Auto.
    if (before == PaperSource::ByPaperType) LeaveSelectionByPaperType();
}

PaperSource PCLPskPageInputBin::ReadSourceFromTicket(const Ticket& ticket) const {
    const auto keyword = ticket.GetTicketOption(name());
    for (const auto& [source, option] : InputBinSourceTable()) {
        if (option.local == keyword) return source;
    }
    // A ticket without an input bin, or with an unknown one, selects Auto too; it does not keep
    // the source that was set.
    return PaperSource::Auto;
}

/// The pages that have paper of their own now need a source too.
void PCLPskPageInputBin::LeaveSelectionByPaperType() const {
    SourceSettings& source = settings().source;
    switch (source.selection) {
    case PaperSelection::FirstAndLast: source.firstPage = source.lastPage = PaperSource::Auto; break;
    case PaperSelection::FirstSecondAndLast:
        source.firstPage = source.secondPage = source.lastPage = PaperSource::Auto;
        break;
    case PaperSelection::Transparency:
        source.interleafSource = PaperSource::Auto;
        // Overrides the ticket's source that was just stored as the default; the choice lives on
        // in filmSource.
        settings().setDefaultSource(PaperSource::Auto);
        break;
    case PaperSelection::AddCover: source.firstPage = PaperSource::Auto; break;
    default: break;
    }
}

void PCLPskPageInputBin::WriteToTicket(const Ticket& ticket) {
    PaperSource source = settings().defaultSource();
    // The counterpart of reading: for transparencies the ticket's source is the one for the films.
    // Selection by paper type is kept in the default source alone, so it takes precedence over
    // filmSource.
    if (settings().source.selection == PaperSelection::Transparency && source != PaperSource::ByPaperType) {
        source = settings().source.filmSource;
    }
    // A source that the table does not list leaves the ticket unchanged.
    if (const auto option = FindOptionName(InputBinSourceTable(), source)) ticket.SetTicketOption(schemaName(), option);
}

// --- Colour

PCPskPageOutputColor::PCPskPageOutputColor(KeywordSet& owner) : CmPskFeature(owner, kColor) {}

HRESULT PCPskPageOutputColor::ApplyDeviceConstraints(const Capabilities& capabilities) {
    // The common constraints are applied in either case, but their result counts only without the
    // fixed monochrome mode. With it, all options are constrained and the result is S_OK.
    const HRESULT common = CmPskFeature::ApplyDeviceConstraints(capabilities);
    if (!device().enabled.has(FlagId::MonoFixedMode)) return common;
    capabilities.ConstrainAllOptions(name(), Constraint::DeviceSettings);
    return S_OK;
}

void PCPskPageOutputColor::ReadFromTicket(const Ticket& ticket) {
    const auto mode = GetTicketValue(ticket);
    if (mode == kMonochrome) SetColorSdkValue(kMonochrome);
    // Monochrome is done at this point, and a ticket without a usable colour option leaves the
    // setting alone.
    if (mode != kFullColor) return;

    // Asked before the value is set, since the answer depends on colorMode, which the colour
    // setting may change.
    const bool forced = IsColorForced();
    const auto* detection = Find<PCPskPageOutputColorAutoDetection>();
    // The detection keyword may be absent; Color then means full colour.
    const bool automatic = detection && detection->IsAutoDetectionSelected(ticket);
    // Where monochrome was standing in for colour, it is put back after the value has been
    // accepted, and the keyword set is told to force colour. If the value is refused, neither
    // happens.
    if (SetColorSdkValue(automatic ? kAutoColor : kFullColor) && forced) {
        settings().graphics.colorMode = OutputColor::Monochrome;
        owner().forceColor = true;
    }
}

void PCPskPageOutputColor::WriteToTicket(const Ticket& ticket) {
    // The forced case outranks the setting's own value, and a setting without a value counts as
    // monochrome. A value of 4, for example, has a row that writes Monochrome.
    const uint32_t mode = IsColorForced() ? kFullColor : GetCurrentValue().value_or(kMonochrome);
    const auto row = std::ranges::find(kOutputColorModes, mode, &PskKeywordRow::value);
    WriteOption(ticket, row == std::end(kOutputColorModes) ? kColorOption : row->keyword);
}

bool PCPskPageOutputColor::IsColorForced() const {
    const GraphicsSettings& graphics = settings().graphics;
    // Monochrome with high gradation is reported to tickets as colour; monochrome without that
    // flag is not.
    return graphics.colorMode == OutputColor::Monochrome && graphics.flags.has(GraphicsFlag::MonoHighGradation);
}

bool PCPskPageOutputColor::SetColorSdkValue(uint32_t value) const {
    // A value that is already there counts as success without a new command. Since a missing value
    // is taken for monochrome, asking for monochrome then does nothing.
    return GetCurrentValue().value_or(kMonochrome) == value || SetValueIfSupported(value);
}

PCPskPageOutputColorAutoDetection::PCPskPageOutputColorAutoDetection(KeywordSet& owner)
    : CmPskFeature(owner, kDetection) {}

bool PCPskPageOutputColorAutoDetection::IsAutoDetectionSelected(const Ticket& ticket) const {
    return GetTicketValue(ticket) == kAutoColor;
}

// --- Resolution

HRESULT PCPskPageResolution::ApplyDeviceConstraints(const Capabilities& capabilities) {
    const auto printable = QueryDeviceCapabilityList<SIZE>(DC_ENUMRESOLUTIONS);
    // Leaves before anything is constrained, so a failed query does not block the options.
    if (printable.empty()) return E_FAIL;
    // Everything is constrained first and then released one by one; the other way round, the
    // releases would be lost.
    capabilities.ConstrainAllOptions(name(), Constraint::DeviceSettings);
    const std::vector<XmlElement> options = capabilities.options(name());
    for (const SIZE& resolution : printable) {
        // Each resolution of the device frees the first option whose horizontal number is written as it gives it.
        const std::wstring dpi = std::to_wstring(resolution.cx);
        // The vertical number plays no part: 600 by 600 and 600 by 1200 both lead to the first
        // option with 600. The texts are compared as they stand, so 0600 would not match.
        const auto option = std::ranges::find_if(
            options, [&](const XmlElement& each) { return each.scoredProperty(kResolutionX).value().text() == dpi; });
        if (option != options.end() && option->SelectText(L"@constrained")) capabilities.Release(*option);
    }
    return S_OK;
}

void PCPskPageResolution::ReadFromTicket(const Ticket& ticket) {
    const XmlElement option = ticket.option(name());
    const auto dpi = option.scoredProperty(kResolutionX).value().integer();
    // The vertical number must be there and be a number, but is not kept; the horizontal one is kept in 16 bits as it
    // comes.
    if (dpi && option.scoredProperty(kResolutionY).value().integer()) {
        // 1200 is stored unchanged, while 65836 keeps its low 16 bits and becomes 300.
        settings().dm.dmPrintQuality = static_cast<short>(static_cast<uint16_t>(*dpi));
    }
}

void PCPskPageResolution::WriteToTicket(const Ticket& ticket) {
    const short dpi = settings().dm.dmPrintQuality;
    if (!ticket.FindElement(L"Feature", name())) {
        // The option is created without a name; the last line of the method adds one if the table
        // has it.
        const XmlElement option = ticket.SetTicketOption(schemaName(), std::nullopt);
        ticket.AddScoredProperty(option, kResolutionX, dpi);
        // Only one number is kept in the settings, so it serves for both directions.
        ticket.AddScoredProperty(option, kResolutionY, dpi);
    } else {
        // A resolution that the ticket has already is written only into the numbers it has, and up to the first
        // missing one; its option is then left as it is.
        const XmlElement option = ticket.option(name());
        for (const std::wstring_view property : {kResolutionX, kResolutionY}) {
            const XmlElement value = option.scoredProperty(property).value();
            // Returning here also skips the naming below, so the option keeps its name.
            if (!value) return;
            value.SetInteger(dpi);
        }
    }
    // Comes after the numbers: 600 gets the name DPI600, while 400 has no row and is described by
    // its numbers alone.
    ticket.SetTicketOption(schemaName(), FindOptionName<short>(kResolutions, dpi));
}

}  // namespace velmo
