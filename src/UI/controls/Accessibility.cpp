/*
 * Gives windows a name or a slider value map through the annotation service of Active
 * Accessibility. The setters first build their string and then pass it to `Annotate`, which is the
 * one place that uses COM. The functions that build the strings change no window.
 */
#include "UI/controls/Accessibility.h"

#include <oleacc.h>

#include "base/Com.h"
#include "base/Text.h"
#include "context/window/Controls.h"

namespace velmo {
namespace {

// The import libraries lack these.
constexpr CLSID kAccPropServicesClass{0xB5F8350B, 0x0548, 0x48B1, {0xA6, 0xEE, 0x88, 0xBD, 0x00, 0xB4, 0xA5, 0xE7}};
constexpr IID kAccPropServicesInterface{0x6E26E776, 0x04F0, 0x495D, {0x80, 0xE4, 0x33, 0x30, 0x35, 0x2E, 0x31, 0x69}};
constexpr MSAAPROPID kNameProperty{0x608D3DF8, 0x8128, 0x4AA7, {0xA4, 0x28, 0xF5, 0x5E, 0x49, 0x26, 0x72, 0x91}};
constexpr MSAAPROPID kValueMapProperty{0xDA1C3D79, 0xFC5C, 0x420E, {0xB3, 0x99, 0x9D, 0x15, 0x33, 0x54, 0x9E, 0x75}};

/// The field of a combo box, which is what gets the focus.
constexpr DWORD kComboField = 1;

void Annotate(HWND control, DWORD child, const MSAAPROPID& property, const std::wstring& text) {
    // An empty text writes nothing, so whatever was annotated before stays.
    if (control == nullptr || text.empty()) return;

    ComPtr<IAccPropServices> service;
    // The result code is not needed: on failure `service` stays null, which the next line checks.
    CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_SERVER, kAccPropServicesInterface, service.putVoid());
    if (service) service->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), child, property, text.c_str());
}

}  // namespace

void SetAccessibleName(HWND control, HWND label) {
    const std::wstring name = AccessibleNameOf(label);
    Annotate(control, CHILDID_SELF, kNameProperty, name);
    // A combo box is named twice, on itself and on its field, since the focus lands on the field.
    if (GetControlClassKind(control) == ControlClassKind::ComboBox) Annotate(control, kComboField, kNameProperty, name);
}

std::wstring AccessibleNameOf(HWND label) {
    // A label is read into a buffer of 64 characters, its terminator included.
    constexpr size_t kLongestLabel = 63;
    // The cut comes before the marks are removed, so they count towards the 63: a label of 70
    // characters with one mark among the first 63 gives a name of 62.
    std::wstring name = GetControlText(label).substr(0, kLongestLabel);
    std::erase(name, L'&');
    return name;
}

void SetSliderValueMap(HWND slider, int low, int high, SliderValues values) {
    Annotate(slider, CHILDID_SELF, kValueMapProperty, BuildValueMap(low, high, values));
}

std::wstring BuildValueMap(int low, int high, SliderValues values) {
    // `Annotate` ignores the empty map, so such a slider is left as it is.
    if (low >= high) return {};

    std::wstring map = L"A:0:";
    for (int position = low; position <= high; ++position) {
        // Reversed mirrors the position within the range: from 10 to 12, position 10 gives 12 - 0
        // = 12 and position 12 gives 12 - 2 = 10.
        map += Format(L"%d:%d:", position, values == SliderValues::Reversed ? high - (position - low) : position);
    }
    return map;
}

}  // namespace velmo
