/*
 * Lets rules read and change settings: their values, table cells, control states and the reasons
 * attached to names. Values go through the engine's value functions, while control states are
 * flags on the setting's record and reasons are terms held by a Name. Several changes are also
 * registered with `call.engine.query`, so that the running query knows which settings they
 * touched. Small helpers turn arguments into a record or a name and give null for a wrong shape,
 * which the callers turn into Failure.
 */
#include "rules/builtins/BuiltinCall.h"
#include "rules/builtins/Builtins.h"
#include "rules/run/Results.h"
#include "rules/run/Values.h"

namespace velmo::rules::builtin {
namespace {

using enum CallResult;

// The kind of the setting decides whether the host is asked for a number or a text; a setting of
// unknown kind fails without asking for a value.
CallResult AnswerEarlierValue(BuiltinCall& call, ValueTime time) {
    FunctorRecord* setting = call.setting(0);
    if (!setting) return Failure;
    const ValueKind kind = ValueKindOf(call.engine, *setting);
    if (kind == ValueKind::Unknown) return Failure;
    if (kind == ValueKind::Numeric) return call.AnswerNumber(1, call.engine.host.Number(*setting, time));
    return call.AnswerAtom(1, call.engine.host.Text(*setting, time));
}

/// The property that the arguments (Table, Row, Property, ...) name, if all three are atoms.
FunctorRecord* PropertyOf(BuiltinCall& call) {
    if (!call.atom(0) || !call.atom(1) || !call.atom(2)) return nullptr;
    // The property is a one-argument functor based on the table's setting. The row is checked here
    // but is not part of the record, so callers pass it separately.
    return &call.engine.symbols.Functor(*call.atom(2), 1, call.setting(0));
}

/// For the arguments (Name, Arity, State): sets `flag` if State is `setWhen`, else clears it. The host is told when the
/// query ends.
CallResult SetControlState(BuiltinCall& call, FunctorFlag flag, bool setWhen) {
    const auto arity = call.integer(1);
    const auto state = call.onOff(2);
    if (!call.atom(0) || !arity || *arity < 0 || !state) return Failure;
    // Well-formed goals that do not concern a one-argument setting succeed without effect, whereas
    // malformed ones have already failed.
    if (arity != 1) return Success;

    FunctorRecord& setting = *call.setting(0);
    if (setting.isSystem() || setting.isLocal() || !call.engine.host.HasControl(setting)) return Success;
    call.engine.query.Mark(setting, FunctorFlag::ReportState);
    // Enable passes `setWhen` false with the Disabled flag: ON gives true == false and clears the
    // flag, OFF sets it. ReadOnly passes true, so there ON sets the flag.
    setting.flags.Assign(flag, *state == setWhen);
    call.engine.query.AddChanged(setting);
    return Success;
}

/// The name in the arguments (Name, Kind, ...), if both are spelt properly. Kind means nothing.
Name* ReasonOwner(const BuiltinCall& call) {
    return call.written(1)->isInteger() ? call.writtenAtom(0) : nullptr;
}

/// The name of the option in the arguments (Setting, Element, ...), made as the host's QVX_getReasonElement makes it.
Name* ElementReasonOwner(const BuiltinCall& call) {
    const Name* setting = call.writtenAtom(0);
    const Name* element = call.writtenAtom(1);
    if (!setting || !element) return nullptr;
    // Both parts are cut separately before they are joined, so names that differ only beyond the
    // limit share one reason.
    return &call.engine.symbols.ElementName(setting->text.substr(0, kMaxSettingNameLength),
                                            element->text.substr(0, kMaxSettingNameLength));
}

// A null owner or reason is accepted and fails here, so callers can pass on their lookups
// untested. A new reason replaces the one the name held.
CallResult FileReason(BuiltinCall& call, Name* owner, const Term* reason) {
    if (!owner || !reason || !reason->isAtomic()) return Failure;
    call.engine.query.Mark(call.engine.symbols.Setting(*owner), FunctorFlag::KeepReason);
    owner->reason = reason;
    return Success;
}

const Term* ReasonOf(const Name* owner) {
    return owner ? owner->reason : nullptr;
}

}  // namespace

CallResult Status(BuiltinCall& call) {
    FunctorRecord* setting = call.setting(0);
    return setting ? call.Answer(1, ValueInQuery(call.engine, *setting, call.results)) : Failure;
}

CallResult SetStatus(BuiltinCall& call) {
    FunctorRecord* setting = call.setting(0);
    const Term& value = *call.resolved(1);
    // The query records the value only after SetCurrentValue has accepted it, so a refused value
    // leaves no record there.
    if (!setting || !SetCurrentValue(call.engine, *setting, value)) return Failure;
    call.engine.query.SetValue(*setting, &value);
    return Success;
}

CallResult IsAllowed(BuiltinCall& call) {
    FunctorRecord* setting = call.setting(0);
    return ResultOf(setting && IsAllowedValue(call.engine, *setting, *call.resolved(1)));
}

CallResult InitialStatus(BuiltinCall& call) {
    return AnswerEarlierValue(call, ValueTime::Initial);
}

CallResult PreviousStatus(BuiltinCall& call) {
    return AnswerEarlierValue(call, ValueTime::Previous);
}

CallResult CellStatus(BuiltinCall& call) {
    FunctorRecord* property = PropertyOf(call);
    return property ? call.Answer(3, CellValueInQuery(call.engine, *property, *call.atom(1), call.results)) : Failure;
}

CallResult SetCellStatus(BuiltinCall& call) {
    FunctorRecord* property = PropertyOf(call);
    // The value of a cell must be an atom; an integer fails before SetPropertyValue is reached.
    return ResultOf(property && call.atom(3) &&
                    SetPropertyValue(call.engine, *property, *call.atom(1), *call.resolved(3)));
}

CallResult Enable(BuiltinCall& call) {
    return SetControlState(call, FunctorFlag::Disabled, false);
}

CallResult Show(BuiltinCall& call) {
    return SetControlState(call, FunctorFlag::Hidden, false);
}

CallResult ReadOnly(BuiltinCall& call) {
    return SetControlState(call, FunctorFlag::ReadOnly, true);
}

CallResult Unsupported(BuiltinCall& call) {
    const FunctorRecord* setting = call.setting(0);
    const auto state = call.onOff(2);
    // An arity other than 1 fails here, unlike in SetControlState, where it succeeds without
    // effect.
    if (!setting || call.integer(1) != 1 || !state) return Failure;
    call.engine.host.MarkUnsupported(*setting, *state);
    return Success;
}

CallResult ForcePropagation(BuiltinCall& call) {
    const auto state = call.onOff(1);
    if (!call.atom(0) || !state) return Failure;
    // The flag is changed directly on the record, without marking the setting in the query as
    // SetControlState does.
    call.setting(0)->flags.Assign(FunctorFlag::BeingChecked, *state);
    return Success;
}

CallResult Reason(BuiltinCall& call) {
    return call.Answer(2, ReasonOf(ReasonOwner(call)));
}

CallResult SetReason(BuiltinCall& call) {
    return FileReason(call, ReasonOwner(call), call.resolved(2).term);
}

CallResult CopyReason(BuiltinCall& call) {
    // Argument 0 receives the reason of argument 1. If the source has none, the goal fails and the
    // receiver keeps its own reason.
    return FileReason(call, call.writtenAtom(0), ReasonOf(call.writtenAtom(1)));
}

CallResult ElementReason(BuiltinCall& call) {
    return call.Answer(2, ReasonOf(ElementReasonOwner(call)));
}

CallResult SetElementReason(BuiltinCall& call) {
    return FileReason(call, ElementReasonOwner(call), call.resolved(2).term);
}

}  // namespace velmo::rules::builtin
