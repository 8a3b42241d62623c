// The stored fields of the core's sections. Numbers and types are a stored format: add, but never change one.

#include "core/record/WorkingSettingsRecord.h"
#include "core/record/stream/RecordFields.h"

// Maps the members of WorkingSettingsRecord to numbered fields of the tag and data streams, in
// constant tables that the stream reader and writer walk. Inner groups come first, then the
// section that holds them, and kSectionList joins the sections into the list that kSections
// exposes. Places count from the start of the whole record at every depth, so a nested group needs
// no base offset. A separate table describes header members, which the streams do not carry.
#define AT(member) FIELD_PLACE(WorkingSettingsRecord, member)

namespace velmo {
namespace {

using namespace field;
using enum WireType;

// The extent and the area go as whole blocks, whose byte size comes from the record. Changing the
// type of either member would therefore change the stored format.
constexpr FieldLayout kPagePaper[] = {
    Scalar(1, Int16, AT(page.paper.size), {0x20021, ItemId::PageSize}),
    Scalar(2, Int16, AT(page.paper.form), {0x20022, ItemId::PageForm}),
    Block(3, Size, AT(page.paper.extent), {0x20023, ItemId::PageExtent}),
    Block(4, Rect, AT(page.paper.area), {0x20024, ItemId::PageImageableArea}),
    Scalar(5, Word, AT(page.paper.nameChecksum), {0x20025}),
};

// The numbers of kPagePaper can repeat here because a number is looked up within the group being
// read: 1 in group 6 is page.paper.size, and 1 in group 7 is page.outputPaper.size.
constexpr FieldLayout kOutputPaper[] = {
    Scalar(1, Int16, AT(page.outputPaper.size), {0x20031, ItemId::OutputSize}),
    Scalar(2, Int16, AT(page.outputPaper.form), {0x20032, ItemId::OutputForm}),
    Block(3, Size, AT(page.outputPaper.extent), {0x20033, ItemId::OutputExtent}),
    Block(4, Rect, AT(page.outputPaper.area), {0x20034, ItemId::OutputImageableArea}),
    Scalar(5, Word, AT(page.outputPaper.nameChecksum), {0x20035}),
};

// A stream without number 15 still loads and leaves savedIcmMethod as it was, since the reader
// does not ask for missing members. A new field can thus be added with a fresh number.
constexpr FieldLayout kMain[] = {
    Scalar(1, Dword, AT(job.flags), {0x20001, ItemId::JobFlags}),
    Scalar(2, Int16, AT(job.operation), {0x20002, ItemId::JobOperation}),
    Scalar(3, Dword, AT(page.flags), {0x20010, ItemId::PageFlags}),
    Scalar(4, Byte, AT(page.deviceLayout), {0x20011, ItemId::DeviceLayout, 303}),
    Scalar(5, Byte, AT(page.layout), {0x20012, ItemId::PageLayout, 304}),
    Group(6, kPagePaper),
    Group(7, kOutputPaper),
    Scalar(8, Dword, AT(graphics.flags), {0x20040, ItemId::GraphicsFlags}),
    Scalar(9, Int16, AT(graphics.resolution), {0x20041, ItemId::Resolution}),
    Scalar(10, Int16, AT(graphics.verticalResolution), {0x20042, ItemId::VerticalResolution}),
    Scalar(11, Byte, AT(graphics.colorMode), {0x20043, ItemId::ColorMode, 321}),
    Scalar(12, Byte, AT(graphics.mode), {0x20044, ItemId::GraphicsMode, 322}),
    Scalar(13, Byte, AT(graphics.bitsPerPixel), {0x20045, ItemId::BitsPerPixel, 323}),
    Scalar(14, Byte, AT(graphics.surfaceBitsPerPixel), {0x20046, ItemId::SurfaceBitsPerPixel, 324}),
    Scalar(15, Dword, AT(graphics.savedIcmMethod)),
};

// Nested in kLayout as group 9. In the tag stream kEndOfGroup follows its members, after which the
// numbers belong to kLayout again.
constexpr FieldLayout kBooklet[] = {
    Scalar(1, Dword, AT(layout.booklet.flags), {0x30010, ItemId::BookletFlags}),
    Scalar(2, Byte, AT(layout.booklet.sheetsPerSet), {0x30011, ItemId::BookletSheetsPerSet, 309}),
    Scalar(3, Byte, AT(layout.booklet.opening), {0x30012, ItemId::BookletOpening, 310}),
    Scalar(4, Int16, AT(layout.booklet.gutter), {0x30013, ItemId::BookletGutter}),
};

// These members have no item names; the group entry in kAnnotations names the font as a whole.
constexpr FieldLayout kAnnotationFont[] = {
    Scalar(1, Long, AT(layout.annotations.font.height)), Scalar(2, Long, AT(layout.annotations.font.escapement)),
    Scalar(3, Long, AT(layout.annotations.font.weight)), Scalar(4, Byte, AT(layout.annotations.font.italic)),
    Text(5, AT(layout.annotations.font.faceName)),
};

// Group 6 has the place of the whole font beside its item, but reading and writing go by the
// places of the members in kAnnotationFont.
constexpr FieldLayout kAnnotations[] = {
    Scalar(1, Byte, AT(layout.annotations.edging), {0x30020, ItemId::Edging, 311}),
    Scalar(2, Int16, AT(layout.annotations.datePlace), {0x30021, ItemId::DatePlace}),
    Scalar(3, Int16, AT(layout.annotations.userNamePlace), {0x30022, ItemId::UserNamePlace}),
    Scalar(4, Int16, AT(layout.annotations.pageNumberPlace), {0x30023, ItemId::PageNumberPlace}),
    Scalar(5, Color, AT(layout.annotations.color), {0x30024}),
    Group(6, kAnnotationFont, AT(layout.annotations.font), {0x30025}),
};

// A byte field takes two tags and one byte of data: bindingEdge is stored as 3 and Byte in the
// tags, and its value in the data.
constexpr FieldLayout kLayout[] = {
    Scalar(1, Int16, AT(layout.scaling), {0x30001, ItemId::Scaling}),
    Scalar(2, Byte, AT(layout.customSizeUnit), {0x30002, ItemId::CustomSizeUnit, 300}),
    Scalar(3, Byte, AT(layout.bindingEdge), {0x30003, ItemId::BindingEdge, 301}),
    Scalar(4, Byte, AT(layout.gutter), {0x30004, ItemId::Gutter, 302}),
    Scalar(5, Byte, AT(layout.pagesPerSheet), {0x30005, ItemId::PagesPerSheet, 305}),
    Scalar(6, Byte, AT(layout.pageOrder), {0x30006, ItemId::PageOrder, 306}),
    Scalar(7, Byte, AT(layout.posterSize), {0x30007, ItemId::PosterSize, 307}),
    Scalar(8, Byte, AT(layout.jobDivision), {0x30008, ItemId::JobDivision, 308}),
    Group(9, kBooklet),
    Group(10, kAnnotations),
};

// Numbered without a gap, so FindField hits at the first try: number 3 is looked for at index 2,
// where tonerSave stands.
constexpr FieldLayout kQuality[] = {
    Scalar(1, Int16, AT(quality.objective), {0x40001, ItemId::Objective}),
    Scalar(2, Byte, AT(quality.colorDepth), {0x40002, ItemId::ColorDepth, 328}),
    Scalar(3, Byte, AT(quality.tonerSave), {0x40003, ItemId::TonerSave, 325}),
    Scalar(4, Byte, AT(quality.halftoneOption), {0x40004, ItemId::HalftoneOption, 326}),
    Scalar(5, Byte, AT(quality.grayCompensation), {0x40005, ItemId::GrayCompensation, 327}),
    Scalar(6, Byte, AT(quality.smoothing), {0x40006, ItemId::Smoothing, 329}),
    Scalar(7, Byte, AT(quality.colorProcessing), {0x40007, ItemId::ColorProcessing, 330}),
    Scalar(8, Byte, AT(quality.imageLevel), {0x40008, ItemId::ImageLevel, 331}),
};

// Block 1 is one copy of ColorSettings up to profilePaths, so the order and sizes of the members
// before that point are part of the stored format. The writer stores the three paths as empty,
// though the reader accepts longer ones.
constexpr FieldLayout kColor[] = {
    Block(1, ColorBlock, kColorBlockPlace),
    CountedText(2, AT(color.profilePaths[0])),
    CountedText(3, AT(color.profilePaths[1])),
    CountedText(4, AT(color.profilePaths[2])),
    Block(5, ProfileChoice, AT(color.deviceProfiles[0])),
    Block(6, ProfileChoice, AT(color.deviceProfiles[1])),
    Block(7, ProfileChoice, AT(color.deviceProfiles[2])),
};

// Number 3 is skipped, so from there numbers and indexes part: FindField looks for 4 at index 3,
// meets foldEdge with number 5, and falls back to a search that gives punchEdge. Closing the gap
// would load stored values into the wrong members.
constexpr FieldLayout kFinishing[] = {
    Scalar(1, Dword, AT(finishing.flags), {0x60001, ItemId::FinishingFlags}),
    Scalar(2, Byte, AT(finishing.staplePosition), {0x60002, ItemId::StaplePosition, 315}),
    Scalar(4, Byte, AT(finishing.punchEdge), {0x60003, ItemId::PunchEdge, 316}),
    Scalar(5, Byte, AT(finishing.foldEdge), {0x60004, ItemId::FoldEdge, 317}),
    Scalar(6, Byte, AT(finishing.binMode), {0x60006, ItemId::BinMode, 318}),
    Scalar(7, Int16, AT(finishing.bin), {0x60007, ItemId::Bin}),
};

// The texts are stored in full width with their count in the tag stream. The Core dialect reads
// that count as one byte, so a text in a section needs fewer characters than kCountContinues.
constexpr FieldLayout kOverlay[] = {
    Scalar(1, Dword, AT(overlay.flags), {0x70001, ItemId::OverlayFlags}),
    Scalar(2, Byte, AT(overlay.mode), {0x70002, ItemId::OverlayMode, 312}),
    Scalar(3, Byte, AT(overlay.formStore), {0x70003, ItemId::OverlayFormStore, 313}),
    Scalar(4, Byte, AT(overlay.formKind), {0x70004, ItemId::OverlayFormKind, 314}),
    Scalar(5, Int16, AT(overlay.formNumber), {0x70005, ItemId::OverlayFormNumber}),
    Text(6, AT(overlay.path), {0x70006, ItemId::OverlayPath}),
    Text(7, AT(overlay.comment), {0x70007, ItemId::OverlayComment}),
    Text(8, AT(overlay.formName), {0x70008, ItemId::OverlayFormName}),
};

// The numbers and scalar types are those of kAnnotationFont, but here the members have item names
// as well as the group.
constexpr FieldLayout kStampFont[] = {
    Scalar(1, Long, AT(stamp.font.height), {0x80010}), Scalar(2, Long, AT(stamp.font.escapement), {0x80011}),
    Scalar(3, Long, AT(stamp.font.weight), {0x80012}), Scalar(4, Byte, AT(stamp.font.italic), {0x80013}),
    Text(5, AT(stamp.font.faceName), {0x80014}),
};

// The position is a block, so both coordinates come as one value under number 6. A number in the
// stream and one in the item names need not follow the same order: builtInId is 8 here and 0x80015
// there.
constexpr FieldLayout kStamp[] = {
    Scalar(1, Dword, AT(stamp.flags), {0x80001, ItemId::StampFlags}),
    Text(2, AT(stamp.name), {0x80002, ItemId::StampName}),
    Text(3, AT(stamp.text), {0x80003, ItemId::StampText}),
    Group(4, kStampFont, AT(stamp.font), {0x80004, ItemId::StampFont}),
    Scalar(5, Color, AT(stamp.color), {0x80005, ItemId::StampColor}),
    Block(6, Point, AT(stamp.position), {0x80006, ItemId::StampPosition}),
    Scalar(7, Int16, AT(stamp.angle), {0x80007, ItemId::StampAngle}),
    Scalar(8, Dword, AT(stamp.builtInId), {0x80015, ItemId::StampBuiltInId}),
};

// Members may be stored in any order, so moving an entry with its number does no harm to loading,
// but it turns FindField's direct hit into a search.
constexpr FieldLayout kSource[] = {
    Scalar(1, Dword, AT(source.flags), {0x90001, ItemId::SourceFlags}),
    Scalar(2, Byte, AT(source.selection), {0x90002, ItemId::PaperSelection, 319}),
    Scalar(3, Int16, AT(source.firstPage), {0x90003, ItemId::FirstPageSource}),
    Scalar(4, Int16, AT(source.secondPage), {0x90004, ItemId::SecondPageSource}),
    Scalar(5, Int16, AT(source.lastPage), {0x90005, ItemId::LastPageSource}),
    Scalar(6, Int16, AT(source.filmSource), {0x90009, ItemId::FilmSource}),
    Scalar(7, Int16, AT(source.interleafSource), {0x90006, ItemId::InterleafSheetSource}),
    Text(8, AT(source.trayName), {0x90007, ItemId::TrayName}),
    Scalar(9, Byte, AT(source.mediaNumber), {0x90008, ItemId::Media, 320}),
};

// Even a single value makes a full group: the tags are 17, the group's type, 1, Int16 and
// kEndOfGroup, with two bytes in the data stream.
constexpr FieldLayout kRendering[] = {
    Scalar(1, Int16, AT(rendering.mode), {0xA0001, ItemId::RenderingMode}),
};

constexpr FieldLayout kFavorite[] = {
    Text(1, AT(favorite.name), {0xB0001, ItemId::FavoriteName}),
    Scalar(2, Dword, AT(favorite.id), {0xB0002, ItemId::FavoriteId}),
};

// A stream may hold number 2 without number 3; documentName then keeps what the record had.
constexpr FieldLayout kMailbox[] = {
    Scalar(1, Byte, AT(mailbox.number), {0xC0001, ItemId::MailboxNumber, 332}),
    Text(2, AT(mailbox.ansiDocumentName), {0xC0002, ItemId::MailboxAnsiDocumentName}),
    Text(3, AT(mailbox.documentName), {0xC0003, ItemId::MailboxDocumentName}),
};

// Takes the group number from the enum, so that a section cannot be listed under a bare number.
// Place and item stay empty unless the section as a whole is an item, as Color is.
constexpr FieldLayout Section(SectionTag tag, FieldList fields, FieldPlace place = {}, ItemNames item = {}) {
    return Group(std::to_underlying(tag), fields, place, item);
}

// The order is that of the sections, not of their tags: Color is fourth with tag 20. OldColor is
// absent, so FindField returns null for 12 and that tag needs handling of its own.
constexpr FieldLayout kSectionList[] = {
    Section(SectionTag::Main, kMain),
    Section(SectionTag::Layout, kLayout),
    Section(SectionTag::Quality, kQuality),
    Section(SectionTag::Color, kColor, AT(color), {0x50001, ItemId::ColorSettings}),
    Section(SectionTag::Finishing, kFinishing),
    Section(SectionTag::Overlay, kOverlay),
    Section(SectionTag::Stamp, kStamp),
    Section(SectionTag::Source, kSource),
    Section(SectionTag::Rendering, kRendering),
    Section(SectionTag::Favorite, kFavorite),
    Section(SectionTag::Mailbox, kMailbox),
};
// The mask kAllSections is derived from kSectionCount, so the two must agree: the 11 entries here
// give the mask 0x7FF.
static_assert(std::size(kSectionList) == kSectionCount && HasMatchingWidths(kSectionList));

// The numbers are all 0, so FindField cannot tell these entries apart; the list serves for places,
// types and item names.
constexpr FieldLayout kHeader[] = {
    Scalar(0, Dword, AT(header.version), {0x10001}),      Scalar(0, Int16, AT(header.flags), {0x10002}),
    Scalar(0, Int16, AT(header.pdlLength), {0x10004}),    Scalar(0, Int16, AT(header.extensionLength), {0x10006}),
    Scalar(0, Word, AT(header.dataFileStamp), {0x10008}), Scalar(0, Int16, AT(header.language), {0x10009}),
    Scalar(0, Int16, AT(header.familyNumber), {0x1000A}), Text(0, AT(header.modelName), {0x1000B}),
};

}  // namespace

// With constinit the list is ready before any code runs, so static initializers in other files can
// use it in any order.
constinit const FieldList kSections = kSectionList;
// The size rests on the layouts alone, whatever a record holds, because texts are stored in full
// width and counted texts as empty.
constinit const StreamSize kSectionsStreamSize = MeasureFields(kSectionList);
constinit const FieldList kHeaderItems = kHeader;

}  // namespace velmo
