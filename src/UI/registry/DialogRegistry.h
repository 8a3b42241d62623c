#pragma once

// Every page and dialog is found, and opened, by its id. docs/adding-a-dialog.md shows how one is added.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "UI/DialogId.h"
#include "base/ResourceIds.h"
#include "context/window/DialogRunner.h"

namespace velmo {

class CmProc;
struct PageCreation;

/// A template that some devices or settings get in place of a dialog's usual one.
struct TemplateVariant {
    TemplateId layout;
    bool (*applies)(const DriverContext&);
};

struct DialogRow {
    DialogId id;
    /// Makes the object that serves the window. Without it, or without a template, the dialog does not open.
    std::unique_ptr<CmProc> (*create)(const PageCreation&);
    TemplateId layout;
    StringId helpTopic;
    /// The first that applies is used.
    std::span<const TemplateVariant> variants = {};
    /// On its tab. Without one, the caption of the template.
    StringId title = StringId::None;
};

/// All rows, by topic.
std::vector<const DialogRow*> ListDialogs();

/// Null for an id that is not registered.
const DialogRow* FindDialog(DialogId id);

/// The template that suits the device and the settings as they are being edited; None for an unknown id.
TemplateId SelectDialogTemplate(const DriverContext& context, DialogId id);

/// What the window is made from. Its template or its procedure is missing when the dialog cannot be opened.
PageDefinition GetDialogEntry(const DriverContext& context, DialogId id);

/// Runs the dialog on copies of the settings and the device options, which are kept only when it ends with IDOK.
SettingsDialogResult RunRegisteredDialog(DriverContext& context, HWND owner, DialogId id);

/// A sheet as it is for one device.
struct SheetEntry {
    StringId title = StringId::None;
    std::vector<DialogId> pages;
};

/// Empty for an id that is not registered.
std::optional<SheetEntry> GetSheetEntry(const DriverContext& context, SheetId id);

/// Runs the sheet on copies, which are kept when it is confirmed. Pages that cannot be opened are left out.
SettingsDialogResult RunRegisteredSheet(DriverContext& context, HWND owner, SheetId id, size_t startPage = 0);

/// Whether the wizard's start page goes with the main pages.
bool IsWizardPageAllowed(const DriverContext& context);

}  // namespace velmo
