/*
 * Checks the version comparison on made-up versions, then that the overload without arguments
 * agrees with it on the running system.
 */
#include <doctest/doctest.h>

#include "base/SystemServices.h"

namespace velmo {
namespace {

OSVERSIONINFOEXW Version(DWORD major, DWORD minor, DWORD build) {
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    version.dwMajorVersion = major;
    version.dwMinorVersion = minor;
    version.dwBuildNumber = build;
    return version;
}

TEST_CASE("a Windows is newer than the first release of Windows 10 by its major version, else by its build") {
    struct Case {
        DWORD major, minor, build;
        bool newer;
    };
    // The build counts only for 10.0: 10240 is not newer and 10241 is, while 10.1 with build 20000
    // is not. 11.0 is newer even with build 0.
    for (const Case c :
         {Case{6, 3, 9600, false}, Case{10, 0, 10240, false}, Case{10, 0, 10241, true}, Case{10, 0, 19045, true},
          Case{10, 1, 20000, false}, Case{11, 0, 0, true}, Case{9, 9, 99999, false}}) {
        CAPTURE(c.major);
        CAPTURE(c.minor);
        CAPTURE(c.build);
        CHECK(IsNewerThanWindows10Rtm(Version(c.major, c.minor, c.build)) == c.newer);
    }
    // An unknown version counts as not newer.
    CHECK_FALSE(IsNewerThanWindows10Rtm(std::nullopt));

    // The system's own answer follows the version that it reports.
    const auto system = GetOsVersionInfo();
    REQUIRE(system);
    CHECK(IsNewerThanWindows10Rtm() == IsNewerThanWindows10Rtm(system));
}

}  // namespace
}  // namespace velmo
