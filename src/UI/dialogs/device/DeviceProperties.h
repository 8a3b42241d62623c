#pragma once

// The details of a device as its administrator sees them: on six pages, each with a name, a note and a few values.

#include <cstdint>
#include <vector>

#include "UI/DialogId.h"
#include "base/ResourceIds.h"
#include "context/CustomizationIdList.h"
#include "device/DeviceRecord.h"
#include "settings/framework/InlineList.h"

namespace velmo {

class DriverContext;

/// The function by which a customization withholds FlagId::BoxNumber.
inline constexpr UiFunctionId kMailboxAtPrintTimeFunction{1030};

/// Whether a detail is something that the device can do, or only says how it does it.
enum class DetailRole { Behaviour, Feature };

struct DocPropRow {
    FlagId key;
    StringId name;
    StringId note;
    DetailRole role = DetailRole::Behaviour;
};

struct DocPropOption {
    uint8_t value = 0;
    StringId text = StringId::None;
};

using DocPropOptions = InlineList<DocPropOption, 5>;

/// The details of a page that the administrator may see on this device. Any id but those of the first five pages
/// stands for the sixth.
std::vector<DocPropRow> GetFunctionTable(const DriverContext& context, const DeviceRecord& device, DialogId page);

/// The values that can be chosen for a detail.
DocPropOptions GetFunctionOptions(FlagId key);

/// 0 while the device lacks the detail; else the variant that it has, or 1 for a detail without variants.
uint8_t GetFunctionValue(const DeviceRecord& device, FlagId key);
void SetFunctionValue(DeviceRecord& device, FlagId key, uint8_t value);

/// The text of the detail's value; "not available" for a value that cannot be chosen.
StringId GetValueTextId(const DeviceRecord& device, FlagId key);

}  // namespace velmo
