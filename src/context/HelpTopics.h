#pragma once

#include "base/ResourceIds.h"

namespace velmo {

class DriverContext;

/// The topic that a product class's help has for `topic`. Only the topics of the product-class dialogs differ by class;
/// any other topic, and any topic of a class without a table, is `topic`.
StringId MapHelpTopicForProductClass(const DriverContext* context, StringId topic);

}  // namespace velmo
