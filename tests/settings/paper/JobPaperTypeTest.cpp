/*
 * Checks the paper type of the whole job on a single-function printer, as programs, defaults and
 * rules reach it. Programs set it by command code, and SetDefault picks it from product family,
 * output size and offered rows. Rules send REFRESH with a setting that is about to change, which
 * refills the list and answers with the type now chosen, or they ask a yes-or-no question, where
 * an empty answer means no. The tests take single sizes or media away from the device, so that the
 * presence of PLANE in the list shows which size or source was used.
 */
#include <doctest/doctest.h>

#include "core/PaperKeywords.h"
#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "settings/items/source/PaperTypeItems.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// A single-function printer, whose paper source page lists the paper type of the job.
struct SingleFunction : TestSettings {
    // Rebuild comes last, so that the items are made for the changed device kind and without the
    // media library.
    SingleFunction() : TestSettings(DeviceModel::Colour) {
        device().kind = DeviceKind::Sfp;
        device().enabled.Clear(FlagId::MediaLibrary);
        Rebuild();
    }
};

TEST_CASE("programs choose the job's paper type by its command code") {
    const SingleFunction test;
    using Fn = SdkFunctionId;

    CHECK(test.Set(Fn::PaperType, 13) == SdkResult::Ok);
    CHECK(test.value(SettingId::PaperType) == "PASTEBOARD");
    // The command code and the number in the record are different things: code 13 is stored as
    // medium 34, and Get turns it back into 13.
    CHECK(test.settings().source.mediaNumber == 34);
    CHECK(test.Set(Fn::PaperType, 99) == SdkResult::Unsupported);
    // The refused code 99 has left the earlier choice in place.
    CHECK(test.Get(Fn::PaperType) == 13U);

    // The default is the printer's own choice, except on a size that calls for a medium of its own.
    PageSettings& page = test.settings().page;
    CHECK(test.Run(SdkMode::SetDefault, Fn::PaperType) == SdkResult::Ok);
    CHECK(test.value(SettingId::PaperType) == "PRINTERDEFAULT");
    page.outputPaper.size = PaperCode::FourPostcard;
    CHECK(test.Run(SdkMode::SetDefault, Fn::PaperType) == SdkResult::Ok);
    CHECK(test.value(SettingId::PaperType) == "PASTEBOARD");
}

TEST_CASE("the default paper type is the medium that the family feeds the page size on") {
    const SingleFunction test;
    // This is a reference into the driver data that the items read, so each change of family takes
    // effect at once and has to be undone by hand.
    ProductClass& family = test.context().core().editableDriverData()->productClass;
    const ProductClass ownFamily = family;
    using enum PaperCode;
    // Plain paper has to be possible on this envelope size, so that the two families can differ:
    // one still answers ENVELOPE, the other PLANE.
    FindPaperTypeSlot(test.device(), MediaId::Plain)->sizes.Add(Envelope10);
    // REFRESH has to come before SetDefault, since the default is picked from the offered rows and
    // these depend on the size. The family is put back before the value is read, so one case does
    // not leak into the next.
    const auto defaultFor = [&](ProductClass of, PaperCode paper) {
        family = of;
        test.settings().page.outputPaper.size = paper;
        test.Act(SettingId::PaperType, {"REFRESH", "OUTPUTSIZE", KeywordOf(paper).c_str()});
        REQUIRE(test.Run(SdkMode::SetDefault, SdkFunctionId::PaperType) == SdkResult::Ok);
        family = ownFamily;
        return test.value(SettingId::PaperType);
    };
    constexpr ProductClass kAllEnvelopes{4};
    constexpr ProductClass kFewEnvelopes{13};

    CHECK(defaultFor(kAllEnvelopes, Envelope10) == "ENVELOPE");
    CHECK(defaultFor(kAllEnvelopes, A4) == "PRINTERDEFAULT");
    CHECK(defaultFor(kFewEnvelopes, Envelope10) == "PLANE");
    CHECK(defaultFor(kFewEnvelopes, A4) == "PLANE");
    // For this size plain paper was not added, and both families arrive at ENVELOPE.
    CHECK(defaultFor(kAllEnvelopes, EnvelopeKaku2) == "ENVELOPE");
    CHECK(defaultFor(kFewEnvelopes, EnvelopeKaku2) == "ENVELOPE");

    // The printer's own choice is the default only where the list offers it.
    REQUIRE(defaultFor(ownFamily, A4) == "PRINTERDEFAULT");
    CmSvMulti& types = test.choice(SettingId::PaperType);
    // The size is still A4 from the call above, where both families of the loop answered
    // PRINTERDEFAULT. With that row hidden they fall back to PLANE.
    types.SetOptionShown(*types.findByValue(MediaId::PrinterDefault), false);
    for (const ProductClass of : {ownFamily, kAllEnvelopes}) {
        // The family is set directly because defaultFor would also refill the list.
        family = of;
        CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::PaperType) == SdkResult::Ok);
        CHECK(test.value(SettingId::PaperType) == "PLANE");
    }
    family = ownFamily;
}

TEST_CASE("the job's paper type follows the output size and source that the rules are about to set") {
    const SingleFunction test;
    // USER_SIZE names the Custom size, so PLANE has to vanish for it and come back for A4.
    FindPaperTypeSlot(test.device(), MediaId::Plain)->sizes.Remove(PaperCode::Custom);
    const auto offersPlain = [&] {
        return (test.options(SettingId::PaperType) + " ").find(" PLANE ") != std::string::npos;
    };
    REQUIRE(offersPlain());

    test.Select(SettingId::PaperType, "PLANE");
    // The chosen type is no longer offered for the named size, and the answer tells the rules
    // which type replaced it.
    CHECK(test.Act(SettingId::PaperType, {"REFRESH", "OUTPUTSIZE", "USER_SIZE"}) == "PRINTERDEFAULT");
    CHECK_FALSE(offersPlain());
    test.Act(SettingId::PaperType, {"REFRESH", "OUTPUTSIZE", "A4", "AUTO"});
    CHECK(offersPlain());
    // A size of as many types, none of them the same, changes every row.
    test.Act(SettingId::PaperType, {"REFRESH", "OUTPUTSIZE", "ENV_DL"});
    REQUIRE(test.options(SettingId::PaperType) == "ENVELOPE");
    CHECK(test.Act(SettingId::PaperType, {"REFRESH", "OUTPUTSIZE", "JAPANESE_POSTCARD"}) == "PRINTERDEFAULT");
    CHECK(test.options(SettingId::PaperType) == "PRINTERDEFAULT");

    // The rules ask whether a medium takes a finishing, and whether a source feeds it on a size.
    CHECK(test.Act(SettingId::PaperType, {"CHECKCAP", "INDEXTAB", "INDEXTAB_4"}));
    CHECK_FALSE(test.Act(SettingId::PaperType, {"CHECKCAP", "INDEXTAB", "INDEXTAB_5"}));
    // An unknown medium is not refused for stapling, whereas the tab check above does refuse an
    // unknown one.
    CHECK(test.Act(SettingId::PaperType, {"CHECKCAP", "STAPLE", "NOSUCHMEDIUM"}));
    // An unknown source does not settle the answer by itself: the postcard on its own size passes,
    // plain paper on A4 does not.
    CHECK(
        test.Act(SettingId::PaperType, {"CHECKCONFLICT_SOURCE_TYPE", "NOSUCHSOURCE", "POSTCARD", "JAPANESE_POSTCARD"}));
    CHECK_FALSE(test.Act(SettingId::PaperType, {"CHECKCONFLICT_SOURCE_TYPE", "NOSUCHSOURCE", "PLANE", "A4"}));

    // None of its rule actions answers on a multifunction device.
    test.device().kind = DeviceKind::Mfp;
    CHECK_FALSE(test.Act(SettingId::PaperType, {"CHECKCAP", "STAPLE", "PLANE"}));
}

TEST_CASE("the job's paper type takes the source that the rules name from their table of sources") {
    const SingleFunction test;
    DeviceRecord& device = test.device();
    const DeviceSource bypass = FindDeviceSource(device, PaperSource::StackBypass);
    // The bypass stops taking plain paper but keeps its other media, which is why it still feeds
    // the envelope below.
    for (PaperSourceEntry& entry : device.paperSources) {
        if (entry.source == bypass) entry.media.Assign(MediaId::Plain, false);
    }
    REQUIRE_FALSE(IsMediaAllowedInSource(device, PaperSource::StackBypass, MediaId::Plain));
    std::string feeder;
    // Looks for the first source with a name that still feeds plain paper, so the test does not
    // depend on which drawers the model has.
    for (const PaperSourceInfo& info : test.context().core().paperSources()) {
        if (info.name[0] != L'\0' && IsMediaAllowedInSource(device, info.source, MediaId::Plain)) {
            feeder = KeywordOf(info.source);
            break;
        }
    }
    REQUIRE_FALSE(feeder.empty());
    const auto feeds = [&](const char* source, const char* medium, const char* paper) {
        return test.Act(SettingId::PaperType, {"CHECKCONFLICT_SOURCE_TYPE", source, medium, paper}).has_value();
    };
    CHECK(feeds(feeder.c_str(), "PLANE", "A4"));
    CHECK_FALSE(feeds("MANUAL", "PLANE", "A4"));
    CHECK(feeds("MANUAL", "ENVELOPE", "ENV_10"));

    const auto offersPlain = [&] {
        return (test.options(SettingId::PaperType) + " ").find(" PLANE ") != std::string::npos;
    };
    test.Act(SettingId::PaperType, {"REFRESH", "PAPERSOURCE", "MANUAL"});
    CHECK_FALSE(offersPlain());
    // Naming a source that feeds plain paper brings the row back, so a refresh starts from the
    // device and not from the shortened list.
    test.Act(SettingId::PaperType, {"REFRESH", "PAPERSOURCE", feeder.c_str()});
    CHECK(offersPlain());
}

TEST_CASE("the job's paper type follows the output size, or the page size where the output size follows that") {
    const SingleFunction test;
    FindPaperTypeSlot(test.device(), MediaId::Plain)->sizes.Remove(PaperCode::A5);
    const auto offersPlain = [&] {
        // This refresh names no size, so the list is filled from the sizes that the job itself
        // holds.
        test.Act(SettingId::PaperType, {"REFRESH", "FINIMETHOD", "OFF"});
        return (test.options(SettingId::PaperType) + " ").find(" PLANE ") != std::string::npos;
    };
    test.Select(SettingId::PageSize, "A5");
    // Plain paper lacks A5 only. With A4 as output the A5 page does not matter; once the output is
    // DRAFT, the page size counts and PLANE disappears.
    test.Select(SettingId::OutputSize, "A4");
    CHECK(offersPlain());
    test.Select(SettingId::OutputSize, "DRAFT");
    CHECK_FALSE(offersPlain());
}

TEST_CASE("the job's paper type asks about sources only where the rules have their table of sources") {
    SingleFunction test;
    const auto feeds = [&] {
        return test.Act(SettingId::PaperType, {"CHECKCONFLICT_SOURCE_TYPE", "AUTO", "POSTCARD", "JAPANESE_POSTCARD"})
            .has_value();
    };
    REQUIRE(feeds());
    // Now the paper type is the only item, without the table of sources. The question that was
    // just answered with yes gets no answer.
    test.Rebuild(std::span(&PCSvCB_PaperType, 1));
    CHECK_FALSE(feeds());
}

}  // namespace
}  // namespace velmo
