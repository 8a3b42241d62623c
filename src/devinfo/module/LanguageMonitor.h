#pragma once

// The language monitor of the printer's port, a module of the maker's in the printer driver's folder. It answers
// attribute queries in the form of the device-information module, synchronously, and hands out calibration tables.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "base/Printer.h"
#include "base/Text.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/DeviceQueryStatus.h"
#include "devinfo/module/DevCommServices.h"
#include "devinfo/module/QuorInterface.h"

namespace velmo {

inline constexpr wchar_t kLanguageMonitorFile[] = L"VLAS0MTK.DLL";

/// The monitor's entry points, resolved by name.
struct LanguageMonitorProcs {
    /// (printer name, out monitor handle): nonzero when the printer was opened.
    BOOL (*openPrinter)(const wchar_t* printerName, HANDLE* monitor) = nullptr;
    void (*closePrinter)(HANDLE monitor) = nullptr;
    /// (monitor, out value not read, query): an answer that goes back to `freeGet2`, or null.
    const quor::AttributeGroupsAnswer* (*get2)(HANDLE monitor, uint64_t* scratch,
                                               const quor::AttributeQuery* query) = nullptr;
    void (*freeGet2)(const quor::AttributeGroupsAnswer* answer) = nullptr;
    /// (monitor, object id, buffer, its size, out size not read): nonzero with a calibration table in the buffer.
    BOOL (*getCalibrationData)(HANDLE monitor, uint32_t objectId, std::byte* buffer, uint32_t size,
                               uint32_t* written) = nullptr;
};

/// Loads the language monitor for a printer and holds it; unloads it when it goes.
class LanguageMonitorServices {
public:
    LanguageMonitorServices() = default;
    LanguageMonitorServices(const LanguageMonitorServices&) = delete;
    LanguageMonitorServices& operator=(const LanguageMonitorServices&) = delete;
    ~LanguageMonitorServices() { UnloadLanguageMonitorModule(); }

    /// 0 when the file loaded from the printer's driver folder; -1 when a module is held already or the name is
    /// empty, -21 when the folder is unknown, -23 when the file does not load.
    int32_t LoadLanguageMonitorModule(std::wstring_view file, ZStringView printerName);
    void UnloadLanguageMonitorModule();
    /// All five entry points, or -1 with none when one is missing.
    int32_t GetLanguageMonitorProcs(LanguageMonitorProcs& procs) const;
    [[nodiscard]] void* GetLanguageMonitorProc(const char* name) const;

    /// One query per request, in order, each answer copied and given back to the monitor. The status is {0, 0} when
    /// all were answered; a request left unanswered ends the sending with {0, -2} and the answers so far.
    static std::vector<quor::ModuleCopy> LanguageMonitorGetAttributes(DeviceQueryStatus& status,
                                                                      const LanguageMonitorProcs& procs, HANDLE monitor,
                                                                      std::span<const DeviceAttributeRequest> requests);

private:
    DevCommServices loader_;
};

/// Empties the lists of the record that the monitor's queries fill: file boxes, forms, the colour profiles' entries,
/// the objects of category 603, the calibrations with their data, and the calibration tables. The colour profiles'
/// files stay with their count, and so do the custom profiles.
void FreeLanguageMonitorLists(DeviceInformationRecord& record);

/// The monitor opened for a printer: loaded, resolved and the printer opened; closed and unloaded when it goes.
class LanguageMonitorSession {
public:
    LanguageMonitorSession() = default;
    LanguageMonitorSession(const LanguageMonitorSession&) = delete;
    LanguageMonitorSession& operator=(const LanguageMonitorSession&) = delete;
    ~LanguageMonitorSession() { Close(); }

    /// True when the printer is open. Otherwise the status tells why: the load's code, {-2, 0} for missing entry
    /// points, {0, -2} when the monitor did not open the printer.
    bool Open(ZStringView printerName, DeviceQueryStatus& status);
    void Close();

    [[nodiscard]] const LanguageMonitorProcs& procs() const { return procs_; }
    [[nodiscard]] HANDLE monitor() const { return monitor_; }

private:
    LanguageMonitorServices services_;
    LanguageMonitorProcs procs_;
    HANDLE monitor_ = nullptr;
    bool opened_ = false;
};

/// The calibration objects that the monitor always keeps: the main table (kind 3, subtype 1) and its companion
/// (kind 3, subtype 4).
inline constexpr std::array<uint32_t, 2> kLanguageMonitorCalibrations{0xF3000001, 0xF3000000};

/// Replaces the record's calibrations by the monitor's two entries with their time stamps. False when the status
/// could not be told; otherwise the status says whether the times were stored.
bool GetCalibrationTimesViaLanguageMonitor(const LanguageMonitorSession& session, DeviceInformationRecord& record,
                                           DeviceQueryStatus& status);

/// Replaces the record's tables by those of the two objects, in order. False when one could not be read whole; the
/// tables read before it stay.
bool GetCalibrationLutsViaLanguageMonitor(const LanguageMonitorSession& session, DeviceInformationRecord& record,
                                          std::span<const uint32_t, 2> objectIds, DeviceQueryStatus& status);

/// True when the device's main calibration (kind 3, subtype 1) is newer than the one stored for the user, or none is
/// stored. False when the device has no such entry.
bool IsCalibrationUpdateNeeded(const Printer& printer, std::wstring_view printerName,
                               std::span<const CalibrationEntry> entries);

}  // namespace velmo
