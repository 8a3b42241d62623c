/*
 * Turns a device's tray answers into the rows of `sourceInfo` and the set of media offered.
 * ApplyTrayInformation drives it: the rows are reset, the reported trays are written by position,
 * the printer's source list then names the rows, and the media set is rebuilt. Two separate
 * numberings meet in one row index, the position worked out from a tray's name and the index in
 * the source list, so a change to either must keep them in step. The format functions turn a
 * stored level or state into text.
 */
#include "devinfo/PaperSourceRows.h"

#include <algorithm>
#include <array>
#include <string>

#include "base/Text.h"
#include "context/DriverContext.h"
#include "device/source/PaperSourceInfoList.h"
#include "device/source/PaperSourceList.h"
#include "devinfo/DevicePaperSizes.h"
#include "ids/PaperSource.h"

namespace velmo {
namespace {

/// The device reports 254 for a tray that holds paper, without saying how much.
constexpr uint32_t kLevelNotMeasured = 254;
/// A component state of this kind names a paper source that the device lists: 0x11nnnn for device source nnnn.
constexpr uint32_t kListedSourceKind = 0x11;

/// Device trays by their names, and the position that each names.
struct NamedPosition {
    std::string_view name;
    size_t position;
    bool afterEnvelopes;  // the envelope feeder comes before it
};

// Names are compared exactly, case included: "Deck" is position 3 here, while "DECK" is absent
// because its position depends on the cassettes fitted and is worked out in TrayPosition.
constexpr NamedPosition kNamedPositions[] = {
    {"Stack Bypass", 0, false}, {"TRAY", 0, false},     {"Drawer1", 1, true},   {"Drawer 1", 1, true},
    {"CASSETTE1", 1, true},     {"Drawer2", 2, true},   {"Drawer 2", 2, true},  {"CASSETTE2", 2, true},
    {"Drawer3", 3, true},       {"Drawer 3", 3, true},  {"CASSETTE3", 3, true}, {"Drawer4", 4, true},
    {"Drawer 4", 4, true},      {"CASSETTE4", 4, true}, {"Drawer 5", 5, true},  {"CASSETTE5", 5, true},
    {"Drawer 6", 6, false},     {"Drawer 7", 7, false}, {"Drawer 8", 8, false}, {"Drawer 9", 9, false},
    {"Drawer 10", 10, false},   {"Deck", 3, false},     {"Deck1", 3, false},    {"Deck2", 4, false},
    {"Deck3", 5, false},        {"Deck4", 6, false},    {"Deck5", 7, false},    {"Deck6", 8, false},
    {"ENVELOPE", 0, true},
};

/// How many cassettes come before a deck that follows the option cassettes.
size_t OptionCassetteOffset(FeedOption option) {
    // An option not named here counts as 0, which puts "DECK" at position 2, or at 3 with an
    // envelope feeder.
    switch (option) {
    case FeedOption::Cassettes1:
    case FeedOption::Pedestal1:
    case FeedOption::LargePedestal: return 1;
    case FeedOption::Cassettes2:
    case FeedOption::Pedestal2: return 2;
    case FeedOption::Cassettes3:
    case FeedOption::Pedestal3: return 3;
    case FeedOption::Cassettes4: return 4;
    default: return 0;
    }
}

/// The name that the device-control answers give the tray at `position`: the tray, then cassettes 1 to 6; with an
/// envelope feeder the feeder comes first and takes the envelope name.
std::string_view DisplayNameAt(const DeviceInformationRecord& answers, size_t position, bool envelopeFeeder) {
    // With a feeder, position 0 reads trayNames[0], position 1 the envelope name and position 2
    // trayNames[1], so the entry lags the position by one from there on. Without a feeder the two
    // are equal. A position past the array gives an empty name.
    if (envelopeFeeder && position == 1) return FieldText(answers.envelopeName);
    const size_t entry = envelopeFeeder && position >= 2 ? position - 1 : position;
    return entry < answers.trayNames.size() ? FieldText(answers.trayNames[entry]) : std::string_view();
}

// The first entry whose values[0] is the tray's id wins; null when there is none. The pointer
// leads into `answers` and lives no longer than it does.
const MediumStateEntry* StateOfTray(const DeviceInformationRecord& answers, uint32_t trayId) {
    const auto states = std::span(answers.mediumStates.rows).first(answers.mediumStates.size());
    const auto found =
        std::ranges::find_if(states, [trayId](const MediumStateEntry& entry) { return entry.values[0] == trayId; });
    return found == states.end() ? nullptr : &*found;
}

// The range is tested before the cast, so a large unsigned value cannot be cut down to a plausible
// level: 80 stays 80, 254 becomes "not empty", and 255 becomes unknown.
int16_t LevelOf(uint32_t reported) {
    if (reported <= 100) return static_cast<int16_t>(reported);
    return reported == kLevelNotMeasured ? TrayStatus::kLevelNotEmpty : TrayStatus::kLevelUnknown;
}

// Clears what an earlier fill left, because FillReportedTrays writes just the rows of trays it
// recognises. The source names are left to NameRows. The 0xFFFF is neither 0 nor 1, so
// FormatSourceStateText shows it as unknown.
void ResetRows(DeviceRecord& device) {
    for (TrayStatus& row : device.sourceInfo) {
        row.paper = PaperCode{};
        row.fixedSize = TraySize::NotFixed;
        row.level = TrayStatus::kLevelUnknown;
        row.media = MediaId::NotLoaded;
        row.brand = BrandId{};
        std::ranges::fill(row.trayName, '\0');
        row.listedByDevice = 0xFFFF;
    }
}

/// The paper, state, level and name of each tray that the device reported, in the row of its position.
void FillReportedTrays(const DriverContext& context, const DeviceInformationRecord& answers, DeviceRecord& device) {
    const bool envelopeFeeder = device.feed.envelopeFeeder.option == FeedOption::Fitted;
    const FeedOption deck = device.feed.optionDeck.option;
    // Without a stack bypass, or with one of these decks, position 0 has no row and the later
    // trays move up by one. With an envelope feeder "CASSETTE2" is position 3 and then lands in
    // row 2.
    const bool shifted = device.feed.stackBypass.option == FeedOption::None || deck == FeedOption::PodDeck ||
                         deck == FeedOption::PodDecks2 || deck == FeedOption::PodDecks3;
    for (const UnitDescription& tray : std::span(answers.trays.rows).first(answers.trays.size())) {
        const auto position = TrayPosition(FieldText(tray.name), envelopeFeeder, device.feed.optionCassette.option);
        // Position 0 must be dropped before the subtraction below, which would wrap around in an
        // unsigned type.
        if (!position || (shifted && *position == 0)) continue;
        const size_t row = shifted ? *position - 1 : *position;
        if (row >= std::size(device.sourceInfo)) continue;
        TrayStatus& status = device.sourceInfo[row];
        // The name is looked up by position, not by row, because the answers count their names
        // without the shift.
        const std::string_view name = DisplayNameAt(answers, *position, envelopeFeeder);
        // Cut to one less than the field's size, which leaves room for the terminator.
        SetFieldText(status.trayName, name.substr(0, std::min(name.size(), std::size(status.trayName) - 1)));
        // A tray without a state entry still gets its name; its level, size and paper stay as
        // ResetRows left them.
        if (const MediumStateEntry* state = StateOfTray(answers, tray.id)) {
            status.level = LevelOf(state->values[1]);
            status.fixedSize = state->values[2] == 1 ? TraySize::Fixed : TraySize::NotFixed;
            status.paper = MapDevicePaperSize(context, state->values[3]);
        }
    }
}

bool IsListedByDevice(const DriverContext& context, const DeviceInformationRecord& answers, const DeviceRecord& device,
                      PaperSource source) {
    const auto& states = answers.componentState.states;
    return std::ranges::any_of(std::span(states.rows).first(states.size()), [&](uint32_t state) {
        // 0x110003 passes and names device source 3. A low half above 0xFF is refused, since the
        // mask below would otherwise read 0x110102 as source 2.
        if (state >> 16 != kListedSourceKind || (state & 0xFFFF) > 0xFF) return false;
        const auto deviceSource = static_cast<DeviceSource>(state & 0xFF);
        // Device source numbers are translated for the product class first, so the comparison is
        // between the driver's own sources.
        return GetPaperSourceEntryForClass(context.productClass(), device, deviceSource) == source;
    });
}

/// Each source that the printer offers takes the next row, as many as there are rows.
void NameRows(const DriverContext& context, const DeviceInformationRecord& answers, DeviceRecord& device) {
    // Auto and ByPaperType are choices rather than trays. They are removed before counting, or
    // they would take rows and push the names away from the trays that FillReportedTrays placed.
    std::vector<PaperSource> sources = ListPaperSources(device);
    std::erase_if(sources,
                  [](PaperSource source) { return source == PaperSource::Auto || source == PaperSource::ByPaperType; });
    const size_t count = std::min(sources.size(), std::size(device.sourceInfo));
    for (size_t index = 0; index < count; ++index) {
        TrayStatus& row = device.sourceInfo[index];
        SetFieldText(row.sourceName, context.text(PaperSourceName(device, sources[index])).substr(0, 33));
        row.source = sources[index];
        row.listedByDevice = IsListedByDevice(context, answers, device, sources[index]) ? 1 : 0;
    }
    // Rows past the list lose their old names, and their `listedByDevice` stays at the unknown
    // value from the reset.
    for (size_t index = count; index < std::size(device.sourceInfo); ++index) {
        std::ranges::fill(device.sourceInfo[index].sourceName, L'\0');
    }
}

}  // namespace

// A level of 75 gives "75" followed by the percent text. Zero has a text of its own, and
// `kLevelUnknown` reaches the last line.
std::wstring FormatPaperLevelText(const DriverContext& context, int32_t level) {
    if (level == TrayStatus::kLevelNotEmpty) return context.text(text::PaperLevelNotEmpty);
    if (level == 0) return context.text(text::PaperLevelEmpty);
    if (level >= 1 && level <= 100) return std::to_wstring(level) + context.text(text::PaperLevelPercent);
    return context.text(text::MediaUnknown);
}

std::wstring FormatSourceStateText(const DriverContext& context, uint32_t state) {
    if (state == 1) return context.text(text::SourceEnabledOnDevice);
    if (state == 0) return context.text(text::SourceDisabledOnDevice);
    return context.text(text::MediaUnknown);
}

std::optional<size_t> TrayPosition(std::string_view name, bool envelopeFeeder, FeedOption optionCassette) {
    const size_t envelopes = envelopeFeeder ? 1 : 0;
    // With an envelope feeder and Pedestal2 this is 1 + 2 + 2 = 5: the deck comes after the
    // feeder, the first two positions and two option cassettes.
    if (name == "DECK") return envelopes + 2 + OptionCassetteOffset(optionCassette);
    const auto* found = std::ranges::find(kNamedPositions, name, &NamedPosition::name);
    if (found == std::end(kNamedPositions)) return std::nullopt;
    // With a feeder "Drawer2" gives 2 + 1 = 3 and "ENVELOPE" gives 0 + 1 = 1, the position at
    // which DisplayNameAt returns the envelope name.
    return found->position + (found->afterEnvelopes ? envelopes : 0);
}

void RebuildEnabledMedia(DeviceRecord& device, const MediaSet& kept) {
    // `kept` must not be the record's own `enabledMedia`: this line would empty it before the last
    // loop reads it.
    device.enabledMedia = {};
    for (size_t row = 0; row < std::size(device.paperTypes); ++row) {
        if (device.paperTypes[row].on != 0) device.enabledMedia.AssignRow(row, true);
    }
    // Clears the type's own switch as well as its bit in the set, so a later rebuild does not
    // bring the row back from `on`.
    const auto switchOff = [&device](std::initializer_list<size_t> rows) {
        for (const size_t row : rows) {
            device.paperTypes[row].on = 0;
            device.enabledMedia.AssignRow(row, false);
        }
    };
    if (device.enabled.has(FlagId::RoughNamedBond)) switchOff({15});
    if (device.enabled.has(FlagId::ThinNamedPlain)) switchOff({52});
    if (device.enabled.has(FlagId::NumberedHeavyPaperNames)) switchOff({74, 84, 90});
    // Runs last, so a row with `shown` at 0 that was in the kept set is offered even if the steps
    // above left it out.
    for (size_t row = 0; row < std::size(device.paperTypes); ++row) {
        if (device.paperTypes[row].shown == 0 && kept.hasRow(row)) device.enabledMedia.AssignRow(row, true);
    }
}

void ApplyTrayInformation(const DriverContext& context, const DeviceInformationRecord& answers, DeviceRecord& device) {
    // A copy taken before anything changes the set, as RebuildEnabledMedia needs the earlier
    // choice.
    const MediaSet kept = device.enabledMedia;
    if (device.functions.has(DeviceFunction::OnlyLoadedPaper)) device.enabledMedia = {};
    ResetRows(device);
    FillReportedTrays(context, answers, device);
    NameRows(context, answers, device);
    RebuildEnabledMedia(device, kept);
    device.sourceInfoFetched = 1;
    device.reserved17124 = 0;
    device.sourceInfoEdited = 0;
}

}  // namespace velmo
