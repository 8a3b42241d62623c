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

    if (const std::wstring version = GetDeviceLibraryVersion(context()); !version.empty()) {
        SetText(control::AboutLibraryLabel, text::DeviceLibraryVersion);
        SetText(control::AboutLibraryVersion, version);
    }
}

bool AboutProc::OnCommand(const Command& command) {
    // There is nothing to keep, whichever button closes it.
    if (command.control == control::Ok || command.control == control::Cancel) Close(IDCANCEL);
    return false;
}

}  // namespace velmo
