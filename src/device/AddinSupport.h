#pragma once

// Which product classes and languages the two optional add-ins exist for. Both exist for the same ones.

#include <cstdint>
#include <span>

#include "base/Text.h"
#include "core/ProductClass.h"

namespace velmo {

enum class Addin { AccessManagement, EncryptedSecuredPrint };

/// The languages in which a product class has the add-ins; none for a class without them.
std::span<const uint32_t> AddinLanguages(ProductClass productClass);

/// True when `language` is one of those.
bool IsAddinListed(ProductClass productClass, uint32_t language);

/// The add-in's file name without its extension, which also names the printer-data DWORD that switches it on.
/// Empty for a class without add-ins.
ZStringView AddinName(Addin addin, ProductClass productClass);

}  // namespace velmo
