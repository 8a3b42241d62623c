/*
 * Builds a record for each UI add-in from the "Add-Ins" section of its information file, read
 * through the Windows profile functions. The paths come from the context's services at every call
 * and nothing is cached, so counting the add-ins and then reading their table asks for the paths
 * twice.
 */
#include "context/utility/CmGetAddinInfo.h"

#include "context/DriverContext.h"

namespace velmo {
namespace {

constexpr DWORD kShortTextCapacity = 256;
constexpr DWORD kDescriptionCapacity = 512;

struct InterfaceKey {
    const wchar_t* name;
    const wchar_t* ending;
};
constexpr InterfaceKey kInterfaceKeys[] = {
    {L"{BB8A8CB7-910C-4996-8B71-D52A4C817BC0}", L"\n"},
    {L"{77E1121F-EF92-40c3-9811-640DFC95F427}", L"\n"},
    {L"{DF5D9AF5-9413-43D3-B1D6-004F9E0C7C26}", L""},
};

std::wstring ReadText(ZStringView path, const wchar_t* key, DWORD capacity) {
    std::wstring text(capacity, L'\0');
    // The call returns the number of characters copied without the terminating null, so the resize
    // drops the unused rest of the buffer. A capacity of 256 holds 255 characters, and a longer
    // value is cut.
    text.resize(GetPrivateProfileStringW(L"Add-Ins", key, L"", text.data(), capacity, path.c_str()));
    return text;
}

std::wstring ReadInterfaces(ZStringView path) {
    std::wstring list;
    for (const InterfaceKey& key : kInterfaceKeys) {
        // The order of the keys is the order of the lines. A key that the file lacks adds neither
        // a value nor its ending.
        if (const std::wstring value = ReadText(path, key.name, MAX_PATH); !value.empty()) list += value + key.ending;
    }
    return list;
}

}  // namespace

AddinInfoRecord ReadAddinInfo(ZStringView path) {
    return {
        .path = std::wstring(path),
        .productName = ReadText(path, L"ProductName", kShortTextCapacity),
        .version = ReadText(path, L"Version", kShortTextCapacity),
        .copyright = ReadText(path, L"Copyright", kShortTextCapacity),
        .date = ReadText(path, L"Date", kShortTextCapacity),
        .interfaces = ReadInterfaces(path),
        .description = ReadText(path, L"Description", kDescriptionCapacity),
    };
}

std::vector<std::wstring> CmGetAddinInfo::GetAddinPaths() const {
    return context_.services().GetAddinNames();
}

std::vector<AddinInfoRecord> CmGetAddinInfo::GetAddinInfoTable() const {
    std::vector<AddinInfoRecord> table;
    for (const std::wstring& path : GetAddinPaths()) table.push_back(ReadAddinInfo(path));
    return table;
}

}  // namespace velmo
