#include "UI/dialogs/devicetype/TypeFileChooser.h"

#include <commdlg.h>
#include <shlobj.h>

#include "UI/framework/CmProc.h"
#include "ids/DeviceTypes.h"

namespace velmo {
namespace {

std::wstring DocumentsFolder() {
    wchar_t folder[MAX_PATH]{};
    return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder)) ? folder : L"";
}

/// The file dialog's list of types: a name and a pattern, each ended by a NUL, and one NUL more.
std::wstring TypeFileFilter(const DriverContext& context) {
    std::wstring filter = context.text(text::TypeFileFilterName);
    filter += L'\0';
    filter += context.text(text::TypeFilePattern);
    filter += L'\0';
    return filter;
}

}  // namespace

std::optional<std::wstring> ChooseTypeFile(const CmProc& dialog, TypeFileUse use, std::wstring_view suggestedName) {
    const std::wstring filter = TypeFileFilter(dialog.context());
    const std::wstring folder = DocumentsFolder();
    const std::wstring extension = dialog.context().text(text::TypeFileExtension);
    wchar_t path[MAX_PATH + 1]{};
    suggestedName.copy(path, std::min(suggestedName.size(), size_t{MAX_PATH - 1}));

    while (true) {
        OPENFILENAMEW choice{
            .lStructSize = sizeof(choice),
            .hwndOwner = dialog.window(),
            .lpstrFilter = filter.c_str(),
            .nFilterIndex = 1,
            .lpstrFile = path,
            .nMaxFile = MAX_PATH,
            .lpstrInitialDir = folder.empty() ? nullptr : folder.c_str(),
            .Flags = OFN_HIDEREADONLY | OFN_LONGNAMES |
                     (use == TypeFileUse::Import ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST),
            .lpstrDefExt = extension.c_str()};
        const BOOL chosen = use == TypeFileUse::Import ? GetOpenFileNameW(&choice) : GetSaveFileNameW(&choice);
        if (chosen) return std::wstring(path);

        switch (CommDlgExtendedError()) {
        case 0: return std::nullopt;
        case FNERR_BUFFERTOOSMALL: dialog.ShowMessage(MessageId::FilePathTooLong); break;
        case FNERR_INVALIDFILENAME: dialog.ShowMessage(MessageId::FileNameInvalid); break;
        default: dialog.ShowMessage(MessageId::FileDialogFailed); return std::nullopt;
        }
        path[0] = L'\0';
    }
}

}  // namespace velmo
