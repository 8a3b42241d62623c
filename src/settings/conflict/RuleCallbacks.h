#pragma once

#include "rules/HostCallbacks.h"

// The services through which the rule engine reaches the setting items. Their host argument is the `RuleBridge`.

namespace velmo {

/// What a service answers.
enum class RuleAnswer : int32_t {
    Done = 0,
    NoSuchSetting = -1,
    LacksPart = -2,  ///< The setting has no control, action, table or value list.
    NotAcceptable = -3,
    WrongKind = -4,
};

/// Every item is bound by id, so the services of this table that name a setting all answer `NoSuchSetting`.
const rules::QvxHandlerTableByName& HandlersByName();
const rules::QvxHandlerTableById& HandlersById();

}  // namespace velmo
