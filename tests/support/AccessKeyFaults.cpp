#include "support/AccessKeyFaults.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "base/Text.h"
#include "support/KeyboardDriving.h"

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

/// The captions that the driver is given as they stand, key in brackets and all.
constexpr std::wstring_view kGivenCaptions[] = {L"Language Settings(&W)...", L"Language Settings(&Z)..."};

/// "Settings(&W)": the key in brackets after the word, which is not how an English window marks it.
bool MarksKeyInBrackets(std::wstring_view label) {
    if (std::ranges::find(kGivenCaptions, label) != std::end(kGivenCaptions)) return false;
    const size_t mark = label.find(L"(&");
    return mark != std::wstring_view::npos && mark + 3 < label.size() && label[mark + 3] == L')';
}

/// A plain text label, which gives its access key to the control after it.
bool IsTextLabel(const Window& control) {
    return control.hasClass(WC_STATICW) && !(control.style() & SS_NOPREFIX) &&
           (control.style() & SS_TYPEMASK) <= SS_RIGHT;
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
    if (!IsTextLabel(control) && !control.hasClass(WC_BUTTONW)) return {};
    return {RawText(control)};
}

/// A control that takes input and has no caption of its own, so that a user reaches it by the key of its label.
bool TakesKeyOfLabel(const Window& control) {
    constexpr const wchar_t* kKinds[] = {WC_EDITW,     WC_COMBOBOXW, WC_LISTBOXW,
                                         WC_LISTVIEWW, WC_TREEVIEWW, TRACKBAR_CLASSW};
    return control.visible() && (control.style() & WS_TABSTOP) &&
           std::ranges::any_of(kKinds, [&](const wchar_t* kind) { return control.hasClass(kind); });
}

/// The label names the control after it, which its key would reach, yet it has none. A label of a field ends with a
/// colon; a hint or a heading beside a field does not.
std::optional<std::wstring> FindLabelWithoutKey(const Window& label, const std::wstring& text) {
    if (!IsTextLabel(label) || !text.ends_with(L':') || AccessKey(text)) return {};
    const std::optional<Window> labelled = label.next();
    if (!labelled || !TakesKeyOfLabel(*labelled)) return {};
    return Format(L"%d \"%s\" labels %d and has no access key", label.id(), text.c_str(), labelled->id());
}

/// A check box or an option button, which a click ticks, clears or chooses.
bool IsSwitch(const Window& control, bool option) {
    if (!control.hasClass(WC_BUTTONW)) return false;
    const DWORD type = control.style() & BS_TYPEMASK;
    if (option) return type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON;
    return type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTO3STATE || type == BS_3STATE;
}

bool IsDropDownList(const Window& control) {
    return control.hasClass(WC_COMBOBOXW) && (control.style() & 3) == CBS_DROPDOWNLIST;
}

/// Lists longer than this, of paper sizes or fonts, give states enough in their first entries.
constexpr int kChoicesTried = 16;

}  // namespace

std::vector<std::wstring> FindFaultsOfStates(WindowDriver& driver, const Window& page, StateSteps steps,
                                             const std::function<std::vector<std::wstring>()>& check) {
    const size_t depth = driver.depth();
    std::set<std::wstring> seen;
    std::vector<std::wstring> faults;
    // A step may ask first, in a message of its own; the message is cancelled and the window looked at as it stays.
    const auto inspect = [&](const std::wstring& step) {
        driver.CancelDownTo(depth);
        for (const std::wstring& fault : check()) {
            if (seen.insert(fault).second) faults.push_back(step.empty() ? fault : fault + L", " + step);
        }
    };
    const auto usable = [](const Window& control) {
        return control.exists() && control.visible() && control.enabled();
    };
    inspect({});

    const std::vector<Window> controls = page.controls();
    std::vector<Window> chosen;
    std::ranges::copy_if(controls, std::back_inserter(chosen),
                         [](const Window& control) { return IsSwitch(control, true) && control.checked(); });
    for (const Window& control : controls) {
        if (!usable(control)) continue;
        const std::wstring name = Format(L"%d \"%s\"", control.id(), control.text().c_str());
        if (IsSwitch(control, false)) {
            control.Click();
            inspect(L"once " + name + L" is clicked");
            if (usable(control)) control.Click();
        } else if (IsSwitch(control, true) && !control.checked()) {
            control.Click();
            inspect(L"once " + name + L" is chosen");
            for (const Window& before : chosen) {
                if (!before.checked() && usable(before)) before.Click();
            }
        } else if (steps == StateSteps::Every && IsDropDownList(control)) {
            const int original = control.selection();
            const int count = std::min(static_cast<int>(control.items().size()), kChoicesTried);
            for (int index = 0; index < count; ++index) {
                if (index == original || !usable(control)) continue;
                control.Select(index);
                inspect(Format(L"once %d shows \"%s\"", control.id(), control.text().c_str()));
            }
            if (original >= 0 && usable(control)) control.Select(original);
        }
        driver.CancelDownTo(depth);
    }
    return faults;
}

std::vector<std::wstring> FindAccessKeyFaultsOfStates(WindowDriver& driver, const Window& frame, const Window& page) {
    return FindFaultsOfStates(driver, page, StateSteps::Every, [&] { return FindAccessKeyFaults(frame); });
}

std::wstring AccessKeyFaultsOfSwitches(WindowDriver& driver, const Window& frame, const Window& page) {
    const std::vector<std::wstring> faults = FindFaultsOfStates(driver, page, StateSteps::Switches, [&] {
        std::vector<std::wstring> found = FindAccessKeyFaults(frame);
        // One fault a line, as `StrayAccessKeys` gives them.
        constexpr std::wstring_view kLine = L"\n    ";
        const std::wstring stray = StrayAccessKeys(driver, page);
        for (size_t at = stray.find(kLine); at != std::wstring::npos;) {
            const size_t next = stray.find(kLine, at + kLine.size());
            found.push_back(L"goes astray: " + stray.substr(at + kLine.size(), next - at - kLine.size()));
            at = next;
        }
        return found;
    });
    std::wstring lines;
    for (const std::wstring& fault : faults) lines += L"\n    " + fault;
    return lines;
}

std::vector<std::wstring> FindAccessKeyFaults(const Window& window) {
    std::vector<std::wstring> faults;
    std::map<wchar_t, std::wstring> owners;
    for (const Window& control : window.controls()) {
        if (!control.visible()) continue;
        for (const std::wstring& label : KeyedLabels(control)) {
            const std::wstring name = Format(L"%d \"%s\"", control.id(), label.c_str());
            if (MarksKeyInBrackets(label)) faults.push_back(name + L" marks its access key in brackets");
            if (auto fault = FindLabelWithoutKey(control, label)) faults.push_back(std::move(*fault));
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
