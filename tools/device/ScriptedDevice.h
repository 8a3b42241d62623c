#pragma once

// A printer device that answers as its description file says, for a system that has no real one. While it lives it
// serves the spooler's bidirectional classes in its process, so a driver that creates them reaches it as it would
// reach the port's language monitor.
//
// The description is text, one statement a line; "#" begins a comment.
//
//     bind = user                  which binding succeeds: both (the default), user, none
//     exchange = fails             every send fails, after binding
//     \Printer.Velmo.Qox.Device:DeviceModelName = text Velmo C500
//     \Printer.Velmo.Qox.Device.Specification:Data2 = int 7
//     \Printer.Velmo.Qox.Device.DuplexUnit_Binary:Data = bytes 01 02 03
//     \Printer.Velmo.Qox.Device.Locale_Binary:Data = base64 amFKUA==
//     \Printer.Velmo.Qox.Resource.Calibration.CalibrationData = blob 01 00 00 00    raw bytes, not base64 text
//     \Printer.Velmo.Qox.FileBox.FileBoxEntry.0:NameString = text Sales
//     \Printer.Velmo.Qox.Service.CheckUserPasswordUA = accepts alice secret
//                                  also checks a salted digest of the secret, sent as a blob to the path
//                                  "\Printer.Velmo.Qox.Service.CheckUserPasswordDigest"
//     tqla 2002 = Tray 1           the answer of a device-control operation, by its request id
//                                  (a value given for the operations' own path is answered as it stands instead,
//                                  as a device would answer that has gone wrong)
//     tqla 3001 alice = 42 0 0     the department of a user: its id and two further values
//     tqla = fails                 every device-control operation fails
//     refuses = \Printer.Velmo.Qox.FileBox.FileBoxEntry.0:NameString
//                                  a "Get" of exactly this path fails; those of the paths above it are answered
//     image 66048 = 2              the image type of a stored form's file, by its handle (decimal); "fails": a request
//                                  for it fails
//     snmp .1.3.6.1.2.1.1.1.0 = text Velmo C500
//     snmp .1.3.6.1.2.1.43.8.2.1.2.1.1 = int 4
//                                  an object of its SNMP agent, answered in the order listed; "snmp community"
//                                  and "snmp silent = 1" as the stand-in manager library reads them
//
// A "Get" of a path answers every value of that path, and of the paths below it ("path.0:Name" belongs to "path").
// A "Set" stores its text, so a later "Get" answers it. "bytes" and "base64" values travel as base64 text.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bidi.h"

namespace velmo::device {

/// One request that the device received.
struct ReceivedRequest {
    std::wstring action;
    std::wstring schema;
    DWORD type = BIDI_NULL;
    Bytes input;
    /// The COM apartment of the thread that sent it; nothing when that thread was in none.
    std::optional<APTTYPE> apartment;
    /// `input` as text, for string inputs.
    std::wstring text() const;
};

class ScriptedDevice {
public:
    /// Registers the device's classes on the calling thread, in an apartment that it keeps while it lives; the other
    /// apartments of the process, such as a dialog's thread, reach the newest device through the stand-in of the
    /// spooler's bidirectional library. A description that cannot be read throws `std::invalid_argument` with the
    /// line. The device must outlive its objects.
    explicit ScriptedDevice(std::string_view description);
    ScriptedDevice(const ScriptedDevice&) = delete;
    ScriptedDevice& operator=(const ScriptedDevice&) = delete;
    ~ScriptedDevice();

    /// What it received, in order.
    const std::vector<ReceivedRequest>& requests() const;
    void ForgetRequests();
    /// The schemas asked for with `action`, in order.
    std::vector<std::wstring> SchemasOf(std::wstring_view action) const;

    /// The number of objects of the device that are still referenced, besides its class factories.
    long liveObjects() const;
    /// How many bindings were never undone.
    long leftBound() const;

    struct State;

private:
    ComApartment apartment_;
    std::unique_ptr<State> state_;
    std::vector<DWORD> cookies_;
};

/// The description of a colour device with a two-sided unit, a finisher, three trays and a media library.
std::string_view ColourDeviceDescription();

}  // namespace velmo::device
