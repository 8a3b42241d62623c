#pragma once

#include <type_traits>
#include <utility>

namespace velmo::rules {

/// Gives a variable another value until the scope ends.
template <typename T>
class ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), saved_(std::exchange(variable, value)) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { variable_ = saved_; }

private:
    T& variable_;
    T saved_;
};

}  // namespace velmo::rules
