/*
 * Finds a printer's network address by looking at its port and then choosing one source for it.
 * GetDeviceAddress tries the kinds of port in a fixed order: a port that answers as PnP-X, a URL,
 * a share name on a local printer, and last the port monitor's own answer. Most questions to the
 * monitor pass through AskPortMonitor, which opens the port's Xcv handle and closes nothing over
 * to its callers but the bytes. Each failure becomes an empty optional, and 8-bit addresses pass a
 * common length check.
 */
#include "devinfo/DeviceAddress.h"

#include "base/Bidi.h"
#include "base/Com.h"
#include "base/Registry.h"
#include "base/Text.h"
#include "base/Trace.h"

// clang-format off
#include <wininet.h>
// clang-format on

namespace velmo {
namespace {

constexpr size_t kPortNameCapacity = 260;
constexpr size_t kAddressCapacity = 128;  // with the terminator
constexpr std::wstring_view kPortIpAddressPath = L"\\Printer.Velmo.Qox.LMAttribute:PortIPAddress";

/// The port of the printer and the server that it is on, when it fits.
struct PortOfPrinter {
    std::wstring port;
    std::wstring server;
};

// The strings are copied out because the printer information lives only in this function. A
// printer without a server name gets an empty one, which the callers read as local.
std::optional<PortOfPrinter> ReadPort(const Printer& printer) {
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    if (!info || !info->pPortName) return std::nullopt;
    return PortOfPrinter{info->pPortName, info->pServerName ? info->pServerName : L""};
}

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view start) {
    return text.size() >= start.size() && EqualsIgnoringCase(text.substr(0, start.size()), start);
}

/// An 8-bit text that fits the address buffer with its terminator.
std::optional<std::string> FittingAddress(std::string text) {
    // A text of 127 characters passes and one of 128 is refused, not shortened, since a cut
    // address would name another host.
    if (text.empty() || text.size() >= kAddressCapacity) return std::nullopt;
    return text;
}

std::optional<std::wstring> CrackHost(const std::wstring& url) {
    wchar_t host[kPortNameCapacity] = {};
    // On input the length is the room in `host`, without the terminator; on success the call
    // replaces it with the length of the host it copied.
    URL_COMPONENTSW parts{.dwStructSize = sizeof(URL_COMPONENTSW),
                          .lpszHostName = host,
                          .dwHostNameLength = static_cast<DWORD>(std::size(host) - 1)};
    if (!InternetCrackUrlW(url.c_str(), 0, 0, &parts)) return std::nullopt;
    return std::wstring(host, parts.dwHostNameLength);
}

/// What the maker's port-setting tool keeps for a printer in its ini file.
struct PortToolAddress {
    /// The entry was read but could not be converted to 8-bit text: the port monitor is asked instead.
    bool unconverted = false;
    std::optional<std::string> address;
};

// There are three outcomes: no entry gives an empty result, a failed conversion sets
// `unconverted`, and anything else gives the address if it fits. The ini section is the printer's
// name.
PortToolAddress ReadPortToolAddress(ZStringView printerName) {
    const auto folder =
        RegistryKey::Open(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Wow6432Node\\Velmo\\Quillet\\").ReadString(L"path");
    // 13 is the length of `\Quillet.ini` with its terminator, so the whole path stays within 520
    // characters.
    if (!folder || folder->empty() || folder->size() + 13 >= 520) return {};
    const std::wstring ini = *folder + L"\\Quillet.ini";
    wchar_t address[kPortNameCapacity] = {};
    const DWORD length = GetPrivateProfileStringW(printerName.c_str(), L"DEVICEADDRESS", L"", address,
                                                  static_cast<DWORD>(std::size(address)), ini.c_str());
    if (length == 0) return {};
    std::string converted = WideToAnsi({address, length});
    if (converted.empty()) return {.unconverted = true};
    return {.address = FittingAddress(std::move(converted))};
}

}  // namespace

std::optional<Bytes> AskPortMonitor(const Printer& printer, ZStringView dataName, ByteView input, size_t outputSize) {
    const auto port = ReadPort(printer);
    if (!port || port->port.size() >= kPortNameCapacity) return std::nullopt;
    // A local port `P1` gives `,XcvPort P1`; on server `\\S` it gives `\\S\,XcvPort P1`.
    const std::wstring name =
        port->server.empty() ? L",XcvPort " + port->port : port->server + L"\\,XcvPort " + port->port;
    if (name.size() >= 520) return std::nullopt;
    const OpenedPrinter monitor = OpenedPrinter::Open(name, SERVER_ACCESS_ENUMERATE);
    if (!monitor) return std::nullopt;

    // XcvDataW takes a pointer to writable bytes, so the read-only input is copied.
    Bytes in(input.begin(), input.end());
    Bytes output(outputSize);
    DWORD needed = 0;
    // Starts as a failure, so a monitor that never sets the status is not taken for a success. The
    // return value tells whether the call went through, the status what the monitor made of it;
    // both must be good.
    DWORD status = ERROR_GEN_FAILURE;
    if (!XcvDataW(monitor.handle(), dataName.c_str(), in.empty() ? nullptr : reinterpret_cast<BYTE*>(in.data()),
                  static_cast<DWORD>(in.size()), reinterpret_cast<BYTE*>(output.data()),
                  static_cast<DWORD>(output.size()), &needed, &status) ||
        status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // The buffer keeps its full `outputSize`, whatever `needed` says. GetPortIpAddressViaXcv
    // depends on this when it reads four bytes without checking the size.
    return output;
}

bool IsPnpxPort(const Printer& printer) {
    // Only whether the monitor answers matters; the content is dropped.
    return AskPortMonitor(printer, L"PnPXID", {}, 964).has_value();
}

std::optional<std::wstring> GetPortIpAddressViaXcv(const Printer& printer) {
    TraceScope trace;
    const auto port = ReadPort(printer);
    if (!port || !StartsWithIgnoringCase(port->port, L"VLMFNP")) return std::nullopt;
    std::wstring buffer = port->port;
    // The monitor gets the port name in a fixed field of 260 wide characters, padded with zeros. A
    // longer name would be cut here, but AskPortMonitor refuses such a port anyway.
    buffer.resize(kPortNameCapacity, L'\0');
    const auto answer = AskPortMonitor(printer, L"GetPortIPAddress", std::as_bytes(std::span(buffer)), 4);
    if (!answer) return std::nullopt;
    const auto byte = [&answer](size_t index) { return static_cast<unsigned>((*answer)[index]); };
    return Format(L"%u.%u.%u.%u", byte(0), byte(1), byte(2), byte(3));
}

std::optional<std::string> GetPortIpAddressViaBidi(ZStringView printerName) {
    if (printerName.empty()) return std::nullopt;
    // The address may be asked on any thread of the host, and the channel's objects need COM.
    const ComApartment apartment;
    if (!apartment.usable()) return std::nullopt;
    // Declared after the apartment, so it is destroyed first, while COM is still usable.
    const BidiConnection connection(printerName);
    const auto answer = connection.Send(BIDI_ACTION_GET, std::wstring(kPortIpAddressPath));
    if (!answer || answer->size() != 1) return std::nullopt;
    const BidiValue& value = answer->front();
    // The single value must be the one asked for, a string, and neither empty nor longer than 128
    // bytes.
    if (value.schema != kPortIpAddressPath || value.type != BIDI_STRING || value.data.empty() ||
        value.data.size() > 128) {
        return std::nullopt;
    }
    return FittingAddress(WideToAnsi(WideTextFromBytes(value.data)));
}

std::optional<std::string> ExtractUrlHost(std::wstring_view portName) {
    if (!StartsWithIgnoringCase(portName, L"http://") && !StartsWithIgnoringCase(portName, L"https://")) {
        return std::nullopt;
    }
    auto host = CrackHost(std::wstring(portName));
    if (!host) {
        // The search for the slash starts behind `://`, or it would stop at the slashes of the
        // scheme. Without a later slash the whole name is kept.
        const size_t scheme = portName.find(L"://") + 3;
        std::wstring text(portName.substr(0, portName.find(L'/', scheme)));
        if (text.empty() || text.size() >= kPortNameCapacity) return std::nullopt;
        if (const size_t zone = text.find(L'%'); zone != std::wstring::npos && text.find(L'[') != std::wstring::npos) {
            text = text.substr(0, zone) + L"]";
        }
        host = CrackHost(text);
    }
    if (!host || host->empty()) return std::nullopt;
    return FittingAddress(WideToAnsi(*host));
}

std::optional<std::string> GetDeviceAddress(const Printer& printer, ZStringView printerName) {
    TraceScope trace;
    const auto port = ReadPort(printer);
    if (!port) return std::nullopt;
    // Asked first, whatever the port is called; when it is such a port, the Bidi answer is final
    // even if empty.
    if (IsPnpxPort(printer)) return GetPortIpAddressViaBidi(printerName);
    if (StartsWithIgnoringCase(port->port, L"http://") || StartsWithIgnoringCase(port->port, L"https://")) {
        return ExtractUrlHost(port->port);
    }
    if (port->port.starts_with(L"\\\\") && port->server.empty()) {
        PortToolAddress kept = ReadPortToolAddress(printerName);
        // A missing or overlong entry ends the search with no address. Only an entry that could
        // not be converted goes on to the port monitor.
        if (!kept.unconverted) return std::move(kept.address);
    }
    const auto answer = AskPortMonitor(printer, L"IPAddress", {}, kAddressCapacity);
    if (!answer) return std::nullopt;
    return FittingAddress(WideToAnsi(WideTextFromBytes(*answer)));
}

}  // namespace velmo
