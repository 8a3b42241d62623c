// The lines of the page setup page: paper and output size, copies, orientation, layout, scaling, the watermark and
// the texts printed on each page.

#include <string>

#include "UI/controls/ColorCombo.h"
#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "context/Units.h"
#include "core/CoreContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "ids/CommonChoices.h"
#include "ids/FormatSettings.h"
#include "ids/LayoutOptions.h"
#include "ids/PageSetup.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

/// The paper of `code`, or the data file's fallback paper when the list does not know the code; null when it knows
/// neither.
const PaperSizeEntry* FindReportPaper(const ReportBuilder& report, PaperCode code) {
    // Both lookups search the same list. The fallback is therefore found only if the data file's
    // default code is listed too, and a caller has to handle null.
    const std::span<const PaperSizeEntry> papers = report.context().core().paperSizes();
    const PaperSizeEntry* paper = FindPaper(papers, code);
    return paper != nullptr ? paper : FindPaper(papers, report.context().driverData().defaultPaper);
}

/// The paper's name, or "Other" for a paper without one.
void AppendPaperName(const ReportBuilder& report, const PaperSizeEntry& paper, bool bold) {
    // An entry without a name still needs a value, since the caller has already written the label.
    const std::wstring_view name = FieldText(paper.name);
    if (name.empty()) {
        report.Value(text::ReportOther, bold);
    } else {
        report.Value(name, bold);
    }
}

/// Width and length in millimetres, then in inches on a line of its own.
void WriteExtentLines(const ReportBuilder& report, PaperExtent extent, PaperExtent initial) {
    // One comparison of the whole extent decides the mark for both lines, so a change of the width
    // alone marks the millimetres and the inches alike.
    const bool bold = extent != initial;
    report.Name(text::ReportPaperExtent, ReportIndent::One);
    // Extents are held in tenths of a millimetre, hence the one decimal place: a width of 2794
    // stands for 279.4 mm.
    report.Value(report.Format(text::ReportSizeMillimetres, {report.Decimal(static_cast<int32_t>(extent.width), 1),
                                                             report.Decimal(static_cast<int32_t>(extent.length), 1)}),
                 bold);
    // The tenfold input makes the converter's tenths of an inch count as hundredths, which gives
    // the second decimal. For 2794 the call gets 27940 and yields 1100, shown as 11.00 inches.
    const auto inches = [&report](uint32_t tenthsMm) {
        return report.Decimal(static_cast<int32_t>(ConvertTenthsMmToTenthsInch(10 * tenthsMm)), 2);
    };
    report.Continuation(report.Format(text::ReportSizeInches, {inches(extent.width), inches(extent.length)}), bold);
}

// The name line is marked when the paper codes differ and the size lines when the extents differ,
// so a changed extent under an unchanged code marks the size alone.
void WriteSizeLines(ReportBuilder& report, StringId label, const PaperDescriptor& current,
                    const PaperDescriptor& initial) {
    const PaperSizeEntry* paper = FindReportPaper(report, current.form);
    report.Name(label);
    // With neither the code nor the fallback in the list there is no entry to take a name or size
    // from. The label is already written, so it gets "Other" and the size lines are left out.
    if (paper == nullptr) {
        report.Value(text::ReportOther, current.form != initial.form);
        return;
    }
    AppendPaperName(report, *paper, current.form != initial.form);
    // FindReportPaper does not tell whether it fell back, so the code is looked up again. A listed
    // code shows the extent kept in the record; for a fallback paper the entry's own size is
    // shown, so that name and size belong to the same paper.
    const bool known = FindPaper(report.context().core().paperSizes(), current.form) != nullptr;
    WriteExtentLines(report, known ? current.extent : paper->size, initial.extent);
}

void WritePaperSize(ReportBuilder& report) {
    WriteSizeLines(report, text::ReportPaperSize, report.current().page.paper, report.defaults().page.paper);
}

// Without the OutputSizeDiffers flag the output follows the page size, and the descriptor in
// outputPaper is not read for display.
void WriteOutputSize(ReportBuilder& report) {
    if (!report.IsFunctionShown(SdkFunctionId::OutputSize)) return;
    const PageSettings& current = report.current().page;
    const PageSettings& initial = report.defaults().page;
    const bool differs = current.flags.has(PageFlag::OutputSizeDiffers);
    if (!differs) {
        report.Name(text::ReportOutputSize);
        // The current flag is known to be clear here, so the mark comes down to whether the
        // defaults have it set.
        report.Value(text::MatchPageSize, differs != initial.flags.has(PageFlag::OutputSizeDiffers));
        return;
    }
    // This is a copy, so clearing the code below leaves the default record untouched. When the
    // defaults have no output size of their own, code 0 makes any other current code count as
    // changed. The extent is kept, so the size lines are still compared with the default record's
    // output extent.
    PaperDescriptor compared = initial.outputPaper;
    if (!initial.flags.has(PageFlag::OutputSizeDiffers)) compared.form = PaperCode{0};
    WriteSizeLines(report, text::ReportOutputSize, current.outputPaper, compared);
}

void WriteCopies(ReportBuilder& report) {
    if (!report.IsFunctionShown(SdkFunctionId{0x100414})) return;  // the copies
    report.Name(text::ReportCopies);
    // The count is printed straight from the device mode's dmCopies, without a range check.
    report.Value(report.Format(text::ReportCopiesCount, {std::to_wstring(report.current().dm.dmCopies)}),
                 report.current().dm.dmCopies != report.defaults().dm.dmCopies);
}

// Portrait alone has a row. Every other value of dmOrientation takes the text given as otherwise
// in the row below, which is landscape.
constexpr ReportValueName kOrientations[] = {{DMORIENT_PORTRAIT, text::ReportPortrait}};

constexpr ReportRow kOrientation{
    .label = text::ReportOrientation,
    .field = REPORT_FIELD(dm.dmOrientation),
    .names = kOrientations,
    .otherwise = text::ReportLandscape,
};

/// Several pages on a sheet: N-up, or a booklet with several pages on each of its pages.
bool IsMultiplePages(const WorkingSettingsRecord& record) {
    // The booklet's MultiplePages flag counts only while the layout is Booklet. Left set under
    // another layout, it does not turn that layout into several pages.
    return record.page.layout == PageLayout::MultiplePages ||
           (record.page.layout == PageLayout::Booklet && record.layout.booklet.flags.has(BookletFlag::MultiplePages));
}

// The order of the branches matters: a booklet with several pages on each page must be caught by
// the first test, because the later test for layouts up to Booklet would show it as one page per
// sheet.
void WriteBasicPageLayout(ReportBuilder& report) {
    if (!report.IsFunctionShown(SdkFunctionId::PageLayout)) return;
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const PageLayout layout = current.page.layout;
    const PageLayout initialLayout = initial.page.layout;
    // This is the stored choice and not the number of pages: choice 0 means two pages to a sheet.
    // The name table turns it into text.
    const auto pages = static_cast<int32_t>(current.layout.pagesPerSheet);
    report.Name(text::ReportPageLayout);
    if (IsMultiplePages(current)) {
        // Two pages to a sheet is the first choice of both kinds, so there the kind itself tells the change.
        const auto bookletPages = [](const WorkingSettingsRecord& r) {
            return r.layout.booklet.flags.has(BookletFlag::MultiplePages);
        };
        const bool kindChanged = (layout == PageLayout::MultiplePages && initialLayout != PageLayout::MultiplePages) ||
                                 (bookletPages(current) && !bookletPages(initial));
        // If the defaults print single pages but also hold choice 0, switching to N-up with choice
        // 0 changes no number, and kindChanged supplies the mark. For any other choice the mark
        // depends on the stored choice alone.
        const bool bold = current.layout.pagesPerSheet != initial.layout.pagesPerSheet || (pages == 0 && kindChanged);
        report.Value(FindValueName(GetPagesPerSheetNameTable(), pages, text::ReportOther), bold);
    } else if (layout == PageLayout::Poster) {
        // The poster size is marked both when the layout itself is new and when a poster of
        // another size was the default. A size without a row in the table shows as "Other".
        report.Value(
            FindValueName(GetPosterSizeNameTable(), static_cast<int32_t>(current.layout.posterSize), text::ReportOther),
            initialLayout != layout || current.layout.posterSize != initial.layout.posterSize);
    } else if (layout <= PageLayout::Booklet) {
        // A booklet without the MultiplePages flag ends up here too. The line is marked when the
        // defaults put several pages on a sheet or use a layout from MultiplePages upwards.
        report.Value(text::OnePagePerSheet, IsMultiplePages(initial) || initialLayout >= PageLayout::MultiplePages);
    } else {
        // Layout values that none of the tests above catch still get a value, so the label is not
        // left without one.
        report.Value(text::OnePagePerSheet, current.layout.pagesPerSheet != initial.layout.pagesPerSheet ||
                                                initialLayout == PageLayout::Poster);
    }
}

void WriteScaling(ReportBuilder& report) {
    if (!report.IsFunctionShown(SdkFunctionId::ScalingRatio)) return;
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    // This relies on the order of the PageLayout enumerators: layouts from MultiplePages upwards
    // get no scaling lines. It has to return before the label is written.
    if (current.page.layout >= PageLayout::MultiplePages) return;
    const bool scaled = current.page.layout == PageLayout::Scaled;
    report.Name(text::ReportScaling);
    report.OnOff(scaled, initial.page.layout == PageLayout::Scaled);
    // The percentage is written even when scaling is off, and it carries its own mark, so a
    // changed ratio shows up although the switch did not change.
    report.Continuation(report.Format(text::ReportPercent, {std::to_wstring(current.layout.scaling)}),
                        current.layout.scaling != initial.layout.scaling);
}

// The row hangs on the same function as the scaling lines, and its layout test likewise depends on
// the order of the enumerators.
constexpr ReportRow kCenterOnPaper{
    .when =
        [](const ReportBuilder& report) {
            return report.IsFunctionShown(SdkFunctionId::ScalingRatio) &&
                   report.current().page.layout <= PageLayout::Booklet;
        },
    .label = text::ReportCenterOnPaper,
    .field = REPORT_FLAG(page.flags, PageFlag::CenterOnPaper),
    .names = kReportOnOff,
};

// Only the weights FW_NORMAL (400) and FW_BOLD (700) have names. Any other weight, such as 600,
// returns None whatever the italic flag says, and each caller decides what to do about it.
StringId GetFontStyleStringId(const FontSettings& font) {
    if (font.weight == FW_NORMAL) return font.italic ? text::ItalicStyle : text::RegularStyle;
    if (font.weight == FW_BOLD) return font.italic ? text::BoldItalicStyle : text::BoldStyle;
    return StringId::None;
}

// Callers compare the names returned here and not the colour values. Two different colours without
// a name are both "Other" and so count as unchanged.
StringId GetColorStringId(COLORREF color) {
    const StringId name = GetTextColorName(color);
    return name == StringId::None ? text::ReportOther : name;
}

// Each line is compared with the default watermark's field, whether or not the defaults print a
// watermark at all.
void WriteStampDetails(ReportBuilder& report) {
    const StampSettings& current = report.current().stamp;
    const StampSettings& initial = report.defaults().stamp;
    const std::wstring_view name = FieldText(current.name);
    report.Name(text::ReportStampName, ReportIndent::One);
    if (name.empty()) {
        // The current name is empty in this branch, so the line is marked exactly when the default
        // watermark has a name.
        report.Value(text::NamelessWatermark, name != FieldText(initial.name));
    } else {
        report.Value(name, name != FieldText(initial.name));
    }
    report.Name(text::ReportStampText, ReportIndent::One);
    report.Value(FieldText(current.text), FieldText(current.text) != FieldText(initial.text));
    report.Name(text::ReportFontName, ReportIndent::One);
    report.Value(FieldText(current.font.faceName),
                 FieldText(current.font.faceName) != FieldText(initial.font.faceName));
    // A weight without a style of its own is "Other", so that the line still ends.
    const StringId style = GetFontStyleStringId(current.font);
    report.Name(text::ReportFontStyle, ReportIndent::One);
    // The mark compares weight and italic themselves and not the style's name. A change from
    // weight 500 to 600 is therefore marked, although both show as "Other".
    report.Value(style == StringId::None ? text::ReportOther : style,
                 current.font.weight != initial.font.weight || current.font.italic != initial.font.italic);
    report.Name(text::ReportFontSize, ReportIndent::One);
    report.Value(report.Format(text::ReportPoints, {std::to_wstring(current.font.height)}),
                 current.font.height != initial.font.height);
    report.Name(text::ReportFontColor, ReportIndent::One);
    report.Value(GetColorStringId(current.color), GetColorStringId(current.color) != GetColorStringId(initial.color));

    const auto coordinate = [&report](StringId axis, int32_t value) {
        return report.Text(axis) + report.Format(text::ReportCoordinate, {std::to_wstring(value)});
    };
    report.Name(text::ReportStampPosition, ReportIndent::One);
    // The two coordinates are marked separately: x stands beside the label and y on a continuation
    // line below it.
    report.Value(coordinate(text::ReportStampX, current.position.x), current.position.x != initial.position.x);
    report.Continuation(coordinate(text::ReportStampY, current.position.y), current.position.y != initial.position.y);

    // A watermark at one of the two diagonals says so in its name.
    const bool freeAngle = current.flags.has(StampFlag::FreeAngle);
    report.Name(
        report.Text(text::ReportStampAngle) + (freeAngle ? std::wstring() : report.Text(text::ReportPresetAngle)),
        ReportIndent::One);
    // The flags are tested in a fixed order, so a word with several of them is shown by the first
    // that matches: up, then down, then the free angle.
    if (current.flags.has(StampFlag::DiagonalUp)) {
        report.Value(text::ReportDiagonalUp, !initial.flags.has(StampFlag::DiagonalUp));
    } else if (current.flags.has(StampFlag::DiagonalDown)) {
        report.Value(text::ReportDiagonalDown, !initial.flags.has(StampFlag::DiagonalDown));
    } else if (current.flags.has(StampFlag::FreeAngle)) {
        // The angle is kept counter-clockwise from -3600 in 0.1 degree; the page shows it in whole degrees.
        const int32_t degrees = current.angle == 0 ? 0 : (-3600 - current.angle) / 10;
        report.Value(
            report.Text(text::ReportFreeAngle) + report.Format(text::ReportDegrees, {std::to_wstring(degrees)}),
            current.angle != initial.angle || !initial.flags.has(StampFlag::FreeAngle));
    } else {
        // A watermark of none of the three kinds has no angle to name.
        report.Line(std::wstring_view());
    }

    // Framed is tested first, so RoundFrame without Framed still reads as no frame. As the
    // resulting names are compared, a change of RoundFrame on an unframed watermark is not marked.
    const auto frame = [](const StampSettings& stamp) {
        if (!stamp.flags.has(StampFlag::Framed)) return text::ReportNoFrame;
        return stamp.flags.has(StampFlag::RoundFrame) ? text::ReportRoundFrame : text::ReportSquareFrame;
    };
    report.Name(text::ReportStampFrame, ReportIndent::One);
    report.Value(frame(current), frame(current) != frame(initial));
    const auto layer = [](const StampSettings& stamp) {
        return stamp.flags.has(StampFlag::Transparent) ? text::ReportStampOnTop : text::ReportStampBehind;
    };
    report.Name(text::ReportStampLayer, ReportIndent::One);
    report.Value(layer(current), layer(current) != layer(initial));
    report.Name(text::ReportFirstPageOnly, ReportIndent::One);
    report.OnOff(current.flags.has(StampFlag::FirstPageOnly), initial.flags.has(StampFlag::FirstPageOnly));
}

// The details follow only while the current watermark is on. For one that is switched off,
// differences in its text, font or position do not appear in the report.
void WriteStamp(ReportBuilder& report) {
    if (!report.IsFunctionShown(SdkFunctionId::Stamp)) return;
    const bool on = report.current().stamp.flags.has(StampFlag::On);
    report.Name(text::ReportStamp);
    report.Value(on ? text::ReportStampPrinted : text::ReportStampNone,
                 on != report.defaults().stamp.flags.has(StampFlag::On));
    if (on) WriteStampDetails(report);
}

/// What a position word shows when it is printed.
constexpr ReportValueName kPlaces[] = {
    {0x1, text::PlaceTopLeft},    {0x2, text::PlaceTopCentre},     {0x4, text::PlaceTopRight},
    {0x8, text::PlaceBottomLeft}, {0x10, text::PlaceBottomCentre}, {0x20, text::PlaceBottomRight},
};

using Place = Flags<AnnotationPlace>;

bool IsPrinted(Place place) {
    return place.has(AnnotationPlace::Printed);
}

/// The first of the six positions that the word has, tested from the top left.
StringId GetStampPositionStringId(Place place) {
    // The table's order settles a word with several positions: 0x2 and 0x10 together give the top
    // centre. Bits outside the six, such as Printed, do not disturb the test.
    for (const ReportValueName& row : kPlaces) {
        if ((place.word() & static_cast<uint32_t>(row.value)) != 0) return row.text;
    }
    return StringId::None;
}

/// The position of a word that names exactly one; any other word is shown as not printed.
StringId GetExactPositionStringId(Place place) {
    // Once Printed is masked off, the rest must equal one row exactly. 0x2 gives the top centre,
    // while 0x3 names two positions, matches no row and shows as not printed.
    const uint32_t position = place.word() & ~static_cast<uint32_t>(AnnotationPlace::Printed);
    return FindValueName(kPlaces, static_cast<int32_t>(position), text::NotPrinted);
}

/// A word that is printed differs from one that is not, and from one printed elsewhere.
bool PlaceDiffers(Place current, Place initial) {
    if (IsPrinted(current) != IsPrinted(initial)) return true;
    // Where neither text is printed, a different stored position is not a change. Where both are,
    // the whole words are compared, so a differing bit outside the six positions counts as well.
    return IsPrinted(current) && current != initial;
}

/// How a position line names what it shows: `off` for a text that is not printed, `name` for its position.
struct PlaceNames {
    StringId off = text::NotPrinted;
    // Called only for a word whose Printed flag is set; the off text covers the rest. It may
    // return None, which the line writer replaces.
    StringId (*name)(Place) = GetStampPositionStringId;
};

/// The date and the page number are switched off rather than not printed.
constexpr PlaceNames kSwitchedPlace{.off = text::Off};
/// The document and computer names keep one position each, and any other word shows as not printed.
constexpr PlaceNames kExactPlace{.name = GetExactPositionStringId};

/// One position line; true when it is bold.
bool WriteMarkedPlaceLine(const ReportBuilder& report, StringId label, Place current, bool bold,
                          PlaceNames names = {}) {
    report.Name(label, ReportIndent::One);
    // The Printed flag alone chooses between the two names, so a position stored in an unprinted
    // word is not shown.
    const StringId place = IsPrinted(current) ? names.name(current) : names.off;
    // A printed word without a position still gets a value.
    report.Value(place == StringId::None ? text::NotPrinted : place, bold);
    // The mark is handed back so that the group can gather it for its heading.
    return bold;
}

bool WritePlaceLine(const ReportBuilder& report, StringId label, Place current, Place initial, PlaceNames names = {}) {
    return WriteMarkedPlaceLine(report, label, current, PlaceDiffers(current, initial), names);
}

const AnnotationSettings& Annotations(const WorkingSettingsRecord& record) {
    return record.layout.annotations;
}

// The values start at 1. Zero or a number above 11 has no row, and WriteEdgingLine then shows it
// as no edging.
constexpr ReportValueName kEdgings[] = {
    {1, text::NoEdging},      {2, text::SolidEdging},      {3, text::DashedEdging},  {4, text::DottedEdging},
    {5, text::DashDotEdging}, {6, text::DashDotDotEdging}, {7, text::ShadedEdging},  {8, text::RoundedEdging},
    {9, text::DoubleEdging},  {10, text::CropMarkEdging},  {11, text::CornerEdging},
};

bool WriteEdgingLine(const ReportBuilder& report) {
    // A hidden function writes nothing and returns false, so it cannot mark the heading over a
    // line that is not there.
    if (!report.IsFunctionShown(SdkFunctionId::Edging)) return false;
    const auto name = [](const WorkingSettingsRecord& record) {
        return FindValueName(kEdgings, static_cast<int32_t>(Annotations(record).edging));
    };
    const StringId current = name(report.current());
    const bool bold = current != name(report.defaults());
    report.Name(text::ReportEdging, ReportIndent::One);
    report.Value(current == StringId::None ? text::NoEdging : current, bold);
    return bold;
}

bool AnyPrinted(const WorkingSettingsRecord& record) {
    const AnnotationSettings& texts = Annotations(record);
    const PdlLayoutSettings& pdl = record.pdl.layout;
    // The document and computer names are judged by their remaining bits once 0x1000 is masked
    // off, whereas the date, user name and page number are judged by their Printed flag.
    const auto positioned = [](Place place) { return (place.word() & ~uint32_t{0x1000}) != 0; };
    return IsPrinted(texts.datePlace) || IsPrinted(texts.userNamePlace) || IsPrinted(texts.pageNumberPlace) ||
           positioned(pdl.documentNamePlace) || positioned(pdl.computerNamePlace);
}

/// The font of the printed texts. These lines mark themselves, but not the section's title.
bool WriteFontLines(const ReportBuilder& report) {
    // The font matters only if some text uses it. Without one, nothing is written and the heading
    // gets no mark from here.
    if (!AnyPrinted(report.current())) return false;
    const AnnotationSettings& current = Annotations(report.current());
    const AnnotationSettings& initial = Annotations(report.defaults());
    bool any = false;
    // The mark is appended to the text by hand because these values go through Line, which takes
    // no bold argument here. The lambda also collects in any whether some line was marked.
    const auto line = [&](StringId label, const std::wstring& value, bool bold) {
        any = any || bold;
        report.Name(label, ReportIndent::One);
        report.Line(bold ? value + kBoldMark : value);
    };
    const std::wstring_view face = FieldText(current.font.faceName);
    line(text::ReportFontName, std::wstring(face), face != FieldText(initial.font.faceName));
    // The style line is dropped if either the current or the default style has no name. Unlike the
    // watermark's style, a weight of 600 on either side gives neither an "Other" nor a mark.
    if (const StringId style = GetFontStyleStringId(current.font);
        style != StringId::None && GetFontStyleStringId(initial.font) != StringId::None) {
        line(text::ReportFontStyle, report.Text(style), style != GetFontStyleStringId(initial.font));
    }
    line(text::ReportFontSize, report.Format(text::ReportPoints, {std::to_wstring(current.font.height)}),
         current.font.height != initial.font.height);
    line(text::ReportFontColor, report.Text(GetColorStringId(current.color)),
         GetColorStringId(current.color) != GetColorStringId(initial.color));
    return any;
}

/// A switch below the place line, only while the place is printed.
void WritePlaceOption(const ReportBuilder& report, StringId label, Place place, PdlLayoutFlag flag) {
    // The option itself returns nothing, so its own mark does not reach the group's heading.
    if (!IsPrinted(place)) return;
    report.Name(label, ReportIndent::One);
    report.OnOff(report.current().pdl.layout.flags.has(flag), report.defaults().pdl.layout.flags.has(flag));
}

/// The printed texts below one heading, bold when any of them is.
void WritePrintPositionGroup(ReportBuilder& report) {
    // Each line is written apart, so that the heading above them knows whether any is bold.
    constexpr size_t kLineCapacity = 512;
    // One buffer for each part lets the parts be written before the heading and copied below it
    // afterwards.
    ReportText edging(kLineCapacity), date(kLineCapacity), user(kLineCapacity), page(kLineCapacity);
    ReportText document(kLineCapacity), computer(kLineCapacity), font(kLineCapacity);
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    // The results are gathered with |= and not with ||, because every call also writes its line. A
    // short-circuit would leave out the lines after the first bold one.
    bool bold = WriteEdgingLine(report.Into(edging));
    if (report.IsFunctionShown(SdkFunctionId::PrintDatePosition)) {
        bold |= WritePlaceLine(report.Into(date), text::ReportPrintDate, Annotations(current).datePlace,
                               Annotations(initial).datePlace, kSwitchedPlace);
    }
    // Only whether the user name is printed counts for its mark.
    bold |= WriteMarkedPlaceLine(
        report.Into(user), text::ReportPrintUserName, Annotations(current).userNamePlace,
        IsPrinted(Annotations(current).userNamePlace) != IsPrinted(Annotations(initial).userNamePlace));
    // When the function is hidden the buffer stays empty, and appending it later adds nothing.
    if (report.IsFunctionShown(SdkFunctionId::PrintPagePosition)) {
        bold |= WritePlaceLine(report.Into(page), text::ReportPrintPageNumber, Annotations(current).pageNumberPlace,
                               Annotations(initial).pageNumberPlace, kSwitchedPlace);
    }
    bold |= WritePlaceLine(report.Into(document), text::ReportPrintDocumentName, current.pdl.layout.documentNamePlace,
                           initial.pdl.layout.documentNamePlace, kExactPlace);
    bold |= WritePlaceLine(report.Into(computer), text::ReportPrintComputerName, current.pdl.layout.computerNamePlace,
                           initial.pdl.layout.computerNamePlace, kExactPlace);
    // This has to run before the heading is written, since a changed font marks the heading too.
    bold |= WriteFontLines(report.Into(font));

    // From here on the order of the calls is the order on the page. The heading could not be
    // written earlier, as its mark needs the result of every buffered part.
    report.Heading(text::ReportPrintedTexts, bold);
    report.text().Append(edging.str());
    report.text().Append(date.str());
    // Written straight into the report between two buffers, which puts the time switch directly
    // below the date line.
    WritePlaceOption(report, text::ReportPrintTime, Annotations(current).datePlace, PdlLayoutFlag::PrintTime);
    report.text().Append(user.str());
    report.text().Append(page.str());
    WritePlaceOption(report, text::ReportPageNumberOnBackSide, Annotations(current).pageNumberPlace,
                     PdlLayoutFlag::PageNumberOnBackSide);
    report.text().Append(document.str());
    report.text().Append(computer.str());
    report.text().Append(font.str());
}

}  // namespace

void WritePosterOption(ReportBuilder& report) {
    // The borders matter for a poster only. The comparison reads the default flag even if the
    // defaults use another layout.
    if (report.current().page.layout != PageLayout::Poster) return;
    report.Name(text::ReportPosterBorders);
    report.OnOff(report.current().page.flags.has(PageFlag::PosterBorders),
                 report.defaults().page.flags.has(PageFlag::PosterBorders));
}

// The calls run in the order in which the lines appear, so moving one moves its lines in the
// report.
void WritePageSetupSection(ReportBuilder& report) {
    WritePaperSize(report);
    WriteOutputSize(report);
    WriteCopies(report);
    WriteRow(report, kOrientation);
    // With this feature WritePageLayout replaces the basic layout line, and the page order is
    // requested for every layout and not just for N-up.
    if (report.has(FeatureId::DeviceBookletWithNup)) {
        WritePageLayout(report);
        WritePageOrder(report);
    } else {
        WriteBasicPageLayout(report);
        // Without the device's booklet, only N-up pages have an order.
        if (report.current().page.layout == PageLayout::MultiplePages) WritePageOrder(report);
    }
    WriteOneInOnePriority(report);
    WritePosterDetails(report);
    WriteScaling(report);
    WriteRow(report, kCenterOnPaper);
    WriteStamp(report);
    if (report.device().category != DeviceCategory::Default) WriteLayoutFlagBit7(report);
    // For a GenericCompatible device the section ends above. The dash rules stay inside the
    // condition, so that they do not appear without the printed texts they enclose.
    if (!report.has(FeatureId::GenericCompatible)) {
        WriteDashRule(report);
        WritePrintPositionGroup(report);
        WriteDashRule(report);
        WriteOverlay(report);
    }
}

}  // namespace velmo
