#include "UI/dialogs/devicetype/TypeSelectProc.h"

#include "UI/controls/IconButton.h"
#include "UI/dialogs/devicetype/TypeFileChooser.h"
#include "base/Handles.h"
#include "context/window/Scaling.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/RecordReset.h"
#include "ids/DeviceTypes.h"

namespace velmo {
namespace {

constexpr int kItemHeight = 20;  // at 96 dpi

constexpr IconButton kButtons[] = {
    {control::ImportType, icon::ImportType, icon::ImportTypeFocused, icon::ImportTypePressed, icon::ImportTypeDisabled},
    {control::DeleteType, icon::DeleteType, icon::DeleteTypeFocused, icon::DeleteTypePressed, icon::DeleteTypeDisabled},
};

/// With it the device's single types are offered, not only their categories.
constexpr FlagId kOffersSingleTypes = FlagId::DetailedCustomPaper;

/// The category that a type's picture is taken from: its own for a category.
const DeviceTypeTableRow* FindCategoryRow(ProductClass productClass, const DeviceTypeTableRow& row) {
    return FindDeviceTypeRow(productClass, DeviceTypeId{row.id.category});
}

IconId IconOfNumber(int16_t number) {
    for (const DeviceTypeIconRef& icon : DeviceTypeIconTable()) {
        if (icon.number == number) return icon.icon;
    }
    return icon::GenericDevice;
}

}  // namespace

void TypeSelectProc::OnInitDialog() {
    profile_ = context().userData().deviceTypeProfile();
    DeviceRecord& record = device();
    savedCategory_ = record.category;
    savedIndex_ = record.typeIndex;
    savedName_ = FieldText(record.typeInfo.displayName);
    if (profile_ == nullptr) return;

    FillTypeList(true);
    ShowTypeDescription();
    UpdateDeleteButton();

    const bool asksDevice = record.autoGetDeviceInfo != 0;
    if (context().printer().isPseudo()) {
        record.functions.Set(DeviceFunction::TypeChosenByHand);
        SetChecked(control::TypeAsksDevice, asksDevice);
        Enable(control::TypeAsksDevice, false);
        SetChecked(control::TypeAutomatic, false);
        Enable(control::TypeAutomatic, false);
        SetChecked(control::TypeFromList, true);
        EnableList(true);
    } else if (record.functions.has(DeviceFunction::TypeChosenByHand)) {
        SetChecked(control::TypeFromList, true);
        SetChecked(control::TypeAutomatic, false);
        SetChecked(control::TypeAsksDevice, asksDevice);
        EnableList(true);
        const bool fixedCategory =
            record.category == DeviceCategory{6} ||
            (record.category == DeviceCategory::Default && context().productClass() != ProductClass{5004} &&
             context().productClass() != ProductClass{5012});
        Enable(control::TypeAsksDevice, !fixedCategory);
    } else {
        SetChecked(control::TypeAutomatic, true);
        SetChecked(control::TypeFromList, false);
        record.autoGetDeviceInfo = 1;
        SetChecked(control::TypeAsksDevice, true);
        EnableList(false);
        Enable(control::TypeAsksDevice, false);
    }
    if (context().userData().isReadOnly()) {
        for (const ControlId control : {control::TypeList, control::TypeListLabel, control::TypeFromList,
                                        control::TypeAutomatic, control::TypeAsksDevice}) {
            Enable(control, false);
        }
    }
    tooltip().AddTool({.control = control::ImportType, .text = text::ImportTypeTip});
    tooltip().AddTool({.control = control::DeleteType, .text = text::DeleteTypeTip});
    if (IsWindowEnabled(item(control::TypeList))) SetFocus(item(control::TypeList));
}

void TypeSelectProc::EnableList(bool enable) const {
    for (const ControlId control : {control::TypeList, control::TypeListLabel, control::ImportType,
                                    control::TypeDescription, control::TypeDescriptionLabel}) {
        Enable(control, enable);
    }
    if (enable) {
        UpdateDeleteButton();
    } else {
        Enable(control::DeleteType, false);
    }
}

void TypeSelectProc::AddListItem(const std::wstring& text, const DeviceTypeTableRow* row, bool selected,
                                 int& selection) const {
    const auto item = Send(control::TypeList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    if (item < 0) return;
    Send(control::TypeList, LB_SETITEMDATA, item, reinterpret_cast<LPARAM>(row));
    if (selected) selection = static_cast<int>(item);
}

void TypeSelectProc::FillTypeList(bool first, const std::wstring& select) {
    if (profile_ == nullptr || item(control::TypeList) == nullptr) return;
    const DeviceRecord& record = device();
    const ProductClass productClass = context().productClass();
    Send(control::TypeList, LB_RESETCONTENT);
    if (first) Send(control::TypeList, LB_SETITEMHEIGHT, 0, ScaleByScreenDpiY(context(), kItemHeight));

    int selection = 0;
    for (const DeviceTypeTableRow& row : GetCategoryTable(productClass)) {
        if (!row.listed) continue;
        AddListItem(GetRowDisplayName(context().resources(), productClass, row), &row,
                    first && record.typeIndex == 0 && record.category == row.id.category, selection);
    }
    for (const ImportSlot& slot : profile_->store().types()) {
        const bool chosen =
            first ? record.category == DeviceCategory::Imported && FieldText(record.typeInfo.displayName) == slot.name()
                  : slot.name() == select;
        AddListItem(std::wstring(slot.name()), nullptr, chosen, selection);
    }
    if (record.enabled.has(kOffersSingleTypes)) {
        for (const DeviceTypeTableRow& row : GetDeviceTypeTable()) {
            if (!row.listed || FindDeviceTypeRow(productClass, row.id) != &row) continue;
            AddListItem(GetRowDisplayName(context().resources(), productClass, row), &row,
                        first && DeviceTypeId::Of(record) == row.id, selection);
        }
    }
    Send(control::TypeList, LB_SETCURSEL, selection);
    currentSelection_ = selection;
}

int TypeSelectProc::selectedItem() const {
    return static_cast<int>(Send(control::TypeList, LB_GETCURSEL));
}

const DeviceTypeTableRow* TypeSelectProc::selectedRow() const {
    const int item = selectedItem();
    if (item < 0) return nullptr;
    return reinterpret_cast<const DeviceTypeTableRow*>(Send(control::TypeList, LB_GETITEMDATA, item));
}

std::wstring TypeSelectProc::itemText(int item) const {
    const auto length = Send(control::TypeList, LB_GETTEXTLEN, item);
    if (item < 0 || length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    Send(control::TypeList, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

const ImportSlot* TypeSelectProc::slotOf(int item) const {
    return profile_ != nullptr ? profile_->store().FindByName(itemText(item)) : nullptr;
}

void TypeSelectProc::ShowTypeDescription() const {
    const int item = selectedItem();
    if (item < 0) return;
    if (const DeviceTypeTableRow* row = selectedRow()) {
        SetText(control::TypeDescription, row->description);
    } else if (const ImportSlot* slot = slotOf(item)) {
        SetText(control::TypeDescription, std::wstring(FieldText(slot->description)));
    }
}

void TypeSelectProc::UpdateAutoGetCheckBox() const {
    if (IsChecked(control::TypeAutomatic)) {
        SetChecked(control::TypeAsksDevice, true);
        Enable(control::TypeAsksDevice, false);
        return;
    }
    if (profile_ == nullptr) return;
    bool enable = true;
    bool asks = false;
    if (const DeviceTypeTableRow* row = selectedRow()) {
        const ProductClass productClass = context().productClass();
        if (row->isCategory()) {
            enable = !(row->id.category == DeviceCategory{6} && productClass == ProductClass{5003}) &&
                     !(row->id.category == DeviceCategory::Default &&
                       (productClass == ProductClass{5002} || productClass == ProductClass::TessaroPcl6));
        }
        asks = row->asksDevice;
    } else if (const ImportSlot* slot = slotOf(selectedItem())) {
        asks = slot->autoGetDeviceInfo != 0;
    }
    Enable(control::TypeAsksDevice, enable && !context().printer().isPseudo());
    SetChecked(control::TypeAsksDevice, asks);
}

void TypeSelectProc::UpdateDeleteButton() const {
    const bool imported = selectedItem() >= 0 && selectedRow() == nullptr;
    if (!imported && GetFocus() == item(control::DeleteType)) SendMessageW(window(), WM_NEXTDLGCTL, 0, FALSE);
    Enable(control::DeleteType, imported);
    InvalidateRect(item(control::DeleteType), nullptr, TRUE);
}

bool TypeSelectProc::OnCommand(const Command& command) {
    if (command.is(control::TypeAutomatic, BN_CLICKED)) {
        EnableList(false);
        SetChecked(control::TypeFromList, false);
        UpdateAutoGetCheckBox();
        return false;
    }
    if (command.is(control::TypeFromList, BN_CLICKED)) {
        SetChecked(control::TypeAutomatic, false);
        EnableList(true);
        UpdateAutoGetCheckBox();
        return false;
    }
    if (command.is(control::TypeList, LBN_SELCHANGE)) {
        if (selectedItem() != currentSelection_) {
            currentSelection_ = selectedItem();
            ShowTypeDescription();
            UpdateAutoGetCheckBox();
        }
        UpdateDeleteButton();
        return false;
    }
    if (command.is(control::ImportType, BN_CLICKED)) return ImportTypeFromFile();
    if (command.is(control::DeleteType, BN_CLICKED)) return DeleteSelectedType();
    if (command.control == ControlId{IDOK}) AcceptSelection();
    if (command.control == ControlId{IDCANCEL} && profile_ != nullptr) profile_->SetSelectionAccepted(false);
    return CmProc::OnCommand(command);
}

bool TypeSelectProc::ImportTypeFromFile() {
    const std::optional<std::wstring> path = ChooseTypeFile(*this, TypeFileUse::Import);
    if (!path || profile_ == nullptr) return false;
    const std::optional<std::wstring> name = profile_->ImportTypeFile(*path, window());
    if (!name) return false;
    FillTypeList(false, *name);
    ShowTypeDescription();
    UpdateAutoGetCheckBox();
    UpdateDeleteButton();
    return false;
}

bool TypeSelectProc::DeleteSelectedType() {
    if (ShowMessage(MessageId::ConfirmDeleteDeviceType) != IDYES || profile_ == nullptr) return false;
    const int item = selectedItem();
    if (item < 0 || selectedRow() != nullptr) return false;
    if (!profile_->RemoveImportedType(itemText(item), window())) return false;

    Send(control::TypeList, LB_DELETESTRING, item);
    currentSelection_ = item > 0 ? item - 1 : 0;
    Send(control::TypeList, LB_SETCURSEL, currentSelection_);
    ShowTypeDescription();
    UpdateAutoGetCheckBox();
    UpdateDeleteButton();
    return false;
}

void TypeSelectProc::AcceptSelection() {
    DeviceRecord& record = device();
    if (!IsChecked(control::TypeAsksDevice)) {
        record.sourceInfoFetched = 0;
        StampRecordTimes(record);
    }
    if (item(control::TypeList) != nullptr) record.typeIndex = 0;
    if (const int item = selectedItem(); item >= 0) {
        if (const DeviceTypeTableRow* row = selectedRow()) {
            row->id.AssignTo(record);
        } else {
            record.category = DeviceCategory::Imported;
            std::ranges::fill(record.typeInfo.displayName, L'\0');
            SetFieldText(record.typeInfo.displayName, itemText(item));
        }
    }
    if (item(control::TypeAsksDevice) != nullptr) record.autoGetDeviceInfo = IsChecked(control::TypeAsksDevice) ? 1 : 0;
    record.functions.Assign(DeviceFunction::TypeChosenByHand, IsChecked(control::TypeFromList));
    if (profile_ != nullptr) profile_->SetSelectionAccepted(true);

    const bool changed =
        record.category != savedCategory_ ||
        (record.category == DeviceCategory::Imported ? FieldText(record.typeInfo.displayName) != savedName_
                                                     : record.typeIndex != savedIndex_);
    if (changed) record.reserved17124 = 1;
}

bool TypeSelectProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control == control::TypeList) return DrawTypeListItem(draw);
    return DrawIconButton(context(), kButtons, draw);
}

bool TypeSelectProc::DrawTypeListItem(const DRAWITEMSTRUCT& draw) const {
    const int item = static_cast<int>(draw.itemID);
    if (profile_ == nullptr || item < 0 || (draw.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)) == 0)
        return false;

    const HDC dc = draw.hDC;
    const bool listEnabled = IsWindowEnabled(draw.hwndItem) != FALSE;
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    int ground = COLOR_WINDOW;
    int ink = COLOR_WINDOWTEXT;
    if (!listEnabled) {
        ground = selected ? COLOR_3DLIGHT : COLOR_BTNFACE;
        ink = COLOR_GRAYTEXT;
    } else if (selected) {
        ground = COLOR_HIGHLIGHT;
        ink = COLOR_HIGHLIGHTTEXT;
    } else if ((draw.itemState & ODS_DISABLED) != 0) {
        ground = COLOR_BTNFACE;
        ink = COLOR_GRAYTEXT;
    }
    FillRect(dc, &draw.rcItem, GetSysColorBrush(ground));

    std::optional<IconId> icon;
    if (const auto* row = reinterpret_cast<const DeviceTypeTableRow*>(draw.itemData)) {
        if (const DeviceTypeTableRow* category = FindCategoryRow(context().productClass(), *row)) icon = category->icon;
    } else if (const ImportSlot* slot = slotOf(item)) {
        icon = IconOfNumber(slot->iconId);
    }

    RECT text = draw.rcItem;
    const int height = draw.rcItem.bottom - draw.rcItem.top;
    if (icon && height > 2) {
        const int side = height - 2;
        if (const UniqueIcon picture = context().resources().LoadResourceImage(*icon, {side, side})) {
            DrawIconEx(dc, draw.rcItem.left + 2, draw.rcItem.top + 1, picture.get(), side, side, 0, nullptr, DI_NORMAL);
        }
        text.left += height + 2;
    }
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, GetSysColor(ink));
    const std::wstring label = itemText(item);
    DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (selected && (draw.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &draw.rcItem);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    return true;
}

}  // namespace velmo
