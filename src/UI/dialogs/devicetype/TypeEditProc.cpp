#include "UI/dialogs/devicetype/TypeEditProc.h"

#include <memory>

#include "UI/dialogs/devicetype/TypeFileChooser.h"
#include "base/Handles.h"
#include "context/window/Scaling.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "ids/DeviceTypes.h"

namespace velmo {
namespace {

constexpr int kIconColumnWidth = 35;  // at 96 dpi
constexpr int kIconItemHeight = 45;

/// A file is offered the type's name, unless the name could not be one.
std::wstring SuggestedFileName(const std::wstring& name) {
    return name == L"." || name.find_first_of(L"\\/:,;*?\"<>|") != std::wstring::npos ? std::wstring() : name;
}

}  // namespace

void TypeEditProc::OnInitDialog() {
    // Without a profile there is nothing to export to: the dialog stays as its template has it.
    if (context().userData().deviceTypeProfile() == nullptr) return;
    Send(control::TypeName, EM_LIMITTEXT, std::size(DeviceTypeInfo{}.displayName) - 1);
    Send(control::TypeComment, EM_LIMITTEXT, std::size(DeviceTypeInfo{}.description) - 1);
    Send(control::TypeIcons, LB_SETCOLUMNWIDTH, ScaleByScreenDpiX(context(), kIconColumnWidth));
    Send(control::TypeIcons, LB_SETITEMHEIGHT, 0, ScaleByScreenDpiY(context(), kIconItemHeight));
    for (const DeviceTypeIconRef& icon : DeviceTypeIconTable()) {
        if (icon.number <= 0) continue;
        const auto item = Send(control::TypeIcons, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L""));
        Send(control::TypeIcons, LB_SETITEMDATA, item, icon.number);
    }
    Send(control::TypeIcons, LB_SETCURSEL, 0);
}

bool TypeEditProc::OnCommand(const Command& command) {
    if (!command.is(control::ExportTypeNow, BN_CLICKED)) return CmProc::OnCommand(command);
    if (ExportTypeFromDialog()) Close(IDOK);
    return false;
}

bool TypeEditProc::ExportTypeFromDialog() {
    const std::wstring name = GetText(control::TypeName);
    if (name.empty()) return RefuseField(control::TypeName, MessageId::NameMissing);

    const std::optional<std::wstring> path = ChooseTypeFile(*this, TypeFileUse::Export, SuggestedFileName(name));
    if (!path) return false;

    P6DeviceTypeProfile* profile = context().userData().deviceTypeProfile();
    auto type = std::make_unique<DeviceRecord>(device());
    SetFieldText(type->typeInfo.displayName, name);
    SetFieldText(type->typeInfo.description, GetText(control::TypeComment));
    const auto selected = Send(control::TypeIcons, LB_GETCURSEL);
    type->typeInfo.icon = static_cast<int16_t>(selected >= 0 ? Send(control::TypeIcons, LB_GETITEMDATA, selected) : 0);
    if (profile == nullptr || !profile->ExportTypeFile(*path, *type)) {
        ShowMessage(MessageId::DeviceTypeNotExported);
        return false;
    }
    return true;
}

bool TypeEditProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::TypeIcons || static_cast<int>(draw.itemID) < 0) return false;
    if ((draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)) == 0) return false;

    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
    FillRect(draw.hDC, &draw.rcItem,
             GetSysColorBrush(selected   ? COLOR_HIGHLIGHT
                              : disabled ? COLOR_BTNFACE
                                         : COLOR_WINDOW));

    // The pictures stand in one row that scrolls sideways; each keeps the height of the scroll bar free below it.
    const RECT& area = draw.rcItem;
    const int height = area.bottom - area.top - GetSystemMetrics(SM_CYHSCROLL);
    const int side = std::min(height, static_cast<int>(area.right - area.left));
    for (const DeviceTypeIconRef& icon : DeviceTypeIconTable()) {
        if (icon.number != static_cast<int16_t>(draw.itemData) || side <= 0) continue;
        if (const UniqueIcon picture = context().resources().LoadResourceImage(icon.icon, {side, side})) {
            DrawIconEx(draw.hDC, (area.left + area.right - side) / 2, area.top + (height - side) / 2, picture.get(),
                       side, side, 0, nullptr, DI_NORMAL);
        }
    }
    if ((draw.itemState & ODS_FOCUS) != 0) DrawFocusRect(draw.hDC, &area);
    return true;
}

}  // namespace velmo
