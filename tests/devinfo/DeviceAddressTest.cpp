#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "base/Library.h"
#include "device/ScriptedDevice.h"
#include "devinfo/DeviceAddress.h"
#include "support/ImportRedirect.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("a port named by a URL gives its host") {
    struct Case {
        std::wstring_view port;
        std::optional<std::string> host;
    };
    const Case cases[] = {
        {L"http://192.168.1.5/ipp/print", "192.168.1.5"},
        {L"HTTPS://printer.example:443/", "printer.example"},
        {L"ftp://printer.example/", std::nullopt},
        {L"IP_10.0.0.2", std::nullopt},
        {L"", std::nullopt},
    };
    for (const Case& sample : cases) {
        CAPTURE(WideToAnsi(sample.port));
        CHECK(ExtractUrlHost(sample.port) == sample.host);
    }
}

TEST_CASE("the language monitor's address is taken only as a short text of its own schema") {
    const TestPrinter printer;
    {
        const device::ScriptedDevice device("\\Printer.Velmo.Qox.LMAttribute:PortIPAddress = text 10.0.0.7\n");
        CHECK(GetPortIpAddressViaBidi(printer.name()) == "10.0.0.7");
    }
    {
        const device::ScriptedDevice device("\\Printer.Velmo.Qox.LMAttribute:PortIPAddress = int 7\n");
        CHECK_FALSE(GetPortIpAddressViaBidi(printer.name()));
    }
    // The answer's bytes count its terminator: 63 characters are 128 bytes, the most it may have.
    for (const size_t length : {63, 64}) {
        CAPTURE(length);
        const std::string address(length, '1');
        const device::ScriptedDevice device("\\Printer.Velmo.Qox.LMAttribute:PortIPAddress = text " + address + "\n");
        CHECK(GetPortIpAddressViaBidi(printer.name()) == (length == 63 ? std::optional(address) : std::nullopt));
    }
}

TEST_CASE("a port whose monitor knows no address gives none") {
    const TestPrinter printer;
    CHECK_FALSE(GetDeviceAddress(printer, printer.name()));
    CHECK_FALSE(GetPortIpAddressViaXcv(printer));
}

/// The port monitor of any port: it tells the port's address, and knows the port as one of plug and play. The
/// spooler's handles of other printers pass through.
struct AddressMonitor {
    static inline std::vector<std::wstring> opened;
    static inline std::vector<std::wstring> asked;
    static inline Bytes input;
    static inline DWORD status = ERROR_SUCCESS;
    static inline const HANDLE kMonitor = reinterpret_cast<HANDLE>(0x5C5C0001);

    static void Clear(DWORD answer) {
        opened.clear();
        asked.clear();
        input.clear();
        status = answer;
    }
    static BOOL WINAPI Open(LPWSTR name, HANDLE* handle, PRINTER_DEFAULTSW* defaults) {
        if (name != nullptr && std::wstring_view(name).starts_with(L",XcvPort ")) {
            opened.emplace_back(name);
            *handle = kMonitor;
            return TRUE;
        }
        return OriginalOf<decltype(OpenPrinterW)>("OpenPrinterW")(name, handle, defaults);
    }
    static BOOL WINAPI Close(HANDLE handle) {
        return handle == kMonitor || OriginalOf<decltype(ClosePrinter)>("ClosePrinter")(handle);
    }
    static BOOL WINAPI Answer(HANDLE handle, PCWSTR name, BYTE* in, DWORD inSize, BYTE* output, DWORD size,
                              DWORD* needed, DWORD* answered) {
        if (handle != kMonitor) return FALSE;
        asked.emplace_back(name);
        *answered = status;
        *needed = 0;
        if (std::wstring_view(name) == L"GetPortIPAddress") {
            input = Bytes(std::as_bytes(std::span(in, inSize)).begin(), std::as_bytes(std::span(in, inSize)).end());
            constexpr BYTE kAddress[] = {192, 168, 1, 20};
            if (size < sizeof kAddress) return FALSE;
            std::memcpy(output, kAddress, sizeof kAddress);
        }
        return TRUE;
    }

private:
    template <typename Function>
    static Function* OriginalOf(const char* name) {
        return FindExport<Function>(GetModuleHandleW(L"winspool.drv"), name);
    }
};

TEST_CASE("the port monitor of a maker's network port is asked for its address with the whole port name") {
    const TestPrinter printer;
    printer.MoveToPort(L"vlmfnp_7");
    const ImportRedirect open(ModuleHandle(), "OpenPrinterW", AddressMonitor::Open);
    const ImportRedirect close(ModuleHandle(), "ClosePrinter", AddressMonitor::Close);
    const ImportRedirect monitor(ModuleHandle(), "XcvDataW", AddressMonitor::Answer);

    AddressMonitor::Clear(ERROR_SUCCESS);
    CHECK(GetPortIpAddressViaXcv(printer) == L"192.168.1.20");
    CHECK(AddressMonitor::opened == std::vector<std::wstring>{L",XcvPort vlmfnp_7"});
    REQUIRE(AddressMonitor::asked == std::vector<std::wstring>{L"GetPortIPAddress"});
    // The port's name in a buffer of 260 characters, the rest zeros.
    std::wstring expected = L"vlmfnp_7";
    expected.resize(260, L'\0');
    const ByteView expectedBytes = std::as_bytes(std::span(expected));
    CHECK(AddressMonitor::input == Bytes(expectedBytes.begin(), expectedBytes.end()));
    CHECK(IsPnpxPort(printer));

    AddressMonitor::Clear(ERROR_NOT_SUPPORTED);
    CHECK_FALSE(IsPnpxPort(printer));
    CHECK(AddressMonitor::asked == std::vector<std::wstring>{L"PnPXID"});

    // Another port's monitor is not asked for an address.
    printer.MoveToPort(L"USB001");
    AddressMonitor::Clear(ERROR_SUCCESS);
    CHECK_FALSE(GetPortIpAddressViaXcv(printer));
    CHECK(AddressMonitor::asked.empty());
}

}  // namespace
}  // namespace velmo
