#include "core/datafile/DriverDataFile.h"

#include <algorithm>

#include "base/Trace.h"
#include "core/datafile/CodePage.h"
#include "core/datafile/DriverDataBuilders.h"
#include "core/datafile/TokenFile.h"

namespace velmo {
namespace {

constexpr int kMaxSkippedDepth = 50;
constexpr size_t kVersionFractionDigits = 3;

std::string_view LeadingDigits(std::string_view text) {
    return text.substr(0, text.find_first_not_of("0123456789"));
}

std::optional<Bytes> ReadArea(const TokenFile& file, uint32_t start, uint32_t end) {
    return end < start ? std::nullopt : file.Read(start, end - start);
}

std::optional<DriverDataRecord> Parse(const std::optional<TokenFile>& file) {
    if (!file) return std::nullopt;
    const TokenFileHeader& header = file->header();
    const auto tokens = ReadArea(*file, header.tokenOffset, header.dataOffset);
    auto texts = ReadArea(*file, header.dataOffset, header.fileSize);
    if (!tokens || !texts) return std::nullopt;
    if (!texts->empty() && texts->back() != std::byte{0}) texts->push_back(std::byte{0});

    // The language decides how every text is widened, those that stand before it too.
    DriverDataFile languagePass(*tokens, *texts, CP_ACP);
    const uint32_t language = ReadFileLanguage(languagePass);
    if (!languagePass.ok()) return std::nullopt;

    DriverDataFile buildPass(*tokens, *texts, GetAnsiCodePageOfLocale(language));
    DriverDataRecord record = BuildDriverDataRecord(buildPass);
    if (!buildPass.ok()) return std::nullopt;
    record.headerWord = header.headerWord;
    return record;
}

}  // namespace

std::optional<DriverDataRecord> LoadDriverDataRecord(ZStringView path) {
    const TraceScope trace;
    return Parse(TokenFile::Open(path));
}

std::optional<DriverDataRecord> LoadDriverDataRecord(ByteView image) {
    return Parse(TokenFile::Open(image));
}

uint32_t ParseDecimalInt(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    uint32_t value = 0;
    for (const char digit : LeadingDigits(text)) value = value * 10 + static_cast<uint32_t>(digit - '0');
    return negative ? 0 - value : value;
}

uint32_t ParseVersionNumber(std::string_view text) {
    const uint32_t major = ParseDecimalInt(text) << 16;
    const size_t point = text.find('.');
    if (point == std::string_view::npos) return major;

    const std::string_view digits = LeadingDigits(text.substr(point + 1));
    uint32_t thousandths = ParseDecimalInt(digits);
    for (size_t length = digits.size(); length < kVersionFractionDigits; ++length) thousandths *= 10;
    return major | static_cast<uint16_t>(thousandths);
}

uint32_t MakeFourCharCode(std::string_view text) {
    uint32_t code = 0;
    CopyBytes(WritableBytesOf(code), std::as_bytes(std::span(text)));
    return code;
}

void DriverDataFile::ReadDriverDataWideString(std::wstring& field, size_t capacity) {
    const std::string_view text = ReadDriverDataString();
    if (text.size() < capacity) field = MultiByteToWide(text, codePage_);
}

void DriverDataFile::SkipDriverDataItem(Token token) {
    for (int depth = 0;; token = NextToken()) {
        if (IsAttributeToken(token)) {
            ReadDriverDataString();
        } else if (token == kEndToken) {
            --depth;
        } else if (++depth > kMaxSkippedDepth) {
            tokens_.Fail();
        }
        if (depth <= 0) return;
    }
}

}  // namespace velmo
