/*
 * Answers the rule engine's questions and commands by reading and changing setting items. Most
 * slots of the table by id go through `ById::Call`, which takes the host as the `RuleBridge`,
 * looks the id up in the conflict manager, sorts the result into item or element, and turns the
 * service's `RuleAnswer` into the number that the engine receives. The services test the kind of
 * the entity themselves and refuse what does not fit. Assigned values pass through `QueueIf`,
 * which queues the item with the manager when the assignment reports a change, while states go
 * straight to the item or to the option's row. The table by name holds the slots that are answered
 * without looking up a setting.
 */
#include "settings/conflict/RuleCallbacks.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Text.h"
#include "context/messages/PCMessage.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/conflict/RuleBridge.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/framework/CmSvValues.h"

namespace velmo {
namespace {

using enum RuleAnswer;

/// What an id stands for: an item, or one option of an item. Exactly one of the two is set.
struct Entity {
    RuleBridge& bridge;
    CmSvItem* item;
    CmSvGUI* element;

    // False for an element, whose `item` is null, so the typed accessors below give null for it
    // and the services that rest on them need no test of their own for elements.
    bool is(SettingKind kind) const { return item && item->kind() == kind; }
    // An element counts as having a control, because its owner's row can be shown and enabled.
    // Testing it first also keeps the null `item` from being dereferenced.
    bool hasControl() const { return element || item->hasControl(); }

    CmSvOnOff* onOff() const { return is(SettingKind::OnOff) ? static_cast<CmSvOnOff*>(item) : nullptr; }
    CmSvMulti* choice() const { return is(SettingKind::Enumerated) ? static_cast<CmSvMulti*>(item) : nullptr; }
    CmSvNumeric* number() const { return is(SettingKind::Numeric) ? static_cast<CmSvNumeric*>(item) : nullptr; }
    CmSvString* text() const { return is(SettingKind::String) ? static_cast<CmSvString*>(item) : nullptr; }

    const WorkingSettingsRecord& defaults() const { return bridge.manager().context().defaultSettings(); }

    // The argument is the result of the assignment, so the change has been made by the time this
    // runs. Setting a value that the item already has is still `Done`; it is just not queued. It
    // needs an item, so callers must have ruled out an element.
    RuleAnswer QueueIf(bool changed) const {
        if (changed) bridge.manager().QueueChange(*item);
        return Done;
    }
};

// A `string_view` must not be built from a null pointer, so a null word from the engine is treated
// like an empty one.
std::string_view WordOf(const char* text) {
    return text ? text : "";
}

// --- Values

RuleAnswer GetKind(Entity entity, SettingKind* kind) {
    *kind = entity.item ? entity.item->kind() : SettingKind::Element;
    return Done;
}

enum class Version { Current, Default, Original };

// Gives a value rather than a reference, since `auto` drops references. Options use `OptionOf`
// instead, because the address of their keyword leaves the service.
template <class Item>
auto ValueOf(Entity entity, Item& item, Version version) {
    if (version == Version::Default) return item.ValueIn(entity.defaults());
    return version == Version::Original ? item.original() : item.value();
}

// The reference matters: `GetAtom` hands the engine a pointer into the keyword of this row, which
// would dangle if the row were a temporary copy.
const OptionRow& OptionOf(Entity entity, CmSvMulti& item, Version version) {
    if (version == Version::Default) return item.OptionIn(entity.defaults());
    return version == Version::Original ? item.original() : item.current();
}

// One body fills three slots of the table, with the version fixed at compile time. Elements and
// numeric items fall through to `WrongKind`.
template <Version version>
RuleAnswer GetAtom(Entity entity, const char** atom) {
    if (CmSvOnOff* item = entity.onOff()) {
        *atom = CmSvOnOff::AtomOf(ValueOf(entity, *item, version));
    } else if (CmSvMulti* choice = entity.choice()) {
        // Without rows there is no keyword to give, so this is settled before `OptionOf` is asked
        // for one.
        if (choice->options().empty()) return NotAcceptable;
        *atom = OptionOf(entity, *choice, version).keyword.c_str();
    } else if (CmSvString* text = entity.text()) {
        if (text->capacity() == 0) return NotAcceptable;
        // A text has no previous value for the rules.
        *atom =
            text->ForRules(ValueOf(entity, *text, version == Version::Original ? Version::Current : version)).text();
    } else {
        return WrongKind;
    }
    return Done;
}

// The entity must be a choice, and `row` must be null or one of its own rows, since it is compared
// with the current one by address. Null is refused. The current row again is `Done` without
// calling `Select`, so nothing is queued.
RuleAnswer SelectForRules(Entity entity, const OptionRow* row) {
    CmSvMulti& choice = *entity.choice();
    return row ? entity.QueueIf(row != &choice.current() && choice.Select(row)) : NotAcceptable;
}

RuleAnswer SetValueAtom(Entity entity, const char* atom) {
    const std::string_view word = WordOf(atom);
    if (CmSvOnOff* item = entity.onOff()) {
        // Just the two words that `AtomOf` gives are accepted. Any other word makes both
        // comparisons false, and the item is refused before `Assign` is reached.
        const bool on = word == CmSvOnOff::AtomOf(true);
        return on || word == CmSvOnOff::AtomOf(false) ? entity.QueueIf(item->Assign(on)) : NotAcceptable;
    }
    if (const CmSvMulti* choice = entity.choice()) return SelectForRules(entity, choice->findByKeyword(word));
    if (CmSvString* text = entity.text()) {
        return text->capacity() == 0 ? NotAcceptable : entity.QueueIf(text->AssignText(AnsiToWide(word)));
    }
    return WrongKind;
}

// A choice can be read as a number through the value of its row, but only for the current version;
// its default and original are available to the rules as keywords alone.
template <Version version>
RuleAnswer GetNumber(Entity entity, int32_t* number) {
    if (CmSvNumeric* item = entity.number()) {
        *number = ValueOf(entity, *item, version);
        return Done;
    }
    const CmSvMulti* choice = entity.choice();
    if (!choice || version != Version::Current) return WrongKind;
    if (choice->options().empty()) return NotAcceptable;
    *number = choice->current().value.as<int32_t>();
    return Done;
}

// A number out of range is refused and not clamped, so the item keeps the value it had.
RuleAnswer SetValueNumber(Entity entity, int32_t number) {
    if (CmSvNumeric* item = entity.number()) {
        return item->inRange(number) ? entity.QueueIf(item->Assign(number)) : NotAcceptable;
    }
    const CmSvMulti* choice = entity.choice();
    if (!choice) return WrongKind;

    // The number is matched with the values of the rows first, and only then, as decimal text,
    // with their keywords. For 4, a row whose value is 4 wins over a row whose keyword is "4". Of
    // several rows with the same value, the first is taken.
    const auto rows = choice->options();
    const auto row = std::ranges::find(rows, number, [](const OptionRow& row) { return row.value.as<int32_t>(); });
    return SelectForRules(entity, row != rows.end() ? &*row : choice->findByKeyword(std::to_string(number)));
}

// The pointer leads into the table that the bridge keeps and not to the item's rows, since an
// action of the same run may rebuild those.
RuleAnswer GetOptionTable(Entity entity, uint32_t* count, const rules::OptionRow** rows) {
    if (!entity.choice()) return WrongKind;
    const auto table = entity.bridge.OptionTableOf(*entity.choice());
    *count = static_cast<uint32_t>(table.size());
    *rows = table.data();
    return Done;
}

RuleAnswer GetNumericRange(Entity entity, int32_t* minimum, int32_t* maximum) {
    if (!entity.number()) return WrongKind;
    *minimum = entity.number()->minimum();
    *maximum = entity.number()->maximum();
    return Done;
}

// A text without capacity answers `Done` with 0 here, although reading or setting its value is
// `NotAcceptable`.
RuleAnswer GetTextCapacity(Entity entity, uint32_t* capacity) {
    if (!entity.text()) return WrongKind;
    *capacity = static_cast<uint32_t>(entity.text()->capacity());
    return Done;
}

// --- States. What is hidden is also disabled, and cannot be enabled until it is shown again.

enum class State { Enable, Disable, Show, Hide };

// A request that the state of the item rules out, such as enabling a hidden item or showing an
// unsupported one, is dropped without notice; `SetState` answers `Done` all the same.
void Apply(State state, CmSvItem& item) {
    switch (state) {
    case State::Enable:
        if (item.visible()) item.SetEnabled(true);
        break;
    case State::Disable: item.SetEnabled(false); break;
    case State::Show:
        if (item.supported()) item.SetVisible(true);
        break;
    case State::Hide:
        // Disabling comes before hiding, while the item is still visible. An item that is hidden
        // already is not disabled a second time.
        if (item.visible()) item.SetEnabled(false);
        item.SetVisible(false);
        break;
    }
}

// Does for one row what the overload above does for an item, except that `ruleControlled` guards
// every state here, while an item's `supported` guards only showing.
void Apply(State state, CmSvMulti& owner, const OptionRow& row) {
    if (!row.ruleControlled) return;
    switch (state) {
    case State::Enable:
        if (row.shown) owner.SetOptionEnabled(row, true);
        break;
    case State::Disable: owner.SetOptionEnabled(row, false); break;
    case State::Show: owner.SetOptionShown(row, true); break;
    case State::Hide:
        if (row.shown) owner.SetOptionEnabled(row, false);
        owner.SetOptionShown(row, false);
        break;
    }
}

// An item takes the state itself; an element passes it on to its row in the owner. The row is
// looked up at each call, because the rows may have been rebuilt since the last, and an element
// whose row is gone answers `NotAcceptable`.
template <State state>
RuleAnswer SetState(Entity entity) {
    if (!entity.hasControl()) return LacksPart;
    if (entity.item) {
        Apply(state, *entity.item);
        return Done;
    }
    const OptionRow* row = entity.element->row();
    if (!row) return NotAcceptable;
    Apply(state, entity.element->owner(), *row);
    return Done;
}

// Being read-only means nothing for a single option.
template <bool readOnly>
RuleAnswer SetReadOnly(Entity entity) {
    // An element passes this test and then answers `Done` with nothing changed, so a rule may name
    // an option here without getting an error.
    if (!entity.hasControl()) return LacksPart;
    if (entity.item) entity.item->SetReadOnly(readOnly);
    return Done;
}

RuleAnswer MakeUnsupported(Entity entity, uint32_t /*unused*/) {
    if (entity.item) {
        entity.item->MakeUnsupported();
        return Done;
    }
    OptionRow* row = entity.element->row();
    if (!row) return NotAcceptable;
    // The row must be hidden before the flag is cleared, because `Apply` ignores a row that is not
    // `ruleControlled`. Afterwards that same test makes later requests to show or enable the row
    // do nothing.
    Apply(State::Hide, entity.element->owner(), *row);
    row->ruleControlled = false;
    return Done;
}

RuleAnswer HasControl(Entity entity, uint32_t* answer) {
    *answer = entity.hasControl();
    return Done;
}

// --- Options

template <class Action>
RuleAnswer WithOption(Entity entity, const char* keyword, Action action) {
    // The action runs only when the keyword names a row. When it does not, the outputs that the
    // action would have written stay as the caller left them.
    if (!entity.choice()) return WrongKind;
    const OptionRow* row = entity.choice()->findByKeyword(WordOf(keyword));
    if (!row) return NotAcceptable;
    action(*row);
    return Done;
}

// Uses the same `Apply` as an element does, so hiding an option by its keyword and hiding it
// through its own id have the same effect on the row.
template <State state>
RuleAnswer SetOptionState(Entity entity, const char* keyword) {
    return WithOption(entity, keyword, [&](const OptionRow& row) { Apply(state, *entity.choice(), row); });
}

// The flag is a pointer to a member of the row, so one body serves both questions. The answer is
// written as 1 or 0.
template <bool OptionRow::* flag>
RuleAnswer GetOptionFlag(Entity entity, const char* keyword, uint32_t* answer) {
    return WithOption(entity, keyword, [&](const OptionRow& row) { *answer = row.*flag; });
}

RuleAnswer CountElements(Entity entity, const char* enabledFilter, const char* shownFilter, uint32_t* count) {
    // A null filter lets every row through. Otherwise the filter must be the word for the row's
    // flag: of five rows with three enabled, the word for on as `enabledFilter` and no
    // `shownFilter` give 3.
    const auto passes = [](const char* filter, bool flag) {
        return !filter || WordOf(filter) == CmSvOnOff::AtomOf(flag);
    };
    // A filter that matches neither state of a flag is a wrong word. It is refused, since counting
    // with it would give 0 and look like a real result.
    const auto isValid = [&](const char* filter) { return passes(filter, true) || passes(filter, false); };

    if (!entity.choice()) return WrongKind;
    const auto rows = entity.choice()->options();
    if (rows.empty() || !isValid(enabledFilter) || !isValid(shownFilter)) return NotAcceptable;
    *count = static_cast<uint32_t>(std::ranges::count_if(rows, [&](const OptionRow& row) {
        return passes(enabledFilter, row.enabled) && passes(shownFilter, row.shown);
    }));
    return Done;
}

// The order of the rows decides which is the top one. When no row is offered, the answer is
// `NotAcceptable` and `keyword` is not written.
RuleAnswer GetTopEnabledElement(Entity entity, const char** keyword) {
    if (!entity.choice()) return WrongKind;
    const auto rows = entity.choice()->options();
    const auto row = std::ranges::find_if(rows, &OptionRow::offered);
    if (row == rows.end()) return NotAcceptable;
    *keyword = row->keyword.c_str();
    return Done;
}

// --- Actions and tables

RuleAnswer RunActionWithResult(Entity entity, uint32_t count, const char* const* words, TaggedValue* result) {
    // Actions belong to items, so an element is turned away here, before `item` is used.
    if (!entity.item) return LacksPart;
    if (!entity.item->DoAction(RuleAction({words, count}), *result)) return NotAcceptable;
    // What `DoAction` returns says whether the action was accepted, so whether to queue the item
    // is asked of the item itself.
    return entity.QueueIf(entity.item->changed());
}

RuleAnswer RunAction(Entity entity, uint32_t count, const char* const* words) {
    TaggedValue dropped;
    return RunActionWithResult(entity, count, words, &dropped);
}

// A table keeps the keyword of each row in 31 characters, so a longer row is known by its first 31 and a longer
// question finds none.
const OptionRow* FindTableRow(const CmSvMulti& table, const char* keyword) {
    constexpr size_t kLongestRowKey = 31;
    if (!keyword || std::string_view(keyword).size() > kLongestRowKey) return nullptr;
    const auto rows = table.options();
    // With a keyword of 40 characters, a question made of its first 31 finds the row, and one of
    // 32 characters has been refused above. Rows that agree in their first 31 characters cannot be
    // told apart; the first is found.
    const auto row = std::ranges::find_if(
        rows, [&](const OptionRow& candidate) { return candidate.keyword.substr(0, kLongestRowKey) == keyword; });
    return row == rows.end() ? nullptr : &*row;
}

// Tells two failures apart: a setting without second keys has no table and answers `LacksPart`,
// while a table without a key of this name answers `NoSuchSetting`. The action may rely on the
// entity being a choice.
template <class Action>
RuleAnswer WithSecondKey(Entity entity, const char* name, Action action) {
    if (!entity.choice() || entity.item->descriptor().secondKeys.empty()) return LacksPart;
    const auto keys = entity.item->descriptor().secondKeys;
    const auto key = std::ranges::find(keys, WordOf(name), [](const CmSvSecondKey& key) { return WordOf(key.name); });
    return key == keys.end() ? NoSuchSetting : action(*key);
}

// The kind belongs to the key and is the same for all rows, so the row is not looked at, not even
// to see whether it exists.
RuleAnswer GetSecondKeyKind(Entity entity, const char* /*row*/, const char* name, SettingKind* kind) {
    return WithSecondKey(entity, name, [&](const CmSvSecondKey& key) {
        *kind = key.kind;
        return Done;
    });
}

// A missing key or row is `NoSuchSetting`; a row that exists but has no answer for the key is
// `NotAcceptable`. `value` is written only on success.
RuleAnswer GetTableValue(Entity entity, const char* keyword, const char* name, TaggedValue* value) {
    return WithSecondKey(entity, name, [&](const CmSvSecondKey& key) {
        const OptionRow* row = FindTableRow(*entity.choice(), keyword);
        if (!row) return NoSuchSetting;
        const auto answer = key.answer(*entity.item, *row);
        if (!answer) return NotAcceptable;
        *value = *answer;
        return Done;
    });
}

// The tables describe the device, so the rules cannot write them.
RuleAnswer SetTableValue(Entity entity, const char* keyword, const char* name, const TaggedValue* /*value*/) {
    return WithSecondKey(entity, name, [&](const CmSvSecondKey&) {
        // Both answers refuse the write; they differ so that the rules can tell a row that exists
        // from one that does not.
        return FindTableRow(*entity.choice(), keyword) ? NotAcceptable : NoSuchSetting;
    });
}

// --- The tables

/// Turns a service into a slot of the table by id.
template <auto service>
struct ById;

// The argument types are deduced from the service's own signature, so `Call` gets the host, the id
// and then exactly those arguments. A service whose parameters do not match its slot fails to
// compile.
template <class... Arguments, RuleAnswer (*service)(Entity, Arguments...)>
struct ById<service> {
    static int32_t Call(void* host, uint32_t id, Arguments... arguments) {
        RuleBridge& bridge = *static_cast<RuleBridge*>(host);
        CmSvItem* found = bridge.manager().FindItem(SettingId{id});
        if (!found) return std::to_underlying(NoSuchSetting);
        CmSvGUI* element = CmSvGUI::Of(found);
        // `FindItem` gives elements as items too. Leaving `item` null for them is what keeps
        // exactly one of the two pointers set, on which the services depend.
        return std::to_underlying(service({bridge, element ? nullptr : found, element}, arguments...));
    }
};

template <auto service>
constexpr auto kById = &ById<service>::Call;

/// The same for the slots that the engine calls with one more word, which is always zero.
template <auto service, class Output>
int32_t ByIdWithZero(void* host, uint32_t id, Output output, uint32_t /*zero*/) {
    return kById<service>(host, id, output);
}

// No setting is a list that the rules can add to.
template <class... Arguments>
int32_t NoValueList(void* host, uint32_t id, Arguments...) {
    // The further arguments are ignored; only whether the id exists decides between the two
    // answers.
    const bool exists = static_cast<RuleBridge*>(host)->manager().FindItem(SettingId{id});
    return std::to_underlying(exists ? LacksPart : NoSuchSetting);
}

// Stands outside `ById` because its success is not `Done` but 1 for changed and 0 for unchanged.
// The refusals are negative, so they cannot be mistaken for either.
int32_t IsChanged(void* host, uint32_t id) {
    const CmSvItem* item = static_cast<RuleBridge*>(host)->manager().FindItem(SettingId{id});
    if (!item) return std::to_underlying(NoSuchSetting);
    // Neither an option nor a question has a value that could change.
    const bool hasValue = item->kind() != SettingKind::Capability && item->kind() != SettingKind::Element;
    return hasValue ? item->changed() : std::to_underlying(LacksPart);
}

// Designated initializers must follow the order in which the table declares its members, so a new
// slot goes in at its declared place.
constexpr rules::QvxHandlerTableById kByIdTable{
    .values = {.getKind = kById<GetKind>,
               .getValueAtom = kById<GetAtom<Version::Current>>,
               .getDefaultAtom = ByIdWithZero<GetAtom<Version::Default>>,
               .getOriginalAtom = ByIdWithZero<GetAtom<Version::Original>>,
               .setValueAtom = kById<SetValueAtom>,
               .getValueNumber = kById<GetNumber<Version::Current>>,
               .getDefaultNumber = ByIdWithZero<GetNumber<Version::Default>>,
               .getOriginalNumber = ByIdWithZero<GetNumber<Version::Original>>,
               .setValueNumber = kById<SetValueNumber>,
               .getOptionTable = kById<GetOptionTable>,
               .getNumericRange = kById<GetNumericRange>,
               .getTextCapacity = kById<GetTextCapacity>},
    .control = {.enable = kById<SetState<State::Enable>>,
                .disable = kById<SetState<State::Disable>>,
                .show = kById<SetState<State::Show>>,
                .hide = kById<SetState<State::Hide>>,
                .setReadOnly = kById<SetReadOnly<true>>,
                .setWritable = kById<SetReadOnly<false>>},
    .elements = {.hideElement = kById<SetOptionState<State::Hide>>,
                 .showElement = kById<SetOptionState<State::Show>>,
                 .disableElement = kById<SetOptionState<State::Disable>>,
                 .enableElement = kById<SetOptionState<State::Enable>>},
    .items = {.countElements = kById<CountElements>,
              .isElementShown = kById<GetOptionFlag<&OptionRow::shown>>,
              .isElementEnabled = kById<GetOptionFlag<&OptionRow::enabled>>,
              .getTopEnabledElement = kById<GetTopEnabledElement>,
              .hasControl = kById<HasControl>,
              .runAction = kById<RunAction>,
              .runActionWithResult = kById<RunActionWithResult>,
              .getSecondKeyKind = kById<GetSecondKeyKind>,
              .getTableValue = kById<GetTableValue>,
              .setTableValue = kById<SetTableValue>,
              .addListValue = NoValueList,
              .getListIndex = NoValueList,
              .insertListValue = NoValueList,
              .deleteListValue = NoValueList},
    .status = {.isChanged = IsChanged, .makeUnsupported = kById<MakeUnsupported>},
};

// A silent manager shows nothing, yet the answer is still `Done`, so the rules run on in the same
// way with or without the message.
int32_t ShowRuleMessage(void* host, int32_t message) {
    const CmSvConflict& manager = static_cast<RuleBridge*>(host)->manager();
    if (!manager.isSilent()) ShowMessage(manager.context(), manager.currentDialog(), static_cast<MessageId>(message));
    return std::to_underlying(Done);
}

int32_t IsSdkMode(void* host) {
    return static_cast<RuleBridge*>(host)->manager().withoutDialogs();
}

// Only the name of the root is compared, in exact upper case. The path is not used and no key is
// opened, so `Done` says nothing about whether the key exists.
int32_t RegistoryCheck(void* /*host*/, const char* root, const char* /*path*/) {
    const bool known = WordOf(root) == "HKEY_CURRENT_USER" || WordOf(root) == "HKEY_LOCAL_MACHINE";
    return std::to_underlying(known ? Done : NotAcceptable);
}

// A slot that is left empty counts as having answered NoSuchSetting, except for `isChanged`.
constexpr rules::QvxHandlerTableByName kByNameTable{
    .showMessage = ShowRuleMessage,
    .traceOutput = [](void*, const char*) { return 0; },
    .isFolverinMode = [](void*) { return 1; },
    .isSdkMode = IsSdkMode,
    .findWindow = [](void*, const char*) { return std::to_underlying(NotAcceptable); },
    .registoryCheck = RegistoryCheck,
    .status = {.isChanged = [](void*, const char*) { return std::to_underlying(NoSuchSetting); }},
};

}  // namespace

// The table is a constant of static storage, so the engine may keep the reference for as long as
// the module is loaded.
const rules::QvxHandlerTableByName& HandlersByName() {
    return kByNameTable;
}

const rules::QvxHandlerTableById& HandlersById() {
    return kByIdTable;
}

}  // namespace velmo
