/*
 * Converts names between the character sets of a device and UTF-16, with one table giving the
 * Windows code page for both directions. DeviceTextToWide fills a buffer of the caller and tells
 * whether the text is whole, ConvertDeviceText gives it a buffer that is large enough, and
 * ConvertToDeviceText shortens a name until it fits a byte limit.
 */
#include "devinfo/DeviceText.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {
namespace {

struct NameCodePage {
    DeviceCharset code;
    unsigned codePage;
};

// Unknown has a row of its own, so a text marked with it counts as having a known name code; only
// a number without a row does not.
constexpr std::array kNameCodePages{
    NameCodePage{DeviceCharset::Unknown, CP_ACP}, NameCodePage{DeviceCharset::System, CP_ACP},
    NameCodePage{DeviceCharset::Latin1, 28591},   NameCodePage{DeviceCharset::ShiftJis, 932},
    NameCodePage{DeviceCharset::Gb18030, 54936},  NameCodePage{DeviceCharset::Chinese, 54936},
    NameCodePage{DeviceCharset::Korean, 949},     NameCodePage{DeviceCharset::Utf8, CP_UTF8},
    NameCodePage{DeviceCharset::Big5, 950},
};

const NameCodePage* FindNameCodePage(DeviceCharset code) {
    const auto row = std::ranges::find(kNameCodePages, code, &NameCodePage::code);
    return row == kNameCodePages.end() ? nullptr : &*row;
}

}  // namespace

unsigned GetCodePageForLanguage(DeviceCharset charset) {
    const NameCodePage* row = FindNameCodePage(charset);
    return row != nullptr ? row->codePage : CP_ACP;
}

bool DeviceTextToWide(std::span<wchar_t> out, std::string_view text, DeviceCharset code) {
    if (out.empty() || text.data() == nullptr) return false;
    const bool known = FindNameCodePage(code) != nullptr;
    const unsigned codePage = GetCodePageForLanguage(code);
    const int bytes = static_cast<int>(std::min<size_t>(text.size(), INT32_MAX));
    // The length with the zero that ends it; an empty text is the zero alone.
    const auto convert = [&](wchar_t* buffer, int size) {
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): sized
        return bytes == 0 ? 0 : MultiByteToWideChar(codePage, 0, text.data(), bytes, buffer, size);
    };
    const int needed = convert(nullptr, 0);
    if (bytes != 0 && needed <= 0) return false;
    const size_t length = static_cast<size_t>(needed) + 1;
    // Three converted units need a length of 4: a buffer of 4 takes them all, while one of 3 gets
    // two units and the zero.
    if (length <= out.size()) {
        if (convert(out.data(), needed) != needed) return false;
        out[length - 1] = L'\0';
        return known;
    }
    // MultiByteToWideChar fails on a buffer that is too small, so the text is converted whole
    // first and then cut.
    std::wstring whole(static_cast<size_t>(needed), L'\0');
    if (convert(whole.data(), needed) != needed) return false;
    std::copy_n(whole.begin(), out.size() - 1, out.begin());
    out.back() = L'\0';
    return false;
}

std::wstring ConvertDeviceText(std::string_view text, DeviceCharset charset) {
    // No code page gives more UTF-16 units than the text has bytes.
    std::wstring converted(text.size() + 1, L'\0');
    // The result is ignored because it is also false for an unknown name code, whose text is still
    // wanted. After a failed conversion the buffer holds only zeros and the name comes out empty.
    DeviceTextToWide(converted, text, charset);
    converted.resize(std::wstring_view(converted.c_str()).size());
    return converted;
}

std::string ConvertToDeviceText(std::wstring_view text, DeviceCharset charset, size_t limit) {
    const unsigned codePage = GetCodePageForLanguage(charset);
    text = text.substr(0, limit);  // every unit takes at least a byte
    // With a limit of 5 bytes, three characters of two bytes each make 6, so the last is dropped
    // and 4 bytes are returned.
    for (; !text.empty(); text.remove_suffix(1)) {
        std::string converted = WideToMultiByte(text, codePage);
        if (!converted.empty() && converted.size() <= limit) return converted;
    }
    return {};
}

}  // namespace velmo
