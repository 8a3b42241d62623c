/*
 * Spooling, user management, the user name and the secure watermark are tied here to their
 * controls, rules and program commands. A choice reaches the device options through StoreToRecord,
 * which some boxes extend to keep a copy, the account flags or the list of paper sources in step.
 * Commands hand their change as a callback to WriteDeviceOption or StoreDeviceOption, which run
 * it, call StoreToRecord and store the options with the printer. Several items share the user
 * defaults and the function flags of the device record, so a change through one can show in
 * another.
 */
#include "settings/items/device/DeviceJobItems.h"

#include <cstddef>
#include <utility>

#include "ids/Accounts.h"
#include "ids/DeviceSettings.h"
#include "settings/framework/Items.h"
#include "settings/items/device/DeviceOptionWrite.h"

namespace velmo {
namespace {

// --- Spooling

constexpr Option kSpoolModes[] = {
    {"AUTO", SpoolMode::Automatic, text::SpoolAutomatic, 0},
    {"HOST", SpoolMode::AtHost, text::SpoolAtHost, 1},
    {"DISABLE", SpoolMode::Disabled, text::SpoolDisabled, 2},
};

class SpoolSettingBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// The device record has a copy, which goes into device type files.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        // The base call comes first, because the copy is taken from the device options that it
        // writes.
        CmSvComboBox::StoreToRecord(record);
        context().device().spoolMode = context().deviceOptions().spoolMode();
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // A box that may not be changed is answered before the printer is asked for.
        if (const auto refusal = refusalToChange()) return *refusal;
        // The qualified name reaches the base version; an unqualified call would come back to this
        // override without end.
        return WriteDeviceOption(*this, [&] { return CmSvComboBox::SetValue(function, buffer); });
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        // The default is set here as automatic spooling, as the descriptor names none.
        return WriteDeviceOption(
            *this, [this] { return SelectValue(SpoolMode::Automatic) ? SdkResult::Ok : SdkResult::Unsupported; });
    }
};

// --- User management

constexpr Option kManagementModes[] = {
    {"OFF", ManagementMode::Off, text::ManagementOff},
    {"DEPT", ManagementMode::Department, text::ManagementByDepartment},
    {"USER", ManagementMode::User, text::ManagementByUser},
};

// The device keeps flags, while the box shows one mode, so the first flag in list order wins: with
// both Department and User set, the result is Department. With no flag set it is Off.
RecordValue ReadManagementMode(DriverContext& context, const WorkingSettingsRecord&) {
    for (const Option& mode : kManagementModes) {
        if (context.device().management.has(mode.value.as<ManagementMode>())) return mode.value;
    }
    return ManagementMode::Off;
}

// Allowing a PIN and authenticating at the device go together, for departments and users alike, so
// all four fields take one value.
void SetAuthenticationAtDevice(AccountOptions& accounts, bool on) {
    accounts.departmentAllowPin = accounts.departmentAuthAtDevice = on;
    accounts.userAllowPin = accounts.userAuthAtDevice = on;
}

class ManagementBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // The base version is not called: the descriptor's binding has only a reader, and the mode is
    // spread over flags that are written here.
    void StoreToRecord(WorkingSettingsRecord&) override {
        DeviceRecord& device = context().device();
        // Only the flag of the chosen row ends up set. The test compares addresses, so current()
        // has to be a row of options() itself and not a copy.
        for (const OptionRow& row : options())
            device.management.Assign(row.value.as<ManagementMode>(), &row == &current());

        // Off clears the account settings. In the other modes authentication at the device is
        // switched on only with the print processor enabled; without it the four fields keep their
        // former values. departmentSkipMono is touched by Off alone.
        if (current().value == ManagementMode::Off) {
            SetAuthenticationAtDevice(device.accounts, false);
            device.accounts.departmentSkipMono = 0;
        } else if (device.enabled.has(FlagId::PrintProcessor)) {
            SetAuthenticationAtDevice(device.accounts, true);
        }
    }
};

constexpr Option kLogonNameForms[] = {
    {"USERACCOUNT_NAME", LogonNameForm::AccountName, text::LogonAccountName},
    {"DISPLAYNAME", LogonNameForm::DisplayName, text::LogonDisplayName},
    {"USERPRINCIPAL_NAME", LogonNameForm::PrincipalName, text::LogonPrincipalName},
    {"USERPRINCIPAL_NAMESHORT", LogonNameForm::ShortPrincipalName, text::LogonShortPrincipalName},
};

class SecureWatermarkBox final : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    void StoreToRecord(WorkingSettingsRecord& record) override {
        CmSvCheckBox::StoreToRecord(record);
        // The reload follows the store, so that it runs with the new flag in place.
        context().core().ReloadPaperSources();
    }
};

// --- The user name

/// The value of SdkFunctionId::DeviceUserName.
struct UserNameOptionRecord {
    // The three numbers form a type of their own, so that they can be read and written without the
    // name behind them.
    struct Head {
        uint32_t on;
        uint32_t mode;  // a UserNameSource plus 1
        uint32_t prohibitNameChange;
    };

    Head head;
    wchar_t name[258];  // of which no more is used than the device record holds
};
// Programs pass this record as raw bytes, so its layout must not shift: three numbers of 4 bytes
// put the name at 12, and 258 characters of 2 bytes add 516, which makes 528.
static_assert(offsetof(UserNameOptionRecord, name) == 12 && sizeof(UserNameOptionRecord) == 528);

// Measured on the device record's own field, so that a change of its size carries over to the
// reading and writing of names.
constexpr size_t kUserNameCapacity = std::size(UserDefaults{}.userName);

SdkBuffer NameOf(SdkBuffer record) {
    return record.from(offsetof(UserNameOptionRecord, name));
}

/// Its commands do not ask for the right to the printer before they change it: a store that the spooler refuses is
/// answered as refused, with all as it was.
class UserNameBox final : public CmSvCheckBox {
public:
    using CmSvCheckBox::CmSvCheckBox;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        return action.is("ISKESP") && context().printer().isPseudo();
    }

    SdkResult GetValueType(SdkFunctionId, SdkBuffer buffer) override {
        return buffer.Write(descriptor().command.valueType);
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        // The head is read first so that a field not set below goes back as the caller sent it.
        // This happens to `mode` when the stored source is beyond Entered.
        auto head = buffer.Read<UserNameOptionRecord::Head>();
        if (!head) return SdkResult::Failed;

        head->on = value();
        if (defaults().nameSource <= UserNameSource::Entered)
            head->mode = std::to_underlying(defaults().nameSource) + 1;
        head->prohibitNameChange = defaults().prohibitNameChange == 1;
        buffer.Write<UserNameOptionRecord::Head>(*head);
        // The name comes last and its result is the answer, so the head has been written by then
        // even if the name fails.
        return NameOf(buffer).WriteText(FieldText(defaults().userName), kUserNameCapacity);
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        const auto head = buffer.Read<UserNameOptionRecord::Head>();
        if (!head) return SdkResult::Failed;

        return StoreDeviceOption(*this, [&] {
            // Switching the box off leaves the stored source and name alone. When it is switched
            // on, they are checked before Assign, so that a name that does not fit leaves the box
            // as it was.
            if (head->on != 0 && !TakeDefaults(*head, NameOf(buffer))) return SdkResult::Failed;
            Assign(head->on == 1);
            return SdkResult::Ok;
        });
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        // While the box is off, its defaults cannot be reset and the command is answered as
        // disabled.
        if (!context().device().functions.has(DeviceFunction::SetUserInformation)) return SdkResult::Disabled;

        // The box itself stays on: only the source, the name and the ban on changing it are reset.
        return StoreDeviceOption(*this, [this] {
            defaults().nameSource = UserNameSource::LogonName;
            defaults().prohibitNameChange = 0;
            SetFieldText(defaults().userName, L"");
            return SdkResult::Ok;
        });
    }

private:
    UserDefaults& defaults() const { return context().device().userDefaults; }

    /// False, with nothing changed, for an unknown mode and for a name that does not fit.
    bool TakeDefaults(const UserNameOptionRecord::Head& head, SdkBuffer nameField) const {
        // Mode 1 becomes source 0. Mode 0 wraps round to 4294967295, so the one comparison below
        // refuses it along with modes that are too high.
        const uint32_t sourceNumber = head.mode - 1;
        if (sourceNumber > std::to_underlying(UserNameSource::Entered)) return false;

        const auto source = static_cast<UserNameSource>(sourceNumber);
        if (source == UserNameSource::Entered) {
            // The name is read only for the source Entered. For the others the name in the buffer
            // is ignored and the stored one stays.
            const auto name = nameField.ReadText(kUserNameCapacity);
            if (!name) return false;
            SetFieldText(defaults().userName, *name);
        }
        // These fields are set after the last test that can refuse, because StoreDeviceOption does
        // not undo a change that was refused.
        defaults().nameSource = source;
        // PDLSvCK_FixedUsername is bound to the same field, so this command changes the value of
        // that item too.
        defaults().prohibitNameChange = head.prohibitNameChange == 1;
        return true;
    }
};

}  // namespace

constexpr ItemDescriptor PCSvCB_SpoolSetting{.kind = Kind<SpoolSettingBox>,
                                             .key = "Device$SpoolSetting",
                                             .id = SettingId::SpoolSetting,
                                             .control = control::DeviceSpooling,
                                             .related = {control::DeviceSpoolingLabel},
                                             .options = kSpoolModes,
                                             .binding = BIND_OPTION(spoolMode),
                                             .command = {.functions = {SdkFunctionId::SpoolSetting}}};

constexpr ItemDescriptor PCSvCB_AuthManagement{.kind = Kind<ManagementBox>,
                                               .key = "Device$AuthManagement",
                                               .id = SettingId::AuthManagement,
                                               .control = control::DeviceManagement,
                                               .related = {control::DeviceManagementLabel},
                                               .options = kManagementModes,
                                               .binding = RecordBinding(ReadManagementMode)};

constexpr ItemDescriptor PCSvCB_LogonNameType{.kind = Kind<CmSvComboBox>,
                                              .key = "Device$LogonNameType",
                                              .id = SettingId::LogonNameType,
                                              .control = control::LogonNameType,
                                              .options = kLogonNameForms,
                                              .binding = BIND_DEVICE(userDefaults.logonNameForm)};

/// Whether the job owner's name is fixed, and so serves for the accounts too; it lives in the device options, not in
/// the settings.
constexpr ItemDescriptor PDLSvCK_FixedUsername{.kind = Kind<CmSvCheckBox>,
                                               .key = "JobOwnerName$FixedName",
                                               .id = SettingId::FixedJobOwnerName,
                                               .control = control::UseOwnerNameForAccount,
                                               .binding = BIND_DEVICE(userDefaults.prohibitNameChange)};

// This box and PCSvCK_SetUsername are each bound to one bit of the same `functions` field.
constexpr ItemDescriptor PCSvCK_SecureWatermark_DSS{
    .kind = Kind<SecureWatermarkBox>,
    .key = "Device$SecureWatermarkA1",
    .id = SettingId::DeviceSecureWatermark,
    .control = control::DeviceSecureWatermark,
    .binding = BIND_DEVICE(functions).Bits(DeviceFunction::SecureWatermark)};

// Only the on/off state is bound here. The source, the name and the ban that travel with the
// command live in userDefaults, and UserNameBox moves them.
constexpr ItemDescriptor PCSvCK_SetUsername{
    .kind = Kind<UserNameBox>,
    .key = "Device$SetUsername",
    .id = SettingId::DeviceSetUserName,
    .control = control::DeviceSetUserName,
    .binding = BIND_DEVICE(functions).Bits(DeviceFunction::SetUserInformation),
    .command = {.functions = {SdkFunctionId::DeviceUserName}, .valueType = sizeof(UserNameOptionRecord)}};

}  // namespace velmo
