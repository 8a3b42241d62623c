#include <doctest/doctest.h>

#include <string>

#include "UI/viewsettings/ViewSettings.h"
#include "base/Registry.h"
#include "context/PDLUserData.h"
#include "device/DeviceRecord.h"
#include "ids/CommonChoices.h"
#include "ids/ReportDevice.h"
#include "support/ReportTestText.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

constexpr ZStringView kLogonUiKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Authentication\\LogonUI";

/// Names the last interactive user for the life of the object, and puts the logon record back afterwards.
class LastLoggedOnUser {
public:
    explicit LastLoggedOnUser(ZStringView name) : key_(RegistryKey::Create(HKEY_LOCAL_MACHINE, kLogonUiKey)) {
        if (const auto value = key_.ReadValue(L"LastLoggedOnUser"); value && value->type == REG_SZ) {
            before_ = WideTextFromBytes(value->data);
        }
        REQUIRE(key_.WriteString(L"LastLoggedOnUser", name));
    }
    ~LastLoggedOnUser() {
        before_ ? key_.WriteString(L"LastLoggedOnUser", *before_) : key_.DeleteValue(L"LastLoggedOnUser");
    }
    LastLoggedOnUser(const LastLoggedOnUser&) = delete;
    LastLoggedOnUser& operator=(const LastLoggedOnUser&) = delete;

private:
    RegistryKey key_;
    std::optional<std::wstring> before_;
};

TEST_CASE("the user-name settings are left out while the interactive user's name is too long to carry") {
    TestSettings test(DeviceModel::Colour);
    ViewSettings& report = *test.context().userData().report();
    DeviceRecord& device = test.device();
    device.shown.Set(ShownFlagId::SetUserInformation);
    device.functions.Clear(DeviceFunction::SetUserInformation);
    const std::wstring line =
        L"  " + test.context().text(text::ReportSendUserInfo) + L"\t" + test.context().text(text::Off) + L"\r\n";

    struct Case {
        size_t length;
        bool written;
    };
    for (const Case c : {Case{1, true}, Case{255, true}, Case{256, false}, Case{300, false}}) {
        INFO(c.length);
        const LastLoggedOnUser user(L"OTHERHOST\\" + std::wstring(c.length, L'u'));
        const std::wstring text = report.BuildSection(ReportSection::DeviceSettings).str();
        CHECK((text.find(line) != std::wstring::npos) == c.written);
    }
}

}  // namespace
}  // namespace velmo
