// Resolution, gradation levels and halftones: the settings whose defaults depend on the objective's preset variant.

#include <algorithm>
#include <ranges>

#include "core/datafile/DriverDataRecord.h"
#include "device/defaults/ClassCapabilityMask.h"
#include "ids/CommonChoices.h"
#include "ids/QualityDetails.h"
#include "settings/items/quality/QualityItems.h"

namespace velmo {
namespace {

// Kept as int16_t, the type in which commands are read and rows are compared, and the width of the
// DEVMODE's dmPrintQuality.
constexpr int16_t kFineDpi = 600;
constexpr int16_t kSuperFineDpi = 1200;
constexpr int16_t kQuickDpi = 300;

// The variant is used as an index into the preset's colour depths and colour halftones, so a new
// value needs an entry in those as well.
constexpr uint8_t kFirstVariant = 0;
constexpr uint8_t kUserVariant = 2;

/// A choice that a command made is the user's own, on a device that `tellsApart` the variants and at 1200 dpi.
void MarkAsUsersChoice(WorkingSettingsRecord& record, bool tellsApart) {
    // Looks at the vertical resolution that the record has at the time of the call. On a device
    // that does not tell the variants apart, a record at 600 dpi keeps its variant and one at 1200
    // dpi gets variant 2.
    if (tellsApart || record.graphics.verticalResolution == kSuperFineDpi) {
        record.pdl.quality.presetVariant = kUserVariant;
    }
}

// The preset is worked out anew at each call from product class, objective and device. Callers
// pass the objective themselves, since some want the recorded one, some its base and some General.
ClassCapabilityMask PresetOf(const DriverContext& context, PrintObjective objective) {
    return GetClassCapabilityMask(context.productClass(), objective, context.device());
}

// --- Resolution

constexpr Option kResolutions[] = {
    {"SUPERFINE", kSuperFineDpi, text::Resolution1200},
    {"FINE", kFineDpi, text::Resolution600},
    {"QUICK", kQuickDpi, text::Resolution300},
};

/// Commands name a resolution by its dots per inch in both halves of a word, or by its text.
class ResolutionBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override {
        // With exactly two resolutions in the data file the list stops after "SUPERFINE" and
        // "FINE". With any other number, one included, it gets all three rows; choiceCount and
        // isListed take care of the single resolution.
        SetOptions(std::span(kResolutions).first(describedCount() == 2 ? 2 : std::size(kResolutions)));
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        CmSvComboBox::StoreToRecord(record);
        // Copies what the base class has just stored through the binding, so it must follow that
        // call. Applications read the resolution from the DEVMODE field.
        record.dm.dmPrintQuality = record.graphics.resolution;
    }

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        const WorkingSettingsRecord& record = context().settings();
        // Succeeds when the user's own resolution is 1200 dpi, whatever resolution is selected
        // now.
        if (action.is("USER_1200dpi")) return record.pdl.quality.userResolution == kSuperFineDpi;
        // Needs the feature and an objective that is neither of the two CAD ones. An action with
        // another name fails here as well.
        return action.is("FINE_1200dpi") && context().has(FeatureId{0x08000200}) &&  // gates only this question
               record.quality.objective != PrintObjective::Cad && record.quality.objective != PrintObjective::CadMode;
    }

    SdkResult GetValueType(SdkFunctionId function, SdkBuffer buffer) override {
        if (!supported() || !isByName(function)) return CmSvComboBox::GetValueType(function, buffer);
        // A name takes 32 characters at 2 bytes, so 64 bytes are announced, the same size that
        // GetValue and GetOptionList use.
        return buffer.Write(kNameCapacity * sizeof(wchar_t));
    }

    SdkResult GetOptionCount(SdkFunctionId, SdkBuffer buffer) override {
        return supported() ? buffer.Write(choiceCount()) : SdkResult::Unsupported;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!isByName(function)) {
            // A row without a resolution of the commands, or no row at all, reads as the lowest one.
            const int16_t dpi = current().value.as<int16_t>();
            // 600 dpi is 0x0258 and is answered as 0x02580258.
            if (IsCommandResolution(dpi)) return buffer.Write(CodeOf(dpi));
            const SdkResult written = buffer.Write(CodeOf(kQuickDpi));
            // The buffer gets the code for 300 dpi and the command still answers Unsupported. A
            // failed write is reported as such instead.
            return written == SdkResult::Ok ? SdkResult::Unsupported : written;
        }
        return current().shown ? buffer.WriteText(displayText(current()), kNameCapacity) : SdkResult::Unsupported;
    }

    SdkResult SetValue(SdkFunctionId function, SdkBuffer buffer) override {
        if (!buffer || !supported()) return SdkResult::Failed;
        // With a single resolution there is nothing to choose, so even naming that one is refused.
        if (choiceCount() == 1) return SdkResult::Unsupported;
        // Reads 16 bits of the doubled word: 0x02580258 gives 600. The other half is not compared
        // with it.
        if (!isByName(function)) return SelectResolution(*buffer.Read<int16_t>());

        const auto name = buffer.ReadText(kNameCapacity);
        if (!name) return SdkResult::Failed;
        // An empty name is no resolution, yet it brings the list back to its first row.
        if (name->empty()) {
            SelectIndex(0);
            return SdkResult::Unsupported;
        }
        // Compares with the text as displayed. The row found goes through SelectResolution like a
        // number does, so a greyed row is refused for both kinds of command.
        const auto row = std::ranges::find(options(), *name, [this](const auto& each) { return displayText(each); });
        return row == options().end() ? SdkResult::Unsupported : SelectResolution(row->value.as<int16_t>());
    }

    SdkResult GetOptionList(SdkFunctionId function, SdkBuffer buffer) override {
        size_t count = 0;
        for (const OptionRow& row : options()) {
            // Rows left out do not use up a place: count advances only after a write, and the
            // codes or names stand without gaps.
            if (!isListed(row)) continue;
            const SdkResult result = isByName(function)
                                         ? nameField(buffer, count).WriteText(displayText(row), kNameCapacity)
                                         : buffer.Write(CodeOf(row), count);
            // The first failed write ends the list, and what was written before it stays in the
            // buffer.
            if (result != SdkResult::Ok) return result;
            ++count;
        }
        // An empty list is reported as Disabled and not as a success with nothing in it.
        return count != 0 ? SdkResult::Ok : SdkResult::Disabled;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (!supported()) return SdkResult::Failed;
        if (choiceCount() == 1) return SdkResult::Unsupported;
        const WorkingSettingsRecord& record = context().settings();
        // The default is 1200 dpi only for a record that is at 1200 dpi already and still has
        // variant 0. A choice marked by MarkAsUsersChoice has variant 2, so its default is 600
        // dpi.
        const bool superFine =
            record.graphics.verticalResolution == kSuperFineDpi && record.pdl.quality.presetVariant == kFirstVariant;
        SelectValue(superFine ? kSuperFineDpi : kFineDpi);
        return SdkResult::Ok;
    }

    SdkResult GetOptionTextsSize(SdkFunctionId, SdkBuffer buffer) override {
        // The size in bytes of exactly what GetOptionTexts writes, terminators included. Both
        // build the string through JoinNames, which keeps them equal.
        return buffer.Write(JoinNames().size() * sizeof(wchar_t));
    }

    SdkResult GetOptionTexts(SdkFunctionId, SdkBuffer buffer) override {
        return buffer.WriteList<wchar_t>(JoinNames());
    }

private:
    // Also the distance between two names in a list, so it is part of the layout that callers rely
    // on.
    static constexpr size_t kNameCapacity = 32;

    static bool isByName(SdkFunctionId function) { return function == SdkFunctionId::ResolutionName; }
    // The casts to WORD keep the two halves apart: a negative value cannot spread its sign into
    // the upper half.
    static uint32_t CodeOf(int16_t dpi) { return MAKELONG(static_cast<WORD>(dpi), static_cast<WORD>(dpi)); }
    static uint32_t CodeOf(const OptionRow& row) { return CodeOf(row.value.as<int16_t>()); }
    static bool IsCommandResolution(int16_t dpi) { return std::ranges::count(kResolutions, dpi, &Option::value) != 0; }
    static SdkBuffer nameField(SdkBuffer list, size_t index) {
        // The offset is in bytes: the name with index 2 starts at 2 * 32 * 2 = 128.
        return list.from(index * kNameCapacity * sizeof(wchar_t));
    }

    /// How many resolutions the data file has.
    size_t describedCount() const { return context().driverData().resolutions.entries.size(); }

    uint32_t choiceCount() const {
        // A data file with one resolution counts as one choice whatever the rows say, since
        // Initialize makes three rows in that case too. Otherwise the rows on offer are counted.
        return describedCount() == 1 ? 1 : std::ranges::count_if(options(), &OptionRow::offered);
    }

    bool isListed(const OptionRow& row) const {
        // The caller has made room for the one resolution that was announced.
        if (describedCount() == 1 && row.value != kFineDpi) return false;
        // The 1200 dpi row needs the feature besides being on offer. This applies to the listing;
        // SelectResolution tests whether the row is offered.
        return row.offered() && (row.value != kSuperFineDpi || context().has(FeatureId::Resolution1200));
    }

    // The way for commands, by number or by name, to reach a row. The order of the tests decides
    // the answer: a value that is none of the three is Unsupported, one without a row is Failed,
    // and a greyed one is Unsupported.
    SdkResult SelectResolution(int16_t dpi) {
        if (!IsCommandResolution(dpi)) return SdkResult::Unsupported;
        WorkingSettingsRecord& record = context().settings();
        // Asking for the resolution already held succeeds before the mark below, so that it does
        // not turn a preset into the user's own choice.
        if (record.graphics.resolution == dpi) return SdkResult::Ok;

        const OptionRow* row = findByValue(dpi);
        if (row == nullptr) return SdkResult::Failed;
        if (!row->offered()) return SdkResult::Unsupported;
        // Marked before the row is selected, after all refusals, so that a refused resolution
        // leaves the variant alone.
        MarkAsUsersChoice(record, context().device().has(FeatureId::PixelDepth));
        Select(row);
        return SdkResult::Ok;
    }

    /// Each name with its terminator, and an empty one at the end.
    std::wstring JoinNames() const {
        std::wstring names;
        // Takes no more rows than the data file has resolutions, nor more than there are, since
        // first() must not be asked for more than the span holds.
        for (const OptionRow& row : options().first(std::min(describedCount(), options().size()))) {
            if (row.shown) names += displayText(row) + L'\0';
        }
        // The last terminator ends the list: "A" and "B" become A, 0, B, 0, 0, which is 5
        // characters or 10 bytes. Without a shown row a single terminator remains.
        return names + L'\0';
    }
};

// --- Gradation levels

constexpr ListLook kWithSwatches{.rowHeight = 20};
// The printer's picture has a mask of its own, while the other swatches share one through Swatch
// or PatternSwatch.
constexpr OptionPictures kPrinterSwatch = Bitmaps({bitmap::PrinterSwatch, bitmap::PrinterSwatchMask});

constexpr OptionPictures Swatch(BitmapId image) {
    return Bitmaps({image, bitmap::SwatchMask});
}

// The number after the text is the code that commands use, 0 to 3. DepthOfCode reads the same
// table, so rows and codes cannot drift apart.
constexpr Option kColorDepths[] = {
    {"PANEL", ColorDepth::PrinterDefault, text::DepthOfPrinter, 0, {}, kPrinterSwatch},
    {"STD", ColorDepth::Standard, text::DepthStandard, 1, {}, Swatch(bitmap::DepthStandard)},
    {"HQ1", ColorDepth::High, text::DepthHigh, 2, {}, Swatch(bitmap::DepthHigh)},
    {"HQ2", ColorDepth::Highest, text::DepthHighest, 3, {}, Swatch(bitmap::DepthHighest)},
};

/// The depth that a command's code stands for, whatever rows the list holds.
std::optional<ColorDepth> DepthOfCode(uint32_t code) {
    // Code 2 gives High, and code 9 gives nothing. The search goes through the table and not
    // through the rows, so SetValue can tell an unknown code from a depth that the list does not
    // hold.
    const auto* depth = std::ranges::find(kColorDepths, std::optional(code), &Option::sdkValue);
    return depth == std::end(kColorDepths) ? std::nullopt : std::optional(depth->value.as<ColorDepth>());
}

/// Its commands come through the item "SDK$ColorDepth".
class ColorDepthBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    /// A monochrome device prints no colour, so whatever depth a record holds is as good as any other.
    bool MatchesRecord(const WorkingSettingsRecord& record) override {
        // Saying that the record matches keeps a meaningless depth from counting as a difference.
        return !context().device().isColor() || CmSvComboBox::MatchesRecord(record);
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // Brings the list to the record first, so the answer is the recorded depth and not an
        // older selection. A depth that has no row is Unsupported.
        if (!supported() || !LoadFromRecord(context().settings())) return SdkResult::Unsupported;
        return CmSvComboBox::GetValue(function, buffer);
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        const auto code = buffer.Read();
        // A code that cannot be read is Failed; one that was read but stands for no depth is
        // Unsupported.
        if (!code) return SdkResult::Failed;

        const auto depth = DepthOfCode(*code);
        if (!depth) return SdkResult::Unsupported;

        WorkingSettingsRecord& record = context().settings();
        // Tested before the mark, so that asking for the depth already held leaves the preset
        // variant as it is.
        if (*depth == record.quality.colorDepth) {
            // Kept as it is. The list is brought to it all the same, since the command stores the list afterwards.
            if (const OptionRow* held = findByValue(*depth)) Select(held);
            return SdkResult::Ok;
        }
        // A depth asked for is the user's own choice even when its row is greyed and the command refused.
        MarkAsUsersChoice(record, context().device().has(FeatureId::PixelDepth));
        // Searches the rows this time, so a known depth that has no row hands a null row to
        // SelectForCommand.
        return SelectForCommand(findBySdkValue(*code));
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        const WorkingSettingsRecord& record = context().settings();
        const ClassCapabilityMask preset = PresetOf(context(), record.quality.objective);
        // The default belongs to the recorded objective and to its variant: a record marked as the
        // user's choice takes the entry with index 2.
        return SelectForCommand(findByValue(preset.colorDepth[record.pdl.quality.presetVariant]));
    }
};

// --- Halftones

using enum Halftoning;

// Both values appear in the two halftone tables and in kUnlistedCodes. CodeOf matches them by
// value, so these must use the same constants.
constexpr Halftoning kByResolution{1};
constexpr Halftoning kByGradation{2};

constexpr OptionPictures PatternSwatch(BitmapId image) {
    return Bitmaps({image, bitmap::PatternSwatchMask});
}

// The rows from here to kBlack are shared by the tables below, so a code or keyword changed here
// changes in all the tables that use the row.
constexpr Option kPanel{"PANEL", PrinterDefault, text::PrinterDefault, 0, {}, kPrinterSwatch};
constexpr Option kPattern1{"PATTERN1", Pattern1, text::HalftonePattern1, 2, {}, PatternSwatch(bitmap::MonoPattern1)};
constexpr Option kPattern2{"PATTERN2", Pattern2, text::HalftonePattern2, 3, {}, PatternSwatch(bitmap::MonoPattern2)};
constexpr Option kPattern3{"PATTERN3", Pattern3, text::HalftonePattern3, 7, {}, PatternSwatch(bitmap::MonoPattern3)};
constexpr Option kPattern4{"PATTERN4", Pattern4, text::HalftonePattern4, 8, {}, PatternSwatch(bitmap::MonoPattern4)};
constexpr Option kPattern5{"PATTERN5", Pattern5, text::HalftonePattern5, 12, {}, PatternSwatch(bitmap::MonoPattern5)};
constexpr Option kBlack{"BLACK", Black, text::HalftoneBlack, 5, {}, Swatch(bitmap::HalftoneBlack)};

constexpr Option kPatterns[] = {kPanel, kPattern1, kPattern2, kPattern3, kPattern4, kPattern5, kBlack};

// Rows with an empty code get one from kUnlistedCodes. Their order matters to commands, since
// findByCode takes the first row that fits: code 3 reaches "TONE", which stands before "PATTERN2".
constexpr Option kNamedMonoHalftones[] = {
    kPanel,
    {"RESOLUTION", kByResolution, text::HalftoneResolution, {}, {}, Swatch(bitmap::MonoResolution)},
    {"HIGHRESO", HighResolution, text::HalftoneHighResolution, {}, {}, Swatch(bitmap::MonoHighResolution)},
    {"GRADATION", kByGradation, text::HalftoneGradation, {}, {}, Swatch(bitmap::MonoGradation)},
    {"TONE", Tone, text::HalftoneTone, {}, {}, Swatch(bitmap::MonoTone)},
    {"TBIC", ErrorDiffusion, text::HalftoneErrorDiffusion, 6, {}, Swatch(bitmap::MonoErrorDiffusion)},
    kPattern1,
    kPattern2,
    kPattern3,
    kBlack,
};

// "BLACK" is the one row with a listed code here. The others are reached through kUnlistedCodes,
// so "SET1" is 7 and "SET7" is 14.
constexpr Option kColorHalftones[] = {
    {"PRNDEF", PrinterDefault, text::PrinterDefault, {}, {}, kPrinterSwatch},
    {"RESOLUTION", kByResolution, text::HalftoneResolution, {}, {}, Swatch(bitmap::ColorResolution)},
    {"GRADATION", kByGradation, text::HalftoneGradation, {}, {}, Swatch(bitmap::ColorGradation)},
    {"TBIC", ErrorDiffusion, text::HalftoneErrorDiffusion, {}, {}, Swatch(bitmap::ColorErrorDiffusion)},
    {"SET1", Pattern1, text::HalftonePattern1, {}, {}, PatternSwatch(bitmap::ColorPattern1)},
    {"SET2", Pattern2, text::HalftonePattern2, {}, {}, PatternSwatch(bitmap::ColorPattern2)},
    {"SET3", Pattern3, text::HalftonePattern3, {}, {}, PatternSwatch(bitmap::ColorPattern3)},
    {"SET4", Pattern4, text::HalftonePattern4, {}, {}, PatternSwatch(bitmap::ColorPattern4)},
    {"SET5", Pattern5, text::HalftonePattern5, {}, {}, PatternSwatch(bitmap::ColorPattern5)},
    {"SET6", Pattern6, text::HalftonePattern6, {}, {}, PatternSwatch(bitmap::ColorPattern6)},
    {"SET7", Pattern7, text::HalftonePattern7, {}, {}, PatternSwatch(bitmap::ColorPattern7)},
    {"BLACK", Black, text::HalftoneBlack, 17, {}, Swatch(bitmap::HalftoneBlack)},
};

// For devices with LegacyDevice the halftone is a plain switch: off is the printer's default and
// on is Black, with the same keywords and code 17 as in the full table.
constexpr Option kPlainColorHalftones[] = {{"PRNDEF", PrinterDefault, text::Off}, {"BLACK", Black, text::On, 17}};

/// Commands can get and set the rows without a command value by these codes, but not ask for their state.
constexpr std::pair<Halftoning, uint32_t> kUnlistedCodes[] = {
    {PrinterDefault, 0}, {kByGradation, 1}, {kByResolution, 2}, {Tone, 3},     {ErrorDiffusion, 5},
    {HighResolution, 6}, {Pattern1, 7},     {Pattern2, 8},      {Pattern3, 9}, {Pattern4, 10},
    {Pattern5, 11},      {Pattern6, 12},    {Pattern7, 14},
};

/// The product classes whose monochrome devices know their halftones by name.
constexpr uint16_t kClassesWithNamedHalftones[] = {4, 32, 40, 43, 44};

// Works on fresh rows, so the constant table is left whole. A halftone that the table does not
// have removes nothing.
std::vector<OptionRow> RowsWithout(std::span<const Option> table, Halftoning missing) {
    std::vector<OptionRow> rows = MakeRows(table);
    std::erase_if(rows, [missing](const OptionRow& row) { return row.value == missing; });
    return rows;
}

// The commands that both halftone lists share. A derived list fills its rows in Initialize, says
// through SelectByCode what asking for a halftone does to the record, and names its default in a
// preset through defaultIn.
class HalftoneBox : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        // Answers from the current row. ColorHalftoneBox loads the record before it comes here.
        return supported() ? buffer.Write(CodeOf(current())) : SdkResult::Unsupported;
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        const auto code = buffer.Read();
        return code ? SelectByCode(*code) : SdkResult::Failed;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        // Takes the standard halftone of the General objective, whatever objective and variant the
        // record has, unlike the default of the colour depth.
        return SelectForCommand(findByValue(defaultIn(PresetOf(context(), PrintObjective::General))));
    }

protected:
    /// The first row of the command's code, whether or not the row lists it.
    const OptionRow* findByCode(uint32_t code) const {
        // Uses CodeOf for the comparison, so that a code got from GetValue is understood by
        // SetValue in the same way.
        const auto row = std::ranges::find(options(), code, CodeOf);
        return row != options().end() ? &*row : nullptr;
    }

    /// A halftone asked for is the user's own choice on a monochrome device, and at 1200 dpi.
    void MarkAsAsked() const { MarkAsUsersChoice(context().settings(), !context().device().isColor()); }

private:
    virtual SdkResult SelectByCode(uint32_t code) = 0;

    static uint32_t CodeOf(const OptionRow& row) {
        // The row's own code wins over the table: "BLACK" in the colour list gives 17, and
        // "GRADATION", which has none, gives 1. A halftone in neither place gives 0, the code of
        // PrinterDefault too.
        if (row.sdkValue) return *row.sdkValue;
        const auto* unlisted =
            std::ranges::find(kUnlistedCodes, row.value.as<Halftoning>(), &std::pair<Halftoning, uint32_t>::first);
        return unlisted != std::end(kUnlistedCodes) ? unlisted->second : 0;
    }

    virtual Halftoning defaultIn(const ClassCapabilityMask& preset) const = 0;
};

// The monochrome halftones. The row set is chosen by product class first and by feature second,
// and a code is looked up before the record is touched.
class MonoHalftoneBox final : public HalftoneBox {
public:
    using HalftoneBox::HalftoneBox;

    void Initialize(const WorkingSettingsRecord&) override {
        const ProductClass productClass = context().productClass();
        // The class is tested first, so for the classes listed the MonoHalftones feature has no
        // say.
        if (std::ranges::count(kClassesWithNamedHalftones, std::to_underlying(productClass)) != 0) {
            SetOptions(kNamedMonoHalftones);
        } else if (!context().has(FeatureId::MonoHalftones)) {
            // Without the feature Pattern5 is missing and Black is there. With it Pattern5 is
            // there, and Black is missing on the PCL 6 classes.
            SetOptions(RowsWithout(kPatterns, Pattern5));
        } else {
            SetOptions(IsPcl6Class(productClass) ? RowsWithout(kPatterns, Black) : MakeRows(kPatterns));
        }
    }

    bool MatchesRecord(const WorkingSettingsRecord& record) override {
        // On a device that is not monochrome the recorded value does not matter, so a difference
        // is not reported.
        return !context().device().isMono() || HalftoneBox::MatchesRecord(record);
    }

private:
    Halftoning defaultIn(const ClassCapabilityMask& preset) const override { return preset.monoHalftoning.standard; }

    /// The halftone that the record holds already is no choice.
    SdkResult SelectByCode(uint32_t code) override {
        const OptionRow* row = findByCode(code);
        // Left before the mark, so an unknown code does not make the record the user's own choice.
        // ColorHalftoneBox does this in the opposite order.
        if (row == nullptr) return SdkResult::Unsupported;
        // Answers Ok without a mark and without selecting anything.
        if (row->value == context().settings().pdl.quality.monoHalftoning) return SdkResult::Ok;
        MarkAsAsked();
        return SelectForCommand(row);
    }
};

// The halftones of the device, which are the monochrome ones when it prints no colour. Initialize,
// ReadDeviceHalftones and WriteDeviceHalftones all ask isColor(), so that the rows fit the field
// that is read and written.
class ColorHalftoneBox final : public HalftoneBox {
public:
    using HalftoneBox::HalftoneBox;

    void Initialize(const WorkingSettingsRecord&) override {
        const DeviceRecord& device = context().device();
        // Comes before the test for colour, so such a device gets the two plain rows whether it
        // prints colour or not.
        if (context().has(FeatureId::LegacyDevice)) {
            SetOptions(kPlainColorHalftones);
        } else if (!device.isColor()) {
            // The binding uses monoHalftoning on such a device, so the rows must be monochrome
            // patterns too.
            SetOptions(kPatterns);
        } else {
            const bool office = device.enabled.has(FlagId::OfficeHalftone);
            // With OfficeHalftone the row "SET7" is left out; otherwise all 12 rows are there.
            SetOptions(office ? RowsWithout(kColorHalftones, Pattern7) : MakeRows(kColorHalftones));
        }
    }

    bool MatchesRecord(const WorkingSettingsRecord& record) override {
        // Without colour the recorded halftone is not compared, and the record counts as matching.
        return !context().device().isColor() || HalftoneBox::MatchesRecord(record);
    }

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        // Other actions are accepted without doing anything.
        if (!action.is("BLACKCONF")) return true;
        const WorkingSettingsRecord& record = context().settings();
        const ClassCapabilityMask preset = PresetOf(context(), record.quality.baseObjective());
        // Looks up the halftone for the base objective and the recorded variant, without selecting
        // it. If the list has no such row, the result is left untouched and the action still
        // succeeds.
        if (const OptionRow* row = findByValue(preset.colorHalftoning[record.pdl.quality.presetVariant])) {
            result = TextResult(row->keyword);
            MarkChanged();
        }
        return true;
    }

    SdkResult GetValue(SdkFunctionId function, SdkBuffer buffer) override {
        // Loads the record first, so the code describes the recorded halftone. Without a row for
        // it the command is Unsupported, where HalftoneBox alone would answer from the current
        // row.
        if (!supported() || !LoadFromRecord(context().settings())) return SdkResult::Unsupported;
        return HalftoneBox::GetValue(function, buffer);
    }

private:
    Halftoning defaultIn(const ClassCapabilityMask& preset) const override { return preset.colorHalftoning.standard; }

    /// The halftone is asked for before it is looked up, so that even a code that no row has leaves it asked for.
    SdkResult SelectByCode(uint32_t code) override {
        MarkAsAsked();
        return SelectForCommand(findByCode(code));
    }
};

// The device may have become a monochrome one since the items were made.
RecordValue ReadDeviceHalftones(DriverContext& context, const WorkingSettingsRecord& record) {
    // Asks the device at each call instead of keeping a field chosen once. WriteDeviceHalftones
    // has to make the same choice, or a value would be read from one field and stored in the
    // other.
    return context.device().isColor() ? record.pdl.quality.colorHalftoning : record.pdl.quality.monoHalftoning;
}

void WriteDeviceHalftones(DriverContext& context, WorkingSettingsRecord& record, RecordValue value) {
    PdlQualitySettings& quality = record.pdl.quality;
    (context.device().isColor() ? quality.colorHalftoning : quality.monoHalftoning) = value.as<Halftoning>();
}

}  // namespace

// One item serves two commands, by number and by name, and ResolutionBox tells them apart by the
// function it is given. It names no option table, because Initialize fills the rows.
constexpr ItemDescriptor PCSvCB_Resolution{
    .kind = Kind<ResolutionBox>,
    .key = "Quality$Resolution",
    .id = SettingId::Resolution,
    .control = control::Resolution,
    .binding = BIND_SETTING(graphics.resolution),
    .command = {.functions = {SdkFunctionId::Resolution, SdkFunctionId::ResolutionName}}};

// Has no command of its own here, in keeping with the note at ColorDepthBox. The rows come
// straight from the table, whose pictures need the look with rows 20 high.
constexpr ItemDescriptor PCSvCB_ColorDepth{.kind = Kind<ColorDepthBox>,
                                           .key = "Quality$ColorDepth",
                                           .id = SettingId::ColorDepth,
                                           .control = control::ColorDepth,
                                           .options = kColorDepths,
                                           .look = kWithSwatches,
                                           .binding = BIND_SETTING(quality.colorDepth),
                                           .reloads = {SettingId::PixelDepth}};

// Bound to monoHalftoning, the field that SelectByCode compares with to recognise a halftone
// already held.
constexpr ItemDescriptor PCSvCB_MonoHalfToning{.kind = Kind<MonoHalftoneBox>,
                                               .key = "Quality$MonoHalfToning",
                                               .id = SettingId::MonoHalftoning,
                                               .control = control::MonoHalftones,
                                               .look = kWithSwatches,
                                               .binding = BIND_SETTING(pdl.quality.monoHalftoning),
                                               .command = {.functions = {SdkFunctionId::MonoHalftoning}}};

// Goes through the two functions above because the field depends on the device: colorHalftoning
// with colour, monoHalftoning without, which is then the field of PCSvCB_MonoHalfToning as well.
constexpr ItemDescriptor PCSvCB_ColorHalfToningObj{.kind = Kind<ColorHalftoneBox>,
                                                   .key = "Devmode$ColorHalfToningObj",
                                                   .id = SettingId::ColorHalftoning,
                                                   .control = control::ColorHalftones,
                                                   .look = kWithSwatches,
                                                   .binding = RecordBinding(ReadDeviceHalftones, WriteDeviceHalftones),
                                                   .command = {.functions = {SdkFunctionId::ColorHalftoning}}};

}  // namespace velmo
