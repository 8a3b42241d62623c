/*
 * Gets a printer's settings from its driver and stores what the user chooses. Reading, merging and
 * editing share one helper and differ in the input record and the prompt flag they pass.
 */
#include "host/Settings.h"

#include "base/PrinterInterface.h"
#include "host/HostError.h"

namespace velmo {
namespace {

/// The driver's answer to `DocumentPropertiesW`; nothing when the user cancelled.
std::optional<SettingsBuffer> AskDriver(const Printer& printer, DEVMODEW* input, DWORD mode) {
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_4W>();
    Require(static_cast<bool>(info), L"find the printer");
    // Called without buffers, it returns the size needed, which depends on the driver's private
    // part.
    const LONG size = DocumentPropertiesW(nullptr, printer.handle(), info->pPrinterName, nullptr, nullptr, 0);
    // The signed comparison matters: a negative error code would pass as a huge size if it were
    // unsigned.
    Require(size >= LONG{sizeof(DEVMODEW)}, L"get the size of the settings");

    SettingsBuffer output(static_cast<size_t>(size));
    mode |= input ? DM_IN_BUFFER | DM_OUT_BUFFER : DM_OUT_BUFFER;
    const LONG answer = DocumentPropertiesW(nullptr, printer.handle(), info->pPrinterName, output.get(), input, mode);
    // Cancel is an ordinary outcome only when a dialog was requested; otherwise it counts as a
    // failure below.
    if (answer == IDCANCEL && (mode & DM_IN_PROMPT)) return std::nullopt;
    Require(answer == IDOK, L"get the settings from the driver");
    return output;
}

}  // namespace

SettingsBuffer::SettingsBuffer(const DEVMODEW& settings) {
    // The two parts must lie together in memory: 220 public and 1000 private bytes are copied as
    // one run of 1220.
    AppendBytes(bytes_, BytesAt(&settings, settings.dmSize + settings.dmDriverExtra));
}

SettingsBuffer GetDefaultSettings(const Printer& printer) {
    // `value()` finds a result, since without DM_IN_PROMPT the helper returns one or throws.
    return AskDriver(printer, nullptr, 0).value();
}

SettingsBuffer MergeSettings(const Printer& printer, SettingsBuffer settings) {
    return AskDriver(printer, settings.get(), 0).value();
}

std::optional<SettingsBuffer> EditSettings(const Printer& printer, SettingsBuffer settings) {
    return AskDriver(printer, settings.get(), DM_IN_PROMPT);
}

void EditUserDefaults(const Printer& printer) {
    const auto stored = printer.GetPrinterInfo<PRINTER_INFO_9W>();
    // A user without stored defaults has no record to pass, and the driver then starts from its
    // own.
    if (auto chosen = AskDriver(printer, stored ? stored->pDevMode : nullptr, DM_IN_PROMPT | DM_USER_DEFAULT)) {
        Require(printer.SetPrinterInfo(PRINTER_INFO_9W{chosen->get()}), L"store the settings");
    }
}

void EditPrinterProperties(const Printer& printer) {
    Require(PrinterProperties(nullptr, printer.handle()), L"show Printer Properties");
}

}  // namespace velmo
