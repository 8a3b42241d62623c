#pragma once

#include <optional>
#include <span>

#include "base/Windows.h"
#include "context/messages/MessageId.h"
#include "ids/Messages.h"

namespace velmo {

/// What the text of a message has an insertion point for.
enum class MessageArgument { None, Text, Number };

/// What a message box shows.
struct MessageRow {
    MessageId id;
    StringId text;
    UINT style = MB_OK | MB_ICONWARNING;
    StringId caption = text::WarningCaption;
    MessageArgument argument = MessageArgument::None;
};

/// The messages that the driver shows itself.
std::span<const MessageRow> GetMessageTable();

/// One of those, or one that only rule texts use. Empty for an unknown id.
std::optional<MessageRow> FindMessageRow(MessageId id);

}  // namespace velmo
