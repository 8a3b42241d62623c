#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "rules/HostCallbacks.h"
#include "rules/HostTypes.h"

// The rule engine's interface. docs/rules.md describes the language.
//
// Handles share nothing, but one handle must not be used by two threads at once. An error inside the engine makes the
// call answer kQvxError, leaves its description for QVX_Error, and leaves the handle usable.

namespace velmo::rules {

struct QvxHandle;

/// A combination of the kQvx... option bits.
using QvxOptionFlags = uint32_t;
inline constexpr QvxOptionFlags kQvxPrintTyped = 0x0001;  ///< Listings name the kind of every term.
/// Rule bodies see the settings' current values instead of solving their rules. A host of settings always wants this.
inline constexpr QvxOptionFlags kQvxCheckMode = 0x0002;
inline constexpr QvxOptionFlags kQvxReserved = 0x0004;  ///< Stored and reported; has no effect.
inline constexpr QvxOptionFlags kQvxTrace = 0x0008;
inline constexpr QvxOptionFlags kQvxExternalChange = 0x0010;   ///< For changes made by other programs; ignored.
inline constexpr QvxOptionFlags kQvxDumpFunctors = 0x0020;     ///< With kQvxTrace: list the predicates after a load.
inline constexpr QvxOptionFlags kQvxNoPreprocessing = 0x0040;  ///< Leave element goals, waits and constants as written.
inline constexpr QvxOptionFlags kQvxDumpReferences = 0x0200;   ///< With kQvxTrace: list the dependants after a load.
inline constexpr QvxOptionFlags kQvxWin9x = 0x0400;            ///< The three platform bits count at QVX_init only.
inline constexpr QvxOptionFlags kQvxWinNT = 0x0800;
inline constexpr QvxOptionFlags kQvxWin2k = 0x1000;
inline constexpr QvxOptionFlags kQvxPrepareRules = 0x2000;  ///< Build and-groups and shared subgoals after a load.
inline constexpr QvxOptionFlags kQvxBigEndianImage = 0x4000;
inline constexpr QvxOptionFlags kQvxPrintAddresses = 0x8000;

using QvxResult = int32_t;
inline constexpr QvxResult kQvxOk = 0;
inline constexpr QvxResult kQvxNotLoaded = 1;  ///< QVX_main.
inline constexpr QvxResult kQvxConflict = 1;   ///< Checks and pre-sets: no rule holds, or there was nothing to do.
inline constexpr QvxResult kQvxUnknownSetting = 2;
inline constexpr QvxResult kQvxError = -1;  ///< An engine error, or a look-up that found nothing.
inline constexpr QvxResult kQvxReasonNotInteger = -2;
inline constexpr QvxResult kQvxAlreadyConstant = -2;
inline constexpr QvxResult kQvxBadConstant = -3;

/// A setting that the last call re-evaluated. An entry with a null name ends the array.
struct QvxOrderEntry {
    const char* name;
    uint32_t settingId;
};

/// A local status variable and its value, which is null while it has none. An entry with a null name ends the array.
struct QvxValueEntry {
    const char* name;
    const char* value;
};

extern "C" {

/// Creates an engine. `*handle` is written only on success. `host` becomes the first argument of every callback.
QvxResult QVX_init(QvxHandle** handle, void* host, QvxOptionFlags options);
/// Destroys the engine and everything it handed out.
QvxResult QVX_finish(QvxHandle* handle);

/// Each copies its table.
QvxResult QVX_SetHandler(QvxHandle* handle, const QvxHandlerTableByName* table);
QvxResult QVX_SetHandlerID(QvxHandle* handle, const QvxHandlerTableById* table);
QvxResult QVX_SetHandlerEntity(QvxHandle* handle, const QvxHandlerTableByEntity* table);

/// Reports only the printer styles, check mode, trace, the functor dump and the reserved bit.
QvxResult QVX_getOption(QvxHandle* handle, QvxOptionFlags* options);
QvxResult QVX_setOption(QvxHandle* handle, QvxOptionFlags options);

/// Adds a NUL-terminated rule text or a compiled image to the program. Answers kQvxNotLoaded on an error; the clauses
/// before the error stay. An image must be as long as its header says: prefer LoadRuleSource when the size is known.
QvxResult QVX_main(QvxHandle* handle, const char* source);
/// Writes the program to `path` as an image that QVX_main loads.
QvxResult QVX_compile(QvxHandle* handle, const char* path);

/// Makes the engine address the setting `name` by `id`. Of two names with one id, the first answers to the id.
QvxResult QVX_SetID(QvxHandle* handle, const char* name, uint32_t id);
/// As QVX_SetID, and makes the engine address the setting by `entity`.
QvxResult QVX_SetEntity(QvxHandle* handle, const char* name, uint32_t id, void* entity);
/// Fixes a setting's value for the rules loaded afterwards. The value is of kind `OnOff`, `Numeric` or `String` (an
/// 8-bit name). Both names may hold only letters, '$' and, after the first character, '_'.
QvxResult QVX_SetConst(QvxHandle* handle, const char* name, const TaggedValue* value);

/// Opens a batch in which every setting is evaluated, and changed, at most once. Forgets the local status variables.
QvxResult QVX_PreSetBegin(QvxHandle* handle);
/// Each evaluates one setting's rules with the current values and propagates the outcome.
QvxResult QVX_PreSet(QvxHandle* handle, const char* name);
QvxResult QVX_PreSetByID(QvxHandle* handle, uint32_t id);
QvxResult QVX_PreSetID(QvxHandle* handle, const char* name, uint32_t id);
QvxResult QVX_PreSetEntity(QvxHandle* handle, const char* name, uint32_t id, void* entity);
QvxResult QVX_PreSetEnd(QvxHandle* handle);

/// Each evaluates a setting that has just changed and re-evaluates all that depends on it, writing to the host.
QvxResult QVX_checkConflict(QvxHandle* handle, const char* name);
QvxResult QVX_checkConflictID(QvxHandle* handle, uint32_t id);
/// 1 when `name` is bound or occurs in the rules as a one-argument predicate, else 0.
QvxResult QVX_SVCheck(QvxHandle* handle, const char* name);

/// The reason that the rules last gave for a setting or for one of its options; kQvxError when there is none.
/// `*reason` is written only on success.
QvxResult QVX_getReason(QvxHandle* handle, const char* name, uint32_t* reason);
QvxResult QVX_getReasonElement(QvxHandle* handle, const char* name, const char* element, uint32_t* reason);
/// Always answers 1.
QvxResult QVX_getUnusableCause(QvxHandle* handle);

/// The settings that the last check or pre-set re-evaluated, in order; kQvxError when there are none. The array lives
/// until QVX_FreeOrder or the next QVX_GetOrder.
QvxResult QVX_GetOrder(QvxHandle* handle, const QvxOrderEntry** order);
QvxResult QVX_FreeOrder(QvxHandle* handle);
/// All local status variables; kQvxError when there are none. The array lives until QVX_FreeTmpSVInfo or the next
/// QVX_GetTmpSVInfo.
QvxResult QVX_GetTmpSVInfo(QvxHandle* handle, const QvxValueEntry** values);
QvxResult QVX_FreeTmpSVInfo(QvxHandle* handle);

/// Writes "%% <line> :<message>" of the latest error, cut to fit and terminated, and answers its code. Without an
/// error the text is empty and the answer is kQvxError.
int32_t QVX_Error(QvxHandle* handle, char* buffer, int32_t size);

}  // extern "C"

/// QVX_main for a text or image of known size: nothing outside `source` is read.
QvxResult LoadRuleSource(QvxHandle* handle, std::string_view source);

/// What reading a rule text asked of the engine, apart from any handle. It never changes, so that handles on several
/// threads may load from one at once.
class RuleReading;
struct RuleReadingDeleter {
    void operator()(const RuleReading* reading) const;
};
using KeptReading = std::unique_ptr<const RuleReading, RuleReadingDeleter>;

/// As LoadRuleSource, and gives what reading the text asked, from which another handle loads the same text without
/// reading it. Null where that would not load the same: for an image, for a text that did not load whole or that holds
/// a query, and from a handle that traces or has run a query.
QvxResult LoadRuleSourceKeepingReading(QvxHandle* handle, std::string_view source, KeptReading& reading);

/// Loads the text that `reading` was made from, as LoadRuleSource would, and reads it only where the handle traces or
/// has run a query.
QvxResult LoadRuleReading(QvxHandle* handle, const RuleReading& reading);

/// The text that `reading` was made from.
std::string_view ReadingText(const RuleReading& reading);

/// How many rule texts the engines of the process have read since it began, and how many they loaded from a reading.
struct RuleLoadCounts {
    uint64_t read = 0;
    uint64_t fromReadings = 0;
};
RuleLoadCounts CountRuleLoads();

}  // namespace velmo::rules
