// The least that a driver can do for the two calls that applications make most: copy the settings record, and answer
// fixed lists. The bench measures the real driver against it in the same run, so that Wine's and the machine's share
// of a call is seen apart from the driver's.

#include <algorithm>
#include <array>
#include <cstring>
#include <cwchar>

#include "base/PrinterInterface.h"

namespace velmo {
namespace {

/// As large as a record of the real driver, so that copying costs the same.
constexpr WORD kPrivateSize = 4096;

struct FloorRecord {
    DEVMODEW dm{.dmSpecVersion = DM_SPECVERSION,
                .dmSize = sizeof(DEVMODEW),
                .dmDriverExtra = kPrivateSize,
                .dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES,
                .dmOrientation = DMORIENT_PORTRAIT,
                .dmPaperSize = DMPAPER_A4,
                .dmCopies = 1};
    std::array<std::byte, kPrivateSize> extra{};
};

const FloorRecord kDefaults;

constexpr std::array<WORD, 5> kPapers{DMPAPER_A4, DMPAPER_LETTER, DMPAPER_A3, DMPAPER_A5, DMPAPER_LEGAL};
constexpr std::array<WORD, 3> kBins{DMBIN_AUTO, DMBIN_MANUAL, DMBIN_UPPER};

/// Copies `rows` of `width` characters each, the unused ones zero, and returns their number.
template <size_t Width, size_t Count>
DWORD AnswerNames(const std::array<const wchar_t*, Count>& names, void* output) {
    if (output != nullptr) {
        auto* rows = static_cast<wchar_t(*)[Width]>(output);
        for (size_t row = 0; row < Count; ++row) {
            std::ranges::fill(rows[row], L'\0');
            std::copy_n(names[row], std::wcslen(names[row]), rows[row]);
        }
    }
    return static_cast<DWORD>(Count);
}

template <size_t Count>
DWORD AnswerWords(const std::array<WORD, Count>& words, void* output) {
    if (output != nullptr) std::ranges::copy(words, static_cast<WORD*>(output));
    return static_cast<DWORD>(Count);
}

}  // namespace
}  // namespace velmo

using namespace velmo;

LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM parameter) {
    if (info != nullptr) return -1;
    const auto& header = *reinterpret_cast<DOCUMENTPROPERTYHEADER*>(parameter);
    constexpr DWORD kSize = sizeof(FloorRecord);
    if (header.fMode == 0 || header.pdmOut == nullptr) return kSize;

    const bool ownInput = (header.fMode & DM_IN_BUFFER) && header.pdmIn != nullptr &&
                          header.pdmIn->dmSize == sizeof(DEVMODEW) && header.pdmIn->dmDriverExtra == kPrivateSize;
    const void* source = ownInput ? static_cast<const void*>(header.pdmIn) : &kDefaults;
    std::memcpy(header.pdmOut, source, kSize);
    return IDOK;
}

DWORD WINAPI DrvDeviceCapabilities(HANDLE, PWSTR, WORD capability, PVOID output, PDEVMODEW) {
    switch (capability) {
    case DC_PAPERS: return AnswerWords(kPapers, output);
    case DC_PAPERNAMES: return AnswerNames<64>(std::array{L"A4", L"Letter", L"A3", L"A5", L"Legal"}, output);
    case DC_BINS: return AnswerWords(kBins, output);
    case DC_BINNAMES: return AnswerNames<24>(std::array{L"Automatic", L"Manual feed", L"Tray 1"}, output);
    case DC_COLORDEVICE:
    case DC_COPIES: return 1;
    default: return 0;
    }
}
