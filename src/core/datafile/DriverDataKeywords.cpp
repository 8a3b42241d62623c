/*
 * Turns the words that a driver data file uses for enumerated settings into numbers. The caller
 * picks the table that fits the attribute and hands it to the lookup, which walks its rows in
 * order and takes the first one with the same spelling. The rows are constant arrays private to
 * this file, and the spans at its end make them reachable under the names that the header
 * declares. A word has a meaning only within its table: AUTO is 0 in kFeatureMode, 1 in
 * kColorSwitch and 3 in kColorMode. Nothing here changes at run time, so no set-up call is needed.
 */
#include "core/datafile/DriverDataKeywords.h"

#include "base/Text.h"
#include "core/datafile/DriverDataValues.h"

namespace velmo {

// Walks the rows one by one, so the cost grows with the table and a miss compares them all. With
// kFalseTrue, "TRUE" matches the second row and gives 1, while "True" matches nothing. No table
// here has an empty spelling, so an empty text is unknown too.
uint32_t LookupKeyword(DataKeywordTable table, std::string_view text) {
    // The order of the rows matters only where a spelling occurs twice, because the earlier row
    // then hides the later one.
    for (const DataKeyword& row : table) {
        // The signed value is carried over modulo 2 to the 32nd: -1 comes back as 4294967295. A
        // caller that needs the sign has to convert the result back to a signed type.
        if (SpellsExactly(row.text, text)) return static_cast<uint32_t>(row.value);
    }
    // A miss has its own result because 0 is a real value in most tables, often that of NONE or
    // PRINTERDEFAULT. The caller must compare with this constant rather than test for zero.
    return kUnknownKeyword;
}

namespace datakeywords {
namespace {

// The spellings are part of the file format, misspelt ones included.
// clang-format off
constexpr DataKeyword kFalseTrueRows[] = {
    {"FALSE", 0}, {"TRUE", 1},
};

// Three states, not two: OFF is 1 and so differs from DISABLE, which is 0. Code that tests such a
// value for non-zero learns that the feature is there, not that it is switched on.
constexpr DataKeyword kTriStateRows[] = {
    {"DISABLE", 0}, {"OFF", 1}, {"ON", 2},
};

// The numbers are not positions in the table, so a row may be moved but its value has to stay.
constexpr DataKeyword kMatchingRows[] = {
    {"NONE", 0}, {"NTSC", 20052}, {"sRGB", 29522},
};

// The values jump from 0 to 16 and 18, so they cannot serve as an index or be counted through.
constexpr DataKeyword kFeatureModeRows[] = {
    {"AUTO", 0}, {"JS", 16}, {"Hardware", 18},
};

// The two DMCOLOR_ words have the values of the Windows constants of the same name, 1 and 2. AUTO
// and Gray continue with 3 and 4, which Windows does not define as colour modes, so these need
// handling before a value goes into a DEVMODE.
constexpr DataKeyword kColorModeRows[] = {
    {"NONE", 0}, {"DMCOLOR_MONOCHROME", 1}, {"DMCOLOR_COLOR", 2}, {"AUTO", 3}, {"Gray", 4},
};

// AUTO is 1 here but 3 in the colour mode table above, so the two tables cannot stand in for each
// other.
constexpr DataKeyword kColorSwitchRows[] = {
    {"NONE", 0}, {"AUTO", 1}, {"Job", 2}, {"Page", 3},
};

// Gray is 2 here and 4 in the colour mode table. Looking it up in the wrong table would still
// succeed and give a wrong number without any sign of it.
constexpr DataKeyword kColorSpaceRows[] = {
    {"NONE", 0}, {"RGB", 1}, {"Gray", 2}, {"CMYK", 3}, {"CMY", 4},
};

// The plain and the ZIP kinds are separate values, not a kind combined with a flag: TEXT is 0 and
// ZIPTEXT 1, but FILENAME is 2 and ZIPFILE 3.
constexpr DataKeyword kSourceKindRows[] = {
    {"TEXT", 0}, {"ZIPTEXT", 1}, {"FILENAME", 2}, {"ZIPFILE", 3}, {"BINFILE", 4},
};

// Zero leaves the choice to the printer, so it must not be read as one of the two sides.
constexpr DataKeyword kFaceRows[] = {
    {"PRINTERDEFAULT", 0}, {"FaceDown", 1}, {"FaceUp", 2},
};

// The rows do not follow the order of their values, and no word gives 0. A zero in a field filled
// from this table therefore did not come from a keyword.
constexpr DataKeyword kUnitRows[] = {
    {"inch", 2}, {"mm", 3}, {"dpi", 1},
};

// ON and OFF have the same numbers as in kTriState, but 0 means the printer's default here and a
// disabled feature there.
constexpr DataKeyword kDefaultOnOffRows[] = {
    {"PRINTERDEFAULT", 0}, {"ON", 2}, {"OFF", 1},
};

// Extends the table above with AUTO and Special. The words that both have keep their numbers, so a
// value from the shorter table reads the same under this one, but not the other way round.
constexpr DataKeyword kDefaultAutoRows[] = {
    {"PRINTERDEFAULT", 0}, {"AUTO", 3}, {"OFF", 1}, {"ON", 2}, {"Special", 4},
};

// There is no row for 0 or for a default, so a text other than these two is reported as unknown.
constexpr DataKeyword kProductKindRows[] = {
    {"QRT", 2}, {"WX", 4},
};

// The values run from 0 to 8 without a gap, in the order of the rows. A new fold has to take a
// number of its own, since the existing ones are what the rest of the program sees.
constexpr DataKeyword kFoldRows[] = {
    {"NONE", 0}, {"ZFold", 1}, {"Saddle", 2}, {"DoubleGate", 3}, {"LeftGate", 4}, {"RightGate", 5}, {"LetterFold", 6},
    {"XFold", 7}, {"CFold", 8},
};

// Fourteen words, numbered 0 to 13. They overlap with the nine-word table below, but the numbers
// differ: Special is 2 here and 1 there, and ISOLatin1 is 3 here and 2 there.
constexpr DataKeyword kCharset14Rows[] = {
    {"Standard", 0}, {"OldStandard", 1}, {"Special", 2}, {"ISOLatin1", 3}, {"Export", 4}, {"ExpertSubset", 5},
    {"JIS83", 6}, {"JIS78", 7}, {"83_PV", 8}, {"ADD", 9}, {"EXT", 10}, {"NWP", 11}, {"JIS90", 12}, {"JIS97", 13},
};

// Only Standard has the same number as in the fourteen-word table. The choice of table thus
// decides the meaning of a stored number, and a mix-up goes unnoticed because the shared words are
// found in both.
constexpr DataKeyword kCharset9Rows[] = {
    {"Standard", 0}, {"Special", 1}, {"ISOLatin1", 2}, {"Export", 3}, {"ExpertSubset", 4}, {"JIS", 5}, {"RKSJ", 6},
    {"EUC", 7}, {"ShiftJIS", 8},
};

// PRINTERDEFAULT, Off and Default are three different answers, 0, 3 and 4. The combinations have
// numbers of their own and are not sums of bits: Text is 2 and Image 6, but TextImage is 7.
constexpr DataKeyword kObjectRows[] = {
    {"PRINTERDEFAULT", 0}, {"TextGraphic", 1}, {"Text", 2}, {"Off", 3}, {"Default", 4}, {"Graphic", 5}, {"Image", 6},
    {"TextImage", 7}, {"GraphicImage", 8}, {"All", 9},
};

// None is 5 here, not 0, so a test for zero finds the printer's default and not the absence of a
// halftone. The values 3, 6, 7 and 10 have no word.
constexpr DataKeyword kHalftoneRows[] = {
    {"PRINTERDEFAULT", 0}, {"HighResolution", 8}, {"Resolution", 1}, {"Gradation", 2}, {"ErrorDiffusion", 9},
    {"Tone", 4}, {"None", 5}, {"Pattern1", 11}, {"Pattern2", 12},
};

// The value is not the number of pages: 2UP gives 4, 4UP gives 5 and 16UP gives 9, while 16 itself
// belongs to Twice. Code that needs a page count has to map the value first.
constexpr DataKeyword kLayoutRows[] = {
    {"NONE", 0}, {"Stretch", 1}, {"Zoom", 2}, {"Fit", 3}, {"2UP", 4}, {"4UP", 5}, {"6UP", 6}, {"8UP", 7}, {"9UP", 8},
    {"16UP", 9}, {"Twice", 16},
};

// The step from 2 to 4 is deliberate data, not a count: no word gives 3.
constexpr DataKeyword kQualityRows[] = {
    {"PRINTERDEFAULT", 0}, {"STANDARD", 1}, {"HIGH", 2}, {"HIGH2", 4},
};

// The values are spread out, 0, 1, 16 and 32, so a range check does not tell a known one from an
// unknown one.
constexpr DataKeyword kMemoryRows[] = {
    {"NONE", 0}, {"MaxiMem", 1}, {"Met", 16}, {"MemoryBooster", 32},
};

// The DMRES_ values are the negative ones that Windows uses in a DEVMODE's print quality, where a
// positive number means dots per inch. LookupKeyword returns DMRES_HIGH, -4, as 4294967292, so the
// sign has to be restored before use.
constexpr DataKeyword kResolutionRows[] = {
    {"FALSE", 0}, {"DMRES_DRAFT", -1}, {"DMRES_LOW", -2}, {"DMRES_MEDIUM", -3}, {"DMRES_HIGH", -4},
};

// The words "1" and "2" are spellings like the others and give 2 and 3, so they must go through
// the lookup and not through a number parser. The value 8 is left out between SE2 and TL.
constexpr DataKeyword kPositionRows[] = {
    {"NONE", 0}, {"AUTO", 1}, {"1", 2}, {"2", 3}, {"LE", 4}, {"SE", 5}, {"LE2", 6}, {"SE2", 7}, {"TL", 9}, {"TC", 10},
    {"TR", 11}, {"ML", 12}, {"MC", 13}, {"MR", 14}, {"BL", 15}, {"BC", 16}, {"BR", 17}, {"TL2", 18}, {"TC2", 19},
    {"TR2", 20}, {"ML2", 21}, {"MC2", 22}, {"MR2", 23}, {"BL2", 24}, {"BC2", 25}, {"BR2", 26},
};

// No word gives 2; HDD is 3.
constexpr DataKeyword kStorageRows[] = {
    {"NONE", 0}, {"Flash", 1}, {"HDD", 3},
};

// The words that also exist with a DMBIN_ prefix share the Windows bin numbers, such as 4 for
// manual and 256 for the start of the driver's own range. The numbered trays are 260 plus their
// number, so DEST_TRAY1 is 261 and DEST_TRAY12 is 272. DEST_UPPER and DEST_ONLYONE share 1, so the
// word cannot be recovered from the value.
constexpr DataKeyword kDestinationRows[] = {
    {"DEST_UPPER", 1}, {"DEST_ONLYONE", 1}, {"DEST_LOWER", 2}, {"DEST_MIDDLE", 3}, {"DEST_MANUAL", 4}, {"DEST_AUTO", 7},
    {"DEST_LARGECAPACITY", 11}, {"DEST_CASSETTE", 14}, {"DEST_USER", 256}, {"DEST_TRAY1", 261}, {"DEST_TRAY2", 262},
    {"DEST_TRAY3", 263}, {"DEST_TRAY4", 264}, {"DEST_TRAY5", 265}, {"DEST_TRAY6", 266}, {"DEST_TRAY7", 267},
    {"DEST_TRAY8", 268}, {"DEST_TRAY9", 269}, {"DEST_TRAY10", 270}, {"DEST_TRAY11", 271}, {"DEST_TRAY12", 272},
};

// Up to DMBIN_USER these are the Windows bin numbers; those above 256 are the driver's own. The
// cassettes do not follow one formula: 1, 2 and 3 give 1, 3 and 2, the next six give 260 plus
// their number, and from 10 on it is 261 plus the number, because 270 belongs to DMBIN_MPTRAY.
// Cassette 9 is thus 269 and cassette 10 is 271.
constexpr DataKeyword kBinRows[] = {
    {"DMBIN_UPPER", 1}, {"DMBIN_ONLYONE", 1}, {"DMBIN_LOWER", 2}, {"DMBIN_MIDDLE", 3}, {"DMBIN_MANUAL", 4},
    {"DMBIN_ENVELOPE", 5}, {"DMBIN_ENVMANUAL", 6}, {"DMBIN_AUTO", 7}, {"DMBIN_TRACTOR", 8}, {"DMBIN_SMALLFMT", 9},
    {"DMBIN_LARGEFMT", 10}, {"DMBIN_LARGECAPACITY", 11}, {"DMBIN_CASSETTE", 14}, {"DMBIN_FORMSOURCE", 15},
    {"DMBIN_USER", 256}, {"DMBIN_CASSETTE1", 1}, {"DMBIN_CASSETTE2", 3}, {"DMBIN_CASSETTE3", 2},
    {"DMBIN_CASSETTE4", 264}, {"DMBIN_CASSETTE5", 265}, {"DMBIN_CASSETTE6", 266}, {"DMBIN_CASSETTE7", 267},
    {"DMBIN_CASSETTE8", 268}, {"DMBIN_CASSETTE9", 269}, {"DMBIN_CASSETTE10", 271}, {"DMBIN_CASSETTE11", 272},
    {"DMBIN_CASSETTE12", 273}, {"DMBIN_CASSETTE13", 274}, {"DMBIN_CASSETTE14", 275}, {"DMBIN_CASSETTE15", 276},
    {"DMBIN_CASSETTE16", 277}, {"DMBIN_CASSETTE17", 278}, {"DMBIN_CASSETTE18", 279}, {"DMBIN_CASSETTE19", 280},
    {"DMBIN_CASSETTE20", 281}, {"DMBIN_MPTRAY", 270}, {"DMBIN_ROLLONLYONE", 400}, {"DMBIN_ROLLUPPER", 400},
    {"DMBIN_ROLLLOWER", 401}, {"DMBIN_ROLLMIDDLE", 402}, {"DMBIN_ROLLUPPER_NM", 403}, {"DMBIN_ROLLLOWER_NM", 404},
    {"DMBIN_ROLLMIDDLE_NM", 405}, {"DMBIN_AUTO_NM", 406}, {"DMBIN_ROLLBANNER", 407},
};

// Words that end in IMG have the value of their base word plus one: PCL5e is 256 and PCL5eIMG 257.
// NONE, ZEPL4 and YOV all give 0, so a zero does not prove that no language was named. Values from
// 32768 up do not fit a signed 16-bit number.
constexpr DataKeyword kPdlRows[] = {
    {"NONE", 0}, {"ZEPL4", 0}, {"ZEPL5", 16}, {"PCL5e", 256}, {"PCL5c", 272}, {"PCL6XL", 512}, {"PS2", 4096},
    {"PS3", 8192}, {"FENQ", 8448}, {"WYX", 24576}, {"GDIGM", 32768}, {"MOBQ", 36864}, {"PIBO1", 40960},
    {"YORB3", 45056}, {"TRUSK", 192}, {"KRV", 28672}, {"WELM", 49152}, {"ZEPL4IMG", 1}, {"ZEPL5IMG", 17},
    {"PCL5eIMG", 257}, {"PS3IMG", 8193}, {"FENQIMG", 8449}, {"WYXIMG", 24577}, {"GDI", 32770}, {"GDIIM", 32769},
    {"MOBQIMG", 36865}, {"PIBO1IMG", 40961}, {"YORB3IMG", 45057}, {"TRUSKIMG", 193}, {"KRVIMG", 28673},
    {"WELMIMG", 49153}, {"QVD", 10}, {"PJL", 266}, {"JCL", 4106}, {"YOV", 0}, {"ZYF", 267}, {"TQLA", 11}, {"PML", 522},
};

// These are Windows language identifiers: the low ten bits hold the language and the bits above
// them the regional variant. EnglishUs is 1033, or 1 * 1024 + 9, and EnglishUk is 2057, or 2 *
// 1024 + 9. Catalan and Andorra share 1027, so a search by value cannot tell them apart.
constexpr DataKeyword kLanguageRows[] = {
    {"Japanese", 1041}, {"EnglishSa", 7177}, {"EnglishNz", 5129}, {"EnglishCan", 4105}, {"EnglishAus", 3081},
    {"EnglishEir", 6153}, {"EnglishUs", 1033}, {"EnglishUk", 2057}, {"Portuguese", 2070}, {"PortugueseBra", 1046},
    {"French", 1036}, {"FrenchLux", 5132}, {"FrenchBel", 2060}, {"FrenchSw", 4108}, {"FrenchCan", 3084},
    {"Finnish", 1035}, {"Basque", 1069}, {"Norwegian", 1044}, {"NorwegianNyn", 2068}, {"German", 1031},
    {"GermanLux", 4103}, {"GermanLie", 5127}, {"GermanSw", 2055}, {"GermanAus", 3079}, {"Danish", 1030},
    {"SpanishMod", 3082}, {"SpanishMex", 2058}, {"Spanish", 1034}, {"Swedish", 1053}, {"Catalan", 1027},
    {"Dutch", 1043}, {"DutchBel", 2067}, {"Indonesian", 1057}, {"Italian", 1040}, {"ItalianSw", 2064},
    {"Afrikaans", 1078}, {"Icelandic", 1039}, {"Korea", 1042}, {"ChineseTra", 1028}, {"ChineseSim", 2052},
    {"ChineseHng", 3076}, {"ChineseSng", 4100}, {"ChineseMac", 5124}, {"Russian", 1049}, {"Thai", 1054},
    {"Polish", 1045}, {"Vietnamese", 1066}, {"Hungarian", 1038}, {"Czech", 1029}, {"Turkish", 1055}, {"Slovenia", 1060},
    {"Croatia", 1050}, {"Slovakia", 1051}, {"Romania", 1048}, {"Israel", 1037}, {"Andorra", 1027}, {"Greece", 1032},
    {"Ukraine", 1058}, {"Arab", 1025}, {"Bulgaria", 1026}, {"Neutral", 1024}, {"Malaysia", 1086},
};

// Plane and Plain, PlaneL and PlainL, and PlanePaper2 and PlainPaper2 are pairs with one value, so
// that either spelling is understood. Case counts: Pasteboard_5 and Pasteboard_9 have a small b,
// but PasteBoard_6 to PasteBoard_8 a capital one. The values fill 0 to 144, and a family is not
// contiguous: Coated_S7 is 88 and Coated_S8 is 104.
constexpr DataKeyword kMediaRows[] = {
    {"PRINTERDEFAULT", 0}, {"PrePrinted", 1}, {"Plane", 2}, {"Plain", 2}, {"Thickness", 3}, {"Transparency", 4},
    {"Coated", 5}, {"PlaneL", 6}, {"PlainL", 6}, {"ThicknessH", 7}, {"ThinPaper", 8}, {"Recycled", 9},
    {"Letterhead", 10}, {"RoughPaper", 11}, {"Labels", 12}, {"CardStock", 13}, {"TracingPaper", 14}, {"Envelope", 15},
    {"PostCard", 16}, {"Color", 17}, {"BondPaper", 18}, {"PlanePaper2", 19}, {"PlainPaper2", 19},
    {"ExtraHeavyCard", 20}, {"PrePanched", 21}, {"IndexTab", 22}, {"GlossyPaper", 23}, {"GlossyFilm", 24},
    {"JapanesePaper", 25}, {"LetterheadPlain", 26}, {"Custom1", 27}, {"Custom2", 28}, {"Custom3", 29}, {"Custom4", 30},
    {"Custom5", 31}, {"Custom6", 32}, {"Other", 33}, {"Pasteboard", 34}, {"Pasteboard_2", 35}, {"Pasteboard_3", 36},
    {"Pasteboard_4", 37}, {"Pasteboard_5", 38}, {"BondPaper_2", 39}, {"BondPaper_3", 40}, {"BondPaper_4", 41},
    {"BondPaper_5", 42}, {"IndexTab_2", 43}, {"IndexTab_3", 44}, {"IndexTab_4", 45}, {"IndexTab_5", 46},
    {"Letterhead_2", 47}, {"Letterhead_3", 48}, {"Letterhead_4", 49}, {"Letterhead_5", 50},
    {"Transparency_QuickDry", 51}, {"PostCard_IJ", 52}, {"PostCard_MatteCt", 53}, {"PostCard_SemiglossCt", 54},
    {"PostCard_GlossCt", 55}, {"Coated_MatteCt", 56}, {"Coated_SemiglossCt", 57}, {"Coated_GlossCt", 58},
    {"Photo_MatteCt", 59}, {"Photo_SemiglossCt", 60}, {"Photo_GlossCt", 61}, {"Photo_GlossCt_Super", 62},
    {"Photo_GlossCt_Pro", 63}, {"PasteBoard_6", 64}, {"PasteBoard_7", 65}, {"Recycled_2", 66}, {"Recycled_3", 67},
    {"Recycled_4", 68}, {"Recycled_5", 69}, {"Recycled_6", 70}, {"Recycled_7", 71}, {"Embossed_1", 72},
    {"Embossed_2", 73}, {"Embossed_3", 74}, {"Embossed_4", 75}, {"Embossed_5", 76}, {"Embossed_6", 77},
    {"Embossed_7", 78}, {"Vellum_1", 79}, {"Vellum_2", 80}, {"PrePanched_2", 81}, {"Coated_S1", 82}, {"Coated_S2", 83},
    {"Coated_S3", 84}, {"Coated_S4", 85}, {"Coated_S5", 86}, {"Coated_S6", 87}, {"Coated_S7", 88}, {"Coated_D1", 89},
    {"Coated_D2", 90}, {"Coated_D3", 91}, {"Coated_D4", 92}, {"Coated_D5", 93}, {"Coated_D6", 94}, {"Coated_D7", 95},
    {"ThinPaper_2", 96}, {"ThinPaper_3", 97}, {"ThinPaper_4", 98}, {"ThinPaper_5", 99}, {"Plain3", 100},
    {"Carbonless_Copy", 101}, {"Coated_Flimsy_S1", 102}, {"Coated_Flimsy_D1", 103}, {"Coated_S8", 104},
    {"Coated_D8", 105}, {"Rough2", 106}, {"Rough3", 107}, {"Envelope2", 108}, {"Matte_Coated_Paper_1", 109},
    {"Matte_Coated_Paper_2", 110}, {"Matte_Coated_Paper_3", 111}, {"Matte_Coated_Paper_4", 112},
    {"Matte_Coated_Paper_5", 113}, {"Matte_Coated_Paper_6", 114}, {"Vellum_3", 115}, {"Color_2", 116},
    {"Embossed_8", 117}, {"Transparent_Film", 118}, {"Matte_Coated_Paper_7", 119}, {"Glossy_Paper_IJ", 120},
    {"Matte_Paper_IJ", 121}, {"Plain4", 122}, {"PasteBoard_8", 123}, {"Matte_Coated_Paper_8", 124},
    {"Coated_Flimsy_S2", 125}, {"Coated_Flimsy_D2", 126}, {"Matte_Coated_Flimsy", 127}, {"Matte_Coated_Flimsy_2", 128},
    {"Pasteboard_9", 129}, {"Matte_Coated_Paper_9", 130}, {"Coated_S9", 131}, {"Coated_D9", 132},
    {"Polypropylene_Synthetic", 133}, {"Polyester_Synthetic", 134}, {"Letterhead_1", 135}, {"Letterhead_6", 136},
    {"Letterhead_7", 137}, {"Coated_Flimsy_S3", 138}, {"Coated_Flimsy_D3", 139}, {"Matte_Coated_Flimsy_3", 140},
    {"Translucent_Film", 141}, {"Medicine_Envelope", 142}, {"Waterproof", 143}, {"Magnetic", 144},
};

// Values up to 118 are the Windows paper sizes of the same names, and from DMPAPER_USER, 256, on
// the numbers are the driver's own. Some papers have two names, such as DMPAPER_JENV_YOU4 and
// DMPAPER_JAPANESE_ENV_Y4, both 91. DMPAPER_DBL_JAPANESE_POSTCARD_ROTATED is listed twice with the
// same 82, so it does not matter which row is found. The x in a size is small in some names and
// capital in others, and the lookup tells them apart.
constexpr DataKeyword kPaperRows[] = {
    {"DMPAPER_LETTER", 1}, {"DMPAPER_LETTERSMALL", 2}, {"DMPAPER_TABLOID", 3}, {"DMPAPER_LEDGER", 4},
    {"DMPAPER_LEGAL", 5}, {"DMPAPER_STATEMENT", 6}, {"DMPAPER_EXECUTIVE", 7}, {"DMPAPER_A3", 8}, {"DMPAPER_A4", 9},
    {"DMPAPER_A4SMALL", 10}, {"DMPAPER_A5", 11}, {"DMPAPER_B4", 12}, {"DMPAPER_B5", 13}, {"DMPAPER_FOLIO", 14},
    {"DMPAPER_QUARTO", 15}, {"DMPAPER_10X14", 16}, {"DMPAPER_11X17", 17}, {"DMPAPER_NOTE", 18}, {"DMPAPER_ENV_9", 19},
    {"DMPAPER_ENV_10", 20}, {"DMPAPER_ENV_11", 21}, {"DMPAPER_ENV_12", 22}, {"DMPAPER_ENV_14", 23},
    {"DMPAPER_CSHEET", 24}, {"DMPAPER_DSHEET", 25}, {"DMPAPER_ESHEET", 26}, {"DMPAPER_ENV_DL", 27},
    {"DMPAPER_ENV_C5", 28}, {"DMPAPER_ENV_C3", 29}, {"DMPAPER_ENV_C4", 30}, {"DMPAPER_ENV_C6", 31},
    {"DMPAPER_ENV_C65", 32}, {"DMPAPER_ENV_B4", 33}, {"DMPAPER_ENV_B5", 34}, {"DMPAPER_ENV_B6", 35},
    {"DMPAPER_ENV_ITALY", 36}, {"DMPAPER_ENV_MONARCH", 37}, {"DMPAPER_ENV_PERSONAL", 38}, {"DMPAPER_FANFOLD_US", 39},
    {"DMPAPER_FANFOLD_STD_GERMAN", 40}, {"DMPAPER_FANFOLD_LGL_GERMAN", 41}, {"DMPAPER_ISO_B4", 42},
    {"DMPAPER_JAPANESE_POSTCARD", 43}, {"DMPAPER_9X11", 44}, {"DMPAPER_10X11", 45}, {"DMPAPER_15X11", 46},
    {"DMPAPER_ENV_INVITE", 47}, {"DMPAPER_RESERVED_48", 48}, {"DMPAPER_RESERVED_49", 49}, {"DMPAPER_LETTER_EXTRA", 50},
    {"DMPAPER_LEGAL_EXTRA", 51}, {"DMPAPER_TABLOID_EXTRA", 52}, {"DMPAPER_A4_EXTRA", 53},
    {"DMPAPER_LETTER_TRANSVERSE", 54}, {"DMPAPER_A4_TRANSVERSE", 55}, {"DMPAPER_LETTER_EXTRA_TRANSVERSE", 56},
    {"DMPAPER_A_PLUS", 57}, {"DMPAPER_B_PLUS", 58}, {"DMPAPER_LETTER_PLUS", 59}, {"DMPAPER_A4_PLUS", 60},
    {"DMPAPER_A5_TRANSVERSE", 61}, {"DMPAPER_B5_TRANSVERSE", 62}, {"DMPAPER_A3_EXTRA", 63}, {"DMPAPER_A5_EXTRA", 64},
    {"DMPAPER_B5_EXTRA", 65}, {"DMPAPER_A2", 66}, {"DMPAPER_A3_TRANSVERSE", 67}, {"DMPAPER_A3_EXTRA_TRANSVERSE", 68},
    {"DMPAPER_DBL_JAPANESE_POSTCARD", 69}, {"DMPAPER_A6", 70}, {"DMPAPER_JENV_KAKU2", 71}, {"DMPAPER_JENV_KAKU3", 72},
    {"DMPAPER_JENV_CHOU3", 73}, {"DMPAPER_JENV_CHOU4", 74}, {"DMPAPER_LETTER_ROTATED", 75}, {"DMPAPER_A3_ROTATED", 76},
    {"DMPAPER_A4_ROTATED", 77}, {"DMPAPER_A5_ROTATED", 78}, {"DMPAPER_B4_JIS_ROTATED", 79},
    {"DMPAPER_B5_JIS_ROTATED", 80}, {"DMPAPER_JAPANESE_POSTCARD_ROTATED", 81},
    {"DMPAPER_DBL_JAPANESE_POSTCARD_ROTATED", 82}, {"DMPAPER_A6_ROTATED", 83}, {"DMPAPER_JENV_KAKU2_ROTATED", 84},
    {"DMPAPER_JENV_KAKU3_ROTATED", 85}, {"DMPAPER_JENV_CHOU3_ROTATED", 86}, {"DMPAPER_JENV_CHOU4_ROTATED", 87},
    {"DMPAPER_B6_JIS", 88}, {"DMPAPER_B6_JIS_ROTATED", 89}, {"DMPAPER_12X11", 90}, {"DMPAPER_JENV_YOU4", 91},
    {"DMPAPER_JENV_YOU4_ROTATED", 92}, {"DMPAPER_P16K", 93}, {"DMPAPER_P32K", 94}, {"DMPAPER_P32KBIG", 95},
    {"DMPAPER_PENV_1", 96}, {"DMPAPER_PENV_2", 97}, {"DMPAPER_PENV_3", 98}, {"DMPAPER_PENV_4", 99},
    {"DMPAPER_PENV_5", 100}, {"DMPAPER_PENV_6", 101}, {"DMPAPER_PENV_7", 102}, {"DMPAPER_PENV_8", 103},
    {"DMPAPER_PENV_9", 104}, {"DMPAPER_PENV_10", 105}, {"DMPAPER_P16K_ROTATED", 106}, {"DMPAPER_P32K_ROTATED", 107},
    {"DMPAPER_P32KBIG_ROTATED", 108}, {"DMPAPER_PENV_1_ROTATED", 109}, {"DMPAPER_PENV_2_ROTATED", 110},
    {"DMPAPER_PENV_3_ROTATED", 111}, {"DMPAPER_PENV_4_ROTATED", 112}, {"DMPAPER_PENV_5_ROTATED", 113},
    {"DMPAPER_PENV_6_ROTATED", 114}, {"DMPAPER_PENV_7_ROTATED", 115}, {"DMPAPER_PENV_8_ROTATED", 116},
    {"DMPAPER_PENV_9_ROTATED", 117}, {"DMPAPER_PENV_10_ROTATED", 118}, {"DMPAPER_USER", 256},
    {"DMPAPER_JAPANESE_ENV_Y4", 91}, {"DMPAPER_JAPANESE_ENV_Y2", 262}, {"DMPAPER_JAPANESE_ENV_K2", 71},
    {"DMPAPER_DBL_JAPANESE_POSTCARD_ROTATED", 82}, {"DMPAPER_FOUR_JAPANESE_POSTCARD", 4300}, {"DMPAPER_RA0", 4310},
    {"DMPAPER_RA1", 4311}, {"DMPAPER_RA2", 4312}, {"DMPAPER_RA3", 4313}, {"DMPAPER_RA4", 4314}, {"DMPAPER_SRA0", 4315},
    {"DMPAPER_SRA1", 4316}, {"DMPAPER_SRA2", 4317}, {"DMPAPER_SRA3", 4318}, {"DMPAPER_SRA4", 4319},
    {"DMPAPER_ARCH_D_EXTRA", 4320}, {"DMPAPER_ARCH_C_EXTRA", 4322}, {"DMPAPER_ARCH_B_EXTRA", 4323},
    {"DMPAPER_ARCH_A_EXTRA", 4324}, {"DMPAPER_GBT_8K", 4327}, {"DMPAPER_GBT_16K", 4328},
    {"DMPAPER_LEGAL_ROTATED", 4400}, {"DMPAPER_A0", 4401}, {"DMPAPER_A0_ROTATED", 4402}, {"DMPAPER_A1", 4403},
    {"DMPAPER_A1_ROTATED", 4404}, {"DMPAPER_A2_ROTATED", 4405}, {"DMPAPER_A3_PLUS", 4406},
    {"DMPAPER_A3_PLUS_ROTATED", 4407}, {"DMPAPER_B0", 4408}, {"DMPAPER_B0_ROTATED", 4409}, {"DMPAPER_B1", 4410},
    {"DMPAPER_B1_ROTATED", 4411}, {"DMPAPER_B2", 4412}, {"DMPAPER_B2_ROTATED", 4413}, {"DMPAPER_B3", 4414},
    {"DMPAPER_B3_ROTATED", 4415}, {"DMPAPER_ISO_B0", 4416}, {"DMPAPER_ISO_B0_ROTATED", 4417}, {"DMPAPER_ISO_B1", 4418},
    {"DMPAPER_ISO_B1_ROTATED", 4419}, {"DMPAPER_ISO_B2", 4420}, {"DMPAPER_ISO_B2_ROTATED", 4421},
    {"DMPAPER_ISO_B3", 4422}, {"DMPAPER_ISO_B3_ROTATED", 4423}, {"DMPAPER_ISO_B4_ROTATED", 4424},
    {"DMPAPER_ISO_B5", 4425}, {"DMPAPER_ISO_B5_ROTATED", 4426}, {"DMPAPER_ESHEET_ROTATED", 4427},
    {"DMPAPER_FSHEET", 4428}, {"DMPAPER_FSHEET_ROTATED", 4429}, {"DMPAPER_DSHEET_ROTATED", 4430},
    {"DMPAPER_CSHEET_ROTATED", 4431}, {"DMPAPER_BSHEET_EXTRA", 4432}, {"DMPAPER_BSHEET_EXTRA_ROTATED", 4433},
    {"DMPAPER_ARCH_E", 4434}, {"DMPAPER_ARCH_E_ROTATED", 4435}, {"DMPAPER_ARCH_E1", 4436},
    {"DMPAPER_ARCH_E1_ROTATED", 4437}, {"DMPAPER_ARCH_E2", 4438}, {"DMPAPER_ARCH_E2_ROTATED", 4439},
    {"DMPAPER_ARCH_E3", 4440}, {"DMPAPER_ARCH_E3_ROTATED", 4441}, {"DMPAPER_ARCH_D", 4442},
    {"DMPAPER_ARCH_D_ROTATED", 4443}, {"DMPAPER_ARCH_C", 4444}, {"DMPAPER_ARCH_C_ROTATED", 4445},
    {"DMPAPER_ARCH_B", 4446}, {"DMPAPER_ARCH_B_ROTATED", 4447}, {"DMPAPER_ARCH_A", 4448},
    {"DMPAPER_ARCH_A_ROTATED", 4449}, {"DMPAPER_C1", 4450}, {"DMPAPER_C1_ROTATED", 4451}, {"DMPAPER_C2", 4452},
    {"DMPAPER_C2_ROTATED", 4453}, {"DMPAPER_C3", 4454}, {"DMPAPER_C3_ROTATED", 4455}, {"DMPAPER_C4", 4456},
    {"DMPAPER_C4_ROTATED", 4457}, {"DMPAPER_P20X30", 4458}, {"DMPAPER_P20X30_ROTATED", 4459}, {"DMPAPER_P30X40", 4460},
    {"DMPAPER_P30X40_ROTATED", 4461}, {"DMPAPER_JENV_YOU6", 4462}, {"DMPAPER_A4_PERFS", 4463},
    {"DMPAPER_LETTER_PERFS", 4464}, {"DMPAPER_PHOTO_CARD", 4465}, {"DMPAPER_INDEX_8x10", 4466},
    {"DMPAPER_PHOTO_4X6", 4467}, {"DMPAPER_PHOTO_L", 4468}, {"DMPAPER_PHOTO_L2", 4469}, {"DMPAPER_LETTER_MINI", 4470},
    {"DMPAPER_PHOTO_6x8", 4471}, {"DMPAPER_A4_NM", 4472}, {"DMPAPER_A5_NM", 4473}, {"DMPAPER_PHOTO_4X6_NM", 4474},
    {"DMPAPER_PHOTO_L_NM", 4475}, {"DMPAPER_PHOTO_L2_NM", 4476}, {"DMPAPER_INDEX_8x10_NM", 4477},
    {"DMPAPER_INDEX_CDJACKET", 4478}, {"DMPAPER_INDEX_CDBOOKLET", 4479}, {"DMPAPER_13x22", 4480},
    {"DMPAPER_13x22_ROTATED", 4481}, {"DMPAPER_C0", 4482}, {"DMPAPER_C0_ROTATED", 4483}, {"DMPAPER_P42X60", 4484},
    {"DMPAPER_P44X62", 4485}, {"DMPAPER_SPECIALM", 4486}, {"DMPAPER_SPECIALM_ROTATED", 4487},
    {"DMPAPER_SPECIALS", 4488}, {"DMPAPER_SPECIALS_ROTATED", 4489}, {"DMPAPER_INDEX_8X10_ROTATED", 4490},
    {"DMPAPER_PHOTO_10X12", 4491}, {"DMPAPER_PHOTO_10X12_ROTATED", 4492}, {"DMPAPER_PHOTO_14X17", 4493},
    {"DMPAPER_PHOTO_14X17_ROTATED", 4494}, {"DMPAPER_PHOTO_18X22", 4495}, {"DMPAPER_PHOTO_18X22_ROTATED", 4496},
    {"DMPAPER_PHOTO_20X24", 4497}, {"DMPAPER_PHOTO_20X24_ROTATED", 4498}, {"DMPAPER_INDEX_8X10_ROTATED_NM", 4500},
    {"DMPAPER_PHOTO_10X12_NM", 4501}, {"DMPAPER_PHOTO_14X17_NM", 4502}, {"DMPAPER_PHOTO_20X24_NM", 4503},
    {"DMPAPER_PHOTO_20X24_ROTATED_NM", 4504}, {"DMPAPER_B2_NM", 4505}, {"DMPAPER_B3_NM", 4506},
    {"DMPAPER_B3_ROTATED_NM", 4507}, {"DMPAPER_ARCH_D_NM", 4508}, {"DMPAPER_ARCH_C_NM", 4509},
    {"DMPAPER_ARCH_C_ROTATED_NM", 4510}, {"DMPAPER_PHOTO_10X15", 4511}, {"DMPAPER_PHOTO_16X20", 4513},
    {"DMPAPER_PHOTO_12X16", 4515}, {"DMPAPER_P50X70", 4516}, {"DMPAPER_P54X76", 4517}, {"DMPAPER_P60X84", 4518},
    {"DMPAPER_B300X900", 4519}, {"DMPAPER_17X24", 4520}, {"DMPAPER_INDEX_3X5", 4600}, {"DMPAPER_JAPANESE_ENV_K0", 4602},
    {"DMPAPER_JAPANESE_ENV_K4", 4604}, {"DMPAPER_JAPANESE_ENV_K5", 4606}, {"DMPAPER_JAPANESE_ENV_K6", 4608},
    {"DMPAPER_JAPANESE_ENV_K7", 4610}, {"DMPAPER_JAPANESE_ENV_K8", 4612}, {"DMPAPER_JAPANESE_ENV_K20", 4614},
    {"DMPAPER_JAPANESE_ENV_N2", 4616}, {"DMPAPER_JAPANESE_ENV_N40", 4618}, {"DMPAPER_JAPANESE_ENV_Y0", 4620},
    {"DMPAPER_JAPANESE_ENV_Y1", 4622}, {"DMPAPER_JAPANESE_ENV_Y6", 4462}, {"DMPAPER_JAPANESE_ENV_YN3", 4620},
    {"DMPAPER_JAPANESE_ENV_YN4", 4624}, {"DMPAPER_OFICIO", 4630}, {"DMPAPER_FOOLSCAP", 4632},
    {"DMPAPER_B_OFICIO", 4634}, {"DMPAPER_M_OFICIO", 4636}, {"DMPAPER_INDIAN_LEGAL", 4638}, {"DMPAPER_A_OFICIO", 4640},
    {"DMPAPER_E_OFICIO", 4642}, {"DMPAPER_A_LETTER", 4644}, {"DMPAPER_G_LETTER", 4646}, {"DMPAPER_G_LEGAL", 4648},
    {"DMPAPER_A_FOOLSCAP", 4650}, {"DMPAPER_F4A", 4652}, {"DMPAPER_K_LEGAL", 4654}, {"DMPAPER_5X7", 4656},
    {"DMPAPER_10X8", 4658}, {"DMPAPER_10X12", 4660}, {"DMPAPER_INDEX_4X6", 4662}, {"DMPAPER_INDEX_5X8", 4664},
    {"DMPAPER_297X900MM", 4665}, {"DMPAPER_297X1200MM", 4666},
};
// clang-format on

}  // namespace

// The header's extern declarations give these constants external linkage; a const at namespace
// scope would otherwise be private to this file. Being constinit, they are ready before any
// dynamic initialisation, so static objects elsewhere may use them.
constinit const DataKeywordTable kFalseTrue = kFalseTrueRows;
constinit const DataKeywordTable kTriState = kTriStateRows;
constinit const DataKeywordTable kMatching = kMatchingRows;
// A span takes its length from the array, so a row added above needs no change here.
constinit const DataKeywordTable kFeatureMode = kFeatureModeRows;
constinit const DataKeywordTable kColorMode = kColorModeRows;
constinit const DataKeywordTable kColorSwitch = kColorSwitchRows;
constinit const DataKeywordTable kColorSpace = kColorSpaceRows;
constinit const DataKeywordTable kSourceKind = kSourceKindRows;
constinit const DataKeywordTable kFace = kFaceRows;
constinit const DataKeywordTable kUnit = kUnitRows;
constinit const DataKeywordTable kDefaultOnOff = kDefaultOnOffRows;
constinit const DataKeywordTable kDefaultAuto = kDefaultAutoRows;
constinit const DataKeywordTable kProductKind = kProductKindRows;
constinit const DataKeywordTable kFold = kFoldRows;
// All tables have the same type, so the compiler would accept the rows of the wrong one here. The
// names on both sides have to be kept in step by hand.
constinit const DataKeywordTable kCharset14 = kCharset14Rows;
constinit const DataKeywordTable kCharset9 = kCharset9Rows;
constinit const DataKeywordTable kObject = kObjectRows;
constinit const DataKeywordTable kHalftone = kHalftoneRows;
constinit const DataKeywordTable kLayout = kLayoutRows;
constinit const DataKeywordTable kQuality = kQualityRows;
constinit const DataKeywordTable kMemory = kMemoryRows;
constinit const DataKeywordTable kResolution = kResolutionRows;
constinit const DataKeywordTable kPosition = kPositionRows;
constinit const DataKeywordTable kStorage = kStorageRows;
constinit const DataKeywordTable kDestination = kDestinationRows;
constinit const DataKeywordTable kBin = kBinRows;
constinit const DataKeywordTable kPdl = kPdlRows;
constinit const DataKeywordTable kLanguage = kLanguageRows;
constinit const DataKeywordTable kMedia = kMediaRows;
// The spans own nothing; they point at arrays with static storage, so copies of them stay valid
// for as long as the program runs.
constinit const DataKeywordTable kPaper = kPaperRows;

}  // namespace datakeywords
}  // namespace velmo
