#pragma once

#include <set>

#include "support/ImportRedirect.h"

namespace velmo {

/// The ids of the controls of all dialog templates of `module`.
std::set<int> ListTemplateControls(HMODULE module);

/// Notes the controls that the linked code looks for in vain, on any other thread than the one that makes this.
/// One at a time.
class MissingControlSpy {
public:
    MissingControlSpy();

    /// Forgets them, too. Call it while that thread is idle.
    std::set<int> TakeMissing();

private:
    ImportRedirect lookUp_;
};

}  // namespace velmo
