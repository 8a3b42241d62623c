#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/Com.h"
#include "device/Calibration.h"
#include "device/DeviceRecord.h"
#include "devinfo/DeviceMediaInformation.h"
#include "devinfo/DeviceQueryStatus.h"
#include "devinfo/MailBoxInfo.h"

namespace velmo {

class DriverContext;
class DeviceInfoConnection;
class LanguageMonitorSession;
class PCBidiMgr;
struct DeviceInformationRecord;
struct MediaInformationRecord;

/// How a query of the device ended: the driver's status (0, or a `DeviceQueryCode`) and what the device said.
struct RetrievalResult {
    int32_t status = 0;
    uint32_t deviceCode = 0;
    [[nodiscard]] bool succeeded() const { return status == 0 && deviceCode == 0; }
};

/// An account to be checked with the device.
struct AccountEntry {
    std::wstring idText;  // at most 10 characters
    uint32_t pin = 0;
    uint32_t departmentId = 0;
    std::wstring userName;  // at most 128 characters
    std::wstring password;  // at most 32 characters
};

/// The device does not look departments up by their ID text.
inline constexpr uint32_t kDepartmentLookupUnsupported = 0xC0528002;

struct DeviceQueryPlan;

/// What a configuration fetch asks of the device-information module for a device type of the class with that many
/// mailboxes.
[[nodiscard]] DeviceQueryPlan ConfigurationPlan(ProductClass productClass, size_t mailboxCount);

/// How a context reaches the device of its printer: it asks for the device's configuration, model name and verdicts
/// on accounts, and keeps what the device answered for the context's lifetime. Every query blocks the calling thread
/// until the device answers, with the wait cursor shown when there is an owner window.
class PCConfiguration {
public:
    explicit PCConfiguration(DriverContext& context);
    PCConfiguration(const PCConfiguration&) = delete;
    PCConfiguration& operator=(const PCConfiguration&) = delete;
    ~PCConfiguration();

    [[nodiscard]] DriverContext& context() const { return context_; }

    /// The manager of the bidirectional channel, made on first use, with COM initialised for this thread, for a device
    /// that is set to be asked over the channel, whose queries take that route, or that sits on a USB port. Null for
    /// any other.
    PCBidiMgr* EnsureBidiManager();

    /// True when the printer is on a USB port and the driver knows its device; the answer is kept. The device settings
    /// page asks again when it opens.
    bool IsKnownUsbDevice() const;
    /// True when the printer is on a USB port with a device that the driver does not know, which is never asked. The
    /// answer on the device is kept.
    [[nodiscard]] bool IsUnknownUsbDevice() const;
    /// True when the device says that it takes interrupting jobs into its file boxes, which only then are asked for.
    [[nodiscard]] static bool IsInterruptPrintPairPresent(const DeviceInformationRecord* record);
    /// True when the device is asked over the spooler's bidirectional channel rather than through the maker's
    /// device-information module.
    [[nodiscard]] bool IsBidiRoute() const;

    /// Asks the device what it is and what is fitted, and fits the context's device record to the answers. With
    /// `confirm` the user is asked first; with an `owner` the outcome is shown. The caller completes the record and
    /// takes it into the settings, whatever the outcome, since a retrieval may have changed part of it.
    bool RetrieveDeviceSettings(HWND owner, bool confirm);

    /// The model name that the device reports, 8-bit. Nothing when it does not answer, which is shown with an owner.
    std::optional<std::string> GetDeviceModelName(HWND owner);
    /// The model name that the device reports over SNMP, 8-bit; `makers` is set when the device says it is one of the
    /// maker's, whether or not it names its model. Nothing when it does not answer or names none.
    std::optional<std::string> GetDeviceModelNameBySnmp(bool& makers) const;

    /// The device's verdict on the account: its department ID and PIN or, when the device manages users, its user
    /// name and password. False also when the device was not asked; `result` says why.
    bool VerifyAccountWithDevice(const AccountEntry& account, RetrievalResult& result);

    /// Asks the device for the numeric department ID of `account.idText` and stores it in the entry. Fails with
    /// `kDepartmentLookupUnsupported` for a device that does not look departments up.
    bool QueryDepartmentId(AccountEntry& account, RetrievalResult& result);

    /// The value of an account ID: with `lettersAllowed`, 1 for letters and digits (0 for none); otherwise the decimal
    /// value of digits. Nothing for any other character.
    static std::optional<uint32_t> ParseAccountId(std::wstring_view text, bool lettersAllowed);

    /// The device's mailboxes as last taken from its answers in this context.
    [[nodiscard]] const MailBoxInfo& mailBoxInfo() const { return mailBoxes_; }
    /// True after the mailbox names were last taken from a device answer.
    [[nodiscard]] bool IsMailBoxInfoFromDevice() const { return mailBoxesFromDevice_; }
    /// True when the mailbox names were found stored when the context began.
    [[nodiscard]] bool HasStoredMailBoxNames() const { return mailBoxesStored_; }
    /// True when one of the taken mailboxes has a name.
    [[nodiscard]] bool HasNamedMailBoxes() const { return mailBoxesNamed_; }

    /// Takes the file boxes of a device answer as the mailboxes, and with `store` writes them to the printer's key.
    /// A name that does not fit stops the taking, with nothing stored.
    void TakeMailBoxInfo(const DeviceInformationRecord* record, bool store);

    /// Asks the device for its file boxes and stores them. Shows the outcome with an owner.
    void RefreshMailBoxInfo(HWND owner);

    /// Keeps the names of the custom profiles that the device holds for printing, at most 16, in the printer's data.
    /// False when it has none or the write failed.
    bool SaveCustomDownloadProfileList(const DeviceInformationRecord& record) const;
    /// Keeps the device's own colour profiles, with their count, in the printer's data: both or neither. False when
    /// it has none, when a name does not fit its field, or when a write failed.
    bool SaveInnerProfileList(const DeviceInformationRecord& record) const;

    /// Keeps the device's downloaded profiles that may be chosen for printing as the printer's profile names: those
    /// still on the device keep their ids, new ones get free ids, and those gone are forgotten. False when nothing
    /// could be written.
    bool TakeDownloadProfileNames(const DeviceInformationRecord& record) const;
    /// Keeps the device's ICC profiles in the printer's data: all of them, and those that may be chosen.
    void LoadDeviceIccProfile(const DeviceInformationRecord& record) const;

    /// Forget the profiles that were kept for the former device.
    bool DeleteCustomDownloadProfileList() const;
    bool ClearInnerProfileList() const;

    /// Asks the device for its trays and their states and fills the device record's paper-source rows. False, with
    /// the status, when no answer was applied.
    bool FetchPaperSourceInfo(DeviceQueryStatus& status);
    /// Asks the device for its trays, as `FetchPaperSourceInfo`, and keeps the rows for the user with the time of the
    /// answer. With `confirm` the user is asked first and the outcome is shown; only then is the result true. Does
    /// nothing without an owner.
    bool RefreshPaperSourceInfo(HWND owner, bool confirm);
    /// Keeps the rows for the user under the printer's key, with their time. True when all was written.
    bool WritePaperSourceInfoStore(std::span<const TrayStatus> rows, const SYSTEMTIME& stamp) const;

    /// Asks the device for the media that it knows, their weights and the media in its trays, and keeps them: the list
    /// where the mode says, the weights for the user, and the trays' media in the device record's paper-source rows,
    /// which are fetched afresh first unless `skipPaperSource`. Interactive with `confirm`, the user is asked first and
    /// the outcome is shown. A fetch that fails keeps the former list. True when the answer was kept. The device is
    /// asked by the printer's name, or by `portName` as `MediaQueryName` allows it; any other port asks nothing and
    /// is false.
    bool GetDeviceMediaInformation(HWND owner, std::optional<std::wstring_view> portName, MediaFetchMode mode,
                                   bool skipPaperSource, bool confirm);
    /// Asks the device for the weights of the built-in media only, and keeps them for the user. Shows nothing. The
    /// device is asked by name as `GetDeviceMediaInformation` asks it.
    void RefreshMediaWeights(HWND owner, std::optional<std::wstring_view> portName);
    /// True once after each fetch that kept a media list for the user, whose copies elsewhere are then out of date.
    bool TakeMediaListChange();

    /// Asks the device for all that it reports, the forms that it keeps among it, into `record`, and shows the
    /// outcome with an owner. False when the device did not answer or named no model; `record` may then hold part of
    /// an answer.
    bool GetDeviceFormInformation(HWND owner, DeviceInformationRecord& record);

    /// Asks the device for its calibration tables and keeps those that the printer uses for the user, where printing
    /// reads them. Asks the user first and shows the outcome. True when the tables were kept.
    bool GetCalibrationData(HWND owner);

    /// The two slots that printing takes from the device's calibration entries of type 2, filled when a
    /// synchronisation last read them with their data lists, with the device's tables once it fetched them; nothing
    /// before.
    [[nodiscard]] const std::optional<CalibrationSlots>& calibrationSlots() const { return calibrationSlots_; }

    /// True when the maker's device-information module loads and opens the printer's device.
    [[nodiscard]] bool IsDeviceLibraryUsable() const;

    /// The status of the module's version: asked, and told.
    static constexpr uint16_t kLibraryVersionAsked = 0x1;
    static constexpr uint16_t kLibraryVersionValid = 0x2;
    /// Asks the device-information module for its version for this printer, and keeps it with the status.
    void GetDeviceLibraryInfo();
    [[nodiscard]] uint16_t GetDeviceLibraryStatus() const { return libraryStatus_; }
    /// The version text last told, at most 19 characters; empty before.
    [[nodiscard]] const std::wstring& CopyDeviceLibraryVersion() const { return libraryVersion_; }

    /// Shows the message of a query's result when there is an owner. True for success.
    bool ShowDeviceResultMessage(HWND owner, const RetrievalResult& result) const;

private:
    void LoadStoredMailBoxInfo();
    /// Of the names of the mailboxes that the driver's data gives, a hundred at most.
    size_t StoredMailBoxNameSize() const;
    /// The mailboxes of the device type, by the driver data.
    size_t MailboxCount() const;
    bool WriteMailBoxInfoStore(const MailBoxInfo& info) const;
    bool RunFullRetrieval(HWND owner, RetrievalResult& result);
    /// Describes the device from the Printer MIB and Host Resources answers alone, and shows the outcome.
    bool RetrieveViaSnmp(HWND owner, const std::string& address);
    bool RetrieveViaBidi(PCBidiMgr& bidi, RetrievalResult& result);
    bool RetrieveViaModule(HWND owner, RetrievalResult& result);
    /// Keeps the user's calibration tables in step with the device's, when the device has calibrated since they were
    /// stored: through the port's language monitor where the device is not asked over USB, else through the
    /// device-information module. A failure keeps the stored tables and is shown with an owner.
    bool SyncCalibration(HWND owner);
    bool SyncCalibrationViaDeviceLibrary(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                         DeviceQueryStatus& status);
    bool SyncCalibrationViaModule(const LanguageMonitorSession& session, DeviceInformationRecord& record,
                                  DeviceQueryStatus& status);
    bool IsCalibrationSyncNeeded(const DeviceInformationRecord& record) const;
    /// Fills the slots that printing takes from the entries of type 2, when the device has both that it needs.
    void TakeCalibrationSlots(std::span<const CalibrationEntry> entries);
    /// Fills the slots again, now with the device's tables as their data blocks.
    void TakeCalibrationSlotsWithTables(const DeviceInformationRecord& record);
    /// Replaces the stored tables by those of the main entry and its companion. False when they were not stored.
    bool StoreSyncedCalibration(const DeviceInformationRecord& record, std::span<const uint32_t> objectIds);
    enum class MediaQuery { All, WeightsOnly };
    /// The device's media answer, and with `trays` its tray descriptions, asked by `name` through the module. False,
    /// with the result, when it failed.
    bool QueryDeviceMedia(MediaQuery query, const std::wstring& name, MediaInformationRecord& media,
                          CappedList<UnitDescription, 16>* trays, RetrievalResult& result);
    /// Puts the reported weights into the record's slots and keeps them for the user, with the time of the fetch.
    void TakeMediaWeights(const MediaInformationRecord& media);
    /// What a media fetch decides about the media offered.
    void SettleMediaLibrary(const MediaInformationRecord& media, MediaFetchMode mode, bool skipPaperSource);
    bool FetchCalibration(DeviceInformationRecord& record, RetrievalResult& result);
    bool FetchCalibrationViaModule(DeviceInformationRecord& record, RetrievalResult& result);
    bool VerifyAccountViaModule(const AccountEntry& account, RetrievalResult& result);
    bool QueryDepartmentIdViaModule(AccountEntry& account, RetrievalResult& result);
    /// Fits the context's device record, the mailboxes and the cache to what the device answered.
    void TakeRetrievedAnswers(const DeviceInformationRecord& answers, const MediaInformationRecord& media);
    /// Keeps the colour profiles of the answers in the printer's data: the custom ones when the device takes them,
    /// and the device's own on the classes that use them.
    void TakeColourProfiles(const DeviceInformationRecord& answers);

    DriverContext& context_;
    std::unique_ptr<ComApartment> apartment_;
    std::unique_ptr<PCBidiMgr> bidi_;
    mutable bool knownUsbDevice_ = false;
    MailBoxInfo mailBoxes_;
    bool mailBoxesFromDevice_ = false;
    bool mailBoxesNamed_ = false;
    bool mailBoxesStored_ = false;
    bool mediaListChanged_ = false;
    std::optional<CalibrationSlots> calibrationSlots_;
    uint16_t libraryStatus_ = 0;
    std::wstring libraryVersion_;
};

}  // namespace velmo
