// A language monitor that answers from the printer's device over the bidirectional channel, as the scripted device
// serves it. A calibration object is the entry of the calibration list whose index is the object id's low 16 bits;
// its attributes are the entry's properties, and every object has the device's one table.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ModuleValues.h"
#include "base/Bidi.h"
#include "devinfo/module/ModuleAttributes.h"
#include "devinfo/module/QuorInterface.h"

namespace velmo::quor {
namespace {

constexpr ZStringView kTablePath = L"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT";

struct MonitoredPrinter {
    std::wstring name;
};

/// The value of exactly this path; a null value when the device has none.
BidiValue GetOne(const std::wstring& printer, const std::wstring& path) {
    const BidiConnection connection(printer);
    for (BidiValue& value : connection.Send(BIDI_ACTION_GET, path).value_or(std::vector<BidiValue>{})) {
        if (value.schema == path) return std::move(value);
    }
    return {};
}

/// An answer and everything that it points to, alive until it is given back.
struct Answer {
    AttributeGroupsAnswer head;
    standin::ValueBlocks valueBlocks;
    std::vector<AttributeEntry> entries;
    std::vector<AttributeGroup> groups;
};

}  // namespace
}  // namespace velmo::quor

using namespace velmo;
using namespace velmo::quor;

extern "C" BOOL LM_OpenPrinter(const wchar_t* printerName, HANDLE* monitor) {
    if (printerName == nullptr || monitor == nullptr || !BidiConnection(printerName).bound()) return FALSE;
    *monitor = new MonitoredPrinter{printerName};
    return TRUE;
}

extern "C" void LM_ClosePrinter(HANDLE monitor) {
    delete static_cast<MonitoredPrinter*>(monitor);
}

/// The device answers what it has of each object, each value in the layout of its shape; a query of which it has
/// nothing is left unanswered. The monitor asks no condition of texts, and takes no query that carries one.
extern "C" const AttributeGroupsAnswer* LM_Get2(HANDLE monitor, uint64_t* /*scratch*/, const AttributeQuery* query) {
    const auto* printer = static_cast<const MonitoredPrinter*>(monitor);
    if (printer == nullptr || query == nullptr || query->version != kProtocolVersion || query->conditionSize != 0 ||
        query->conditionKind != 0 || query->condition != nullptr || query->objects == nullptr ||
        query->attributes == nullptr) {
        return nullptr;
    }
    auto answer = std::make_unique<Answer>();
    const auto objects = std::span(query->objects, query->objectCount);
    const auto attributes = std::span(query->attributes, query->attributeCount);
    const auto values = [&](std::wstring_view path) { return GetOne(printer->name, std::wstring(path)); };
    bool any = false;
    for (const uint32_t object : objects) {
        for (const uint16_t attribute : attributes) {
            const std::byte* value = standin::BuildAttributeValue(
                values, {.list = kCalibrationList, .index = object & 0xFFFF}, attribute, false, answer->valueBlocks);
            answer->entries.push_back(
                {.attributeId = attribute, .status = static_cast<uint16_t>(value ? 0 : 1), .value = value});
            any = any || value != nullptr;
        }
    }
    if (!any) return nullptr;
    for (size_t index = 0; index < objects.size(); ++index) {
        answer->groups.push_back({.objectId = objects[index],
                                  .entryCount = static_cast<uint16_t>(attributes.size()),
                                  .entries = answer->entries.data() + index * attributes.size()});
    }
    answer->head = {.groupCount = static_cast<uint16_t>(answer->groups.size()), .groups = answer->groups.data()};
    return &answer.release()->head;
}

extern "C" void LM_Free_Get2(const AttributeGroupsAnswer* answer) {
    // The head is the first member of its answer.
    delete reinterpret_cast<const Answer*>(answer);
}

extern "C" BOOL LM_GetCalibrationData(HANDLE monitor, uint32_t objectId, std::byte* buffer, uint32_t size,
                                      uint32_t* written) {
    const auto* printer = static_cast<const MonitoredPrinter*>(monitor);
    if (printer == nullptr || buffer == nullptr) return FALSE;
    const BidiValue answer = GetOne(printer->name, std::wstring(kTablePath));
    if (answer.type != BIDI_BLOB || answer.data.size() < 4) return FALSE;
    const auto table = ByteView(answer.data).subspan(4);
    const CalibrationDataHeader header{.objectId = objectId,
                                       .presence = 1,
                                       .size = static_cast<uint32_t>(table.size()),
                                       .offset = sizeof(CalibrationDataHeader)};
    if (sizeof(header) + table.size() > size) return FALSE;
    std::memcpy(buffer, &header, sizeof(header));
    std::memcpy(buffer + sizeof(header), table.data(), table.size());
    if (written != nullptr) *written = static_cast<uint32_t>(sizeof(header) + table.size());
    return TRUE;
}
