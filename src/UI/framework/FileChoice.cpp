/*
 * Shows the system's open or save dialog and returns the chosen path. One loop runs the dialog,
 * turns its error code into a message on the calling page, and asks again only where another name
 * can help. The path buffer lives outside the loop: the dialog reads the offered name from it and
 * writes the choice back into it.
 */
#include "UI/framework/FileChoice.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "UI/framework/CmProc.h"
#include "base/Text.h"

namespace velmo {

std::wstring DocumentsFolder() {
    wchar_t folder[MAX_PATH]{};
    return SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder)) ? folder : L"";
}

std::optional<std::wstring> ChooseFile(const CmProc& dialog, const FileChoice& choice) {
    // The views need not end in a null, which the dialog wants. A translation may part a filter's texts with a
    // vertical line, as resource texts cannot hold a null.
    std::wstring filter(choice.filter);
    // "Forms|*.frm|" becomes two texts that each end in a null, and the string's own terminator is
    // the second null that closes the list.
    std::ranges::replace(filter, L'|', L'\0');
    const std::wstring extension(choice.extension);
    const std::wstring folder(choice.folder);
    wchar_t path[MAX_PATH + 1]{};
    // `copy` writes no null. At most 259 characters are taken, so the zeroed array always ends the
    // name.
    choice.suggestedName.copy(path, std::min(choice.suggestedName.size(), size_t{MAX_PATH - 1}));

    const bool opening = choice.use == FileUse::Open;
    while (true) {
        OPENFILENAMEW request{.lStructSize = sizeof(request),
                              .hwndOwner = dialog.window(),
                              .lpstrFilter = filter.empty() ? nullptr : filter.c_str(),
                              .nFilterIndex = 1,
                              .lpstrFile = path,
                              .nMaxFile = MAX_PATH,
                              .lpstrInitialDir = folder.empty() ? nullptr : folder.c_str(),
                              .Flags = OFN_HIDEREADONLY | OFN_LONGNAMES | OFN_NOCHANGEDIR | OFN_EXPLORER |
                                       OFN_PATHMUSTEXIST | (opening ? OFN_FILEMUSTEXIST : OFN_OVERWRITEPROMPT),
                              .lpstrDefExt = extension.empty() ? nullptr : extension.c_str()};
        if (opening ? GetOpenFileNameW(&request) : GetSaveFileNameW(&request)) return std::wstring(path);

        switch (CommDlgExtendedError()) {
        // Code 0 means that the user closed or cancelled the dialog, which is no error and gets no
        // message.
        case 0: return std::nullopt;
        case FNERR_BUFFERTOOSMALL: dialog.ShowMessage(MessageId::FilePathTooLong); break;
        case FNERR_INVALIDFILENAME: dialog.ShowMessage(MessageId::FileNameInvalid); break;
        default: dialog.ShowMessage(MessageId::FileDialogFailed); return std::nullopt;
        }
        // The rejected name must go, or the dialog would start from it and could fail again at
        // once. The suggested name is not offered a second time.
        path[0] = L'\0';
    }
}

}  // namespace velmo
