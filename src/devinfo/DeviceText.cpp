#include "devinfo/DeviceText.h"

#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {

unsigned GetCodePageForLanguage(DeviceCharset charset) {
    switch (charset) {
    case DeviceCharset::Latin1: return 28591;
    case DeviceCharset::ShiftJis: return 932;
    case DeviceCharset::Gb18030:
    case DeviceCharset::Chinese: return 54936;
    case DeviceCharset::Korean: return 949;
    case DeviceCharset::Utf8: return CP_UTF8;
    case DeviceCharset::Big5: return 950;
    default: return CP_ACP;
    }
}

std::wstring ConvertDeviceText(std::string_view text, DeviceCharset charset) {
    return MultiByteToWide(text, GetCodePageForLanguage(charset));
}

std::string ConvertToDeviceText(std::wstring_view text, DeviceCharset charset, size_t limit) {
    const unsigned codePage = GetCodePageForLanguage(charset);
    text = text.substr(0, limit);  // every unit takes at least a byte
    for (; !text.empty(); text.remove_suffix(1)) {
        std::string converted = WideToMultiByte(text, codePage);
        if (!converted.empty() && converted.size() <= limit) return converted;
    }
    return {};
}

}  // namespace velmo
