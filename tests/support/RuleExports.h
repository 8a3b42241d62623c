/*
 * Loads the DLL from the directory that QTRX_DRIVER_DIR names and looks up its rule functions, so
 * that a RuleHost can run against them instead of the linked ones. The pointers lead into the
 * loaded module, so this object must outlive each RuleHost that uses them.
 */
#pragma once

#include <cstdlib>
#include <stdexcept>

#include "base/Library.h"
#include "support/RuleHost.h"

namespace velmo::test {

/// The built DLL, loaded for its rule engine.
class RuleExports {
public:
    RuleExports() : module_(LoadLibraryAt(JoinPath(_wgetenv(L"QTRX_DRIVER_DIR"), L"Qtrx90ui.dll"))) {}

    [[nodiscard]] RuleApi api() const {
        RuleApi api;
        Find(api.init, "QVX_init");
        Find(api.finish, "QVX_finish");
        Find(api.setHandler, "QVX_SetHandler");
        Find(api.setHandlerId, "QVX_SetHandlerID");
        Find(api.setId, "QVX_SetID");
        Find(api.load, "QVX_main");
        Find(api.compile, "QVX_compile");
        // The export has another name than the linked function, QVX_PreSetBegin.
        Find(api.preSetBegin, "QVX_PreSetReset");
        Find(api.preSetById, "QVX_PreSetByID");
        Find(api.preSetEnd, "QVX_PreSetEnd");
        Find(api.checkId, "QVX_checkConflictID");
        Find(api.getReason, "QVX_getReason");
        return api;
    }

private:
    template <typename Function>
    void Find(Function*& function, const char* name) const {
        function = FindExport<Function>(module_.get(), name);
        // Without this a missing export would leave a null pointer to be called later; the
        // exception names it at once.
        if (!function) throw std::runtime_error(std::string("the DLL does not export ") + name);
    }

    UniqueModule module_;
};

}  // namespace velmo::test
