#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Printer.h"

namespace velmo {

/// Asks the port monitor of the printer's port for `dataName` with XcvData. The answer's bytes when the call
/// succeeded and the monitor reported no error; nothing otherwise.
[[nodiscard]] std::optional<Bytes> AskPortMonitor(const Printer& printer, ZStringView dataName, ByteView input,
                                                  size_t outputSize);

/// True when the printer's port is one of the web services for devices.
[[nodiscard]] bool IsPnpxPort(const Printer& printer);

/// The IPv4 address that the maker's port monitor keeps for the printer's port, as dotted text; nothing for a port of
/// another monitor.
[[nodiscard]] std::optional<std::wstring> GetPortIpAddressViaXcv(const Printer& printer);

/// The address that the language monitor knows for the port, 8-bit, at most 127 characters.
[[nodiscard]] std::optional<std::string> GetPortIpAddressViaBidi(ZStringView printerName);

/// The host of a port named by a URL, 8-bit; an IPv6 address loses its zone. Nothing for another port name.
[[nodiscard]] std::optional<std::string> ExtractUrlHost(std::wstring_view portName);

/// The device's network address, 8-bit and at most 127 characters, from the port's name, the maker's port-setting
/// tool or the port monitor. Nothing when none of them knows it.
[[nodiscard]] std::optional<std::string> GetDeviceAddress(const Printer& printer, ZStringView printerName);

}  // namespace velmo
