#include "UI/dialogs/device/FontSubStitutionsProc.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/Text.h"
#include "ids/OptionFonts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr int kListTabStop = 143;  // dialog units

}  // namespace

void FontSubStitutionsProc::OnInitDialog() {
    fonts_ = context().userData().fonts();
    if (fonts_ == nullptr) return DisableChildControlsExcept(window(), {});
    firstOptionFont_ = context().services().deviceOptions().header().optionFonts[0];
    download_ = context().text(text::DownloadFont);
    const int tabStop = kListTabStop;
    Send(control::Substitutions, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    FillDeviceFontList();
    LoadSubstitutions(PCFont::Start::Stored);
}

/// The download comes first, then the fonts that the device and its installed option font sets offer.
void FontSubStitutionsProc::FillDeviceFontList() {
    const auto& installed = context().deviceOptions().header().optionFonts;
    if (std::ranges::equal(installed, optionFonts_)) return;
    std::ranges::copy(installed, optionFonts_.begin());
    deviceFonts_ = fonts_->ListDeviceFonts(installed);

    Send(control::DeviceFont, CB_RESETCONTENT);
    Send(control::DeviceFont, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(download_.c_str()));
    Send(control::DeviceFont, CB_SETITEMDATA, 0, 0);
    for (const PCFont::DeviceFont& font : deviceFonts_) {
        const auto row = Send(control::DeviceFont, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font.name.c_str()));
        Send(control::DeviceFont, CB_SETITEMDATA, row, static_cast<LPARAM>(font.id));
    }
}

/// A table built afresh is shown from its first line.
void FontSubStitutionsProc::LoadSubstitutions(PCFont::Start start) {
    fonts_->BuildSubstitutionTable(start);
    DropMissingDeviceFonts();
    Send(control::Substitutions, LB_SETCURSEL, 0);
    FillSubstitutionList();
}

std::wstring FontSubStitutionsProc::LineOf(const PCFont::Substitution& entry) const {
    return entry.trueType + L"\t" + (entry.fontId == DeviceFontId::None ? download_ : entry.deviceFont);
}

/// The lines are in the alphabetical order of the TrueType names; a line's item data is the index of its entry.
void FontSubStitutionsProc::FillSubstitutionList() const {
    const auto entries = fonts_->entries();
    const auto selected = std::max<LRESULT>(Send(control::Substitutions, LB_GETCURSEL), 0);
    std::vector<size_t> order(entries.size());
    for (size_t index = 0; index < order.size(); ++index) order[index] = index;
    std::ranges::sort(order, [&](size_t left, size_t right) {
        return CompareStringOrdinal(entries[left].trueType.c_str(), -1, entries[right].trueType.c_str(), -1, TRUE) ==
               CSTR_LESS_THAN;
    });
    Send(control::Substitutions, LB_RESETCONTENT);
    for (const size_t index : order) {
        const auto row =
            Send(control::Substitutions, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LineOf(entries[index]).c_str()));
        Send(control::Substitutions, LB_SETITEMDATA, row, static_cast<LPARAM>(index));
    }
    Send(control::Substitutions, LB_SETCURSEL, std::min<LRESULT>(selected, std::ssize(entries) - 1));
    ShowSelectedSubstitution();
}

std::optional<size_t> FontSubStitutionsProc::selectedEntry() const {
    const auto row = Send(control::Substitutions, LB_GETCURSEL);
    if (row < 0) return std::nullopt;
    const auto index = static_cast<size_t>(Send(control::Substitutions, LB_GETITEMDATA, row));
    return index < fonts_->entries().size() ? std::optional(index) : std::nullopt;
}

void FontSubStitutionsProc::ShowSelectedSubstitution() const {
    const auto entries = fonts_->entries();
    const auto index = selectedEntry();
    if (!index) return;
    const PCFont::Substitution& entry = entries[*index];
    SetText(control::SubstitutedFont, entry.trueType);
    const auto device = entry.fontId == DeviceFontId::None
                            ? CB_ERR
                            : Send(control::DeviceFont, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(entry.deviceFont.c_str()));
    Send(control::DeviceFont, CB_SETCURSEL, device == CB_ERR ? 0 : device);
}

void FontSubStitutionsProc::OnDeviceFontSelected() {
    const auto row = Send(control::Substitutions, LB_GETCURSEL);
    const auto index = selectedEntry();
    const auto device = Send(control::DeviceFont, CB_GETCURSEL);
    if (!index || device < 0) return;
    PCFont::DeviceFont font{.id = static_cast<DeviceFontId>(Send(control::DeviceFont, CB_GETITEMDATA, device))};
    font.name.assign(static_cast<size_t>(std::max<LRESULT>(Send(control::DeviceFont, CB_GETLBTEXTLEN, device), 0)),
                     L'\0');
    Send(control::DeviceFont, CB_GETLBTEXT, device, reinterpret_cast<LPARAM>(font.name.data()));
    fonts_->SetDeviceFont(*index, font);
    const std::wstring line = LineOf(fonts_->entries()[*index]);
    Send(control::Substitutions, LB_DELETESTRING, row);
    Send(control::Substitutions, LB_INSERTSTRING, row, reinterpret_cast<LPARAM>(line.c_str()));
    Send(control::Substitutions, LB_SETITEMDATA, row, static_cast<LPARAM>(*index));
    Send(control::Substitutions, LB_SETCURSEL, row);
}

/// A device font that the device no longer has is downloaded in its place; the others take the ids it gives them now.
void FontSubStitutionsProc::DropMissingDeviceFonts() {
    fonts_->MatchDeviceFonts(deviceFonts_);
}

bool FontSubStitutionsProc::OnCommand(const Command& command) {
    if (fonts_ == nullptr) return CmProc::OnCommand(command);
    switch (command.control) {
    case control::Substitutions:
        if (command.code == LBN_SELCHANGE) ShowSelectedSubstitution();
        return false;
    case control::DeviceFont:
        if (command.code != CBN_SELCHANGE) return false;
        OnDeviceFontSelected();
        return true;
    case control::RestoreDefaults: LoadSubstitutions(PCFont::Start::Defaults); return true;
    default: return CmProc::OnCommand(command);
    }
}

/// The option font page may have installed or removed font sets since.
void FontSubStitutionsProc::OnSetActive() {
    if (fonts_ == nullptr) return;
    FillDeviceFontList();
    DropMissingDeviceFonts();
    FillSubstitutionList();
    if (!context().hasPermission()) DisableChildControlsExcept(window(), {});
    CheckOptionFontChange();
}

/// When the printer gets its first option font set, the substitutions start again from the defaults; a change from
/// one set to another, or back to none, keeps what the user chose.
void FontSubStitutionsProc::CheckOptionFontChange() {
    const uint16_t first = context().services().deviceOptions().header().optionFonts[0];
    if (firstOptionFont_ == 0 && first != 0) LoadSubstitutions(PCFont::Start::Defaults);
    if (firstOptionFont_ == 0 || first == 0) firstOptionFont_ = first;
}

void FontSubStitutionsProc::OnApply() {
    if (fonts_ != nullptr && context().hasPermission()) {
        FillDeviceFontList();
        DropMissingDeviceFonts();
        // The page stays, so that the user's choices are not lost with the sheet.
        if (!fonts_->StoreSubstitutionTable(optionFonts_)) {
            ShowMessage(MessageId::DeviceOptionsNotSaved);
            return SetMessageResult(PSNRET_INVALID_NOCHANGEPAGE);
        }
    }
    CmProc::OnApply();
}

}  // namespace velmo
