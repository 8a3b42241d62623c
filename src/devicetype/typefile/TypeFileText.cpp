#include "devicetype/typefile/TypeFileText.h"

#include <algorithm>
#include <string_view>

namespace velmo {
namespace {

// The text is made in the stages that every driver version has gone through: one line per word, then the lines of a
// key joined into one. Reading undoes them. The stages read lines into buffers of a fixed size and compare keys over
// a fixed length, and a file shows the traces of both, so they are kept.

using Units = std::u16string;
using UnitView = std::u16string_view;

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr UnitView kHeader = u"VELMOGZEPLTYPEFILE\r\n";
constexpr UnitView kLineEnd = u"\r\n";
constexpr UnitView kWordSeparator = u"\a\a";
constexpr char16_t kLineBreak = 0;  // a CR LF inside a word
constexpr size_t kLineCapacity = 2047;
constexpr size_t kKeyCompareLength = 255;
constexpr size_t kProbeCapacity = 2046;

UnitView Before(UnitView text, char16_t unit) {
    return text.substr(0, std::min(text.find(unit), text.size()));
}

UnitView KeyOf(UnitView text) {
    return Before(text, u'=').substr(0, kKeyCompareLength);
}

/// The lines of the text after its byte-order mark, each up to and without its CR LF. A line that does not end
/// within the buffer is dropped, and reading goes on after what was dropped.
std::vector<UnitView> ReadLines(UnitView text) {
    std::vector<UnitView> lines;
    size_t start = 1;
    while (start < text.size()) {
        const size_t available = std::min(text.size() - start, kLineCapacity);
        const size_t end = text.substr(start, available).find(kLineEnd);
        if (end == UnitView::npos) {
            start += available;
            continue;
        }
        lines.push_back(text.substr(start, end));
        start += end + kLineEnd.size();
    }
    return lines;
}

Units EscapeLineBreaks(std::wstring_view word) {
    Units escaped;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] == L'\r' && i + 1 < word.size() && word[i + 1] == L'\n') {
            escaped += kLineBreak;
            ++i;
        } else {
            escaped += static_cast<char16_t>(word[i]);
        }
    }
    return escaped;
}

/// The most units that the plain text of `document` takes: escaping a line break only shortens a word.
size_t PlainTextSize(const TypeFileDocument& document) {
    size_t size = 1 + kHeader.size();
    for (const auto& [key, words] : document) {
        for (const std::wstring& word : words) size += key.size() + 1 + word.size() + kLineEnd.size();
    }
    return size;
}

/// The words of a key in the order they are written.
TypeFileWords SortedWords(const TypeFileWords& words) {
    TypeFileWords sorted = words;
    std::ranges::sort(sorted);
    return sorted;
}

/// Calls `line` with each line of the plain text after the header, without its CR LF: the key, "=" and one word.
template <typename Line>
void ForEachPlainLine(const TypeFileDocument& document, Line line) {
    Units text;
    for (const auto& [key, words] : document) {
        if (key.empty() || words.empty()) continue;
        for (const std::wstring& word : SortedWords(words)) {
            text.clear();
            for (const wchar_t unit : key) text += static_cast<char16_t>(unit);
            text += u'=';
            text += EscapeLineBreaks(word);
            line(UnitView(text));
        }
    }
}

Units WritePlainText(const TypeFileDocument& document) {
    // A device type's text is some hundreds of thousands of units, which grown by doubling would be copied and
    // mapped anew a dozen times for each file.
    Units text;
    text.reserve(PlainTextSize(document));
    text += kByteOrderMark;
    text += kHeader;
    ForEachPlainLine(document, [&](UnitView line) {
        text += line;
        text += kLineEnd;
    });
    return text;
}

/// Joins the lines of one key into one as they come, its words after the first cut at their first line break.
class LineJoiner {
public:
    LineJoiner(char16_t byteOrderMark, size_t capacity) {
        joined_.reserve(capacity);
        joined_ += byteOrderMark;
    }

    /// `line` need not outlive the call.
    void Add(UnitView line) {
        const bool hasWord = line.find(u'=') != UnitView::npos;
        if (hasWord && keyed_ && previousKey_ == KeyOf(line)) {
            joined_ += kWordSeparator;
            joined_ += Before(line.substr(line.find(u'=') + 1), kLineBreak);
            return;
        }
        if (joined_.size() > 1) joined_ += kLineEnd;
        joined_ += line;
        keyed_ = hasWord;
        if (hasWord) previousKey_.assign(KeyOf(line));
    }

    Units Finish() && {
        joined_ += kLineEnd;
        return std::move(joined_);
    }

private:
    Units joined_;
    /// The key of the last line that was not joined, if it had a word.
    Units previousKey_;
    bool keyed_ = false;
};

/// The lines of one key become one, its words after the first cut at their first line break.
Units JoinRepeatedKeyLines(UnitView plain) {
    // Joining only ever takes units away, and adds no line end that the plain text lacks.
    LineJoiner joiner(plain.empty() ? kByteOrderMark : plain[0], plain.size() + kLineEnd.size());
    for (const UnitView line : ReadLines(plain)) joiner.Add(line);
    return std::move(joiner).Finish();
}

/// The most units that the joined text of `document` takes, when each of its plain lines is read whole: a key's first
/// line at most as it stands, each later one at most its CR LF's place, the separator, and what follows the "=".
size_t JoinedTextSize(const TypeFileDocument& document) {
    size_t size = 1 + kHeader.size() + kLineEnd.size();
    for (const auto& [key, words] : document) {
        const size_t keyInWord = key.find(L'=') != std::wstring::npos ? key.size() : 0;
        size += key.size() + 1;
        for (const std::wstring& word : words) size += word.size() + kLineEnd.size() + keyInWord;
    }
    return size;
}

/// True when the reader takes every plain line of `document` whole, as it is written: a longer one does not end within
/// its buffer, and what the reader makes of it depends on the lines after it; a key's own line break ends its line.
bool EveryLineFits(const TypeFileDocument& document) {
    for (const auto& [key, words] : document) {
        if (key.find(L"\r\n") != std::wstring::npos) return false;
        for (const std::wstring& word : words) {
            if (key.size() + 1 + word.size() + kLineEnd.size() > kLineCapacity) return false;
        }
    }
    return true;
}

/// The joined text, written straight from the document, without the plain text in between where every line fits.
Units WriteJoinedText(const TypeFileDocument& document) {
    if (!EveryLineFits(document)) return JoinRepeatedKeyLines(WritePlainText(document));
    LineJoiner joiner(kByteOrderMark, JoinedTextSize(document));
    joiner.Add(kHeader.substr(0, kHeader.size() - kLineEnd.size()));
    ForEachPlainLine(document, [&](UnitView line) { joiner.Add(line); });
    return std::move(joiner).Finish();
}

/// True when a piece of the text, as the reader takes it in, holds the word separator.
bool IsJoined(UnitView text) {
    size_t start = 1;
    while (start < text.size()) {
        const UnitView rest = text.substr(start, kProbeCapacity);
        const size_t lineFeed = rest.find(u'\n');
        const size_t end = lineFeed != UnitView::npos ? lineFeed + 1 : rest.size();
        if (rest.substr(0, end).find(kWordSeparator) != UnitView::npos) return true;
        start += end;
    }
    return false;
}

Units SplitJoinedKeyLines(UnitView joined) {
    Units plain{joined.empty() ? kByteOrderMark : joined[0]};
    for (const UnitView line : ReadLines(joined)) {
        const size_t equals = line.find(u'=');
        if (Before(line, kLineBreak).find(kWordSeparator) == UnitView::npos || equals == UnitView::npos) {
            plain += line;
            plain += kLineEnd;
            continue;
        }
        const UnitView key = line.substr(0, std::min(equals, kKeyCompareLength));
        UnitView words = line.substr(equals + 1);
        if (words.find(kWordSeparator) == UnitView::npos) continue;
        while (!words.empty()) {
            const size_t end = std::min(words.find(kWordSeparator), words.size());
            plain += key;
            plain += u'=';
            plain += words.substr(0, end);
            plain += kLineEnd;
            words.remove_prefix(std::min(end + kWordSeparator.size(), words.size()));
        }
    }
    return plain;
}

std::optional<TypeFileDocument> ParsePlainText(UnitView text) {
    if (text.size() < 1 + kHeader.size() || text[0] != kByteOrderMark || text.substr(1, kHeader.size()) != kHeader)
        return std::nullopt;

    TypeFileDocument document;
    std::wstring key;
    std::wstring word;
    bool fillingWord = false;
    std::wstring* field = &key;
    for (size_t i = 1 + kHeader.size(); i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == kLineBreak) {
            *field += L"\r\n";
        } else if (unit == u'=' && !fillingWord) {
            fillingWord = true;
            field = &word;
        } else if (unit == u'\r' && i + 1 < text.size()) {
            const char16_t next = text[++i];
            if (next != u'\n') {
                *field += L'\r';
                *field += static_cast<wchar_t>(next);
                continue;
            }
            if (!key.empty() && !word.empty()) document[key].push_back(word);
            key.clear();
            word.clear();
            fillingWord = false;
            field = &key;
        } else {
            *field += static_cast<wchar_t>(unit);
        }
    }
    return document;
}

Bytes ToStoredBytes(UnitView text) {
    Bytes bytes(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = ~std::byte(text[i] & 0xFF);
        bytes[2 * i + 1] = ~std::byte(text[i] >> 8);
    }
    return bytes;
}

Units FromStoredBytes(ByteView bytes) {
    Units text(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char16_t>(std::to_integer<uint8_t>(~bytes[2 * i]) |
                                        std::to_integer<uint8_t>(~bytes[2 * i + 1]) << 8);
    }
    return text;
}

}  // namespace

Bytes WriteTypeFileText(const TypeFileDocument& document) {
    return ToStoredBytes(WriteJoinedText(document));
}

std::optional<TypeFileDocument> ReadTypeFileText(ByteView stored) {
    const Units text = FromStoredBytes(stored);
    return IsJoined(text) ? ParsePlainText(SplitJoinedKeyLines(text)) : ParsePlainText(text);
}

}  // namespace velmo
