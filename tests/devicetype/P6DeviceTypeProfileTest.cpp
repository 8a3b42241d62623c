/*
 * Runs the device-type profile against a driver context built on a test printer and checks what a
 * call leaves in the device record, in the printer's stored data and in the store of imported
 * types. The usual path is to set category, index and flags in the context's record, call the
 * profile, and read the same record back, because profile and test share that one object. Applying
 * a type, completing a record, exporting and importing a file and the limits of the user's paper
 * range are covered this way. The later tests build their own printers, to look at type changes
 * that were never saved and at a context without an installed printer.
 */
#include "devicetype/P6DeviceTypeProfile.h"

#define SECURITY_WIN32
#include <security.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "base/SplitPrinterData.h"
#include "context/PCPdlData.h"
#include "context/Units.h"
#include "device/PrinterValues.h"
#include "device/ScriptedDevice.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceTable.h"
#include "devicetype/UserPaperLimits.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/MailBoxInfo.h"
#include "support/ImportRedirect.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TestContext.h"
#include "support/TestDevice.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// The members are initialised in this order and depend on it: the context is made from the
// printer, and both references point into the context. A reference moved above the context would
// be bound through a pointer that is not set yet. doctest builds a new fixture for each run of a
// test body, so a change made to the record in one test or subcase does not reach the next.
struct MonoPrinter {
    const TestPrinter printer{DeviceModel::Mono};
    const std::unique_ptr<DriverContext> context = MakeTestContext(printer, kDeviceSheetRequest);
    P6DeviceTypeProfile& profile = *context->userData().deviceTypeProfile();
    DeviceRecord& device = context->device();
};

TEST_CASE_FIXTURE(MonoPrinter, "every category and type has a name, a description and a picture") {
    CHECK(profile.GetTypeDisplayName() == L"Printer family 5");
    DeviceTypeId{DeviceCategory::LaterOfficeMfp, 3}.AssignTo(device);
    CHECK(profile.GetTypeDisplayName() == L"Office device family 68");
    // Only the index changes, so the pair is now the later office category with index 5. No name
    // exists for it, and the answer is an empty text instead of a neighbouring type's name.
    device.typeIndex = 5;
    CHECK(profile.GetTypeDisplayName().empty());

    for (const auto rows :
         {GetCategoryTable(ProductClass::Pcl6), GetCategoryTable(ProductClass::TessaroPcl6), GetDeviceTypeTable()}) {
        for (const DeviceTypeTableRow& row : rows) {
            CHECK_FALSE(context->text(row.name).empty());
            CHECK_FALSE(context->text(row.description).empty());
            // The icon must stand exactly once in the picture table: with 0 the row would have no
            // picture, and with 2 the order of the table would decide which one is found.
            CHECK(std::ranges::count(DeviceTypeIconTable(), row.icon, &DeviceTypeIconRef::icon) == 1);
        }
    }
}

TEST_CASE_FIXTURE(MonoPrinter, "applying a type keeps how it was chosen, and forgets the former device's media") {
    const uint32_t fetches = printer.GetPrinterDataDword(L"MediaGetCnt").value();
    DeviceInfoCache& cache = *context->userData().deviceInfo();
    // One character and one proof-print mark make sure that the stored values are not all zero
    // beforehand. Without them the zero counts at the end would also pass if applying a type never
    // touched the mailboxes.
    MailBoxInfo boxes;
    boxes.names[0][0] = 'A';
    boxes.proofPrint[0] = 1;
    cache.StoreMailBoxInfo(boxes);
    REQUIRE(cache.Save());
    device.functions.Set(DeviceFunction::StoreOnly);
    device.autoGetDeviceInfo = 0;
    DeviceTypeId{DeviceCategory::OfficeMfp, 9}.AssignTo(device);

    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    CHECK(device.isColor());
    CHECK(IsPaperSizeFlagSet(device, PaperCode::A3, PaperSizeFlag::On));
    CHECK(device.functions.hasAll({DeviceFunction::StoreOnly, DeviceFunction::TypeChosenByHand}));
    CHECK(device.autoGetDeviceInfo == 0);
    CHECK(context->userData().pdlData()->paperSizeRange.largest.width == 3200);
    CHECK(printer.GetPrinterDataDword(L"MediaGetCnt") == fetches + 1);
    // The device is not asked for its settings, so it has no mailboxes either.
    REQUIRE(cache.Save());
    // Reads the printer's data and not the cache, over the full size of both arrays, so a byte
    // left anywhere in them spoils the count.
    const auto names = ReadSplitPrinterData(context->printer(), mailbox_value::kBoxName, sizeof boxes.names);
    const auto proofPrint =
        ReadSplitPrinterData(context->printer(), mailbox_value::kProofPrint, sizeof boxes.proofPrint);
    REQUIRE(names);
    REQUIRE(proofPrint);
    CHECK(std::ranges::count(*names, std::byte{0}) == std::ssize(*names));
    CHECK(std::ranges::count(*proofPrint, std::byte{0}) == std::ssize(*proofPrint));
}

TEST_CASE("a type chosen by hand takes the device's own settings only when the type asks for them") {
    const TestPrinter printer{DeviceModel::Colour, {DeviceInformationModuleFile()}};
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    P6DeviceTypeProfile& profile = *context->userData().deviceTypeProfile();
    DeviceRecord& device = context->device();
    const device::ScriptedDevice scripted{std::string(device::ColourDeviceDescription())};
    DeviceTypeId{DeviceCategory::OfficeMfp, 9}.AssignTo(device);
    device.functions.Set(DeviceFunction::TypeChosenByHand);

    // The model name of the device before is forgotten; a fetch brings the device's own.
    SetFieldText(device.modelName, "Velmo Former");
    // The two halves differ only in this switch. With 0 the built-in type fills the record: the
    // speed is not the scripted device's 50 and the model name is empty. With 1 the same call
    // answers Fetched and brings the speed 50 and the device's name. The former name has to be set
    // again in between, since the first call empties it.
    device.autoGetDeviceInfo = 0;
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    CHECK(device.engineSpeed != 50);
    CHECK(FieldText(device.modelName).empty());
    SetFieldText(device.modelName, "Velmo Former");
    device.autoGetDeviceInfo = 1;
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Fetched);
    CHECK(device.engineSpeed == 50);
    CHECK(FieldText(device.modelName) == "Velmo C500");
    CHECK(DeviceTypeId::Of(device) == DeviceTypeId{DeviceCategory::OfficeMfp, 9});
}

// Both subcases end in the same checks. In the first the type no longer counts as chosen by hand,
// so the device decides, and this fixture sets up no scripted device to answer. In the second the
// category number 100 cannot be used. Neither is a failure to the caller: the outcome is Applied,
// with the default type in the record.
TEST_CASE_FIXTURE(MonoPrinter, "a device that does not answer, and a category that cannot be, give the default one") {
    SUBCASE("no answer") {
        device.functions.Clear(DeviceFunction::TypeChosenByHand);
    }
    SUBCASE("no such category") {
        device.category = DeviceCategory{100};
    }
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    CHECK(DeviceTypeId::Of(device) == DeviceTypeId{DeviceCategory::Default});
}

TEST_CASE_FIXTURE(MonoPrinter, "without the device's configuration the type in use stays") {
    DeviceTypeId{DeviceCategory::OfficeMfp, 9}.AssignTo(device);
    device.functions.Clear(DeviceFunction::TypeChosenByHand);
    const auto before = std::make_unique<DeviceRecord>(device);
    context->userData().members().configuration.reset();
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Failed);
    // Compares the whole record byte for byte. The copy was taken after the type was set, so the
    // failed call must leave category, index and every other field alone.
    CHECK(std::memcmp(before.get(), &device, sizeof device) == 0);
}

TEST_CASE_FIXTURE(MonoPrinter, "an imported type is found by its model, and stays while it is in use") {
    DeviceRecord type = ImportedType(L"Ours", L"Model 7");
    SetFieldText(type.modelName, "Model 7");
    type.engineSpeed = 70;
    type.enabled.Set(FlagId::PrintProcessor);
    REQUIRE(profile.store().Add(type));
    // This mark belongs to the record in use and has to survive applying the type, while the
    // type's PrintProcessor flag must not arrive in the record. The checks on both show that
    // applying a type is not a plain copy of its record.
    device.changes.sizeClass = 3;

    // The model's imported type decides, even where the class's own answer would be the record's type.
    DeviceTypeId{DeviceCategory::Default}.AssignTo(device);
    // No imported type exists for Model 8, so a default record already fits it. Model 7 has one,
    // and the record fits that model only after ChooseTypeOfModel has put the imported type in
    // use.
    CHECK(profile.IsRecordForModel("Model 8"));
    CHECK_FALSE(profile.IsRecordForModel("Model 7"));
    profile.ChooseTypeOfModel("Model 7");
    CHECK(profile.IsRecordForModel("Model 7"));
    CHECK_FALSE(profile.IsRecordForModel("Model 8"));
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    CHECK(profile.GetTypeDisplayName() == L"Ours");
    CHECK(device.engineSpeed == 70);
    CHECK(FieldText(device.modelName).empty());  // the type's, not the device's
    CHECK(device.changes.sizeClass == 3);
    CHECK_FALSE(device.enabled.has(FlagId::PrintProcessor));
    CHECK_FALSE(profile.RemoveImportedType(L"Ours", nullptr));

    // Add has put the type under this value name. With the value gone the type in use can no
    // longer be loaded, so the call fails and the speed of 70 stays. Removing the type from the
    // store was refused while the record used it, and succeeds once the record has gone over to
    // Model 8.
    printer.DeletePrinterDataValue(L"TImportedType1");
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Failed);
    CHECK(device.engineSpeed == 70);

    profile.ChooseTypeOfModel("Model 8");
    CHECK(profile.IsRecordForModel("Model 8"));
    CHECK(profile.RemoveImportedType(L"Ours", nullptr));
}

TEST_CASE_FIXTURE(MonoPrinter, "completing the record has the header and the user settings follow it") {
    device.enabled.Set({FlagId::OutputAppFirst, FlagId::PrintProcessor, FlagId::HoldQueue});
    device.spoolMode = SpoolMode::AtHost;
    WriteIrregularPaperSetting(printer, 1);
    // The paper sources are built again from the units that are fitted.
    std::ranges::fill(device.paperSources, PaperSourceEntry{});
    // Marked as fitted so that the later check proves something: completing the record has to take
    // the mark away again for this device.
    device.feed.binderInserter.option = FeedOption::Fitted;
    profile.CompleteRecord();
    const PaperSourceEntry* any = FindPaperSourceEntry(device, UnitMask::Any, DeviceSource::Auto);
    REQUIRE(any != nullptr);
    // The inner parentheses hand doctest one finished bool, because its CHECK cannot take apart an
    // expression joined with &&.
    CHECK((any->sizes.words[0] == 0xFFFFFFFF && any->sizes.words[1] == 0xFFFFFFFF));
    CHECK(any->media == MediaSet::All());
    CHECK_FALSE(device.feed.binderInserter.isFitted());
    CHECK((context->deviceOptions().flags().word() & 0x14) == 0x14);
    CHECK(context->deviceOptions().spoolMode() == SpoolMode::AtHost);
    CHECK(device.enabled.has(FlagId::CustomPaper));
    CHECK_FALSE(device.enabled.has(FlagId::HoldQueue));
    CHECK(device.accounts.userAuthAtDevice == 1);
    CHECK(device.functions.has(DeviceFunction::FixNameConfirmation));
}

TEST_CASE_FIXTURE(MonoPrinter,
                  "completing the record clears the user settings' switches that the record lacks, and "
                  "takes the spooling that the shown choices leave") {
    DeviceOptionFlags& flags = context->deviceOptions().flags();
    flags.Set({DeviceOptionFlag::FinishingCollates, DeviceOptionFlag::UserAuthentication, DeviceOptionFlag::Locked});
    device.enabled.Clear({FlagId::OutputAppFirst, FlagId::PrintProcessor});
    device.spoolMode = SpoolMode::AtHost;
    // The record asks for spooling at the host, but of the choices only the disabled one is still
    // shown. CompleteRecord therefore changes the mode to Disabled, and the user settings receive
    // the changed mode and not the one that was asked for.
    device.shown.Set({ShownFlagId::SpoolSetting, ShownFlagId::SpoolDisabled});
    device.shown.Clear({ShownFlagId::SpoolAuto, ShownFlagId::SpoolAtHost});
    profile.CompleteRecord();
    CHECK_FALSE(flags.has(DeviceOptionFlag::FinishingCollates));
    CHECK_FALSE(flags.has(DeviceOptionFlag::UserAuthentication));
    CHECK(flags.has(DeviceOptionFlag::Locked));  // the lock is the user's own
    CHECK(device.spoolMode == SpoolMode::Disabled);
    CHECK(context->deviceOptions().spoolMode() == SpoolMode::Disabled);
}

TEST_CASE_FIXTURE(MonoPrinter,
                  "completing the record takes the custom paper from the device information, and turns it "
                  "off without any") {
    // Printer data and record both say that custom paper is on, so it can go off only through the
    // cache: a 0 waiting there outranks the saved 1, and a missing cache counts as off.
    WriteIrregularPaperSetting(printer, 1);
    device.enabled.Set(FlagId::CustomPaper);
    SUBCASE("a value not saved yet") {
        context->userData().deviceInfo()->SetIrregularPaperSetting(0);
    }
    SUBCASE("no device information") {
        context->userData().members().deviceInfo.reset();
    }
    profile.CompleteRecord();
    CHECK_FALSE(device.enabled.has(FlagId::CustomPaper));
}

TEST_CASE_FIXTURE(MonoPrinter, "completing the record makes each part of it agree with the rest") {
    device.enabled.Set(FlagId::Interrupt);  // not on this class
    // 500 lies below the lowest minimum width, 640 tenths of a millimetre, and is raised to it.
    // The lines below break other agreements in the same way: saddle stitching cannot stay without
    // duplex, a missing copies limit becomes 999 with its flag set, and a detail whose flag is off
    // falls back to Off.
    device.userPaper.minWidth = 500;
    device.functions.Clear(DeviceFunction::Duplex);
    device.finishing.Set(Finishing::SaddleStitch);
    device.enabled.Clear(FlagId::MaxCopies);
    device.details.maxCopies = CopiesLimit{};
    device.enabledMedia = {};
    device.enabled.Clear(FlagId::MediaLibrary);
    device.enabled.Clear(FlagId::UserPaperWeightCheck);
    device.details.userPaperWeightCheck = DetailMode::Mode1;
    profile.CompleteRecord();
    CHECK_FALSE(device.enabled.has(FlagId::Interrupt));
    CHECK(device.userPaper.minWidth == 640);
    CHECK_FALSE(device.finishing.has(Finishing::SaddleStitch));
    CHECK(device.enabled.has(FlagId::MaxCopies));
    CHECK(device.details.maxCopies == CopiesLimit::Max999);
    CHECK(device.enabledMedia.has(MediaId::Envelope));  // which a single-function device always takes
    CHECK(device.details.userPaperWeightCheck == DetailMode::Off);
}

TEST_CASE_FIXTURE(MonoPrinter, "the user paper range widens only when a paper size comes or goes") {
    // The first update finds no size changed, reports no moved end and keeps both values. Once the
    // C5 envelope comes and A5 goes, the range is widened to 762 and 3556, which are 3 and 14
    // inches in tenths of a millimetre (3 x 254 and 14 x 254).
    device.userPaper.maxLength = 3000;
    device.userPaper.minWidth = 2100;
    CHECK(UpdateCustomPaperLimits(*context).empty());
    SetPaperSizeFlag(device, PaperCode::EnvelopeC5, PaperSizeFlag::On);
    ClearPaperSizeFlag(device, PaperCode::A5, PaperSizeFlag::On);
    const Flags<UserPaperEnd> moved = UpdateCustomPaperLimits(*context);
    CHECK(moved.hasAll({UserPaperEnd::MinWidth, UserPaperEnd::MaxLength}));
    CHECK(device.userPaper.minWidth == 762);  // the 3 x 5 inch card
    CHECK(device.userPaper.maxLength == 3556);

    // The sizes are the same as at the last update, so a range set since stays.
    device.userPaper.maxLength = 3000;
    CHECK(UpdateCustomPaperLimits(*context).empty());
    CHECK(device.userPaper.maxLength == 3000);
}

TEST_CASE_FIXTURE(MonoPrinter, "the ends of the user paper range move within fixed limits, further with long paper") {
    // Tenths of a millimetre divided by 2.54 and rounded give hundredths of an inch: 640 / 2.54 =
    // 251.97 becomes 252, and 13200 / 2.54 = 5196.85 becomes 5197.
    const auto inInches = [](PaperExtent extent) {
        return PaperExtent{ConvertMmTenthsToInchHundredths(extent.width),
                           ConvertMmTenthsToInchHundredths(extent.length)};
    };
    device.enabled.Clear(FlagId::LongPaper);
    CustomPaperSizeLimits limits = GetCustomPaperSizeLimits(device);
    CHECK(limits.lowestMinimum == PaperExtent{640, 980});
    CHECK(limits.highestMinimum == PaperExtent{1820, 2570});
    CHECK(limits.lowestMaximum == PaperExtent{2159, 2970});
    CHECK(limits.highestMaximum == PaperExtent{3302, 4877});
    CHECK(inInches(limits.lowestMinimum) == PaperExtent{252, 386});
    CHECK(inInches(limits.highestMinimum) == PaperExtent{717, 1012});
    CHECK(inInches(limits.lowestMaximum) == PaperExtent{850, 1169});
    CHECK(inInches(limits.highestMaximum) == PaperExtent{1300, 1920});

    device.enabled.Set(FlagId::LongPaper);
    limits = GetCustomPaperSizeLimits(device);
    CHECK(limits.highestMaximum == PaperExtent{3302, 13200});
    CHECK(inInches(limits.highestMaximum) == PaperExtent{1300, 5197});
}

/// The account that `ScriptedUserName` answers with.
std::wstring scriptedAccount;

/// A stand-in for `GetUserNameExW` that answers as the system does: asked without room, it fails and gives the length
/// with the terminator; given room, it copies the name and gives the length without it.
BOOLEAN SEC_ENTRY ScriptedUserName(EXTENDED_NAME_FORMAT, wchar_t* name, ULONG* size) {
    const auto length = static_cast<ULONG>(scriptedAccount.size());
    // Equal is too small as well, because the terminator needs a place: an account of 31
    // characters takes a buffer of 32.
    if (name == nullptr || *size <= length) {
        *size = length + 1;
        SetLastError(ERROR_MORE_DATA);
        return FALSE;
    }
    std::copy_n(scriptedAccount.c_str(), length + 1, name);
    *size = length;
    return TRUE;
}

TEST_CASE_FIXTURE(MonoPrinter, "an exported type's author is the account's name of up to 31 characters, or none") {
    const ImportRedirect userName(ModuleHandle(), "GetUserNameExW", ScriptedUserName);
    const std::wstring path = TempFilePath(L"author.typ");
    for (const size_t length : {30, 31, 32, 40}) {
        CAPTURE(length);
        // The domain and its backslash take 7 characters, so 30 is 7 and 23, and the account has
        // exactly the length under test. Up to 31 characters fit the author field; a longer name
        // leaves it empty and is not cut off.
        scriptedAccount = L"OFFICE\\" + std::wstring(length - 7, L'u');
        DeviceRecord type = device;
        // What an earlier export left leaves nothing behind.
        SetFieldText(type.typeInfo.author, std::wstring(31, L'x'));
        REQUIRE(profile.ExportTypeFile(path, type));
        CHECK(FieldText(type.typeInfo.author) == (length <= 31 ? scriptedAccount : L""));
    }
    DeleteFileW(path.c_str());
}

TEST_CASE("the device sheets discard, as they open, the type changes that were never saved") {
    const TestPrinter printer{DeviceModel::Mono};
    {
        // The first Add is saved and ends under ImportedType1; the second stays under
        // TImportedType1, the name for changes that wait for SaveTypeStore. The block closes this
        // store before the context is made, since making a context for the device sheets is what
        // drops the waiting value.
        DeviceTypeStore store(printer);
        store.LoadTypeStore(DeviceTypeStore::Leftovers::Keep);
        REQUIRE(store.Add(ImportedType(L"Ours")));
        REQUIRE(store.SaveTypeStore());
        REQUIRE(store.Add(ImportedType(L"Ours", L"Changed")));
    }
    REQUIRE(printer.GetPrinterDataValue(L"TImportedType1"));
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    CHECK_FALSE(printer.GetPrinterDataValue(L"TImportedType1"));
    CHECK(printer.GetPrinterDataValue(L"ImportedType1"));
}

TEST_CASE("without a printer, the one imported type is held in memory") {
    const TestPrinter installed;
    const auto driver = installed.GetPrinterDriverInfo<DRIVER_INFO_2W>();
    // The context is made from this block's address, so the block must outlive it; declared first,
    // it is destroyed last.
    const auto block = std::make_unique<PseudoPrinterHandle>(PseudoPrinterHandle::kMark);
    CopyText(block->renderingModule, driver->pDriverPath);
    CopyText(block->dataFile, driver->pDataFile);
    const auto context = MakeTestContext(Printer(block.get()), kDeviceSheetRequest);
    P6DeviceTypeProfile& profile = *context->userData().deviceTypeProfile();
    DeviceRecord& device = context->device();

    REQUIRE(profile.store().Add(ImportedType(L"Ours")));
    CHECK(profile.store().isFull());
    // It is held in place of the first, which stays.
    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    const std::wstring path = folder + std::wstring(L"held.typ");
    // ExportTypeFile writes the author into the record that it is given, so a copy is passed and
    // read afterwards. Only the end of the author is compared, because the part before the
    // backslash depends on the machine.
    DeviceRecord theirs = device;
    SetFieldText(theirs.typeInfo.displayName, L"Theirs");
    REQUIRE(profile.ExportTypeFile(path, theirs));
    // The author is the user, as the domain knows the account.
    wchar_t user[64]{};
    DWORD userSize = std::size(user);
    REQUIRE(GetUserNameW(user, &userSize));
    CHECK(FieldText(theirs.typeInfo.author).ends_with(L"\\" + std::wstring(user)));
    CHECK_FALSE(profile.ImportTypeFile(path, nullptr));
    CHECK(profile.store().FindByName(L"Ours"));
    DeleteFileW(path.c_str());
    device.category = DeviceCategory::Imported;
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    CHECK(profile.GetTypeDisplayName() == L"Ours");
    CHECK(device.holdsImportedType == 1);
    // A second profile over the same context finds the type too, so the type is held with the
    // context and not inside one profile object.
    CHECK(P6DeviceTypeProfile(*context).store().FindByName(L"Ours"));

    // A built-in type brings its paper sizes, and the largest of them.
    DeviceTypeId{DeviceCategory::OfficeMfp, 9}.AssignTo(device);
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    CHECK(IsPaperSizeFlagSet(device, PaperCode::A3, PaperSizeFlag::On));
    CHECK(context->userData().pdlData()->paperSizeRange.largest.width == 3200);

    device.category = DeviceCategory::None;
    CHECK(profile.ApplyDeviceInformation(nullptr) == TypeOutcome::Applied);
    CHECK(device.category == DeviceCategory::Default);
    CHECK(device.holdsImportedType == 0);
    CHECK(device.functions.has(DeviceFunction::TypeChosenByHand));
}

}  // namespace
}  // namespace velmo
