// The keys of the paper sizes: whether the type hides each, and its margins.

#include "device/paper/PaperSizeTable.h"
#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo::typekeys {

void AddPaperSizeKeys(KeyList& keys) {
    const auto sizes = GetPaperCodeList();
    for (size_t index = 0; index < sizes.size(); ++index) {
        const DevicePaperSize& size = sizes[index];
        if (size.fileWord.empty()) continue;
        const std::wstring key = L"paper-source-settings.paper-size-details.paper-size." + std::wstring(size.fileWord);
        AddSetting(keys, key + L".status", SwitchKey{PaperSizeBit(index, PaperSizeFlag::Hidden), kHideShow});
        AddSetting(keys, key + L".margin.value", MarginKey{size.code});
    }
}

}  // namespace velmo::typekeys
