/*
 * Runs modal dialogs and property sheets, either directly on given settings or as a transaction.
 * For the transaction, a scoped object points the context at copies before any page is built, and
 * the pages edit those. A confirming result writes the copies back; otherwise they are dropped.
 * Either way the destructor points the context at the originals again.
 */
#include "context/window/DialogRunner.h"

#include <algorithm>

#include "context/DriverContext.h"
#include "context/window/ActivationContext.h"

namespace velmo {
namespace {

/// A dialog with one of these copes with a small screen by itself.
constexpr uint32_t kResizingStyles = WS_VSCROLL | WS_THICKFRAME | WS_MAXIMIZEBOX;

}  // namespace

INT_PTR RunDialog(DriverContext& context, WorkingSettingsRecord& settings, HWND owner,
                  const PageDefinition& definition) {
    HMODULE module = context.languageModule();
    auto dialog = DialogTemplate::Load(module, definition.layout);
    if (!dialog || definition.procedure == nullptr) return -1;

    PageParameters parameters{.context = context,
                              .settings = settings,
                              .dialog = definition.dialog,
                              .kind = PageKind::Dialog,
                              .opener = owner};
    dialog->ApplyCommonControlsFontToTemplate();
    if ((dialog->style() & kResizingStyles) == 0) {
        ScreenRoom screen;
        parameters.extraHeight = dialog->FitTemplateToMonitor(parameters.kind, SheetMode::Document, screen);
        parameters.fontHeight = screen.FontHeight(*dialog);
    }

    PROPSHEETPAGEW page{};
    // The parameters travel inside a page structure, so a dialog procedure receives in
    // WM_INITDIALOG the same kind of `lParam` as a property page does. Both are locals, which
    // works because the call below returns only after the dialog has ended.
    page.lParam = reinterpret_cast<LPARAM>(&parameters);
    const ScopedActivation themed(module);
    return DialogBoxIndirectParamW(module, dialog->get(), owner, definition.procedure, reinterpret_cast<LPARAM>(&page));
}

ScopedSettingsCopy::ScopedSettingsCopy(DriverContext& context)
    : context_(context),
      originalSettings_(context.settings()),
      originalOptions_(context.deviceOptions()),
      options_(originalOptions_) {
    // Byte for byte, padding included, since that is how the two are compared.
    CopyBytes(WritableBytesOf(settings_), BytesOf(originalSettings_));
    // The original references must be bound before this, as the context hands out the copies from
    // here on.
    context_.userData().SetWorkingRecord(&settings_);
    context_.userData().SetUserOptionBlock(&options_);
}

ScopedSettingsCopy::~ScopedSettingsCopy() {
    context_.userData().SetWorkingRecord(&originalSettings_);
    context_.userData().SetUserOptionBlock(&originalOptions_);
}

bool ScopedSettingsCopy::Commit() {
    // Equal copies leave the originals unwritten, so a dialog confirmed without edits reports no
    // change.
    if (std::ranges::equal(BytesOf(settings_), BytesOf(originalSettings_)) && options_ == originalOptions_)
        return false;
    CopyBytes(WritableBytesOf(originalSettings_), BytesOf(settings_));
    originalOptions_ = options_;
    return true;
}

SettingsDialogResult RunSettingsDialog(DriverContext& context, HWND owner, const PageDefinition& definition) {
    ScopedSettingsCopy copy(context);
    const INT_PTR result = RunDialog(context, context.settings(), owner, definition);
    return {.result = result, .changed = result == IDOK && copy.Commit()};
}

SettingsDialogResult RunSettingsDialogWithItems(DriverContext& context, HWND owner, const SheetDefinition& sheet) {
    ScopedSettingsCopy copy(context);
    PropertyPages pages(context, context.settings());
    size_t startPage = 0;
    for (size_t index = 0; index < sheet.pages.size(); ++index) {
        const bool added = pages.Add(sheet.pages[index], PageKind::OwnSheetPage, sheet.heightReduction);
        // Pages that fail to load shift the later ones down. With `sheet.startPage` 2 and page 0
        // not added, only page 1 counts, so the sheet opens at index 1, which is page 2.
        if (added && index < sheet.startPage) ++startPage;
    }
    const INT_PTR result = pages.RunPropertySheet(owner, context.text(sheet.title), PSH_NOAPPLYNOW, startPage);
    // A cancelled sheet gives 0 and a failed one -1, and neither reaches `Commit`.
    return {.result = result, .changed = result > 0 && copy.Commit()};
}

}  // namespace velmo
