#pragma once

#include <optional>

#include "base/Bytes.h"
#include "base/Printer.h"

namespace velmo::test {

/// A printer's stored device configuration, as the driver reads it, and the values that hold it.
struct StoredConfiguration {
    static StoredConfiguration Of(const Printer& printer);

    /// Writes the values back as they were.
    void Restore(const Printer& printer) const;

    /// Each set-up stamps the record with the time of its reset, which a comparison leaves out.
    static Bytes WithoutResetTimes(Bytes block);

    Bytes read;  // without the times of the reset
    Bytes chunks;
    std::optional<uint32_t> sizeValue;
};

}  // namespace velmo::test
