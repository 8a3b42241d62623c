// Laying a customization down on an installed printer, as the customization tool does.

#include "context/DriverContext.h"
#include "core/customization/CustomValueId.h"
#include "core/record/SerializedRecord.h"
#include "datacompiler/TokenFileWriter.h"
#include "entry/install/CustomizationSetUp.h"
#include "support/DataFiles.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using datacompiler::TokenFileWriter;

// Each test case gets a fixture of its own, so the values that one test stores on its printer are
// not carried to the next through the fixture. The printer must stay the first member: members are
// initialised in the order of declaration, and both the name and the export are taken from it.
struct CustomizedPrinter {
    TestPrinter printer{DeviceModel::Colour};
    std::wstring name = printer.name();
    decltype(SetupCustomizedDriverEx)& setUp =
        printer.Export<decltype(SetupCustomizedDriverEx)>("SetupCustomizedDriverEx");

    // Sends a well-formed request for this printer, so a test that uses it varies only the source.
    // The request merely points at the name and the source, and both must live until the call
    // returns.
    DWORD SetUp(const wchar_t* source) const {
        const CustomizeSetupRequest request{.size = sizeof(request), .printerName = name.c_str(), .source = source};
        return setUp(&request);
    }

    /// A profile of the printer's defaults, with the head that the tool writes.
    Bytes Profile(std::wstring_view profileName, uint16_t kind, uint16_t icon) const {
        const Bytes record = GetDefaultSettings(printer).bytes();
        Bytes profile(584);
        // The length counts the head and the record together and has 16 bits, so the record may
        // take at most 64951 bytes (65535 - 584) before the cast wraps.
        StoreAt(profile, 0, static_cast<uint16_t>(584 + record.size()));
        // The name is copied without a terminator; the zeroed head supplies it. The field ends
        // where the icon begins, at 578, which leaves 576 bytes: 287 characters and the final
        // zero.
        CopyBytes(std::span(profile).subspan(2), std::as_bytes(std::span(profileName)));
        StoreAt(profile, 578, icon);
        StoreAt(profile, 580, kind);
        AppendBytes(profile, record);
        return profile;
    }
};

TEST_CASE_FIXTURE(CustomizedPrinter,
                  "a request without its name or its source is refused before the printer is opened") {
    auto& simple = printer.Export<decltype(SetupCustomizedDriver)>("SetupCustomizedDriver");
    CHECK(simple(nullptr) == ERROR_INVALID_PARAMETER);
    CHECK(GetLastError() == ERROR_INVALID_PARAMETER);

    // The first case has a good name and source, so only its size can be the reason for the
    // refusal. The last has a good name and lacks just the source.
    const struct {
        uint32_t size;
        const wchar_t* printerName;
        const wchar_t* source;
    } cases[] = {{0, name.c_str(), L"x"}, {16, nullptr, nullptr}, {24, name.c_str(), nullptr}};
    for (const auto& [size, printerName, source] : cases) {
        CAPTURE(size);
        const CustomizeSetupRequest request{.size = size, .printerName = printerName, .source = source};
        CHECK(setUp(&request) == ERROR_INVALID_PARAMETER);
    }
    CHECK(setUp(nullptr) == ERROR_INVALID_PARAMETER);
}

TEST_CASE_FIXTURE(CustomizedPrinter, "a source that cannot be read leaves the old customization in place") {
    // Both values are stored before the failing call and must survive it, so the set-up has to
    // read the source before it clears anything.
    printer.SetPrinterDataDword(L"PermitEdit", 1);
    printer.SetPrinterDataDword(L"CustomVOVCustomCode", 42);
    CHECK(SetUp(L"Z:\\nowhere\\Missing.vov") == ERROR_READ_FAULT);
    CHECK(GetLastError() == ERROR_READ_FAULT);
    CHECK(printer.GetPrinterDataDword(L"PermitEdit") == 1U);
    CHECK(printer.GetPrinterDataDword(L"CustomVOVCustomCode") == 42U);
}

TEST_CASE_FIXTURE(CustomizedPrinter, "the old device options go with the old customization, even without their size") {
    const Bytes options(1500, std::byte{5});
    // The second round leaves the size out, so a clean-up that worked out the number of chunks
    // from the stored size would miss them.
    for (const bool withSize : {true, false}) {
        CAPTURE(withSize);
        REQUIRE(printer.SetPrinterDataBinary(L"DeviceOption01", options));
        REQUIRE(printer.SetPrinterDataBinary(L"DeviceOption02", options));
        if (withSize) REQUIRE(printer.SetPrinterDataDword(L"DeviceOptionSize", 3000));
        const test::ScratchFile file(L"Plain.vov", TokenFileWriter().Add(CustomValueId::CustomCode, 7).Finish());
        REQUIRE(SetUp(file.path().c_str()) == ERROR_SUCCESS);
        // The printer's initialisation may lay down options of its own, but none of the old ones is left.
        for (const wchar_t* chunk : {L"DeviceOption01", L"DeviceOption02"}) {
            Bytes left(options.size());
            const auto size = printer.GetPrinterDataBytes(chunk, left);
            // Only a chunk with the old length and the old bytes counts as left over; new options
            // may have the same length or reuse the value's name.
            CHECK_FALSE((size == options.size() && left == options));
        }
        CHECK(printer.GetPrinterDataDword(L"DeviceOptionSize") != 3000U);
    }
}

TEST_CASE_FIXTURE(CustomizedPrinter,
                  "a customization replaces the old one and lists its profiles in rows of 70 bytes") {
    printer.SetPrinterDataDword(L"PermitEdit", 1);
    printer.SetPrinterDataDword(L"CustomVOVCustomCode", 42);
    printer.SetPrinterDataDword(L"CustomVOVStampCount", 5);
    REQUIRE(printer.SetPrinterDataString(L"RenameConfigFile", L"Old.vov"));
    REQUIRE(printer.SetPrinterDataBinary(L"CustomVOVDefaultDeviceoption01", Bytes(40, std::byte{3})));
    printer.SetPrinterDataDword(L"CustomVOVDefaultDeviceoptionSize", 40);
    // The two profiles are joined end to end, each with its own head, and the count in the file
    // has to agree with them.
    Bytes profiles = Profile(L"Office", 16, 3);
    AppendBytes(profiles, Profile(L"Drafts", 2, 5));
    const test::ScratchFile file(L"SetUp.vov", TokenFileWriter()
                                                   .Add(CustomValueId::CustomCode, 7)
                                                   .Add(CustomValueId::Profiles, profiles)
                                                   .Add(CustomValueId::ProfileCount, 2)
                                                   .Finish());

    REQUIRE(SetUp(file.path().c_str()) == ERROR_SUCCESS);
    CHECK(printer.GetPrinterDataDword(L"CustomVOVCustomCode") == 7U);
    CHECK_FALSE(printer.GetPrinterDataString(L"CustomVOVCustomCommnet"));
    // What the old customization had and the new one has not is gone.
    CHECK_FALSE(printer.GetPrinterDataDword(L"CustomVOVStampCount"));
    // As long as the chunk stored above, so a leftover would fit and be found.
    Bytes split(40);
    CHECK_FALSE(printer.GetPrinterDataBytes(L"CustomVOVDefaultDeviceoption01", split));
    CHECK_FALSE(printer.GetPrinterDataDword(L"CustomVOVDefaultDeviceoptionSize"));
    // An absent value passes as well as a new name; only the old name fails.
    CHECK(printer.GetPrinterDataString(L"RenameConfigFile") != std::optional<std::wstring>(L"Old.vov"));
    CHECK(printer.GetPrinterDataDword(L"CustomVOVDefaultProfileCount") == 2U);

    CHECK(printer.GetPrinterDataDword(L"UIProfileStructSize") == 70U);
    // Two profiles give three rows, 210 bytes: the last row stays all zero, which the check of the
    // bytes from 140 on confirms.
    REQUIRE(printer.GetPrinterDataDword(L"UIProfileTBLSize") == 3 * 70U);
    Bytes table(3 * 70);
    REQUIRE(printer.GetPrinterDataBytes(L"UIProfileTBL01", table));
    CHECK(std::wstring_view(reinterpret_cast<const wchar_t*>(table.data())) == L"Office");
    CHECK(LoadAt<uint16_t>(table, 64) == 16U);
    CHECK(LoadAt<uint16_t>(table, 66) == 3U);
    CHECK(std::wstring_view(reinterpret_cast<const wchar_t*>(table.data() + 70)) == L"Drafts");
    // The row does not simply repeat the head's kind: 2 is listed as 1 here, while the 16 of the
    // first profile stays 16.
    CHECK(LoadAt<uint16_t>(table, 70 + 64) == 1U);
    CHECK(LoadAt<uint16_t>(table, 70 + 66) == 5U);
    CHECK(std::ranges::all_of(std::span(table).subspan(140), [](std::byte b) { return b == std::byte{0}; }));

    const auto global = printer.GetPrinterInfo<PRINTER_INFO_8W>();
    REQUIRE(global);
    REQUIRE(global->pDevMode != nullptr);
    // The public part is 220 bytes long, so the driver's private part starts at offset 220, and
    // its first five characters are the driver's mark.
    CHECK(global->pDevMode->dmSize == 220);
    CHECK(AsChars(BytesAt(global->pDevMode, 228)).substr(220, 5) == "Velmo");
}

TEST_CASE_FIXTURE(
    CustomizedPrinter,
    "the customized defaults become every user's and the user's own without the secrets of the one who made them") {
    constexpr std::wstring_view kSecrets[] = {L"bob", L"918273", L"4711", L"2468"};
    Bytes customized;
    {
        // The context lives only in this block and is gone before the set-up runs; the serialized
        // bytes outlive it.
        const auto context = MakeTestContext(printer);
        WorkingSettingsRecord record = context->defaultSettings();
        // The copies show that the customized defaults really arrived. Without them the search for
        // secrets would also pass if the set-up had ignored the file's settings.
        record.dm.dmCopies = 3;
        CopyText(record.pdl.securedPrint.userName, kSecrets[0]);
        CopyText(record.pdl.securedPrint.pin, kSecrets[1]);
        CopyText(record.pdl.account.departmentId, kSecrets[2]);
        CopyText(record.pdl.account.pin, kSecrets[3]);
        customized = SerializeRecord(context->core(), record);
    }
    const test::ScratchFile file(L"Secrets.vov",
                                 TokenFileWriter().Add(CustomValueId::DefaultSettings, customized).Finish());
    REQUIRE(SetUp(file.path().c_str()) == ERROR_SUCCESS);

    // Searches the whole record for the wide characters without a terminator, so a secret is found
    // in any field and also inside a longer text.
    const auto holds = [](const DEVMODEW* settings, std::wstring_view secret) {
        return !std::ranges::search(SettingsRecordBytes(settings), std::as_bytes(std::span(secret))).empty();
    };
    // Level 8 holds the defaults for all users and level 9 those of the current user; the secrets
    // must be missing from both.
    const auto global = printer.GetPrinterInfo<PRINTER_INFO_8W>();
    const auto own = printer.GetPrinterInfo<PRINTER_INFO_9W>();
    REQUIRE(global);
    REQUIRE(own);
    REQUIRE(global->pDevMode != nullptr);
    REQUIRE(own->pDevMode != nullptr);
    CHECK(global->pDevMode->dmCopies == 3);
    CHECK(own->pDevMode->dmCopies == 3);
    for (const std::wstring_view secret : kSecrets) {
        CAPTURE(WideToAnsi(secret));
        CHECK_FALSE(holds(global->pDevMode, secret));
        CHECK_FALSE(holds(own->pDevMode, secret));
    }
}

}  // namespace
}  // namespace velmo
