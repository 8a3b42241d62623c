#include "UI/dialogs/accounts/JobOwnerNameProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "device/TextChecks.h"
#include "ids/Accounts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr ControlId kSecuredPrintDefaults[] = {control::ConfirmUserInfoDefault, control::ConfirmUserInfoFixed,
                                               control::ConfirmUserNameDefault, control::ConfirmUserNameFixed};

constexpr ControlId kDefaultPinControls[] = {control::DefaultSecuredPin, control::DefaultSecuredPinLabel,
                                             control::ConfirmUserInfoDefault, control::SecuredPrintGroup,
                                             control::ConfirmUserInfoFixed};

constexpr ControlId kAllControls[] = {control::OwnerFromLogon,
                                      control::OwnerFromComputer,
                                      control::OwnerSpecified,
                                      control::OwnerName,
                                      control::OwnerNameLabel,
                                      control::DomainUnspecified,
                                      control::DomainSpecified,
                                      control::DomainName,
                                      control::DomainNameLabel,
                                      control::UseOwnerNameForAccount,
                                      control::ConfirmUserInfoDefault,
                                      control::ConfirmUserInfoFixed,
                                      control::DefaultSecuredPin,
                                      control::DefaultSecuredPinLabel,
                                      control::ConfirmUserNameDefault,
                                      control::ConfirmUserNameFixed,
                                      control::OwnerGroup,
                                      control::SecuredPrintGroup,
                                      control::DomainGroup,
                                      control::LogonNameType,
                                      control::LogonNameTypeLabel};

constexpr ControlId kSources[] = {control::OwnerFromLogon, control::OwnerFromComputer, control::OwnerSpecified};

ByteLimit UserNameLimit(const DeviceRecord& device) {
    return {GetUserNameMaxBytes(device), GetNameEncoding(device)};
}

ByteLimit DomainNameLimit(const DeviceRecord& device) {
    return {GetDomainNameMaxBytes(device), GetNameEncoding(device)};
}

void CheckRadio(HWND dialog, std::span<const ControlId> group, ControlId chosen) {
    CheckRadioButton(dialog, std::to_underlying(group.front()), std::to_underlying(group.back()),
                     std::to_underlying(chosen));
}

}  // namespace

void JobOwnerNameProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    UserDefaults& defaults = device().userDefaults;
    SetFieldText(defaults.userName, TruncateToByteLength(FieldText(defaults.userName), UserNameLimit(device())));
    SetFieldText(defaults.domainName, TruncateToByteLength(FieldText(defaults.domainName), DomainNameLimit(device())));
    SetText(control::OwnerName, std::wstring(FieldText(defaults.userName)));
    SetText(control::DomainName, std::wstring(FieldText(defaults.domainName)));
    SetText(control::DefaultSecuredPin, std::wstring(FieldText(defaults.securedPrintPin)));
    LimitEditBytes(item(control::OwnerName), UserNameLimit(device()));
    LimitEditBytes(item(control::DomainName), DomainNameLimit(device()));
    Send(control::DefaultSecuredPin, EM_LIMITTEXT, kMostPinDigits);

    ShowSource();
    CheckRadio(
        window(), std::array{control::DomainUnspecified, control::DomainSpecified},
        defaults.domainSource == DomainNameSource::Entered ? control::DomainSpecified : control::DomainUnspecified);
    // A source that this dialog does not know shows as the logon name, but its domain name stays closed.
    EnableDomainGroup(defaults.nameSource != UserNameSource::ComputerName &&
                      defaults.nameSource != UserNameSource::Entered);
    EnableDomainName(defaults.nameSource == UserNameSource::LogonName &&
                     defaults.domainSource == DomainNameSource::Entered);

    SetChecked(control::ConfirmUserInfoDefault, defaults.confirmSecuredPrint != 0);
    SetChecked(control::ConfirmUserInfoFixed, defaults.fixSecuredPrintConfirmation != 0);
    SetChecked(control::ConfirmUserNameDefault, device().functions.has(DeviceFunction::ConfirmUserName));
    SetChecked(control::ConfirmUserNameFixed, device().functions.has(DeviceFunction::FixNameConfirmation));

    // With the print processor of user authentication, the device decides these.
    if (device().enabled.has(FlagId::PrintProcessor)) {
        for (const ControlId control : kSecuredPrintDefaults) Enable(control, false);
    }
    if (!context().hasPermission()) DisableAllWithoutPermission();
    if (context().has(FeatureId::NoSecurePrint)) {
        for (const ControlId control : kDefaultPinControls) Show(control, false);
    }
}

void JobOwnerNameProc::ShowSource() const {
    const UserNameSource source = device().userDefaults.nameSource;
    const ControlId chosen = source == UserNameSource::ComputerName ? control::OwnerFromComputer
                             : source == UserNameSource::Entered    ? control::OwnerSpecified
                                                                    : control::OwnerFromLogon;
    CheckRadio(window(), kSources, chosen);
    EnableOwnerName(source == UserNameSource::Entered);
}

void JobOwnerNameProc::EnableOwnerName(bool enable) const {
    Enable(control::OwnerName, enable);
    Enable(control::OwnerNameLabel, enable);
}

/// Only a logon name has a domain, and only a specified domain a name.
void JobOwnerNameProc::EnableDomainGroup(bool enable) const {
    for (const ControlId control : {control::DomainGroup, control::DomainUnspecified, control::DomainSpecified,
                                    control::LogonNameType, control::LogonNameTypeLabel}) {
        Enable(control, enable);
    }
    EnableDomainName(enable && device().userDefaults.domainSource == DomainNameSource::Entered);
}

void JobOwnerNameProc::EnableDomainName(bool enable) const {
    Enable(control::DomainName, enable);
    Enable(control::DomainNameLabel, enable);
}

void JobOwnerNameProc::UpdateOkButton() const {
    const bool unnamed = IsChecked(control::OwnerSpecified) && GetText(control::OwnerName).empty();
    Enable(control::Ok, !unnamed);
}

void JobOwnerNameProc::DisableAllWithoutPermission() const {
    for (const ControlId control : kAllControls) Enable(control, false);
}

bool JobOwnerNameProc::ValidateInput() {
    const std::wstring pin = GetText(control::DefaultSecuredPin);
    if (!IsPinText(pin)) {
        return RefuseField(control::DefaultSecuredPin, MessageId::PinInvalid);
    }
    return true;
}

bool JobOwnerNameProc::OnCommand(const Command& command) {
    UserDefaults& defaults = device().userDefaults;
    switch (command.control) {
    case control::OwnerName: UpdateOkButton(); break;
    case control::OwnerFromLogon:
    case control::OwnerFromComputer:
    case control::OwnerSpecified:
        defaults.nameSource = command.control == control::OwnerFromComputer ? UserNameSource::ComputerName
                              : command.control == control::OwnerSpecified  ? UserNameSource::Entered
                                                                            : UserNameSource::LogonName;
        EnableOwnerName(defaults.nameSource == UserNameSource::Entered);
        EnableDomainGroup(defaults.nameSource == UserNameSource::LogonName);
        UpdateOkButton();
        break;
    case control::DomainUnspecified:
    case control::DomainSpecified:
        defaults.domainSource =
            command.control == control::DomainSpecified ? DomainNameSource::Entered : DomainNameSource::Fixed;
        EnableDomainName(defaults.nameSource == UserNameSource::LogonName &&
                         defaults.domainSource == DomainNameSource::Entered);
        break;
    case control::Ok: StoreEntries(); break;
    default: break;
    }
    return CmSvProc::OnCommand(command);
}

void JobOwnerNameProc::StoreEntries() const {
    UserDefaults& defaults = device().userDefaults;
    SetFieldText(defaults.userName, GetText(control::OwnerName));
    SetFieldText(defaults.domainName, GetText(control::DomainName));
    // A device without secured print has a form without the secured-print defaults, but with the confirmation of the
    // user name.
    const auto has = [this](ControlId control) { return item(control) != nullptr; };
    if (has(control::ConfirmUserInfoDefault)) {
        defaults.confirmSecuredPrint = IsChecked(control::ConfirmUserInfoDefault);
    }
    if (has(control::ConfirmUserInfoFixed)) {
        defaults.fixSecuredPrintConfirmation = IsChecked(control::ConfirmUserInfoFixed);
    }
    if (has(control::DefaultSecuredPin)) SetFieldText(defaults.securedPrintPin, GetText(control::DefaultSecuredPin));
    if (has(control::ConfirmUserNameDefault)) {
        device().functions.Assign(DeviceFunction::ConfirmUserName, IsChecked(control::ConfirmUserNameDefault));
    }
    if (has(control::ConfirmUserNameFixed)) {
        device().functions.Assign(DeviceFunction::FixNameConfirmation, IsChecked(control::ConfirmUserNameFixed));
    }
}

}  // namespace velmo
