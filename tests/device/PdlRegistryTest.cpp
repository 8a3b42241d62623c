#include "device/PdlRegistry.h"
#include "device/source/PaperSourceInfoList.h"

#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {

TEST_CASE("A printer's key lies in the branch of its language") {
    CHECK(BuildPdlKeyPath(PdlCode::Pcl5c, L"Office", L"Forms") == L"Software\\Velmo\\PCL5c\\Office\\Forms");
    CHECK(BuildPdlKeyPath(PdlCode::Pcl6, L"\\\\server\\\\queue", L"") == L"Software\\Velmo\\PCL6\\server\\queue");
    CHECK(BuildPdlKeyPath(PdlCode::Pcl6, L"Office", tray_cache::kSubKey) ==
          L"Software\\Velmo\\PCL6\\Office\\PaperSourceInfo");
    CHECK_FALSE(BuildPdlKeyPath(PdlCode{288}, L"Office", L"Forms"));
    CHECK_FALSE(BuildPdlKeyPath(PdlCode::Pcl6, L"", L"Forms"));
    CHECK(BuildPdlKeyPath(PdlCode::Pcl6, std::wstring(239, L'x'), L""));
    CHECK_FALSE(BuildPdlKeyPath(PdlCode::Pcl6, std::wstring(240, L'x'), L""));
}

TEST_CASE("An installed printer's branch and driver folder are found") {
    const TestCore core;
    CHECK(BuildPrinterRegistryPath(core.printer(), L"Office") == L"Software\\Velmo\\PCL6\\Office");
    CHECK(GetDriverFolderOfPrinter(core.printer().name()) == core->GetDriverDirectoryName());
    CHECK_FALSE(GetDriverFolderOfPrinter(L"No such printer"));
}

}  // namespace velmo
