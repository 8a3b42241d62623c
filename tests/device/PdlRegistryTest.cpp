/*
 * Checks the way from a printer to its registry branch: a driver name gives a branch, a printer
 * name is cut to a key name, and both are joined into one path.
 */
#include "device/PdlRegistry.h"
#include "device/source/PaperSourceInfoList.h"

#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {

TEST_CASE("A printer's key lies in the branch of its language") {
    CHECK(BuildPdlKeyPath(PdlCode::Pcl5c, L"Office", L"Forms") == L"Software\\Velmo\\PCL5c\\Office\\Forms");
    // Leading backslashes go and a doubled one inside becomes single; an empty subkey adds no
    // separator.
    CHECK(BuildPdlKeyPath(PdlCode::Pcl6, L"\\\\server\\\\queue", L"") == L"Software\\Velmo\\PCL6\\server\\queue");
    CHECK(BuildPdlKeyPath(PdlCode::Pcl6, L"Office", tray_cache::kSubKey) ==
          L"Software\\Velmo\\PCL6\\Office\\PaperSourceInfo");
    CHECK_FALSE(BuildPdlKeyPath(PdlCode{288}, L"Office", L"Forms"));
    CHECK_FALSE(BuildPdlKeyPath(PdlCode::Pcl6, L"", L"Forms"));
    // The prefix takes 20 characters, so 239 more give a path of 259, while 240 give 260 and are
    // refused.
    CHECK(BuildPdlKeyPath(PdlCode::Pcl6, std::wstring(239, L'x'), L""));
    CHECK_FALSE(BuildPdlKeyPath(PdlCode::Pcl6, std::wstring(240, L'x'), L""));

    // A key name takes a printer name of up to 255 characters.
    CHECK(MakePrinterKeyName(std::wstring(255, L'x')) == std::wstring(255, L'x'));
    CHECK(MakePrinterKeyName(L"\\\\" + std::wstring(253, L'x')) == std::wstring(253, L'x'));
    CHECK(MakePrinterKeyName(std::wstring(256, L'x')).empty());
}

TEST_CASE("A driver's name gives the branch of the first known word in it") {
    // The branch need not repeat the word found: KRV II leads to ZEPLLX, but KRVII to KRV II. Case
    // counts, so pcl6 finds nothing.
    const std::pair<std::wstring_view, std::optional<std::wstring_view>> cases[] = {
        {L"Velmo Omnivo PCL6", L"PCL6"}, {L"Velmo PCL5e and PCL6", L"PCL5e"}, {L"Velmo ZEPLLX", L"ZEPLLX"},
        {L"Velmo ZEPL 4", L"ZEPL4"},     {L"Velmo KRV II", L"ZEPLLX"},        {L"Velmo KRVII LT", L"KRV II"},
        {L"Velmo TRUSK2", L"ZEPLLX"},    {L"Velmo PCL5c PS3", L"PCL5c"},      {L"Velmo PS3", L"PS3"},
        {L"Velmo JQO", L"ZEPLLX"},       {L"Velmo WYX", L"ZEPLLX"},           {L"Velmo pcl6", std::nullopt},
    };
    for (const auto& [name, branch] : cases) {
        CAPTURE(std::wstring(name));
        CHECK(FindBranchOfDriverName(name) == branch);
    }
}

TEST_CASE("An installed printer's branch and driver folder are found") {
    const TestCore core;
    CHECK(BuildPrinterRegistryPath(core.printer(), L"Office") == L"Software\\Velmo\\PCL6\\Office");
    CHECK(GetDriverFolderOfPrinter(core.printer().name()) == core->GetDriverDirectoryName());
    // An unknown printer name gives an empty result rather than a default folder.
    CHECK_FALSE(GetDriverFolderOfPrinter(L"No such printer"));
}

}  // namespace velmo
