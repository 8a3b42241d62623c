#include "devicetype/ConsistencyRules.h"

#include <doctest/doctest.h>

#include <array>

#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "devicetype/UserPaperLimits.h"
#include "support/TestDevice.h"

namespace velmo {
namespace {

using Shown = ShownFlagId;

TEST_CASE("options go when what they depend on is missing") {
    DeviceRecord device = BareDevice();
    device.finishing = {Finishing::Staple, Finishing::SaddleStitch, Finishing::ForeTrimmer, Finishing::TopBottomTrimmer,
                        Finishing::PerfectBinding};
    device.functions = DeviceFunction::Duplex;
    device.accounts.departmentSkipMono = 1;
    device.installedTrays = OutputTrayBit::Inner;
    FixFunctionSettings(device);
    CHECK(device.finishing.word() == 0x87800);
    CHECK(device.accounts.departmentSkipMono == 1);

    device.functions = {};
    device.sizeClass = SizeClass::A4;
    device.kind = DeviceKind::Sfp;
    FixFunctionSettings(device);
    CHECK(device.finishing == Finishing::Staple);
    CHECK(device.accounts.departmentSkipMono == 0);
    CHECK(device.installedTrays.empty());
}

TEST_CASE("a value moves to a choice that is shown") {
    DeviceRecord device = BareDevice();
    device.sizeClass = SizeClass::A4;
    device.spoolMode = SpoolMode::AtHost;
    device.shown.Set({Shown::SizeClass, Shown::ColorClass, Shown::ColorClassMono, Shown::DeviceKindSfp,
                      Shown::SpoolSetting, Shown::SpoolDisabled, Shown::Puncher, Shown::Punch2Or4Holes,
                      Shown::Punch2Or3Holes});
    FixShownChoices(device);
    CHECK_FALSE(device.shown.has(Shown::SizeClass));
    CHECK(device.isA4Class());
    CHECK(device.isMono());
    CHECK(device.isMfp());  // its area is not shown
    CHECK(device.spoolMode == SpoolMode::Disabled);
    CHECK(device.punchKinds == PunchKind::TwoOrThreeHoles);

    device.spoolMode = SpoolMode{5};
    device.punchKinds = PunchKind::FourHoles;
    FixShownChoices(device);
    CHECK(device.spoolMode == SpoolMode{5});
    CHECK(device.punchKinds == PunchKind::FourHoles);

    // Once its area is shown, the device kind follows the one choice shown.
    device.shown.Set(Shown::DeviceKind);
    FixShownChoices(device);
    CHECK(device.shown.has(Shown::DeviceKind));
    CHECK(device.isSfp());
}

TEST_CASE("a fold unit that is not offered becomes the simplest that is") {
    struct Case {
        Shown offered;
        uint32_t before;
        uint32_t after;
    };
    for (const auto [offered, before, after] : {Case{Shown::ZFold, 0x1EC, 0x104},
                                                {Shown::CzFold, 0x4, 0xC},
                                                {Shown::MultiFoldNoHalf, 0xC, 0xCC},
                                                {Shown::MultiFold, 0xCC, 0xEC},
                                                {Shown::MultiFold, 0, 0}}) {
        DeviceRecord device = BareDevice();
        device.shown.Set({Shown::FoldUnit, offered});
        device.foldKinds = Flags<FoldKind>::FromWord(before);
        FixShownChoices(device);
        CHECK(device.foldKinds.word() == after);
    }
}

TEST_CASE("details follow their flags and the class") {
    DeviceRecord device = BareDevice();
    device.functions = DeviceFunction::StoreOnly;
    device.enabled.Set({FlagId::FinishingDefault, FlagId::Crease});
    device.details = {
        .trapping = DetailLevel::Complex, .finishingDefault = FinishingDefault::None, .crease = DetailMode::Mode4};
    device.dotSizes.basic[2] = {150, -1};
    device.dotSizes.detail[1].detailDots[6] = 17;
    DeviceRecord krv = device;

    FixDetailValues(ProductClass::Pcl6, device);
    CHECK(device.details.boxStore == BoxStore::Multiple);
    CHECK(device.details.trapping == DetailLevel::Off);
    CHECK(device.details.finishingDefault == FinishingDefault::Collate);
    CHECK(device.details.crease == DetailMode::Mode1);
    CHECK(StoredAt<std::array<uint8_t, 3>>(device, 11448) == std::array<uint8_t, 3>{1, 2, 1});
    CHECK(StoredAt<std::array<uint32_t, 4>>(device, 11500) == std::array<uint32_t, 4>{99, 99, 1, 1});
    CHECK(StoredAt<std::array<uint8_t, 3>>(device, 11537) == std::array<uint8_t, 3>{2, 16, 0});

    krv.productClass = ProductClass::TessaroKrv;
    FixDetailValues(krv.productClass, krv);
    CHECK(krv.details.finishingDefault == FinishingDefault::None);
    CHECK_FALSE(krv.enabled.has(FlagId::ResidentFonts));
}

TEST_CASE("all that is in a hidden area is hidden") {
    DeviceRecord device = BareDevice();
    EnablePaperType(device, MediaId::Plain, 0, 0);
    device.feed.optionDeck.hideFlags = device.feed.stackBypass.hideFlags = 0x10;
    device.shownTrays = OutputTrayBit::Inner;
    device.shown.Set(Shown::SpecificationId);
    ApplyHiddenAreas(device);
    CHECK_FALSE(GetPaperTypeStatus(device, MediaId::Plain));
    CHECK(IsPaperSizeFlagSet(device, PaperCode::Banner297x1200, PaperSizeFlag::Hidden));
    CHECK(StoredAt(device, 11648) == 0x80000010);
    CHECK(StoredAt(device, 11696) == 0x80000000);
    CHECK(device.shownTrays.empty());
    CHECK(device.hidden.words[0] == 0xFFFFFFFF);
    CHECK(device.hidden.words[8] == 0xFFFFDFFF);
    CHECK_FALSE(device.shown.has(Shown::SpecificationId));
}

TEST_CASE("the enabled media follow their switches") {
    DeviceRecord device = BareDevice();
    EnablePaperType(device, MediaId::Heavy, 0, 0);
    SwitchPaperType(device, MediaId::Heavy, false);

    SUBCASE("and a device never ends without any, unless it has a library") {
        DeviceRecord withLibrary = device;
        withLibrary.enabled.Set(FlagId::MediaLibrary);
        SyncMediaEnabledSet(ProductClass::Pcl6, withLibrary, true);
        CHECK(withLibrary.enabledMedia.empty());
        SyncMediaEnabledSet(ProductClass::Pcl6, device, true);
        CHECK(device.enabledMedia.has(MediaId::Plain));
    }
    SUBCASE("and the details that rename media") {
        for (const MediaId media : {MediaId::Bond, MediaId::Plain3, MediaId::Heavy9})
            EnablePaperType(device, media, 0, 0);
        device.enabled.Set({FlagId::RoughNamedBond, FlagId::NumberedHeavyPaperNames});
        SyncMediaEnabledSet(ProductClass::Pcl6, device, true);
        CHECK(device.enabledMedia.nextRow(0) == 52U);
        CHECK_FALSE(device.enabledMedia.nextRow(53));
    }
    SUBCASE("and a printer keeps the envelope sizes for envelopes") {
        device.kind = DeviceKind::Sfp;
        device.productClass = ProductClass::Krv;
        for (PaperTypeSlot& slot : device.paperTypes) slot.sizes = {0xF000, 0x10000205};
        SyncMediaEnabledSet(ProductClass::Krv, device, true);
        using Words = std::array<uint32_t, 2>;
        const auto sizesOf = [&](size_t row) { return StoredAt<Words>(device, 6188 + 40 * row + 16); };
        CHECK(sizesOf(0) == Words{0x1000, 1});
        CHECK(sizesOf(16) == Words{0x81, 1});
        CHECK(sizesOf(43) == Words{0x1C00, 1});
        CHECK(sizesOf(45) == Words{0x3E0F000, 0x10000205});
        CHECK(sizesOf(72) == Words{0x3E0F000, 1});
        CHECK(device.enabledMedia.has(MediaId::Envelope));
    }
    SUBCASE("and a printer takes postcards in Japan, and elsewhere only where its class prints them") {
        const struct {
            ProductClass productClass;
            bool overseas;
            bool postcards;
        } cases[] = {
            {ProductClass::Pcl6, false, true},
            {ProductClass::Pcl6, true, false},
            {ProductClass::Krv, true, true},
        };
        for (const auto& c : cases) {
            CAPTURE(&c - cases);
            DeviceRecord printer = BareDevice();
            printer.kind = DeviceKind::Sfp;
            printer.productClass = c.productClass;
            EnablePaperType(printer, MediaId::Postcard, 0, 0);
            SwitchPaperType(printer, MediaId::Postcard, false);
            SyncMediaEnabledSet(c.productClass, printer, c.overseas);
            CHECK(printer.enabledMedia.has(MediaId::Postcard) == c.postcards);
            CHECK(GetPaperTypeValue(printer, MediaId::Postcard) == c.postcards);
        }
    }
}

TEST_CASE("weights and the user paper range are brought within their limits") {
    using Four = std::array<uint16_t, 4>;
    for (const auto [min, max, fixedMin, fixedMax] : {Four{0, 0, 0, 0},
                                                      {60, 0, 60, 0},
                                                      {9999, 0, 9999, 0},
                                                      {10000, 0, 0, 0},
                                                      {0, 10000, 0, 9999},
                                                      {9999, 5000, 0, 5000},
                                                      {90, 90, 90, 9999}}) {
        DeviceRecord device = BareDevice();
        EnablePaperType(device, MediaId::Plain, min, max);
        SyncMediaEnabledSet(ProductClass::Pcl6, device, true);
        CHECK(FindPaperTypeSlot(device, MediaId::Plain)->minWeight == fixedMin);
        CHECK(FindPaperTypeSlot(device, MediaId::Plain)->maxWeight == fixedMax);
    }

    DeviceRecord device = BareDevice();
    device.userPaper = {.minLength = 3000, .maxLength = 20000, .minWidth = 500, .maxWidth = 2000};
    device.enabled.Set(FlagId::LongPaper);
    ClampUserPaperRange(device);
    CHECK(StoredAt<std::array<uint32_t, 4>>(device, 4508) == std::array<uint32_t, 4>{2570, 13200, 640, 2159});
    device.enabled.Clear(FlagId::LongPaper);
    ClampUserPaperRange(device);
    CHECK(device.userPaper.maxLength == 4877);
}

}  // namespace
}  // namespace velmo
