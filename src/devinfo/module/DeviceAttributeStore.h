#pragma once

// Files the attribute values that the device-information module answers into the device-information record, into the
// parts that the bidirectional channel fills from its schema values, so that everything after reads one record
// whatever the route. The values are the copies of `AnswerCopies.h`, in the module's layouts.

#include <cstddef>
#include <cstdint>
#include <span>

#include "base/Windows.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/module/AnswerCopies.h"

namespace velmo::quor {

/// Writes one (attribute id, value) pair into the record. A missing value, or an id that the record has no part for,
/// writes nothing. An attribute of a list entry (file box, form, colour profile, calibration, custom profile, list
/// 603) needs the row counter and a non-zero object id: it goes into the row of that object, which `row` names when it
/// can and is set to after a search, or to -1 when no row has that id.
void StoreDeviceAttribute(DeviceInformationRecord& record, uint16_t attribute, const std::byte* value, int32_t* row,
                          uint32_t objectId);

/// Stores every entry of entry-13 answers, as attributes of no object.
bool StoreObjectAttributes(DeviceInformationRecord& record, std::span<const ModuleCopy> answers);
/// Stores every entry of every group of entry-19 answers, with one row counter for the whole call.
bool StoreAttributeGroups(DeviceInformationRecord& record, std::span<const ModuleCopy> answers);

/// The values of the value lists of entry-16, entry-18 or entry-20 answers, one after another; a missing answer or
/// one without a value list ends the walk.
std::vector<uint32_t> UnpackListAnswers(std::span<const ModuleCopy> answers);       // entry 16
std::vector<uint32_t> UnpackItemListAnswers(std::span<const ModuleCopy> answers);   // entry 18
std::vector<uint32_t> UnpackValueListAnswers(std::span<const ModuleCopy> answers);  // entry 20

/// The row lists of the record that entry-15 answers can fill, by the mode that names them.
enum class IdTable : uint8_t { FileBoxes = 1, Forms = 2, IccProfiles = 3, Calibrations = 5 };

/// Writes the values of entry-15 answers into the rows of `table` whose ids their groups name, the first such row of
/// each; a group of no row, an entry without a value and an attribute that the table's rows do not hold change
/// nothing. The value of 10617 is 4 bytes wide here. False when a calibration row's data could not be copied; the rows
/// written before keep what they got.
bool UnpackIdTableAnswers(DeviceInformationRecord& record, IdTable table, std::span<const ModuleCopy> answers);

/// Appends the rows of entry-21 table answers to the media lists of their table kinds, in answer order; answers of
/// other kinds pass. A missing answer ends the walk.
void MergeTableAnswers(MediaInformationRecord& media, std::span<const ModuleCopy> answers);

/// The packed time of attributes 180 and 11806 as a SYSTEMTIME.
SYSTEMTIME UnpackTime(const std::byte* packed);

}  // namespace velmo::quor
