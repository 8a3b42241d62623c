#include "core/datafile/DriverDataBuilders.h"

#include "core/datafile/FieldReaders.h"

namespace velmo {
namespace {

using namespace fieldreaders;
using namespace datakeywords;
using A = DataAttribute;
using E = DataElement;

constexpr size_t kPersonalityCapacity = 64;

// One line for each element keeps the tree visible.
// clang-format off

// Shapes that many elements share.

auto Pair(ValuePair& pair) { return All(Number(A::Width, pair.width), Number(A::Length, pair.length)); }

auto Quad(ValueQuad& quad) {
    return All(Number(A::Left, quad.left), Number(A::Top, quad.top), Number(A::Right, quad.right),
               Number(A::Bottom, quad.bottom));
}

/// The content of entries that are a name and a keyword of `table`.
auto NamedValue(DataKeywordTable table) {
    return [table](auto& entry) { return All(Name(entry.name), Keyword(A::Value, entry.value, table)); };
}

/// The same with a colour space.
auto NamedValueForColorSpace(DataKeywordTable table) {
    return [table](ColorSpaceChoice& entry) {
        return All(NamedValue(table)(entry), Keyword(A::ColorSpace, entry.colorSpace, kColorSpace));
    };
}

/// Texts whose elements are numbered in a row from `first`.
auto NumberedTexts(E first, std::span<std::wstring> texts, size_t capacity) {
    return [=](DriverDataFile& file, Token token) {
        const size_t index = size_t{token} - std::to_underlying(first);
        if (index >= texts.size()) return false;
        ReadElement(file, Name(texts[index], A::Name, capacity));
        return true;
    };
}

auto FreeTextsElement(FreeTexts& texts) { return Child(E::Texts, NumberedTexts(E::Text1, texts, kNameCapacity)); }

// Finishing.

auto FeaturesWithoutDetails(FeatureFlags& features) {
    return All(Child(E::Duplex, State(features.duplex)),
               Child(E::Booklet, State(features.booklet)),
               Child(E::ReverseOrder, State(features.reverseOrder)),
               Child(E::JobOffset, State(features.jobOffset)),
               Child(E::JobRotation, State(features.jobRotation)),
               Child(E::Group, State(features.group)));
}

auto Features(FeatureFlags& features) {
    return All(FeaturesWithoutDetails(features),
               Child(E::Collate, State(features.collate)),
               Child(E::Mailbox, State(features.mailbox)),
               Child(E::Staple, State(features.staple)),
               Child(E::Folding, State(features.fold)),
               Child(E::Punch, State(features.punch)));
}

auto Fold(FoldEntry& entry) { return All(Keyword(A::Value, entry.fold, kFold), Number(A::Value2, entry.maxSheets)); }

void BuildFeatureBlock(DriverDataFile& file, TriState& finishing, FeatureBlock& block) {
    ReadElement(
        file, State(finishing), FeaturesWithoutDetails(block),
        Child(E::Collate, State(block.collate),
              Child(E::CollateType, Keyword(A::Value, block.collateType, kFeatureMode))),
        Child(E::Mailbox, State(block.mailbox),
              Child(E::MailboxRange, Number(A::Max, block.highestMailbox), Number(A::Min, block.lowestMailbox)),
              Child(E::ProofPrint, State(block.proofPrint))),
        Child(E::Staple, State(block.staple),
              Child(E::StapledSheets, Number(A::Max, block.maxStapledSheets)),
              Child(E::StaplePositions, CountedList(E::StaplePosition, block.staplePositions, NamedValue(kPosition)))),
        Child(E::Folding, State(block.fold), Count(A::Value2, block.folds),
              Child(E::Folds, Entries(E::Fold, block.folds, Fold))),
        Child(E::Punch, State(block.punch), Child(E::PunchedSheets, Number(A::Max, block.maxPunchedSheets))));
}

auto FinishingElement(TriState& finishing, FeatureBlock& block) {
    return On(E::Finishing, [&](DriverDataFile& file) { BuildFeatureBlock(file, finishing, block); });
}

// Papers, sources and output trays.

auto Geometry(PaperGeometry& geometry) {
    return All(Child(E::PrintableDots, Pair(geometry.printableDots)),
               Child(E::MarginDots, Quad(geometry.marginDots)),
               Child(E::Size, Pair(geometry.size)),
               Child(E::SecondSize, Pair(geometry.secondSize)),
               Child(E::Printable, Pair(geometry.printable)),
               Child(E::Margins, Quad(geometry.margins)));
}

auto Traits(PaperTraits& traits) {
    return All(State(traits.assembled), State(traits.noPair, A::Value2), State(traits.stretch, A::Value3),
               State(traits.twoUp, A::Value4), State(traits.fourUp, A::Value5), State(traits.twice, A::Value6));
}

auto MediaLibraryElement(SupportedList<MediaEntry>& media) {
    return Child(E::MediaLibrary, CountedList(E::Media, media, NamedValue(kMedia)));
}

auto PaperCodeValue(PaperCode& code) { return Keyword(A::Value, code, kPaper); }

auto Paper(PaperEntry& paper) {
    return All(PaperCodeValue(paper.code), Name(paper.name),
               Child(E::Geometry, Geometry(paper.geometry)),
               Child(E::Traits, Traits(paper.traits)),
               Child(E::PaperFinishing, Child(E::Finishing, State(paper.finishing), Features(paper.features))),
               Child(E::PaperMedia, MediaLibraryElement(paper.media)));
}

auto Range(SizeRange& range) {
    return All(Child(E::DefaultSize, Pair(range.defaultSize)), Child(E::RangeMargins, Quad(range.margins)),
               Child(E::MinSize, Pair(range.minSize)), Child(E::MaxSize, Pair(range.maxSize)));
}

auto Source(SourceEntry& source) {
    return All(Name(source.name), Keyword(A::Value, source.source, kBin),
               Child(E::Papers, CountedList(E::Paper, source.papers, PaperCodeValue)));
}

auto FinishedPapersElement(std::vector<FinishedPaper>& papers) {
    return Child(E::Papers, CountedList(E::Paper, papers, [](FinishedPaper& paper) {
        return All(PaperCodeValue(paper.code), Child(E::PaperFinishing, Child(E::Finishing, Features(paper.features))));
    }));
}

auto Destination(DestinationEntry& tray) {
    return All(Name(tray.name), Keyword(A::Value, tray.destination, kDestination), FinishedPapersElement(tray.papers));
}

auto PaperHandling(DriverDataRecord& record) {
    return All(
        FinishingElement(record.finishing, record.features),
        Child(E::Papers, Child(E::DefaultPaper, PaperCodeValue(record.defaultPaper)),
              CountedList(E::Paper, record.papers, Paper)),
        Child(E::CustomSizes, CountedList(E::SizeRange, record.customSizes, Range)),
        Child(E::Sources, Child(E::DefaultSource, Keyword(A::Value, record.defaultSource, kBin)),
              CountedList(E::Source, record.sources, Source)),
        Child(E::Destinations, Child(E::DefaultDestination, Keyword(A::Value, record.defaultDestination, kDestination)),
              CountedList(E::Destination, record.destinations, Destination)),
        MediaLibraryElement(record.media),
        Child(E::Layouts, CountedList(E::Layout, record.layouts, NamedValue(kLayout))),
        Child(E::Copies, Number(A::Max, record.maxCopies)),
        Child(E::BindingMargin, Number(A::Value, record.maxBindingMargin)),
        Child(E::DefaultFace, Keyword(A::Value, record.defaultFace, kFace)),
        Child(E::PrinterPaperNames, State(record.printerPaperNames)));
}

// The engine and its controller.

auto Inserter(InserterEntry& inserter) { return Name(inserter.name); }

auto Storage(CapacityEntry& storage) {
    const auto parse16Bits = [](std::string_view text) { return static_cast<uint16_t>(ParseDecimalInt(text)); };
    return All(Name(storage.name), Keyword(A::Value, storage.kind, kStorage),
               Parsed(A::Value2, storage.capacity, parse16Bits));
}

auto Fax(FaxEntry& fax) {
    return All(Name(fax.name), Child(E::FaxLines, Number(A::Max, fax.maxLines)),
               Child(E::FaxSpeed, Number(A::Max, fax.maxSpeed), Number(A::Min, fax.minSpeed)));
}

auto Font(FontEntry& font) {
    return All(Name(font.name), Keyword(A::Value, font.encoding, kCharset9),
               Keyword(A::Value3, font.characterSet, kCharset14), Number(A::Id, font.id));
}

auto FontsElement(ResidentFonts& fonts) {
    DefaultFont& font = fonts.defaultFont;
    return Child(E::Fonts, State(fonts.supported),
                 Child(E::DefaultFont, Name(font.face), Number(A::Value, font.pointSize), Name(font.style, A::Value2),
                       Number(A::Id, font.id)),
                 Child(E::FontList, CountedList(E::Font, fonts.entries, Font)));
}

auto Hardware(DriverDataRecord& record) {
    RamInfo& ram = record.ram;
    RomInfo& rom = record.rom;
    return All(
        Child(E::Engine, Keyword(A::Value, record.engineType, kProductKind), Number(A::Value2, record.pagesPerMinute)),
        Child(E::Ram, State(ram.supported),
              Child(E::RamSize, Number(A::Value, ram.defaultSize), Number(A::Value2, ram.workSize)),
              Child(E::RamSlots, Number(A::Name, ram.slots))),
        Child(E::Rom, State(rom.supported),
              Child(E::RomSlots, Number(A::Name, rom.slots)),
              Child(E::RomFontSlots, Number(A::Name, rom.fontSlots)),
              Child(E::RomFlashSlots, Number(A::Name, rom.flashSlots))),
        Child(E::Inserters, CountedList(E::Inserter, record.inserters, Inserter)),
        Child(E::StorageDevices, CountedList(E::Storage, record.storage, Storage)),
        Child(E::Faxes, CountedList(E::Fax, record.faxes, Fax)),
        Child(E::MemoryManager, NamedValue(kMemory)(record.memoryManager)),
        Child(E::PageProtectModes, CountedList(E::PageProtect, record.pageProtect, NamedValue(kDefaultAuto))),
        FontsElement(record.fonts),
        Child(E::Forms, State(record.forms)),
        Child(E::FormKinds, State(record.pdlForms), State(record.copyForms, A::Value2)));
}

auto Jobs(JobManagement& jobs) {
    return All(Child(E::JobManagement, State(jobs.state)),
               Child(E::PromoteJob, State(jobs.promote)),
               Child(E::InterruptJob, State(jobs.interrupt)),
               Child(E::StoreJob, State(jobs.store)),
               Child(E::SecureJob, State(jobs.secure)),
               Child(E::HoldJob, State(jobs.hold)));
}

// Colour and image quality.

auto ColorSpaceValue(ColorSpace& space) { return Keyword(A::ColorSpace, space, kColorSpace); }

auto Pixels(PixelFormat& format) {
    return All(Number(A::Value, format.planes), Number(A::Value2, format.bits), ColorSpaceValue(format.colorSpace));
}

auto ColorModeContent(ColorModeEntry& entry) {
    return All(Name(entry.name), Keyword(A::Value, entry.mode, kColorMode),
               Child(E::PixelFormats, Child(E::InputFormat, Pixels(entry.input)),
                     Child(E::OutputFormat, Pixels(entry.output))));
}

auto ColorHandlingElement(DriverDataRecord& record) {
    return Child(E::ColorHandling,
                 Child(E::ColorSpaces, CountedList(E::ColorSpace, record.colorSpaces, ColorSpaceValue),
                       Child(E::BaseColorSpace, Keyword(A::Value, record.baseColorSpace, kMatching))),
                 Child(E::ColorSwitch, Keyword(A::Value, record.colorSwitch, kColorSwitch)),
                 Child(E::ColorModes, CountedList(E::ColorMode, record.colorModes, ColorModeContent),
                       Child(E::DefaultColorMode, Keyword(A::Value, record.defaultColorMode, kColorMode))));
}

auto Resolution(ResolutionEntry& entry) {
    return All(Name(entry.name), Number(A::Value, entry.dpi), Keyword(A::Value2, entry.quality, kResolution));
}

auto ResolutionsElement(Resolutions& resolutions) {
    return Child(E::Resolutions, CountedList(E::Resolution, resolutions.entries, Resolution),
                 Child(E::DefaultResolution, Number(A::Value, resolutions.defaultDpi),
                       Number(A::Value2, resolutions.verticalShift), Keyword(A::Value3, resolutions.unit, kUnit)));
}

auto HalftonesByObject(HalftoneSet& set) {
    const auto list = [](A count, E element, std::vector<ColorSpaceChoice>& entries) {
        return All(Count(count, entries),
                   Child(element, Entries(E::Halftones, entries, NamedValueForColorSpace(kHalftone))));
    };
    return All(Keyword(A::Value, set.halftone, kHalftone), ColorSpaceValue(set.colorSpace),
               list(A::Value2, E::TextHalftones, set.text),
               list(A::Value3, E::GraphicsHalftones, set.graphics),
               list(A::Value4, E::ImageHalftones, set.images));
}

auto Imaging(DriverDataRecord& record) {
    const auto onOff = NamedValue(kDefaultOnOff);
    return All(
        Child(E::Color, State(record.color)),
        ColorHandlingElement(record),
        ResolutionsElement(record.resolutions),
        Child(E::PixelDepths, CountedList(E::PixelDepth, record.pixelDepths, NamedValueForColorSpace(kQuality))),
        Child(E::TonerSaveModes, CountedList(E::TonerSave, record.tonerSave, onOff)),
        Child(E::SmoothingModes, CountedList(E::Smoothing, record.smoothing, onOff)),
        Child(E::DitherSmoothingModes, CountedList(E::DitherSmoothing, record.ditherSmoothing, onOff)),
        Child(E::Halftones, CountedList(E::Halftone, record.halftones, NamedValueForColorSpace(kHalftone))),
        Child(E::HalftoneSets, CountedList(E::HalftoneSet, record.halftoneSets, HalftonesByObject)),
        Child(E::GrayoutModes, CountedList(E::Grayout, record.grayout, NamedValue(kObject))),
        Child(E::FixingMode, State(record.fixingMode)),
        Child(E::HighRegistration, State(record.highRegistration)),
        Child(E::ColorCalibration, State(record.colorCalibration)));
}

// Optional units.

auto MemoryModule(CapacityEntry& module) {
    return All(Name(module.name), Number(A::Value, module.kind), Number(A::Value2, module.capacity));
}

auto FontCard(FontCardEntry& card) {
    return All(Name(card.name), Number(A::Value, card.id), Child(E::CardFonts, CountedList(E::Font, card.fonts, Font)));
}

auto DuplexUnit(DuplexUnitEntry& unit) { return All(Name(unit.name), FinishedPapersElement(unit.papers)); }

auto Feeder(FeederEntry& feeder) {
    return All(Name(feeder.name), Child(E::Sources, CountedList(E::Source, feeder.sources, Source)));
}

auto Finisher(FinisherEntry& finisher) {
    return All(Name(finisher.name),
               Child(E::Destinations, CountedList(E::Destination, finisher.destinations, Destination)),
               FinishingElement(finisher.finishing, finisher.features));
}

auto DeviceOptionsElement(DeviceOptionLists& lists) {
    return Child(E::DeviceOptions,
                 Child(E::MemoryOptions, CountedList(E::MemoryModule, lists.memory, MemoryModule)),
                 Child(E::FontCards, CountedList(E::FontCard, lists.fontCards, FontCard)),
                 Child(E::DuplexUnits, CountedList(E::DuplexUnit, lists.duplexUnits, DuplexUnit)),
                 Child(E::Feeders, CountedList(E::Feeder, lists.feeders, Feeder)),
                 Child(E::Finishers, CountedList(E::Finisher, lists.finishers, Finisher)),
                 Child(E::InserterOptions, CountedList(E::Inserter, lists.inserters, Inserter)),
                 Child(E::StorageOptions, CountedList(E::Storage, lists.storage, Storage)),
                 Child(E::FaxOptions, CountedList(E::Fax, lists.faxes, Fax)));
}

// The four blocks of the top level.

auto LanguageElement(uint32_t& language) { return Child(E::Language, Keyword(A::Value, language, kLanguage)); }

auto PrinterLanguage(LanguageEntry& entry) {
    return All(Keyword(A::Value, entry.code, kPdl), Number(A::Value2, entry.version), Name(entry.name));
}

auto BuildGeneralBlock(DriverDataRecord& record) {
    const auto parseClass = [](std::string_view text) { return static_cast<uint16_t>(ParseDecimalInt(text)); };
    return Child(E::General,
                 Child(E::ProductClass, Parsed(A::Name, record.productClass, parseClass)),
                 Child(E::DataVersion, Parsed(A::Name, record.dataVersion, ParseVersionNumber)),
                 Child(E::MakerName, Name(record.makerName)),
                 Child(E::ModelName, Name(record.modelName)),
                 Child(E::FamilyName, Name(record.familyName)),
                 Child(E::Notices, NumberedTexts(E::Notice1, record.notices, kLongNameCapacity)),
                 LanguageElement(record.language),
                 Child(E::RegionName, Name(record.regionName)),
                 Child(E::Languages, Child(E::Pdl, PrinterLanguage(record.pdl)),
                       Child(E::JobLanguage, PrinterLanguage(record.jobLanguage)),
                       Child(E::ControlProtocol, PrinterLanguage(record.controlProtocol))),
                 FreeTextsElement(record.texts));
}

auto BuildDeviceBlock(DriverDataRecord& record) {
    return Child(E::Device, Hardware(record), Imaging(record), PaperHandling(record), Jobs(record.jobManagement),
                 DeviceOptionsElement(record.deviceOptions));
}

auto BuildOptionsBlock(DriverOptions& options) {
    return Child(E::Options, FreeTextsElement(options.texts),
                 Child(E::HasPersonality, State(options.hasPersonality)),
                 Child(E::Personality, AnsiText(options.personality, kPersonalityCapacity)),
                 Child(E::OptionFlag1, State(options.flags[0])),
                 Child(E::OptionFlag2, State(options.flags[1])),
                 Child(E::OptionTag1, Parsed(A::Value, options.tags[0], MakeFourCharCode)),
                 Child(E::OptionTag2, Parsed(A::Value, options.tags[1], MakeFourCharCode)),
                 Child(E::TrueType, Number(A::Value, options.trueTypeCaps)));
}

auto BuildRuleSourceBlock(RuleSource& source) {
    return Child(E::Rules, Child(E::RuleText, AnsiText(source.text)),
                 Child(E::RuleFile, AnsiText(source.fileName), Keyword(A::Value, source.mode, kSourceKind),
                       Number(A::Value2, source.convertedSize)));
}

// clang-format on

bool TopLevelMark(DriverDataFile& /*file*/, Token token) {
    return E(token) == E::StartMark || E(token) == E::EndMark;
}

}  // namespace

uint32_t ReadFileLanguage(DriverDataFile& file) {
    uint32_t language = 0;
    ReadElement(file, TopLevelMark, Child(E::General, LanguageElement(language)));
    return language;
}

DriverDataRecord BuildDriverDataRecord(DriverDataFile& file) {
    DriverDataRecord record;
    ReadElement(file, TopLevelMark, BuildGeneralBlock(record), BuildDeviceBlock(record),
                BuildOptionsBlock(record.options), BuildRuleSourceBlock(record.ruleSource));
    return record;
}

}  // namespace velmo
