/*
 * A vectored exception handler records the code and the stack of errors whose stack touches one
 * module, and Describe later turns the records into text. The constructor sets the module's
 * address range and resets the count before it installs the handler, which relies on both. The
 * records lie in a ring of four shared by the whole file, so a second live object would take over
 * the range and the count of the first.
 */
#include "support/FaultTrace.h"

#include <array>
#include <cwchar>

#include "base/Text.h"

namespace velmo::test {
namespace {

constexpr DWORD kCppExceptionCode = 0xE06D7363;
constexpr size_t kDeepestFrame = 32;

struct Fault {
    DWORD code = 0;
    size_t depth = 0;
    std::array<DWORD64, kDeepestFrame> frames{};
};

// The handler runs on whichever thread faults, where the heap may be what broke: it writes only into these.
std::array<Fault, 4> faults;
volatile LONG faultsNoted = 0;
DWORD64 moduleStart = 0;
DWORD64 moduleEnd = 0;

bool InModule(DWORD64 address) {
    return address >= moduleStart && address < moduleEnd;
}

/// Walks the stack by the unwind tables; a function without one is taken to be a leaf, its return address on top.
size_t Unwind(CONTEXT context, std::array<DWORD64, kDeepestFrame>& frames) {
    size_t depth = 0;
    // A zero instruction pointer marks the end of the stack; deeper stacks are cut at 32 frames.
    while (depth < frames.size() && context.Rip != 0) {
        frames[depth++] = context.Rip;
        DWORD64 imageBase = 0;
        PRUNTIME_FUNCTION entry = RtlLookupFunctionEntry(context.Rip, &imageBase, nullptr);
        if (entry == nullptr) {
            context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
            context.Rsp += sizeof(DWORD64);
            continue;
        }
        void* handlerData = nullptr;
        DWORD64 establisher = 0;
        // This turns the local copy of the context into the caller's, so the next round records
        // the return address.
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, imageBase, context.Rip, entry, &context, &handlerData, &establisher,
                         nullptr);
    }
    return depth;
}

LONG CALLBACK NoteFault(EXCEPTION_POINTERS* exception) {
    // The top four bits decide: 0xC0000005, an access violation, is noted, and 0x80000003, a
    // breakpoint, is not.
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    // Errors only: not C++ exceptions, nor the notices that debug output and thread names travel by.
    if (code == kCppExceptionCode || (code & 0xF0000000) != 0xC0000000) return EXCEPTION_CONTINUE_SEARCH;
    Fault fault{.code = code};
    fault.depth = Unwind(*exception->ContextRecord, fault.frames);
    // One frame in the module is enough, at whatever depth, so a fault inside a system function
    // that the module called counts too.
    for (size_t frame = 0; frame < fault.depth; ++frame) {
        if (!InModule(fault.frames[frame])) continue;
        // The increment gives each fault its own number, even when two threads fault at once. The
        // fifth fault has number 4 and overwrites slot 0.
        faults[static_cast<size_t>(InterlockedIncrement(&faultsNoted) - 1) % faults.size()] = fault;
        break;
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

std::wstring DescribeFrame(DWORD64 address) {
    HMODULE module = nullptr;
    std::array<wchar_t, MAX_PATH> path{};
    std::array<wchar_t, 32> offset{};
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<const wchar_t*>(address), &module) ||
        GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size())) == 0) {
        _snwprintf(offset.data(), offset.size() - 1, L"%llX", address);
        return offset.data();
    }
    const wchar_t* name = std::wcsrchr(path.data(), L'\\');
    _snwprintf(offset.data(), offset.size() - 1, L"+%llX", address - reinterpret_cast<DWORD64>(module));
    return std::wstring(name ? name + 1 : path.data()) + offset.data();
}

}  // namespace

FaultTrace::FaultTrace(HMODULE module) {
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(reinterpret_cast<const BYTE*>(module) + dos->e_lfanew);
    moduleStart = reinterpret_cast<DWORD64>(module);
    moduleEnd = moduleStart + headers->OptionalHeader.SizeOfImage;
    faultsNoted = 0;
    // The 1 puts this handler before the vectored ones already registered; the module's own
    // `__try` and `catch` blocks come later still.
    handler_ = AddVectoredExceptionHandler(1, NoteFault);
}

FaultTrace::~FaultTrace() {
    RemoveVectoredExceptionHandler(handler_);
}

std::string FaultTrace::Describe() const {
    const auto noted = static_cast<size_t>(faultsNoted);
    // After six faults this is 2, so numbers 2 to 5 are read, oldest first, from slots 2, 3, 0 and
    // 1.
    const size_t first = noted > faults.size() ? noted - faults.size() : 0;
    std::wstring text;
    for (size_t index = first; index < noted; ++index) {
        const Fault& fault = faults[index % faults.size()];
        std::array<wchar_t, 32> code{};
        _snwprintf(code.data(), code.size() - 1, L"fault %08lX at", fault.code);
        text += code.data();
        for (size_t frame = 0; frame < fault.depth; ++frame) text += L' ' + DescribeFrame(fault.frames[frame]);
        text += L'\n';
    }
    return WideToMultiByte(text, CP_UTF8);
}

}  // namespace velmo::test
