#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Bidi.h"
#include "base/Printer.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/DeviceQueryStatus.h"
#include "devinfo/bidi/BidiResponses.h"
#include "devinfo/bidi/DeviceControlPackets.h"

namespace velmo {

class PCConfiguration;

/// Asks a printer's device over the spooler's bidirectional channel, which hands the schema paths to the port's
/// language monitor, and keeps the answers. Every query first makes sure that the device may be asked and that the
/// monitor speaks to it as the driver expects (the gate): an unknown device on a USB port is never asked.
/// Use on one thread, which has COM initialised apartment-threaded; every call blocks until the spooler answers.
class PCBidiMgr {
public:
    explicit PCBidiMgr(const PCConfiguration& owner);
    PCBidiMgr(const PCBidiMgr&) = delete;
    PCBidiMgr& operator=(const PCBidiMgr&) = delete;
    ~PCBidiMgr();

    /// Asks for each path, in one exchange, into the kept record, and returns it; answers that fail keep the fields
    /// as they were. Null, with the status `NotAsked`, when the gate refused or the exchange failed.
    DeviceInformationRecord* GetDeviceInformation(DeviceQueryStatus& status, std::span<const std::wstring_view> paths);
    MediaInformationRecord* GetMediaInformation(DeviceQueryStatus& status, std::span<const std::wstring_view> paths);

    /// The department of `userName` (8-bit), or the capabilities and tray names of the device, by the device's control
    /// protocol. Operations that the device does not answer clear their destination.
    HRESULT RunExecuteMethods(ExecuteMethodGroup group, std::string_view userName, const ExecuteMethodTarget& target);

    /// The forms stored on the device, with the image type of each form's file, into `record`'s form list. The list
    /// is replaced when the device answers it; a failure of the image types leaves the forms with type 0.
    HRESULT GetFormInformation(DeviceInformationRecord& record);
    /// Asks the image type of every form of `record`, 255 files an exchange: the result of the last exchange.
    /// E_INVALIDARG when the record holds no forms.
    HRESULT GetFormImageTypes(DeviceInformationRecord& record);

    /// The device's verdict on a department and its PIN (decimal texts), or on a user and a password: true when valid.
    /// A device that gives no answer leaves `NoAnswer` in the status; one that refuses leaves the status alone.
    bool CheckDepartmentIdPin(std::wstring_view departmentId, std::wstring_view pin, DeviceQueryStatus& status);
    bool CheckUserPassword(std::wstring_view user, std::wstring_view password, DeviceQueryStatus& status);

    /// Tells the language monitor how to check a user's password: "method_1" or "method_2".
    HRESULT SetAuthenticationMethod(std::wstring_view method);
    /// One of "notsupport", "usbprint", "dot4draft130", "dot4print".
    HRESULT SetUsbInterfaceProtocol(std::wstring_view protocol);
    HRESULT SetTqlaUnicodeSupport(bool supported);
    HRESULT QueryUnicodeSupport(bool& supported);

    /// Forget what the device answered.
    void ClearDeviceInformation();
    void ClearMediaInformation();

    [[nodiscard]] const DeviceInformationRecord& deviceInformation() const { return *deviceInformation_; }
    [[nodiscard]] const MediaInformationRecord& mediaInformation() const { return *mediaInformation_; }

private:
    enum class Unicode { AsDevice, Never };
    /// The steps before a query; false when it must not be asked.
    HRESULT PassGate(Unicode unicode);
    bool PrepareUsbTransport();
    HRESULT SetAttribute(std::wstring_view path, std::span<const std::wstring_view> accepted, std::wstring_view value);
    /// Sends the paths, up to the first empty one, in one exchange and hands each answer to its handler. Whether
    /// every answer was decoded; nothing when the exchange failed, and false when there was nothing to send.
    std::optional<bool> Exchange(std::span<const std::wstring_view> paths, const BidiTargets& targets);
    /// The gate, then the exchange. False, with the status `NotAsked`, when either fails.
    bool Query(DeviceQueryStatus& status, std::span<const std::wstring_view> paths, Unicode unicode,
               const BidiTargets& targets);

    const PCConfiguration& owner_;
    std::unique_ptr<DeviceInformationRecord> deviceInformation_;
    std::unique_ptr<MediaInformationRecord> mediaInformation_;
};

/// Tells the device the printer's name, unless it knows it already. True when it was told.
bool SyncPrinterNameToDevice(const Printer& printer);
/// The same for the printer `printerName` of the print server `serverName` (null or empty for a local printer): the
/// device knows the printer by the part of the name after the server's.
bool SyncPrinterNameToDevice(std::wstring_view printerName, const wchar_t* serverName);

/// Tells the language monitor of the printer's port which USB interface protocol to use: one of "notsupport",
/// "usbprint", "dot4draft130", "dot4print". True for each of those, whether or not the monitor could be told; false,
/// without asking anything, for any other value. `comReady`: the thread has COM initialised already.
bool WriteUsbInterfaceProtocol(ZStringView printerName, std::wstring_view protocol, bool comReady);

}  // namespace velmo
