#include "devinfo/DeviceText.h"

#include <doctest/doctest.h>

#include <array>
#include <string>

#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {
namespace {

TEST_CASE("a device text is converted by the code page of its name code, and an unknown code says so") {
    const struct {
        uint32_t code;
        std::string_view text;
        std::wstring_view expected;
        bool known;
    } cases[] = {
        {1010, "\xC3\xA9t\xC3\xA9", L"\u00E9t\u00E9", true},
        {4, "\xE9", L"\u00E9", true},
        {17, "\x82\xA0", L"\u3042", true},
        {34, "\xB0\xA1", L"\uAC00", true},
        {2026, "\xA4\x40", L"\u4E00", true},
        {0, "Tray", L"Tray", true},
        {3, "Tray", L"Tray", true},
        {5, "Tray", L"Tray", false},
        {1010, "", L"", true},
    };
    for (const auto& c : cases) {
        CAPTURE(c.code);
        std::array<wchar_t, 260> out;
        out.fill(L'#');
        CHECK(DeviceTextToWide(out, c.text, DeviceCharset{c.code}) == c.known);
        CHECK(std::wstring_view(out.data()) == c.expected);
    }
    // Wine converts nothing from GB18030, which both of its name codes choose.
    CHECK(GetCodePageForLanguage(DeviceCharset{33}) == 54936);
    CHECK(GetCodePageForLanguage(DeviceCharset{2025}) == 54936);
    CHECK(GetCodePageForLanguage(DeviceCharset{5}) == CP_ACP);
}

TEST_CASE("a device text that does not fit is cut and ended, and nothing is written where nothing can be") {
    std::array<wchar_t, 260> out;
    out.fill(L'#');
    CHECK_FALSE(DeviceTextToWide(out, std::string(300, 'a'), DeviceCharset::Utf8));
    CHECK(std::wstring_view(out.data()) == std::wstring(259, L'a'));

    CHECK(DeviceTextToWide(out, std::string(259, 'b'), DeviceCharset::Utf8));
    CHECK(std::wstring_view(out.data()) == std::wstring(259, L'b'));

    // A text that the code page cannot convert is a failure, and leaves the buffer as it was. Wine converts nothing
    // from GB18030, so any text in it stands for one.
    out.fill(L'#');
    CHECK_FALSE(DeviceTextToWide(out, "Tray", DeviceCharset::Gb18030));
    CHECK(out[0] == L'#');

    CHECK_FALSE(DeviceTextToWide(out, std::string_view(), DeviceCharset::Utf8));
    CHECK_FALSE(DeviceTextToWide(std::span<wchar_t>(), "Tray", DeviceCharset::Utf8));
    CHECK(out[0] == L'#');

    CHECK(ConvertDeviceText("\xC3\xA9t\xC3\xA9", DeviceCharset::Utf8) == L"\u00E9t\u00E9");
    CHECK(ConvertDeviceText(std::string(300, 'c'), DeviceCharset{5}) == std::wstring(300, L'c'));
}

}  // namespace
}  // namespace velmo
