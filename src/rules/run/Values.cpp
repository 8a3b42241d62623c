/*
 * Moves values between the terms that rules work with and the places that hold them: the host for
 * settings and table cells, the predicate record for local predicates. Reads turn host text and
 * numbers into shared terms, so later code can compare values by address. Writes go out directly
 * through SetCurrentValue and SetPropertyValue, or after a query through CommitPredicateValue,
 * which stores what the query bound and answers whether that counts as a change. In a batch the
 * Done flag keeps a committed setting from being written again.
 */
#include "rules/run/Values.h"

#include <algorithm>
#include <cstring>

#include "rules/load/Lexer.h"

namespace velmo::rules {
namespace {

bool IsDoneInBatch(const Engine& engine, const FunctorRecord& predicate) {
    return engine.inBatch && predicate.has(FunctorFlag::Done);
}

const Term* AtomOf(Symbols& symbols, const char* text) {
    return text ? &symbols.Atom(text) : nullptr;
}

// A keyword that reads as a number becomes an integer term, so rules can compare it with numbers;
// other keywords become atoms.
const Term* ValueOfKeyword(Symbols& symbols, const char* keyword) {
    if (!keyword) return nullptr;
    const std::optional<int32_t> number = NumberOfKeyword(keyword);
    return number ? &symbols.Integer(*number) : &symbols.Atom(keyword);
}

// Text becomes an atom here even if it looks like a number. Kinds without a case give null.
const Term* ValueOf(Symbols& symbols, TaggedValue tagged) {
    switch (tagged.kind) {
    case ValueKind::OnOff: return &symbols.OnOff(tagged.isOn());
    case ValueKind::Numeric: return &symbols.Integer(tagged.number());
    case ValueKind::Enumerated:
    case ValueKind::String: return AtomOf(symbols, tagged.text());
    default: return nullptr;
    }
}

// The two unchanged outcomes are kept apart because CommitSettingValue can count SameText as a
// change, but never SameNumber.
enum class Write { SameNumber, SameText, Written, Refused };

// Expects an atomic value: atoms are compared and written as text, anything else as a number.
Write WriteToHost(Engine& engine, FunctorRecord& setting, const Term& value) {
    const Host& host = engine.host;
    if (value.isAtom()) {
        const char* text = host.Text(setting);
        if (text && value.name->text == text) return Write::SameText;
        return host.SetText(setting, value.name->c_str()) ? Write::Written : Write::Refused;
    }
    // Suppose the current option has the keyword 5 and the stored code 2. A value of 5 differs
    // from the number 2, but it is the very term that the keyword was read as, so SameText is
    // returned and the option with code 5 is not selected by mistake.
    if (host.Number(setting) == value.value) return Write::SameNumber;
    // The host takes a number for an option's stored code first, so writing back the number that the current keyword
    // was read as could select another option.
    if (GetCurrentValue(engine, setting) == &value) return Write::SameText;
    return host.SetNumber(setting, value.value) ? Write::Written : Write::Refused;
}

// Needs a non-null value, which CommitPredicateValue checks. Unchanged text still counts when the
// host reports the setting as changed; a refused write does not, and leaves Done unset.
bool CommitSettingValue(Engine& engine, FunctorRecord& setting) {
    if (!setting.value->isAtomic()) return false;
    const Write outcome = WriteToHost(engine, setting, *setting.value);
    if (outcome != Write::Written && !(outcome == Write::SameText && engine.host.IsChanged(setting))) return false;
    setting.flags.Set(FunctorFlag::Done);
    return true;
}

bool CommitLocalValue(Engine& engine, FunctorRecord& variable) {
    const Term* previous = std::exchange(variable.keptValue, variable.value);
    // A first value always counts as a change, and Done stays unset.
    if (!previous) return true;
    // ValueInQuery has already stored an evaluated value as the kept one, so the comparison below
    // would find no difference. The flag makes it count as a change once.
    if (!engine.inBatch && variable.has(FunctorFlag::ValueEvaluated)) {
        variable.flags.Clear(FunctorFlag::ValueEvaluated);
        return true;
    }
    // Equal addresses prove an atomic value unchanged; a list or other compound value counts as
    // changed even when it is the same term.
    if (previous == variable.value && previous->isAtomic()) return false;
    variable.flags.Set(FunctorFlag::Done);
    return true;
}

bool CommitLocalRows(FunctorRecord& property) {
    bool changed = false;
    for (PropertyRow& row : property.rows) {
        if (!row.value || row.value == row.keptValue) continue;
        // A row's first value counts as a change for the caller but is not marked as written;
        // replacing an earlier value is.
        row.written = row.keptValue != nullptr;
        row.keptValue = row.value;
        changed = true;
    }
    return changed;
}

/// What has to be written for a cell of `kind` that holds `cell` to hold `value`; nothing if it does already, or
/// cannot.
std::optional<TaggedValue> CellUpdate(ValueKind kind, TaggedValue cell, const Term& value) {
    if (kind == ValueKind::Numeric && value.isInteger() && cell.number() != value.value) {
        return TaggedValue::Number(value.value);
    }
    if (kind == ValueKind::String && value.isAtom() && cell.text() && value.name->text != cell.text()) {
        return TaggedValue::Text(value.name->c_str());
    }
    if (kind == ValueKind::OnOff && value.isAtom()) {
        // A cell that does not hold the value gets the opposite of its present state: a cell of 1
        // asked to be Off yields OnOff(false).
        const bool holdsIt = (cell.number() == 1 && value.is(Word::On)) || (cell.number() == 0 && value.is(Word::Off));
        if (!holdsIt) return TaggedValue::OnOff(cell.number() == 0);
    }
    return std::nullopt;
}

// Each step needs the one before it: a known kind, then a readable cell, then a real difference.
// `written` ends up true only if the host accepted the new content.
bool CommitPropertyRow(const Host& host, const FunctorRecord& property, PropertyRow& row) {
    if (!row.value) return false;
    const auto kind = host.CellKind(property, *row.row);
    const auto cell = kind ? host.Cell(property, *row.row) : std::nullopt;
    const auto update = cell ? CellUpdate(*kind, *cell, *row.value) : std::nullopt;
    row.written = update && host.SetCell(property, *row.row, *update);
    return row.written;
}

bool CommitHostRows(Engine& engine, FunctorRecord& property) {
    // Set before anything is tried, so a batch handles a table once even if no cell changes.
    property.flags.Set(FunctorFlag::Done);
    if (!engine.host.Kind(property)) return false;
    bool changed = false;
    // The |= keeps going after the first change, so all rows are committed.
    for (PropertyRow& row : property.rows) changed |= CommitPropertyRow(engine.host, property, row);
    return changed;
}

/// The term for the text that the host answers for a value of `kind`. The rules read a setting's value again and again,
/// mostly unchanged, and the same text always stands for the same term, since names, atoms and numbers last as long as
/// the engine; so the record keeps the latest text with its term, and a text that is still the same is only compared.
const Term* TermOfHostText(Engine& engine, FunctorRecord& predicate, ValueKind kind, const char* text) {
    if (!text) return nullptr;
    // The kind belongs to the comparison, because the same text can stand for an atom in a string
    // setting and for an integer as a keyword.
    if (predicate.hostValue && predicate.hostValueKind == kind && std::strcmp(predicate.hostText.c_str(), text) == 0) {
        return predicate.hostValue;
    }
    const Term* value = kind == ValueKind::String ? AtomOf(engine.symbols, text) : ValueOfKeyword(engine.symbols, text);
    predicate.hostText = text;
    predicate.hostValue = value;
    predicate.hostValueKind = kind;
    return value;
}

}  // namespace

ValueKind ValueKindOf(Engine& engine, FunctorRecord& setting) {
    // The kind is asked for once and then kept; while the host gives none, it stays Unknown and
    // the next call asks again.
    if (setting.valueKind == ValueKind::Unknown) {
        setting.valueKind = engine.host.Kind(setting).value_or(ValueKind::Unknown);
    }
    return setting.valueKind;
}

// Reads what is stored, not what the running query has bound in `predicate.value`. Null means that
// there is no value yet or that the host gives none.
const Term* GetCurrentValue(Engine& engine, FunctorRecord& predicate) {
    if (predicate.isLocal()) return predicate.keptValue;
    const ValueKind kind = ValueKindOf(engine, predicate);
    switch (kind) {
    case ValueKind::OnOff:
    case ValueKind::Enumerated:
    case ValueKind::String: return TermOfHostText(engine, predicate, kind, engine.host.Text(predicate));
    case ValueKind::Numeric: {
        const auto number = engine.host.Number(predicate);
        return number ? &engine.symbols.Integer(*number) : nullptr;
    }
    default: return nullptr;
    }
}

// A setting that already holds the value also answers true. False means a non-atomic value, a
// setting done in this batch, or a refusal by the host.
bool SetCurrentValue(Engine& engine, FunctorRecord& predicate, const Term& value) {
    if (!value.isAtomic()) return false;
    if (predicate.isLocal()) {
        predicate.keptValue = &value;
        return true;
    }
    return !IsDoneInBatch(engine, predicate) && WriteToHost(engine, predicate, value) != Write::Refused;
}

bool IsAllowedValue(Engine& engine, FunctorRecord& setting, const Term& value) {
    if (setting.isLocal() || !value.isAtomic()) return false;
    if (value.isInteger() && ValueKindOf(engine, setting) != ValueKind::Enumerated) {
        // The field can be read directly because ValueKindOf has just filled it in. Both limits
        // are included: with a range of 0 to 100, 100 is allowed and 101 is not. An integer for a
        // setting that is neither numeric nor enumerated has no range and is turned down.
        const auto range = setting.valueKind == ValueKind::Numeric ? engine.host.Range(setting) : std::nullopt;
        return range && value.value >= range->minimum && value.value <= range->maximum;
    }
    const auto options = engine.host.Options(setting);
    return options && std::ranges::any_of(*options, [&](const OptionRow& option) {
               // For an enumerated setting an integer is matched against the stored codes, and an
               // atom against the keywords.
               if (value.isInteger()) return static_cast<int32_t>(option.recordValue) == value.value;
               return option.keyword && value.name->text == option.keyword;
           });
}

const Term* GetPropertyValue(Engine& engine, FunctorRecord& property, Name& row) {
    if (property.isLocal()) return property.Row(row).keptValue;

    const auto kind = engine.host.CellKind(property, row);
    // Relies on the order of ValueKind, in which the usable kinds lie between OnOff and String.
    if (!kind || *kind < ValueKind::OnOff || *kind > ValueKind::String) return nullptr;
    const auto cell = engine.host.Cell(property, row);
    // The cell's own tag must agree with its declared kind on being numeric; otherwise the cell
    // has no value for the rules.
    if (!cell || (kind == ValueKind::Numeric) != (cell->kind == ValueKind::Numeric)) return nullptr;
    return ValueOf(engine.symbols, *cell);
}

bool SetPropertyValue(Engine& engine, FunctorRecord& property, Name& row, const Term& value) {
    if (property.isLocal()) {
        property.Row(row).keptValue = &value;
        return true;
    }
    if (!engine.host.CellKind(property, row) || !value.isAtomic()) return false;

    // The atoms for on and off are sent as a switch state, not as text, whatever the kind of the
    // cell.
    const bool isOnOff = value.is(Word::On) || value.is(Word::Off);
    const TaggedValue cell = value.isInteger() ? TaggedValue::Number(value.value)
                             : isOnOff         ? TaggedValue::OnOff(value.is(Word::On))
                                               : TaggedValue::Text(value.name->c_str());
    return engine.host.SetCell(property, row, cell);
}

bool CommitPredicateValue(Engine& engine, FunctorRecord& predicate) {
    // Local tables come before the batch test, so their rows are committed even when the predicate
    // is marked Done.
    if (predicate.isProperty() && predicate.isLocal()) return CommitLocalRows(predicate);
    if (IsDoneInBatch(engine, predicate)) return false;
    if (predicate.isProperty()) return CommitHostRows(engine, predicate);
    if (!predicate.value) return false;
    return predicate.isLocal() ? CommitLocalValue(engine, predicate) : CommitSettingValue(engine, predicate);
}

const Term* sv_action_out(Engine& engine, FunctorRecord& setting, Host::Texts arguments) {
    const auto result = engine.host.RunActionWithResult(setting, arguments);
    // No result leaves `lastError` as it was; a result of an unusable kind replaces it below,
    // though both return null.
    if (!result) return nullptr;
    if (result->kind == ValueKind::OnOff || result->kind == ValueKind::Numeric || result->kind == ValueKind::String) {
        return ValueOf(engine.symbols, *result);
    }
    engine.lastError = {0, Describe(ErrorCode::UnusableActionResult)};
    return nullptr;
}

}  // namespace velmo::rules
