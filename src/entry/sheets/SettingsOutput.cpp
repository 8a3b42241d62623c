#include "entry/sheets/SettingsOutput.h"

#include <algorithm>
#include <utility>

#include "base/Registry.h"
#include "context/Addins.h"
#include "context/DriverContext.h"
#include "core/customization/PaperSourceCodes.h"
#include "core/record/SerializedRecord.h"

namespace velmo {
namespace {

/// In the private header's flags: the caller had no room for all of the record.
constexpr uint16_t kCutShortFlag = 0x1000;

/// The public parts of earlier versions of Windows, which their programs still hand in.
struct PublicPartVersion {
    WORD specVersion;
    WORD size;
};
constexpr PublicPartVersion kOlderPublicParts[] = {{0x0400, 212}, {0x0320, 188}};

size_t SmallestAcceptableSize(const DEVMODEW* input) {
    for (const auto [specVersion, size] : kOlderPublicParts) {
        if (input != nullptr && input->dmSpecVersion == specVersion && input->dmSize == size) return size;
    }
    return sizeof(DEVMODEW);
}

size_t OutputSize(const DOCUMENTPROPERTYHEADER& header, size_t wholeSize) {
    size_t size = wholeSize;
    if (header.cbOut != 0) size = std::min<size_t>(size, header.cbOut);
    if (header.pdmIn != nullptr) size = std::min<size_t>(size, header.pdmIn->dmSize + header.pdmIn->dmDriverExtra);
    return size;
}

bool IsMetafileSpoolingForbidden() {
    return RegistryKey::Open(HKEY_CURRENT_USER, RegistryPath({kVendorKeyPath, L"Zepl", L"Spool"}))
               .ReadDword(L"Spool") == 1U;
}

void ApplySpoolSetting(WorkingSettingsRecord& settings) {
    Flags<GraphicsFlag>& flags = settings.graphics.flags;
    flags.Assign(GraphicsFlag::MetafileSpoolingAllowed,
                 flags.has(GraphicsFlag::MetafileSpooling) && !IsMetafileSpoolingForbidden());
}

/// For finer greys the application is told to print in colour, while the private part keeps the job black and white.
void AskForColourData(WorkingSettingsRecord& settings) {
    if (!settings.graphics.flags.has(GraphicsFlag::MonoHighGradation)) return;
    settings.dm.dmFields |= DM_COLOR;
    if (settings.dm.dmColor == DMCOLOR_MONOCHROME) {
        settings.dm.dmColor = DMCOLOR_COLOR;
        settings.graphics.colorMode = OutputColor::Monochrome;
    }
}

void LetAddinsEdit(const DriverContext& context, Bytes& record) {
    if (context.addins() == nullptr) return;
    if (Bytes edited = record; context.addins()->EditDevMode(edited)) record = std::move(edited);
}

/// Whoever is handed the record next goes by its size fields, so they must not promise more than is there.
void LimitSizeFields(DEVMODEW& record, size_t size) {
    if (size >= size_t{record.dmSize} + record.dmDriverExtra) return;
    record.dmSize = static_cast<WORD>(std::min<size_t>(size, record.dmSize));
    record.dmDriverExtra = static_cast<WORD>(size - record.dmSize);
    for (const auto [specVersion, publicSize] : kOlderPublicParts) {
        if (record.dmSize == publicSize) record.dmSpecVersion = specVersion;
    }
}

}  // namespace

bool WriteSettingsRecordOut(DriverContext& context, DOCUMENTPROPERTYHEADER& header) {
    // The input and the output may be one buffer, so all that depends on the input is settled first.
    const size_t wholeSize = GetSerializedRecordSize(context.core());
    const size_t size = OutputSize(header, wholeSize);
    const bool tooShort = size < SmallestAcceptableSize(header.pdmIn);

    WorkingSettingsRecord settings = context.settings();
    settings.header.flags =
        size < wholeSize ? settings.header.flags | kCutShortFlag : settings.header.flags & ~kCutShortFlag;
    ApplySpoolSetting(settings);
    AskForColourData(settings);

    Bytes record(wholeSize);
    if (!StoreSerializedRecord(context.core(), record, settings)) return false;
    LetAddinsEdit(context, record);

    auto& publicPart = *reinterpret_cast<DEVMODEW*>(record.data());
    MapPaperSourceCode(context.core(), publicPart.dmDefaultSource, SourceCodeDirection::ToExternal);
    LimitSizeFields(publicPart, size);

    CopyBytes(WritableBytesAt(header.pdmOut, size), record);
    header.cbOut = static_cast<DWORD>(size);
    if (tooShort) SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return true;
}

}  // namespace velmo
