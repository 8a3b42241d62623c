#pragma once

#include <functional>

#include "settings/commands/SdkCommand.h"

namespace velmo {

class CmSvItem;

/// Carries out a command that changes a device option. Such an option is the printer's rather than a document's, so the
/// user needs the right to administer the printer, and the option is stored with the printer at once.
///
/// `change` gives the item its new value, and is not called without that right. The answer is its refusal, or
/// `whenNotStored` when the printer's data cannot be written. On any answer but Ok, all is as it was.
SdkResult WriteDeviceOption(CmSvItem& item, const std::function<SdkResult()>& change,
                            SdkResult whenNotStored = SdkResult::Disabled);

/// The same without asking first for a printer and the right to it: the spooler alone refuses the store.
SdkResult StoreDeviceOption(CmSvItem& item, const std::function<SdkResult()>& change,
                            SdkResult whenNotStored = SdkResult::Disabled);

}  // namespace velmo
