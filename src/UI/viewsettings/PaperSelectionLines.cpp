// How paper is chosen for the pages of a job, by source or by type, and the paper of each group of pages.

#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "context/DriverContext.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/media/JobMedia.h"
#include "device/media/MediaNames.h"
#include "device/source/PaperSourceTable.h"
#include "ids/CommonChoices.h"
#include "ids/FinishingDialogs.h"
#include "ids/PaperSource.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

PaperSelection SelectionOf(const WorkingSettingsRecord& record) {
    return record.source.selection;
}

// The flag says how paper is chosen: set means by paper type, clear means by paper source. The
// writers below read it from the current and the default record, so that a changed method can be
// marked.
bool ByPaperType(const WorkingSettingsRecord& record) {
    return record.pdl.paper.flags.has(PaperFlag::ByPaperType);
}

/// The source of a group of pages, named by its label.
PaperSource GroupSource(const WorkingSettingsRecord& record, StringId label) {
    // The cover shares the first page's source, so AddCover needs no field of its own. Labels
    // without a branch here, such as ReportOtherPages and ReportPaperSource, end at the job's
    // default source.
    const SourceSettings& source = record.source;
    if (label == text::ReportFirstPage || label == text::ReportCoverPage) return source.firstPage;
    if (label == text::ReportSecondPage) return source.secondPage;
    if (label == text::ReportLastPage) return source.lastPage;
    if (label == text::ReportTransparencies) return source.interleafSource;
    if (label == text::ReportInterleaves) return source.filmSource;
    return record.defaultSource();
}

/// The medium of a group of pages, named by its label.
MediaChoice GroupMedium(const WorkingSettingsRecord& record, StringId label) {
    // The branches mirror those of GroupSource, and the two must stay in step: a label known to
    // one alone would end at the job's own medium or source in the other. ReportOtherPages and
    // ReportPaperType end at jobMedia.
    const PdlPaperSettings& paper = record.pdl.paper;
    if (label == text::ReportFirstPage || label == text::ReportCoverPage) return paper.firstPageMedia;
    if (label == text::ReportSecondPage) return paper.secondPageMedia;
    if (label == text::ReportLastPage) return paper.lastPageMedia;
    if (label == text::ReportTransparencies) return paper.interleafPaper;
    if (label == text::ReportInterleaves) return paper.filmMedia;
    return paper.jobMedia;
}

/// The groups of pages of a selection; none for all pages alike and for inserted sheets.
std::span<const StringId> GroupsOf(PaperSelection selection) {
    // The returned span points into these arrays, so they must be static; a local array would be
    // gone once the function returns. Their order is the order of the lines in the report.
    static constexpr StringId kFirstAndLast[] = {text::ReportFirstPage, text::ReportOtherPages, text::ReportLastPage};
    static constexpr StringId kFirstSecondAndLast[] = {text::ReportFirstPage, text::ReportSecondPage,
                                                       text::ReportOtherPages, text::ReportLastPage};
    static constexpr StringId kCover[] = {text::ReportCoverPage, text::ReportOtherPages};
    switch (selection) {
    case PaperSelection::FirstAndLast: return kFirstAndLast;
    case PaperSelection::FirstSecondAndLast: return kFirstSecondAndLast;
    case PaperSelection::AddCover: return kCover;
    // Transparency also ends here, because its lines depend on what the device offers; the two
    // selection writers below handle it themselves.
    default: return {};
    }
}

StringId GetSelectionStringId(PaperSelection selection) {
    // Without a default branch, compilers that check switches over enums can report a selection
    // added later. A stored value outside the enum leaves the switch and reads as ReportOther.
    switch (selection) {
    case PaperSelection::AllPages: return text::ReportAllPagesAlike;
    case PaperSelection::FirstAndLast: return text::ReportFirstAndLast;
    case PaperSelection::FirstSecondAndLast: return text::ReportFirstSecondAndLast;
    case PaperSelection::Transparency: return text::ReportTransparencySelection;
    case PaperSelection::AddCover: return text::ReportAddCover;
    case PaperSelection::InsertSheets: return text::SelectionInsertSheets;
    }
    return text::ReportOther;
}

void WriteSourceLine(ReportBuilder& report, StringId label) {
    report.Name(label);
    // Both records are read through the same label, so the mark compares like with like. The casts
    // match WritePaperSourceValue, which also serves the dmDefaultSource field.
    WritePaperSourceValue(report, static_cast<int16_t>(GroupSource(report.current(), label)),
                          static_cast<int16_t>(GroupSource(report.defaults(), label)));
}

// The default medium comes from the caller, since for some lines it is a substitute and not the
// stored default. The mark compares display texts: two media that read the same are not marked,
// and alsoBold lets the caller add a difference that the text may not show.
void WriteMediumLine(ReportBuilder& report, StringId label, MediaChoice initial, bool alsoBold = false) {
    const std::wstring current = GetMediaDisplayText(report.context(), GroupMedium(report.current(), label));
    report.Name(label);
    report.Value(current, alsoBold || current != GetMediaDisplayText(report.context(), initial));
}

/// "Select by: source" or "by paper type", where the device lets the user choose.
void WriteMethodLine(ReportBuilder& report, bool byType) {
    // On a device without this feature the line is left to WritePaperSelection, which writes the
    // same label under its own condition; that way it appears at most once.
    if (!report.has(FeatureId::SelectPaperType)) return;
    report.Name(text::ReportSelectBy);
    report.Value(byType ? text::CoverByType : text::CoverBySource,
                 ByPaperType(report.current()) != ByPaperType(report.defaults()));
}

/// The selection's value, on the line of "Paper selection" or, where the pages name no source, on its own.
void WriteSelectionValue(ReportBuilder& report) {
    const bool bold = SelectionOf(report.current()) != SelectionOf(report.defaults());
    report.Value(GetSelectionStringId(SelectionOf(report.current())), bold);
}

void WriteInterleafSwitch(ReportBuilder& report) {
    report.Name(text::ReportPrintOnInterleaves);
    report.OnOff(report.current().source.flags.has(SourceFlag::PrintOnInterleaf),
                 report.defaults().source.flags.has(SourceFlag::PrintOnInterleaf));
}

// The result has three shapes. All pages alike give the selection and one source; Transparency
// gives up to two source lines and the interleaf switch; the rest give one line per group.
// FirstAndLast, for example, writes the selection, the method, then the first, other and last
// pages.
void WritePaperSelectionBySource(ReportBuilder& report) {
    const PaperSelection selection = SelectionOf(report.current());
    const bool plainNames = report.has(FeatureId::PaperSourceNs);
    if (selection == PaperSelection::AllPages) {
        // With PaperSourceNs and all pages alike nothing is written here, neither selection nor
        // source.
        if (plainNames) return;
        report.Name(text::ReportPaperChoice);
        WriteSelectionValue(report);
        WriteSourceLine(report, text::ReportPaperSource);
        return;
    }
    if (!plainNames) report.Name(text::ReportPaperChoice);
    WriteSelectionValue(report);
    WriteMethodLine(report, false);
    if (selection == PaperSelection::Transparency) {
        WriteSourceLine(report, text::ReportTransparencies);
        // A count of zero reads as false and drops the source line of the interleaves; the switch
        // below is written all the same.
        if (CountUsablePaperSources(report.device())) WriteSourceLine(report, text::ReportInterleaves);
        WriteInterleafSwitch(report);
        return;
    }
    for (const StringId group : GroupsOf(selection)) WriteSourceLine(report, group);
}

/// The medium that the other pages fall back to where the device chooses by paper type.
MediaChoice FallbackMedium(const ReportBuilder& report) {
    // Starts from the default job medium and keeps it if the device has it enabled. Otherwise the
    // first enabled medium of the library takes its place; if there is none, the default stays.
    // The result is used for the comparison and is not shown.
    MediaChoice medium = report.defaults().pdl.paper.jobMedia;
    if (!report.device().enabledMedia.has(medium.media)) {
        const MediaId first = GetFirstEnabledLibraryMedia(report.context().driverData(), report.device().enabledMedia);
        if (first != MediaId::None) medium.media = first;
    }
    // The brand is set to 0 whatever the default holds, so the comparison rests on the medium.
    return {BrandId{0}, medium.media};
}

void WritePaperSelectionByMedia(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const PaperSelection selection = SelectionOf(current);
    const bool selectsType = report.has(FeatureId::SelectPaperType);
    const bool plainNames = report.has(FeatureId::PaperSourceNs);
    // For all pages alike on such a device, WritePaperSelection has already called the by-source
    // writer, which deals with the selection; writing it here again would double the line.
    const bool alreadyNamed = selectsType && selection == PaperSelection::AllPages;
    // As by source: where the pages name no source, all pages alike have no selection line at all, and any other
    // selection stands on a line of its own.
    if (!alreadyNamed && !plainNames) report.Name(text::ReportPaperChoice);
    if (!alreadyNamed && !(plainNames && selection == PaperSelection::AllPages)) WriteSelectionValue(report);
    // All pages alike have no method line, and inserted sheets get theirs in the switch below.
    if (selection != PaperSelection::AllPages && selection != PaperSelection::InsertSheets) {
        WriteMethodLine(report, true);
    }
    switch (selection) {
    case PaperSelection::AllPages: {
        MediaChoice compared = initial.pdl.paper.jobMedia;
        // On these devices a default of PrinterDefault is compared as medium 2, so a job set to
        // medium 2 does not count as a changed medium.
        if (plainNames && !selectsType && compared.media == MediaId::PrinterDefault) compared.media = MediaId{2};
        // A change of brand marks the line even where both texts read the same.
        WriteMediumLine(report, text::ReportPaperType, compared,
                        current.pdl.paper.jobMedia.brand != initial.pdl.paper.jobMedia.brand);
        return;
    }
    case PaperSelection::Transparency:
        WriteMediumLine(report, text::ReportTransparencies, GroupMedium(initial, text::ReportTransparencies));
        // The interleaves' medium needs the library feature, whereas the switch after it is
        // written either way.
        if (report.has(FeatureId::MfpMediaLibrary)) {
            WriteMediumLine(report, text::ReportInterleaves, GroupMedium(initial, text::ReportInterleaves));
        }
        WriteInterleafSwitch(report);
        return;
    case PaperSelection::InsertSheets:
        if (selectsType) WriteMethodLine(report, true);
        return;
    default: break;
    }
    for (const StringId group : GroupsOf(selection)) {
        // Only the other pages, and only where the user can select the type, are compared with
        // FallbackMedium. First, second, last and cover pages are compared with their stored
        // defaults.
        const bool fallback = group == text::ReportOtherPages && selectsType;
        WriteMediumLine(report, group, fallback ? FallbackMedium(report) : GroupMedium(initial, group));
    }
}

/// The paper type of each group of pages, by the media library's names or by the device's media.
void WritePaperTypeLines(ReportBuilder& report, bool byName) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const PaperSelection selection = SelectionOf(current);
    // Returns before the label is written, so this selection adds no line here; WritePaperType
    // does the same on its own path.
    if (selection == PaperSelection::Transparency) return;
    // StringId::None stands for the job as a whole, the other ids for a group of pages.
    const auto medium = [&](const WorkingSettingsRecord& record, StringId group) {
        return group == StringId::None ? record.pdl.paper.jobMedia : GroupMedium(record, group);
    };
    // With byName the display text is made from the whole MediaChoice, otherwise the library name
    // from the medium without its brand. The name of this lambda does not hide the namespace text,
    // because lookup before :: skips variables.
    const auto text = [&](const WorkingSettingsRecord& record, StringId group) {
        return byName ? GetMediaDisplayText(report.context(), medium(record, group))
                      : GetMediaLibraryName(report, medium(record, group).media);
    };
    report.Name(text::ReportPaperType);
    if (selection == PaperSelection::AllPages) {
        const bool brand = byName && current.pdl.paper.jobMedia.brand != initial.pdl.paper.jobMedia.brand;
        if (byName) {
            report.Value(text(current, StringId::None),
                         brand || text(current, StringId::None) != text(initial, StringId::None));
        } else {
            // Without byName the job's paper comes from the source settings and not from jobMedia,
            // and the mark compares the stored media numbers.
            report.Value(GetMediaLibraryName(report, current.source.media()),
                         current.source.mediaNumber != initial.source.mediaNumber);
        }
        return;
    }
    if (selection == PaperSelection::InsertSheets) {
        // Inserted sheets have no groups, so the line repeats the selection and is marked when the
        // default was another one.
        report.Value(text::SelectionInsertSheets, SelectionOf(initial) != PaperSelection::InsertSheets);
        return;
    }
    const std::span<const StringId> groups = GroupsOf(selection);
    if (groups.empty()) return;
    // The line of the label stands above the group lines but is marked if one of them is, which is
    // known only after the loop. The group lines are therefore collected in a separate text and
    // appended afterwards.
    ReportText lines(kSectionCapacity);
    const ReportBuilder below = report.Into(lines);
    bool any = false;
    for (const StringId group : groups) {
        const bool bold = byName ? text(current, group) != text(initial, group)
                                 : medium(current, group).media != medium(initial, group).media;
        any = any || bold;
        below.Name(group, ReportIndent::One);
        below.Value(text(current, group), bold);
    }
    // The value is empty and carries the mark alone: with three groups of which only the last page
    // differs, this line and the last page's line are bold.
    report.Value(std::wstring_view(), any);
    report.text().Append(lines.str());
}

}  // namespace

/// The name of a medium of the data file's media library; the last entry of that medium wins.
std::wstring GetMediaLibraryName(const ReportBuilder& report, MediaId media) {
    // PrinterDefault is answered before the search because it has a text of its own. A medium that
    // the library lacks gives an empty name.
    if (media == MediaId::PrinterDefault) return report.Text(text::MediaPrinterDefault);
    std::wstring name;
    for (const MediaEntry& entry : report.context().driverData().media.entries) {
        if (entry.value == media) {
            name = GetMediaDisplayName(report.context().resources(), report.device(), media, entry.name);
        }
    }
    return name;
}

void WritePaperSelection(ReportBuilder& report) {
    const bool byType = ByPaperType(report.current());
    if (report.has(FeatureId::SelectPaperType)) {
        // Here both writers run and share the work: by source deals with the selection and the
        // source, by media adds the paper type. With another selection the flag picks one of the
        // two.
        if (SelectionOf(report.current()) == PaperSelection::AllPages) {
            WritePaperSelectionBySource(report);
            WritePaperSelectionByMedia(report);
        } else if (byType) {
            WritePaperSelectionByMedia(report);
        } else {
            WritePaperSelectionBySource(report);
        }
        return;
    }
    // Devices without SelectPaperType get their method line here, since WriteMethodLine writes
    // nothing for them.
    if (report.IsShown(SettingId{3233}) && !report.has(FeatureId::PaperSourceNs)) {  // PaperSource$Method
        report.Name(text::ReportSelectBy);
        report.Value(byType ? text::CoverByType : text::CoverBySource, byType != ByPaperType(report.defaults()));
    }
    byType ? WritePaperSelectionByMedia(report) : WritePaperSelectionBySource(report);
}

void WritePaperType(ReportBuilder& report) {
    // Devices with a type per page list the groups; the others get a single line for the whole
    // job.
    if (report.has(FeatureId::SfpPaperTypePerPage)) {
        WritePaperTypeLines(report, report.has(FeatureId::SfpMediaLibrary));
        return;
    }
    if (SelectionOf(report.current()) == PaperSelection::Transparency) return;
    report.Name(text::ReportPaperType);
    // Without the library, the medium comes from the source settings and the mark from its number.
    // With it, both come from jobMedia, where a changed brand is enough for the mark.
    if (!report.has(FeatureId::SfpMediaLibrary)) {
        report.Value(GetMediaLibraryName(report, report.current().source.media()),
                     report.current().source.mediaNumber != report.defaults().source.mediaNumber);
        return;
    }
    const MediaChoice current = report.current().pdl.paper.jobMedia;
    const MediaChoice initial = report.defaults().pdl.paper.jobMedia;
    const std::wstring shown = GetMediaDisplayText(report.context(), current);
    report.Value(shown, current.brand != initial.brand || shown != GetMediaDisplayText(report.context(), initial));
}

}  // namespace velmo
