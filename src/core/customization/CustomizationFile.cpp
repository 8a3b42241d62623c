#include "core/customization/CustomizationFile.h"

#include <algorithm>
#include <utility>

#include "base/UiMemory.h"
#include "core/datafile/Crc16.h"
#include "core/datafile/TokenFile.h"

namespace velmo {
namespace {

constexpr int kMaxOpenElements = 49;

std::optional<TokenFile> OpenOrigin(const std::variant<std::wstring, ByteView>& origin) {
    if (const auto* path = std::get_if<std::wstring>(&origin)) return TokenFile::Open(ZStringView(*path));
    return TokenFile::Open(std::get<ByteView>(origin));
}

constexpr bool IsValueId(CustomValueId id) {
    return id >= CustomValueId::First && id <= CustomValueId::Last;
}

constexpr size_t IndexOf(CustomValueId id) {
    return std::to_underlying(id) - std::to_underlying(CustomValueId::First);
}

}  // namespace

/// Walks the tokens and follows them through the data area, reading only what it takes to measure each value.
class CustomizationFile::Indexer {
public:
    Indexer(const TokenFile& file, std::span<Entry> entries)
        : file_(file), entries_(entries), offset_(file.header().dataOffset) {}

    bool ParseCustomizationFile() {
        const TokenFileHeader& header = file_.header();
        const auto area = file_.Read(header.tokenOffset, static_cast<uint16_t>(header.dataOffset - header.tokenOffset));
        if (!area) return false;

        ByteReader tokens(*area);
        while (tokens.remaining() >= sizeof(Token)) {
            if (!Take(tokens)) return false;
        }
        return true;
    }

private:
    bool Take(ByteReader& tokens) {
        const auto token = tokens.Read<Token>();
        if (token == kEndToken) {
            openElements_ = std::max(openElements_ - 1, 0);
            return true;
        }
        if (IsAttributeToken(token)) return Advance(MeasureText(sizeof(char)));

        const CustomValueId id{token};
        if (id < CustomValueId::First) return ++openElements_ <= kMaxOpenElements;

        const auto kind = tokens.Read<CustomValueKind>();
        return !IsValueId(id) || (tokens.ok() && IndexValue(entries_[IndexOf(id)], kind));
    }

    bool IndexValue(Entry& entry, CustomValueKind kind) {
        if (entry.used) return false;
        const auto size = MeasureValue(kind);
        entry = {.used = true, .kind = kind, .offset = offset_, .size = size.value_or(0)};
        // A value whose bytes the file does not hold is still indexed: reading it fails, and the others stay.
        return size && Pass(*size);
    }

    /// Leaves the position at the value itself, behind its length if it has one.
    std::optional<uint32_t> MeasureValue(CustomValueKind kind) {
        switch (kind) {
        case CustomValueKind::Binary: return TakeLength();
        case CustomValueKind::AnsiText: return MeasureText(sizeof(char));
        case CustomValueKind::WideText: return MeasureText(sizeof(wchar_t));
        case CustomValueKind::Number: return sizeof(uint32_t);
        case CustomValueKind::Invalid: return std::nullopt;
        }
        return 0;
    }

    std::optional<uint32_t> TakeLength() {
        const auto length = file_.Read(offset_, sizeof(uint32_t));
        return length && Pass(sizeof(uint32_t)) ? LoadAt<uint32_t>(*length) : std::nullopt;
    }

    /// The size of the text at the position, with its terminator; nothing when the file ends first.
    std::optional<uint32_t> MeasureText(uint32_t characterSize) const {
        constexpr uint32_t kBlockSize = 4096;
        for (uint32_t start = offset_; start < file_.size();) {
            const auto block = file_.Read(start, std::min(kBlockSize, file_.size() - start));
            if (!block) break;
            for (uint32_t end = characterSize; end <= block->size(); end += characterSize) {
                if ((*block)[end - characterSize] == std::byte{0} && (*block)[end - 1] == std::byte{0}) {
                    return start - offset_ + end;
                }
            }
            start += static_cast<uint32_t>(block->size());
        }
        return std::nullopt;
    }

    bool Advance(std::optional<uint32_t> size) { return size && file_.contains(offset_, *size) && Pass(*size); }

    /// Moves the position over `size` bytes, which need not lie in the file; past its last offset it stays there.
    bool Pass(uint32_t size) {
        offset_ = size > UINT32_MAX - offset_ ? UINT32_MAX : offset_ + size;
        return true;
    }

    const TokenFile& file_;
    std::span<Entry> entries_;
    uint32_t offset_;
    int openElements_ = 0;
};

std::optional<CustomizationFile> CustomizationFile::Open(Origin origin, UniqueKernelHandle opened, bool forOneCall) {
    auto file = opened ? TokenFile::Open(std::move(opened)) : OpenOrigin(origin);
    CustomizationFile result;
    if (!file || !Indexer(*file, result.entries_).ParseCustomizationFile()) return std::nullopt;
    result.origin_ = std::move(origin);
    result.title_ = FieldText(file->header().title);
    if (forOneCall) result.openFile_ = std::move(file);
    return result;
}

const CustomizationFile::Entry* CustomizationFile::find(CustomValueId id) const {
    return IsValueId(id) && entries_[IndexOf(id)].size != 0 ? &entries_[IndexOf(id)] : nullptr;
}

uint32_t CustomizationFile::GetCustomizationValueSize(CustomValueId id) const {
    const Entry* entry = find(id);
    return entry ? entry->size : 0;
}

std::optional<CustomValueKind> CustomizationFile::GetCustomizationValueKind(CustomValueId id) const {
    const Entry* entry = find(id);
    return entry ? std::optional(entry->kind) : std::nullopt;
}

Bytes CustomizationFile::ReadCustomizationValue(CustomValueId id) const {
    const Entry* entry = find(id);
    if (!entry) return {};

    // Each value is read once. One that could not be read is tried again the next time.
    std::optional<Bytes>& kept = readValues_[IndexOf(id)];
    if (!kept && openFile_) {
        // Held for one call, and kept where the call's readers outlive a fault in one of them.
        const SharedAllocations outlivingTheCall;
        kept = openFile_->Read(entry->offset, entry->size);
    } else if (!kept) {
        const auto file = OpenOrigin(origin_);
        if (file) kept = file->Read(entry->offset, entry->size);
    }
    return kept.value_or(Bytes{});
}

std::optional<CustomizationFile> OpenCustomizationFile(std::wstring_view path) {
    return CustomizationFile::Open(std::wstring(path));
}

std::optional<CustomizationFile> OpenCustomizationFile(std::wstring_view path, UniqueKernelHandle opened) {
    return CustomizationFile::Open(std::wstring(path), std::move(opened));
}

std::optional<CustomizationFile> OpenCustomizationFile(ByteView image) {
    return CustomizationFile::Open(image);
}

std::optional<CustomizationFile> OpenCustomizationFileForCall(std::wstring_view path, UniqueKernelHandle opened) {
    return CustomizationFile::Open(std::wstring(path), std::move(opened), true);
}

std::optional<std::wstring> MakeCustomizationFileName(std::wstring_view title, std::wstring_view path,
                                                      size_t capacity) {
    const size_t point = path.rfind(L'.');
    if (title.empty() || point == std::wstring_view::npos || path.size() >= MAX_PATH) return std::nullopt;

    std::string lowBytes;
    for (const wchar_t character : title) lowBytes += static_cast<char>(character);
    std::wstring name(path);
    name.insert(point, Format(L"_D%04X", Crc16OfString(lowBytes)));
    if (name.size() >= capacity) return std::nullopt;
    return name;
}

}  // namespace velmo
