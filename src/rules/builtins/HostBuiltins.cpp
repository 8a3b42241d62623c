/*
 * Answers goals of the rule language by querying or changing the host through `call.engine.host`.
 * Functions that take arguments check their shape first and fail when it is wrong; then they pass
 * names to the host as C strings and turn its reply into a CallResult or into the answer for a
 * numbered argument. The functions that change elements share one helper and differ in the
 * constant they hand it. Actions first gather their words in a local object, which must outlive
 * the host call because the host gets a view into it.
 */
#include <array>
#include <cstdio>

#include "rules/builtins/BuiltinCall.h"
#include "rules/builtins/Builtins.h"
#include "rules/run/Values.h"

namespace velmo::rules::builtin {
namespace {

using enum CallResult;

// Items of the list belong to the frame of the argument, so they are resolved there before use. Of
// a structure, just the name reaches the host, whatever its arity. An empty list written as the
// whole argument is no list cell, so the call fails.
CallResult ChangeElements(BuiltinCall& call, ElementChange change) {
    const Name* setting = call.writtenAtom(0);
    const TermRef elements = call.written(1);
    if (!setting) return Failure;

    const Host& host = call.engine.host;
    // An anonymous variable in place of the list gives the host a null element name, so no single
    // element is picked out.
    if (elements->is(TermKind::Anonymous)) return ResultOf(host.ChangeElement(change, setting->c_str(), nullptr));
    const auto isRefused = [&](const Term& item) {
        const Term& element = *call.engine.bindings.DerefTerm({item, elements.frame});
        // The empty list that closes a list is not an element and must not count as refused.
        if (element.is(TermKind::EmptyList)) return false;
        return !element.isStructure() || !host.ChangeElement(change, setting->c_str(), element.name->c_str());
    };
    return ResultOf(elements->is(TermKind::ListCell) && !AnyListItem(*elements, isRefused));
}

// The test of argument 0 has to come first, since the setting is dereferenced for the host call. A
// null filter is passed on as null.
CallResult AnswerCount(BuiltinCall& call, size_t index, const char* enabledFilter, const char* shownFilter) {
    if (!call.writtenAtom(0)) return Failure;
    return call.AnswerNumber(index, call.engine.host.CountElements(*call.setting(0), enabledFilter, shownFilter));
}

/// The keyword in argument `index` of a call about the value list in argument 0, if both are atoms.
const char* ListElement(const BuiltinCall& call, size_t index) {
    // A non-null result also tells the caller that argument 0 is an atom, which is why callers
    // dereference `call.setting(0)` without a test of their own.
    return call.atom(0) && call.atom(index) ? call.atom(index)->c_str() : nullptr;
}

/// The texts for the arguments (Setting, List, ...) of an action. Rules give an action a few words, which are kept in
/// the object itself: actions run by the thousand when a whole set of settings is read, and memory from the heap would
/// cost more than the action.
class ActionArguments {
public:
    // Both early exits leave `wellFormed_` false, so an empty list as argument 1 counts as
    // malformed, with `hasCompound_` false too.
    explicit ActionArguments(const BuiltinCall& call) {
        const TermRef list = call.resolved(1);
        if (!call.atom(0) || !list->is(TermKind::ListCell)) return;
        // Room must be made before the first word is stored: growing the vectors later could move
        // the digits that `texts_` already points to.
        MakeRoom(*list);
        wellFormed_ = !AnyListItem(
            *list, [&](const Term& item) { return !Append(*call.engine.bindings.DerefTerm({item, list.frame})); });
    }
    // A copy's `texts_` and `numbers_` would still point into the object it was copied from.
    ActionArguments(const ActionArguments&) = delete;
    ActionArguments& operator=(const ActionArguments&) = delete;

    bool wellFormed() const { return wellFormed_; }
    /// True when what spoils them is a structure with arguments.
    bool hasCompound() const { return hasCompound_; }
    // The view borrows this object's arrays and is valid only while the object lives.
    Host::Texts texts() const { return {texts_, count_}; }

private:
    static constexpr size_t kKeptWords = 8;
    using Digits = std::array<char, 12>;

    /// Every item of the list, and what ends it, may become a word.
    void MakeRoom(const Term& list) {
        size_t words = 0;
        ForEachListItem(list, [&](const Term&) { ++words; });
        // With 8 visited terms the arrays inside the object serve; with 9, both vectors get 9
        // places and both pointers move to them.
        if (words <= kKeptWords) return;
        moreTexts_.resize(words);
        moreNumbers_.resize(words);
        texts_ = moreTexts_.data();
        numbers_ = moreNumbers_.data();
    }

    bool Append(const Term& argument) {
        if (argument.isAtom()) {
            texts_[count_++] = argument.name->c_str();
        } else if (argument.isInteger()) {
            Digits& digits = numbers_[count_];
            // The longest 32-bit value, -2147483648, has 11 characters and with its terminator
            // exactly fills the 12 of Digits.
            std::snprintf(digits.data(), digits.size(), "%d", argument.value);
            texts_[count_++] = digits.data();
        } else {
            // Atoms and integers were handled above. An empty list is accepted without adding a
            // word; whatever else arrives here, such as an unbound variable, spoils the arguments.
            hasCompound_ = argument.isStructure();
            return argument.is(TermKind::EmptyList);
        }
        return true;
    }

    std::array<const char*, kKeptWords> keptTexts_;
    std::array<Digits, kKeptWords> keptNumbers_;
    Vector<const char*> moreTexts_;
    Vector<Digits> moreNumbers_;
    // Both pointers start at the arrays in the object, and MakeRoom redirects them together, so
    // Append needs no case for where the words are kept.
    const char** texts_ = keptTexts_.data();
    Digits* numbers_ = keptNumbers_.data();
    size_t count_ = 0;
    bool hasCompound_ = false;
    bool wellFormed_ = false;
};

}  // namespace

CallResult ShowElements(BuiltinCall& call) {
    return ChangeElements(call, ElementChange::Show);
}

CallResult HideElements(BuiltinCall& call) {
    return ChangeElements(call, ElementChange::Hide);
}

CallResult EnableElements(BuiltinCall& call) {
    return ChangeElements(call, ElementChange::Enable);
}

CallResult DisableElements(BuiltinCall& call) {
    return ChangeElements(call, ElementChange::Disable);
}

// The two filters must be on/off words or anonymous variables. ON and an anonymous variable, for
// example, reach the host as "ON" and null.
CallResult CountElements(BuiltinCall& call) {
    const auto isFilter = [&](size_t i) { return call.onOff(i) || call.resolved(i)->is(TermKind::Anonymous); };
    const auto filter = [&](size_t i) { return call.atom(i) ? call.atom(i)->c_str() : nullptr; };
    return isFilter(1) && isFilter(2) ? AnswerCount(call, 3, filter(1), filter(2)) : Failure;
}

CallResult CountAvailableElements(BuiltinCall& call) {
    return AnswerCount(call, 1, "ON", "ON");
}

// Answers argument 2 with the wanted element itself if it is enabled, else with the host's first
// available element. A wanted element that is not shown fails and gets no substitute.
CallResult TopEnabled(BuiltinCall& call) {
    FunctorRecord* setting = call.setting(0);
    const Term& wanted = *call.resolved(1);
    if (!setting || !wanted.isStructure() || ValueKindOf(call.engine, *setting) != ValueKind::Enumerated)
        return Failure;

    const Host& host = call.engine.host;
    if (host.IsElementShown(*setting, wanted.name->c_str()) != true) return Failure;
    const auto enabled = host.IsElementEnabled(*setting, wanted.name->c_str());
    // No reply about the element is a failure, which differs from the reply that it is disabled.
    if (!enabled) return Failure;
    return *enabled ? call.Answer(2, &wanted) : call.AnswerAtom(2, host.FirstAvailableElement(*setting));
}

CallResult AddElement(BuiltinCall& call) {
    const Host& host = call.engine.host;
    const char* element = ListElement(call, 1);
    // An element that the setting already has is refused, so adding does not create a duplicate.
    if (!element || host.FindElement(*call.setting(0), element)) return Failure;
    const auto position = host.InsertPosition(*call.setting(0));
    // The position is tested for being there, not for its value, so position 0 is usable.
    return position ? call.AnswerAtom(2, host.InsertElement(*call.setting(0), *position, element)) : Failure;
}

CallResult DeleteElement(BuiltinCall& call) {
    const Host& host = call.engine.host;
    const char* element = ListElement(call, 1);
    if (!element || !host.FindElement(*call.setting(0), element)) return Failure;
    return call.AnswerAtom(2, host.DeleteElement(*call.setting(0), element));
}

// Like AddElement, but the rule supplies the position, which goes to the host without a range
// check here.
CallResult InsertElement(BuiltinCall& call) {
    const Host& host = call.engine.host;
    const auto position = call.integer(1);
    const char* element = ListElement(call, 2);
    if (!position || !element || host.FindElement(*call.setting(0), element)) return Failure;
    return call.AnswerAtom(3, host.InsertElement(*call.setting(0), *position, element));
}

CallResult IndexOfElement(BuiltinCall& call) {
    const char* element = ListElement(call, 1);
    return element ? call.AnswerNumber(2, call.engine.host.FindElement(*call.setting(0), element)) : Failure;
}

CallResult IndexOfCurrent(BuiltinCall& call) {
    // A null element name asks the host about the setting's current element instead of a named
    // one.
    return call.atom(0) ? call.AnswerNumber(1, call.engine.host.FindElement(*call.setting(0), nullptr)) : Failure;
}

CallResult Action(BuiltinCall& call) {
    const ActionArguments arguments(call);
    // A list spoiled by a structure with arguments makes the goal succeed without running the
    // action; other malformed arguments fail. ActionWithResult fails in both cases, as it would
    // have no result to answer.
    if (!arguments.wellFormed()) return ResultOf(arguments.hasCompound());
    return ResultOf(call.engine.host.RunAction(*call.setting(0), arguments.texts()));
}

CallResult ActionWithResult(BuiltinCall& call) {
    const ActionArguments arguments(call);
    if (!arguments.wellFormed()) return Failure;
    return call.Answer(2, sv_action_out(call.engine, *call.setting(0), arguments.texts()));
}

CallResult Message(BuiltinCall& call) {
    const auto number = call.integer(0);
    return ResultOf(number && call.engine.host.ShowMessage(*number));
}

CallResult FolverinIs(BuiltinCall& call) {
    const auto state = call.onOff(0);
    // ON needs mode 1 and OFF needs mode 0, so another mode value fails for both words.
    return ResultOf(state && call.engine.host.FolverinMode() == (*state ? 1 : 0));
}

CallResult Folverin(BuiltinCall& call) {
    return ResultOf(call.engine.host.FolverinMode() == 1);
}

CallResult Sdk(BuiltinCall& call) {
    return ResultOf(call.engine.host.IsSdkMode());
}

CallResult WindowExists(BuiltinCall& call) {
    const Name* title = call.atom(0);
    return ResultOf(title && call.engine.host.WindowExists(title->c_str()));
}

CallResult RegistryKeyExists(BuiltinCall& call) {
    const Name* root = call.atom(0);
    const Name* path = call.atom(1);
    return ResultOf(root && path && call.engine.host.RegistryKeyExists(root->c_str(), path->c_str()));
}

}  // namespace velmo::rules::builtin
