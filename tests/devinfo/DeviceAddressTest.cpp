#include "device/ScriptedDevice.h"
#include "devinfo/DeviceAddress.h"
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

}  // namespace
}  // namespace velmo
