#pragma once

#include <cstdint>

namespace velmo {

/// Names the item that answers a click in a preview picture.
enum class PreviewCode : uint32_t {
    PageLayout = 0,
    PrintingSides = 1,
    FinishingMethod = 2,
    BindingLocation = 3,
    StaplePosition = 4,
    AllPagesSource = 5,
    FirstPageSource = 6,
    FirstPage2ndSource = 7,
    SecondPage2ndSource = 8,
    OtherPageSource = 9,
    OtherPage2ndSource = 10,
    OtherPageCoverSource = 11,
    LastPageSource = 12,
    LastPage2ndSource = 13,
    CoverPageSource = 14,
    Output = 15,
    Rotate = 16,
    TransparencySource = 17,
    InterleafSource = 18,
    Color = 19,
    CenterFold = 20,
    BodyPagesSource = 50,
    Shift = 51,
};

/// What the user chose in a preview picture.
struct PreviewClick {
    uint32_t detail = 0;       ///< The value that the clicked element stands for.
    uint16_t hotSpot = 0;      ///< The clicked element.
    uint16_t value = 0;        ///< A further value of the element.
    bool fromControl = false;  ///< The element is a small button, which `hotSpot` names.
};

}  // namespace velmo
