#include "devinfo/bidi/CalibrationAnswers.h"

#include "base/Bidi.h"
#include "base/Trace.h"

namespace velmo {
namespace {

constexpr ZStringView kCalibrationPath = L"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData";
constexpr ZStringView kTablePath = L"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT";

/// An answer of the device: little-endian, at least this long; what follows is not read.
constexpr size_t kCalibrationAnswerSize = 52;

CalibrationEntry ReadCalibrationAnswer(ByteView data) {
    CalibrationEntry entry;
    ByteReader reader(data);
    entry.objectId = reader.Read<uint32_t>();
    entry.time = reader.Read<SYSTEMTIME>();
    entry.subtype = reader.Read<uint32_t>();
    auto& parameters = entry.parameters;
    parameters[0] = reader.Read<uint8_t>();
    reader.Skip(1);
    parameters[1] = reader.Read<uint16_t>();
    parameters[2] = reader.Read<uint16_t>();
    reader.Skip(2);
    for (size_t index = 3; index < parameters.size(); ++index) parameters[index] = reader.Read<uint32_t>();
    return entry;
}

}  // namespace

bool GetCalibrationEntriesViaBidi(DeviceInformationRecord& record, DeviceQueryStatus& status, ZStringView printerName) {
    TraceScope trace;
    status = {DeviceQueryCode::NotAsked, 0, 0};
    const BidiConnection connection(printerName);
    const auto values = connection.Send(BIDI_ACTION_GET, kCalibrationPath);
    if (!values || values->empty()) return trace.Result(false);
    // The list has an entry for every answer; those with data fill them from the first on, and the rest stay empty.
    std::vector<CalibrationEntry> entries(values->size());
    size_t next = 0;
    for (const BidiValue& value : *values) {
        if (value.data.empty() || value.schema.empty()) continue;
        const bool whole = value.schema == std::wstring_view(kCalibrationPath) && value.type == BIDI_BLOB &&
                           value.data.size() >= kCalibrationAnswerSize;
        if (whole) entries[next] = ReadCalibrationAnswer(value.data);
        ++next;
    }
    record.calibrations = std::move(entries);
    status = {};
    return trace.Result(true);
}

bool GetCalibrationLutsViaBidi(DeviceInformationRecord& record, std::span<const uint32_t> objectIds,
                               DeviceQueryStatus& status, ZStringView printerName) {
    TraceScope trace;
    status = {DeviceQueryCode::NotAsked, 0, 0};
    const BidiConnection connection(printerName);
    const auto values = connection.Send(BIDI_ACTION_GET, kTablePath, BIDI_BLOB, std::as_bytes(objectIds));
    if (!values || values->empty()) return trace.Result(false);
    std::vector<CalibrationLutEntry> tables(values->size());
    for (size_t index = 0; index < values->size(); ++index) {
        const BidiValue& value = (*values)[index];
        if (value.schema != std::wstring_view(kTablePath) || value.type != BIDI_BLOB || value.data.size() < 4) continue;
        CalibrationLutEntry& table = tables[index];
        table.objectId = LoadAt<uint32_t>(value.data).value_or(0);
        table.data.assign(value.data.begin() + 4, value.data.end());
    }
    record.calibrationLuts = std::move(tables);
    status = {};
    return trace.Result(true);
}

}  // namespace velmo
