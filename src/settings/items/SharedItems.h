#pragma once

// The controls that every page of Printing Preferences has.

#include <span>

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// The output methods, for every list that offers them.
std::span<const Option> GetJobOperationOptionTable();

extern const ItemDescriptor PCSvCB_JobOperation;
extern const ItemDescriptor PCSvPB_JobOperationsDetailSetting;
extern const ItemDescriptor CmSvCK_FolverinLock2;
/// The operation that follows editing and previewing, what it makes of the job, and its details.
extern const ItemDescriptor PCSvCB_DYRKJobOperation;
extern const ItemDescriptor PCSvCB_DYRKJobOperationResult;
extern const ItemDescriptor PCSvPB_DYRKJobOperationsDetailSetting;
extern const ItemDescriptor PCSvPB_StatusMonitor;
extern const ItemDescriptor CmSvPB_AddProfile2;
extern const ItemDescriptor CmSvPB_EditProfile2;
extern const ItemDescriptor CmSvPB_ViewSettings2;

}  // namespace velmo
