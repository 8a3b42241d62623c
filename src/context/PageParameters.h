#pragma once

#include <cstdint>

#include "base/Windows.h"

namespace velmo {

class DriverContext;
struct WorkingSettingsRecord;
enum class DialogId : uint32_t;

/// Where a page or dialog is shown.
enum class PageKind : uint32_t {
    /// On Printing Preferences or Printer Properties.
    HostPage = 0,
    /// On a property sheet that the driver runs itself.
    OwnSheetPage = 1,
    Dialog = 2,
    Embedded = 3,
    SecondEmbedded = 4,
    /// The first of the driver's pages on Printer Properties.
    FirstDevicePage = 6,
};

/// What a page or dialog is told when it is created. It outlives the window.
struct PageParameters {
    DriverContext& context;
    /// The record that the window edits.
    WorkingSettingsRecord& settings;
    /// Its row of the dialog registry.
    DialogId dialog{};
    PageKind kind = PageKind::Dialog;
    /// By which the system's property-sheet host knows the page; null on any other sheet.
    HANDLE hostPage = nullptr;
    /// The pixels that were cut off the template to make it fit the screen, and that the page has to scroll over.
    int extraHeight = 0;
    /// The height in pixels of the template's font on the screen, which the opening measured to fit the template; 0
    /// where it measured none. What the window draws in its font is laid out by it without asking again.
    int fontHeight = 0;
    /// For a dialog, the window that opened it. Windows makes the top-level window its owner instead, so this is the
    /// only way back to the page.
    HWND opener = nullptr;

    /// From the `lParam` of WM_INITDIALOG, which for dialogs and pages alike is a page structure.
    static const PageParameters& FromInitDialog(LPARAM lParam) {
        return *reinterpret_cast<const PageParameters*>(reinterpret_cast<const PROPSHEETPAGEW*>(lParam)->lParam);
    }
};

}  // namespace velmo
