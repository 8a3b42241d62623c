/*
 * Translates sorting, stapling, stitching and punching between tickets and the settings, and marks
 * the options that cannot be chosen. Sorting and fastening share the finishing method, so the
 * keywords look each other up: collation steps back when staples or a stitch are wanted, and the
 * staple keyword then sets method and position. If the rules refuse a position, it tries to move
 * the binding, and failing that applies the ticket's sorting alone. Punch edges are derived from
 * the binding location and the orientation of the sheet, and the kind of holes comes from a
 * companion keyword.
 */
#include "printticket/keywords/FinishingKeywords.h"

#include <algorithm>
#include <utility>

#include "context/Units.h"
#include "device/DeviceQueries.h"

namespace velmo {
namespace {

constexpr std::wstring_view kNone = L"None";

constexpr PskKeywordRow kCollations[] = {{L"Uncollated", 0}, {L"Collated", 1}};
constexpr FeatureDescriptor kCollate{
    {PCPskDocumentCollate::kName}, SdkFunctionId::CollateSwitch, kCollations, DM_COLLATE, DC_COLLATE};

/// The low word of the finishing method's value. The high word holds switches.
enum class Method : uint16_t {
    Off = 0,
    Group = 2,
    StapleCollated = 3,
    StapleGrouped = 6,
    StitchCollated = 7,
    StitchGrouped = 8,
};
// Part of the high word. SetStapleMethod keeps it only while the punch setting is kStandardHoles.
constexpr uint32_t kMethodPunchSwitch = 0x20000;

// A value that cannot be read counts as Off, and the switches are ignored: 0x20003 gives
// StapleCollated.
constexpr Method MethodOf(std::optional<uint32_t> value) {
    return Method{LOWORD(value.value_or(0))};
}

// The numbers run from 1 to 8 without a gap, because GetImpliedBinding uses the position minus
// TopLeft as an index into kImpliedBindings. Zero stands for no position.
enum Position : uint32_t { TopLeft = 1, DualTop, TopRight, DualLeft, DualRight, BottomLeft, DualBottom, BottomRight };

// Has no row among the positions, since the centre fold of a booklet selects it and not a staple
// position. ValueOf therefore finds nothing for it.
constexpr std::wstring_view kSaddleStitch = L"SaddleStitch";
constexpr PskKeywordRow kStaplePositions[] = {
    {L"StapleBottomLeft", BottomLeft}, {L"StapleBottomRight", BottomRight}, {L"StapleDualLeft", DualLeft},
    {L"StapleDualRight", DualRight},   {L"StapleDualTop", DualTop},         {L"StapleTopLeft", TopLeft},
    {L"StapleTopRight", TopRight},     {L"StapleDualBottom", DualBottom},
};
constexpr FeatureDescriptor kStaple{
    {PCLPskDocumentStaple::kName}, SdkFunctionId::Staple, kStaplePositions, 0, DC_STAPLE};

constexpr PskKeywordRow kStitchPositions[] = {
    {kNone, 0},
    {L"StapleTopLeft", TopLeft},
    {L"StapleBottomRight", BottomRight},
    {L"StapleTopRight", TopRight},
    {L"StapleBottomLeft", BottomLeft},
};
// The function is the one that also places staples, so its value alone does not tell a stitch from
// a staple; GetCurrentPosition looks at the method too.
constexpr FeatureDescriptor kStitch{PrivateName(PCPskDocumentStaplelessStitch::kName), SdkFunctionId::StaplePosition,
                                    kStitchPositions};

/// The binding location that puts the staples of one position on the bound edge.
struct ImpliedBinding {
    using Location = std::optional<BindingLocation>;
    // An empty location means that no binding is implied for that position and orientation.
    struct ByOrientation {
        Location portrait;
        Location landscape;
    };

    ByOrientation oneSided;
    ByOrientation longEdge;
    ByOrientation shortEdge;
};

using enum BindingLocation;

/// In the order of `Position`.
constexpr ImpliedBinding kImpliedBindings[] = {
    {{Left, Bottom}, {Left, Left}, {Top, Bottom}},      // top left
    {{Top, Left}, {{}, Left}, {Top, {}}},               // top
    {{Top, Left}, {Right, Left}, {Top, Top}},           // top right
    {{Left, Bottom}, {Left, {}}, {{}, Bottom}},         // left
    {{Right, Top}, {Right, {}}, {{}, Top}},             // right
    {{Left, Bottom}, {Left, Right}, {Bottom, Bottom}},  // bottom left
    {{Bottom, Right}, {{}, Right}, {Bottom, {}}},       // bottom
    {{Right, Top}, {Right, Right}, {Bottom, Top}},      // bottom right
};

/// A booklet is not counted as turning the sheet.
bool IsLandscapeSheet(const WorkingSettingsRecord& settings) {
    // Several pages on one sheet can turn it against the pages, so the orientation then has to
    // take the page count into account.
    if (settings.page.layout != PageLayout::MultiplePages) return settings.isLandscape();
    return GetEffectiveOrientation(settings.page.layout, settings.layout.pagesPerSheet, settings.dm.dmOrientation) ==
           DMORIENT_LANDSCAPE;
}

// Has no rows, since the options name edges while the function's value is a kind of hole. The
// class translates between the two itself.
constexpr FeatureDescriptor kHolePunch{{PCLPskDocumentHolePunch::kName}, SdkFunctionId::Punch};

/// In the order of `BindingLocation`.
constexpr std::wstring_view kPortraitEdges[] = {L"LeftEdge", L"RightEdge", L"TopEdge", L"BottomEdge"};
// The same four locations on a landscape sheet: index 0, bound at the left, has its holes at the
// top edge, and index 2, bound at the top, at the right edge.
constexpr std::wstring_view kLandscapeEdges[] = {L"TopEdge", L"BottomEdge", L"RightEdge", L"LeftEdge"};

constexpr uint32_t kStandardHoles = 1;
constexpr uint32_t kMultipleHoles = 5;
// None stands in two rows. Looking up the keyword finds the first, 0, while looking up
// kStandardHoles also gives None. Standard holes survive that round trip because the hole-punch
// keyword turns kind 0 back into a default kind.
constexpr PskKeywordRow kHoleKinds[] = {
    {kNone, 0},
    {L"ISO2Holes", 2},
    {kNone, kStandardHoles},
    {L"NorthAmerica3Holes", 6},
    {L"French4Holes", 3},
    {L"MultipleHoles", kMultipleHoles},
    {L"DoubleMultipleHoles", 7},
    {L"SaddleMultipleHoles", 8},
};
constexpr FeatureDescriptor kHolePunchType{PrivateName(PCPskDocumentHolePunchType::kName), SdkFunctionId::Punch,
                                           kHoleKinds};

}  // namespace

// Two-sided printing must stay on its edge, and nothing is implied while the record contradicts itself.
std::optional<BindingLocation> GetImpliedBinding(const WorkingSettingsRecord& settings, uint32_t position) {
    const bool twoSided = settings.dm.dmDuplex != DMDUP_SIMPLEX;
    if (settings.page.layout == PageLayout::Booklet || settings.page.layout == PageLayout::Poster ||
        settings.pdl.finishing.output.has(OutputFlag::PerfectBinding) ||
        twoSided != settings.page.flags.has(PageFlag::TwoSided)) {
        return std::nullopt;
    }

    const BindingEdge edge = settings.layout.bindingEdge;
    if (twoSided && edge > BindingEdge::ShortBottom) return std::nullopt;
    const bool longEdge = !twoSided || edge <= BindingEdge::LongRight;

    // A position that is none binds where binding starts: at the left, or at the top of a short-edge job.
    if (position < TopLeft || position > BottomRight) return longEdge ? Left : Top;
    // Dual left, 4, takes the fourth row. One-sided it gives Left in portrait and Bottom in
    // landscape; for a short-edge job it gives nothing in portrait and Bottom in landscape.
    const ImpliedBinding& row = kImpliedBindings[position - TopLeft];
    const auto& choice = !twoSided ? row.oneSided : longEdge ? row.longEdge : row.shortEdge;
    return IsLandscapeSheet(settings) ? choice.landscape : choice.portrait;
}

// --- Collation

PCPskDocumentCollate::PCPskDocumentCollate(KeywordSet& owner) : CmPskFeature(owner, kCollate) {}

void PCPskDocumentCollate::ReadFromTicket(const Ticket& ticket) {
    const auto* staple = Find<PCLPskDocumentStaple>();
    const auto* stitch = Find<PCPskDocumentStaplelessStitch>();
    // None and SaddleStitch have no staple value, so they get their sorting here unless a stitch
    // is in play. GetPosition falls back to the stitch now set, so a ticket that says nothing
    // about stitching also returns here while one is active.
    if ((staple && staple->GetTicketValue(ticket)) || (stitch && stitch->GetPosition(ticket) != 0)) return;
    ApplyTicketCollate(ticket);
}

void PCPskDocumentCollate::WriteToTicket(const Ticket& ticket) {
    WriteOption(ticket, KeywordOf(GetCurrentCollate()));
}

// When the printer's setup decides, the ticket is not consulted. Otherwise a ticket without a
// collate option counts as uncollated, since a missing value does not equal 1.
bool PCPskDocumentCollate::IsCollated(const Ticket& ticket) const {
    return FinishingCollates() ? GetCurrentCollate() : GetTicketValue(ticket) == 1U;
}

void PCPskDocumentCollate::ApplyTicketCollate(const Ticket& ticket) const {
    const Method method = MethodOf(GetSettingValue(SdkFunctionId::FinishingMethod));
    const bool isUncollatedAlready = method == Method::Off || method == Method::Group;
    const bool collate = IsCollated(ticket);
    // Off and Group are left alone unless the ticket may decide and asks for collation. From
    // StapleCollated with an uncollated ticket the code goes on and sets the switch to 0.
    if (isUncollatedAlready && (FinishingCollates() || !collate)) return;
    // The public field follows only after the command has succeeded. It is left out when the
    // printer's setup decides, as GetCurrentCollate then reads the switch and not the field.
    if (SetSettingValue(SdkFunctionId::CollateSwitch, collate) && !FinishingCollates()) {
        settings().dm.dmCollate = collate ? DMCOLLATE_TRUE : DMCOLLATE_FALSE;
    }
}

bool PCPskDocumentCollate::FinishingCollates() const {
    return context().deviceOptions().flags().has(DeviceOptionFlag::FinishingCollates);
}

bool PCPskDocumentCollate::GetCurrentCollate() const {
    if (FinishingCollates()) return GetCurrentValue() == 1U;
    // A dmCollate whose field bit is not set counts as uncollated.
    return settings().hasFields(DM_COLLATE) && settings().dm.dmCollate == DMCOLLATE_TRUE;
}

// --- Staples

PCLPskDocumentStaple::PCLPskDocumentStaple(KeywordSet& owner) : CmPskFeature(owner, kStaple) {}

// The positions that this device never staples are marked last, and their marking is the answer.
HRESULT PCLPskDocumentStaple::ApplyDeviceConstraints(const Capabilities& capabilities) {
    // The result is not passed on, so a query that fails in the base still ends in S_OK here.
    CmPskFeature::ApplyDeviceConstraints(capabilities);
    // A saddle stitch folds a sheet printed on both sides. Without an answer on stapling, duplex is not asked.
    const bool answersStapling = QueryDeviceCapability(DC_STAPLE).has_value();
    // A duplex query that fails does not compare equal to 0, so it does not rule out the saddle
    // stitch; a definite 0 does.
    if (!device().finishing.has(Finishing::SaddleStitch) ||
        (answersStapling && QueryDeviceCapability(DC_DUPLEX) == 0U)) {
        capabilities.ConstrainOption(name(), kSaddleStitch, Constraint::DeviceSettings);
    }
    for (const Position position : {DualRight, DualBottom, BottomRight}) {
        // All three positions have rows in kStaplePositions, which is what allows the result to be
        // dereferenced unchecked.
        capabilities.ConstrainOption(name(), *KeywordOf(position), Constraint::DeviceSettings);
    }
    return S_OK;
}

void PCLPskDocumentStaple::WriteCapabilities(const Capabilities& capabilities) {
    const bool booklet = IsBooklet();
    capabilities.ConstrainOption(name(), kSaddleStitch, booklet ? Constraint::None : Constraint::PrintTicketSettings);

    // Stays empty for a booklet, or while stapling cannot be used, so that the loop then marks all
    // eight positions.
    std::vector<uint32_t> allowed;
    if (!booklet && IsFeatureSupported()) allowed = GetSettingOptions(SdkFunctionId::StaplePosition);
    for (const auto& [keyword, position] : kStaplePositions) {
        if (std::ranges::count(allowed, position) == 0) {
            capabilities.ConstrainOption(name(), keyword, Constraint::PrintTicketSettings);
        }
    }
}

void PCLPskDocumentStaple::ReadFromTicket(const Ticket& ticket) {
    const auto option = GetTicketOption(ticket);
    if (!option) return;

    if (option == kNone) {
        const auto* stitch = Find<PCPskDocumentStaplelessStitch>();
        // No staples may still mean a stitch: the corner is the ticket's or else the one now set.
        const uint32_t corner = stitch ? stitch->GetPosition(ticket) : 0;
        if (corner == 0) {
            if (IsBooklet()) SetSettingValueIfSupported(SdkFunctionId::CenterFold, 0);
            ApplyTicketCollate(ticket);
        } else if (IsFeatureSupported() && SetStapleMethod(ticket, Fastener::Stitch)) {
            SetSettingValueIfSupported(SdkFunctionId::StaplePosition, corner);
        }
    } else if (IsBooklet()) {
        // In a booklet any other option, such as StapleTopLeft, switches the centre fold off, and
        // its position is not applied.
        SetSettingValueIfSupported(SdkFunctionId::CenterFold, option == kSaddleStitch);
    } else if (const auto position = ValueOf(*option); position && IsFeatureSupported()) {
        ApplyPosition(ticket, *position);
    }
}

void PCLPskDocumentStaple::WriteToTicket(const Ticket& ticket) {
    // The record says whether it is a booklet, also when the template has no binding keyword.
    if (GetSettingValue(SdkFunctionId::Booklet) == 1U) {
        WriteOption(ticket, GetSettingValue(SdkFunctionId::CenterFold) == 1U ? kSaddleStitch : kNone);
    } else if (GetCurrentValue() > 0U || GetSettingValue(SdkFunctionId::StapleWithGroup) > 0U) {
        // A position without a row, such as 0, writes no staple feature, because WriteOption does
        // nothing without a keyword.
        WriteOption(ticket, KeywordOf(GetSettingValue(SdkFunctionId::StaplePosition)));
    } else {
        WriteOption(ticket, kNone);
    }
}

bool PCLPskDocumentStaple::IsBooklet() const {
    const auto* binding = Find<CmPskDocumentBinding>();
    return binding && binding->IsBooklet();
}

bool PCLPskDocumentStaple::IsPositionAllowed(uint32_t position) const {
    return std::ranges::count(GetSettingOptions(SdkFunctionId::StaplePosition), position) != 0;
}

// Tries the position as it is and, if the rules refuse it, by way of the binding. If it is still
// refused, the ticket's sorting must be applied here: the collate keyword skipped it because the
// ticket named a staple, so it would otherwise be lost.
void PCLPskDocumentStaple::ApplyPosition(const Ticket& ticket, uint32_t position) const {
    if (IsPositionAllowed(position)) {
        SetStapleMethod(ticket, Fastener::Staple);
    } else {
        ApplyPositionAsBindingLocation(ticket, position);
    }

    // Either step may have changed which positions are allowed.
    if (IsPositionAllowed(position)) {
        SetSettingValueIfSupported(SdkFunctionId::StaplePosition, position);
    } else {
        ApplyTicketCollate(ticket);
    }
}

// Staples at the top right, 3, on a one-sided portrait sheet call for binding at the top. The
// method changes only if that location is offered and accepted; otherwise it stays, and
// ApplyPosition checks the position again.
void PCLPskDocumentStaple::ApplyPositionAsBindingLocation(const Ticket& ticket, uint32_t position) const {
    const auto implied = GetImpliedBinding(settings(), position);
    if (!implied) return;
    const uint32_t location = std::to_underlying(*implied);
    if (std::ranges::count(GetSettingOptions(SdkFunctionId::BindingLocation), location) != 0 &&
        SetSettingValueIfSupported(SdkFunctionId::BindingLocation, location)) {
        SetStapleMethod(ticket, Fastener::Staple);
    }
}

void PCLPskDocumentStaple::ApplyTicketCollate(const Ticket& ticket) const {
    if (const auto* collate = Find<PCPskDocumentCollate>()) collate->ApplyTicketCollate(ticket);
}

bool PCLPskDocumentStaple::SetStapleMethod(const Ticket& ticket, Fastener fastener) const {
    const auto* collate = Find<PCPskDocumentCollate>();
    // Without a collate keyword in the template the job counts as collated.
    const bool collated = !collate || collate->IsCollated(ticket);
    const Method method = fastener == Fastener::Staple ? (collated ? Method::StapleCollated : Method::StapleGrouped)
                                                       : (collated ? Method::StitchCollated : Method::StitchGrouped);

    const auto present = GetSettingValue(SdkFunctionId::FinishingMethod);
    if (!present) return false;
    // Replaces the method and carries over the high word. With 0x20003 present, grouped staples
    // give 0x20006, which the next line reduces to 6 unless the punch setting is kStandardHoles. A
    // punch setting that cannot be read clears the switch too.
    uint32_t value = MAKELONG(std::to_underlying(method), HIWORD(*present));
    if (GetSettingValue(SdkFunctionId::Punch) != kStandardHoles) value &= ~kMethodPunchSwitch;
    return SetSettingValueIfSupported(SdkFunctionId::FinishingMethod, value);
}

PCPskDocumentStaplelessStitch::PCPskDocumentStaplelessStitch(KeywordSet& owner) : CmPskFeature(owner, kStitch) {}

uint32_t PCPskDocumentStaplelessStitch::GetCurrentPosition() const {
    const Method method = MethodOf(GetSettingValue(SdkFunctionId::FinishingMethod));
    // While the method staples or merely sorts, the shared position belongs to no stitch, so the
    // answer is 0 and the ticket gets None.
    return method == Method::StitchCollated || method == Method::StitchGrouped ? GetCurrentValue().value_or(0) : 0;
}

// --- Holes

PCLPskDocumentHolePunch::PCLPskDocumentHolePunch(KeywordSet& owner) : CmPskFeature(owner, kHolePunch) {}

HRESULT PCLPskDocumentHolePunch::ApplyDeviceConstraints(const Capabilities& capabilities) {
    if (!IsPunchFunctionOn(device())) capabilities.ConstrainAllOptions(name(), Constraint::DeviceSettings);
    for (const std::wstring_view edge : {L"RightEdge", L"BottomEdge"}) {
        capabilities.ConstrainOption(name(), edge, Constraint::DeviceSettings);
    }
    return S_OK;
}

void PCLPskDocumentHolePunch::WriteCapabilities(const Capabilities& capabilities) {
    if (GetSettingOptions(SdkFunctionId::Punch).empty()) {
        capabilities.ConstrainAllOptions(name(), Constraint::PrintTicketSettings);
    } else if (const auto bound = GetPunchEdge(); bound && !bound->empty()) {
        // Leaves open just the edge where the document is bound. A location out of range gives
        // None, which matches no edge, so all four are marked.
        for (const std::wstring_view edge : kPortraitEdges) {
            if (edge != bound) capabilities.ConstrainOption(name(), edge, Constraint::PrintTicketSettings);
        }
    }
}

void PCLPskDocumentHolePunch::ReadFromTicket(const Ticket& ticket) {
    const auto option = GetTicketOption(ticket);
    if (!option) return;
    if (option == kNone || GetSettingOptions(SdkFunctionId::Punch).empty()) {
        SetValueIfSupported(0);
        return;
    }

    const auto* type = Find<PCPskDocumentHolePunchType>();
    // Without the keyword for the kind of holes, or without a readable binding location, the
    // present punch setting stays.
    if (!type || !GetSettingValue(SdkFunctionId::BindingLocation)) return;
    const bool onlyProPuncher = !device().finishing.has(Finishing::Punch) && IsPunchFunctionOn(device());
    const uint32_t kind = type->GetKind(ticket);
    // The ticket's edge only says that holes are wanted. ISO2Holes gives 2; kind 0 gives 1, or 5
    // where punching is on although the device lacks Finishing::Punch.
    SetValueIfSupported(kind != 0 ? kind : onlyProPuncher ? kMultipleHoles : kStandardHoles);
}

void PCLPskDocumentHolePunch::WriteToTicket(const Ticket& ticket) {
    // With punching on but the binding location unreadable, there is no option and so nothing is
    // written.
    WriteOption(ticket, GetCurrentValue() > 0U ? GetPunchEdge() : kNone);
}

std::optional<std::wstring_view> PCLPskDocumentHolePunch::GetPunchEdge() const {
    const auto location = GetSettingValue(SdkFunctionId::BindingLocation);
    if (!location) return std::nullopt;
    // The edge is that of the sheet, which only the orientation keyword knows; without it the edge has no name.
    if (Find<PCPskPageOrientation>() == nullptr) return std::wstring_view();
    // Keeps the lookup within the four entries of the edge tables.
    if (*location >= std::size(kPortraitEdges)) return kNone;
    return (IsLandscapeSheet(settings()) ? kLandscapeEdges : kPortraitEdges)[*location];
}

PCPskDocumentHolePunchType::PCPskDocumentHolePunchType(KeywordSet& owner) : CmPskFeature(owner, kHolePunchType) {}

// A ticket that names None yields 0 and does not fall back; a missing option, or one without a
// row, takes the present kind.
uint32_t PCPskDocumentHolePunchType::GetKind(const Ticket& ticket) const {
    return GetTicketValue(ticket).value_or(GetCurrentValue().value_or(0));
}

}  // namespace velmo
