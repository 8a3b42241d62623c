// The stamp descriptors of item 1071: the watermark first, when there is one, then one descriptor for each place on
// the page where the date, the user's name or the page number is printed.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "device/ByteLimits.h"
#include "device/accounts/UserNames.h"
#include "settings/joboperations/JobRecordItems.h"

namespace velmo {
namespace {

using enum ItemId;
using RecordItems = JobRecordItems;

constexpr size_t kTemplateCharacters = 256;
constexpr uint32_t kTextStamp = 5;
constexpr size_t kPdlLayoutFlags = 2216;
/// In the device record.
constexpr size_t kDeviceSwitches = 16;

/// One stamp as the rendering side draws it.
struct StampDescriptor {
    uint32_t tag;             // 1024
    uint32_t kind;            // 5 for text; 9, 10, 5 or 6 for the watermark
    uint32_t outline;         // 0, 4 framed, 1 round
    uint32_t firstPageOnly;   // watermark
    uint32_t firstPageOnly2;  // watermark
    uint32_t reserved20;
    uint32_t place;                     // 36 for the watermark, else the position code
    wchar_t text[kTemplateCharacters];  // the watermark's text or the stamps' template
    LOGFONTW font;                      // @540
    uint32_t color;                     // @632
    int32_t angle;                      // @636: -1 rising, -2 falling, else 0.1 degree
    uint32_t reserved640[2];
    int32_t slant;  // @648: -10 for italic
    uint32_t reserved652[3];
    int32_t frameWidth;  // @664
    uint32_t scaleX;     // @668
    uint32_t scaleY;     // @672
    int32_t shadowX;     // @676
    int32_t shadowY;     // @680
    std::byte reserved684[520];
    uint32_t reserved1204;
    int32_t offsetX;        // @1208
    int32_t offsetY;        // @1212
    uint32_t constants[3];  // 2, 4, 1
    uint32_t scale;         // @1228: 100
    uint32_t reserved1232;
};
static_assert(offsetof(StampDescriptor, text) == 28 && offsetof(StampDescriptor, font) == 540);
static_assert(offsetof(StampDescriptor, color) == 632 && offsetof(StampDescriptor, slant) == 648);
static_assert(offsetof(StampDescriptor, frameWidth) == 664 && offsetof(StampDescriptor, shadowX) == 676);
static_assert(offsetof(StampDescriptor, offsetX) == 1208 && offsetof(StampDescriptor, constants) == 1216);
static_assert(offsetof(StampDescriptor, scale) == 1228 && sizeof(StampDescriptor) == kStampDescriptorSize);

FontSettings FontOf(const RecordItems& items, ItemId item) {
    FontSettings font{};
    GetItemValue(items.context().settings(), item, WritableBytesOf(font));
    return font;
}

void FillFont(LOGFONTW& font, const FontSettings& settings) {
    font = {};
    font.lfHeight = -10 * static_cast<int16_t>(settings.height);
    font.lfEscapement = static_cast<int16_t>(settings.escapement);
    font.lfWeight = static_cast<int16_t>(settings.weight);
    font.lfItalic = settings.italic;
    font.lfCharSet = 1;
    font.lfOutPrecision = 1;
    CopyText(font.lfFaceName, {settings.faceName, wcsnlen(settings.faceName, std::size(settings.faceName))});
}

StampDescriptor Blank() {
    StampDescriptor entry{};
    entry.tag = 1024;
    entry.scaleX = 100;
    entry.scaleY = 100;
    entry.constants[0] = 2;
    entry.constants[1] = 4;
    entry.constants[2] = 1;
    entry.scale = 100;
    return entry;
}

std::wstring DoubledBackslashes(std::wstring_view text) {
    std::wstring doubled;
    for (const wchar_t c : text) {
        doubled += c;
        if (c == L'\\') doubled += c;
    }
    return doubled;
}

StampDescriptor Watermark(const RecordItems& items) {
    const auto flags = static_cast<uint32_t>(items[StampFlags]);
    const auto has = [&](uint32_t bit) { return (flags & bit) != 0; };
    const FontSettings font = FontOf(items, StampFont);
    StampDescriptor entry = Blank();
    entry.kind = has(0x8) ? (has(0x4) ? 6 : 5) : (has(0x4) ? 10 : 9);
    entry.outline = has(0x20) ? (has(0x40) ? 1 : 4) : 0;
    entry.firstPageOnly = entry.firstPageOnly2 = has(0x400) ? 1 : 0;
    entry.place = 36;
    const StampSettings& stamp = items.context().settings().stamp;
    FillFont(entry.font, font);
    entry.color = static_cast<uint32_t>(items[StampColor]);
    entry.angle = has(0x80) ? -1 : has(0x100) ? -2 : items[StampAngle] % 3600;
    const bool italic = font.italic != 0;
    entry.slant = italic ? -10 : 0;
    entry.frameWidth = !has(0x20) ? 1 : static_cast<int32_t>(int64_t{items[Resolution]} * font.height / 1080);
    if (has(0x20) && has(0x40)) {
        entry.shadowX = entry.shadowY = italic ? 10 : 0;
    } else {
        entry.shadowX = italic ? 15 : 10;
    }
    entry.offsetX = static_cast<int16_t>(stamp.position.x) * 10;
    entry.offsetY = static_cast<int16_t>(stamp.position.y) * -10;
    return entry;
}

/// Appends a token, after a space when the template holds one already.
void AppendToken(std::wstring& text, std::wstring_view token) {
    if (!text.empty()) text += L' ';
    text += token;
}

/// A descriptor while it is being filled; its template goes in last.
struct Stamp {
    StampDescriptor entry;
    std::wstring text;
};

/// What every layer fills: the watermark, then the places of the text stamps, no more of them than `count`.
std::vector<Stamp> FillStamps(const RecordItems& items, int32_t count) {
    std::vector<Stamp> stamps;
    if (items.bit(StampFlags, 0) && count > 0) {
        const StampSettings& stamp = items.context().settings().stamp;
        stamps.push_back(
            {Watermark(items), DoubledBackslashes({stamp.text, wcsnlen(stamp.text, std::size(stamp.text))})});
        --count;
    }
    const FontSettings font = FontOf(items, AnnotationFont);
    const ItemId places[] = {DatePlace, UserNamePlace, PageNumberPlace};
    constexpr std::wstring_view kTokens[] = {L"\\D", L"\\u", L"\\n"};
    uint32_t used = 0;
    for (; count > 0; --count) {
        Stamp stamp{Blank(), {}};
        stamp.entry.kind = kTextStamp;
        FillFont(stamp.entry.font, font);
        stamp.entry.color = static_cast<uint32_t>(items[AnnotationColor]);
        std::optional<uint32_t> place;
        for (size_t i = 0; i < std::size(places); ++i) {
            const auto position = static_cast<uint32_t>(items[places[i]]);
            if ((position & kStampEnabled) == 0) continue;
            const uint32_t bits = position & ~kStampEnabled;
            if ((bits & ~used) == 0) continue;
            if (!place) place = bits;
            if (bits == *place) AppendToken(stamp.text, kTokens[i]);
        }
        const uint32_t code = place ? StampPositionCode(*place) : 0;
        stamp.entry.place = code != 0 ? code : 17;
        used |= place.value_or(0);
        stamps.push_back(std::move(stamp));
    }
    return stamps;
}

/// Bit 0 of a text stamp's kind becomes bit 1 for the page count.
void MakePageCount(Stamp& stamp, uint32_t place) {
    stamp.entry.place = place | 0x40;
    stamp.entry.kind = (stamp.entry.kind & ~1U) | 2U;
    stamp.text = L"\\p";
}

/// The template without the page number's token.
std::wstring WithoutPageNumber(std::wstring_view text) {
    std::wstring kept;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(L' ', start), text.size());
        if (const std::wstring_view token = text.substr(start, end - start); token != L"\\n") AppendToken(kept, token);
        start = end + 1;
    }
    return kept;
}

/// Where the user's name token stands; a backslash and the character after it are skipped as a pair.
std::optional<size_t> FindUserNameToken(std::wstring_view text) {
    constexpr size_t kSearched = 255;
    for (size_t i = 0; i + 1 < text.size() && i < kSearched; ++i) {
        if (text[i] != L'\\') continue;
        if (text[i + 1] == L'u') return i;
        ++i;
    }
    return std::nullopt;
}

/// A device that prints the job's user name itself gets that name in place of its token. False when the name does
/// not fit.
bool PutUserName(const RecordItems& items, std::span<Stamp> texts) {
    constexpr size_t kNameCharacters = 128;
    const DriverContext& context = items.context();
    const DeviceRecord& device = context.device();
    std::optional<std::wstring> name;
    for (Stamp& stamp : texts) {
        const auto token = FindUserNameToken(stamp.text);
        if (!token) continue;
        if (!name) {
            const std::wstring full = GetJobUserName(context.printer(), context.printerName(), device);
            name =
                DoubledBackslashes(TruncateToByteLength(full, {GetUserNameMaxBytes(device), GetNameEncoding(device)}));
            if (name->size() > kNameCharacters) return false;
        }
        stamp.text.replace(*token, 2, *name);
    }
    return true;
}

/// What the product-class layer adds: its own watermark kinds, the date with the time, the counter and the copy
/// number, and the page count.
/// False when a name does not fit.
bool RefineStamps(const RecordItems& items, std::span<Stamp> stamps) {
    const bool watermark = items.bit(StampFlags, 0) && !stamps.empty();
    const std::span<Stamp> texts = stamps.subspan(watermark ? 1 : 0);
    const auto family = std::to_underlying(items.context().core().productClass());
    if (watermark && family != 5004 && family != 5012) {
        uint32_t& kind = stamps.front().entry.kind;
        if ((kind & 0x8) != 0) kind = (kind & ~0x8U) | 0x80U;
    }
    if (items.bit(DatePlace, 12) && !texts.empty() && texts.front().text.starts_with(L"\\D")) {
        texts.front().text.replace(0, 2, items.pdlBit8(kPdlLayoutFlags, 4) ? L"\\X \\t" : L"\\X");
    }
    if (((items.device<uint32_t>(kDeviceSwitches) >> 10) & 1) != 0 && !PutUserName(items, texts)) return false;

    const bool counterIsSet = items.context().device().enabled.has(FlagId{0x08004000});
    const std::pair<size_t, std::wstring_view> words[] = {{2224, counterIsSet ? L"\\F" : L"\\f"}, {2226, L"\\c"}};
    for (const auto& [offset, token] : words) {
        const uint16_t position = items.pdl<uint16_t>(offset);
        if ((position & kStampEnabled) == 0) continue;
        const uint32_t code = StampPositionCode(position & ~kStampEnabled);
        const auto joined = std::ranges::find_if(
            texts, [&](const Stamp& stamp) { return stamp.entry.place == code || stamp.text.empty(); });
        if (joined == texts.end()) continue;
        joined->entry.place = code;
        AppendToken(joined->text, token);
    }

    if (!items.pdlBit8(kPdlLayoutFlags, 6) || texts.empty()) return true;
    const uint32_t pageNumberPlace = StampPositionCode(static_cast<uint32_t>(items[PageNumberPlace]) & ~kStampEnabled);
    bool counted = false;
    for (Stamp& stamp : texts) {
        if (stamp.entry.place != pageNumberPlace) continue;
        if (stamp.text == L"\\n") {
            MakePageCount(stamp, pageNumberPlace);
            counted = true;
        } else {
            stamp.text = WithoutPageNumber(stamp.text);
        }
        break;
    }
    if (!counted) MakePageCount(texts.back(), pageNumberPlace);
    return true;
}

}  // namespace

uint32_t StampPositionCode(uint32_t place) {
    return static_cast<uint32_t>(
        MapValue(static_cast<int32_t>(place), {{1, 17}, {2, 33}, {4, 9}, {8, 18}, {16, 34}, {32, 10}}).value_or(0));
}

DyrkResult ReadStampEntries(const JobRecordItems& items, int32_t count, SdkBuffer entries) {
    if (!entries) return DyrkResult::Failed;
    std::vector<Stamp> stamps = FillStamps(items, count);
    if (!RefineStamps(items, stamps)) return DyrkResult::Failed;
    for (size_t index = 0; index < stamps.size(); ++index) {
        Stamp& stamp = stamps[index];
        if (stamp.text.size() >= kTemplateCharacters) return DyrkResult::Failed;
        CopyText(stamp.entry.text, stamp.text);
        entries.from(index * sizeof(StampDescriptor)).Write<StampDescriptor>(stamp.entry);
    }
    return DyrkResult::Ok;
}

}  // namespace velmo
