/*
 * Holds three constant margin tables and the lookup that turns a preset number into one of them. A
 * table is a row of runs, and a run gives two groups of four margins followed by the papers that
 * share them. A paper stands in just one run of a table, so a search by paper has one possible hit
 * and the order of runs does not matter. At 600 dpi, 150 dots are a quarter of an inch.
 */
#pragma once

// The margin tables that a device type can have in place of its category's, in dots at 600 dpi.

#include "devicetype/TypeCapabilities.h"

namespace velmo::types::margins {

using enum PaperCode;

// clang-format off
inline constexpr MarginRun kPreset2[] = {
    {{150, 150, 120, 120}, {120, 120, 120, 120}, {Letter, Tabloid, Legal, Statement, Executive}},
    {{142, 142, 120, 120}, {120, 120, 120, 120}, {A6, B6, A5, B5, A4, B4, A3}},
    {{178, 178, 100, 100}, {118, 118, 178, 178}, {Sra3}},
    {{150, 150, 100, 100}, {120, 120, 100, 100}, {Size12x18, Size13x19}},
    {{239, 239, 239, 239}, {239, 239, 239, 239}, {EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeC5}},
    {{142, 142, 100, 100}, {236, 236, 236, 236}, {EnvelopeB5}},
    {{150, 150, 150, 150}, {120, 120, 120, 120}, {Index3x5, Custom, Oficio, ArgentinaOficio, BrazilOficio,
        EcuadorOficio, MexicoOficio, ArgentinaLetter, GovernmentLetter, GovernmentLegal, KoreanLegal, IndianLegal,
        Foolscap, LongBond, AustralianFoolscap, F4a, Size16K, Size8K, Banner297x900, Banner297x1200}},
};

// The two groups of four are equal in all runs but that of Sra3. Runs with the same numbers, such
// as those of Letter and Tabloid, can be edited apart without touching the other's papers.
inline constexpr MarginRun kPreset3[] = {
    {{119, 119, 119, 119}, {119, 119, 119, 119}, {Letter, Legal, Statement, Executive, A6, B6, A5, B5, A4, B4, A3,
        Postcard, DoublePostcard, FourPostcard}},
    {{237, 237, 237, 237}, {237, 237, 237, 237}, {EnvelopeYou0, EnvelopeKaku2, EnvelopeChou3, EnvelopeChou4,
        EnvelopeChou40, EnvelopeMonarch, Envelope10, EnvelopeDL}},
    {{95, 95, 95, 95}, {95, 95, 95, 95}, {EnvelopeB5}},
    {{237, 237, 237, 237}, {237, 237, 237, 237}, {EnvelopeC5}},
    {{178, 178, 95, 95}, {95, 95, 178, 178}, {Sra3}},
    {{119, 119, 119, 119}, {119, 119, 119, 119}, {Tabloid}},
    {{95, 95, 95, 95}, {95, 95, 95, 95}, {Size12x18, Size13x19}},
    {{119, 119, 119, 119}, {119, 119, 119, 119}, {Index3x5, Custom, Oficio, ArgentinaOficio, BrazilOficio,
        EcuadorOficio, MexicoOficio, ArgentinaLetter, GovernmentLetter, GovernmentLegal, KoreanLegal, IndianLegal,
        Foolscap, LongBond, AustralianFoolscap, F4a, Size16K, Size8K}},
    {{95, 95, 95, 95}, {95, 95, 95, 95}, {Banner297x900, Banner297x1200}},
};

// All eight numbers of a run are equal here. Of the three tables this is the one that lists A0 to
// A2 and B1 to B3.
inline constexpr MarginRun kPreset4[] = {
    {{120, 120, 120, 120}, {120, 120, 120, 120}, {Letter, Legal, Statement, Executive, A6, B6, A5, B5, A4, B4, A3,
        Postcard, DoublePostcard, FourPostcard}},
    {{118, 118, 118, 118}, {118, 118, 118, 118}, {EnvelopeYou0, EnvelopeChou3, EnvelopeChou4, EnvelopeChou40}},
    {{236, 236, 236, 236}, {236, 236, 236, 236}, {EnvelopeKaku2, EnvelopeMonarch, Envelope10, EnvelopeDL, EnvelopeB5,
        EnvelopeC5}},
    {{238, 238, 238, 238}, {238, 238, 238, 238}, {Sra3}},
    {{120, 120, 120, 120}, {120, 120, 120, 120}, {Tabloid}},
    {{238, 238, 238, 238}, {238, 238, 238, 238}, {Size12x18}},
    {{298, 298, 298, 298}, {298, 298, 298, 298}, {Size13x19}},
    {{120, 120, 120, 120}, {120, 120, 120, 120}, {Index3x5, Custom, Oficio, ArgentinaOficio, BrazilOficio,
        EcuadorOficio, MexicoOficio, ArgentinaLetter, GovernmentLetter, GovernmentLegal, KoreanLegal, IndianLegal,
        Foolscap, LongBond, AustralianFoolscap, F4a, Size16K, Size8K, Banner297x900, Banner297x1200, A0, A1, A2, B1, B2,
        B3}},
};
// clang-format on

/// The table that a `DeviceDetails::marginPreset` names; empty for any other number.
constexpr std::span<const MarginRun> FindPreset(uint8_t number) {
    // The returned span views an array with static storage, so it stays valid for the whole run
    // and nobody frees it. Its length comes from the array's own size, so a run added to a table
    // needs no change here, while a new table needs its own case.
    switch (number) {
    case 2: return kPreset2;
    case 3: return kPreset3;
    case 4: return kPreset4;
    // Numbers such as 0 and 1 end here, and a caller sees them as a span of size zero.
    default: return {};
    }
}

}  // namespace velmo::types::margins
