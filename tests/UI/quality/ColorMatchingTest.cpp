/*
 * Opens the colour matching page of the printer's settings dialogs, works its controls as a user
 * would, and checks both what the controls show and what is written to the working settings. A
 * test sets the device's feature flags and the stored record first and opens the page afterwards,
 * because the page is built on that context. Confirm leaves the page with OK and Cancel without
 * it, and many tests then open a second page on the same context to see the stored choice shown
 * again. The record is reached by reference, so some checks read it while the page is still open
 * and see changes made before OK.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "device/ColorProfileSettings.h"
#include "ids/ColorAdjustment.h"
#include "ids/ColorMatching.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "support/ScriptedProfileLibrary.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

// Gives the text of the chosen row rather than its index, so that callers don't depend on the
// order of the rows. A list without a selection reports a negative index, which would become a
// huge subscript once cast to size_t, so it gives an empty string instead, and that matches no
// method's name.
std::wstring SelectedMethod(TestDialog& page) {
    const Window list = page.control(control::MatchingMethod);
    const int selected = list.selection();
    return selected < 0 ? std::wstring() : list.items()[static_cast<size_t>(selected)];
}

TEST_CASE("on a device with its own colour system the standard colours are a method of their own, kept on reopening") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::TrueCms));
    // The text object starts with a file other than "None", so the later check for "None" shows
    // that the page wrote it.
    SetFieldText(test.settings().color.objects[ColorSettings::kText].profileFile, "\\OTHER.ICC");
    {
        // The inner block ends the first page's life before the record is examined and a second
        // page is opened on the same context.
        TestDialog page(test.context(), DialogId::ColorMatching);
        const Window methods = page.control(control::MatchingMethod);
        CHECK(methods.items().size() == 2);
        methods.Select(L"Standard colours (sRGB)");
        // These two checks come before Confirm: choosing the row greys the rendering list and
        // shows sRGB as the source profile at once, not only on reopening.
        CHECK_FALSE(page.control(control::TrueCmsKind).enabled());
        CHECK(page.control(control::TrueCmsProfile).text() == L"sRGB");
        REQUIRE(page.Confirm());
    }
    // The standard colours are remembered by this flag alone among the values checked here, as the
    // system's own method field stays at DMICMMETHOD_NONE. The reopened page has to find its row
    // from what is stored.
    CHECK(test.settings().pdl.quality.flags.has(QualityFlag::DeviceColorMatching));
    CHECK(test.settings().dm.dmICMMethod == DMICMMETHOD_NONE);
    // The standard row stands for no file of the system's.
    CHECK(FieldText(test.settings().color.objects[ColorSettings::kText].profileFile) == "None");

    TestDialog again(test.context(), DialogId::ColorMatching);
    // Rows count from 0, so 1 is the second of the two methods, the standard colours.
    CHECK(again.control(control::MatchingMethod).selection() == 1);
    // Going back to the other row and pressing OK must clear the flag again, or the next page
    // would open on the standard colours.
    again.control(control::MatchingMethod).Select(L"Match with a colour profile");
    REQUIRE(again.Confirm());
    CHECK_FALSE(test.settings().pdl.quality.flags.has(QualityFlag::DeviceColorMatching));
}

TEST_CASE("the page draws its rows of methods itself, 16 pixels high, the chosen one highlighted") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::ColorMatching);
    const Window methods = page.control(control::MatchingMethod);
    // With LBS_OWNERDRAWFIXED the list's owner paints the rows and they all share one height, so
    // the height can be asked for without naming a row.
    CHECK((GetWindowLongW(methods.handle(), GWL_STYLE) & LBS_OWNERDRAWFIXED) != 0);
    CHECK(methods.Send(LB_GETITEMHEIGHT) == 16);
    REQUIRE(methods.items().size() == 2);
    // Row 1 is chosen and row 0 left alone, which gives one highlighted and one plain row to
    // compare in the same picture.
    methods.Select(1);
    RECT rows[2]{};
    // LB_GETITEMRECT answers in client coordinates of the list, the same area that the picture is
    // taken of. The picture has to come after the selection, since the highlight is what is looked
    // for.
    for (WPARAM row = 0; row < 2; ++row) methods.Send(LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rows[row]));
    const ClientPicture picture(methods.handle());
    CHECK_FALSE(picture.HasColourIn(rows[0], GetSysColor(COLOR_HIGHLIGHT)));
    CHECK(picture.HasColourIn(rows[1], GetSysColor(COLOR_HIGHLIGHT)));
    // The highlight's absence from row 0 would also hold for a row never drawn. Finding the window
    // text colour there shows that its text was painted.
    CHECK(picture.HasColourIn(rows[0], GetSysColor(COLOR_WINDOWTEXT)));
    REQUIRE(page.Cancel());
}

TEST_CASE("a black and white device keeps one gamma for text, graphics and images, and no matching method") {
    TestSettings test(DeviceModel::Mono);
    // Whatever the driver's family: a device without colour has no method to store.
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    // The record is changed in place through the const_cast, so the page, opened on the same
    // context, sees the new family. The value it had is kept here to be put back at the end.
    const ProductClass family = data.productClass;
    // The first pass runs with the family the device came with and the second with Krv. Both must
    // give the same result, since the lack of colour decides and not the family.
    for (const ProductClass productClass : {family, ProductClass::Krv}) {
        CAPTURE(std::to_underlying(productClass));
        data.productClass = productClass;
        // Both system fields get values before each page is opened, so the second pass doesn't
        // lean on what the first one left. The page must hand them back untouched after OK.
        test.settings().dm.dmICMMethod = DMICMMETHOD_DRIVER;
        test.settings().dm.dmICMIntent = DMICM_ABS_COLORIMETRIC;
        TestDialog page(test.context(), DialogId::ColorMatching);
        page.control(control::Gamma).Select(L"1.8");
        REQUIRE(page.Confirm());
        // The page has one gamma list for this device, so the single choice of "1.8" must reach
        // every object's entry as Level18.
        for (const ObjectColor& object : test.settings().color.objects) CHECK(object.gamma == Gamma::Level18);
        CHECK(test.settings().dm.dmICMMethod == DMICMMETHOD_DRIVER);
        CHECK(test.settings().dm.dmICMIntent == DMICM_ABS_COLORIMETRIC);
    }
    data.productClass = family;
}

TEST_CASE("another family's colour device shows the method it stored, and an OK without a change keeps it") {
    TestSettings test(DeviceModel::Colour);
    // Clearing the device's own colour system and changing the family together lead to the two-row
    // list tested here. The REQUIRE below stops the test if the context still reports the host's
    // matching model, which would bring other methods.
    test.device().enabled.Clear(FlagId::TrueCms);
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    const ProductClass family = data.productClass;
    data.productClass = ProductClass::Krv;
    REQUIRE_FALSE(test.context().has(FeatureId::HostCmsModel));
    // The record lives across the passes, so the order matters: Off, then On, then Off again. The
    // last pass starts from a stored On and so shows that matching can be switched off again,
    // which the first pass alone might not.
    const struct {
        const wchar_t* method;
        MatchingState state;
    } kCases[] = {{L"Do not match the colours", MatchingState::Off},
                  {L"Match the colours", MatchingState::On},
                  {L"Do not match the colours", MatchingState::Off}};
    for (const auto& [method, state] : kCases) {
        CAPTURE(WideToAnsi(method));
        {
            TestDialog page(test.context(), DialogId::ColorMatching);
            // The whole list is compared, order included. "Match the colours" is the first row,
            // although the cases begin with the second.
            REQUIRE(page.control(control::MatchingMethod).items() ==
                    std::vector<std::wstring>{L"Match the colours", L"Do not match the colours"});
            page.control(control::MatchingMethod).Select(method);
            REQUIRE(page.Confirm());
        }
        for (const ObjectColor& object : test.settings().color.objects) CHECK(object.matching == state);
        // For this family the choice is held in each object's matching state. The system's field
        // reads DMICMMETHOD_NONE for On as well as for Off, so it cannot tell the two apart.
        CHECK(test.settings().dm.dmICMMethod == DMICMMETHOD_NONE);
        {
            // Opened a second time and confirmed without touching anything: the page must first
            // show the stored method, and its OK must then write the same state back. The loop
            // after this block would catch a page that stores a preset row instead.
            TestDialog again(test.context(), DialogId::ColorMatching);
            CHECK(SelectedMethod(again) == method);
            REQUIRE(again.Confirm());
        }
        for (const ObjectColor& object : test.settings().color.objects) CHECK(object.matching == state);
    }
    data.productClass = family;
}

TEST_CASE("in a customization's set-up the page offers only the stored source profile, and no screen profile at all") {
    const TestPrinter printer(DeviceModel::Colour);
    // The block is made once, outside the loop, because each Printer receives just a pointer to
    // it. It has to outlive the contexts built on that pointer.
    const auto block = MakePseudoPrinterBlock(printer);
    for (const bool trueCms : {false, true}) {
        CAPTURE(trueCms);
        const auto context = MakeTestContext(Printer(block.get()));
        REQUIRE(context->printer().isPseudo());
        // The external controller is switched off in both passes, so that the two differ by the
        // device's own colour system alone. Full permission keeps a greyed control from being
        // explained by the user's rights.
        context->device().enabled.Clear(FlagId::ExternalController);
        context->device().enabled.Assign(FlagId::TrueCms, trueCms);
        context->userData().SetPermissionLevel(PermissionLevel::Full);
        // A stored "None" stands for the standard colours, which is why the source profile list
        // below is expected to hold the single row "sRGB".
        SetFieldText(context->settings().color.objects[ColorSettings::kText].profileFile, "None");
        TestDialog page(*context, DialogId::ColorMatching);
        // The two variants use different controls for the profile: the source profile with the
        // device's own colour system, the screen profile without it. The method chosen below
        // differs in the same way.
        const ControlId profile = trueCms ? control::TrueCmsProfile : control::MonitorProfile;
        page.control(control::MatchingMethod)
            .Select(trueCms ? L"Match with a colour profile" : L"Matched by the printer");
        // The rendering list is enabled in both passes. This shows that the page itself can be
        // edited, so a greyed screen profile next to it is a decision about that one control.
        CHECK(page.control(trueCms ? control::TrueCmsKind : control::MatchingKind).enabled());
        // The screen profile is the user's screen's, which a customization cannot know; the source profile can be
        // chosen, from the one stored alone.
        CHECK(page.control(profile).enabled() == trueCms);
        if (trueCms) CHECK(page.control(profile).items() == std::vector<std::wstring>{L"sRGB"});
        REQUIRE(page.Cancel());
    }
    // A stored profile that the set-up does not know of leaves nothing to choose.
    const auto context = MakeTestContext(Printer(block.get()));
    context->device().enabled.Clear(FlagId::ExternalController);
    context->device().enabled.Set(FlagId::TrueCms);
    SetFieldText(context->settings().color.objects[ColorSettings::kText].profileFile, "\\VLZ006.ICC");
    TestDialog page(*context, DialogId::ColorMatching);
    CHECK(page.control(control::TrueCmsProfile).items().empty());
}

TEST_CASE("the source profiles are the system's, the stored one chosen or else the first, and a set-up's its own") {
    // The library answers with three scripted files in place of whatever is installed on the
    // machine, so the expected lists are the same everywhere. Each entry gives a path, a profile
    // class and a description, and the description is what the page shows.
    const ScriptedProfileLibrary library({{"C:\\icc\\scan.icc", "scnr", "Office scanner"},
                                          {"C:\\icc\\press.icc", "prtr", "Press"},
                                          {"C:\\icc\\screen.icm", "mntr", "Studio screen"}});
    // The profile of class "prtr" is missing here, as an output profile is no source. The
    // scanner's and the screen's remain in the library's order, and sRGB follows them as a row
    // without a file.
    const std::vector<std::wstring> offered{L"Office scanner", L"Studio screen", L"sRGB"};
    // "\\SCREEN.ICM" finds screen.icm although the case differs and the folder isn't stored.
    // "None" finds the sRGB row at the end. "\\gone.icc" matches no file, so the first row, the
    // scanner's, is chosen.
    const struct {
        const char* stored;
        const wchar_t* chosen;
    } kCases[] = {{"\\SCREEN.ICM", L"Studio screen"}, {"None", L"sRGB"}, {"\\gone.icc", L"Office scanner"}};
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::TrueCms));
    for (const auto& [stored, chosen] : kCases) {
        CAPTURE(stored);
        // The stored name must be set before the page is opened, since the row is picked from it.
        // Cancel then ends each pass without the page's OK.
        SetFieldText(test.settings().color.objects[ColorSettings::kText].profileFile, stored);
        TestDialog page(test.context(), DialogId::ColorMatching);
        CHECK(page.control(control::TrueCmsProfile).items() == offered);
        CHECK(page.control(control::TrueCmsProfile).text() == chosen);
        REQUIRE(page.Cancel());
    }
    // Three pages have been opened by now, yet the library reports a single folder, the system's.
    CHECK(library.listedFolders() == std::vector<std::string>{"C:\\icc\\"});

    // A customization's set-up lists the profiles beside the driver, and offers the stored one alone.
    const auto block = MakePseudoPrinterBlock(test.printer());
    const auto context = MakeTestContext(Printer(block.get()));
    context->device().enabled.Clear(FlagId::ExternalController);
    context->device().enabled.Set(FlagId::TrueCms);
    SetFieldText(context->settings().color.objects[ColorSettings::kText].profileFile, "\\SCAN.ICC");
    TestDialog page(*context, DialogId::ColorMatching);
    CHECK(page.control(control::TrueCmsProfile).items() == std::vector<std::wstring>{L"Office scanner"});
    CHECK(page.control(control::TrueCmsProfile).text() == L"Office scanner");
    REQUIRE(page.Cancel());
    // The size is required before the second entry is read. Entry 0 is the system's folder from
    // the first part, and entry 1 must be the driver's directory with a backslash added, which
    // shows that the set-up looked there instead.
    REQUIRE(library.listedFolders().size() == 2);
    CHECK(library.listedFolders()[1] == WideToAnsi(context->core().GetDriverDirectoryName()) + "\\");
}

TEST_CASE("each kind of device offers its own renderings") {
    // The colour device takes downloaded profiles, and holds none of its own.
    const std::vector<std::wstring> kOwnSystem = {L"The printer's downloaded profile", L"General", L"Photographs",
                                                  L"Colorimetric (exact colours)", L"Vivid photo"};
    // The special red is expected as one more row at the end, with the other rows and their order
    // unchanged.
    std::vector<std::wstring> specialRed = kOwnSystem;
    specialRed.emplace_back(L"Special red");
    // A case names the flags to switch on and off, the list to look in and its full contents. The
    // control belongs to the case because the device's own colour system fills TrueCmsKind, while
    // the driver's matching and a device that matches by itself fill MatchingKind.
    const struct {
        const char* name;
        std::vector<FlagId> on, off;
        ControlId list;
        std::vector<std::wstring> renderings;
    } kCases[] = {
        {"the device's own colour system", {}, {FlagId::ChinaRed}, control::TrueCmsKind, kOwnSystem},
        {"with its special red", {FlagId::ChinaRed}, {}, control::TrueCmsKind, specialRed},
        {"the driver's matching",
         {},
         {FlagId::TrueCms},
         control::MatchingKind,
         {L"Perceptual (photos)", L"General", L"Colorimetric (exact colours)", L"Saturation (charts)", L"Vivid photo",
          L"General, for photographs"}},
        {"a device that matches colours itself",
         {FlagId::ExternalController},
         {},
         control::MatchingKind,
         {L"Photographs", L"Vivid colours", L"True colours", L"True colours, with the paper's tint"}},
    };
    for (const auto& [name, on, off, list, renderings] : kCases) {
        CAPTURE(name);
        TestSettings test(DeviceModel::Colour);
        // Flags are applied to a device made anew for each case, and before the page is opened, so
        // no case inherits the flags of another.
        for (const FlagId flag : on) test.device().enabled.Set(flag);
        for (const FlagId flag : off) test.device().enabled.Clear(flag);
        TestDialog page(test.context(), DialogId::ColorMatching);
        CHECK(page.control(list).items() == renderings);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the screen profile is shown by the id stored, and an id of none of them shows the standard one") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::TrueCms);
    // The general rendering would cut the screen profiles down to sRGB alone and hide the
    // difference between the ids. Matching switched on with the perceptual kind keeps all the
    // profiles in the list.
    for (ObjectColor& object : test.settings().color.objects) {
        object.matching = MatchingState::On;
        object.kind = MatchingKind::Perceptual;
    }
    // The ids -2 to -5 each have a row of their own. Neither -1 nor 7 has one, and both fall back
    // to the row of -5, "sRGB v3.0 (Velmo)".
    const struct {
        int16_t id;
        const wchar_t* shown;
    } kCases[] = {{-2, L"Velmo HDTV gamma 1.5 Monitor"},
                  {-3, L"Velmo HDTV gamma 1.8 Monitor"},
                  {-4, L"Velmo HDTV gamma 2.4 Monitor"},
                  {-5, L"sRGB v3.0 (Velmo)"},
                  {-1, L"sRGB v3.0 (Velmo)"},
                  {7, L"sRGB v3.0 (Velmo)"}};
    for (const auto& [id, shown] : kCases) {
        CAPTURE(id);
        // Just the images' id is changed from case to case, and the text shown follows it, so that
        // is the id by which the page finds the row.
        test.settings().pdl.quality.imageProfileId = id;
        TestDialog page(test.context(), DialogId::ColorMatching);
        CHECK(page.control(control::MonitorProfile).text() == shown);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("a user who may not change the settings finds the whole colour matching page greyed, and OK keeps them") {
    for (const bool trueCms : {false, true}) {
        CAPTURE(trueCms);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Assign(FlagId::TrueCms, trueCms);
        // The permission is lowered before the page is opened. Both kinds of colour device are
        // tried, as they use different lists and profile controls.
        test.context().userData().SetPermissionLevel(PermissionLevel::Locked);
        WorkingSettingsRecord& record = test.settings();
        // The flag is set beforehand so that an OK which wrote an unchecked or ignored box would
        // be noticed as the flag being lost.
        record.graphics.flags.Set(GraphicsFlag::ApplicationColorMatching);
        // Saturation is a row of the driver's list but not of the device's own colour system, so
        // it is stored just where the page can show it.
        if (!trueCms) {
            for (ObjectColor& object : record.color.objects) object.kind = MatchingKind::Saturation;
        }
        // This has to be a copy. The name above is a reference to the very record that the page
        // works on, and comparing it with itself would prove nothing.
        const WorkingSettingsRecord before = record;
        {
            TestDialog page(test.context(), DialogId::ColorMatching);
            for (const Window& control : page.page().controls()) {
                const int id = control.id();
                // OK, Cancel and Help stay usable for a locked user, and static texts are passed
                // over here. The two labels that must be greyed are checked by name further down.
                if (id == IDOK || id == IDCANCEL || id == IDHELP || control.hasClass(L"Static")) continue;
                CAPTURE(id);
                CHECK_FALSE(control.enabled());
            }
            // The labels of the method list and of the gamma are greyed with them.
            for (const ControlId label : {control::MatchingMethodLabel, control::GammaLabel}) {
                CAPTURE(std::to_underlying(label));
                CHECK_FALSE(page.control(label).enabled());
            }
            REQUIRE(page.Confirm());
        }
        // OK was pressed on a page where nothing could be chosen. Kind, gamma and matching must
        // equal the copy for every object, so no greyed control may be stored as if the user had
        // set it.
        for (size_t i = 0; i < record.color.objects.size(); ++i) {
            CHECK(record.color.objects[i].kind == before.color.objects[i].kind);
            CHECK(record.color.objects[i].gamma == before.color.objects[i].gamma);
            CHECK(record.color.objects[i].matching == before.color.objects[i].matching);
        }
        CHECK(record.pdl.quality.flags.word() == before.pdl.quality.flags.word());
        CHECK(record.graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
        CHECK(record.dm.dmICMMethod == before.dm.dmICMMethod);
    }
}

TEST_CASE("a custom profile keeps its whole name, of which the rendering list shows the start") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::DownloadCustomProfile);
    // The first part has 53 characters and 40 more are added, 93 in all. That is longer than the
    // 63 that the list shows, so a name cut short on its way to the record would be noticed.
    const std::wstring name = L"Coated stock for the spring catalogue, second proof, " + std::wstring(40, L'x');
    std::array<CustomProfileName, kCustomProfileCapacity> list{};
    // The name goes into the third place with the two before it left empty, so the page cannot
    // succeed by looking at the first place alone.
    SetFieldText(list[2], name);
    // The list must be with the printer before the page is opened, as the rendering list takes its
    // custom rows from there. The whole array is written, empty places included.
    REQUIRE(test.printer().SetPrinterDataBinary(kCustomProfileListValue, BytesOf(list)));
    // The first 63 characters are the 53 of the sentence and ten of the added x's. This shortened
    // text is what has to be selected in the list.
    const std::wstring shown = name.substr(0, 63);
    {
        TestDialog page(test.context(), DialogId::ColorMatching);
        page.control(control::TrueCmsKind).Select(shown);
        REQUIRE(page.Confirm());
    }
    CHECK(test.settings().color.objects[ColorSettings::kText].kind == MatchingKind::CustomProfile);
    // The row carries 63 characters but the record must receive all 93, so the name has to come
    // from the printer's list and not from the text of the row.
    CHECK(FieldText(test.settings().pdl.quality.customProfileName) == name);

    // Opened again, the profile is found in the printer's list, and so neither forgotten nor replaced.
    TestDialog again(test.context(), DialogId::ColorMatching);
    CHECK(again.control(control::TrueCmsKind).text() == shown);
    REQUIRE(again.Confirm());
    CHECK(FieldText(test.settings().pdl.quality.customProfileName) == name);
}

TEST_CASE("a custom profile that the printer no longer holds is forgotten, and what used it takes the downloaded one") {
    // In the first pass every object uses the lost profile. In the second the images use General
    // instead, which changes what is expected of the text object.
    for (const bool allCustom : {true, false}) {
        CAPTURE(allCustom);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::DownloadCustomProfile);
        std::array<CustomProfileName, kCustomProfileCapacity> list{};
        // The printer does hold a list, but with another name in it, so the stored one fails by
        // comparison and not because there is no list at all.
        SetFieldText(list[0], L"Held by the printer");
        REQUIRE(test.printer().SetPrinterDataBinary(kCustomProfileListValue, BytesOf(list)));
        SetFieldText(test.settings().pdl.quality.customProfileName, L"Deleted from the printer");
        for (ObjectColor& object : test.settings().color.objects) object.kind = MatchingKind::CustomProfile;
        if (!allCustom) test.settings().color.objects[ColorSettings::kImages].kind = MatchingKind::General;

        // Opening the page is enough to forget the profile. The checks below read the working
        // record while the page is still open, before any control is used or OK pressed.
        TestDialog page(test.context(), DialogId::ColorMatching);
        const WorkingSettingsRecord& shown = test.settings();
        CHECK(FieldText(shown.pdl.quality.customProfileName).empty());
        // The name is emptied in both passes, but the text's kind is not treated alike: it becomes
        // DownloadedProfile when all objects were custom, and stays CustomProfile when the images
        // had General.
        CHECK(shown.color.objects[ColorSettings::kText].kind ==
              (allCustom ? MatchingKind::DownloadedProfile : MatchingKind::CustomProfile));
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("with the newer conflict check the standard colours leave a downloaded profile for the general rendering") {
    TestSettings test(DeviceModel::Colour);
    // Both flags are needed: the first lets the device take downloaded profiles, the second turns
    // on the check that sets such a profile against the standard colours.
    test.device().enabled.Set({FlagId::DownloadCustomProfile, FlagId::NewColorMatchingConflict});
    for (ObjectColor& object : test.settings().color.objects) object.kind = MatchingKind::DownloadedProfile;
    {
        TestDialog page(test.context(), DialogId::ColorMatching);
        page.control(control::MatchingMethod).Select(L"Standard colours (sRGB)");
        REQUIRE(page.Confirm());
    }
    // The standard colours grey the rendering list, so the user could not correct the kind by
    // hand. The change of method must therefore replace the downloaded profile in every object
    // itself.
    for (const ObjectColor& object : test.settings().color.objects) CHECK(object.kind == MatchingKind::General);
    CHECK(test.settings().pdl.quality.flags.has(QualityFlag::DeviceColorMatching));
}

TEST_CASE("without the device's own colour system the methods are those of the driver, and matching off has two") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::TrueCms);
    REQUIRE_FALSE(test.context().has(FeatureId::ExternalController));
    std::vector<std::wstring> methods{L"Printer default", L"Matched by the printer"};
    // The driver's row belongs in third place and exists just where the host's matching model
    // does, so the expected list has five or six rows. It is built in the page's order because the
    // comparison below includes the order.
    if (test.context().has(FeatureId::HostCmsModel)) methods.emplace_back(L"Matched by the driver");
    methods.insert(methods.end(), {L"Off", L"Off, with the printer's own colours", L"The printer's colour profile"});

    WorkingSettingsRecord& record = test.settings();
    record.dm.dmICMMethod = DMICMMETHOD_NONE;
    Flags<QualityFlag>& flags = record.pdl.quality.flags;
    // Either of these flags would select a row of its own, the printer's default or its colour
    // profile, and would hide the four combinations tried below.
    flags.Clear({QualityFlag::DeviceColorMatching, QualityFlag::PrinterDefaultMatching});
    // Matching on is the printer's, with its flag or without, unless the driver models the host's matching.
    const bool hostCms = test.context().has(FeatureId::HostCmsModel);
    // Off without the flag gives "Off", and Off with it gives "Off, with the printer's own
    // colours". On with the flag gives "Matched by the printer". On without it gives the driver's
    // row if the host's model is there and the printer's row otherwise.
    for (const MatchingState state : {MatchingState::Off, MatchingState::On}) {
        for (ObjectColor& object : record.color.objects) object.matching = state;
        for (const bool byPrinter : {false, true}) {
            CAPTURE(std::to_underlying(state));
            CAPTURE(byPrinter);
            flags.Assign(QualityFlag::DriverColorMatching, byPrinter);
            const wchar_t* expected = byPrinter ? L"Off, with the printer's own colours" : L"Off";
            if (state == MatchingState::On) {
                expected = hostCms && !byPrinter ? L"Matched by the driver" : L"Matched by the printer";
            }
            TestDialog page(test.context(), DialogId::ColorMatching);
            const Window list = page.control(control::MatchingMethod);
            REQUIRE(list.items() == methods);
            CHECK(list.items()[static_cast<size_t>(list.selection())] == expected);
            REQUIRE(page.Cancel());
        }
    }
}

TEST_CASE("without the device's own colour system the screen profile is kept by its id, and General uses sRGB alone") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::TrueCms);
    // The perceptual kind is stored first because all four screen profiles are offered with it,
    // while General would leave one.
    for (ObjectColor& object : test.settings().color.objects) object.kind = MatchingKind::Perceptual;
    {
        TestDialog page(test.context(), DialogId::ColorMatching);
        // The method comes first: the screen profile can be used when the printer does the
        // matching, but not with matching off.
        page.control(control::MatchingMethod).Select(L"Matched by the printer");
        CHECK(page.control(control::MonitorProfile).items().size() == 4);
        page.control(control::MonitorProfile).Select(L"Velmo HDTV gamma 1.8 Monitor");
        REQUIRE(page.Confirm());
    }
    const PdlQualitySettings& quality = test.settings().pdl.quality;
    // One choice in the list is written in two forms, as the id -3 for images, graphics and text,
    // and as a file name in every object. The two must stay in step.
    CHECK((quality.imageProfileId == -3 && quality.graphicsProfileId == -3 && quality.textProfileId == -3));
    for (const ObjectColor& object : test.settings().color.objects) {
        CHECK(object.matching == MatchingState::On);
        CHECK(FieldText(object.profileFile) == "\\VLZ006.ICC");
    }

    TestDialog again(test.context(), DialogId::ColorMatching);
    CHECK(again.control(control::MonitorProfile).text() == L"Velmo HDTV gamma 1.8 Monitor");
    // The copy of the pictures' kind follows a change of the screen profile or of the method, not of the kind.
    test.settings().pdl.pcl6.imageMatchingKind = MatchingKind::Saturation;
    // The stored copy was set to Saturation by hand as a marker. Choosing Colorimetric leaves it
    // alone, and choosing another screen profile then brings it up to date, so it goes from
    // Saturation straight to Colorimetric.
    again.control(control::MatchingKind).Select(L"Colorimetric (exact colours)");
    CHECK(test.settings().pdl.pcl6.imageMatchingKind == MatchingKind::Saturation);
    again.control(control::MonitorProfile).Select(L"Velmo HDTV gamma 2.4 Monitor");
    CHECK(test.settings().pdl.pcl6.imageMatchingKind == MatchingKind::Colorimetric);
    // General shortens the list to one row, so the gamma 2.4 profile chosen just before can no
    // longer be kept. At OK the id becomes -5, that of the remaining sRGB row, and not -4.
    again.control(control::MatchingKind).Select(L"General");
    CHECK(again.control(control::MonitorProfile).items() == std::vector<std::wstring>{L"sRGB v3.0 (Velmo)"});
    REQUIRE(again.Confirm());
    CHECK(quality.imageProfileId == -5);
    TestDialog third(test.context(), DialogId::ColorMatching);
    CHECK(third.control(control::MatchingKind).text() == L"General");
}

TEST_CASE("with matching off the gamma chosen is stored, and the screen profile is left as it was stored") {
    const struct {
        bool trueCms;
        const wchar_t* method;
        bool gamma;  // whether the method takes a gamma
    } kCases[] = {{false, L"Off", true},
                  {false, L"Off, with the printer's own colours", true},
                  {false, L"Printer default", false},
                  {true, L"Match with a colour profile", false},
                  {true, L"Standard colours (sRGB)", false}};
    // A new device and record are made for every case, as both the flags and the stored values are
    // changed on the way.
    for (const auto& [trueCms, method, gamma] : kCases) {
        CAPTURE(WideToAnsi(method));
        TestSettings test(DeviceModel::Colour);
        if (!trueCms) test.device().enabled.Clear(FlagId::TrueCms);
        PdlQualitySettings& quality = test.settings().pdl.quality;
        // The id -3 and the file name set below belong to the same screen profile. A method that
        // doesn't use the screen profile must leave both as they are.
        quality.imageProfileId = quality.graphicsProfileId = quality.textProfileId = -3;
        for (ObjectColor& object : test.settings().color.objects) {
            // The gamma starts at Level10, which differs from the "1.8" chosen later, so a stored
            // choice can be told from an untouched value.
            object.gamma = Gamma::Level10;
            SetFieldText(object.profileFile, "\\VLZ006.ICC");
        }
        {
            TestDialog page(test.context(), DialogId::ColorMatching);
            page.control(control::MatchingMethod).Select(method);
            // The gamma can be set with the two Off rows alone. The printer's default and both
            // methods of the device's own colour system grey it.
            CHECK(page.control(control::Gamma).enabled() == gamma);
            if (gamma) page.control(control::Gamma).Select(L"1.8");
            REQUIRE(page.Confirm());
        }
        CHECK((quality.imageProfileId == -3 && quality.graphicsProfileId == -3 && quality.textProfileId == -3));
        for (const ObjectColor& object : test.settings().color.objects) {
            // Where a gamma was chosen every object has Level18. Where the control was greyed, OK
            // must keep the old Level10 and not store what the greyed list happens to show.
            CHECK(object.gamma == (gamma ? Gamma::Level18 : Gamma::Level10));
            // The device's own colour system keeps the system's profile there instead.
            if (!trueCms) CHECK(FieldText(object.profileFile) == "\\VLZ006.ICC");
        }
    }
}

TEST_CASE("each method of the driver's list writes its own states and flags, and is shown again on reopening") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::TrueCms);
    REQUIRE(test.context().has(FeatureId::Pcl6DeviceColorMatching));
    constexpr QualityFlag kPrinterDefault = QualityFlag::PrinterDefaultMatching;  // 0x1000
    constexpr QualityFlag kByPrinter = QualityFlag::DriverColorMatching;          // 0x200
    constexpr QualityFlag kDeviceProfile = QualityFlag::DeviceColorMatching;      // 0x1000000
    // The flags of a case are those that must be set after OK. Those of the three that it doesn't
    // name must be clear, so "Off" with its empty list demands that none of them remains.
    const struct {
        const wchar_t* method;
        MatchingState state;
        std::vector<QualityFlag> flags;
        bool driverMatching;          // bit 0x2 of the matching flags
        DWORD icmMethod;              // with the application's matching off
        std::array<bool, 3> enabled;  // the rendering, the screen profile and the gamma
    } kCases[] = {
        {L"Printer default", MatchingState::Off, {kPrinterDefault}, false, DMICMMETHOD_DEVICE, {false, false, false}},
        {L"Matched by the printer", MatchingState::On, {kByPrinter}, true, DMICMMETHOD_NONE, {true, true, false}},
        {L"Off", MatchingState::Off, {}, false, DMICMMETHOD_NONE, {false, false, true}},
        {L"Off, with the printer's own colours",
         MatchingState::Off,
         {kByPrinter},
         true,
         DMICMMETHOD_NONE,
         {false, false, true}},
        {L"The printer's colour profile",
         MatchingState::Off,
         {kDeviceProfile},
         false,
         DMICMMETHOD_NONE,
         {false, false, false}},
    };
    for (const auto& [method, state, flags, driverMatching, icmMethod, enabled] : kCases) {
        CAPTURE(WideToAnsi(method));
        // Each starts from every flag set, so that the change of method is seen to clear them.
        test.settings().pdl.quality.flags.Set({kPrinterDefault, kByPrinter, kDeviceProfile});
        test.settings().pdl.quality.matchingFlags.Set(MatchingFlag::DriverMatching);
        {
            TestDialog page(test.context(), DialogId::ColorMatching);
            // The expected system methods hold with the application's matching off, since
            // switching it on can turn DMICMMETHOD_DEVICE into DMICMMETHOD_NONE. A click toggles
            // the box, so it is made just when the box is checked.
            if (page.control(control::ApplicationMatching).checked()) {
                page.control(control::ApplicationMatching).Click();
            }
            // From a method that uses the other controls than the gamma, so that each is seen to change.
            page.control(control::MatchingMethod).Select(L"Off");
            page.control(control::MatchingMethod).Select(L"Matched by the printer");
            page.control(control::MatchingMethod).Select(method);
            // The three controls are read while the page is open, since this is about greying as
            // the method changes and not about what is stored.
            const std::array<bool, 3> shown = {page.control(control::MatchingKind).enabled(),
                                               page.control(control::MonitorProfile).enabled(),
                                               page.control(control::Gamma).enabled()};
            CHECK(shown == enabled);
            REQUIRE(page.Confirm());
        }
        const WorkingSettingsRecord& record = test.settings();
        for (const ObjectColor& object : record.color.objects) CHECK(object.matching == state);
        for (const QualityFlag flag : {kPrinterDefault, kByPrinter, kDeviceProfile}) {
            CAPTURE(std::to_underlying(flag));
            // All three flags are compared with the case's list in both directions. A missing flag
            // fails the check, and so does one left over from the start, when all of them were
            // set.
            CHECK(record.pdl.quality.flags.has(flag) == (std::ranges::find(flags, flag) != flags.end()));
        }
        CHECK(record.pdl.quality.matchingFlags.has(MatchingFlag::DriverMatching) == driverMatching);
        CHECK(record.dm.dmICMMethod == icmMethod);

        // The second page must find the method from the state and flags alone. It is left with
        // Cancel, so the record goes into the next case as the first page stored it.
        TestDialog again(test.context(), DialogId::ColorMatching);
        CHECK(SelectedMethod(again) == method);
        REQUIRE(again.Cancel());
    }
}

TEST_CASE("a device that matches colours itself takes the perceptual kind for every object when the printer matches") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::ExternalController);
    REQUIRE(test.context().has(FeatureId::ExternalController));
    for (const bool application : {false, true}) {
        CAPTURE(application);
        // Saturation is not among the renderings of a device that matches by itself. Finding
        // Perceptual afterwards therefore shows that the choice of method changed the kind.
        for (ObjectColor& object : test.settings().color.objects) object.kind = MatchingKind::Saturation;
        test.settings().pdl.quality.matchingFlags.Clear(MatchingFlag::DriverMatching);
        {
            TestDialog page(test.context(), DialogId::ColorMatching);
            CHECK(page.control(control::MatchingMethod).items().front() == L"Matched by the printer");
            // A click toggles the box, so it is made just when the box differs from what this pass
            // needs.
            if (page.control(control::ApplicationMatching).checked() != application) {
                page.control(control::ApplicationMatching).Click();
            }
            // Another method is chosen first, so that selecting the printer's row is a real change
            // even if the page opened on that row.
            page.control(control::MatchingMethod).Select(L"Do not match the colours");
            page.control(control::MatchingMethod).Select(L"Matched by the printer");
            REQUIRE(page.Confirm());
        }
        const WorkingSettingsRecord& record = test.settings();
        // With the application's matching on, the system's field says that nothing below it
        // matches. With it off, the field names the device.
        CHECK(record.dm.dmICMMethod == (application ? DMICMMETHOD_NONE : DMICMMETHOD_DEVICE));
        // The rendering list shows it, so storing the page at OK keeps it.
        for (const ObjectColor& object : record.color.objects) {
            CHECK(object.kind == MatchingKind::Perceptual);
            CHECK(object.matching == MatchingState::On);
        }
        CHECK(record.pdl.quality.matchingFlags.has(MatchingFlag::DriverMatching));
        TestDialog again(test.context(), DialogId::ColorMatching);
        CHECK(SelectedMethod(again) == L"Matched by the printer");
    }
}

TEST_CASE("Restore Defaults takes the matching of the driver's defaults and leaves the colour adjustment") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::TrueCms);
    // The defaults are read from the context and not written out as constants, so the test follows
    // whatever this device's defaults are.
    const WorkingSettingsRecord& defaults = test.context().defaultSettings();
    WorkingSettingsRecord& record = test.settings();
    record.dm.dmICMMethod = DMICMMETHOD_SYSTEM;
    record.dm.dmICMIntent = DMICM_ABS_COLORIMETRIC;
    // The flag is set to the opposite of its default, whichever that is, so restoring it always
    // has to change it.
    record.graphics.flags.Assign(GraphicsFlag::ApplicationColorMatching,
                                 !defaults.graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
    for (ObjectColor& object : record.color.objects) {
        object.matching = MatchingState::On;
        object.kind = MatchingKind::Saturation;
        object.gamma = Gamma::Level22;
        SetFieldText(object.profileFile, "\\OTHER.ICC");
        // The adjustment gets four values of its own as a marker. Restore Defaults on this page
        // must not reach them, and the first and the last are looked at again at the end.
        object.adjustment = {4, -4, 2, -2};
    }
    PdlQualitySettings& quality = record.pdl.quality;
    quality.flags.Set({QualityFlag::PrinterDefaultMatching, QualityFlag::DriverColorMatching});
    quality.matchingFlags.Set({MatchingFlag::AlternativeGeneral, MatchingFlag::DriverMatching});
    quality.imageProfileId = quality.graphicsProfileId = quality.textProfileId = -3;

    TestDialog page(test.context(), DialogId::ColorMatching);
    // The button refills the page, and OK then stores it. Checking after OK covers both steps,
    // including values that would be lost between the controls and the record.
    page.control(control::RestoreDefaults).Click();
    REQUIRE(page.Confirm());
    CHECK(record.dm.dmICMMethod == defaults.dm.dmICMMethod);
    CHECK(record.dm.dmICMIntent == defaults.dm.dmICMIntent);
    CHECK(record.graphics.flags.has(GraphicsFlag::ApplicationColorMatching) ==
          defaults.graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
    for (size_t i = 0; i < record.color.objects.size(); ++i) {
        CAPTURE(i);
        const ObjectColor& object = record.color.objects[i];
        const ObjectColor& standard = defaults.color.objects[i];
        CHECK(object.matching == standard.matching);
        // The defaults' downloaded profile is no kind of this device's list, which then shows its first.
        CHECK(object.kind ==
              (standard.kind == MatchingKind::DownloadedProfile ? MatchingKind::Perceptual : standard.kind));
        CHECK(object.gamma == standard.gamma);
        CHECK(FieldText(object.profileFile) == FieldText(standard.profileFile));
        CHECK(object.adjustment.balanceX == 4);
        CHECK(object.adjustment.contrast == -2);
    }
    // The matching flags are compared as a whole word, while of the quality flags just the two set
    // above are compared. That word also holds flags that are none of this test's concern.
    CHECK(quality.matchingFlags.word() == defaults.pdl.quality.matchingFlags.word());
    for (const QualityFlag flag : {QualityFlag::PrinterDefaultMatching, QualityFlag::DriverColorMatching}) {
        CHECK(quality.flags.has(flag) == defaults.pdl.quality.flags.has(flag));
    }
    CHECK(quality.imageProfileId == defaults.pdl.quality.imageProfileId);
    CHECK(quality.textProfileId == defaults.pdl.quality.textProfileId);
}

TEST_CASE("Restore Defaults on a black and white device takes the gammas, the drawings' objectives the lightest") {
    TestSettings test(DeviceModel::Mono);
    // Defaults of a darker gamma than the lightest, so that the two are told apart.
    auto& defaults = const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    for (ObjectColor& object : defaults.color.objects) object.gamma = Gamma::Level18;
    // The drawing objectives Cad and CadMode expect the lightest gamma, and the other two expect
    // the default's. Cad with the edited mark must count as Cad, so the mark has to be set aside
    // before the objective is compared.
    const struct {
        uint16_t objective;
        bool lightest;
    } kCases[] = {{std::to_underlying(PrintObjective::Cad), true},
                  {std::to_underlying(PrintObjective::CadMode), true},
                  {std::to_underlying(PrintObjective::Cad) | kObjectiveEdited, true},
                  {std::to_underlying(PrintObjective::DocumentAndTable), false},
                  {std::to_underlying(PrintObjective::HighDefinitionMode), false}};
    for (const auto& [objective, lightest] : kCases) {
        CAPTURE(objective);
        WorkingSettingsRecord& record = test.settings();
        // The cases hold plain numbers because an objective joined with the edited mark is not one
        // of the named values. The cast carries the number over unchanged.
        record.quality.objective = static_cast<PrintObjective>(objective);
        // A black and white device keeps the system's matching fields as they are.
        record.dm.dmICMMethod = DMICMMETHOD_DRIVER;
        record.dm.dmICMIntent = DMICM_ABS_COLORIMETRIC;
        // Level22 is neither of the two possible results, so the gamma found later must come from
        // the button.
        for (ObjectColor& object : record.color.objects) object.gamma = Gamma::Level22;
        {
            TestDialog page(test.context(), DialogId::ColorMatching);
            page.control(control::RestoreDefaults).Click();
            // The list already shows the result before OK. For Cad that is "1.0 (brightest)",
            // stored as Level10, and for DocumentAndTable "1.8", stored as Level18 from the
            // changed defaults.
            CHECK(page.control(control::Gamma).text() == (lightest ? L"1.0 (brightest)" : L"1.8"));
            REQUIRE(page.Confirm());
        }
        for (const ObjectColor& object : record.color.objects) {
            CHECK(object.gamma == (lightest ? Gamma::Level10 : Gamma::Level18));
        }
        CHECK(record.dm.dmICMMethod == DMICMMETHOD_DRIVER);
        CHECK(record.dm.dmICMIntent == DMICM_ABS_COLORIMETRIC);
    }
}

TEST_CASE("with the newer conflict check a colour adjustment made beside the page takes the printer's profile away") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::DownloadCustomProfile, FlagId::NewColorMatchingConflict});
    test.Switch(SettingId::ColorMode, true);
    for (ObjectColor& object : test.settings().color.objects) object.kind = MatchingKind::DownloadedProfile;
    // The two pages are reached through the Quality page's button and not opened one by one,
    // because they must stand side by side in one sheet for a change on one to be felt on the
    // other.
    TestDialog quality(test.context(), DialogId::Quality);
    quality.control(control::ColorSettings).Click();
    // The sheet is the topmost window once the button has been clicked, so it can be asked for
    // only after the click.
    const Window sheet = quality.driver().top();
    const Window matching = sheet.SelectPage(L"Colour Matching");
    // The downloaded profile must be shown at first, or its absence after the adjustment would
    // prove nothing.
    CHECK(matching.control(control::TrueCmsKind).text() == L"The printer's downloaded profile");
    // One step with the arrow is enough to make the colours adjusted. The matching page isn't
    // touched, so it has to look at the adjustment when it is shown again.
    sheet.SelectPage(L"Colour Adjustment").control(control::ArrowUp).Click();
    // Shown again, the page offers only what the adjusted colours can take.
    const Window again = sheet.SelectPage(L"Colour Matching");
    const auto kinds = again.control(control::TrueCmsKind).items();
    CHECK(std::ranges::find(kinds, L"The printer's downloaded profile") == kinds.end());
    CHECK(again.control(control::TrueCmsKind).text() == L"General");
    // The sheet was opened from the Quality page, so it is closed before the page beneath it is
    // cancelled.
    sheet.Answer(IDCANCEL);
    REQUIRE(quality.Cancel());
}

TEST_CASE("the rendering chosen for the pictures decides the intent that the record names, and is shown again") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::TrueCms);
    // Perceptual and both General rows give DMICM_CONTRAST, so the intent alone cannot name the
    // row. The order matters too: the last case goes straight from "General, for photographs" to
    // "General", where the kind stays the same and just the flag has to be cleared.
    const struct {
        const wchar_t* kind;
        DWORD intent;
        MatchingKind stored;
    } kCases[] = {{L"Perceptual (photos)", DMICM_CONTRAST, MatchingKind::Perceptual},
                  {L"General, for photographs", DMICM_CONTRAST, MatchingKind::General},
                  {L"Colorimetric (exact colours)", DMICM_COLORIMETRIC, MatchingKind::Colorimetric},
                  {L"General", DMICM_CONTRAST, MatchingKind::General},
                  {L"Saturation (charts)", DMICM_SATURATE, MatchingKind::Saturation},
                  {L"General, for photographs", DMICM_CONTRAST, MatchingKind::General},
                  {L"General", DMICM_CONTRAST, MatchingKind::General}};
    for (const auto& [kind, intent, stored] : kCases) {
        CAPTURE(WideToAnsi(kind));
        // No case expects this intent, so finding the right one afterwards shows that the page
        // wrote it in this pass and that it wasn't left from the one before.
        test.settings().dm.dmICMIntent = DMICM_ABS_COLORIMETRIC;
        {
            TestDialog page(test.context(), DialogId::ColorMatching);
            // The rendering list can be used when the printer does the matching, so the method is
            // chosen before the kind.
            page.control(control::MatchingMethod).Select(L"Matched by the printer");
            page.control(control::MatchingKind).Select(kind);
            // The two rows of the general rendering are one kind, told apart by a flag of their own.
            CHECK(test.settings().pdl.quality.matchingFlags.has(MatchingFlag::AlternativeGeneral) ==
                  (std::wstring_view(kind) == L"General, for photographs"));
            REQUIRE(page.Confirm());
        }
        CHECK(test.settings().dm.dmICMIntent == intent);
        for (const ObjectColor& object : test.settings().color.objects) CHECK(object.kind == stored);
        TestDialog again(test.context(), DialogId::ColorMatching);
        // Both General rows are stored as the same kind, so showing the right one again depends on
        // the flag having been kept as well.
        CHECK(again.control(control::MatchingKind).text() == kind);
    }
}

}  // namespace
}  // namespace velmo
