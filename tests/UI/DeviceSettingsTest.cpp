/*
 * Drives the Device Settings page and the dialogs behind it as a user would, and checks what ends
 * up in the device record, the printer's data and the driver's caches. The usual path is to put a
 * state into the record, open a `TestDialog` on it, work its controls, close it with OK or Cancel,
 * and look at the record again. States are set before the dialog opens, and where the setting
 * items have to follow them, `ReloadAllFromRecord` comes in between. A few cases skip the dialog
 * and call `DeviceSettingsApply` or the conflict manager directly.
 */
#include <doctest/doctest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include <commctrl.h>

#include "UI/controls/ReportList.h"
#include "UI/dialogs/device/DeviceProperties.h"
#include "UI/pages/DeviceSettingsApply.h"
#include "core/record/RecordCache.h"
#include "device/media/DeviceMediaStore.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/FeedUnitRules.h"
#include "devicetype/ConsistencyRules.h"
#include "devicetype/DeviceTypeStore.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devinfo/DeviceInfoCache.h"
#include "ids/Accounts.h"
#include "ids/DeviceProperties.h"
#include "ids/DeviceSettings.h"
#include "ids/InputTray.h"
#include "ids/MainPages.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSizeSettings.h"
#include "ids/Quality.h"
#include "ids/SelectLanguage.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/TestContext.h"
#include "support/TestDevice.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The context of Printer Properties, for a device type that lets every option be set.
struct PrinterProperties {
    // `permission` goes into the request before the context is made from it. With false, the same
    // device is seen by a user who may not change the printer.
    explicit PrinterProperties(bool permission = true) {
        DriverRequest request = kDeviceSheetRequest;
        request.permission = permission;
        context = MakeTestContext(printer, request);

        // Sets every bit of the shown flags and clears the hide flags of the feed units, so that
        // no test depends on what the model's device type happens to hide. Tests that need
        // something hidden take it away again themselves.
        std::ranges::fill(device().shown.words, UINT32_MAX);
        for (const FeedUnitField unit : kFeedUnitFields) (device().feed.*unit).hideFlags = 0;
        // The context was made before the record was changed above, so the items have to be read
        // again, or they would still follow the model's own flags.
        manager().ReloadAllFromRecord();
    }

    // A const method that hands out a mutable record: the tests hold the fixture as const and
    // still edit the device through it.
    DeviceRecord& device() const { return context->device(); }
    CmSvConflict& manager() const { return *context->userData().conflict(); }
    bool infoIsCurrent() const { return context->deviceOptions().flags().has(DeviceOptionFlag::DeviceInfoCurrent); }

    // Declared before `context`, which is made from it; members are destroyed in reverse order, so
    // the printer outlives the context.
    TestPrinter printer{DeviceModel::Colour};
    std::unique_ptr<DriverContext> context;
};

// The duplex unit is the one that the other three need. Only it is clicked off; the saddle
// stitcher and both trimmers have to follow without a click of their own, and be greyed as well.
TEST_CASE("a unit that is taken off takes those with it that depend on it") {
    const PrinterProperties properties;
    TestDialog page(*properties.context, DialogId::DeviceSettings);

    page.control(control::DeviceTrimmer).Click();
    page.control(control::DeviceTopBottomTrimmer).Click();
    page.control(control::DeviceDuplexUnit).Click();
    for (const ControlId unit :
         {control::DeviceSaddleStitcher, control::DeviceTrimmer, control::DeviceTopBottomTrimmer}) {
        CHECK_FALSE(page.control(unit).checked());
        CHECK_FALSE(page.control(unit).enabled());
    }

    REQUIRE(page.Confirm());
    CHECK_FALSE(properties.device().functions.has(DeviceFunction::Duplex));
    // The mask looks at the four bits 0x80000, 0x2000, 0x1000 and 0x800, of which 0x800 alone may
    // be left. Other finishing bits are not judged here.
    CHECK((properties.device().finishing.word() & 0x83800) == 0x800);
}

// The flag and the model name have to be in place before the page opens, since the page starts out
// by naming the model in its status line.
TEST_CASE("the status line tells whether the options are still the device's own") {
    const PrinterProperties properties;
    properties.context->deviceOptions().flags().Set(DeviceOptionFlag::DeviceInfoCurrent);
    SetFieldText(properties.device().modelName, "V900");
    TestDialog page(*properties.context, DialogId::DeviceSettings);
    // Read anew at each call, so the same check can be made before and after a click.
    const auto namesModel = [&] { return page.control(control::DeviceStatusLine).text().contains(L"(V900)"); };

    // Spooling is changed first and must leave the model name standing; the offset option then
    // takes it away. In the other order the first check would prove nothing.
    page.control(control::DeviceSpooling).Select(1);
    CHECK(namesModel());
    page.control(control::DeviceOffset).Click();
    CHECK_FALSE(namesModel());
    REQUIRE(page.Confirm());
    // The status line changes with the click, while the flag in the device options is looked at
    // after OK has stored the page.
    CHECK_FALSE(properties.infoIsCurrent());
}

TEST_CASE("the paper sizes edited from the page date the device's own options only when a size was switched") {
    // Both rounds open the sizes dialog and leave it by OK. They differ in the one click on a tick
    // box, so a difference in the flag can come from nothing else.
    for (const bool switched : {false, true}) {
        CAPTURE(switched);
        const PrinterProperties properties;
        properties.context->deviceOptions().flags().Set(DeviceOptionFlag::DeviceInfoCurrent);
        TestDialog page(*properties.context, DialogId::DeviceSettings);
        page.control(control::DevicePaperSizesButton).Click();
        REQUIRE(page.driver().depth() == 2);
        const Window sizes = page.driver().top();
        if (switched) {
            const Window list = sizes.control(control::DevicePaperSizes);
            // The tick box of a list item lies to the left of its label. Half of the label's left
            // edge is therefore a point in front of the text: for a label from x 20, y 0 to 16,
            // the click goes to (10, 8).
            RECT label{.left = LVIR_LABEL};
            ListView_GetItemRect(list.handle(), 0, &label, LVIR_LABEL);
            const POINT box{label.left / 2, (label.top + label.bottom) / 2};
            // Real mouse messages rather than a call that sets the tick, so that the list handles
            // the click itself and tells the dialog of the change in the ordinary way.
            page.driver().Perform([&] {
                list.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(box.x, box.y));
                list.Send(WM_LBUTTONUP, 0, MAKELPARAM(box.x, box.y));
            });
        }
        sizes.control(control::Ok).Click();
        REQUIRE(page.driver().depth() == 1);
        // The page is still open and not confirmed: the flag has to be right as soon as the inner
        // dialog is closed by OK.
        CHECK(properties.infoIsCurrent() == !switched);
    }
}

TEST_CASE("the paper types edited from the page date the device's own options only when a type was switched") {
    // `Nothing` is a plain OK, `OnlyLoadedPaper` changes the dialog without changing the types
    // offered, and `NoTypeOffered` ends with a different set of types. The last one alone may date
    // the options.
    enum class Edit { Nothing, OnlyLoadedPaper, NoTypeOffered };
    for (const Edit edit : {Edit::Nothing, Edit::OnlyLoadedPaper, Edit::NoTypeOffered}) {
        CAPTURE(edit);
        const bool switched = edit == Edit::NoTypeOffered;
        const PrinterProperties properties;
        properties.context->deviceOptions().flags().Set(DeviceOptionFlag::DeviceInfoCurrent);
        TestDialog page(*properties.context, DialogId::DeviceSettings);
        // The record that the page edits.
        DeviceRecord& device = properties.device();
        // The flag is cleared and both features are required to be absent, so that the button is
        // tried on a device without a media library.
        device.enabled.Clear(FlagId::MediaLibrary);
        REQUIRE_FALSE(properties.context->has(FeatureId::MfpMediaLibrary));
        REQUIRE_FALSE(properties.context->has(FeatureId::SfpMediaLibrary));
        // With no type of the list offered, OK offers the first one.
        if (switched) device.enabledMedia = {};
        // Taken after the set may have been emptied above. In the `NoTypeOffered` round it is the
        // empty set, and the type that OK adds shows as a difference.
        const MediaSet before = device.enabledMedia;
        const bool onlyLoaded = device.functions.has(DeviceFunction::OnlyLoadedPaper);

        page.control(control::DevicePaperTypesButton).Click();
        REQUIRE(page.driver().depth() == 2);
        const Window types = page.driver().top();
        // A change of the dialog that leaves the types offered as they were.
        if (edit == Edit::OnlyLoadedPaper) types.control(control::OnlyLoadedPaper).Click();
        types.control(control::Ok).Click();
        REQUIRE(page.driver().depth() == 1);
        // Checks the test's own setting: the types must have changed in the one round meant to
        // change them. Otherwise the check of the flag below could pass without having tried
        // anything.
        REQUIRE((properties.device().enabledMedia != before) == switched);
        // The inequality works as an exclusive or: the function is expected to flip in the
        // `OnlyLoadedPaper` round and to stay in the others. From false it must become true there,
        // from true false.
        REQUIRE(properties.device().functions.has(DeviceFunction::OnlyLoadedPaper) ==
                (onlyLoaded != (edit == Edit::OnlyLoadedPaper)));
        CHECK(properties.infoIsCurrent() == !switched);
    }
}

// The banner sizes are switched on in the record although the device has no long paper, a state
// that the properties dialog has to clear up. OK in that dialog does it without a change by the
// user, and before the page itself is confirmed.
TEST_CASE("the document properties take the banner sizes away from a device without long paper") {
    const PrinterProperties properties;
    properties.device().enabled.Clear(FlagId::LongPaper);
    REQUIRE_FALSE(properties.context->has(FeatureId::LongPaper));
    for (const PaperCode banner : {PaperCode::Banner297x900, PaperCode::Banner297x1200}) {
        SetPaperSizeFlag(properties.device(), banner, PaperSizeFlag::On);
    }
    TestDialog page(*properties.context, DialogId::DeviceSettings);
    page.control(control::DevicePropertiesButton).Click();
    // A depth of 2 shows that the button has opened a second dialog; without this, `top()` would
    // be the page and OK would go to the wrong window.
    REQUIRE(page.driver().depth() == 2);
    page.driver().top().control(control::Ok).Click();
    REQUIRE(page.driver().depth() == 1);
    for (const PaperCode banner : {PaperCode::Banner297x900, PaperCode::Banner297x1200}) {
        CAPTURE(std::to_underlying(banner));
        CHECK_FALSE(IsPaperSizeFlagSet(properties.device(), banner, PaperSizeFlag::On));
    }
}

TEST_CASE("the die's icon shows only for a professional puncher whose die has a name") {
    // The first row meets both conditions, and the other two each leave out one of them. This
    // tells a page that asks for both from one that is content with either.
    const struct {
        bool puncher;
        const wchar_t* die;
        bool shown;
    } cases[] = {{true, L"GBC 21", true}, {true, L"", false}, {false, L"GBC 21", false}};
    for (const auto& row : cases) {
        CAPTURE(row.puncher);
        CAPTURE(std::wstring(row.die));
        const PrinterProperties properties;
        // The flag and the name are written before the page is made, as the icon is looked at
        // right after opening.
        properties.device().shown.Assign(ShownFlagId::ProPuncher, row.puncher);
        SetFieldText(properties.device().dieName, row.die);
        TestDialog page(*properties.context, DialogId::DeviceSettings);
        CHECK(page.control(control::DeviceDieIcon).visible() == row.shown);
        REQUIRE(page.Cancel());
    }
}

// The box has no setting of its own: it is there for the four areas listed. It is tried with none
// of them, with the one whose control is checked too, and with another one.
TEST_CASE("the box of jobs and users shows while the device type keeps any of its settings") {
    const ShownFlagId ofJobs[] = {ShownFlagId::SpoolSetting, ShownFlagId::UserManagement,
                                  ShownFlagId::SetUserInformation, ShownFlagId::SecureWatermark};
    for (const std::optional<ShownFlagId> kept :
         {std::optional<ShownFlagId>{}, std::optional{ShownFlagId::SpoolSetting},
          std::optional{ShownFlagId::SecureWatermark}}) {
        CAPTURE(kept.has_value());
        const PrinterProperties properties;
        // An empty optional is unequal to every flag, so the first round clears all four areas. In
        // the others the one equal to `kept` stays set.
        for (const ShownFlagId area : ofJobs) properties.device().shown.Assign(area, area == kept);
        properties.manager().ReloadAllFromRecord();
        TestDialog page(*properties.context, DialogId::DeviceSettings);
        CHECK(page.control(control::DeviceJobsGroup).visible() == kept.has_value());
        // The round that keeps `SecureWatermark` matters here: the box must show while the
        // spooling control in it does not.
        CHECK(page.control(control::DeviceSpooling).visible() == (kept == ShownFlagId::SpoolSetting));
        REQUIRE(page.Cancel());
    }
}

// Goes over the items of both groups rather than over controls, so an option added to either group
// later is covered without a change here.
TEST_CASE("without permission no option can be changed") {
    const PrinterProperties properties(false);
    for (const GroupId group : {GroupId::DeviceSettings, GroupId::InputTray}) {
        for (const CmSvItem* item : properties.manager().FindGroup(group)->items()) {
            INFO(std::string(item->key()));
            // Push buttons are let through, since they hold no option value. The two buttons that
            // must be greyed are checked on the page below.
            CHECK((item->controlType() == ControlType::PushButton || !item->enabled()));
        }
    }
    {
        TestDialog page(*properties.context, DialogId::DeviceSettings);
        CHECK_FALSE(page.control(control::SelectDeviceType).enabled());
        CHECK_FALSE(page.control(control::GetDeviceStatus).enabled());
    }
    // The trays are set after the page has been closed and before their own dialog opens, since
    // the dialog is filled from the record.
    properties.device().shownTrays = Flags<OutputTrayBit>::FromWord(0x3);
    TestDialog trays(*properties.context, DialogId::OutputOptions);
    CHECK_FALSE(trays.control(control::OutputOptionsLabel).enabled());
    CHECK_FALSE(trays.control(control::OutputOptions).enabled());
}

// The length is written straight into the record, above what a device without long paper can take.
// No control is touched, so bringing it down to 4877 has to be the work of OK itself.
TEST_CASE("applying the device settings keeps the longest user-defined paper to what the device can take") {
    const PrinterProperties properties;
    properties.device().enabled.Clear(FlagId::LongPaper);
    REQUIRE_FALSE(properties.context->has(FeatureId::LongPaper));
    properties.device().userPaper.maxLength = 13200;
    TestDialog page(*properties.context, DialogId::DeviceSettings);
    REQUIRE(page.Confirm());
    CHECK(properties.device().userPaper.maxLength == 4877);
}

// Both rounds begin with `Mode1`. The round with the check guards against code that clears the
// mode for everyone; the round without it expects `Off`.
TEST_CASE("applying the device settings leaves no weight check's mode to a device without the check") {
    for (const bool check : {false, true}) {
        CAPTURE(check);
        const PrinterProperties properties;
        properties.device().enabled.Assign(FlagId::UserPaperWeightCheck, check);
        properties.device().details.userPaperWeightCheck = DetailMode::Mode1;
        TestDialog page(*properties.context, DialogId::DeviceSettings);
        REQUIRE(page.Confirm());
        CHECK(properties.device().details.userPaperWeightCheck == (check ? DetailMode::Mode1 : DetailMode::Off));
    }
}

// Two stores are looked at after one OK: the imported types of the printer, and the media enabled
// for this user, kept under HKEY_CURRENT_USER.
TEST_CASE("applying the device settings saves the types imported for the printer and the user's media of it") {
    const PrinterProperties properties;
    P6DeviceTypeProfile* profile = properties.context->userData().deviceTypeProfile();
    REQUIRE(profile != nullptr);
    // Added to the profile's store in memory. That it also reaches the printer is checked at the
    // end through a second store.
    REQUIRE(profile->store().Add(ImportedType(L"Bought")));
    EnablePaperType(properties.device(), MediaId::Plain, 0, 0);
    const DeviceMediaStore media(properties.printer, PdlCode::Pcl6, properties.printer.name());
    const RegistryKey cache = RegistryKey::Create(HKEY_CURRENT_USER, media.keyPath());
    // The value must not exist yet. Otherwise the comparison after OK could be met by something
    // left there earlier.
    REQUIRE_FALSE(cache.ReadValue(L"MediaAvailArray"));
    {
        // The block closes the page before the stores are read, so that its destruction is over by
        // then too.
        TestDialog page(*properties.context, DialogId::DeviceSettings);
        REQUIRE(page.Confirm());
    }
    CHECK(cache.ReadBytes(L"MediaAvailArray") ==
          Bytes(BytesOf(properties.device().enabledMedia).begin(), BytesOf(properties.device().enabledMedia).end()));
    // A new store on the same printer, loaded from what was saved. Asking the profile's own store
    // would find the type even if nothing had been written.
    DeviceTypeStore stored(properties.printer);
    stored.LoadTypeStore(DeviceTypeStore::Leftovers::Discard);
    CHECK(stored.LoadImportedTypeRecord(L"Bought", ProductClass::Pcl6) != nullptr);
}

// The record says that it holds a type and gives that type's name, as after a customization. The
// test never confirms the page: opening it is enough to move the type to the printer's types.
TEST_CASE("Device Settings adds the type that a customization brought to the printer's types, and holds it no more") {
    const PrinterProperties properties;
    properties.device().holdsImportedType = 1;
    SetFieldText(properties.device().typeInfo.displayName, L"Brought");
    const TestDialog page(*properties.context, DialogId::DeviceSettings);
    // The mark must be cleared along with the move, or the next opening would find a type to bring
    // over again.
    CHECK(properties.device().holdsImportedType == 0);
    CHECK(properties.device().functions.has(DeviceFunction::TypeChosenByHand));
    CHECK(properties.context->userData().deviceTypeProfile()->store().FindByName(L"Brought"));
}

TEST_CASE("applying the device settings gives the printer the language chosen for its driver") {
    const PrinterProperties properties;
    // The case makes sense for a driver whose language comes from a resource module, so that is
    // required first.
    REQUIRE(properties.context->core().UsesLanguageResourceModule());
    // Stored as 0x409 to begin with. A page that saved nothing at OK would leave this value and
    // fail the last check.
    properties.printer.SetPrinterDataDword(L"DriverLocale", 0x409);
    TestDialog page(*properties.context, DialogId::DeviceSettings);
    // As the language dialog of a page of the sheet leaves it: following Windows again.
    properties.context->userData().SetDriverLocale(0);
    REQUIRE(page.Confirm());
    CHECK(properties.printer.GetPrinterDataDword(L"DriverLocale") == 0U);
}

TEST_CASE(
    "applying the device settings lets the printer despool metafiles itself only while the driver's print processor is "
    "used") {
    // Both halves use one printer and one `apply`. The setting begins at 1: without the driver's
    // print processor it has to stay 1, and with it the same call must write 0. The order matters,
    // since after the second half there would be no 1 left to keep.
    const PrinterProperties properties;
    const TestPrinter& printer = properties.printer;
    printer.SetPrinterDataDword(L"EMFDespoolingSetting", 1);
    properties.device().enabled.Clear(FlagId::PrintProcessor);
    DeviceSettingsApply apply(*properties.context);
    apply.BeforeStoring();
    CHECK(printer.GetPrinterDataDword(L"EMFDespoolingSetting") == 1U);

    properties.device().enabled.Set(FlagId::PrintProcessor);
    apply.BeforeStoring();
    CHECK(printer.GetPrinterDataDword(L"EMFDespoolingSetting") == 0U);
}

// Two contexts on the same model are compared: one on a pseudo printer, as in the set-up of a
// customization, and one on the printer itself. Marking belongs to the first alone.
TEST_CASE("a customization's set-up marks the device options that it applies as customized") {
    const TestPrinter printer(DeviceModel::Colour);
    // The context below is made on a pointer into this block, so the block is declared first and
    // released last.
    const auto block = MakePseudoPrinterBlock(printer);
    const auto customizing = MakeTestContext(Printer(block.get()), kDeviceSheetRequest);
    REQUIRE(customizing->printer().isPseudo());
    // Set to 0 so that the 1 checked below can come from `BeforeStoring` alone.
    customizing->device().customized = 0;
    DeviceSettingsApply apply(*customizing);
    apply.BeforeStoring();
    CHECK(customizing->device().customized == 1);

    const auto own = MakeTestContext(printer, kDeviceSheetRequest);
    own->device().customized = 0;
    DeviceSettingsApply(*own).BeforeStoring();
    CHECK(own->device().customized == 0);
}

// The Quality page is already open when the colour class is changed on the other page, so it holds
// a list of colours made for the old class. Turning back to it after Apply has to refresh that
// list.
TEST_CASE("after Apply on a customization's Device Settings, the page turned to next shows the device as it now is") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto block = MakePseudoPrinterBlock(printer);
    const auto context = MakeTestContext(Printer(block.get()));
    TestDialog sheet(*context, {DialogId::Quality, DialogId::DeviceSettings});
    // Fetches the page and its list at each call, so the comparison after turning the page does
    // not use what was there before.
    const auto colours = [&] { return sheet.page().control(control::Color).items(); };
    // More than one colour to begin with; with a single one, the check at the end could not show a
    // change.
    REQUIRE(colours().size() > 1);

    sheet.frame().SelectPage(1).control(control::DeviceColorClass).Select(1);
    // The control id under which the sheet gets its Apply. Unlike OK it leaves the sheet open, so
    // the other page can be turned to afterwards.
    constexpr int kApply = 0x3021;
    sheet.frame().Answer(kApply);
    sheet.frame().SelectPage(0);
    CHECK(colours() == std::vector<std::wstring>{L"Black and white"});
    REQUIRE(sheet.Cancel());
}

TEST_CASE("for a family whose devices collate, applying gives the driver's defaults the device's way of sorting") {
    // A row gives the device's default order, the driver's product class and whether copies are
    // stapled, followed by the Collate and Group flags expected in the driver's defaults.
    struct Case {
        FinishingDefault order;
        ProductClass productClass;
        bool staple;
        bool collates;
        bool groups;
    };
    const Case cases[] = {
        // Leaving copies unsorted is not to be had on the KRV and ZEPL families, so the others collate.
        {FinishingDefault::None, ProductClass::Zepl, false, false, false},
        {FinishingDefault::None, ProductClass::TessaroPcl6, false, true, false},
        {FinishingDefault::Group, ProductClass::Pcl6, false, false, true},
        {FinishingDefault::Collate, ProductClass::Krv, false, true, false},
        // Stapled copies keep the defaults' sorting as it was.
        {FinishingDefault::Group, ProductClass::Pcl6, true, false, false},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.order));
        CAPTURE(std::to_underlying(c.productClass));
        CAPTURE(c.staple);
        const PrinterProperties properties;
        // The context gives its driver data as const, but the rows need different classes and
        // collating switched on, so the test writes through the cast before `AfterStoring` reads
        // it.
        auto& data = const_cast<DriverDataRecord&>(properties.context->driverData());
        data.features.collate = TriState::On;
        data.productClass = c.productClass;
        properties.device().details.finishingDefault = c.order;
        // The open settings get Group and Collate together, which no row expects as its result.
        // Values copied from here into the defaults would therefore be noticed.
        Flags<FinishingFlag>& page = properties.context->settings().finishing.flags;
        page.Set(FinishingFlag::Group);
        page.Set(FinishingFlag::Collate);
        page.Assign(FinishingFlag::Staple, c.staple);
        // The defaults are a record apart from the settings above. They begin without sorting
        // flags and without DM_COLLATE in `dmFields`, but with `dmCollate` TRUE, so the rows that
        // expect FALSE need a real write.
        WorkingSettingsRecord& defaults = *properties.context->core().records().defaults;
        defaults.finishing.flags = {};
        defaults.dm.dmFields &= ~static_cast<DWORD>(DM_COLLATE);
        defaults.dm.dmCollate = DMCOLLATE_TRUE;

        DeviceSettingsApply(*properties.context).AfterStoring();
        CHECK((defaults.dm.dmFields & DM_COLLATE) != 0);
        // In the stapled row the flags stay empty as they were, and `dmCollate` still turns from
        // TRUE to FALSE to agree with them.
        CHECK(defaults.dm.dmCollate == (c.collates ? DMCOLLATE_TRUE : DMCOLLATE_FALSE));
        CHECK(defaults.finishing.flags.has(FinishingFlag::Collate) == c.collates);
        CHECK(defaults.finishing.flags.has(FinishingFlag::Group) == c.groups);
        CHECK(defaults.pdl.finishing.finisher.has(FinisherFlag::FollowsSortDefault));
        // The order is noted in the defaults for the stapled row too, although there the sorting
        // itself was left alone.
        CHECK(defaults.pdl.finishing.appliedSortDefault == std::to_underlying(c.order));
    }
}

// Walks at random through the options as a user could set them, and after each step asks two
// things: would the repair functions still find something to correct, and does a list stand on a
// choice that is no longer offered.
TEST_CASE("the rules allow only options that go together") {
    const PrinterProperties properties;
    CmSvConflict& manager = properties.manager();
    std::vector<CmSvItem*> items;
    for (const GroupId group : {GroupId::DeviceSettings, GroupId::InputTray}) {
        // Push buttons hold no value and are left out. This is also what the cast to `CmSvOnOff`
        // below relies on for items that are not lists.
        std::ranges::copy_if(manager.FindGroup(group)->items(), std::back_inserter(items),
                             [](const CmSvItem* item) { return item->controlType() != ControlType::PushButton; });
    }

    // A fixed seed, and plain remainders instead of a library distribution, make the run take the
    // same steps each time, so the step number in a failure can be found again.
    std::mt19937 random(5);
    for (int step = 0; step < 1500; ++step) {
        CmSvItem& item = *items[random() % items.size()];
        // Greyed and hidden items are out of a user's reach. Such a step is passed over, so fewer
        // than 1500 changes may be made.
        if (!item.enabled() || !item.visible()) continue;
        if (const auto* choice = dynamic_cast<CmSvMulti*>(&item)) {
            const size_t index = random() % choice->options().size();
            // An option that is not offered is not chosen either: the rules answer for what can be
            // picked, not for values forced on them.
            if (choice->options()[index].offered()) manager.SetMultiItemIndex(item.id(), index);
        } else {
            auto& box = static_cast<CmSvOnOff&>(item);
            SwitchAndCommit(box, !box.value());
        }
        // Stays in scope to the end of the step, so a REQUIRE that fails below reports which item
        // was set to what.
        INFO("step ", step, ": ", std::string(item.key()), " = ", item.GetValueText());

        // The repair runs on a copy. If it changes the finishing or the feed units there, the
        // rules have let through a combination that does not go together. Repairing the record
        // itself would hide that from the steps that follow.
        const auto fixed = std::make_unique<DeviceRecord>(properties.device());
        FixFunctionSettings(*fixed);
        BuildPaperSourceTableFromUnits(*fixed);
        REQUIRE(fixed->finishing == properties.device().finishing);
        REQUIRE(std::ranges::equal(BytesOf(fixed->feed), BytesOf(properties.device().feed)));
        // A change of one item can withdraw an option from another. The other must then have moved
        // on to an option still offered.
        for (const CmSvItem* other : items) {
            const auto* choice = dynamic_cast<const CmSvMulti*>(other);
            REQUIRE((choice == nullptr || choice->current().offered()));
        }
    }
}

TEST_CASE("a device that changes to the larger class gets the optional sizes of that class, but for hidden ones") {
    const PrinterProperties properties;
    DeviceRecord& device = properties.device();
    device.sizeClass = SizeClass::A4;
    // The three sizes begin switched off and not hidden. Whatever is on at the end was switched on
    // by the change of class.
    for (const PaperCode code : {PaperCode::Size11x17, PaperCode::Legal, PaperCode::A6}) {
        ClearPaperSizeFlag(device, code, PaperSizeFlag::On);
        ClearPaperSizeFlag(device, code, PaperSizeFlag::Hidden);
    }
    // A6 alone is hidden again, to serve as the exception: it must still be off when the larger
    // class has brought the others.
    SetPaperSizeFlag(device, PaperCode::A6, PaperSizeFlag::Hidden);
    properties.manager().ReloadAllFromRecord();

    TestDialog page(*properties.context, DialogId::DeviceSettings);
    const Window classes = page.control(control::DeviceSizeClass);
    REQUIRE(classes.items().size() == 2);
    // There are two classes, so 1 minus the selection is the other one: 0 gives 1, and 1 gives 0.
    // The check for A3 below confirms that the list had started from A4.
    classes.Select(1 - classes.selection());
    REQUIRE(page.Confirm());
    CHECK(device.sizeClass == SizeClass::A3);
    CHECK(IsPaperSizeFlagSetMapped(device, PaperCode::Size11x17, PaperSizeFlag::On));
    CHECK(IsPaperSizeFlagSetMapped(device, PaperCode::Legal, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSetMapped(device, PaperCode::A6, PaperSizeFlag::On));
}

TEST_CASE("each change of the device's class is counted once") {
    const PrinterProperties properties;
    DeviceRecord& device = properties.device();
    // Two different counts, one of them near the end of its range. Counted once, 254 goes on to 0
    // and not to 255; the colour class has not changed and keeps its 7.
    device.changes = {.sizeClass = 254, .colorClass = 7};
    // Made before the size class is changed, so that it has seen the device as it was.
    DeviceSettingsApply apply(*properties.context);

    device.sizeClass = SizeClass::A4;
    apply.BeforeStoring();
    // The second call finds no further change and must not count the first one again.
    apply.BeforeStoring();
    CHECK(device.changes.sizeClass == 0);
    CHECK(device.changes.colorClass == 7);
}

TEST_CASE("only a change of the drawers dates the tray information") {
    const PrinterProperties properties;
    // Cleared so that a mark found later can come from the dialog alone.
    properties.device().sourceInfoEdited = 0;
    {
        TestDialog dialog(*properties.context, DialogId::InputTray);
        // The envelope feeder is a feed unit but not a drawer: OK stores the change and leaves the
        // tray information undated.
        dialog.control(control::InputTrayEnvelopeFeeder).Click();
        REQUIRE(dialog.Confirm());
        CHECK(properties.device().sourceInfoEdited == 0);
    }
    // With the time emptied first, a year of 2024 or later shows that the dialog has written the
    // current time.
    properties.device().sourceInfoTime = {};
    TestDialog dialog(*properties.context, DialogId::InputTray);
    Window bypass = dialog.control(control::InputTrayStackBypass);
    dialog.control(control::InputTrayBasic).Select(L"None");
    // Without drawers the bypass is the source that remains, so the rules tick it and keep the
    // user from taking it off.
    CHECK(bypass.checked());
    CHECK_FALSE(bypass.enabled());
    // Drawers again: the bypass can be taken off once more, and stays on until it is.
    dialog.control(control::InputTrayBasic).Select(L"1 drawer");
    CHECK(bypass.checked());
    CHECK(bypass.enabled());
    dialog.control(control::InputTrayBasic).Select(L"None");
    REQUIRE(dialog.Confirm());
    CHECK(properties.device().sourceInfoEdited == 1);
    CHECK(properties.device().sourceInfoTime.wYear >= 2024);
    CHECK(properties.device().feed.optionDeck.option == FeedOption::None);
}

// What counts is the difference between opening and OK. The first dialog changes the list and puts
// it back, which must leave no date; the second leaves it changed.
TEST_CASE("the optional drawers alone date the tray information, as they are at OK") {
    const PrinterProperties properties;
    properties.device().feed.basicTray.option = FeedOption::BaseCassettes1;  // which leaves room for drawers
    properties.manager().ReloadAllFromRecord();
    properties.device().sourceInfoEdited = 0;
    // Kept outside the block, as the second dialog has to choose something other than the
    // selection found in the first.
    int before = 0;
    {
        TestDialog dialog(*properties.context, DialogId::InputTray);
        const Window cassettes = dialog.control(control::InputTrayOptionCassette);
        before = cassettes.selection();
        // Picks a selection that is sure to differ: 1 when the list stands on 0, otherwise 0.
        cassettes.Select(before == 0 ? 1 : 0);
        cassettes.Select(before);
        REQUIRE(dialog.Confirm());
        CHECK(properties.device().sourceInfoEdited == 0);
    }
    TestDialog dialog(*properties.context, DialogId::InputTray);
    dialog.control(control::InputTrayOptionCassette).Select(before == 0 ? 1 : 0);
    REQUIRE(dialog.Confirm());
    CHECK(properties.device().sourceInfoEdited == 1);
}

/// Where the dialog shows its controls, from the top of its client area; and the height of its frame.
struct FeedUnitsLayout {
    // Filled for the controls that `OpenFeedUnits` names. A hidden control has a rectangle as
    // well, so its entry is there but says nothing about the visible layout.
    std::map<ControlId, LONG> tops;
    LONG height = 0;
};

// Opens the dialog anew for each measurement, since the layout is made from the hide flags as they
// are at opening. The dialog is closed again when the function returns.
FeedUnitsLayout OpenFeedUnits(const PrinterProperties& properties) {
    TestDialog dialog(*properties.context, DialogId::InputTray);
    FeedUnitsLayout layout;
    for (const ControlId id :
         {control::InputTrayBasic, control::InputTrayOptionCassette, control::InputTrayOptionDeck,
          control::InputTrayInserter, control::InputTrayFuncInsertion, control::InputTrayStackBypass,
          control::InputTrayEnvelopeFeeder, control::InputTrayPostFuserInserter, control::InputTrayPostBindingInserter,
          control::Ok}) {
        RECT bounds{};
        GetWindowRect(dialog.control(id).handle(), &bounds);
        // Turns screen coordinates into those of the page, so that two openings can be compared
        // wherever the window came up. A RECT is mapped as two points, hence the 2.
        MapWindowPoints(HWND_DESKTOP, dialog.page().handle(), reinterpret_cast<POINT*>(&bounds), 2);
        layout.tops[id] = bounds.top;
    }
    RECT frame{};
    GetWindowRect(dialog.frame().handle(), &frame);
    // A difference of two screen coordinates, which needs no mapping.
    layout.height = frame.bottom - frame.top;
    return layout;
}

TEST_CASE("the feed units that the device type hides leave no gap in their dialog") {
    const PrinterProperties properties;
    FeedUnits& feed = properties.device().feed;
    const FeedUnitsLayout all = OpenFeedUnits(properties);
    const auto& at = all.tops;
    // The distances are measured in the full dialog instead of being written down, so the test
    // holds for any font and scaling. One is the step from list to list, the other from switch to
    // switch.
    const LONG drawerPitch = at.at(control::InputTrayOptionDeck) - at.at(control::InputTrayOptionCassette);
    const LONG switchPitch = at.at(control::InputTrayEnvelopeFeeder) - at.at(control::InputTrayStackBypass);

    // The optional drawers and the multi-purpose tray: what follows each moves up into its place.
    feed.optionCassette.hideFlags = FeedUnit::kHidden;
    feed.stackBypass.hideFlags = FeedUnit::kHidden;
    const FeedUnitsLayout some = OpenFeedUnits(properties);
    CHECK(some.tops.at(control::InputTrayBasic) == at.at(control::InputTrayBasic));
    CHECK(some.tops.at(control::InputTrayOptionDeck) == at.at(control::InputTrayOptionCassette));
    // The feeder moves up by both gaps. With a list step of 30 and a switch step of 20 it lands 50
    // higher, which is the old place of the bypass less 30.
    CHECK(some.tops.at(control::InputTrayEnvelopeFeeder) == at.at(control::InputTrayStackBypass) - drawerPitch);
    CHECK(some.tops.at(control::Ok) == at.at(control::Ok) - drawerPitch - switchPitch);
    CHECK(some.height == all.height - drawerPitch - switchPitch);

    // With no switch left their box goes, and the buttons follow the last list as they followed the last switch
    // (give or take a pixel: dialog units are rounded for each control apart).
    for (FeedUnit* unit : {&feed.stackBypass, &feed.envelopeFeeder, &feed.folderInserter, &feed.binderInserter}) {
        // The optional drawers are still hidden from the step before, so lists and switches are
        // missing together here.
        unit->hideFlags = FeedUnit::kHidden;
    }
    const FeedUnitsLayout lists = OpenFeedUnits(properties);
    const LONG afterLists = lists.tops.at(control::Ok) - lists.tops.at(control::InputTrayFuncInsertion);
    const LONG afterSwitches = at.at(control::Ok) - at.at(control::InputTrayPostBindingInserter);
    CHECK(std::abs(afterLists - afterSwitches) <= 1);
    // However far the OK button has moved up, the frame must have lost the same height, so no
    // empty strip is left below it.
    CHECK(lists.height == all.height - (at.at(control::Ok) - lists.tops.at(control::Ok)));
}

// Uses a bare context instead of `PrinterProperties`, because that fixture shows everything and
// this case needs units that the device type hides.
TEST_CASE("among other pages, the units that the device type hides leave no band above the page's own buttons") {
    const TestPrinter printer(DeviceModel::Mono);
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    TestDialog page(*context, DialogId::DeviceSettings, TestDialog::Sheet::Host);
    const HWND window = page.page().handle();
    // Makes sure that the model does hide units. With the finisher on the page there would be no
    // gap to close and the distances would prove nothing.
    REQUIRE_FALSE(page.control(control::DeviceFinisher).visible());
    // As the template sets them: the buttons 6 units below the jobs group, the status line 19 below the buttons.
    RECT gaps{0, 6, 0, 19};
    // The rectangle serves as a pair of heights: `top` and `bottom` are turned from dialog units
    // into pixels for this window's font, while `left` and `right` stay 0.
    MapDialogRect(window, &gaps);
    const RECT jobs = GetDlgItemPlace(window, control::DeviceJobsGroup);
    const RECT buttons = GetDlgItemPlace(window, control::DevicePropertiesButton);
    const RECT status = GetDlgItemPlace(window, control::GetDeviceStatus);
    // One pixel of play is allowed, since positions and distances are rounded separately when
    // dialog units become pixels.
    CHECK(std::abs(buttons.top - jobs.bottom - gaps.top) <= 1);
    CHECK(std::abs(status.top - buttons.top - gaps.bottom) <= 1);
    REQUIRE(page.Cancel());
}

TEST_CASE("the output trays that the device type does not offer stay as they are") {
    const PrinterProperties properties;
    // 0x1000 is offered, but no tray that the list knows: it is cleared.
    properties.device().shownTrays = Flags<OutputTrayBit>::FromWord(0x11809);
    // Of the installed bits, 0x8 is offered and in the list, 0x10 is not offered, and 0x1000 is
    // offered without being a tray that the list knows. Each of them fares differently at OK.
    properties.device().installedTrays = Flags<OutputTrayBit>::FromWord(0x1018);
    TestDialog dialog(*properties.context, DialogId::OutputOptions);

    const ReportList list(dialog.control(control::OutputOptions).handle());
    // The offered word 0x11809 has five bits; without 0x1000 there are four rows.
    CHECK(dialog.control(control::OutputOptions).items().size() == 4);
    // A column of tick boxes that the user can reach.
    CHECK(dialog.control(control::OutputOptions).enabled());
    CHECK((ListView_GetExtendedListViewStyle(list.window()) & LVS_EX_CHECKBOXES) != 0);
    CHECK(Header_GetItemCount(ListView_GetHeader(list.window())) == 1);
    CHECK(list.isChecked(1));
    // A click on a tray's name ticks it, or takes its tick off; a click of the other button does neither.
    RECT name{.left = LVIR_LABEL};
    ListView_GetItemRect(list.window(), 1, &name, LVIR_LABEL);
    // Sends the page the notification that a list view gives for a click on row 1, at a point just
    // inside the label. The page has to turn it into a change of the tick by itself.
    const auto click = [&](UINT code) {
        NMITEMACTIVATE click{
            .hdr = {.hwndFrom = list.window(), .idFrom = static_cast<UINT_PTR>(control::OutputOptions), .code = code},
            .iItem = 1,
            .ptAction = {name.left + 2, (name.top + name.bottom) / 2}};
        dialog.page().Send(WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
    };
    // The row was ticked, as checked above, so this click takes the tick off. The right click that
    // follows must not bring it back.
    click(NM_CLICK);
    CHECK_FALSE(list.isChecked(1));
    click(NM_RCLICK);
    CHECK_FALSE(list.isChecked(1));
    list.SetChecked(3, true);
    REQUIRE(dialog.Confirm());
    // From 0x1018, bit 0x1000 is cleared at OK and 0x8 goes with the tick of row 1; ticking row 3
    // adds 0x800. The 0x10 that was never offered stays, which makes 0x810.
    CHECK(properties.device().installedTrays.word() == 0x810);
}

// An empty list gives the user nothing to decide, so OK must not take it for trays that were all
// unticked: the stored 0x18 has to survive. The list and its label stay enabled, as permission is
// not what is missing.
TEST_CASE("a device type without output trays shows their list empty, under its own label, and keeps what is stored") {
    const PrinterProperties properties;
    properties.device().shownTrays = {};
    properties.device().installedTrays = Flags<OutputTrayBit>::FromWord(0x18);
    TestDialog dialog(*properties.context, DialogId::OutputOptions);
    CHECK(dialog.control(control::OutputOptions).items().empty());
    CHECK(dialog.control(control::OutputOptions).enabled());
    CHECK(dialog.control(control::OutputOptionsLabel).enabled());
    CHECK(dialog.control(control::OutputOptionsLabel).text() == L"Tick the trays that are fitted:");
    REQUIRE(dialog.Confirm());
    CHECK(properties.device().installedTrays.word() == 0x18);
}

TEST_CASE("a user who may not change the printer sees its output trays, greyed") {
    const PrinterProperties properties(false);
    properties.device().shownTrays = Flags<OutputTrayBit>::FromWord(0x808);
    TestDialog dialog(*properties.context, DialogId::OutputOptions);
    // The word 0x808 has two bits and gives two rows. The list is filled without permission too;
    // it just cannot be used.
    CHECK(dialog.control(control::OutputOptions).items().size() == 2);
    CHECK_FALSE(dialog.control(control::OutputOptions).enabled());
    CHECK_FALSE(dialog.control(control::OutputOptionsLabel).enabled());
    CHECK(dialog.control(control::OutputOptionsLabel).visible());
}

TEST_CASE("the identification shows the device's version, and keeps a model name only when it changed") {
    const PrinterProperties properties;
    properties.device().specificationId = {};
    // 0x0305 is shown as 3.0: its last digit does not appear in the text.
    properties.device().specificationVersion = 0x0305;
    DeviceInfoCache& cache = *properties.context->userData().deviceInfo();
    // The name that the cache gives before any dialog. It is both the text expected in the field
    // and the value that Cancel has to preserve.
    const std::wstring before = cache.GetModelNameInfo();
    REQUIRE_FALSE(before.empty());
    {
        TestDialog dialog(*properties.context, DialogId::DeviceFunction);
        CHECK(dialog.control(control::SpecificationVersion).text() == L"3.0");
        CHECK(dialog.control(control::SpecificationId).text() == L"Not reported");
        CHECK(dialog.control(control::ModelName).text() == before);
        dialog.control(control::ModelName).Type(L"");
        // An empty model name cannot be confirmed, so OK is greyed while the field is empty.
        CHECK_FALSE(dialog.control(control::Ok).enabled());
        dialog.control(control::ModelName).Type(L"Front office");
        CHECK(dialog.Cancel());
    }
    // The new name had been typed when the dialog was cancelled; the cache must not have been told
    // of it. The second dialog types the same name and confirms it.
    CHECK(cache.GetModelNameInfo() == before);

    TestDialog dialog(*properties.context, DialogId::DeviceFunction);
    dialog.control(control::ModelName).Type(L"Front office");
    REQUIRE(dialog.Confirm());
    CHECK(cache.GetModelNameInfo() == L"Front office");
}

TEST_CASE("a choice made in a dialog of Device Settings, which the page saves, offers Apply for the page") {
    // A row names the button that opens a dialog, the choice made there, the message expected
    // after OK, and a test of whether the choice has been kept.
    struct Case {
        ControlId button;
        std::function<void(const Window&)> choose;
        MessageId message;
        std::function<bool(const PrinterProperties&)> kept;
    };
    const Case cases[] = {
        {control::Language,
         [](const Window& dialog) { dialog.control(control::LanguageChoice).Select(L"Use OS Language Settings"); },
         MessageId::DeviceLanguageChanged,
         [](const PrinterProperties& properties) { return properties.context->userData().driverLocale() == 0; }},
        {control::DeviceIdentityButton,
         [](const Window& dialog) { dialog.control(control::ModelName).Type(L"Front office"); }, MessageId::None,
         [](const PrinterProperties& properties) {
             return properties.context->userData().deviceInfo()->GetModelNameInfo() == L"Front office";
         }},
        {control::DeviceUserNameButton, [](const Window& dialog) { dialog.control(control::DefaultPin).Type(L"2468"); },
         MessageId::None,
         [](const PrinterProperties& properties) {
             return FieldText(properties.context->userData().deviceInfo()->LoadSecuredPrintSettings().block.pin) ==
                    L"2468";
         }},
    };
    for (const Case& row : cases) {
        CAPTURE(row.button);
        const PrinterProperties properties;
        // A fixed language to start from, so that following Windows is a change in the language
        // row.
        properties.context->userData().SetDriverLocale(0x409);
        TestDialog page(*properties.context, DialogId::DeviceSettings);
        // Set up before the click, so that it sees the notice that the page sends while the inner
        // dialog is being closed.
        const ChangedPages changed(page);

        page.control(row.button).Click();
        const Window dialog = page.driver().top();
        // If the button had opened nothing, the top window would be the page's own frame, and the
        // OK below would close the page instead.
        REQUIRE(dialog.handle() != page.frame().handle());
        row.choose(dialog);
        dialog.Answer(IDOK);
        CHECK(page.Dismiss() == row.message);
        // The page is still open at this point: what the inner dialog kept is in the context
        // already.
        CHECK(row.kept(properties));
        // The list must hold the page's window once and nothing else, so neither a repeated notice
        // nor one for a different window passes.
        CHECK(changed.pages() == std::vector<HWND>{page.page().handle()});
    }
}

// The counterpart to the case above: same dialog, same OK, but nothing typed. An OK alone is no
// change, so the list of changed pages has to stay empty.
TEST_CASE("OK on the device's identification with the model name as it was does not offer Apply") {
    const PrinterProperties properties;
    TestDialog page(*properties.context, DialogId::DeviceSettings);
    const ChangedPages changed(page);
    page.control(control::DeviceIdentityButton).Click();
    const Window dialog = page.driver().top();
    REQUIRE(dialog.handle() != page.frame().handle());
    dialog.Answer(IDOK);
    CHECK(page.Dismiss() == MessageId::None);
    CHECK(changed.pages().empty());
}

TEST_CASE("the identifier is shown field by field, and a line the device type hides is out of reach") {
    const PrinterProperties properties;
    // The values are chosen so that the text shows the order of the fields, leading zeros and
    // capital letters. The first two of the eight single bytes form a group of their own, 0102,
    // and the other six follow as 03040506FEFF.
    properties.device().specificationId = {0x0A0B0C0D, 0x1234, 0xABCD, {1, 2, 3, 4, 5, 6, 0xFE, 0xFF}};
    properties.device().specificationVersion = 0;
    properties.device().shown.Clear(ShownFlagId::SpecificationId);
    {
        TestDialog dialog(*properties.context, DialogId::DeviceFunction);
        // A version of 0 is none.
        CHECK(dialog.control(control::SpecificationVersion).text() == L"Not reported");
        // A line that has nothing to report is still enabled: greying stands for a lack of
        // permission or a hidden line, not for a missing value.
        CHECK(dialog.control(control::SpecificationVersion).enabled());
        for (const ControlId id : {control::SpecificationIdLabel, control::SpecificationId}) {
            CHECK_FALSE(dialog.control(id).visible());
            // A hidden line is disabled too, so that the keyboard cannot get to a control that
            // nobody sees.
            CHECK_FALSE(dialog.control(id).enabled());
        }
        CHECK(dialog.Cancel());
    }
    properties.device().shown.Set(ShownFlagId::SpecificationId);
    properties.device().shown.Clear(ShownFlagId::SpecificationVersion);
    {
        TestDialog dialog(*properties.context, DialogId::DeviceFunction);
        CHECK(dialog.control(control::SpecificationId).visible());
        for (const ControlId id : {control::SpecificationVersionLabel, control::SpecificationVersion}) {
            CHECK_FALSE(dialog.control(id).visible());
        }
        CHECK(dialog.Cancel());
    }
    // Where the settings are locked, the lines that are shown can only be read.
    properties.device().shown.Set(ShownFlagId::SpecificationVersion);
    // Set after the earlier dialogs are closed, and both lines are shown again first. The greying
    // checked below therefore comes from the lock and not from a hidden line.
    properties.context->userData().SetPermissionLevel(PermissionLevel::Locked);
    TestDialog dialog(*properties.context, DialogId::DeviceFunction);
    CHECK(dialog.control(control::SpecificationId).text() == L"{0A0B0C0D-1234-ABCD-0102-03040506FEFF}");
    for (const ControlId id : {control::SpecificationIdLabel, control::SpecificationId,
                               control::SpecificationVersionLabel, control::SpecificationVersion}) {
        CAPTURE(std::to_underlying(id));
        CHECK(dialog.control(id).visible());
        CHECK_FALSE(dialog.control(id).enabled());
    }
}

TEST_CASE("the device functions leave out what the device hides and what a customization removes") {
    // Reduces the rows of a page to their keys, in the order of the table, so that whole pages can
    // be compared at once.
    const auto keys = [](const DriverContext& context, DialogId page) {
        std::vector<uint32_t> listed;
        for (const DocPropRow& row : GetFunctionTable(context, context.device(), page)) {
            listed.push_back(std::to_underlying(row.key));
        }
        return listed;
    };
    const auto lists = [&](const DriverContext& context, DialogId page, uint32_t key) {
        return std::ranges::count(keys(context, page), key) != 0;
    };

    const TestPrinter printer(DeviceModel::Colour);
    auto context = MakeTestContext(printer, kDeviceSheetRequest);
    context->device().hidden = {};
    CHECK(keys(*context, DialogId::DeviceProperties1) == std::vector<uint32_t>{0x1, 0x2, 0x4, 0x10});
    context->device().hidden.Set(FlagId::BoxStore);
    // Hiding one function takes out its row, 0x4, and leaves the order of the others as it was.
    CHECK(keys(*context, DialogId::DeviceProperties1) == std::vector<uint32_t>{0x1, 0x2, 0x10});

    // The smoothing detail is described as image refinement on the devices that call it so.
    const auto smoothingNote = [&] {
        for (const DocPropRow& row : GetFunctionTable(*context, context->device(), DialogId::DeviceProperties3)) {
            if (row.key == FlagId::SuperSmoothing) return row.note;
        }
        // Reached when the page has no row for smoothing. None equals neither of the two notes
        // expected, so a missing row fails the checks.
        return StringId::None;
    };
    CHECK(smoothingNote() == text::DetailSuperSmoothingNote);
    auto& data = const_cast<DriverDataRecord&>(context->driverData());
    const ProductClass before = data.productClass;
    data.productClass = ProductClass::TessaroPcl6;
    CHECK(smoothingNote() == text::DetailImageRefinementNote);
    // Put back, because the checks of the sixth page that follow use the same context and belong
    // to the original product class.
    data.productClass = before;

    // Any page that is none of the first five has the functions of the sixth.
    CHECK(keys(*context, DialogId{200}) == keys(*context, DialogId::DeviceProperties6));
    // Holds the sixth page to a known first key. Comparing it with page 200 alone would also
    // succeed if both were empty.
    CHECK(keys(*context, DialogId::DeviceProperties6).front() == 0x06400000);
    CHECK(lists(*context, DialogId::DeviceProperties6, 0x08001000));

    // The mailbox asked for at print time goes with function 1030.
    printer.SetPrinterDataBinary(L"CustomVOVHideControllist", BytesOf(std::array<uint16_t, 2>{1030, 0}));
    // The context is made again after the printer's data was written, so that the list of hidden
    // controls is there when it is set up. The hidden flags then have to be cleared once more, as
    // the record is a new one.
    context = MakeTestContext(printer, kDeviceSheetRequest);
    context->device().hidden = {};
    CHECK_FALSE(lists(*context, DialogId::DeviceProperties6, 0x08001000));
    // The neighbouring key must stay: 1030 takes away the one function and not the whole group.
    CHECK(lists(*context, DialogId::DeviceProperties6, 0x08002000));
}

// Two details are changed in one visit to the page. The first must not be lost when the list moves
// on to the second, and both are stored by the same OK.
TEST_CASE("a detail's value goes into its flag and its variant") {
    const PrinterProperties properties;
    properties.device().hidden = {};
    properties.device().details.maxSheetsPerSet = SheetsPerSetLimit{2};
    properties.device().enabled.Set(FlagId::Crease);
    TestDialog page(*properties.context, DialogId::DeviceProperties3);

    page.control(control::DevicePropertyList).Select(L"Sheets in a stitched booklet");
    // What the device has is what is chosen.
    CHECK(page.control(control::DevicePropertyValue).text() == L"16 sheets");
    CHECK(page.control(control::DevicePropertyValue).items().size() == 5);
    // The position in the list is not the stored value: the third choice, index 2, is expected to
    // be kept as variant 5.
    page.control(control::DevicePropertyValue).Select(2);
    page.control(control::DevicePropertyList).Select(L"Creasing");
    // For creasing the first choice is off, so the flag that was set above must be gone after OK.
    page.control(control::DevicePropertyValue).Select(0);
    REQUIRE(page.Confirm());
    CHECK(properties.device().details.maxSheetsPerSet == SheetsPerSetLimit{5});
    CHECK_FALSE(properties.device().enabled.has(FlagId::Crease));
}

TEST_CASE("a detail's variant that none of its choices names shows the first choice, as the list says") {
    const PrinterProperties properties;
    properties.device().hidden = {};
    properties.device().enabled.Set(FlagId::MaxSheetsPerSet);
    // Variant 9 belongs to none of the five choices. The flag is set as well, so the row is on and
    // has to show some choice rather than an empty field.
    properties.device().details.maxSheetsPerSet = SheetsPerSetLimit{9};
    TestDialog page(*properties.context, DialogId::DeviceProperties3);
    page.control(control::DevicePropertyList).Select(L"Sheets in a stitched booklet");
    const Window value = page.control(control::DevicePropertyValue);
    const std::vector<std::wstring> choices = value.items();
    REQUIRE(choices.size() == 5);
    CHECK(value.text() == choices.front());
}

// The drop-down list is a window of its own, laid over the value cell of the chosen row. Nothing
// moves it by itself when the list beneath scrolls, so the page has to do so for each way of
// scrolling.
TEST_CASE("the drop-down list of a detail's value goes with its row as the list scrolls, and away while it is hidden") {
    const PrinterProperties properties;
    properties.device().hidden = {};
    TestDialog page(*properties.context, DialogId::DeviceProperties3);
    const Window list = page.control(control::DevicePropertyList);
    const Window value = page.control(control::DevicePropertyValue);
    const auto liesOverValueOf = [&](int row) {
        // For this message the rectangle is input as well: `left` says which part is asked for and
        // `top` which column, here 1 for the value. On return it holds the cell's place.
        RECT cell{.left = LVIR_BOUNDS, .top = 1};
        list.Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
        RECT combo{};
        GetWindowRect(value.handle(), &combo);
        // The cell is given in the list's client coordinates, so the drop-down list's rectangle is
        // brought there from the screen before the corners are compared.
        MapWindowPoints(nullptr, list.handle(), reinterpret_cast<POINT*>(&combo), 2);
        return value.visible() && combo.left == cell.left && combo.top == cell.top;
    };
    const auto top = [&] { return ListView_GetTopIndex(list.handle()); };
    list.Select(4);
    REQUIRE(liesOverValueOf(4));
    // By the scroll bar and by the wheel.
    list.Send(WM_VSCROLL, SB_LINEDOWN);
    REQUIRE(top() == 1);
    CHECK(liesOverValueOf(4));
    list.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA));
    // How many lines one notch of the wheel scrolls is a setting of Windows. The test asks for
    // some movement, with row 4 not yet past the top, instead of an exact row.
    REQUIRE(top() > 1);
    REQUIRE(top() <= 4);
    CHECK(liesOverValueOf(4));
    list.Send(WM_VSCROLL, SB_PAGEDOWN);
    REQUIRE(top() > 4);
    // Row 4 is above the visible part now. Left visible, the drop-down list would lie over a row
    // that it does not belong to.
    CHECK_FALSE(value.visible());
    list.Send(WM_VSCROLL, SB_PAGEUP);
    REQUIRE(top() <= 4);
    CHECK(liesOverValueOf(4));
}

TEST_CASE(
    "a detail tells what depends on it, a detail that is off without a choice for it is not available, and "
    "a detail that the device fixes stays as it is") {
    const PrinterProperties properties;
    DeviceRecord& device = properties.device();
    device.hidden = {};
    // The three flags are taken off so that their details begin as off: the custom paper for the
    // loop, the sheet limit for the text in the list. `StoreOnly` prepares the locked mailbox row
    // at the end.
    device.enabled.Clear(FlagId::CustomPaper);
    device.enabled.Clear(FlagId::OutputAppFirst);
    device.enabled.Clear(FlagId::MaxSheetsPerSet);
    device.functions.Set(DeviceFunction::StoreOnly);
    DeviceInfoCache& cache = *properties.context->userData().deviceInfo();
    // A known start, differing from what the first round of the loop chooses.
    cache.SetIrregularPaperSetting(0);
    // Read through the device options at each call, as the loop looks at the flag after every OK.
    const auto collates = [&] {
        return properties.context->deviceOptions().flags().has(DeviceOptionFlag::FinishingCollates);
    };
    // Each tells its own: the two are set the other way round.
    for (const bool on : {true, false}) {
        TestDialog page(*properties.context, DialogId::DeviceProperties6);
        page.control(control::DevicePropertyList).Select(L"Irregular paper sizes");
        page.control(control::DevicePropertyValue).Select(on ? L"On" : L"Off");
        page.control(control::DevicePropertyList).Select(L"Driver decides on collation");
        page.control(control::DevicePropertyValue).Select(on ? L"Off" : L"On");
        REQUIRE(page.Confirm());
        // On in the list must arrive as 1 and Off as 0. As the collation row is set the other way
        // round, one value written to both places would fail here or on the next line.
        CHECK(cache.GetIrregularPaperSetting() == (on ? 1U : 0U));
        CHECK(collates() == !on);
    }
    {
        TestDialog page(*properties.context, DialogId::DeviceProperties3);
        const Window list = page.control(control::DevicePropertyList);
        list.Select(L"Sheets in a stitched booklet");
        std::array<wchar_t, 64> value{};
        // The text is taken from the list's second column, index 1, into a buffer of 64
        // characters. The drop-down list is not asked, since the row is about what the list itself
        // says.
        LVITEMW cell{.iSubItem = 1, .pszText = value.data(), .cchTextMax = static_cast<int>(value.size())};
        list.Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(list.selection()), reinterpret_cast<LPARAM>(&cell));
        CHECK(std::wstring_view(value.data()) == L"Not available");
    }
    // Where every job goes to a mailbox, storing in one cannot be switched off, and its value shows grey.
    TestDialog page(*properties.context, DialogId::DeviceProperties1);
    const Window list = page.control(control::DevicePropertyList);
    list.Select(L"Store in a mailbox");
    CHECK_FALSE(page.control(control::DevicePropertyValue).enabled());
    // Plays the part of the list view while it draws: sends the page a custom-draw notice for one
    // cell and returns the page's answer together with the text colour it left in the structure.
    const auto draw = [&](DWORD stage, int row, int column) {
        NMLVCUSTOMDRAW cell{.nmcd = {.hdr = {.hwndFrom = list.handle(),
                                             .idFrom = static_cast<UINT_PTR>(list.id()),
                                             .code = static_cast<UINT>(NM_CUSTOMDRAW)},
                                     .dwDrawStage = stage,
                                     .dwItemSpec = static_cast<DWORD_PTR>(row)},
                            .clrText = CLR_DEFAULT,
                            .iSubItem = column};
        page.page().Send(WM_NOTIFY, cell.nmcd.hdr.idFrom, reinterpret_cast<LPARAM>(&cell));
        // A dialog's answer to a notification is found in DWLP_MSGRESULT; what the send returns
        // does not carry it.
        return std::pair{GetWindowLongPtrW(page.page().handle(), DWLP_MSGRESULT), cell.clrText};
    };
    const int locked = list.selection();
    // The colour of a single cell can be set only if the page asks for it step by step: first for
    // notices of the items, then for those of their columns. If either answer is missing, the list
    // would never ask about the cell.
    CHECK(draw(CDDS_PREPAINT, locked, 0).first == CDRF_NOTIFYITEMDRAW);
    CHECK(draw(CDDS_ITEMPREPAINT, locked, 0).first == CDRF_NOTIFYSUBITEMDRAW);
    // Grey belongs to the value of the locked row alone. The next two checks try the name in the
    // same row and the value of another row, and both must keep the default colour.
    CHECK(draw(CDDS_SUBITEM | CDDS_ITEMPREPAINT, locked, 1).second == GetSysColor(COLOR_GRAYTEXT));
    CHECK(draw(CDDS_SUBITEM | CDDS_ITEMPREPAINT, locked, 0).second == CLR_DEFAULT);
    CHECK(draw(CDDS_SUBITEM | CDDS_ITEMPREPAINT, locked == 0 ? 1 : 0, 1).second == CLR_DEFAULT);
}

// The print processor takes over the questions at print time, so switching it on has consequences
// for two other details. The test refuses first, to see that the choice is taken back, and then
// agrees.
TEST_CASE("the print processor is used only once that is confirmed, and then nothing is asked when printing") {
    const PrinterProperties properties;
    properties.device().hidden = {};
    properties.device().enabled.Clear(FlagId::PrintProcessor);
    // Set to begin with, so that the Off found for the queue's question at the end is the result
    // of the confirmation.
    properties.device().enabled.Set(FlagId::HoldQueue);
    TestDialog page(*properties.context, DialogId::DeviceProperties6);
    // The one drop-down list serves whichever row is chosen. The variable stays good while rows
    // change, but its text and state always belong to the current row.
    const Window value = page.control(control::DevicePropertyValue);

    page.control(control::DevicePropertyList).Select(L"Authentication on the print server");
    value.Select(L"On");
    // The printer's language has add-ins, which the question speaks of.
    CHECK(page.Dismiss(IDNO) == MessageId::ConfirmPrintProcessorWithAddins);
    CHECK(value.text() == L"Off");

    // After the refusal the same choice has to bring the question up again.
    value.Select(L"On");
    CHECK(page.Dismiss(IDYES) != MessageId::None);
    // Neither question is asked when printing now, and neither can be switched on again.
    for (const wchar_t* question : {L"Ask for the queue when printing", L"Ask for the mailbox when printing"}) {
        CAPTURE(std::wstring(question));
        page.control(control::DevicePropertyList).Select(question);
        CHECK(value.text() == L"Off");
        // Greyed and not just off: a user who could switch the question on again would contradict
        // the print processor that was confirmed.
        CHECK_FALSE(value.enabled());
    }
}

TEST_CASE("a Cancel that reaches a device property page closes its sheet, and the device keeps its details") {
    const PrinterProperties properties;
    properties.device().hidden = {};
    properties.device().enabled.Set(FlagId::CustomPaper);
    TestDialog page(*properties.context, DialogId::DeviceProperties6);
    page.control(control::DevicePropertyList).Select(L"Irregular paper sizes");
    CHECK(page.control(control::DevicePropertyValue).text() == L"On");
    // Changed on the page but not confirmed, so there is something that the Cancel must throw
    // away.
    page.control(control::DevicePropertyValue).Select(L"Off");
    // Escape in the page comes to it as its own Cancel.
    const HWND window = page.page().handle();
    // Sent to the page's window and not to the sheet's frame. The page has to pass the Cancel on,
    // or the sheet would stay open around it.
    page.driver().Perform([window] { SendMessageW(window, WM_COMMAND, IDCANCEL, 0); });
    CHECK(page.driver().finished());
    // The record still has the flag: the Off was held by the page and went with it.
    CHECK(properties.device().enabled.has(FlagId::CustomPaper));
}

}  // namespace
}  // namespace velmo
