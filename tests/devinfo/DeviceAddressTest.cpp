#include <cstring>
#include <span>
#include <string>
#include <vector>

// clang-format off
#include <windows.h>
#include <wininet.h>
// clang-format on

#include "base/Library.h"
#include "base/Registry.h"
#include "device/ScriptedDevice.h"
#include "devinfo/DeviceAddress.h"
#include "support/ImportRedirect.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("a port named by a URL gives its host") {
    struct Case {
        std::wstring port;
        std::optional<std::string> host;
    };
    const Case cases[] = {
        {L"http://192.168.1.5/ipp/print", "192.168.1.5"},
        {L"HTTPS://printer.example:443/", "printer.example"},
        {L"ftp://printer.example/", std::nullopt},
        {L"IP_10.0.0.2", std::nullopt},
        {L"", std::nullopt},
        // A zone index makes the whole name uncrackable; the host is kept without it.
    };
    for (const Case& sample : cases) {
        CAPTURE(WideToAnsi(sample.port));
        CHECK(ExtractUrlHost(sample.port) == sample.host);
    }
}

/// The platform's URL cracker as it is on the desktop, where a name with a percent sign in its host does not crack.
/// It keeps the last name that it was given.
struct ZonelessCracker {
    static inline std::vector<std::wstring> asked;
    static BOOL WINAPI Crack(const wchar_t* url, DWORD length, DWORD flags, URL_COMPONENTSW* parts) {
        asked.emplace_back(url);
        if (std::wstring_view(url).find(L'%') != std::wstring_view::npos) return FALSE;
        static const auto original =
            FindExport<decltype(InternetCrackUrlW)>(GetModuleHandleW(L"wininet.dll"), "InternetCrackUrlW");
        return original(url, length, flags, parts);
    }
};

TEST_CASE("a URL that does not crack is cracked again up to its path, an IPv6 host without its zone index") {
    const ImportRedirect crack(ModuleHandle(), "InternetCrackUrlW", ZonelessCracker::Crack);
    struct Case {
        std::wstring port;
        std::vector<std::wstring> asked;
    };
    const std::wstring longHost = L"https://" + std::wstring(251, L'h') + L"%";
    const Case cases[] = {
        {L"https://[fe80::1%eth0]:443/print", {L"https://[fe80::1%eth0]:443/print", L"https://[fe80::1]"}},
        {L"http://[fe80::1%eth0]", {L"http://[fe80::1%eth0]", L"http://[fe80::1]"}},
        // Without a bracket the percent sign stays, and the name cracks no better the second time.
        {L"http://printer%20one/x", {L"http://printer%20one/x", L"http://printer%20one"}},
        // 260 characters up to the path are too many to try again.
        {longHost + L"/x", {longHost + L"/x"}},
    };
    for (const Case& sample : cases) {
        CAPTURE(WideToAnsi(sample.port));
        ZonelessCracker::asked.clear();
        const auto host = ExtractUrlHost(sample.port);
        CHECK(ZonelessCracker::asked == sample.asked);
        // The platform's cracker here keeps no IPv6 host whole; the desktop's gives "[fe80::1]".
        CHECK(host.has_value() == (sample.port.find(L'[') != std::wstring::npos));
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
    static inline bool pnpx = true;
    static inline std::wstring address = L"10.1.2.3";
    static inline const HANDLE kMonitor = reinterpret_cast<HANDLE>(0x5C5C0001);

    static void Clear(DWORD answer) {
        opened.clear();
        asked.clear();
        input.clear();
        status = answer;
        pnpx = true;
        address = L"10.1.2.3";
    }
    static BOOL WINAPI Open(LPWSTR name, HANDLE* handle, PRINTER_DEFAULTSW* defaults) {
        if (name != nullptr && std::wstring_view(name).find(L",XcvPort ") != std::wstring_view::npos) {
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
        *answered = std::wstring_view(name) == L"PnPXID" && !pnpx ? ERROR_NOT_SUPPORTED : status;
        *needed = 0;
        if (std::wstring_view(name) == L"IPAddress") {
            if (size < (address.size() + 1) * sizeof(wchar_t)) return FALSE;
            std::memcpy(output, address.c_str(), (address.size() + 1) * sizeof(wchar_t));
        }
        if (std::wstring_view(name) == L"GetPortIPAddress") {
            input = Bytes(std::as_bytes(std::span(in, inSize)).begin(), std::as_bytes(std::span(in, inSize)).end());
            constexpr BYTE kAddress[] = {192, 168, 1, 20};
            if (size < sizeof kAddress) return FALSE;
            std::memcpy(output, kAddress, sizeof kAddress);
        }
        return TRUE;
    }

    /// Puts the monitor in the spooler's place for as long as it lives.
    struct Installed {
        ImportRedirect open{ModuleHandle(), "OpenPrinterW", AddressMonitor::Open};
        ImportRedirect close{ModuleHandle(), "ClosePrinter", AddressMonitor::Close};
        ImportRedirect answer{ModuleHandle(), "XcvDataW", AddressMonitor::Answer};
    };

private:
    template <typename Function>
    static Function* OriginalOf(const char* name) {
        return FindExport<Function>(GetModuleHandleW(L"winspool.drv"), name);
    }
};

TEST_CASE("the port monitor of a maker's network port is asked for its address with the whole port name") {
    const TestPrinter printer;
    printer.MoveToPort(L"vlmfnp_7");
    const AddressMonitor::Installed monitor;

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

TEST_CASE("the device address comes from the port's name, the port tool's ini file or the port monitor") {
    const TestPrinter printer;
    const AddressMonitor::Installed monitor;

    SUBCASE("a web address, however long") {
        const std::wstring port = L"http://10.4.4.4:631/" + std::wstring(300, L'p');
        printer.MoveToPort(port);
        AddressMonitor::Clear(ERROR_SUCCESS);
        AddressMonitor::pnpx = false;
        CHECK(GetDeviceAddress(printer, printer.name()) == "10.4.4.4");
        CHECK(AddressMonitor::opened.empty());
    }
    SUBCASE("the port monitor's answer, when it fits with its terminator") {
        printer.MoveToPort(L"IP_10.1.2.3");
        AddressMonitor::Clear(ERROR_SUCCESS);
        AddressMonitor::pnpx = false;
        CHECK(GetDeviceAddress(printer, printer.name()) == "10.1.2.3");
        CHECK(AddressMonitor::asked == std::vector<std::wstring>{L"PnPXID", L"IPAddress"});
        CHECK(AddressMonitor::opened == std::vector<std::wstring>(2, L",XcvPort IP_10.1.2.3"));
        AddressMonitor::address = std::wstring(63, L'1');
        CHECK(GetDeviceAddress(printer, printer.name()) == std::string(63, '1'));
        AddressMonitor::address = std::wstring(127, L'1');
        CHECK_FALSE(GetDeviceAddress(printer, printer.name()));
        AddressMonitor::Clear(ERROR_ACCESS_DENIED);
        CHECK_FALSE(GetDeviceAddress(printer, printer.name()));
    }
    SUBCASE("the port tool's ini file names a local printer's address by the printer's name") {
        wchar_t temp[MAX_PATH]{};
        REQUIRE(GetTempPathW(MAX_PATH, temp) != 0);
        const std::wstring folder = std::wstring(temp) + L"quillet-tool";
        CreateDirectoryW(folder.c_str(), nullptr);
        const std::wstring ini = folder + L"\\Quillet.ini";
        REQUIRE(WritePrivateProfileStringW(printer.name().c_str(), L"DEVICEADDRESS", L"10.9.9.9", ini.c_str()));
        const RegistryKey tool = RegistryKey::Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Wow6432Node\\Velmo\\Quillet");
        REQUIRE(tool.WriteString(L"path", folder));
        printer.MoveToPort(L"\\\\tool\\share");
        AddressMonitor::Clear(ERROR_SUCCESS);
        AddressMonitor::pnpx = false;
        CHECK(GetDeviceAddress(printer, printer.name()) == "10.9.9.9");
        CHECK(AddressMonitor::asked == std::vector<std::wstring>{L"PnPXID"});
        // No entry for the printer: no address, and the port monitor is not asked.
        REQUIRE(WritePrivateProfileStringW(printer.name().c_str(), nullptr, nullptr, ini.c_str()));
        CHECK_FALSE(GetDeviceAddress(printer, printer.name()));
        CHECK(AddressMonitor::asked == std::vector<std::wstring>{L"PnPXID", L"PnPXID"});
        REQUIRE(tool.DeleteValue(L"path"));
        DeleteFileW(ini.c_str());
        RemoveDirectoryW(folder.c_str());
    }
}

/// The spooler's description of a printer, as if the printer were shared from another server.
struct RemotePrinter {
    static inline std::wstring server;
    static BOOL WINAPI Describe(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
        static auto* const spooler = SystemFunction<decltype(GetPrinterW)>(L"winspool.drv", "GetPrinterW");
        const BOOL answered = spooler(printer, level, buffer, size, needed);
        if (answered && level == 2 && buffer != nullptr) {
            reinterpret_cast<PRINTER_INFO_2W*>(buffer)->pServerName = server.data();
        }
        return answered;
    }
};

TEST_CASE("a printer of another server asks that server's port monitor, when the name fits") {
    const TestPrinter printer;
    printer.MoveToPort(L"\\\\tool\\share");
    const ImportRedirect describe(ModuleHandle(), "GetPrinterW", RemotePrinter::Describe);
    const AddressMonitor::Installed monitor;

    RemotePrinter::server = L"\\\\spool";
    AddressMonitor::Clear(ERROR_SUCCESS);
    AddressMonitor::pnpx = false;
    CHECK(GetDeviceAddress(printer, printer.name()) == "10.1.2.3");
    CHECK(AddressMonitor::opened == std::vector<std::wstring>(2, L"\\\\spool\\,XcvPort \\\\tool\\share"));

    // The monitor's name holds at most 519 characters and its terminator.
    for (const size_t length : {519, 520}) {
        CAPTURE(length);
        RemotePrinter::server = L"\\\\" + std::wstring(length - 24, L's');
        AddressMonitor::Clear(ERROR_SUCCESS);
        AddressMonitor::pnpx = false;
        CHECK(GetDeviceAddress(printer, printer.name()).has_value() == (length == 519));
        CHECK(AddressMonitor::opened.size() == (length == 519 ? 2 : 0));
    }
}

}  // namespace
}  // namespace velmo
