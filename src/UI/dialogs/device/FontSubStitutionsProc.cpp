#include "UI/dialogs/device/FontSubStitutionsProc.h"

#include <algorithm>

#include "base/Text.h"
#include "core/CoreContext.h"
#include "ids/OptionFonts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr int kListTabStop = 143;  // dialog units

}  // namespace

void FontSubStitutionsProc::OnInitDialog() {
    firstOptionFont_ = context().services().deviceOptions().header().optionFonts[0];
    download_ = context().text(text::DownloadFont);
    const int tabStop = kListTabStop;
    Send(control::Substitutions, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tabStop));
    FillDeviceFonts();
    LoadSubstitutions(context().core().GetFontSubstitutionTable(FontTableKind::Stored));
}

/// The device's own fonts, then those of the installed option font sets, each name once; the download comes first.
/// A font is offered only under the id that the device knows it by.
void FontSubStitutionsProc::FillDeviceFonts() {
    const auto& installed = context().deviceOptions().header().optionFonts;
    if (std::ranges::equal(installed, optionFonts_)) return;
    std::ranges::copy(installed, optionFonts_.begin());

    CoreContext& core = context().core();
    std::vector<std::wstring> names;
    for (const FontSubstitution& font : core.GetFontSubstitutionTable(FontTableKind::DeviceDefault).entries()) {
        names.emplace_back(font.substitute);
    }
    for (const FontCardEntry& card : context().driverData().deviceOptions.fontCards.entries) {
        if (card.id == 0 || std::ranges::count(installed, card.id) == 0) continue;
        for (const FontEntry& font : card.fonts) names.push_back(font.name);
    }

    Send(control::DeviceFont, CB_RESETCONTENT);
    Send(control::DeviceFont, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(download_.c_str()));
    Send(control::DeviceFont, CB_SETITEMDATA, 0, 0);
    for (const std::wstring& name : names) {
        const DeviceFontId id = core.QueryDeviceFontId(name);
        const auto known = Send(control::DeviceFont, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(name.c_str()));
        if (id == DeviceFontId::None || known != CB_ERR) continue;
        const auto row = Send(control::DeviceFont, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        Send(control::DeviceFont, CB_SETITEMDATA, row, static_cast<LPARAM>(id));
    }
}

/// One entry for each TrueType font of the system, substituted as `table` says.
void FontSubStitutionsProc::LoadSubstitutions(const FontSubstitutionTable& table) {
    entries_.clear();
    for (const CmFontList::Family& family : context().userData().utility().fontList().families()) {
        Substitution entry{.trueType = std::wstring(family.face())};
        if (std::ranges::count(entries_, entry.trueType, &Substitution::trueType) != 0) continue;
        if (const auto found = table.Find(entry.trueType); found && found->fontId != DeviceFontId::None) {
            entry.deviceFont = found->substitute;
            entry.fontId = found->fontId;
        }
        entries_.push_back(std::move(entry));
    }
    DropMissingDeviceFonts();
    FillList();
}

std::wstring FontSubStitutionsProc::LineOf(const Substitution& entry) const {
    return entry.trueType + L"\t" + (entry.fontId == DeviceFontId::None ? download_ : entry.deviceFont);
}

void FontSubStitutionsProc::FillList() const {
    const auto selected = std::max<LRESULT>(Send(control::Substitutions, LB_GETCURSEL), 0);
    Send(control::Substitutions, LB_RESETCONTENT);
    for (const Substitution& entry : entries_) {
        Send(control::Substitutions, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LineOf(entry).c_str()));
    }
    Send(control::Substitutions, LB_SETCURSEL, std::min<LRESULT>(selected, std::ssize(entries_) - 1));
    ShowSelected();
}

void FontSubStitutionsProc::ShowSelected() const {
    const auto row = Send(control::Substitutions, LB_GETCURSEL);
    if (row < 0 || row >= std::ssize(entries_)) return;
    const Substitution& entry = entries_[static_cast<size_t>(row)];
    SetText(control::SubstitutedFont, entry.trueType);
    const auto device = entry.fontId == DeviceFontId::None
                            ? CB_ERR
                            : Send(control::DeviceFont, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                   reinterpret_cast<LPARAM>(entry.deviceFont.c_str()));
    Send(control::DeviceFont, CB_SETCURSEL, device == CB_ERR ? 0 : device);
}

void FontSubStitutionsProc::OnDeviceFontChosen() {
    const auto row = Send(control::Substitutions, LB_GETCURSEL);
    const auto device = Send(control::DeviceFont, CB_GETCURSEL);
    if (row < 0 || row >= std::ssize(entries_) || device < 0) return;
    Substitution& entry = entries_[static_cast<size_t>(row)];
    entry.fontId = static_cast<DeviceFontId>(Send(control::DeviceFont, CB_GETITEMDATA, device));
    entry.deviceFont.assign(
        static_cast<size_t>(std::max<LRESULT>(Send(control::DeviceFont, CB_GETLBTEXTLEN, device), 0)), L'\0');
    Send(control::DeviceFont, CB_GETLBTEXT, device, reinterpret_cast<LPARAM>(entry.deviceFont.data()));
    if (entry.fontId == DeviceFontId::None) entry.deviceFont.clear();
    Send(control::Substitutions, LB_DELETESTRING, row);
    Send(control::Substitutions, LB_INSERTSTRING, row, reinterpret_cast<LPARAM>(LineOf(entry).c_str()));
    Send(control::Substitutions, LB_SETCURSEL, row);
}

/// A device font that the device no longer has is downloaded in its place.
void FontSubStitutionsProc::DropMissingDeviceFonts() {
    for (Substitution& entry : entries_) {
        if (entry.fontId == DeviceFontId::None) continue;
        const auto found = Send(control::DeviceFont, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                reinterpret_cast<LPARAM>(entry.deviceFont.c_str()));
        if (found == CB_ERR) entry = {.trueType = entry.trueType};
    }
}

bool FontSubStitutionsProc::OnCommand(const Command& command) {
    switch (command.control) {
    case control::Substitutions:
        if (command.code == LBN_SELCHANGE) ShowSelected();
        return false;
    case control::DeviceFont:
        if (command.code != CBN_SELCHANGE) return false;
        OnDeviceFontChosen();
        return true;
    case control::RestoreDefaults:
        LoadSubstitutions(context().core().GetFontSubstitutionTable(FontTableKind::DeviceDefault));
        return true;
    default: return CmProc::OnCommand(command);
    }
}

/// The option font page may have installed or removed font sets since.
void FontSubStitutionsProc::OnSetActive() {
    FillDeviceFonts();
    DropMissingDeviceFonts();
    FillList();
    if (!context().hasPermission()) DisableChildControlsExcept(window(), {});
    FollowFirstOptionFont();
}

/// When the printer gets its first option font set, the substitutions start again from the defaults; a change from
/// one set to another, or back to none, keeps what the user chose.
void FontSubStitutionsProc::FollowFirstOptionFont() {
    const uint16_t first = context().services().deviceOptions().header().optionFonts[0];
    if (firstOptionFont_ == 0 && first != 0) {
        LoadSubstitutions(context().core().GetFontSubstitutionTable(FontTableKind::DeviceDefault));
    }
    if (firstOptionFont_ == 0 || first == 0) firstOptionFont_ = first;
}

void FontSubStitutionsProc::OnApply() {
    if (context().hasPermission()) {
        FillDeviceFonts();
        DropMissingDeviceFonts();
        FontSubstitutionTable table;
        for (const Substitution& entry : entries_) {
            if (entry.fontId != DeviceFontId::None) table.Add(entry.trueType, entry.deviceFont, entry.fontId);
        }
        context().core().StoreFontSubstitutionTable(table);
    }
    CmProc::OnApply();
}

}  // namespace velmo
