#include "device/DeviceRecord.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>

#include "core/datafile/DriverDataRecord.h"
#include "device/DeviceDefaults.h"
#include "device/DeviceQueries.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/FeedUnitRules.h"
#include "support/TestDevice.h"

namespace velmo {
namespace {

TEST_CASE("the three masks keep the same number apart, at their stored places") {
    DeviceRecord device = BareDevice();
    device.hidden.Set(FlagId::RestrictedInputTray);
    device.enabled.Set({FlagId::SaddleFoldPaperOrderRevised, FlagId::BoxStore});
    device.shown.Set(ShownFlagId::DuplexUnit);

    CHECK(StoredAt(device, 11324) == 0x4);
    CHECK(StoredAt(device, 11372) == 0x4);
    CHECK(StoredAt(device, 11432) == 0x4);
    CHECK(StoredAt(device, 11560) == 0x2);
    CHECK_FALSE(device.enabled.has(FlagId::RestrictedInputTray));
    CHECK_FALSE(device.shown.has(ShownFlagId::Details));
    CHECK(device.enabled.has(FlagId{0x00000005}));

    device.enabled.Clear(FlagId{0x0F000007});
    CHECK(StoredAt(device, 11432) == 0);
    CHECK(device.enabled.has(FlagId::BoxStore));
}

TEST_CASE("an id beyond a mask touches nothing, not even the field behind it") {
    DeviceRecord device = BareDevice();
    device.details.boxStore = BoxStore::Single;
    const DeviceRecord before = device;

    CHECK_FALSE(device.enabled.has(FlagId{0x10000001}));
    device.enabled.Clear(FlagId{0x10000001});
    device.enabled.Set(FlagId{0x10000002});
    device.enabled.Set(FlagId{0x03000000});
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag{0x02000004});
    CHECK(std::ranges::equal(BytesOf(device), BytesOf(before)));
}

/// A device that compresses images in the way of `kind`.
template <ImageCompressionKind kind>
void Compressing(DeviceRecord& device) {
    device.enabled.Set(FlagId::ImageCompression);
    device.details.imageCompression = kind;
}

TEST_CASE("features follow the class, the kind of device and the variant of a detail") {
    using enum ProductClass;
    struct Case {
        FeatureId feature;
        ProductClass productClass;
        void (*prepare)(DeviceRecord&);
        bool expected;
    };
    constexpr auto bare = [](DeviceRecord&) {};
    constexpr auto oddColor = [](DeviceRecord& d) { d.colorClass = ColorClass{2}; };
    constexpr auto oddKindWithLibrary = [](DeviceRecord& d) {
        d.kind = DeviceKind{2};
        d.enabled.Set(FlagId::MediaLibrary);
    };
    const Case cases[] = {
        {FeatureId{0x18000080}, Zepl, bare, true},
        {FeatureId{0x18000080}, Krv, bare, false},
        {FeatureId{0x15020000}, Pcl6, bare, false},
        {FeatureId{0x15020000}, ProductClass{5005}, bare, true},
        {FeatureId{0x00000001}, Pcl6, bare, true},
        {FeatureId{0x00000001}, Ps3, bare, false},
        {FeatureId{0x00000001}, Ps3, [](DeviceRecord& d) { d.enabled.Set(FlagId{0x08000001}); }, true},
        {FeatureId{0x0D000040}, Krv, [](DeviceRecord& d) { d.productClass = TessaroPs3; }, true},
        {FeatureId{0x19000040}, Pcl6, [](DeviceRecord& d) { d.enabled.Set(FlagId{0x0B004000}); }, true},
        {FeatureId{0x19000003}, Pcl6, [](DeviceRecord& d) { d.enabled.Set(FlagId{0x03C00000}); }, false},
        {FeatureId{0x0A000800}, Pcl6, [](DeviceRecord& d) { d.feed.optionDeck.option = FeedOption{0x3FFFF}; }, true},
        {FeatureId{0x0A000800}, Pcl6, [](DeviceRecord& d) { d.feed.optionDeck.option = FeedOption{0x7FFFF}; }, false},
        {FeatureId{0x09100000}, Pcl6, [](DeviceRecord& d) { d.finishing = Finishing::ForeTrimmer; }, false},
        {FeatureId{0x09100000}, Pcl6, [](DeviceRecord& d) { d.finishing = Finishing{0x3000}; }, true},
        {FeatureId{0x16800000}, Pcl6, [](DeviceRecord& d) { d.enabled.Set({FlagId{0x06000010}, FlagId{0x07000200}}); },
         false},
        {FeatureId{0x15001000}, Pcl6, [](DeviceRecord& d) { d.details.boxStore = BoxStore{1}; }, false},
        {FeatureId{0x0A000040}, Pcl6, [](DeviceRecord& d) { EnablePaperType(d, MediaId{45}, 0, 0); }, true},
        {FeatureId{0x04000001}, Pcl6, oddColor, false},
        {FeatureId{0x04000800}, Pcl6, oddColor, false},
        {FeatureId{0x0C000200}, Pcl6, oddColor, true},
        {FeatureId{0x03040000}, Pcl6, oddKindWithLibrary, false},
        {FeatureId{0x0A400000}, Pcl6, oddKindWithLibrary, true},
        {FeatureId::MediaLibrary, Pcl6, [](DeviceRecord& d) { d.enabled.Set(FlagId::MediaLibrary); }, true},
        {FeatureId::TwoTrayInserter, Pcl6, [](DeviceRecord& d) { d.feed.inserter.option = FeedOption::OldInserter; },
         true},
        {FeatureId::Perforation, Pcl6, [](DeviceRecord& d) { d.punchKinds = PunchKind::ProPuncher; }, false},
        {FeatureId::LineControl, Pcl6, bare, true},
        {FeatureId::GrayCompensation, Pcl6, bare, false},
        {FeatureId::GrayCompensation, Krv, [](DeviceRecord& d) { d.colorClass = ColorClass::Mono; }, false},
        {FeatureId::SimpleTrapping, Pcl6,
         [](DeviceRecord& d) {
             d.enabled.Set(FlagId::Trapping);
             d.details.trapping = DetailLevel::Simple;
         },
         true},
        {FeatureId::FeedStandardPaperVertically, Pcl6,
         [](DeviceRecord& d) {
             d.kind = DeviceKind::Sfp;
             d.details.feedPaperVertically = VerticalFeed::StandardSizes;  // but not enabled
         },
         false},
        {FeatureId::FeedStandardPaperVertically, Pcl6,
         [](DeviceRecord& d) {
             d.kind = DeviceKind::Sfp;
             d.enabled.Set(FlagId::FeedPaperVertically);
             d.details.feedPaperVertically = VerticalFeed::StandardSizes;
         },
         true},
        {FeatureId::FeedCustomPaperVertically, Pcl6,
         [](DeviceRecord& d) {
             d.kind = DeviceKind::Sfp;
             d.enabled.Set(FlagId::FeedPaperVertically);
             d.details.feedPaperVertically = VerticalFeed::StandardSizes;
         },
         false},
        {FeatureId::FeedCustomPaperVertically, Pcl6,
         [](DeviceRecord& d) {
             d.kind = DeviceKind::Sfp;
             d.enabled.Set(FlagId::FeedPaperVertically);
             d.details.feedPaperVertically = VerticalFeed::Both;
         },
         true},
        {FeatureId::GradationSmoothing, Pcl6, [](DeviceRecord& d) { d.colorClass = ColorClass::Mono; }, false},
        {FeatureId::PixelDepth, Pcl6, [](DeviceRecord& d) { d.enabled.Set(FlagId::MonoDepth); }, true},
        {FeatureId::GrayscaleConversion, Pcl6, [](DeviceRecord& d) { d.enabled.Set(FlagId::GrayscaleConversion); },
         true},
        {FeatureId::LegacyDevice, Pcl6, bare, false},
        {FeatureId::ShortJobText, Pcl6, bare, false},
        {FeatureId::ShortJobText, Pcl6, [](DeviceRecord& d) { d.kind = DeviceKind::Sfp; }, true},
        {FeatureId::ShortJobText, Pcl6, [](DeviceRecord& d) { d.enabled.Set(FlagId::LowEndDevice); }, true},
        {FeatureId::BarcodeAdjustMode3, Pcl6, [](DeviceRecord& d) { d.details.barcodeAdjust = DetailMode::Mode3; },
         false},
        {FeatureId::BarcodeAdjustMode3, Pcl6,
         [](DeviceRecord& d) {
             d.enabled.Set(FlagId::BarcodeAdjust);
             d.details.barcodeAdjust = DetailMode::Mode4;
         },
         false},
        {FeatureId::BarcodeAdjustMode3, Pcl6,
         [](DeviceRecord& d) {
             d.enabled.Set(FlagId::BarcodeAdjust);
             d.details.barcodeAdjust = DetailMode::Mode3;
         },
         true},
        {FeatureId::BarcodeAdjustMode4, Pcl6, [](DeviceRecord& d) { d.details.barcodeAdjust = DetailMode::Mode4; },
         false},
        {FeatureId::BarcodeAdjustMode4, Pcl6,
         [](DeviceRecord& d) {
             d.enabled.Set(FlagId::BarcodeAdjust);
             d.details.barcodeAdjust = DetailMode::Mode3;
         },
         false},
        // Image compression of one kind or the other, by the detail's variant.
        {FeatureId::ImageCompression, Pcl6, Compressing<ImageCompressionKind::Plain>, true},
        {FeatureId::MixedImageCompression, Pcl6, Compressing<ImageCompressionKind::Plain>, false},
        {FeatureId::ImageCompression, Pcl6, Compressing<ImageCompressionKind::Mixed>, false},
        {FeatureId::MixedImageCompression, Pcl6, Compressing<ImageCompressionKind::Mixed>, true},
        {FeatureId::MixedImageCompression, Pcl6,
         [](DeviceRecord& d) { d.details.imageCompression = ImageCompressionKind::Mixed; }, false},
        // The simple wizard's envelope task needs both its switch and the choice of paper type.
        {FeatureId::SimpleWizard, Pcl6,
         [](DeviceRecord& d) { d.enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard}); }, false},
        {FeatureId::SimpleWizard, Pcl6,
         [](DeviceRecord& d) {
             d.enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
         },
         true},
        {FeatureId::None, Pcl6, bare, false},
    };
    for (const Case& c : cases) {
        CAPTURE(&c - cases);
        DeviceRecord device = BareDevice();
        c.prepare(device);
        CHECK(IsDeviceFeatureAvailable(c.productClass, device, c.feature) == c.expected);
    }
}

TEST_CASE("stapled sets are shifted apart only by a device with the feature, a stapler and a shift unit") {
    CHECK_FALSE(IsFeature12020000OptionSet(ProductClass::Pcl6, nullptr));
    const struct {
        bool feature;
        uint32_t finishing;  // at byte 8
        uint32_t functions;  // at byte 16
        bool expected;
    } cases[] = {
        {true, 0x800, 0x200000, true},   {true, 0x0, 0x200000, false},          {true, 0x800, 0x0, false},
        {false, 0x800, 0x200000, false}, {true, 0xFFFFF7FF, 0xFFFFFFFF, false},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        DeviceRecord device = BareDevice();
        if (c.feature) device.enabled.Set({FlagId{0x02000001}, FlagId{0x02800000}});
        std::memcpy(reinterpret_cast<std::byte*>(&device) + 8, &c.finishing, 4);
        std::memcpy(reinterpret_cast<std::byte*>(&device) + 16, &c.functions, 4);
        CHECK(IsFeature12020000OptionSet(ProductClass::Pcl6, &device) == c.expected);
    }
}

TEST_CASE("the stapling wizard needs a standard size that is on and can be stapled") {
    DeviceRecord device = BareDevice();
    device.enabled.Set(FlagId::SimpleWizard);
    device.finishing = Finishing::Staple;
    device.functions = DeviceFunction::Duplex;
    SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::StapleShort);
    CHECK_FALSE(device.has(FeatureId::SimpleWizard));

    SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::On);
    CHECK(device.has(FeatureId::SimpleWizard));

    device.sizeClass = SizeClass::A4;
    CHECK_FALSE(device.has(FeatureId::SimpleWizard));
}

TEST_CASE("restored defaults feed a postcard or an envelope as such, and other paper as the defaults say") {
    const DeviceRecord device = BareDevice();
    REQUIRE_FALSE(device.has(FeatureId::SfpSourceSelection));
    const struct {
        PaperCode paper;
        MediaId defaults;
        uint16_t media;
    } cases[] = {
        {PaperCode::Postcard, MediaId::Thick, 16},   {PaperCode::EnvelopeDL, MediaId::Thick, 15},
        {PaperCode::EnvelopeKaku2, MediaId{}, 15},   {PaperCode::A4, MediaId::Thick, 3},
        {PaperCode::A4, MediaId::PrinterDefault, 2},
    };
    for (const auto& c : cases) {
        CAPTURE(std::to_underlying(c.paper));
        CHECK(std::to_underlying(GetDefaultMediaForPaper(device, c.paper, c.defaults)) == c.media);
    }
}

TEST_CASE("limits and finishing bits count a detail only while it is enabled") {
    DeviceRecord device = BareDevice();
    device.details.maxCopies = CopiesLimit{3};
    CHECK(GetMaxCopyCount(device) == 999);
    CHECK(GetFinishingCapabilityBits(device).word() == 257);
    CHECK(GetTrimmerAdjustLimits(device, TrimAdjustment{1}) == AdjustLimits{{20, 200, 20}, {8, 78, 8}});

    device.enabled.Set({FlagId::MaxCopies, FlagId::DeviceRotate, FlagId::ForeEdgeTrimWidth});
    device.finishing = Finishing{0x90800};
    device.functions = DeviceFunction{0x200000};
    device.punchKinds = PunchKind::ProPuncher;
    CHECK(GetMaxCopyCount(device) == 9999);
    CHECK(GetFinishingCapabilityBits(device).word() == 0x400007D3);
    CHECK(GetTrimmerAdjustLimits(device, TrimAdjustment{1}) == AdjustLimits{{20, 280, 20}, {8, 110, 8}});

    device.enabled.Set(FlagId::Crease);  // the puncher now holds a creasing die
    CHECK(GetFinishingCapabilityBits(device).word() == 0x7D3);
}

TEST_CASE("fold, binding and trimmer limits come from fixed tables") {
    const std::pair<PaperCode, AdjustLimits> folds[] = {
        {PaperCode{1}, {{680, 1060, 931}, {268, 417, 367}}},   {PaperCode{5}, {{680, 1830, 1185}, {268, 720, 467}}},
        {PaperCode{8}, {{1290, 1470, 1400}, {508, 579, 551}}}, {PaperCode{12}, {{730, 1910, 1213}, {287, 752, 478}}},
        {PaperCode{9}, {{680, 1240, 990}, {268, 488, 390}}},   {PaperCode{70}, {{680, 1240, 990}, {268, 488, 390}}},
    };
    for (const auto& [code, limits] : folds) {
        CAPTURE(std::to_underlying(code));
        CHECK(GetFoldAdjustLimits(code) == limits);
    }
    using enum TrimAdjustment;
    CHECK(GetBindingAdjustLimits(BookletWidth) == AdjustLimits{{20, 150, 20}, {8, 60, 8}});
    CHECK(GetBindingAdjustLimits(BoundWidth) == AdjustLimits{{65, 395, 65}, {26, 156, 26}});
    CHECK(GetBindingAdjustLimits(Shift) == AdjustLimits{{-103, 102, 0}, {-41, 40, 0}});
    const DeviceRecord device = BareDevice();
    CHECK(GetTrimmerAdjustLimits(device, BoundWidth) == AdjustLimits{{65, 495, 65}, {26, 195, 26}});
    CHECK(GetTrimmerAdjustLimits(device, Shift) == AdjustLimits{{-103, 102, 0}, {-41, 40, 0}});
}

TEST_CASE("a stack bypass beside a deck that is no production deck, and a rule file named for E") {
    DeviceRecord device = BareDevice();
    device.feed.stackBypass.option = FeedOption{1};
    device.feed.optionDeck.option = FeedOption{0x3FFFF};
    CHECK_FALSE(HasBypassAndNonPodDeck(device));
    device.feed.optionDeck.option = FeedOption{0x7FFFF};
    CHECK(HasBypassAndNonPodDeck(device));
    device.feed.stackBypass.option = FeedOption::None;
    CHECK_FALSE(HasBypassAndNonPodDeck(device));

    const std::pair<const char*, bool> names[] = {
        {"P6RULE.QVX", true},     {"P6RULF.QVX", false},   {".E", false},
        {"E.QVX", true},          {"NODOT", false},        {"ABCDEFGHIJKLE.Q", false},
        {"ABCDEFGHIJKE.Q", true}, {"ABCDEFGHIJE.Q", true},
    };
    DriverDataRecord data;
    for (const auto& [name, expected] : names) {
        CAPTURE(name);
        data.ruleSource.fileName = name;
        CHECK(IsRuleFileNameEndingInE(data) == expected);
    }
}

TEST_CASE("adjustments in inches keep their stored millimetre values") {
    const std::pair<int16_t, int> cases[] = {{8, 20},   {78, 198},  {79, 203},  {80, 203},
                                             {81, 205}, {110, 279}, {-41, -104}};
    for (const auto& [inches, metric] : cases) CHECK(TenthInchToMillimetres(inches) == metric);
}

TEST_CASE("an output tray's abilities lie in its block, whose place differs from its bit") {
    CHECK(GetOutputTrayIndex(OutputTray{24}) == 11);
    CHECK(GetOutputTrayBit(OutputTray{24}) == OutputTrayBit{0x10000});
    CHECK(GetOutputTrayBit(OutputTray{41}) == OutputTrayBit{0x800});
    CHECK(GetOutputTrayIndex(OutputTray{5}) == 0);

    DeviceRecord device = BareDevice();
    StoreAt<uint8_t>(WritableBytesOf(device), 16085, 1);
    CHECK(IsOutputTrayAbilitySet(device, OutputTray::DfdAdapter, TrayAbility::Staple));
    CHECK_FALSE(IsOutputTrayAbilitySet(device, OutputTray::DfdAdapter, TrayAbility::Shift));
    CHECK_FALSE(IsOutputTrayAbilitySet(device, OutputTray::OldStackerBSample, TrayAbility{81}));
}

TEST_CASE("details are completed from their flags without losing a chosen variant") {
    DeviceRecord device = BareDevice(ProductClass::TessaroKrv);
    device.enabled.Set({FlagId::Resolution1200, FlagId::FinishingDefault});
    device.details.crease = DetailMode::Mode3;
    device.details.maxEcoStapleSheets = 1;
    device.details.finishingDefault = FinishingDefault::None;
    FillDetailValuesFromFlags(device);

    CHECK(StoredAt<uint8_t>(device, 11455) == 1);
    CHECK(StoredAt<uint8_t>(device, 11464) == 3);
    CHECK(StoredAt<uint8_t>(device, 11461) == 0);
    CHECK(StoredAt<uint8_t>(device, 11460) == 3);
    CHECK(StoredAt<uint8_t>(device, 11483) == 1);

    device.productClass = ProductClass::Pcl6;
    FillDetailValuesFromFlags(device);
    CHECK(StoredAt<uint8_t>(device, 11460) == 1);
}

TEST_CASE("each detail that its flag enables starts at its first variant, and no other detail moves") {
    const struct {
        FlagId flag;
        size_t offset;
    } kDetails[] = {
        {FlagId::Resolution1200, 11455},
        {FlagId::CurlPaperAdjust, 11447},
        {FlagId::HyperSharpness, 11446},
        {FlagId::BarcodeAdjust, 11457},
        {FlagId::HyperSharpnessPrinterDefault, 11459},
        {FlagId::MixedPaperA4A5, 11463},
        {FlagId::SaddleFold, 11462},
        {FlagId::Crease, 11464},
        {FlagId::DoublePunch, 11470},
        {FlagId::Perforation, 11471},
    };
    for (const auto& enabled : kDetails) {
        CAPTURE(enabled.offset);
        DeviceRecord device = BareDevice();
        device.enabled.Set(enabled.flag);
        FillDetailValuesFromFlags(device);
        for (const auto& detail : kDetails) {
            CAPTURE(detail.offset);
            CHECK(StoredAt<uint8_t>(device, detail.offset) == (detail.offset == enabled.offset ? 1 : 0));
        }
        // A default finishing that was never enabled is enabled as collating.
        CHECK(device.enabled.has(FlagId::FinishingDefault));
        CHECK(StoredAt<uint8_t>(device, 11460) == 1);
    }
}

TEST_CASE("a record made for another class loses what this class cannot offer") {
    constexpr FlagId kNotInZepl[] = {
        FlagId::LongPaper,      FlagId::Crease,   FlagId::BannerPage,         FlagId::SourceAndTypeTogether,
        FlagId::Resolution1200, FlagId::ChinaRed, FlagId::ExternalController, FlagId::LowEndDevice};
    DeviceRecord device = BareDevice();
    for (const FlagId flag : kNotInZepl) device.enabled.Set(flag);
    device.enabled.Set(FlagId::Interrupt);
    device.details.hyperSharpness = DetailLevel::Simple;
    device.details.residentFonts = ResidentFontSet::Set109;

    ClearClassUnsupportedFlags(ProductClass::Zepl, device);
    for (const FlagId flag : kNotInZepl) CHECK_FALSE(device.enabled.has(flag));
    CHECK(device.enabled.has(FlagId::Interrupt));
    CHECK(device.details.residentFonts == ResidentFontSet::Set109);

    ClearClassUnsupportedFlags(ProductClass::TessaroPcl6, device);
    CHECK(device.details.hyperSharpness == DetailLevel::Complex);
    CHECK(device.details.residentFonts == ResidentFontSet::Set109);
    device.details.residentFonts = ResidentFontSet::Set138Second;
    ClearClassUnsupportedFlags(ProductClass::Pcl6, device);
    CHECK(device.details.residentFonts == ResidentFontSet::Set45);

    device.details.residentFonts = ResidentFontSet::Set109;
    ClearClassUnsupportedFlags(ProductClass::TessaroPs3, device);
    CHECK(device.details.residentFonts == ResidentFontSet::Set45);
}

TEST_CASE("the base pass hides every size and detail before the device is known") {
    DeviceRecord device{};
    SetDeviceRecordDefaults(ProductClass::Pcl6, DeviceCategory::Default, device, DefaultsPass::Base);
    CHECK(IsPaperSizeFlagSet(device, PaperCode::A4, PaperSizeFlag::Hidden));
    CHECK(IsPaperSizeFlagSet(device, PaperCode::Banner297x1200, PaperSizeFlag::Hidden));
    CHECK(device.hidden.words[0] == 0xFFFFFFFF);
    CHECK(device.enabled.has(FlagId::AutoCustomPaper));
    CHECK(StoredAt<uint8_t>(device, 11475) == 1);
}

TEST_CASE("a small PostScript device without a sorter groups, and leaves sorting to the application") {
    DeviceRecord device = BareDevice(ProductClass::Ps3);
    ApplyModeEnabledFlags(ProductClass::Ps3, DeviceCategory{8}, device);
    CHECK(device.enabled.has(FlagId::OutputAppFirst));
    CHECK(device.enabled.has(FlagId::AutoCustomPaper));
    CHECK(device.details.finishingDefault == FinishingDefault::Group);

    device.enabled.Set(FlagId::DeviceSort);
    ApplyModeEnabledFlags(ProductClass::Ps3, DeviceCategory{8}, device);
    CHECK_FALSE(device.enabled.has(FlagId::OutputAppFirst));
    CHECK(device.details.finishingDefault == FinishingDefault::Collate);
}

TEST_CASE("a change of class or type keeps what does not belong to it") {
    DeviceRecord device = BareDevice();
    device.enabled.Set({FlagId::UseBidi, FlagId::Interrupt, FlagId::BoxStore});
    device.hidden.Set(FlagId::BoxStore);
    device.details.residentFonts = ResidentFontSet::Set136;
    device.dotSizes.basic[0].bigDot = 10;

    ClearClassUnsupportedFlags(ProductClass::Ps3, device);
    CHECK(device.enabled.has(FlagId::Interrupt));
    CHECK(device.details.residentFonts == ResidentFontSet::Set136);
    ClearClassUnsupportedFlags(ProductClass::Pcl6, device);
    CHECK_FALSE(device.enabled.has(FlagId::Interrupt));
    CHECK(device.details.residentFonts == ResidentFontSet::Set45);

    ResetEnabledFlagsPreserving(device);
    CHECK(device.enabled.has(FlagId::UseBidi));
    CHECK_FALSE(device.enabled.has(FlagId::BoxStore));
    CHECK(device.details.residentFonts == ResidentFontSet::None);
    CHECK(device.hidden.has(FlagId::BoxStore));
    CHECK(StoredAt(device, 11484) == 10);
}

TEST_CASE("a new record has its class's category, defaults and completed details") {
    DeviceRecord device{};
    device.typeIndex = 3;
    device.sourceInfoFetched = 1;
    device.reserved17124 = 1;
    device.sourceInfoEdited = 1;
    device.userDefaults.confirmSecuredPrint = 1;
    InitDeviceRecordForClass(device, ProductClass::Pcl6);
    CHECK(StoredAt(device, 17160) == 0);
    CHECK(StoredAt(device, 1364) == 0);
    CHECK(StoredAt(device, 17124) == 0);
    CHECK(StoredAt(device, 17128) == 0);
    CHECK(device.userDefaults.confirmSecuredPrint == 0);
    CHECK(StoredAt<uint8_t>(device, 3452) == 9);
    CHECK(StoredAt(device, 3520) == 5002);
    CHECK(StoredAt(device, 4496) == 1);
    CHECK(StoredAt(device, 4512) == 4318);
    CHECK(StoredAt(device, 11396) == 0x200000);
    CHECK(StoredAt<uint8_t>(device, 11475) == 1);

    InitDeviceRecordForClass(device, ProductClass::TessaroPcl6);
    CHECK(StoredAt<uint8_t>(device, 3452) == 10);
}

}  // namespace
}  // namespace velmo
