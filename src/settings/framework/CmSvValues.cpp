/*
 * Moves switches, whole numbers and texts between their items, the settings record and SDK command
 * buffers. Loading and the SDK setters end in Assign and change only the item; the StoreToRecord
 * methods write the record and reload the siblings when the binding's write returns true. Each
 * SetValue asks refusalToChange before it reads the buffer, so a refused command leaves the item
 * as it was.
 */
#include "settings/framework/CmSvValues.h"

#include "base/Text.h"

namespace velmo {
namespace {

// Keeps the first seven characters, sign included: -1234567 becomes -123456.
std::string NumberWord(int32_t number) {
    constexpr size_t kLongestWord = 7;
    return std::to_string(number).substr(0, kLongestWord);
}

}  // namespace

bool CmSvOnOff::LoadFromRecord(const WorkingSettingsRecord& record) {
    const RecordBinding& binding = descriptor().binding;
    // False leaves the value untouched, which ValueIn relies on to answer the present value.
    if (!binding.canRead()) return false;
    Assign(binding.ReadSwitch(context(), record));
    return true;
}

void CmSvOnOff::StoreToRecord(WorkingSettingsRecord& record) {
    const RecordBinding& binding = descriptor().binding;
    if (binding.canWrite() && binding.WriteSwitch(context(), record, value())) ReloadSiblings(record);
}

std::string CmSvOnOff::GetChangeText() {
    if (!changed()) return GetValueText();
    // Replaces the original with the value in the settings record, so the text tells the step from
    // there, such as OFF->ON.
    SaveOriginal(Original::InRecord);
    return std::string(AtomOf(original())) + "->" + AtomOf(value());
}

SdkResult CmSvOnOff::GetValue(SdkFunctionId, SdkBuffer buffer) {
    if (!supported()) return SdkResult::Unsupported;
    const CommandBinding& command = descriptor().command;
    if (!command.isMask) return WriteCommandValue(buffer, value());

    // A mask command shares its number with other settings, so the bits already in the buffer are
    // kept. With mask 0x04 and 0x13 in the buffer, on gives 0x17 and off gives 0x13. An unreadable
    // buffer counts as 0.
    const uint32_t otherBits = ReadCommandValue(buffer).value_or(0) & ~command.mask;
    return WriteCommandValue(buffer, value() ? otherBits | command.mask : otherBits);
}

SdkResult CmSvOnOff::SetValue(SdkFunctionId, SdkBuffer buffer) {
    if (const auto refusal = refusalToChange()) return *refusal;
    const auto input = ReadCommandValue(buffer);
    if (!input) return SdkResult::Failed;

    const CommandBinding& command = descriptor().command;
    // Without a mask only 0 and 1 are accepted, so 2 is Unsupported. With a mask, a single set bit
    // of it means on and bits outside it are ignored: 0x06 with mask 0x04 is on.
    if (!command.isMask && *input > 1) return SdkResult::Unsupported;
    Assign((command.isMask ? *input & command.mask : *input) != 0);
    return SdkResult::Ok;
}

SdkResult CmSvOnOff::SetDefault(SdkFunctionId, SdkBuffer) {
    const auto& defaultValue = descriptor().command.defaultValue;
    // A missing default is reported before any refusal to change.
    if (!defaultValue) return SdkResult::Unsupported;
    if (const auto refusal = refusalToChange()) return *refusal;
    Assign(defaultValue->as<bool>());
    return SdkResult::Ok;
}

CmSvNumeric::CmSvNumeric(const ItemSetup& setup, ControlType controlType)
    : CmSvValue(setup, SettingKind::Numeric, controlType, setup.descriptor.initial),
      minimum_(setup.descriptor.number.minimum),
      maximum_(setup.descriptor.number.maximum) {}

void CmSvNumeric::SetRange(int32_t minimum, int32_t maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

bool CmSvNumeric::LoadFromRecord(const WorkingSettingsRecord& record) {
    const RecordBinding& binding = descriptor().binding;
    if (!binding.canRead()) return false;
    // No range check here: a number from the record is taken even outside minimum_ and maximum_.
    Assign(binding.Read(context(), record).as<int32_t>());
    return true;
}

void CmSvNumeric::StoreToRecord(WorkingSettingsRecord& record) {
    const RecordBinding& binding = descriptor().binding;
    if (binding.canWrite() && binding.Write(context(), record, value())) ReloadSiblings(record);
}

std::string CmSvNumeric::GetValueText() const {
    return NumberWord(value());
}

std::string CmSvNumeric::GetChangeText() {
    if (!changed()) return GetValueText();
    SaveOriginal(Original::InRecord);
    return NumberWord(original()) + "->" + NumberWord(value());
}

SdkResult CmSvNumeric::GetValue(SdkFunctionId, SdkBuffer buffer) {
    return supported() ? WriteCommandValue(buffer, value()) : SdkResult::Unsupported;
}

SdkResult CmSvNumeric::SetValue(SdkFunctionId, SdkBuffer buffer) {
    if (const auto refusal = refusalToChange()) return *refusal;
    const auto input = ReadCommandValue(buffer);
    if (!input) return SdkResult::Failed;
    // The cast turns the upper half of the unsigned range into negative numbers, so 0xFFFFFFFF is
    // checked and stored as -1.
    if (!inRange(static_cast<int32_t>(*input))) return SdkResult::Unsupported;
    Assign(static_cast<int32_t>(*input));
    return SdkResult::Ok;
}

SdkResult CmSvNumeric::SetDefault(SdkFunctionId, SdkBuffer) {
    const auto& defaultValue = descriptor().command.defaultValue;
    if (!defaultValue) return SdkResult::Unsupported;
    if (const auto refusal = refusalToChange()) return *refusal;
    // The descriptor's default is assigned without the range check that SetValue makes.
    Assign(defaultValue->as<int32_t>());
    return SdkResult::Ok;
}

bool CmSvString::AssignText(std::wstring_view text) {
    // One place is kept for the terminator, so a capacity of 8 keeps 7 characters. At capacity 0
    // the subtraction would wrap to a huge count and let the whole text through.
    return Assign(std::wstring(text.substr(0, capacity() == 0 ? 0 : capacity() - 1)));
}

TaggedValue CmSvString::ForRules(std::wstring_view text) {
    // The buffer gets its full size first, because the conversion writes into it and is bounded by
    // it.
    std::string narrow(capacity(), '\0');
    WideToAnsiBounded(narrow, text);
    return TextResult(std::move(narrow));
}

SdkResult CmSvString::GetValue(SdkFunctionId, SdkBuffer buffer) {
    if (!supported()) return SdkResult::Unsupported;
    if (!buffer) return SdkResult::Failed;
    // A null buffer is Failed even for an item without room for text, since that check comes
    // first.
    return capacity() == 0 ? SdkResult::Unsupported : buffer.WriteText(value(), capacity());
}

SdkResult CmSvString::SetValue(SdkFunctionId, SdkBuffer buffer) {
    if (const auto refusal = refusalToChange()) return *refusal;
    if (!buffer) return SdkResult::Failed;
    auto text = buffer.ReadText(capacity());
    // Nothing is assigned unless the whole read succeeds, so the old text survives a failure.
    if (!text) return SdkResult::Unsupported;
    Assign(std::move(*text));
    return SdkResult::Ok;
}

}  // namespace velmo
