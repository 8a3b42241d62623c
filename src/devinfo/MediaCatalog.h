#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/record/SettingValues.h"
#include "device/media/MediaRows.h"

namespace velmo {

class DriverContext;
struct BuiltInMediaWeights;
struct PdlPaperSettings;

/// The pages or sheets for which a medium is being chosen from the media library.
enum class MediaLibraryRole : uint32_t {
    OtherPages = 0,  // or all of them
    FirstPage = 1,   // or the cover
    SecondPage = 2,
    LastPage = 3,
    TabPaper = 4,
    Interleaf = 5,
    Transparency = 6,
    TabPaperOfSource = 10,
};

/// Whether a medium chosen for `role` must carry the job's finishing. Tab paper is chosen for the tab sheets alone, and
/// a cover's paper for what binds it.
bool IsCheckedAgainstJob(MediaLibraryRole role);

/// Whether a medium chosen for `role` under `selection` is for the pages inside a booklet's cover, which a stitched
/// spine may ask less of: those of a job without a cover, and the other pages of one with a cover.
bool IsForInnerPages(PaperSelection selection, MediaLibraryRole role);

/// The media that a context knows: the built-in ones, and those that the device has reported. The latter are read from
/// their store when first needed, once for the context. Cheap to make and to copy.
class MediaCatalog {
public:
    explicit MediaCatalog(const DriverContext& context);

    /// The device's own media, in stored order. Valid until `ForgetDeviceMedia`.
    MediaRows deviceRows() const;

    /// To be called when the stored list, or the weights fetched with it, have changed.
    void ForgetDeviceMedia() const;

    /// The built-in media that the data file's library lists, in its order.
    std::vector<DeviceMediaRow> BuildMediaLibraryRows() const;

    /// Empty for a medium that is not known, and for every built-in one when the data file has no media library.
    std::optional<DeviceMediaRow> FindRow(MediaChoice medium) const;

    /// The name that users see. A medium that is not known has a text that says so.
    std::wstring GetBrandMediaDisplayName(MediaChoice medium) const;

    bool IsTabMedia(MediaChoice medium) const;
    bool IsEnvelopeMedia(MediaChoice medium) const;
    bool IsPostcardMedia(MediaChoice medium) const;

    /// Whether the medium comes in that size. A medium that is not known comes in none.
    bool IsPaperSizeAllowedForMedia(MediaChoice medium, PaperCode code) const;

    /// Whether the medium's weight lets it be fed in a narrow user-defined size. True for one that is not known.
    bool IsWeightAllowedWhenNarrow(MediaChoice medium) const;

    /// Whether the data file's library lists an enabled medium that can be put between transparencies.
    bool HasEnabledDeviceMedia() const;

    /// Whether the data file's library lists an enabled medium that has all of `abilities`. False when asked for no
    /// ability and the tab media are not left out.
    enum class Tabs { Included, Excluded };
    bool HasEnabledDeviceMediaWithAbility(Flags<MediaAbility> abilities, Tabs tabs = Tabs::Included) const;

    /// Set by whoever opens the media library, for the dialog and for the checks that follow it.
    MediaLibraryRole role() const;
    void SetRole(MediaLibraryRole role) const;

    /// `IsForInnerPages` for the context's paper selection and the role set by whoever opened the media library.
    bool IsChoosingInnerPages() const;

private:
    struct State;

    const DeviceMediaRow* FindDeviceRow(MediaChoice medium) const;
    /// Null when the user keeps none that are current for the device record.
    const BuiltInMediaWeights* builtInWeights() const;

    const DriverContext& context_;
    State& state_;
};

/// Where the settings keep the medium of `role`. Tab paper keeps a kind in place of a built-in medium (see
/// `TabMediumOf`). Null for a role that stores no medium.
MediaChoice* FindRoleMedium(PdlPaperSettings& paper, MediaLibraryRole role);

}  // namespace velmo
