/*
 * Provides a small table of setting items and a record with known starting values to run them on.
 * Each descriptor ties an id and its controls to an item class, and where needed to options, a
 * field of the record and a command. Two item classes defined here add behaviour of their own, an
 * action and a choice of unit. Constructing the settings object fills the record first and then
 * passes the table and the caller's rules to Rebuild.
 */
#pragma once

// A few items of each kind, for testing the framework apart from the driver's own items and rules.

#include "ids/InputTray.h"
#include "ids/SettingPages.h"
#include "support/TestSettings.h"

namespace velmo::sample {

inline constexpr SettingId kOrder{1};
inline constexpr SettingId kOrderTwin{2};
inline constexpr SettingId kTwoSided{3};
inline constexpr SettingId kCopies{4};
inline constexpr SettingId kGutter{5};
inline constexpr SettingId kDefaults{6};
inline constexpr SettingId kName{7};
inline constexpr SettingId kSide{8};

inline constexpr SdkFunctionId kOrderFunction{0x10001};
inline constexpr SdkFunctionId kTwoSidedFunction{0x10002};
inline constexpr SdkFunctionId kCopiesFunction{0x10003};
inline constexpr SdkFunctionId kNameFunction{0x10004};

inline constexpr ControlId kOrderList{101};
inline constexpr ControlId kOrderLabel{102};
inline constexpr ControlId kTwinList{103};
inline constexpr ControlId kTwoSidedBox{104};
inline constexpr ControlId kCopiesEdit{105};
inline constexpr ControlId kCopiesSpin{106};
inline constexpr ControlId kGutterEdit{107};
inline constexpr ControlId kGutterSpin{108};
inline constexpr ControlId kGutterRange{109};
inline constexpr ControlId kNameEdit{110};
// The button ids run against the option values: left is value 0 on 112, right is value 1 on 111. A
// button therefore has to be looked up in kSides and cannot be counted from the first id.
inline constexpr ControlId kLeftButton{112};
inline constexpr ControlId kRightButton{111};

// Shared by both list items. The values rise with the rows, so the action "LAST" with 2 leaves "C"
// and "D", values 2 and 3.
inline constexpr Option kOrders[] = {
    {"A", 0, text::FeedCassettes1, 10},
    {"B", 1, text::FeedCassettes2, 11},
    {"C", 2, text::FeedCassettes3, 12},
    {"D", 3, text::FeedCassettes4, 13},
};

inline constexpr Option kSides[] = {
    {.keyword = "LEFT", .value = 0, .button = kLeftButton},
    {.keyword = "RIGHT", .value = 1, .button = kRightButton},
};

/// Its action "LAST" keeps only that many of the last rows.
class ShrinkingList : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    // Any other action returns false and leaves the result untouched; it is not passed on to the
    // base class.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (!action.is("LAST", 1)) return false;
        // The argument must be a number from 0 to 4: stoul throws on text that has no number, and
        // last() may not ask for more rows than kOrders has.
        result = RefillOptions(MakeRows(std::span(kOrders).last(std::stoul(std::string(action[1])))));
        return true;
    }
};

/// In inches while the paper is Letter.
class Gutter : public PCSvPubDigit {
public:
    using PCSvPubDigit::PCSvPubDigit;

    // Reads the paper size on each call, so the unit follows a change of paper. Both ranges in
    // kItems describe the same width: 2000 with two decimals is 20.00 mm, and 787 with three is
    // 0.787 inches. "-20.00" and "-0.787" each fill the text limit of 6.
    bool prefersInches() const override { return context().settings().paperSize() == PaperCode::Letter; }
};

// An extra column computed from the row's value: row "D", value 3, gives 6.
inline constexpr CmSvSecondKey kColumns[] = {
    {"Doubled", SettingKind::Numeric,
     [](CmSvItem&, const OptionRow& row) { return std::optional(TaggedValue::Number(row.value.as<int32_t>() * 2)); }},
};

// The order and its twin bind the same field and list each other in their reloads, so a change to
// one concerns both. The order command's default is 1, unlike the 0 that Settings stores at the
// start, which lets a test tell the two apart. The side item has no control of its own, as its
// buttons come from kSides.
inline constexpr ItemDescriptor kItems[] = {
    {.kind = Kind<ShrinkingList>,
     .key = "T$Order",
     .id = kOrder,
     .control = kOrderList,
     .related = {kOrderLabel},
     .options = kOrders,
     .binding = BIND_SETTING(layout.pageOrder),
     .reloads = {kOrderTwin},
     .command = {.functions = {kOrderFunction}, .defaultValue = 1, .listsOptions = true},
     .preview = PreviewCode::PageLayout,
     .secondKeys = kColumns},
    {.kind = Kind<CmSvListBox>,
     .key = "T$Twin",
     .id = kOrderTwin,
     .control = kTwinList,
     .options = kOrders,
     .binding = BIND_SETTING(layout.pageOrder),
     .reloads = {kOrder}},
    {.kind = Kind<CmSvCheckBox>,
     .key = "T$TwoSided",
     .id = kTwoSided,
     .control = kTwoSidedBox,
     .binding = BIND_SETTING(page.flags).Bits(PageFlag::TwoSided),
     .command = MaskCommand(kTwoSidedFunction, 0x0C)},
    {.kind = Kind<CmSvDigit>,
     .key = "T$Copies",
     .id = kCopies,
     .control = kCopiesEdit,
     .number = {.minimum = 1, .maximum = 999, .spin = kCopiesSpin, .textLimit = 5},
     .binding = BIND_SETTING(dm.dmCopies),
     .command = {.functions = {kCopiesFunction}, .valueType = 2}},
    {.kind = Kind<Gutter>,
     .key = "T$Gutter",
     .id = kGutter,
     .control = kGutterEdit,
     .number = {.minimum = -2000,
                .maximum = 2000,
                .spin = kGutterSpin,
                .textLimit = 6,
                .isSigned = true,
                .decimals = 2,
                .inches = InchDisplay{.minimum = -787, .maximum = 787, .decimals = 3}},
     .binding = BIND_SETTING(layout.booklet.gutter)},
    {.kind = Kind<CmSvPushButton>, .key = "T$Default", .id = kDefaults, .control = control::RestoreDefaults},
    {.kind = Kind<CmSvText>,
     .key = "T$Name",
     .id = kName,
     .control = kNameEdit,
     .textCapacity = 4,
     .command = {.functions = {kNameFunction}, .valueType = 8}},
    {.kind = Kind<CmSvRadioButton>,
     .key = "T$Side",
     .id = kSide,
     .options = kSides,
     .binding = BIND_SETTING(layout.booklet.opening)},
};

/// The sample items on a record whose order is "A", one-sided, with one copy.
class Settings : public TestSettings {
public:
    // Rebuild comes last so that the items meet a record already in its starting state. A4 keeps
    // the gutter out of inches until a test selects Letter.
    explicit Settings(std::string_view rules = {}) {
        settings().layout.pageOrder = PageOrder{0};
        settings().page.flags.Clear(PageFlag::TwoSided);
        settings().dm.dmCopies = 1;
        settings().setPaperSize(PaperCode::A4);
        Rebuild(kItems, rules);
    }

    // Reads the record and not an item, so a test sees what was actually stored.
    int storedOrder() const { return static_cast<int>(settings().layout.pageOrder); }
};

}  // namespace velmo::sample
