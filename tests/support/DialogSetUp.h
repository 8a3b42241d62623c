#pragma once

// The dialogs of a printer as its users reach them: on which sheet's context each opens, and with which device and
// settings its buttons are there to press.

#include <memory>
#include <string>

#include "UI/registry/DialogRegistry.h"
#include "context/DriverContext.h"
#include "ids/Templates.h"
#include "support/TestPrinter.h"

namespace velmo {

/// The name of the dialog's enumerator, as "About".
std::wstring NameOf(DialogId id);

/// Printer Properties shows them too, in the sheet of one favourite, without the favourites strip.
bool AlsoInPrinterProperties(DialogId id);

/// The contexts that the dialogs of one printer open on: Printing Preferences', Printer Properties', and that of
/// Printing Preferences of a printer whose device type offers the handout and booklet wizards, which neither test
/// printer's does.
class DialogContexts {
public:
    explicit DialogContexts(const TestPrinter& printer);

    /// The context that the dialog opens on.
    [[nodiscard]] DriverContext& of(DialogId id) const;
    [[nodiscard]] DriverContext& document() const { return *document_; }
    [[nodiscard]] DriverContext& properties() const { return *properties_; }

    /// Gives each context a lasting scope of reads, as a sheet keeps one while it is open.
    void KeepReadsAsSheets();

private:
    std::unique_ptr<DriverContext> document_;
    std::unique_ptr<DriverContext> properties_;
    std::unique_ptr<DriverContext> wizard_;
};

/// A print-time dialog that the device asks no question for ends before it shows; for as long as this lives, the
/// device asks.
class AskingDevice {
public:
    AskingDevice(DriverContext& context, DialogId id) : device_(context.device()), functions_(device_.functions) {
        if (id == DialogId::UserNameAtPrintTime) {
            device_.functions.Set({DeviceFunction::SetUserInformation, DeviceFunction::ConfirmUserName,
                                   DeviceFunction::FixNameConfirmation});
        }
    }
    AskingDevice(const AskingDevice&) = delete;
    AskingDevice& operator=(const AskingDevice&) = delete;
    ~AskingDevice() { device_.functions = functions_; }

private:
    DeviceRecord& device_;
    const Flags<DeviceFunction> functions_;
};

/// The dialogs of the papers of single pages open from the Paper Source page once its paper selection gives the pages
/// papers of their own; for as long as this lives, the settings have such a selection.
class PaperSelectionForDialog {
public:
    PaperSelectionForDialog(DriverContext& context, DialogId id)
        : selection_(context.settings().source.selection), kept_(selection_) {
        if (id == DialogId::PaperType || id == DialogId::SfpMediaLibrary) selection_ = PaperSelection::FirstAndLast;
    }
    PaperSelectionForDialog(const PaperSelectionForDialog&) = delete;
    PaperSelectionForDialog& operator=(const PaperSelectionForDialog&) = delete;
    ~PaperSelectionForDialog() { selection_ = kept_; }

private:
    PaperSelection& selection_;
    const PaperSelection kept_;
};

/// The inserted sheets' list is there to choose from once it holds a page, so it is shown with one while this lives.
class InsertedSheetForDialog {
public:
    InsertedSheetForDialog(DriverContext& context, DialogId id)
        : paper_(context.settings().pdl.paper), count_(paper_.insertSheetCount), first_(paper_.insertSheets[0]) {
        if (id != DialogId::InsertingSheet) return;
        paper_.insertSheetCount = 1;
        paper_.insertSheets[0] = {.page = 2};
    }
    InsertedSheetForDialog(const InsertedSheetForDialog&) = delete;
    InsertedSheetForDialog& operator=(const InsertedSheetForDialog&) = delete;
    ~InsertedSheetForDialog() {
        paper_.insertSheetCount = count_;
        paper_.insertSheets[0] = first_;
    }

private:
    PdlPaperSettings& paper_;
    const uint16_t count_;
    const InsertSheetEntry first_;
};

/// The binding dialog opens, for its layout and pictures, on a printer without a perfect binder as on one with it; for
/// as long as this lives, the device has one.
class BinderForDialog {
public:
    BinderForDialog(DriverContext& context, DialogId id)
        : finishing_(context.device().finishing),
          kept_(finishing_),
          reachable_(context.has(FeatureId::PerfectBinding)) {
        if (id == DialogId::FinishingBinding) finishing_.Set(Finishing::PerfectBinding);
    }
    BinderForDialog(const BinderForDialog&) = delete;
    BinderForDialog& operator=(const BinderForDialog&) = delete;
    ~BinderForDialog() { finishing_ = kept_; }

    bool reachable() const { return reachable_; }

private:
    decltype(DeviceRecord::finishing)& finishing_;
    const decltype(DeviceRecord::finishing) kept_;
    const bool reachable_;
};

/// The booklet options of a device whose press flattens the spine of its booklets have a group for the press, which
/// neither test printer has; for as long as this lives, a variant of that layout opens on a device that has one.
class PressForDialog {
public:
    PressForDialog(DriverContext& context, TemplateId layout)
        : device_(context.device()), enabled_(device_.enabled), finishing_(device_.finishing) {
        if (layout != layout::WizardBookletOthersWithPress && layout != layout::BookletOptionsWithPress) return;
        device_.enabled.Set({FlagId::SaddlePress, FlagId::DeviceBooklet});
        device_.finishing.Set(Finishing::SaddleStitch);
        fitted_ = true;
    }
    PressForDialog(const PressForDialog&) = delete;
    PressForDialog& operator=(const PressForDialog&) = delete;
    ~PressForDialog() {
        device_.enabled = enabled_;
        device_.finishing = finishing_;
    }

    bool fitted() const { return fitted_; }

private:
    DeviceRecord& device_;
    const decltype(DeviceRecord::enabled) enabled_;
    const decltype(DeviceRecord::finishing) finishing_;
    bool fitted_ = false;
};

/// The device and the settings under which a user reaches a dialog, for as long as this lives; for a step of the
/// envelope wizard, the steps before it are taken.
class DialogReach {
public:
    DialogReach(DriverContext& context, DialogId id, TemplateId layout);
    DialogReach(const DialogReach&) = delete;
    DialogReach& operator=(const DialogReach&) = delete;

    /// Whether a user of this printer reaches the dialog as it is shown here, where it is the variant that the printer
    /// is `given`; where not, it is looked at only for its layout and pictures.
    [[nodiscard]] bool reachesContent(bool given) const;

private:
    const DriverContext& context_;
    DialogId id_;
    AskingDevice asking_;
    BinderForDialog binder_;
    PaperSelectionForDialog selection_;
    InsertedSheetForDialog sheet_;
    PressForDialog press_;
};

}  // namespace velmo
