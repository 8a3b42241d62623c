#include "support/DialogSetUp.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>

#include "UI/registry/DialogRows.h"
#include "UI/wizard/EnvelopeWizard.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "context/PDLUserData.h"
#include "host/HostError.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"

namespace velmo {
namespace {

/// The compiler writes the enumerator into the name of the function: "... [kId = velmo::DialogId::About]".
template <DialogId kId>
constexpr std::string_view EnumeratorName() {
    const std::string_view function = __PRETTY_FUNCTION__;
    const size_t start = function.rfind(':') + 1;
    return function.substr(start, function.rfind(']') - start);
}

bool BelongsToPrinterProperties(DialogId id) {
    constexpr DialogId kOthers[] = {DialogId::DeviceSettings,      DialogId::FavouritesList,
                                    DialogId::JobOwnerName,        DialogId::AccountManagement,
                                    DialogId::DefaultSecuredPrint, DialogId::ViewDeviceSettings};
    return std::ranges::count(kOthers, id) + std::ranges::count(GetDeviceDialogRows(), id, &DialogRow::id) > 0;
}

bool NeedsWizard(DialogId id) {
    constexpr DialogId kSteps[] = {
        DialogId::SimpleWizard,         DialogId::WizardBooklet,   DialogId::WizardBookletPaperSource,
        DialogId::WizardBookletSummary, DialogId::WizardPaperSize, DialogId::WizardBookletOthers,
        DialogId::WizardStaple,         DialogId::WizardHandout,   DialogId::WizardHandoutPaperSource,
        DialogId::WizardHandoutSummary};
    return std::ranges::count(kSteps, id) > 0;
}

/// Printing Preferences of a printer whose device type offers the handout and booklet wizards, which neither test
/// printer's does.
std::unique_ptr<DriverContext> MakeWizardContext(const TestPrinter& printer) {
    auto context = MakeTestContext(printer);
    context->device().enabled.Set(FlagId::SimpleWizard);
    Require(context->userData().members().conflict.Emplace(*context, Audience::Dialogs).BuildControls(),
            L"build the controls of the wizard's printer");
    return context;
}

/// The envelope wizard's steps show the choices of a run: the walk starts one, and takes the steps before the one it
/// opens, as a user choosing Next would.
void RunEnvelopeStepsBefore(DriverContext& context, DialogId id) {
    constexpr DialogId kSteps[] = {DialogId::WizardEnvelope, DialogId::WizardEnvelopeSource,
                                   DialogId::WizardEnvelopeSummary};
    const auto step = std::ranges::find(kSteps, id);
    if (step == std::end(kSteps) && id != DialogId::WizardEnvelopeFlap) return;
    StartEnvelopeWorkBlock(context, context.settings(), false);
    for (const DialogId earlier : std::span(std::begin(kSteps), step == std::end(kSteps) ? std::begin(kSteps) : step)) {
        TestDialog(context, earlier).Confirm();
    }
}

/// The handout's summary is reached only with a source chosen: its source step does not go on without one. The walk
/// chooses the first, as a user would, gives it a size where the output size dialog asks for one, and takes Next.
void RunHandoutStepsBefore(DriverContext& context, DialogId id) {
    if (id != DialogId::WizardHandoutSummary) return;
    WizardWorkBlock& block = RestartWizardWorkBlock(context);
    TestDialog sources(context, DialogId::WizardHandoutPaperSource);
    sources.control(control::HandoutSources).Select(1);
    if (!sources.Confirm()) sources.driver().top().control(control::Ok).Click();
    Require(block.bodyRow() && block.next == DialogId::WizardHandoutSummary, L"choose the handout's first source");
}

}  // namespace

std::wstring NameOf(DialogId id) {
    static constexpr auto kNames = []<uint32_t... kIds>(std::integer_sequence<uint32_t, kIds...>) {
        return std::array{EnumeratorName<DialogId{kIds}>()...};
    }(std::make_integer_sequence<uint32_t, 256>());
    return AnsiToWide(kNames.at(std::to_underlying(id)));
}

bool AlsoInPrinterProperties(DialogId id) {
    constexpr DialogId kPages[] = {DialogId::PageSetup, DialogId::Finishing, DialogId::PaperSource, DialogId::Quality};
    return std::ranges::count(kPages, id) > 0;
}

DialogContexts::DialogContexts(const TestPrinter& printer)
    : document_(MakeTestContext(printer)),
      properties_(MakeTestContext(printer, kDeviceSheetRequest)),
      wizard_(MakeWizardContext(printer)) {}

DriverContext& DialogContexts::of(DialogId id) const {
    if (NeedsWizard(id)) return *wizard_;
    return BelongsToPrinterProperties(id) ? *properties_ : *document_;
}

void DialogContexts::KeepReadsAsSheets() {
    for (DriverContext* context : {document_.get(), properties_.get(), wizard_.get()}) {
        context->KeepSheetReads(std::make_unique<SpoolerReadScope>(SpoolerReadScope::Lasting()));
    }
}

DialogReach::DialogReach(DriverContext& context, DialogId id, TemplateId layout)
    : context_(context),
      id_(id),
      asking_(context, id),
      binder_(context, id),
      selection_(context, id),
      sheet_(context, id),
      press_(context, layout) {
    RunEnvelopeStepsBefore(context, id);
    RunHandoutStepsBefore(context, id);
}

/// A multifunction device chooses the paper types of single pages on the Paper Source page
/// itself, which has no button for their dialog; the binding dialog needs a perfect binder; and the wizard's steps
/// need a device that can make a handout or a booklet, which the flag alone does not give the mono printer. The width
/// of a saddle C fold is set only on a device with the saddle unit, which alone gives the field its paper's range.
bool DialogReach::reachesContent(bool given) const {
    if (!given && !press_.fitted()) return false;
    if (id_ == DialogId::PaperType) return context_.device().isSfp();
    if (id_ == DialogId::SaddleFoldMicroAdjust) return context_.device().finishing.has(Finishing::SaddleStitch);
    if (id_ == DialogId::FinishingBinding) return binder_.reachable();
    return !NeedsWizard(id_) || context_.has(FeatureId::SimpleWizard);
}

}  // namespace velmo
