#pragma once

#include <array>

#include "base/Windows.h"

namespace velmo {

/// Makes the user's measurement system the one given ("1" inches, "0" metric) while it lives. A context takes it
/// when it is made.
class ScopedMeasurement {
public:
    explicit ScopedMeasurement(const wchar_t* system) {
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, saved_.data(), static_cast<int>(saved_.size()));
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, system);
    }
    ScopedMeasurement(const ScopedMeasurement&) = delete;
    ScopedMeasurement& operator=(const ScopedMeasurement&) = delete;
    ~ScopedMeasurement() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IMEASURE, saved_.data()); }

private:
    std::array<wchar_t, 4> saved_{};
};

}  // namespace velmo
