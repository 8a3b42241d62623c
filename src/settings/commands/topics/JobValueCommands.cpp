// Values of the settings record that no control shows.

#include <bit>
#include <optional>

#include "settings/commands/CommandForms.h"

namespace velmo {
namespace {

// Each of these pairs a field of the record with the one flag in it that the command may touch.
// The two caller switches share a field and differ only in the flag.
constexpr NumericField kDespoolPrint{SETTINGS_FIELD(job.flags), JobFlag::EDocDespoolPrint};
constexpr NumericField kCallerSwitch1{SETTINGS_FIELD(pdl.finishing.output), OutputFlag::CallerSwitch1};
constexpr NumericField kCallerSwitch2{SETTINGS_FIELD(pdl.finishing.output), OutputFlag::CallerSwitch2};
constexpr NumericField kCallerOption{SETTINGS_FIELD(pdl.caller.flags), CallerFlag::Option};

// --- Layout

/// The layout that a program has chosen for itself is one of six bits of the page flags, or none.
constexpr uint32_t kLayoutCount = 6;
// The six bits are 20 to 25, for layouts 1 to 6 in that order. GetLayoutSelection and
// SetLayoutSelection both count from here.
constexpr int kFirstLayoutBit = 20;
// The mask is 0x3F << 20, or 0x03F00000. Writing through it replaces all six bits at once, which
// keeps two layouts from being set together.
constexpr NumericField kLayoutBits{SETTINGS_FIELD(page.flags), PageFlag{((1U << kLayoutCount) - 1) << kFirstLayoutBit}};

uint32_t GetLayoutSelection(const SDK& command) {
    const auto bits = static_cast<uint32_t>(kLayoutBits.Read(command.settings()));
    // Bit 22 gives 22 - 20 + 1 = 3. No bit has to be handled apart, because countr_zero of 0 is 32
    // and would come out as layout 13. If several bits were set, the lowest would count.
    return bits == 0 ? 0 : static_cast<uint32_t>(std::countr_zero(bits) - kFirstLayoutBit + 1);
}

SdkResult SetLayoutSelection(const SDK& command, uint32_t layout) {
    if (layout > kLayoutCount) return SdkResult::Failed;
    // The reverse of the getter: layout 3 becomes 1 << 20 << 2, which is bit 22, and 0 clears the
    // whole group. The range check above keeps the shift within the mask.
    kLayoutBits.Write(command.settings(), layout == 0 ? 0 : 1 << kFirstLayoutBit << (layout - 1));
    return SdkResult::Ok;
}

uint32_t GetAppBooklet(const SDK& command) {
    return command.settings().page.flags.has(PageFlag::ApplicationBooklet);
}

SdkResult SetAppBooklet(const SDK& command, uint32_t on) {
    if (on > 1) return SdkResult::Unsupported;
    command.settings().page.flags.Assign(PageFlag::ApplicationBooklet, on != 0);
    // The application's booklet and the device's exclude each other, so switching this one on ends
    // the other. Switching it off does not bring the device's booklet back.
    if (on != 0) command.settings().pdl.finishing.output.Clear(OutputFlag::DeviceBooklet);
    return SdkResult::Ok;
}

SdkResult BookletMarginPresence(const SDK& command) {
    // Only Unsupported is passed on. In any other state of the margin function, Disabled included,
    // the answer is the constant 0.
    if (command.GetFunctionState(SdkFunctionId::BookletMargin) == SdkResult::Unsupported) return SdkResult::Unsupported;
    return Constant<0>(command);
}

uint32_t GetJobDivision(const SDK& command) {
    const WorkingSettingsRecord& settings = command.settings();
    // The record can hold a division while the flag is off. It is not in force then, so 0 is told
    // instead of the stored number.
    return settings.page.flags.has(PageFlag::JobDivide) ? settings.layout.jobDivision : 0;
}

// These numbers are what callers receive. They are matched to OverlayMode case by case, so the
// record's own numbering may differ.
enum class OverlayUse : uint32_t { None = 0, UseForm = 1, CreateForm = 2 };

/// Nothing for a mode that the record does not know.
std::optional<OverlayUse> GetOverlayUse(const SDK& command) {
    switch (command.settings().overlay.mode) {
    case OverlayMode::None: return OverlayUse::None;
    case OverlayMode::CreateForm: return OverlayUse::CreateForm;
    case OverlayMode::UseForm: return OverlayUse::UseForm;
    default: return std::nullopt;
    }
}

/// A mode that the record does not know is no answer, and leaves the caller's buffer as it was.
SdkResult OverlayModeCommand(const SDK& command) {
    // Checked before the mode, so asking for the size without a buffer is refused as well.
    if (!command.buffer) return SdkResult::Unsupported;
    if (command.mode == SdkMode::ValueType) return WriteSize(command, sizeof(OverlayUse));
    if (command.mode != SdkMode::GetValue) return SdkResult::Unsupported;
    const auto use = GetOverlayUse(command);
    // For an unknown mode the result is Ok with nothing written, so callers cannot tell it from an
    // answer by the result alone.
    return use ? command.buffer.Write<OverlayUse>(*use) : SdkResult::Ok;
}

// --- Choices that only the calling program and the device understand

enum class CallerMode : uint32_t { None = 0, A = 1, B = 2 };

CallerMode GetCallerMode(const SDK& command) {
    const Flags<CallerFlag> flags = command.settings().pdl.caller.flags;
    // The record has a flag for each mode and could hold both. B then wins over A.
    if (flags.has(CallerFlag::ModeB)) return CallerMode::B;
    return flags.has(CallerFlag::ModeA) ? CallerMode::A : CallerMode::None;
}

SdkResult SetCallerMode(const SDK& command, CallerMode mode) {
    if (mode > CallerMode::B) return SdkResult::Unsupported;
    Flags<CallerFlag>& flags = command.settings().pdl.caller.flags;
    // Both flags are written every time, so the former mode never lingers: choosing B clears A,
    // and None clears both.
    flags.Assign(CallerFlag::ModeA, mode == CallerMode::A);
    flags.Assign(CallerFlag::ModeB, mode == CallerMode::B);
    return SdkResult::Ok;
}

constexpr uint32_t kFirstChoice = 1;
constexpr uint32_t kLastChoice = 3;

Answer<uint32_t> GetCallerChoice(const SDK& command) {
    const uint32_t choice = command.settings().pdl.caller.choice;
    // The record may hold a number outside 1 to 3, such as 0. It is reported as Unsupported rather
    // than moved to a valid choice.
    if (choice < kFirstChoice || choice > kLastChoice) return std::unexpected(SdkResult::Unsupported);
    return choice;
}

SdkResult SetCallerChoice(const SDK& command, uint32_t choice) {
    if (choice < kFirstChoice || choice > kLastChoice) return SdkResult::Unsupported;
    // The range check makes the narrowing harmless, as no more than 3 gets here.
    command.settings().pdl.caller.choice = static_cast<uint8_t>(choice);
    return SdkResult::Ok;
}

// --- Texts

constexpr size_t kJobTextCapacity = 32;

std::wstring GetJobText(const SDK& command) {
    return AnsiToWide(FieldText(command.settings().pdl.finishing.callerText));
}

// An absent text and an empty one differ: without a text the command is refused, while an empty
// text clears the field.
SdkResult SetJobText(const SDK& command, const std::optional<std::wstring>& text) {
    const std::string converted = WideToAnsi(text.value_or(L""));
    auto& field = command.settings().pdl.finishing.callerText;
    // The field holds ANSI bytes, so the length is taken after conversion, and >= leaves a place
    // for the terminator. A text that is too long is refused whole, not cut.
    if (!text || converted.size() >= std::size(field)) return SdkResult::Unsupported;
    SetFieldText(field, converted);
    return SdkResult::Ok;
}

// Setting and resetting meet in SetJobText, the reset with an empty text. The remaining modes are
// left to TextQuery.
SdkResult JobText(const SDK& command) {
    if (command.mode == SdkMode::SetValue) return SetJobText(command, command.buffer.ReadText(kJobTextCapacity));
    if (command.mode == SdkMode::SetDefault) return SetJobText(command, L"");
    return TextQuery<GetJobText, kJobTextCapacity>(command);
}

struct DocumentNameValue {
    // SetDocumentName takes both its limits from this size, so changing it changes which names are
    // accepted.
    wchar_t name[256];
    uint32_t given;  // 1 to print `name` in place of the document's own
};

DocumentNameValue GetDocumentName(const SDK& command) {
    const PdlFinishingSettings& finishing = command.settings().pdl.finishing;
    DocumentNameValue value{.given = finishing.finisher.has(FinisherFlag::DocumentNameGiven)};
    // The stored name is told even when given is 0, so callers have to look at given to know
    // whether it is used.
    CopyText(value.name, FieldText(finishing.documentName));
    return value;
}

/// The switch is taken even when the name is refused; a name is at most 255 characters, and less than 256 bytes in
/// the system's code page.
SdkResult SetDocumentName(const SDK& command, const DocumentNameValue& value) {
    constexpr size_t kMostCharacters = std::size(DocumentNameValue{}.name) - 1;
    if (value.given > 1) return SdkResult::Unsupported;

    PdlFinishingSettings& finishing = command.settings().pdl.finishing;
    finishing.finisher.Assign(FinisherFlag::DocumentNameGiven, value.given != 0);
    // Too many characters are cut off here, whereas too many bytes are refused by the next check.
    const std::wstring_view name = FieldText(value.name).substr(0, kMostCharacters);
    // With two bytes a character, 127 characters make 254 bytes and pass; 128 make 256 and are
    // refused, though they are far fewer than 255 characters.
    if (WideToAnsi(name).size() >= std::size(value.name)) return SdkResult::Unsupported;
    SetFieldText(finishing.documentName, name);
    return SdkResult::Ok;
}

SdkResult ResetDocumentName(const SDK& command) {
    // An empty value passes both checks, so this switches the given name off and clears the text.
    return SetDocumentName(command, {});
}

using Fn = SdkFunctionId;

// The third argument of Setting is either a function that resets or the value to go back to: mode
// B for ThreeWaySwitch, 1 for CallerChoice, 0 for LayoutSelection.
constexpr CommandRow kRows[] = {
    {Fn::EDocDespoolPrint, Switch<kDespoolPrint, nullptr>},
    {Fn::CallerSwitch1, Switch<kCallerSwitch1>},
    {Fn::CallerSwitch2, Switch<kCallerSwitch2>},
    {Fn::CallerOption, Switch<kCallerOption>},
    {Fn::ThreeWaySwitch, Setting<GetCallerMode, SetCallerMode, CallerMode::B>},
    {Fn::CallerChoice, Setting<GetCallerChoice, SetCallerChoice, kFirstChoice>},
    {Fn::LayoutSelection, Setting<GetLayoutSelection, SetLayoutSelection, 0U>},
    {Fn::AppBooklet, Setting<GetAppBooklet, SetAppBooklet, 0U>},
    {Fn::BookletMarginPresence, BookletMarginPresence},
    {Fn::JobDivision, Query<GetJobDivision>},
    {Fn::OverlayMode, OverlayModeCommand},
    {Fn::JobText, JobText},
    {Fn::PrintedDocumentName, Setting<GetDocumentName, SetDocumentName, ResetDocumentName>},
};

}  // namespace

// Initialised at compile time, so code that runs during start-up can already look up these rows.
constinit const CommandRows kJobValueCommands = kRows;

}  // namespace velmo
