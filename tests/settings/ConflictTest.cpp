/*
 * Drives the settings manager with small sets of items and with rules written as text, then checks
 * what the items show, what the record holds and what rules and commands are answered. A change
 * enters through an item or a command, is stored in the record and reaches other items of the same
 * field, and the rules may then force or restrict more items. Items do not notice a direct write
 * to the record, so tests that prepare it do so before a rebuild or reload. Later tests bring
 * their own item tables, for shared values, option elements and finishing.
 */
#include <doctest/doctest.h>

#include <array>

#include "settings/SampleItems.h"
#include "settings/commands/CmSvSDK.h"
#include "settings/conflict/RuleBridge.h"
#include "settings/conflict/RuleCallbacks.h"

namespace velmo::sample {
namespace {

TEST_CASE("a change reaches the record, and the items that show the same field") {
    const Settings test;
    // Read before the change, so that the check below can tell that the switch sets its own bit,
    // 0x1, and leaves the other flags of the word as they were.
    const auto otherFlags = test.settings().page.flags.word();

    test.Switch(kTwoSided, true);
    test.Select(kOrder, "C");

    CHECK(test.settings().page.flags.word() == (otherFlags | 0x1));
    CHECK(test.storedOrder() == 2);
    CHECK(test.value(kOrderTwin) == "C");
    CHECK(test.item(kOrderTwin).needsRedraw());

    CmSvItem& twoSided = test.item(kTwoSided);
    CHECK(twoSided.MatchesRecord(test.settings()));
    // Writes past the manager: the item keeps showing ON, and MatchesRecord is the way to notice
    // that the two have drifted apart. A reload would bring the item back in line.
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    CHECK_FALSE(twoSided.MatchesRecord(test.settings()));
    CHECK(test.value(kTwoSided) == "ON");
}

TEST_CASE("a value that the rules force is stored in the same change") {
    // The first rule asks for the twin, not for the item that the test selects. It can fire only
    // if the twin has taken over the new order before the rules are checked.
    const Settings test("T$Copies(2) :- T$Twin(D). T$Order(B) :- T$TwoSided(ON).");

    test.Select(kOrder, "D");
    CHECK(test.settings().dm.dmCopies == 2);
    CHECK(test.item(kCopies).needsRedraw());
    // A forced value needs a redraw, but the item is not marked as changed.
    CHECK_FALSE(test.item(kCopies).changed());

    test.Switch(kTwoSided, true);
    CHECK(test.storedOrder() == 1);
}

TEST_CASE("the rules set a number only within its range, and an option by its record value") {
    // The copies may go up to 999, so the rule with 1000 has no effect and the record keeps 1.
    // Order(2) names no keyword: 2 is the record value of C.
    const Settings test("T$Copies(1000) :- T$Side(RIGHT). T$Copies(999) :- T$Order(D). T$Order(2) :- T$TwoSided(ON).");

    test.Select(kSide, "RIGHT");
    CHECK(test.settings().dm.dmCopies == 1);
    // Takes back the condition of the first rule, so that it no longer competes for the copies
    // when the order is chosen.
    test.Select(kSide, "LEFT");
    test.Select(kOrder, "D");
    CHECK(test.settings().dm.dmCopies == 999);

    test.Switch(kTwoSided, true);
    CHECK(test.value(kOrder) == "C");
    CHECK(test.storedOrder() == 2);
}

TEST_CASE("the rules' state services keep what is hidden disabled and what is unsupported hidden") {
    const Settings test;
    // The handlers take the rules object as an untyped host pointer and items as plain numbers.
    // Their answers in these tests: 0 for done, -1 for an id that is not known, -2 for an item of
    // the wrong kind, -3 for a word or value that cannot be used, -4 for an item without options.
    void* host = &test.manager().rules();
    const rules::QvxHandlerTableById& byId = HandlersById();
    const auto copies = static_cast<uint32_t>(kCopies);
    const auto order = static_cast<uint32_t>(kOrder);
    const CmSvItem& field = test.item(kCopies);

    CHECK(byId.control.hide(host, copies) == 0);
    // Answers 0 but does not enable the item, because it is hidden. After show it is therefore
    // visible and still disabled, and it takes a second enable to make it usable.
    CHECK(byId.control.enable(host, copies) == 0);
    CHECK(byId.control.show(host, copies) == 0);
    // The inner parentheses make one bool of the expression; doctest cannot take apart a bare &&
    // inside CHECK.
    CHECK((field.visible() && !field.enabled()));
    CHECK(byId.control.enable(host, copies) == 0);
    CHECK(field.enabled());

    // Hiding B disables it as well, and the enable that follows is without effect on a hidden
    // option. With C disabled, A and D stay enabled, B is disabled and hidden, and C is disabled
    // but shown.
    CHECK(byId.elements.hideElement(host, order, "B") == 0);
    CHECK(byId.elements.enableElement(host, order, "B") == 0);
    CHECK(byId.elements.disableElement(host, order, "C") == 0);
    struct Count {
        const char* enabled;
        const char* shown;
        int32_t answer;
        uint32_t count;
    };
    // A null word sets no condition. ON alone counts A and D, so 2; OFF with OFF counts B; OFF
    // with ON counts C. YES is not a state word, so the call answers -3 and the count stays 0.
    for (const Count& c :
         {Count{"ON", nullptr, 0, 2}, {"OFF", "OFF", 0, 1}, {"OFF", "ON", 0, 1}, {"YES", nullptr, -3, 0}}) {
        uint32_t count = 0;
        CHECK(byId.items.countElements(host, order, c.enabled, c.shown, &count) == c.answer);
        CHECK(count == c.count);
    }
    CHECK(byId.elements.hideElement(host, order, "E") == -3);
    CHECK(byId.elements.hideElement(host, copies, "B") == -4);

    CHECK(byId.status.makeUnsupported(host, copies, 0) == 0);
    // Answers 0 as well, yet the item stays hidden: being unsupported outweighs a request to show
    // it.
    CHECK(byId.control.show(host, copies) == 0);
    CHECK_FALSE(field.visible());
    CHECK(byId.control.show(host, 999) == -1);
}

TEST_CASE("what the rules disable refuses commands, and tells why") {
    // A head with _ gives the item no value; such a rule works through its services alone. The
    // plain forms act on the item of the head, the _element forms on the options named in their
    // list.
    const Settings test(R"(
        T$Copies(_) :- T$TwoSided(ON), disable, sreason(77).
        T$Order(_) :- T$TwoSided(ON), disable_element(T$Order, [B]), hide_element(T$Order, [D]),
            sreason_element(T$Order, B, 9).
    )");
    test.Switch(kTwoSided, true);

    CHECK(test.Set(kCopiesFunction, 5) == SdkResult::Disabled);
    CHECK(test.manager().GetSdkReason(kCopiesFunction) == 77);
    // The options A to D have the command values 10 to 13. B gives the reason 9 that its rule set;
    // C, which has none, gives 0, and so does 99, which is no option.
    CHECK(test.manager().GetSdkOptionReason(kOrderFunction, 11) == 9);
    CHECK(test.manager().GetSdkOptionReason(kOrderFunction, 12) == 0);
    CHECK(test.manager().GetSdkOptionReason(kOrderFunction, 99) == 0);
    CHECK(test.Set(kOrderFunction, 11) == SdkResult::Disabled);
    CHECK(test.Run(SdkMode::SetDefault, kOrderFunction) == SdkResult::Disabled);
    // The list leaves out both the disabled B and the hidden D, while the question whether an
    // option is shown still says yes for B.
    CHECK(test.List(kOrderFunction) == std::vector<uint32_t>{10, 12});
    CHECK(test.manager().IsSdkOptionShown(kOrderFunction, 11) == SdkOptionState::Yes);
    CHECK(test.manager().IsSdkOptionShown(kOrderFunction, 13) == SdkOptionState::No);
    CHECK(test.settings().dm.dmCopies == 1);

    // A reload does not lift the restrictions for good: the two-sided switch is still on in the
    // record, so A and C are again the only options offered.
    test.Reload();
    CHECK(test.offered(kOrder) == "A C");

    // Once its condition fails, what a rule disabled or hid comes back without a rule that says
    // so.
    test.Switch(kTwoSided, false);
    CHECK(test.offered(kOrder) == "A B C D");
    CHECK(test.Set(kCopiesFunction, 5) == SdkResult::Ok);
    CHECK(test.settings().dm.dmCopies == 5);
}

TEST_CASE("a choice by value is made only on a shown and enabled list, towards an enabled option") {
    const Settings test("T$Order(_) :- T$TwoSided(ON), disable_element(T$Order, [B]).");
    CmSvConflict& manager = test.manager();
    // 0 is the value already chosen, so nothing is changed and the answer is false; 7 belongs to
    // no option.
    CHECK_FALSE(manager.ChangeItemOptionByValue(kOrder, 0));
    CHECK_FALSE(manager.ChangeItemOptionByValue(kOrder, 7));
    test.Switch(kTwoSided, true);
    CHECK_FALSE(manager.ChangeItemOptionByValue(kOrder, 1));
    CHECK(test.storedOrder() == 0);

    CHECK(manager.ChangeItemOptionByValue(kOrder, 2));
    CHECK(test.storedOrder() == 2);
    test.item(kOrder).SetEnabled(false);
    CHECK_FALSE(manager.ChangeItemOptionByValue(kOrder, 3));
    // Enabled again before the list is hidden, so that the next refusal can come from the
    // visibility alone.
    test.item(kOrder).SetEnabled(true);
    test.item(kOrder).SetVisible(false);
    CHECK_FALSE(manager.ChangeItemOptionByValue(kOrder, 3));
    CHECK(test.storedOrder() == 2);
}

TEST_CASE("an unsupported item stays hidden and answers no command") {
    const Settings test("T$Copies(_) :- T$TwoSided(OFF), unsupported. T$Order(_) :- T$TwoSided(OFF), unsupported.");
    // The rules marked both items when they were loaded, with the switch still off. Turning it on
    // ends the condition but not the mark, unlike disable, which is undone.
    test.Switch(kTwoSided, true);
    CHECK(test.Get(kOrderFunction, SdkMode::OptionCount) == std::nullopt);
    std::array<uint32_t, 4> list{};
    CHECK(test.Run(SdkMode::OptionList, kOrderFunction, SdkBuffer::Of(list)) == SdkResult::Unsupported);

    CHECK_FALSE(test.item(kCopies).visible());
    CHECK(test.Set(kCopiesFunction, 5) == SdkResult::Unsupported);
    CHECK(test.Get(kCopiesFunction, SdkMode::ValueType) == std::nullopt);
}

TEST_CASE("the options that can be chosen are counted and listed by their command values, in their order") {
    const Settings test(
        "T$Order(_) :- T$TwoSided(ON), disable_element(T$Order, [B]). "
        "T$Order(_) :- T$TwoSided(ON), hide_element(T$Order, [D]).");
    CHECK(test.Get(kOrderFunction, SdkMode::OptionCount) == 4U);
    // Both rules have the same head and condition, and both take effect: B is disabled and D
    // hidden, which leaves 2 of 4.
    test.Switch(kTwoSided, true);
    CHECK(test.Get(kOrderFunction, SdkMode::OptionCount) == 2U);
    std::array<uint32_t, 4> list{};
    // The fill value shows which slots the command wrote: two options give 10 and 12, and the last
    // two slots must keep it.
    list.fill(0xABABABAB);
    REQUIRE(test.Run(SdkMode::OptionList, kOrderFunction, SdkBuffer::Of(list)) == SdkResult::Ok);
    CHECK(list == std::array<uint32_t, 4>{10, 12, 0xABABABAB, 0xABABABAB});

    // An option without a command value of its own is listed as 0, as a read of it answers.
    static constexpr Option kUnnumbered[] = {{"A", 0, text::FeedCassettes1, 10}, {"B", 1, text::FeedCassettes2}};
    static constexpr ItemDescriptor kPlain[] = {{.kind = Kind<CmSvComboBox>,
                                                 .key = "T$Plain",
                                                 .id = kOrder,
                                                 .options = kUnnumbered,
                                                 .binding = BIND_SETTING(layout.pageOrder),
                                                 .command = {.functions = {kOrderFunction}, .listsOptions = true}}};
    TestSettings plain;
    // Set before Rebuild, which loads the items from the record. It selects B, the option without
    // a command value, so the read at the end gives 0.
    plain.settings().layout.pageOrder = PageOrder{1};
    plain.Rebuild(kPlain);
    // Filled anew, because the 10 and 12 of the earlier list would otherwise still stand in the
    // first two slots.
    list.fill(0xABABABAB);
    REQUIRE(plain.Run(SdkMode::OptionList, kOrderFunction, SdkBuffer::Of(list)) == SdkResult::Ok);
    CHECK(list == std::array<uint32_t, 4>{10, 0, 0xABABABAB, 0xABABABAB});
    CHECK(plain.Get(kOrderFunction) == 0U);
}

TEST_CASE("after its rows are rebuilt, a rule still hits the option that it names") {
    // The action cuts the rows to the last two, C and D, and its answer becomes the value of the
    // item through _X. The record then holds 2, which is C.
    const Settings test(R"(
        T$Order(_X) :- T$TwoSided(ON), action(T$Order, [LAST, 2], _X).
        T$Copies(_) :- T$Side(RIGHT), disable_element(T$Order, [A, D]).
    )");
    test.Switch(kTwoSided, true);
    CHECK(test.options(kOrder) == "C D");
    CHECK(test.storedOrder() == 2);

    // The rule names A and D. A has no row any more, and D has moved from the fourth row to the
    // second, yet D is the one disabled. The match goes by the option and not by its position.
    test.Select(kSide, "RIGHT");
    CHECK(test.offered(kOrder) == "C");

    // The rebuilt rows have no keyword that was not an element already: the ten options are still 65536 to 65545.
    test.manager().ReloadAllFromRecord();
    CHECK(test.manager().IsItemVisible(SettingId{65545}));
    CHECK_FALSE(test.manager().IsItemVisible(SettingId{65546}));
}

TEST_CASE("rebuilding keeps the selection where it can, and a list without rows is not stored") {
    const Settings test;
    test.Select(kOrder, "D");
    // With the rows C and D, D is still there, so it stays selected and its index falls from 3 to
    // 1.
    CHECK(test.Act(kOrder, {"LAST", "2"}) == "D");
    CHECK(test.choice(kOrder).currentIndex() == 1);

    test.Act(kOrder, {"LAST", "0"});
    // No row means no value to store, so the record keeps the 3 of D while the item shows "_" as
    // its text.
    CHECK(test.storedOrder() == 3);
    CHECK(test.item(kOrder).GetValueText() == "_");
    CHECK(test.Set(kOrderFunction, 10) == SdkResult::Unsupported);

    // The options' elements stay, and while no row has their option they are neither shown nor enabled.
    int elements = 0;
    // Element ids run on from 65536 without a gap, so the first id that finds nothing ends the
    // loop.
    for (uint32_t id = 65536; CmSvItem* found = test.manager().FindItem(SettingId{id}); ++id) {
        const CmSvGUI* element = CmSvGUI::Of(found);
        REQUIRE(element != nullptr);
        // Elements of other items share the number range, so the owner is compared by address.
        if (&element->owner() != &test.item(kOrder)) continue;
        CAPTURE(found->key());
        CHECK_FALSE(test.manager().IsItemEnabled(SettingId{id}));
        CHECK_FALSE(test.manager().IsItemVisible(SettingId{id}));
        ++elements;
    }
    CHECK(elements == 4);
}

TEST_CASE("the rules can ask for table cells, counts, previous values and defaults") {
    // For C, the cell in the column Doubled gives 2 * 2 = 4. For B, the rule also needs C as the
    // previous order and then counts the four options. For D, the copies go back to their initial
    // 1.
    const Settings test(R"(
        T$Copies(_N) :- T$Order(C), T$Order(C)::Doubled(_N).
        T$Copies(_N) :- T$Order(B), prev_status(T$Order, C), count_element(T$Order, _N).
        T$Copies(_N) :- T$Order(D), init_status(T$Copies, _N).
        T$Copies(9) :- T$Order(A).
    )");
    // The order of the steps matters: C stands before D so that the copies are at 4 and the return
    // to 1 shows, and before B because that rule looks at the previous order.
    for (const auto& [order, copies] : {std::pair{"C", 4}, {"A", 9}, {"C", 4}, {"D", 1}, {"C", 4}, {"B", 4}}) {
        test.Select(kOrder, order);
        CHECK_MESSAGE(test.settings().dm.dmCopies == copies, std::string(order));
    }
}

TEST_CASE("a changed value is told as the record's value and the new one; a long number is cut to seven characters") {
    const Settings test;
    test.settings().dm.dmCopies = 10;
    auto& copies = dynamic_cast<CmSvNumeric&>(test.item(kCopies));
    auto& twoSided = dynamic_cast<CmSvOnOff&>(test.item(kTwoSided));
    auto& order = test.choice(kOrder);

    // Assign changes the item alone. The record keeps 10, OFF and A, which later appear on the
    // left of the arrows.
    copies.Assign(20);
    twoSided.Assign(true);
    order.SelectIndex(2);
    // Not marked as changed yet, so the text has the new value without an arrow.
    CHECK(copies.GetChangeText() == "20");
    CHECK(order.GetChangeText() == "C");
    // The previous value is the record's, whatever the item kept before.
    for (CmSvItem* item : {static_cast<CmSvItem*>(&copies), static_cast<CmSvItem*>(&twoSided),
                           static_cast<CmSvItem*>(&order), &test.item(kName)}) {
        // Saves the new value as the item's original. If the change text used it, the copies would
        // read 20->20 and not 10->20.
        item->SaveOriginal(Original::Current);
        item->MarkChanged();
    }
    CHECK(copies.GetChangeText() == "10->20");
    CHECK(twoSided.GetChangeText() == "OFF->ON");
    CHECK(order.GetChangeText() == "A->C");
    CHECK(test.item(kName).GetChangeText() == "_");
    CHECK(test.item(kName).GetValueText() == "_");

    // The sign counts among the seven characters, so six digits remain: -123456.
    copies.Assign(-12345678);
    CHECK(copies.GetValueText() == "-123456");
    CHECK(copies.GetChangeText() == "10->-123456");
}

TEST_CASE("commands touch only the bytes that they announce") {
    const Settings test;
    std::array<uint16_t, 2> words{7, 0xAAAA};
    CHECK(test.Run(SdkMode::SetValue, kCopiesFunction, SdkBuffer::Of(words)) == SdkResult::Ok);
    // Cleared so that the 7 in the next check must come from the read. The copies take two bytes
    // of the four offered, and the second word keeps 0xAAAA.
    words[0] = 0;
    CHECK(test.Run(SdkMode::GetValue, kCopiesFunction, SdkBuffer::Of(words)) == SdkResult::Ok);
    CHECK(words == std::array<uint16_t, 2>{7, 0xAAAA});

    // The read puts 0x0C into the word and keeps the caller's other bits: 0xF0 | 0x0C = 0xFC. A
    // caller must therefore clear the word first if it wants the answer alone.
    uint32_t word = 0xF0;
    CHECK(test.Set(kTwoSidedFunction, 0x04) == SdkResult::Ok);
    CHECK(test.Run(SdkMode::GetValue, kTwoSidedFunction, SdkBuffer::Of(word)) == SdkResult::Ok);
    CHECK(word == 0xFC);

    // Four characters and no closing zero within the buffer: the text is refused as a whole, not
    // cut, and the name stays empty.
    std::array<wchar_t, 4> unterminated{L'a', L'b', L'c', L'd'};
    CHECK(test.Run(SdkMode::SetValue, kNameFunction, SdkBuffer::Of(unterminated)) == SdkResult::Unsupported);
    CHECK(test.value(kName).empty());
}

TEST_CASE("commands that cannot be served say so and change nothing") {
    const Settings test;
    // 0 and 1000 lie just outside the range of the copies. A missing buffer is told apart from a
    // bad value: it gives Failed, not Unsupported.
    CHECK(test.Set(kCopiesFunction, 0) == SdkResult::Unsupported);
    CHECK(test.Set(kCopiesFunction, 1000) == SdkResult::Unsupported);
    CHECK(test.Set(SdkFunctionId{0x10FFF}, 1) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetValue, kCopiesFunction) == SdkResult::Failed);
    CHECK(test.Run(SdkMode{5}, kCopiesFunction) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, kCopiesFunction) == SdkResult::Unsupported);
    CHECK(test.settings().dm.dmCopies == 1);
}

TEST_CASE("Restore Defaults resets the group and then its linked groups, and no other") {
    Settings test;
    // Leaves the later items out of the main group, so that they can go into groups of their own:
    // 901, which is linked, and 902, which is not.
    test.Rebuild(std::span(kItems).first(4));
    CmSvConflict& manager = test.manager();
    constexpr GroupId kLinked{901};
    manager.AddGroup(kLinked).Add(kItems[4]);
    manager.AddGroup(GroupId{902}).Add(kItems[7]);
    manager.FindGroup(Settings::kGroup)->SetLinkedGroups({kLinked});

    const WorkingSettingsRecord& defaults = test.context().defaultSettings();
    // The defaults must differ from the 7, 25 and RIGHT set below, or the reset could not be seen.
    REQUIRE(defaults.dm.dmCopies == 1);
    REQUIRE(defaults.layout.booklet.gutter == 100);
    REQUIRE(static_cast<int>(defaults.layout.booklet.opening) == 0);
    test.SetNumber(kCopies, 7);
    test.SetNumber(kGutter, 25);
    test.Select(kSide, "RIGHT");

    manager.ResetGroupToDefaults(Settings::kGroup);
    CHECK(test.settings().dm.dmCopies == 1);
    CHECK(test.value(kCopies) == "1");
    // The reset also renews the value that the item keeps as its original, so the item does not
    // look changed against it afterwards.
    CHECK(dynamic_cast<CmSvNumeric&>(test.item(kCopies)).original() == 1);
    CHECK(test.settings().layout.booklet.gutter == 100);
    // Group 902 is not linked, so the side keeps RIGHT, in the record as well as in the item.
    CHECK(static_cast<int>(test.settings().layout.booklet.opening) == 1);
    CHECK(test.value(kSide) == "RIGHT");
}

TEST_CASE("the engine starts with the options of the conflict mode, an unknown mode being plain") {
    using enum ConflictMode;
    // Each Windows mode adds one bit to the plain 0x2: 0x400, 0x800 or 0x1000. Mode 7 is unknown
    // and gets the plain value.
    for (const auto& [mode, options] :
         {std::pair{Plain, 0x2u}, {Win9x, 0x402u}, {WinNT, 0x802u}, {Win2k, 0x1002u}, {ConflictMode{7}, 0x2u}}) {
        CHECK(EngineOptions(mode) == options);
    }

    constexpr std::string_view kRules = "T$Copies(7) :- T$TwoSided(ON), win2k.";
    const Settings test(kRules);
    test.Switch(kTwoSided, true);
    CHECK(test.settings().dm.dmCopies == 7);

    // The first manager stored 7 and the switch in this record. Both are taken back before the
    // second manager is built on the same context, or its items would start from them.
    test.settings().dm.dmCopies = 1;
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    CmSvConflict plain(test.context(), Audience::Dialogs, Plain);
    plain.AddGroup(Settings::kGroup).Add(kItems);
    plain.LoadRules({kRules});
    auto& twoSided = *plain.Find<CmSvOnOff>(kTwoSided);
    // Assign sets the item alone; CommitItemChange stores it and lets the rules run. The switch
    // reaches the record, but in plain mode the win2k condition fails and the copies stay at 1.
    twoSided.Assign(true);
    plain.CommitItemChange(twoSided);
    CHECK(test.settings().page.flags.has(PageFlag::TwoSided));
    CHECK(test.settings().dm.dmCopies == 1);
}

// --- Rows that share a value, or lack a keyword

constexpr const char* kLongKeyword = "A_KEYWORD_OF_FORTY_CHARACTERS_0123456789";
// Y and Z share the value 1, so a search by value gives Y. The fourth row has a value but no
// keyword, and the last keyword has 40 characters.
constexpr Option kSharedValues[] = {{"X", 0}, {"Y", 1}, {"Z", 1}, {"", 2}, {kLongKeyword, 3}};

/// Tells how often it was initialized, and whether it was stored while the rules were being loaded.
class Witness : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    // Counts and does not call the base class.
    void Initialize(const WorkingSettingsRecord& /*record*/) override { ++initializations; }
    // Once set, the flag stays set, whatever later stores do. The base class must still be called,
    // or the switch would never reach the record.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        storedWhileLoading = storedWhileLoading || manager().rulesLoading();
        CmSvOnOff::StoreToRecord(record);
    }

    int initializations = 0;
    bool storedWhileLoading = false;
};

// T$On and T$OnTwin show the same bit and name each other for a reload, which keeps the two equal
// after either is stored. T$Roomless has a command but no binding, so it has no place for its
// text.
constexpr ItemDescriptor kOddItems[] = {
    {.kind = Kind<CmSvMulti>,
     .key = "T$Shared",
     .id = kOrder,
     .options = kSharedValues,
     .binding = BIND_SETTING(layout.pageOrder),
     .secondKeys = kColumns},
    {.kind = Kind<CmSvString>,
     .key = "T$Roomless",
     .id = kName,
     .command = {.functions = {kNameFunction}, .valueType = 8}},
    {.kind = Kind<CmSvPushButton>, .key = "T$Default", .id = kDefaults, .control = control::RestoreDefaults},
    {.kind = Kind<Witness>,
     .key = "T$On",
     .id = kTwoSided,
     .binding = BIND_SETTING(page.flags).Bits(PageFlag::TwoSided),
     .reloads = {kSide}},
    {.kind = Kind<CmSvOnOff>,
     .key = "T$OnTwin",
     .id = kSide,
     .binding = BIND_SETTING(page.flags).Bits(PageFlag::TwoSided),
     .reloads = {kTwoSided}},
};

TEST_CASE("a reload keeps as the previous option the first row of the value that the item held") {
    TestSettings test;
    test.settings().layout.pageOrder = PageOrder{1};
    test.Rebuild(kOddItems);
    CmSvMulti& shared = test.choice(kOrder);
    REQUIRE(test.value(kOrder) == "Y");
    // Moves to Z, which has the same value 1 as Y. The original is later found by that value, so
    // it becomes Y although the item held Z.
    shared.SelectIndex(2);

    test.settings().layout.pageOrder = PageOrder{0};
    CHECK_FALSE(shared.MatchesRecord(test.settings()));
    CHECK(shared.current().keyword == "Z");
    test.Reload();
    CHECK(shared.current().keyword == "X");
    CHECK(shared.original().keyword == "Y");
}

TEST_CASE(
    "a row without a keyword and a text without room give the rules no value nor a command; a button always matches") {
    TestSettings test;
    test.settings().layout.pageOrder = PageOrder{2};
    test.Rebuild(kOddItems);
    // Value 2 is in the fourth row, so the item does have a selection; what it lacks is a keyword
    // to give to the rules.
    CHECK(test.choice(kOrder).currentIndex() == 3);
    CHECK_FALSE(test.item(kOrder).GetTaggedValue());
    CHECK_FALSE(test.item(kName).GetTaggedValue());
    std::array<wchar_t, 4> text{L'x'};
    CHECK(test.Run(SdkMode::GetValue, kNameFunction, SdkBuffer::Of(text)) == SdkResult::Unsupported);
    // Without a buffer the answer is Failed even for this item, while with one it is Unsupported.
    CHECK(test.Run(SdkMode::GetValue, kNameFunction) == SdkResult::Failed);
    CHECK(test.Run(SdkMode::SetValue, kNameFunction, SdkBuffer::Of(text)) == SdkResult::Unsupported);
    void* host = &test.manager().rules();
    const auto& values = HandlersById().values;
    const char* atom = nullptr;
    CHECK(values.getValueAtom(host, static_cast<uint32_t>(kName), &atom) == -3);
    CHECK(values.setValueAtom(host, static_cast<uint32_t>(kName), "X") == -3);
    CHECK(test.item(kDefaults).MatchesRecord(test.settings()));
    CHECK(test.item(kDefaults).MatchesRecord(test.context().defaultSettings()));
}

TEST_CASE("a switch that is stored brings along the switch that shows the same bit") {
    TestSettings test;
    // Cleared before the rebuild, so that both switches start as OFF and the twin's ON can only
    // come from the change.
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    test.Rebuild(kOddItems);
    test.Switch(kTwoSided, true);
    CHECK(test.settings().page.flags.has(PageFlag::TwoSided));
    CHECK(test.value(kSide) == "ON");
}

TEST_CASE("the first rule check stores while the rules load; a group's reload initializes and checks the rules again") {
    TestSettings test;
    // Order 0 is X, the condition of the rule. The first check during loading therefore turns the
    // cleared switch on and stores it.
    test.settings().layout.pageOrder = PageOrder{0};
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    test.Rebuild(kOddItems, "T$On(ON) :- T$Shared(X).");
    auto& witness = dynamic_cast<Witness&>(test.item(kTwoSided));
    CHECK(witness.storedWhileLoading);
    CHECK_FALSE(test.manager().rulesLoading());
    CHECK(test.settings().page.flags.has(PageFlag::TwoSided));

    const int initializations = witness.initializations;
    // Takes the forced bit out of the record again. The group's reload initializes the witness
    // once more and runs the rules, and these put the bit back.
    test.settings().page.flags.Clear(PageFlag::TwoSided);
    test.manager().ReloadGroupFromRecord(nullptr, TestSettings::kGroup);
    CHECK(witness.initializations == initializations + 1);
    CHECK(test.settings().page.flags.has(PageFlag::TwoSided));
}

TEST_CASE("a keyword longer than 31 characters: its value text and table row key are cut, its change text is not") {
    TestSettings test;
    test.settings().layout.pageOrder = PageOrder{3};
    test.Rebuild(kOddItems);
    const std::string keyword = kLongKeyword;
    REQUIRE(keyword.size() == 40);
    const std::string cut = keyword.substr(0, 31);
    CHECK(test.item(kOrder).GetValueText() == cut);
    CHECK(test.item(kOrder).GetChangeText() == keyword);

    void* host = &test.manager().rules();
    const auto& items = HandlersById().items;
    const auto order = static_cast<uint32_t>(kOrder);
    TaggedValue cell;
    // The row is known by its first 31 characters, so the full keyword finds nothing, and neither
    // does a null one. The cut key gives the cell of value 3, doubled to 6.
    CHECK(items.getTableValue(host, order, keyword.c_str(), "Doubled", &cell) == -1);
    CHECK(items.getTableValue(host, order, nullptr, "Doubled", &cell) == -1);
    CHECK(items.getTableValue(host, order, cut.c_str(), "Doubled", &cell) == 0);
    CHECK(cell.number() == 6);
}

TEST_CASE("a group links items built before it, and the details dialog's value controls find the last item lent one") {
    const Settings test;
    CmSvConflict& manager = test.manager();
    CmSvGroup& linking = manager.AddGroup(GroupId{903});
    // Link looks up existing items and does not build any: the group gets the same object that the
    // first group has, and the unknown id 999 is left out.
    linking.Link({kCopies, SettingId{999}});
    CHECK(linking.FindItem(kCopies) == &test.item(kCopies));
    CHECK(linking.items().size() == 1);

    test.item(kOrder).SetControlId(control::DetailsValueList);
    test.item(kName).SetControlId(control::DetailsValueText);
    for (const ControlId control : {control::DetailsValueList, control::DetailsValueText}) {
        // Each item was lent a different control, yet both searches end at the name, the later of
        // the two. The two control ids are treated as one place.
        CHECK(manager.FindGroupControl(Settings::kGroup, control) == &test.item(kName));
    }
}

// The ids follow the table: T$Plain gets none, then each item with two options takes a pair,
// T$Commanded 65536 and 65537, T$Side 65538 and 65539, up to T$View with 65544 and 65545. A change
// in the order of the rows shifts the numbers in the test below.
constexpr ItemDescriptor kChoicesWithElements[] = {
    // Neither a control nor a command: its options are no elements.
    {.kind = Kind<CmSvMulti>,
     .key = "T$Plain",
     .id = kOrder,
     .options = kOrders,
     .binding = BIND_SETTING(layout.pageOrder)},
    {.kind = Kind<CmSvMulti>,
     .key = "T$Commanded",
     .id = kOrderTwin,
     .options = kSides,
     .binding = BIND_SETTING(layout.booklet.opening),
     .command = {.functions = {kOrderFunction}}},
    {.kind = Kind<CmSvRadioButton>,
     .key = "T$Side",
     .id = kSide,
     .options = kSides,
     .binding = BIND_SETTING(layout.booklet.opening)},
    {.kind = Kind<CmSvComboBox>,
     .key = "T$Combo",
     .id = kCopies,
     .control = kOrderList,
     .options = kSides,
     .binding = BIND_SETTING(layout.booklet.opening)},
    {.kind = Kind<CmSvListBox>,
     .key = "T$List",
     .id = kGutter,
     .control = kTwinList,
     .options = kSides,
     .binding = BIND_SETTING(layout.booklet.opening)},
    {.kind = Kind<CmSvListView>,
     .key = "T$View",
     .id = kName,
     .control = kNameEdit,
     .options = kSides,
     .binding = BIND_SETTING(layout.booklet.opening)},
};

TEST_CASE("options of a control or a command are elements from 65536 in the order made, found by their own ids") {
    TestSettings test;
    test.Rebuild(kChoicesWithElements);
    CmSvConflict& manager = test.manager();
    void* host = &manager.rules();
    const rules::QvxHandlerTableById& byId = HandlersById();
    CmSvMulti& commanded = test.choice(kOrderTwin);
    // The key of an element is the key of its item, an @ and the keyword of the option.
    CHECK(ElementKey(commanded, commanded.options()[1]) == "T$Commanded@RIGHT");

    // Each element is an item of its own id, which has nothing that a caller that looks for a value or a control
    // could take for one.
    struct Made {
        uint32_t id;
        const char* key;
        SettingId owner;
    };
    constexpr Made kMade[] = {{65536, "T$Commanded@LEFT", kOrderTwin}, {65537, "T$Commanded@RIGHT", kOrderTwin},
                              {65538, "T$Side@LEFT", kSide},           {65541, "T$Combo@RIGHT", kCopies},
                              {65542, "T$List@LEFT", kGutter},         {65545, "T$View@RIGHT", kName}};
    for (const Made& m : kMade) {
        CAPTURE(m.id);
        CmSvItem* found = manager.FindItem(SettingId{m.id});
        REQUIRE(found != nullptr);
        CHECK(found->id() == SettingId{m.id});
        CHECK(std::string_view(found->key()) == m.key);
        CHECK(found->kind() == SettingKind::Element);
        REQUIRE(CmSvGUI::Of(found) != nullptr);
        CHECK(&CmSvGUI::Of(found)->owner() == &test.item(m.owner));
        CHECK_FALSE(found->hasControl());
        CHECK_FALSE(found->hasValue());
        CHECK_FALSE(found->LoadFromRecord(test.settings()));
        // The typed search does not hand out an element as a choice, though the plain search finds
        // it under the same id.
        CHECK(manager.Find<CmSvMulti>(SettingId{m.id}) == nullptr);
    }
    CHECK(manager.FindItem(SettingId{65546}) == nullptr);
    CHECK(CmSvGUI::Of(&test.item(kSide)) == nullptr);
    SettingKind kind = SettingKind::Unknown;
    CHECK(byId.values.getKind(host, 65540, &kind) == 0);
    CHECK(kind == SettingKind::Element);
    // The three answers tell the cases apart: -2 for an element, -1 for an id that does not exist,
    // 0 for an item that has not changed.
    CHECK(byId.status.isChanged(host, 65540) == -2);
    CHECK(byId.status.isChanged(host, 65546) == -1);
    CHECK(byId.status.isChanged(host, std::to_underlying(kSide)) == 0);
    // Neither an item nor an option is a list that the rules could add to.
    int32_t position = 0;
    const char* current = nullptr;
    for (const uint32_t id : {65540U, std::to_underlying(kSide)}) {
        CAPTURE(id);
        CHECK(byId.items.addListValue(host, id, &position) == -2);
        CHECK(byId.items.deleteListValue(host, id, "LEFT", &current) == -2);
    }
    CHECK(byId.items.addListValue(host, 65546, &position) == -1);

    // Acts on RIGHT of T$Commanded through its own id, and the next call on RIGHT of T$Side. The
    // owners then offer LEFT alone, so the state of an element is the state of the option.
    CHECK(byId.control.disable(host, 65537) == 0);
    CHECK(byId.control.hide(host, 65539) == 0);
    CHECK(byId.control.hide(host, 65546) == -1);
    CHECK(test.offered(kOrderTwin) == "LEFT");
    CHECK(test.offered(kSide) == "LEFT");
    CHECK(test.offered(kOrder) == "A B C D");

    struct State {
        uint32_t id;
        bool enabled;
        bool visible;
    };
    // LEFT and RIGHT of T$Commanded, T$Side (whose RIGHT is hidden and so disabled too), T$Combo, T$List and T$View.
    constexpr State kStates[] = {{65536, true, true}, {65537, false, true}, {65538, true, true},  {65539, false, false},
                                 {65540, true, true}, {65545, true, true},  {65546, false, false}};
    // The last row asks for an id that does not exist: the answer is false for both questions, not
    // an error.
    for (const State& s : kStates) {
        CAPTURE(s.id);
        CHECK(manager.IsItemEnabled(SettingId{s.id}) == s.enabled);
        CHECK(manager.IsItemVisible(SettingId{s.id}) == s.visible);
    }

    // Reloading shows and enables every option again, and makes no second element of any.
    manager.ReloadAllFromRecord();
    CHECK(test.offered(kOrderTwin) == "LEFT RIGHT");
    CHECK(test.offered(kSide) == "LEFT RIGHT");
    CHECK(manager.IsItemVisible(SettingId{65545}));
    CHECK_FALSE(manager.IsItemVisible(SettingId{65546}));

    // A group that is removed is no longer found; its items, their elements and their commands stay.
    manager.RemoveGroup(TestSettings::kGroup);
    CHECK_FALSE(manager.FindGroup(TestSettings::kGroup));
    CHECK(manager.FindItem(kSide) == &test.item(kSide));
    CHECK(manager.SdkGetValue(kOrderFunction).has_value());
    CHECK(manager.IsItemEnabled(SettingId{65537}));
}

constexpr ItemDescriptor kSharedFunction[] = {
    {.kind = Kind<CmSvComboBox>,
     .key = "T$First",
     .id = kOrder,
     .control = kOrderList,
     .options = kOrders,
     .binding = BIND_SETTING(layout.pageOrder),
     .command = {.functions = {kOrderFunction}}},
    {.kind = Kind<CmSvComboBox>,
     .key = "T$Second",
     .id = kOrderTwin,
     .control = kTwinList,
     .options = kOrders,
     .binding = BIND_SETTING(layout.pageOrder),
     .command = {.functions = {kOrderFunction}}},
};

TEST_CASE("of two items that serve one function, either one's option counts as shown or enabled") {
    TestSettings test;
    test.Rebuild(kSharedFunction);
    CmSvMulti& first = test.choice(kOrder);
    CmSvMulti& second = test.choice(kOrderTwin);
    // Hides B in the first item alone and disables C in the second alone. For each, the other item
    // still says yes, and one yes is enough.
    first.SetOptionShown(first.options()[1], false);
    second.SetOptionEnabled(second.options()[2], false);

    const CmSvConflict& manager = test.manager();
    CHECK(manager.IsSdkOptionShown(kOrderFunction, 11) == SdkOptionState::Yes);
    CHECK(manager.IsSdkOptionEnabled(kOrderFunction, 12) == SdkOptionState::Yes);
    // Now neither item shows B, so the answer turns to No.
    second.SetOptionShown(second.options()[1], false);
    CHECK(manager.IsSdkOptionShown(kOrderFunction, 11) == SdkOptionState::No);
}

// --- The finishing method and its dependents

constexpr Option kMethods[] = {{"OFF", 0, {}, 0}, {"STAPLE", 1, {}, 1}};

/// Takes the method from the low word, as the real item does.
class Method : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        // The low word is the method and the high word belongs to the dependents: 0x50001 gives 1,
        // which is STAPLE. A buffer that cannot be read counts as 0, the command value of OFF.
        return SelectForCommand(findBySdkValue(LOWORD(buffer.Read().value_or(0))));
    }
};

// Describes a check box for one bit of the finishing flags, served by one function. It is
// constexpr so that the table below can be built from it at compile time.
constexpr ItemDescriptor Finisher(const char* key, SettingId id, SdkFunctionId function, FinishingFlag flag) {
    return {.kind = Kind<CmSvCheckBox>,
            .key = key,
            .id = id,
            .binding = BIND_SETTING(finishing.flags).Bits(flag),
            .command = {.functions = {function}}};
}

constexpr ItemDescriptor kFinishingItems[] = {
    {.kind = Kind<Method>,
     .key = "F$Method",
     .id = SettingId::FinishingMethod,
     .options = kMethods,
     .binding = BIND_SETTING(finishing.binMode),
     .command = {.functions = {SdkFunctionId::FinishingMethod}}},
    Finisher("F$Rotate", SettingId::Rotate, SdkFunctionId::Rotate, FinishingFlag::Rotate),
    Finisher("F$Punch", SettingId::Punch, SdkFunctionId::Punch, FinishingFlag::Punch),
    Finisher("F$Fold", SettingId::Fold, SdkFunctionId::Fold, FinishingFlag::ZFold),
};

TEST_CASE("the finishing method is set together with its dependents, or not at all") {
    TestSettings test;
    test.settings().finishing = {.flags = FinishingFlag::Punch};
    test.Rebuild(kFinishingItems, "F$Fold(_) :- F$Method(STAPLE), disable.");

    // The high word 5 is 4 + 1, fold and rotate. STAPLE disables the fold, so the whole command
    // fails, and the checks below find the record, the items and the fold's enabled state as
    // before.
    CHECK(test.Set(SdkFunctionId::FinishingMethod, 0x50001) == SdkResult::Disabled);
    CHECK(test.settings().finishing.flags.word() == 0x20);
    CHECK(test.settings().finishing.binMode == 0);
    CHECK(test.value(SettingId::FinishingMethod) == "OFF");
    CHECK(test.value(SettingId::Punch) == "ON");
    CHECK(test.value(SettingId::Rotate) == "OFF");
    CHECK(test.item(SettingId::Fold).enabled());

    // High word 1 asks for rotate alone. Punch has no bit there and is switched off, so the flags
    // go from 0x20 to 0x80. The disabled fold is not asked for and does not stand in the way.
    CHECK(test.Set(SdkFunctionId::FinishingMethod, 0x10001) == SdkResult::Ok);
    CHECK(test.settings().finishing.flags.word() == 0x80);
    CHECK(test.settings().finishing.binMode == 1);
}

TEST_CASE("of two dependents that fail, the lower answer is given, and nothing is kept") {
    TestSettings test;
    test.settings().finishing = {};
    test.Rebuild(kFinishingItems,
                 "F$Fold(_) :- F$Method(STAPLE), disable. F$Punch(_) :- F$Method(STAPLE), unsupported.");
    // High word 6 is 4 + 2, fold and punch: the first is disabled, the second unsupported, and
    // Unsupported is the answer that wins.
    CHECK(test.Set(SdkFunctionId::FinishingMethod, 0x60001) == SdkResult::Unsupported);
    CHECK(test.settings().finishing.binMode == 0);
    CHECK(test.settings().finishing.flags.word() == 0);

    uint32_t method = 1;
    const CmSvSDK bridge(test.context());
    // The call with dependents refuses a read and leaves the caller's word at 1.
    CHECK(bridge.SetValueWithDependents(SdkMode::GetValue, SdkFunctionId::FinishingMethod, SdkBuffer::Of(method)) ==
          SdkResult::Unsupported);
    CHECK(method == 1);
}

TEST_CASE("no poster of four sheets or more is accepted for a two-sided job or with a choice of paper per page") {
    const Settings test;
    test.Switch(kTwoSided, true);
    CHECK(test.Set(SdkFunctionId::PageLayout, 20) == SdkResult::Disabled);
    CHECK(test.Set(SdkFunctionId::PageLayout, 22) == SdkResult::Disabled);
    // These reach the items, of which the sample has none for the page layout.
    CHECK(test.Set(SdkFunctionId::PageLayout, 23) == SdkResult::Unsupported);
    CHECK(test.Set(SdkFunctionId::PageLayout, 24) == SdkResult::Unsupported);
    test.Switch(kTwoSided, false);
    // With the two-sided switch off, the poster value passes the check and reaches the items,
    // hence Unsupported instead of Disabled. The choice of paper set next brings the refusal back.
    CHECK(test.Set(SdkFunctionId::PageLayout, 21) == SdkResult::Unsupported);
    test.settings().source.selection = PaperSelection::FirstAndLast;
    CHECK(test.Set(SdkFunctionId::PageLayout, 21) == SdkResult::Disabled);
    // A missing buffer gives Failed although the choice of paper that refuses posters is still
    // set: without a value there is no layout to judge.
    CHECK(test.Run(SdkMode::SetValue, SdkFunctionId::PageLayout) == SdkResult::Failed);
}

}  // namespace
}  // namespace velmo::sample
