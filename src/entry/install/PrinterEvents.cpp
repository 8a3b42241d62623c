/*
 * Answers the spooler's printer events, chiefly the set-up of a new printer. Initialising adopts
 * the customization file, stores the version, migrates the printer's data and then settles the
 * device type, unless the printer is a rendering cache or its customization already brings the
 * options. A failed migration ends that sequence early, but the add-in selection and the rendering
 * defaults are still applied.
 */
#include "entry/install/PrinterEvents.h"

#include <optional>
#include <string>

#include "base/SystemServices.h"
#include "context/DriverContext.h"
#include "core/customization/CustomizationPath.h"
#include "core/customization/CustomizationSource.h"
#include "core/customization/PreConfigStatus.h"
#include "device/PrinterValues.h"
#include "entry/install/DeviceTypeSetUp.h"
#include "entry/install/DriverFiles.h"
#include "entry/install/PrinterDataMigration.h"

namespace velmo {
namespace {

constexpr ZStringView kCustomCommentValue = L"CustomComment";
constexpr size_t kLongestCustomComment = 24;

/// The values of "TonerStatus", by which the status monitor knows which toners to show.
constexpr uint32_t kBlackTonerOnly = 1;
constexpr uint32_t kColourToners = 3;

std::wstring PdlGetVersionText() {
    return Format(L"%d.%d", HIBYTE(kPdlDriverVersion), LOBYTE(kPdlDriverVersion));
}

/// True for the local stand-in that client-side rendering keeps of a shared printer, which has no device of its own.
bool IsRenderingCache(const Printer& printer) {
    static constexpr std::wstring_view kServerPrefix = L"\\\\CSR|";
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    if (!info || (info->Attributes & PRINTER_ATTRIBUTE_NETWORK) != 0) return false;
    const std::wstring_view server = ZStringView(info->pServerName);
    // The server name must go on after the prefix: "\\CSR|HOST" qualifies, the bare "\\CSR|" does
    // not.
    return server.size() > kServerPrefix.size() &&
           EqualsIgnoringCase(server.substr(0, kServerPrefix.size()), kServerPrefix);
}

/// True when the customization brings the device options, so that no device type has to be chosen.
bool IsPreconfigured(CoreContext& core) {
    const auto source = OpenCustomizationSource(core);
    if (!source) return false;
    // An explicit number decides alone: any value but 1 means not preconfigured, even if default
    // device options are present.
    if (source->has(CustomValueId::Preconfiguration)) {
        return source->GetCustomNumber(CustomValueId::Preconfiguration) == 1U;
    }
    return source->has(CustomValueId::DefaultDeviceOptions);
}

bool InitialisePrinter(DriverContext& context) {
    AdoptConfigFile(context);
    StoreVersionAndCustomCode(context);
    // Favourites are not among these steps, so a failure here means refused writes or device
    // options that were not stored. Returning now leaves a waiting "TypeSelection" in the registry
    // unread.
    if (!MigratePrinterData(context, kCommonMigration | MigrationStep::ForgetLockButton).empty()) return false;
    if (IsRenderingCache(context.printer())) return true;

    if (IsPreconfigured(context.core())) {
        SetPreConfigStatus(context.printer(), 0);
    } else {
        // The result is not passed on: a printer without a device type still counts as
        // initialised, and the preconfiguration status tells of the failure.
        PdlApplySetupTypeSelection(context);
    }
    return true;
}

bool OnInitialise(DriverContext& context) {
    if (context.has(FeatureId::TonerStatus)) {
        // Only an explicit Disable gives black alone; an undecided state counts as colour.
        const bool colour = context.driverData().color != TriState::Disable;
        context.printer().SetPrinterDataDword(L"TonerStatus", colour ? kColourToners : kBlackTonerOnly);
    }
    const bool initialised = InitialisePrinter(context);
    ApplyAddinSelection(context.printer(), context.productClass(), context.device());
    EnsureRenderingDefaults(context.printer());
    return initialised;
}

}  // namespace

bool PdlOnPrinterEvent(DriverContext& context, const PrinterEvent& event) {
    switch (event.code) {
    case PRINTER_EVENT_INITIALIZE: return OnInitialise(context);
    // Always true, because a device that cannot be asked must not fail the connection; the outcome
    // is in the preconfiguration status.
    case PRINTER_EVENT_ADD_CONNECTION: ConfigureNewConnection(context); return true;
    case PRINTER_EVENT_CACHE_REFRESH: return SpoolerIdentity().isSupported();
    default: return true;
    }
}

void StoreVersionAndCustomCode(DriverContext& context) {
    const Printer& printer = context.printer();
    const auto source = OpenCustomizationSource(context.core());
    const auto code = source ? source->GetCustomNumber(CustomValueId::CustomCode) : std::nullopt;
    // The comment is read only along with a code, so a customization without a code has its
    // comment removed too. A code also implies that `source` is there to be read.
    auto comment = code ? source->GetCustomText(CustomValueId::CustomComment) : std::nullopt;

    std::wstring version = PdlGetVersionText();
    if (code) {
        // The code is padded to eight digits: version 3.5 with code 1234 and comment "abc" becomes
        // "3.5.00001234abc".
        version += Format(L".%08d", *code);
        printer.SetPrinterDataDword(printer_value::kCustomCode, *code);
    } else {
        // Clears what an earlier customization may have left.
        printer.DeletePrinterDataValue(printer_value::kCustomCode);
    }
    if (comment) {
        *comment = comment->substr(0, kLongestCustomComment);
        version += *comment;
        printer.SetPrinterDataString(kCustomCommentValue, *comment);
    } else {
        printer.DeletePrinterDataValue(kCustomCommentValue);
    }
    printer.SetPrinterDataString(L"Version", version);
}

}  // namespace velmo
