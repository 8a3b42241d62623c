#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "datacompiler/SourceTree.h"

namespace velmo::datacompiler {

/// The ".XPD" file for a source. Throws SourceError at the first mistake.
Bytes CompileDriverData(std::string_view source, std::string_view fileName);

/// The contents of the files that a name or a "folder/*.extension" matches, joined in name order; empty without any.
using FileLoader = std::function<std::string(const std::string& pattern)>;

/// The ".VOV" file for a source. Throws SourceError at the first mistake.
Bytes CompileCustomization(std::string_view source, std::string_view fileName, const FileLoader& loadFiles);

}  // namespace velmo::datacompiler
