#include "settings/items/MailBoxItems.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>

#include "base/ScopeExit.h"
#include "context/messages/PCMessage.h"
#include "context/window/ThemedIconButton.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/ByteLimits.h"
#include "device/MailboxSet.h"
#include "devinfo/DeviceText.h"
#include "devinfo/PCConfiguration.h"
#include "ids/MailBox.h"
#include "ids/Messages.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

constexpr int kColumnWidth = 100;  // at 96 dpi
constexpr size_t kMostBoxNameCharacters = 32;
/// The device takes the name of a stored document in 8-bit text of this many bytes.
constexpr size_t kMostDocumentNameBytes = 24;

// The columns of the list. Their rows give the list view an option for the rules; the title is the option's text.
constexpr Option kBoxColumns[] = {
    {.keyword = "BOXNO", .value = 12800, .text = text::MailboxNumberColumn},
    {.keyword = "BOXNAME", .value = 12802, .text = text::MailboxNameColumn},
};
constexpr Option kNamedBoxColumns[] = {
    {.keyword = "BOXNO", .value = 12800, .text = text::NamedBoxNumberColumn},
    {.keyword = "BOXNAME", .value = 12802, .text = text::NamedBoxNameColumn},
};
constexpr Option kStoringBoxColumns[] = {
    {.keyword = "BOXNO", .value = 12800, .text = text::MailboxNumberColumn},
    {.keyword = "PROOFPRINT", .value = 12804, .text = text::ProofPrintColumn},
    {.keyword = "BOXNAME", .value = 12802, .text = text::MailboxNameColumn},
};

/// A device that stores jobs in its boxes shows which of them are proof-print boxes, in a column of its own.
bool HasProofPrintColumn(const DriverContext& context) {
    return context.has(FeatureId::BoxStore);
}

std::span<const Option> MailboxColumns(const DriverContext& context) {
    if (HasProofPrintColumn(context)) return kStoringBoxColumns;
    return context.has(FeatureId::NamedBoxes) ? std::span<const Option>(kNamedBoxColumns) : kBoxColumns;
}

void InsertColumns(const DriverContext& context, HWND list) {
    const std::span<const Option> columns = MailboxColumns(context);
    RECT client{};
    GetClientRect(list, &client);
    // The rows soon need the vertical scroll bar, which the last column must leave room for.
    int left = client.right - GetSystemMetrics(SM_CXVSCROLL);
    for (size_t i = 0; i < columns.size(); ++i) {
        std::wstring title = context.text(columns[i].text);
        const bool last = i + 1 == columns.size();
        const int width = last ? std::max(left, 0) : ScaleByScreenDpiX(context, kColumnWidth);
        left -= width;
        LVCOLUMNW column{
            .mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH, .fmt = LVCFMT_LEFT, .cx = width, .pszText = title.data()};
        ListView_InsertColumn(list, static_cast<int>(i), &column);
    }
}

/// The name of a box as the device gave it, and on a device that stores jobs whether it is a proof-print box.
void ShowBoxDetails(const DriverContext& context, HWND list, const MailBoxInfo& boxes, size_t number) {
    const int row = static_cast<int>(number);
    const bool proofPrintColumn = HasProofPrintColumn(context);
    if (proofPrintColumn) {
        std::wstring mark = boxes.proofPrint[number] == 1 ? context.text(text::ProofPrintMark) : L" ";
        ListView_SetItemText(list, row, 1, mark.data());
    }
    const std::string_view name = FieldText(boxes.names[number]);
    if (name.empty()) return;
    std::wstring shown = ConvertDeviceText(name, DeviceCharset{boxes.codePages[number]});
    shown.resize(std::min(shown.size(), kMostBoxNameCharacters));
    ListView_SetItemText(list, row, proofPrintColumn ? 2 : 1, shown.data());
}

/// True when the record's name of the stored document does not fit what the device takes.
bool IsTooLongForDevice(std::wstring_view name) {
    return GetAnsiLength(name) > kMostDocumentNameBytes;
}

/// The name under which the device keeps the stored document.
class DocumentName final : public CmSvText {
public:
    using CmSvText::CmSvText;

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        Assign(std::wstring(FieldText(record.mailbox.documentName)));
        return true;
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        if (!IsTooLongForDevice(value())) SetFieldText(record.mailbox.documentName, value());
    }

    void UpdateControl(HWND dialog, Refresh refresh) override {
        const HWND field = DlgItem(dialog, controlId());
        if (!field) return;
        SendMessageW(field, EM_LIMITTEXT, kMostDocumentNameBytes, 0);
        LoadFromRecord(context().settings());
        CmSvText::UpdateControl(dialog, refresh);
    }

    /// A name that the device cannot take gives way to the stored one at once, so the field never shows what would
    /// not be kept.
    bool ReadControl(HWND dialog, ControlId control) override {
        const bool changed = CmSvText::ReadControl(dialog, control);
        if (IsTooLongForDevice(value())) {
            LoadFromRecord(context().settings());
            SetDlgItemTextW(dialog, std::to_underlying(controlId()), value().c_str());
        }
        return changed;
    }
};

// The choices are coded 0 and 1 for the rules and the settings commands; the record keeps each as one flag.
enum class SendOut { RegisterForm = 0, SelectedMailboxes = 1 };
enum class DataName { Entered = 0, FileName = 1 };

constexpr Option kSendOutChoices[] = {
    {.keyword = "REGISTFORM", .value = SendOut::RegisterForm, .button = control::RegisterForm},
    {.keyword = "SELECTMB", .value = SendOut::SelectedMailboxes, .button = control::SendToMailboxes},
};

constexpr Option kDataNameChoices[] = {
    {.keyword = "DATANAME", .value = DataName::Entered, .button = control::UseEnteredName},
    {.keyword = "USEFILENAME", .value = DataName::FileName, .button = control::UseFileName},
};

RecordValue ReadSendOut(DriverContext&, const WorkingSettingsRecord& record) {
    return record.job.flags.has(JobFlag::MailboxRegistersForm) ? SendOut::RegisterForm : SendOut::SelectedMailboxes;
}

void WriteSendOut(DriverContext&, WorkingSettingsRecord& record, RecordValue choice) {
    record.job.flags.Assign(JobFlag::MailboxRegistersForm, choice == SendOut::RegisterForm);
}

RecordValue ReadDataName(DriverContext&, const WorkingSettingsRecord& record) {
    return record.job.flags.has(JobFlag::MailboxUsesDocumentName) ? DataName::FileName : DataName::Entered;
}

void WriteDataName(DriverContext&, WorkingSettingsRecord& record, RecordValue choice) {
    record.job.flags.Assign(JobFlag::MailboxUsesDocumentName, choice == DataName::FileName);
}

/// The list of the device's mailboxes. A selected row puts its mailbox into the settings at once, and one that loses
/// its selection takes it out.
class MailboxList final : public CmSvListView {
public:
    using CmSvListView::CmSvListView;

    void Initialize(const WorkingSettingsRecord&) override { SetOptions(MailboxColumns(context())); }

    void UpdateControl(HWND dialog, Refresh refresh) override {
        const HWND list = DlgItem(dialog, controlId());
        if (!list) return;
        ShowControls(dialog, refresh);
        if (refresh == Refresh::Fill) Refill(list);
        EnableControls(dialog);
    }

    /// Lists the mailboxes anew, with what the device configuration now knows of them.
    void Refill(HWND list) {
        const ScopeExit done([this, was = std::exchange(filling_, true)] { filling_ = was; });
        ListView_DeleteAllItems(list);
        ListView_SetExtendedListViewStyle(list, LVS_EX_FULLROWSELECT);
        AllowSeveralMailboxes(list, context().has(FeatureId::MultipleBoxes));
        FillMailboxList(context(), list);
        SelectStoredBoxes(list);
    }

    void OnItemChanged(HWND, const NMLISTVIEW& change) override {
        if (filling_ || (change.uChanged & LVIF_STATE) == 0) return;
        const bool selected = (change.uNewState & LVIS_SELECTED) != 0;
        if (selected == ((change.uOldState & LVIS_SELECTED) != 0)) return;

        const HWND list = change.hdr.hwndFrom;
        if (GetFocus() != list) SetFocus(list);
        const auto number = static_cast<size_t>(change.lParam);
        if (number >= kMailboxCount) return;

        WorkingSettingsRecord& settings = context().settings();
        if (!selected && KeepsLastSelection(list)) {
            ListView_SetItemState(list, change.iItem, LVIS_SELECTED, LVIS_SELECTED);
            return;
        }
        if (selected) settings.mailbox.number = static_cast<uint8_t>(number);
        SetMailboxBit(settings.pdl.storage.mailboxes, number, selected);
        settings.pdl.storage.mailboxCount = static_cast<uint8_t>(ListView_GetSelectedCount(list));
    }

private:
    /// A click with Ctrl held cannot leave a device that takes several mailboxes without any.
    bool KeepsLastSelection(HWND list) const {
        return context().has(FeatureId::MultipleBoxes) && ListView_GetSelectedCount(list) == 0 &&
               (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    }

    /// Rows are found by their mailbox's number, which need not be their place in the list. As with a selection by
    /// the user, the count is that of the selected rows, and the last box selected is the one the settings name.
    void SelectStoredBoxes(HWND list) const {
        WorkingSettingsRecord& settings = context().settings();
        JobStorageSettings& storage = settings.pdl.storage;
        std::optional<int> last;
        for (auto number = FindNextMailboxBit(storage.mailboxes, 0); number;
             number = FindNextMailboxBit(storage.mailboxes, *number + 1)) {
            LVFINDINFOW find{.flags = LVFI_PARAM, .lParam = static_cast<LPARAM>(*number)};
            const int row = ListView_FindItem(list, -1, &find);
            if (row < 0) continue;
            ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            settings.mailbox.number = static_cast<uint8_t>(*number);
            last = row;
        }
        storage.mailboxCount = static_cast<uint8_t>(ListView_GetSelectedCount(list));
        ListView_EnsureVisible(list, last.value_or(0), FALSE);
    }

    bool filling_ = false;
};

/// Asks the device for the names of its mailboxes and lists them. It draws itself with its icon before its text, in
/// the user's theme where the host program has one.
class MailboxRefreshButton final : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    void UpdateControl(HWND dialog, Refresh refresh) override {
        CmSvPushButton::UpdateControl(dialog, refresh);
        button_.Attach(DlgItem(dialog, controlId()), context().resources(), icon::MailboxRefresh);
    }

    void DrawItem(const DRAWITEMSTRUCT& draw) override { button_.Draw(draw); }

    bool ReadControl(HWND dialog, ControlId control) override {
        ShowControls(dialog, Refresh::Change);
        PCConfiguration* configuration = context().userData().configuration();
        if (configuration == nullptr) return false;
        if (configuration->IsUnknownUsbDevice()) {
            ShowMessage(context(), dialog, MessageId::UnknownUsbDevice, context().text(text::DeviceQueryFailedMessage));
            return false;
        }
        if (ShowMessage(context(), dialog, MessageId::ConfirmGetDeviceStatus) == IDNO) return false;
        {
            const ScopeExit restoreCursor([before = SetCursor(LoadCursorW(nullptr, IDC_WAIT))] { SetCursor(before); });
            if (configuration->GetDeviceModelName(nullptr)) {
                configuration->RefreshMailBoxInfo(dialog);
            } else {
                ShowMessage(context(), dialog, MessageId::DeviceQueryFailed);
            }
        }
        auto* list = manager().Find<MailboxList>(SettingId::SelectMailBox);
        if (const HWND view = list ? DlgItem(dialog, list->controlId()) : nullptr) list->Refill(view);
        EnableControls(dialog);
        return CmSvPushButton::ReadControl(dialog, control);
    }

private:
    ThemedIconButton button_;
};

}  // namespace

size_t GetMailboxCount(const FeatureBlock& data) {
    if (data.highestMailbox < data.lowestMailbox) return 0;
    return std::min<size_t>(size_t{data.highestMailbox} - data.lowestMailbox + 1, kMailboxCount);
}

void AllowSeveralMailboxes(HWND list, bool several) {
    const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
    SetWindowLongPtrW(list, GWL_STYLE, several ? style & ~LONG_PTR{LVS_SINGLESEL} : style | LVS_SINGLESEL);
}

void FillMailboxList(const DriverContext& context, HWND list) {
    if (Header_GetItemCount(ListView_GetHeader(list)) == 0) InsertColumns(context, list);
    const PCConfiguration* configuration = context.userData().configuration();
    const bool named =
        configuration && (configuration->IsMailBoxInfoFromDevice() || configuration->HasStoredMailBoxNames());
    for (size_t number = 0; number < GetMailboxCount(context.driverData().features); ++number) {
        std::wstring label = std::to_wstring(number);
        LVITEMW row{.mask = LVIF_TEXT | LVIF_PARAM,
                    .iItem = static_cast<int>(number),
                    .pszText = label.data(),
                    .lParam = static_cast<LPARAM>(number)};
        ListView_InsertItem(list, &row);
        if (named) ShowBoxDetails(context, list, configuration->mailBoxInfo(), number);
    }
}

uint8_t ReadSelectedMailboxes(HWND list, MailboxSet& set) {
    set = {};
    uint8_t count = 0;
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED)) {
        if (SetMailboxBit(set, static_cast<size_t>(row), true)) ++count;
    }
    return count;
}

void PrepareMailboxDialog(const DriverContext& context, HWND dialog) {
    if (context.has(FeatureId::NamedBoxes)) {
        SetDlgItemTextW(dialog, std::to_underlying(control::MailboxNote), context.text(text::NamedBoxesNote).c_str());
    }
    SetWindowPos(dialog, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

constexpr ItemDescriptor PDLSvTXT_DocumentName{.kind = Kind<DocumentName>,
                                               .key = "DevMailBox$DocumentName",
                                               .id = SettingId::MailBoxDocumentName,
                                               .control = control::MailboxDocumentName,
                                               .related = {control::MailboxDocumentNameLabel},
                                               .textCapacity = std::size(MailboxSettings{}.documentName)};

constexpr ItemDescriptor PDLSvRB_SendOut{.kind = Kind<CmSvRadioButton>,
                                         .key = "DocProp$Sendout",
                                         .id = SettingId::MailBoxSendOut,
                                         .options = kSendOutChoices,
                                         .binding = RecordBinding(ReadSendOut, WriteSendOut)};

constexpr ItemDescriptor PDLSvPB_MailBoxOK = PushButton("MBox$OK", SettingId::MailBoxOk, control::Ok);
constexpr ItemDescriptor PDLSvPB_MailBoxCancel = PushButton("MBox$Cancel", SettingId::MailBoxCancel, control::Cancel);

constexpr ItemDescriptor PDLSvLV_SelectMailBox{.kind = Kind<MailboxList>,
                                               .key = "DevMailBox$SelectMailBox",
                                               .id = SettingId::SelectMailBox,
                                               .control = control::Mailboxes};

constexpr ItemDescriptor PDLSvRB_DataName{.kind = Kind<CmSvRadioButton>,
                                          .key = "DocProp$DataName",
                                          .id = SettingId::MailBoxDataName,
                                          .options = kDataNameChoices,
                                          .binding = RecordBinding(ReadDataName, WriteDataName)};

constexpr ItemDescriptor PCSvPB_MailBoxRefresh{.kind = Kind<MailboxRefreshButton>,
                                               .key = "MBox$Refresh",
                                               .id = SettingId::MailBoxRefreshButton,
                                               .control = control::MailboxRefresh};

}  // namespace velmo
