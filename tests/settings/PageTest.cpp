/*
 * Drives a CmSvPage over real Win32 controls and checks that edits reach the record, that rules
 * change what the controls show, and that the two stay in step. Page hosts the controls in a
 * window that does not pass their messages on, so a test sets a control's state and then calls the
 * page's handler itself. The usual order is to build the items, create the page, add the controls
 * and call OnInitDialog, which fills them, before any input is given. Some tests of preview clicks
 * and owner drawing create no controls, as those are routed by value or id alone.
 */
#include <tuple>

#include "base/Handles.h"
#include "context/utility/DecimalText.h"
#include "context/window/Controls.h"
#include "ids/DensityAdjustment.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "ids/Quality.h"
#include "settings/SampleItems.h"
#include "settings/items/FinishingSummaryItems.h"
#include "settings/items/finishing/FinishMethodItems.h"
#include "settings/items/finishing/GutterItems.h"
#include "settings/items/quality/QualityItems.h"
#include "settings/pages/CmSvPage.h"
#include "settings/quality/Objective.h"
#include "support/ScopedMeasurement.h"
#include "support/TestText.h"

namespace velmo::sample {
namespace {

/// A window with real controls, which the test works by hand.
class Page {
public:
    // The host is a plain STATIC popup that is never shown. IsWindowVisible would therefore be
    // false for all its children, which is why the tests look at the WS_VISIBLE style bit instead.
    explicit Page(CmSvConflict& manager, GroupId group = TestSettings::kGroup)
        : window_(CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr, nullptr, nullptr)),
          page_(manager, window_.get(), group) {
        // Makes the up-down, list view and trackbar classes available, without which Add could not
        // create such controls.
        InitCommonControls();
    }

    // Creates the controls as visible children, so that a missing WS_VISIBLE later can only come
    // from the page. For a child window the menu argument of CreateWindowW carries the control id,
    // by which the page finds it. A control that can't be created ends the test.
    void Add(const wchar_t* windowClass, DWORD style, std::initializer_list<ControlId> ids) const {
        for (const ControlId id : ids) {
            REQUIRE(CreateWindowW(windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 100, 100, window_.get(),
                                  reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr));
        }
    }

    // An arrow reaches the page's own handlers, while a dot reaches the helpers here that act as
    // the user: page->OnCommand(id) leaves the control as it is, page.Type(id, text) changes it
    // first.
    const CmSvPage* operator->() const { return &page_; }
    HWND operator[](ControlId id) const { return DlgItem(window_.get(), id); }

    LRESULT Send(ControlId id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageW((*this)[id], message, wParam, lParam);
    }

    std::wstring text(ControlId id) const {
        // GetWindowTextW counts the terminator in its 64, so at most 63 characters come back.
        // Longer texts have to be cut to 63 before they are compared.
        std::wstring text(64, L'\0');
        text.resize(GetWindowTextW((*this)[id], text.data(), 64));
        return text;
    }

    // Sets the text and then reports the command by hand, since the host does not forward the
    // edit's notification. The result is the page's own: true when it took the entry as a change,
    // false for a refused or unchanged one.
    bool Type(ControlId id, const wchar_t* text) const {
        SetWindowTextW((*this)[id], text);
        return page_.OnCommand(id);
    }

    bool Pick(ControlId id, int entry) const {
        // The twin list is a list box on the sample page and the other lists are combo boxes,
        // which need a different message. Neither message notifies the parent, so the page hears
        // of the pick through OnCommand alone.
        Send(id, id == kTwinList ? LB_SETCURSEL : CB_SETCURSEL, entry);
        return page_.OnCommand(id);
    }

    // Can only check, never clear. A test that needs a box off switches the item and lets the page
    // refill the control.
    bool Check(ControlId id) const {
        Send(id, BM_SETCHECK, BST_CHECKED);
        return page_.OnCommand(id);
    }

    bool Step(ControlId spin, int delta) const {
        // Stands for a click on the arrows. The position is left at 0, so the page has to step
        // from the setting's value: a copies field at 998 stepped by 5 would otherwise land on 5.
        // The header is the first member of NMUPDOWN, which lets the page get from it to the
        // delta.
        const NMUPDOWN step{{(*this)[spin], static_cast<UINT_PTR>(spin), UDN_DELTAPOS}, 0, delta};
        return page_.OnNotify(step.hdr);
    }

private:
    // Declared before page_ because the page is built with this window's handle. Members are
    // destroyed in reverse, so the window also outlives the page.
    UniqueWindow window_;
    CmSvPage page_;
};

// A page with a control for the sample items, already filled on return. The items come from the
// manager of test, so that object has to be built first and live longer.
class SamplePage : public Page {
public:
    explicit SamplePage(const Settings& test) : Page(test.manager()) {
        Add(WC_COMBOBOXW, CBS_DROPDOWNLIST, {kOrderList});
        Add(WC_LISTBOXW, 0, {kTwinList});
        Add(WC_STATICW, 0, {kOrderLabel});
        Add(WC_BUTTONW, BS_AUTOCHECKBOX, {kTwoSidedBox});
        Add(WC_BUTTONW, BS_AUTORADIOBUTTON, {kLeftButton, kRightButton});
        Add(WC_EDITW, 0, {kCopiesEdit, kGutterEdit, kNameEdit});
        Add(UPDOWN_CLASSW, 0, {kCopiesSpin, kGutterSpin});
        (*this)->OnInitDialog();
    }
};

TEST_CASE("an edit on a page reaches the record, and the controls follow the rules") {
    const Settings test(R"(
        T$Order(D) :- T$TwoSided(ON), disable. T$Name(_) :- T$TwoSided(ON), hide.
        T$Side(_) :- T$TwoSided(ON), hide_element(T$Side, [LEFT]).
        T$Side(_) :- T$Name(abc), disable_element(T$Side, [LEFT]).
    )");
    const SamplePage page(test);
    CHECK(page.text(kOrderList) == L"1 drawer");
    CHECK(page.Send(kLeftButton, BM_GETCHECK) == BST_CHECKED);
    // A radio group answers for the ids of its buttons, so the right button leads to the item of
    // the side. An id that no item has gives null.
    CHECK(test.manager().FindGroupControl(TestSettings::kGroup, kRightButton) == &test.item(kSide));
    CHECK(test.manager().FindGroupControl(TestSettings::kGroup, ControlId{999}) == nullptr);

    // The twin list and the order list show the same record field, so a pick in one moves the
    // other. Picking the same entry again changes nothing and is reported as no change.
    CHECK(page.Pick(kTwinList, 2));
    CHECK(page.text(kOrderList) == L"3 drawers");
    CHECK_FALSE(page.Pick(kTwinList, 2));

    CHECK(page.Check(kRightButton));
    CHECK(static_cast<int>(test.settings().layout.booklet.opening) == 1);
    CHECK(page.Type(kNameEdit, L"abcdef"));
    // The field keeps three characters of what was typed. It is this cut value, abc, that makes
    // the rule for the left button fire, not the text in the edit.
    CHECK(test.value(kName) == "abc");
    CHECK_FALSE(IsWindowEnabled(page[kLeftButton]));
    CHECK(IsWindowEnabled(page[kRightButton]));

    // One click fires three rules at once: the order is forced to D and greyed together with its
    // label, the name is hidden, and the left button, so far only greyed, is hidden too.
    CHECK(page.Check(kTwoSidedBox));
    CHECK(test.storedOrder() == 3);
    CHECK(page.text(kOrderList) == L"4 drawers");
    CHECK_FALSE(IsWindowEnabled(page[kOrderList]));
    CHECK_FALSE(IsWindowEnabled(page[kOrderLabel]));
    CHECK((GetWindowLongW(page[kNameEdit], GWL_STYLE) & WS_VISIBLE) == 0);
    CHECK((GetWindowLongW(page[kLeftButton], GWL_STYLE) & WS_VISIBLE) == 0);

    // Changes the item behind the page's back. The box follows when the page is activated again,
    // as that refills the controls.
    test.Switch(kTwoSided, false);
    page->OnSetActive();
    CHECK(page.Send(kTwoSidedBox, BM_GETCHECK) == BST_UNCHECKED);
}

TEST_CASE("picking a disabled option selects the next enabled one in that direction") {
    const Settings test("T$Order(_) :- T$TwoSided(OFF), disable_element(T$Order, [B, D]).");
    const SamplePage page(test);

    // With B and D disabled, a pick of B coming from A moves on to C. A pick of D from C finds
    // nothing enabled further on, so the list goes back to C, index 2. A pick of B from C runs the
    // other way and ends at A.
    page.Pick(kOrderList, 1);
    CHECK(test.value(kOrder) == "C");
    page.Pick(kOrderList, 3);
    CHECK(page.Send(kOrderList, CB_GETCURSEL) == 2);
    page.Pick(kOrderList, 1);
    CHECK(test.value(kOrder) == "A");
}

// Y and Z share the value 1, so the record alone can't tell them apart. A pick of Z, index 2,
// therefore ends on Y, index 1.
constexpr Option kPaired[] = {
    {"X", 0, text::FeedCassettes1}, {"Y", 1, text::FeedCassettes2}, {"Z", 1, text::FeedCassettes3}};
constexpr ControlId kView{120};

/// Counts the changes that its list view reports, and leaves everything else to its base.
class CountingList : public CmSvListView {
public:
    using CmSvListView::CmSvListView;

    // Replaces the base handler without calling it, so the count is the sole effect of a
    // notification.
    void OnItemChanged(HWND /*dialog*/, const NMLISTVIEW& /*change*/) override { ++changes; }

    int changes = 0;
};

constexpr ItemDescriptor kPairedItems[] = {
    {.kind = Kind<CmSvComboBox>,
     .key = "T$Paired",
     .id = kOrder,
     .control = kOrderList,
     .options = kPaired,
     .binding = BIND_SETTING(layout.pageOrder)},
    {.kind = Kind<CountingList>, .key = "T$View", .id = kOrderTwin, .control = kView, .options = kPaired},
};

TEST_CASE("a pick takes the first option of its value, and a bare list view leaves its control to subclasses") {
    TestSettings test;
    test.settings().layout.pageOrder = PageOrder{0};
    test.Rebuild(kPairedItems, "T$View(_) :- T$Paired(Y), hide.");
    const Page page(test.manager());
    page.Add(WC_COMBOBOXW, CBS_DROPDOWNLIST, {kOrderList});
    page.Add(WC_LISTVIEWW, 0, {kView});
    page->OnInitDialog();

    CHECK(page.Pick(kOrderList, 2));
    CHECK(test.choice(kOrder).currentIndex() == 1);
    CHECK_FALSE(test.item(kOrderTwin).visible());
    // The rule has made the item invisible, yet the control keeps its style: the base list view
    // does not touch the window, and a subclass has to show and hide it.
    CHECK((GetWindowLongW(page[kView], GWL_STYLE) & WS_VISIBLE) != 0);

    const NMLISTVIEW change{.hdr = {page[kView], static_cast<UINT_PTR>(kView), LVN_ITEMCHANGED}};
    // The notification reaches the item by the control's id, but counts as no change, since the
    // handler altered no setting.
    CHECK_FALSE(page->OnNotify(change.hdr));
    CHECK(dynamic_cast<CountingList&>(test.item(kOrderTwin)).changes == 1);
}

TEST_CASE("the finishing summary is shown and hidden with its label as the rules say, and stays readable") {
    TestSettings test;
    const ItemDescriptor items[] = {PCSvLV_FinishingSetting};
    for (const bool hidden : {false, true}) {
        CAPTURE(hidden);
        test.Rebuild(items,
                     hidden ? "Finishing$FinishingSetting(_) :- hide." : "Finishing$FinishingSetting(_) :- disable.");
        const Page page(test.manager());
        page.Add(WC_LISTVIEWW, 0, {control::FinishingSummary});
        page.Add(WC_STATICW, 0, {control::FinishingSummaryLabel});
        page->OnInitDialog();
        for (const ControlId id : {control::FinishingSummary, control::FinishingSummaryLabel}) {
            CHECK(((GetWindowLongW(page[id], GWL_STYLE) & WS_VISIBLE) != 0) == !hidden);
        }
        // The rule of this pass is disable. The summary stays enabled all the same, so that its
        // text can still be read and scrolled.
        if (!hidden) CHECK(IsWindowEnabled(page[control::FinishingSummary]));
    }

    // The name of the binding's paper type can be read, never typed, even where the rules make it writable.
    const ItemDescriptor name[] = {PCSvTXT_SelectType};
    for (const bool hidden : {false, true}) {
        CAPTURE(hidden);
        test.Rebuild(name, hidden ? "Adva$SelectType(_) :- hide." : "Adva$SelectType(_) :- writable.");
        const Page page(test.manager());
        page.Add(WC_EDITW, 0, {control::BindingPaperType});
        page.Add(WC_STATICW, 0, {control::BindingPaperTypeLabel});
        page->OnInitDialog();
        const LONG style = GetWindowLongW(page[control::BindingPaperType], GWL_STYLE);
        CHECK(((style & WS_VISIBLE) != 0) == !hidden);
        CHECK(((GetWindowLongW(page[control::BindingPaperTypeLabel], GWL_STYLE) & WS_VISIBLE) != 0) == !hidden);
        // The edit was created without ES_READONLY, so the bit has been set by the item itself,
        // against the writable rule.
        if (!hidden) CHECK((style & ES_READONLY) != 0);
    }
}

TEST_CASE("a number of copies reaches as far as the device prints, with room for as many digits") {
    TestSettings test;
    const ItemDescriptor items[] = {PCSvDGT_ShiftUnit};
    // Switched on together with the limit below, which each pass changes before the items are
    // rebuilt. A device without a limit of its own gets 999 and three digits.
    test.device().enabled.Set(FlagId::MaxCopies);
    for (const auto [limit, highest, digits] :
         {std::tuple{CopiesLimit::Max99, 99, 2}, {CopiesLimit::Max9999, 9999, 4}, {CopiesLimit::None, 999, 3}}) {
        CAPTURE(highest);
        test.device().details.maxCopies = limit;
        test.Rebuild(items);
        const Page page(test.manager());
        page.Add(WC_EDITW, 0, {control::CopiesPerOffset});
        page.Add(UPDOWN_CLASSW, 0, {control::CopiesPerOffsetSpin});
        page.Add(WC_STATICW, 0, {control::CopiesPerOffsetLabel, control::CopiesPerOffsetRange});
        page->OnInitDialog();
        int lowest = 0;
        int top = 0;
        // UDM_GETRANGE32 hands its results back through the two pointers and not as its return
        // value.
        page.Send(control::CopiesPerOffsetSpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest),
                  reinterpret_cast<LPARAM>(&top));
        CHECK(lowest == 1);
        CHECK(top == highest);
        CHECK(page.Send(control::CopiesPerOffset, EM_GETLIMITTEXT) == digits);
    }
}

TEST_CASE(
    "a gutter typed in inches is cut to tenths and then to whole millimetres, and one beyond the range is refused") {
    for (const bool inches : {false, true}) {
        CAPTURE(inches);
        // Has to stand before TestSettings, whose user data is then required to show the same
        // unit.
        const ScopedMeasurement unit(inches ? L"1" : L"0");
        TestSettings test;
        REQUIRE(test.context().userData().usesInches() == inches);
        const auto widest = static_cast<int16_t>(test.context().driverData().maxBindingMargin);
        // 1.1 inches are 27.94 mm. With a narrower limit the first entry below would be refused,
        // and the test would say nothing about the cutting.
        REQUIRE(widest >= 28);
        test.settings().layout.gutter = 0;
        const ItemDescriptor items[] = {
            PCSvDGT_MarginSet,
            {.kind = Kind<CmSvPushButton>, .key = "T$Default", .id = kDefaults, .control = control::RestoreDefaults}};
        test.Rebuild(items);
        const Page page(test.manager());
        page.Add(WC_BUTTONW, 0, {control::RestoreDefaults});
        page.Add(WC_EDITW, 0, {control::Gutter});
        page.Add(UPDOWN_CLASSW, 0, {control::GutterSpin});
        page.Add(WC_STATICW, 0, {control::GutterLabel, control::GutterRange});
        page->OnInitDialog();
        // Returns the stored gutter and not the page's answer, so a refused entry shows as the
        // previous value.
        const auto typed = [&](const wchar_t* text) {
            page.Type(control::Gutter, text);
            return test.settings().layout.gutter;
        };
        if (inches) {
            CHECK(typed(L"1.1") == 27);  // 27.94 mm
            // 0.59 is first cut to 0.5 inches, which are 12.7 mm, and then to 12. Converted
            // directly it would have been 14. The 9.9 after it, about 251 mm, is out of range and
            // leaves the 12 in place.
            CHECK(typed(L"0.59") == 12);
            CHECK(typed(L"9.9") == 12);
        } else {
            CHECK(typed(L"27") == 27);
            CHECK(typed(L"999") == 27);
        }
        // Restore Defaults takes the default gutter, whatever the field shows.
        const int16_t standard = test.context().defaultSettings().layout.gutter;
        // 12 is the gutter left by the pass in inches. A default of 12 would let the last check
        // pass without any restore.
        REQUIRE(standard != 12);
        page->OnCommand(control::RestoreDefaults);
        CHECK(test.settings().layout.gutter == standard);
    }
}

TEST_CASE("the description under the print objectives tells of the one chosen") {
    TestSettings test(DeviceModel::Colour);
    const ItemDescriptor items[] = {PDLSvLB_PrintImage};
    test.Rebuild(items);
    const Objective* objectives = test.context().userData().objectives();
    REQUIRE(objectives);
    const std::vector<ObjectiveEntry> entries = objectives->GetList();
    REQUIRE(entries.size() >= 2);
    const Page page(test.manager());
    page.Add(WC_LISTBOXW, LBS_NOTIFY, {control::Objective});
    page.Add(WC_STATICW, 0, {control::ObjectiveLabel, control::ObjectiveDescription});
    page->OnInitDialog();
    // Looks the text up anew at each call, so after a pick it gives the description of the new
    // choice. The index of the item's option is also the index in the list of objectives.
    const auto described = [&] {
        const auto chosen = static_cast<size_t>(test.choice(SettingId::PrintImage).currentIndex());
        return test.context().text(entries.at(chosen).description);
    };
    // An empty description would match a label that was never filled.
    REQUIRE_FALSE(described().empty());
    CHECK(page.text(control::ObjectiveDescription) == described().substr(0, 63));
    const auto other = static_cast<WPARAM>(test.choice(SettingId::PrintImage).currentIndex() == 0 ? 1 : 0);
    // Sent by hand because Pick uses the list box message for the twin list alone.
    page.Send(control::Objective, LB_SETCURSEL, other);
    page->OnCommand(control::Objective);
    CHECK(static_cast<WPARAM>(test.choice(SettingId::PrintImage).currentIndex()) == other);
    CHECK(page.text(control::ObjectiveDescription) == described().substr(0, 63));
}

constexpr ControlId kSideFrame{113};
constexpr ControlId kSideLabel{114};
// The frame is the item's own control and the label a related one, while the two buttons are not
// named here. The test checks that a rule on the item reaches all of these kinds.
constexpr ItemDescriptor kFramedSides[] = {{.kind = Kind<CmSvRadioButton>,
                                            .key = "T$Side",
                                            .id = kSide,
                                            .control = kSideFrame,
                                            .related = {kSideLabel},
                                            .options = kSides,
                                            .binding = BIND_SETTING(layout.booklet.opening)}};

TEST_CASE("a radio group's frame and label are hidden and greyed with its buttons") {
    TestSettings test;
    for (const char* state : {"hide", "disable"}) {
        CAPTURE(state);
        test.Rebuild(kFramedSides, std::string("T$Side(_) :- ") + state + ".");
        const Page page(test.manager());
        page.Add(WC_BUTTONW, BS_GROUPBOX, {kSideFrame});
        page.Add(WC_STATICW, 0, {kSideLabel});
        page.Add(WC_BUTTONW, BS_AUTORADIOBUTTON, {kLeftButton, kRightButton});
        page->OnInitDialog();
        const bool hidden = std::string_view(state) == "hide";
        for (const ControlId id : {kSideFrame, kSideLabel, kLeftButton}) {
            CAPTURE(std::to_underlying(id));
            CHECK(((GetWindowLongW(page[id], GWL_STYLE) & WS_VISIBLE) != 0) == !hidden);
            // Holds in both passes: a hidden control is disabled as well, so it can't be reached
            // from the keyboard.
            CHECK_FALSE(IsWindowEnabled(page[id]));
        }
    }
}

/// Counts the owner-draw messages that reach it.
class CountingButton : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    void DrawItem(const DRAWITEMSTRUCT& /*draw*/) override { ++draws; }
    void MeasureItem(MEASUREITEMSTRUCT& /*measure*/) override { ++measures; }

    int draws = 0;
    int measures = 0;
};

constexpr ItemDescriptor kSharedLock{
    .kind = Kind<CountingButton>, .key = "T$Lock", .id = SettingId{50}, .control = control::FolverinLock};
constexpr ItemDescriptor kSharedFolverin{
    .kind = Kind<CountingButton>, .key = "T$Folverin", .id = SettingId{51}, .control = control::FolverinButton};

TEST_CASE("the shared lock is measured as a shared control, but drawn only as a control of the page") {
    // The two buttons go into the shared group while the page is made for the test's own group, so
    // whatever reaches them has been looked up among the shared controls.
    const Settings test;
    CmSvGroup& shared = test.manager().AddGroup(GroupId::SharedControls);
    auto& lock = dynamic_cast<CountingButton&>(shared.AddItem(kSharedLock));
    auto& folverin = dynamic_cast<CountingButton&>(shared.AddItem(kSharedFolverin));
    const Page page(test.manager());

    for (CountingButton* button : {&lock, &folverin}) {
        // No such windows exist. The message is matched to an item by CtlID alone.
        DRAWITEMSTRUCT draw{.CtlType = ODT_BUTTON, .CtlID = static_cast<UINT>(button->controlId())};
        MEASUREITEMSTRUCT measure{.CtlType = ODT_BUTTON, .CtlID = draw.CtlID};
        page->OnDrawItem(draw);
        page->OnMeasureItem(measure);
    }
    // The lock's draw message stops at the page because the lock is not in the page's own group,
    // whereas its measure message is passed on. The other shared button gets both.
    CHECK(lock.draws == 0);
    CHECK(lock.measures == 1);
    CHECK(folverin.draws == 1);
    CHECK(folverin.measures == 1);
}

// Both items ask for the same large pictures. They differ in the control: the first is an ordinary
// combo box and the second is created owner-drawn, and the style of the window decides whether the
// row height is set.
constexpr ItemDescriptor kLooks[] = {
    {.kind = Kind<CmSvComboBox>,
     .key = "T$Plain",
     .id = kOrder,
     .control = kOrderList,
     .options = kOrders,
     .look = kLargePictures,
     .binding = BIND_SETTING(layout.pageOrder)},
    {.kind = Kind<CmSvComboBox>,
     .key = "T$Drawn",
     .id = kOrderTwin,
     .control = kTwinList,
     .options = kOrders,
     .look = kLargePictures,
     .binding = BIND_SETTING(layout.pageOrder)},
};

TEST_CASE("an owner-drawn list gets its row height when it is filled, and keeps it when it is redrawn") {
    TestSettings test;
    test.Rebuild(kLooks);
    const Page page(test.manager());
    page.Add(WC_COMBOBOXW, CBS_DROPDOWNLIST | CBS_HASSTRINGS, {kOrderList});
    page.Add(WC_COMBOBOXW, CBS_DROPDOWNLIST | CBS_HASSTRINGS | CBS_OWNERDRAWFIXED, {kTwinList});
    // Index -1 asks for the height of the selection field. It is taken before the lists are
    // filled, to show that filling leaves an ordinary combo box as it was.
    const LRESULT plainHeight = page.Send(kOrderList, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1));
    page->OnInitDialog();
    CHECK(page.Send(kTwinList, CB_GETITEMHEIGHT, 0) == 33);
    CHECK(page.Send(kOrderList, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1)) == plainHeight);

    // 20 differs from the 33 set on filling, so a redraw that set the height again would be seen.
    page.Send(kTwinList, CB_SETITEMHEIGHT, 0, 20);
    test.item(kOrderTwin).MarkForRedraw();
    test.manager().UpdateGroupControls(GetParent(page[kTwinList]), TestSettings::kGroup, Refresh::Change);
    CHECK(page.Send(kTwinList, CB_GETITEMHEIGHT, 0) == 20);
}

TEST_CASE("a whole-number field takes only what is in range, and Restore Defaults clears what it refused") {
    const Settings test;
    const SamplePage page(test);

    // The range is 1 to 999. 65537 is there because it would become 1, a valid number, if it were
    // cut to 16 bits before the check.
    for (const wchar_t* entry : {L"0", L"1000", L"65537", L"x", L""}) CHECK_FALSE(page.Type(kCopiesEdit, entry));
    // The refused text is still in the field at this point although the record never took it. The
    // restore has to rewrite the edit even where the setting itself is unchanged.
    CHECK(page->OnCommand(control::RestoreDefaults));
    CHECK(page.text(kCopiesEdit) == L"1");
    CHECK(test.value(kDefaults) == "OFF");

    CHECK(page.Type(kCopiesEdit, L"998"));
    // 998 and 5 make 1003, which is held at 999. A step beyond the range is limited, whereas a
    // typed number beyond it is refused.
    page.Step(kCopiesSpin, 5);
    CHECK(page.text(kCopiesEdit) == L"999");
    CHECK(test.settings().dm.dmCopies == 999);

    page->OnCommand(control::RestoreDefaults);
    CHECK(test.settings().dm.dmCopies == 1);
}

TEST_CASE("a length field shows decimals and inches without disturbing the stored value") {
    const Settings test;
    const SamplePage page(test);
    // A reference into the record, so each check below sees the value as it is at that moment.
    const int16_t& gutter = test.settings().layout.booklet.gutter;

    // The record holds hundredths of a millimetre. -0.059 mm is cut towards zero to -5, not
    // rounded to -6, and the step down then goes from the stored -5 to -0.06 and not from the
    // typed text.
    page.Type(kGutterEdit, L"-0.059");
    CHECK(gutter == -5);
    page.Step(kGutterSpin, -1);
    CHECK(page.text(kGutterEdit) == L"-0.06");
    page.Step(kGutterSpin, 1);
    CHECK(page.text(kGutterEdit) == L"-0.05");
    CHECK(gutter == -5);
    // 25 mm is beyond the range and is held at its end, 2000 or 20 mm, unlike the binding margin,
    // which refuses such an entry.
    page.Type(kGutterEdit, L"25");
    CHECK(gutter == 2000);

    page.Type(kGutterEdit, L"10");
    // Letter paper makes this field show inches. The stored 1000 stays as it is, and 10 mm appear
    // as 0.394 once the page is activated again.
    test.settings().setPaperSize(PaperCode::Letter);
    page->OnSetActive();
    CHECK(page.text(kGutterEdit) == L"0.394");
    // A command for the text that the page itself put there must not count as an edit, or the
    // rounded 0.394 could replace the exact value.
    CHECK_FALSE(page->OnCommand(kGutterEdit));
    CHECK(gutter == 1000);
    page.Type(kGutterEdit, L"-0.5");
    CHECK(gutter == -1270);
}

TEST_CASE("typed decimals") {
    // The last argument is the number of decimals kept, and the result is the number scaled by
    // that power of ten: 12,5 with three decimals gives 12500. Surplus digits are dropped without
    // rounding, however many there are.
    CHECK(ParseDecimal(L"12,5", L',', 3) == 12500);
    CHECK(ParseDecimal(L"+.5", L'.', 1) == 5);
    CHECK(ParseDecimal(L"1.2345678901234567890123", L'.', 3) == 1234);
    CHECK(ParseDecimal(L"-0.001", L'.', 3) == -1);
    // The most thousandths that 32 bits hold.
    CHECK(ParseDecimal(L"2147483.647", L'.', 3) == 2147483647);
    CHECK(ParseDecimal(L"2147483.648", L'.', 3) == std::nullopt);
    // No decimals are asked for, yet 2147484 is refused: the limit is on the thousandths, and
    // 2147484000 does not fit in 32 bits. The others fail on a missing digit, a second sign or
    // separator, the wrong separator, or a leading space.
    for (const wchar_t* text : {L"", L"-", L".", L"+-1", L"1.2.3", L"1,2", L" 1", L"2147484"}) {
        CHECK(ParseDecimal(text, L'.', 0) == std::nullopt);
    }
}

TEST_CASE("after a cancelled dialog the next command first brings the items back to the record") {
    const Settings test;
    const SamplePage page(test);
    const WorkingSettingsRecord before = test.settings();

    page.Pick(kOrderList, 2);
    page->OnCommand(control::Cancel);
    // Puts the record back as the dialog's owner would after a cancel. The items still hold the
    // pick, C.
    test.settings() = before;

    // Without the reload before this command, the order that the items remember would be stored
    // again along with the new edit. The order has to be back at 0 in both the list and the
    // record.
    page.Check(kTwoSidedBox);
    CHECK(page.text(kOrderList) == L"1 drawer");
    CHECK(test.storedOrder() == 0);
}

TEST_CASE("the page activated right after an apply keeps its controls, and the next activation fills them") {
    const Settings test;
    const SamplePage page(test);

    // An apply makes the next activation skip the filling, once. The order list therefore still
    // says 1 drawer although the item is at C, and the second activation brings it up to date.
    page->OnApply();
    test.Select(kOrder, "C");
    CHECK(page->OnSetActive());
    CHECK(page.text(kOrderList) == L"1 drawer");

    page->OnSetActive();
    CHECK(page.text(kOrderList) == L"3 drawers");

    page->OnApply();
    // Leaving the page ends the skip that the apply had set up, so the activation that follows
    // fills the controls at once.
    page->OnKillActive();
    test.Select(kOrder, "B");
    page->OnSetActive();
    CHECK(page.text(kOrderList) == L"2 drawers");
}

constexpr ControlId kCopiesDialog{113};
// The copies item is taken from the sample table by its position, so a change of the order there
// would put another item under the rule for T$Copies.
constexpr ItemDescriptor kWithButton[] = {
    kItems[3], {.kind = Kind<CmSvPushButton>, .key = "T$CopiesDialog", .id = SettingId{9}, .control = kCopiesDialog}};

TEST_CASE("a button tells a change only when its click changed a record, and is released again") {
    TestSettings test;
    test.settings().dm.dmCopies = 1;
    test.Rebuild(kWithButton, "T$Copies(5) :- T$CopiesDialog(ON).");
    const Page page(test.manager());
    page.Add(WC_BUTTONW, BS_PUSHBUTTON, {kCopiesDialog});
    page->OnInitDialog();

    // The click turns the button ON, the rule then sets the copies to 5, and the button is
    // released to OFF. The second click runs the same way but finds 5 already stored, so it
    // reports no change.
    CHECK(page->OnCommand(kCopiesDialog));
    CHECK(test.settings().dm.dmCopies == 5);
    CHECK(test.value(SettingId{9}) == "OFF");
    CHECK_FALSE(page->OnCommand(kCopiesDialog));
    CHECK(test.value(SettingId{9}) == "OFF");
}

TEST_CASE("a click in the preview changes the item that it stands for") {
    const Settings test("T$Order(_) :- T$TwoSided(OFF), disable_element(T$Order, [B]).");
    const SamplePage page(test);

    CHECK(page->OnPreviewChange(PageLayer::Pcl6, {PreviewArea::PageLayout, 2}));
    CHECK(page.text(kOrderList) == L"3 drawers");
    // A disabled value is refused here. The pick does not move on to a neighbour, as it does in a
    // list.
    CHECK_FALSE(page->OnPreviewChange(PageLayer::Pcl6, {PreviewArea::PageLayout, 1}));
    CHECK_FALSE(page->OnPreviewChange(PageLayer::Pcl6, {PreviewArea{7}, 0}));
    CHECK(test.storedOrder() == 2);
}

TEST_CASE("a click on a page of the preview goes to the source of those pages that the paper selection uses") {
    using enum PaperSelection;
    using P = PreviewPage;
    using Code = PreviewCode;
    // The clicked kind of page and the paper selection together name one source. The body pages,
    // for instance, go to AllPagesSource when one source feeds everything, but to OtherPageSource
    // under FirstAndLast. An empty code means that the click has no source to change and must be
    // refused.
    const struct {
        PaperSelection selection;
        PreviewPage page;
        std::optional<PreviewCode> code;
    } cases[] = {
        {AllPages, P::Other, Code::AllPagesSource},
        {FirstAndLast, P::Other, Code::OtherPageSource},
        {FirstSecondAndLast, P::Other, Code::OtherPage2ndSource},
        {AddCover, P::Other, Code::OtherPageCoverSource},
        {InsertSheets, P::Other, Code::BodyPagesSource},
        {Transparency, P::Other, std::nullopt},
        {AllPages, P::First, Code::AllPagesSource},
        {FirstAndLast, P::First, Code::FirstPageSource},
        {FirstSecondAndLast, P::First, Code::FirstPage2ndSource},
        {AddCover, P::First, std::nullopt},
        {AddCover, P::Second, Code::SecondPage2ndSource},
        {AllPages, P::Last, std::nullopt},
        {FirstAndLast, P::Last, Code::LastPageSource},
        {FirstSecondAndLast, P::Last, Code::LastPage2ndSource},
        {AllPages, P::Cover, Code::CoverPageSource},
        {InsertSheets, P::Transparency, Code::TransparencySource},
        {AllPages, P::Interleaf, Code::InterleafSource},
        {AllPages, P{7}, std::nullopt},
    };
    // Each option's value equals its index, so the stored number tells which page was clicked. P7
    // is the starting value of both lists and the mark of an untouched one.
    static constexpr Option kPages[] = {
        {"P0", 0, text::FeedCassettes1, 0}, {"P1", 1, text::FeedCassettes1, 1}, {"P2", 2, text::FeedCassettes1, 2},
        {"P3", 3, text::FeedCassettes1, 3}, {"P4", 4, text::FeedCassettes1, 4}, {"P5", 5, text::FeedCassettes1, 5},
        {"P6", 6, text::FeedCassettes1, 6}, {"P7", 7, text::FeedCassettes1, 7},
    };
    // Three different codes, of which at most one can be the expected one, so the search below
    // finds another one every time and its result can be dereferenced without a check.
    constexpr PreviewCode kOtherCodes[] = {Code::AllPagesSource, Code::OtherPageSource, Code::FirstPageSource};
    for (const auto& [selection, shown, code] : cases) {
        CAPTURE(std::to_underlying(selection));
        CAPTURE(std::to_underlying(shown));
        // One list that the click should reach, the other standing for every list that it should not.
        ItemDescriptor lists[2] = {kItems[1], kItems[1]};
        lists[0].options = lists[1].options = kPages;
        // The copies drop the reloads of the sample item, which leaves each list to be changed by
        // its own click alone.
        lists[0].reloads = lists[1].reloads = {};
        // Where no source is expected, the list gets a code from outside the paper sources, so a
        // click that reached it would be wrong.
        lists[0].preview = code.value_or(PreviewCode::Color);
        lists[1].key = "T$Other";
        // The second copy needs its own key, id, control and binding. With the same binding both
        // lists would share one record field, and a wrong hit could not be told from a right one.
        lists[1].id = SettingId{9};
        lists[1].control = ControlId{120};
        lists[1].binding = BIND_SETTING(layout.booklet.opening);
        lists[1].preview = *std::ranges::find_if(kOtherCodes, [&](Code other) { return other != code; });
        TestSettings test;
        test.settings().layout.pageOrder = PageOrder{7};
        test.settings().layout.booklet.opening = BookletOpening{7};
        test.settings().source.selection = selection;
        test.Rebuild(lists, "");
        const Page page(test.manager());

        CHECK(page->OnPreviewChange(PageLayer::Pcl6, {PreviewArea::PaperSource, std::to_underlying(shown)}) ==
              code.has_value());
        CHECK(static_cast<uint32_t>(test.settings().layout.pageOrder) == (code ? std::to_underlying(shown) : 7));
        CHECK(static_cast<int>(test.settings().layout.booklet.opening) == 7);
    }
}

TEST_CASE("a booklet clicked in the preview of a PCL6 page is folded and stitched as well") {
    TestSettings test(DeviceModel::Colour);
    test.device().finishing.Set({Finishing::Staple, Finishing::Fold, Finishing::SaddleStitch});
    test.Rebuild();
    test.Select(SettingId::PageSize, "A4");
    test.Select(SettingId::PrintingSides, "ONESIDED");
    // Starts from one-sided without a fold, so that both values checked below are changes made by
    // the click.
    test.Select(SettingId::CenterFold, "OFF");
    const Page page(test.manager(), GroupId::PageSetup);

    constexpr uint32_t kBooklet = 2;
    CHECK(page->OnPreviewChange(PageLayer::Pcl6, {PreviewArea::PrintingSides, kBooklet}));
    CHECK(test.value(SettingId::PrintingSides) == "BOOKLET");
    CHECK(test.value(SettingId::CenterFold) == "STPL");
}

TEST_CASE("a click on a button of the preview chooses what it shows, and a product-class page takes more of them") {
    TestSettings test(DeviceModel::Colour);
    const Page page(test.manager(), GroupId::Finishing);
    const auto click = [&](PageLayer layer, uint16_t spot) {
        return page->OnPreviewChange(layer, {PreviewArea::Button, spot});
    };
    test.Select(SettingId::PrintingSides, "ONESIDED");

    CHECK(click(PageLayer::Pcl6, 25603));
    CHECK(test.value(SettingId::PrintingSides) == "TWOSIDED");
    CHECK(click(PageLayer::Pcl6, 25602));
    CHECK(test.value(SettingId::PrintingSides) == "ONESIDED");
    constexpr uint32_t kOneSided = 0;
    // The sides are ONESIDED already, so there is nothing for this click to change.
    CHECK_FALSE(page->OnPreviewChange(PageLayer::Pcl6, {PreviewArea::PrintingSides, kOneSided}));

    CHECK(click(PageLayer::Pcl6, 25610));
    CHECK(test.value(SettingId::FinishingMethod) == "GROUP");
    CHECK(click(PageLayer::Pcl6, 25609));
    CHECK(test.value(SettingId::FinishingMethod) == "SORT");
    // The same spot is refused on a PCL6 page and taken on a product-class one, so the layer has
    // to be passed on with each click.
    CHECK_FALSE(click(PageLayer::Pcl6, 25622));
    CHECK(click(PageLayer::ProductClass, 25622));
    CHECK_FALSE(click(PageLayer::Pcl6, 25637));
}

TEST_CASE("the scaling ratio takes any typed entry up to 999 once shown, but steps from 25 to 400") {
    const TestSettings test(DeviceModel::Colour);
    // Holds on to the item itself, so the limits read before and after OnInitDialog belong to one
    // object.
    const auto& ratio = dynamic_cast<const CmSvNumeric&>(test.item(SettingId::ScalingRatio));
    CHECK(ratio.minimum() == 25);
    CHECK(ratio.maximum() == 400);

    const Page page(test.manager(), GroupId::PageSetup);
    page.Add(WC_EDITW, 0, {control::ScalingRatio});
    page.Add(UPDOWN_CLASSW, 0, {control::ScalingRatioSpin});
    page->OnInitDialog();
    // Filling the page widens what may be typed to 1 to 999, while the spin control keeps 25 to
    // 400.
    CHECK(ratio.minimum() == 1);
    CHECK(ratio.maximum() == 999);
    int lowest = 0;
    int highest = 0;
    page.Send(control::ScalingRatioSpin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest),
              reinterpret_cast<LPARAM>(&highest));
    CHECK(lowest == 25);
    CHECK(highest == 400);
}

TEST_CASE("a density field and its slider follow each other") {
    TestSettings test;
    test.Rebuild();
    const Page page(test.manager(), GroupId::FineAdjustCyan);
    page.Add(WC_EDITW, 0, {control::CyanDensity});
    page.Add(UPDOWN_CLASSW, 0, {control::CyanDensitySpin});
    page.Add(WC_STATICW, 0, {control::CyanDensityRange});
    page.Add(TRACKBAR_CLASSW, 0, {control::CyanDensitySlider});
    page->OnInitDialog();
    CHECK(page.text(control::CyanDensityRange) == L"(-8 to 8)");

    page.Type(control::CyanDensity, L"3.7");
    // The record stores the shown value plus 9. 3.7 is cut to 3 and stored as 12, and the -8 below
    // becomes 1.
    CHECK(test.settings().pdl.quality.cyanDensity == 12);
    CHECK(page.Send(control::CyanDensitySlider, TBM_GETPOS) == 3);

    page.Send(control::CyanDensitySlider, TBM_SETPOS, TRUE, -8);
    // Moving the slider with TBM_SETPOS notifies nobody, so the scroll is reported by hand.
    // SB_THUMBTRACK is sent while the thumb is still being dragged, so the record and the edit
    // follow before it is let go.
    CHECK(page->OnHScroll(control::CyanDensitySlider, SB_THUMBTRACK));
    CHECK(test.settings().pdl.quality.cyanDensity == 1);
    CHECK(page.text(control::CyanDensity) == L"-8");
}

}  // namespace
}  // namespace velmo::sample
