#pragma once

#include <cstdint>

namespace velmo {

/// A family of drivers: a page description language in one of the product lines. It is the family number of the
/// driver data file and is stored in the device record and the settings record, which may carry any other number.
enum class ProductClass : uint32_t {
    None = 0,
    Krv = 5001,
    Pcl6 = 5002,
    Zepl = 5003,
    Ps3 = 5004,
    TessaroKrv = 5010,
    TessaroPcl6 = 5011,
    TessaroPs3 = 5012,
    KrvDl = 5020,  // the KRV driver with device types and add-ins of its own
};

/// 5001, 5010 and 5020.
constexpr bool IsKrvClass(ProductClass c) {
    return c == ProductClass::Krv || c == ProductClass::TessaroKrv || c == ProductClass::KrvDl;
}

/// 5002 and 5011.
constexpr bool IsPcl6Class(ProductClass c) {
    return c == ProductClass::Pcl6 || c == ProductClass::TessaroPcl6;
}

/// 5004 and 5012.
constexpr bool IsPs3Class(ProductClass c) {
    return c == ProductClass::Ps3 || c == ProductClass::TessaroPs3;
}

/// 5010, 5011 and 5012.
constexpr bool IsTessaroClass(ProductClass c) {
    return c == ProductClass::TessaroKrv || c == ProductClass::TessaroPcl6 || c == ProductClass::TessaroPs3;
}

}  // namespace velmo
