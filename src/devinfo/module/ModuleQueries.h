#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/Printer.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/bidi/DeviceControlPackets.h"
#include "devinfo/module/DeviceInfoConnection.h"
#include "devinfo/module/ModuleRequests.h"

namespace velmo {

/// What to ask of a device through the device-information module.
struct DeviceQueryPlan {
    bool checkModel = false;
    bool wantFileBoxCapability = false;
    bool hasRovkController = false;  // written by the query: the device's controller is of the Rovk family
    std::vector<ListedAttribute> listedAttributes;
    /// Operations of the device's control protocol: the names of its trays, and capabilities told by name.
    std::vector<ExecuteMethodId> controlMethods;
    /// Codes whose values the device tells as numbered entries, each with the value that it asks with; at most 32.
    std::vector<quor::NumberedCode> numberedCodes;
    bool wantFileBoxes = false;
    bool wantForms = false;
    bool wantIccProfiles = false;
    bool wantCategory603 = false;
    /// Written by the query: the device keeps calibration tables, which are to be kept in step with the user's.
    bool syncCalibration = false;
};

/// Reads the device's model name and what the plan asks into the record. False, with the status, when the device
/// could not be asked, gave no model name, or a step failed; the custom profiles are read last and never fail it.
bool FetchDeviceConfigurationViaModule(DevCommServices& services, DeviceInformationRecord& record,
                                       DeviceQueryPlan& plan, const Printer& printer, ZStringView printerName,
                                       DeviceQueryStatus& status);

/// Asks for the device's forms, and for the image type of each form's file, on a connection of its own. The status
/// tells whether the device was asked and the forms stored.
bool FetchFormsViaModule(DevCommServices& services, DeviceInformationRecord& record, const Printer& printer,
                         ZStringView printerName, DeviceQueryStatus& status);

/// Asks for the device's file boxes, after its model when `expectedModel` is given. False, with the status, when
/// it was not asked or keeps no file boxes (`NoFileBoxes`).
bool RefreshFileBoxesViaModule(DevCommServices& services, DeviceInformationRecord& record, const Printer& printer,
                               ZStringView printerName, std::optional<std::string_view> expectedModel, uint32_t modelId,
                               DeviceQueryStatus& status);

/// Asks for the plan's listed attributes, after the device's model when the plan says so, and then for the names of
/// its trays. False, with the status, when the device was not asked or a query failed.
bool GetPaperSourceInfoViaModule(DevCommServices& services, DeviceInformationRecord& record,
                                 const DeviceQueryPlan& plan, const Printer& printer, ZStringView printerName,
                                 std::string_view expectedModel, uint32_t modelId, DeviceQueryStatus& status);

/// Asks for the media tables of the tray object, one attribute after the other, into the media record, and then,
/// where `trays` is given, for the trays' descriptions into it. The status tells whether the device was asked and
/// every table read; the tables read before one that could not be stay, and the trays are left as they were unless
/// their descriptions came. False only when the descriptions could not be asked for.
bool GetMediaInformationViaModule(DevCommServices& services, MediaInformationRecord& media,
                                  CappedList<UnitDescription, 16>* trays, std::span<const ListedAttribute> items,
                                  const Printer& printer, ZStringView printerName, DeviceQueryStatus& status);

// On an open connection. Each replaces its list with an entry for each object that the device lists, and leaves it
// as it was when the device lists none. True unless the status could not be told.

bool GetFileBoxesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                           DeviceQueryStatus& status);
bool GetFormsViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                       DeviceQueryStatus& status);
bool GetIccProfilesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                             DeviceQueryStatus& status);
/// The objects of category 603, each with its attributes 4036 and 4121, one object a request.
bool GetCategory603ListViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                 DeviceQueryStatus& status);
/// False also when the profiles could not be stored (the status's detail then 0x80000000), and when the connection is
/// not open.
bool GetCustomProfilesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                DeviceQueryStatus& status);

/// One request for each listed attribute; the die name's texts come in UTF-16 when the device takes them, which the
/// device is asked for each die name.
bool GetListedAttributesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                  std::span<const ListedAttribute> attributes, DeviceQueryStatus& status);

/// Lists the device's calibration entries with what the tables are for into the record. True when the entries were
/// stored; false, with the status, when the device has none or could not be asked.
bool ListCalibrationEntriesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                     DeviceQueryStatus& status);
/// The same, and then deletes the user's stored patterns.
bool CollectCalibrationEntriesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                        const Printer& printer, std::wstring_view printerName,
                                        DeviceQueryStatus& status);

/// Lists the device's calibration entries with their type, time, subtype and first data list into the record, then
/// completes the entries of type 2 with their second data list. True when both were stored; false, with the status,
/// when the device has none, could not be asked, or the second lists could not be read (`BadArgument`).
bool GetCalibrationEntriesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                    DeviceQueryStatus& status);
/// Reads the second data list of each calibration entry of type 2 in the record, four entries a request, into the
/// entry, with its own copy of the data. True, with a clean status, when they were read or no entry is of type 2;
/// false, with the status, when a request failed. The other entries are left as they are.
bool GetCalibrationBlocksViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                   DeviceQueryStatus& status);

/// Reads the tables of these objects in order into the record's tables, which are replaced only when every one was
/// read.
bool GetCalibrationLutsViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                 std::span<const uint32_t> objectIds, DeviceQueryStatus& status);

// Operations of the device's control protocol. Each stores the answers where the bidirectional channel's go, and only
// when the module answered them all cleanly; the status says how the exchange went, clean when there was nothing to
// ask. False only when the operations could not be made.

/// Operations of kind 2: the names of the trays among `methods`, one operation each; each tray asked has its name
/// cleared first, so one that the device does not name has none.
bool QueryDeviceControlKind2(const DeviceInfoConnection& connection, std::span<const ExecuteMethodId> methods,
                             DeviceInformationRecord& record, DeviceQueryStatus& status);
/// An operation of kind 5: one capability that the device tells by name, into its block of the record, which is
/// cleared first. Nothing is asked for a method that is no such capability.
bool QueryCapabilityValuesViaModule(const DeviceInfoConnection& connection, ExecuteMethodId id,
                                    DeviceInformationRecord& record, DeviceQueryStatus& status);
/// Operations of kind 1: the numbered entries of each code (one operation each, at most 32) into the record's
/// numbered entries.
bool QueryDeviceControlKind1(const DeviceInfoConnection& connection, std::span<const quor::NumberedCode> codes,
                             DeviceInformationRecord& record, DeviceQueryStatus& status);

/// True when the firmware list names a controller of the Rovk family.
[[nodiscard]] bool HasRovkController(const DeviceInformationRecord& record);

}  // namespace velmo
