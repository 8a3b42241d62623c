#pragma once

#include "base/Windows.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

/// The TrueType font families installed on the system, without "Symbol". They are enumerated on first use.
class CmFontList {
public:
    struct Family {
        LOGFONTW font;
        DWORD type;

        std::wstring_view face() const;
    };

    /// The families, in the reverse of the order in which the system lists them.
    std::span<const Family> families();

    /// The family with exactly this face name, or null.
    const Family* FindByFace(std::wstring_view face);

    /// Unless one was set, a plain face for reading: that of the system's messages where it is installed.
    const std::wstring& defaultFace();

    /// Replaces the default face; a name longer than a face name can be is cut.
    void SetDefaultFace(std::wstring_view face);

    /// Asks the system again, and chooses the default face anew. Earlier `Family` pointers become invalid.
    void Enumerate();

private:
    void EnumerateOnce();

    bool enumerated_ = false;
    std::vector<Family> families_;
    std::wstring defaultFace_;
};

}  // namespace velmo
