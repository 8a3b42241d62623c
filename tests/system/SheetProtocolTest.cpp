// The calls of the property-sheet host that need no page on the screen.

#include "base/PrinterInterface.h"
#include "support/EventLogSpy.h"
#include "support/Mutation.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// One printer with the headers of its sheet already wired up, made afresh for each test case. A
// test steers the driver by changing fields of `header` and `info` between calls, and reads the
// answer from `info.Result` and the output buffer. Both headers point into this same object, so it
// must not be copied or moved.
struct SheetHost {
    // What `parameter` points at depends on the reason: a description to fill for GET_INFO_HEADER,
    // the outcome for SET_RESULT, and nothing for the other reasons used here.
    LONG Call(WORD reason, void* parameter) {
        info.Reason = reason;
        return printer.Export<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets")(
            &info, reinterpret_cast<LPARAM>(parameter));
    }

    // Empty as long as no value was written for this printer. That is not the same as a stored 0,
    // and the tests rely on the difference.
    std::optional<uint32_t> lockButton() const {
        return RegistryKey::Open(HKEY_CURRENT_USER, LR"(Software\Velmo\PCL6\)" + name + LR"(\CoreData)")
            .ReadDword(L"LockButtonStatus");
    }

    // Members are built in this order, and each needs the ones before it: the name and `input`
    // come from the printer, `output` takes its size from `input`, `header` points at them and
    // `info` at `header`.
    TestPrinter printer{DeviceModel::Colour};
    std::wstring name = printer.name();
    SettingsBuffer input = GetDefaultSettings(printer);
    SettingsBuffer output{input.bytes().size()};
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof(header),
                                  .hPrinter = printer.handle(),
                                  .pszPrinterName = name.data(),
                                  .pdmIn = input.get(),
                                  .pdmOut = output.get(),
                                  .fMode = DM_IN_BUFFER | DM_OUT_BUFFER | DM_IN_PROMPT};
    PROPSHEETUI_INFO info{.cbSize = sizeof(info), .lParamInit = reinterpret_cast<LPARAM>(&header)};
};

TEST_CASE_FIXTURE(SheetHost, "the sheet is titled after the printer and has no Apply button") {
    PROPSHEETUI_INFO_HEADER description{.cbSize = sizeof(description)};
    CHECK(Call(PROPSHEETUI_REASON_GET_INFO_HEADER, &description) == 1);
    CHECK(description.Flags == 6);
    CHECK(description.pTitle == name);
    CHECK(description.hInst == GetModuleHandleW(L"Qtrx90ui.dll"));

    CHECK(Call(PROPSHEETUI_REASON_GET_ICON, nullptr) == -1);
    // Without a document header there is nothing to open a sheet for, so INIT has to fail.
    info.lParamInit = 0;
    CHECK(Call(PROPSHEETUI_REASON_INIT, nullptr) == -1);
}

TEST_CASE_FIXTURE(SheetHost,
                  "only a confirmed sheet writes settings, and only the user's defaults keep the lock button") {
    input->dmCopies = 5;
    SETRESULT_INFO outcome{.cbSize = sizeof(outcome), .Result = CPSUI_CANCEL};
    CHECK(Call(PROPSHEETUI_REASON_SET_RESULT, &outcome) == 1);
    // Cancelling also answers 1, so only the buffer, still all zeros, shows that no settings were
    // written.
    CHECK(output.bytes() == Bytes(output.bytes().size()));

    outcome.Result = CPSUI_OK;
    CHECK(Call(PROPSHEETUI_REASON_SET_RESULT, &outcome) == 1);
    CHECK(info.Result == CPSUI_OK);
    CHECK(output->dmCopies == 5);
    CHECK_FALSE(lockButton());

    // The same confirmation as before, now for the user's defaults: the value that was absent a
    // moment ago must exist and be 0.
    header.fMode |= DM_USER_DEFAULT;
    CHECK(Call(PROPSHEETUI_REASON_SET_RESULT, &outcome) == 1);
    CHECK(lockButton() == 0U);
}

TEST_CASE_FIXTURE(SheetHost, "a header whose size does not reach the fields that are read is refused") {
    // An answer of -1 alone could also hide a fault that was caught on the way, so the log is
    // watched from before the first call and must stay empty.
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    auto& documentSheets = printer.Export<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets");
    auto& deviceSheets = printer.Export<decltype(DrvDevicePropertySheets)>("DrvDevicePropertySheets");
    DEVICEPROPERTYHEADER device{.hPrinter = printer.handle(), .pszPrinterName = name.data()};
    // Each header ends where its size says, right before a page that may not be read.
    const auto refused = [&](auto& fields, WORD size, auto&& call) {
        // This changes the fixture's own header, which is why its size is set back at the end.
        fields.cbSize = size;
        // At least 8 bytes stay readable, so that the size field itself can be read even when it
        // says 0.
        const test::GuardedBytes shortened(BytesOf(fields).first(std::max<size_t>(size, 8)));
        // Cleared first, or an error left by an earlier call could pass for this one.
        SetLastError(ERROR_SUCCESS);
        const LONG answer = call(shortened.bytes().data());
        return answer == -1 && GetLastError() == ERROR_INVALID_PARAMETER;
    };
    // With 8-byte pointers, 24 ends just before `pdmIn` and 40 just before `cbOut` and `fMode`.
    for (const WORD size : {WORD{0}, WORD{24}, WORD{40}}) {
        CAPTURE(size);
        // Without a PROPSHEETUI_INFO the header is passed directly as the second argument; the
        // next check sends it through `lParamInit` instead.
        CHECK(refused(header, size,
                      [&](void* shortened) { return documentSheets(nullptr, reinterpret_cast<LPARAM>(shortened)); }));
        CHECK(refused(header, size, [&](void* shortened) {
            info.lParamInit = reinterpret_cast<LPARAM>(shortened);
            return Call(PROPSHEETUI_REASON_INIT, nullptr);
        }));
    }
    // Here 16 ends just before `pszPrinterName`.
    for (const WORD size : {WORD{0}, WORD{16}}) {
        CAPTURE(size);
        CHECK(refused(device, size, [&](void* shortened) {
            PROPSHEETUI_INFO host{.cbSize = sizeof(host), .lParamInit = reinterpret_cast<LPARAM>(shortened)};
            return deviceSheets(&host, 0);
        }));
    }
    CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
    CHECK(output.bytes() == Bytes(output.bytes().size()));

    // The system's own header, of the size it says, is read as before.
    header.cbSize = sizeof(header);
    // It still points at the last shortened copy, which ended with the call of `refused`.
    info.lParamInit = reinterpret_cast<LPARAM>(&header);
    PROPSHEETUI_INFO_HEADER description{.cbSize = sizeof(description)};
    CHECK(Call(PROPSHEETUI_REASON_GET_INFO_HEADER, &description) == 1);
}

TEST_CASE_FIXTURE(SheetHost, "a sheet's header that lies at an address of 4 mod 8 is read and given its output size") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    input->dmCopies = 5;
    // Eight-byte blocks, so that the header begins 4 bytes into one.
    std::vector<uint64_t> blocks(sizeof(DOCUMENTPROPERTYHEADER) / 8 + 2);
    // The vector is aligned to 8 bytes, so 4 bytes in gives the wanted address. For a header of 48
    // bytes there are 8 blocks, or 64 bytes, and 60 remain after the shift.
    const MutableByteView place = MutableByteView(std::as_writable_bytes(std::span(blocks))).subspan(4);
    StoreAt(place, 0, header);
    info.lParamInit = reinterpret_cast<LPARAM>(place.data());
    PROPSHEETUI_INFO_HEADER description{.cbSize = sizeof(description)};
    CHECK(Call(PROPSHEETUI_REASON_GET_INFO_HEADER, &description) == 1);
    CHECK(description.pTitle == name);

    SETRESULT_INFO outcome{.cbSize = sizeof(outcome), .Result = CPSUI_OK};
    CHECK(Call(PROPSHEETUI_REASON_SET_RESULT, &outcome) == 1);
    CHECK(output->dmCopies == 5);
    // The size must arrive in the shifted copy that `lParamInit` points at; the fixture's header
    // still has 0 there.
    CHECK(LoadAt<DWORD>(place, offsetof(DOCUMENTPROPERTYHEADER, cbOut)) == output.bytes().size());
    // Nothing else of it was written.
    DOCUMENTPROPERTYHEADER expected = header;
    expected.cbOut = static_cast<DWORD>(output.bytes().size());
    CHECK(std::ranges::equal(place.first(sizeof(expected)), BytesOf(expected)));
    CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
}

}  // namespace
}  // namespace velmo
