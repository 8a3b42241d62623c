/*
 * Edits the binding margin of the job and of the booklet, in a dialog and through settings
 * commands. The shared base class converts between the stored unit, the unit on screen and the
 * unit of commands, and each way in passes through whole millimetres. The derived fields differ in
 * what they store, whole millimetres for the job and tenths for the booklet, and in when they
 * refuse a command. The booklet's commands also set the switch that says whether its margin is
 * used.
 */
#include "settings/items/finishing/GutterItems.h"

#include <algorithm>

#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "context/window/Controls.h"
#include "core/datafile/DriverDataRecord.h"
#include "ids/FinishingDialogs.h"
#include "settings/framework/Items.h"
#include "settings/items/finishing/BookletItems.h"

namespace velmo {
namespace {

constexpr int32_t kTenthsPerMillimetre = 10;
constexpr int32_t kHundredthsPerMillimetre = 100;

/// Settings commands are never told of a wider gutter, in millimetres.
constexpr int32_t kWidestReported = 50;

class JobGutterField final : public GutterField {
public:
    // The record counts whole millimetres here, so one unit is one millimetre.
    explicit JobGutterField(const ItemSetup& setup) : GutterField(setup, 1, NumberSyntax::UnsignedHundredths) {}

    /// The mixed-paper dialog edits the same field of the record.
    void UpdateControl(HWND dialog, Refresh refresh) override {
        LoadFromRecord(context().settings());
        GutterField::UpdateControl(dialog, refresh);
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        // 12 mm is reported as 1200, and 70 mm as 5000.
        return buffer.Write(std::min(value(), kWidestReported) * kHundredthsPerMillimetre);
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override { return SetGutter(buffer.Read<int32_t>()); }
    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override { return SetGutter(0); }

private:
    SdkResult SetGutter(std::optional<int32_t> input) {
        if (!supported()) return SdkResult::Unsupported;
        // The state of the button decides here, not that of the field.
        if (!manager().IsItemEnabled(SettingId::GutterButton)) return SdkResult::Disabled;
        if (!input) return SdkResult::Failed;
        const auto millimetres = MillimetresOfCommand(*input);
        // A value out of range is refused and not cut to the widest gutter.
        if (!millimetres) return SdkResult::Unsupported;
        Assign(*millimetres);
        return SdkResult::Ok;
    }
};

class BookletGutterField final : public GutterField {
public:
    // The value counts tenths, though an entry gives whole millimetres: 12 on screen is stored as
    // 120.
    explicit BookletGutterField(const ItemSetup& setup)
        : GutterField(setup, kTenthsPerMillimetre, NumberSyntax::Decimal) {}

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        const int32_t tenths = std::clamp(value(), 0, kWidestReported * kTenthsPerMillimetre);
        // Adding 5 before the division rounds to the nearest tenth of an inch: 120 tenths of a
        // millimetre are 47 hundredths of an inch, and (47 + 5) / 10 gives 5.
        if (commandsUseInches()) return buffer.Write((ConvertTenthsMmToHundredthsInch(tenths) + 5) / 10);
        return buffer.Write(tenths * (kHundredthsPerMillimetre / kTenthsPerMillimetre));
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = RefusalOutsideBooklet(*this)) return *refusal;
        const auto input = buffer.Read<int32_t>();
        if (!input) return SdkResult::Failed;
        const auto millimetres = MillimetresOfCommand(*input);
        // The switch goes by the number as it was sent, not by the converted one: 1200 stores 120
        // tenths and turns the margin on, 0 turns it off.
        return millimetres ? SetGutter(*millimetres * kTenthsPerMillimetre, *input != 0) : SdkResult::Unsupported;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = RefusalOutsideBooklet(*this)) return *refusal;
        const BookletSettings& defaults = context().defaultSettings().layout.booklet;
        // The default is already in the unit of the record, so it takes no conversion.
        return SetGutter(defaults.gutter, defaults.flags.has(BookletFlag::UseGutter));
    }

private:
    SdkResult SetGutter(int32_t tenths, bool used) {
        // Looked up before anything is assigned, so that without the switch the margin stays as it
        // was.
        auto* useGutter = manager().Find<CmSvOnOff>(SettingId::BookletUseMargin);
        if (!useGutter) return SdkResult::Failed;
        Assign(tenths);
        if (useGutter->Assign(used)) manager().Pull(*useGutter);
        return SdkResult::Ok;
    }
};

}  // namespace

void GutterField::Initialize(const WorkingSettingsRecord&) {
    // The driver data gives millimetres. A limit of 50 becomes 500 for the booklet, and widest()
    // divides it back to 50.
    SetRange(0, static_cast<int16_t>(context().driverData().maxBindingMargin) * unitsPerMillimetre_);
}

int32_t GutterField::toShown(int32_t millimetres) const {
    // The function is named for tenths of a millimetre and hundredths of an inch, but the ratio of
    // 254 to 100 is the same from millimetres to tenths of an inch: 127 mm are 50 tenths, or 5.0
    // inches.
    return inches() ? ConvertMmTenthsToInchHundredths(millimetres) : millimetres;
}

std::wstring GutterField::Format(int32_t shown) const {
    return FormatLocaleDecimal(context(), shown, inches() ? 1 : 0);
}

void GutterField::ShowEntry(HWND dialog, int32_t shown) const {
    SetWindowTextW(DlgItem(dialog, controlId()), Format(shown).c_str());
}

/// Tenths of an inch, or whole millimetres; further places are dropped.
std::optional<int32_t> GutterField::ReadEntry(HWND dialog, NumberSyntax inchSyntax) const {
    const std::wstring text = GetControlText(DlgItem(dialog, controlId()));
    if (!inches()) return ParseLocaleDecimal(context(), text, 0);
    // Read in thousandths so that more places than one can be typed: 0.59 gives 590, and the
    // division leaves 5 tenths.
    const auto thousandths = ParseLocaleThousandths(context(), text, inchSyntax);
    return thousandths ? std::optional(*thousandths / 100) : std::nullopt;
}

std::optional<int32_t> GutterField::ReadMillimetres(HWND dialog) const {
    const auto entry = ReadEntry(dialog, inchSyntax_);
    // The range is tested in the unit on screen, so the highest entry that the dialog names is
    // accepted.
    if (!entry || *entry < 0 || *entry > toShown(widest())) return std::nullopt;
    if (!inches()) return *entry;
    // Tenths of an inch are cut down to whole millimetres; the widest entry may still come out beyond the range, and
    // is kept in it.
    constexpr int32_t kMillimetresPerHundredInches = 254;
    // 100 tenths of an inch are 254 mm, so 5 tenths give 1270 / 100 = 12. Multiplying first keeps
    // the places that the division needs.
    return std::min(*entry * kMillimetresPerHundredInches / 100, widest());
}

bool GutterField::MatchesRecord(const WorkingSettingsRecord& record) {
    // Only while a dialog with this field is being reset does its text count too: an entry that
    // cannot be read then makes the field differ from the record. An entry of 0 is a valid one, as
    // the test asks whether there is a number, not which.
    const HWND dialog = manager().dialogBeingReset();
    // The field holds millimetres or inches, so it takes the place of the whole-number test of its base.
    return CmSvNumeric::MatchesRecord(record) &&  // NOLINT(bugprone-parent-virtual-call): replaces its base's test
           (!dialog || !hasControlsIn(dialog) || ReadMillimetres(dialog));
}

void GutterField::UpdateControl(HWND dialog, Refresh refresh) {
    if (!hasControlsIn(dialog)) return;
    const std::wstring highest = Format(toShown(widest()));
    ShowControls(dialog, refresh, field().spin);
    // The longest text allowed is that of the highest value: two characters for 50.
    LimitInput(dialog, 0, toShown(widest()), static_cast<uint8_t>(highest.size()));
    ShowEntry(dialog, toShown(value() / unitsPerMillimetre_));
    ShowRange(dialog, inches() ? text::GutterRangeInches : text::GutterRangeMillimetres, Format(0), highest);
    EnableControls(dialog, field().spin);
}

// Returns whether the value changed. A booklet margin of 125 tenths shows as 12 and would come
// back as 120, so an entry equal to what is shown leaves it at 125.
bool GutterField::ReadControl(HWND dialog, ControlId) {
    // Converting an untouched entry back could move the stored value by the rounding error.
    if (ReadEntry(dialog, inchSyntax_) == toShown(value() / unitsPerMillimetre_)) return false;
    // An entry that is no number or out of range changes nothing.
    const auto millimetres = ReadMillimetres(dialog);
    return millimetres && Assign(*millimetres * unitsPerMillimetre_);
}

bool GutterField::OnDeltaPos(HWND dialog, const NMUPDOWN& step) {
    if (!hasControlsIn(dialog)) return false;
    // The step is taken from any number that was typed, and only its result is held to the range.
    const int32_t shown = ReadEntry(dialog, NumberSyntax::Decimal).value_or(0);
    // With 50 as the widest, a typed 60 becomes 50 on a step either way. An entry that cannot be
    // read counts as 0, so a step up gives 1.
    ShowEntry(dialog, std::clamp(step.iDelta > 0 ? shown + 1 : shown - 1, 0, toShown(widest())));
    // Takes the new entry into the value at once.
    ReadControl(dialog, controlId());
    return true;
}

// Comes from the job's record and is independent of inches(), which follows the user's choice for
// the screen.
bool GutterField::commandsUseInches() const {
    return context().settings().pdl.finishing.output.has(OutputFlag::GutterInInches);
}

std::optional<int32_t> GutterField::MillimetresOfCommand(int32_t input) const {
    if (!commandsUseInches()) {
        // Hundredths are dropped before the range is tested: with 50 mm as the widest, 5099 is
        // taken as 50 and 5100 is refused.
        const int32_t millimetres = input / kHundredthsPerMillimetre;
        return millimetres >= 0 && millimetres <= widest() ? std::optional(millimetres) : std::nullopt;
    }
    if (input < 0 || input > ConvertMmTenthsToInchHundredths(widest())) return std::nullopt;
    // Here too the ratio lets tenths of an inch become millimetres: 10 give 25, give or take the
    // rounding. That may pass the widest by a little, hence the limit.
    return std::min(InchHundredthsToMmTenths(input), widest());
}

// The mixed-paper dialog has a field for the same setting, so both are in the list to reload.
constexpr ItemDescriptor PCSvDGT_MarginSet{.kind = Kind<JobGutterField>,
                                           .key = "Layout$MarginSet",
                                           .id = SettingId::Gutter,
                                           .control = control::Gutter,
                                           .related = {control::GutterLabel, control::GutterRange},
                                           .number = {.spin = control::GutterSpin, .rangeLabel = control::GutterRange},
                                           .binding = BIND_SETTING(layout.gutter),
                                           .reloads = kGutterFields,
                                           .command = {.functions = {SdkFunctionId::Gutter}}};

constexpr ItemDescriptor PCSvDGT_BookletMargin{
    .kind = Kind<BookletGutterField>,
    .key = "Booklet$Margin",
    .id = SettingId::BookletMargin,
    .control = control::BookletGutter,
    .related = {control::BookletGutterLabel, control::BookletGutterRange, control::BookletGutterPicture},
    .number = {.spin = control::BookletGutterSpin, .rangeLabel = control::BookletGutterRange},
    .binding = BIND_SETTING(layout.booklet.gutter),
    .command = {.functions = {SdkFunctionId::BookletMargin}}};

// BookletGutterField looks this item up by its id as a CmSvOnOff; its commands fail when there is
// none. The command's mask names the same bit as the binding.
constexpr ItemDescriptor CmSvCK_UseMargin{
    .kind = Kind<CmSvCheckBox>,
    .key = "Booklet$UseMargin",
    .id = SettingId::BookletUseMargin,
    .control = control::UseBookletGutter,
    .binding = BIND_SETTING(layout.booklet.flags).Bits(BookletFlag::UseGutter),
    .command = MaskCommand(FunctionOf(SettingId::BookletUseMargin), std::to_underlying(BookletFlag::UseGutter))};

}  // namespace velmo
