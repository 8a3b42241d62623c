#pragma once

#include <memory>
#include <utility>

namespace velmo {

/// Sole owner of an object of a higher layer. Only the code that fills it needs the definition of `T`.
template <typename T>
class Member {
public:
    /// Replaces the object by a new one. `Made` may be a class derived from `T`.
    template <typename Made = T, typename... Arguments>
    Made& Emplace(Arguments&&... arguments) {
        auto* made = new Made(std::forward<Arguments>(arguments)...);
        object_ = Owner(made, [](T* object) { delete static_cast<Made*>(object); });
        return *made;
    }

    /// `get` answers null already while the object's destructor runs.
    void reset() { object_.reset(); }
    T* get() const { return object_.get(); }

private:
    using Owner = std::unique_ptr<T, void (*)(T*)>;
    Owner object_{nullptr, nullptr};
};

}  // namespace velmo
