/*
 * Numbers the controls for a device's feeding options and the texts that name those options.
 * Controls live in velmo::control and texts in velmo::text, and the two kinds of resource are
 * numbered apart, so string 24847 here and control 24847 in JobDetails.h do not clash. Where a
 * control has a label id, the label's number is one below its own, as with 28007 and 28008.
 */
#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId InputTrayEnvelopeFeeder{24715};
constexpr ControlId InputTrayBasicLabel{28007};
constexpr ControlId InputTrayBasic{28008};
constexpr ControlId InputTrayOptionCassetteLabel{28009};
constexpr ControlId InputTrayOptionCassette{28010};
constexpr ControlId InputTrayOptionDeckLabel{28011};
constexpr ControlId InputTrayOptionDeck{28012};
constexpr ControlId InputTrayInserterLabel{28013};
constexpr ControlId InputTrayInserter{28014};
// This control has no label id, so a label cannot be found by subtracting one here: 28015 - 1
// gives InputTrayInserter.
constexpr ControlId InputTrayPostBindingInserter{28015};
constexpr ControlId InputTrayStackBypass{28016};
constexpr ControlId InputTrayPostFuserInserter{28017};
constexpr ControlId InputTrayFuncInsertion{28022};
constexpr ControlId InputTrayEnvelopeAttachmentLabel{28051};
constexpr ControlId InputTrayEnvelopeAttachment{28052};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId FeedBaseCassettes1{24839};
constexpr StringId FeedBaseCassettes2{24840};
constexpr StringId FeedBaseCassettes3{24841};
constexpr StringId FeedBaseCassettes4{24842};
constexpr StringId FeedNoOptionCassette{24843};
// The count cannot be added to a base number. One to three cassettes are 24844 to 24846, but four
// are 25037, and 24847 is already FeedNoOptionDeck.
constexpr StringId FeedCassettes1{24844};
constexpr StringId FeedCassettes2{24845};
constexpr StringId FeedCassettes3{24846};
constexpr StringId FeedNoOptionDeck{24847};
constexpr StringId FeedPaperDeck{24848};
constexpr StringId FeedPaperDeckLite{24849};
constexpr StringId FeedPodDeck{24850};
constexpr StringId FeedPodDecks2{24851};
constexpr StringId FeedMultiDeck{24852};
constexpr StringId FeedNoInserter{24853};
constexpr StringId FeedInserter{24854};
constexpr StringId FeedOldInserter{24855};
constexpr StringId FeedBaseDecks1{24885};
constexpr StringId FeedBaseDecks2{24886};
constexpr StringId FeedBaseDecks2Cassettes2{24887};
constexpr StringId FeedPedestal1{24888};
constexpr StringId FeedPedestal2{24889};
constexpr StringId FeedPedestal3{24890};
constexpr StringId FeedMultiInserter{24899};
constexpr StringId FeedCassettes4{25037};
constexpr StringId FeedLargePedestal{25049};
constexpr StringId FeedPodDecks3{25057};
constexpr StringId FeedNoEnvelopeAttachment{25060};
constexpr StringId FeedEnvelopeOnDrawer1{25061};
constexpr StringId FeedEnvelopeOnDrawer2{25062};
constexpr StringId FeedNoBaseTray{25066};
constexpr StringId FeedEnvelopeOnDrawer3{25083};
// A pair of drawers has a text of its own, apart from those of drawers 2 and 3 alone.
constexpr StringId FeedEnvelopeOnDrawers2And3{25084};
constexpr StringId FeedMultiDeckPlusLite{25375};
constexpr StringId FeedBaseDecks2Cassettes1{25903};
}  // namespace velmo::text
