/*
 * Numbers the controls, list columns and refresh icon for choosing mailboxes and the stored
 * document's name. MailboxRefresh is both a control, 24931, and an icon, 22557, so the namespace
 * decides which one is meant.
 */
#pragma once

// The settings of a job that is stored in mailboxes.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId MailboxDocumentName{26625};
constexpr ControlId RegisterForm{26627};
constexpr ControlId SendToMailboxes{26628};
constexpr ControlId MailboxNote{26630};
constexpr ControlId Mailboxes{26631};
constexpr ControlId UseEnteredName{26632};
constexpr ControlId MailboxDocumentNameLabel{26633};
constexpr ControlId UseFileName{26634};
constexpr ControlId MailboxRefresh{24931};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId MailboxNumberColumn{12800};
constexpr StringId MailboxNameColumn{12802};
constexpr StringId ProofPrintColumn{12804};
constexpr StringId ProofPrintMark{12805};
// Boxes of this kind have their own column titles, separate from 12800 and 12802.
constexpr StringId NamedBoxNumberColumn{18274};
constexpr StringId NamedBoxNameColumn{18275};
constexpr StringId NamedBoxesNote{18284};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId MailboxRefresh{22557};
}  // namespace velmo::icon
