// A download module that answers from the printer's device over the bidirectional channel, as the scripted device
// serves it: the form of handle N is the device's form entry N, with its name and its data. It checks what it is
// handed: the version and size of its entry table, a printer that it was given before a form is read and given up
// after, the size of an answer, and the form's name among the request's parameters; it refuses anything else.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>

#include "base/Bidi.h"
#include "base/Bytes.h"
#include "base/Text.h"
#include "devinfo/module/CodedRequests.h"

namespace {

constexpr uint32_t kEntryVersion = 256;
constexpr uint32_t kEntryTableSize = sizeof(velmo::coded::DownloadEntries);
/// The answer of a form request of the interface version that carries the form's further fields.
constexpr uint32_t kFormAnswerSize = 3232;
constexpr size_t kDataAt = 160;
constexpr std::wstring_view kFormList = L"\\Printer.Velmo.Qox.Resource.Form.FormEntry.";

/// The printer that the module was given and that was not given up yet. It is kept in the process's environment, so
/// that a caller that unloads the module without giving the printer up is found out at its next call.
constexpr wchar_t kTakenPrinter[] = L"VlxTobraTakenPrinter";

std::wstring TakenPrinter() {
    wchar_t name[MAX_PATH]{};
    const DWORD length = GetEnvironmentVariableW(kTakenPrinter, name, MAX_PATH);
    return length != 0 && length < MAX_PATH ? std::wstring(name, length) : std::wstring();
}

/// The value of exactly this path of the printer's device; a null value when it has none.
velmo::BidiValue GetOne(const std::wstring& printer, const std::wstring& path) {
    const velmo::BidiConnection connection(printer);
    for (velmo::BidiValue& value : connection.Send(BIDI_ACTION_GET, path).value_or(std::vector<velmo::BidiValue>{})) {
        if (value.schema == path) return std::move(value);
    }
    return {};
}

/// Takes the printer when its device is there: 1. A printer that it holds already is refused.
int32_t TakePrinter(const wchar_t* printerName) {
    if (printerName == nullptr || !TakenPrinter().empty() || !velmo::BidiConnection(printerName).bound()) return 0;
    SetEnvironmentVariableW(kTakenPrinter, printerName);
    return 1;
}

int32_t GiveUpPrinter(const wchar_t* printerName) {
    if (printerName == nullptr || TakenPrinter() != printerName) return -1;
    SetEnvironmentVariableW(kTakenPrinter, nullptr);
    return 0;
}

int32_t ReadList(uint32_t, void*, uint32_t*, uint32_t) {
    return -1;
}

/// The form of `handle` of the one printer that the module holds: its number, name and data. -1 for a call out of
/// order or of the wrong size, -2 for a form that the device does not have or whose name the request does not give.
int32_t ReadForm(uint32_t handle, const void* parameters, void* answer, uint32_t size) {
    const std::wstring printer = TakenPrinter();
    if (printer.empty() || parameters == nullptr || answer == nullptr || size != kFormAnswerSize) return -1;
    const std::wstring entry = std::wstring(kFormList) + std::to_wstring(handle) + L':';
    const velmo::BidiValue name = GetOne(printer, entry + L"NameString");
    const velmo::BidiValue data = GetOne(printer, entry + L"Data");
    if (name.type != BIDI_STRING || data.type != BIDI_BLOB) return -2;
    const std::string text = velmo::WideToAnsi(velmo::WideTextFromBytes(name.data));
    char asked[64]{};
    std::memcpy(asked, parameters, sizeof(asked));
    if (text.size() >= sizeof(asked) || std::string_view(asked, strnlen(asked, sizeof(asked))) != text) return -2;

    auto* bytes = static_cast<std::byte*>(answer);
    std::memset(bytes, 0, size);
    const auto number = static_cast<uint16_t>(handle);
    std::memcpy(bytes, &number, sizeof(number));
    std::memcpy(bytes + 2, text.data(), text.size());
    // The data begins with its length, which counts itself.
    const size_t kept = std::min<size_t>(data.data.size(), size - kDataAt - sizeof(uint32_t));
    const auto length = static_cast<uint32_t>(kept + sizeof(uint32_t));
    std::memcpy(bytes + kDataAt, &length, sizeof(length));
    std::memcpy(bytes + kDataAt + sizeof(length), data.data.data(), kept);
    return 0;
}

int32_t ReadState(void*) {
    return -1;
}

int32_t OpenRequest(void*, void*) {
    return -1;
}

}  // namespace

/// Fills the table of seven functions for version 256 and a table of 56 bytes; anything else is refused and the
/// table left as it was.
extern "C" int32_t FB_GetEntryPoints(uint32_t version, uint32_t size, velmo::coded::DownloadEntries* table) {
    if (version != kEntryVersion || size != kEntryTableSize || table == nullptr) return -1;
    *table = {nullptr, TakePrinter, GiveUpPrinter, ReadList, ReadForm, ReadState, OpenRequest};
    return 0;
}
