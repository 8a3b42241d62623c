/*
 * Carries a settings record through a ticket as Base64 text in one private parameter. Writing
 * serializes and encodes; reading finds the text, decodes it and hands the bytes to the same
 * import that outside records go through.
 */
#include "printticket/Snapshot.h"

#include "base/SystemServices.h"
#include "core/record/SerializedRecord.h"

namespace velmo {
namespace {

constexpr SchemaName kSnapshot = PrivateName(L"PageDevmodeSnapshot");

/// The value of the first snapshot parameter anywhere in the ticket. Its name may have any prefix, but must have one.
XmlElement FindSnapshotValue(const Ticket& ticket) {
    for (const XmlElement& parameter : ticket.parameters(kSnapshot.local)) {
        // A parameter without a value is passed over, so a later one can still supply it.
        if (const XmlElement value = parameter.value()) return value;
    }
    return {};
}

}  // namespace

bool IsWholeRecord(ByteView record) {
    const auto publicSize = LoadAt<WORD>(record, offsetof(DEVMODEW, dmSize));
    const auto privateSize = LoadAt<WORD>(record, offsetof(DEVMODEW, dmDriverExtra));
    // With dmSize 220 and dmDriverExtra 1000, 1220 bytes pass and 1219 do not; extra bytes at the
    // end are accepted.
    return publicSize && privateSize && record.size() >= size_t{*publicSize} + *privateSize;
}

std::optional<WorkingSettingsRecord> ImportRecord(CoreContext& core, ByteView record) {
    // The claimed sizes are checked before the loader sees the bytes.
    if (!IsWholeRecord(record)) return std::nullopt;
    return LoadSerializedRecord(core, record, {.checkRanges = true});
}

void WriteSnapshot(CoreContext& core, const WorkingSettingsRecord& record, const Ticket& ticket) {
    const std::wstring text = EncodeBase64(SerializeRecord(core, record));
    if (!text.empty()) ticket.AddValue(ticket.CreateParameterInit(kSnapshot), text);
}

std::optional<WorkingSettingsRecord> ReadSnapshot(CoreContext& core, const Ticket& ticket) {
    const auto decoded = DecodeBase64(FindSnapshotValue(ticket).text(), Base64Form::Plain);
    return decoded ? ImportRecord(core, *decoded) : std::nullopt;
}

}  // namespace velmo
