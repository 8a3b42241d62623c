#include "device/conversion/ModelLists.h"

#include <doctest/doctest.h>

namespace velmo::conversion {
namespace {

using enum ProductClass;

Model TypeOf(ProductClass productClass, uint8_t category, uint32_t index) {
    return {productClass, DeviceCategory{category}, index};
}

TEST_CASE("a model is on a list only with its class, its category and its index") {
    CHECK(IsListed(ModelList::Withdrawn, TypeOf(Pcl6, 4, 43)));
    CHECK(IsListed(ModelList::Withdrawn, TypeOf(Pcl6, 4, 57)));
    CHECK_FALSE(IsListed(ModelList::Withdrawn, TypeOf(Pcl6, 4, 42)));
    CHECK_FALSE(IsListed(ModelList::Withdrawn, TypeOf(Pcl6, 5, 43)));
    CHECK_FALSE(IsListed(ModelList::Withdrawn, TypeOf(Zepl, 4, 43)));
    CHECK(IsListed(ModelList::SelectPaperType, TypeOf(Krv, 8, 39)));
    CHECK_FALSE(IsListed(ModelList::SelectPaperType, TypeOf(Zepl, 8, 39)));
}

TEST_CASE("the simple wizard is known for the categories that list it, and the record's flag holds elsewhere") {
    // In these categories the listed types have it and the others not.
    CHECK(HasSimpleWizard(TypeOf(Pcl6, 5, 10)) == true);
    CHECK(HasSimpleWizard(TypeOf(Pcl6, 5, 9)) == false);
    CHECK(HasSimpleWizard(TypeOf(Zepl, 3, 11)) == false);
    // In this one the listed types lack it and the others have it.
    CHECK(HasSimpleWizard(TypeOf(KrvDl, 12, 2)) == false);
    CHECK(HasSimpleWizard(TypeOf(KrvDl, 12, 5)) == true);
    // No type index, or a category that lists none.
    CHECK_FALSE(HasSimpleWizard(TypeOf(Pcl6, 5, 0)).has_value());
    CHECK_FALSE(HasSimpleWizard(TypeOf(Pcl6, 6, 10)).has_value());
    CHECK_FALSE(HasSimpleWizard(TypeOf(Krv, 12, 2)).has_value());
}

TEST_CASE("a code of the single series becomes the index of its type within its run, from 1") {
    CHECK(TypeIndexOfCode(Pcl6, 1) == 1);
    CHECK(TypeIndexOfCode(Pcl6, 3) == 1);
    CHECK(TypeIndexOfCode(Pcl6, 20) == 18);
    CHECK(TypeIndexOfCode(Pcl6, 21) == 1);
    CHECK(TypeIndexOfCode(Pcl6, 33) == 3);
    CHECK(TypeIndexOfCode(Pcl6, 34) == 0);
    CHECK(TypeIndexOfCode(Pcl6, 0) == 0);
    CHECK(TypeIndexOfCode(Krv, 27) == 2);
    CHECK(TypeIndexOfCode(KrvDl, 3) == 0);
}

}  // namespace
}  // namespace velmo::conversion
