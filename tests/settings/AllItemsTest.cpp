// What must hold for every item of the driver, whoever adds it.

#include <doctest/doctest.h>

#include <array>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "settings/groups/PDLSvConflict.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// A printer that the driver has not heard of, and both models as they are installed.
const std::optional<DeviceModel> kModels[] = {std::nullopt, DeviceModel::Colour, DeviceModel::Mono};

/// The items of the group in the order that they were registered with the rules.
std::vector<const CmSvItem*> ItemsInOrder(const TestSettings& test, GroupId id) {
    const CmSvGroup* group = test.manager().FindGroup(id);
    REQUIRE(group != nullptr);
    const std::set<const CmSvItem*> members(group->items().begin(), group->items().end());
    std::vector<const CmSvItem*> items;
    for (const auto& item : test.manager().items()) {
        if (members.contains(item.get())) items.push_back(item.get());
    }
    return items;
}

TEST_CASE("the shipped rules load without an error") {
    const TestSettings test;
    CHECK(test.context().userData().members().conflict.Emplace(test.context(), Audience::Dialogs).BuildControls());
    static_assert(PDLSvConflict::GetFixedValue1() == 0x4400 && PDLSvConflict::GetFixedValue2() == 0x4401);
}

TEST_CASE("the settings open with a stored binding edge that the sheet does not offer replaced, in the record too") {
    // A caller turned the page without the items: the short edge stored is one of an upright sheet.
    TestSettings test;
    test.settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
    test.settings().layout.bindingEdge = BindingEdge::ShortTop;
    test.Reopen();
    CHECK(test.value(SettingId::BindingLocation) == "LONGLT");
    CHECK(test.settings().layout.bindingEdge == BindingEdge::LongLeft);
    CHECK(test.value(SettingId::Orientation) == "LANDSCAPE");
}

TEST_CASE("tearing the controls down forgets every group, and leaves the items and their elements to the manager") {
    const TestSettings test(DeviceModel::Colour);
    auto& manager = static_cast<PDLSvConflict&>(test.manager());
    const GroupId groups[] = {GroupId::Capabilities, GroupId::SharedControls, GroupId::PageSetup,
                              GroupId::Quality,      GroupId::BasicSettings,  GroupId::WizardBookletOthers};
    for (const GroupId id : groups) REQUIRE(manager.FindGroup(id) != nullptr);
    CmSvItem* binding = manager.FindItem(SettingId::BindingLocation);
    REQUIRE(binding != nullptr);
    CmSvItem* element = manager.FindItem(SettingId{65536});
    REQUIRE(element != nullptr);

    manager.TeardownControls();
    for (const GroupId id : groups) CHECK(manager.FindGroup(id) == nullptr);
    CHECK(manager.FindItem(SettingId::BindingLocation) == binding);
    CHECK(manager.FindItem(SettingId{65536}) == element);
}

TEST_CASE("a device without the wizard has the items of its start page, but none of its steps") {
    TestSettings test;
    test.device().enabled.Clear(FlagId::SimpleWizard);
    REQUIRE_FALSE(test.context().has(FeatureId::SimpleWizard));
    test.Rebuild();

    std::set<uint32_t> start;
    for (const CmSvItem* item : ItemsInOrder(test, GroupId::SimpleWizardStart))
        start.insert(std::to_underlying(item->id()));
    CHECK(start == std::set<uint32_t>{3865, 3867, 3869});
    for (const GroupId step :
         {GroupId::WizardStaple, GroupId::WizardHandout, GroupId::WizardHandoutPaperSource, GroupId::WizardPaperSize,
          GroupId::WizardBooklet, GroupId::WizardBookletPaperSource, GroupId::WizardBookletOthers}) {
        CHECK(test.manager().FindGroup(step) == nullptr);
    }
}

TEST_CASE(
    "the wizard's source steps have lists of their own, its first steps share the pages' orientation and its staple "
    "step the staple dialog's buttons") {
    const TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::SimpleWizard));
    const auto items = [&](GroupId id) {
        std::set<std::pair<uint32_t, uint32_t>> found;  // setting and control
        for (const CmSvItem* item : ItemsInOrder(test, id)) {
            found.emplace(std::to_underlying(item->id()), std::to_underlying(item->controlId()));
        }
        return found;
    };
    using Items = std::set<std::pair<uint32_t, uint32_t>>;
    CHECK(items(GroupId::WizardHandoutPaperSource) == Items{{3868, 8591}});
    CHECK(items(GroupId::WizardBookletPaperSource) == Items{{3870, 8591}, {3871, 30059}});
    CHECK(items(GroupId::WizardBooklet) == Items{{1001, 8561}, {1039, 0}});
    CHECK(items(GroupId::WizardHandout) == Items{{1037, 8343}, {1039, 0}});
    // The booklet's other settings are the booklet dialog's own.
    std::set<uint32_t> others;
    for (const CmSvItem* item : ItemsInOrder(test, GroupId::WizardBookletOthers))
        others.insert(std::to_underlying(item->id()));
    CHECK(others == std::set<uint32_t>{1000, 1003, 1004, 1037, 3059, 3079, 3080, 3644, 3645, 3873});
    // The staple step has the staple dialog's own OK and Cancel, and a position of its own.
    CHECK(items(GroupId::WizardStaple) == Items{{1033, 1}, {1034, 2}, {3866, 0}});
    CHECK(test.manager().FindGroup(GroupId::WizardStaple)->FindItem(SettingId::StapleOk) ==
          test.manager().FindGroup(GroupId::Staple)->FindItem(SettingId::StapleOk));
    CHECK(std::string(test.item(SettingId::WizardCoverPaperSource).key()) == "SimpleWizard$CoverPaperSource");
}

TEST_CASE("the settings without a control are the 85 items of their own group, registered in this order") {
    const TestSettings test(DeviceModel::Colour);
    const std::vector<const CmSvItem*> members = ItemsInOrder(test, GroupId::NonGuiSettings);
    std::string items;
    for (const CmSvItem* item : members) {
        if (!items.empty()) items += ' ';
        items += std::to_string(std::to_underlying(item->id())) + ":" +
                 std::to_string(std::to_underlying(item->kind())) + ":" + std::string(item->key());
    }
    CHECK(members.size() == 85);
    // The colour depth of the settings commands is a switch for the rules, though its commands list values.
    CHECK(items ==
          "5073:2:Dev$IsCustomStaplePosPossible 3400:2:Mix$BitMapPattern 5076:1:Finishing$BinStack "
          "5077:1:Finishing$BinUserSeparate 1258:2:Core$PaperSourceTable 1257:2:Core$FormTable "
          "3410:1:Device$IndexTab 3404:1:Layout$BookletNup 3407:1:Finishing$BindMarginInch "
          "3411:1:Finishing$ResetShift 1271:1:DocProp$MultiBinder 1260:1:DocProp$FolverinSW 1235:2:Overlay$Choice "
          "3412:1:Finishing$StackerShift 3413:1:Device$AvailableMedia 3418:5:PaperSource$CheckMediaLibrary "
          "3773:5:Output$OutputOption 3776:5:PaperType$CheckPaperSizes 3777:5:PaperType$CheckOutputTray "
          "3668:5:InsertSheets$NonSVCheckInsertList 5080:5:PaperType$CheckContent 1274:1:Quality$EMFSpool "
          "5141:1:Device$PCL6 5142:1:Finishing$RetainLastPagePrint 1220:1:Quality$AutoColor 1222:2:Quality$BitsPixel "
          "1223:2:Quality$SurfaceBitsPixel 1224:2:Quality$PixelDepth 1226:1:Layout$JobDivide "
          "1228:2:Layout$DevCategory 1229:1:Layout$PcAutoColor 1230:1:Layout$PcPoster 1231:1:Layout$PcCatalog "
          "1232:1:Layout$DeviceBind 1233:1:Layout$PcPaperSelection 1234:1:Layout$PosterReverse 1236:1:Layout$PcNup "
          "1237:1:Layout$NupPattern1 1238:1:Layout$PcCollate 1239:1:Layout$PcReverse 1240:1:Layout$PcBooklet "
          "1241:1:Layout$PcStretch 1242:1:Layout$PcBind 1243:1:Layout$PcStamp 1244:1:Finishing$MechanicalBin "
          "1245:1:Finishing$Mechanical 1275:1:Layout$AppBooklet 1247:3:SDK$Version 1248:1:AppInfo$EMF "
          "1249:1:AppInfo$DevMode 1250:1:AppInfo$Job 1251:1:AppInfo$ForceColor 1252:1:AppInfo$PrintQuality "
          "1253:1:AppInfo$ForceRaster 1254:1:AppInfo$NumColors 1259:1:DocProp$Folverin 1261:1:DocProp$PresetPP "
          "1262:1:DocProp$PresetOnEdit 1263:1:DocProp$PresetAdd 1265:1:DocProp$DyrkUIDisUnion "
          "1266:1:DocProp$DyrkUIUnion 1267:1:DocProp$DyrkJobStore 1268:1:DocProp$DontDisplayUI "
          "1269:1:DocProp$RepealLockButtonSetting 1272:1:DocProp$JobCopies 3844:1:SDK$JobOnlyCopies "
          "1273:1:DocProp$eDocDespoolPrint 1276:2:DocProp$SettingForApps 1279:1:LorqPrint "
          "1270:2:DocProp$SpoolSetting 1219:2:User$DispMode 1227:2:User$Permission 1277:1:User$PermitSelect "
          "1278:1:User$PermitEdit 1246:3:Core$SecurityLevel 1255:4:User$LoginName 1256:2:Core$SheetType "
          "3414:1:Cap$NonSVCheckDM 3700:1:Spec$DocDropSettingData 3703:1:Spec$DevOptFuncData "
          "3705:1:Spec$FunctionQueryData 3415:1:SDK$ColorDepth 3848:1:Spec$AddinConfig 3849:1:Spec$NonSvSettings "
          "3850:1:Device$ConfirmUserNamePrinting");
    CHECK(dynamic_cast<const CmSvOnOff*>(&test.item(SettingId{3415})) != nullptr);
}

TEST_CASE("the rules ask the capabilities by these keys, in their own group") {
    const TestSettings test(DeviceModel::Colour);
    const CmSvGroup* group = test.manager().FindGroup(GroupId::Capabilities);
    REQUIRE(group != nullptr);
    std::vector<std::string> keys;
    for (const CmSvItem* item : group->items())
        keys.push_back(std::to_string(std::to_underlying(item->id())) + " " + std::string(item->key()));
    CHECK(keys == std::vector<std::string>{"1500 Cap$Header",
                                           "1501 Cap$Engine",
                                           "1502 Cap$RAM",
                                           "1503 Cap$ROM",
                                           "1504 Cap$Inserter",
                                           "1505 Cap$Storage",
                                           "1506 Cap$Fax",
                                           "1507 Cap$PageProtect",
                                           "1508 Cap$Font",
                                           "1509 Cap$ColorSpace",
                                           "1510 Cap$PixelDepth",
                                           "1511 Cap$Layout",
                                           "1512 Cap$MailBox",
                                           "1513 Cap$Staple",
                                           "1514 Cap$Fold",
                                           "1515 Cap$Form",
                                           "1516 Cap$Paper",
                                           "1517 Cap$UDP",
                                           "1518 Cap$PaperSource",
                                           "1519 Cap$PaperDestination",
                                           "1520 Cap$Media",
                                           "1521 Cap$TonerSave",
                                           "1522 Cap$SmoothingMode",
                                           "1523 Cap$DitherSmoothing",
                                           "1524 Cap$HalfTone",
                                           "1525 Cap$HalftoneObj",
                                           "1526 Cap$Grayout",
                                           "1527 Cap$VarFuncFlg",
                                           "1528 Cap$ExpRAM",
                                           "1529 Cap$ExpFontCard",
                                           "1530 Cap$ExpDuplex",
                                           "1531 Cap$ExpPaperSource",
                                           "1532 Cap$ExpPaperDestination",
                                           "1533 Cap$ExpInserter",
                                           "1534 Cap$ExpStorage",
                                           "1535 Cap$ExpFax"});
}

TEST_CASE("the booklet cover dialog shows the paper source page's own items") {
    const TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().device().isMfp());
    REQUIRE(test.context().has(FeatureId::MfpMediaLibrary));
    const CmSvGroup* group = test.manager().FindGroup(GroupId::BookletCover);
    REQUIRE(group != nullptr);
    std::string ids;
    for (const CmSvItem* item : group->items()) {
        ids += std::to_string(std::to_underlying(item->id())) + " ";
        CHECK(item == test.manager().FindItem(item->id()));
    }
    // A multifunction device with a media library chooses paper types in its dialog, so the page has no lists of
    // them, nor the single type and its button of a single-function device.
    CHECK(ids == "1061 1062 1070 1071 3233 3249 ");
}

/// Each item of the group as "setting:control", its related controls after a slash, in the order of registration.
std::string ItemsOf(const TestSettings& test, GroupId id) {
    std::string items;
    for (const CmSvItem* item : ItemsInOrder(test, id)) {
        if (!items.empty()) items += ' ';
        items += std::to_string(std::to_underlying(item->id())) + ":" +
                 std::to_string(std::to_underlying(item->descriptor().control));
        for (const ControlId related : item->descriptor().related) {
            items += "/" + std::to_string(std::to_underlying(related));
        }
    }
    return items;
}

TEST_CASE("the shared controls, the quality page and five dialogs hold these items in this order") {
    const TestSettings test(DeviceModel::Colour);
    CHECK(ItemsOf(test, GroupId::SharedControls) ==
          "1286:8743/8344 1283:8315 1285:8744 1280:8311 1281:8312 1282:8314 "
          "1284:8746");
    CHECK(ItemsOf(test, GroupId::Quality) ==
          "1026:8417/8416/8419 1023:8423/8422 1028:8426 1024:8424 1027:8418 "
          "1030:8427 1031:8197 1022:8425");
    CHECK(ItemsOf(test, GroupId::MailBoxSettings) ==
          "3150:26625/26633 3151:0 3154:1 3155:2 3153:26631 3156:0 "
          "3833:24931");
    CHECK(ItemsOf(test, GroupId::LayoutOptions) ==
          "1011:8438/8437 1015:8442/8445 3632:26686 1016:8443/8446 "
          "1017:8444/8447 3831:28118 3832:28119/28120 3834:28121/28122 "
          "1018:8197 1288:8791");
    CHECK(ItemsOf(test, GroupId::Gutter) == "1019:8568/8567/8570 1020:1 1021:2");
    CHECK(ItemsOf(test, GroupId::Staple) == "1032:0/8571/8580 1033:1 1034:2");
    CHECK(ItemsOf(test, GroupId::BookletOptions) ==
          "1004:8559/8558/8563/8560 1001:8561/8554/8555 3627:26868/26866/26867 1000:0/8550/8566 1002:8557/8556 "
          "1003:8565 3644:27435 3645:27437/27436/27439 3873:0/27810 1005:1 1006:2 3058:0/26687 3059:26690 3079:0/26691 "
          "3080:26696/26695/26698");
}

/// The settings of the group, in the order of registration.
std::string IdsOf(const TestSettings& test, GroupId id) {
    std::string ids;
    for (const CmSvItem* item : ItemsInOrder(test, id)) {
        if (!ids.empty()) ids += ' ';
        ids += std::to_string(std::to_underlying(item->id()));
    }
    return ids;
}

/// Checks that each button of a dialog's group stands for the item given with it.
void CheckButtons(const TestSettings& test, GroupId id, std::initializer_list<std::pair<uint32_t, uint32_t>> buttons) {
    const CmSvGroup* group = test.manager().FindGroup(id);
    REQUIRE(group != nullptr);
    for (const auto& [control, item] : buttons) {
        CAPTURE(control);
        CHECK(group->FindControl(ControlId{control}) == group->FindItem(SettingId{item}));
    }
}

TEST_CASE("the status and output method details buttons draw their faces, one picture for each state") {
    const TestSettings test(DeviceModel::Colour);
    const auto colourAt = [&](SettingId button, UINT state, POINT at) {
        // Each button at its size on a screen of 96 dots an inch, where the face is drawn as it was made.
        const LONG width = button == SettingId::StatusMonitorButton ? 75 : 81;
        const std::vector<COLORREF> pixels = PixelsPaintedBy({0, 0, width, 23}, [&](HDC target) {
            DRAWITEMSTRUCT draw{.CtlType = ODT_BUTTON, .itemState = state, .hDC = target, .rcItem = {0, 0, width, 23}};
            test.item(button).DrawItem(draw);
        });
        return pixels[static_cast<size_t>((at.y * width) + at.x)];
    };
    constexpr COLORREF kFrame = RGB(0xA0, 0xAE, 0xC0);
    constexpr COLORREF kInk = RGB(0x4A, 0x55, 0x68);
    constexpr COLORREF kSubject = RGB(0x2B, 0x6C, 0xB0);
    constexpr COLORREF kGrey = RGB(0xCB, 0xD5, 0xE0);

    // The status button: a printer and a dot for its state, over the button's own ground at the rounded corners.
    const SettingId status = SettingId::StatusMonitorButton;
    CHECK(colourAt(status, 0, {50, 12}) == kSubject);
    CHECK(colourAt(status, 0, {0, 11}) == kFrame);
    CHECK(colourAt(status, 0, {0, 0}) == GetSysColor(COLOR_BTNFACE));
    CHECK(colourAt(status, ODS_SELECTED, {5, 11}) == RGB(0xE2, 0xE8, 0xF0));
    CHECK(colourAt(status, ODS_FOCUS, {1, 11}) == kSubject);
    CHECK(colourAt(status, ODS_DISABLED, {50, 12}) == kGrey);

    // The details button: three dots; its magenta ground is never drawn.
    const SettingId details = SettingId::JobOperationDetailsButton;
    CHECK(colourAt(details, 0, {33, 11}) == kInk);
    CHECK(colourAt(details, 0, {0, 0}) == GetSysColor(COLOR_BTNFACE));
    CHECK(colourAt(details, ODS_SELECTED, {34, 12}) == kInk);
    CHECK(colourAt(details, ODS_SELECTED, {5, 11}) == RGB(0xE2, 0xE8, 0xF0));
    CHECK(colourAt(details, ODS_FOCUS, {1, 11}) == kSubject);
    CHECK(colourAt(details, ODS_DISABLED, {33, 11}) == kFrame);
}

TEST_CASE("a picture button's face fills the button, frame and all, at the size the page's font gives it") {
    const TestSettings test(DeviceModel::Colour);
    constexpr COLORREF kFrame = RGB(0xA0, 0xAE, 0xC0);
    // The buttons' sizes on screens of 96 and 144 dots an inch: 14 dialog units high grow from 23 to 33 pixels,
    // while the pictures grow by half, to 35.
    const std::array<std::pair<SettingId, SIZE>, 4> buttons{{{SettingId::StatusMonitorButton, {75, 23}},
                                                             {SettingId::StatusMonitorButton, {113, 33}},
                                                             {SettingId::JobOperationDetailsButton, {81, 23}},
                                                             {SettingId::JobOperationDetailsButton, {122, 33}}}};
    for (const auto& [button, size] : buttons) {
        CAPTURE(std::to_underlying(button));
        CAPTURE(size.cy);
        // Drawn a little way in, as a button is on its page.
        const RECT item{3, 2, 3 + size.cx, 2 + size.cy};
        const std::vector<COLORREF> pixels = PixelsPaintedBy({0, 0, item.right + 3, item.bottom + 2}, [&](HDC target) {
            const DRAWITEMSTRUCT draw{.CtlType = ODT_BUTTON, .hDC = target, .rcItem = item};
            test.item(button).DrawItem(draw);
        });
        const auto at = [&](LONG x, LONG y) { return pixels[static_cast<size_t>((y * (item.right + 3)) + x)]; };
        const LONG middleX = (item.left + item.right) / 2;
        const LONG middleY = (item.top + item.bottom) / 2;
        CHECK(at(middleX, item.top) == kFrame);
        CHECK(at(middleX, item.bottom - 1) == kFrame);
        CHECK(at(item.left, middleY) == kFrame);
        CHECK(at(item.right - 1, middleY) == kFrame);
        // Nothing outside the button.
        CHECK(at(middleX, item.bottom) == RGB(255, 255, 255));
        CHECK(at(item.right, middleY) == RGB(255, 255, 255));
    }
}

TEST_CASE("the page setup, finishing and device settings pages hold these items in this order") {
    const TestSettings test(DeviceModel::Colour);
    CHECK(IdsOf(test, GroupId::PageSetup) ==
          "1043 1038 1042 1035 1036 3817 1041 1047 1045 1046 1040 1039 1037 1044 1048 3689 1290 3854");
    CHECK(IdsOf(test, GroupId::Finishing) ==
          "1049 3008 3057 1055 3107 3207 3601 3002 3000 3036 3001 1051 3662 3663 "
          "3664 3041 1056 1057 1058 1059 1060 3600 3602 3603 3604 3672 3828 3852");
    CHECK(IdsOf(test, GroupId::DeviceSettings) ==
          "3750 3751 3752 1007 3197 3118 3779 3667 3070 3712 3273 3063 3194 3772 3108 3189 3069 3214 3113 3062 3061 "
          "3701 3704 3060 3688 3096 3095 3289 3287 3288 1009 1008 1010");
    // The finishing page's Defaults also reset the dialogs that it opens, in this order.
    const CmSvGroup* finishing = test.manager().FindGroup(GroupId::Finishing);
    const std::vector<GroupId> linked(finishing->linkedGroups().begin(), finishing->linkedGroups().end());
    CHECK(linked == std::vector{GroupId::BookletOptions, GroupId::CreaseDetails, GroupId::Gutter, GroupId::Staple,
                                GroupId::MixedPaper});
}

TEST_CASE("the basic settings page shows the main pages' own items, and the job-operation and poster dialogs theirs") {
    const TestSettings test(DeviceModel::Colour);
    const CmSvGroup* basic = test.manager().FindGroup(GroupId::BasicSettings);
    REQUIRE(basic != nullptr);
    std::string ids;
    for (const CmSvItem* item : basic->items()) ids += std::to_string(std::to_underlying(item->id())) + ' ';
    CHECK(ids ==
          "1023 1035 1036 1037 1038 1039 1042 1043 1044 1049 1051 1056 1058 1059 1290 3001 3604 3690 3817 3854 ");
    CHECK(IdsOf(test, GroupId::DyrkJobOperation) == "3824 3853 3825");
    // The poster dialog holds the page border, its margins and marks, and the sixteen pages.
    std::string poster;
    for (const CmSvItem* item : test.manager().FindGroup(GroupId::PosterDetails)->items())
        poster += std::to_string(std::to_underlying(item->id())) + ' ';
    CHECK(poster ==
          "1289 3801 3802 3803 3804 3805 3806 3807 3808 3809 3810 3811 3812 3813 3814 3815 3816 3818 3819 "
          "3820 3821 3822 ");
    // The page's items are the same objects as those of the pages that own them.
    for (const SettingId borrowed : {SettingId::PageSize, SettingId::Color, SettingId::EnvelopeSettingButton}) {
        CHECK(basic->FindItem(borrowed) == test.manager().FindItem(borrowed));
    }
}

TEST_CASE("the quality page's detail dialogs hold these items in this order, with the halftones of the model") {
    const std::string_view details =
        "3121 3122 5130 5129 3142 3128 3124 {} 3135 3855 3625 3144 3145 3284 3652 3294 3622 3653 3217 5144 5145 3638 "
        "3285 3211 3132 3780 3292 3433 3836 3837 3841 3857";
    for (const auto& [model, halftones] : {std::pair{DeviceModel::Colour, "3127"}, {DeviceModel::Mono, "3125"}}) {
        CAPTURE(halftones);
        const TestSettings test(model);
        std::string expected(details);
        expected.replace(expected.find("{}"), 2, halftones);
        CHECK(IdsOf(test, GroupId::QualityDetails) == expected);
        CHECK(IdsOf(test, GroupId::Trapping) == "3655 3656 3657 3658 3659 3660 3661 3212 3213 3222");
        CHECK(IdsOf(test, GroupId::ClarvexSet) == "3219 3218 3221");
        // The quality page's Defaults also reset these groups, in this order, where they are built.
        const CmSvGroup* quality = test.manager().FindGroup(GroupId::Quality);
        const std::vector<GroupId> linked(quality->linkedGroups().begin(), quality->linkedGroups().end());
        CHECK(linked == std::vector{GroupId::QualityDetails, GroupId::ColorAdjustment, GroupId::ColorMatching,
                                    GroupId::ClarvexSet, GroupId{95}});
        CHECK(IdsOf(test, GroupId::FineAdjustBlack) == "3434 3435 3426 3429 3427 3430 3428 3431 3432");
        CHECK(IdsOf(test, GroupId::FineAdjustCyan) == "3437 3438 3443 3444 3445 3446 3447 3448 3449");
        CHECK(IdsOf(test, GroupId::FineAdjustMagenta) == "3439 3440 3459 3460 3461 3462 3463 3464 3465");
        CHECK(IdsOf(test, GroupId::FineAdjustYellow) == "3441 3442 3466 3467 3468 3469 3470 3471 3472");
        // The toner density dialog shows the overall density of each toner beside the density adjustment list.
        CHECK(IdsOf(test, GroupId{114}) == "3433 3437 3438 3439 3440 3441 3442 3434 3435");

        // The quality mode dialog shows the quality page's own list of print objectives.
        const CmSvGroup* mode = test.manager().FindGroup(GroupId::QualityMode);
        REQUIRE(mode != nullptr);
        REQUIRE(mode->items().size() == 1);
        CHECK(mode->items()[0] == test.manager().FindGroup(GroupId::Quality)->FindItem(SettingId::PrintImage));
        const CmSvGroup* colorDetails = test.manager().FindGroup(GroupId::ColorDetailsClarvex);
        REQUIRE(colorDetails != nullptr);
        CHECK(colorDetails->items().empty());
    }
}

TEST_CASE("the finishing page's detail dialogs hold these items in this order") {
    const TestSettings test(DeviceModel::Colour);
    CHECK(IdsOf(test, GroupId::FinishingDetails) ==
          "3019 3611 3612 3635 3619 3617 3089 3669 3042 3618 3633 3092 3188 3639 3843 3842 3641 3621 3050 3642 3037 "
          "3631 3637 3640 3279 3293 3646 3634 3030 3020 3047 3630 3845 3017 3018 3016");
    CHECK(IdsOf(test, GroupId::Banner) == "3031 3032 3033 3220");
    CHECK(IdsOf(test, GroupId::Numbering) == "3035 3200");
    CHECK(IdsOf(test, GroupId::DrawingShift) == "3053 3054 3055 3056 3199");
    CHECK(IdsOf(test, GroupId::PageRotateDetail) == "3671 3670");
    CHECK(IdsOf(test, GroupId::FinishingBinding) ==
          "3629 3451 3452 3450 3453 3454 3455 3456 3105 3605 3606 3607 3608 3609 3610 3614 3615 3616");
    CHECK(IdsOf(test, GroupId::AutoEject) == "3674 3458 3457 3675 3676 3677");
    CHECK(IdsOf(test, GroupId::FinishingAdjust) == "3180 3181 3182 3187 3186 3184 3185 3178 3177 3176");
    CHECK(IdsOf(test, GroupId::FoldDetails) == "3119 3823 3862 3863 3206 3205 3204");
    CHECK(IdsOf(test, GroupId::SaddleFoldMicroAdjust) == "3858 3860 3861 3859");

    // The binding dialog's own buttons are its Defaults, OK and Cancel.
    CheckButtons(test, GroupId::FinishingBinding, {{8197, 3614}, {1, 3615}, {2, 3616}});
}

TEST_CASE("the paper type dialog is a single-function device's own, and the booklet cover shows its cover types") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().device().isMfp());
    CHECK(IdsOf(test, GroupId::PaperType).empty());

    test.device().kind = DeviceKind::Sfp;
    test.device().enabled.Clear(FlagId::MediaLibrary);
    test.Reopen();
    CHECK(IdsOf(test, GroupId::PaperType) == "3237 3238 3239 3240 3241 3242 3243 3244 3245 3246 5147");
    const CmSvGroup* paperType = test.manager().FindGroup(GroupId::PaperType);
    const CmSvGroup* cover = test.manager().FindGroup(GroupId::BookletCover);
    REQUIRE(cover != nullptr);
    for (const SettingId id : {SettingId::CoverPageType, SettingId::OtherPageCoverType}) {
        CAPTURE(id);
        REQUIRE(cover->FindItem(id) != nullptr);
        CHECK(cover->FindItem(id) == paperType->FindItem(id));
    }

    test.device().enabled.Set(FlagId::MediaLibrary);
    test.Reopen();
    CHECK(test.manager().FindGroup(GroupId::PaperType) == nullptr);
}

TEST_CASE("the mixed paper, tab paper and job owner dialogs hold these items in this order") {
    TestSettings test(DeviceModel::Colour);
    CHECK(IdsOf(test, GroupId::MixedPaper) == "3003 3004 3005 3006 3007");
    CHECK(IdsOf(test, GroupId::TabPaperDetails) == "3367 3136 3137");
    CHECK(IdsOf(test, GroupId::JobOwnerName) == "5074 3874");
    CheckButtons(test, GroupId::MixedPaper, {{1, 3006}, {2, 3007}});

    // The fixed owner name is a device option: the settings are left as they were.
    test.Rebuild();
    const WorkingSettingsRecord before = test.settings();
    test.device().userDefaults.prohibitNameChange = 0;
    test.Switch(SettingId::FixedJobOwnerName, true);
    CHECK(test.device().userDefaults.prohibitNameChange == 1);
    CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
    test.Switch(SettingId::FixedJobOwnerName, false);
    CHECK(test.device().userDefaults.prohibitNameChange == 0);
}

TEST_CASE("the paper source page has the paper type lists of its kind of device, unless a media library chooses them") {
    constexpr std::string_view kSources =
        "3251 1061 3233 1074 3249 3248 3247 3250 1062 1063 1064 1065 1066 1067 1068 "
        "1069 1070 1071 1072 1073";
    constexpr std::string_view kMultifunctionTypes = " 3253 3236 3237 3238 3239 3240 3241 3242 3243 3244 3245 3246";
    constexpr std::string_view kSingleFunctionType = " 3231 5146";
    constexpr std::string_view kLast = " 3232 3838 3839 3864";
    for (const DeviceKind kind : {DeviceKind::Mfp, DeviceKind::Sfp}) {
        for (const bool library : {false, true}) {
            CAPTURE(std::to_underlying(kind));
            CAPTURE(library);
            TestSettings test(DeviceModel::Colour);
            test.device().kind = kind;
            test.device().enabled.Assign(FlagId::MediaLibrary, library);
            test.Rebuild();
            std::string expected(kSources);
            if (!library) expected += kind == DeviceKind::Mfp ? kMultifunctionTypes : kSingleFunctionType;
            expected += kLast;
            CHECK(IdsOf(test, GroupId::PaperSource) == expected);
        }
    }
    TestSettings test(DeviceModel::Colour);
    const CmSvGroup* source = test.manager().FindGroup(GroupId::PaperSource);
    const std::vector<GroupId> linked(source->linkedGroups().begin(), source->linkedGroups().end());
    CHECK(linked == std::vector{GroupId::InsertingSheet, GroupId::TabPosition, GroupId::FrontAndBackCover});
    CHECK(IdsOf(test, GroupId::InsertingSheet) == "3360 3112 3364 3366 3269 3369");
    CHECK(IdsOf(test, GroupId::FrontAndBackCover) == "3114 3261 3262 3263 3265 3267 3268");
    CHECK(IdsOf(test, GroupId::TabPosition) == "3255 3257 3258 3138 3139");
    CHECK(IdsOf(test, GroupId::DeviceFunction) == "3174 3175");
}

TEST_CASE("every item has a key of its own, and every listed option a text") {
    for (const std::optional<DeviceModel> model : kModels) {
        INFO("model ", model ? std::to_underlying(*model) : 0U);
        const TestSettings test(model);
        std::set<std::string> keys;
        for (const auto& item : test.manager().items()) {
            INFO(std::string(item->key()));
            CHECK(keys.insert(item->key()).second);

            const auto* list = dynamic_cast<const CmSvList*>(item.get());
            for (const OptionRow& row : list ? list->options() : std::span<const OptionRow>()) {
                INFO(row.keyword);
                // The kind of inserted sheets that stands for none has no text, which keeps it out of the list.
                if (item->id() == SettingId::InsertSheet && row.keyword == "DEFAULT") continue;
                CHECK_FALSE(list->displayText(row).empty());
            }
        }
    }
}

TEST_CASE("every value of a bound item is stored and loaded back") {
    for (const std::optional<DeviceModel> model : kModels) {
        INFO("model ", model ? std::to_underlying(*model) : 0U);
        TestSettings test(model);
        test.Rebuild();
        const WorkingSettingsRecord settings = test.settings();
        const DeviceOptionBlock deviceOptions = test.context().deviceOptions();

        for (const auto& item : test.manager().items()) {
            if (!item->descriptor().binding.canWrite()) continue;
            const auto checkStored = [&] {
                INFO(std::string(item->key()), " = ", item->GetValueText());
                item->StoreToRecord(test.settings());
                CHECK(item->MatchesRecord(test.settings()));
                test.settings() = settings;
                test.context().deviceOptions() = deviceOptions;
            };
            if (auto* choice = dynamic_cast<CmSvMulti*>(item.get())) {
                for (size_t index = 0; choice->SelectIndex(index); ++index) checkStored();
            } else if (auto* number = dynamic_cast<CmSvNumeric*>(item.get())) {
                for (const int32_t limit : {number->minimum(), number->maximum()}) number->Assign(limit), checkStored();
            } else if (auto* onOff = dynamic_cast<CmSvOnOff*>(item.get())) {
                for (const bool on : {true, false}) onOff->Assign(on), checkStored();
            }
        }
    }
}

TEST_CASE("what a user chooses reaches the public part of the record, on either printer") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        INFO("model ", std::to_underlying(model));
        TestSettings test(model);
        test.Rebuild();
        const DEVMODEW& dm = test.settings().dm;

        test.Select(SettingId::PageSize, "A5");
        CHECK(dm.dmPaperSize == DMPAPER_A5);
        test.Select(SettingId::Orientation, "LANDSCAPE");
        CHECK(dm.dmOrientation == DMORIENT_LANDSCAPE);
        test.SetNumber(SettingId::Copies, 7);
        CHECK(dm.dmCopies == 7);
        test.Select(SettingId::PrintingSides, "TWOSIDED");
        CHECK(dm.dmDuplex != DMDUP_SIMPLEX);
        test.Select(SettingId::PrintingSides, "ONESIDED");
        CHECK(dm.dmDuplex == DMDUP_SIMPLEX);
        test.Select(SettingId::FinishingMethod, "SORT");
        CHECK(dm.dmCollate == DMCOLLATE_TRUE);
        test.Select(SettingId::FinishingMethod, "GROUP");
        CHECK(dm.dmCollate == DMCOLLATE_FALSE);
        test.Select(SettingId::AllPagesSource, "MANUAL");
        CHECK(dm.dmDefaultSource == 4);
        test.Select(SettingId::Resolution, "FINE");
        CHECK(dm.dmPrintQuality == 600);
        test.Select(SettingId::Color, "MONO");
        CHECK(dm.dmColor == DMCOLOR_MONOCHROME);
        if (model == DeviceModel::Colour) {
            test.Select(SettingId::Color, "COLOR");
            CHECK(dm.dmColor == DMCOLOR_COLOR);
        }
    }
}

TEST_CASE("no item takes a missing buffer for a value, or a missing word for an action") {
    for (const std::optional<DeviceModel> model : kModels) {
        INFO("model ", model ? std::to_underlying(*model) : 0U);
        const TestSettings test(model, Audience::WithoutDialogs);
        for (const auto& item : test.manager().items()) {
            INFO(std::string(item->key()));
            test.Act(item->id(), {});
            for (const SdkFunctionId function : item->descriptor().command.functions) {
                for (const SdkMode mode : {SdkMode::ValueType, SdkMode::GetValue, SdkMode::SetValue}) {
                    CHECK(test.Run(mode, function) != SdkResult::Ok);
                }
                for (const SdkMode mode :
                     {SdkMode::OptionCount, SdkMode::OptionList, SdkMode::OptionTextsSize, SdkMode::OptionTexts}) {
                    test.Run(mode, function);
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmo
