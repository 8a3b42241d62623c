#include "UI/dialogs/AboutProc.h"

#include "UI/VersionTexts.h"
#include "ids/About.h"
#include "ids/SettingPages.h"

namespace velmo {

void AboutProc::OnInitDialog() {
    SetIcon(control::AboutIcon, icon::Driver);
    SetText(control::AboutName, text::DriverName);
    SetText(control::AboutVersion, GetDriverVersionLine(context()));
    SetText(control::AboutNotice, text::CopyrightNotice);

    // Without the device's library there is no version to tell, and its line stays hidden.
    const std::wstring version = GetDeviceLibraryVersion(context());
    if (!version.empty()) {
        SetText(control::AboutLibraryLabel, text::DeviceLibraryVersion);
        SetText(control::AboutLibraryVersion, version);
    }
    Show(control::AboutLibraryLabel, !version.empty());
    Show(control::AboutLibraryVersion, !version.empty());
}

bool AboutProc::OnCommand(const Command& command) {
    // There is nothing to keep, whichever button closes it.
    if (command.control == control::Ok || command.control == control::Cancel) Close(IDCANCEL);
    return false;
}

}  // namespace velmo
