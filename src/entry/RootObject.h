#pragma once

namespace velmo {

class DriverContext;

/// Gives the context's root object the members that its kind of entry needs, and starts the rule engine where that
/// entry works with setting items.
void CreateRootObject(DriverContext& context);

}  // namespace velmo
