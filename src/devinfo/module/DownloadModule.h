#pragma once

// The maker's download module, which keeps the forms that a device stores for printing over. It lies in the printer
// driver's folder and is reached through the entry table that its export fills; a form's information is read with
// the numbered form request.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/Text.h"
#include "devinfo/module/CodedRequests.h"

namespace velmo {

/// The download module's file in the printer driver's folder.
inline constexpr std::wstring_view kDownloadModuleFile = L"VlxTOBRA.dll";

/// What the download module knows of the printer's form `handle`, asked with `parameters` (the form's name, zero
/// padded): the module's answer in the form request's block, with the form's data. Nothing when the module is not
/// there, does not serve the printer, refused the form or answered it unreadably; the module is given the printer up
/// again whenever it took it.
std::unique_ptr<coded::FormRequest> ReadFormThroughDownloadModule(ZStringView printerName, uint32_t handle,
                                                                  const std::array<char, 64>& parameters);

}  // namespace velmo
