// A stand-in for the SNMP manager library that answers as one scripted agent, whatever address it is opened to.
// The scripted device hands it its table (`StandInScriptAgent`); with none, no agent is there and opening fails.
//
// The table is text, one statement a line:
//
//     community = public            the community that the agent answers; others get no answer (default "travek")
//     silent = 1                    the agent never answers, so every request times out
//     .1.3.6.1.2.1.1.1.0 = text Velmo C500   "text" alone is an empty octet string
//     .1.3.6.1.2.1.43.13.4.1.3.1.1 = int 4
//
// A GETNEXT is answered in the order listed: an identifier that is listed is followed by the statement after it,
// any other by the first listed identifier that sorts after it. A table that lists an identifier twice in a row
// therefore repeats it, as a faulty agent does.

#include <windows.h>

#include <mgmtapi.h>
#include <snmp.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Binding {
    std::vector<UINT> name;
    bool isText = false;
    std::string text;
    AsnInteger number = 0;
};

struct Agent {
    std::string community = "travek";
    bool silent = false;
    std::vector<Binding> bindings;
};

SRWLOCK guard = SRWLOCK_INIT;

class Lock {
public:
    Lock() { AcquireSRWLockExclusive(&guard); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { ReleaseSRWLockExclusive(&guard); }
};
std::optional<Agent> agent;

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

/// Dotted numbers; a name without a leading dot lies below mib-2, as the platform's manager reads it.
std::optional<std::vector<UINT>> ParseName(std::string_view text) {
    std::vector<UINT> name;
    if (!text.starts_with('.')) {
        name = {1, 3, 6, 1, 2, 1};
    } else {
        text.remove_prefix(1);
    }
    while (!text.empty()) {
        UINT part = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), part);
        if (error != std::errc{} || end == text.data()) return std::nullopt;
        name.push_back(part);
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        if (!text.empty()) {
            if (text.front() != '.' || text.size() == 1) return std::nullopt;
            text.remove_prefix(1);
        }
    }
    if (name.empty()) return std::nullopt;
    return name;
}

Agent ParseAgent(std::string_view table) {
    Agent parsed;
    while (!table.empty()) {
        const size_t end = std::min(table.find('\n'), table.size());
        const std::string_view line = Trim(table.substr(0, end));
        table.remove_prefix(std::min(end + 1, table.size()));
        const size_t equals = line.find(" = ");
        if (equals == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view value = Trim(line.substr(equals + 3));
        if (key == "community") {
            parsed.community = value;
        } else if (key == "silent") {
            parsed.silent = value == "1";
        } else if (auto name = ParseName(key)) {
            Binding binding{.name = std::move(*name)};
            if (value == "text" || value.starts_with("text ")) {
                binding.isText = true;
                binding.text = Trim(value.substr(4));
            } else if (value.starts_with("int ")) {
                const std::string_view digits = value.substr(4);
                std::from_chars(digits.data(), digits.data() + digits.size(), binding.number);
            } else {
                continue;
            }
            parsed.bindings.push_back(std::move(binding));
        }
    }
    return parsed;
}

std::vector<UINT> NameOf(const AsnObjectIdentifier& oid) {
    if (oid.ids == nullptr) return {};
    return {oid.ids, oid.ids + oid.idLength};
}

const Binding* NextOf(const Agent& scripted, const std::vector<UINT>& asked) {
    const auto& bindings = scripted.bindings;
    const auto listed = std::ranges::find(bindings, asked, &Binding::name);
    if (listed != bindings.end()) return std::next(listed) == bindings.end() ? nullptr : &*std::next(listed);
    const auto after = std::ranges::find_if(bindings, [&asked](const Binding& b) { return b.name > asked; });
    return after == bindings.end() ? nullptr : &*after;
}

bool Fill(SnmpVarBind& target, const Binding& answer) {
    auto* ids = static_cast<UINT*>(SnmpUtilMemAlloc(static_cast<UINT>(answer.name.size() * sizeof(UINT))));
    if (ids == nullptr) return false;
    std::ranges::copy(answer.name, ids);
    BYTE* text = nullptr;
    if (answer.isText && !answer.text.empty()) {
        text = static_cast<BYTE*>(SnmpUtilMemAlloc(static_cast<UINT>(answer.text.size())));
        if (text == nullptr) {
            SnmpUtilMemFree(ids);
            return false;
        }
        std::memcpy(text, answer.text.data(), answer.text.size());
    }
    SnmpUtilOidFree(&target.name);
    SnmpUtilAsnAnyFree(&target.value);
    target.name = {static_cast<UINT>(answer.name.size()), ids};
    if (answer.isText) {
        target.value.asnType = ASN_OCTETSTRING;
        target.value.asnValue.string = {text, static_cast<UINT>(answer.text.size()), text != nullptr};
    } else {
        target.value.asnType = ASN_INTEGER;
        target.value.asnValue.number = answer.number;
    }
    return true;
}

struct Session {
    std::string community;
};

}  // namespace

extern "C" {

/// Scripts the agent from a table, or removes it when `table` is null.
void WINAPI StandInScriptAgent(const char* table) {
    const Lock lock;
    if (table == nullptr) {
        agent.reset();
    } else {
        agent = ParseAgent(table);
    }
}

LPSNMP_MGR_SESSION WINAPI SnmpMgrOpen(LPSTR address, LPSTR community, INT, INT) {
    const Lock lock;
    if (!agent || address == nullptr || *address == '\0') {
        SetLastError(SNMP_MGMTAPI_TIMEOUT);
        return nullptr;
    }
    return new Session{community != nullptr ? community : ""};
}

BOOL WINAPI SnmpMgrClose(LPSNMP_MGR_SESSION session) {
    delete static_cast<Session*>(session);
    return TRUE;
}

SNMPAPI WINAPI SnmpMgrRequest(LPSNMP_MGR_SESSION session, BYTE type, RFC1157VarBindList* list, AsnInteger* status,
                              AsnInteger* index) {
    if (session == nullptr || list == nullptr || status == nullptr || index == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return SNMPAPI_ERROR;
    }
    const Lock lock;
    if (!agent || agent->silent || static_cast<Session*>(session)->community != agent->community) {
        SetLastError(SNMP_MGMTAPI_TIMEOUT);
        return SNMPAPI_ERROR;
    }
    *status = SNMP_ERRORSTATUS_NOERROR;
    *index = 0;
    if (type != SNMP_PDU_GETNEXT) {
        *status = SNMP_ERRORSTATUS_GENERR;
        return SNMPAPI_NOERROR;
    }
    for (UINT i = 0; i < list->len; ++i) {
        const Binding* next = NextOf(*agent, NameOf(list->list[i].name));
        if (next == nullptr) {
            *status = SNMP_ERRORSTATUS_NOSUCHNAME;
            *index = static_cast<AsnInteger>(i + 1);
            return SNMPAPI_NOERROR;
        }
        if (!Fill(list->list[i], *next)) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return SNMPAPI_ERROR;
        }
    }
    return SNMPAPI_NOERROR;
}

BOOL WINAPI SnmpMgrStrToOid(LPSTR text, AsnObjectIdentifier* oid) {
    if (text == nullptr || oid == nullptr) return FALSE;
    const auto name = ParseName(text);
    if (!name) return FALSE;
    auto* ids = static_cast<UINT*>(SnmpUtilMemAlloc(static_cast<UINT>(name->size() * sizeof(UINT))));
    if (ids == nullptr) return FALSE;
    std::ranges::copy(*name, ids);
    *oid = {static_cast<UINT>(name->size()), ids};
    return TRUE;
}

}  // extern "C"
