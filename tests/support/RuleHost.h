/*
 * Runs the rule engine against a host made of plain data, so that a test can set up settings, load
 * rules and look at the effects. RuleHost registers callbacks with the engine, which come back
 * with the host pointer and a setting's id; Serve turns the id into a Setting and the callback
 * reads or changes it. Effects end up in the settings themselves or in the public logs. Settings
 * are added before the rules that use them are exercised, and the functions called come from a
 * RuleApi, linked or loaded.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "rules/Qvx.h"

// Free of Win32, because the native fuzzers use it too.

namespace velmo::test {

/// The engine's functions: those linked into this program, unless replaced by the exports of the DLL.
struct RuleApi {
    // The types are taken from the linked functions, so a replacement must have exactly the same
    // signature.
    decltype(&rules::QVX_init) init = rules::QVX_init;
    decltype(&rules::QVX_finish) finish = rules::QVX_finish;
    decltype(&rules::QVX_SetHandler) setHandler = rules::QVX_SetHandler;
    decltype(&rules::QVX_SetHandlerID) setHandlerId = rules::QVX_SetHandlerID;
    decltype(&rules::QVX_SetID) setId = rules::QVX_SetID;
    decltype(&rules::QVX_main) load = rules::QVX_main;
    decltype(&rules::QVX_compile) compile = rules::QVX_compile;
    decltype(&rules::QVX_PreSetBegin) preSetBegin = rules::QVX_PreSetBegin;
    decltype(&rules::QVX_PreSetByID) preSetById = rules::QVX_PreSetByID;
    decltype(&rules::QVX_PreSetEnd) preSetEnd = rules::QVX_PreSetEnd;
    decltype(&rules::QVX_checkConflictID) checkId = rules::QVX_checkConflictID;
    decltype(&rules::QVX_getReason) getReason = rules::QVX_getReason;
};

/// An engine with a scripted host: a list of settings, numbered from 1 and bound by id.
class RuleHost {
public:
    using Kind = rules::ValueKind;

    struct Setting {
        std::string name;
        uint32_t id;
        Kind kind;
        std::string text;  ///< The value, unless it is numeric.
        int32_t number = 0;
        // The index in this list is also taken as the code by setValueNumber, so the order of the
        // rows matters.
        std::vector<rules::OptionRow> options;  ///< Their stored codes count from 0.
        std::map<std::string, int32_t> cells;   ///< By "row.property".
        bool enabled = true;
        bool shown = true;
        bool readOnly = false;
        bool supported = true;
        bool changedByUser = false;  ///< For a host that tells whether the user changed the value.
    };

    explicit RuleHost(rules::QvxOptionFlags options = rules::kQvxCheckMode | rules::kQvxWin2k, RuleApi api = {})
        : api_(api) {
        // This comes first, because it fills in the handle that the calls below need. The engine
        // also gets this object's address, which it hands to the callbacks.
        api_.init(&handle, this, options);
        // Both tables start zeroed, so a service that is not filled in stays null.
        rules::QvxHandlerTableByName byName{};
        rules::QvxHandlerTableById byId{};
        FillTables(byName, byId);
        api_.setHandler(handle, &byName);
        api_.setHandlerId(handle, &byId);
    }
    // The engine holds the address of this object, so a copy would share the handle, finish it a
    // second time and never receive a callback.
    RuleHost(const RuleHost&) = delete;
    RuleHost& operator=(const RuleHost&) = delete;
    ~RuleHost() { api_.finish(handle); }

    Setting& Add(const std::string& name, Kind kind, const std::string& text = "") {
        // The size is read before the setting is added, so the first id is 1 and the id less one
        // is the index. A deque keeps earlier references valid as it grows, which AddChoice and
        // callers that hold a Setting& rely on.
        Setting& setting = settings.emplace_back(name, static_cast<uint32_t>(settings.size() + 1), kind, text);
        api_.setId(handle, name.c_str(), setting.id);
        return setting;
    }

    /// On/off settings, all off.
    void AddSwitches(std::initializer_list<const char*> names) {
        for (const char* name : names) Add(name, Kind::OnOff, "OFF");
    }

    /// An enumerated setting at its first option, and an element for each option.
    Setting& AddChoice(const std::string& name, std::initializer_list<const char*> keywords) {
        // The list must have at least one keyword, as its first becomes the value.
        Setting& setting = Add(name, Kind::Enumerated, *keywords.begin());
        for (const char* keyword : keywords) {
            // The code is the size before the row is added: 0, 1, 2 and so on. The row keeps the
            // pointer and not the text, so the keyword must live as long as the host; string
            // literals do.
            setting.options.push_back({.keyword = keyword, .recordValue = setting.options.size()});
            // For a choice "Tray" with id 4 and the keywords "A" and "B", "Tray@A" gets id 5 and
            // "Tray@B" id 6.
            Add(name + "@" + keyword, Kind::Element);
        }
        return setting;
    }

    Setting& operator[](std::string_view name) {
        // For an unknown name the index equals the size, and at() throws std::out_of_range.
        return settings.at(std::ranges::find(settings, name, &Setting::name) - settings.begin());
    }

    rules::QvxResult Load(const std::string& source) { return api_.load(handle, source.c_str()); }
    rules::QvxResult Compile(const std::string& path) { return api_.compile(handle, path.c_str()); }

    /// Changes a setting as a user would, and has the engine check it.
    rules::QvxResult Change(Setting& setting, const char* text) {
        // The value is written directly, past the checks in setValueAtom, so a test can also set a
        // text that the engine itself could not.
        setting.text = text;
        return api_.checkId(handle, setting.id);
    }
    rules::QvxResult Change(std::string_view name, const char* text) { return Change((*this)[name], text); }

    void PreSetAll() {
        // The values are announced one by one between begin and end, in the order in which the
        // settings were added.
        api_.preSetBegin(handle);
        for (const Setting& setting : settings) api_.preSetById(handle, setting.id);
        api_.preSetEnd(handle);
    }

    /// The reason, or the negative answer of the engine.
    int32_t Reason(const char* name) const {
        uint32_t reason = 0;
        const rules::QvxResult result = api_.getReason(handle, name, &reason);
        // A reason of 0 or more and a failure share one number, told apart by the sign.
        return result == rules::kQvxOk ? static_cast<int32_t>(reason) : result;
    }

    rules::QvxHandle* handle = nullptr;
    std::deque<Setting> settings;
    std::vector<int32_t> messages;
    // Also takes the "insert(...)", "delete(...)" and "hide(...)" entries of the callbacks, one
    // after another without a separator.
    std::string actions;  ///< "Name(argument argument)" for each.
    // Set by the test beforehand; runActionWithResult hands it to the engine.
    rules::TaggedValue actionResult;
    std::string trace;
    // Counts reads through getValueAtom, including those it refuses, but not reads through
    // getValueNumber.
    size_t valueReads = 0;
    size_t optionTableReads = 0;

private:
    static RuleHost& Of(void* host) { return *static_cast<RuleHost*>(host); }

    /// Makes a callback of a function that takes the setting and answers whether it succeeded.
    template <typename Service, typename... Arguments>
    static void Serve(rules::SettingService<uint32_t, Arguments...>& slot, Service) {
        // The service is passed as a type and created anew in the call, so this lambda captures
        // nothing and can become a plain function pointer. For the same reason, the lambdas given
        // to Serve must not capture.
        slot = [](void* host, uint32_t id, Arguments... arguments) -> int32_t {
            RuleHost& self = Of(host);
            // Id 0 wraps to the largest uint32_t and fails the range test like any id that is too
            // high: with three settings, 3 reaches index 2 and 4 is refused. An unknown id and a
            // service that answers false both give -3.
            return id - 1 < self.settings.size() && Service{}(self, self.settings[id - 1], arguments...) ? 0 : -3;
        };
    }

    // The member and its new value are template arguments, because the lambda may not capture
    // them.
    template <bool Setting::* state, bool value>
    static void ServeState(rules::SettingService<uint32_t>& slot) {
        Serve(slot, [](RuleHost&, Setting& s) { return (s.*state = value, true); });
    }

    // The pointer leads into the setting's own rows, and is null when no keyword matches exactly.
    static const rules::OptionRow* FindOption(const Setting& s, std::string_view keyword) {
        const auto found = std::ranges::find_if(s.options, [&](const auto& row) { return keyword == row.keyword; });
        return found == s.options.end() ? nullptr : &*found;
    }

    bool RunAction(const Setting& s, uint32_t count, const char* const* texts) {
        actions += s.name + "(";
        // The arguments "a" and "b" for the setting "Run" add "Run(a b)"; no arguments add
        // "Run()".
        for (uint32_t i = 0; i < count; ++i) actions += (i > 0 ? " " : "") + std::string(texts[i]);
        actions += ")";
        return true;
    }

    static void FillValueServices(rules::ValueServices<uint32_t>& values) {
        // Here and below, the comma expression fills the out argument first and then gives the
        // answer, true for success.
        Serve(values.getKind, [](RuleHost&, Setting& s, Kind* kind) { return (*kind = s.kind, true); });
        Serve(values.getValueAtom, [](RuleHost& host, Setting& s, const char** text) {
            ++host.valueReads;
            // A numeric setting is refused here and has to be read by getValueNumber. The pointer
            // is good until the setting's text changes.
            return (*text = s.text.c_str(), s.kind != Kind::Numeric);
        });
        // The engine passes 0 after the out argument.
        Serve(values.getDefaultAtom,
              [](RuleHost&, Setting&, const char** text, uint32_t zero) { return (*text = "FIRST", zero == 0); });
        // Each setting has the same original number, 77, whatever its current one.
        Serve(values.getOriginalNumber,
              [](RuleHost&, Setting&, int32_t* number, uint32_t zero) { return (*number = 77, zero == 0); });
        Serve(values.setValueAtom, [](RuleHost&, Setting& s, std::string_view text) {
            // A string takes any text, an on/off setting ON or OFF, and a setting with options one
            // of its keywords. Anything else is refused and leaves the value as it was.
            const bool valid = s.kind == Kind::String || FindOption(s, text) ||
                               (s.kind == Kind::OnOff && (text == "ON" || text == "OFF"));
            if (valid) s.text = text;
            return valid;
        });
        Serve(values.getValueNumber, [](RuleHost&, Setting& s, int32_t* number) {
            const rules::OptionRow* option = FindOption(s, s.text);
            *number = option ? static_cast<int32_t>(option->recordValue) : s.number;
            // A choice at its third option answers 2. An on/off setting without options fails,
            // although the out argument has been written.
            return option || s.kind == Kind::Numeric;
        });
        Serve(values.setValueNumber, [](RuleHost&, Setting& s, int32_t number) {
            if (s.kind == Kind::Numeric) return (s.number = number, true);
            // A negative number becomes a huge size_t and so is no code.
            const bool isCode = static_cast<size_t>(number) < s.options.size();
            // A code wins over a keyword that looks like a number. With the keywords "100" and
            // "200", 1 selects "200" by its place, and 200, being too large for a code, selects it
            // by its name.
            const rules::OptionRow* option = isCode ? &s.options[number] : FindOption(s, std::to_string(number));
            return option && (s.text = option->keyword, true);
        });
        Serve(values.getOptionTable, [](RuleHost& host, Setting& s, uint32_t* count, const rules::OptionRow** rows) {
            ++host.optionTableReads;
            *count = static_cast<uint32_t>(s.options.size());
            // A setting that never got an option has no rows to point to and fails. Otherwise the
            // pointer is good until the options change.
            return (*rows = s.options.data()) != nullptr;
        });
        // The range is 1 to 99 for any setting, but setValueNumber does not hold a value to it.
        Serve(values.getNumericRange,
              [](RuleHost&, Setting&, int32_t* low, int32_t* high) { return (*low = 1, *high = 99, true); });
    }

    static void FillItemServices(rules::ItemServices<uint32_t>& items) {
        Serve(items.hasControl,
              [](RuleHost&, Setting& s, uint32_t* has) { return (*has = s.kind != Kind::Capability, true); });
        Serve(items.countElements, [](RuleHost&, Setting& s, const char* enabled, const char*, uint32_t* count) {
            // The second letter tells ON from OFF, and null counts all rows. With three rows of
            // which one is disabled, null gives 3, ON gives 2 and OFF gives 1. The other filter is
            // ignored.
            const auto passes = [&](const auto& row) { return !enabled || (enabled[1] == 'N') == (row.enabled == 1); };
            return (*count = static_cast<uint32_t>(std::ranges::count_if(s.options, passes)), true);
        });
        Serve(items.isElementShown, [](RuleHost&, Setting& s, const char* keyword, uint32_t* shown) {
            // An unknown keyword fails and leaves the out argument untouched.
            return FindOption(s, keyword) && (*shown = FindOption(s, keyword)->shown, true);
        });
        Serve(items.isElementEnabled, [](RuleHost&, Setting& s, const char* keyword, uint32_t* enabled) {
            return FindOption(s, keyword) && (*enabled = FindOption(s, keyword)->enabled, true);
        });
        Serve(items.getTopEnabledElement, [](RuleHost&, Setting& s, const char** keyword) {
            const auto found =
                std::ranges::find_if(s.options, [](const auto& row) { return row.shown && row.enabled; });
            // The first row in list order that is both shown and enabled; the service fails when
            // there is none.
            return found != s.options.end() && (*keyword = found->keyword);
        });
        Serve(items.getListIndex, [](RuleHost&, Setting& s, const char* keyword, int32_t* index) {
            // A null keyword asks for the place of the current value. Places count from 0.
            const rules::OptionRow* option = FindOption(s, keyword ? keyword : s.text.c_str());
            return option && (*index = static_cast<int32_t>(option - s.options.data()), true);
        });
        // Reports position 5 and adds nothing; the assigned value, not being zero, also serves as
        // the success.
        Serve(items.addListValue, [](RuleHost&, Setting&, int32_t* position) { return (*position = 5); });
        // Insertion is only logged: the options stay as they are, and the engine gets the
        // unchanged current value back. Deletion below works the same way.
        Serve(items.insertListValue, [](RuleHost& host, Setting& s, int32_t at, const char* keyword, const char** now) {
            host.actions += "insert(" + std::to_string(at) + " " + keyword + ")";
            return (*now = s.text.c_str());
        });
        Serve(items.deleteListValue, [](RuleHost& host, Setting& s, const char* keyword, const char** now) {
            host.actions += "delete(" + std::string(keyword) + ")";
            return (*now = s.text.c_str());
        });
        Serve(items.runAction, [](RuleHost& host, Setting& s, uint32_t count, const char* const* texts) {
            return host.RunAction(s, count, texts);
        });
        Serve(items.runActionWithResult, [](RuleHost& host, Setting& s, uint32_t count, auto texts, auto result) {
            // The result is a copy of what the test prepared, given whatever the action and its
            // arguments are.
            return (*result = host.actionResult, host.RunAction(s, count, texts));
        });
        Serve(items.getSecondKeyKind, [](RuleHost&, Setting& s, std::string row, const char* property, Kind* kind) {
            // Succeeds only for a cell that exists. Reading a missing cell through getTableValue
            // creates it as 0, so this answer can change after such a read.
            return (*kind = Kind::OnOff, s.cells.contains(row + "." + property));
        });
        Serve(items.getTableValue, [](RuleHost&, Setting& s, std::string row, const char* property, auto cell) {
            return (*cell = rules::TaggedValue::OnOff(s.cells[row + "." + property]), true);
        });
        Serve(items.setTableValue, [](RuleHost&, Setting& s, std::string row, const char* property, auto cell) {
            // Just the number of the cell is kept, and it is read back as an on/off value.
            return (s.cells[row + "." + property] = cell->number(), true);
        });
    }

    static void FillTables(rules::QvxHandlerTableByName& byName, rules::QvxHandlerTableById& byId) {
        FillValueServices(byId.values);
        FillItemServices(byId.items);
        ServeState<&Setting::enabled, true>(byId.control.enable);
        ServeState<&Setting::enabled, false>(byId.control.disable);
        ServeState<&Setting::shown, true>(byId.control.show);
        ServeState<&Setting::shown, false>(byId.control.hide);
        ServeState<&Setting::readOnly, true>(byId.control.setReadOnly);
        ServeState<&Setting::readOnly, false>(byId.control.setWritable);
        Serve(byId.status.makeUnsupported,
              [](RuleHost&, Setting& s, uint32_t flag) { return (s.supported = !flag, true); });

        // The callbacks by name do not go through Serve, so they give the engine's 0 for success
        // themselves.
        byName.showMessage = [](void* host, int32_t message) { return (Of(host).messages.push_back(message), 0); };
        byName.traceOutput = [](void* host, const char* text) { return (Of(host).trace += text, 0); };
        byName.isFolverinMode = [](void*) { return 1; };
        byName.elements.hideElement = [](void* host, const char* name, const char* keyword) {
            // A null keyword is logged as "*". The element's own shown state does not change.
            return (Of(host).actions += "hide(" + std::string(name) + " " + (keyword ? keyword : "*") + ")", 0);
        };
    }

    // Kept because the destructor still calls finish through it, so a DLL that the pointers lead
    // into must stay loaded until then.
    RuleApi api_;
};

}  // namespace velmo::test
