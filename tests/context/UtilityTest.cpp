/*
 * Checks two helpers that read from their surroundings: the list of installed font families, and
 * the reader of an add-in's information file.
 */
#include <algorithm>

#include "context/utility/CmUtility.h"
#include "support/DataFiles.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("the font list has the TrueType families, and the face of the system's messages is its default") {
    CmFontList fonts;
    // With a single family, the default face could not be told from the first one in the list.
    REQUIRE(fonts.families().size() > 1);
    CHECK(fonts.FindByFace(L"Symbol") == nullptr);
    CHECK(fonts.FindByFace(L"System") == nullptr);
    // The lookup compares case, so a face must be spelled as the system lists it.
    CHECK(fonts.FindByFace(L"tahoma") == nullptr);
    CHECK(fonts.FindByFace(L"Tahoma") != nullptr);

    // Wine writes its messages in its own Tahoma, and the face that sorts first is a mathematical one.
    CHECK(fonts.defaultFace() == L"Tahoma");
}

TEST_CASE("an add-in's information file is read with its interfaces one to a line") {
    constexpr std::string_view kFile =
        "[Add-Ins]\r\nProductName=Stamper\r\nVersion=2.1\r\n"
        "{DF5D9AF5-9413-43D3-B1D6-004F9E0C7C26}=Third\r\n{BB8A8CB7-910C-4996-8B71-D52A4C817BC0}=First\r\n";
    const test::ScratchFile file(L"Stamper.ini", std::as_bytes(std::span(kFile)));

    const AddinInfoRecord info = ReadAddinInfo(file.path());
    CHECK(info.productName == L"Stamper");
    CHECK(info.version == L"2.1");
    CHECK(info.copyright.empty());
    CHECK(info.interfaces == L"First\nThird");
}

}  // namespace
}  // namespace velmo
