#pragma once

#include <functional>
#include <string_view>

#include "base/ResourceIds.h"

#include "context/DriverContext.h"
#include "printticket/schema/SchemaDocument.h"

namespace velmo {

/// The PrintCapabilities document of the customization file; none when it is missing or malformed.
XmlDocument LoadCapabilitiesTemplate(const DriverContext& context);

/// The string id that a keyword gives an option (or the keyword itself, for an empty option) whose display name is
/// a number of zeros; `StringId::None` when it gives none.
using DisplayNameLookup = std::function<StringId(std::wstring_view keyword, std::wstring_view option)>;

/// Replaces each display name of a top-level element or an option that is a number by the text of that id. A name
/// of zeros ("00") asks `lookup` for the id; "0" stays as it is.
void LocalizeDisplayNames(const DriverContext& context, const Capabilities& capabilities,
                          const DisplayNameLookup& lookup);

}  // namespace velmo
