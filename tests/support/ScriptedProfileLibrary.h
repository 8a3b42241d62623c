#pragma once

#include <string>
#include <vector>

#include "context/ColourLibraries.h"
#include "support/ImportRedirect.h"

namespace velmo {

/// A profile file as the stand-in colour-profile library describes it.
struct ScriptedProfile {
    std::string path;
    /// "mntr", "scnr", "prtr" and so on; empty for a file that cannot be opened.
    std::string deviceClass;
    std::string description;
};

/// A stand-in for the colour-profile library, which lists its profiles in whatever folder it is asked about, and
/// names `systemFolder` as the system's. While it lives, the code linked into the test program that loads the library
/// from the driver's directory gets this one. One lives at a time.
///
///     const ScriptedProfileLibrary profiles({{"C:\\icc\\scan.icc", "scnr", "Office scanner"}});
class ScriptedProfileLibrary {
public:
    explicit ScriptedProfileLibrary(std::vector<ScriptedProfile> profiles, std::string systemFolder = "C:\\icc");
    ScriptedProfileLibrary(const ScriptedProfileLibrary&) = delete;
    ScriptedProfileLibrary& operator=(const ScriptedProfileLibrary&) = delete;
    ~ScriptedProfileLibrary();

    /// The entry points, for code that is handed the library.
    ColourProfileLibrary entryPoints() const;

    /// The folders whose profiles were asked for, in order.
    const std::vector<std::string>& listedFolders() const { return listedFolders_; }

    /// Sessions, enumerators and profiles opened and not yet closed.
    int openHandles() const { return openHandles_; }

private:
    friend struct ScriptedProfileEntries;

    std::vector<ScriptedProfile> profiles_;
    std::string systemFolder_;
    std::vector<std::string> listedFolders_;
    int openHandles_ = 0;
    ImportRedirect loads_;
    ImportRedirect finds_;
};

}  // namespace velmo
