#pragma once

// What is fitted to the device, in a few words.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId UnitsNone{24902};
constexpr StringId UnitsCassettes1{24903};
constexpr StringId UnitsCassettes2{24904};
constexpr StringId UnitsCassettes3{24905};
constexpr StringId UnitsCassettes4{25032};
constexpr StringId UnitsPedestal1{24906};
constexpr StringId UnitsPedestal2{24907};
constexpr StringId UnitsPedestal3{24908};
constexpr StringId UnitsLargePedestal{25051};
constexpr StringId UnitsPaperDeck{24909};
constexpr StringId UnitsPaperDeckLite{24910};
constexpr StringId UnitsPodDeck{24911};
constexpr StringId UnitsPodDecks2{24912};
constexpr StringId UnitsPodDecks3{25053};
constexpr StringId UnitsMultiDeck{24913};
constexpr StringId UnitsMultiDeckPlusLite{25376};
constexpr StringId UnitsPedestal1AndDeck{24914};
constexpr StringId UnitsPedestal2AndDeck{24963};
constexpr StringId UnitsPedestal3AndDeck{24964};
constexpr StringId UnitsLargePedestalAndDeck{25052};
constexpr StringId UnitsCassettes1AndDeck{25038};
constexpr StringId UnitsCassettes2AndDeck{25039};
constexpr StringId UnitsCassettes3AndDeck{25040};
constexpr StringId UnitsFolderInserter{24938};
constexpr StringId UnitsOther{24960};
constexpr StringId UnitsNoFinisher{24882};
constexpr StringId UnitsInnerFinisher{24878};
constexpr StringId UnitsBookletFinisher{24879};
constexpr StringId UnitsStapleFinisher{24880};
constexpr StringId UnitsInnerTrays{24881};
constexpr StringId UnitsBookletFinisherAndAdapter{25304};
constexpr StringId UnitsStapleFinisherAndAdapter{25305};
constexpr StringId UnitsAdapter{25453};
constexpr StringId UnitsOneStacker{24883};
constexpr StringId UnitsTwoStackers{24884};
constexpr StringId InserterTray1{12943};
constexpr StringId InserterTray2{12944};
constexpr StringId InserterTray3{12945};
constexpr StringId InserterTray4{12946};
constexpr StringId InserterTray5{12947};
}  // namespace velmo::text
