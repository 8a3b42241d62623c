#pragma once

#include "context/DriverContext.h"
#include "printticket/schema/SchemaDocument.h"

namespace velmo {

/// The PrintCapabilities document of the customization file; none when it is missing or malformed.
XmlDocument LoadCapabilitiesTemplate(const DriverContext& context);

/// Replaces each display name of a top-level element or an option that is a number by the text of that id.
void LocalizeDisplayNames(const DriverContext& context, const Capabilities& capabilities);

}  // namespace velmo
