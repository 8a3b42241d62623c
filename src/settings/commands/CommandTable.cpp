#include "settings/commands/CommandTable.h"

#include <algorithm>

namespace velmo {
namespace {

constexpr const CommandRows* kTopics[] = {
    &kGeneralCommands,        &kJobValueCommands,  &kDeviceCommands,      &kDeviceTypeCommands, &kQualityCommands,
    &kColourMatchingCommands, &kWatermarkCommands, &kFinishingCommands,   &kPaperSizeCommands,  &kPaperSourceCommands,
    &kMediaCommands,          &kCoverCommands,     &kInsertSheetCommands, &kAccountCommands,    &kJobStorageCommands,
    &kFavouriteCommands,      &kSheetCommands,
};

}  // namespace

std::span<const CommandRows* const> CommandTable() {
    return kTopics;
}

const CommandRow* FindCommand(SdkFunctionId function) {
    for (const CommandRows* topic : kTopics) {
        const auto row = std::ranges::find(*topic, function, &CommandRow::function);
        if (row != topic->end()) return &*row;
    }
    return nullptr;
}

}  // namespace velmo
