#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "base/Printer.h"
#include "base/Text.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/DeviceQueryStatus.h"
#include "devinfo/module/AnswerCopies.h"
#include "devinfo/module/ModuleAttributes.h"
#include "devinfo/module/ModuleRequests.h"
#include "devinfo/module/QuorInterface.h"

namespace velmo {

/// What is asked of some objects: the attributes of each, and whether texts are to come in UTF-16.
struct DeviceAttributeRequest {
    std::vector<uint32_t> objects;
    std::vector<uint16_t> attributes;
    bool unicodeTexts = false;
};

/// The requests that ask the same attributes of the objects, `objectsPerRequest` objects a request in their order (the
/// last takes the rest). None for no objects.
std::vector<DeviceAttributeRequest> SplitAttributeRequests(std::span<const uint32_t> objects,
                                                           std::span<const uint16_t> attributes,
                                                           size_t objectsPerRequest, bool unicodeTexts = false);

/// An attribute of an object, as a plan lists it.
struct ListedAttribute {
    uint32_t objectId = 0;
    uint16_t attributeId = 0;
};

/// Talks to the maker's device-information module for one device operation: loads the module from the printer's
/// driver folder, and turns each of its asynchronous requests into a call that blocks the calling thread until the
/// module has answered, with the answers copied into owned containers. The module is unloaded with this object.
class DevCommServices {
public:
    DevCommServices() = default;
    DevCommServices(const DevCommServices&) = delete;
    DevCommServices& operator=(const DevCommServices&) = delete;
    ~DevCommServices() = default;

    /// Where a module is loaded from: the folder of the printer's driver (1 and 4) or the system directory (2 and 3).
    /// The mode also chooses the statuses of a failure.
    enum class LibraryFolder : uint32_t { Driver = 1, System = 2, SystemToo = 3, DriverToo = 4 };

    /// Loads the first file from the folder of `folder` for the named printer, else the second. 0 when one loaded;
    /// -1 for a missing name, a mode that is none of these, a path longer than 260 characters, or once a load was
    /// tried already (until `UnloadDeviceModule`); -21 or -31 when the folder is unknown; -23, -33 or -43 when
    /// neither file loads.
    int32_t LoadDeviceModule(std::wstring_view firstFile, std::wstring_view secondFile, ZStringView printerName,
                             LibraryFolder folder = LibraryFolder::Driver);
    /// The same from the caller's folder; -2 when the folder is longer than 259 characters.
    int32_t LoadDeviceModuleFrom(std::wstring_view firstFile, std::wstring_view secondFile, std::wstring_view folder,
                                 LibraryFolder mode);
    /// The export of the loaded module; null when none is held.
    [[nodiscard]] void* GetDeviceModuleProc(const char* name) const;
    void UnloadDeviceModule();

    /// Sends one attribute query per request (entry 19), each after the last was answered, and returns a copy of the
    /// answer of each request sent. The status is {NoAnswer} until all went, and tells the first failure, which ends
    /// the sending.
    std::vector<quor::ModuleCopy> GetDeviceAttributes(DeviceQueryStatus& status, const quor::Interface* module,
                                                      uint64_t device,
                                                      std::span<const DeviceAttributeRequest> requests);

    /// The ids of the objects of a category, page after page while the module has more.
    std::vector<uint32_t> ListDeviceObjects(DeviceQueryStatus& status, const quor::Interface* module, uint64_t device,
                                            const quor::ObjectCategory& category);

    /// The rows of one attribute of an object, page after page while the module has more.
    std::vector<quor::ModuleCopy> ListObjectAttributes(DeviceQueryStatus& status, const quor::Interface* module,
                                                       uint64_t device, uint32_t objectId, uint16_t attributeId);

    /// Files the attributes of entry-19 answers into the record. With a `list`, the answers are of the entries of that
    /// list, in the order of `objects`: the list is first made ready for them by `ReplaceEntryList`, so that each
    /// attribute finds its row. False when an answer could not be read.
    static bool StoreDeviceResults(DeviceInformationRecord& record, std::span<const quor::ModuleCopy> answers);
    /// Replaces the list by one zero-filled entry for each object (as many as the list holds), with the object's id.
    static void ReplaceEntryList(DeviceInformationRecord& record, const quor::ObjectCategory& list,
                                 std::span<const uint32_t> objects);
    static bool StoreEntryResults(DeviceInformationRecord& record, const quor::ObjectCategory& list,
                                  std::span<const uint32_t> objects, std::span<const quor::ModuleCopy> answers);

    /// The query of one request, pointing into it, so it lives no longer than the request. Nothing when the request
    /// holds more objects or attributes than a query can count.
    static std::optional<quor::AttributeQuery> BuildAttributeQuery(const DeviceAttributeRequest& request);

    /// Sets the status of a batch of requests before it is asked: not answered yet, or done when nothing is asked.
    /// False when there is nothing to ask.
    static bool BeginAttributeQueries(DeviceQueryStatus& status, std::span<const DeviceAttributeRequest> requests);

    /// A copy of an attribute answer that the module or the port's language monitor gave, each value in the layout of
    /// its attribute's shape; empty when there is no memory for it.
    static quor::ModuleCopy CopyAttributeAnswer(const quor::AttributeGroupsAnswer& answer);

    /// The model name of the device (attribute 1056 of object 101, asked alone), at most `size` - 1 bytes. Nothing with
    /// a failing status.
    std::optional<std::string> ReadDeviceModelName(DeviceQueryStatus& status, const quor::Interface* module,
                                                   uint64_t device, size_t size);
    /// 1 when the device keeps file boxes: attribute 209 of object 501 lists the pair (3, 1). Nothing with a failing
    /// status.
    std::optional<uint32_t> ReadFileBoxCapability(DeviceQueryStatus& status, const quor::Interface* module,
                                                  uint64_t device);

    /// Sends the device operations (entry 14) one after another, each after the last was answered, and returns a copy
    /// of the answer of each. Nothing is sent, with {Done}, without the module or the device; with no operation the
    /// status stays {NoAnswer}. The status tells the first failure, which ends the sending; the answers before it are
    /// returned. A batch whose payloads could not all be built sends those before the failing one, and then ends with
    /// the batch's failure as its code.
    std::vector<quor::ModuleCopy> SendDeviceOperations(DeviceQueryStatus& status, const quor::Interface* module,
                                                       uint64_t device, const quor::OperationBatch& batch);

    /// Ids four at a time (entry 15), at most 104 of them: one answer per batch, in order. The status tells the first
    /// failure, which ends the sending; the answers of the batches before it are returned.
    std::vector<quor::ModuleCopy> QueryByIdBatches(DeviceQueryStatus& status, const quor::Interface* module,
                                                   uint64_t device, std::span<const uint32_t> ids,
                                                   uint16_t firstParameter, uint64_t secondParameter);
    /// A paged list (entry 16): the answers of every page, as many as the answers count in all. Nothing on failure.
    std::vector<quor::ModuleCopy> QueryListPaged(DeviceQueryStatus& status, const quor::Interface* module,
                                                 uint64_t device, uint32_t firstParameter, uint16_t secondParameter);
    /// One item (entry 18); nothing on failure.
    std::optional<quor::ModuleCopy> QueryItem(DeviceQueryStatus& status, const quor::Interface* module, uint64_t device,
                                              uint16_t item);
    /// One item with all its answers (entry 18), as many as they count in all; no further page is asked for.
    std::vector<quor::ModuleCopy> QueryItemList(DeviceQueryStatus& status, const quor::Interface* module,
                                                uint64_t device, uint16_t item);

    /// What a single-attribute query asks: the model name (101, 1056), the file-box pair (501, 209), the unit of type 4
    /// (101, 1016) or the three byte lists (501, 2296).
    enum class SummaryQuery { ModelName, PairFlag, UnitTypeFlag, ByteLists };
    /// Which request a single-attribute query sends: the attribute groups (entry 19), or the attributes of one object
    /// (entry 13), which asks only for the model name or the pair flag.
    enum class SummaryEntry { AttributeGroups, ObjectAttributes };
    /// One attribute of one object, read from the answer while the module hands it over. Empty after a failure, which
    /// the status tells; an entry-13 query of what it cannot ask is `BadArgument`.
    quor::AttributeSummary QueryAttributeSummary(DeviceQueryStatus& status, const quor::Interface* module,
                                                 uint64_t device, SummaryQuery query,
                                                 SummaryEntry entry = SummaryEntry::AttributeGroups);

    /// Some attributes of one object, for an object-attribute request (entry 13).
    struct ObjectAttributesItem {
        uint32_t objectId = 0;
        std::vector<uint16_t> attributes;
    };
    /// One object-attribute request per item, each after the last was answered, and a copy of each answer. The status
    /// tells the first failure, which ends the sending; the answers of the items before it are returned.
    std::vector<quor::ModuleCopy> QueryObjectAttributes(DeviceQueryStatus& status, const quor::Interface* module,
                                                        uint64_t device, std::span<const ObjectAttributesItem> items);

    /// The device's verdict on a department ID with its PIN, both sent as numbers (entry 17).
    std::optional<quor::CredentialVerdict> VerifyDepartmentIdPin(DeviceQueryStatus& status,
                                                                 const quor::Interface* module, uint64_t device,
                                                                 uint32_t departmentId, uint32_t pin);
    /// The same with the PIN sent only as a salted digest, or the department ID alone (entry 22). Fails with
    /// `NoSha256` when the platform cannot make the digest.
    std::optional<quor::CredentialVerdict> VerifyDepartmentIdPinDigest(DeviceQueryStatus& status,
                                                                       const quor::Interface* module, uint64_t device,
                                                                       quor::VerifyForm form, uint32_t departmentId,
                                                                       uint32_t pin);
    /// The device's verdict on a user name with the password sent as a salted digest (entry 22).
    std::optional<quor::CredentialTextVerdict> VerifyUserPasswordDigest(DeviceQueryStatus& status,
                                                                        const quor::Interface* module, uint64_t device,
                                                                        std::string_view userName,
                                                                        std::string_view password);

    /// The name of the printer's server as 8-bit text, without its leading backslashes, into `buffer`. True when it
    /// fitted whole; false for a local printer, which has none.
    static bool GetPrinterServerName(const Printer& printer, std::span<char> buffer);
    /// True when `hostName` names this computer (the case of A to Z aside), or names none.
    static bool IsLocalComputer(const char* hostName);

    /// The outcome of asking a device library for printer information: the library's status and the code of the
    /// device.
    struct PrinterInfoStatus {
        int32_t result = 0;
        uint32_t deviceCode = 0;
        bool operator==(const PrinterInfoStatus&) const = default;
    };
    /// The functions of a device library that answer printer information, as its table holds them. Variant 1 uses
    /// entries 6 to 8 of the table; any other variant entries 10 to 12.
    using OpenPrinterInfo = decltype(quor::Interface::openPrinterInfo);
    using ClosePrinterInfo = decltype(quor::Interface::closePrinterInfo);
    using QueryPrinterInfo = decltype(quor::Interface::queryPrinterInfo);
    /// Asks the library for the printer's information (item 10), with a buffer sized by its first answer. The
    /// answer when the status is {0, 0} and the library asked for room; none otherwise. {-1, 0} for a missing name or
    /// table, {-11, ..} when memory ran out, {-28, code} for a device that does not answer, {0, code} for any other
    /// failure of the library.
    static std::optional<Bytes> QueryPrinterInfoItem(ZStringView printerName, uint32_t variant,
                                                     std::span<void* const> table, PrinterInfoStatus& status);

private:
    int32_t LoadFirstOf(std::wstring_view firstFile, std::wstring_view secondFile, int32_t loadFailed);

    UniqueModule module_;
    std::wstring directory_;
    bool tried_ = false;  // a load was tried; the module, if any, is held until it is unloaded
};

/// True for the answers that the status tells of: a query that went, with no failure of the driver or the device.
[[nodiscard]] inline bool IsClean(const DeviceQueryStatus& status) {
    return status.code == DeviceQueryCode::Done && status.deviceError == 0;
}

}  // namespace velmo
