/*
 * Follows the device's media, their weights and the media in its trays on their way into the
 * driver. Small tables cover the conversion of a media entry, the age of an answer, the mapping of
 * trays and the name a device is asked by. The other tests run a whole fetch or weight refresh
 * against a ScriptedDevice, which answers while it is in scope, and then compare the media store,
 * the catalog and the device record. Two of them repeat with bidi on and off, since both routes
 * must end in the same state.
 */
#include <cstring>
#include <memory>
#include <string>

#include "base/Text.h"
#include "device/ScriptedDevice.h"
#include "device/media/DeviceMediaStore.h"
#include "device/media/PaperTypeTable.h"
#include "device/source/PaperSourceInfoList.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/DeviceMediaInformation.h"
#include "devinfo/DeviceText.h"
#include "devinfo/MediaCatalog.h"
#include "devinfo/PCConfiguration.h"
#include "devinfo/SourcePrinter.h"
#include "ids/PaperSource.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using device::ScriptedDevice;

// A medium without a row in the driver's table makes value() throw, so the test ends there instead
// of reading some other slot.
size_t SlotOf(MediaId media) {
    return FindPaperTypeIndex(media).value();
}

TEST_CASE("a device's media entry keeps its weight, kind, class, colour and attribute in the driver's row") {
    // Both IDs have bits set above the low 16, which the row's key must drop: 0x10005 becomes
    // brand 5 and 0x20021 becomes medium 0x21.
    MediaInfoRow entry{.brandId = 0x10005, .mediaId = 0x20021, .nameCodeSet = 3};
    entry.values[0] = 210;
    entry.values[1] = 2;  // one side coated
    entry.values[2] = 2;  // tab paper
    entry.values[3] = 13;
    entry.values[4] = 99;
    entry.values[23] = 15;
    // The name fills its 112 characters without a terminator, and the bytes behind it carry
    // further fields: a double at 112, then extraLong at 120, extraShort at 124 and extraByte at
    // 126. A small number in the first byte of each is its whole value in little-endian order.
    std::memset(entry.name.data(), 'n', 112);
    const double real = 1.5;
    std::memcpy(entry.name.data() + 112, &real, sizeof(real));
    entry.name[120] = 7;
    entry.name[124] = 9;
    entry.name[126] = 4;

    const DeviceMediaRow row = MakeDeviceMediaRows(std::span(&entry, 1)).at(0);
    CHECK(row.key == MediaChoice{BrandId{5}, MediaId{0x21}});
    CHECK(row.weight == 210);
    CHECK(row.material == Material::OneSideCoated);
    CHECK(row.kind == MediaKind::Tab);
    CHECK(row.color == MediaColor::Translucent);
    CHECK(row.attribute == 15);
    CHECK(std::string_view(row.name, 112) == std::string(112, 'n'));
    // Packed fields, read by value.
    const double extraReal = row.extraReal;
    const uint32_t extraLong = row.extraLong;
    CHECK(extraReal == 1.5);
    CHECK(extraLong == 7);
    CHECK(row.extraShort == 9);
    CHECK(row.extraByte == 4);
}

TEST_CASE("the newest media list decides the answer's age, else the newest tray list") {
    struct Case {
        bool media1, media12, media13, trays12, trays13;
        MediaAnswerVersion version;
    };
    // Media lists are tried first, from the newest to the oldest, so with the 1.2 media list
    // filled the 1.3 tray list does not count and the answer is V1_2. The tray lists decide when
    // there is no media list at all, and an answer with nothing in it counts as V1.
    const Case cases[] = {
        {true, true, true, false, false, MediaAnswerVersion::V1_3},
        {true, true, false, false, true, MediaAnswerVersion::V1_2},
        {true, false, false, true, true, MediaAnswerVersion::V1},
        {false, false, false, true, true, MediaAnswerVersion::V1_3},
        {false, false, false, true, false, MediaAnswerVersion::V1_2},
        {false, false, false, false, false, MediaAnswerVersion::V1},
    };
    for (const Case& c : cases) {
        MediaInformationRecord answer;
        // One default entry is enough, since what counts is whether a list has entries and not
        // what they say.
        if (c.media1) answer.mediaInfo.emplace_back();
        if (c.media12) answer.mediaInfo1_2.emplace_back();
        if (c.media13) answer.mediaInfo1_3.emplace_back();
        if (c.trays12) answer.inputBinMedia2.emplace_back();
        if (c.trays13) answer.inputBinMedia3.emplace_back();
        CHECK(ChooseMediaAnswerVersion(answer) == c.version);
    }
}

TEST_CASE("a described tray stands for the first of its units that the printer has") {
    const SourcePrinter printer(true);
    CappedList<UnitDescription, 16> trays;
    trays.count = 2;
    // The units are tried in their order. 999 and 0 lead to no source of this printer, so tray 3
    // is decided by 101 and becomes Drawer1.
    trays.rows[0] = {.id = 3, .items = {.count = 3, .rows = {999, 0, 101}}};
    trays.rows[1] = {.id = 4, .items = {.count = 1, .rows = {7}}};
    // The array has room for 16 rows, of which the two filled ones are passed on. Tray 5 is not
    // among them and so maps to None.
    const std::span listed = std::span(trays.rows).first(2);
    const ProductClass productClass = printer.context->productClass();
    CHECK(MapDeviceTrayToSourceKey(3, listed, productClass, printer.device()) == PaperSource::Drawer1);
    CHECK(MapDeviceTrayToSourceKey(4, listed, productClass, printer.device()) == PaperSource::StackBypass);
    CHECK(MapDeviceTrayToSourceKey(5, listed, productClass, printer.device()) == PaperSource::None);
}

TEST_CASE("the device's media, their weights and the trays' media are fetched over either route") {
    for (const bool bidi : {true, false}) {
        CAPTURE(bidi);
        SourcePrinter printer(bidi);
        DeviceRecord& device = printer.device();
        // This has to exist before the fetch and outlive it, because the device stops answering
        // when the object is destroyed.
        const ScriptedDevice scripted(device::ColourDeviceDescription());
        REQUIRE(printer.configuration.GetDeviceMediaInformation(nullptr, std::nullopt, MediaFetchMode::Interactive,
                                                                false, false));

        // The list is the user's.
        CHECK_FALSE(printer.store().IsMediaCacheStale());
        const MediaCatalog catalog(*printer.context);
        const MediaRows rows = catalog.deviceRows();
        REQUIRE(rows.size() == 2);
        CHECK(rows[0].key == MediaChoice{BrandId{1}, MediaId{0x15}});
        CHECK(FieldText(rows[0].name) == "Plain");
        CHECK(rows[0].weight == 80);
        CHECK(rows[1].weight == 160);
        CHECK(printer.store().GetBrandMediaCharset() == 3);

        // Code 3 is plain paper; code 2 is not one of the driver's.
        const auto weights = printer.store().ReadBuiltInMediaWeights(device.resetTime);
        REQUIRE(weights);
        CHECK(weights->weights[SlotOf(MediaId::Plain)] == 82);
        CHECK(weights->weights[SlotOf(MediaId::Thin)] == BuiltInMediaWeights::kNoWeight);
        // The weight has to agree in three places: the store, the device record's slot and the
        // catalog's row for the built-in medium.
        CHECK(device.paperTypes[SlotOf(MediaId::Plain)].referenceWeight == 82);
        CHECK(catalog.FindRow({BrandId::BuiltIn, MediaId::Plain}).value().weight == 82);

        // The device's tray 1 is drawer 1, with the driver's medium of code 90; tray 2 is drawer 2, with a medium of
        // the device.
        const TrayStatus* drawer = printer.RowOf(PaperSource::Drawer1);
        REQUIRE(drawer != nullptr);
        CHECK(drawer->medium() == MediaChoice{BrandId::BuiltIn, MediaId::OneSideCoated7});
        const TrayStatus* drawer2 = printer.RowOf(PaperSource::Drawer2);
        REQUIRE(drawer2 != nullptr);
        CHECK(drawer2->medium() == MediaChoice{BrandId{1}, MediaId{0x15}});
        CHECK(device.functions.has(DeviceFunction::DeviceMediaInTray));
        CHECK(device.sourceInfoFetched == 1);

        // Taking the change also clears it: the first call reports the new list, and the second
        // finds nothing left to report.
        CHECK(printer.configuration.TakeMediaListChange());
        CHECK_FALSE(printer.configuration.TakeMediaListChange());
        CHECK(scripted.leftBound() == 0);
    }
}

TEST_CASE("a retrieval keeps the device's media for the printer and gives it a media library") {
    SourcePrinter printer(true);
    DeviceRecord& device = printer.device();
    // The flags start as the opposite of the expected result, library off and paper name on, with
    // neither hidden, so the checks below can pass only if the retrieval changed them.
    device.hidden.Clear({FlagId::MediaLibrary, FlagId::PaperName});
    device.enabled.Clear(FlagId::MediaLibrary);
    device.enabled.Set(FlagId::PaperName);
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    REQUIRE(printer.configuration.GetDeviceMediaInformation(nullptr, std::nullopt, MediaFetchMode::Retrieval, false,
                                                            false));
    const auto list = printer.store().ReadBrandMediaList();
    REQUIRE(list);
    // In this mode the list is marked as the printer's, whereas the interactive fetch leaves the
    // user's. A retrieval also leaves no change to be taken, as the last check shows.
    CHECK(list->fromPrinter);
    CHECK(list->rows.size() == 2);
    CHECK(device.enabled.has(FlagId::MediaLibrary));
    CHECK_FALSE(device.enabled.has(FlagId::PaperName));
    CHECK_FALSE(printer.configuration.TakeMediaListChange());
}

TEST_CASE("a media fetch asks by a port's name only for a parallel port named without a window") {
    // Any window that is not null will do as the owner, and the desktop's is always at hand.
    const HWND owner = GetDesktopWindow();
    // Without a port the printer's own name is used, with or without a window, as long as it has
    // at most 259 characters; at 260 there is no name to ask by.
    const std::wstring longest(259, L'p');
    const std::wstring tooLong(260, L'p');
    struct Case {
        HWND owner;
        std::optional<std::wstring_view> port;
        std::wstring_view printer;
        std::optional<std::wstring> name;
    };
    // LPT1: to LPT3: are accepted exactly as spelt, so lower case, a missing colon or a trailing
    // space gives no name. With such a port the length of the printer's name no longer matters. An
    // empty port is not the same as no port: it is refused, while nullopt falls back on the
    // printer's name.
    const Case cases[] = {
        {nullptr, std::nullopt, L"Office", L"Office"},
        {owner, std::nullopt, L"Office", L"Office"},
        {nullptr, std::nullopt, longest, longest},
        {nullptr, std::nullopt, tooLong, std::nullopt},
        {nullptr, L"LPT1:", L"Office", L"LPT1:"},
        {nullptr, L"LPT2:", tooLong, L"LPT2:"},
        {nullptr, L"LPT3:", L"Office", L"LPT3:"},
        {owner, L"LPT2:", L"Office", std::nullopt},
        {nullptr, L"LPT4:", L"Office", std::nullopt},
        {nullptr, L"lpt1:", L"Office", std::nullopt},
        {nullptr, L"LPT1", L"Office", std::nullopt},
        {nullptr, L"LPT1: ", L"Office", std::nullopt},
        {nullptr, L"IPV4_192.168.0.5", L"Office", std::nullopt},
        {nullptr, L"", L"Office", std::nullopt},
    };
    for (const Case& c : cases) {
        CAPTURE(&c - cases);
        CHECK(MediaQueryName(c.owner, c.port, c.printer) == c.name);
    }

    // The device of a port that the fetch refuses is not asked, and the list is not touched.
    SourcePrinter printer(true);
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    for (const std::wstring_view port : {L"IPV4_192.168.0.5", L"LPT9:"}) {
        CHECK_FALSE(
            printer.configuration.GetDeviceMediaInformation(nullptr, port, MediaFetchMode::Interactive, true, false));
    }
    CHECK_FALSE(
        printer.configuration.GetDeviceMediaInformation(owner, L"LPT2:", MediaFetchMode::Interactive, true, false));
    // The weight refresh keeps to the same rule for a port named with a window, and so sends
    // nothing either.
    printer.configuration.RefreshMediaWeights(owner, L"LPT2:");
    // The empty request log shows that the refusals come before the device is asked and are not
    // failed answers.
    CHECK(scripted.requests().empty());
    CHECK(MediaCatalog(*printer.context).deviceRows().empty());
    // The same port without a window goes through, so it was the window that caused the refusal
    // above.
    REQUIRE(
        printer.configuration.GetDeviceMediaInformation(nullptr, L"LPT2:", MediaFetchMode::Interactive, true, false));
    CHECK(MediaCatalog(*printer.context).deviceRows().size() == 2);
}

TEST_CASE("without a device a media fetch fails and keeps the former list, weights and trays") {
    for (const bool bidi : {true, false}) {
        CAPTURE(bidi);
        SourcePrinter printer(bidi);
        DeviceRecord& device = printer.device();
        {
            // This fetch fills the list, the weights and the trays. The end of the block takes the
            // device away, so that the next fetch finds none.
            const ScriptedDevice scripted(device::ColourDeviceDescription());
            REQUIRE(printer.configuration.GetDeviceMediaInformation(nullptr, std::nullopt, MediaFetchMode::Interactive,
                                                                    true, false));
        }
        const int16_t weight = device.paperTypes[SlotOf(MediaId::Plain)].referenceWeight;
        // The tray rows are copied as bytes, so that the comparison at the end notices a change in
        // any field of them.
        PaperSourceInfoBlock rows;
        std::memcpy(rows, device.sourceInfo, sizeof(rows));
        CHECK_FALSE(printer.configuration.GetDeviceMediaInformation(nullptr, std::nullopt, MediaFetchMode::Interactive,
                                                                    false, false));
        // The refresh returns no result to check, so its effect is judged by the weight, which
        // must stay what it was.
        printer.configuration.RefreshMediaWeights(nullptr, std::nullopt);
        CHECK(printer.store().ReadBrandMediaList().value().rows.size() == 2);
        CHECK(device.paperTypes[SlotOf(MediaId::Plain)].referenceWeight == weight);
        CHECK(std::memcmp(rows, device.sourceInfo, sizeof(rows)) == 0);
    }
}

TEST_CASE("a media fetch puts the trays' media on the rows that the user sees, which the printer's record may lack") {
    // A former refresh left the user's copy, newer than the printer's record, which a user cannot store.
    SourcePrinter printer(true);
    DeviceRecord& device = printer.device();
    // The row goes to the user's store with the present time, while the device record is emptied
    // and given an old one, so the store's copy is the newer.
    PaperSourceInfoBlock seen{};
    SetFieldText(seen[0].sourceName, L"Drawer 1");
    seen[0].source = PaperSource::Drawer1;
    seen[0].paper = PaperCode::A4;
    seen[0].level = 50;
    SYSTEMTIME now{};
    GetSystemTime(&now);
    REQUIRE(printer.configuration.WritePaperSourceInfoStore(seen, now));
    // Once the device record is cleared, the A4 and the level of 50 expected below have to come
    // from the user's copy.
    std::memset(device.sourceInfo, 0, sizeof(device.sourceInfo));
    // The third field of SYSTEMTIME is the day of the week and the fourth the day of the month.
    device.sourceInfoTime = {2020, 1, 3, 1, 0, 0, 0, 0};

    const ScriptedDevice scripted(device::ColourDeviceDescription());
    REQUIRE(printer.configuration.GetDeviceMediaInformation(nullptr, std::nullopt, MediaFetchMode::Interactive, true,
                                                            false));
    const TrayStatusRows rows = ReadTrayStatus(printer.context->core(), device);
    const TrayStatus* drawer = FindTrayStatus(rows, PaperSource::Drawer1);
    REQUIRE(drawer != nullptr);
    // Paper and level are the user's row and the medium is the device's answer: the fetch sets the
    // medium and leaves the rest of the row alone.
    CHECK(drawer->paper == PaperCode::A4);
    CHECK(drawer->level == 50);
    CHECK(drawer->medium() == MediaChoice{BrandId::BuiltIn, MediaId::OneSideCoated7});
}

TEST_CASE("a weight refresh asks only for the weights and keeps them with the time of the fetch") {
    SourcePrinter printer(false);
    DeviceRecord& device = printer.device();
    const ScriptedDevice scripted(device::ColourDeviceDescription());
    printer.configuration.RefreshMediaWeights(nullptr, std::nullopt);
    CHECK(device.paperTypes[SlotOf(MediaId::Plain)].referenceWeight == 82);
    CHECK(printer.store().ReadBuiltInMediaWeights(device.resetTime).value().weights[SlotOf(MediaId::Plain)] == 82);
    // A full fetch from this device would have left two media here.
    CHECK(printer.store().GetBrandMediaCount() == 0);
}

TEST_CASE("a device medium is named by the device in its own code page, and a medium it lacks as unknown") {
    SourcePrinter printer(false);
    DeviceMediaRow row{.key = {BrandId{5}, MediaId{0x21}}, .weight = 200};
    // C3 A4 is a single character in UTF-8, U+00E4. Read in a single-byte code page it would come
    // out as two.
    constexpr std::string_view kName = "Gl\xC3\xA4nzend 200";  // UTF-8
    // The copy brings no terminator; the name ends at the zeros that the row was initialised with.
    std::memcpy(row.name, kName.data(), kName.size());
    REQUIRE(printer.store().SaveDeviceMediaList(std::span(&row, 1), static_cast<uint32_t>(DeviceCharset::Utf8)));
    const MediaCatalog catalog(*printer.context);
    CHECK(catalog.GetBrandMediaDisplayName({BrandId{5}, MediaId{0x21}}) == L"Gl\u00E4nzend 200");
    // The brand is in the list but this medium is not, and a matching brand alone gives no name.
    CHECK(catalog.GetBrandMediaDisplayName({BrandId{5}, MediaId{0x22}}) == printer.context->text(text::MediaUnknown));
}

}  // namespace
}  // namespace velmo
