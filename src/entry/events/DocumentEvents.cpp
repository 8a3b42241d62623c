#include "entry/events/DocumentEvents.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/Module.h"
#include "context/DriverContext.h"
#include "core/record/SerializedRecord.h"
#include "entry/events/PrintTimeExchange.h"

namespace velmo {
namespace {

/// The events that the PCL6 layer acts on, and those that every driver of the family acts on.
constexpr DWORD kPdlEvents[] = {DOCUMENTEVENT_CREATEDCPRE, DOCUMENTEVENT_STARTDOCPRE};
constexpr DWORD kOwnEvents[] = {DOCUMENTEVENT_CREATEDCPRE, DOCUMENTEVENT_CREATEDCPOST, DOCUMENTEVENT_STARTDOCPRE};

/// The returned count of a filter that nobody has answered yet.
constexpr UINT kFilterUnanswered = 0xFFFF'FFFF;

/// The rendering side's escape that takes the name of the file to print to.
constexpr int kOutputNameEscape = 10000;

/// The first public part to have the colour-matching fields.
constexpr WORD kSizeWithIcmFields = 212;

/// Most events pass the address of a pointer, which need not be aligned.
template <typename T>
T* PointerAt(const void* address) {
    return FieldAt<T*>(address);
}

void StorePointerAt(void* address, const void* pointer) {
    StoreFieldAt(address, 0, pointer);
}

/// The creation's own input; its caller's pointer need not be aligned.
template <typename T>
T CreationField(const DocumentEvent& event, size_t offset) {
    return FieldAt<T>(event.input, offset);
}

/// The settings that a device context is about to print with, for the driver to correct; null when there are none.
const DEVMODEW* SettingsToCorrect(const DocumentEvent& event) {
    const DEVMODEW* settings = SettingsOfEvent(event);
    if (settings == nullptr || event.output == nullptr) return nullptr;
    const bool informationOnly = event.code == DOCUMENTEVENT_CREATEDCPRE &&
                                 CreationField<BOOL>(event, offsetof(DOCEVENT_CREATEDCPRE, bIC)) != FALSE;
    return informationOnly ? nullptr : settings;
}

/// The copy of `settings` that Windows uses in their place, made if the event's output has none yet. Windows hands it
/// back with the event that follows, so it is nobody's to free before then. Null when memory runs out.
DEVMODEW* HandOutCopy(const DocumentEvent& event, const DEVMODEW* settings) {
    auto* copy = PointerAt<DEVMODEW>(event.output);
    if (copy == nullptr) {
        const ByteView bytes = SettingsRecordBytes(settings);
        copy = static_cast<DEVMODEW*>(HeapAlloc(ModuleHeap(), 0, bytes.size()));
        CopyBytes(WritableBytesAt(copy, bytes.size()), bytes);
        StorePointerAt(event.output, copy);
    }
    return copy;
}

void FreeReturnedCopy(const DocumentEvent& event) {
    DEVMODEW* copy = PointerAt<DEVMODEW>(event.input);
    if (copy == nullptr) return;
    StorePointerAt(event.input, nullptr);
    HeapFree(ModuleHeap(), 0, copy);
}

/// Keeps Windows from matching colours that the driver matches itself, or that the printer does not have. The
/// caller's record need not be aligned.
void CorrectIcmMethod(const DriverContext& context, const DocumentEvent& event) {
    const DEVMODEW* settings = SettingsToCorrect(event);
    if (settings == nullptr || FieldAt<WORD>(settings, offsetof(DEVMODEW, dmSize)) < kSizeWithIcmFields) return;

    const DWORD asked = FieldAt<DWORD>(settings, offsetof(DEVMODEW, dmICMMethod));
    DWORD fields = FieldAt<DWORD>(settings, offsetof(DEVMODEW, dmFields));
    DWORD method = asked;
    if (context.driverData().color == TriState::Disable) {
        fields &= ~DM_ICMMETHOD;
        method = DMICMMETHOD_NONE;
    } else if ((fields & DM_ICMMETHOD) == 0) {
        method = DMICMMETHOD_NONE;
    } else if (method == DMICMMETHOD_SYSTEM) {
        method = DMICMMETHOD_DRIVER;
    }
    if (method == asked) return;

    StorePointerAt(event.output, nullptr);
    if (DEVMODEW* copy = HandOutCopy(event, settings)) {
        copy->dmFields = fields;
        copy->dmICMMethod = method;
    }
}

void SendOutputName(const DocumentEvent& event) {
    const auto* document = PointerAt<const DOCINFOW>(event.input);
    const auto* output = document != nullptr ? FieldAt<LPCWSTR>(document, offsetof(DOCINFOW, lpszOutput)) : nullptr;
    if (output == nullptr) return;
    const std::string_view name = AsChars(TerminatedBytesOf(output));
    ExtEscape(event.dc, kOutputNameEscape, static_cast<int>(name.size()), name.data(), 0, nullptr);
}

void LetAddinsEditSettings(Addins& addins, const DocumentEvent& event) {
    const DEVMODEW* settings = SettingsToCorrect(event);
    if (DEVMODEW* copy = settings != nullptr ? HandOutCopy(event, settings) : nullptr) {
        addins.EditDevMode(WritableBytesAt(copy, SettingsRecordBytes(copy).size()));
    }
}

/// All lists are merged in one go, so that a filter which is too small is told what all of them need.
bool MergeAddinFilters(Addins& addins, const DocumentEvent& query) {
    std::vector<DWORD> codes(std::begin(kOwnEvents), std::end(kOwnEvents));
    for (const auto& wanted : addins.QueryDocumentEventFilter())
        codes.insert(codes.end(), wanted.begin(), wanted.end());
    return MergeEventFilter(query, codes);
}

int ResultOf(bool handled) {
    return handled ? DOCUMENTEVENT_SUCCESS : DOCUMENTEVENT_UNSUPPORTED;
}

/// What every driver of the family does with a document event, after the PCL6 layer's own work.
int DefaultDocumentEvent(const DriverContext& context, const DocumentEvent& event) {
    switch (event.code) {
    case DOCUMENTEVENT_CREATEDCPRE: CorrectIcmMethod(context, event); return DOCUMENTEVENT_SUCCESS;
    case DOCUMENTEVENT_CREATEDCPOST: FreeReturnedCopy(event); return DOCUMENTEVENT_SUCCESS;
    case DOCUMENTEVENT_STARTDOCPRE: SendOutputName(event); return DOCUMENTEVENT_SUCCESS;
    case DOCUMENTEVENT_QUERYFILTER: return ResultOf(MergeEventFilter(event, kOwnEvents));
    default: return DOCUMENTEVENT_UNSUPPORTED;
    }
}

/// A buffer that is missing holds nothing that could be read past.
bool Holds(const void* data, ULONG size, size_t needed) {
    return data == nullptr || size >= needed;
}

/// The output of a creation or a reset, and the input of the event after it: the address of a settings pointer.
constexpr size_t kSettingsPointer = sizeof(DEVMODEW*);
/// Of the creation's input, the driver reads up to the information-context flag.
constexpr size_t kCreationInput = offsetof(DOCEVENT_CREATEDCPRE, bIC) + sizeof(BOOL);
/// Of the document information, the driver reads up to the name of the file to print to.
constexpr size_t kDocumentInformation = offsetof(DOCINFOW, lpszOutput) + sizeof(LPCWSTR);

bool HoldsDocumentInformation(const DocumentEvent& event) {
    if (!Holds(event.input, event.inputSize, sizeof(DOCINFOW*))) return false;
    const DOCINFOW* document = PointerAt<const DOCINFOW>(event.input);
    return document == nullptr ||
           std::cmp_greater_equal(FieldAt<int>(document, offsetof(DOCINFOW, cbSize)), kDocumentInformation);
}

}  // namespace

bool HoldsWhatItCarries(const DocumentEvent& event) {
    switch (event.code) {
    case DOCUMENTEVENT_CREATEDCPRE:
        return Holds(event.input, event.inputSize, kCreationInput) &&
               Holds(event.output, event.outputSize, kSettingsPointer);
    case DOCUMENTEVENT_RESETDCPRE:
        return Holds(event.input, event.inputSize, kSettingsPointer) &&
               Holds(event.output, event.outputSize, kSettingsPointer);
    case DOCUMENTEVENT_CREATEDCPOST:
    case DOCUMENTEVENT_RESETDCPOST: return Holds(event.input, event.inputSize, kSettingsPointer);
    case DOCUMENTEVENT_STARTDOCPRE: return HoldsDocumentInformation(event);
    // The filter's merge measures the output itself, and no other event is read.
    default: return true;
    }
}

const DEVMODEW* SettingsOfEvent(const DocumentEvent& event) {
    if (event.code == DOCUMENTEVENT_RESETDCPRE) return PointerAt<const DEVMODEW>(event.input);
    if (event.code != DOCUMENTEVENT_CREATEDCPRE || event.input == nullptr) return nullptr;
    return CreationField<const DEVMODEW*>(event, offsetof(DOCEVENT_CREATEDCPRE, pdm));
}

int PdlOnDocumentEvent(DriverContext& context, const DocumentEvent& event) {
    int result = DOCUMENTEVENT_SUCCESS;
    switch (event.code) {
    case DOCUMENTEVENT_STARTDOCPRE:
        // A print-time dialog that cannot be shown ends the event here, so the document is not started.
        if (const auto failure = RunPrintTimeExchange(context, event)) return *failure;
        break;
    // The common merge follows with its own events, so a filter with room for only the PCL6 layer's events keeps
    // those and learns that three are needed.
    case DOCUMENTEVENT_QUERYFILTER: result = ResultOf(MergeEventFilter(event, kPdlEvents)); break;
    default: break;
    }
    DefaultDocumentEvent(context, event);
    return result;
}

std::optional<int> PassEventToAddins(DriverContext& context, Addins& addins, const DocumentEvent& event, int result) {
    if (!addins.OnDocumentEvent(event, context.isJobCancelled())) {
        context.services().SetPrintTimeMode(event.dc, kPrintTimeCancelled);
        return std::nullopt;
    }
    switch (event.code) {
    case DOCUMENTEVENT_CREATEDCPRE:
    case DOCUMENTEVENT_RESETDCPRE: LetAddinsEditSettings(addins, event); break;
    case DOCUMENTEVENT_CREATEDCPOST:
    case DOCUMENTEVENT_RESETDCPOST: FreeReturnedCopy(event); break;
    case DOCUMENTEVENT_QUERYFILTER: return ResultOf(MergeAddinFilters(addins, event));
    default: break;
    }
    return result;
}

bool MergeEventFilter(const DocumentEvent& query, std::span<const DWORD> codes) {
    constexpr size_t kHeaderSize = offsetof(DOCEVENT_FILTER, aDocEventCall);
    if (query.output == nullptr || query.outputSize < kHeaderSize) return false;
    auto& filter = *static_cast<DOCEVENT_FILTER*>(query.output);
    const size_t capacity =
        std::min<size_t>(filter.cElementsAllocated, (query.outputSize - kHeaderSize) / sizeof(DWORD));
    const std::span<DWORD> room(filter.aDocEventCall, capacity);

    std::vector<DWORD> merged;
    if (filter.cElementsReturned != kFilterUnanswered) {
        const auto answered = room.first(std::min<size_t>(filter.cElementsReturned, capacity));
        merged.assign(answered.begin(), answered.end());
    }
    for (const DWORD code : codes) {
        if (std::ranges::find(merged, code) == merged.end()) merged.push_back(code);
    }

    if (merged.size() > capacity) {
        filter.cElementsNeeded = static_cast<UINT>(merged.size());
    } else {
        std::ranges::copy(merged, room.begin());
        filter.cElementsReturned = static_cast<UINT>(merged.size());
    }
    return true;
}

}  // namespace velmo
