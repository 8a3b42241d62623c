/*
 * Keeps the overlay files a user chose for a printer in two lists under HKEY_CURRENT_USER, and
 * reads the form header that tells a form's paper. `Load` fills the lists from the registry,
 * `Register` changes them in memory, and nothing reaches the registry until `Store` runs. Entries
 * pass through `Terminated` on their way into a list, so the code that compares or shows them can
 * rely on ended texts. The header functions are separate from the lists: they take a settings
 * record and find the form in a file or in the device.
 */
#include "settings/overlays/Overlay.h"

#include <commdlg.h>

#include <algorithm>
#include <cstring>

#include "base/Handles.h"
#include "base/Registry.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/paper/PaperSizeList.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/PdlRegistry.h"
#include "devinfo/module/DownloadModule.h"
#include "ids/Overlay.h"

namespace velmo {
namespace {

constexpr std::wstring_view kUserKey = L"Overlays";
constexpr ZStringView kListValues[] = {L"UseList", L"CreateList"};
constexpr std::wstring_view kExtension = L"ovl";

/// Empty for a pseudo handle, whose lists last only as long as the context.
std::optional<std::wstring> UserKeyPath(const DriverContext& context) {
    if (context.printer().isPseudo()) return std::nullopt;
    return BuildPdlKeyPath(context.driverData().pdl.code, context.printerName(), kUserKey);
}

bool HasPath(const OverlayEntry& entry) {
    return entry.path[0] != L'\0';
}

/// The entry with both texts ended within their fields.
OverlayEntry Terminated(OverlayEntry entry) {
    entry.title[std::size(entry.title) - 1] = L'\0';
    entry.path[std::size(entry.path) - 1] = L'\0';
    return entry;
}

}  // namespace

void Overlay::Load() {
    const auto path = UserKeyPath(context_);
    const RegistryKey key = path ? RegistryKey::Open(HKEY_CURRENT_USER, *path) : RegistryKey();
    for (size_t index = 0; index < lists_.size(); ++index) {
        std::vector<OverlayEntry>& list = lists_[index];
        list.clear();
        // A missing key or value leaves the list empty, since it was cleared just before; a second
        // `Load` therefore never doubles entries.
        const auto stored = key ? key.ReadBytes(kListValues[index]) : std::nullopt;
        if (!stored) continue;
        for (size_t row = 0; row < kMaxEntries; ++row) {
            // Rows lie 512 bytes apart with no count stored: the end of the data ends the list. A
            // value of 1024 bytes gives rows at 0 and 512, and the read at 1024 stops the loop.
            const auto entry = LoadAt<OverlayEntry>(*stored, row * sizeof(OverlayEntry));
            if (!entry) break;
            if (HasPath(*entry)) list.push_back(Terminated(*entry));
        }
    }
}

bool Overlay::Store() const {
    const auto path = UserKeyPath(context_);
    // Having no path is a success for a pseudo printer, which has nothing to keep, and a failure
    // for any other.
    if (!path) return context_.printer().isPseudo();
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, *path);
    bool stored = static_cast<bool>(key);
    for (size_t index = 0; stored && index < lists_.size(); ++index) {
        Bytes rows;
        for (const OverlayEntry& entry : lists_[index]) Append(rows, entry);
        // An empty list is written too, as a value without bytes, so that rows stored earlier do
        // not come back. The first failure ends the loop, and a list already written stays
        // written.
        stored = key.WriteBinary(kListValues[index], rows);
    }
    return stored;
}

bool Overlay::Register(OverlayList which, const OverlayEntry& given) {
    // A copy, because `given` may refer to an element of this same list, which the erase below
    // would move or destroy.
    const OverlayEntry entry = Terminated(given);
    if (!HasPath(entry)) return false;
    std::vector<OverlayEntry>& list = lists_[Index(which)];
    std::erase_if(
        list, [&](const OverlayEntry& old) { return EqualsIgnoringCase(FieldText(old.path), FieldText(entry.path)); });
    list.insert(list.begin(), entry);
    // With five entries and a new path the insert makes six and the last, oldest one goes. A path
    // already listed was erased first, so the list does not grow.
    if (list.size() > kMaxEntries) list.resize(kMaxEntries);
    return true;
}

std::wstring Overlay::fileFilter() const {
    const std::wstring pattern = std::wstring(L"*.").append(kExtension);
    return BuildFileFilter(context_.text(text::OverlayFiles) + L" (" + pattern + L")", pattern);
}

std::wstring Overlay::defaultExtension() const {
    return std::wstring(kExtension);
}

bool Overlay::IsUsableFile(std::wstring_view path, OverlayMode mode) {
    const std::wstring file(path);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so it must be ruled
    // out before the bit is tested.
    const bool isFolder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    switch (mode) {
    case OverlayMode::UseForm: return attributes != INVALID_FILE_ATTRIBUTES && !isFolder;
    case OverlayMode::CreateForm: {
        if (isFolder) return false;
        const size_t slash = file.find_last_of(L"\\/");
        if (slash == std::wstring::npos) return false;
        // The slash stays in the folder's name: for "C:\a.ovl" this asks about "C:\", the root,
        // while "C:" would mean the current folder of that drive. The file itself need not exist.
        const DWORD folder = GetFileAttributesW(file.substr(0, slash + 1).c_str());
        return folder != INVALID_FILE_ATTRIBUTES && (folder & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }
    default: return false;
    }
}

namespace {

/// The header of a form that the device keeps: the first bytes of its data, after the 32-bit length that begins the
/// data and counts itself.
std::optional<OverlayFileHeader> ReadKeptFormHeader(const OverlaySettings& overlay, ZStringView printerName) {
    std::array<char, 64> name{};
    std::memcpy(name.data(), overlay.formName, name.size());
    // The inner cast keeps 16 bits, so a negative number is not sign-extended: -1 is passed as
    // 65535.
    const auto form = ReadFormThroughDownloadModule(
        printerName, static_cast<uint32_t>(static_cast<uint16_t>(overlay.formNumber)), name);
    if (!form) return std::nullopt;
    const ByteView data(form->data);
    const uint32_t length = LoadAt<uint32_t>(data).value_or(0);
    OverlayFileHeader header{};
    // The length must cover itself and the header, 4 + 387 = 391 bytes, and must not exceed the
    // data received. Data too short to hold a length counts as 0 and fails here too.
    if (length < sizeof(uint32_t) + sizeof(header) || length > data.size()) return std::nullopt;
    CopyBytes(WritableBytesOf(header), data.subspan(sizeof(uint32_t), sizeof(header)));
    return header;
}

}  // namespace

std::optional<OverlayFileHeader> Overlay::ReadFileHeader(const WorkingSettingsRecord& record, ZStringView printerName) {
    if (record.overlay.formStore != 0) return ReadKeptFormHeader(record.overlay, printerName);
    return ReadFormFileHeader(record);
}

std::optional<OverlayFileHeader> Overlay::ReadFormFileHeader(const WorkingSettingsRecord& record) {
    const std::wstring path = AnsiToWide(FieldText(record.overlay.path));
    if (path.empty()) return std::nullopt;
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null; it is turned into
    // null so that the test of `file` below catches it.
    const UniqueKernelHandle file(
        NullIfInvalid(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr)));
    OverlayFileHeader header{};
    DWORD read = 0;
    // ReadFile succeeds on a file that is too short, so the number of bytes read has to be
    // compared as well.
    if (!file || !ReadFile(file.get(), &header, sizeof(header), &read, nullptr) || read != sizeof(header)) {
        return std::nullopt;
    }
    return header;
}

std::wstring Overlay::FormatFileInfo(const OverlayFileHeader& header) const {
    const PaperSizeEntry* paper = FindPaper(context_.core().paperSizes(), header.paper);
    // A listed paper with an empty name is treated like an unlisted one. The measures then lose
    // their tenths: 2159 by 2794 becomes "215 x 279 mm".
    std::wstring size = paper ? std::wstring(FieldText(paper->name)) : std::wstring();
    if (size.empty()) {
        // A form made on a paper that this printer does not list: its measures, in millimetres.
        size = std::to_wstring(header.width / 10) + L" x " + std::to_wstring(header.length / 10) + L" mm";
    }
    return context_.text(text::OverlayFilePaper) + L" " + size + L"\r\n" + context_.text(text::OverlayFileOrientation) +
           L" " + context_.text(header.landscape != 0 ? text::OverlayLandscape : text::OverlayPortrait) + L"\r\n";
}

OverlayEntry MakeOverlayEntry(std::wstring_view path) {
    OverlayEntry entry{};
    // A fresh entry is returned, so that nothing of a path that did not fit is handed on.
    if (path.empty() || !CopyText(entry.path, path)) return OverlayEntry{};
    // GetFileTitleW returns 0 on success. Otherwise the title is the part after the last slash, or
    // the whole path without one; it fits, since the title field is as long as the path field.
    if (GetFileTitleW(entry.path, entry.title, static_cast<WORD>(std::size(entry.title))) != 0) {
        const size_t slash = path.find_last_of(L"\\/");
        CopyText(entry.title, path.substr(slash == std::wstring_view::npos ? 0 : slash + 1));
    }
    return entry;
}

}  // namespace velmo
