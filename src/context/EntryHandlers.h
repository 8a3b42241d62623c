#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {

class Addins;
class DriverContext;
class SdkBuffer;
enum class SdkFunctionId : uint32_t;
enum class SdkMode : uint32_t;
enum class SdkResult : uint32_t;

/// A program's request to be shown the document sheet.
struct CallerSheetsRequest {
    HWND parent = nullptr;
    ZStringView printerName;
    /// A serialized record to start from, which receives the user's choices when they are confirmed.
    MutableByteView settings;
    bool userDefaults = false;
    /// The program's block of function ids (see `CustomizationIdList::FromCaller`), or null.
    const void* callerIdList = nullptr;
};

enum class CallerSheetsResult : int { Failed = -1, Saved = 1, Unchanged = 2 };

/// What a context needs from the layers that are built on top of it. It is called through the context and its services.
class EntryHandlers {
public:
    virtual SdkResult RunSettingsCommand(DriverContext& context, SdkMode mode, SdkFunctionId function,
                                         const SdkBuffer& buffer) const = 0;
    virtual CallerSheetsResult OpenSheetsForCaller(const CallerSheetsRequest& request) const = 0;

    /// The information files of the driver's UI add-ins.
    virtual std::vector<std::wstring> ListAddins(DriverContext& context) const = 0;

    /// Null when the printer uses none.
    virtual std::unique_ptr<Addins> LoadAddins(DriverContext& context) const = 0;

protected:
    ~EntryHandlers() = default;
};

}  // namespace velmo
