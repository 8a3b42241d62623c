#pragma once

#include <string>
#include <string_view>

#include "base/Bytes.h"

namespace velmo::test {

/// The shipped driver data file with further source text after it. What is given twice keeps the later value, so
/// `MakeDriverDataVariant("General { ProductClass value=5001 }")` changes just that. The driver caches data files by
/// their name, so every variant needs a name of its own.
Bytes MakeDriverDataVariant(std::string_view amendments = {});

/// A file in the temporary folder, or in a given one, that is deleted with this object.
class ScratchFile {
public:
    ScratchFile(std::wstring_view name, ByteView contents, std::wstring_view folder = {});
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile();

    const std::wstring& path() const { return path_; }

private:
    std::wstring path_;
};

}  // namespace velmo::test
