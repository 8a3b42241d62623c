// The flag word of the job-operation items. After each write it is derived afresh, so that what the device is told
// (booklet, layout, fitting, finishing) matches the items that the caller has set.

#include "device/ids/FlagId.h"
#include "settings/joboperations/JobRecordItems.h"

namespace velmo {
namespace {

using enum ItemId;
using namespace dyrk_offsets;

constexpr FeatureId kBookletFinisherWord{0x07000400};
constexpr FeatureId kBookletLayoutChoice{0x01000040};
constexpr FeatureId kSecondFinisherSort{0x14000040};
constexpr FeatureId kFilmSourceSeparate{0x03000200};

// The derivations tell three cases apart: spooled at the host (1), spooling disabled (2), and any
// other mode, which fails both comparisons and often takes a branch of its own.
constexpr int32_t kSpoolAtHost = 1;
constexpr int32_t kSpoolDisabled = 2;

/// The bits of a flag word.
class FlagWord {
public:
    // The word is kept unsigned so that shifting and masking stay well defined up to bit 31, which
    // the product-class derivation tests; the item itself is a signed number.
    explicit FlagWord(int32_t word) : word_(static_cast<uint32_t>(word)) {}

    bool operator[](int bit) const { return ((word_ >> bit) & 1) != 0; }
    void set(int bit, bool on = true) { word_ = on ? word_ | (1U << bit) : word_ & ~(1U << bit); }
    void clear(int bit) { set(bit, false); }
    int32_t value() const { return static_cast<int32_t>(word_); }

private:
    uint32_t word_;
};

/// What each layer's derivation reads.
struct FlagInputs {
    // A snapshot taken once per derivation. It stays valid while the derivation runs, because the
    // derivations store only PageFlags and DeviceLayout, and neither is held here.
    explicit FlagInputs(const JobRecordWriter& items)
        : layout(items[PageLayout]),
          spool(static_cast<int32_t>(items.context().deviceOptions().spoolMode())),
          finisher(static_cast<int32_t>(items.context().driverData().finishing)) {
        // A job that the device divides is spooled as the host spools it.
        if (items.bit(JobOperation, 5) || items.bit(JobFlags, 10)) spool = kSpoolAtHost;
        const DeviceRecord& device = items.context().device();
        deviceSort = device.enabled.has(FlagId::DeviceSort);
        hostSort = device.enabled.has(FlagId::HostSort);
    }

    int32_t layout;
    int32_t spool;
    int32_t finisher;
    bool deviceSort;
    bool hostSort;
};

/// Whether the output size differs from the page size.
bool IsResized(const JobRecordWriter& items, const FlagWord& word) {
    // Bit 1 of the flag word counts as resized even when both forms are equal. No derivation
    // changes that bit, so it comes through from the stored word.
    return word[1] || items[PageForm] != items[OutputForm];
}

// Rebuilds the listed bits from nothing and keeps the others as stored, bits 1 and 31 among them.
// DeviceLayout is rewritten too, except for layouts 1 and 5, where the stored value stays.
void DeriveCommonFlags(const JobRecordWriter& items) {
    const FlagInputs in(items);
    FlagWord w(items[PageFlags]);
    for (const int bit : {2, 3, 4, 5, 6, 11, 13, 15, 16, 17}) w.clear(bit);
    w.set(15, items.bit(StampFlags, 0));
    w.set(13, items[PaperSelection] != 0);
    w.set(16, in.layout == 5);
    w.set(17, in.layout == 4);
    const bool resized = IsResized(items, w);

    switch (in.layout) {
    case 1: w.set(2); break;
    case 2:
        w.set(3);
        if (in.spool != kSpoolDisabled && resized) w.set(2);
        break;
    case 3: w.set(4); break;
    case 5:
        if (resized) w.set(2);
        break;
    default: break;
    }
    if (in.layout == 2) {
        items.put(DeviceLayout, in.spool == kSpoolDisabled ? 3 : 0);
    } else if (in.layout != 1 && in.layout != 5) {
        items.put(DeviceLayout, resized && in.spool != kSpoolAtHost ? 3 : 0);
    }
    // Layout 5 is left out because its case above has already set bit 2 for a resized page,
    // whatever the spool mode.
    if (in.layout != 5 && resized && in.spool == kSpoolAtHost) w.set(2);
    if (items.bit(FinishingFlags, 0) && in.finisher == 0) w.set(5);
    // A gutter sets exactly one of two bits: 6 when the job is spooled at the host, 11 otherwise.
    // Layout 2 gets neither.
    if (in.layout != 2 && items[Gutter] != 0) {
        if (in.spool != kSpoolAtHost) w.set(11);
        if (in.spool == kSpoolAtHost) w.set(6);
    }
    items.put(PageFlags, w.value());
}

/// Bit 3 of a booklet: the device binds it, unless its finisher word asks the host to.
void SetBookletBit(const JobRecordWriter& items, const FlagInputs& in, FlagWord& w) {
    const bool hostFinishing =
        items.has(kBookletFinisherWord) && (items.pdlBit32(kOutputWord, 22) || items.pdlBit8(kFinisherWord, 0));
    w.set(3, in.spool != kSpoolDisabled && !hostFinishing);
}

/// Bit 5 of a sorted job on a finisher that sorts only with the device's or the host's help.
void SetFinisherSort(const JobRecordWriter& items, const FlagInputs& in, FlagWord& w) {
    // For other finishers, or a job without bit 0 of FinishingFlags, bit 5 stays as the caller
    // left it. Otherwise it is set or cleared outright, so what was decided before this call is
    // lost.
    const bool finisherSorts = in.finisher == 1 || (in.finisher == 2 && items.has(kSecondFinisherSort));
    if (finisherSorts && items.bit(FinishingFlags, 0)) w.set(5, !in.deviceSort && !in.hostSort);
}

// The word starts from the value read before the common derivation, so what remains of that call
// is its DeviceLayout: 3 with spooling disabled, otherwise 0.
void DeriveBookletFlags(const JobRecordWriter& items) {
    const int32_t before = items[PageFlags];
    DeriveCommonFlags(items);
    const FlagInputs in(items);
    FlagWord w(before);
    SetBookletBit(items, in, w);
    // The order of the steps on bit 5 matters, as the last one wins. With finisher 1, device
    // sorting, bit 1 of BookletFlags and bit 0 of FinishingFlags, the bit is cleared here, set by
    // the next line and cleared again by SetFinisherSort.
    if ((in.finisher == 1 || in.finisher == 2) && (in.deviceSort || in.hostSort)) w.clear(5);
    if (items.bit(BookletFlags, 1)) w.set(5);
    SetFinisherSort(items, in, w);
    w.clear(10);
    if (items.has(kFilmSourceSeparate) && items[PaperSelection] == 3) w.clear(13);
    items.put(PageFlags, w.value());
}

// Refines the common result, so the common derivation must run first: both the flag word and
// DeviceLayout are read back after it has stored them.
void DeriveProductClassFlags(const JobRecordWriter& items) {
    DeriveCommonFlags(items);
    const FlagInputs in(items);
    FlagWord w(items[PageFlags]);
    const bool resized = IsResized(items, w);
    // DeviceLayout can still be 2 here for layouts 1 and 5; for the others the common derivation
    // has just written 0 or 3.
    const bool fitted = resized || items[DeviceLayout] == 2;
    const int32_t overlay = items[OverlayMode];
    const int32_t pages = items[PagesPerSheet];
    const bool deviceLayout = items.has(kBookletLayoutChoice) && items.pdlBit8(kLayoutFlags, 0) &&
                              items[GraphicsMode] == 0 && pages < 2 && in.spool != kSpoolAtHost &&
                              (in.spool == kSpoolDisabled || ((overlay == 1 || overlay == 2) && !w[31]));
    // Used only when deviceLayout holds, which requires fewer than 2 pages per sheet: 0 pages
    // gives code 4, 1 page gives code 5.
    const int32_t deviceLayoutCode = pages == 0 ? 4 : 5;

    w.set(7, items.bit(FinishingFlags, 2) && !items.bit(JobOperation, 3));
    switch (in.layout) {
    case 1:
        if (in.spool == kSpoolDisabled) {
            w.clear(2);
        } else {
            items.put(DeviceLayout, 0);
            w.set(2);
        }
        break;
    case 2:
        SetBookletBit(items, in, w);
        if (fitted) {
            items.put(DeviceLayout, 0);
            w.set(2);
        } else {
            items.put(DeviceLayout, 3);
        }
        if (items.has(kBookletLayoutChoice) && items.pdlBit8(kLayoutFlags, 0)) {
            w.set(4, !deviceLayout);
            if (deviceLayout) items.put(DeviceLayout, deviceLayoutCode);
        }
        break;
    case 3:
        w.set(4, !deviceLayout);
        // Without the device's own layout, 3 remains only for a fitted page that is not spooled at
        // the host.
        items.put(DeviceLayout, deviceLayout ? deviceLayoutCode : (!fitted || in.spool == kSpoolAtHost ? 0 : 3));
        break;
    default:
        // Replaces the common choice for a fitted page. In layout 4, resized, with a spool mode
        // other than 1 and 2, the common derivation stored 3 and left bit 2 clear; here that
        // becomes 0 with bit 2 set. With spooling disabled the 3 stays.
        if (!fitted || in.spool == kSpoolDisabled) {
            w.clear(2);
        } else {
            items.put(DeviceLayout, 0);
            w.set(2);
        }
        break;
    }

    if (in.layout == 2) {
        if ((in.finisher == 1 && (in.deviceSort || in.hostSort)) ||
            (in.finisher == 2 && (!items.has(kSecondFinisherSort) || in.deviceSort || in.hostSort))) {
            w.clear(5);
        }
        if (items.bit(BookletFlags, 1)) w.set(5);
    }
    SetFinisherSort(items, in, w);

    // The host finishes the job, so the device is not asked to sort it.
    const bool hostFinishes =
        items.pdlBit32(kOutputWord, 24) || items[PaperSelection] == 5 || items.pdlBit32(kFinisherWord, 29) ||
        items.pdlBit32(kFinisherWord, 23) || items.pdlBit32(kFinisherWord, 1) || items.bit(BookletFlags, 0) ||
        items.pdlBit8(kInserts, 0) || items.pdlBit8(kInserts, 1) ||
        (in.layout == 2 && items.pdlBit32(kOutputWord, 22)) ||
        (!in.deviceSort && in.layout == 2 && items.bit(BookletFlags, 0) && items.dm().dmCopies != 1);
    // From here on bit 5 is settled by precedence, each later line overriding the earlier ones.
    // Moving one above another changes the result.
    if (in.hostSort || hostFinishes) w.clear(5);
    // Bit 1 of the finisher word has just cleared bit 5 as a host-finished job; bit 1 of
    // BookletFlags brings it back.
    if (items.pdlBit32(kFinisherWord, 1) && items.bit(BookletFlags, 1)) w.set(5);
    if (items.bit(FinishingFlags, 4) && !items.bit(FinishingFlags, 8)) w.clear(5);
    if (in.layout == 2 && items.bit(BookletFlags, 0) && items.bit(BookletFlags, 1)) w.set(5);

    w.set(10, in.layout == 5 && w[31]);
    // The common derivation sets bit 13 for any paper selection but 0; selection 3 is taken out
    // again on devices with this feature.
    if (items.has(kFilmSourceSeparate) && items[PaperSelection] == 3) w.clear(13);
    if (in.layout != 2 && items[Gutter] != 0) {
        // The gutter is split differently from the common derivation: bit 11 is left to disabled
        // spooling alone, and every other mode gets bit 6. The stored 0 also replaces a layout
        // code chosen in the switch above.
        if (in.spool != kSpoolDisabled) {
            w.clear(11);
            w.set(6);
            if (fitted) w.set(2);
            items.put(DeviceLayout, 0);
        } else {
            w.clear(6);
            w.set(11);
        }
    }
    // Comes last because inserts in layout 3 overrule both the device's own layout and the
    // gutter's 0. DeviceLayout becomes 3 only with bit 1 set and the job not spooled at the host.
    if ((items.pdlBit8(kInserts, 0) || items.pdlBit8(kInserts, 1)) && in.spool != kSpoolDisabled && in.layout == 3) {
        w.set(4);
        items.put(DeviceLayout, !w[1] || in.spool == kSpoolAtHost ? 0 : 3);
    }
    items.put(PageFlags, w.value());
}

}  // namespace

// Layout 2 takes the booklet derivation and every other layout the product-class one. Both read
// the record as it stands now, so the call belongs after the items have been changed.
void UpdateJobOperationFlags(DriverContext& context) {
    const JobRecordWriter items(context);
    if (items[ItemId::PageLayout] == 2) {
        DeriveBookletFlags(items);
    } else {
        DeriveProductClassFlags(items);
    }
}

}  // namespace velmo
