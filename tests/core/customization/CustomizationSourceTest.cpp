/*
 * Gives a test printer data values and a customization file that disagree, and checks which of
 * them wins for file names, values, kinds, paper source numbers and forced profiles. The
 * Customized fixture carries the state: Install writes the file into the driver directory and
 * names it in the printer's data, where the code under test looks for it. What a test stores in
 * the printer's data stays there for its later steps, so the order of the steps matters. Tests
 * that go through the opened core call Reopen after Install.
 */
#include "core/customization/CustomizationSource.h"

#include <doctest/doctest.h>

#include "base/SplitPrinterData.h"
#include "base/SpoolerReadScope.h"
#include "core/customization/CustomizationPath.h"
#include "core/customization/PaperSourceCodes.h"
#include "core/customization/Profiles.h"
#include "core/record/DefaultRecord.h"
#include "core/record/SerializedRecord.h"
#include "datacompiler/TokenFileWriter.h"
#include "support/DataFiles.h"
#include "support/ImportRedirect.h"
#include "support/RecordSamples.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo::test {
namespace {

using datacompiler::TokenFileWriter;
using Id = CustomValueId;

/// A printer whose customization file the test writes.
struct Customized {
    TestCore core;
    // Refers into `core`, which therefore has to be declared first.
    const TestPrinter& printer = core.printer();
    std::optional<ScratchFile> file;

    void Install(const TokenFileWriter& values) {
        // emplace destroys the previous file before it writes the next, so a second Install can
        // use the same name.
        file.emplace(L"Custom.vov", values.Finish(), core->GetDriverDirectoryName());
        printer.SetPrinterDataString(L"RenameConfigFile02", L"Custom.vov");
    }

    /// A profile of the default settings with a scaling to tell it by.
    Bytes Profile(std::wstring_view name, int16_t scaling) {
        WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
        record.dm.dmCopies = 2;
        record.layout.scaling = scaling;
        // The record follows a zero-filled head of 584 bytes with the name at offset 2. The zeros
        // end the name, which leaves room for 290 characters and a terminator.
        Bytes profile(584);
        CopyBytes(std::span(profile).subspan(2), std::as_bytes(std::span(name)));
        AppendBytes(profile, SerializeRecord(*core, record));
        return profile;
    }
};

TEST_CASE("customization: which file a printer gets") {
    const TestPrinter printer;
    const ScratchFile standard(L"Standard.vov", TokenFileWriter().Add(Id::PdlRuleVersion, 5).Finish());
    const ScratchFile older(L"Older.vov", TokenFileWriter().Add(Id::PdlRuleVersion, 4).Finish());
    const ScratchFile same(L"Same.vov", TokenFileWriter().Add(Id::PdlRuleVersion, 5).Finish());
    const std::wstring folder(FindDirectory(standard.path()));
    const auto chosen = [&](const wchar_t* defaultName = L"Standard.vov") {
        return std::wstring(FindFileName(FindCustomizationFile(printer, folder, defaultName).path));
    };
    CHECK(chosen() == L"Standard.vov");

    struct Case {
        const wchar_t* value;
        const wchar_t* stored;
        const wchar_t* expected;
    };
    // The rows build on each other, for nothing is cleared between them. RenameConfigFile is taken
    // when its file opens and has no lower version than the standard one: 4 fails against 5, an
    // equal 5 passes. RenameConfigFile02 goes first and is taken even with the lower version. With
    // a folder in its name the result is Standard.vov, although RenameConfigFile was last set to
    // Same.vov.
    for (const auto& [value, stored, expected] : {
             Case{L"RenameConfigFile", L"Older.vov", L"Standard.vov"},
             Case{L"RenameConfigFile", L"Missing.vov", L"Standard.vov"},
             Case{L"RenameConfigFile", L"Same.vov", L"Same.vov"},
             Case{L"RenameConfigFile02", L"Older.vov", L"Older.vov"},
             Case{L"RenameConfigFile02", L".\\Older.vov", L"Standard.vov"},
             Case{L"RenameConfigFile02", L"./Older.vov", L"Standard.vov"},
         }) {
        printer.SetPrinterDataString(value, stored);
        CHECK(chosen() == expected);
    }

    // Without a standard file the last resort is a fixed name, which the search also writes into
    // RenameConfigFile02, over the ./Older.vov of the last row.
    CHECK(chosen(L"Missing.vov") == L"Qtrx90.vov");
    CHECK(printer.GetPrinterDataString(L"RenameConfigFile02") == L"Qtrx90.vov");

    // A file that was seen to open comes open, so that it is not opened again; the one named as the last resort not.
    printer.SetPrinterDataString(L"RenameConfigFile02", L"Same.vov");
    CHECK(FindCustomizationFile(printer, folder, L"Standard.vov").opened);
    // Both names have to go, or they would be found ahead of the default name that the next two
    // checks are about.
    printer.DeletePrinterDataValue(L"RenameConfigFile02");
    printer.DeletePrinterDataValue(L"RenameConfigFile");
    CHECK(FindCustomizationFile(printer, folder, L"Standard.vov").opened);
    CHECK_FALSE(FindCustomizationFile(printer, folder, L"Missing.vov").opened);
}

TEST_CASE_FIXTURE(Customized, "customization: the printer's data goes before the file") {
    Install(TokenFileWriter().Add(Id::CustomCode, 1).Add(Id::Profiles, BytesOf("file")));
    auto source = OpenCustomizationSource(*core);
    REQUIRE(source);
    CHECK(source->GetCustomNumber(Id::CustomCode) == 1U);

    printer.SetPrinterDataDword(L"CustomVOVCustomCode", 2);
    // The same source gives the new number without being reopened, so the printer's data is
    // consulted at each request and not just at opening.
    CHECK(source->GetCustomNumber(Id::CustomCode) == 2U);

    const Bytes stored(1500, std::byte{7});
    // A size alone does not hide the file's value: until the chunks are there, the answer is
    // "file" with its terminator, five bytes.
    printer.SetPrinterDataDword(L"CustomVOVDefaultProfileSize", 1500);
    CHECK(source->GetCustomValue(Id::Profiles).size() == 5);  // the chunks are missing
    WriteSplitPrinterData(printer, L"CustomVOVDefaultProfile", stored);
    CHECK(source->GetCustomValue(Id::Profiles) == stored);

    const ScratchFile bad(L"Bad.vov", TokenFileWriter().Add(Id::Descriptor, Bytes(319)).Finish());
    const ScratchFile good(L"Good.vov", TokenFileWriter().Add(Id::Descriptor, Bytes(320)).Finish());
    // A Descriptor of 319 bytes is one too short: the reload fails and the source does not take
    // the value on.
    CHECK_FALSE(source->ReloadCustomization(bad.path()));
    CHECK_FALSE(source->has(Id::Descriptor));
    CHECK(source->ReloadCustomization(good.path()));
    CHECK(source->has(Id::Descriptor));
}

TEST_CASE_FIXTURE(Customized, "customization: a value's kind is the printer's where its data holds the value") {
    // The file holds numbers where the printer's data will hold binary values, so the kind tells
    // which of the two answered.
    Install(TokenFileWriter().Add(Id::Profiles, 5).Add(Id::DisabledControls, 6));
    auto source = OpenCustomizationSource(*core);
    REQUIRE(source);
    CHECK(source->GetCustomValueKind(Id::Profiles) == CustomValueKind::Number);

    // A total without its chunks is no value; an empty value is one.
    printer.SetPrinterDataDword(L"CustomVOVDefaultProfileSize", 1500);
    CHECK(source->GetCustomValueKind(Id::Profiles) == CustomValueKind::Number);
    WriteSplitPrinterData(printer, L"CustomVOVDefaultProfile", Bytes(1500));
    CHECK(source->GetCustomValueKind(Id::Profiles) == CustomValueKind::Binary);

    CHECK(source->GetCustomValueKind(Id::DisabledControls) == CustomValueKind::Number);
    REQUIRE(printer.SetPrinterDataValue(L"CustomVOVDisableControllist", REG_BINARY, {}));
    CHECK(source->GetCustomValueKind(Id::DisabledControls) == CustomValueKind::Binary);
}

// Stands outside the test because CountingCreateFile is passed as a plain function and cannot
// capture anything.
int filesOpened = 0;

HANDLE WINAPI CountingCreateFile(const wchar_t* path, DWORD access, DWORD share, SECURITY_ATTRIBUTES* security,
                                 DWORD disposition, DWORD flags, HANDLE templateFile) {
    // The real function is looked up in kernel32.dll; a plain call to CreateFileW would go through
    // the redirected import and come back here.
    static auto* const files = SystemFunction<decltype(CreateFileW)>(L"kernel32.dll", "CreateFileW");
    ++filesOpened;
    return files(path, access, share, security, disposition, flags, templateFile);
}

TEST_CASE_FIXTURE(Customized,
                  "customization: one call finds and opens the file once for all its readers, and reads a value once") {
    Install(TokenFileWriter().Add(Id::CustomCode, 1).Add(Id::Profiles, BytesOf("file")));
    const ScratchFile other(L"Other.vov", TokenFileWriter().Add(Id::Profiles, BytesOf("other")).Finish(),
                            core->GetDriverDirectoryName());
    const ImportRedirect counting(ModuleHandle(), "CreateFileW", CountingCreateFile);
    const auto profiles = [](const std::optional<CustomizationSource>& source) {
        REQUIRE(source);
        const Bytes value = source->GetCustomValue(Id::Profiles);
        return std::string(reinterpret_cast<const char*>(value.data()), value.size());
    };

    filesOpened = 0;
    CHECK(profiles(OpenCustomizationSource(*core)) == std::string("file", 5));
    CHECK(profiles(OpenCustomizationSource(*core)) == std::string("file", 5));
    CHECK(filesOpened == 4);  // no call is in progress: found, then read, each time

    // Lasts to the end of the test, so everything after this line belongs to one call.
    const SpoolerReadScope oneCall;
    filesOpened = 0;
    const auto first = OpenCustomizationSource(*core);
    CHECK(profiles(first) == std::string("file", 5));
    CHECK(profiles(first) == std::string("file", 5));
    CHECK(profiles(OpenCustomizationSource(*core)) == std::string("file", 5));
    CHECK(first->GetCustomNumber(Id::CustomCode) == 1U);
    CHECK(filesOpened == 1);  // held open for the rest of the call

    // Another file named in the printer's data is found by the readers that come after; one opened before still reads.
    printer.SetPrinterDataString(L"RenameConfigFile02", L"Other.vov");
    CHECK(profiles(OpenCustomizationSource(*core)) == std::string("other", 6));
    CHECK(profiles(first) == std::string("file", 5));
}

TEST_CASE_FIXTURE(Customized, "customization: paper sources are renumbered both ways") {
    // Read as pairs of the driver's number and the outside one: 1 and 257, 1 and 258, 4 and 1,
    // then a 9 without a partner. The first match wins, so 1 goes out as 257, while a 1 coming in
    // is found in the third pair and becomes 4. The lone 9 is no pair, so 9 stays 9.
    const uint16_t pairs[] = {1, 257, 1, 258, 4, 1, 9};
    Install(TokenFileWriter().Add(Id::PaperSourceCodes, BytesOf(pairs)));
    const auto mapped = [&](short source, SourceCodeDirection direction) {
        MapPaperSourceCode(*core, source, direction);
        return source;
    };
    CHECK(mapped(1, SourceCodeDirection::ToExternal) == 257);
    CHECK(mapped(1, SourceCodeDirection::ToInternal) == 4);
    CHECK(mapped(9, SourceCodeDirection::ToExternal) == 9);
}

TEST_CASE_FIXTURE(Customized, "customization: the sources are offered by its numbers, and then without media bins") {
    core.device().enabled.Set(FlagId::MediaBinType1);
    core.device().enabledMedia.Assign(MediaId::Recycled, true);
    core.StoreAndReopen();
    // Makes sure that media bins are offered at first; otherwise the shorter list at the end would
    // prove nothing.
    REQUIRE(core->hooks().HasMediaBins(*core));
    const size_t sources = core->paperSources().size();
    const auto bins = [&] {
        std::vector<WORD> ids(core->QueryDeviceCapabilities(DC_BINS, nullptr));
        core->QueryDeviceCapabilities(DC_BINS, ids.data());
        return ids;
    };
    REQUIRE(bins().size() > sources);

    // The first source is the driver's 7, which goes out as 257. Once the file has numbers of its
    // own, the list shrinks to the paper sources.
    const uint16_t pairs[] = {7, 257};
    Install(TokenFileWriter().Add(Id::PaperSourceCodes, BytesOf(pairs)));
    core.Reopen();
    const std::vector<WORD> renumbered = bins();
    CHECK(renumbered.size() == sources);
    CHECK(renumbered.front() == 257);
}

TEST_CASE_FIXTURE(Customized, "customization: a caller's paper source is taken in the driver's own number") {
    // The second pair makes a double translation visible: 257 becomes 1, and translating that 1
    // again would give 4.
    const uint16_t pairs[] = {1, 257, 4, 1};
    Install(TokenFileWriter().Add(Id::PaperSourceCodes, BytesOf(pairs)));
    printer.SetPrinterDataDword(L"CustomCode", 1);
    DEVMODEW settings = MakeForeignDevMode();
    settings.dmFields = DM_DEFAULTSOURCE;
    settings.dmDefaultSource = 257;
    CoreContext& reopened = core.Reopen(&settings);
    const auto source = [&] {
        return reinterpret_cast<const DEVMODEW*>(reopened.callerRecord().data())->dmDefaultSource;
    };
    CHECK(source() == 1);
    CHECK(source() == 1);  // translated once
}

TEST_CASE_FIXTURE(Customized, "customization: a forced profile replaces the settings but not the job's own") {
    // The profiles lie one after the other and differ in name and scaling, 50 and 200. The default
    // record has 100, so 100 below means that no profile was applied.
    Bytes profiles = Profile(L"Small", 50);
    AppendBytes(profiles, Profile(L"Large", 200));
    Install(TokenFileWriter()
                .Add(Id::Profiles, profiles)
                .Add(Id::ProfileCount, 0xFFFFFFFF)
                .Add(Id::SelectedProfileName, BytesOf(L"Large"), CustomValueKind::WideText));
    const auto applied = [&] {
        // Starts from the default record each time, so no result carries over to the next.
        // ApplySelectedProfile also succeeds where it finds no profile to apply.
        WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
        record.dm.dmCopies = 7;
        record.job.flags.Set(JobFlag::MailboxOption);
        REQUIRE(ApplySelectedProfile(*core, record));
        CHECK(record.dm.dmCopies == 7);
        CHECK(record.job.flags.has(JobFlag::MailboxOption));
        return record;
    };
    CHECK(applied().layout.scaling == 100);

    printer.SetPrinterDataDword(L"PermitSelect", 0);
    CHECK(applied().layout.scaling == 200);
    CHECK(std::wstring(applied().favorite.name) == L"Large");

    // A count that outruns the list ends with the list.
    printer.SetPrinterDataString(L"CustomVOVSelectProfileName", L"Absent");
    CHECK(applied().layout.scaling == 100);

    // This profile lives in the printer's data, under value names that end in the text of
    // PPCurPName. Its own name is empty, so those value names alone lead to it. The size without
    // the chunks is not enough and leaves 100.
    const Bytes stored = Profile(L"", 75);
    printer.SetPrinterDataString(L"PPCurPName", L"Mine");
    printer.SetPrinterDataDword(L"SIZE-Mine", static_cast<uint32_t>(stored.size()));
    CHECK(applied().layout.scaling == 100);
    WritePrinterDataChunks768(printer, L"DATA-Mine", stored);
    CHECK(applied().layout.scaling == 75);

    // A PPCurPFlg of 1 turns the lookup to the number in PPCurPID, which ends the value names in
    // decimal. The profile Mine is still stored, so 80 instead of 75 shows that the number goes
    // first.
    const Bytes byId = Profile(L"", 80);
    printer.SetPrinterDataDword(L"PPCurPFlg", 1);
    printer.SetPrinterDataDword(L"PPCurPID", 12);
    printer.SetPrinterDataDword(L"SIZEID-12", static_cast<uint32_t>(byId.size()));
    WritePrinterDataChunks768(printer, L"DATAID-12", byId);
    CHECK(applied().layout.scaling == 80);
}

}  // namespace
}  // namespace velmo::test
