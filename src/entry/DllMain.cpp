// The DLL's entry point: it sets up what exists once in each process, and undoes it as the process lets the DLL go.

#include "base/Windows.h"
#include "entry/ModuleStartUp.h"

namespace velmo {
namespace {

/// How many of the module's steps are done. The loader follows a failed attach with a detach.
constinit size_t stepsDone = 0;

}  // namespace
}  // namespace velmo

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    using namespace velmo;
    if (reason == DLL_PROCESS_ATTACH) return TakeStartUpSteps(ModuleStartUpSteps(), stepsDone);
    if (reason == DLL_PROCESS_DETACH) UndoStartUpSteps(ModuleStartUpSteps(), stepsDone);
    return TRUE;
}
