#include "settings/framework/RecordBinding.h"

namespace velmo {

RecordValue RecordBinding::Read(DriverContext& context, const WorkingSettingsRecord& record) const {
    return static_cast<int64_t>(reader_(context, record).as<uint64_t>() & mask_) - bias_;
}

bool RecordBinding::Write(DriverContext& context, WorkingSettingsRecord& record, RecordValue value) const {
    const RecordValue before = reader_(context, record);
    const auto bits = static_cast<uint64_t>(value.number() + bias_);
    writer_(context, record, (before.as<uint64_t>() & ~mask_) | (bits & mask_));
    return reader_(context, record) != before;
}

bool RecordBinding::ReadSwitch(DriverContext& context, const WorkingSettingsRecord& record) const {
    const RecordValue value = Read(context, record);
    return (switchValues_ ? isSame(value, switchValues_->on) : value != 0) != inverted_;
}

bool RecordBinding::WriteSwitch(DriverContext& context, WorkingSettingsRecord& record, bool on) const {
    const SwitchValues values = switchValues_.value_or(SwitchValues{0, mask_ == kAllBits ? 1 : mask_});
    return Write(context, record, on != inverted_ ? values.on : values.off);
}

}  // namespace velmo
