#include "UI/pages/DeviceSettingsProc.h"

#include <algorithm>
#include <utility>

#include "UI/controls/IconButton.h"
#include "base/Placeholders.h"
#include "base/ScopeExit.h"
#include "context/PCPdlData.h"
#include "device/ByteLimits.h"
#include "device/PrinterValues.h"
#include "device/accounts/UserNames.h"
#include "device/paper/PaperSizeFlags.h"
#include "devicetype/ConsistencyRules.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/UserPaperLimits.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/PCConfiguration.h"
#include "ids/DeviceSettings.h"
#include "ids/InputTray.h"
#include "ids/MainPages.h"
#include "ids/Messages.h"
#include "ids/UnitLabels.h"
#include "settings/DeviceSettingsAreas.h"
#include "settings/framework/ListControls.h"
#include "settings/paper/UnitLabels.h"

namespace velmo {
namespace {

constexpr SubDialogRow kSubDialogs[] = {
    {control::DeviceAboutButton, DialogId::About},
    {control::DeviceManagementButton, DialogId::AccountManagement},
    {control::DeviceIdentityButton, DialogId::DeviceFunction},
    {control::DevicePaperTypesButton, DialogId::PaperSourceSetup},
    {control::DeviceUserNameButton, DialogId::DefaultSecuredPrint},
    {control::DevicePaperSizesButton, DialogId::PageSizeSettings},
    {control::DeviceOutputTraysButton, DialogId::OutputOptions},
    {control::DeviceFeedUnitsButton, DialogId::InputTray},
    {control::SelectDeviceType, DialogId::TypeSelect},
    {control::ExportDeviceType, DialogId::TypeExport},
    {control::Language, DialogId::SelectLanguage},
};

constexpr SubSheetRow kSubSheets[] = {
    {control::DeviceFontsButton, SheetId::Fonts},
    {control::DevicePropertiesButton, SheetId::DeviceProperties},
};

/// What these change is not reported by the device, or they see for themselves whether it was.
constexpr ControlId kKeepDeviceInfoCurrent[] = {
    control::DeviceSpooling,         control::DeviceManagementButton, control::DeviceSetUserName,
    control::DeviceUserNameButton,   control::SelectDeviceType,       control::ExportDeviceType,
    control::DevicePaperSizesButton, control::DevicePaperTypesButton, control::DevicePropertiesButton,
};

constexpr IconButton kIconButtons[] = {
    {control::GetDeviceStatus, icon::GetDeviceStatus, icon::GetDeviceStatusFocused, icon::GetDeviceStatusPressed,
     icon::GetDeviceStatusDisabled},
    {control::ExportDeviceType, icon::ExportDeviceType, icon::ExportDeviceTypeFocused, icon::ExportDeviceTypePressed,
     icon::ExportDeviceTypeDisabled},
    {control::DeviceDieIcon, icon::PunchDie},
};

StringId LabelOr(StringId label, StringId otherwise) {
    return label == StringId::None ? otherwise : label;
}

bool IsUnknownUsbDevice(const DriverContext& context) {
    const PCConfiguration* configuration = context.userData().configuration();
    return configuration != nullptr && configuration->IsUnknownUsbDevice();
}

/// Shows no message of its own.
std::optional<std::string> GetDeviceModelName(const DriverContext& context) {
    PCConfiguration* configuration = context.userData().configuration();
    return configuration ? configuration->GetDeviceModelName(nullptr) : std::nullopt;
}

}  // namespace

std::span<const SubDialogRow> DeviceSettingsProc::GetSubDialogTable() const {
    return kSubDialogs;
}

std::span<const SubSheetRow> DeviceSettingsProc::GetSubSheetTable() const {
    return kSubSheets;
}

// --- Opening, leaving and applying

void DeviceSettingsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    DetectInstalledAddins(context().printer(), context().productClass(), device());
    if (PCConfiguration* configuration = context().userData().configuration();
        configuration != nullptr && !context().userData().isReadOnly()) {
        configuration->IsKnownUsbDevice();
    }
    AdoptImportedType();
    CommitDeviceItems();
    AddTools();
    // The device type hides the units that the device cannot have.
    KeepGapsClosedAbove(control::DevicePropertiesButton);
}

/// A customization brings its imported type in the device record. It joins the printer's types with the next Apply.
void DeviceSettingsProc::AdoptImportedType() const {
    P6DeviceTypeProfile* profile = context().userData().deviceTypeProfile();
    DeviceRecord& record = device();
    if (profile == nullptr || context().printer().isPseudo() || record.holdsImportedType != 1 ||
        FieldText(record.typeInfo.displayName).empty()) {
        return;
    }
    record.functions.Set(DeviceFunction::TypeChosenByHand);
    record.holdsImportedType = 0;
    if (!profile->store().Add(record)) record.holdsImportedType = 1;
}

void DeviceSettingsProc::AddTools() {
    tooltip().AddTool({.control = control::GetDeviceStatus, .text = text::GetDeviceStatusTip});
    tooltip().AddTool({.control = control::ExportDeviceType, .text = text::ExportDeviceTypeTip});
    tooltip().AddTool({.kind = ToolKind::Label, .control = control::DeviceStatusLine, .makeText = [this](HWND, int) {
                           return GetModelName();
                       }});
    tooltip().AddTool({.kind = ToolKind::Label, .control = control::DeviceDieIcon, .makeText = [this](HWND, int) {
                           return GetDieName();
                       }});
}

void DeviceSettingsProc::OnSetActive() {
    if (manager() != nullptr && !silence_) silence_.emplace(*manager());
    CommitDeviceItems();
    CmSvProc::OnSetActive();
    RedrawChanges();
}

void DeviceSettingsProc::OnKillActive() {
    CmSvProc::OnKillActive();
    if (std::exchange(pageDirty_, false)) CommitConfiguration();
    silence_.reset();
}

void DeviceSettingsProc::OnApply() {
    if (!context().hasPermission()) return CmSvProc::OnApply();

    apply_.BeforeStoring();
    CmSvProc::OnApply();
    CommitSilently({SettingId::DocumentSettingsButton});
    apply_.AfterStoring();
}

void DeviceSettingsProc::CommitDeviceItems() const {
    CommitSilently({SettingId::SpoolSetting, SettingId::DocumentSettingsButton});
}

/// Lets all items follow the device record, and runs the rules of the options that others depend on.
void DeviceSettingsProc::CommitConfiguration() const {
    if (manager() == nullptr) return;
    const CmSvConflict::Silence silence(*manager());
    RefreshPage();
    Commit({SettingId::DevicePaperFoldingUnit, SettingId::DeviceFoldUnit, SettingId::DeviceHolePunch,
            SettingId::PuncherType, SettingId::DeviceTypeSize, SettingId::DeviceTypeColor,
            SettingId::DeviceTypeFunction, SettingId::SpoolSetting, SettingId::AuthManagement});
    RedrawChanges();
}

// --- Commands

bool DeviceSettingsProc::OnCommand(const Command& command) {
    const bool changed = RunCommand(command);
    pageDirty_ |= changed;
    return changed;
}

bool DeviceSettingsProc::RunCommand(const Command& command) {
    switch (command.control) {
    case control::DeviceSizeClass: return command.code == CBN_SELCHANGE && ChangeSizeClass(command);
    case control::DeviceKind: return ChangeDeviceKind(command);
    case control::DeviceFeedUnitsButton: return EditFeedUnits(command);
    case control::DevicePaperSizesButton: return EditPaperSizes(command);
    case control::DevicePaperTypesButton: return EditPaperTypes(command);
    case control::DevicePropertiesButton: return EditDeviceProperties(command);
    case control::SelectDeviceType: return SelectDeviceType(command);
    case control::GetDeviceStatus: return GetDeviceStatus();
    case control::DeviceSetUserName: {
        const bool changed = ChangeOption(command);
        TakeDefaultUserName();
        return changed;
    }
    default: return ChangeOption(command);
    }
}

void DeviceSettingsProc::TakeDefaultUserName() const {
    DeviceInfoCache* cache = context().userData().deviceInfo();
    const auto user = GetDefaultAccountUserName(context().printer(), context().printerName(), device());
    if (cache == nullptr || !user) return;
    cache->LoadSecuredPrintSettings();
    AccountRecord account = cache->LoadAccountRecord();
    const std::wstring_view name =
        TruncateToByteLength(user->name, {GetUserNameMaxBytes(device()), GetNameEncoding(device())});
    if (FieldText(account.userName) == name) return;
    SetFieldText(account.userName, name);
    cache->StoreAccountRecord(account);
}

bool DeviceSettingsProc::ChangeOption(const Command& command) {
    if (!CmSvProc::OnCommand(command)) return false;
    if (std::ranges::count(kKeepDeviceInfoCurrent, command.control) == 0) SetDeviceInfoCurrent(false);
    return true;
}

/// The new class starts with all the optional sizes that it can have.
bool DeviceSettingsProc::ChangeSizeClass(const Command& command) {
    const auto* list = manager() != nullptr ? manager()->Find<CmSvList>(SettingId::DeviceTypeSize) : nullptr;
    const auto entry = static_cast<int>(Send(command.control, CB_GETCURSEL));
    const OptionRow* chosen = list != nullptr ? list->rowAt(item(command.control), entry) : nullptr;

    if (chosen != nullptr && chosen->value != device().sizeClass) {
        for (const PaperCode code : GetPaperSizeTable(chosen->value.as<SizeClass>())) {
            if (!IsPaperSizeFlagSetMapped(device(), code, PaperSizeFlag::Hidden)) {
                SetPaperSizeFlag(device(), code, PaperSizeFlag::On);
            }
        }
    }
    return ChangeOption(command);
}

/// The new kind starts with all paper types that the device type knows.
bool DeviceSettingsProc::ChangeDeviceKind(const Command& command) {
    if (!ChangeOption(command)) return false;

    DeviceRecord& record = device();
    if (record.isSfp()) record.installedTrays = {};
    for (size_t row = 0; row < std::size(record.paperTypes); ++row) {
        if (record.paperTypes[row].shown == 0) continue;
        record.paperTypes[row].on = 1;
        record.enabledMedia.AssignRow(row, true);
    }
    return true;
}

bool DeviceSettingsProc::EditFeedUnits(const Command& command) {
    const bool changed = ChangeOption(command);
    context().core().ReloadPaperSources();
    return changed;
}

bool DeviceSettingsProc::EditPaperSizes(const Command& command) {
    const OfferedPaperSizes before = CollectPaperSizeFlags(device());
    if (!ChangeOption(command)) return false;

    context().core().ReloadPaperSizes();
    if (CollectPaperSizeFlags(device()) != before) SetDeviceInfoCurrent(false);
    return true;
}

bool DeviceSettingsProc::EditPaperTypes(const Command& command) {
    const MediaSet before = device().enabledMedia;
    if (!ChangeOption(command)) return false;

    if (device().enabledMedia != before) SetDeviceInfoCurrent(false);
    return true;
}

/// However the sheet closed, the device's sizes and media are brought back in line with what the device can have.
bool DeviceSettingsProc::EditDeviceProperties(const Command& command) {
    const bool changed = ChangeOption(command);
    if (!context().has(FeatureId::LongPaper)) {
        for (const PaperCode banner : {PaperCode::Banner297x900, PaperCode::Banner297x1200}) {
            ClearPaperSizeFlag(device(), banner, PaperSizeFlag::On);
        }
    }
    LimitUserPaperLength(context());
    SwitchOffRenamedMedia(device());
    if (P6DeviceTypeProfile* profile = context().userData().deviceTypeProfile()) profile->CompleteRecord();
    RefreshPage();
    return changed;
}

bool DeviceSettingsProc::SelectDeviceType(const Command& command) {
    P6DeviceTypeProfile* profile = context().userData().deviceTypeProfile();
    if (profile == nullptr) return false;

    profile->SetSelectionAccepted(false);
    const bool changed = ChangeOption(command);
    return (profile->selectionAccepted() && ApplyDeviceType()) || changed;
}

bool DeviceSettingsProc::ApplyDeviceType() {
    const TypeOutcome outcome = context().userData().deviceTypeProfile()->ApplyDeviceInformation(window());
    if (outcome == TypeOutcome::Failed) return false;

    SetDeviceInfoCurrent(outcome == TypeOutcome::Fetched);
    context().core().ReloadPaperSources();
    context().core().ReloadPaperSizes();
    CommitConfiguration();
    if (deviceInfoCurrent()) UpdateCustomPaperLimits(context());
    return true;
}

// --- Asking the device

bool DeviceSettingsProc::GetDeviceStatus() {
    P6DeviceTypeProfile* profile = context().userData().deviceTypeProfile();
    if (profile == nullptr) return false;
    if (!device().enabled.has(FlagId::AutoCustomPaper)) return FetchConfiguration(Confirmation::Ask);

    MessageBeep(MB_ICONINFORMATION);
    if (IsUnknownUsbDevice(context())) {
        ShowMessage(MessageId::UnknownUsbDevice, context().text(text::DeviceQueryFailedMessage));
        return false;
    }
    if (ShowMessage(MessageId::ConfirmGetDeviceStatus) == IDNO) return false;

    const ScopeExit restoreCursor([before = SetCursor(LoadCursorW(nullptr, IDC_WAIT))] { SetCursor(before); });
    const auto model = GetDeviceModelName(context());
    if (!model) {
        ShowMessage(MessageId::DeviceQueryFailed);
        return false;
    }
    if (profile->IsRecordForModel(*model)) return FetchConfiguration(Confirmation::Given);

    device().functions.Clear(DeviceFunction::TypeChosenByHand);
    device().autoGetDeviceInfo = 1;
    return ApplyDeviceType();
}

bool DeviceSettingsProc::RetrieveDeviceSettings(Confirmation confirmation) const {
    PCConfiguration* configuration = context().userData().configuration();
    if (configuration == nullptr) {
        ShowMessage(MessageId::DeviceQueryFailed);
        return false;
    }
    return configuration->RetrieveDeviceSettings(window(), confirmation == Confirmation::Ask);
}

/// A retrieval that fails part of the way may have changed the record too, so the page follows it either way.
bool DeviceSettingsProc::FetchConfiguration(Confirmation confirmation) {
    const bool retrieved = RetrieveDeviceSettings(confirmation);
    context().core().ReloadPaperSources();
    context().userData().deviceTypeProfile()->CompleteRecord();
    CommitConfiguration();
    if (!retrieved) {
        UpdateControls();
        return false;
    }
    context().core().ReloadPaperSizes();
    UpdateCustomPaperLimits(context());
    SetDeviceInfoCurrent(true);
    return true;
}

bool DeviceSettingsProc::deviceInfoCurrent() const {
    return context().deviceOptions().flags().has(DeviceOptionFlag::DeviceInfoCurrent);
}

void DeviceSettingsProc::SetDeviceInfoCurrent(bool current) {
    context().deviceOptions().flags().Assign(DeviceOptionFlag::DeviceInfoCurrent, current);
    if (!current) tooltip().HideTip();
}

// --- The controls that are not setting items

void DeviceSettingsProc::UpdateControls() {
    if (const P6DeviceTypeProfile* profile = context().userData().deviceTypeProfile()) {
        SetText(control::DeviceTypeName, profile->GetTypeDisplayName());
    }
    UpdateFinisherUnitLabels();
    UpdateOptionUnitLabels();
    UpdateSettingButtons();
    ShowDeviceStatusText();
}

void DeviceSettingsProc::ShowUnlessLocked(std::initializer_list<ControlId> controls, bool show) const {
    for (const ControlId control : controls) {
        Show(control, show);
        if (context().userData().isReadOnly()) Enable(control, false);
    }
}

void DeviceSettingsProc::UpdateFinisherUnitLabels() const {
    const DeviceRecord& record = device();
    ShowUnlessLocked({control::DeviceFinisherLabel, control::DeviceFinisher}, record.shown.has(ShownFlagId::Finisher));
    ShowUnlessLocked({control::DeviceStackerLabel, control::DeviceStacker}, record.shown.has(ShownFlagId::StackerType));
    SetText(control::DeviceFinisher, GetInstalledUnitLabelId(record, OutputUnit::Finisher));
    SetText(control::DeviceStacker, GetInstalledUnitLabelId(record, OutputUnit::Stacker));
}

void DeviceSettingsProc::UpdateOptionUnitLabels() const {
    const DeviceRecord& record = device();
    ShowUnlessLocked({control::DeviceFeedUnitsLabel, control::DeviceFeedUnits},
                     record.shown.has(ShownFlagId::OptionalPaperSource));
    ShowUnlessLocked({control::DeviceInserterLabel, control::DeviceInserter},
                     record.shown.has(ShownFlagId::InserterType));
    SetText(control::DeviceFeedUnits, LabelOr(GetOptionUnitPairLabel(record), text::UnitsOther));
    SetText(control::DeviceInserter, LabelOr(GetOptionUnitLabel(record), text::FeedNoInserter));
}

void DeviceSettingsProc::UpdateSettingButtons() const {
    const auto has = [this](DeviceSettingsArea area) { return HasDeviceSettingsGroup(context(), area); };

    ShowUnlessLocked({control::DeviceTypeLabel, control::DeviceTypeName, control::SelectDeviceType}, true);
    ShowUnlessLocked({control::ExportDeviceType}, CanEditDeviceType(context()));
    ShowUnlessLocked({control::DeviceClassGroup}, has(DeviceSettingsArea::DeviceType));
    Show(control::DeviceFeedGroup, has(DeviceSettingsArea::PaperSources));
    Show(control::DeviceOutputGroup, has(DeviceSettingsArea::OutputOptions));
    Show(control::DeviceFunctionsGroup, has(DeviceSettingsArea::Functions));
    Show(control::DeviceJobsGroup, has(DeviceSettingsArea::UserManagement));
    Show(control::DeviceDieIcon, device().shown.has(ShownFlagId::ProPuncher) && !GetDieName().empty());
}

/// Empty unless the options are as the device reported them.
std::wstring DeviceSettingsProc::GetModelName() const {
    return deviceInfoCurrent() ? AnsiToWide(FieldText(device().modelName)) : std::wstring();
}

std::wstring DeviceSettingsProc::GetDieName() const {
    return std::wstring(FieldText(device().dieName));
}

void DeviceSettingsProc::ShowDeviceStatusText() const {
    std::wstring status = context().text(deviceInfoCurrent() ? text::DeviceStatusCurrent : text::DeviceStatusManual);
    if (const std::wstring model = GetModelName(); !model.empty()) {
        status += FillPlaceholders(context().text(text::DeviceStatusModel), {model});
    }
    SetText(control::DeviceStatusLine, status);
}

void DeviceSettingsProc::DisableLockedControls() {
    CmSvProc::DisableLockedControls();
    if (!context().printer().isPseudo()) return;

    // A customization has no device to ask, and neither fonts nor a language of its own.
    Enable(control::GetDeviceStatus, false);
    Enable(control::DeviceFontsButton, false);
    Show(control::Language, false);
}

bool DeviceSettingsProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    return DrawIconButton(context(), kIconButtons, draw) || CmSvProc::OnDrawItem(control, draw);
}

}  // namespace velmo
