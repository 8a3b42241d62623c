/*
 * Maps media to bit masks of output trays, one table per category or device line. A row gives one
 * mask and the media that share it, and a medium stands in just one row of a table, so moving it
 * means deleting it from the old row. kHardware picks the numbered tables for categories 3, 4, 5,
 * 7, 8 and 14, and the class defaults reach them through it. Being inline constexpr, each table is
 * one object however many sources include the header.
 */
#pragma once

// The output trays that take each medium, by category.

#include "device/defaults/tables/TableWords.h"

namespace velmo::defaults {

// clang-format off
inline constexpr MediaWord kMediaTrays3[] = {
    {0x000078, {Thin, Thin2, Plain, Plain2, Plain3, Recycled, Recycled2, Recycled3, Color, Color2, Prepunched,
        Prepunched2, Bond, Letterhead, Letterhead1, Letterhead2, Letterhead3, Letterhead4, Letterhead5, Letterhead6,
        Letterhead7, Heavy, Heavy2, Heavy3, Heavy4, Heavy5, Heavy6, Transparency, TransparentFilm, Labels, Tracing,
        MediaId::Postcard, Envelope, Tab, Tab2, Tab3, Tab4, OneSideCoated1, OneSideCoated2, OneSideCoated3,
        OneSideCoated4, OneSideCoated5, OneSideCoated6, TwoSideCoated1, TwoSideCoated2, TwoSideCoated3, TwoSideCoated4,
        TwoSideCoated5, TwoSideCoated6, MatteCoated1, MatteCoated2, MatteCoated3, MatteCoated4, MatteCoated5,
        MatteCoated6, Embossed1, Embossed2, Embossed3, Embossed4, Embossed5, Embossed6}},
    {0x000038, {Heavy7, OneSideCoated7, TwoSideCoated7, MatteCoated7, Embossed7}},
};

// The widest mask, 0x67F, has bits 0 to 6, 9 and 10, and the others are subsets of it: 0x63F drops
// bit 6, 0x67E drops bit 0, and 0x63E drops both. Embossed media keep only bits 3 to 5 (0x038),
// and WaterResistant only bits 9 and 10.
inline constexpr MediaWord kMediaTrays4[] = {
    {0x00067F, {Thin, Thin2, Plain, Plain2, Plain3, Recycled, Color, Prepunched, Bond, Letterhead, Heavy, Heavy2,
        Heavy3, Heavy4, Heavy5, Heavy6, Tab}},
    {0x00063F, {Recycled2, Recycled3, Tab2}},
    {0x00062B, {Prepunched2}},
    {0x000206, {Bond2}},
    {0x00066F, {Letterhead1, Letterhead2, Letterhead3, Letterhead4, Letterhead5, Letterhead6}},
    {0x00066B, {Letterhead7}},
    {0x00060F, {Heavy7}},
    {0x00067E, {Transparency, TransparentFilm, Labels, Tracing, MediaId::Postcard, OneSideCoated1, OneSideCoated2,
        OneSideCoated3, TwoSideCoated1, TwoSideCoated2, TwoSideCoated3}},
    {0x00063E, {Envelope, JapanesePaper}},
    {0x000600, {WaterResistant}},
    {0x00062F, {Tab3, Tab4}},
    {0x00063A, {OneSideCoated4, TwoSideCoated4}},
    {0x00060A, {OneSideCoated5, TwoSideCoated5}},
    {0x000038, {Embossed1, Embossed2, Embossed3, Embossed4}},
};

// All masks lie within 0xFF01F8, bits 3 to 8 and 16 to 23. Heavier stock loses trays step by step:
// Heavy6 has the full mask, Heavy7 and Heavy8 have 0x050018, and Heavy9 has 0x000018, bits 3 and
// 4. Letterhead has a row, but Letterhead1 to Letterhead7 do not.
inline constexpr MediaWord kMediaTrays5[] = {
    {0xFF01F8, {Thin, Plain, Plain2, Recycled, Recycled2, Color, Prepunched, Prepunched2, Bond, Heavy, Heavy2, Heavy3,
        Heavy4, Heavy5, Heavy6, Tab, Tab2, OneSideCoated1, OneSideCoated2, OneSideCoated3, OneSideCoated4,
        OneSideCoated5, OneSideCoated6, TwoSideCoated1, TwoSideCoated2, TwoSideCoated3, TwoSideCoated4, TwoSideCoated5,
        TwoSideCoated6, Embossed1, Embossed2, Embossed3, Embossed4, Embossed5, Embossed6, Embossed7}},
    {0xCF01F8, {Thin2}},
    {0x050078, {Plain3, Recycled3, Recycled4, Color2, Bond2, Bond3, Letterhead, TransparentFilm, TranslucentFilm,
        OneSideCoatedThin2, OneSideCoatedThin3, TwoSideCoatedThin2, TwoSideCoatedThin3, MatteCoatedThin,
        MatteCoatedThin2, MatteCoatedThin3, MatteCoated1, MatteCoated2, MatteCoated3, MatteCoated4, MatteCoated5,
        MatteCoated6, Vellum3, Polypropylene, Polyester}},
    {0xFF01B8, {Recycled7}},
    {0x050018, {Heavy7, Heavy8, MatteCoated7, MatteCoated8, Embossed8}},
    {0x000018, {Heavy9, OneSideCoated9, TwoSideCoated9, MatteCoated9}},
    {0xCD00F8, {Transparency}},
    {0xCD01F8, {Labels, MediaId::Postcard}},
    {0x000078, {Tracing, Tab3, Tab4}},
    {0x040078, {Envelope}},
    {0xC501F8, {OneSideCoatedThin1, TwoSideCoatedThin1}},
    {0xF50198, {OneSideCoated7, OneSideCoated8, TwoSideCoated7, TwoSideCoated8}},
    {0xFF00F8, {Vellum1, Vellum2}},
    {0x0F0038, {CarbonlessCopy}},
};

// The masks lie within 0x0F0E7F. Bit 11 occurs in no other table here, and for Thin3, Envelope2
// and the Rough media it is the only bit. Letterhead has it (0x050E7F), but Letterhead1 to
// Letterhead7 (0x00067B) do not, so they cannot share a row.
inline constexpr MediaWord kMediaTrays7[] = {
    {0x0F0E7F, {Thin, Thin2, Plain, Plain2, Recycled, Recycled2, Color, Prepunched, Bond, Heavy, Heavy2, Heavy3,
        Heavy4, Heavy5, Heavy6, Tab, Tab2}},
    {0x000800, {Thin3, Envelope2, Rough, Rough2, Rough3}},
    {0x050E7F, {Plain3, Recycled3, Letterhead}},
    {0x0F0838, {Recycled7, CarbonlessCopy}},
    {0x050878, {Recycled4, Color2, Bond2, Bond3, TranslucentFilm, OneSideCoatedThin1, OneSideCoatedThin2,
        OneSideCoatedThin3, TwoSideCoatedThin1, TwoSideCoatedThin2, TwoSideCoatedThin3, MatteCoatedThin,
        MatteCoatedThin2, MatteCoatedThin3, MatteCoated1, MatteCoated2, MatteCoated3, MatteCoated4, MatteCoated5,
        MatteCoated6, Vellum3, Polypropylene, Polyester}},
    {0x0F0878, {Prepunched2, OneSideCoated4, OneSideCoated5, OneSideCoated6, TwoSideCoated4, TwoSideCoated5,
        TwoSideCoated6, Embossed1, Embossed2, Embossed3, Embossed4, Embossed5, Embossed6, Embossed7, Vellum1,
        Vellum2}},
    {0x00067B, {Letterhead1, Letterhead2, Letterhead3, Letterhead4, Letterhead5, Letterhead6, Letterhead7}},
    {0x050E3F, {Heavy7}},
    {0x050818, {Heavy8, OneSideCoated8, TwoSideCoated8, MatteCoated8, Embossed8}},
    {0x000018, {Heavy9, OneSideCoated9, TwoSideCoated9, MatteCoated9}},
    {0x0D0E7E, {Transparency, Labels}},
    {0x050E7E, {TransparentFilm}},
    {0x000E7E, {Tracing}},
    {0x0C0E7E, {MediaId::Postcard}},
    {0x040E7E, {Envelope}},
    {0x000E7F, {Tab3, Tab4}},
    {0x0F0E7E, {OneSideCoated1, OneSideCoated2, OneSideCoated3, TwoSideCoated1, TwoSideCoated2, TwoSideCoated3}},
    {0x050838, {OneSideCoated7, TwoSideCoated7, MatteCoated7}},
    {0x000E2E, {JapanesePaper}},
};

// Bits 1, 9 and 10 are in each mask; the rows differ only in bits 0 and 2. From 0x607, 0x603 drops
// bit 2, 0x606 drops bit 0 and 0x602 drops both.
inline constexpr MediaWord kMediaTrays8[] = {
    {0x000603, {Thin, Thin2, Plain2, Plain3, Recycled2, Recycled3, Prepunched, Heavy4, Heavy5}},
    {0x000607, {Plain, Recycled, Color, Bond, Heavy, Heavy2, Heavy3}},
    {0x000602, {Heavy6, Heavy7, TransparentFilm, Tracing, MediaId::Postcard, OneSideCoated1, OneSideCoated2,
        OneSideCoated3, OneSideCoated4, OneSideCoated5, TwoSideCoated1, TwoSideCoated2, TwoSideCoated3, TwoSideCoated4,
        TwoSideCoated5}},
    {0x000606, {Transparency, Labels, Envelope}},
};

// No mask here has bit 2, unlike category 4 with its 0x67F. Tab loses bit 1 as well (0x679), while
// Tab2 to Tab4 keep only bits 0, 9 and 10 (0x601).
inline constexpr MediaWord kMediaTrays14[] = {
    {0x00067B, {Thin, Thin2, Plain, Plain2, Plain3, Recycled, Recycled2, Recycled3, Color, Prepunched, Bond,
        Letterhead1, Letterhead2, Letterhead3, Letterhead4, Letterhead5, Letterhead6, Letterhead7, Heavy, Heavy2,
        Heavy3, Heavy4, Heavy5, Heavy6}},
    {0x000078, {Color2, Prepunched2, OneSideCoatedThin1, OneSideCoatedThin2, OneSideCoatedThin3, TwoSideCoatedThin1,
        TwoSideCoatedThin2, TwoSideCoatedThin3, MatteCoatedThin, MatteCoatedThin2, MatteCoatedThin3, MatteCoated1,
        MatteCoated2, Embossed1, Embossed2, Embossed3}},
    {0x00061B, {Heavy7}},
    {0x00067A, {Transparency, Labels, Tracing, MediaId::Postcard, Envelope, OneSideCoated1, OneSideCoated2,
        TwoSideCoated1, TwoSideCoated2}},
    {0x00062A, {TransparentFilm, WaterResistant, OneSideCoated3, TwoSideCoated3, JapanesePaper}},
    {0x000679, {Tab}},
    {0x000601, {Tab2, Tab3, Tab4}},
};

// Media that are also in kMediaTrays8 have the same masks as there, except Postcard, which has bit
// 2 here (0x606 against 0x602). The inkjet media have bit 9 alone.
inline constexpr MediaWord kTessaroMediaTrays[] = {
    {0x000603, {Thin, Plain2, Heavy4, Heavy5, Recycled2, Thin2, Plain3, Recycled3}},
    {0x000607, {Plain, Heavy, Heavy2, Heavy3, Recycled, Color, Bond}},
    {0x000606, {Labels, MediaId::Postcard, Envelope}},
    {0x000602, {Heavy6}},
    {0x000200, {InkjetGlossy, InkjetMatte}},
};

// Lists the same media as kTessaroMediaTrays with bit 2 cleared throughout: 0x607 becomes 0x603
// and 0x606 becomes 0x602, which is why rows that are separate there are merged here. A medium
// added to one table usually belongs in the other.
inline constexpr MediaWord kTessaroKrvMediaTrays[] = {
    {0x000603, {Thin, Plain, Plain2, Heavy, Heavy2, Heavy3, Heavy4, Heavy5, Recycled, Recycled2, Color, Bond, Thin2,
        Plain3, Recycled3}},
    {0x000602, {Labels, MediaId::Postcard, Envelope, Heavy6}},
    {0x000200, {InkjetGlossy, InkjetMatte}},
};
// clang-format on

}  // namespace velmo::defaults
