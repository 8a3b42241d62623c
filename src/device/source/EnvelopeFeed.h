#pragma once

// How the device types that describe their envelope feed take envelopes in each paper source: which envelopes a source
// feeds, and the picture and the instructions for loading them.

#include <cstdint>
#include <optional>
#include <span>

#include "base/ResourceIds.h"
#include "core/PaperIds.h"
#include "core/ProductClass.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// How an envelope opens, which decides how it is fed.
enum class EnvelopeStyle : uint32_t { Japanese = 0, Western = 1 };

/// The unit whose option a feed row asks for.
enum class FeedConditionUnit : uint32_t { StackBypass = 1, BasicTray = 2, OptionDeck = 3 };

/// The unit holds exactly the option of `mask`.
struct FeedCondition {
    FeedConditionUnit unit;
    UnitMask mask;
};

/// One envelope that a source feeds.
struct EnvelopeFeedEntry {
    PaperCode paper;
    bool flap;  // open
    EnvelopeStyle style;
    /// On a ZEPL device this feed cannot print the envelope turned by 180 degrees.
    bool rotationRestricted;
    BitmapId picture;
};

/// How a source feeds envelopes, with a set of units.
struct EnvelopeFeedRow {
    PaperSource source;
    /// Every condition must hold; a row without any never applies.
    std::span<const FeedCondition> condition;
    std::span<const EnvelopeFeedEntry> entries;
    StringId instructions;
};

using EnvelopeFeedTable = std::span<const EnvelopeFeedRow>;

/// The feed of one device type.
struct EnvelopeFeedSelection {
    EnvelopeFeedTable table;
    /// 2 when the device's user-defined envelopes take the second table of directions.
    uint16_t directionTableVariant;
};

/// Empty for a device type whose feed is not described, which is every type of most product classes.
std::optional<EnvelopeFeedSelection> SelectEnvelopeFeedTable(ProductClass productClass, const DeviceRecord& device);

bool MatchesFeedCondition(const DeviceRecord& device, std::span<const FeedCondition> condition);

/// The envelope whose loading is asked about.
struct EnvelopeToFeed {
    PaperCode paper;
    EnvelopeStyle style;
    bool flap;
};

/// What the user is shown for loading an envelope into a source.
struct EnvelopeLoading {
    BitmapId picture;
    StringId instructions;
};

/// The first row of the source whose condition holds; null when the table has none.
const EnvelopeFeedRow* FindEnvelopeFeedRow(const DeviceRecord& device, EnvelopeFeedTable table, PaperSource source);

/// From the first row of the source whose condition holds, the first entry of the envelope. Empty when the table has
/// none; whether the source takes the size is for the caller to ask.
std::optional<EnvelopeLoading> FindEnvelopeLoading(const DeviceRecord& device, EnvelopeFeedTable table,
                                                   PaperSource source, const EnvelopeToFeed& envelope);

/// True when a row of the source whose condition holds feeds the envelope, printed turned by 180 degrees when
/// `rotate`. Whether the source takes the size is for the caller to ask.
bool FindEnvelopeFeed(const DeviceRecord& device, EnvelopeFeedTable table, PaperSource source,
                      const EnvelopeToFeed& envelope, bool rotate);

}  // namespace velmo
