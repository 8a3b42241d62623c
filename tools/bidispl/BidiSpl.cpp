// A stand-in for the library that serves the spooler's bidirectional classes to every apartment of a process. Wine
// has none. It hands each request for a class object to the program that runs, which serves its scripted device
// through the export `ScriptedDeviceClassObject`; a program without one has no device, and the class is not there.
//
// The thread that made a scripted device reaches it without this library, through the classes it registered in its
// own apartment. A dialog's thread has an apartment of its own, and comes here.

#include <windows.h>

namespace {

using ClassObjectSource = HRESULT(WINAPI*)(REFCLSID classId, REFIID iid, void** object);

}  // namespace

extern "C" HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const auto source = reinterpret_cast<ClassObjectSource>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "ScriptedDeviceClassObject")));
    return source ? source(classId, iid, object) : CLASS_E_CLASSNOTAVAILABLE;
}

// The objects belong to the program's device, not to this library, which may go whenever COM likes.
extern "C" HRESULT WINAPI DllCanUnloadNow() {
    return S_OK;
}
