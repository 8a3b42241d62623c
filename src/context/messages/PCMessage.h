#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "base/Text.h"
#include "base/Windows.h"
#include "context/messages/MessageId.h"

namespace velmo {

class DriverContext;
struct MessageRow;

/// What is inserted into the text of a message. A message that takes nothing ignores it.
using MessageInsert = std::variant<std::monostate, ZStringView, int32_t>;

/// Shows all the driver's message boxes, and knows which one is open.
///
/// Each call answers the button that was chosen. When nothing is shown, because the id is unknown or the message lacks
/// what it needs inserted, the answer is IDCANCEL.
class PCMessage {
public:
    explicit PCMessage(const DriverContext& context) : context_(context) {}

    /// Lets `owner` close its pop-ups first. Shows nothing without an owner.
    int ShowMessage(HWND owner, MessageId id, MessageInsert insert = {});

    /// For a caller that has no window. The box does not count as `showing`.
    int ShowOwnerlessMessage(MessageId id, MessageInsert insert = {}) const;

    /// The message that was asked for while its box is open; else `MessageId::None`.
    MessageId showing() const { return showing_; }

    /// The row that `id` is shown by. Where the user cannot reach the Device Settings page, a plain note stands in for
    /// each message that would lead there.
    std::optional<MessageRow> FindMessage(MessageId id) const;

private:
    int Show(HWND owner, MessageId id, const MessageInsert& insert) const;

    const DriverContext& context_;
    MessageId showing_ = MessageId::None;
};

/// `PCMessage::ShowMessage` of the context. An entry that may show no messages gets IDCANCEL.
int ShowMessage(const DriverContext& context, HWND owner, MessageId id, MessageInsert insert = {});

}  // namespace velmo
