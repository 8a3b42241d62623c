#pragma once

namespace velmo::test {

/// Starts the time limit of the running case afresh. A case that works through a long list calls it after each step,
/// so that the limit ends a step that hangs, however long the list grows and however busy the machine is.
void RenewTimeLimit();

}  // namespace velmo::test
