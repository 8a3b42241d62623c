/*
 * Holds the grammar of a driver-data source as a table: where each element may stand, which
 * attributes it takes and which tokens they are written as. Small helpers make the attribute rules
 * and supply the usual tokens, MakeSchema sets them into rows, and FindElementRule builds the
 * table once and searches it for the compiler. The compiler then checks and writes an element by
 * the row it gets. Only tokens and attribute values reach the compiled file; the names serve the
 * source alone, so renaming one breaks sources, while changing a token changes the output.
 */
#include "datacompiler/DriverDataSchema.h"

#include <algorithm>

namespace velmo::datacompiler {
namespace {

using namespace datakeywords;
using A = DataAttribute;
using E = DataElement;

// An empty name, equal to the empty parent name of an element at the top of the source. The rows
// General, Device, Options and Rules have it as their parent, and everything else at that level is
// refused.
constexpr std::string_view kTopLevel;

// The driver ignores a text that is longer than its field.
constexpr size_t kNameLength = 63;
// For the six notices. CheckValue refuses only what is longer, so 127 passes and 128 fails. The
// length is counted in bytes of the source, so a character that is encoded in two bytes uses up
// two.
constexpr size_t kLongNameLength = 127;
// An upper limit only: "ABCD" passes, "ABCDE" fails, and a shorter tag is accepted as it is.
constexpr size_t kTagLength = 4;

// The default token is Name whatever the attribute is called: the `value` of MakerName goes out
// under Name, not under Value. A row that needs another token has to say so, as OptionTag1 does.
// RuleText and the name of RuleFile pass SIZE_MAX as their limit, which no string can exceed, so
// their length is never refused.
AttributeRule Text(std::string_view name, A token = A::Name, size_t maxLength = kNameLength) {
    return {.name = name, .token = token, .form = ValueForm::Text, .maxLength = maxLength};
}

// Filled by position, so name, token and form must stay the first three fields of AttributeRule,
// in that order. The rule carries no range: a value that parses as a number passes, however large
// or small it is for its purpose.
AttributeRule Number(std::string_view name, A token = A::Value) {
    return {name, token, ValueForm::Number};
}

// The table serves only to check the word. What goes into the file is the word itself, not the
// number that the lookup finds for it, so reordering a table does not change the output, while
// removing a word makes sources that use it fail.
AttributeRule Keyword(std::string_view name, DataKeywordTable keywords, A token = A::Value) {
    return {.name = name, .token = token, .form = ValueForm::Keyword, .keywords = keywords};
}

// Checked and written like any other keyword, as a word from kFalseTrue.
AttributeRule Flag(std::string_view name, A token = A::Value) {
    return Keyword(name, kFalseTrue, token);
}

// `entry` is the name of the elements to count, and `name` that of the attribute. An Inserters
// element with two Inserter entries and no count gets the text "2" under Value2; there, count 1 is
// refused, and count 3 is accepted and written as 3. The default leaves Value free for the
// `supported` or `state` beside it, and rows with nothing but a count pass Value themselves. An
// `entry` that matches no element counts 0, and then no count is added and no error is raised.
AttributeRule Count(std::string_view entry, A token = A::Value2, std::string_view name = "count") {
    return {.name = name, .token = token, .form = ValueForm::Count, .counted = entry};
}

// A row gives the name in the source, the token, the parents and then the attributes. Without
// attributes in its row, an element refuses every attribute it is given. No two rows may share a
// name, because the search stops at the first. An element that is allowed in several places
// therefore lists all its parents in one row, as Finishing does with Device, PaperFinishing and
// Finisher, and takes the same attributes in each of them.
std::vector<ElementRule> MakeSchema() {
    // This rule and those below are copied into the rows that name them, so a change to one
    // reaches all of these rows at once.
    const AttributeRule name = Text("name");
    const AttributeRule supported = Flag("supported");
    // Not interchangeable with `supported`: both go out under Value, but they accept the words of
    // different tables.
    const AttributeRule state = Keyword("state", kTriState);
    // A token of its own lets the colour space stand beside other values: in InputFormat, `planes`
    // takes Value, `bits` takes Value2 and `space` takes ColorSpace.
    const AttributeRule space = Keyword("space", kColorSpace, A::ColorSpace);
    // In the source this attribute is called `value`, not halftone.
    const AttributeRule halftone = Keyword("value", kHalftone);
    // FontCard makes its own `id` instead, which goes out under Value. Using this rule there would
    // move the number to another token.
    const AttributeRule id = Number("id", A::Id);
    const AttributeRule min = Number("min", A::Min);
    // The same holds for BindingMargin, whose `max` goes out under Value, while Copies, FaxLines
    // and others use this rule and its token Max.
    const AttributeRule max = Number("max", A::Max);
    // A complete attribute list, for rows that hold one size and nothing else. ExpandSheet makes
    // nodes with these attribute names and with those of `quad`, so a new name here has to be
    // given there as well, or every Sheet is refused.
    const std::vector pair{Number("width", A::Width), Number("length", A::Length)};
    const std::vector quad{Number("left", A::Left), Number("top", A::Top), Number("right", A::Right),
                           Number("bottom", A::Bottom)};
    // Within a row each attribute needs a token of its own, as the token is all that tells them
    // apart in the file; Traits spreads its six flags over Value to Value6. HalftoneSet counts
    // three kinds of entries that stand one level further down. With two TextHalftone and one
    // ImageHalftone, and no counts given, it gets "2" under Value2 and "1" under Value4, and
    // nothing for graphics. The entries need three different names for this: under a common name,
    // each count would include those of the other lists.
    return {
        {"General", E::General, {kTopLevel}},
        {"ProductClass", E::ProductClass, {"General"}, {Number("value", A::Name)}},
        {"DataVersion", E::DataVersion, {"General"}, {Text("value")}},
        {"MakerName", E::MakerName, {"General"}, {Text("value")}},
        {"ModelName", E::ModelName, {"General"}, {Text("value")}},
        {"FamilyName", E::FamilyName, {"General"}, {Text("value")}},
        {"RegionName", E::RegionName, {"General"}, {Text("value")}},
        {"Notices", E::Notices, {"General"}},
        {"Notice1", E::Notice1, {"Notices"}, {Text("value", A::Name, kLongNameLength)}},
        {"Notice2", E::Notice2, {"Notices"}, {Text("value", A::Name, kLongNameLength)}},
        {"Notice3", E::Notice3, {"Notices"}, {Text("value", A::Name, kLongNameLength)}},
        {"Notice4", E::Notice4, {"Notices"}, {Text("value", A::Name, kLongNameLength)}},
        {"Notice5", E::Notice5, {"Notices"}, {Text("value", A::Name, kLongNameLength)}},
        {"Notice6", E::Notice6, {"Notices"}, {Text("value", A::Name, kLongNameLength)}},
        {"Language", E::Language, {"General"}, {Keyword("value", kLanguage)}},
        {"Languages", E::Languages, {"General"}},
        {"Pdl", E::Pdl, {"Languages"}, {Keyword("code", kPdl), Number("version", A::Value2), name}},
        {"JobLanguage", E::JobLanguage, {"Languages"}, {Keyword("code", kPdl), Number("version", A::Value2), name}},
        {"ControlProtocol",
         E::ControlProtocol,
         {"Languages"},
         {Keyword("code", kPdl), Number("version", A::Value2), name}},
        {"Texts", E::Texts, {"General", "Options"}},
        {"Text1", E::Text1, {"Texts"}, {Text("value")}},
        {"Text2", E::Text2, {"Texts"}, {Text("value")}},
        {"Text3", E::Text3, {"Texts"}, {Text("value")}},
        {"Text4", E::Text4, {"Texts"}, {Text("value")}},
        {"Text5", E::Text5, {"Texts"}, {Text("value")}},

        {"Device", E::Device, {kTopLevel}},
        {"Engine", E::Engine, {"Device"}, {Keyword("type", kProductKind), Number("pagesPerMinute", A::Value2)}},
        {"Ram", E::Ram, {"Device"}, {supported}},
        {"Rom", E::Rom, {"Device"}, {supported}},
        {"RamSize", E::RamSize, {"Ram"}, {Number("default"), Number("work", A::Value2)}},
        {"RamSlots", E::RamSlots, {"Ram"}, {Number("value", A::Name)}},
        {"RomSlots", E::RomSlots, {"Rom"}, {Number("value", A::Name)}},
        {"RomFontSlots", E::RomFontSlots, {"Rom"}, {Number("value", A::Name)}},
        {"RomFlashSlots", E::RomFlashSlots, {"Rom"}, {Number("value", A::Name)}},
        {"Inserters", E::Inserters, {"Device"}, {state, Count("Inserter")}},
        {"Inserter", E::Inserter, {"Inserters", "InserterOptions"}, {name}},
        {"StorageDevices", E::StorageDevices, {"Device"}, {state, Count("Storage")}},
        {"Storage",
         E::Storage,
         {"StorageDevices", "StorageOptions"},
         {name, Keyword("kind", kStorage), Number("capacity", A::Value2)}},
        {"Faxes", E::Faxes, {"Device"}, {state, Count("Fax")}},
        {"Fax", E::Fax, {"Faxes", "FaxOptions"}, {name}},
        {"FaxLines", E::FaxLines, {"Fax"}, {max}},
        {"FaxSpeed", E::FaxSpeed, {"Fax"}, {max, min}},
        {"MemoryManager", E::MemoryManager, {"Device"}, {name, Keyword("value", kMemory)}},
        {"PageProtectModes", E::PageProtectModes, {"Device"}, {supported, Count("PageProtect")}},
        {"PageProtect", E::PageProtect, {"PageProtectModes"}, {name, Keyword("value", kDefaultAuto)}},
        {"Fonts", E::Fonts, {"Device"}, {supported}},
        {"DefaultFont", E::DefaultFont, {"Fonts"}, {name, Number("points"), Text("style", A::Value2), id}},
        {"FontList", E::FontList, {"Fonts"}, {Count("Font", A::Value)}},
        {"Font",
         E::Font,
         {"FontList", "CardFonts"},
         {name, Keyword("encoding", kCharset9), Keyword("set", kCharset14, A::Value3), id}},
        {"Forms", E::Forms, {"Device"}, {state}},
        {"FormKinds", E::FormKinds, {"Device"}, {Flag("pdl"), Flag("copy", A::Value2)}},
        {"JobManagement", E::JobManagement, {"Device"}, {state}},
        {"PromoteJob", E::PromoteJob, {"Device"}, {state}},
        {"InterruptJob", E::InterruptJob, {"Device"}, {state}},
        {"StoreJob", E::StoreJob, {"Device"}, {state}},
        {"SecureJob", E::SecureJob, {"Device"}, {state}},
        {"HoldJob", E::HoldJob, {"Device"}, {state}},

        {"Color", E::Color, {"Device"}, {state}},
        {"ColorHandling", E::ColorHandling, {"Device"}},
        {"ColorSpaces", E::ColorSpaces, {"ColorHandling"}, {supported, Count("ColorSpace")}},
        {"ColorSpace", E::ColorSpace, {"ColorSpaces"}, {space}},
        {"BaseColorSpace", E::BaseColorSpace, {"ColorSpaces"}, {Keyword("value", kMatching)}},
        {"ColorSwitch", E::ColorSwitch, {"ColorHandling"}, {Keyword("value", kColorSwitch)}},
        {"ColorModes", E::ColorModes, {"ColorHandling"}, {supported, Count("ColorMode")}},
        {"DefaultColorMode", E::DefaultColorMode, {"ColorModes"}, {Keyword("value", kColorMode)}},
        {"ColorMode", E::ColorMode, {"ColorModes"}, {name, Keyword("value", kColorMode)}},
        {"PixelFormats", E::PixelFormats, {"ColorMode"}},
        {"InputFormat", E::InputFormat, {"PixelFormats"}, {Number("planes"), Number("bits", A::Value2), space}},
        {"OutputFormat", E::OutputFormat, {"PixelFormats"}, {Number("planes"), Number("bits", A::Value2), space}},
        {"Resolutions", E::Resolutions, {"Device"}, {Count("Resolution", A::Value)}},
        {"DefaultResolution",
         E::DefaultResolution,
         {"Resolutions"},
         {Number("dpi"), Number("shift", A::Value2), Keyword("unit", kUnit, A::Value3)}},
        {"Resolution",
         E::Resolution,
         {"Resolutions"},
         {name, Number("dpi"), Keyword("quality", kResolution, A::Value2)}},
        {"PixelDepths", E::PixelDepths, {"Device"}, {supported, Count("PixelDepth")}},
        {"PixelDepth", E::PixelDepth, {"PixelDepths"}, {name, Keyword("value", kQuality), space}},
        {"TonerSaveModes", E::TonerSaveModes, {"Device"}, {supported, Count("TonerSave")}},
        {"TonerSave", E::TonerSave, {"TonerSaveModes"}, {name, Keyword("value", kDefaultOnOff)}},
        {"SmoothingModes", E::SmoothingModes, {"Device"}, {supported, Count("Smoothing")}},
        {"Smoothing", E::Smoothing, {"SmoothingModes"}, {name, Keyword("value", kDefaultOnOff)}},
        {"DitherSmoothingModes", E::DitherSmoothingModes, {"Device"}, {supported, Count("DitherSmoothing")}},
        {"DitherSmoothing", E::DitherSmoothing, {"DitherSmoothingModes"}, {name, Keyword("value", kDefaultOnOff)}},
        {"Halftones", E::Halftones, {"Device"}, {supported, Count("Halftone")}},
        {"Halftone", E::Halftone, {"Halftones"}, {name, halftone, space}},
        {"HalftoneSets", E::HalftoneSets, {"Device"}, {supported, Count("HalftoneSet")}},
        {"HalftoneSet",
         E::HalftoneSet,
         {"HalftoneSets"},
         {halftone, space, Count("TextHalftone", A::Value2, "text"), Count("GraphicsHalftone", A::Value3, "graphics"),
          Count("ImageHalftone", A::Value4, "images")}},
        {"TextHalftones", E::TextHalftones, {"HalftoneSet"}},
        {"GraphicsHalftones", E::GraphicsHalftones, {"HalftoneSet"}},
        {"ImageHalftones", E::ImageHalftones, {"HalftoneSet"}},
        {"TextHalftone", E::Halftones, {"TextHalftones"}, {name, halftone, space}},
        {"GraphicsHalftone", E::Halftones, {"GraphicsHalftones"}, {name, halftone, space}},
        {"ImageHalftone", E::Halftones, {"ImageHalftones"}, {name, halftone, space}},
        {"GrayoutModes", E::GrayoutModes, {"Device"}, {supported, Count("Grayout")}},
        {"Grayout", E::Grayout, {"GrayoutModes"}, {name, Keyword("value", kObject)}},
        {"FixingMode", E::FixingMode, {"Device"}, {supported}},
        {"HighRegistration", E::HighRegistration, {"Device"}, {supported}},
        {"ColorCalibration", E::ColorCalibration, {"Device"}, {supported}},

        {"Finishing", E::Finishing, {"Device", "PaperFinishing", "Finisher"}, {state}},
        {"Duplex", E::Duplex, {"Finishing"}, {state}},
        {"Booklet", E::Booklet, {"Finishing"}, {state}},
        {"ReverseOrder", E::ReverseOrder, {"Finishing"}, {state}},
        {"JobOffset", E::JobOffset, {"Finishing"}, {state}},
        {"JobRotation", E::JobRotation, {"Finishing"}, {state}},
        {"Collate", E::Collate, {"Finishing"}, {state}},
        {"Group", E::Group, {"Finishing"}, {state}},
        {"Mailbox", E::Mailbox, {"Finishing"}, {state}},
        {"Staple", E::Staple, {"Finishing"}, {state}},
        {"Punch", E::Punch, {"Finishing"}, {state}},
        {"CollateType", E::CollateType, {"Collate"}, {Keyword("value", kFeatureMode)}},
        {"MailboxRange", E::MailboxRange, {"Mailbox"}, {min, max}},
        {"ProofPrint", E::ProofPrint, {"Mailbox"}, {supported}},
        {"StapledSheets", E::StapledSheets, {"Staple"}, {max}},
        {"StaplePositions", E::StaplePositions, {"Staple"}, {Count("StaplePosition", A::Value)}},
        {"StaplePosition", E::StaplePosition, {"StaplePositions"}, {name, Keyword("value", kPosition)}},
        {"Folding", E::Folding, {"Finishing"}, {state, Count("Fold")}},
        {"Folds", E::Folds, {"Folding"}},
        {"Fold", E::Fold, {"Folds"}, {Keyword("value", kFold), Number("sheets", A::Value2)}},
        {"PunchedSheets", E::PunchedSheets, {"Punch"}, {max}},

        {"Papers", E::Papers, {"Device", "Source", "Destination", "DuplexUnit"}, {Count("Paper", A::Value)}},
        {"DefaultPaper", E::DefaultPaper, {"Papers"}, {Keyword("code", kPaper)}},
        {"Paper", E::Paper, {"Papers"}, {Keyword("code", kPaper), name}},
        {"Geometry", E::Geometry, {"Paper"}},
        {"PaperFinishing", E::PaperFinishing, {"Paper"}},
        {"PaperMedia", E::PaperMedia, {"Paper"}},
        {"PrintableDots", E::PrintableDots, {"Geometry"}, pair},
        {"Size", E::Size, {"Geometry"}, pair},
        {"SecondSize", E::SecondSize, {"Geometry"}, pair},
        {"Printable", E::Printable, {"Geometry"}, pair},
        {"MarginDots", E::MarginDots, {"Geometry"}, quad},
        {"Margins", E::Margins, {"Geometry"}, quad},
        {"Traits",
         E::Traits,
         {"Paper"},
         {Flag("assembled"), Flag("noPair", A::Value2), Flag("stretch", A::Value3), Flag("twoUp", A::Value4),
          Flag("fourUp", A::Value5), Flag("twice", A::Value6)}},
        {"CustomSizes", E::CustomSizes, {"Device"}, {supported, Count("SizeRange")}},
        {"SizeRange", E::SizeRange, {"CustomSizes"}},
        {"DefaultSize", E::DefaultSize, {"SizeRange"}, pair},
        {"MinSize", E::MinSize, {"SizeRange"}, pair},
        {"MaxSize", E::MaxSize, {"SizeRange"}, pair},
        {"RangeMargins", E::RangeMargins, {"SizeRange"}, quad},
        {"Sources", E::Sources, {"Device", "Feeder"}, {Count("Source", A::Value)}},
        {"DefaultSource", E::DefaultSource, {"Sources"}, {Keyword("value", kBin)}},
        {"Source", E::Source, {"Sources"}, {name, Keyword("value", kBin)}},
        {"Destinations", E::Destinations, {"Device", "Finisher"}, {Count("Destination", A::Value)}},
        {"DefaultDestination", E::DefaultDestination, {"Destinations"}, {Keyword("value", kDestination)}},
        {"Destination", E::Destination, {"Destinations"}, {name, Keyword("value", kDestination)}},
        {"MediaLibrary", E::MediaLibrary, {"Device", "PaperMedia"}, {supported, Count("Media")}},
        {"Media", E::Media, {"MediaLibrary"}, {name, Keyword("value", kMedia)}},
        {"Layouts", E::Layouts, {"Device"}, {state, Count("Layout")}},
        {"Layout", E::Layout, {"Layouts"}, {name, Keyword("value", kLayout)}},
        {"Copies", E::Copies, {"Device"}, {max}},
        {"BindingMargin", E::BindingMargin, {"Device"}, {Number("max")}},
        {"DefaultFace", E::DefaultFace, {"Device"}, {Keyword("value", kFace)}},
        {"PrinterPaperNames", E::PrinterPaperNames, {"Device"}, {supported}},

        {"DeviceOptions", E::DeviceOptions, {"Device"}},
        {"MemoryOptions", E::MemoryOptions, {"DeviceOptions"}, {supported, Count("MemoryModule")}},
        {"MemoryModule", E::MemoryModule, {"MemoryOptions"}, {name, Number("kind"), Number("capacity", A::Value2)}},
        {"FontCards", E::FontCards, {"DeviceOptions"}, {supported, Count("FontCard")}},
        {"FontCard", E::FontCard, {"FontCards"}, {name, Number("id")}},
        {"CardFonts", E::CardFonts, {"FontCard"}, {Count("Font", A::Value)}},
        {"DuplexUnits", E::DuplexUnits, {"DeviceOptions"}, {supported, Count("DuplexUnit")}},
        {"DuplexUnit", E::DuplexUnit, {"DuplexUnits"}, {name}},
        {"Feeders", E::Feeders, {"DeviceOptions"}, {supported, Count("Feeder")}},
        {"Feeder", E::Feeder, {"Feeders"}, {name}},
        {"Finishers", E::Finishers, {"DeviceOptions"}, {supported, Count("Finisher")}},
        {"Finisher", E::Finisher, {"Finishers"}, {name}},
        {"InserterOptions", E::InserterOptions, {"DeviceOptions"}, {supported, Count("Inserter")}},
        {"StorageOptions", E::StorageOptions, {"DeviceOptions"}, {supported, Count("Storage")}},
        {"FaxOptions", E::FaxOptions, {"DeviceOptions"}, {supported, Count("Fax")}},

        {"Options", E::Options, {kTopLevel}},
        {"HasPersonality", E::HasPersonality, {"Options"}, {Flag("value")}},
        {"OptionFlag1", E::OptionFlag1, {"Options"}, {Flag("value")}},
        {"OptionFlag2", E::OptionFlag2, {"Options"}, {Flag("value")}},
        {"Personality", E::Personality, {"Options"}, {Text("value")}},
        {"OptionTag1", E::OptionTag1, {"Options"}, {Text("value", A::Value, kTagLength)}},
        {"OptionTag2", E::OptionTag2, {"Options"}, {Text("value", A::Value, kTagLength)}},
        {"TrueType", E::TrueType, {"Options"}, {Number("value")}},

        {"Rules", E::Rules, {kTopLevel}},
        {"RuleText", E::RuleText, {"Rules"}, {Text("value", A::Name, SIZE_MAX)}},
        {"RuleFile",
         E::RuleFile,
         {"Rules"},
         {Text("name", A::Name, SIZE_MAX), Keyword("kind", kSourceKind), Number("size", A::Value2)}},
    };
}

}  // namespace

// Null means either that the name is unknown or that the element may not stand in this parent, and
// the caller reports both with the same words. Only the direct parent counts, by its name in the
// source. Sheet has no row, because the compiler turns it into Geometry first; a Sheet outside a
// Paper is therefore refused here, as a Geometry in the wrong place.
const ElementRule* FindElementRule(std::string_view name, std::string_view parent) {
    // Built at the first call and never changed after that. The function hands out pointers into
    // this vector, so it has to outlive the call; a table made anew each time would leave them
    // dangling. The language makes sure that the first call builds it just once, even with several
    // threads.
    static const std::vector<ElementRule> schema = MakeSchema();
    // Rows are compared one after another by the whole name, case included, so the order of the
    // rows does not matter as long as the names differ.
    const auto rule = std::ranges::find(schema, name, &ElementRule::name);
    // The end test must come first, as there is no row to read parents from otherwise. Fax, for
    // example, is found under Faxes and under FaxOptions, while directly in Device its parent
    // count is 0 and the answer is null.
    return rule != schema.end() && std::ranges::count(rule->parents, parent) != 0 ? &*rule : nullptr;
}

}  // namespace velmo::datacompiler
