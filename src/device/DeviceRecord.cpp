#include "device/DeviceRecord.h"

#include <array>
#include <type_traits>
#include <utility>

#include "base/StoredFields.h"

namespace velmo {

// Without hidden padding, equal records are equal bytes and nothing undefined is ever stored.
static_assert(std::has_unique_object_representations_v<DeviceRecord> && sizeof(DeviceRecord) == 17180);
static_assert(sizeof(DeviceOptionHeader) % alignof(DeviceRecord) == 0);

static_assert(offsetof(DeviceRecord, stamp) == 0);
static_assert(offsetof(DeviceRecord, drawers) == 4);
static_assert(offsetof(DeviceRecord, finishing) == 8);
static_assert(offsetof(DeviceRecord, foldKinds) == 12);
static_assert(offsetof(DeviceRecord, functions) == 16);
static_assert(offsetof(DeviceRecord, legacyOptions) == 20);
static_assert(offsetof(DeviceRecord, mediaOptions) == 24);
static_assert(offsetof(DeviceRecord, punchKinds) == 268);
static_assert(offsetof(DeviceRecord, locale) == 272);
static_assert(offsetof(DeviceRecord, dieName) == 276);
static_assert(offsetof(DeviceRecord, unitCapacity) == 304);
static_assert(offsetof(DeviceRecord, accounts.departmentId) == 312);
static_assert(offsetof(DeviceRecord, accounts.departmentPin) == 344);
static_assert(offsetof(DeviceRecord, accounts.departmentAllowPin) == 376);
static_assert(offsetof(DeviceRecord, accounts.departmentSkipMono) == 384);
static_assert(offsetof(DeviceRecord, accounts.departmentAuthAtDevice) == 392);
static_assert(offsetof(DeviceRecord, accounts.userAllowPin) == 528);
static_assert(offsetof(DeviceRecord, accounts.userAuthAtDevice) == 540);
static_assert(offsetof(DeviceRecord, userDefaults.nameSource) == 544);
static_assert(offsetof(DeviceRecord, userDefaults.userName) == 546);
static_assert(offsetof(DeviceRecord, userDefaults.prohibitNameChange) == 804);
static_assert(offsetof(DeviceRecord, userDefaults.securedPrintPin) == 808);
static_assert(offsetof(DeviceRecord, userDefaults.confirmSecuredPrint) == 824);
static_assert(offsetof(DeviceRecord, userDefaults.fixSecuredPrintConfirmation) == 828);
static_assert(offsetof(DeviceRecord, userDefaults.logonNameForm) == 832);
static_assert(offsetof(DeviceRecord, userDefaults.domainSource) == 833);
static_assert(offsetof(DeviceRecord, userDefaults.domainName) == 834);
static_assert(offsetof(DeviceRecord, enabledMedia) == 1348);
static_assert(offsetof(DeviceRecord, sourceInfoFetched) == 1364);
static_assert(offsetof(DeviceRecord, sourceInfo) == 1368);
static_assert(offsetof(DeviceRecord, sourceInfoTime) == 3378);
static_assert(offsetof(DeviceRecord, specificationId) == 3396);
static_assert(offsetof(DeviceRecord, specificationVersion) == 3412);
static_assert(offsetof(DeviceRecord, jobEncryptionKinds) == 3432);
static_assert(offsetof(DeviceRecord, jobEncryptionMethods) == 3436);
static_assert(offsetof(DeviceRecord, retrievalState) == 3440);
static_assert(offsetof(DeviceRecord, changes.sortMethod) == 3444);
static_assert(offsetof(DeviceRecord, changes.sizeClass) == 3445);
static_assert(offsetof(DeviceRecord, changes.colorClass) == 3446);
static_assert(offsetof(DeviceRecord, changes.deviceKind) == 3447);
static_assert(offsetof(DeviceRecord, management) == 3448);
static_assert(offsetof(DeviceRecord, category) == 3452);
static_assert(offsetof(DeviceRecord, holdsImportedType) == 3453);
static_assert(offsetof(DeviceRecord, customized) == 3454);
static_assert(offsetof(DeviceRecord, modelName) == 3455);
static_assert(offsetof(DeviceRecord, productClass) == 3520);
static_assert(offsetof(DeviceRecord, typeInfo.displayName) == 3524);
static_assert(offsetof(DeviceRecord, typeInfo.description) == 3588);
static_assert(offsetof(DeviceRecord, typeInfo.author) == 4100);
static_assert(offsetof(DeviceRecord, typeInfo.makeDate) == 4164);
static_assert(offsetof(DeviceRecord, typeInfo.specificId) == 4292);
static_assert(offsetof(DeviceRecord, typeInfo.application) == 4420);
static_assert(offsetof(DeviceRecord, typeInfo.icon) == 4484);
static_assert(offsetof(DeviceRecord, sizeClass) == 4486);
static_assert(offsetof(DeviceRecord, colorClass) == 4487);
static_assert(offsetof(DeviceRecord, kind) == 4488);
static_assert(offsetof(DeviceRecord, engineSpeed) == 4492);
static_assert(offsetof(DeviceRecord, autoGetDeviceInfo) == 4496);
static_assert(offsetof(DeviceRecord, spoolMode) == 4500);
static_assert(offsetof(DeviceRecord, userPaper.unit) == 4504);
static_assert(offsetof(DeviceRecord, userPaper.minLength) == 4508);
static_assert(offsetof(DeviceRecord, userPaper.maxLength) == 4512);
static_assert(offsetof(DeviceRecord, userPaper.minWidth) == 4516);
static_assert(offsetof(DeviceRecord, userPaper.maxWidth) == 4520);
static_assert(offsetof(DeviceRecord, paperSizes) == 4524);
static_assert(offsetof(DeviceRecord, margins) == 5036);
static_assert(offsetof(DeviceRecord, paperTypes) == 6188);
static_assert(offsetof(DeviceRecord, hidden) == 11308);
static_assert(offsetof(DeviceRecord, enabled) == 11372);
static_assert(offsetof(DeviceRecord, details.boxStore) == 11436);
static_assert(offsetof(DeviceRecord, details.mixedPaper) == 11437);
static_assert(offsetof(DeviceRecord, details.imageCompression) == 11441);
static_assert(offsetof(DeviceRecord, details.trapping) == 11442);
static_assert(offsetof(DeviceRecord, details.maxSheetsPerSet) == 11443);
static_assert(offsetof(DeviceRecord, details.psCtrlD) == 11444);
static_assert(offsetof(DeviceRecord, details.psError) == 11445);
static_assert(offsetof(DeviceRecord, details.hyperSharpness) == 11446);
static_assert(offsetof(DeviceRecord, details.curlPaperAdjust) == 11447);
static_assert(offsetof(DeviceRecord, details.residentFonts) == 11448);
static_assert(offsetof(DeviceRecord, details.maxCopies) == 11449);
static_assert(offsetof(DeviceRecord, details.pathPointLimit) == 11450);
static_assert(offsetof(DeviceRecord, details.driverRotate) == 11451);
static_assert(offsetof(DeviceRecord, details.jpegCompressMethod) == 11452);
static_assert(offsetof(DeviceRecord, details.twoColor) == 11453);
static_assert(offsetof(DeviceRecord, details.feedPaperVertically) == 11454);
static_assert(offsetof(DeviceRecord, details.resolution) == 11455);
static_assert(offsetof(DeviceRecord, details.jobDetailNameProcess) == 11456);
static_assert(offsetof(DeviceRecord, details.barcodeAdjust) == 11457);
static_assert(offsetof(DeviceRecord, details.marginPreset) == 11458);
static_assert(offsetof(DeviceRecord, details.hyperSharpnessPrinterDefault) == 11459);
static_assert(offsetof(DeviceRecord, details.finishingDefault) == 11460);
static_assert(offsetof(DeviceRecord, details.maxEcoStapleSheets) == 11461);
static_assert(offsetof(DeviceRecord, details.saddleFold) == 11462);
static_assert(offsetof(DeviceRecord, details.mixedPaperA4A5) == 11463);
static_assert(offsetof(DeviceRecord, details.crease) == 11464);
static_assert(offsetof(DeviceRecord, details.userPaperWeightCheck) == 11465);
static_assert(offsetof(DeviceRecord, details.subsetStapleMax) == 11466);
static_assert(offsetof(DeviceRecord, details.saddleFoldSheetsPerSet) == 11467);
static_assert(offsetof(DeviceRecord, details.saddleCFoldSheetsPerSet) == 11468);
static_assert(offsetof(DeviceRecord, details.rgbMatching) == 11469);
static_assert(offsetof(DeviceRecord, details.doublePunch) == 11470);
static_assert(offsetof(DeviceRecord, details.perforation) == 11471);
static_assert(offsetof(DeviceRecord, details.saddlePress) == 11472);
static_assert(offsetof(DeviceRecord, details.userNameMaxBytes) == 11473);
static_assert(offsetof(DeviceRecord, details.domainNameMaxBytes) == 11474);
static_assert(offsetof(DeviceRecord, details.spare) == 11475);
static_assert(offsetof(DeviceRecord, dotSizes.basic) == 11484);
static_assert(offsetof(DeviceRecord, dotSizes.detail) == 11508);
static_assert(offsetof(DeviceRecord, shown) == 11556);
static_assert(offsetof(DeviceRecord, feed.basicTray) == 11620);
static_assert(offsetof(DeviceRecord, feed.optionCassette) == 11632);
static_assert(offsetof(DeviceRecord, feed.optionDeck) == 11644);
static_assert(offsetof(DeviceRecord, feed.inserter) == 11656);
static_assert(offsetof(DeviceRecord, feed.binderInserter) == 11668);
static_assert(offsetof(DeviceRecord, feed.folderInserter) == 11680);
static_assert(offsetof(DeviceRecord, feed.stackBypass) == 11692);
static_assert(offsetof(DeviceRecord, feed.sheetsToInsert) == 11704);
static_assert(offsetof(DeviceRecord, feed.envelopeFeeder) == 11716);
static_assert(offsetof(DeviceRecord, feed.envelopeAttachment) == 11728);
static_assert(offsetof(DeviceRecord, paperSources) == 11740);
static_assert(offsetof(DeviceRecord, shownTrays) == 14556);
static_assert(offsetof(DeviceRecord, installedTrays) == 14560);
static_assert(offsetof(DeviceRecord, trayAbilities) == 14564);
static_assert(offsetof(DeviceRecord, sourceInfoEdited) == 17128);
static_assert(offsetof(DeviceRecord, typeFileAge) == 17132);
static_assert(offsetof(DeviceRecord, addRegionalSizes) == 17136);
static_assert(offsetof(DeviceRecord, tonerStatusDetail) == 17140);
static_assert(offsetof(DeviceRecord, objectiveDefaultChanges) == 17144);
static_assert(offsetof(DeviceRecord, typeIndex) == 17160);
static_assert(offsetof(DeviceRecord, resetTime) == 17164);

static_assert(offsetof(TrayStatus, source) == 68 && offsetof(TrayStatus, media) == 76);
static_assert(offsetof(TrayStatus, trayName) == 80 && offsetof(TrayStatus, listedByDevice) == 132);
static_assert(offsetof(PaperMargins, paper) == 16 && sizeof(PaperMargins) == 18);
static_assert(offsetof(PaperSourceEntry, source) == 8 && offsetof(PaperSourceEntry, sizes) == 12);
static_assert(offsetof(PaperSourceEntry, media) == 28 && sizeof(PaperSourceEntry) == 44);

namespace {

// Reserved bytes are left out: each run of them counts as one field.
constexpr auto kDeviceRecordFields = std::to_array<StoredField>({
    STORED_FIELD(DeviceRecord, stamp),
    STORED_BITS(DeviceRecord, drawers),
    STORED_BITS(DeviceRecord, finishing),
    STORED_BITS(DeviceRecord, foldKinds),
    STORED_BITS(DeviceRecord, functions),
    STORED_BITS(DeviceRecord, legacyOptions),
    STORED_BITS(DeviceRecord, mediaOptions),
    STORED_BITS(DeviceRecord, punchKinds),
    STORED_BITS(DeviceRecord, locale),
    STORED_FIELD(DeviceRecord, dieName),
    STORED_FIELD(DeviceRecord, unitCapacity),
    STORED_FIELD(DeviceRecord, accounts.departmentId),
    STORED_FIELD(DeviceRecord, accounts.departmentPin),
    STORED_FIELD(DeviceRecord, accounts.departmentAllowPin),
    STORED_FIELD(DeviceRecord, accounts.departmentSkipMono),
    STORED_FIELD(DeviceRecord, accounts.departmentAuthAtDevice),
    STORED_FIELD(DeviceRecord, accounts.userAllowPin),
    STORED_FIELD(DeviceRecord, accounts.userAuthAtDevice),
    STORED_FIELD(DeviceRecord, userDefaults.nameSource),
    STORED_FIELD(DeviceRecord, userDefaults.userName),
    STORED_FIELD(DeviceRecord, userDefaults.prohibitNameChange),
    STORED_FIELD(DeviceRecord, userDefaults.securedPrintPin),
    STORED_FIELD(DeviceRecord, userDefaults.confirmSecuredPrint),
    STORED_FIELD(DeviceRecord, userDefaults.fixSecuredPrintConfirmation),
    STORED_FIELD(DeviceRecord, userDefaults.logonNameForm),
    STORED_FIELD(DeviceRecord, userDefaults.domainSource),
    STORED_FIELD(DeviceRecord, userDefaults.domainName),
    STORED_BITS(DeviceRecord, enabledMedia),
    STORED_FIELD(DeviceRecord, sourceInfoFetched),
    STORED_ROWS(DeviceRecord, sourceInfo),
    STORED_FIELD(DeviceRecord, sourceInfoTime),
    STORED_FIELD(DeviceRecord, specificationId),
    STORED_FIELD(DeviceRecord, specificationVersion),
    STORED_BITS(DeviceRecord, jobEncryptionKinds),
    STORED_BITS(DeviceRecord, jobEncryptionMethods),
    STORED_FIELD(DeviceRecord, retrievalState),
    STORED_BYTES(DeviceRecord, changes),
    STORED_FIELD(DeviceRecord, management),  // one mode, never two
    STORED_FIELD(DeviceRecord, category),
    STORED_FIELD(DeviceRecord, holdsImportedType),
    STORED_FIELD(DeviceRecord, customized),
    STORED_FIELD(DeviceRecord, modelName),
    STORED_FIELD(DeviceRecord, productClass),
    STORED_FIELD(DeviceRecord, typeInfo.displayName),
    STORED_FIELD(DeviceRecord, typeInfo.description),
    STORED_FIELD(DeviceRecord, typeInfo.author),
    STORED_FIELD(DeviceRecord, typeInfo.makeDate),
    STORED_FIELD(DeviceRecord, typeInfo.specificId),
    STORED_FIELD(DeviceRecord, typeInfo.application),
    STORED_FIELD(DeviceRecord, typeInfo.icon),
    STORED_FIELD(DeviceRecord, sizeClass),
    STORED_FIELD(DeviceRecord, colorClass),
    STORED_FIELD(DeviceRecord, kind),
    STORED_FIELD(DeviceRecord, engineSpeed),
    STORED_FIELD(DeviceRecord, autoGetDeviceInfo),
    STORED_FIELD(DeviceRecord, spoolMode),
    STORED_FIELD(DeviceRecord, userPaper.unit),
    STORED_FIELD(DeviceRecord, userPaper.minLength),
    STORED_FIELD(DeviceRecord, userPaper.maxLength),
    STORED_FIELD(DeviceRecord, userPaper.minWidth),
    STORED_FIELD(DeviceRecord, userPaper.maxWidth),
    STORED_BITS(DeviceRecord, paperSizes),
    STORED_ROWS(DeviceRecord, margins),
    STORED_ROWS(DeviceRecord, paperTypes),
    STORED_BITS(DeviceRecord, hidden),
    STORED_BITS(DeviceRecord, enabled),
    STORED_BYTES(DeviceRecord, details),
    STORED_ROWS(DeviceRecord, dotSizes.basic),
    STORED_ROWS(DeviceRecord, dotSizes.detail),
    STORED_BITS(DeviceRecord, shown),
    StoredField{offsetof(DeviceRecord, feed), sizeof(FeedUnit), sizeof(FeedUnits) / sizeof(FeedUnit)},
    STORED_ROWS(DeviceRecord, paperSources),
    STORED_BITS(DeviceRecord, shownTrays),
    STORED_BITS(DeviceRecord, installedTrays),
    STORED_BYTES(DeviceRecord, trayAbilities),
    STORED_FIELD(DeviceRecord, sourceInfoEdited),
    STORED_FIELD(DeviceRecord, typeFileAge),
    STORED_FIELD(DeviceRecord, addRegionalSizes),
    STORED_FIELD(DeviceRecord, tonerStatusDetail),
    STORED_FIELD(DeviceRecord, objectiveDefaultChanges),
    STORED_FIELD(DeviceRecord, typeIndex),
    STORED_FIELD(DeviceRecord, resetTime),
});
static_assert(AreInOrder(kDeviceRecordFields));
// Each detail and each counter is one byte, and so is each of a tray's abilities.
static_assert(alignof(DeviceDetails) == 1 && alignof(ChangeCounters) == 1 && alignof(OutputTrayAbility) == 1);

}  // namespace

std::span<const StoredField> DeviceRecordFields() {
    return kDeviceRecordFields;
}

bool DeviceRecord::has(FeatureId feature) const {
    return IsDeviceFeatureAvailable(productClass, *this, feature);
}

const DeviceRecord* FindDeviceRecord(const DeviceOptionBlock& options) {
    const auto payload = options.payload();
    return payload.size() >= sizeof(DeviceRecord) ? reinterpret_cast<const DeviceRecord*>(payload.data()) : nullptr;
}

DeviceRecord* FindDeviceRecord(DeviceOptionBlock& options) {
    return const_cast<DeviceRecord*>(FindDeviceRecord(std::as_const(options)));
}

}  // namespace velmo
