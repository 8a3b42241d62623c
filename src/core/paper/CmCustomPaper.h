#pragma once

#include <string_view>

#include "core/paper/FormsList.h"

namespace velmo {

/// How a change to the user's papers ended, or what a name is used for.
enum class FormStatus {
    Done,
    Failed,
    NameFree,      // no form has the name
    ListedPaper,   // a user's form that this printer offers
    BuiltInForm,   // a form of the system or of a printer, which users cannot change
    UnlistedForm,  // a user's form that this printer cannot use
};

/// The store of the papers that a user has registered: adds, changes and removes them. They are kept as forms of the
/// spooler, and in the user's own registry where the spooler does not allow that; each call reads them afresh, so the
/// store holds no copy that could go stale. CoreContext::ReloadPaperSizes makes a change visible. A context that shows
/// windows has one, as a member of its root object.
class CmCustomPaper {
public:
    explicit CmCustomPaper(CoreContext& core) : core_(core) {}

    /// What the name is used for; Failed when that cannot be found out.
    FormStatus CheckName(std::wstring_view name);

    /// Done or Failed; for a name that is not free, what CheckName says.
    FormStatus AddForm(std::wstring_view name, PaperExtent size);

    /// Gives an existing form another size: Done, Failed, or NameFree when there is no such form.
    FormStatus SetForm(std::wstring_view name, PaperExtent size);

    /// Done or Failed.
    FormStatus DeleteForm(std::wstring_view name);

private:
    CoreContext& core_;
};

}  // namespace velmo
