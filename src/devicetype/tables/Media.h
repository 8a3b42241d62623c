/*
 * Supplies constant arrays of MediaOffer, in which an entry gives a MediaId and often a lowest and
 * a highest weight. There is no lookup here, only data to be searched by id or by weight. A weight
 * range has meaning only within its own list: Plain is 64 to 75 in kOffers35 but 80 to 90 in
 * kOffers157. Entries are not sorted by weight, and a numbered id may stand far from its siblings,
 * so a search has to look at the whole list. An entry with a bare name leaves its weights to the
 * defaults of MediaOffer.
 */
#pragma once

// The media that device types take, with their weights in g/m2. The number in a name is that of the first type that
// has the list.

#include "devicetype/TypeCapabilities.h"

namespace velmo::types::media {

using enum MediaId;

// clang-format off
inline constexpr MediaOffer kOffers1[] = {
    {Plain}, {Thin}, {Rough}, {Labels}, {Envelope}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Heavy5}, {OneSideCoated1},
    {OneSideCoated2}, {OneSideCoated3}, {Thin2}, {Rough2}};

// No entry gives a weight, so the three Thin, three Bond and four Heavy ids can be told apart by
// id alone.
inline constexpr MediaOffer kOffers2[] = {
    {Plain}, {Thin}, {Labels}, {Envelope}, {Bond}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Bond2}, {Bond3}, {Thin2},
    {Thin3}, {Envelope2}};

// The ranges join without a gap from Thin at 61 to Heavy3 at 199, so 120 is Heavy and 121 is
// Heavy2. Thin2 has 0 as its second number, which is below its first, so a plain test of low <=
// weight <= high matches nothing for it.
inline constexpr MediaOffer kOffers3[] = {
    {Plain, 71, 89}, {Thin, 61, 70}, {Labels}, {Envelope}, {Heavy, 90, 120}, {Heavy2, 121, 135}, {Heavy3, 136, 199},
    {Thin2, 60, 0}, {Envelope2}};

// A short list of bare names. kOffers9, kOffers12 and kOffers14 hold all of these ids and add
// their own.
inline constexpr MediaOffer kOffers4[] = {
    {Plain}, {Transparency}, {Thin}, {Labels}, {Envelope}, {Heavy}, {Heavy2}};

// kOffers4 with Plain2, Heavy3, Thin2 and Envelope2 added. The added ids are placed among the
// others rather than at the end, so an index into one list does not carry over to the other.
inline constexpr MediaOffer kOffers9[] = {
    {Plain}, {Transparency}, {Thin}, {Labels}, {Envelope}, {Plain2}, {Heavy}, {Heavy2}, {Heavy3}, {Thin2}, {Envelope2}};

// kOffers1 without Labels, Heavy5 and the three one-side coated ids. Code that expects Labels in a
// list finds none here.
inline constexpr MediaOffer kOffers11[] = {
    {Plain}, {Thin}, {Rough}, {Envelope}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Thin2}, {Rough2}};

// kOffers9 with OneSideCoated1 to OneSideCoated4 added ahead of Thin2.
inline constexpr MediaOffer kOffers12[] = {
    {Plain}, {Transparency}, {Thin}, {Labels}, {Envelope}, {Plain2}, {Heavy}, {Heavy2}, {Heavy3}, {OneSideCoated1},
    {OneSideCoated2}, {OneSideCoated3}, {OneSideCoated4}, {Thin2}, {Envelope2}};

// kOffers4 with Rough, Heavy3 and Thin2 added. It has one Rough id, while kOffers1 and kOffers11
// also have Rough2.
inline constexpr MediaOffer kOffers14[] = {
    {Plain}, {Transparency}, {Thin}, {Rough}, {Labels}, {Envelope}, {Heavy}, {Heavy2}, {Heavy3}, {Thin2}};

// Coated and uncoated media are cut at different weights, so the kind must be known before the
// weight can pick an id. At 129 an uncoated sheet is Heavy2 (129 to 163), while a coated one is
// still OneSideCoated1 (100 to 129). Rough, 75 to 105, spans the ranges of both Plain and Plain2.
inline constexpr MediaOffer kOffers15[] = {
    {Plain, 75, 90}, {Transparency}, {Thin, 60, 74}, {Rough, 75, 105}, {Labels}, {Envelope}, {Plain2, 91, 105},
    {Heavy, 106, 128}, {Heavy2, 129, 163}, {Heavy3, 164, 216}, {OneSideCoated1, 100, 129}, {OneSideCoated2, 130, 160},
    {OneSideCoated3, 161, 220}};

// kOffers2 with Plain2 in place of Thin2 and Thin3.
inline constexpr MediaOffer kOffers16[] = {
    {Plain}, {Thin}, {Labels}, {Envelope}, {Bond}, {Plain2}, {Heavy}, {Heavy2}, {Heavy3}, {Heavy4}, {Bond2}, {Bond3},
    {Envelope2}};

// The Letterhead ids follow the same steps as the unprinted ones: Letterhead1 to Letterhead5 have
// the ranges of Plain, Plain2, Plain3, Heavy and Heavy2. A sheet of 100 is thus Plain3 or
// Letterhead3, and a step moved in one series has to be moved in the other to keep the pairs.
// Envelope covers 60 to 199 with a single id.
inline constexpr MediaOffer kOffers17[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels, 75, 90}, {Envelope, 60, 199}, {Color, 61, 74},
    {Plain2, 75, 90}, {Heavy, 121, 163}, {Heavy2, 164, 199}, {Letterhead2, 75, 90}, {Letterhead3, 91, 120},
    {Letterhead4, 121, 163}, {Letterhead5, 164, 199}, {Recycled2, 75, 90}, {Plain3, 91, 120}, {Letterhead1, 61, 74}};

// Letterhead1 to Letterhead7 pair with Plain, Plain2, Plain3 and Heavy to Heavy4. Heavy5, 201 to
// 216, has no letterhead partner, so a letterhead of 210 fits no entry. Bond has two wider steps
// that part at 75.
inline constexpr MediaOffer kOffers19[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels, 118, 130}, {Envelope, 80, 100}, {Color, 61, 74},
    {Bond, 60, 74}, {Plain2, 75, 90}, {Heavy, 106, 119}, {Heavy2, 120, 128}, {Heavy3, 129, 163}, {Heavy4, 164, 200},
    {Heavy5, 201, 216}, {Bond2, 75, 105}, {Letterhead2, 75, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 119},
    {Letterhead5, 120, 128}, {Recycled2, 75, 90}, {Plain3, 91, 105}, {Letterhead1, 61, 74}, {Letterhead6, 129, 163},
    {Letterhead7, 164, 200}};

// Here the letterhead series reaches as far as the heavy one: Letterhead7 and Heavy4 both end at
// 199. Color is split as Plain and Plain2 are, at 75. MedicineEnvelope occurs in no other list of
// this header, and its second number is 0, so a plain range test does not match it.
inline constexpr MediaOffer kOffers20[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels, 118, 190}, {Envelope, 80, 100}, {Color, 61, 74},
    {Bond, 60, 90}, {Plain2, 75, 89}, {Prepunched, 75, 80}, {Heavy, 106, 120}, {Heavy2, 121, 135}, {Heavy3, 136, 163},
    {Heavy4, 164, 199}, {Letterhead2, 75, 89}, {Letterhead3, 90, 105}, {Letterhead4, 106, 120}, {Letterhead5, 121, 135},
    {Recycled2, 75, 89}, {Plain3, 90, 105}, {Color2, 75, 89}, {Letterhead1, 61, 74}, {Letterhead6, 136, 163},
    {Letterhead7, 164, 199}, {MedicineEnvelope, 64, 0}};

// Coated media are two-side coated here, with steps of their own: 130 is TwoSideCoated1 (100 to
// 130) but Heavy (121 to 163) when uncoated. Recycled to Recycled3 take the ranges of Plain to
// Plain3.
inline constexpr MediaOffer kOffers21[] = {
    {Plain, 61, 74}, {Thin}, {Recycled, 61, 74}, {Labels}, {Envelope, 80, 100}, {Color, 61, 74}, {Bond, 61, 74},
    {Plain2, 75, 90}, {Heavy, 121, 163}, {Heavy2, 164, 220}, {Heavy3, 221, 256}, {Heavy4, 257, 300}, {Bond2, 75, 103},
    {Letterhead2, 75, 90}, {Letterhead3, 91, 120}, {Letterhead4, 121, 163}, {Letterhead5, 164, 220},
    {Recycled2, 75, 90}, {Recycled3, 91, 120}, {TwoSideCoated1, 100, 130}, {TwoSideCoated2, 131, 160},
    {TwoSideCoated3, 161, 220}, {Plain3, 91, 120}, {Letterhead1, 61, 74}};

// The upper ends of the two-side coated ranges, 128, 163 and 220, are those of Plain3, Heavy and
// Heavy2. Unlike in kOffers21, a sheet of 125 is therefore Plain3 and not Heavy.
inline constexpr MediaOffer kOffers23[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels, 118, 0}, {Envelope, 80, 100}, {Color, 61, 74},
    {Bond, 61, 74}, {Plain2, 75, 90}, {Heavy, 129, 163}, {Heavy2, 164, 220}, {Heavy3, 221, 250}, {Bond2, 75, 103},
    {Letterhead2, 75, 90}, {Letterhead3, 91, 128}, {Letterhead4, 129, 163}, {Letterhead5, 164, 220},
    {Recycled2, 75, 90}, {Recycled3, 91, 128}, {TwoSideCoated1, 100, 128}, {TwoSideCoated2, 129, 163},
    {TwoSideCoated3, 164, 220}, {Plain3, 91, 128}, {Letterhead1, 61, 74}};

// kOffers23 without its three two-side coated ids; the weights that remain are the same, so a
// change to a shared range belongs in both lists if they are to stay alike.
inline constexpr MediaOffer kOffers25[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels, 118, 0}, {Envelope, 80, 100}, {Color, 61, 74},
    {Bond, 61, 74}, {Plain2, 75, 90}, {Heavy, 129, 163}, {Heavy2, 164, 220}, {Heavy3, 221, 250}, {Bond2, 75, 103},
    {Letterhead2, 75, 90}, {Letterhead3, 91, 128}, {Letterhead4, 129, 163}, {Letterhead5, 164, 220},
    {Recycled2, 75, 90}, {Recycled3, 91, 128}, {Plain3, 91, 128}, {Letterhead1, 61, 74}};

// Thin2 is the lightest range, 52 to 59, and lies below Plain at 60. Bond is cut at other weights
// than the plain and heavy series: 105 is Heavy (90 to 105) but Bond3 (105 to 120).
inline constexpr MediaOffer kOffers26[] = {
    {Plain, 60, 74}, {Thin, 60, 0}, {Recycled, 60, 74}, {Labels}, {Envelope}, {Bond, 60, 74}, {Plain2, 75, 89},
    {Heavy, 90, 105}, {Heavy2, 106, 120}, {Heavy3, 121, 149}, {Heavy4, 150, 199}, {Bond2, 75, 104}, {Bond3, 105, 120},
    {Recycled2, 75, 89}, {Thin2, 52, 59}, {Envelope2}};

// Neighbouring ranges share their end values, so a weight can fit two ids: 90 fits both Plain and
// Plain2, and 105 fits both Plain2 and Heavy. Heavy2 and Heavy3 have the same range, so the weight
// cannot choose between them. Whatever searches by weight gets a result that depends on the order
// of entries.
inline constexpr MediaOffer kOffers27[] = {
    {Plain, 70, 90}, {Thin, 60, 70}, {Recycled, 70, 90}, {Rough, 60, 105}, {Labels}, {Envelope}, {Plain2, 90, 105},
    {Heavy, 105, 120}, {Heavy2, 120, 163}, {Heavy3, 120, 163}, {Thin2, 60, 0}, {Rough2, 105, 163}, {Envelope2}};

// kOffers26 with Color, 60 to 74, added. All other entries and weights are the same.
inline constexpr MediaOffer kOffers29[] = {
    {Plain, 60, 74}, {Thin, 60, 0}, {Recycled, 60, 74}, {Labels}, {Envelope}, {Color, 60, 74}, {Bond, 60, 74},
    {Plain2, 75, 89}, {Heavy, 90, 105}, {Heavy2, 106, 120}, {Heavy3, 121, 149}, {Heavy4, 150, 199}, {Bond2, 75, 104},
    {Bond3, 105, 120}, {Recycled2, 75, 89}, {Thin2, 52, 59}, {Envelope2}};

// A higher number in an id does not mean a heavier sheet: Thin is 61 to 70, Thin2 is given as 60,
// and Thin3 is 52 to 59. Recycled runs a step lighter than Plain, so 75 is Plain or Recycled2, not
// Recycled.
inline constexpr MediaOffer kOffers31[] = {
    {Plain, 71, 82}, {Thin, 61, 70}, {Recycled, 60, 70}, {Labels}, {Envelope}, {Color, 71, 82}, {Plain2, 83, 90},
    {Heavy, 91, 119}, {Heavy2, 120, 128}, {Recycled2, 71, 82}, {OneSideCoated1, 100, 120}, {OneSideCoated2, 121, 150},
    {OneSideCoated3, 151, 200}, {Thin2, 60, 0}, {Thin3, 52, 59}};

// kOffers31 with Heavy3, 129 to 163, and Envelope2 added. Uncoated sheets above 128 have an id
// here that they lack in kOffers31.
inline constexpr MediaOffer kOffers32[] = {
    {Plain, 71, 82}, {Thin, 61, 70}, {Recycled, 60, 70}, {Labels}, {Envelope}, {Color, 71, 82}, {Plain2, 83, 90},
    {Heavy, 91, 119}, {Heavy2, 120, 128}, {Heavy3, 129, 163}, {Recycled2, 71, 82}, {OneSideCoated1, 100, 120},
    {OneSideCoated2, 121, 150}, {OneSideCoated3, 151, 200}, {Thin2, 60, 0}, {Thin3, 52, 59}, {Envelope2}};

// Has the ids of kOffers31 with other cuts: Heavy ends at 120 and Heavy2 runs from 121 to 163. A
// sheet of 120 is therefore Heavy here and Heavy2 there. Thin starts at 60, the weight that Thin2
// also names.
inline constexpr MediaOffer kOffers33[] = {
    {Plain, 71, 82}, {Thin, 60, 70}, {Recycled, 60, 70}, {Labels}, {Envelope}, {Color, 71, 82}, {Plain2, 83, 90},
    {Heavy, 91, 120}, {Heavy2, 121, 163}, {Recycled2, 71, 82}, {OneSideCoated1, 100, 120}, {OneSideCoated2, 121, 150},
    {OneSideCoated3, 151, 200}, {Thin2, 60, 0}, {Thin3, 52, 59}};

// Has the same ids as kOffers32. Thin starts at 60 rather than 61, so a sheet of 60 is inside the
// Thin range as well as being the weight named by Thin2.
inline constexpr MediaOffer kOffers34[] = {
    {Plain, 71, 82}, {Thin, 60, 70}, {Recycled, 60, 70}, {Labels}, {Envelope}, {Color, 71, 82}, {Plain2, 83, 90},
    {Heavy, 71, 119}, {Heavy2, 120, 128}, {Heavy3, 129, 163}, {Recycled2, 71, 82}, {OneSideCoated1, 100, 120},
    {OneSideCoated2, 121, 150}, {OneSideCoated3, 151, 200}, {Thin2, 60, 0}, {Thin3, 52, 59}, {Envelope2}};

// Uncoated ranges join from Thin2 at 52 to Heavy7 at 300 without a gap. The coated ids have five
// steps where Heavy has seven: OneSideCoated2 spans Heavy2 and Heavy3, and OneSideCoated3 spans
// Heavy4 and Heavy5. A sheet of 200 is thus Heavy5 uncoated but OneSideCoated3 or TwoSideCoated3
// coated, so numbers must not be matched across the series.
inline constexpr MediaOffer kOffers35[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Tracing, 64, 99}, {Envelope, 75, 105}, {Color, 64, 82}, {Bond, 83, 99}, {Plain2, 76, 90}, {Prepunched, 64, 75},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Heavy6, 221, 256}, {Heavy7, 257, 300}, {Recycled2, 76, 90}, {Recycled3, 91, 105}, {OneSideCoated1, 106, 128},
    {OneSideCoated2, 129, 163}, {OneSideCoated3, 164, 220}, {OneSideCoated4, 221, 256}, {OneSideCoated5, 257, 300},
    {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 163}, {TwoSideCoated3, 164, 220}, {TwoSideCoated4, 221, 256},
    {TwoSideCoated5, 257, 300}, {Thin2, 52, 59}, {Plain3, 91, 105}, {TransparentFilm, 121, 220}};

// There is no Plain3, so 91 to 105 belongs to Heavy; the same sheet is Plain3 in kOffers35. There
// is no Thin either, and nothing fits below 64.
inline constexpr MediaOffer kOffers36[] = {
    {Plain, 64, 75}, {Transparency, 151, 181}, {Recycled, 64, 80}, {Labels, 151, 181}, {Envelope, 75, 105},
    {Color, 64, 80}, {Bond, 75, 90}, {Plain2, 76, 90}, {Prepunched, 75, 80}, {Heavy, 91, 105}, {Heavy2, 106, 128}};

// Plain has four steps, 61 to 74, 75 to 82, 83 to 90 and 91 to 105, and Heavy takes over at 106.
// Recycled follows just the first two of them, so recycled paper above 82 fits no entry.
inline constexpr MediaOffer kOffers37[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels}, {Envelope}, {Color, 61, 74}, {Plain2, 75, 82},
    {Heavy, 106, 119}, {Heavy2, 120, 128}, {Heavy3, 129, 163}, {Recycled2, 75, 82}, {OneSideCoated1, 100, 120},
    {OneSideCoated2, 121, 150}, {OneSideCoated3, 151, 200}, {Plain3, 83, 90}, {Envelope2}, {Plain4, 91, 105}};

// kOffers37 without Heavy3 and Envelope2, and with the first cut at 70 instead of 75: a sheet of
// 72 is Plain2 here but Plain there. Heavy2 reaches 163 by itself, where kOffers37 needs Heavy2
// and Heavy3.
inline constexpr MediaOffer kOffers39[] = {
    {Plain, 61, 69}, {Thin, 60, 0}, {Recycled, 61, 69}, {Labels}, {Envelope}, {Color, 61, 69}, {Plain2, 70, 82},
    {Heavy, 106, 120}, {Heavy2, 121, 163}, {Recycled2, 70, 82}, {OneSideCoated1, 100, 120}, {OneSideCoated2, 121, 150},
    {OneSideCoated3, 151, 200}, {Plain3, 83, 90}, {Plain4, 91, 105}};

// Eight bare names. kOffers55 is the same list with Transparency in place of Thin.
inline constexpr MediaOffer kOffers44[] = {
    {Plain}, {Thin}, {Recycled}, {Labels}, {Envelope}, {Color}, {Heavy}, {Heavy2}};

// Plain and Thin have the same range, 60 to 89, so a sheet of 80 fits both and needs its id to be
// known. Rough is cut one unit later than the plain series: 90 is Plain2, but still Rough. Rough3
// occurs in no other list of this header, and there is no Envelope.
inline constexpr MediaOffer kOffers46[] = {
    {Plain, 60, 89}, {Thin, 60, 89}, {Recycled}, {Rough, 60, 90}, {Labels}, {Color}, {Plain2, 90, 120},
    {Heavy, 121, 163}, {Rough2, 91, 120}, {Rough3, 121, 163}};

// Thin, 60 to 69, lies wholly inside Plain, 60 to 89. A sheet of 65 fits both, and a search that
// stops at its first match finds Plain, which stands first.
inline constexpr MediaOffer kOffers48[] = {
    {Plain, 60, 89}, {Thin, 60, 69}, {Recycled, 60, 89}, {Labels}, {Envelope}, {Color, 60, 89}, {Heavy, 90, 128},
    {Heavy2, 129, 163}};

// Has the ids of kOffers48 and Heavy3. Plain ends at 90 rather than 89, so a sheet of 90 is Plain
// here and Heavy there. Thin again lies inside Plain.
inline constexpr MediaOffer kOffers49[] = {
    {Plain, 60, 90}, {Thin, 60, 70}, {Recycled, 60, 90}, {Labels}, {Envelope}, {Color, 60, 90}, {Heavy, 91, 105},
    {Heavy2, 106, 120}, {Heavy3, 121, 199}};

// The one-side coated ranges are narrow bands with room between them: 125 is OneSideCoated2 (120
// to 130), but 140 fits none of the four. A search by weight in this series must be ready to find
// nothing.
inline constexpr MediaOffer kOffers50[] = {
    {Plain, 70, 84}, {Transparency}, {Thin, 60, 74}, {Recycled, 60, 74}, {Labels}, {Envelope}, {Color, 60, 74},
    {Plain2, 75, 90}, {Heavy, 86, 119}, {Heavy2, 120, 128}, {Heavy3, 129, 163}, {OneSideCoated1, 100, 110},
    {OneSideCoated2, 120, 130}, {OneSideCoated3, 155, 165}, {OneSideCoated4, 210, 220}};

// Bond has the same range as Heavy, 106 to 128, and stands before it, so a search by weight alone
// meets Bond first. kOffers59 has the same entries apart from Bond.
inline constexpr MediaOffer kOffers51[] = {
    {Plain, 64, 75}, {Transparency}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels}, {Envelope}, {Color},
    {Bond, 106, 128}, {Plain2, 76, 90}, {Prepunched}, {Heavy, 106, 128}, {Heavy2, 129, 163}, {Heavy3, 164, 220},
    {Recycled2, 76, 90}, {Recycled3, 91, 105}, {Plain3, 91, 105}};

// kOffers55 with Bond and Plain2 added, again with no weights given.
inline constexpr MediaOffer kOffers52[] = {
    {Plain}, {Transparency}, {Recycled}, {Labels}, {Envelope}, {Color}, {Bond}, {Plain2}, {Heavy}, {Heavy2}};

// Weights are given for Thin, Plain and the two Heavy ids, which join from 60 to 128. The other
// entries carry a bare name, so a search has to cope with both forms in one list.
inline constexpr MediaOffer kOffers53[] = {
    {Plain, 64, 90}, {Transparency}, {Thin, 60, 63}, {Recycled}, {Labels}, {Envelope}, {Color}, {Heavy, 91, 105},
    {Heavy2, 106, 128}};

// Has the ids of kOffers53 with heavier cuts: a sheet of 90 is Heavy here but Plain there. Plain
// and Thin share the range 60 to 89, so the weight cannot tell them apart.
inline constexpr MediaOffer kOffers54[] = {
    {Plain, 60, 89}, {Transparency}, {Thin, 60, 89}, {Recycled}, {Labels}, {Envelope}, {Color}, {Heavy, 90, 128},
    {Heavy2, 129, 163}};

// The base of kOffers52 and kOffers56, which hold all of these ids.
inline constexpr MediaOffer kOffers55[] = {
    {Plain}, {Transparency}, {Recycled}, {Labels}, {Envelope}, {Color}, {Heavy}, {Heavy2}};

// kOffers55 with Bond and Heavy3 added; kOffers52 differs from it by having Plain2 instead of
// Heavy3.
inline constexpr MediaOffer kOffers56[] = {
    {Plain}, {Transparency}, {Recycled}, {Labels}, {Envelope}, {Color}, {Bond}, {Heavy}, {Heavy2}, {Heavy3}};

// kOffers51 with another Bond entry: 90 and 0 in place of 106 to 128. Since the second number is
// 0, a plain range test passes Bond over, and a sheet of 110 matches Heavy first.
inline constexpr MediaOffer kOffers59[] = {
    {Plain, 64, 75}, {Transparency}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels}, {Envelope}, {Color}, {Bond, 90, 0},
    {Plain2, 76, 90}, {Prepunched}, {Heavy, 106, 128}, {Heavy2, 129, 163}, {Heavy3, 164, 220}, {Recycled2, 76, 90},
    {Recycled3, 91, 105}, {Plain3, 91, 105}};

// Bond changes at 105 while the plain series changes at 106, so a sheet of 105 is Plain3 or Bond3.
// Heavy3 ends at 163, the one point in which kOffers61 differs.
inline constexpr MediaOffer kOffers60[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels}, {Envelope}, {Color, 61, 74}, {Bond, 60, 74},
    {Plain2, 75, 89}, {Heavy, 106, 120}, {Heavy2, 121, 149}, {Heavy3, 150, 163}, {Bond2, 75, 104}, {Bond3, 105, 120},
    {Recycled2, 75, 89}, {Plain3, 90, 105}, {Envelope2}};

// kOffers60 with Heavy3 extended from 163 to 199: a sheet of 180 is Heavy3 here and above all
// given ranges there.
inline constexpr MediaOffer kOffers61[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels}, {Envelope}, {Color, 61, 74}, {Bond, 60, 74},
    {Plain2, 75, 89}, {Heavy, 106, 120}, {Heavy2, 121, 149}, {Heavy3, 150, 199}, {Bond2, 75, 104}, {Bond3, 105, 120},
    {Recycled2, 75, 89}, {Plain3, 90, 105}, {Envelope2}};

// kOffers35 with Prepunched extended from 75 to 81, so a punched sheet of 80 fits here and not
// there. All other entries are equal.
inline constexpr MediaOffer kOffers63[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Tracing, 64, 99}, {Envelope, 75, 105}, {Color, 64, 82}, {Bond, 83, 99}, {Plain2, 76, 90}, {Prepunched, 64, 81},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Heavy6, 221, 256}, {Heavy7, 257, 300}, {Recycled2, 76, 90}, {Recycled3, 91, 105}, {OneSideCoated1, 106, 128},
    {OneSideCoated2, 129, 163}, {OneSideCoated3, 164, 220}, {OneSideCoated4, 221, 256}, {OneSideCoated5, 257, 300},
    {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 163}, {TwoSideCoated3, 164, 220}, {TwoSideCoated4, 221, 256},
    {TwoSideCoated5, 257, 300}, {Thin2, 52, 59}, {Plain3, 91, 105}, {TransparentFilm, 121, 220}};

// The seven Letterhead ids pair with Plain to Plain4 and then Heavy to Heavy3: a letterhead of 100
// is Letterhead4, the partner of Plain4 (91 to 119). Recycled to Recycled4 take the four plain
// ranges. The partners are scattered, with Letterhead1 standing after Plain4, so a pair cannot be
// found by position.
inline constexpr MediaOffer kOffers69[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels}, {Envelope}, {Color, 61, 74}, {Plain2, 75, 82},
    {Prepunched, 61, 74}, {Heavy, 120, 128}, {Heavy2, 129, 163}, {Heavy3, 164, 176}, {Letterhead2, 75, 82},
    {Letterhead3, 83, 90}, {Letterhead4, 91, 119}, {Letterhead5, 120, 128}, {Recycled2, 75, 82}, {Recycled3, 83, 90},
    {Recycled4, 91, 119}, {Prepunched2, 75, 82}, {TwoSideCoated1, 118, 120}, {TwoSideCoated2, 121, 150},
    {TwoSideCoated3, 151, 200}, {Plain3, 83, 90}, {Envelope2}, {Plain4, 91, 119}, {Letterhead1, 61, 74},
    {Letterhead6, 129, 163}, {Letterhead7, 164, 176}};

// kOffers36 without Transparency, and with Thin and Heavy3 added, which widens the uncoated span
// from 64 to 128 to 60 to 157.
inline constexpr MediaOffer kOffers73[] = {
    {Plain, 64, 75}, {Thin, 60, 63}, {Recycled, 64, 80}, {Labels, 151, 181}, {Envelope, 75, 105}, {Color, 64, 80},
    {Bond, 75, 90}, {Plain2, 76, 90}, {Prepunched, 75, 80}, {Heavy, 91, 105}, {Heavy2, 106, 128}, {Heavy3, 129, 157}};

// Two pairs have equal ranges: Heavy2 with Heavy3 at 121 to 163, and Envelope with Envelope2 at 80
// to 105. Neither can be chosen by weight, so the id itself has to be kept with a selection.
inline constexpr MediaOffer kOffers74[] = {
    {Plain, 61, 70}, {Thin, 60, 0}, {Recycled, 61, 70}, {Labels, 60, 163}, {Envelope, 80, 105}, {Color, 61, 70},
    {Bond, 60, 104}, {Plain2, 71, 89}, {Heavy, 106, 120}, {Heavy2, 121, 163}, {Heavy3, 121, 163}, {Bond2, 105, 163},
    {Recycled2, 71, 89}, {Plain3, 90, 105}, {Envelope2, 80, 105}};

// kOffers61 with Letterhead1 to Letterhead6 added. They take the ranges of Plain to Plain3 and
// Heavy to Heavy3, so that 130 is Heavy2 or Letterhead5.
inline constexpr MediaOffer kOffers76[] = {
    {Plain, 61, 74}, {Thin, 60, 0}, {Recycled, 61, 74}, {Labels}, {Envelope}, {Color, 61, 74}, {Bond, 60, 74},
    {Plain2, 75, 89}, {Heavy, 106, 120}, {Heavy2, 121, 149}, {Heavy3, 150, 199}, {Bond2, 75, 104}, {Bond3, 105, 120},
    {Letterhead2, 75, 89}, {Letterhead3, 90, 105}, {Letterhead4, 106, 120}, {Letterhead5, 121, 149},
    {Recycled2, 75, 89}, {Plain3, 90, 105}, {Envelope2}, {Letterhead1, 61, 74}, {Letterhead6, 150, 199}};

// Built on the ranges of kOffers74, but with a single id for 121 to 163, Heavy2, and a single
// Envelope that reaches from 60 to 163. Letterhead1 to Letterhead5 pair with Plain to Plain3,
// Heavy and Heavy2.
inline constexpr MediaOffer kOffers78[] = {
    {Plain, 61, 70}, {Thin, 60, 0}, {Recycled, 61, 70}, {Labels, 60, 163}, {Envelope, 60, 163}, {Color, 61, 70},
    {Bond, 60, 104}, {Plain2, 71, 89}, {Heavy, 106, 120}, {Heavy2, 121, 163}, {Bond2, 105, 163}, {Letterhead2, 71, 89},
    {Letterhead3, 90, 105}, {Letterhead4, 106, 120}, {Letterhead5, 121, 163}, {Recycled2, 71, 89}, {Plain3, 90, 105},
    {Letterhead1, 61, 70}};

// Transparency, Labels and TransparentFilm share the range 151 to 181, which also overlaps Heavy3
// to Heavy5. A weight of 160 fits four entries, so it can check a chosen id but not choose one.
inline constexpr MediaOffer kOffers80[] = {
    {Plain, 64, 75}, {Transparency, 151, 181}, {Thin, 60, 63}, {Recycled, 64, 80}, {Labels, 151, 181},
    {Tracing, 64, 80}, {Envelope, 75, 105}, {Color, 64, 80}, {Bond, 75, 90}, {Plain2, 76, 90}, {Prepunched, 75, 80},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220}, {Thin2, 52, 59},
    {Plain3, 91, 105}, {TransparentFilm, 151, 181}};

// Tab is one wide range, 91 to 220, over the six uncoated steps from Plain3 to Heavy5. Bond has a
// bare name amid weighted entries. This list has the unnumbered Letterhead, 151 to 180, which is
// one range and not a series of steps.
inline constexpr MediaOffer kOffers81[] = {
    {Plain, 64, 75}, {Transparency, 151, 180}, {Thin, 60, 63}, {Recycled, 64, 90}, {Letterhead, 151, 180},
    {Labels, 118, 185}, {Tracing, 64, 90}, {Color, 64, 90}, {Bond}, {Plain2, 76, 90}, {Prepunched, 64, 90},
    {Tab, 91, 220}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Heavy6, 221, 256}, {Thin2, 52, 59}, {Plain3, 91, 105}, {TransparentFilm, 151, 180}};

// Bond and Plain2 have the same range, 76 to 90, and Bond stands first. Recycled to Recycled3
// follow Plain to Plain3 step by step, so the two series need to change together to stay paired.
inline constexpr MediaOffer kOffers83[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Envelope, 83, 105}, {Color, 64, 75}, {Bond, 76, 90}, {Plain2, 76, 90}, {Prepunched, 64, 75}, {Heavy, 106, 128},
    {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220}, {Recycled2, 76, 90},
    {Recycled3, 91, 105}, {Plain3, 91, 105}};

// Tab is split into four ranges that join from 91 to 220; Tab4, 151 to 220, covers Heavy3 to
// Heavy5. Coated media have three steps and stop at 256, so a sheet of 280 is Heavy7 if uncoated
// and fits no coated id.
inline constexpr MediaOffer kOffers84[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Letterhead, 106, 163},
    {Labels, 118, 185}, {Tracing, 64, 81}, {Envelope, 75, 105}, {Color, 64, 81}, {Bond, 82, 99}, {Plain2, 76, 90},
    {Prepunched, 64, 81}, {Tab, 91, 105}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180},
    {Heavy5, 181, 220}, {Tab2, 106, 128}, {Tab3, 129, 150}, {Tab4, 151, 220}, {Heavy6, 221, 256}, {Heavy7, 257, 300},
    {Recycled2, 76, 90}, {Recycled3, 91, 105}, {OneSideCoated1, 106, 163}, {OneSideCoated2, 164, 220},
    {OneSideCoated3, 221, 256}, {TwoSideCoated1, 106, 163}, {TwoSideCoated2, 164, 220}, {TwoSideCoated3, 221, 256},
    {Thin2, 52, 59}, {Plain3, 91, 105}, {TransparentFilm, 121, 220}};

// Recycled and Color have the range of Plain2, 75 to 89, and not that of Plain, so a coloured
// sheet of 70 fits no Color entry. Thin and Labels have 0 as their second number and need the same
// care as other such entries.
inline constexpr MediaOffer kOffers85[] = {
    {Plain, 61, 74}, {Transparency, 100, 179}, {Thin, 60, 0}, {Recycled, 75, 89}, {Labels, 130, 0}, {Envelope, 80, 100},
    {Color, 75, 89}, {Bond, 75, 90}, {Plain2, 75, 89}, {Prepunched, 75, 80}, {Heavy, 106, 120}, {Heavy2, 121, 135},
    {Heavy3, 136, 163}, {Heavy4, 164, 199}, {Plain3, 90, 105}};

// Transparency covers 60 to 216, the span of all the uncoated ranges together, so it fits whatever
// they fit. Bond is cut one unit below Plain: a sheet of 75 is Plain but Bond2.
inline constexpr MediaOffer kOffers91[] = {
    {Plain, 61, 75}, {Transparency, 60, 216}, {Thin, 60, 0}, {Recycled, 61, 75}, {Labels, 106, 128},
    {Envelope, 80, 100}, {Color, 61, 75}, {Bond, 60, 74}, {Plain2, 76, 90}, {Heavy, 106, 120}, {Heavy2, 121, 128},
    {Heavy3, 129, 163}, {Heavy4, 164, 200}, {Heavy5, 201, 216}, {Bond2, 75, 105}, {Recycled2, 76, 90},
    {Plain3, 91, 105}};

// kOffers36 with the cut between Plain and Plain2 moved from 76 to 81, and Color extended to 90. A
// sheet of 78 is Plain here and Plain2 there.
inline constexpr MediaOffer kOffers92[] = {
    {Plain, 64, 80}, {Transparency, 151, 181}, {Recycled, 64, 80}, {Labels, 151, 181}, {Envelope, 75, 105},
    {Color, 64, 90}, {Bond, 75, 90}, {Plain2, 81, 90}, {Prepunched, 75, 80}, {Heavy, 91, 105}, {Heavy2, 106, 128}};

// Plain is the narrow range 60 to 63, and Plain2 takes 64 to 90. A sheet of 75, which is Plain in
// kOffers35, is Plain2 here, so code must not take Plain for granted at that weight.
inline constexpr MediaOffer kOffers93[] = {
    {Plain, 60, 63}, {Transparency, 151, 181}, {Thin, 52, 59}, {Recycled, 64, 80}, {Labels, 151, 181},
    {Tracing, 64, 80}, {Envelope, 75, 105}, {Color, 64, 80}, {Bond, 75, 90}, {Plain2, 64, 90}, {Prepunched, 75, 80},
    {Heavy, 91, 105}, {Heavy2, 106, 128}, {Heavy3, 129, 163}, {Heavy4, 164, 220}};

// With no Plain2, Heavy starts right after Plain and is wide, 91 to 180: a sheet of 100 is already
// Heavy. The special media at 151 to 180 lie inside that range.
inline constexpr MediaOffer kOffers95[] = {
    {Plain, 64, 90}, {Transparency, 151, 180}, {Thin, 52, 63}, {Recycled, 64, 90}, {Letterhead, 151, 180},
    {Labels, 151, 180}, {Tracing, 64, 90}, {Color, 64, 90}, {Bond}, {Prepunched, 64, 90}, {Tab, 151, 220},
    {Heavy, 91, 180}, {Heavy2, 181, 220}, {Heavy3, 221, 256}};

// Plain starts at 65, one above Recycled and Color, so a sheet of 64 is Thin, Recycled or Color
// but not Plain. The first coated step, 100 to 163, spans Plain3, Heavy and Heavy2.
inline constexpr MediaOffer kOffers97[] = {
    {Plain, 65, 82}, {Transparency, 121, 220}, {Thin, 60, 64}, {Recycled, 64, 82}, {Labels, 121, 220},
    {Tracing, 64, 99}, {Envelope, 83, 105}, {Color, 64, 82}, {Bond, 83, 99}, {Plain2, 83, 99}, {Prepunched, 65, 82},
    {Heavy, 106, 120}, {Heavy2, 121, 163}, {Heavy3, 164, 220}, {OneSideCoated1, 100, 163}, {OneSideCoated2, 164, 220},
    {TwoSideCoated1, 100, 163}, {TwoSideCoated2, 164, 220}, {Plain3, 100, 105}};

// kOffers83 with three Heavy steps instead of five: Heavy2 here spans that list's Heavy2 and
// Heavy3, and Heavy3 spans its Heavy4 and Heavy5. A sheet of 155 is Heavy2 here and Heavy3 there.
inline constexpr MediaOffer kOffers103[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Envelope, 83, 105}, {Color, 64, 75}, {Bond, 76, 90}, {Plain2, 76, 90}, {Prepunched, 64, 75}, {Heavy, 106, 128},
    {Heavy2, 129, 163}, {Heavy3, 164, 220}, {Recycled2, 76, 90}, {Recycled3, 91, 105}, {Plain3, 91, 105}};

// A single Thin covers 52 to 63, which kOffers35 splits into Thin2 and Thin. The three coated
// steps have the ranges of Heavy to Heavy3; Heavy4, 221 to 256, has no coated partner.
inline constexpr MediaOffer kOffers104[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 52, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Tracing, 64, 99}, {Envelope, 75, 105}, {Color, 64, 82}, {Bond, 83, 99}, {Plain2, 76, 90}, {Prepunched, 64, 75},
    {Heavy, 106, 128}, {Heavy2, 129, 163}, {Heavy3, 164, 220}, {Heavy4, 221, 256}, {Recycled2, 76, 90},
    {Recycled3, 91, 105}, {OneSideCoated1, 106, 128}, {OneSideCoated2, 129, 163}, {OneSideCoated3, 164, 220},
    {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 163}, {TwoSideCoated3, 164, 220}, {Plain3, 91, 105}};

// Heavy changes at 210, but the second coated step runs on to 216. A sheet of 212 is therefore
// Heavy3 uncoated and OneSideCoated2 or TwoSideCoated2 coated.
inline constexpr MediaOffer kOffers106[] = {
    {Plain, 64, 81}, {Transparency, 151, 209}, {Thin, 52, 63}, {Recycled, 64, 81}, {Labels, 151, 209},
    {Tracing, 64, 81}, {Envelope, 75, 105}, {Color, 64, 81}, {Bond, 82, 90}, {Plain2, 82, 105}, {Prepunched, 75, 81},
    {Tab, 151, 209}, {Heavy, 106, 163}, {Heavy2, 164, 209}, {Heavy3, 210, 256}, {OneSideCoated1, 106, 163},
    {OneSideCoated2, 164, 216}, {TwoSideCoated1, 106, 163}, {TwoSideCoated2, 164, 216}};

// kOffers106 with Letterhead added and the upper cut moved to 221 for both Heavy and the coated
// media. Their steps now agree, so a sheet of 212 is Heavy2 or OneSideCoated2.
inline constexpr MediaOffer kOffers107[] = {
    {Plain, 64, 81}, {Transparency, 151, 209}, {Thin, 52, 63}, {Recycled, 64, 81}, {Letterhead, 106, 163},
    {Labels, 151, 209}, {Tracing, 64, 81}, {Envelope, 75, 105}, {Color, 64, 81}, {Bond, 82, 90}, {Plain2, 82, 105},
    {Prepunched, 75, 81}, {Tab, 151, 209}, {Heavy, 106, 163}, {Heavy2, 164, 220}, {Heavy3, 221, 256},
    {OneSideCoated1, 106, 163}, {OneSideCoated2, 164, 220}, {TwoSideCoated1, 106, 163}, {TwoSideCoated2, 164, 220}};

// Embossed1 to Embossed4 have the ranges of Heavy to Heavy4, but the first coated step runs on to
// 180. A sheet of 160 is Heavy2 or Embossed2, yet OneSideCoated1 or TwoSideCoated1. From 181
// upwards the coated steps end where the heavy ones do.
inline constexpr MediaOffer kOffers108[] = {
    {Plain, 64, 90}, {Transparency, 151, 180}, {Thin, 52, 63}, {Recycled, 64, 90}, {Labels, 151, 180},
    {Tracing, 64, 90}, {Envelope, 181, 220}, {Color, 64, 90}, {Plain2, 91, 105}, {Prepunched, 64, 90}, {Tab, 151, 180},
    {Heavy, 106, 150}, {Heavy2, 151, 220}, {Heavy3, 221, 256}, {Heavy4, 257, 300}, {Tab2, 181, 220},
    {Recycled2, 91, 105}, {Embossed1, 106, 150}, {Embossed2, 151, 220}, {Embossed3, 221, 256}, {Embossed4, 257, 300},
    {OneSideCoated1, 106, 180}, {OneSideCoated2, 181, 220}, {OneSideCoated3, 221, 256}, {OneSideCoated4, 257, 300},
    {TwoSideCoated1, 106, 180}, {TwoSideCoated2, 181, 220}, {TwoSideCoated3, 221, 256}, {TwoSideCoated4, 257, 300}};

// kOffers108 with the cut between Plain and Plain2, and likewise between Recycled and Recycled2,
// moved from 91 to 82. A sheet of 85 is Plain there and Plain2 here; Tracing, Color and Prepunched
// still end at 90.
inline constexpr MediaOffer kOffers109[] = {
    {Plain, 64, 81}, {Transparency, 151, 180}, {Thin, 52, 63}, {Recycled, 64, 81}, {Labels, 151, 180},
    {Tracing, 64, 90}, {Envelope, 181, 220}, {Color, 64, 90}, {Plain2, 82, 105}, {Prepunched, 64, 90}, {Tab, 151, 180},
    {Heavy, 106, 150}, {Heavy2, 151, 220}, {Heavy3, 221, 256}, {Heavy4, 257, 300}, {Tab2, 181, 220},
    {Recycled2, 82, 105}, {Embossed1, 106, 150}, {Embossed2, 151, 220}, {Embossed3, 221, 256}, {Embossed4, 257, 300},
    {OneSideCoated1, 106, 180}, {OneSideCoated2, 181, 220}, {OneSideCoated3, 221, 256}, {OneSideCoated4, 257, 300},
    {TwoSideCoated1, 106, 180}, {TwoSideCoated2, 181, 220}, {TwoSideCoated3, 221, 256}, {TwoSideCoated4, 257, 300}};

// kOffers83 with Prepunched2, 76 to 90, added, so punched sheets follow the first two plain steps.
inline constexpr MediaOffer kOffers116[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Envelope, 83, 105}, {Color, 64, 75}, {Bond, 76, 90}, {Plain2, 76, 90}, {Prepunched, 64, 75}, {Heavy, 106, 128},
    {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220}, {Recycled2, 76, 90},
    {Recycled3, 91, 105}, {Prepunched2, 76, 90}, {Plain3, 91, 105}};

// kOffers73 with Transparency, 151 to 181, added; all other entries are the same.
inline constexpr MediaOffer kOffers118[] = {
    {Plain, 64, 75}, {Transparency, 151, 181}, {Thin, 60, 63}, {Recycled, 64, 80}, {Labels, 151, 181},
    {Envelope, 75, 105}, {Color, 64, 80}, {Bond, 75, 90}, {Plain2, 76, 90}, {Prepunched, 75, 80}, {Heavy, 91, 105},
    {Heavy2, 106, 128}, {Heavy3, 129, 157}};

// kOffers91 with Letterhead1 to Letterhead7 added. They take the ranges of Plain to Plain3 and
// Heavy to Heavy4, which leaves Heavy5, 201 to 216, without a letterhead partner.
inline constexpr MediaOffer kOffers121[] = {
    {Plain, 61, 75}, {Transparency, 60, 216}, {Thin, 60, 0}, {Recycled, 61, 75}, {Labels, 106, 128},
    {Envelope, 80, 100}, {Color, 61, 75}, {Bond, 60, 74}, {Plain2, 76, 90}, {Heavy, 106, 120}, {Heavy2, 121, 128},
    {Heavy3, 129, 163}, {Heavy4, 164, 200}, {Heavy5, 201, 216}, {Bond2, 75, 105}, {Letterhead2, 76, 90},
    {Letterhead3, 91, 105}, {Letterhead4, 106, 120}, {Letterhead5, 121, 128}, {Recycled2, 76, 90}, {Plain3, 91, 105},
    {Letterhead1, 61, 75}, {Letterhead6, 129, 163}, {Letterhead7, 164, 200}};

// kOffers80 with Letterhead1 to Letterhead7 added. The series ends at 180 with the partner of
// Heavy4, so a letterhead of 200 fits no entry though Heavy5 takes that weight.
inline constexpr MediaOffer kOffers122[] = {
    {Plain, 64, 75}, {Transparency, 151, 181}, {Thin, 60, 63}, {Recycled, 64, 80}, {Labels, 151, 181},
    {Tracing, 64, 80}, {Envelope, 75, 105}, {Color, 64, 80}, {Bond, 75, 90}, {Plain2, 76, 90}, {Prepunched, 75, 80},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128}, {Letterhead5, 129, 150}, {Thin2, 52, 59},
    {Plain3, 91, 105}, {TransparentFilm, 151, 181}, {Letterhead1, 64, 75}, {Letterhead6, 151, 163},
    {Letterhead7, 164, 180}};

// kOffers81 with the single Letterhead of 151 to 180 replaced by the seven numbered ones. A
// letterhead of 80 fits Letterhead2 here and nothing there, and a search for the unnumbered id
// finds nothing here.
inline constexpr MediaOffer kOffers123[] = {
    {Plain, 64, 75}, {Transparency, 151, 180}, {Thin, 60, 63}, {Recycled, 64, 90}, {Labels, 118, 185},
    {Tracing, 64, 90}, {Color, 64, 90}, {Bond}, {Plain2, 76, 90}, {Prepunched, 64, 90}, {Tab, 91, 220},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128}, {Letterhead5, 129, 150}, {Heavy6, 221, 256},
    {Thin2, 52, 59}, {Plain3, 91, 105}, {TransparentFilm, 151, 180}, {Letterhead1, 64, 75}, {Letterhead6, 151, 163},
    {Letterhead7, 164, 180}};

// kOffers116 with Letterhead1 to Letterhead7 added, in the ranges of Plain to Plain3 and Heavy to
// Heavy4.
inline constexpr MediaOffer kOffers124[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Envelope, 83, 105}, {Color, 64, 75}, {Bond, 76, 90}, {Plain2, 76, 90}, {Prepunched, 64, 75}, {Heavy, 106, 128},
    {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220}, {Letterhead2, 76, 90},
    {Letterhead3, 91, 105}, {Letterhead4, 106, 128}, {Letterhead5, 129, 150}, {Recycled2, 76, 90}, {Recycled3, 91, 105},
    {Prepunched2, 76, 90}, {Plain3, 91, 105}, {Letterhead1, 64, 75}, {Letterhead6, 151, 163}, {Letterhead7, 164, 180}};

// kOffers84 with its single Letterhead, 106 to 163, replaced by the numbered series from 64 to
// 180. All other ranges are equal, so a change to the tab, heavy or coated steps usually concerns
// both lists.
inline constexpr MediaOffer kOffers125[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Tracing, 64, 81}, {Envelope, 75, 105}, {Color, 64, 81}, {Bond, 82, 99}, {Plain2, 76, 90}, {Prepunched, 64, 81},
    {Tab, 91, 105}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Tab2, 106, 128}, {Tab3, 129, 150}, {Tab4, 151, 220}, {Letterhead2, 76, 90}, {Letterhead3, 91, 105},
    {Letterhead4, 106, 128}, {Letterhead5, 129, 150}, {Heavy6, 221, 256}, {Heavy7, 257, 300}, {Recycled2, 76, 90},
    {Recycled3, 91, 105}, {OneSideCoated1, 106, 163}, {OneSideCoated2, 164, 220}, {OneSideCoated3, 221, 256},
    {TwoSideCoated1, 106, 163}, {TwoSideCoated2, 164, 220}, {TwoSideCoated3, 221, 256}, {Thin2, 52, 59},
    {Plain3, 91, 105}, {TransparentFilm, 121, 220}, {Letterhead1, 64, 75}, {Letterhead6, 151, 163},
    {Letterhead7, 164, 180}};

// kOffers35 with Prepunched2 and Letterhead1 to Letterhead7 added. The letterheads follow the fine
// steps of Heavy, not the coarser coated ones: 155 is Heavy3 or Letterhead6, but OneSideCoated2.
inline constexpr MediaOffer kOffers127[] = {
    {Plain, 64, 75}, {Transparency, 121, 220}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185},
    {Tracing, 64, 99}, {Envelope, 75, 105}, {Color, 64, 82}, {Bond, 83, 99}, {Plain2, 76, 90}, {Prepunched, 64, 75},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128}, {Letterhead5, 129, 150}, {Heavy6, 221, 256},
    {Heavy7, 257, 300}, {Recycled2, 76, 90}, {Recycled3, 91, 105}, {Prepunched2, 76, 90}, {OneSideCoated1, 106, 128},
    {OneSideCoated2, 129, 163}, {OneSideCoated3, 164, 220}, {OneSideCoated4, 221, 256}, {OneSideCoated5, 257, 300},
    {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 163}, {TwoSideCoated3, 164, 220}, {TwoSideCoated4, 221, 256},
    {TwoSideCoated5, 257, 300}, {Thin2, 52, 59}, {Plain3, 91, 105}, {TransparentFilm, 121, 220}, {Letterhead1, 64, 75},
    {Letterhead6, 151, 163}, {Letterhead7, 164, 180}};

// kOffers85 with a letterhead series added that has cuts of its own. A sheet of 125 is Heavy2 (121
// to 135) but Letterhead4 (106 to 128), so a letterhead id cannot be derived from the id of the
// unprinted sheet.
inline constexpr MediaOffer kOffers130[] = {
    {Plain, 61, 74}, {Transparency, 100, 179}, {Thin, 60, 0}, {Recycled, 75, 89}, {Labels, 130, 0}, {Envelope, 80, 100},
    {Color, 75, 89}, {Bond, 75, 90}, {Plain2, 75, 89}, {Prepunched, 75, 80}, {Heavy, 106, 120}, {Heavy2, 121, 135},
    {Heavy3, 136, 163}, {Heavy4, 164, 199}, {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128},
    {Letterhead5, 129, 150}, {Plain3, 90, 105}, {Letterhead1, 64, 75}, {Letterhead6, 151, 163},
    {Letterhead7, 164, 180}};

// kOffers107 with Tracing ending at 80 instead of 81. The two are otherwise equal.
inline constexpr MediaOffer kOffers132[] = {
    {Plain, 64, 81}, {Transparency, 151, 209}, {Thin, 52, 63}, {Recycled, 64, 81}, {Letterhead, 106, 163},
    {Labels, 151, 209}, {Tracing, 64, 80}, {Envelope, 75, 105}, {Color, 64, 81}, {Bond, 82, 90}, {Plain2, 82, 105},
    {Prepunched, 75, 81}, {Tab, 151, 209}, {Heavy, 106, 163}, {Heavy2, 164, 220}, {Heavy3, 221, 256},
    {OneSideCoated1, 106, 163}, {OneSideCoated2, 164, 220}, {TwoSideCoated1, 106, 163}, {TwoSideCoated2, 164, 220}};

// Has the ids of kOffers130, but here the letterheads do share the plain and heavy ranges: 125 is
// Heavy2 or Letterhead5, both 121 to 135. Heavy4 ends at 200 rather than 199, as does Letterhead7.
inline constexpr MediaOffer kOffers139[] = {
    {Plain, 61, 74}, {Transparency, 100, 179}, {Thin, 60, 0}, {Recycled, 75, 89}, {Labels, 130, 0}, {Envelope, 80, 100},
    {Color, 75, 89}, {Bond, 75, 90}, {Plain2, 75, 89}, {Prepunched, 75, 80}, {Heavy, 106, 120}, {Heavy2, 121, 135},
    {Heavy3, 136, 163}, {Heavy4, 164, 200}, {Letterhead2, 75, 89}, {Letterhead3, 90, 105}, {Letterhead4, 106, 120},
    {Letterhead5, 121, 135}, {Plain3, 90, 105}, {Letterhead1, 61, 74}, {Letterhead6, 136, 163},
    {Letterhead7, 164, 200}};

// Five series use the same seven steps from 106 to 300: Heavy, Embossed, OneSideCoated,
// TwoSideCoated and MatteCoated. The number therefore means the same weight in all of them, so 170
// gives Heavy4, Embossed4 and so on. A new cut has to go into all five to keep that. Tabs are
// coarser: Tab3, 129 to 180, spans the second to the fourth step.
inline constexpr MediaOffer kOffers146[] = {
    {Plain, 64, 75}, {Transparency, 91, 180}, {Thin, 60, 63}, {Recycled, 64, 75}, {Letterhead, 151, 180},
    {Labels, 118, 185}, {Tracing, 64, 90}, {Envelope, 76, 105}, {Color, 64, 75}, {Bond, 76, 105}, {Plain2, 76, 90},
    {Prepunched, 64, 75}, {Tab, 91, 105}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180},
    {Heavy5, 181, 220}, {Tab2, 106, 128}, {Tab3, 129, 180}, {Tab4, 181, 220}, {Heavy6, 221, 256}, {Heavy7, 257, 300},
    {Recycled2, 76, 90}, {Recycled3, 91, 105}, {Embossed1, 106, 128}, {Embossed2, 129, 150}, {Embossed3, 151, 163},
    {Embossed4, 164, 180}, {Embossed5, 181, 220}, {Embossed6, 221, 256}, {Embossed7, 257, 300}, {Prepunched2, 76, 90},
    {OneSideCoated1, 106, 128}, {OneSideCoated2, 129, 150}, {OneSideCoated3, 151, 163}, {OneSideCoated4, 164, 180},
    {OneSideCoated5, 181, 220}, {OneSideCoated6, 221, 256}, {OneSideCoated7, 257, 300}, {TwoSideCoated1, 106, 128},
    {TwoSideCoated2, 129, 150}, {TwoSideCoated3, 151, 163}, {TwoSideCoated4, 164, 180}, {TwoSideCoated5, 181, 220},
    {TwoSideCoated6, 221, 256}, {TwoSideCoated7, 257, 300}, {Thin2, 52, 59}, {Plain3, 91, 105},
    {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150}, {MatteCoated3, 151, 163}, {MatteCoated4, 164, 180},
    {MatteCoated5, 181, 220}, {MatteCoated6, 221, 256}, {Color2, 76, 90}, {TransparentFilm, 91, 180},
    {MatteCoated7, 257, 300}};

// kOffers108 with the unnumbered Letterhead, 151 to 180, and Bond, 91 to 105, added. Bond has the
// range of Plain2 and stands before it, so a search by weight meets it first.
inline constexpr MediaOffer kOffers151[] = {
    {Plain, 64, 90}, {Transparency, 151, 180}, {Thin, 52, 63}, {Recycled, 64, 90}, {Letterhead, 151, 180},
    {Labels, 151, 180}, {Tracing, 64, 90}, {Envelope, 181, 220}, {Color, 64, 90}, {Bond, 91, 105}, {Plain2, 91, 105},
    {Prepunched, 64, 90}, {Tab, 151, 180}, {Heavy, 106, 150}, {Heavy2, 151, 220}, {Heavy3, 221, 256},
    {Heavy4, 257, 300}, {Tab2, 181, 220}, {Recycled2, 91, 105}, {Embossed1, 106, 150}, {Embossed2, 151, 220},
    {Embossed3, 221, 256}, {Embossed4, 257, 300}, {OneSideCoated1, 106, 180}, {OneSideCoated2, 181, 220},
    {OneSideCoated3, 221, 256}, {OneSideCoated4, 257, 300}, {TwoSideCoated1, 106, 180}, {TwoSideCoated2, 181, 220},
    {TwoSideCoated3, 221, 256}, {TwoSideCoated4, 257, 300}};

// kOffers81 with one coated step for either kind, 106 to 180. That step spans Heavy to Heavy4, so
// coated sheets of 110 and 170 get the same id while uncoated ones do not.
inline constexpr MediaOffer kOffers153[] = {
    {Plain, 64, 75}, {Transparency, 151, 180}, {Thin, 60, 63}, {Recycled, 64, 90}, {Letterhead, 151, 180},
    {Labels, 118, 185}, {Tracing, 64, 90}, {Color, 64, 90}, {Bond}, {Plain2, 76, 90}, {Prepunched, 64, 90},
    {Tab, 91, 220}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Heavy6, 221, 256}, {OneSideCoated1, 106, 180}, {TwoSideCoated1, 106, 180}, {Thin2, 52, 59}, {Plain3, 91, 105},
    {TransparentFilm, 151, 180}};

// kOffers153 with the single Letterhead replaced by Letterhead1 to Letterhead7, in the same way as
// kOffers123 relates to kOffers81.
inline constexpr MediaOffer kOffers155[] = {
    {Plain, 64, 75}, {Transparency, 151, 180}, {Thin, 60, 63}, {Recycled, 64, 90}, {Labels, 118, 185},
    {Tracing, 64, 90}, {Color, 64, 90}, {Bond}, {Plain2, 76, 90}, {Prepunched, 64, 90}, {Tab, 91, 220},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220},
    {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128}, {Letterhead5, 129, 150}, {Heavy6, 221, 256},
    {OneSideCoated1, 106, 180}, {TwoSideCoated1, 106, 180}, {Thin2, 52, 59}, {Plain3, 91, 105},
    {TransparentFilm, 151, 180}, {Letterhead1, 64, 75}, {Letterhead6, 151, 163}, {Letterhead7, 164, 180}};

// kOffers146 with the single Letterhead replaced by the numbered series. The letterhead numbers
// are offset from the heavy ones, because the first three go with Plain to Plain3: 170 is Heavy4
// but Letterhead7.
inline constexpr MediaOffer kOffers156[] = {
    {Plain, 64, 75}, {Transparency, 91, 180}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185}, {Tracing, 64, 90},
    {Envelope, 76, 105}, {Color, 64, 75}, {Bond, 76, 105}, {Plain2, 76, 90}, {Prepunched, 64, 75}, {Tab, 91, 105},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220}, {Tab2, 106, 128},
    {Tab3, 129, 180}, {Tab4, 181, 220}, {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128},
    {Letterhead5, 129, 150}, {Heavy6, 221, 256}, {Heavy7, 257, 300}, {Recycled2, 76, 90}, {Recycled3, 91, 105},
    {Embossed1, 106, 128}, {Embossed2, 129, 150}, {Embossed3, 151, 163}, {Embossed4, 164, 180}, {Embossed5, 181, 220},
    {Embossed6, 221, 256}, {Embossed7, 257, 300}, {Prepunched2, 76, 90}, {OneSideCoated1, 106, 128},
    {OneSideCoated2, 129, 150}, {OneSideCoated3, 151, 163}, {OneSideCoated4, 164, 180}, {OneSideCoated5, 181, 220},
    {OneSideCoated6, 221, 256}, {OneSideCoated7, 257, 300}, {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 150},
    {TwoSideCoated3, 151, 163}, {TwoSideCoated4, 164, 180}, {TwoSideCoated5, 181, 220}, {TwoSideCoated6, 221, 256},
    {TwoSideCoated7, 257, 300}, {Thin2, 52, 59}, {Plain3, 91, 105}, {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150},
    {MatteCoated3, 151, 163}, {MatteCoated4, 164, 180}, {MatteCoated5, 181, 220}, {MatteCoated6, 221, 256},
    {Color2, 76, 90}, {TransparentFilm, 91, 180}, {MatteCoated7, 257, 300}, {Letterhead1, 64, 75},
    {Letterhead6, 151, 163}, {Letterhead7, 164, 180}};

// The embossed series starts at the plain weights, so its number runs two ahead of the others: 140
// is Heavy2, OneSideCoated2 and MatteCoated2, but Embossed4. Code that pairs ids by number, which
// works for kOffers146, gives wrong weights here. A sheet of 75 is Thin, since Plain starts at 80.
inline constexpr MediaOffer kOffers157[] = {
    {Plain, 80, 90}, {Transparency, 151, 180}, {Thin, 64, 79}, {Recycled, 64, 79}, {Letterhead, 151, 180},
    {Labels, 151, 180}, {Envelope, 181, 220}, {Color, 64, 79}, {Bond, 64, 79}, {Plain2, 91, 105}, {Prepunched, 64, 79},
    {Tab, 151, 180}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 180}, {Heavy4, 181, 220}, {Heavy5, 221, 256},
    {Bond2, 80, 90}, {Bond3, 91, 105}, {Tab2, 181, 220}, {Heavy6, 257, 300}, {Recycled2, 80, 90}, {Recycled3, 91, 105},
    {Embossed1, 80, 90}, {Embossed2, 91, 105}, {Embossed3, 106, 128}, {Embossed4, 129, 150}, {Embossed5, 151, 180},
    {Embossed6, 181, 220}, {Embossed7, 221, 256}, {Vellum1, 64, 79}, {Vellum2, 80, 90}, {Prepunched2, 80, 90},
    {OneSideCoated1, 106, 128}, {OneSideCoated2, 129, 150}, {OneSideCoated3, 151, 180}, {OneSideCoated4, 181, 220},
    {OneSideCoated5, 221, 256}, {OneSideCoated6, 257, 300}, {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 150},
    {TwoSideCoated3, 151, 180}, {TwoSideCoated4, 181, 220}, {TwoSideCoated5, 221, 256}, {TwoSideCoated6, 257, 300},
    {Thin2, 52, 63}, {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150}, {MatteCoated3, 151, 180},
    {MatteCoated4, 181, 220}, {MatteCoated5, 221, 256}, {MatteCoated6, 257, 300}, {Vellum3, 91, 105}, {Color2, 80, 90},
    {Embossed8, 257, 300}, {TransparentFilm, 151, 180}};

// kOffers157 with two steps added to the heavy, coated and matte series, 301 to 325 and 326 to
// 350, and with thin coated media and two plastics. Among the thin coated ids the higher number is
// the lighter sheet: OneSideCoatedThin1 is 91 to 105 and OneSideCoatedThin2 is 85 to 90. Embossed
// stops at 300, so it has no entry for the added steps.
inline constexpr MediaOffer kOffers159[] = {
    {Plain, 80, 90}, {Transparency, 151, 180}, {Thin, 64, 79}, {Recycled, 64, 79}, {Letterhead, 151, 180},
    {Labels, 151, 180}, {Envelope, 181, 220}, {Color, 64, 79}, {Bond, 64, 79}, {Plain2, 91, 105}, {Prepunched, 64, 79},
    {Tab, 151, 180}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 180}, {Heavy4, 181, 220}, {Heavy5, 221, 256},
    {Bond2, 80, 90}, {Bond3, 91, 105}, {Tab2, 181, 220}, {Heavy6, 257, 300}, {Heavy7, 301, 325}, {Recycled2, 80, 90},
    {Recycled3, 91, 105}, {Embossed1, 80, 90}, {Embossed2, 91, 105}, {Embossed3, 106, 128}, {Embossed4, 129, 150},
    {Embossed5, 151, 180}, {Embossed6, 181, 220}, {Embossed7, 221, 256}, {Vellum1, 64, 79}, {Vellum2, 80, 90},
    {Prepunched2, 80, 90}, {OneSideCoated1, 106, 128}, {OneSideCoated2, 129, 150}, {OneSideCoated3, 151, 180},
    {OneSideCoated4, 181, 220}, {OneSideCoated5, 221, 256}, {OneSideCoated6, 257, 300}, {OneSideCoated7, 301, 325},
    {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 150}, {TwoSideCoated3, 151, 180}, {TwoSideCoated4, 181, 220},
    {TwoSideCoated5, 221, 256}, {TwoSideCoated6, 257, 300}, {TwoSideCoated7, 301, 325}, {Thin2, 52, 63},
    {OneSideCoatedThin1, 91, 105}, {TwoSideCoatedThin1, 91, 105}, {OneSideCoated8, 326, 350},
    {TwoSideCoated8, 326, 350}, {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150}, {MatteCoated3, 151, 180},
    {MatteCoated4, 181, 220}, {MatteCoated5, 221, 256}, {MatteCoated6, 257, 300}, {Vellum3, 91, 105}, {Color2, 80, 90},
    {Embossed8, 257, 300}, {TransparentFilm, 151, 180}, {MatteCoated7, 301, 325}, {Heavy8, 326, 350},
    {MatteCoated8, 326, 350}, {OneSideCoatedThin2, 85, 90}, {TwoSideCoatedThin2, 85, 90}, {MatteCoatedThin, 91, 105},
    {MatteCoatedThin2, 85, 90}, {Polypropylene, 151, 180}, {Polyester, 151, 180}};

// Coated and embossed numbers start at the plain weights, two ahead of Heavy: 140 is Heavy but
// OneSideCoated3 and Embossed3. Recycled2 is followed directly by Recycled7, 210 to 256, so the
// numbers of a series may skip and must not be counted through. CarbonlessCopy occurs in no other
// list of this header.
inline constexpr MediaOffer kOffers160[] = {
    {Plain, 80, 105}, {Transparency, 151, 180}, {Thin, 64, 79}, {Recycled, 64, 79}, {Labels, 106, 128}, {Color, 64, 79},
    {Bond, 80, 105}, {Plain2, 106, 128}, {Prepunched, 64, 79}, {Tab, 151, 180}, {Heavy, 129, 150}, {Heavy2, 151, 180},
    {Heavy3, 181, 209}, {Heavy4, 210, 256}, {Heavy5, 257, 300}, {Tab2, 181, 209}, {Recycled2, 80, 105},
    {Recycled7, 210, 256}, {Embossed1, 80, 105}, {Embossed2, 106, 128}, {Embossed3, 129, 150}, {Embossed4, 151, 180},
    {Embossed5, 181, 209}, {Embossed6, 210, 256}, {Embossed7, 257, 300}, {Vellum1, 80, 105}, {Vellum2, 106, 128},
    {Prepunched2, 80, 105}, {OneSideCoated1, 80, 105}, {OneSideCoated2, 106, 128}, {OneSideCoated3, 129, 150},
    {OneSideCoated4, 151, 180}, {OneSideCoated5, 181, 209}, {OneSideCoated6, 210, 256}, {TwoSideCoated1, 80, 105},
    {TwoSideCoated2, 106, 128}, {TwoSideCoated3, 129, 150}, {TwoSideCoated4, 151, 180}, {TwoSideCoated5, 181, 209},
    {TwoSideCoated6, 210, 256}, {Thin2, 52, 63}, {CarbonlessCopy, 80, 105}};

// Extends kOffers160 with Heavy6 and with seventh and eighth coated steps, which reach 325. Thin2
// starts at 60 instead of 52, and Labels moves up to 151 to 180. The thin coated ids, 70 to 79,
// lie inside the range of Thin, so the coating must be known to pick one.
inline constexpr MediaOffer kOffers162[] = {
    {Plain, 80, 105}, {Transparency, 151, 180}, {Thin, 64, 79}, {Recycled, 64, 79}, {Labels, 151, 180}, {Color, 64, 79},
    {Bond, 80, 105}, {Plain2, 106, 128}, {Prepunched, 64, 79}, {Tab, 151, 180}, {Heavy, 129, 150}, {Heavy2, 151, 180},
    {Heavy3, 181, 209}, {Heavy4, 210, 256}, {Heavy5, 257, 300}, {Tab2, 181, 209}, {Heavy6, 301, 325},
    {Recycled2, 80, 105}, {Recycled7, 210, 256}, {Embossed1, 80, 105}, {Embossed2, 106, 128}, {Embossed3, 129, 150},
    {Embossed4, 151, 180}, {Embossed5, 181, 209}, {Embossed6, 210, 256}, {Embossed7, 257, 300}, {Vellum1, 80, 105},
    {Vellum2, 106, 128}, {Prepunched2, 80, 105}, {OneSideCoated1, 80, 105}, {OneSideCoated2, 106, 128},
    {OneSideCoated3, 129, 150}, {OneSideCoated4, 151, 180}, {OneSideCoated5, 181, 209}, {OneSideCoated6, 210, 256},
    {OneSideCoated7, 257, 300}, {TwoSideCoated1, 80, 105}, {TwoSideCoated2, 106, 128}, {TwoSideCoated3, 129, 150},
    {TwoSideCoated4, 151, 180}, {TwoSideCoated5, 181, 209}, {TwoSideCoated6, 210, 256}, {TwoSideCoated7, 257, 300},
    {Thin2, 60, 63}, {OneSideCoatedThin1, 70, 79}, {TwoSideCoatedThin1, 70, 79}, {OneSideCoated8, 301, 325},
    {TwoSideCoated8, 301, 325}};

// kOffers157 with the cut at 221 moved to 210 for the heavy, embossed, coated and matte series,
// and without TransparentFilm. A sheet of 215 is Heavy4 there and Heavy5 here. Tab2 keeps its
// range of 181 to 220, so it now spans Heavy4 and part of Heavy5.
inline constexpr MediaOffer kOffers163[] = {
    {Plain, 80, 90}, {Transparency, 151, 180}, {Thin, 64, 79}, {Recycled, 64, 79}, {Letterhead, 151, 180},
    {Labels, 151, 180}, {Envelope, 181, 220}, {Color, 64, 79}, {Bond, 64, 79}, {Plain2, 91, 105}, {Prepunched, 64, 79},
    {Tab, 151, 180}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 180}, {Heavy4, 181, 209}, {Heavy5, 210, 256},
    {Bond2, 80, 90}, {Bond3, 91, 105}, {Tab2, 181, 220}, {Heavy6, 257, 300}, {Recycled2, 80, 90}, {Recycled3, 91, 105},
    {Embossed1, 80, 90}, {Embossed2, 91, 105}, {Embossed3, 106, 128}, {Embossed4, 129, 150}, {Embossed5, 151, 180},
    {Embossed6, 181, 209}, {Embossed7, 210, 256}, {Vellum1, 64, 79}, {Vellum2, 80, 90}, {Prepunched2, 80, 90},
    {OneSideCoated1, 106, 128}, {OneSideCoated2, 129, 150}, {OneSideCoated3, 151, 180}, {OneSideCoated4, 181, 209},
    {OneSideCoated5, 210, 256}, {OneSideCoated6, 257, 300}, {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 150},
    {TwoSideCoated3, 151, 180}, {TwoSideCoated4, 181, 209}, {TwoSideCoated5, 210, 256}, {TwoSideCoated6, 257, 300},
    {Thin2, 52, 63}, {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150}, {MatteCoated3, 151, 180},
    {MatteCoated4, 181, 209}, {MatteCoated5, 210, 256}, {MatteCoated6, 257, 300}, {Vellum3, 91, 105}, {Color2, 80, 90},
    {Embossed8, 257, 300}};

// kOffers146 with an eighth step, 301 to 325, and a ninth, 326 to 350, for the heavy, coated and
// matte series. Numbers still mean the same weight across those series, so 310 is Heavy8 and
// MatteCoated8. Embossed ends at its seventh step, 300. The added ids stand apart from their
// siblings, as Heavy8 comes after MatteCoated7.
inline constexpr MediaOffer kOffers164[] = {
    {Plain, 64, 75}, {Transparency, 91, 180}, {Thin, 60, 63}, {Recycled, 64, 75}, {Letterhead, 151, 180},
    {Labels, 118, 185}, {Tracing, 64, 90}, {Envelope, 76, 105}, {Color, 64, 75}, {Bond, 76, 105}, {Plain2, 76, 90},
    {Prepunched, 64, 75}, {Tab, 91, 105}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180},
    {Heavy5, 181, 220}, {Tab2, 106, 128}, {Tab3, 129, 180}, {Tab4, 181, 220}, {Heavy6, 221, 256}, {Heavy7, 257, 300},
    {Recycled2, 76, 90}, {Recycled3, 91, 105}, {Embossed1, 106, 128}, {Embossed2, 129, 150}, {Embossed3, 151, 163},
    {Embossed4, 164, 180}, {Embossed5, 181, 220}, {Embossed6, 221, 256}, {Embossed7, 257, 300}, {Prepunched2, 76, 90},
    {OneSideCoated1, 106, 128}, {OneSideCoated2, 129, 150}, {OneSideCoated3, 151, 163}, {OneSideCoated4, 164, 180},
    {OneSideCoated5, 181, 220}, {OneSideCoated6, 221, 256}, {OneSideCoated7, 257, 300}, {TwoSideCoated1, 106, 128},
    {TwoSideCoated2, 129, 150}, {TwoSideCoated3, 151, 163}, {TwoSideCoated4, 164, 180}, {TwoSideCoated5, 181, 220},
    {TwoSideCoated6, 221, 256}, {TwoSideCoated7, 257, 300}, {Thin2, 52, 59}, {Plain3, 91, 105},
    {OneSideCoated8, 301, 325}, {TwoSideCoated8, 301, 325}, {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150},
    {MatteCoated3, 151, 163}, {MatteCoated4, 164, 180}, {MatteCoated5, 181, 220}, {MatteCoated6, 221, 256},
    {Color2, 76, 90}, {TransparentFilm, 91, 180}, {MatteCoated7, 257, 300}, {Heavy8, 301, 325},
    {MatteCoated8, 301, 325}, {Heavy9, 326, 350}, {MatteCoated9, 326, 350}, {OneSideCoated9, 326, 350},
    {TwoSideCoated9, 326, 350}};

// kOffers164 with the single Letterhead replaced by Letterhead1 to Letterhead7; every other entry
// is the same. Letterheads stop at 180, far below the 350 that the heavy and coated series reach.
inline constexpr MediaOffer kOffers165[] = {
    {Plain, 64, 75}, {Transparency, 91, 180}, {Thin, 60, 63}, {Recycled, 64, 75}, {Labels, 118, 185}, {Tracing, 64, 90},
    {Envelope, 76, 105}, {Color, 64, 75}, {Bond, 76, 105}, {Plain2, 76, 90}, {Prepunched, 64, 75}, {Tab, 91, 105},
    {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 163}, {Heavy4, 164, 180}, {Heavy5, 181, 220}, {Tab2, 106, 128},
    {Tab3, 129, 180}, {Tab4, 181, 220}, {Letterhead2, 76, 90}, {Letterhead3, 91, 105}, {Letterhead4, 106, 128},
    {Letterhead5, 129, 150}, {Heavy6, 221, 256}, {Heavy7, 257, 300}, {Recycled2, 76, 90}, {Recycled3, 91, 105},
    {Embossed1, 106, 128}, {Embossed2, 129, 150}, {Embossed3, 151, 163}, {Embossed4, 164, 180}, {Embossed5, 181, 220},
    {Embossed6, 221, 256}, {Embossed7, 257, 300}, {Prepunched2, 76, 90}, {OneSideCoated1, 106, 128},
    {OneSideCoated2, 129, 150}, {OneSideCoated3, 151, 163}, {OneSideCoated4, 164, 180}, {OneSideCoated5, 181, 220},
    {OneSideCoated6, 221, 256}, {OneSideCoated7, 257, 300}, {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 150},
    {TwoSideCoated3, 151, 163}, {TwoSideCoated4, 164, 180}, {TwoSideCoated5, 181, 220}, {TwoSideCoated6, 221, 256},
    {TwoSideCoated7, 257, 300}, {Thin2, 52, 59}, {Plain3, 91, 105}, {OneSideCoated8, 301, 325},
    {TwoSideCoated8, 301, 325}, {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150}, {MatteCoated3, 151, 163},
    {MatteCoated4, 164, 180}, {MatteCoated5, 181, 220}, {MatteCoated6, 221, 256}, {Color2, 76, 90},
    {TransparentFilm, 91, 180}, {MatteCoated7, 257, 300}, {Heavy8, 301, 325}, {MatteCoated8, 301, 325},
    {Heavy9, 326, 350}, {MatteCoated9, 326, 350}, {OneSideCoated9, 326, 350}, {TwoSideCoated9, 326, 350},
    {Letterhead1, 64, 75}, {Letterhead6, 151, 163}, {Letterhead7, 164, 180}};

// Plain covers 64 to 79 and Plain2 covers 80 to 90, one step lighter than in kOffers159, where 85
// is Plain. The thin coated ids grow lighter as their number rises: 91 to 105, 80 to 90, then 70
// to 79. Magnetic, 900 to 1000, lies far above the other ranges, so a weight held in eight bits
// would not do. Magnetic and TranslucentFilm occur in no other list of this header.
inline constexpr MediaOffer kOffers166[] = {
    {Plain, 64, 79}, {Transparency, 151, 180}, {Thin, 52, 63}, {Recycled, 64, 79}, {Letterhead, 151, 180},
    {Labels, 151, 180}, {Envelope, 70, 128}, {Color, 64, 79}, {Bond, 64, 79}, {Plain2, 80, 90}, {Prepunched, 64, 79},
    {Tab, 151, 180}, {Heavy, 106, 128}, {Heavy2, 129, 150}, {Heavy3, 151, 180}, {Heavy4, 181, 220}, {Heavy5, 221, 256},
    {Bond2, 80, 90}, {Bond3, 91, 105}, {Tab2, 181, 220}, {Heavy6, 257, 300}, {Heavy7, 301, 325}, {Recycled2, 80, 90},
    {Recycled3, 91, 105}, {Recycled4, 181, 220}, {Embossed1, 80, 90}, {Embossed2, 91, 105}, {Embossed3, 106, 128},
    {Embossed4, 129, 150}, {Embossed5, 151, 180}, {Embossed6, 181, 220}, {Embossed7, 221, 256}, {Vellum1, 64, 79},
    {Vellum2, 80, 90}, {Prepunched2, 80, 90}, {OneSideCoated1, 106, 128}, {OneSideCoated2, 129, 150},
    {OneSideCoated3, 151, 180}, {OneSideCoated4, 181, 220}, {OneSideCoated5, 221, 256}, {OneSideCoated6, 257, 300},
    {OneSideCoated7, 301, 325}, {TwoSideCoated1, 106, 128}, {TwoSideCoated2, 129, 150}, {TwoSideCoated3, 151, 180},
    {TwoSideCoated4, 181, 220}, {TwoSideCoated5, 221, 256}, {TwoSideCoated6, 257, 300}, {TwoSideCoated7, 301, 325},
    {Plain3, 91, 105}, {OneSideCoatedThin1, 91, 105}, {TwoSideCoatedThin1, 91, 105}, {OneSideCoated8, 326, 350},
    {TwoSideCoated8, 326, 350}, {MatteCoated1, 106, 128}, {MatteCoated2, 129, 150}, {MatteCoated3, 151, 180},
    {MatteCoated4, 181, 220}, {MatteCoated5, 221, 256}, {MatteCoated6, 257, 300}, {Vellum3, 91, 105}, {Color2, 80, 90},
    {Embossed8, 257, 300}, {TransparentFilm, 151, 180}, {MatteCoated7, 301, 325}, {Heavy8, 326, 350},
    {MatteCoated8, 326, 350}, {OneSideCoatedThin2, 80, 90}, {TwoSideCoatedThin2, 80, 90}, {MatteCoatedThin, 91, 105},
    {MatteCoatedThin2, 80, 90}, {Polypropylene, 151, 180}, {Polyester, 151, 180}, {OneSideCoatedThin3, 70, 79},
    {TwoSideCoatedThin3, 70, 79}, {MatteCoatedThin3, 70, 79}, {TranslucentFilm, 151, 180}, {Magnetic, 900, 1000}};

// Holds light paper alone, from 64 to 90, with two steps each for plain, recycled, punched and
// letterhead sheets. Color is one range, 64 to 82, that crosses the cut at 76: a sheet of 80 is
// Plain2 but still Color. Thin, Labels, Envelope and Heavy are absent, so code must not count on
// finding them.
inline constexpr MediaOffer kOffers208[] = {
    {Plain, 64, 75}, {Recycled, 64, 75}, {Color, 64, 82}, {Plain2, 76, 90}, {Prepunched, 64, 75}, {Letterhead2, 76, 90},
    {Recycled2, 76, 90}, {Prepunched2, 76, 90}, {Letterhead1, 64, 75}};
// clang-format on

}  // namespace velmo::types::media
