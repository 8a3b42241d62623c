/*
 * Follows a device's report on its trays into the rows that describe the printer's paper sources,
 * and on into the user's registry store. The earlier tests fill a DeviceInformationRecord by hand
 * and apply it to a DeviceRecord; the later ones let a scripted device answer and go through
 * PCConfiguration, which fetches, stores and refreshes. A tray finds its row by its name and the
 * fitted feed units, and its state by its id. The scripted device answers while it is alive, so
 * where a test creates it matters.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/Library.h"
#include "base/Registry.h"
#include "context/messages/MessageTable.h"
#include "device/PdlRegistry.h"
#include "device/ScriptedDevice.h"
#include "device/source/PaperSourceInfoList.h"
#include "devinfo/ApplyDeviceAnswers.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/PCConfiguration.h"
#include "devinfo/PaperSourceRows.h"
#include "devinfo/SourcePrinter.h"
#include "support/PageWindow.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using device::ScriptedDevice;

// Two trays: the stack bypass, half full, and drawer 1, which holds paper but is not ready. Both hold A4.
constexpr std::string_view kTrays =
    "\\Printer.Velmo.Qox.Device.TrayInfo2_Binary:Data = bytes 02 00 00 00 0C 53 74 61 63 6B 20 42 79 70 61 73 73 02 "
    "01 64 00 00 00 00 64 01 00 00 08 44 72 61 77 65 72 20 31 01 01 65 00 00 00 02 26\n"
    "\\Printer.Velmo.Qox.Device.MediaState_Binary:Data = bytes 02 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 01 32 "
    "00 00 00 02 00 00 01 00 00 00 00 00 00 00 00 00 02 FE 00\n"
    "tqla 2002 = Bypass tray\n";

/// The colour device with these two trays in place of its own.
std::string DeviceWithTrays() {
    std::string text(device::ColourDeviceDescription());
    for (const std::string_view path :
         {"\\Printer.Velmo.Qox.Device.TrayInfo2", "\\Printer.Velmo.Qox.Device.MediaState"}) {
        // Cuts from the path up to, but not including, the newline, which leaves an empty line.
        // Both paths must occur in the colour device's description: if one were missing, `erase`
        // would throw for a start beyond the text.
        const size_t begin = text.find(path);
        text.erase(begin, text.find('\n', begin) - begin);
    }
    return text + std::string(kTrays);
}

// The id links a tray to its medium state, whose first value repeats it. The units in `items` stay
// empty here; the retrieval test adds them, as the feed options depend on them.
UnitDescription Tray(uint32_t id, std::string_view name) {
    UnitDescription tray{.id = id};
    SetFieldText(tray.name, name);
    return tray;
}

TEST_CASE("a tray's name gives its position, after the envelope feeder and the option cassettes") {
    // `envelopes` tells whether an envelope feeder is fitted and `cassettes` which option
    // cassettes are; both shift the positions behind them. An empty position means that the name
    // is not recognised.
    struct Case {
        std::string_view name;
        bool envelopes;
        FeedOption cassettes;
        std::optional<size_t> position;
    };
    // An envelope feeder moves Drawer 1 from 1 to 2. The deck cases fit 2, plus 1 for the feeder,
    // plus the number of option cassettes: 2+1+2 and 2+0+3 both give 5, and Deck2 is one further,
    // 2+1+0+1 = 4. CASSETTE5 and Drawer 6 share position 6, and a name in the wrong case has none.
    const Case cases[] = {
        {"Stack Bypass", true, FeedOption::None, 0}, {"Drawer 1", false, FeedOption::None, 1},
        {"Drawer 1", true, FeedOption::None, 2},     {"CASSETTE5", true, FeedOption::None, 6},
        {"Drawer 6", true, FeedOption::None, 6},     {"ENVELOPE", true, FeedOption::None, 1},
        {"Deck2", true, FeedOption::None, 4},        {"DECK", true, FeedOption::Cassettes2, 5},
        {"DECK", false, FeedOption::Pedestal3, 5},   {"drawer 1", false, FeedOption::None, std::nullopt},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        CHECK(TrayPosition(c.name, c.envelopes, c.cassettes) == c.position);
    }
}

TEST_CASE("paper levels and source states read as users say them, and any other value as unknown") {
    const SourcePrinter printer(true);
    const DriverContext& context = *printer.context;
    // The values sit on the edges of the ranges: 1 to 100 are percentages, 0 is empty and -3 means
    // loaded without an amount. 101 and -2 lie just outside, and 0xFFFF is 65535 in this signed
    // type, not -1.
    const struct {
        int32_t level;
        std::wstring_view text;
    } levels[] = {{-3, L"Paper loaded"}, {0, L"Empty"},    {1, L"1%"},          {100, L"100%"},
                  {101, L"Unknown"},     {-2, L"Unknown"}, {0xFFFF, L"Unknown"}};
    for (const auto& c : levels) {
        CAPTURE(c.level);
        CHECK(FormatPaperLevelText(context, c.level) == c.text);
    }
    CHECK(FormatSourceStateText(context, 1) == L"Enabled on the device");
    CHECK(FormatSourceStateText(context, 0) == L"Disabled on the device");
    CHECK(FormatSourceStateText(context, 0xFFFF) == L"Unknown");
}

TEST_CASE("the reported trays fill the rows of the printer's paper sources") {
    SourcePrinter printer(true);
    DeviceRecord& device = printer.device();
    DeviceInformationRecord answers;
    answers.trays.count = 4;
    answers.trays.rows[0] = Tray(7, "Stack Bypass");
    answers.trays.rows[1] = Tray(8, "Drawer 1");
    answers.trays.rows[2] = Tray(9, "Drawer2");
    // A name without a position. It must not claim a row, which is why the fourth row is checked
    // to be empty below.
    answers.trays.rows[3] = Tray(10, "Somewhere");
    answers.mediumStates.count = 3;
    // The values are the tray's id, its level, whether its size is fixed (1) or not (2), and the
    // paper. {7, 50, 1, 2} thus gives the bypass 50 percent, a fixed size and A4. In the third row
    // 101 is no valid level and 999 no known paper, so both end as unknown.
    answers.mediumStates.rows[0].values = {7, 50, 1, 2};
    answers.mediumStates.rows[1].values = {8, 254, 2, 2};
    answers.mediumStates.rows[2].values = {9, 101, 1, 999};
    SetFieldText(answers.trayNames[0], "Bypass tray");
    // Longer than the row keeps: the first 17 characters remain, "Upper drawer, the".
    SetFieldText(answers.trayNames[1], "Upper drawer, the long name");
    // Drawer 1 is reported by the device as its base cassette 1.
    answers.componentState.states.count = 1;
    answers.componentState.states.rows[0] = 0x110065;

    ApplyTrayInformation(*printer.context, answers, device);
    const TrayStatus& bypass = device.sourceInfo[0];
    CHECK(bypass.source == PaperSource::StackBypass);
    CHECK(FieldText(bypass.trayName) == "Bypass tray");
    CHECK(bypass.level == 50);
    CHECK(bypass.fixedSize == TraySize::Fixed);
    CHECK(bypass.paper == PaperCode::A4);
    CHECK(bypass.media == MediaId::NotLoaded);
    // 0 says that the row has a source which the component states do not list; drawer 1, which
    // they do list, gets 1. A row without a source holds 0xFFFF, as the fourth one shows.
    CHECK(bypass.listedByDevice == 0);
    const TrayStatus& drawer1 = device.sourceInfo[1];
    CHECK(drawer1.source == PaperSource::Drawer1);
    CHECK(FieldText(drawer1.trayName) == "Upper drawer, the");
    // The reported 254 is not a percentage but stands for a tray that holds paper in an unknown
    // amount.
    CHECK(drawer1.level == TrayStatus::kLevelNotEmpty);
    CHECK(drawer1.fixedSize == TraySize::NotFixed);
    CHECK(drawer1.listedByDevice == 1);
    const TrayStatus& drawer2 = device.sourceInfo[2];
    CHECK(drawer2.source == PaperSource::Drawer2);
    CHECK(drawer2.level == TrayStatus::kLevelUnknown);
    CHECK(drawer2.paper == PaperCode{});
    CHECK(device.sourceInfo[3].sourceName[0] == L'\0');
    CHECK(device.sourceInfo[3].listedByDevice == 0xFFFF);
    CHECK(device.sourceInfoFetched == 1);

    // Without a stack bypass every tray moves up a row, and the bypass's falls away.
    device.feed.stackBypass.option = FeedOption::None;
    // The same answers are applied again over the filled rows, so rows are worked out anew from
    // the current feed options and not merely added to.
    ApplyTrayInformation(*printer.context, answers, device);
    CHECK(device.sourceInfo[0].source == PaperSource::Drawer1);
    CHECK(device.sourceInfo[0].level == TrayStatus::kLevelNotEmpty);

    // An envelope feeder comes before the drawers and takes the envelope's name; the drawers take the names after it.
    device.feed.stackBypass.option = FeedOption::Fitted;
    device.feed.envelopeFeeder.option = FeedOption::Fitted;
    // Takes the place of the tray that had no position. No medium state carries the id 11, so this
    // tray brings a name but no level.
    answers.trays.rows[3] = Tray(11, "ENVELOPE");
    SetFieldText(answers.envelopeName, "Envelopes");
    ApplyTrayInformation(*printer.context, answers, device);
    CHECK(FieldText(device.sourceInfo[1].trayName) == "Envelopes");
    // Drawer 1 is now in the third row and still has the second tray name. The names follow the
    // drawers, not the row numbers, and the envelope feeder draws on a field of its own.
    CHECK(FieldText(device.sourceInfo[2].trayName) == "Upper drawer, the");
}

TEST_CASE("the media offered are those that are on, less those that the device names otherwise") {
    DeviceRecord device{};
    // Everything starts switched on, so a medium missing afterwards was removed for a reason set
    // up here: row 3 by its own slot, rows 15 and 52 by the two flags.
    for (PaperTypeSlot& slot : device.paperTypes) slot.on = 1;
    device.paperTypes[3].on = 0;
    device.enabled.Set({FlagId::RoughNamedBond, FlagId::ThinNamedPlain});
    RebuildEnabledMedia(device, MediaSet{});
    CHECK(device.enabledMedia.hasRow(0));
    CHECK_FALSE(device.enabledMedia.hasRow(3));
    CHECK_FALSE(device.enabledMedia.hasRow(15));
    CHECK_FALSE(device.enabledMedia.hasRow(52));
    // The rebuild also switches off the slot itself, so the change reaches the paper types and not
    // just the set of enabled media.
    CHECK(device.paperTypes[52].on == 0);
    CHECK(device.enabledMedia.hasRow(74));
}

TEST_CASE("a printer with more paper sources than rows fills every row and no more") {
    SourcePrinter printer(true);
    DeviceRecord& device = printer.device();
    // Feed units are piled up until the printer has more sources than the record has rows.
    device.feed.basicTray.option = FeedOption::BaseDecks2Cassettes2;
    device.feed.optionCassette.option = FeedOption::Cassettes4;
    device.feed.optionDeck.option = FeedOption::PodDecks3;
    device.feed.envelopeFeeder.option = FeedOption::Fitted;
    std::vector<PaperSource> sources = ListPaperSources(device);
    // These two are ways of choosing a source and not trays, and they get no row; without removing
    // them the comparison by index below would be shifted.
    std::erase_if(sources,
                  [](PaperSource source) { return source == PaperSource::Auto || source == PaperSource::ByPaperType; });
    // Guards the premise: should the list ever fit into the rows, the test would pass without
    // trying the limit.
    REQUIRE(sources.size() > std::size(device.sourceInfo));

    // A recognisable pattern in the field behind the rows. One row written too many would change
    // it.
    const SYSTEMTIME stamp{2026, 12, 2, 29, 10, 20, 30, 250};
    device.sourceInfoTime = stamp;
    // The answers are empty, so the sources and their names below come from the printer's own feed
    // units and not from the device.
    ApplyTrayInformation(*printer.context, DeviceInformationRecord{}, device);
    // What follows the rows in the record is left alone.
    CHECK(std::memcmp(&device.sourceInfoTime, &stamp, sizeof(stamp)) == 0);
    for (size_t row = 0; row < std::size(device.sourceInfo); ++row) {
        CAPTURE(row);
        CHECK(device.sourceInfo[row].source == sources[row]);
        CHECK(device.sourceInfo[row].sourceName[0] != L'\0');
    }
}

TEST_CASE("the paper sources are fetched over either route and kept for the user with their time") {
    // True goes over the bidirectional channel, false over the other route; the expected rows are
    // the same for both.
    for (const bool bidi : {true, false}) {
        CAPTURE(bidi);
        SourcePrinter printer(bidi);
        DeviceRecord& device = printer.device();
        const ScriptedDevice scripted(DeviceWithTrays());
        DeviceQueryStatus status;
        REQUIRE(printer.configuration.FetchPaperSourceInfo(status));
        CHECK(device.sourceInfo[0].level == 50);
        CHECK(device.sourceInfo[0].paper == PaperCode::A4);
        // The device reports 254 for this drawer, which comes out as "not empty" in place of a
        // percentage.
        CHECK(device.sourceInfo[1].level == TrayStatus::kLevelNotEmpty);
        CHECK(device.sourceInfo[1].fixedSize == TraySize::NotFixed);
        // The trays' names come by the device's control protocol, through the module as well.
        CHECK(FieldText(device.sourceInfo[0].trayName) == "Bypass tray");

        const SYSTEMTIME stamp{2026, 12, 2, 29, 10, 20, 30, 250};
        REQUIRE(printer.configuration.WritePaperSourceInfoStore(device.sourceInfo, stamp));
        // Written a second time on purpose: the values are replaced under their own names, so the
        // count at the end is still 2.
        REQUIRE(printer.configuration.WritePaperSourceInfoStore(device.sourceInfo, stamp));
        // The store is found by the PDL code, the printer's name and a fixed subkey under the
        // current user, so another printer's rows are kept apart.
        const auto path =
            BuildPdlKeyPath(printer.context->driverData().pdl.code, printer.printer.name(), tray_cache::kSubKey);
        const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, path.value());
        // Literal sizes pin the stored layout. A change to TrayStatus or to the number of rows
        // shows up here, and would mean that blocks stored earlier no longer match. The 16 bytes
        // of the time are the eight 16-bit fields of SYSTEMTIME.
        CHECK(key.ReadBytes(tray_cache::kRows).value().size() == 2010);
        CHECK(key.ReadBytes(tray_cache::kTime).value().size() == 16);
        DWORD values = 0;
        // The eighth argument receives the number of values in the key; the rest is not wanted.
        RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr, nullptr,
                         nullptr, nullptr);
        CHECK(values == 2);
    }
}

TEST_CASE("the answers of a retrieval fill the paper-source rows once the feed units are known") {
    SourcePrinter printer(true);
    DeviceRecord& device = printer.device();
    device.shown.Set(ShownFlagId::PaperSourceDetails);
    // Cleared first, so that the 1 checked after the call must come from it.
    device.sourceInfoFetched = 0;
    auto answers = std::make_unique<DeviceInformationRecord>();
    // A stack bypass (unit 7) and drawer 1.
    answers->trays.count = 2;
    answers->trays.rows[0] = Tray(7, "Stack Bypass");
    // The units in `items` decide which feed options count as fitted: unit 7 stands for the stack
    // bypass and 101 for drawer 1. The feed options have to be settled before the rows, as a
    // tray's position depends on them.
    answers->trays.rows[0].items = {.count = 1, .rows = {7}};
    answers->trays.rows[1] = Tray(8, "Drawer 1");
    answers->trays.rows[1].items = {.count = 1, .rows = {101}};
    answers->mediumStates.count = 2;
    answers->mediumStates.rows[0].values = {7, 50, 1, 2};
    answers->mediumStates.rows[1].values = {8, 254, 2, 2};
    ApplyDeviceAnswers(printer.context->productClass(), *answers, {}, device, printer.context.get());
    CHECK(device.feed.stackBypass.option == FeedOption::Fitted);
    CHECK(device.sourceInfo[0].source == PaperSource::StackBypass);
    CHECK(device.sourceInfo[0].level == 50);
    CHECK(device.sourceInfo[1].level == TrayStatus::kLevelNotEmpty);
    CHECK(device.sourceInfoFetched == 1);

    // Without a stack bypass among the units, drawer 1 takes the first row.
    answers->trays.rows[0].items = {};
    ApplyDeviceAnswers(printer.context->productClass(), *answers, {}, device, printer.context.get());
    CHECK(device.feed.stackBypass.option == FeedOption::None);
    CHECK(device.sourceInfo[0].source == PaperSource::Drawer1);
    CHECK(device.sourceInfo[0].level == TrayStatus::kLevelNotEmpty);
}

TEST_CASE("without a device the paper sources keep what they had, and a refresh without a window asks nothing") {
    SourcePrinter printer(false);
    DeviceRecord& device = printer.device();
    // A level that the fetch must not touch: a failed fetch leaves the old rows as they were
    // instead of clearing them.
    device.sourceInfo[0].level = 40;
    DeviceQueryStatus status;
    CHECK_FALSE(printer.configuration.FetchPaperSourceInfo(status));
    CHECK(device.sourceInfo[0].level == 40);
    // Nor over the channel, which brings no answer without a device.
    SourcePrinter channel(true);
    channel.device().sourceInfo[0].level = 40;
    CHECK_FALSE(channel.configuration.FetchPaperSourceInfo(status));
    CHECK(channel.device().sourceInfo[0].level == 40);
    // From here on a device would answer with 50 for this row. The level staying at 40 therefore
    // shows that the missing window, not a missing device, stopped the refresh.
    const ScriptedDevice scripted(DeviceWithTrays());
    CHECK_FALSE(printer.configuration.RefreshPaperSourceInfo(nullptr, false));
    CHECK(device.sourceInfo[0].level == 40);
}

TEST_CASE(
    "a refresh of the paper sources asks first, keeps what the device reports for the user and tells the outcome") {
    SourcePrinter printer(false, kDeviceSheetRequest);
    const DeviceRecord& device = printer.device();
    const ScriptedDevice scripted(DeviceWithTrays());
    const ScriptedMessages messages;
    const auto path =
        BuildPdlKeyPath(printer.context->driverData().pdl.code, printer.printer.name(), tray_cache::kSubKey).value();
    // Opens the key afresh on each call, so it reports the state of the registry at that moment;
    // the result is empty while nothing has been stored.
    const auto stored = [&path] { return RegistryKey::Open(HKEY_CURRENT_USER, path).ReadBytes(tray_cache::kRows); };
    const auto textOf = [&](MessageId id) { return printer.context->text(FindMessageRow(id)->text); };

    // Declined: nothing asked, nothing kept.
    messages.answer = IDNO;
    CHECK_FALSE(printer.configuration.RefreshPaperSourceInfo(GetDesktopWindow(), true));
    REQUIRE(messages.shown.size() == 1);
    CHECK(messages.shown[0].text == textOf(MessageId::ConfirmGetDeviceStatus));
    CHECK_FALSE(stored());

    messages.shown.clear();
    messages.answer = IDYES;
    CHECK(printer.configuration.RefreshPaperSourceInfo(GetDesktopWindow(), true));
    // The question comes first and the outcome second, so the message about success is at index 1.
    REQUIRE(messages.shown.size() == 2);
    CHECK(messages.shown[1].text == textOf(MessageId::DeviceStatusReceived));
    const auto rows = stored();
    REQUIRE(rows);
    REQUIRE(rows->size() == 2010);
    // The stored block is the rows one after another, so the first TrayStatus is read from its
    // start.
    const auto first = LoadAt<TrayStatus>(*rows).value();
    CHECK(first.level == 50);
    CHECK(first.paper == PaperCode::A4);
    CHECK(FieldText(first.trayName) == "Bypass tray");
    const auto stamp = RegistryKey::Open(HKEY_CURRENT_USER, path).ReadBytes(tray_cache::kTime);
    REQUIRE(stamp);
    // The record and the store must carry the same time, so the refresh takes it once and uses it
    // for both.
    CHECK(std::memcmp(stamp->data(), &device.sourceInfoTime, sizeof(SYSTEMTIME)) == 0);

    // Without the question no message is shown and no success reported, yet the rows are kept all the same.
    DeleteRegistryKey(HKEY_CURRENT_USER, path);
    messages.shown.clear();
    // False here does not mean that nothing happened, so a caller cannot use this result to tell
    // whether the store was updated.
    CHECK_FALSE(printer.configuration.RefreshPaperSourceInfo(GetDesktopWindow(), false));
    CHECK(messages.shown.empty());
    CHECK(stored());
}

}  // namespace
}  // namespace velmo
