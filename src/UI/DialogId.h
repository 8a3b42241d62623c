#pragma once

#include <cstdint>

namespace velmo {

/// A page or dialog of the dialog registry. Other programs name some of them by these numbers.
enum class DialogId : uint32_t {
    PageSetup = 1,
    Finishing = 2,
    PaperSource = 3,
    Quality = 4,
    DeviceSettings = 5,
    BasicSettings = 6,
    SimpleWizard = 7,
    FavouritesList = 80,
};

}  // namespace velmo
