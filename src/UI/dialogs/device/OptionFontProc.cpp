#include "UI/dialogs/device/OptionFontProc.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "ids/OptionFonts.h"
#include "ids/SettingPages.h"
#include "settings/fonts/PCFont.h"

namespace velmo {
namespace {

constexpr size_t kFontSlots = std::size(DeviceOptionHeader{}.optionFonts);

LRESULT Count(HWND list) {
    return SendMessageW(list, LB_GETCOUNT, 0, 0);
}

void AddOptionFontItem(HWND list, const FontCardEntry& card) {
    const auto row = SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(card.name.c_str()));
    if (row >= 0) SendMessageW(list, LB_SETITEMDATA, row, card.id);
}

}  // namespace

/// No more than the device has slots for, nor than the header can name.
size_t OptionFontProc::mostFonts() const {
    return std::min<size_t>(context().driverData().rom.fontSlots, kFontSlots);
}

void OptionFontProc::OnInitDialog() {
    SetText(control::OptionFontLimit,
            Format(context().text(text::OptionFontLimit).c_str(), static_cast<int>(mostFonts())));
    const auto& installed = context().deviceOptions().header().optionFonts;
    const auto& cards = context().driverData().deviceOptions.fontCards.entries;
    for (const uint16_t id : installed) {
        const auto card = std::ranges::find(cards, id, &FontCardEntry::id);
        if (id != 0 && card != cards.end()) AddOptionFontItem(item(control::InstalledFonts), *card);
    }
    for (const FontCardEntry& card : cards) {
        if (card.id != 0 && std::ranges::count(installed, card.id) == 0)
            AddOptionFontItem(item(control::AvailableFonts), card);
    }
    UpdateButtons();
}

void OptionFontProc::OnSetActive() {
    if (!context().hasPermission()) DisableChildControlsExcept(window(), {});
}

bool OptionFontProc::OnCommand(const Command& command) {
    if (command.code != BN_CLICKED) return CmProc::OnCommand(command);
    switch (command.control) {
    case control::AddOptionFont: MoveSelectedItem(control::AvailableFonts, control::InstalledFonts); return true;
    case control::RemoveOptionFont: MoveSelectedItem(control::InstalledFonts, control::AvailableFonts); return true;
    case control::RestoreDefaults:
        while (Count(item(control::InstalledFonts)) > 0) {
            Send(control::InstalledFonts, LB_SETCURSEL, 0);
            MoveSelectedItem(control::InstalledFonts, control::AvailableFonts);
        }
        return true;
    default: return CmProc::OnCommand(command);
    }
}

/// Moves the selected font, with its id.
void OptionFontProc::MoveSelectedItem(ControlId from, ControlId to) const {
    const auto row = Send(from, LB_GETCURSEL);
    if (row < 0) return;
    std::wstring name(static_cast<size_t>(std::max<LRESULT>(Send(from, LB_GETTEXTLEN, row), 0)), L'\0');
    Send(from, LB_GETTEXT, row, reinterpret_cast<LPARAM>(name.data()));
    const auto id = Send(from, LB_GETITEMDATA, row);
    Send(from, LB_DELETESTRING, row);
    const auto added = Send(to, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(FieldText(name).data()));
    Send(to, LB_SETITEMDATA, added, id);
    Send(to, LB_SETCURSEL, added);
    Send(from, LB_SETCURSEL, std::min<LRESULT>(row, Count(item(from)) - 1));
    UpdateButtons();
    FocusAfterEmptiedList();
}

/// An emptied list leaves the focus on the button that moves fonts back into it. The focus moves once the click
/// that emptied the list is done with, for the button keeps it until then.
void OptionFontProc::FocusAfterEmptiedList() const {
    ControlId target = ControlId::None;
    if (Count(item(control::AvailableFonts)) == 0) target = control::RemoveOptionFont;
    if (Count(item(control::InstalledFonts)) == 0) target = control::AddOptionFont;
    const HWND button = target == ControlId::None ? nullptr : item(target);
    if (button != nullptr && IsWindowEnabled(button)) {
        PostMessageW(window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(button), TRUE);
    }
}

void OptionFontProc::UpdateButtons() const {
    const auto installed = static_cast<size_t>(Count(item(control::InstalledFonts)));
    const bool available = Count(item(control::AvailableFonts)) > 0;
    const HWND focus = GetFocus();
    // An empty list has nothing to choose.
    Enable(control::InstalledFonts, installed > 0);
    Enable(control::AvailableFonts, available);
    Enable(control::RemoveOptionFont, installed > 0);
    Enable(control::AddOptionFont, available && installed < mostFonts());
    Enable(control::RestoreDefaults, installed > 0);
    MoveFocusFromDisabledControl(focus, window());
}

void OptionFontProc::OnKillActive() {
    StoreInstalled();
    CmProc::OnKillActive();
}

void OptionFontProc::OnApply() {
    StoreInstalled();
    CmProc::OnApply();
}

/// The installed sets, and the memory that they take together.
void OptionFontProc::StoreInstalled() const {
    std::array<uint16_t, kFontSlots> installed{};
    const auto count =
        std::min(static_cast<size_t>(std::max<LRESULT>(Count(item(control::InstalledFonts)), 0)), kFontSlots);
    for (size_t slot = 0; slot < count; ++slot) {
        installed[slot] = static_cast<uint16_t>(Send(control::InstalledFonts, LB_GETITEMDATA, slot));
    }
    SetInstalledOptionFonts(context().deviceOptions().header(), context().driverData(), installed);
}

}  // namespace velmo
