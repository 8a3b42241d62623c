#include "devinfo/DeviceText.h"

#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {
namespace {

unsigned CodePageOf(DeviceCharset charset) {
    switch (charset) {
    case DeviceCharset::Latin1: return 28591;
    case DeviceCharset::ShiftJis: return 932;
    case DeviceCharset::Korean: return 949;
    case DeviceCharset::Utf8: return CP_UTF8;
    case DeviceCharset::Chinese: return 54936;
    case DeviceCharset::Big5: return 950;
    default: return CP_ACP;
    }
}

}  // namespace

std::wstring ConvertDeviceText(std::string_view text, DeviceCharset charset) {
    return MultiByteToWide(text, CodePageOf(charset));
}

}  // namespace velmo
