// The paper feed units that are fitted to the device. The device type says which of them its dialog offers.

#include "ids/InputTray.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

/// An item for one place where paper feed can be fitted. It answers "HIDE": whether the device type lacks the place.
template <class Control>
class FeedUnitItem : public Control {
public:
    // The unit is given as a pointer to member, which each descriptor below names in its Kind. One
    // class can thus serve every place, and a new place needs no class of its own.
    FeedUnitItem(const ItemSetup& setup, FeedUnit FeedUnits::* unit) : Control(setup), unit_(unit) {}

    // The answer is the return value, and the result argument is left untouched. Any other action
    // also gets false, so a rule cannot tell an unknown question from a place that is not hidden.
    bool DoAction(const RuleAction& action, TaggedValue&) override { return action.is("HIDE", 0) && unit().isHidden(); }

protected:
    // Looks the unit up in the current device record at each call, so nothing has to be refreshed
    // here when the record changes. The base class depends on the template parameter, so context()
    // is found only through this->.
    const FeedUnit& unit() const { return this->context().device().feed.*unit_; }

private:
    // Says which member of FeedUnits to look at and holds no unit itself: with
    // &FeedUnits::inserter, unit() yields feed.inserter of the device. It must not be null, since
    // unit() applies it unchecked.
    FeedUnit FeedUnits::* unit_;
};

using FeedUnitSwitch = FeedUnitItem<CmSvCheckBox>;

/// Also answers "HIDE" with the keyword of an option.
class FeedUnitChoice final : public FeedUnitItem<CmSvComboBox> {
public:
    using FeedUnitItem::FeedUnitItem;

    // With one argument the question is about a single row; everything else goes to the base
    // class, which answers for the whole place. The row's value serves directly as a bit mask: for
    // a row of value 4, the answer is true when hideFlags is 6 (4 + 2) and false when it is 3 (2 +
    // 1). The values in the tables must therefore stay masks. A keyword that no row has counts as
    // not hidden.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (!action.is("HIDE", 1)) return FeedUnitItem::DoAction(action, result);
        const OptionRow* row = findByKeyword(action[1]);
        return row && (unit().hideFlags & row->value.as<uint32_t>()) != 0;
    }
};

// An option's value is its unit mask, which is one more than what the device record stores.

constexpr Option kBasicOptions[] = {
    {"BASIC_7", UnitMaskOf(FeedOption::NoBaseTray), text::FeedNoBaseTray},
    {"BASIC_0", UnitMaskOf(FeedOption::BaseCassettes1), text::FeedBaseCassettes1},
    {"BASIC_1", UnitMaskOf(FeedOption::BaseCassettes2), text::FeedBaseCassettes2},
    {"BASIC_2", UnitMaskOf(FeedOption::BaseCassettes3), text::FeedBaseCassettes3},
    {"BASIC_3", UnitMaskOf(FeedOption::BaseCassettes4), text::FeedBaseCassettes4},
    {"BASIC_4", UnitMaskOf(FeedOption::BaseDecks1), text::FeedBaseDecks1},
    {"BASIC_5", UnitMaskOf(FeedOption::BaseDecks2), text::FeedBaseDecks2},
    {"BASIC_8", UnitMaskOf(FeedOption::BaseDecks2Cassettes1), text::FeedBaseDecks2Cassettes1},
    {"BASIC_6", UnitMaskOf(FeedOption::BaseDecks2Cassettes2), text::FeedBaseDecks2Cassettes2},
};

// The number in a keyword is a name, not a position or a stored value: OPTIONCASSETTE_7 is the
// fifth row. Rules find a row by its keyword, so renumbering the keywords to match the order would
// make them miss it.
constexpr Option kOptionCassetteOptions[] = {
    {"OPTIONCASSETTE_0", UnitMaskOf(FeedOption::None), text::FeedNoOptionCassette},
    {"OPTIONCASSETTE_1", UnitMaskOf(FeedOption::Cassettes1), text::FeedCassettes1},
    {"OPTIONCASSETTE_2", UnitMaskOf(FeedOption::Cassettes2), text::FeedCassettes2},
    {"OPTIONCASSETTE_3", UnitMaskOf(FeedOption::Cassettes3), text::FeedCassettes3},
    {"OPTIONCASSETTE_7", UnitMaskOf(FeedOption::Cassettes4), text::FeedCassettes4},
    {"OPTIONCASSETTE_4", UnitMaskOf(FeedOption::Pedestal1), text::FeedPedestal1},
    {"OPTIONCASSETTE_5", UnitMaskOf(FeedOption::Pedestal2), text::FeedPedestal2},
    {"OPTIONCASSETTE_6", UnitMaskOf(FeedOption::Pedestal3), text::FeedPedestal3},
    {"OPTIONCASSETTE_8", UnitMaskOf(FeedOption::LargePedestal), text::FeedLargePedestal},
};

// The list holds one choice at a time, so a combination such as MultiDeckPlusLite has to be a row
// of its own.
constexpr Option kOptionDeckOptions[] = {
    {"OPTIONDECK_0", UnitMaskOf(FeedOption::None), text::FeedNoOptionDeck},
    {"OPTIONDECK_1", UnitMaskOf(FeedOption::PaperDeck), text::FeedPaperDeck},
    {"OPTIONDECK_2", UnitMaskOf(FeedOption::PaperDeckLite), text::FeedPaperDeckLite},
    {"OPTIONDECK_3", UnitMaskOf(FeedOption::PodDeck), text::FeedPodDeck},
    {"OPTIONDECK_4", UnitMaskOf(FeedOption::PodDecks2), text::FeedPodDecks2},
    {"OPTIONDECK_6", UnitMaskOf(FeedOption::PodDecks3), text::FeedPodDecks3},
    {"OPTIONDECK_5", UnitMaskOf(FeedOption::MultiDeck), text::FeedMultiDeck},
    {"OPTIONDECK_7", UnitMaskOf(FeedOption::MultiDeckPlusLite), text::FeedMultiDeckPlusLite},
};

// The binder and folder inserters are not rows here. They are separate units with check boxes
// below, so either can be stored along with a choice from this list.
constexpr Option kInserterOptions[] = {
    {"INSERTER_0", UnitMaskOf(FeedOption::None), text::FeedNoInserter},
    {"INSERTER_1", UnitMaskOf(FeedOption::Inserter), text::FeedInserter},
    {"INSERTER_2", UnitMaskOf(FeedOption::OldInserter), text::FeedOldInserter},
    {"INSERTER_3", UnitMaskOf(FeedOption::MultiInserter), text::FeedMultiInserter},
};

// Apart from 0, the digits name the drawers, so 23 means drawers 2 and 3. Those two are the only
// pair with a row.
constexpr Option kEnvelopeAttachmentOptions[] = {
    {"ENVELOPE_0", UnitMaskOf(FeedOption::None), text::FeedNoEnvelopeAttachment},
    {"ENVELOPE_1", UnitMaskOf(FeedOption::EnvelopeOnDrawer1), text::FeedEnvelopeOnDrawer1},
    {"ENVELOPE_2", UnitMaskOf(FeedOption::EnvelopeOnDrawer2), text::FeedEnvelopeOnDrawer2},
    {"ENVELOPE_3", UnitMaskOf(FeedOption::EnvelopeOnDrawer3), text::FeedEnvelopeOnDrawer3},
    {"ENVELOPE_23", UnitMaskOf(FeedOption::EnvelopeOnDrawers2And3), text::FeedEnvelopeOnDrawers2And3},
};

// The member in .kind decides what is hidden and the one in .binding where the choice is stored,
// so both must name the same unit. Plus(-1) bridges the mask and the record: a row of value 4 is
// stored as 3, and a stored 3 belongs to the row of value 4. A stored 0 corresponds to mask 1,
// which still has a bit that hideFlags can test.
constexpr ItemDescriptor PCSvCB_InputTray_Basic{.kind = Kind<FeedUnitChoice, &FeedUnits::basicTray>,
                                                .key = "InputTray$Basic",
                                                .id = SettingId::InputTrayBasic,
                                                .control = control::InputTrayBasic,
                                                .related = {control::InputTrayBasicLabel},
                                                .options = kBasicOptions,
                                                .binding = BIND_DEVICE(feed.basicTray.option).Plus(-1)};

// Cassettes and pedestals share this one field, so choosing a pedestal replaces an optional
// cassette.
constexpr ItemDescriptor PCSvCB_InputTray_OptionCassette{.kind = Kind<FeedUnitChoice, &FeedUnits::optionCassette>,
                                                         .key = "InputTray$OptionCassette",
                                                         .id = SettingId::InputTrayOptionCassette,
                                                         .control = control::InputTrayOptionCassette,
                                                         .related = {control::InputTrayOptionCassetteLabel},
                                                         .options = kOptionCassetteOptions,
                                                         .binding = BIND_DEVICE(feed.optionCassette.option).Plus(-1)};

// Kept apart from the decks of the base tray, which are rows of kBasicOptions, so a device can
// have both on record.
constexpr ItemDescriptor PCSvCB_InputTray_OptionDeck{.kind = Kind<FeedUnitChoice, &FeedUnits::optionDeck>,
                                                     .key = "InputTray$OptionDeck",
                                                     .id = SettingId::InputTrayOptionDeck,
                                                     .control = control::InputTrayOptionDeck,
                                                     .related = {control::InputTrayOptionDeckLabel},
                                                     .options = kOptionDeckOptions,
                                                     .binding = BIND_DEVICE(feed.optionDeck.option).Plus(-1)};

// The None row has the same mask as in the other optional lists, but it is tested against the
// hideFlags of feed.inserter alone.
constexpr ItemDescriptor PCSvCB_InputTray_Inserter{.kind = Kind<FeedUnitChoice, &FeedUnits::inserter>,
                                                   .key = "InputTray$Inserter",
                                                   .id = SettingId::InputTrayInserter,
                                                   .control = control::InputTrayInserter,
                                                   .related = {control::InputTrayInserterLabel},
                                                   .options = kInserterOptions,
                                                   .binding = BIND_DEVICE(feed.inserter.option).Plus(-1)};

// Stores only the attachment on the drawers; the envelope feeder has its own field and check box.
constexpr ItemDescriptor PCSvCB_InputTray_EnvelopeAttachment{
    .kind = Kind<FeedUnitChoice, &FeedUnits::envelopeAttachment>,
    .key = "InputTray$EnvelopeAttachment",
    .id = SettingId::InputTrayEnvelopeAttachment,
    .control = control::InputTrayEnvelopeAttachment,
    .related = {control::InputTrayEnvelopeAttachmentLabel},
    .options = kEnvelopeAttachmentOptions,
    .binding = BIND_DEVICE(feed.envelopeAttachment.option).Plus(-1)};

// A check box has no masks, so its binding has no Plus(-1): Switch pairs the cleared box with
// FeedOption::None and the ticked one with FeedOption::Fitted. As a FeedUnitSwitch it answers
// "HIDE" only without a keyword.
constexpr ItemDescriptor PCSvCK_InputTray_PBInserter{
    .kind = Kind<FeedUnitSwitch, &FeedUnits::binderInserter>,
    .key = "InputTray$PBInserter",
    .id = SettingId::InputTrayPostBindingInserter,
    .control = control::InputTrayPostBindingInserter,
    .binding = BIND_DEVICE(feed.binderInserter.option).Switch(FeedOption::None, FeedOption::Fitted)};

// The unit behind this box is feed.folderInserter. The list of inserted sheets asks the same unit
// isFitted() before it considers the folder inserter as a source of tab paper.
constexpr ItemDescriptor PCSvCK_InputTray_PFInserter{
    .kind = Kind<FeedUnitSwitch, &FeedUnits::folderInserter>,
    .key = "InputTray$PFInserter",
    .id = SettingId::InputTrayPostFuserInserter,
    .control = control::InputTrayPostFuserInserter,
    .binding = BIND_DEVICE(feed.folderInserter.option).Switch(FeedOption::None, FeedOption::Fitted)};

// Whether this box is hidden depends on feed.stackBypass itself, not on the base tray chosen
// above.
constexpr ItemDescriptor PCSvCK_InputTray_StackBypass{
    .kind = Kind<FeedUnitSwitch, &FeedUnits::stackBypass>,
    .key = "InputTray$StackBypass",
    .id = SettingId::InputTrayStackBypass,
    .control = control::InputTrayStackBypass,
    .binding = BIND_DEVICE(feed.stackBypass.option).Switch(FeedOption::None, FeedOption::Fitted)};

// Records in the device record whether the function is there. Which sheets a job inserts is kept
// elsewhere, in the paper settings of the working record.
constexpr ItemDescriptor PCSvCK_InputTray_FuncInsertion{
    .kind = Kind<FeedUnitSwitch, &FeedUnits::sheetsToInsert>,
    .key = "InputTray$FuncInsertion",
    .id = SettingId::InputTrayFuncInsertion,
    .control = control::InputTrayFuncInsertion,
    .binding = BIND_DEVICE(feed.sheetsToInsert.option).Switch(FeedOption::None, FeedOption::Fitted)};

// Independent of the envelope attachment list: setting one writes nothing to the field of the
// other.
constexpr ItemDescriptor PCSvCK_InputTray_EnvelopeFeeder{
    .kind = Kind<FeedUnitSwitch, &FeedUnits::envelopeFeeder>,
    .key = "InputTray$EnvelopeFeeder",
    .id = SettingId::InputTrayEnvelopeFeeder,
    .control = control::InputTrayEnvelopeFeeder,
    .binding = BIND_DEVICE(feed.envelopeFeeder.option).Switch(FeedOption::None, FeedOption::Fitted)};

}  // namespace

// A further feed place needs a member of FeedUnits, a descriptor that names it in both .kind and
// .binding, and an entry in this call.
void BuildInputTrayGroup(CmSvGroup& group) {
    // The descriptors are constants at namespace scope, so they outlive any group that is built
    // from them. One that is left out of this call is not part of the group, even though it still
    // compiles.
    group.Add(PCSvCB_InputTray_Basic, PCSvCB_InputTray_OptionCassette, PCSvCB_InputTray_OptionDeck,
              PCSvCB_InputTray_Inserter, PCSvCB_InputTray_EnvelopeAttachment, PCSvCK_InputTray_PBInserter,
              PCSvCK_InputTray_PFInserter, PCSvCK_InputTray_StackBypass, PCSvCK_InputTray_FuncInsertion,
              PCSvCK_InputTray_EnvelopeFeeder);
}

}  // namespace velmo
