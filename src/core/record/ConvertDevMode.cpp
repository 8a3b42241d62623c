#include "core/record/ConvertDevMode.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "base/PrinterInterface.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "core/CoreContext.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"
#include "core/record/stream/RecordReaders.h"
#include "core/record/stream/SerializedHeader.h"

namespace velmo {
namespace {

/// Reports `needed` as the size and returns that much of the output; nothing, with the error, when it has less. The
/// caller's size, like its records, need not be aligned.
MutableByteView ClaimOutput(CoreContext& core, DEVMODEW* output, LONG* size, size_t needed) {
    if (needed == 0) return {};
    const bool fits = output && size && std::cmp_greater_equal(FieldAt<LONG>(size), needed);
    StoreFieldAt(size, 0, static_cast<LONG>(needed));
    if (fits) return WritableBytesAt(output, needed);
    core.SetCoreLastError(ERROR_INSUFFICIENT_BUFFER);
    return {};
}

WORD SpecVersionOf(const RecordIdentity& identity) {
    switch (identity.size) {
    case kPublicSize320: return kSpecVersion320;
    case kPublicSize400: return kSpecVersion400;
    case sizeof(DEVMODEW): return kSpecVersion401;
    default: return identity.specVersion;
    }
}

/// Copies the public fields that both records have, and gives the output `identity`. The two may be one record.
bool CopyPublicDevModePart(const DEVMODEW* input, MutableByteView output, RecordIdentity identity) {
    if (output.empty()) return false;
    CopyBytes(output, BytesAt(input, std::min(IdentityOf(input).size, identity.size)));
    identity.specVersion = SpecVersionOf(identity);
    return StoreAt(output, offsetof(DEVMODEW, dmSpecVersion), identity);
}

/// The defaults with the name and the public fields of `input`, whatever its form: an ANSI record's are widened,
/// and one of a size that no version of the structure has gives the fields that it claims to have.
std::optional<WorkingSettingsRecord> MergeIntoDefaults(CoreContext& core, const DEVMODEW* input) {
    const WorkingSettingsRecord* defaults = GetCustomizedDefaultRecord(core);
    if (!defaults) return std::nullopt;

    const ByteView bytes = SettingsRecordBytes(input);
    std::optional<DEVMODEW> widened;
    if (CheckSettingsRecord(core, bytes).form == CharacterForm::Ansi) {
        widened = WidenPublicPart(PublicPartBytes(bytes), sizeof(DEVMODEW));
    }
    // The name is the first field of either.
    using DeviceName = std::array<wchar_t, CCHDEVICENAME>;
    const auto name = FieldAt<DeviceName>(widened ? static_cast<const void*>(&*widened) : input);

    std::optional<WorkingSettingsRecord> record = *defaults;
    SetFieldText(record->dm.dmDeviceName, FieldText(std::span<const wchar_t>(name)));
    const ByteView fields = widened ? BytesOf(*widened) : bytes;
    if (!MergeForeignPublicPart(core, fields, *record) || !NormalizeSettingsRecord(core, *record)) record.reset();
    return record;
}

bool ConvertToCurrent(CoreContext& core, const DEVMODEW* input, MutableByteView output) {
    if (output.empty()) return false;

    const ByteView bytes = SettingsRecordBytes(input);
    std::optional<WorkingSettingsRecord> record;
    if (!CheckSettingsRecord(core, bytes).isOfOtherDataFile()) {
        record = LoadSerializedRecord(core, bytes, {.checkRanges = true});
    }
    if (!record) record = MergeIntoDefaults(core, input);
    return record && StoreSerializedRecord(core, output, *record);
}

bool WriteDriverDefault(CoreContext& core, MutableByteView output) {
    const WorkingSettingsRecord* defaults = output.empty() ? nullptr : GetCustomizedDefaultRecord(core);
    if (!defaults) return false;
    WorkingSettingsRecord record = *defaults;
    return StoreSerializedRecord(core, output, record);
}

bool RefuseArguments(CoreContext& core) {
    core.SetCoreLastError(ERROR_INVALID_PARAMETER);
    return false;
}

}  // namespace

bool CoreConvertDevMode(CoreContext& core, const DEVMODEW* input, DEVMODEW* output, LONG* size, DWORD mode) {
    TraceScope trace;
    switch (mode) {
    case CDM_CONVERT: {
        if (!input || !output) return RefuseArguments(core);
        if (IdentityOf(input).specVersion != kSpecVersion320) {
            return ConvertToCurrent(core, input, ClaimOutput(core, output, size, GetSerializedRecordSize(core)));
        }
        const MutableByteView bytes = ClaimOutput(core, output, size, kPublicSize320);
        const auto identity = LoadAt<RecordIdentity>(bytes, offsetof(DEVMODEW, dmSpecVersion));
        return identity && CopyPublicDevModePart(input, bytes, *identity);
    }
    case CDM_CONVERT351:
        if (!input) {
            StoreFieldAt(size, 0, LONG{kPublicSize320});
            return RefuseArguments(core);
        }
        return CopyPublicDevModePart(input, ClaimOutput(core, output, size, kPublicSize320),
                                     {kSpecVersion320, 0, kPublicSize320, 0});
    case CDM_DRIVER_DEFAULT:
        return WriteDriverDefault(core, ClaimOutput(core, output, size, GetSerializedRecordSize(core)));
    default: return false;
    }
}

}  // namespace velmo
