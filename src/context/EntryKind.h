#pragma once

#include <cstdint>

namespace velmo {

/// The entry into the module that a driver context serves.
enum class EntryKind : uint32_t {
    DocumentSheets = 1,
    DeviceSheets = 2,
    PrinterUpgrade = 3,
    PrinterEvent = 4,
    DocumentEvent = 5,
    PrintQuery = 7,
    /// The document sheet, opened by the driver itself for a program that sent a settings command.
    CallerSheets = 20,
    DeviceMode = 30,
    PrintTicket = 31,
    PinPoint = 40,
};

/// Tells the calls of one entry kind apart. Each kind has a range of its own, so a sub-kind implies its kind. Only the
/// values that something depends on are named.
enum class EntrySubKind : uint32_t {
    None = 0,
    DocumentSheetsInitialise = 1,
    SettingsRecordRequest = 6,
    DeviceSheetsInitialise = 11,
    AddConnection = 31,
    PrinterInitialise = 33,
    StartDocument = 45,
    PrintQuery = 61,
    /// A device-mode or print-ticket context that runs settings commands.
    SettingsCommands = 80,
    /// A device-mode call that needs no setting items: it reads what the record or the data file says.
    SettingsCommandsWithoutItems = 84,
    /// A device-mode call of a job operation.
    JobOperationCommands = 86,
    PinPointDialog = 91,
    PinPointSheet = 92,
    PinPointMessage = 93,
    /// The sheet of settings that a program opens by itself.
    PinPointSettingsSheet = 94,
    PinPointWatermarks = 95,
};

/// The sub-kind of a document-sheets call with the given PROPSHEETUI_REASON.
constexpr EntrySubKind DocumentSheetsSubKind(uint32_t reason) {
    return EntrySubKind{reason + 1};
}

/// The sub-kind of a device-sheets call with the given PROPSHEETUI_REASON.
constexpr EntrySubKind DeviceSheetsSubKind(uint32_t reason) {
    return EntrySubKind{reason + 11};
}

/// The sub-kind of a printer upgrade of the given information level.
constexpr EntrySubKind PrinterUpgradeSubKind(uint32_t level) {
    return EntrySubKind{level + 20};
}

/// The sub-kind of the given PRINTER_EVENT.
constexpr EntrySubKind PrinterEventSubKind(uint32_t event) {
    return EntrySubKind{event + 30};
}

/// The sub-kind of the given DOCUMENTEVENT.
constexpr EntrySubKind DocumentEventSubKind(uint32_t event) {
    return EntrySubKind{event + 40};
}

/// What the pages of a context edit.
enum class SheetMode : uint16_t {
    /// The settings of one document; also the mode of every context that shows no sheet.
    Document = 0,
    /// The user's default settings: Printing Preferences opened from the printer itself.
    UserDefaults = 1,
    /// Printer Properties.
    Device = 2,
};

}  // namespace velmo
