#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/record/WorkingSettingsRecord.h"
#include "device/Watermarks.h"

namespace velmo {

class DriverContext;

/// The watermarks that a user can choose for one printer, in this order: the nameless one, if the settings have one;
/// the built-in ones or those of the customization; the user's own. The list is read when it is first asked for.
///
/// Settings hold a whole copy of their watermark, so they may bring one that is not listed: from a favourite, from
/// another user, or one that was deleted since. That one becomes the nameless entry, so that it is not lost.
class PCWaterMark {
public:
    static constexpr uint16_t kNamelessId = 0;
    static constexpr uint16_t kFirstUserId = 0x6001;
    static constexpr size_t kMaxUserWatermarks = 50;

    explicit PCWaterMark(DriverContext& context) : context_(context) {}

    /// Valid until the list is reloaded or changed. Every entry makes valid settings.
    std::span<const WatermarkPreset> entries();

    /// Null when there is no such entry.
    const WatermarkPreset* FindById(uint16_t id);

    /// The entry that `stamp` was made from, else the nameless one; null when there is neither.
    const WatermarkPreset* FindFor(const StampSettings& stamp);

    /// While a customization is being set up, every entry can be edited like a user's own.
    WatermarkKind GetWatermarkKind(const WatermarkPreset& entry) const;

    /// Copies `entry` into the settings. Whether a watermark is printed stays as it is.
    void Apply(const WatermarkPreset& entry, StampSettings& stamp) const;

    /// Makes `stamp` the nameless entry, unless it is listed.
    void Follow(const StampSettings& stamp);

    /// Forgets the list, so that it is read anew and follows the settings as they are then.
    void Reload() { entries_.reset(); }

    /// An id that no entry of `list` has; empty when `list` holds as many of the user's own as there can be.
    static std::optional<uint16_t> FindFreeId(std::span<const WatermarkPreset> list);

    /// Replaces the list by an edited copy of `entries()`, and stores the user's own entries for that user. False, with
    /// the list as it was, when they cannot be stored.
    bool Replace(std::span<const WatermarkPreset> list);

private:
    std::vector<WatermarkPreset>& loaded();
    const WatermarkPreset* FindListed(const StampSettings& stamp);

    DriverContext& context_;
    std::optional<std::vector<WatermarkPreset>> entries_;
};

}  // namespace velmo
