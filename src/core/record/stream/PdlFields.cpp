// The stored fields of the PCL6 part. Numbers and types are a stored format: add, but never change one.
// Its blocks carry the type byte of a group, but no members follow.

#include "core/record/WorkingSettingsRecord.h"
#include "core/record/stream/RecordFields.h"

// Describes, in tables built at compile time, how the pdl member of a working settings record is
// laid out in the tag stream. The leaf tables tie a number and a type to a place counted from the
// start of the whole record, not of pdl. Group entries then join them from the bottom up: ten
// groups of common settings and four of PCL6 settings form two halves under kPdlPartTag. Each
// table must therefore stand before the one that names it. The finished tree is checked for
// matching widths, then published as a field list together with the stream size it needs.
#define AT(member) FIELD_PLACE(WorkingSettingsRecord, pdl.member)

namespace velmo {
namespace {

using namespace field;
using enum WireType;

// The numbers run from 1 to 77 without a gap, so a new field takes 78. The level fields 43 to 54
// follow a pattern: 43 plus 3 per colour, in the order black, cyan, magenta, yellow, plus 0, 1 or
// 2 for high, medium or low. Cyan low is thus 43 + 3 + 2 = 48. The densities at 35 to 38 use
// another order, with black last, so one run cannot serve as a model for the other.
constexpr FieldLayout kQuality[] = {
    Scalar(1, Dword, AT(quality.flags)),
    Scalar(2, Byte, AT(quality.monoHalftoning)),
    Scalar(3, Byte, AT(quality.presetVariant)),
    Scalar(4, Byte, AT(quality.userGraphicsMode)),
    Scalar(5, Byte, AT(quality.userBitsPerPixel)),
    Scalar(6, Byte, AT(quality.userSurfaceBitsPerPixel)),
    Scalar(7, Int16, AT(quality.userResolution)),
    Scalar(8, Byte, AT(quality.userColorDepth)),
    Scalar(9, Byte, AT(quality.userMonoHalftoning)),
    Scalar(10, Byte, AT(quality.userSmoothing)),
    Scalar(11, Byte, AT(quality.userTonerSave)),
    Scalar(12, Dword, AT(quality.userGraphicsFlags)),
    Scalar(13, Int16, AT(quality.userObjective)),
    Scalar(14, Int16, AT(quality.lastObjective)),
    Scalar(15, Dword, AT(quality.userFlags)),
    Scalar(16, Byte, AT(quality.colorHalftoning)),
    Scalar(17, Int16, AT(quality.imageProfileId)),
    Scalar(18, Int16, AT(quality.graphicsProfileId)),
    Scalar(19, Int16, AT(quality.textProfileId)),
    Scalar(20, Byte, AT(quality.userColorHalftoning)),
    Scalar(21, Byte, AT(quality.gradationSmoothing)),
    Scalar(22, Byte, AT(quality.userImageLevel)),
    Scalar(23, Byte, AT(quality.userGrayCompensation)),
    Scalar(24, Dword, AT(quality.matchingFlags)),
    Scalar(25, Byte, AT(quality.advancedSmoothing)),
    Scalar(26, Byte, AT(quality.density)),
    Scalar(27, Byte, AT(quality.imageCompression)),
    Scalar(28, Byte, AT(quality.sharpness)),
    Scalar(29, Byte, AT(quality.lineControl)),
    Scalar(30, Byte, AT(quality.userAdvancedSmoothing)),
    Scalar(31, Byte, AT(quality.userLineControl)),
    Scalar(32, Byte, AT(quality.userColorProcessing)),
    Scalar(33, Byte, AT(quality.userGradationSmoothing)),
    Scalar(34, Byte, AT(quality.userImageCompression)),
    Scalar(35, Byte, AT(quality.cyanDensity)),
    Scalar(36, Byte, AT(quality.magentaDensity)),
    Scalar(37, Byte, AT(quality.yellowDensity)),
    Scalar(38, Byte, AT(quality.blackDensity)),
    Scalar(39, Byte, AT(quality.trapping)),
    Scalar(40, Byte, AT(quality.trappingWidth)),
    Scalar(41, Byte, AT(quality.trappingDensity)),
    Scalar(42, Byte, AT(quality.secondColor)),
    Scalar(43, Int16, AT(quality.blackLevels.high)),
    Scalar(44, Int16, AT(quality.blackLevels.medium)),
    Scalar(45, Int16, AT(quality.blackLevels.low)),
    Scalar(46, Int16, AT(quality.cyanLevels.high)),
    Scalar(47, Int16, AT(quality.cyanLevels.medium)),
    Scalar(48, Int16, AT(quality.cyanLevels.low)),
    Scalar(49, Int16, AT(quality.magentaLevels.high)),
    Scalar(50, Int16, AT(quality.magentaLevels.medium)),
    Scalar(51, Int16, AT(quality.magentaLevels.low)),
    Scalar(52, Int16, AT(quality.yellowLevels.high)),
    Scalar(53, Int16, AT(quality.yellowLevels.medium)),
    Scalar(54, Int16, AT(quality.yellowLevels.low)),
    Scalar(55, Byte, AT(quality.jpegCompression)),
    Scalar(56, Int16, AT(quality.objectiveProfile)),
    Scalar(57, Byte, AT(quality.strokeWidthMode)),
    Scalar(58, Byte, AT(quality.trappingWidthLower)),
    Scalar(59, Byte, AT(quality.trappingWidthLeft)),
    Scalar(60, Byte, AT(quality.trappingWidthRight)),
    Scalar(61, Byte, AT(quality.trappingDensityMagenta)),
    Scalar(62, Byte, AT(quality.trappingDensityYellow)),
    Scalar(63, Byte, AT(quality.mixedImageCompression)),
    Scalar(64, Byte, AT(quality.hyperSharpness)),
    Scalar(65, Int16, AT(quality.tonerReduction)),
    Scalar(66, Byte, AT(quality.colorTonerVolume)),
    Scalar(67, Int16, AT(quality.renderingVariant)),
    Text(68, AT(quality.customProfileName)),
    Scalar(69, Byte, AT(quality.rgbInputMode)),
    Scalar(70, Byte, AT(quality.sharpenText)),
    Scalar(71, Byte, AT(quality.highlightThinLines)),
    Scalar(72, Byte, AT(quality.objectType)),
    Scalar(73, Byte, AT(quality.colorModeExtension)),
    Scalar(74, Byte, AT(quality.monoDistinction)),
    Scalar(75, Byte, AT(quality.monoHighGradationOff)),
    Scalar(76, Byte, AT(quality.deviceQualityOption)),
    Scalar(77, Byte, AT(quality.blackDensityIncrease)),
};

// Runs from 1 to 97 without a gap. Byte and Char both take one data byte, as Word and Int16 both
// take two, so the width check cannot tell them apart; swapping one for the other would still
// compile but change the stored type. Text takes its type from the array's element, Char for one
// byte and WideChar otherwise, so a change of the element type in the record changes the format
// too. The three cover offsets are single scalars under 41 to 43, not an Array, so a fourth
// element would need a number of its own.
constexpr FieldLayout kFinishing[] = {
    Scalar(1, Dword, AT(finishing.output)),
    Scalar(2, Word, AT(finishing.mixedPaper.flags)),
    Scalar(3, Byte, AT(finishing.mixedPaper.kind)),
    Scalar(4, Byte, AT(finishing.mixedPaper.pattern)),
    Text(5, AT(finishing.ansiJobText)),
    Scalar(6, Byte, AT(finishing.processingPriority)),
    Scalar(7, Byte, AT(finishing.superSmoothing)),
    Scalar(8, Byte, AT(finishing.specialSmoothingMode)),
    Scalar(9, Char, AT(finishing.coarseShiftX)),
    Scalar(10, Char, AT(finishing.coarseShiftY)),
    Scalar(11, Byte, AT(finishing.skipBlankPages)),
    Text(12, AT(finishing.callerText)),
    Scalar(13, Dword, AT(finishing.banner)),
    Scalar(14, Dword, AT(finishing.bannerPaper)),
    Scalar(15, Int16, AT(finishing.bannerSource)),
    Scalar(16, Int16, AT(finishing.bannerMedia)),
    Scalar(17, Dword, AT(finishing.firstCopySetNumber)),
    Scalar(18, Byte, AT(finishing.outputTray)),
    Scalar(19, Byte, AT(finishing.lineRefine)),
    Scalar(20, Int16, AT(finishing.foreTrimWidth)),
    Scalar(21, Byte, AT(finishing.outputFace)),
    Scalar(22, Byte, AT(finishing.deviceModeA)),
    Scalar(23, Byte, AT(finishing.deviceModeB)),
    Scalar(24, Byte, AT(finishing.specialImageProcessing)),
    Scalar(25, Byte, AT(finishing.plainPaperMode)),
    Scalar(26, Byte, AT(finishing.deviceModeC)),
    Scalar(27, Char, AT(finishing.frontShiftRight)),
    Scalar(28, Char, AT(finishing.frontShiftTop)),
    Scalar(29, Char, AT(finishing.backShiftRight)),
    Scalar(30, Char, AT(finishing.backShiftTop)),
    Scalar(31, Word, AT(finishing.copiesPerOffset)),
    Scalar(32, Byte, AT(finishing.creepSetting)),
    Scalar(33, Int16, AT(finishing.creepWidth)),
    Scalar(34, Int16, AT(finishing.bindingCoverSize)),
    Scalar(35, Int16, AT(finishing.bindingCoverSource)),
    Scalar(36, Byte, AT(finishing.bindingCoverPrinting)),
    Scalar(37, Byte, AT(finishing.bindingFrontCover)),
    Scalar(38, Byte, AT(finishing.bindingBackCover)),
    Scalar(39, Int16, AT(finishing.bindingBodySize)),
    Scalar(40, Int16, AT(finishing.bindingFinishedSize)),
    Scalar(41, Int16, AT(finishing.bindingCoverOffsets[0])),
    Scalar(42, Int16, AT(finishing.bindingCoverOffsets[1])),
    Scalar(43, Int16, AT(finishing.bindingCoverOffsets[2])),
    Scalar(44, Byte, AT(finishing.specialService)),
    Block(45, Nested, AT(finishing.bindingCoverExtent)),
    Block(46, Nested, AT(finishing.bindingBodyExtent)),
    Block(47, Nested, AT(finishing.bindingFinishedExtent)),
    Scalar(48, Byte, AT(finishing.feedDirection)),
    Scalar(49, Int16, AT(finishing.contentShiftVertical)),
    Scalar(50, Int16, AT(finishing.coverShiftVertical)),
    Scalar(51, Int16, AT(finishing.coverShiftHorizontal)),
    Scalar(52, Int16, AT(finishing.trimAngleTop)),
    Scalar(53, Int16, AT(finishing.trimAngleBottom)),
    Scalar(54, Int16, AT(finishing.trimAngleFore)),
    Scalar(55, Int16, AT(finishing.trimShiftVertical)),
    Scalar(56, Byte, AT(finishing.deviceOption)),
    Scalar(57, Byte, AT(finishing.foldPattern)),
    Scalar(58, Byte, AT(finishing.specialServiceB)),
    Scalar(59, Dword, AT(finishing.finisher)),
    Scalar(60, Int16, AT(finishing.userMarginTop)),
    Scalar(61, Int16, AT(finishing.userMarginLeft)),
    Scalar(62, Int16, AT(finishing.userMarginRight)),
    Scalar(63, Int16, AT(finishing.userMarginBottom)),
    Scalar(64, Int16, AT(finishing.fineShiftX)),
    Scalar(65, Int16, AT(finishing.fineShiftY)),
    Scalar(66, Byte, AT(finishing.punchType)),
    Scalar(67, Int16, AT(finishing.topBottomTrimWidth)),
    Scalar(68, Byte, AT(finishing.foldedSheetsPerSet)),
    Scalar(69, Word, AT(finishing.copiesPerStack)),
    Scalar(70, Byte, AT(finishing.specialImageMode)),
    Scalar(71, Byte, AT(finishing.wrinkleEscape)),
    Scalar(72, Byte, AT(finishing.specialServiceC)),
    Scalar(73, Byte, AT(finishing.specialPrintMode)),
    Scalar(74, Char, AT(finishing.saddlePress)),
    Scalar(75, Byte, AT(finishing.specialSettings1)),
    Scalar(76, Byte, AT(finishing.paperClassCounter)),
    Scalar(77, Byte, AT(finishing.colorModeCounter)),
    Scalar(78, Byte, AT(finishing.deviceKindCounter)),
    Scalar(79, Byte, AT(finishing.formMode)),
    Scalar(80, Byte, AT(finishing.ejectTiming)),
    Scalar(81, Byte, AT(finishing.pageRotation)),
    Text(82, AT(finishing.jobText)),
    Scalar(83, Byte, AT(finishing.reserved688)),
    Scalar(84, Byte, AT(finishing.objectiveDefaultCounter)),
    Scalar(85, Byte, AT(finishing.saddleFoldSheetsPerSet)),
    Scalar(86, Byte, AT(finishing.curlCorrectionMode)),
    Scalar(87, Byte, AT(finishing.creasedSheets)),
    Scalar(88, Byte, AT(finishing.stillnessMode)),
    Scalar(89, Byte, AT(finishing.dotThinningMode)),
    Text(90, AT(finishing.documentName)),
    Scalar(91, Byte, AT(finishing.appliedSortDefault)),
    Scalar(92, Byte, AT(finishing.reserved1209)),
    Scalar(93, Byte, AT(finishing.crease)),
    Scalar(94, Byte, AT(finishing.perforation)),
    Scalar(95, Int16, AT(finishing.foldWidth)),
    Scalar(96, Int16, AT(finishing.foldWidthPaper)),
    Scalar(97, Dword, AT(finishing.press)),
};

// Numbers 2 to 19 are nine pairs, with the brand on the even number and the media on the odd one.
// The seventh pair, tabMedia, is therefore 2 + 2 * 6 = 14 and 15. insertSheetCount is an ordinary
// field and does not shorten insertSheets: the array is measured with all its elements, whatever
// the count says. The length of each array here is part of the format, as it goes into the count
// that precedes the numbers.
constexpr FieldLayout kPaper[] = {
    Scalar(1, Dword, AT(paper.flags)),
    Scalar(2, Int16, AT(paper.firstPageMedia.brand)),
    Scalar(3, Int16, AT(paper.firstPageMedia.media)),
    Scalar(4, Int16, AT(paper.secondPageMedia.brand)),
    Scalar(5, Int16, AT(paper.secondPageMedia.media)),
    Scalar(6, Int16, AT(paper.lastPageMedia.brand)),
    Scalar(7, Int16, AT(paper.lastPageMedia.media)),
    Scalar(8, Int16, AT(paper.interleafPaper.brand)),
    Scalar(9, Int16, AT(paper.interleafPaper.media)),
    Scalar(10, Int16, AT(paper.jobMedia.brand)),
    Scalar(11, Int16, AT(paper.jobMedia.media)),
    Scalar(12, Int16, AT(paper.filmMedia.brand)),
    Scalar(13, Int16, AT(paper.filmMedia.media)),
    Scalar(14, Int16, AT(paper.tabMedia.brand)),
    Scalar(15, Int16, AT(paper.tabMedia.media)),
    Scalar(16, Int16, AT(paper.frontCoverMedia.brand)),
    Scalar(17, Int16, AT(paper.frontCoverMedia.media)),
    Scalar(18, Int16, AT(paper.backCoverMedia.brand)),
    Scalar(19, Int16, AT(paper.backCoverMedia.media)),
    Scalar(20, Word, AT(paper.reserved1260)),
    Scalar(21, Word, AT(paper.inserts)),
    Scalar(22, Word, AT(paper.tabCreateInInches)),
    Scalar(23, Word, AT(paper.tabInsertInInches)),
    Scalar(24, Long, AT(paper.tabCreateShift)),
    Scalar(25, Long, AT(paper.tabInsertShift)),
    Scalar(26, Int16, AT(paper.frontCoverSide)),
    Scalar(27, Int16, AT(paper.backCoverSide)),
    Scalar(28, Int16, AT(paper.frontCoverSource)),
    Scalar(29, Int16, AT(paper.backCoverSource)),
    Scalar(30, Int16, AT(paper.insertSheetCount)),
    Array(31, Dword, AT(paper.insertSheets)),
    Scalar(32, Byte, AT(paper.tabsPerSet)),
    Scalar(33, Int16, AT(paper.reserved1690)),
    Scalar(34, Int16, AT(paper.tabInsertPaper)),
    Scalar(35, Int16, AT(paper.tabCreatePaper)),
    Array(36, Int16, AT(paper.tabSources)),
    Array(37, Int16, AT(paper.tabSourceMedia)),
    Array(38, Int16, AT(paper.tabSourceBrands)),
    Array(39, Int16, AT(paper.carbonCopySources)),
};

// Each text is measured at the full size of its array, so a short or empty one takes as much room
// in kPdlPartStreamSize as a long one.
constexpr FieldLayout kSecuredPrint[] = {
    Text(1, AT(securedPrint.oldUserName)),
    Text(2, AT(securedPrint.pin)),
    Text(3, AT(securedPrint.userName)),
};

// The last four entries are blocks, copied as they lie in memory. HasMatchingWidths passes over
// blocks, so a change to the size or member order of these structs alters the stored format
// without stopping the build.
constexpr FieldLayout kPageArea[] = {
    Scalar(0, Int16, AT(layout.pageArea.size)),    Scalar(1, Int16, AT(layout.pageArea.form)),
    Block(2, Nested, AT(layout.pageArea.extent)),  Block(3, Nested, AT(layout.pageArea.area)),
    Block(4, Nested, AT(layout.pageArea.margins)), Block(5, Nested, AT(layout.pageArea.marginsInDots)),
};

// Repeats the numbers and shapes of kPageArea for the other descriptor. Only the group number, 4
// or 5 in kLayout, tells the two apart in the stream, so a field added to one has to be weighed
// for both.
constexpr FieldLayout kOutputArea[] = {
    Scalar(0, Int16, AT(layout.outputArea.size)),    Scalar(1, Int16, AT(layout.outputArea.form)),
    Block(2, Nested, AT(layout.outputArea.extent)),  Block(3, Nested, AT(layout.outputArea.area)),
    Block(4, Nested, AT(layout.outputArea.margins)), Block(5, Nested, AT(layout.outputArea.marginsInDots)),
};

// The order of the entries is not that of the numbers: 6 and 7 stand before the groups 4 and 5.
// The number identifies a field, so the next free one is 8, not the one after the last entry.
constexpr FieldLayout kLayout[] = {
    Scalar(1, Dword, AT(layout.flags)),
    Scalar(2, Byte, AT(layout.reserved2220)),
    Scalar(3, Int16, AT(layout.reserved2222)),
    Scalar(6, Int16, AT(layout.documentNamePlace)),
    Scalar(7, Int16, AT(layout.computerNamePlace)),
    Group(4, kPageArea),
    Group(5, kOutputArea),
};

// A worked size: each scalar costs 2 tag bytes, and each text 3 while its array has fewer than 255
// elements. That makes 2 + 2 + 3 + 3 = 10, and the group's own number, type and end byte bring it
// to 13.
constexpr FieldLayout kAccount[] = {
    Scalar(1, Byte, AT(account.use)),
    Scalar(2, Byte, AT(account.confirm)),
    Text(3, AT(account.departmentId)),
    Text(4, AT(account.pin)),
};

// Read the entries across, not down. The eight scalars take 16 tag bytes, 19 with the group's own,
// and 2 + 4 + 12 + 1 + 1 + 2 = 22 data bytes.
constexpr FieldLayout kCaller[] = {
    Scalar(1, Int16, AT(caller.userNameSource)), Scalar(2, Dword, AT(caller.flags)),
    Scalar(3, Dword, AT(caller.values[0])),      Scalar(4, Dword, AT(caller.values[1])),
    Scalar(5, Dword, AT(caller.values[2])),      Scalar(6, Byte, AT(caller.bindingRequest)),
    Scalar(7, Byte, AT(caller.choice)),          Scalar(8, Int16, AT(caller.source)),
};

// Gathers fields of three members, overlay, poster and envelope, under one run of numbers. The
// form date is split into eight words, 6 to 13, with the day of the week before the day. Each word
// can thus be read by its number, at the price of 16 tag bytes where a block would take 2.
constexpr FieldLayout kOverlayAndPoster[] = {
    Scalar(1, Int16, AT(overlay.useLocation)),
    Scalar(2, Int16, AT(overlay.createLocation)),
    Scalar(3, Int16, AT(overlay.side)),
    Scalar(4, Dword, AT(overlay.formId)),
    Text(5, AT(overlay.formName)),
    Scalar(6, Word, AT(overlay.formDate.wYear)),
    Scalar(7, Word, AT(overlay.formDate.wMonth)),
    Scalar(8, Word, AT(overlay.formDate.wDayOfWeek)),
    Scalar(9, Word, AT(overlay.formDate.wDay)),
    Scalar(10, Word, AT(overlay.formDate.wHour)),
    Scalar(11, Word, AT(overlay.formDate.wMinute)),
    Scalar(12, Word, AT(overlay.formDate.wSecond)),
    Scalar(13, Word, AT(overlay.formDate.wMilliseconds)),
    Scalar(14, Byte, AT(overlay.reserved2534)),
    Scalar(15, Dword, AT(overlay.formColor)),
    Scalar(16, Byte, AT(poster.flags)),
    Scalar(17, Byte, AT(poster.margin)),
    Scalar(18, Word, AT(poster.chosenPages)),
    Scalar(19, Dword, AT(envelope)),
};

// mailboxCount is stored apart from the count that goes with the mailboxes array. The latter is
// the size of the array, not the number of entries in use.
constexpr FieldLayout kStorage[] = {
    Scalar(1, Byte, AT(storage.mailboxCount)),
    Array(2, Byte, AT(storage.mailboxes)),
    Scalar(3, Byte, AT(storage.holdFlags)),
    Text(4, AT(storage.holdQueueName)),
};

// The smallest of the common groups: three two-byte scalars make 6 data bytes and, with the
// group's own three, 9 tag bytes.
constexpr FieldLayout kJob[] = {
    Scalar(1, Int16, AT(job.savedOperation)),
    Scalar(2, Word, AT(job.printHour)),
    Scalar(3, Word, AT(job.printMinute)),
};

// Each entry keeps a pointer to its table rather than a copy, so the tables must live as long as
// the program, which they do at namespace scope. The member count is held in one byte, which
// limits a group to 255 fields. Every group adds 3 tag bytes to those of its members, 30 for these
// ten.
constexpr FieldLayout kCommonSettings[] = {
    Group(1, kQuality), Group(2, kFinishing), Group(3, kPaper),  Group(4, kSecuredPrint),
    Group(5, kLayout),  Group(6, kAccount),   Group(7, kCaller), Group(8, kOverlayAndPoster),
    Group(9, kStorage), Group(10, kJob),
};

// Reserved fields are stored like the others and keep their numbers, so their values survive a
// round trip and the numbers cannot be given to something new. Small arrays are spelled out
// element by element, as with 6 and 7 for reserved2638. The data comes to 26 bytes.
constexpr FieldLayout kPcl6Rendering[] = {
    Scalar(1, Dword, AT(pcl6.reserved2620)),     Scalar(2, Int16, AT(pcl6.reserved2624)),
    Scalar(3, Dword, AT(pcl6.renderingOptions)), Scalar(4, Dword, AT(pcl6.flags)),
    Scalar(5, Int16, AT(pcl6.reserved2636)),     Scalar(6, Byte, AT(pcl6.reserved2638[0])),
    Scalar(7, Byte, AT(pcl6.reserved2638[1])),   Scalar(8, Int16, AT(pcl6.renderingSwitch)),
    Scalar(9, Byte, AT(pcl6.imageMatchingKind)), Scalar(10, Byte, AT(pcl6.reserved2643)),
    Scalar(11, Int16, AT(pcl6.reserved2644[0])), Scalar(12, Int16, AT(pcl6.reserved2644[1])),
};

// codeListNames is an array of arrays, so each name needs its own Text: taken as one field, its
// element would be a whole name, and the width check would reject it. The six elements of
// reserved2722 stand under their index plus 6, so element 3 is number 9. The two code lists are
// true arrays and carry a count.
constexpr FieldLayout kPcl6CodeLists[] = {
    Scalar(1, Byte, AT(pcl6.codeListSwitch)),    Scalar(2, Dword, AT(pcl6.codeListFlags)),
    Text(3, AT(pcl6.codeListNames[0])),          Text(4, AT(pcl6.codeListNames[1])),
    Scalar(5, Byte, AT(pcl6.reserved2720)),      Scalar(6, Int16, AT(pcl6.reserved2722[0])),
    Scalar(7, Int16, AT(pcl6.reserved2722[1])),  Scalar(8, Int16, AT(pcl6.reserved2722[2])),
    Scalar(9, Int16, AT(pcl6.reserved2722[3])),  Scalar(10, Int16, AT(pcl6.reserved2722[4])),
    Scalar(11, Int16, AT(pcl6.reserved2722[5])), Array(12, Int16, AT(pcl6.offeredCodes)),
    Array(13, Int16, AT(pcl6.chosenCodes)),
};

// Separate from the overlay fields in kOverlayAndPoster, which lie elsewhere in the record and
// have other numbers: the form id is 1 here and 4 there, the form name 3 here and 5 there.
constexpr FieldLayout kPcl6Overlay[] = {
    Scalar(1, Dword, AT(pcl6.overlayFormId)),
    Scalar(2, Dword, AT(pcl6.overlayFormSwitch)),
    Text(3, AT(pcl6.overlayFormName)),
};

// All eight are 16 bits wide, even those that read like switches, which gives 16 data bytes and 19
// tag bytes with the group's own.
constexpr FieldLayout kPcl6Output[] = {
    Scalar(1, Int16, AT(pcl6.reserved2996[0])), Scalar(2, Int16, AT(pcl6.reserved2996[1])),
    Scalar(3, Int16, AT(pcl6.reserved2996[2])), Scalar(4, Int16, AT(pcl6.outputSwitch)),
    Scalar(5, Int16, AT(pcl6.retainLastPage)),  Scalar(6, Int16, AT(pcl6.reverseOrder)),
    Scalar(7, Int16, AT(pcl6.reserved3008)),    Scalar(8, Int16, AT(pcl6.backSide)),
};

constexpr FieldLayout kPcl6Settings[] = {
    Group(1, kPcl6Rendering),
    Group(2, kPcl6CodeLists),
    Group(3, kPcl6Overlay),
    Group(4, kPcl6Output),
};

// The first number below the part's tag selects the half. The path 101, 2, 4, 5 leads through
// kPcl6Settings and kPcl6Output to retainLastPage, while 101, 1, 4 is the secured print group of
// the common half.
constexpr FieldLayout kHalves[] = {Group(1, kCommonSettings), Group(2, kPcl6Settings)};
// A list of one entry, because measuring and checking work on lists. It also brings the part's own
// tag, type and end byte into the measured size. ConvertLegacyPrivatePart stops at this same tag
// and hands the reader on for import.
constexpr FieldLayout kPart[] = {Group(kPdlPartTag, kHalves)};
// Goes down through all nested groups. If a field typed Byte grew to two bytes in the record, its
// 2 would no longer equal ScalarSize's 1 and the build would stop. For arrays and texts the width
// of one element is compared.
static_assert(HasMatchingWidths(kPart));

}  // namespace

// A view of kPart, not a copy. constinit has it set before any code runs, so initialisers in other
// source files may use it whatever their order.
constinit const FieldList kPdlPart = kPart;
// Tag and data bytes are counted apart. The figure depends only on the tables, never on the values
// in a record. An array or text of 254 elements adds one count byte and one of 255 adds two, since
// 255 / 255 + 1 = 2. No field here is a CountedText, whose characters MeasureFields would leave
// out.
constinit const StreamSize kPdlPartStreamSize = MeasureFields(kPart);

}  // namespace velmo
