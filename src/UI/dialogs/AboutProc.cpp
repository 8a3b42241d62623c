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

    // Only the layout of a known library version has its line; the version was asked once, when that was chosen.
    const std::wstring version = GetDeviceLibraryVersion(context());
    if (!version.empty()) {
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
