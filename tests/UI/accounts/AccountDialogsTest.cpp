/*
 * Drives the job owner, secured print, account and hold queue dialogs by clicks and typing, then
 * compares what the controls show with what reaches the device record, the device-information
 * cache, the printer's stored values or the job settings. The cases prepare those stores first and
 * open a TestDialog afterwards, because a dialog takes its start values as it opens. Where a case
 * opens several dialogs on one context, a later one shows what an earlier one kept or dropped. A
 * refusal is checked in a fixed order: Confirm fails, Dismiss closes the message and tells which
 * it was, and then the focus or the field can be looked at. Cases in which a job's account is sent
 * out for checking also run a scripted device that answers the requests.
 */
#include <doctest/doctest.h>

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "base/Module.h"
#include "device/ByteLimits.h"
#include "device/ScriptedDevice.h"
#include "device/accounts/SecuredPrintStore.h"
#include "device/accounts/UserNames.h"
#include "devinfo/Account.h"
#include "devinfo/DeviceInfoCache.h"
#include "host/HostError.h"
#include "ids/Accounts.h"
#include "ids/DeviceSettings.h"
#include "ids/SettingPages.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/ImportRedirect.h"
#include "support/KeyboardDriving.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

// The framework builds a new fixture for each run of a test case, so a case may change the device
// record freely without the next one seeing it.
struct PrinterProperties {
    // A fixture is built with its default constructor and so has the permission. Cases about a
    // user without it have to build the object themselves with false. The request is a copy, so
    // the shared kDeviceSheetRequest stays as it is.
    explicit PrinterProperties(bool permission = true) {
        DriverRequest request = kDeviceSheetRequest;
        request.permission = permission;
        context = MakeTestContext(printer, request);
    }

    // Const on the fixture does not reach through the pointer, so even a const PrinterProperties
    // hands out a record that can be changed. The permission case for account management depends
    // on this.
    DeviceRecord& device() const { return context->device(); }

    // Declared ahead of the context, so the printer is built before the context that is made from
    // it, and is destroyed after it.
    TestPrinter printer{DeviceModel::Colour};
    std::unique_ptr<DriverContext> context;
};

TEST_CASE_FIXTURE(PrinterProperties, "the job owner's default PIN is digits, and Cancel keeps the owner as it was") {
    device().userDefaults.nameSource = UserNameSource::LogonName;
    {
        TestDialog dialog(*context, DialogId::JobOwnerName);
        CHECK((dialog.control(control::DefaultSecuredPin).style() & ES_PASSWORD) != 0);
        dialog.control(control::OwnerSpecified).Click();
        // Choosing the specified owner judges the empty name at once and greys OK. A dialog that
        // opens on an empty specified name is treated differently and leaves OK enabled, as a
        // later case checks.
        CHECK_FALSE(dialog.control(control::Ok).enabled());
        dialog.control(control::OwnerName).Type(L"Front desk");
        CHECK(dialog.control(control::Ok).enabled());
        CHECK(dialog.Cancel());
    }
    CHECK(device().userDefaults.nameSource == UserNameSource::LogonName);

    TestDialog dialog(*context, DialogId::JobOwnerName);
    dialog.control(control::OwnerFromComputer).Click();
    CHECK_FALSE(dialog.control(control::OwnerName).enabled());
    CHECK_FALSE(dialog.control(control::DomainSpecified).enabled());
    // Both would slip through a plain number conversion: "12a" gives 12 when reading stops at the
    // letter, and "-5" is a valid signed number. The dialog has to look at the characters and
    // accept digits alone.
    for (const wchar_t* pin : {L"12a", L"-5"}) {
        dialog.control(control::DefaultSecuredPin).Type(pin);
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::PinInvalid);
        CHECK(dialog.focused() == control::DefaultSecuredPin);
    }
    // The default PIN is kept as text. Stored as a number, "0012" would come back as 12 and lose
    // the two zeros that belong to it.
    dialog.control(control::DefaultSecuredPin).Type(L"0012");
    CHECK(dialog.Confirm());
    CHECK(device().userDefaults.nameSource == UserNameSource::ComputerName);
    CHECK(FieldText(device().userDefaults.securedPrintPin) == L"0012");
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "the fixed owner name and the user name form are kept in the device options on OK") {
    device().userDefaults.nameSource = UserNameSource::LogonName;
    device().userDefaults.prohibitNameChange = 0;
    device().userDefaults.logonNameForm = LogonNameForm::AccountName;
    const WorkingSettingsRecord settings = context->settings();
    // Cancel comes first on purpose. The second pass then opens with the box still clear, which
    // shows that the first one left nothing behind. With OK first, the second pass would open
    // ticked and fail its first check.
    for (const bool confirm : {false, true}) {
        CAPTURE(confirm);
        TestDialog dialog(*context, DialogId::JobOwnerName);
        CHECK_FALSE(dialog.control(control::UseOwnerNameForAccount).checked());
        dialog.control(control::UseOwnerNameForAccount).Click();
        dialog.control(control::LogonNameType).Select(L"Display name");
        // The form is the logon name's, so it follows the domain group, also after the items' own changes.
        dialog.control(control::OwnerFromComputer).Click();
        // Together with the first click this makes three, so the box ends ticked and OK stores 1.
        // The two clicks here come after the owner has moved to the computer name, and neither may
        // bring the name form back to life.
        dialog.control(control::UseOwnerNameForAccount).Click();
        dialog.control(control::UseOwnerNameForAccount).Click();
        CHECK_FALSE(dialog.control(control::LogonNameType).enabled());
        CHECK((confirm ? dialog.Confirm() : dialog.Cancel()));
    }
    CHECK(device().userDefaults.prohibitNameChange == 1);
    // The form was chosen before its list was greyed, and OK still stores it. A disabled control
    // keeps its value here, so greying must not be read as a reset.
    CHECK(device().userDefaults.logonNameForm == LogonNameForm::DisplayName);
    // The owner settings belong to the device record. The copy taken before the loop shows that
    // neither Cancel nor OK touched a byte of the job settings.
    CHECK(context->settings().HasSameBytes(settings));

    TestDialog dialog(*context, DialogId::JobOwnerName);
    CHECK(dialog.control(control::UseOwnerNameForAccount).checked());
    CHECK_FALSE(dialog.control(control::LogonNameType).enabled());
    CHECK(dialog.Cancel());
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "the owner and domain names keep to the device's byte limits, in UTF-8 where asked") {
    device().details.userNameMaxBytes = NameByteLimit::Max32;
    device().details.domainNameMaxBytes = NameByteLimit::None;
    device().enabled.Set(FlagId::UnicodeTqla);
    device().userDefaults.nameSource = UserNameSource::Entered;
    device().userDefaults.domainSource = DomainNameSource::Fixed;
    // Two bytes each in UTF-8: the stored name is cut where it opens.
    SetFieldText(device().userDefaults.userName, std::wstring(20, L'\u00E9'));
    TestDialog dialog(*context, DialogId::JobOwnerName);
    // Twenty characters of two bytes make 40 bytes. The limit is 32, so 16 characters remain. The
    // limit is applied to a stored name as well as to typing, and it cuts between characters.
    CHECK(dialog.control(control::OwnerName).text() == std::wstring(16, L'\u00E9'));
    // The same limit counted in one-byte characters: 32 of the 40 stay.
    dialog.control(control::OwnerName).Type(std::wstring(40, L'x'));
    CHECK(dialog.control(control::OwnerName).text() == std::wstring(32, L'x'));

    // The domain can be filled in only with the logon name as owner, so the owner source has to
    // change before the domain is typed.
    dialog.control(control::OwnerFromLogon).Click();
    dialog.control(control::DomainSpecified).Click();
    dialog.control(control::DomainName).Type(std::wstring(40, L'\u00FC'));
    // With no byte limit for the domain, 32 characters are taken although they need 64 bytes in
    // UTF-8. The bound here is a count of characters, unlike that of the owner name above.
    CHECK(dialog.control(control::DomainName).text() == std::wstring(32, L'\u00FC'));
    REQUIRE(dialog.Confirm());
    // The owner source is the logon name by now, yet the name typed earlier is stored all the
    // same. Changing the source does not throw the entry away.
    CHECK(FieldText(device().userDefaults.userName) == std::wstring(32, L'x'));
    CHECK(FieldText(device().userDefaults.domainName) == std::wstring(32, L'\u00FC'));
}

TEST_CASE_FIXTURE(PrinterProperties, "the secured-print defaults of the job owner show as stored and are kept on OK") {
    // With the print processor in use the four boxes are greyed, as the next case checks, and a
    // click could not turn them.
    device().enabled.Clear(FlagId::PrintProcessor);
    UserDefaults& defaults = device().userDefaults;
    // Two of the settings are numbers in the defaults and two are bits among the device's
    // functions. Bringing them into one array lets a single comparison cover the four. The lambda
    // reads the record anew on each call, so it shows the state after the latest OK.
    const auto stored = [&] {
        return std::array{defaults.confirmSecuredPrint != 0, defaults.fixSecuredPrintConfirmation != 0,
                          device().functions.has(DeviceFunction::ConfirmUserName),
                          device().functions.has(DeviceFunction::FixNameConfirmation)};
    };
    constexpr std::array kBoxes{control::ConfirmUserInfoDefault, control::ConfirmUserInfoFixed,
                                control::ConfirmUserNameDefault, control::ConfirmUserNameFixed};
    // All four start off, so the first pass finds clear boxes and ticks them. The second pass
    // opens on what the first one stored and clears them again, which covers showing and storing
    // in both directions.
    defaults.confirmSecuredPrint = 0;
    defaults.fixSecuredPrintConfirmation = 0;
    device().functions.Clear({DeviceFunction::ConfirmUserName, DeviceFunction::FixNameConfirmation});
    for (const bool on : {true, false}) {
        CAPTURE(on);
        TestDialog dialog(*context, DialogId::JobOwnerName);
        for (const ControlId box : kBoxes) {
            CHECK(dialog.control(box).checked() != on);
            dialog.control(box).Click();
        }
        REQUIRE(dialog.Confirm());
        CHECK(stored() == std::array{on, on, on, on});
    }
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "where jobs go through the print processor, the job owner's confirmations are the device's, greyed") {
    device().enabled.Set(FlagId::PrintProcessor);
    TestDialog dialog(*context, DialogId::JobOwnerName);
    for (const ControlId box : {control::ConfirmUserInfoDefault, control::ConfirmUserInfoFixed,
                                control::ConfirmUserNameDefault, control::ConfirmUserNameFixed}) {
        CAPTURE(std::to_underlying(box));
        CHECK_FALSE(dialog.control(box).enabled());
    }
    // The print processor greys the confirmations and not the whole dialog: the owner source and
    // the default PIN stay open.
    CHECK(dialog.control(control::OwnerFromLogon).enabled());
    CHECK(dialog.control(control::DefaultSecuredPin).enabled());
    CHECK(dialog.Cancel());
}

TEST_CASE_FIXTURE(PrinterProperties, "an owner source that the dialog does not know shows as the logon name") {
    // A value outside those that the dialog offers must still leave one button chosen. It falls
    // back to the logon name, which keeps the owner name closed and the choice of domain open.
    device().userDefaults.nameSource = static_cast<UserNameSource>(3);
    device().userDefaults.domainSource = DomainNameSource::Entered;
    TestDialog dialog(*context, DialogId::JobOwnerName);
    CHECK(dialog.control(control::OwnerFromLogon).checked());
    CHECK_FALSE(dialog.control(control::OwnerName).enabled());
    CHECK(dialog.control(control::DomainSpecified).enabled());
    // The stored domain source is the same as in the next case. There the field opens on a click
    // on the logon name. Here, where no button has been clicked, it stays closed.
    CHECK_FALSE(dialog.control(control::DomainName).enabled());
    dialog.control(control::DomainUnspecified).Click();
    CHECK(dialog.control(control::DomainSpecified).enabled());
    CHECK(dialog.Cancel());
}

TEST_CASE_FIXTURE(PrinterProperties, "the domain name opens with the logon name, where the domain is specified") {
    device().userDefaults.nameSource = UserNameSource::ComputerName;
    device().userDefaults.domainSource = DomainNameSource::Entered;
    TestDialog dialog(*context, DialogId::JobOwnerName);
    CHECK_FALSE(dialog.control(control::DomainName).enabled());
    dialog.control(control::OwnerFromLogon).Click();
    CHECK(dialog.control(control::DomainName).enabled());
    // Going back closes the field again, so it follows the owner source in both directions and not
    // just on the first change.
    dialog.control(control::OwnerFromComputer).Click();
    CHECK_FALSE(dialog.control(control::DomainName).enabled());
    CHECK(dialog.Cancel());
}

TEST_CASE("without the right to change the printer, the owner's controls stay disabled") {
    // Built by hand because a fixture cannot be given the missing permission.
    PrinterProperties unprivileged(false);
    TestDialog dialog(*unprivileged.context, DialogId::JobOwnerName);
    for (const ControlId control : {control::UseOwnerNameForAccount, control::LogonNameType, control::OwnerFromLogon}) {
        CHECK_FALSE(dialog.control(control).enabled());
    }
    CHECK(dialog.Cancel());
}

TEST_CASE("a device without secured print keeps the confirmation of the user name in a group of its own") {
    const TestPrinter mono(DeviceModel::Mono);
    const auto context = MakeTestContext(mono, kDeviceSheetRequest);
    // The rest rests on this premise. If the mono test device had secured print, the group looked
    // for below would not be the one meant, so the case stops here instead of failing in a
    // misleading way.
    REQUIRE(context->has(FeatureId::NoSecurePrint));
    TestDialog dialog(*context, DialogId::JobOwnerName);
    CHECK(dialog.page().control(L"User name").visible());
    CHECK(dialog.control(control::ConfirmUserNameDefault).visible());
    CHECK(dialog.control(control::ConfirmUserNameFixed).visible());
    // The PIN field has to be absent from the page, not merely hidden, so the lookup that may come
    // back empty is used.
    CHECK_FALSE(dialog.page().FindControl(std::to_underlying(control::DefaultSecuredPin)));
    // The starting state is taken as it comes and compared with its opposite after OK, so the case
    // does not depend on the defaults of the mono device.
    const bool confirmed = context->device().functions.has(DeviceFunction::ConfirmUserName);
    dialog.control(control::ConfirmUserNameDefault).Click();
    REQUIRE(dialog.Confirm());
    CHECK(context->device().functions.has(DeviceFunction::ConfirmUserName) != confirmed);
}

TEST_CASE_FIXTURE(PrinterProperties, "OK is held back for a specified name only once its field has been emptied") {
    device().userDefaults.nameSource = UserNameSource::Entered;
    SetFieldText(device().userDefaults.userName, L"");
    TestDialog dialog(*context, DialogId::JobOwnerName);
    CHECK(dialog.control(control::Ok).enabled());
    // The field is empty from the start, so something is typed first to make the emptying a real
    // change. It is the change that greys OK; the same empty field did not do so at opening.
    dialog.control(control::OwnerName).Type(L"x");
    dialog.control(control::OwnerName).Type(L"");
    CHECK_FALSE(dialog.control(control::Ok).enabled());
    CHECK(dialog.Cancel());
}

TEST_CASE_FIXTURE(PrinterProperties, "an account without a name in the device's form offers its logon name") {
    device().userDefaults.prohibitNameChange = 1;
    device().userDefaults.nameSource = UserNameSource::LogonName;
    for (const LogonNameForm form : {LogonNameForm::PrincipalName, LogonNameForm::ShortPrincipalName}) {
        device().userDefaults.logonNameForm = form;
        // Whether the account running the test has a principal name depends on the machine. The
        // expectation is worked out the same way as the rule in the title: the formatted name
        // where there is one, otherwise the logon name.
        const std::wstring expected = GetFormattedUserName(device()).value_or(GetLogonUserName());
        // Without this, two empty strings would match below and the case would pass without having
        // shown a name.
        REQUIRE_FALSE(expected.empty());
        TestDialog dialog(*context, DialogId::DefaultSecuredPrint);
        CHECK(dialog.control(control::DefaultUserName).text() == expected);
    }
}

TEST_CASE_FIXTURE(PrinterProperties, "the secured-print settings keep an empty PIN, and refuse one that is no number") {
    TestDialog dialog(*context, DialogId::DefaultSecuredPrint);
    CHECK((dialog.control(control::DefaultPin).style() & ES_PASSWORD) != 0);
    dialog.control(control::DefaultPin).Type(L"4x");
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::PinInvalid);
    // An empty PIN is a valid setting here, while the dialog that asks for the secured print
    // itself keeps OK greyed until one is typed.
    dialog.control(control::DefaultPin).Type(L"");
    // Turns one switch so that OK has a change to store. The found flag checked at the end tells a
    // stored switch from one that merely follows the device.
    dialog.control(control::ConfirmUserName).Click();
    CHECK(dialog.Confirm());

    const SecuredPrintValues stored = context->userData().deviceInfo()->LoadSecuredPrintSettings();
    CHECK(FieldText(stored.block.pin) == L"");
    CHECK(stored.confirmUserNameFound);
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "the secured-print switches follow the device until stored, and OK without a change stores nothing") {
    UserDefaults& defaults = device().userDefaults;
    defaults.confirmSecuredPrint = 1;
    defaults.fixSecuredPrintConfirmation = 0;
    device().functions.Clear({DeviceFunction::ConfirmUserName, DeviceFunction::FixNameConfirmation});
    const SecuredPrintKey key{context->printer(), context->printerName()};
    // A block with a name and a PIN but no stored switches. The check on confirmUserInfoFound
    // below confirms that writing it does not make the switches count as stored, which the whole
    // case needs.
    SecuredPrintBlock own{};
    SetFieldText(own.userName, L"Ann");
    SetFieldText(own.pin, L"1234");
    REQUIRE(WriteSecuredPrintDataValue(key, own));
    // The same cache that the dialogs write to, held by reference, so each load below sees their
    // latest OK.
    DeviceInfoCache& cache = *context->userData().deviceInfo();
    REQUIRE_FALSE(cache.LoadSecuredPrintSettings().confirmUserInfoFound);
    // The order matters for the end of the case: the last pass leaves prohibitNameChange at 0, and
    // the final dialog needs that for the last-entry switch to open.
    for (const uint32_t prohibitNameChange : {1U, 0U}) {
        CAPTURE(prohibitNameChange);
        defaults.prohibitNameChange = prohibitNameChange;
        TestDialog dialog(*context, DialogId::DefaultSecuredPrint);
        CHECK(dialog.control(control::ConfirmUserInfo).checked());
        CHECK(dialog.control(control::ConfirmUserInfo).enabled());
        CHECK_FALSE(dialog.control(control::ConfirmUserName).checked());
        // The last entries can be offered only where the user may change the name.
        CHECK(dialog.control(control::UseLastSetting).enabled() == (prohibitNameChange == 0));
        CHECK(dialog.Confirm());
        // Nothing waits in the cache to be written, so what the store holds shows through.
        REQUIRE(SetUseLastSettingFlag(key, 1));
        // The flag was written straight to the store, past the cache. Had OK left a block waiting
        // in the cache, this load would give the dialog's own 0 and not the 1 just written.
        CHECK(cache.LoadSecuredPrintSettings().useLastSetting == 1);
        // Puts the flag back, so the next pass and the final dialog start with the switch off and
        // a single click turns it on.
        REQUIRE(SetUseLastSettingFlag(key, 0));
    }

    TestDialog dialog(*context, DialogId::DefaultSecuredPrint);
    dialog.control(control::ConfirmUserInfo).Click();
    // The name may be changed, but no confirmation is on any more, so there would be no moment at
    // which to offer the last entry. Ticking the other confirmation opens the switch again: one of
    // the two is enough.
    CHECK_FALSE(dialog.control(control::UseLastSetting).enabled());
    dialog.control(control::ConfirmUserName).Click();
    REQUIRE(dialog.control(control::UseLastSetting).enabled());
    dialog.control(control::UseLastSetting).Click();
    CHECK(dialog.Confirm());
    const SecuredPrintValues stored = cache.LoadSecuredPrintSettings();
    // One dialog turned three switches: user information went from 1 to 0, and the user name and
    // last entry from 0 to 1. The found flag matters for the first, since without it a 0 could not
    // be told from a switch never stored.
    CHECK(stored.confirmUserInfoFound);
    CHECK(stored.confirmUserInfo == 0);
    CHECK(stored.confirmUserName == 1);
    CHECK(stored.useLastSetting == 1);
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "a new job owner shows as the secured-print user, but not over the user's own name") {
    device().userDefaults.prohibitNameChange = 0;
    device().userDefaults.nameSource = UserNameSource::LogonName;
    // Changes the job owner from within the secured-print dialog. The owner window exists only
    // after the button is clicked, so it is fetched then. It is answered with OK before the lambda
    // returns, which leaves the outer dialog on top for the caller's checks. An empty name means a
    // source without a name to type.
    const auto changeOwner = [](TestDialog& dialog, ControlId source, std::wstring_view name) {
        dialog.control(control::JobOwnerButton).Click();
        const Window owner = dialog.driver().top();
        owner.control(source).Click();
        if (!name.empty()) owner.control(control::OwnerName).Type(name);
        owner.Answer(IDOK);
    };
    {
        TestDialog dialog(*context, DialogId::DefaultSecuredPrint);
        changeOwner(dialog, control::OwnerSpecified, L"Front desk");
        // Nothing has been stored or typed for the user yet, so the field follows the new owner at
        // once, without closing the outer dialog.
        CHECK(dialog.control(control::DefaultUserName).text() == L"Front desk");
        dialog.control(control::DefaultUserName).Type(L"Ann");
        REQUIRE(dialog.Confirm());
    }
    TestDialog dialog(*context, DialogId::DefaultSecuredPrint);
    CHECK(dialog.control(control::DefaultUserName).text() == L"Ann");
    dialog.control(control::DefaultUserName).Type(L"Bob");
    // "Bob" has been typed but not stored. Taking over the computer name here would wipe out the
    // user's entry, so an edit in progress counts as his own name just as a stored one does.
    changeOwner(dialog, control::OwnerFromComputer, L"");
    CHECK(dialog.control(control::DefaultUserName).text() == L"Bob");
    CHECK(dialog.Cancel());
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "the secured-print switches that the user never stored follow the job owner's new defaults") {
    device().functions.Clear({DeviceFunction::ConfirmUserName, DeviceFunction::FixNameConfirmation});
    device().userDefaults.confirmSecuredPrint = 0;
    device().userDefaults.fixSecuredPrintConfirmation = 0;
    TestDialog dialog(*context, DialogId::DefaultSecuredPrint);
    // Both switches have to be seen off first. Otherwise the ticks found after the owner dialog
    // could have been there from the start.
    REQUIRE_FALSE(dialog.control(control::ConfirmUserName).checked());
    REQUIRE_FALSE(dialog.control(control::ConfirmUserInfo).checked());

    dialog.control(control::JobOwnerButton).Click();
    const Window owner = dialog.driver().top();
    owner.control(control::ConfirmUserNameDefault).Click();
    owner.control(control::ConfirmUserInfoDefault).Click();
    owner.Answer(IDOK);
    // The owner dialog has been confirmed, but the outer one has not been reopened. It must take
    // the new defaults into its open controls, including the last-entry switch that hangs on the
    // confirmations.
    CHECK(dialog.control(control::ConfirmUserName).checked());
    CHECK(dialog.control(control::ConfirmUserInfo).checked());
    CHECK(dialog.control(control::UseLastSetting).enabled());
    CHECK(dialog.Cancel());
}

TEST_CASE_FIXTURE(PrinterProperties, "the secured print dialog refuses a PIN that is no number, and keeps the entry") {
    device().userDefaults.prohibitNameChange = 0;
    // A device that is not PostScript takes PINs of up to seven digits, whatever it is told of job control.
    device().enabled.Clear(FlagId::JobControlMode);
    // An empty default leaves the dialog without a PIN to offer, which is what holds OK back as it
    // opens.
    SetFieldText(device().userDefaults.securedPrintPin, L"");
    {
        TestDialog dialog(*context, DialogId::SecuredPrint);
        // With no name of his own, the user is offered the one that the owner settings give.
        CHECK_FALSE(dialog.control(control::DefaultUserName).text().empty());
        CHECK_FALSE(dialog.control(control::Ok).enabled());
        dialog.control(control::DefaultPin).Type(L"12a");
        // Any entry is enough to enable OK. Whether it is made of digits is judged at Confirm, so
        // that the user gets a message and not just a grey button.
        CHECK(dialog.control(control::Ok).enabled());
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::PinInvalid);
        CHECK(dialog.focused() == control::DefaultPin);

        // A name is cut to what the device takes.
        dialog.control(control::DefaultUserName).Type(std::wstring(200, L'x'));
        // Each x is a single byte, so the number of characters left equals the byte limit. Two
        // hundred are typed to go past that limit.
        CHECK(dialog.control(control::DefaultUserName).text().size() == GetUserNameMaxBytes(device()));
        dialog.control(control::DefaultUserName).Type(L"Ann");
        // Seven digits, the most this device takes. The leading zeros show that the PIN travels to
        // the store and back as text, where a number would return "1".
        dialog.control(control::DefaultPin).Type(L"0000001");
        CHECK(dialog.Confirm());
    }
    const SecuredPrintValues stored = context->userData().deviceInfo()->LoadSecuredPrintSettings();
    CHECK(FieldText(stored.block.userName) == L"Ann");
    CHECK(FieldText(stored.block.pin) == L"0000001");

    // The user's own name and PIN come back.
    {
        TestDialog dialog(*context, DialogId::SecuredPrint);
        CHECK(dialog.control(control::DefaultUserName).text() == L"Ann");
        // A style may carry many bits, so the read-only bit is tested by itself. It is clear while
        // the user may change the name, and set in the last dialog, opened once the device fixes
        // the name.
        CHECK((dialog.control(control::DefaultUserName).style() & ES_READONLY) == 0);
        CHECK(dialog.control(control::DefaultPin).text() == L"0000001");
    }
    // A name that the device fixes cannot be typed over.
    device().userDefaults.prohibitNameChange = 1;
    TestDialog dialog(*context, DialogId::SecuredPrint);
    CHECK((dialog.control(control::DefaultUserName).style() & ES_READONLY) != 0);
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "the user name of a job must not be empty, and the confirmed one is the last user") {
    device().functions.Set(
        {DeviceFunction::SetUserInformation, DeviceFunction::FixNameConfirmation, DeviceFunction::ConfirmUserName});
    // Clears every management mode. Under user management the name would be read-only and could
    // not be emptied.
    device().management = {};
    device().userDefaults.prohibitNameChange = 0;
    TestDialog dialog(*context, DialogId::UserNameAtPrintTime);
    CHECK_FALSE(dialog.control(control::SecuredUserName).text().empty());
    dialog.control(control::SecuredUserName).Type(L"");
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::UserNameMissing);

    dialog.control(control::SecuredUserName).Type(L"Ann");
    CHECK(dialog.Confirm());
    // The last entry is kept apart from the user's own secured-print values, and this dialog
    // writes to the last entry. The block is zeroed first, so a name found in it comes from the
    // store.
    SecuredPrintBlock last{};
    REQUIRE(ReadLastSecuredPrintDataValue({context->printer(), context->printerName()}, last));
    CHECK(FieldText(last.userName) == L"Ann");
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "the user name is confirmed only where the device asks, and offers the last user") {
    device().userDefaults.prohibitNameChange = 0;
    device().management = {};
    // Copies the name out of the exchange buffers that go with the job. A copy is needed because
    // the buffers belong to the context and later dialogs work on them too.
    const auto jobName = [&] {
        return std::wstring(FieldText(context->userData().GetWorkBlock<PrintTimeExchangeBuffers>().confirmedUserName));
    };
    const SecuredPrintKey key{context->printer(), context->printerName()};
    // Seeds a last user and the wish to start from it. "Bob" can come from nowhere else, so seeing
    // or missing that name tells which source a dialog used.
    SecuredPrintBlock last{};
    SetFieldText(last.userName, L"Bob");
    REQUIRE(WriteLastSecuredPrintDataValue(key, last));
    REQUIRE(SetUseLastSettingFlag(key, 1));

    // Without user information the default name goes with the job, unasked: the dialog closes as it opens.
    device().functions.Set({DeviceFunction::FixNameConfirmation, DeviceFunction::ConfirmUserName});
    device().functions.Clear(DeviceFunction::SetUserInformation);
    // TestDialog needs a dialog that stays open. When this one closes as it opens, the constructor
    // throws, and that is how the case recognises it.
    CHECK_THROWS_AS(TestDialog(*context, DialogId::UserNameAtPrintTime), HostError);
    const std::wstring defaultName = jobName();
    CHECK_FALSE(defaultName.empty());
    // The last entry is on offer, but nobody was asked, so it must not be used: the job gets the
    // default name in spite of the flag.
    CHECK(defaultName != L"Bob");

    device().functions.Set(
        {DeviceFunction::SetUserInformation, DeviceFunction::FixNameConfirmation, DeviceFunction::ConfirmUserName});
    {
        TestDialog dialog(*context, DialogId::UserNameAtPrintTime);
        CHECK(dialog.control(control::SecuredUserName).text() == L"Bob");
        CHECK((dialog.control(control::SecuredUserName).style() & ES_READONLY) == 0);
    }
    // Unless the user chose to start from the last settings.
    REQUIRE(SetUseLastSettingFlag(key, 0));
    {
        TestDialog dialog(*context, DialogId::UserNameAtPrintTime);
        // With the flag off, the stored "Bob" is passed over and another name is offered, still
        // not an empty field.
        CHECK_FALSE(dialog.control(control::SecuredUserName).text().empty());
        CHECK(dialog.control(control::SecuredUserName).text() != L"Bob");
    }
    // Where the device manages its users, the job goes under the user's own name, which cannot be changed.
    device().management = ManagementMode::User;
    TestDialog dialog(*context, DialogId::UserNameAtPrintTime);
    // The read-only bit alone is checked here. The earlier dialogs differ in the management mode,
    // under which the name could be edited.
    CHECK((dialog.control(control::SecuredUserName).style() & ES_READONLY) != 0);
}

TEST_CASE_FIXTURE(
    PrinterProperties,
    "secured print at print time offers the last entry, and makes it the user's own only while unconfirmed") {
    device().functions.Set(DeviceFunction::SetUserInformation);
    device().userDefaults.prohibitNameChange = 0;
    device().userDefaults.fixSecuredPrintConfirmation = 0;
    device().management = {};
    const SecuredPrintKey key{context->printer(), context->printerName()};
    SecuredPrintBlock last{};
    SetFieldText(last.userName, L"Bob");
    SetFieldText(last.pin, L"4321");
    REQUIRE(WriteLastSecuredPrintDataValue(key, last));
    REQUIRE(SetUseLastSettingFlag(key, 1));

    // Carries the PIN from one pass to the next. The first opens on "4321" and enters "1111"; the
    // second must open on "1111" and enters "2222".
    std::wstring lastPin = L"4321";
    for (const auto& [confirmed, typed] : {std::pair{true, L"1111"}, std::pair{false, L"2222"}}) {
        CAPTURE(confirmed);
        // Set before the dialog opens. This flag is the single difference between the passes that
        // decides whether the entry also becomes the user's own.
        REQUIRE(SetConfirmUserInfoFlag(key, confirmed));
        SecuredPrintExchange& exchange = context->userData().GetWorkBlock<PrintTimeExchangeBuffers>().securedPrint;
        // Assigning a whole new value clears what the previous job left in the exchange. The
        // document name has to follow, since the assignment would wipe it out.
        exchange = {.mode = 1};
        SetFieldText(exchange.documentName, L"Report");
        {
            TestDialog dialog(*context, DialogId::SecuredPrintAtPrintTime);
            CHECK(dialog.control(control::SecuredUserName).text() == L"Bob");
            CHECK(dialog.control(control::SecuredPin).text() == lastPin);
            // A PIN that the device cannot take keeps the dialog open, as an empty one does.
            for (const wchar_t* refused : {L"12a4", L""}) {
                // The refused entries are tried in the dialog that later succeeds. Each must leave
                // it open and its message closed before the next is typed.
                CAPTURE(std::wstring(refused));
                dialog.control(control::SecuredPin).Type(refused);
                CHECK_FALSE(dialog.Confirm());
                CHECK(dialog.Dismiss() == MessageId::SecuredInputInvalid);
            }
            dialog.control(control::SecuredPin).Type(typed);
            REQUIRE(dialog.Confirm());
        }
        SecuredPrintBlock entered{};
        REQUIRE(ReadLastSecuredPrintDataValue(key, entered));
        CHECK(FieldText(entered.pin) == typed);
        const auto own = ReadSecuredPrintDataValue(key);
        // The user's own block may not exist at all after the first pass, so the optional is
        // tested before its PIN. Confirmed: the own PIN must not be "1111", whether absent or
        // different. Unconfirmed: it must be "2222". Comparing with !confirmed covers both.
        CHECK((own && FieldText(own->pin) == typed) == !confirmed);
        lastPin = typed;
    }
}

TEST_CASE_FIXTURE(PrinterProperties, "a device that takes PINs of four digits takes those alone") {
    // A PostScript device that is not told that it takes job control commands.
    auto& data = const_cast<DriverDataRecord&>(context->driverData());
    const ProductClass before = data.productClass;
    data.productClass = ProductClass::Ps3;
    // The rule of four digits hangs on this feature, so the case first makes sure that the changed
    // product class has taken effect in the context already made.
    REQUIRE(context->has(FeatureId::NeedsJobControlMode));
    device().enabled.Clear(FlagId::JobControlMode);
    TestDialog dialog(*context, DialogId::SecuredPrint);
    CHECK(dialog.control(control::DefaultPinNote).text() == L"Exactly 4 digits.");
    const Window pin = dialog.control(control::DefaultPin);
    // The field itself holds four characters, so the fifth digit is dropped while typing and no
    // message is needed.
    pin.Type(L"12345");
    CHECK(pin.text() == L"1234");
    // One entry is too short and the other has the right length but a letter in it. Both give the
    // message for four-digit PINs, not the general one.
    for (const wchar_t* refused : {L"123", L"12a4"}) {
        CAPTURE(std::wstring(refused));
        pin.Type(refused);
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::FourDigitPinInvalid);
    }
    pin.Type(L"0042");
    CHECK(dialog.Confirm());
    CHECK(FieldText(context->userData().deviceInfo()->LoadSecuredPrintSettings().block.pin) == L"0042");
    data.productClass = before;
}

TEST_CASE("without the right to change the printer, no switch of account management can change") {
    for (const ManagementMode mode : {ManagementMode::Department, ManagementMode::User}) {
        const PrinterProperties properties(false);
        properties.device().management = mode;
        // Lets the device show everything. A switch found disabled is then disabled for want of
        // permission and not because the device does not offer it.
        std::ranges::fill(properties.device().shown.words, UINT32_MAX);
        TestDialog dialog(*properties.context, DialogId::AccountManagement);
        for (const ControlId control :
             {control::DepartmentManagement, control::SkipMonochromeJobs, control::SkipDepartmentCheck,
              control::UserManagement, control::SkipUserCheck}) {
            // The page need not hold the switches of both modes, so one that is not found is
            // passed over instead of failing the case.
            if (const auto found = dialog.page().FindControl(std::to_underlying(control)))
                CHECK_FALSE(found->enabled());
        }
    }
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "account management's switch opens the PIN or password, its tick and the check, and OK keeps it") {
    std::ranges::fill(device().shown.words, UINT32_MAX);
    struct Mode {
        ManagementMode mode;
        ControlId management;
        ControlId secret;
        ControlId entryNeeded;
        // A pointer to member, so that one loop body can clear and check a different field of
        // AccountOptions for each mode: departmentAllowPin in the first pass, userAllowPin in the
        // second.
        uint32_t AccountOptions::* allowsPin;
    };
    for (const Mode& each : {Mode{ManagementMode::Department, control::DepartmentManagement, control::DepartmentPin,
                                  control::DepartmentEntryNeeded, &AccountOptions::departmentAllowPin},
                             Mode{ManagementMode::User, control::UserManagement, control::AccountPassword,
                                  control::UserEntryNeeded, &AccountOptions::userAllowPin}}) {
        CAPTURE(std::to_underlying(each.mode));
        device().management = each.mode;
        // Starting from 0 makes the switch open unticked, so the single click below turns
        // management on and the 1 found after OK must come from the dialog.
        device().accounts.*each.allowsPin = 0;
        AccountRecord account{};
        // Both fields are set, so one record serves either mode. The tick has to show even while
        // its box is still greyed.
        account.departmentEntryNeeded = account.loginEntryNeeded = 1;
        context->userData().deviceInfo()->StoreAccountRecord(account);
        TestDialog dialog(*context, DialogId::AccountManagement);
        CHECK_FALSE(dialog.control(each.management).checked());
        CHECK(dialog.control(each.entryNeeded).checked());
        // The label of the PIN or password is greyed and brought back with its field.
        const auto opened = {control::AccountPinLabel, each.secret, each.entryNeeded, control::VerifyAccount};
        for (const ControlId control : opened) {
            CHECK_FALSE(dialog.control(control).enabled());
        }
        // The one click must open the label, the field, the tick and the check button together.
        // They were all seen disabled just before, so none can pass by having been open already.
        dialog.control(each.management).Click();
        for (const ControlId control : opened) {
            CHECK(dialog.control(control).enabled());
        }
        REQUIRE(dialog.Confirm());
        CHECK(device().accounts.*each.allowsPin == 1);
    }

    // A device that does not show the switch keeps it out of sight.
    std::ranges::fill(device().shown.words, 0U);
    device().management = ManagementMode::Department;
    TestDialog hidden(*context, DialogId::AccountManagement);
    CHECK_FALSE(hidden.control(control::DepartmentManagement).visible());
}

TEST_CASE_FIXTURE(PrinterProperties, "a department ID of zeros is refused, and a good one goes to the cache") {
    device().management = ManagementMode::Department;
    device().accounts.departmentAllowPin = 1;
    TestDialog dialog(*context, DialogId::AccountManagement);
    CHECK((dialog.control(control::DepartmentPin).style() & ES_PASSWORD) != 0);
    // Zeros are digits, so a check of the characters alone would let this through. An ID of
    // nothing but zeros is refused as well.
    dialog.control(control::DepartmentId).Type(L"000");
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() != MessageId::None);
    CHECK(dialog.focused() == control::DepartmentId);

    dialog.control(control::DepartmentId).Type(L"205");
    dialog.control(control::DepartmentPin).Type(L"0077");
    CHECK(dialog.Confirm());
    const AccountRecord account = context->userData().deviceInfo()->LoadAccountRecord();
    CHECK(FieldText(account.departmentId) == L"205");
    // The PIN of an account is a number with its count of digits, unlike the text PIN of secured
    // print. "0077" becomes value 77 with digits 4, and both are needed to show the zeros again.
    CHECK((account.pin.digits == 4 && account.pin.value == 77));
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "the job's account dialog shows a stored PIN, but one of zeros as an empty field") {
    device().management = ManagementMode::Department;
    device().accounts.departmentAllowPin = 1;
    struct Stored {
        PinValue pin;
        std::wstring_view shown;
    };
    // A value of 77 with four digits is filled up to "0077". A value of 0 shows as an empty field,
    // not as "0000" or "0", whatever its count of digits.
    for (const Stored& stored : {Stored{{.digits = 4, .value = 77}, L"0077"}, Stored{{.digits = 4, .value = 0}, L""},
                                 Stored{{.digits = 1, .value = 0}, L""}}) {
        CAPTURE(WideToAnsi(stored.shown));
        AccountRecord account{};
        SetFieldText(account.departmentId, L"205");
        account.pin = stored.pin;
        account.departmentEntryNeeded = 1;
        context->userData().deviceInfo()->StoreAccountRecord(account);
        TestDialog dialog(*context, DialogId::JobAccountAtPrintTime);
        CHECK(dialog.control(control::JobDepartmentId).text() == L"205");
        CHECK(dialog.control(control::JobDepartmentPin).text() == stored.shown);
        // What is typed is the account's at once, seven digits at most.
        dialog.control(control::JobDepartmentId).Type(L"4711");
        // Eight digits are typed and the field keeps seven, so the record holds 1234567 with a
        // count of 7.
        dialog.control(control::JobDepartmentPin).Type(L"12345678");
        CHECK(dialog.control(control::JobDepartmentPin).text() == L"1234567");
        // Read while the dialog is still open and before any OK: typing goes straight into the
        // working account. The next pass therefore stores a fresh record before it opens its
        // dialog.
        const AccountRecord& typed = context->userData().account()->record();
        CHECK(FieldText(typed.departmentId) == L"4711");
        CHECK((typed.pin.digits == 7 && typed.pin.value == 1234567));
    }

    // An ID that cannot be one is refused before the device is asked, and the user corrects it.
    TestDialog dialog(*context, DialogId::JobAccountAtPrintTime);
    // No scripted device runs in this case. The message about the input, not one about a failed
    // check, shows that the dialog judged the ID itself.
    dialog.control(control::JobDepartmentId).Type(L"");
    CHECK_FALSE(dialog.Confirm());
    CHECK(dialog.Dismiss() == MessageId::DepartmentInputInvalid);
    CHECK(dialog.focused() == control::JobDepartmentId);
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "the job's login shows the owner settings' user, read-only, and takes a password of 32 bytes") {
    device().management = ManagementMode::User;
    device().accounts.userAllowPin = 1;
    device().functions.Set(DeviceFunction::SetUserInformation);
    device().userDefaults.prohibitNameChange = 1;
    device().userDefaults.nameSource = UserNameSource::Entered;
    SetFieldText(device().userDefaults.userName, L"Front desk");
    AccountRecord account{};
    // A name different from the owner's, so the field shows which of the two the dialog used.
    SetFieldText(account.userName, L"Someone else");
    SetFieldText(account.password, L"Secret-99");
    account.loginEntryNeeded = 1;
    context->userData().deviceInfo()->StoreAccountRecord(account);

    // The kana has two bytes in the Japanese code page, so sixteen fill the password.
    const ImportRedirect codePage(ModuleHandle(), "GetACP", JapaneseCodePage);
    TestDialog dialog(*context, DialogId::JobAccountAtPrintTime);
    const Window user = dialog.control(control::JobLoginUser);
    CHECK(user.text() == L"Front desk");
    CHECK((user.style() & ES_READONLY) != 0);
    const Window password = dialog.control(control::JobLoginPassword);
    CHECK(password.text() == L"Secret-99");
    // The user name cannot be edited, so the focus goes to the first field that can.
    CHECK(dialog.focused() == control::JobLoginPassword);
    password.Type(std::wstring(40, L'x'));
    CHECK(password.text() == std::wstring(32, L'x'));
    password.Type(std::wstring(20, L'\u3042'));
    // Twenty kana would take 40 bytes. Sixteen fill the 32 exactly, while the one-byte letters
    // above reach 32 characters.
    CHECK(password.text() == std::wstring(16, L'\u3042'));
    CHECK(dialog.control(control::PrintTimeIcon).Send(STM_GETICON) != 0);
}

/// A printer that takes jobs for known accounts only, whose owner settings give the job's login the user "alice".
struct JobAccountPrinter {
    /// How the device is asked: through the device-information module, or over the bidirectional channel.
    enum class Route { Module, Channel };

    // The route is fixed in two places that must agree: the module file is given to the printer
    // only for the module route, and the matching flag is set in the device record.
    explicit JobAccountPrinter(Route route)
        : printer(DeviceModel::Colour,
                  route == Route::Module ? std::vector{DeviceInformationModuleFile()} : std::vector<std::wstring>{}),
          context(MakeTestContext(printer, kDeviceSheetRequest)) {
        DeviceRecord& device = context->device();
        device.enabled.Set(route == Route::Module ? FlagId::TqlaSecured : FlagId::GenericCompatible);
        // Both kinds of account may carry a PIN or password, so a case can switch the management
        // mode without touching the options again.
        device.accounts.userAllowPin = device.accounts.departmentAllowPin = 1;
        device.functions.Set(DeviceFunction::SetUserInformation);
        device.userDefaults.prohibitNameChange = 1;
        device.userDefaults.nameSource = UserNameSource::Entered;
        SetFieldText(device.userDefaults.userName, L"alice");
    }

    /// Department 777 with a PIN of 5679, and alice's password "Secret": the scripted device takes neither.
    static AccountRecord RefusedAccount() {
        AccountRecord account{};
        SetFieldText(account.departmentId, L"777");
        // One off the PIN 5678 that the scripted device takes. The password likewise differs from
        // the accepted "secret" just in its capital letter, so the cases also show that case
        // counts.
        account.pin = {.digits = 4, .value = 5679};
        SetFieldText(account.password, L"Secret");
        return account;
    }

    // The constructor makes the context from the printer, and members are built in the order of
    // their declaration, so the printer has to stay first.
    TestPrinter printer;
    std::unique_ptr<DriverContext> context;
};

TEST_CASE("the device's refusal of a job's account beeps only when it comes with a reason, and the dialog stays open") {
    const JobAccountPrinter test(JobAccountPrinter::Route::Module);
    const auto& context = test.context;
    DeviceRecord& device = context->device();
    DeviceInfoCache& cache = *context->userData().deviceInfo();
    AccountRecord stored = JobAccountPrinter::RefusedAccount();
    // Marks both accounts as needing an entry, so the dialog opens and waits. Without these marks
    // the stored account would be checked as it opens, as a later case uses.
    stored.loginEntryNeeded = stored.departmentEntryNeeded = 1;
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    const struct {
        ManagementMode mode;
        ControlId field;
        std::wstring_view accepted;
        MessageId refusal;
        // The device gives a reason for the refused login but none for the department. An empty
        // optional therefore stands for no beep and no added text.
        std::optional<StringId> reason;
    } cases[] = {
        {ManagementMode::User, control::JobLoginPassword, L"secret", MessageId::UserRefused, text::UserLoginRefused},
        {ManagementMode::Department, control::JobDepartmentPin, L"5678", MessageId::DepartmentRefused, std::nullopt},
    };
    for (const auto& [mode, field, accepted, refusal, reason] : cases) {
        CAPTURE(std::to_underlying(refusal));
        device.management = mode;
        cache.StoreAccountRecord(stored);
        // Counts beeps for this pass alone, so it is made anew in the loop, and before the dialog
        // that may cause one.
        const Beeps beeps;
        TestDialog dialog(*context, DialogId::JobAccountAtPrintTime);

        CHECK_FALSE(dialog.Confirm());
        CHECK(beeps.kinds() == (reason ? std::vector<UINT>{MB_ICONASTERISK} : std::vector<UINT>{}));
        // The text has to be read before the message is dismissed, since it is the message window
        // that is on top.
        if (reason) CHECK(dialog.driver().top().message().find(context->text(*reason)) != std::wstring::npos);
        CHECK(dialog.Dismiss() == refusal);
        // A refused department puts the focus on the ID even when it is the PIN that is wrong,
        // because the pair was refused as a whole. The right PIN is therefore typed into its own
        // field below.
        CHECK(dialog.focused() ==
              (mode == ManagementMode::User ? control::JobLoginPassword : control::JobDepartmentId));
        const AccountRecord kept = cache.LoadAccountRecord();
        // Compared byte for byte with the record stored before: a refused account must not alter
        // the cache, not even in a field that the dialog does not show.
        CHECK(std::memcmp(&kept, &stored, sizeof kept) == 0);

        // The right one closes the dialog, and the account holds it.
        dialog.control(field).Type(accepted);
        CHECK(dialog.Confirm());
        // The count has not grown since the refusal, so the accepted account adds no beep of its
        // own.
        CHECK(beeps.count() == (reason ? 1 : 0));
        const AccountRecord& typed = context->userData().account()->record();
        CHECK((mode == ManagementMode::User ? FieldText(typed.password) == accepted : typed.pin.value == 5678));
    }
}

TEST_CASE("Enter in the job's account dialog checks what was just typed in the field that has the focus") {
    const JobAccountPrinter test(JobAccountPrinter::Route::Module);
    const auto& context = test.context;
    DeviceRecord& device = context->device();
    AccountRecord stored{};
    // Each pass has one wrong part that is then corrected: the ID 778 becomes 777 beside the right
    // PIN, and "Secret" becomes "secret".
    SetFieldText(stored.departmentId, L"778");
    stored.pin = {.digits = 4, .value = 5678};
    SetFieldText(stored.password, L"Secret");
    stored.loginEntryNeeded = stored.departmentEntryNeeded = 1;
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    for (const auto& [mode, field, typed] : {std::tuple{ManagementMode::Department, control::JobDepartmentId, L"777"},
                                             std::tuple{ManagementMode::User, control::JobLoginPassword, L"secret"}}) {
        CAPTURE(WideToAnsi(typed));
        device.management = mode;
        context->userData().deviceInfo()->StoreAccountRecord(stored);
        TestDialog dialog(*context, DialogId::JobAccountAtPrintTime);
        dialog.control(field).Type(typed);
        // Enter leaves the focus where it is, so the dialog cannot wait for the field to lose it.
        // If the check used the stored value, the device would refuse it and the dialog would stay
        // open.
        Press(dialog.driver(), VK_RETURN);
        // Makes sure that the dialog has closed by itself before Finish is called and the result
        // is read.
        REQUIRE(dialog.driver().finished());
        dialog.driver().Finish();
        CHECK(dialog.result().result == IDOK);
    }
}

TEST_CASE(
    "a job's account is checked as a job's: the user's switch spares the printer, and a failure speaks of the job") {
    // Over the bidirectional channel the scripted device hears every request.
    const JobAccountPrinter test(JobAccountPrinter::Route::Channel);
    const auto& context = test.context;
    DeviceRecord& device = context->device();
    DeviceInfoCache& cache = *context->userData().deviceInfo();
    // Stored, to be checked as the dialog opens.
    const AccountRecord stored = JobAccountPrinter::RefusedAccount();
    const struct {
        std::string_view what;
        ManagementMode mode;
        bool acceptWithoutAsking;
        std::string_view deviceLine;
        /// Nothing when the dialog closes with OK as it opens.
        std::optional<MessageId> message;
        std::optional<StringId> reason;
    } cases[] = {
        {"departments accepted without asking", ManagementMode::Department, true, "", std::nullopt, std::nullopt},
        {"users accepted without asking", ManagementMode::User, true, "", std::nullopt, std::nullopt},
        {"no department lookup", ManagementMode::Department, false, "tqla = fails", MessageId::AccountCheckFailed,
         text::DepartmentNotAskedForJob},
        {"no verdict", ManagementMode::Department, false,
         "refuses = \\Printer.Velmo.Qox.Service.CheckUserPassword.1234.5679:Result", MessageId::DepartmentRefused,
         std::nullopt},
    };
    for (const auto& [what, mode, acceptWithoutAsking, deviceLine, message, reason] : cases) {
        CAPTURE(std::string(what));
        device.management = mode;
        // Both switches get the same value, since the mode alone decides which of them counts in a
        // pass.
        device.accounts.departmentAuthAtDevice = device.accounts.userAuthAtDevice = acceptWithoutAsking ? 1 : 0;
        cache.StoreAccountRecord(stored);
        // A new device for each row, with the row's extra line added to the common description.
        // The line break between them keeps that line apart from the last one of the description.
        const device::ScriptedDevice scripted(std::string(device::ColourDeviceDescription()) + "\n" +
                                              std::string(deviceLine) + "\n");
        if (!message) {
            SettingsDialogResult result;
            // TestDialog throws when a dialog closes as it opens, so this path runs the dialog
            // through the driver itself. The result is declared first because the lambda writes to
            // it, and it is read after Finish.
            WindowDriver driver(
                [&] { result = RunRegisteredDialog(*context, nullptr, DialogId::JobAccountAtPrintTime); });
            REQUIRE(driver.finished());
            driver.Finish();
            CHECK(result.result == IDOK);
            // Accepting without asking means that nothing at all is sent, not that a refusal is
            // ignored.
            CHECK(scripted.requests().empty());
            continue;
        }
        TestDialog dialog(*context, DialogId::JobAccountAtPrintTime);
        const std::wstring shown = dialog.driver().top().message();
        // Account management has its own wording for a department that could not be asked. A check
        // made for a job must not use it, and the reason below must be the one written for jobs.
        CHECK(shown.find(context->text(text::DepartmentNotAskedFromDialog)) == std::wstring::npos);
        if (reason) CHECK(shown.find(context->text(*reason)) != std::wstring::npos);
        CHECK(dialog.Dismiss() == *message);
        // The message came from the check made at opening. Closing it must leave the dialog there
        // with the focus on the ID, so that the user can correct the account or cancel.
        CHECK_FALSE(dialog.driver().finished());
        CHECK(dialog.focused() == control::JobDepartmentId);
        CHECK(dialog.Cancel());
    }
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "account management shows the stored department ID and PIN, a PIN of zeros empty") {
    device().management = ManagementMode::Department;
    device().accounts.departmentAllowPin = 1;
    // The same rule as in the job's dialog: 77 with four digits shows as "0077", and a value of 0
    // shows as an empty field that stays open for typing.
    for (const auto& [pin, shown] :
         {std::pair{PinValue{.digits = 4, .value = 77}, L"0077"}, std::pair{PinValue{.digits = 4, .value = 0}, L""}}) {
        CAPTURE(WideToAnsi(shown));
        AccountRecord account{};
        SetFieldText(account.departmentId, L"205");
        account.pin = pin;
        context->userData().deviceInfo()->StoreAccountRecord(account);
        TestDialog dialog(*context, DialogId::AccountManagement);
        CHECK(dialog.control(control::DepartmentId).text() == L"205");
        CHECK(dialog.control(control::DepartmentPin).text() == shown);
        CHECK(dialog.control(control::DepartmentPin).enabled());
    }
}

TEST_CASE_FIXTURE(PrinterProperties,
                  "account management offers Apply only for an account that changed, and Cancel keeps the stored one") {
    device().management = ManagementMode::Department;
    device().accounts.departmentAllowPin = 1;
    std::ranges::fill(device().shown.words, UINT32_MAX);
    AccountRecord stored{};
    SetFieldText(stored.departmentId, L"205");
    stored.pin = {.digits = 4, .value = 77};
    DeviceInfoCache& cache = *context->userData().deviceInfo();
    cache.StoreAccountRecord(stored);
    // The record was changed directly above, so the conflict state is loaded from it again before
    // the page opens on it.
    context->userData().conflict()->ReloadAllFromRecord();
    // Compares the whole record, so a change of PIN or tick counts as well as one of the ID.
    const auto storedNow = [&] {
        const AccountRecord now = cache.LoadAccountRecord();
        return std::memcmp(&now, &stored, sizeof now) == 0;
    };

    TestDialog page(*context, DialogId::DeviceSettings);
    // Watches the page for reports of a change, which is what offers Apply. It is set up before
    // the first dialog is opened, so that no report can be missed.
    const ChangedPages changed(page);
    const auto open = [&] {
        page.control(control::DeviceManagementButton).Click();
        const Window dialog = page.driver().top();
        // If the button had opened nothing, the window on top would be the page's own frame, and
        // the answers below would go to that.
        REQUIRE(dialog.handle() != page.frame().handle());
        return dialog;
    };

    // OK on what was shown stores nothing new and does not offer Apply.
    open().Answer(IDOK);
    CHECK(page.Dismiss() == MessageId::None);
    CHECK(changed.pages().empty());
    CHECK(storedNow());
    CHECK(device().accounts.departmentAllowPin == 1);

    // Cancel forgets what was typed and every switch turned.
    const AccountOptions options = device().accounts;
    Window dialog = open();
    dialog.control(control::DepartmentId).Type(L"4711");
    dialog.control(control::DepartmentPin).Type(L"1234");
    REQUIRE(dialog.control(control::SkipDepartmentCheck).enabled());
    dialog.control(control::SkipDepartmentCheck).Click();
    // This switch may be greyed on the device, so it is turned only where the user could turn it
    // as well.
    if (dialog.control(control::SkipMonochromeJobs).enabled()) dialog.control(control::SkipMonochromeJobs).Click();
    dialog.control(control::DepartmentManagement).Click();
    CHECK_FALSE(dialog.control(control::DepartmentPin).enabled());
    // The stored record has departmentEntryNeeded at 0, yet the box is ticked once management is
    // switched off. The checks after Cancel make sure that this tick does not reach the record
    // either.
    CHECK(dialog.control(control::DepartmentEntryNeeded).checked());
    dialog.Answer(IDCANCEL);
    CHECK(changed.pages().empty());
    CHECK(storedNow());
    // The working options are compared as bytes with the copy taken before opening, so a switch
    // that was written at once and not taken back by Cancel would show here.
    CHECK(std::memcmp(&device().accounts, &options, sizeof options) == 0);

    // OK on a new ID stores it and offers Apply for the page.
    dialog = open();
    dialog.control(control::DepartmentId).Type(L"4711");
    dialog.Answer(IDOK);
    CHECK(page.Dismiss() == MessageId::None);
    // Exactly one report, and for the settings page itself: the dialog opened from it has no Apply
    // of its own.
    CHECK(changed.pages() == std::vector<HWND>{page.page().handle()});
    CHECK(FieldText(cache.LoadAccountRecord().departmentId) == L"4711");
}

TEST_CASE_FIXTURE(
    PrinterProperties,
    "where jobs go through the print processor, OK waits for a department ID and its switches are greyed") {
    device().management = ManagementMode::Department;
    device().accounts.departmentAllowPin = 1;
    device().enabled.Set(FlagId::PrintProcessor);
    std::ranges::fill(device().shown.words, UINT32_MAX);
    AccountRecord stored{};
    SetFieldText(stored.departmentId, L"205");
    context->userData().deviceInfo()->StoreAccountRecord(stored);
    TestDialog dialog(*context, DialogId::AccountManagement);
    CHECK(dialog.control(control::Ok).enabled());
    dialog.control(control::DepartmentId).Type(L"");
    CHECK_FALSE(dialog.control(control::Ok).enabled());
    // A single digit is enough to bring OK back. What holds it is the empty field, and the ID is
    // not judged further at this point.
    dialog.control(control::DepartmentId).Type(L"3");
    CHECK(dialog.control(control::Ok).enabled());
    for (const ControlId id :
         {control::DepartmentManagement, control::SkipDepartmentCheck, control::DepartmentEntryNeeded}) {
        CAPTURE(std::to_underlying(id));
        CHECK_FALSE(dialog.control(id).enabled());
    }
}

TEST_CASE("in a customization's set-up account management takes no account to send, only the device's switches") {
    const TestPrinter printer(DeviceModel::Colour);
    // The context's printer is made from this block, so the block is declared first and outlives
    // the context.
    const auto block = MakePseudoPrinterBlock(printer);
    const auto context = MakeTestContext(Printer(block.get()), kDeviceSheetRequest);
    for (const ManagementMode mode : {ManagementMode::Department, ManagementMode::User}) {
        CAPTURE(std::to_underlying(mode));
        context->device().management = mode;
        // Both kinds of account are switched on, so a field found greyed cannot be put down to a
        // switch that is off.
        context->device().accounts.departmentAllowPin = context->device().accounts.userAllowPin = 1;
        TestDialog dialog(*context, DialogId::AccountManagement);
        // The fields of one mode with their labels, the check button and the tick. User accounts
        // also have a note on the password, which has to be greyed with the rest.
        const std::vector<ControlId> entry =
            mode == ManagementMode::Department
                ? std::vector{control::DepartmentIdLabel, control::DepartmentId,  control::AccountPinLabel,
                              control::DepartmentPin,     control::VerifyAccount, control::DepartmentEntryNeeded}
                : std::vector{control::AccountUserNameLabel, control::AccountUserName, control::AccountPinLabel,
                              control::AccountPassword,      control::VerifyAccount,   control::UserEntryNeeded,
                              control::AccountPasswordNote};
        for (const ControlId id : entry) {
            CAPTURE(std::to_underlying(id));
            CHECK_FALSE(dialog.control(id).enabled());
        }
        // No account can be entered here, so its absence must not hold OK back: the switches of
        // the device can still be set.
        CHECK(dialog.control(control::Ok).enabled());
    }
}

TEST_CASE("the hold queue is kept in the settings on OK only") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer);
    const auto unnamed = [&] { return context->settings().pdl.storage.holdFlags.has(HoldQueueFlag::UsesDocumentName); };
    const bool before = unnamed();
    // Cancel first, so the OK pass still starts from the original state. Whichever way the
    // printer's settings start out, the case turns them to the opposite.
    for (const bool confirm : {false, true}) {
        TestDialog dialog(*context, DialogId::HoldQueue);
        // The name is there to type only while the queue is a named one.
        CHECK(dialog.control(control::HoldQueueName).enabled() == !unnamed());
        CHECK(dialog.control(control::HoldQueueNameLabel).enabled() == !unnamed());
        // Picks the button opposite to the starting state. If the queue was unnamed before, this
        // chooses the named one, and the name field must then be open, which is why it is compared
        // with before.
        dialog.control(before ? control::HoldQueueNamed : control::HoldQueueUnnamed).Click();
        CHECK(dialog.control(control::HoldQueueName).enabled() == before);
        CHECK((confirm ? dialog.Confirm() : dialog.Cancel()));
        CHECK(unnamed() == (confirm ? !before : before));
    }
    TestDialog reopened(*context, DialogId::HoldQueue);
    // OK has turned the setting round, so a queue that was unnamed at the start is now a named one
    // and its field is open.
    CHECK(reopened.control(control::HoldQueueName).enabled() == before);
}

TEST_CASE("the hold queue shows a stored name only with its terminator, and takes 24 bytes of the code page") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer);
    JobStorageSettings& storage = context->settings().pdl.storage;
    // The name can be typed only while the queue is a named one, so the other choice is cleared
    // for the typing further down.
    storage.holdFlags.Clear(HoldQueueFlag::UsesDocumentName);
    struct Stored {
        std::wstring_view name;  // as it lies in the record, all 25 units when it has no terminator
        std::wstring_view shown;
    };
    // The first name has 24 letters and leaves the last of the 25 units as its terminator. The
    // second fills all 25, so it has no end in the record and shows as an empty field.
    for (const Stored& stored : {Stored{L"ABCDEFGHIJKLMNOPQRSTUVWX", L"ABCDEFGHIJKLMNOPQRSTUVWX"},
                                 Stored{L"ABCDEFGHIJKLMNOPQRSTUVWXY", L""}}) {
        CAPTURE(WideToAnsi(stored.name));
        // Clears the whole array before copying, because the copy adds no terminator and the rest
        // would otherwise keep what was there.
        std::ranges::fill(storage.holdQueueName, L'\0');
        std::ranges::copy(stored.name, storage.holdQueueName);
        TestDialog dialog(*context, DialogId::HoldQueue);
        CHECK(dialog.control(control::HoldQueueName).text() == stored.shown);
    }

    // The kana has two bytes in the Japanese code page, so the twelfth fills the field.
    const ImportRedirect codePage(ModuleHandle(), "GetACP", JapaneseCodePage);
    // Opened after the code page is redirected, and destroyed before the redirection ends.
    TestDialog dialog(*context, DialogId::HoldQueue);
    dialog.control(control::HoldQueueName).Type(std::wstring(25, L'x'));
    CHECK(dialog.control(control::HoldQueueName).text() == std::wstring(24, L'x'));
    // Thirteen kana would take 26 bytes. Twelve fill the 24 exactly, so the last one is dropped
    // whole and not split into half a character.
    dialog.control(control::HoldQueueName).Type(std::wstring(13, L'\u3042'));
    CHECK(dialog.control(control::HoldQueueName).text() == std::wstring(12, L'\u3042'));
    REQUIRE(dialog.Confirm());
    CHECK(FieldText(storage.holdQueueName) == std::wstring(12, L'\u3042'));
}

}  // namespace
}  // namespace velmo
