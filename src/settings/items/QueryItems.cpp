/*
 * Lets the rules question the device, the add-ins and the working settings record through items
 * that show nothing. Each descriptor at the end ties one of two item classes to a plain function,
 * and DoAction hands that function the item's context and the words of the rule. AnswerAsResult
 * can tell a missing answer, which fails the action, from a no, which comes back as OFF;
 * AnswerAsSuccess can only succeed or fail. No answer is kept, so a question put twice is worked
 * out twice. Two of the colour actions also rewrite the matching kinds in the record.
 */
#include "settings/items/QueryItems.h"

#include <algorithm>
#include <utility>

#include "device/ColorProfileSettings.h"
#include "device/accounts/SecuredPrintStore.h"
#include "device/defaults/ClassCapabilityMask.h"
#include "device/media/PaperTypes.h"
#include "settings/framework/Items.h"
#include "settings/items/QueryKeywords.h"

namespace velmo {
namespace {

using Question = bool (*)(DriverContext& context, const RuleAction& action);

/// Gives the answer as the action's result; the action fails when there is none.
using OpenQuestion = std::optional<bool> (*)(DriverContext& context, const RuleAction& action);

// The function decides between failure and OFF: nullopt fails the action, while false is a proper
// answer that succeeds with OFF.
class AnswerAsResult final : public CmSvOnOff {
public:
    AnswerAsResult(const ItemSetup& setup, OpenQuestion question) : CmSvOnOff(setup), question_(question) {}

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        const std::optional<bool> answer = question_(context(), action);
        // The result is written even when the action fails, and is then OFF, so only the return
        // value tells a missing answer from a no.
        result = TaggedValue::OnOff(answer.value_or(false));
        return answer.has_value();
    }

private:
    OpenQuestion question_;
};

/// The action succeeds when the answer is yes.
template <class Base>
class AnswerAsSuccess final : public Base {
public:
    AnswerAsSuccess(const ItemSetup& setup, Question question) : Base(setup), question_(question) {}

    // Base is a template parameter, so context() has to be reached through this; the bare name
    // would not be looked up in it. The result is left as the caller passed it.
    bool DoAction(const RuleAction& action, TaggedValue&) override { return question_(this->context(), action); }

private:
    Question question_;
};

// --- The device

std::optional<bool> IsAreaShown(DriverContext& context, const RuleAction& action) {
    // A word that FindShownFlag does not know turns the && into a plain false, not into an empty
    // optional, so the action succeeds with OFF.
    const auto area = FindShownFlag(action[0]);
    return area && context.device().shown.has(*area);
}

std::optional<bool> HasFeature(DriverContext& context, const RuleAction& action) {
    const auto feature = FindFeature(action[0]);
    // As in IsAreaShown, an unknown word gives OFF and not a failure.
    return feature && context.has(*feature);
}

/// 0 for a detail whose variants the rules cannot tell apart.
uint8_t VariantOf(const DeviceDetails& details, FlagId detail) {
    // The bytes are those that FindDetailVariant gives for the words of the rules, which is what
    // lets HasDetail compare the two. A new detail with variants needs a case here; without one it
    // gets 0 and matches whatever variant a rule names.
    switch (detail) {
    case FlagId::BoxStore: return std::to_underlying(details.boxStore);
    case FlagId::MixedPaper: return std::to_underlying(details.mixedPaper);
    case FlagId::MaxSheetsPerSet: return std::to_underlying(details.maxSheetsPerSet);
    case FlagId::SaddleFold: return std::to_underlying(details.saddleFold);
    case FlagId::Crease: return std::to_underlying(details.crease);
    case FlagId::FeedPaperVertically: return std::to_underlying(details.feedPaperVertically);
    case FlagId::ImageCompression: return std::to_underlying(details.imageCompression);
    case FlagId::Trapping: return std::to_underlying(details.trapping);
    case FlagId::HyperSharpness: return std::to_underlying(details.hyperSharpness);
    case FlagId::TwoColor: return std::to_underlying(details.twoColor);
    case FlagId::DoublePunch: return std::to_underlying(details.doublePunch);
    case FlagId::Perforation: return std::to_underlying(details.perforation);
    case FlagId::SaddleFoldSheetsPerSet: return std::to_underlying(details.saddleFoldSheetsPerSet);
    case FlagId::SaddleCFoldSheetsPerSet: return std::to_underlying(details.saddleCFoldSheetsPerSet);
    default: return 0;
    }
}

bool IsPcl6OrPs3Class(ProductClass productClass) {
    return IsPcl6Class(productClass) || IsPs3Class(productClass);
}

/// A calling program withdraws the choice of paper types by setting the first of two switches without the second.
bool CallerHidesPaperTypes(const CallerSettings& caller) {
    // Flags 0x20 give true; 0x28 and 0x08 give false.
    return caller.flags.has(CallerFlag{0x20}) && !caller.flags.has(CallerFlag{0x8});
}

std::optional<bool> HasDetail(DriverContext& context, const RuleAction& action) {
    const DeviceRecord& device = context.device();
    // An unknown word goes on as FlagId::None, so it passes both exceptions below and is left to
    // the enabled flags.
    const FlagId detail = FindDetailFlag(action[0]).value_or(FlagId::None);

    // Both exceptions must come before the check of the enabled flags. This one says yes even
    // where the flag is not enabled, and the next says no even where it is.
    if (detail == FlagId::SourceAndTypeTogether && device.isSfp() && IsPcl6OrPs3Class(device.productClass)) return true;
    if (detail == FlagId::SelectPaperType && CallerHidesPaperTypes(context.settings().pdl.caller)) return false;
    if (!device.enabled.has(detail)) return false;

    const uint8_t variant = VariantOf(device.details, detail);
    // With variant 2, a rule that gives only the detail gets ON, and one that adds a variant word
    // gets ON only if the word stands for 2. An unknown variant word yields nullopt, which equals
    // no byte, so the answer is OFF. With variant 0 the second word is not looked at.
    return variant == 0 || action.size() < 2 || FindDetailVariant(action[1]) == variant;
}

std::optional<bool> UsesAddin(DriverContext& context, const RuleAction& action) {
    if (action.is("UseQMV")) return context.userData().GetAddinFlags().accessManagement;
    if (action.is("UseESP")) return context.userData().GetAddinFlags().encryptedSecuredPrint;
    // Here an unknown word does fail the action, unlike in the three questions above.
    return std::nullopt;
}

bool ConfirmsUserName(DriverContext& context, const RuleAction& action) {
    // The printer is asked only after the word has matched; with any other word the action fails.
    return action.is("CONFIRMUSERNAMEON") &&
           IsUserNameConfirmed({context.printer(), context.printerName()}, context.device());
}

// --- Tab paper

bool IsBuiltInTabPaper(MediaChoice medium) {
    // A medium that is not built in never counts, whatever its media field holds.
    return medium.isBuiltIn() && std::ranges::count(kTabMedia, medium.media) != 0;
}

bool IsJobOnTabPaper(const DriverContext& context) {
    const PdlPaperSettings& paper = context.settings().pdl.paper;
    const PaperSelection selection = context.settings().source.selection;

    // A body left to the printer's default counts as tab paper when the paper type can be
    // selected, since nothing in the job then speaks against it. With AllPages this does not
    // apply, and the default has to be in kTabMedia like any other medium.
    const bool bodyIsOpen = paper.jobMedia.media == MediaId::PrinterDefault && selection != PaperSelection::AllPages &&
                            context.has(FeatureId::SelectPaperType);
    const bool body = bodyIsOpen || IsBuiltInTabPaper(paper.jobMedia);
    // Both ends must be on tab paper: a tab first page with another last page makes FirstAndLast
    // false, even if the body is on tab paper.
    const bool ends = IsBuiltInTabPaper(paper.firstPageMedia) && IsBuiltInTabPaper(paper.lastPageMedia);

    switch (selection) {
    case PaperSelection::AllPages:
    case PaperSelection::InsertSheets: return body;
    case PaperSelection::FirstAndLast: return body && ends;
    case PaperSelection::FirstSecondAndLast: return body && ends && IsBuiltInTabPaper(paper.secondPageMedia);
    // Only the interleaf paper decides here; body and ends are not considered.
    case PaperSelection::Transparency: return IsBuiltInTabPaper(paper.interleafPaper);
    default: return false;
    }
}

bool PrintsOnlyTabPaper(DriverContext& context, const RuleAction&) {
    MediaSet others = context.device().enabledMedia;
    // Without this check, a device that reports no media would look like one with nothing but tab
    // paper, because the set is also empty after the removals below. A set of Tab and Tab2 ends up
    // empty and passes; Tab and one other medium leaves one over and fails.
    if (others.empty()) return false;
    others.Assign(MediaId::Tab, false);
    others.Assign(MediaId::Tab2, false);
    return others.empty() && IsJobOnTabPaper(context);
}

bool AlwaysHolds(DriverContext&, const RuleAction&) {
    return true;
}

// --- Colour

MatchingKind MatchingKindOf(const WorkingSettingsRecord& settings) {
    // The kind for text stands for the whole job; those for graphics and images are not compared
    // with it. Code that changes the kind must therefore set text too, or the checks that use this
    // will not notice.
    return settings.color.objects[ColorSettings::kText].kind;
}

/// True when it is the driver that matches colours, with profiles of the user's choice.
bool MatchesWithOwnProfiles(const DriverContext& context) {
    return context.has(FeatureId::TrueCms) && context.device().isColor() &&
           !context.settings().pdl.quality.flags.has(QualityFlag::DeviceColorMatching);
}

bool IsCustomProfileSelected(const DriverContext& context) {
    // This asks only what the record says. Whether the printer still holds the profile is a matter
    // for IsCustomProfileUsable.
    return MatchesWithOwnProfiles(context) && UsesDeviceProfile(context.settings().color);
}

/// True when the job's profile is one that the printer holds, and no other setting rules it out.
bool IsCustomProfileUsable(const DriverContext& context) {
    const WorkingSettingsRecord& settings = context.settings();
    // The && stops at the first no, so the profile names are read from the printer only for a job
    // whose record asks for a custom profile. If the printer gives no names, the count is 0 and
    // the answer is no.
    return MatchesWithOwnProfiles(context) && MatchingKindOf(settings) == MatchingKind::CustomProfile &&
           std::ranges::count(ReadCustomProfileNames(context.printer()),
                              FieldText(settings.pdl.quality.customProfileName)) != 0 &&
           !RulesOutDeviceProfiles(context.device(), settings);
}

/// A job that is stored in a mailbox cannot have a custom profile.
void DropProfileOfStoredJob(const DriverContext& context) {
    // The context is const but the record it hands out is not, so this writes to the job's own
    // settings.
    WorkingSettingsRecord& settings = context.settings();
    if (context.has(FeatureId::NewColorMatchingConflict) && IsCustomProfileSelected(context) && IsStoredJob(settings)) {
        UseGeneralMatching(settings.color);
    }
}

/// Gives a job that is no longer stored the matching of its objective back.
bool RestoreObjectiveMatching(const DriverContext& context) {
    WorkingSettingsRecord& settings = context.settings();
    // Manual colour and the objective Other have no preset to go back to, so such a job keeps its
    // matching.
    const bool followsObjective =
        !settings.graphics.flags.has(GraphicsFlag::ManualColor) && settings.quality.objective != PrintObjective::Other;
    if (!followsObjective || !context.has(FeatureId::NewColorMatchingConflict) ||
        !context.has(FeatureId::DownloadCustomProfile) || !MatchesWithOwnProfiles(context)) {
        return false;
    }
    // Only general matching is replaced, so any other kind the job has by now survives. A job that
    // is still stored is left alone, or this would undo what DropProfileOfStoredJob is there for.
    if (MatchingKindOf(settings) != MatchingKind::General || IsStoredJob(settings)) return false;

    const ClassCapabilityMask preset =
        GetClassCapabilityMask(context.productClass(), settings.quality.baseObjective(), context.device());
    // All three objects are set from the same preset. The true that follows means that the record
    // was written, even if the preset has the kinds that were there before.
    settings.color.objects[ColorSettings::kText].kind = preset.textMatching.color;
    settings.color.objects[ColorSettings::kGraphics].kind = preset.graphicsMatching.color;
    settings.color.objects[ColorSettings::kImages].kind = preset.imageMatching.color;
    return true;
}

std::optional<bool> RunColorProfileAction(DriverContext& context, const RuleAction& action) {
    const auto is = [&](std::string_view verb, std::string_view what) { return action.is(verb) && action[1] == what; };
    const bool hasProfiles = !IsPs3Class(context.productClass());

    if (is("Check", "IsCustomColorProfileSelected")) return hasProfiles && IsCustomProfileSelected(context);
    if (is("Check", "IsOnlyCustomColorProfileSelected")) {
        // Narrower than the question above: PCL6 classes get OFF as well as PS3 ones, and the
        // profile must be on the printer.
        return !IsPcl6OrPs3Class(context.productClass()) && IsCustomProfileUsable(context);
    }
    if (is("Fix", "ColorMatchingMethod")) {
        if (hasProfiles) DropProfileOfStoredJob(context);
        // ON means that the fix applies to this class of driver, not that the record changed.
        return hasProfiles;
    }
    // Here ON does mean that the matching was written.
    if (is("Assist", "RestoreColorMatching")) return hasProfiles && RestoreObjectiveMatching(context);
    // A pair of words that is not listed fails the action.
    return std::nullopt;
}

std::optional<bool> CheckColorSettings(DriverContext& context, const RuleAction& action) {
    const WorkingSettingsRecord& settings = context.settings();
    const DWORD method = settings.dm.dmICMMethod;
    // Taken from the images, whereas MatchingKindOf goes by the text.
    const MatchingState matching = settings.color.objects[ColorSettings::kImages].matching;
    const Flags<QualityFlag> quality = settings.pdl.quality.flags;

    if (action.is("NONSV_CLARVEX")) return settings.graphics.flags.has(GraphicsFlag::Clarvex);
    // The range covers the system, driver and device methods, 2 to 4. It leaves out
    // DMICMMETHOD_NONE, which is 1, and the user-defined methods, which start at 256.
    if (action.is("NONSV_ICM")) return method >= DMICMMETHOD_SYSTEM && method <= DMICMMETHOD_DEVICE;
    if (action.is("NONSV_SORAVIN")) return method == DMICMMETHOD_NONE && matching == MatchingState::Soravin;
    // The job is sent as a picture of each page, so no colour can be told apart from its grey.
    if (action.is("NONSV_RASTER")) return settings.graphics.mode == GraphicsMode::Raster;
    if (action.is("NONSV_DEVICEORNONE")) {
        // The device flag is enough by itself; the driver flag counts only while matching is on
        // for images.
        return quality.has(QualityFlag::DeviceColorMatching) ||
               (quality.has(QualityFlag::DriverColorMatching) && matching == MatchingState::On);
    }
    // An unknown word gives OFF with success, unlike in RunColorProfileAction.
    return false;
}

}  // namespace

// A constexpr object at namespace scope has internal linkage unless declared extern before. The
// declaration in the included header is what lets other files link to this one, and the same holds
// for the descriptors below.
constexpr ItemDescriptor PCSvOnOff_DevOptFuncData{
    .kind = Kind<AnswerAsResult, IsAreaShown>, .key = "Spec$DevOptFuncData", .id = SettingId::QueryDeviceOptions};

constexpr ItemDescriptor PCSvOnOff_DocPropSettingData{
    .kind = Kind<AnswerAsResult, HasDetail>, .key = "Spec$DocDropSettingData", .id = SettingId::QueryDocumentSettings};

constexpr ItemDescriptor PCSvOnOff_FunctionQueryData{
    .kind = Kind<AnswerAsResult, HasFeature>, .key = "Spec$FunctionQueryData", .id = SettingId::QueryFunctions};

constexpr ItemDescriptor PCSvOnOff_AddinConfig{
    .kind = Kind<AnswerAsResult, UsesAddin>, .key = "Spec$AddinConfig", .id = SettingId::QueryAddinConfig};

constexpr ItemDescriptor PCSvOnOff_NonSvDevmodeSettings{.kind = Kind<AnswerAsResult, RunColorProfileAction>,
                                                        .key = "Spec$NonSvSettings",
                                                        .id = SettingId::QueryOtherSettings};

constexpr ItemDescriptor PDLSvOnOff_NonSVDevModeCheck{
    .kind = Kind<AnswerAsResult, CheckColorSettings>, .key = "Cap$NonSVCheckDM", .id = SettingId::CheckRecord};

constexpr ItemDescriptor PCSvNonGUI_ConfirmUserNamePrinting{.kind = Kind<AnswerAsSuccess<CmSvOnOff>, ConfirmsUserName>,
                                                            .key = "Device$ConfirmUserNamePrinting",
                                                            .id = SettingId::ConfirmUserNamePrinting};

constexpr ItemDescriptor PCSvOnOff_IndexTab{.kind = Kind<AnswerAsSuccess<CmSvOnOff>, PrintsOnlyTabPaper>,
                                            .key = "Device$IndexTab",
                                            .id = SettingId::DeviceIndexTab};

// AlwaysHolds looks at none of the words, so the action succeeds with whatever a rule passes.
constexpr ItemDescriptor PDLSv_NonGUICheckAvailablePaperType{.kind = Kind<AnswerAsSuccess<CmSvItem>, AlwaysHolds>,
                                                             .key = "PaperType$CheckContent",
                                                             .id = SettingId::CheckPaperTypeContent};

}  // namespace velmo
