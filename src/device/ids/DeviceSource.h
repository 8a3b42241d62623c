#pragma once

#include <cstdint>

namespace velmo {

/// A paper source as the device numbers it. Which PaperSource of the settings it is depends on the fitted units.
enum class DeviceSource : uint8_t {
    None = 0,
    EnvelopeFeeder = 6,
    StackBypass = 7,
    Auto = 11,
    BaseCassette1 = 101,
    BaseCassette2 = 102,
    BaseCassette3 = 103,
    BaseCassette4 = 104,
    OptionCassette1 = 121,
    OptionCassette2 = 122,
    OptionCassette3 = 123,
    OptionCassette4 = 124,
    BaseDeck1 = 141,
    BaseDeck2 = 142,
    OptionDeck1 = 161,
    OptionDeck2 = 162,
    OptionDeck3 = 163,
    OptionDeck4 = 164,
    OptionDeck5 = 165,
    OptionDeck6 = 166,
    OptionDeck7 = 167,
    OptionDeck8 = 168,
    OptionDeck9 = 169,
    BinderInserter1 = 184,
    BinderInserter2 = 185,
    OldInserter1 = 186,
    OldInserter2 = 187,
    FolderInserter = 194,
    Inserter1 = 196,
    Inserter2 = 197,
    MultiInserter1 = 198,
    MultiInserter2 = 199,
    MultiInserter3 = 200,
    EnvelopeDrawer1 = 241,
    EnvelopeDrawer2 = 242,
    EnvelopeDrawer3 = 243,
};

}  // namespace velmo
