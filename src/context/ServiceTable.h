#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Handles.h"
#include "base/Printer.h"
#include "context/EntryHandlers.h"

namespace velmo {

class DeviceOptionBlock;
class DriverContext;
struct DeviceRecord;
struct PageParameters;
struct WorkingSettingsRecord;

/// Bits of the word by which the user interface tells the rendering side what became of a job at its start.
inline constexpr uint32_t kPrintTimeCancelled = 0x1;

/// The less everyday operations of a driver context: `context.services().SetDriverLocale(...)`. What the printer or the
/// settings core can do by itself is asked of `context.printer()` and `context.core()`. Cheap to make and to copy.
class ServiceTable {
public:
    explicit ServiceTable(DriverContext& context) : context_(context) {}

    // The settings core's own records. While a sub-dialog works on copies, these are the originals.

    WorkingSettingsRecord& workingRecord() const;
    DeviceOptionBlock& deviceOptions() const;
    DeviceRecord& deviceRecord() const;

    // Other layers

    /// Runs a settings command. Contexts of the kinds that serve no commands answer `SdkResult::Unsupported`.
    SdkResult RunSettingsCommand(SdkMode mode, SdkFunctionId function, const SdkBuffer& buffer) const;

    /// Shows the document sheet of a printer, in a context of its own, and waits until it is closed.
    CallerSheetsResult OpenSheetsForCaller(const CallerSheetsRequest& request) const;

    /// Tells the system's property-sheet host that the page's changes are to be kept. False on any other sheet.
    bool SetSheetResult(const PageParameters& page) const;

    /// Sets the print-time mode of the job on `dc`. False when the rendering side does not take it.
    bool SetPrintTimeMode(HDC dc, uint32_t mode) const;

    /// The print-time mode of the job on `dc`; empty when the rendering side does not tell.
    static std::optional<uint32_t> GetPrintTimeMode(HDC dc);

    // UI add-ins

    /// The paths of their information files.
    std::vector<std::wstring> GetAddinNames() const;

    /// Loads the add-ins and lets them edit a serialized record. False when the printer has none that load.
    bool HandSettingsToAddins(MutableByteView record) const;

    // The installation

    /// Loads a module from the driver's directory. Empty when it is not there, or `fileName` is more than a name.
    UniqueModule LoadDriverModule(std::wstring_view fileName) const;

    /// Opens a printer by name. A context that serves a pseudo handle opens nothing, and the answer is empty.
    OpenedPrinter OpenPrinterChecked(ZStringView name, std::optional<ACCESS_MASK> access = std::nullopt) const;

    // Language

    /// The language that the administrator chose for this printer; 0 to follow Windows.
    uint32_t GetDriverLocale() const;

    /// Stores that language. False, with nothing stored, for one that the driver is not installed in.
    bool SetDriverLocale(uint32_t language) const;

    /// Converts 8-bit text that is in the code page of the driver's language.
    std::wstring ToWideByDriverLocale(std::string_view text) const;

private:
    DriverContext& context_;
};

}  // namespace velmo
