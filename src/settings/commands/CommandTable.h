#pragma once

// The functions that are answered without a setting item. Each topic keeps its rows beside its handlers, in `topics`.

#include <span>

#include "settings/commands/SdkCommand.h"

namespace velmo {

struct SDK;

/// A function and the handler of all its modes. A row hides any item that is bound to the same function.
struct CommandRow {
    SdkFunctionId function;
    SdkResult (*run)(const SDK& command);
};

using CommandRows = std::span<const CommandRow>;

/// All topics. No function has more than one row.
std::span<const CommandRows* const> CommandTable();

/// Null for a function that is left to the items.
const CommandRow* FindCommand(SdkFunctionId function);

extern const CommandRows kGeneralCommands;
extern const CommandRows kJobValueCommands;
extern const CommandRows kDeviceCommands;
extern const CommandRows kDeviceTypeCommands;
extern const CommandRows kQualityCommands;
extern const CommandRows kColourMatchingCommands;
extern const CommandRows kWatermarkCommands;
extern const CommandRows kFinishingCommands;
extern const CommandRows kPaperSizeCommands;
extern const CommandRows kPaperSourceCommands;
extern const CommandRows kMediaCommands;
extern const CommandRows kCoverCommands;
extern const CommandRows kInsertSheetCommands;
extern const CommandRows kAccountCommands;
extern const CommandRows kJobStorageCommands;
extern const CommandRows kFavouriteCommands;
extern const CommandRows kSheetCommands;

}  // namespace velmo
