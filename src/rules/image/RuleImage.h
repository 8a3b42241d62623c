#pragma once

#include <string_view>

#include "rules/Engine.h"

// A rule image is the user clauses of a program after preprocessing, in a form that loads without being parsed.

namespace velmo::rules {

/// True when `source` begins like an image.
bool IsRuleImage(std::string_view source);

/// The text or image at `source`, whose size nobody has told. It never reaches beyond readable memory.
std::string_view MeasureSource(const char* source);

/// Adds the clauses of `image` to the program. An image that lacks one of its tables adds nothing; one that is
/// damaged raises an error.
void LoadRuleImage(Engine& engine, std::string_view image);

/// Writes the user clauses as an image. Raises an error for a program that the format cannot hold, and for a file that
/// cannot be written.
void CompileRuleImage(Engine& engine, const char* path);

}  // namespace velmo::rules
