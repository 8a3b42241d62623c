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

/// The caller's input record need not be aligned.
size_t SmallestAcceptableSize(const DEVMODEW* input) {
    const RecordIdentity identity = IdentityOf(input);
    for (const auto [specVersion, size] : kOlderPublicParts) {
        if (identity.specVersion == specVersion && identity.size == size) return size;
    }
    return sizeof(DEVMODEW);
}

size_t OutputSize(const DOCUMENTPROPERTYHEADER& header, size_t wholeSize) {
    size_t size = wholeSize;
    if (header.cbOut != 0) size = std::min<size_t>(size, header.cbOut);
    if (header.pdmIn != nullptr) size = std::min(size, IdentityOf(header.pdmIn).claimed());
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
void AskForColourData(const Flags<GraphicsFlag>& working, DEVMODEW& publicPart, OutputColor& colorMode) {
    if (!working.has(GraphicsFlag::MonoHighGradation)) return;
    publicPart.dmFields |= DM_COLOR;
    if (publicPart.dmColor == DMCOLOR_MONOCHROME) {
        publicPart.dmColor = DMCOLOR_COLOR;
        colorMode = OutputColor::Monochrome;
    }
}

/// The same for a record that the add-ins have edited, whose private part is read back for it.
void AskForColourData(CoreContext& core, const Flags<GraphicsFlag>& working, MutableByteView record) {
    auto& publicPart = *reinterpret_cast<DEVMODEW*>(record.data());
    const bool wasMonochrome = publicPart.dmColor == DMCOLOR_MONOCHROME;
    OutputColor unused{};
    AskForColourData(working, publicPart, unused);
    if (!wasMonochrome || publicPart.dmColor == DMCOLOR_MONOCHROME) return;
    // A record that the caller's room has cut short cannot be read back, and keeps its colour mode.
    auto settings = LoadSerializedRecord(core, record);
    if (!settings || settings->graphics.colorMode == OutputColor::Monochrome) return;
    settings->graphics.colorMode = OutputColor::Monochrome;
    StoreSerializedRecord(core, record, *settings);
}

/// The add-ins see the record as the caller is to get it, in a block of the whole size.
bool LetAddinsEdit(const DriverContext& context, Bytes& record) {
    if (context.addins() == nullptr) return false;
    if (Bytes edited = record; context.addins()->EditDevMode(edited)) record = std::move(edited);
    return true;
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
    // The colour is settled after the add-ins' edits; without add-ins that is before writing, which spares a reading.
    const bool addinsEdit = context.addins() != nullptr;
    if (!addinsEdit) AskForColourData(settings.graphics.flags, settings.dm, settings.graphics.colorMode);

    Bytes record(wholeSize);
    if (!StoreSerializedRecord(context.core(), record, settings)) return false;
    LimitSizeFields(*reinterpret_cast<DEVMODEW*>(record.data()), size);
    std::fill(record.begin() + static_cast<ptrdiff_t>(size), record.end(), std::byte{0});
    if (LetAddinsEdit(context, record)) AskForColourData(context.core(), settings.graphics.flags, record);

    auto& publicPart = *reinterpret_cast<DEVMODEW*>(record.data());
    MapPaperSourceCode(context.core(), publicPart.dmDefaultSource, SourceCodeDirection::ToExternal);

    CopyBytes(WritableBytesAt(header.pdmOut, size), ByteView(record).first(size));
    header.cbOut = static_cast<DWORD>(size);
    if (tooShort) SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return true;
}

}  // namespace velmo
