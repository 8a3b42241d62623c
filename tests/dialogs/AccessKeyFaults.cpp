#include "dialogs/AccessKeyFaults.h"

#include <array>
#include <cwctype>
#include <map>
#include <optional>

#include "base/Text.h"

namespace velmo {
namespace {

/// The text as the window holds it, access-key marks included.
std::wstring RawText(const Window& control) {
    std::wstring text(static_cast<size_t>(control.Send(WM_GETTEXTLENGTH)), L'\0');
    text.resize(static_cast<size_t>(control.Send(WM_GETTEXT, text.size() + 1, reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

/// The letter after the single "&" of a label; "&&" is an ampersand.
std::optional<wchar_t> AccessKey(std::wstring_view label) {
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != L'&') continue;
        if (label[i + 1] != L'&') return static_cast<wchar_t>(std::towupper(label[i + 1]));
        ++i;
    }
    return std::nullopt;
}

/// "Settings(&W)": the key in brackets after the word, which is not how an English window marks it.
bool MarksKeyInBrackets(std::wstring_view label) {
    const size_t mark = label.find(L"(&");
    return mark != std::wstring_view::npos && mark + 3 < label.size() && label[mark + 3] == L')';
}

/// The labels by which a control takes an access key: its caption, or a tab's titles.
std::vector<std::wstring> KeyedLabels(const Window& control) {
    if (control.hasClass(WC_TABCONTROLW)) {
        std::vector<std::wstring> titles;
        for (int index = 0; index < control.Send(TCM_GETITEMCOUNT); ++index) {
            std::array<wchar_t, 256> buffer{};
            TCITEMW item{.mask = TCIF_TEXT, .pszText = buffer.data(), .cchTextMax = buffer.size()};
            control.Send(TCM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
            titles.emplace_back(buffer.data());
        }
        return titles;
    }
    const bool label =
        control.hasClass(WC_STATICW) && !(control.style() & SS_NOPREFIX) && (control.style() & SS_TYPEMASK) <= SS_RIGHT;
    if (!label && !control.hasClass(WC_BUTTONW)) return {};
    return {RawText(control)};
}

}  // namespace

std::vector<std::wstring> FindAccessKeyFaults(const Window& window) {
    std::vector<std::wstring> faults;
    std::map<wchar_t, std::wstring> owners;
    for (const Window& control : window.controls()) {
        if (!control.visible()) continue;
        for (const std::wstring& label : KeyedLabels(control)) {
            const std::wstring name = Format(L"%d \"%s\"", control.id(), label.c_str());
            if (MarksKeyInBrackets(label)) faults.push_back(name + L" marks its access key in brackets");
            const auto key = AccessKey(label);
            if (!key) continue;
            const auto [owner, first] = owners.try_emplace(*key, name);
            if (!first)
                faults.push_back(Format(L"Alt+%c is taken by %s and %s", *key, owner->second.c_str(), name.c_str()));
        }
    }
    return faults;
}

}  // namespace velmo
