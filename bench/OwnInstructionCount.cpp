#include "OwnInstructionCount.h"

#include <algorithm>
#include <atomic>

namespace velmo {
namespace {

constexpr DWORD kTrapFlag = 0x100;

/// The module's code, which is made not executable while the counted thread is outside it.
void* codeStart = nullptr;
SIZE_T codeSize = 0;
ULONG_PTR codeEnd = 0;

void* handler = nullptr;
std::atomic<DWORD> countedThread = 0;
std::atomic<bool> counting = false;
uint64_t counted = 0;
std::atomic<uint64_t> entriesByOthers = 0;

bool InCode(ULONG_PTR address) {
    return address >= reinterpret_cast<ULONG_PTR>(codeStart) && address < codeEnd;
}

void MakeExecutable(bool executable) {
    DWORD before = 0;
    VirtualProtect(codeStart, codeSize, executable ? PAGE_EXECUTE_READ : PAGE_READONLY, &before);
}

/// A thread that enters the module's code faults there while it is not executable; the counted one goes on with its
/// trap flag set, so that each instruction ends in a single step, which is counted until the thread leaves.
LONG CALLBACK CountOwnStep(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    CONTEXT& registers = *exception->ContextRecord;
    const bool countedHere = GetCurrentThreadId() == countedThread.load(std::memory_order_relaxed);
    if (record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2 &&
        record.ExceptionInformation[0] == EXCEPTION_EXECUTE_FAULT && InCode(record.ExceptionInformation[1])) {
        MakeExecutable(true);
        if (counting.load(std::memory_order_relaxed)) {
            if (countedHere) {
                registers.EFlags |= kTrapFlag;
            } else {
                ++entriesByOthers;
            }
        }
        return EXCEPTION_CONTINUE_EXECUTION;
    }
    if (record.ExceptionCode != EXCEPTION_SINGLE_STEP || !countedHere) return EXCEPTION_CONTINUE_SEARCH;
    // The step of the instruction that has just run, which was the module's.
    ++counted;
    if (counting.load(std::memory_order_relaxed) && InCode(registers.Rip)) {
        registers.EFlags |= kTrapFlag;
    } else {
        registers.EFlags &= ~kTrapFlag;
        if (counting.load(std::memory_order_relaxed)) MakeExecutable(false);
    }
    return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

OwnInstructionCount::OwnInstructionCount(HMODULE module) {
    const auto* base = reinterpret_cast<const std::byte*>(module);
    const auto* headers =
        reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_SECTION_HEADER* section = IMAGE_FIRST_SECTION(headers);
    ULONG_PTR first = 0;
    ULONG_PTR last = 0;
    for (WORD index = 0; index < headers->FileHeader.NumberOfSections; ++index, ++section) {
        if ((section->Characteristics & IMAGE_SCN_MEM_EXECUTE) == 0) continue;
        const ULONG_PTR start = reinterpret_cast<ULONG_PTR>(base) + section->VirtualAddress;
        if (first == 0 || start < first) first = start;
        last = std::max<ULONG_PTR>(last, start + section->Misc.VirtualSize);
    }
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    const ULONG_PTR page = system.dwPageSize;
    codeStart = reinterpret_cast<void*>(first & ~(page - 1));
    codeEnd = (last + page - 1) & ~(page - 1);
    codeSize = codeEnd - reinterpret_cast<ULONG_PTR>(codeStart);
    handler = AddVectoredExceptionHandler(1, CountOwnStep);
}

OwnInstructionCount::~OwnInstructionCount() {
    counting = false;
    MakeExecutable(true);
    RemoveVectoredExceptionHandler(handler);
    countedThread = 0;
}

void OwnInstructionCount::Start() {
    counted = 0;
    entriesByOthers = 0;
    countedThread = GetCurrentThreadId();
    counting = true;
    MakeExecutable(false);
}

uint64_t OwnInstructionCount::Stop() {
    counting = false;
    MakeExecutable(true);
    return counted;
}

uint64_t OwnInstructionCount::othersEntering() const {
    return entriesByOthers.load();
}

}  // namespace velmo
