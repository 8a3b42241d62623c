/*
 * Walks SNMP subtrees of a device and folds the answers into one SnmpDeviceSummary.
 * SnmpManager::Walk takes the object list of each mode and hands its entries to SnmpWalkOid, which
 * sends GETNEXT requests until the answers leave the subtree; ApplySnmpAnswer then sorts each
 * answer by value type. Several flags start as assumptions, such as Monochrome, and are cleared by
 * evidence to the contrary. The summary is shared by the walks, and some answers are read in the
 * light of earlier ones, so the order of modes and entries matters.
 */
#include "devinfo/SnmpManager.h"

#include <mgmtapi.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "base/Registry.h"
#include "base/Text.h"

namespace velmo {
namespace {

// The objects of the maker's private subtree, and where a machine may name another community than the default.
constexpr char kMakerIdentityOid[] = ".1.3.6.1.4.1.47213.1.1.1";
constexpr char kMakerAddInOid[] = ".1.3.6.1.4.1.47213.1.10.1";
constexpr ZStringView kSettingsKey = L"SOFTWARE\\Velmo\\Quillet\\SNMP";
constexpr char kDefaultCommunity[] = "travek";

constexpr int kTimeoutMs = 5000;
constexpr int kRetries = 2;
constexpr size_t kLongestCompared = 259;

// The empty entry that closes each of these lists has kind 0, which is where SnmpManager::Walk
// stops.
constexpr SnmpOidEntry kIdentity[] = {
    {1, kMakerIdentityOid}, {2, ".1.3.6.1.2.1.1.1"}, {3, ".1.3.6.1.4.1.641.2.1.2.1.2"}, {}};
constexpr SnmpOidEntry kColorants[] = {{1, ".1.3.6.1.2.1.43.10.2.1.6"}, {2, ".1.3.6.1.2.1.43.12.1.1.4.1"}, {}};
constexpr SnmpOidEntry kMediaPathSizes[] = {
    {1, ".1.3.6.1.2.1.43.13.4.1.3"}, {2, ".1.3.6.1.2.1.43.13.4.1.5"}, {3, ".1.3.6.1.2.1.43.13.4.1.6"}, {}};
constexpr SnmpOidEntry kMediaPathTypes[] = {{1, ".1.3.6.1.2.1.43.13.4.1.9.1"}, {2, ".1.3.6.1.2.1.43.13.4.1.10"}, {}};
constexpr SnmpOidEntry kStorage[] = {{1, ".1.3.6.1.2.1.25.2.1"}, {2, ".1.3.6.1.2.1.25.2.3.1.3"}, {}};
constexpr SnmpOidEntry kFinisher[] = {{1, ".1.3.6.1.2.1.43.30.1.1.2.1"}, {}};
constexpr SnmpOidEntry kInputTrays[] = {{1, ".1.3.6.1.2.1.43.8.2.1.2.1"}, {}};
constexpr SnmpOidEntry kAddIn[] = {{1, kMakerAddInOid}, {}};

/// The community that the agents of this machine answer.
std::string Community() {
    // A missing or empty registry value falls back to the default. The text is converted to the
    // ANSI code page because SnmpMgrOpen takes narrow strings.
    const auto configured = RegistryKey::Open(HKEY_LOCAL_MACHINE, kSettingsKey).ReadString(L"Community");
    if (!configured || configured->empty()) return kDefaultCommunity;
    return WideToMultiByte(*configured, CP_ACP);
}

void ReportMissing(int line) {
    OutputDebugStringA(Format("Assertion failed: %s (%d)\n", "pccfg", line).c_str());
}

void ApplyNumber(AsnInteger v, SnmpDeviceSummary& summary, uint32_t kind, SnmpWalkMode mode) {
    uint32_t& flags = summary.flags;
    switch (mode) {
    case SnmpWalkMode::Colorants:
        if (v >= 4) flags &= ~SnmpFlag::Monochrome;
        break;
    case SnmpWalkMode::MediaPathSizes:
        if (kind == 1) {
            // The unit must arrive before the sizes, which is why it is kind 1 in its list: a
            // value other than 4 makes the sizes that follow count as ten-thousandths of an inch.
            if (v != 4) flags &= ~SnmpFlag::Micrometres;
        } else if (kind == 2 || kind == 3) {
            double size = v;
            // Ten-thousandths of an inch.
            if ((flags & SnmpFlag::Micrometres) == 0) size = std::trunc(size / 10000.0 * 25.4 * 1000.0);
            // A feed length of 170000 ten-thousandths of an inch becomes about 431800 micrometres
            // and sets the flag.
            if (kind == 2 && size >= 420000.0) flags |= SnmpFlag::FeedsA3;
            // Widths are walked after lengths, so they can take the flag back: 110000 becomes
            // about 279400, below the 297 mm that A3 needs.
            if (kind == 3 && size < 297000.0) flags &= ~SnmpFlag::FeedsA3;
        }
        break;
    case SnmpWalkMode::MediaPathTypes:
        if (v == 3 || v == 4) flags &= ~SnmpFlag::NoDuplex;
        break;
    case SnmpWalkMode::Storage:
        if (v == 4) flags &= ~SnmpFlag::NoHardDisk;
        break;
    case SnmpWalkMode::Finisher:
        if (kind == 1 && v == 3) flags |= SnmpFlag::Stitcher;
        break;
    case SnmpWalkMode::InputTrays:
        // Type 4 counts just while OtherVendor is unset, so the Identity list has to be walked
        // into the same summary first for that flag to have an effect.
        if (kind == 1 && (v == 3 || (v == 4 && (flags & SnmpFlag::OtherVendor) == 0))) ++summary.automaticTrays;
        break;
    case SnmpWalkMode::AddIn:
        if (kind == 1 && v == 1) flags |= SnmpFlag::AddIn;
        break;
    case SnmpWalkMode::Identity: break;
    }
}

void ApplyText(std::span<const BYTE> text, SnmpDeviceSummary& summary, uint32_t kind, SnmpWalkMode mode) {
    uint32_t& flags = summary.flags;
    switch (mode) {
    case SnmpWalkMode::Identity:
        if (kind == 1) flags |= SnmpFlag::Maker;
        if (kind == 2 && SnmpValueContains(text, "Velmo")) flags |= SnmpFlag::Maker;
        if (kind == 3) flags |= SnmpFlag::OtherVendor;
        // The first text received is kept, except that kind 3 replaces whatever is there. At most
        // 63 bytes are copied, which leaves room for the terminator.
        if (summary.modelText[0] == '\0' || kind == 3) {
            const size_t length = std::min(text.size(), sizeof summary.modelText - 1);
            std::copy_n(text.begin(), length, summary.modelText);
            summary.modelText[length] = '\0';
        }
        break;
    case SnmpWalkMode::Colorants:
        if (SnmpValueContains(text, "Cyan")) flags &= ~SnmpFlag::Monochrome;
        break;
    case SnmpWalkMode::MediaPathTypes:
        if (SnmpValueContains(text, "Duplex")) flags &= ~SnmpFlag::NoDuplex;
        break;
    case SnmpWalkMode::Storage:
        if (SnmpValueContains(text, "HDD")) flags &= ~SnmpFlag::NoHardDisk;
        break;
    default: break;
    }
}

// Folds ASCII letters alone, so a comparison does not depend on the locale.
char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Frees what the identifiers and the binding hold, whichever way the walk ends.
struct WalkState {
    // The members start out zeroed so that the destructor can run after a return at any point of
    // the walk.
    AsnObjectIdentifier base{};
    AsnObjectIdentifier asked{};
    SnmpVarBind binding{};
    LPSNMP_MGR_SESSION session = nullptr;
    WalkState() = default;
    // A copy would free the same identifiers and close the same session a second time.
    WalkState(const WalkState&) = delete;
    WalkState& operator=(const WalkState&) = delete;
    ~WalkState() {
        SnmpUtilVarBindFree(&binding);
        SnmpUtilOidFree(&asked);
        SnmpUtilOidFree(&base);
        if (session != nullptr) SnmpMgrClose(session);
    }
};

}  // namespace

std::span<const SnmpOidEntry> SnmpWalkList(SnmpWalkMode mode) {
    switch (mode) {
    case SnmpWalkMode::Identity: return kIdentity;
    case SnmpWalkMode::Colorants: return kColorants;
    case SnmpWalkMode::MediaPathSizes: return kMediaPathSizes;
    case SnmpWalkMode::MediaPathTypes: return kMediaPathTypes;
    case SnmpWalkMode::Storage: return kStorage;
    case SnmpWalkMode::Finisher: return kFinisher;
    case SnmpWalkMode::InputTrays: return kInputTrays;
    case SnmpWalkMode::AddIn: return kAddIn;
    }
    return {};
}

bool SnmpValueContains(std::span<const BYTE> value, std::string_view pattern) {
    // Zero-filled and one longer than the limit, so the text is terminated even when the value is
    // cut. The view below ends at the first zero byte, and anything after it in the value is not
    // searched.
    std::array<char, kLongestCompared + 1> text{};
    std::copy_n(value.begin(), std::min(value.size(), kLongestCompared), text.begin());
    const std::string_view haystack(text.data());
    // An empty pattern must be answered here, because the search would return an empty range for
    // it, which reads as not found.
    if (pattern.empty()) return true;
    const auto found =
        std::ranges::search(haystack, pattern, [](char a, char b) { return FoldCase(a) == FoldCase(b); });
    return !found.empty();
}

void ApplySnmpAnswer(const SnmpVarBind& answer, SnmpDeviceSummary* summary, uint32_t kind, SnmpWalkMode mode) {
    if (summary == nullptr) {
        ReportMissing(__LINE__);
        return;
    }
    const AsnAny& value = answer.value;
    // Values of other types are ignored and leave the summary as it was.
    if (value.asnType == ASN_INTEGER) {
        ApplyNumber(value.asnValue.number, *summary, kind, mode);
    } else if (value.asnType == ASN_OCTETSTRING) {
        const AsnOctetString& text = value.asnValue.string;
        ApplyText(text.stream != nullptr ? std::span<const BYTE>(text.stream, text.length) : std::span<const BYTE>{},
                  *summary, kind, mode);
    }
}

bool SnmpWalkOid(const SnmpOidEntry* entry, SnmpWalkMode mode, const char* address, SnmpDeviceSummary* summary) {
    if (entry == nullptr || entry->oid == nullptr || address == nullptr || summary == nullptr) {
        ReportMissing(__LINE__);
        return false;
    }
    // Starts the count afresh so that a repeated walk does not add to the old one. This relies on
    // the list holding a single object; a second would wipe the count of the first.
    if (mode == SnmpWalkMode::InputTrays) summary->automaticTrays = 0;

    WalkState walk;
    std::string oid(entry->oid);
    if (!SnmpMgrStrToOid(oid.data(), &walk.base)) return false;
    // The binding gets its own copy of the root, since requests replace its name while `base` must
    // stay unchanged for the subtree test.
    if (!SnmpUtilOidCpy(&walk.binding.name, &walk.base)) return false;
    walk.binding.value.asnType = ASN_OCTETSTRING;
    SnmpVarBindList list{&walk.binding, 1};

    std::string agent(address);
    std::string community = Community();
    walk.session = SnmpMgrOpen(agent.data(), community.data(), kTimeoutMs, kRetries);
    // Without a session, only kind 2 of the Identity list reports failure. Walking that list, kind
    // 1 passes, kind 2 returns false, and kind 3 is not tried.
    if (walk.session == nullptr) return !(entry->kind == 2 && mode == SnmpWalkMode::Identity);

    AsnInteger status = SNMP_ERRORSTATUS_NOERROR;
    AsnInteger index = 0;
    while (status == SNMP_ERRORSTATUS_NOERROR) {
        // The name just answered becomes the next question. It is copied because the request
        // overwrites the binding, and the previous copy is freed first so that it does not leak.
        SnmpUtilOidFree(&walk.asked);
        if (!SnmpUtilOidCpy(&walk.asked, &walk.binding.name)) return false;
        if (!SnmpMgrRequest(walk.session, SNMP_PDU_GETNEXT, &list, &status, &index)) return false;
        // A failed request makes the walk fail, but an error status is an ordinary end: a version
        // 1 agent reports one when no object follows.
        if (status != SNMP_ERRORSTATUS_NOERROR) break;
        const AsnObjectIdentifier& answered = walk.binding.name;
        // An answer shorter than the root cannot lie below it. For the root
        // 1.3.6.1.2.1.43.30.1.1.2.1, a name ending in 2.1.1 is inside and one ending in 2.2.1
        // stops the walk.
        if (answered.idLength < walk.base.idLength ||
            SnmpUtilOidNCmp(&walk.binding.name, &walk.base, walk.base.idLength) != 0) {
            break;
        }
        // An agent that answers an identifier not after the one asked would keep the walk going for ever.
        if (SnmpUtilOidCmp(&walk.binding.name, &walk.asked) <= 0) break;
        ApplySnmpAnswer(walk.binding, summary, entry->kind, mode);
    }
    return true;
}

bool SnmpManager::Walk(std::span<const SnmpWalkMode> modes, SnmpDeviceSummary& summary) const {
    for (const SnmpWalkMode mode : modes) {
        for (const SnmpOidEntry& entry : SnmpWalkList(mode)) {
            // Without this stop the closing entry's null identifier would make SnmpWalkOid return
            // false and fail the whole walk.
            if (entry.kind == 0) break;
            // What earlier walks added stays in the summary when a later one fails.
            if (!SnmpWalkOid(&entry, mode, address_.c_str(), &summary)) return false;
        }
    }
    return true;
}

}  // namespace velmo
