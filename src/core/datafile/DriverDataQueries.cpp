/*
 * Answers questions about a parsed driver data record by copying lists, single values and flags
 * out as flat bytes. The list and value queries pick the data and turn it into fixed-size records,
 * and both end in the same delivery step, which measures, refuses or copies. A caller can
 * therefore ask first without a buffer, allocate the size it is told and ask again. Flags bypass
 * the buffer and come back directly. The record is only read, so the queries share no state and
 * need no order.
 */
#include "core/datafile/DriverDataQueries.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/Text.h"
#include "base/Windows.h"

namespace velmo {
namespace {

using Mode = DataFileListMode;

// For a list or value kind that has no case; this is an error, unlike a mode that a list does not
// have.
constexpr DataFileAnswer kUnknownKind{.error = ERROR_INVALID_PARAMETER};

// A null buffer asks for the size alone and is no error. A buffer that is too small gets nothing,
// not even the entries that would fit, but the size is still reported: five 32-bit numbers and a
// 16-byte buffer give ERROR_INSUFFICIENT_BUFFER with bytesNeeded 20 and count 5.
DataFileAnswer Deliver(ByteView data, size_t count, MutableByteView buffer) {
    DataFileAnswer answer{.bytesNeeded = static_cast<uint32_t>(data.size()), .count = static_cast<uint32_t>(count)};
    if (!buffer.data()) return answer;
    if (buffer.size() < data.size()) {
        answer.error = ERROR_INSUFFICIENT_BUFFER;
    } else {
        CopyBytes(buffer, data);
    }
    return answer;
}

template <class Value>
DataFileAnswer DeliverOne(const Value& value, MutableByteView buffer) {
    // The type of the value fixes the size of the answer, which is why callers widen a number to
    // uint32_t before they pass it.
    return Deliver(BytesOf(value), 1, buffer);
}

/// What `flatten` makes of `entry`. A missing entry is still measured, and only fails when it is to be copied.
template <class Entry, class Flatten>
DataFileAnswer DeliverEntry(const Entry* entry, Flatten flatten, MutableByteView buffer) {
    // std::invoke lets `flatten` be a function or a pointer to a member, such as
    // &SizeRange::margins.
    if (entry) return DeliverOne(std::invoke(flatten, *entry), buffer);
    DataFileAnswer answer{.bytesNeeded = sizeof(std::invoke_result_t<Flatten, const Entry&>), .count = 1};
    // The size is checked before the absence, so a caller hears ERROR_NOT_FOUND only once its
    // buffer is large enough.
    if (buffer.data()) answer.error = buffer.size() < answer.bytesNeeded ? ERROR_INSUFFICIENT_BUFFER : ERROR_NOT_FOUND;
    return answer;
}

/// A mode that the list does not have gives no entries.
template <class Entry, class Flatten>
DataFileAnswer DeliverAll(const std::vector<Entry>& entries, Mode mode, Flatten flatten, MutableByteView buffer) {
    // The answer carries no error code, so the caller sees an empty list.
    if (mode != Mode::All) return {};
    Bytes data;
    for (const Entry& entry : entries) Append(data, flatten(entry));
    return Deliver(data, entries.size(), buffer);
}

// The first match wins. The result points into the vector and holds only while that is unchanged.
template <class Entry, class Key>
const Entry* FindEntry(const std::vector<Entry>& entries, Key Entry::* field, Key key) {
    const auto entry = std::ranges::find(entries, key, field);
    return entry == entries.end() ? nullptr : &*entry;
}

// Puts the text into the record itself, because the record leaves as raw bytes and could not carry
// a std::wstring.
template <class Record>
Record Named(Record record, std::wstring_view name) {
    SetFieldText(record.name, name);
    return record;
}

PaperRecord FlatPaper(const PaperEntry& paper) {
    return Named(PaperRecord{.code = paper.code, .geometry = paper.geometry}, paper.name);
}

DestinationRecord FlatDestination(const DestinationEntry& tray) {
    return Named(DestinationRecord{.destination = tray.destination}, tray.name);
}

FontRecord FlatFont(const FontEntry& font) {
    return Named(FontRecord{.encoding = font.encoding, .characterSet = font.characterSet, .id = font.id}, font.name);
}

FontCardRecord FlatFontCard(const FontCardEntry& card) {
    return Named(FontCardRecord{.id = card.id, .fontCount = static_cast<uint16_t>(card.fonts.size())}, card.name);
}

DataFileAnswer DeliverResolutions(const Resolutions& resolutions, Mode mode, MutableByteView buffer) {
    const auto& entries = resolutions.entries;
    const auto dpi = [](const ResolutionEntry& entry) { return uint32_t{entry.dpi}; };
    // The default is reported as stored, without a check that it is among the entries.
    if (mode == Mode::Default) return DeliverOne(uint32_t{resolutions.defaultDpi}, buffer);
    if (mode != Mode::Largest && mode != Mode::Smallest) return DeliverAll(entries, mode, dpi, buffer);

    // For an empty list both iterators are the end, so the next line must test for that before it
    // dereferences one. With 300, 1200 and 600 dpi, smallest is 300 and largest 1200.
    const auto [smallest, largest] = std::ranges::minmax_element(entries, {}, dpi);
    return DeliverEntry(entries.empty() ? nullptr : &*(mode == Mode::Largest ? largest : smallest), dpi, buffer);
}

// Lays out all cards first and then all fonts back to back, with each card pointing at its own
// fonts inside the caller's buffer. The pointers hold only while the block stays at that address.
DataFileAnswer DeliverCardsWithFonts(const std::vector<FontCardEntry>& cards, MutableByteView buffer) {
    const size_t fontsStart = cards.size() * sizeof(FontCardWithFonts);
    Bytes data;
    Bytes fonts;
    for (const FontCardEntry& card : cards) {
        // Taken before this card's fonts are appended. If the first card has 3 fonts, the second
        // card's start 3 font records after `fontsStart`.
        const size_t offset = fontsStart + fonts.size();
        // An offset past the buffer gives null instead of an invalid pointer. Such a block is too
        // large to be delivered, so the null does not reach the caller.
        const std::byte* place = offset <= buffer.size() ? buffer.data() + offset : nullptr;
        Append(data,
               FontCardWithFonts{.card = FlatFontCard(card), .fonts = reinterpret_cast<const FontRecord*>(place)});
        for (const FontEntry& font : card.fonts) Append(fonts, FlatFont(font));
    }
    AppendBytes(data, fonts);
    return Deliver(data, cards.size(), buffer);
}

}  // namespace

DataFileAnswer GetDataFileList(const DriverDataRecord& record, DataFileList list, Mode mode, MutableByteView buffer) {
    const bool wantsDefault = mode == Mode::Default;
    const auto& fonts = record.fonts.entries;
    const auto& cards = record.deviceOptions.fontCards.entries;
    // Has the type of FontEntry::id, since FindEntry deduces its key type from both the member and
    // the value.
    const uint16_t defaultFont = record.fonts.defaultFont.id;

    using enum DataFileList;
    switch (list) {
    case Papers:
        if (wantsDefault) return DeliverEntry(record.findPaper(record.defaultPaper), FlatPaper, buffer);
        return DeliverAll(record.papers, mode, FlatPaper, buffer);
    case OnePaper:
        // Here the mode is not a mode but the paper's code, in its low 16 bits: a mode of 9 asks
        // for paper 9.
        return DeliverEntry(record.findPaper(static_cast<PaperCode>(static_cast<uint16_t>(mode))), FlatPaper, buffer);
    case Destinations:
        if (!wantsDefault) return DeliverAll(record.destinations, mode, FlatDestination, buffer);
        return DeliverEntry(FindEntry(record.destinations, &DestinationEntry::destination, record.defaultDestination),
                            FlatDestination, buffer);
    case Resolutions: return DeliverResolutions(record.resolutions, mode, buffer);
    case FontIds:
        // Gives the id even if no font entry has it, whereas the Fonts list then reports a missing
        // entry.
        if (wantsDefault) return DeliverOne(uint32_t{defaultFont}, buffer);
        return DeliverAll(fonts, mode, [](const FontEntry& font) { return uint32_t{font.id}; }, buffer);
    case Fonts:
        if (wantsDefault) return DeliverEntry(FindEntry(fonts, &FontEntry::id, defaultFont), FlatFont, buffer);
        return DeliverAll(fonts, mode, FlatFont, buffer);
    case FontCards: return DeliverAll(cards, mode, FlatFontCard, buffer);
    case FontCardsWithFonts: return mode == Mode::All ? DeliverCardsWithFonts(cards, buffer) : DataFileAnswer{};
    case Folds:
        return DeliverAll(
            record.features.folds, mode, [](const FoldEntry& entry) { return uint32_t{entry.fold}; }, buffer);
    // Size ranges are handed out as they are stored, so their layout is part of what callers see.
    case SizeRanges: return DeliverAll(record.customSizes.entries, mode, std::identity{}, buffer);
    }
    return kUnknownKind;
}

DataFileAnswer GetDataFileValue(const DriverDataRecord& record, DataFileValue value, MutableByteView buffer) {
    // Fields go out at their own width, so bytesNeeded differs from value to value.
    const auto one = [&](const auto& field) { return DeliverOne(field, buffer); };
    // The number of entries is the 16-bit value in the buffer; the answer's own count stays 1.
    const auto count = [&](const auto& entries) { return one(static_cast<uint16_t>(entries.size())); };
    // Without a custom range there is still a size to report, and a copy fails with
    // ERROR_NOT_FOUND.
    const auto ofCustomRange = [&](auto part) { return DeliverEntry(record.customRange(), part, buffer); };

    using enum DataFileValue;
    switch (value) {
    case DefaultPaper: return one(record.defaultPaper);
    case CustomRange: return ofCustomRange(std::identity{});
    case FlashSlots: return one(record.rom.flashSlots);
    case DestinationCount: return count(record.destinations);
    case MemoryManager: return one(record.memoryManager.value);
    case BaseColorSpace: return one(record.baseColorSpace);
    case ColorSwitch: return one(record.colorSwitch);
    case FinisherCount: return count(record.deviceOptions.finishers.entries);
    case ControlProtocol: return one(record.controlProtocol.code);
    case ControlProtocolVersion: return one(record.controlProtocol.version);
    case Pdl: return one(record.pdl.code);
    case PdlVersion: return one(record.pdl.version);
    case DefaultMemorySize: return one(record.ram.defaultSize);
    case SizeRangeCount: return count(record.customSizes.entries);
    case CustomMargins: return ofCustomRange(&SizeRange::margins);
    case CustomMinSize: return ofCustomRange(&SizeRange::minSize);
    case CustomMaxSize: return ofCustomRange(&SizeRange::maxSize);
    }
    return kUnknownKind;
}

// An unknown flag gives an empty optional, which differs from false. Testing the optional itself
// tells whether the flag is known, not whether it is set.
std::optional<bool> GetDataFileFlag(const DriverDataRecord& record, DataFileFlag flag) {
    const FeatureBlock& features = record.features;
    const auto& jobs = record.jobManagement;
    // A feature that is switched off still exists; only Disable means that the device lacks it.
    const auto exists = [](TriState state) { return state != TriState::Disable; };

    using enum DataFileFlag;
    switch (flag) {
    case Ram: return bool(record.ram.supported);
    case Color: return exists(record.color);
    case PixelDepths: return bool(record.pixelDepths.supported);
    case Layouts: return exists(record.layouts.state);
    case Finishing: return exists(record.finishing);
    case Duplex: return exists(features.duplex);
    case Booklet: return exists(features.booklet);
    case ReverseOrder: return exists(features.reverseOrder);
    case JobOffset: return exists(features.jobOffset);
    case JobRotation: return exists(features.jobRotation);
    case Collate: return exists(features.collate);
    case Group: return exists(features.group);
    case Mailbox: return exists(features.mailbox);
    case Staple: return exists(features.staple);
    case Fold: return exists(features.fold);
    case Punch: return exists(features.punch);
    case MediaLibrary: return bool(record.media.supported);
    case Halftones: return bool(record.halftones.supported);
    case Grayout: return bool(record.grayout.supported);
    case HighRegistration: return bool(record.highRegistration);
    case MemoryOptions: return bool(record.deviceOptions.memory.supported);
    case Finishers: return bool(record.deviceOptions.finishers.supported);
    case JobManagement: return exists(jobs.state);
    case PromoteJob: return exists(jobs.promote);
    case InterruptJob: return exists(jobs.interrupt);
    case StoreJob: return exists(jobs.store);
    case SecureJob: return exists(jobs.secure);
    case HoldJob: return exists(jobs.hold);
    case Faxes: return exists(record.faxes.state);
    case TonerSave: return bool(record.tonerSave.supported);
    case Smoothing: return bool(record.smoothing.supported);
    case Inserters: return exists(record.inserters.state);
    }
    return std::nullopt;
}

}  // namespace velmo
