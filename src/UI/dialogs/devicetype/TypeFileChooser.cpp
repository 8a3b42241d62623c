#include "UI/dialogs/devicetype/TypeFileChooser.h"

#include "UI/framework/CmProc.h"
#include "UI/framework/FileChoice.h"
#include "ids/DeviceTypes.h"

namespace velmo {

std::optional<std::wstring> ChooseTypeFile(const CmProc& dialog, TypeFileUse use, std::wstring_view suggestedName) {
    const DriverContext& context = dialog.context();
    const std::wstring filter =
        BuildFileFilter(context.text(text::TypeFileFilterName), context.text(text::TypeFilePattern));
    const std::wstring folder = DocumentsFolder();
    const std::wstring extension = context.text(text::TypeFileExtension);
    return ChooseFile(dialog, {.use = use == TypeFileUse::Import ? FileUse::Open : FileUse::Save,
                               .filter = filter,
                               .extension = extension,
                               .folder = folder,
                               .suggestedName = suggestedName});
}

}  // namespace velmo
