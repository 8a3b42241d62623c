/*
 * Builds the list of papers that a printer offers and looks papers up in it. BuildPaperSizeList
 * first turns the data file's papers into entries, with names from the built-in forms of the same
 * number; AddFormEntries then turns wide forms if the module wants that, checks them against the
 * custom paper range and gives them codes. Both the search for built-in forms and the numbering
 * depend on the order of the forms list.
 */
#include "core/paper/PaperSizeList.h"

#include <algorithm>
#include <ranges>

#include "base/Text.h"
#include "core/CoreContext.h"
#include "core/datafile/Crc16.h"

namespace velmo {
namespace {

constexpr uint16_t kFirstUserStoreCode = 3000;
constexpr int64_t kWidestFormMargin = 50'000;  // 0.001 mm

struct FeatureAbility {
    TriState FeatureFlags::* feature;
    Flags<PaperAbility> abilities;
};

constexpr FeatureAbility kFeatureAbilities[] = {
    {&FeatureFlags::duplex, PaperAbility::Duplex},
    {&FeatureFlags::booklet, PaperAbility::Booklet},
    {&FeatureFlags::reverseOrder, PaperAbility::ReverseOrder},
    {&FeatureFlags::jobOffset, PaperAbility::Shift},
    {&FeatureFlags::jobRotation, PaperAbility::Rotate},
    {&FeatureFlags::collate, PaperAbility::Collate},
    {&FeatureFlags::group, PaperAbility::Group},
    {&FeatureFlags::mailbox, PaperAbility::Mailbox},
    {&FeatureFlags::staple, PaperAbility::Staple},
    {&FeatureFlags::fold, {PaperAbility::Saddle, PaperAbility::ZFold}},
    {&FeatureFlags::punch, PaperAbility::Punch},
};

Flags<PaperAbility> GetPaperRowFlags(const PaperEntry& paper) {
    Flags<PaperAbility> abilities;
    abilities.Assign(PaperAbility::Large, static_cast<bool>(paper.traits.assembled));
    abilities.Assign(PaperAbility::Pairable, !paper.traits.noPair);
    // Disabled finishing overrides the feature flags, so just Large and Pairable can remain.
    // Otherwise a feature in any state but Disable grants its abilities.
    if (paper.finishing == TriState::Disable) return abilities;
    for (const FeatureAbility& row : kFeatureAbilities) {
        if (paper.features.*row.feature != TriState::Disable) abilities.Set(row.abilities);
    }
    return abilities;
}

/// The spooler lists its built-in forms in the order of their paper codes.
const Form* FindBuiltInForm(std::span<const Form> forms, PaperCode code) {
    const size_t number = std::to_underlying(code);
    // Codes count from 1, so code 9 looks at forms[8]. An empty list, as a pseudo printer may
    // have, gives null for every code.
    if (code == PaperCode::None || code >= PaperCode::Custom || number > forms.size()) return nullptr;
    return forms[number - 1].kind == FormKind::BuiltIn ? &forms[number - 1] : nullptr;
}

PaperSizeEntry EntryOfPaper(const PaperEntry& paper, const Form* builtInForm, bool ownName) {
    const PaperExtent size{paper.geometry.size.width, paper.geometry.size.length};
    PaperSizeEntry entry{.sizeCode = paper.code,
                         .code = paper.code,
                         .size = size,
                         .area = AreaWithinMargins(size, paper.geometry.margins),
                         .abilities = GetPaperRowFlags(paper)};
    CopyText(entry.name, builtInForm && !ownName ? builtInForm->name : paper.name);
    // Filled even when the module uses its own paper names, so that formNameOrName still gives the
    // spooler's name.
    if (builtInForm) CopyText(entry.formName, builtInForm->name);
    return entry;
}

/// A form's measures as the printer would feed it.
struct FormGeometry {
    SIZEL size;
    RECTL area;
    bool rotated;
};

FormGeometry GeometryOf(const Form& form, bool rotateIfWide) {
    if (!rotateIfWide || form.size.cx <= form.size.cy) return {form.size, form.area, false};
    const RECTL& area = form.area;
    // The axes are exchanged: a form of 297,000 by 210,000 becomes 210,000 by 297,000, its left
    // edge takes the old top and its right edge the old bottom.
    return {{form.size.cy, form.size.cx}, {area.top, area.left, area.bottom, area.right}, true};
}

bool IsUsableForm(const FormGeometry& form, const SizeRange& range, const ValueQuad& margins) {
    const auto isWithin = [](int64_t value, int64_t least, int64_t most) {
        // The limits are scaled up rather than the form down, so nothing is rounded: with a least
        // width of 900, a form 89,960 wide is refused, though ToPaperUnits would make it 900.
        return value >= least * kFormUnitsPerPaperUnit && value <= most * kFormUnitsPerPaperUnit;
    };
    const auto leaves = [](int64_t margin, int64_t least) {
        return margin >= least * kFormUnitsPerPaperUnit && margin <= kWidestFormMargin;
    };
    const int64_t width = form.size.cx;
    const int64_t length = form.size.cy;
    // The area's right and bottom are coordinates, so the margins there are the distance to the
    // far edge: 210,000 - 205,000 leaves 5,000. A form that is still wider than long is refused.
    return width <= length && isWithin(width, range.minSize.width, range.maxSize.width) &&
           isWithin(length, range.minSize.length, range.maxSize.length) && leaves(form.area.left, margins.left) &&
           leaves(form.area.top, margins.top) && leaves(width - form.area.right, margins.right) &&
           leaves(length - form.area.bottom, margins.bottom);
}

int32_t ToPaperUnits(int64_t formUnits) {
    // Adding half a unit rounds to the nearest: 279,449 gives 2794 and 279,450 gives 2795.
    return static_cast<int32_t>((formUnits + kFormUnitsPerPaperUnit / 2) / kFormUnitsPerPaperUnit);
}

PaperSizeEntry EntryOfForm(std::wstring_view name, const FormGeometry& form, uint16_t code,
                           Flags<PaperAbility> abilities) {
    abilities.Assign(PaperAbility::RotatedForm, form.rotated);
    PaperSizeEntry entry{.sizeCode = PaperCode::Custom,
                         .code = PaperCode{code},
                         .size = {ToPaperUnits(form.size.cx), ToPaperUnits(form.size.cy)},
                         .area = {ToPaperUnits(form.area.left), ToPaperUnits(form.area.top),
                                  ToPaperUnits(form.area.right), ToPaperUnits(form.area.bottom)},
                         .abilities = abilities};
    CopyText(entry.name, name);
    return entry;
}

void AddFormEntries(PaperSizeList& papers, std::span<const Form> forms, const DriverDataRecord& data,
                    const PdlModuleInfo& module) {
    const SizeRange* range = data.customRange();
    if (!range) return;
    const ValueQuad margins = module.formMargins.value_or(range->margins);
    const PaperEntry* custom = data.findPaper(PaperCode::Custom);
    // The forms share the abilities of the data file's Custom paper; without one they start with
    // none.
    const auto abilities = custom ? GetPaperRowFlags(*custom) : Flags<PaperAbility>();

    uint16_t spoolerCode = module.firstFormCode;
    uint16_t userCode = kFirstUserStoreCode;
    const auto isBuiltIn = [](const Form& form) { return form.kind == FormKind::BuiltIn; };
    for (const Form& form : forms | std::views::drop_while(isBuiltIn)) {
        const FormGeometry geometry = GeometryOf(form, module.flags.has(ModuleFlag::RotatesWideForms));
        if (IsUsableForm(geometry, *range, margins)) {
            // Keeps the stored forms' codes above the spooler's: if those ran to 3004, the first
            // stored form gets 3005 instead of 3000. This works because the stored forms come
            // after the spooler's.
            userCode = std::max(userCode, spoolerCode);
            const uint16_t code = form.kind == FormKind::UserStore ? userCode++ : spoolerCode++;
            papers.push_back(EntryOfForm(form.name, geometry, code, abilities));
        } else if (form.kind == FormKind::SpoolerUser && !geometry.rotated) {
            // With a first code of 300 and three such forms, of which the second is refused, the
            // other two are listed as 300 and 302.
            ++spoolerCode;  // so that a form has the same code on every printer, whichever can use it
        }
    }
}

template <typename Value, typename Projection>
const PaperSizeEntry* FindFirst(std::span<const PaperSizeEntry> papers, const Value& value, Projection projection) {
    const auto found = std::ranges::find(papers, value, projection);
    // The pointer leads into the caller's list and is good only while that list stays unchanged.
    return found == papers.end() ? nullptr : &*found;
}

}  // namespace

ImageableArea AreaWithinMargins(PaperExtent size, const ValueQuad& margins) {
    // Right and bottom are measured from the top left corner: a sheet 2100 wide with a right
    // margin of 50 gets a right edge of 2050.
    const auto less = [](int64_t whole, int64_t margin) { return static_cast<int32_t>(whole - margin); };
    return {margins.left, margins.top, less(size.width, margins.right), less(size.length, margins.bottom)};
}

const PaperSizeEntry* FindPaper(std::span<const PaperSizeEntry> papers, PaperCode code) {
    return FindFirst(papers, code, &PaperSizeEntry::code);
}

const PaperSizeEntry* FindPaperByName(std::span<const PaperSizeEntry> papers, std::wstring_view name) {
    return FindFirst(papers, name, [](const PaperSizeEntry& paper) { return FieldText(paper.name); });
}

uint16_t ChecksumOfPaperEntry(const PaperSizeEntry& paper) {
    char name[64];
    WideToAnsiBounded(name, FieldText(paper.name));
    // Only the name goes in, so a form keeps its checksum when its code changes, and papers of the
    // same name share theirs.
    return Crc16OfString(FieldText(name));
}

PaperSizeList BuildPaperSizeList(CoreContext& core) {
    const DriverDataRecord* data = core.driverData();
    const FormsList* forms = data ? core.formsList() : nullptr;
    if (!forms) return {};

    PaperSizeList papers;
    papers.reserve(data->papers.size() + forms->size());
    // Codes from 0x8000 up are negative as int16_t and end the list just as zero does; the return
    // leaves out the forms as well.
    for (const PaperEntry& paper : data->papers) {
        // Every reader of the list stops at a paper whose code is not positive, so nothing after it is listed.
        if (static_cast<int16_t>(paper.code) <= 0) return papers;
        papers.push_back(EntryOfPaper(paper, FindBuiltInForm(*forms, paper.code), core.has(ModuleFlag::OwnPaperNames)));
    }
    // Forms go last, so a lookup by code or name meets the data file's paper first when both
    // match.
    if (data->customSizes.supported) AddFormEntries(papers, *forms, *data, core.moduleInfo());
    return papers;
}

}  // namespace velmo
