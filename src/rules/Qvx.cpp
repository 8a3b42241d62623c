#include "rules/Qvx.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "rules/Engine.h"
#include "rules/image/RuleImage.h"
#include "rules/load/Loader.h"
#include "rules/run/Query.h"

namespace velmo::rules {

struct QvxHandle {
    QvxHandle(void* host, QvxOptionFlags options) : engine(host, options) {}
    static void* operator new(size_t size) { return xmalloc(size); }
    static void operator delete(void* memory) { std::free(memory); }

    Engine engine;
    bool busy = false;  ///< A call is under way, and so this one comes from a callback.

    // Every array handed out stays valid until its free call, however often it was asked for meanwhile.
    Vector<Vector<QvxOrderEntry>> orderArrays;
    Vector<Vector<QvxValueEntry>> valueArrays;
    Region valueTexts;
};

namespace {

constexpr QvxOptionFlags kReportedOptions =
    kQvxPrintAddresses | kQvxPrintTyped | kQvxReserved | kQvxCheckMode | kQvxTrace | kQvxDumpFunctors;

/// Runs `work`, and answers `failure` instead of letting any exception reach the caller.
template <typename Work>
QvxResult Guarded(QvxHandle* handle, Work&& work, QvxResult failure = kQvxError) {
    if (!handle || handle->busy) return failure;
    const ScopedValue busy(handle->busy, true);
    Engine& engine = handle->engine;
    try {
        engine.limit.Start();
        return work(engine);
    } catch (const EngineError& error) {
        engine.lastError = {engine.line, error};
    } catch (...) {  // NOLINT(bugprone-empty-catch): running out of memory, here or in a callback, records nothing.
    }
    engine.trace.Discard();
    return failure;
}

/// As Guarded, for the calls that begin a new order list.
template <typename Work>
QvxResult GuardedWithNewOrder(QvxHandle* handle, Work&& work) {
    return Guarded(handle, [&](Engine& engine) {
        engine.order.clear();
        return work(engine);
    });
}

FunctorRecord& SettingNamed(Engine& engine, const char* name) {
    return engine.symbols.Setting(engine.symbols.Intern(HostName(name)));
}

FunctorRecord* FindById(Engine& engine, uint32_t id) {
    const auto found = engine.settingsById.find(id);
    return found == engine.settingsById.end() ? nullptr : found->second;
}

void BindId(Engine& engine, FunctorRecord& setting, uint32_t id) {
    engine.settingsById.try_emplace(id, &setting);
    setting.settingId = id;
}

bool IsConstantName(std::string_view name) {
    const auto isAllowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '_';
    };
    return !name.starts_with('_') && std::ranges::all_of(name, isAllowed);
}

const Term* ConstantOf(Symbols& symbols, const TaggedValue& value) {
    // Callers may fill in only the low half of the kind.
    switch (ValueKind{static_cast<uint16_t>(value.kind)}) {
    case ValueKind::OnOff: return &symbols.OnOff(value.isOn());
    case ValueKind::Numeric: return &symbols.Integer(value.number());
    case ValueKind::String: return value.text() && IsConstantName(value.text()) ? &symbols.Atom(value.text()) : nullptr;
    default: return nullptr;
    }
}

QvxResult PreSetByName(QvxHandle* handle, HostKey key) {
    return GuardedWithNewOrder(handle, [&](Engine& engine) {
        FunctorRecord* setting = engine.symbols.FindSetting(HostName(key.name));
        if (!setting) return PreSetWithoutRules(engine, HostName(key.name), key);

        const bool bindsKey = key.table != HostKey::Table::ByName && !setting->has(FunctorFlag::Done);
        if (bindsKey) BindId(engine, *setting, key.id);
        if (bindsKey && key.table == HostKey::Table::ByEntity) setting->entity = key.entity;
        return PreSet(engine, *setting, bindsKey ? Announce::Yes : Announce::No) ? kQvxOk : kQvxConflict;
    });
}

QvxResult Check(Engine& engine, FunctorRecord* setting) {
    if (!setting) return kQvxUnknownSetting;
    return CheckConflict(engine, *setting) ? kQvxOk : kQvxConflict;
}

QvxResult ReadReason(const Name* owner, uint32_t* reason) {
    if (!owner || !owner->reason || !reason) return kQvxError;
    if (!owner->reason->isInteger()) return kQvxReasonNotInteger;
    *reason = static_cast<uint32_t>(owner->reason->value);
    return kQvxOk;
}

const char* ValueText(Region& texts, const Term* value) {
    if (!value || !value->isAtomic()) return nullptr;
    if (value->isAtom()) return value->name->c_str();
    std::array<char, 16> digits{};
    std::snprintf(digits.data(), digits.size(), "%d", value->value);
    return texts.CopyText(digits.data());
}

/// Ends `entries` with an empty one and hands them out, kept in `arrays`, unless there are none.
template <typename Entry>
QvxResult HandOut(Vector<Vector<Entry>>& arrays, Vector<Entry> entries, const Entry** array) {
    if (entries.empty() || !array) return kQvxError;
    entries.push_back({});
    *array = arrays.emplace_back(std::move(entries)).data();
    return kQvxOk;
}

}  // namespace

QvxResult QVX_init(QvxHandle** handle, void* host, QvxOptionFlags options) try {
    if (!handle) return kQvxError;
    auto created = std::make_unique<QvxHandle>(host, options);
    created->engine.limit.Start();
    SetUpInterpreter(created->engine);
    *handle = created.release();
    return kQvxOk;
} catch (...) {
    return kQvxError;
}

QvxResult QVX_finish(QvxHandle* handle) {
    if (!handle || handle->busy) return kQvxError;
    delete handle;
    return kQvxOk;
}

QvxResult QVX_SetHandler(QvxHandle* handle, const QvxHandlerTableByName* table) {
    if (!handle || !table) return kQvxError;
    handle->engine.host.Install(*table);
    return kQvxOk;
}

QvxResult QVX_SetHandlerID(QvxHandle* handle, const QvxHandlerTableById* table) {
    if (!handle || !table) return kQvxError;
    handle->engine.host.InstallById(*table);
    return kQvxOk;
}

QvxResult QVX_SetHandlerEntity(QvxHandle* handle, const QvxHandlerTableByEntity* table) {
    if (!handle || !table) return kQvxError;
    handle->engine.host.InstallByEntity(*table);
    return kQvxOk;
}

QvxResult QVX_getOption(QvxHandle* handle, QvxOptionFlags* options) {
    if (!handle || !options) return kQvxError;
    *options = handle->engine.options & kReportedOptions;
    return kQvxOk;
}

QvxResult QVX_setOption(QvxHandle* handle, QvxOptionFlags options) {
    if (!handle) return kQvxError;
    handle->engine.options = options;
    return kQvxOk;
}

QvxResult LoadRuleSource(QvxHandle* handle, std::string_view source) {
    return Guarded(
        handle, [&](Engine& engine) { return LoadSource(engine, source) ? kQvxOk : kQvxNotLoaded; }, kQvxNotLoaded);
}

QvxResult LoadRuleSourceKeepingReading(QvxHandle* handle, std::string_view source, KeptReading& reading) {
    reading.reset();
    return Guarded(
        handle,
        [&](Engine& engine) {
            auto made = std::make_unique<RuleReading>(source);
            ReadingRecorder recorder(engine.symbols, *made);
            const bool loaded = LoadSource(engine, source, &recorder);
            if (loaded && recorder.complete()) reading.reset(made.release());
            return loaded ? kQvxOk : kQvxNotLoaded;
        },
        kQvxNotLoaded);
}

QvxResult LoadRuleReading(QvxHandle* handle, const RuleReading& reading) {
    if (handle && !ReadsAsStarted(handle->engine)) return LoadRuleSource(handle, reading.text());
    return Guarded(
        handle,
        [&](Engine& engine) {
            LoadReading(engine, reading);
            return kQvxOk;
        },
        kQvxNotLoaded);
}

std::string_view ReadingText(const RuleReading& reading) {
    return reading.text();
}

void RuleReadingDeleter::operator()(const RuleReading* reading) const {
    delete reading;
}

QvxResult QVX_main(QvxHandle* handle, const char* source) {
    return source ? LoadRuleSource(handle, MeasureSource(source)) : kQvxNotLoaded;
}

QvxResult QVX_compile(QvxHandle* handle, const char* path) {
    return Guarded(handle, [&](Engine& engine) {
        CompileRuleImage(engine, path ? path : "");
        return kQvxOk;
    });
}

QvxResult QVX_SetID(QvxHandle* handle, const char* name, uint32_t id) {
    return GuardedWithNewOrder(handle, [&](Engine& engine) {
        BindId(engine, SettingNamed(engine, name), id);
        return kQvxOk;
    });
}

QvxResult QVX_SetEntity(QvxHandle* handle, const char* name, uint32_t id, void* entity) {
    return Guarded(handle, [&](Engine& engine) {
        FunctorRecord& setting = SettingNamed(engine, name);
        BindId(engine, setting, id);
        setting.entity = entity;
        return kQvxOk;
    });
}

QvxResult QVX_SetConst(QvxHandle* handle, const char* name, const TaggedValue* value) {
    return Guarded(handle, [&](Engine& engine) {
        engine.constantsSeen = true;
        if (!value || !IsConstantName(HostName(name))) return kQvxError;
        FunctorRecord& setting = SettingNamed(engine, name);
        if (setting.isLocal()) return kQvxError;
        if (setting.constant) return kQvxAlreadyConstant;
        setting.constant = ConstantOf(engine.symbols, *value);
        return setting.constant ? kQvxOk : kQvxBadConstant;
    });
}

QvxResult QVX_PreSetBegin(QvxHandle* handle) {
    return GuardedWithNewOrder(handle, [](Engine& engine) {
        BeginPreSet(engine);
        return kQvxOk;
    });
}

QvxResult QVX_PreSet(QvxHandle* handle, const char* name) {
    return PreSetByName(handle, {HostKey::Table::ByName, name, 0, nullptr});
}

QvxResult QVX_PreSetID(QvxHandle* handle, const char* name, uint32_t id) {
    return PreSetByName(handle, {HostKey::Table::ById, name, id, nullptr});
}

QvxResult QVX_PreSetEntity(QvxHandle* handle, const char* name, uint32_t id, void* entity) {
    return PreSetByName(handle, {HostKey::Table::ByEntity, name, id, entity});
}

QvxResult QVX_PreSetByID(QvxHandle* handle, uint32_t id) {
    return GuardedWithNewOrder(handle, [&](Engine& engine) {
        FunctorRecord* setting = FindById(engine, id);
        return setting && PreSet(engine, *setting, Announce::Yes) ? kQvxOk : kQvxConflict;
    });
}

QvxResult QVX_PreSetEnd(QvxHandle* handle) {
    return GuardedWithNewOrder(handle, [](Engine& engine) {
        EndPreSet(engine);
        return kQvxOk;
    });
}

QvxResult QVX_checkConflict(QvxHandle* handle, const char* name) {
    return GuardedWithNewOrder(
        handle, [&](Engine& engine) { return Check(engine, engine.symbols.FindSetting(HostName(name))); });
}

QvxResult QVX_checkConflictID(QvxHandle* handle, uint32_t id) {
    return GuardedWithNewOrder(handle, [&](Engine& engine) { return Check(engine, FindById(engine, id)); });
}

QvxResult QVX_SVCheck(QvxHandle* handle, const char* name) {
    return handle && handle->engine.symbols.FindSetting(HostName(name)) ? 1 : 0;
}

QvxResult QVX_getReason(QvxHandle* handle, const char* name, uint32_t* reason) {
    return handle ? ReadReason(handle->engine.symbols.FindName(HostName(name)), reason) : kQvxError;
}

QvxResult QVX_getReasonElement(QvxHandle* handle, const char* name, const char* element, uint32_t* reason) {
    return Guarded(handle, [&](Engine& engine) {
        return ReadReason(&engine.symbols.ElementName(HostName(name), HostName(element)), reason);
    });
}

QvxResult QVX_getUnusableCause(QvxHandle*) {
    return 1;
}

QvxResult QVX_GetOrder(QvxHandle* handle, const QvxOrderEntry** order) {
    return Guarded(handle, [&](Engine& engine) {
        Vector<QvxOrderEntry> entries;
        for (const FunctorRecord* setting : engine.order)
            entries.push_back({setting->name.c_str(), setting->settingId});
        return HandOut(handle->orderArrays, std::move(entries), order);
    });
}

QvxResult QVX_FreeOrder(QvxHandle* handle) {
    if (handle) handle->orderArrays.clear();
    return kQvxOk;
}

QvxResult QVX_GetTmpSVInfo(QvxHandle* handle, const QvxValueEntry** values) {
    return Guarded(handle, [&](Engine& engine) {
        Vector<QvxValueEntry> entries;
        for (const FunctorRecord& record : engine.symbols.functors()) {
            if (record.arity != 1 || !record.name.text.starts_with('$') || record.name.isGenerated()) continue;
            entries.push_back({record.name.c_str(), ValueText(handle->valueTexts, record.keptValue)});
        }
        return HandOut(handle->valueArrays, std::move(entries), values);
    });
}

QvxResult QVX_FreeTmpSVInfo(QvxHandle* handle) {
    if (handle) {
        handle->valueArrays.clear();
        handle->valueTexts = {};
    }
    return kQvxOk;
}

int32_t QVX_Error(QvxHandle* handle, char* buffer, int32_t size) {
    const std::span text(buffer, buffer && size > 0 ? size : 0);
    std::ranges::fill(text, '\0');
    if (!handle || !handle->engine.lastError) return kQvxError;

    const auto& [line, error] = *handle->engine.lastError;
    std::snprintf(text.data(), text.size(), "%%%% %d :%s", line, error.message.data());
    return std::to_underlying(error.code);
}

}  // namespace velmo::rules
