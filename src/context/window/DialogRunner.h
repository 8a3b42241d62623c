#pragma once

#include <span>

#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "context/window/PropertyPages.h"
#include "core/record/WorkingSettingsRecord.h"
#include "core/stores/DeviceOptionBlock.h"

// Modal dialogs and sheets. Their procedures find the context with `PageParameters::FromInitDialog`.

namespace velmo {

/// Runs a dialog directly on `settings`, in the sheet's font and fitted to the screen. Returns what the dialog ended
/// with, or -1 when it cannot be shown.
INT_PTR RunDialog(DriverContext& context, WorkingSettingsRecord& settings, HWND owner,
                  const PageDefinition& definition);

/// While it lives, the context edits copies of its settings and device options. Edits may nest.
class ScopedSettingsCopy {
public:
    explicit ScopedSettingsCopy(DriverContext& context);
    ScopedSettingsCopy(const ScopedSettingsCopy&) = delete;
    ScopedSettingsCopy& operator=(const ScopedSettingsCopy&) = delete;
    ~ScopedSettingsCopy();

    /// Writes the copies over what they were made from. True when that changed anything.
    bool Commit();

private:
    DriverContext& context_;
    WorkingSettingsRecord& originalSettings_;
    DeviceOptionBlock& originalOptions_;
    WorkingSettingsRecord settings_;
    DeviceOptionBlock options_;
};

struct SettingsDialogResult {
    /// What the dialog or sheet ended with; -1 when it could not be shown.
    INT_PTR result = -1;
    /// It was confirmed, and the settings or the device options now differ.
    bool changed = false;
};

/// Runs a dialog on copies of the settings and device options, which are kept only when it ends with IDOK.
SettingsDialogResult RunSettingsDialog(DriverContext& context, HWND owner, const PageDefinition& definition);

struct SheetDefinition {
    StringId title = StringId::None;
    std::span<const PageDefinition> pages;
    size_t startPage = 0;
    /// Dialog units by which every page is shorter than its template.
    int heightReduction = 0;
};

/// The same for a property sheet, whose copies are kept when its result is positive.
SettingsDialogResult RunSettingsDialogWithItems(DriverContext& context, HWND owner, const SheetDefinition& sheet);

}  // namespace velmo
