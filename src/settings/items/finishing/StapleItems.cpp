#include "settings/items/finishing/StapleItems.h"

#include <algorithm>

#include "context/Units.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/FinishingDialogs.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/BindingItems.h"
#include "settings/items/finishing/FinishingSpot.h"
#include "settings/items/pagesetup/PageLayoutItems.h"

namespace velmo {
namespace {

using enum StaplePosition;

// A button keeps its place on the screen, its keyword and its command value; the position that it stands for turns
// with the page.
constexpr Option kPortraitPositions[] = {
    {"UPPER_LEFT_S", UpperLeft, {}, 1, control::StapleUpperLeft},
    {"TOP_W", TopDouble, {}, 2, control::StapleTop},
    {"UPPER_RIGHT_S", UpperRight, {}, 3, control::StapleUpperRight},
    {"LEFT_W", LeftDouble, {}, 4, control::StapleLeft},
    {"RIGHT_W", RightDouble, {}, 5, control::StapleRight},
    {"LOWER_LEFT_S", LowerLeft, {}, 6, control::StapleLowerLeft},
    {"LOWER_RIGHT_S", LowerRight, {}, 8, control::StapleLowerRight},
    {"BOTTOM_W", BottomDouble, {}, 7, control::StapleBottom},
};
constexpr Option kLandscapePositions[] = {
    {"UPPER_LEFT_S", LowerLeft, {}, 1, control::StapleUpperLeft},
    {"UPPER_RIGHT_S", UpperLeft, {}, 3, control::StapleUpperRight},
    {"RIGHT_W", TopDouble, {}, 5, control::StapleRight},
    {"LOWER_RIGHT_S", UpperRight, {}, 8, control::StapleLowerRight},
    {"TOP_W", LeftDouble, {}, 2, control::StapleTop},
    {"LEFT_W", BottomDouble, {}, 4, control::StapleLeft},
    {"LOWER_LEFT_S", LowerRight, {}, 6, control::StapleLowerLeft},
    {"BOTTOM_W", RightDouble, {}, 7, control::StapleBottom},
};

std::span<const Option> TableFor(bool landscape) {
    return landscape ? kLandscapePositions : kPortraitPositions;
}

/// The order in which the rules number the positions from 1 and a preview from 0.
constexpr StaplePosition kNumbered[] = {UpperLeft,   TopDouble, UpperRight,   LeftDouble,
                                        RightDouble, LowerLeft, BottomDouble, LowerRight};

/// The same order for a sheet that is read turned.
constexpr StaplePosition kNumberedTurned[] = {LowerLeft, LeftDouble, UpperLeft,   BottomDouble,
                                              TopDouble, LowerRight, RightDouble, UpperRight};

class PositionSet {
public:
    constexpr PositionSet(std::initializer_list<StaplePosition> positions) {
        for (const StaplePosition position : positions) bits_ |= BitOf(position);
    }

    static constexpr PositionSet AllBut(std::initializer_list<StaplePosition> positions) {
        PositionSet set(positions);
        set.bits_ = ~set.bits_;
        return set;
    }

    constexpr bool has(StaplePosition position) const { return (bits_ & BitOf(position)) != 0; }
    constexpr void Keep(PositionSet others) { bits_ &= others.bits_; }

private:
    static constexpr uint32_t BitOf(StaplePosition position) { return 1u << std::to_underlying(position); }

    uint32_t bits_ = 0;
};

constexpr PositionSet kAll = PositionSet::AllBut({});
constexpr PositionSet kLeftEdge{UpperLeft, LeftDouble, LowerLeft};
constexpr PositionSet kRightEdge{UpperRight, RightDouble, LowerRight};
constexpr PositionSet kTopEdge{UpperLeft, TopDouble, UpperRight};
constexpr PositionSet kBottomEdge{LowerLeft, BottomDouble, LowerRight};
constexpr PositionSet kNotAlongSides = PositionSet::AllBut({LeftDouble, RightDouble});
constexpr PositionSet kNotAlongEnds = PositionSet::AllBut({TopDouble, BottomDouble});

PositionSet PositionsAlong(BindingEdge edge) {
    switch (edge) {
    case BindingEdge::LongLeft: return kLeftEdge;
    case BindingEdge::LongRight: return kRightEdge;
    case BindingEdge::ShortTop: return kTopEdge;
    case BindingEdge::ShortBottom: return kBottomEdge;
    default: return kAll;
    }
}

/// Where the sheets of a mixed job lie on each other, for each of the alignment patterns 1 to 4.
using MixedPositions = std::array<PositionSet, 4>;

constexpr MixedPositions kLetterWithLegal{{kNotAlongSides, {UpperLeft}, kTopEdge, {UpperRight, LowerLeft}}};
constexpr MixedPositions kLargerOfPair{{kNotAlongSides, {UpperLeft, LowerLeft}, kTopEdge, {UpperRight, LowerLeft}}};
constexpr MixedPositions kA4WithA5{
    {kNotAlongSides, {UpperLeft}, kTopEdge, {UpperRight, RightDouble, LowerLeft, LowerRight}}};
constexpr MixedPositions kSmallerOfPair{{kLeftEdge, {UpperRight, LowerLeft}, kNotAlongEnds, {UpperLeft}}};
constexpr MixedPositions kA5WithA4{
    {kNotAlongEnds, {UpperLeft, UpperRight, LowerLeft}, kNotAlongEnds, {UpperLeft, UpperRight, LowerLeft}}};
constexpr MixedPositions kSameSize{{kNotAlongSides, kLeftEdge, kTopEdge, kNotAlongEnds}};

/// The kind that a mixed job on Letter or A4 has, which are each part of two pairs.
MixedPaperKind PossibleKind(const DeviceRecord& device, PaperCode paper, MixedPaperKind asked) {
    using enum MixedPaperKind;
    const auto choose = [&](MixedPaperKind first, PaperCode firstSize, MixedPaperKind second, PaperCode secondSize) {
        if (asked == first || asked == second) return asked;
        if (IsPaperSizeFlagSetMapped(device, firstSize, PaperSizeFlag::On)) return first;
        return IsPaperSizeFlagSetMapped(device, secondSize, PaperSizeFlag::On) ? second : MixedPaperKind::None;
    };
    return paper == PaperCode::Letter ? choose(LetterWith11x17, PaperCode::Tabloid, LetterWithLegal, PaperCode::Legal)
                                      : choose(A3WithA4, PaperCode::A3, A4WithA5, PaperCode::A5);
}

/// Null for a size that restricts nothing.
const MixedPositions* FindMixedPositions(const DeviceRecord& device, PaperCode paper, MixedPaperKind kind) {
    if (IsMixedPaperKind6(device, paper, PrintedSides::Unknown)) return &kSameSize;
    switch (paper) {
    case PaperCode::Letter:
        return PossibleKind(device, paper, kind) == MixedPaperKind::LetterWith11x17 ? &kSmallerOfPair
                                                                                    : &kLetterWithLegal;
    case PaperCode::A4:
        return PossibleKind(device, paper, kind) == MixedPaperKind::A4WithA5 ? &kA4WithA5 : &kSmallerOfPair;
    case PaperCode::Tabloid:
    case PaperCode::A3:
    case PaperCode::B4:
    case PaperCode::Size11x17: return &kLargerOfPair;
    case PaperCode::Legal: return &kLetterWithLegal;
    case PaperCode::A5: return &kA5WithA4;
    case PaperCode::B5: return &kSmallerOfPair;
    default: return nullptr;
    }
}

StaplePosition Opposite(StaplePosition position) {
    switch (position) {
    case TopDouble: return BottomDouble;
    case BottomDouble: return TopDouble;
    case LeftDouble: return RightDouble;
    case RightDouble: return LeftDouble;
    default: return None;
    }
}

/// Whether a number in a rule action may be followed by more characters.
enum class Digits { Alone, Leading };

/// All positions but those that the action's arguments number.
PositionSet AllowedBy(const RuleAction& action, Digits digits) {
    PositionSet allowed = kAll;
    for (size_t index = 1; index < action.size(); ++index) {
        const std::string_view word = action[index];
        if (word.empty() || (digits == Digits::Alone && word.size() > 1)) continue;
        const auto number = static_cast<size_t>(word.front() - '1');
        if (number < std::size(kNumbered)) allowed.Keep(PositionSet::AllBut({kNumbered[number]}));
    }
    return allowed;
}

/// The eight buttons around a page, and the actions by which the rules turn and restrict them.
class StaplePositionButtons : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    /// Every button is offered again until the rules say otherwise.
    void Initialize(const WorkingSettingsRecord& record) override {
        landscapeTable_ = ReadsTurned(record);
        TurnButtons(landscapeTable_, States::FromTable);
    }

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (action.is("CHECK_DISABLE_POINT")) {
            const OptionRow* row = findByKeyword(action[1]);
            return row && row->enabled;
        }

        if (action.is("DISABLE_POINT") || action.is("MIX_POINT")) {
            // Only a position that moved is stored, so that a record without one keeps having none.
            const size_t before = currentIndex();
            if (action.is("DISABLE_POINT")) {
                ApplyStapleDisablePoint(AllowedBy(action, Digits::Alone));
            } else {
                ApplyStapleMixPoint(AllowedBy(action, Digits::Leading));
            }
            if (currentIndex() != before) MarkChanged();
            result = keywordResult();
            return true;
        }

        if (action.is("SET_TABLE")) {
            // Without the choices that decide where a position is carried, the table stays as it is.
            if (!knowsCarryOver()) return true;
            if (!SetTable(FindOrientation(action[1]))) return false;
        } else if (const auto orientation = FindOrientation(action[0])) {
            TurnButtons(orientation == DMORIENT_LANDSCAPE, States::Kept);
            SelectForBinding();
        } else {
            return false;
        }
        MarkChanged();
        result = keywordResult();
        return true;
    }

private:
    StaplePosition position() const { return current().value.as<StaplePosition>(); }

    /// The value of another choice, which the rules may have changed ahead of the record.
    template <class Value>
    Value valueOf(SettingId id, Value stored) const {
        const auto* item = manager().Find<CmSvMulti>(id);
        return item ? item->current().value.as<Value>() : stored;
    }

    BindingEdge edge() const { return valueOf(SettingId::BindingLocation, context().settings().layout.bindingEdge); }

    MixedPaperSettings mixedPaper() const {
        MixedPaperSettings mixed = context().settings().pdl.finishing.mixedPaper;
        if (const auto* box = manager().Find<CmSvOnOff>(SettingId::MixedPaperPrint)) {
            mixed.flags.Assign(MixedPaperFlag::On, box->value());
        }
        return {mixed.flags, valueOf(SettingId::MixedPaperSize, mixed.kind),
                valueOf(SettingId::MixedPaperPattern, mixed.pattern)};
    }

    /// Whether the buttons keep their shown and greyed states, or take the table's.
    enum class States { Kept, FromTable };

    void TurnButtons(bool landscape, States states) {
        std::vector<OptionRow> rows(options().begin(), options().end());
        for (OptionRow& row : rows) {
            row.value = std::ranges::find(TableFor(landscape), row.button, &Option::button)->value;
            if (states == States::FromTable) row.shown = row.enabled = true;
        }
        SetOptions(std::move(rows), Reselect::ByKeyword);
    }

    bool knowsCarryOver() const {
        return manager().Find<CmSvMulti>(SettingId::BindingLocation) &&
               manager().Find<CmSvOnOff>(SettingId::MixedPaperPrint) &&
               manager().Find<CmSvMulti>(SettingId::MixedPaperPattern);
    }

    /// A binding that is not set leaves the position where it is.
    void SelectForBinding() {
        switch (edge()) {
        case BindingEdge::LongLeft:
        case BindingEdge::ShortTop: SelectValue(UpperLeft); break;
        case BindingEdge::LongRight: SelectValue(UpperRight); break;
        case BindingEdge::ShortBottom: SelectValue(LowerLeft); break;
        default: break;
        }
    }

    /// False when the table is in use already.
    bool SetTable(std::optional<short> orientation) {
        StaplePosition target = None;
        if (orientation) {
            const bool landscape = orientation == DMORIENT_LANDSCAPE;
            if (std::exchange(landscapeTable_, landscape) == landscape) return false;
            target = CarriedOver(position(), landscape);
            SetOptions(TableFor(landscape));
        }
        if (!SelectValue(target)) SelectKeyword("UPPER_LEFT_S");
        return true;
    }

    /// Where two staples go when the page is turned; None for a corner, which goes back to the usual one.
    StaplePosition CarriedOver(StaplePosition before, bool landscape) const {
        if (Opposite(before) == None) return None;
        const MixedPaperSettings mixed = mixedPaper();
        if (mixed.isOn()) {
            // The sheets are aligned on the far edge of the binding, so the staples go to the other side.
            const BindingEdge bound = edge();
            const bool shortEdge = bound == BindingEdge::ShortTop || bound == BindingEdge::ShortBottom;
            const bool longEdge = bound == BindingEdge::LongLeft || bound == BindingEdge::LongRight;
            const bool opposite = (mixed.pattern == 1 && shortEdge) || (mixed.pattern == 3 && longEdge);
            return opposite ? Opposite(before) : before;
        }
        if (before == LeftDouble || before == RightDouble) return LeftDouble;
        return landscape ? BottomDouble : TopDouble;
    }

    /// Whether the page stands upright as the layout and the orientation show it now: two, six or eight pages on a
    /// sheet turn it.
    bool standsUpright() const {
        const auto* layout = manager().Find<CmSvMulti>(SettingId::PageLayout);
        const auto* orientation = manager().Find<CmSvMulti>(SettingId::Orientation);
        if (!layout || !orientation) return !landscapeTable_;
        constexpr RecordValue kLandscape = 1;  // of "Devmode$Orientation"
        const bool turned = orientation->current().value == kLandscape;
        switch (layout->current().value.as<LayoutChoice>()) {
        case LayoutChoice::TwoPages:
        case LayoutChoice::SixPages:
        case LayoutChoice::EightPages: return turned;
        default: return !turned;
        }
    }

    void ApplyStapleDisablePoint(PositionSet allowed) {
        allowed.Keep(PositionsAlong(edge()));
        Restrict(allowed, standsUpright() ? kNumbered : kNumberedTurned);
    }

    void ApplyStapleMixPoint(PositionSet allowed) {
        const MixedPaperSettings mixed = mixedPaper();
        const PageSettings& page = context().settings().page;
        PaperCode paper = valueOf(SettingId::OutputSize, page.outputPaper.form);
        if (paper == PaperCode::None) paper = valueOf(SettingId::PageSize, page.paper.form);

        const MixedPositions* positions = FindMixedPositions(context().device(), paper, mixed.kind);
        if (positions && mixed.pattern >= 1 && mixed.pattern <= positions->size()) {
            allowed.Keep((*positions)[mixed.pattern - 1]);
        }
        Restrict(allowed, kNumbered);
    }

    /// False while the record holds no position, as it does for a job that has never been stapled.
    bool holdsPosition() const {
        const RecordBinding& binding = descriptor().binding;
        return binding.canRead() && findByValue(binding.Read(context(), context().settings())) != nullptr;
    }

    void Restrict(PositionSet allowed, std::span<const StaplePosition> preferred) {
        for (const OptionRow& row : options()) SetOptionEnabled(row, allowed.has(row.value.as<StaplePosition>()));
        if (current().enabled || !holdsPosition()) return;
        const auto first = std::ranges::find_if(preferred, [&](StaplePosition other) { return allowed.has(other); });
        if (first != preferred.end()) SelectValue(*first);
    }

    bool landscapeTable_ = false;
};

/// A preview numbers the corners of a staple-free binding from this value on.
constexpr uint32_t kFirstStapleFreeDetail = 10;

StaplePosition PositionOfClick(uint32_t detail) {
    if (detail < std::size(kNumbered)) return kNumbered[detail];
    const uint32_t corner = detail - kFirstStapleFreeDetail;
    return corner < std::size(kNumbered) && Opposite(kNumbered[corner]) == None ? kNumbered[corner] : None;
}

/// The job's own position, which the preview and the settings commands reach too.
class JobStaplePosition final : public StaplePositionButtons {
public:
    using StaplePositionButtons::StaplePositionButtons;

    /// A click moves the staple; one on the staple itself, or on a job without any, switches stapling. A position
    /// that the rules close takes no click, which would otherwise staple where the rules move it, or take the staple
    /// away.
    bool SetFromPreview(const PreviewClick& click) override {
        CmSvItem* method = manager().FindItem(SettingId::FinishingMethod);
        if (readOnly() || !method) return false;

        const OptionRow* row = findByValue(PositionOfClick(click.detail));
        if (row && !row->enabled) return false;
        const bool moved = row != &current() && Select(row);
        if (moved && isStapled()) return true;

        PreviewClick onMethod = click;
        onMethod.hotSpot = std::to_underlying(MethodSpotFor(click));
        if (!method->SetFromPreview(onMethod)) return moved;
        manager().Pull(*method);
        return true;
    }

    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        return canStaple() ? StaplePositionButtons::GetValueType(function, buffer) : SdkResult::Unsupported;
    }

    // A program is offered every position that the rules leave enabled, also one whose button is hidden.
    SdkResult GetOptionCount(SdkFunctionId, SdkBuffer buffer) override {
        if (!canStaple() || !supported()) return SdkResult::Unsupported;
        return buffer.Write(static_cast<uint32_t>(std::ranges::count_if(options(), &OptionRow::enabled)));
    }

    SdkResult GetOptionList(SdkFunctionId, SdkBuffer buffer) override {
        if (!canStaple() || !supported()) return SdkResult::Unsupported;
        if (!buffer) return SdkResult::Failed;
        size_t index = 0;
        for (const OptionRow& row : options()) {
            if (row.enabled) buffer.Write(row.sdkValue.value_or(0), index++);
        }
        return SdkResult::Ok;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        return canStaple() ? StaplePositionButtons::GetValue(function, buffer) : SdkResult::Unsupported;
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        return supported() && !isStapled() ? SdkResult::Disabled : StaplePositionButtons::SetValue(function, buffer);
    }

    SdkResult SetDefault(SdkFunctionId function, SdkBuffer buffer) override {
        return supported() && !isStapled() ? SdkResult::Disabled : StaplePositionButtons::SetDefault(function, buffer);
    }

private:
    bool canStaple() const { return manager().IsSdkFunctionSupported(SdkFunctionId::Staple); }
    bool isStapled() const { return context().settings().finishing.flags.has(FinishingFlag::Staple); }

    FinishingSpot MethodSpotFor(const PreviewClick& click) const {
        if (isStapled()) {
            const bool stapleFree = click.detail - kFirstStapleFreeDetail < std::size(kNumbered);
            return stapleFree ? FinishingSpot::StapleFree : FinishingSpot::Collate;
        }
        const FinishingSpot spot{click.hotSpot};
        return spot == FinishingSpot::StapleOffset || spot == FinishingSpot::StapleGroupOffset ? spot
                                                                                               : FinishingSpot::Staple;
    }
};

RecordValue ReadWizardPosition(DriverContext& context, const WorkingSettingsRecord&) {
    return PendingWizardStaplePosition(context);
}

void WriteWizardPosition(DriverContext& context, WorkingSettingsRecord&, RecordValue value) {
    PendingWizardStaplePosition(context) = value.as<StaplePosition>();
}

}  // namespace

bool ReadsTurned(const WorkingSettingsRecord& record) {
    return GetEffectiveOrientation(record.page.layout, record.layout.pagesPerSheet, record.dm.dmOrientation) ==
           DMORIENT_LANDSCAPE;
}

StaplePosition TurnedStaplePosition(StaplePosition stored) {
    const auto* found = std::ranges::find(kNumberedTurned, stored);
    return found == std::end(kNumberedTurned) ? stored : kNumbered[found - std::begin(kNumberedTurned)];
}

StaplePosition StoredOfTurned(StaplePosition shown) {
    const auto* found = std::ranges::find(kNumbered, shown);
    return found == std::end(kNumbered) ? shown : kNumberedTurned[found - std::begin(kNumbered)];
}

uint32_t PreviewNumberOf(StaplePosition stored) {
    return static_cast<uint32_t>(std::ranges::find(kNumbered, stored) - std::begin(kNumbered));
}

StaplePosition& PendingWizardStaplePosition(DriverContext& context) {
    return context.userData().GetWorkBlock<WizardStapleChoice>().position;
}

PendingStaplePosition::PendingStaplePosition(DriverContext& context, WorkingSettingsRecord& record)
    : position_(record.finishing.staplePosition),
      saved_(std::exchange(position_, PendingWizardStaplePosition(context))) {}

constexpr ItemDescriptor PCSvRB_Position{
    .kind = Kind<JobStaplePosition>,
    .key = "Finishing$Position",
    .id = SettingId::StaplePosition,
    .related = {control::StapleGroup, control::StaplePicture},
    .options = kPortraitPositions,
    .binding = BIND_SETTING(finishing.staplePosition),
    .command = {.functions = {SdkFunctionId::StaplePosition}, .defaultValue = UpperLeft, .listsOptions = true},
    .preview = PreviewCode::StaplePosition};

constexpr ItemDescriptor PCSvRB_SimpleWizardPosition{.kind = Kind<StaplePositionButtons>,
                                                     .key = "SimpleWizard$Position",
                                                     .id = SettingId::WizardPosition,
                                                     .related = {control::StapleGroup, control::StaplePicture},
                                                     .options = kPortraitPositions,
                                                     .binding = RecordBinding(ReadWizardPosition, WriteWizardPosition)};

}  // namespace velmo
