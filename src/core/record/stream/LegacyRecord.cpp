// Records of private version 1280 and below hold all settings in one group, under numbers of their own.

#include <algorithm>
#include <cstdlib>

#include "base/Text.h"
#include "core/CoreContext.h"
#include "core/record/DefaultRecord.h"
#include "core/record/stream/RecordFields.h"
#include "core/record/stream/RecordReaders.h"
#include "core/record/stream/SerializedHeader.h"
#include "core/record/stream/SettingsByteStream.h"

// Turns the private part of an old record into a working settings record. The tables map old tag
// numbers to places in a scratch LegacyValues that begins with the working record, so most fields
// are read straight into their final place and only retired ones land behind it.
// ConvertLegacyPrivatePart picks one of two tables by the stored version, has StreamReader fill
// the scratch, folds in the retired fields of the older kind, then copies the record out and
// relinks its papers. The caller's record stays untouched until the settings have been read
// without error.
#define AT(member) FIELD_PLACE(LegacyValues, member)

namespace velmo {
namespace {

using namespace field;
using enum WireType;

/// The working record, followed by the old fields that have no place in it.
struct LegacyValues {
    // Must stay the first member: kQuality uses kColorBlockPlace, an offset counted from the start
    // of a working record, which names the same bytes here only while the record lies at offset 0.
    WorkingSettingsRecord record;

    // Before version 1280
    uint32_t renderingOptions;
    // Like renderingOptions, this is read for both kinds of old record but used only by
    // FoldOldestFields, so in a 1280 record its value has no effect.
    uint32_t mailboxOptions;
    // The stream types it as a single byte, and only bit 0 is looked at.
    uint32_t stampFirstPageOnly;
    LOGFONTW stampFont;

    // Shared target of five fields without a successor, in kStamp, kFinishing and kSettings. Each
    // overwrites the one before, and nothing reads the result.
    uint32_t droppedNumber;
    wchar_t droppedFormName[32];
    // A block's length is the size of its place, so the 24 belongs to the old format and is not
    // free to change.
    std::byte droppedBlock[24];
};

// The form name is read only to get past it; RelinkPapers finds the form again by its code or
// measures.
constexpr FieldLayout kPagePaper[] = {
    Scalar(1, Int16, AT(record.page.paper.size)),
    Scalar(2, Int16, AT(record.page.paper.form)),
    Text(3, AT(droppedFormName)),
    Block(4, Size, AT(record.page.paper.extent)),
    Block(5, Rect, AT(record.page.paper.area)),
};

constexpr FieldLayout kOutputPaper[] = {
    Scalar(1, Int16, AT(record.page.outputPaper.size)),
    Scalar(2, Int16, AT(record.page.outputPaper.form)),
    Text(3, AT(droppedFormName)),
    Block(4, Size, AT(record.page.outputPaper.extent)),
    Block(5, Rect, AT(record.page.outputPaper.area)),
};

constexpr FieldLayout kBooklet[] = {
    Scalar(1, Dword, AT(record.layout.booklet.flags)),
    Scalar(2, Byte, AT(record.layout.booklet.sheetsPerSet)),
    Scalar(3, Byte, AT(record.layout.booklet.opening)),
    Scalar(4, Int16, AT(record.layout.booklet.gutter)),
};

constexpr FieldLayout kAnnotations[] = {
    Scalar(1, Byte, AT(record.layout.annotations.edging)),
    Scalar(2, Int16, AT(record.layout.annotations.datePlace)),
    Scalar(3, Int16, AT(record.layout.annotations.userNamePlace)),
    Scalar(4, Int16, AT(record.layout.annotations.pageNumberPlace)),
};

// The old group mixes what now lies in record.page and record.layout, so a number says nothing
// about where the field ends up.
constexpr FieldLayout kLayout[] = {
    Scalar(1, Dword, AT(record.page.flags)),
    Group(2, kPagePaper),
    Group(3, kOutputPaper),
    Scalar(4, Byte, AT(record.layout.customSizeUnit)),
    Scalar(5, Byte, AT(record.layout.bindingEdge)),
    Scalar(6, Byte, AT(record.layout.gutter)),
    Scalar(7, Byte, AT(record.page.deviceLayout)),
    Scalar(8, Byte, AT(record.page.layout)),
    Scalar(9, Int16, AT(record.layout.scaling)),
    Scalar(10, Byte, AT(record.layout.pagesPerSheet)),
    Scalar(11, Byte, AT(record.layout.pageOrder)),
    Scalar(12, Byte, AT(record.layout.posterSize)),
    Group(13, kBooklet),
    Group(14, kAnnotations),
    Scalar(15, Byte, AT(record.layout.jobDivision)),
};

constexpr FieldLayout kOverlay[] = {
    Scalar(1, Dword, AT(record.overlay.flags)),
    Scalar(2, Byte, AT(record.overlay.mode)),
    Scalar(3, Byte, AT(record.overlay.formStore)),
    Scalar(4, Byte, AT(record.overlay.formKind)),
    Scalar(5, Int16, AT(record.overlay.formNumber)),
    Text(6, AT(record.overlay.path)),
    Text(7, AT(record.overlay.comment)),
    Text(8, AT(record.overlay.formName)),
};

/// The font is the one field whose size differs between the old versions.
template <bool kHasLogFont>
constexpr FieldLayout kStamp[] = {
    Scalar(1, Dword, AT(record.stamp.flags)),
    Scalar(2, Byte, AT(stampFirstPageOnly)),
    Scalar(3, Byte, AT(droppedNumber)),
    Scalar(4, Byte, AT(droppedNumber)),
    Text(5, AT(record.stamp.name)),
    Text(6, AT(record.stamp.text)),
    Block(7, Nested, kHasLogFont ? AT(stampFont) : AT(record.stamp.font)),
    Scalar(8, Color, AT(record.stamp.color)),
    Block(9, Point, AT(record.stamp.position)),
    Scalar(10, Int16, AT(record.stamp.angle)),
};

constexpr FieldLayout kFinishing[] = {
    Scalar(1, Dword, AT(record.finishing.flags)),
    Scalar(2, Byte, AT(record.finishing.staplePosition)),
    Scalar(3, Byte, AT(droppedNumber)),
    Scalar(4, Byte, AT(record.finishing.punchEdge)),
    Scalar(5, Byte, AT(record.finishing.foldEdge)),
    Scalar(6, Byte, AT(droppedNumber)),
    Scalar(7, Byte, AT(record.finishing.binMode)),
    Scalar(8, Int16, AT(record.finishing.bin)),
};

constexpr FieldLayout kSource[] = {
    Scalar(1, Dword, AT(record.source.flags)),           Scalar(2, Byte, AT(record.source.selection)),
    Scalar(3, Int16, AT(record.source.firstPage)),       Scalar(4, Int16, AT(record.source.secondPage)),
    Scalar(5, Int16, AT(record.source.lastPage)),        Scalar(6, Int16, AT(record.source.filmSource)),
    Scalar(7, Int16, AT(record.source.interleafSource)), Text(8, AT(record.source.trayName)),
    Scalar(9, Byte, AT(record.source.mediaNumber)),
};

// One old group feeds both record.graphics and record.quality, so resolution and colour mode leave
// for a different struct than toner save and smoothing.
constexpr FieldLayout kQuality[] = {
    Scalar(1, Dword, AT(record.graphics.flags)),
    Scalar(2, Int16, AT(record.quality.objective)),
    Scalar(3, Byte, AT(record.graphics.colorMode)),
    Scalar(4, Int16, AT(record.graphics.resolution)),
    Scalar(5, Int16, AT(record.graphics.verticalResolution)),
    Scalar(6, Byte, AT(record.graphics.mode)),
    Scalar(7, Byte, AT(record.graphics.bitsPerPixel)),
    Scalar(8, Byte, AT(record.graphics.surfaceBitsPerPixel)),
    Scalar(9, Byte, AT(record.quality.tonerSave)),
    Scalar(10, Byte, AT(record.quality.halftoneOption)),
    Scalar(11, Byte, AT(record.quality.grayCompensation)),
    Scalar(12, Byte, AT(record.quality.colorDepth)),
    Block(13, ColorBlock, kColorBlockPlace),
    Block(14, Nested, AT(droppedBlock)),
    Scalar(15, Byte, AT(record.quality.smoothing)),
    Scalar(16, Byte, AT(record.quality.colorProcessing)),
    Scalar(17, Byte, AT(record.quality.imageLevel)),
};
static_assert(offsetof(LegacyValues, record) == 0, "places in the working record serve here too");

constexpr FieldLayout kRendering[] = {Scalar(1, Int16, AT(record.rendering.mode))};

// The document name is stored in ANSI only; ConvertLegacyPrivatePart fills the wide documentName
// from it at the end.
constexpr FieldLayout kMailbox[] = {
    Scalar(1, Dword, AT(mailboxOptions)),
    Scalar(2, Byte, AT(record.mailbox.number)),
    Text(3, AT(record.mailbox.ansiDocumentName)),
};

// The flag only passes through to kStamp; the two instances are alike in every other entry.
template <bool kHasLogFont>
constexpr FieldLayout kSettings[] = {
    Scalar(1, Dword, AT(record.job.flags)),
    Scalar(2, Dword, AT(renderingOptions)),
    Group(3, kLayout),
    Group(4, kOverlay),
    Group(5, kStamp<kHasLogFont>),
    Group(6, kFinishing),
    Group(7, kSource),
    Group(8, kQuality),
    Group(9, kRendering),
    Group(10, kMailbox),
    Text(11, AT(record.favorite.name)),
    Scalar(12, Int16, AT(record.job.operation)),
    Scalar(13, Byte, AT(droppedNumber)),
};

constexpr uint8_t kSettingsTag = 1;
// Numbers count anew in each group, so the path decides: 1, 3, 2, 1 leads through kSettings,
// kLayout and kPagePaper to record.page.paper.size.
constexpr FieldLayout kOldestSettings = Group(kSettingsTag, kSettings<true>);
constexpr FieldLayout kSettings1280 = Group(kSettingsTag, kSettings<false>);

/// Moves the low bits of `oldWord` into the run of neighbouring bits `bits`.
void MoveBits(uint32_t oldWord, Flags<JobFlag> bits, Flags<JobFlag>& flags) {
    // Cleared first, so that a 0 in the old word also switches a flag off.
    flags.Clear(bits);
    // The shift is the position of the lowest bit in the mask. With a mask of 0x30 it is 4: an old
    // 2 becomes 0x20, and an old 5 becomes 0x50, of which the mask keeps 0x10. The mask must not
    // be empty, or the shift would be the full 32 bits.
    flags.Set(Flags<JobFlag>::FromWord(oldWord << std::countr_zero(bits.word())) & bits);
}

/// Old drivers left in a text's field whatever followed its end; only the text is carried.
template <class Char, size_t kSize>
void KeepTextOnly(Char (&field)[kSize]) {
    // "AB", 0, "xy" becomes "AB" and three zeros. A field without a terminator is left as it is,
    // since the search then ends at its end.
    std::fill(std::ranges::find(field, Char{0}), std::end(field), Char{0});
}

/// Folds in the fields that version 1280 did away with.
void FoldOldestFields(LegacyValues& values) {
    WorkingSettingsRecord& record = values.record;
    // A braced list needs pointers of one type, so only arrays of the same length share a loop.
    for (auto* text : {&record.overlay.comment, &record.overlay.formName}) KeepTextOnly(*text);
    KeepTextOnly(record.overlay.path);
    KeepTextOnly(record.mailbox.ansiDocumentName);
    for (auto* text : {&record.stamp.name, &record.stamp.text, &record.favorite.name}) KeepTextOnly(*text);
    KeepTextOnly(record.source.trayName);

    MoveBits(values.renderingOptions, JobFlag::RenderingOptions, record.job.flags);
    // Old bit 0 goes to the lower of the two flags and old bit 1 to the higher, which holds only
    // while the two are neighbours.
    MoveBits(values.mailboxOptions, {JobFlag::MailboxOption, JobFlag::MailboxRegistersForm}, record.job.flags);
    record.stamp.flags.Assign(StampFlag::FirstPageOnly, (values.stampFirstPageOnly & 1) != 0);

    const LOGFONTW& font = values.stampFont;
    record.stamp.font = {font.lfHeight, font.lfEscapement, font.lfWeight, font.lfItalic, {}};
    // Has to follow the assignment above, which replaces the whole font, face name included.
    CopyText(record.stamp.font.faceName, FieldText(font.lfFaceName));
}

/// Old drivers gave some built-in sizes a second code of their own.
void UnifyPaperCodes(WorkingSettingsRecord& record) {
    PaperDescriptor& page = record.page.paper;
    // When the public code differs from the private form, both are left alone, so that
    // RelinkPapers can still see the difference.
    if (record.paperSize() == page.form && page.size != PaperCode::Custom) {
        page.form = page.size;
        record.setPaperSize(page.size);
    }
    PaperDescriptor& output = record.page.outputPaper;
    if (output.size != PaperCode::Custom) output.form = output.size;
}

/// The first user-defined form whose measures are each off by no more than `tolerance`.
const PaperSizeEntry* FindUserForm(std::span<const PaperSizeEntry> papers, PaperExtent size, int32_t tolerance) {
    const auto isCustom = [](const PaperSizeEntry& paper) { return paper.sizeCode == PaperCode::Custom; };
    const auto first = std::ranges::find_if(papers, isCustom);
    // Looks only at the first unbroken run of custom entries, so the list must keep them together.
    // With none, the run is empty and the result is null.
    for (const PaperSizeEntry& form : std::span(first, std::find_if_not(first, papers.end(), isCustom))) {
        // An entry whose own code is Custom names no particular form and is passed over.
        if (form.code != PaperCode::Custom && IsWithin(form.size, size, tolerance)) return &form;
    }
    return nullptr;
}

/// Links a user-defined size to the form that has it on this machine, or else falls back to the default paper.
/// Returns the entry that `paper` took, if any.
const PaperSizeEntry* MatchUserDefinedPaper(CoreContext& core, PaperDescriptor& paper) {
    constexpr int32_t kTolerance = 49;
    if (paper.size != PaperCode::Custom) return nullptr;

    const auto papers = core.paperSizes();
    const PaperSizeEntry* match = FindUserForm(papers, paper.extent, 0);
    // A second pass, so that an exact form late in the list wins over a near one before it.
    if (!match) match = FindUserForm(papers, paper.extent, kTolerance);
    if (!match) {
        paper.size = paper.form = core.driverData()->defaultPaper;
        match = FindPaper(papers, paper.form);
    }
    // Without a match even for the default paper, the codes are already changed but the measures
    // stay as they were.
    if (match) paper.Assign(*match);
    return match;
}

void RelinkPapers(CoreContext& core, WorkingSettingsRecord& record) {
    UnifyPaperCodes(record);

    // Needs the unified codes from the step above. If the public part names another paper, the
    // page paper is not linked.
    const bool publicPartDiffers = record.hasFields(DM_PAPERSIZE) && record.paperSize() != record.page.paper.form;
    if (const PaperSizeEntry* match = publicPartDiffers ? nullptr : MatchUserDefinedPaper(core, record.page.paper)) {
        record.SetFields(DM_PAPERSIZE);
        // The paper is now named by its code, so the public part must no longer claim measures of
        // its own.
        record.ClearFields(DM_PAPERLENGTH | DM_PAPERWIDTH);
        record.setPaperSize(match->code);
    }
    MatchUserDefinedPaper(core, record.page.outputPaper);

    // Comes last because linking may have replaced either paper.
    record.page.paper.RefreshChecksum(core.paperSizes());
    record.page.outputPaper.RefreshChecksum(core.paperSizes());
}

}  // namespace

bool ConvertLegacyPrivatePart(CoreContext& core, ByteView serialized, WorkingSettingsRecord& record) {
    const WorkingSettingsRecord* defaults = GetCustomizedDefaultRecord(core);
    ByteReader streams(serialized);
    const auto stored = streams.Read<LegacyHeader>();
    const ByteView tags = streams.Take(stored.tagCount());
    if (!defaults || !streams.ok()) return false;

    const bool oldest = stored.header.version < private_version::kLastLegacy;
    // Zeroed, so that a field absent from the stream reads as 0.
    LegacyValues values{};
    StreamReader reader(tags, streams.rest());
    uint8_t tag = reader.ReadTag();
    for (; tag != kEndOfGroup && tag != kPdlPartTag; tag = reader.ReadTag()) {
        if (tag != kSettingsTag) continue;
        reader.ReadField(oldest ? kOldestSettings : kSettings1280, WritableBytesOf(values), StreamDialect::Legacy);
    }
    if (!reader.ok()) return false;
    // For a 1280 record this would overwrite flags and stamp font, already read into place, with
    // values from the retired fields.
    if (oldest) FoldOldestFields(values);

    record = values.record;
    record.dm = stored.dm;
    LayOutWorkingRecord(record);
    WritePrivateHeader(core, record);
    // Compares with the public part, so stored.dm must be in place by now.
    RelinkPapers(core, record);
    record.graphics.flags.Set(GraphicsFlag::ApplicationColorMatching);
    record.graphics.savedIcmMethod = DMICMMETHOD_NONE;
    // kAnnotations has no number for colour or font, so both come from the defaults.
    record.layout.annotations.color = defaults->layout.annotations.color;
    record.layout.annotations.font = defaults->layout.annotations.font;
    AnsiToWideBounded(record.mailbox.documentName, FieldText(record.mailbox.ansiDocumentName));

    // A PCL6 part that is missing or unreadable does not cost the settings that were read.
    if (tag != kPdlPartTag || !core.hooks().ImportPdlSettings(core, record, reader)) {
        record.dm.dmDriverVersion = defaults->dm.dmDriverVersion;
        // Replaces the part as a whole, so nothing of a failed import remains.
        record.pdl = defaults->pdl;
    }
    return true;
}

}  // namespace velmo
