#pragma once

#include <optional>
#include <span>

#include "core/paper/FormsList.h"

namespace velmo {

/// The forms that the user keeps for this printer in their own registry. There are none for a pseudo handle or a
/// nameless printer. Nothing when the store is damaged.
[[nodiscard]] std::optional<FormsList> ReadUserForms(CoreContext& core);

/// Replaces the user's forms for this printer. False when any write fails, or where there is no store.
bool StoreUserForms(CoreContext& core, std::span<const Form> forms);

}  // namespace velmo
