#pragma once

// The shapes of the tables that the default device records are made from. Masks and ability words are given as they
// are stored: FlagId.h, ShownFlagId.h, PaperTypeSlot.h, OutputTrays.h and PaperSizeTable.cpp name their bits.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "device/DeviceRecord.h"

namespace velmo::defaults {

template <class T>
using List = std::initializer_list<T>;

/// The device categories that a row is for. A row that names none is the last, and serves all the others.
using Categories = List<uint8_t>;

/// The leading words of a flag mask. No class gives a default to the words after them.
using MaskWords = List<uint32_t>;

/// What the device settings show, and the options that are there from the start.
struct AreaDefaults {
    Categories categories;
    MaskWords shown;
    MaskWords hidden;
    Flags<DeviceFunction> functions = DeviceFunction::SetUserInformation;
    Flags<FoldKind> folds;
    Flags<PunchKind> punch;
    DeviceKind kind = DeviceKind::Mfp;
    SpoolMode spoolMode = SpoolMode::Automatic;
    std::optional<uint32_t> shownTrays;  // none keeps what the record has
    const FeedUnits* feed = nullptr;
};

/// The details that the device has.
struct DetailDefaults {
    Categories categories;
    MaskWords enabled;
    DeviceDetails details;
};

/// Consecutive rows of the margin table that have the same margins.
struct MarginRun {
    PaperMargins::Edges edges;
    PaperMargins::Edges secondEdges;
    List<PaperCode> papers;
};

struct PaperDefaults {
    Categories categories;
    List<PaperCode> absent;  // hidden and off
    List<PaperCode> fixed;   // hidden and left on
    bool hidesRegionalSizes = false;
    std::optional<UserPaperRange> userPaper;  // none keeps the limits that the record has
    std::span<const MarginRun> margins;
};

struct MediaOffer {
    MediaId media;
    uint16_t minWeight = 0;
    uint16_t maxWeight = 0;
};

/// One stored word, and the media whose slots get it.
struct MediaWord {
    uint32_t word;
    List<MediaId> media;
};

struct MediaDefaults {
    Categories categories;
    std::span<const MediaOffer> offers;
    List<MediaWord> abilities;  // in place of those that the hardware gives
};

struct SizeAbility {
    PaperSizeFlag flag;
    List<PaperCode> papers;
};

/// The sources from `first` to `last` of one feed option.
struct SourceRun {
    UnitMask unit;
    DeviceSource first;
    DeviceSource last;
    PaperSizeSet sizes;
    std::span<const MediaId> media;
};

struct TrayOffer {
    TrayAbility ability;
    List<uint8_t> trays;  // rows of OutputTrayTable
};

struct MediaAbilities {
    uint32_t abilities;
    PaperSizeSet sizes;
    List<MediaId> media;
};

/// What the engines of a category can do, whatever language they are driven in.
struct HardwareDefaults {
    Categories categories;
    std::span<const SizeAbility> sizeAbilities;
    std::span<const SourceRun> sources;
    std::span<const TrayOffer> trayAbilities;
    std::span<const MediaAbilities> mediaAbilities;
    std::span<const MediaWord> mediaTrays;
};

/// What a class does with the regional paper sizes, which start with the flags of Letter and switched off.
enum class RegionalSizes { NotSetUp, Shown, HiddenBut8KAnd16K };

/// The defaults of one product class.
struct ClassDefaults {
    MaskWords baseShown;
    std::span<const MarginRun> baseMargins;

    bool resetsDomain = false;
    bool hasDotSizes = false;
    bool resetsTonerStatus = false;
    bool clearsMargins = false;
    List<PaperCode> absent;  // in every category
    RegionalSizes regionalSizes = RegionalSizes::Shown;

    std::span<const AreaDefaults> areas;
    std::span<const DetailDefaults> details;
    std::span<const PaperDefaults> papers;
    std::span<const MediaDefaults> media;
    std::span<const HardwareDefaults> hardware;
};

extern const ClassDefaults kKrvDefaults;
extern const ClassDefaults kPcl6Defaults;
extern const ClassDefaults kPs3Defaults;
extern const ClassDefaults kKrvDlDefaults;
extern const ClassDefaults kTessaroKrvDefaults;
extern const ClassDefaults kTessaroPcl6Defaults;
extern const ClassDefaults kTessaroPs3Defaults;
extern const ClassDefaults kOtherDefaults;

}  // namespace velmo::defaults
