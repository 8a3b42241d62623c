/*
 * Holds the constant sets of finer settings that a device type refers to by address, as the
 * controller types do through their details member. Types with equal settings share one set, so a
 * change to a set reaches every type that points to it, and a type that has to differ needs a set
 * of its own. A setting that is not named in an initializer keeps the default from DeviceDetails,
 * and those named must follow its declaration order. One pairing holds throughout: maxSheetsPerSet
 * of Max15 or Max16 goes with saddleFoldSheetsPerSet Max1, Max20Or3 with Max3, and Max20 or Max25
 * with Max5.
 */
#pragma once

// The variants of the details that device types have. The number in a name is that of the first type that has them.

#include "devicetype/TypeCapabilities.h"

namespace velmo::types {

// clang-format off
inline constexpr DeviceDetails kDetails1 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode1,
    .marginPreset = 1, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Adds three settings to kDetails1: the curl switch, the 1200 resolution range and one-sided A4/A5
// mixing. In kDetails1 these three are not named and so come from the defaults of DeviceDetails.
inline constexpr DeviceDetails kDetails2 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .curlPaperAdjust = CurlCorrection::Switch,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode1,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Equal to kDetails2 but for curlPaperAdjust, which is left at its default here. A setting meant
// for both has to be entered in each, because the sets do not build on one another.
inline constexpr DeviceDetails kDetails3 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2,
    .barcodeAdjust = DetailMode::Mode1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// The first set with the smaller name limits, 32 bytes for the user and 64 for the domain, where
// kDetails1 to kDetails3 have 128 and 252. jobDetailNameProcess is 1 along with them; with few
// exceptions the value 2 goes with the larger limits.
inline constexpr DeviceDetails kDetails4 = {
    .mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Differs from kDetails4 in three places: mixedPaper and resolution keep their defaults, and
// pathPointLimit is Mode4 instead of Mode2. Mode4 for that setting is found just here and in
// kDetails7.
inline constexpr DeviceDetails kDetails5 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set45,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode4, .jobDetailNameProcess = 1,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// The same as kDetails4 except for the resident fonts, Set93 instead of Set45. Several pairs of
// sets in this header differ in nothing but these two font sets, so compare that member first when
// choosing between them.
inline constexpr DeviceDetails kDetails6 = {
    .mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Compared with kDetails6, this one has the curl switch, takes Mode4 for pathPointLimit and leaves
// the resolution at its default. The other settings are equal, the 32 and 64 byte name limits
// among them.
inline constexpr DeviceDetails kDetails7 = {
    .mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .curlPaperAdjust = CurlCorrection::Switch, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode4, .jobDetailNameProcess = 1,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Like kDetails2 it has the curl switch, both kinds of mixed paper and one-sided A4/A5 mixing, but
// it goes with the small name limits, has jobDetailNameProcess 1, and names neither hyperSharpness
// nor barcodeAdjust.
inline constexpr DeviceDetails kDetails8 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .curlPaperAdjust = CurlCorrection::Switch, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// mixedPaperA4A5 is not named, so the default of DeviceDetails applies. That is not the same as
// writing Unsupported, which kDetails92 does; apart from that and barcodeAdjust the two sets are
// equal.
inline constexpr DeviceDetails kDetails9 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1,
    .marginPreset = 1, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Lies between kDetails1 and kDetails3: it has the one-sided A4/A5 mixing that kDetails1 does not
// name, but not the 1200 resolution range of kDetails3. Adding or dropping one of these would make
// it a duplicate of a neighbour.
inline constexpr DeviceDetails kDetails11 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode1,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// This is kDetails4 without the resolution entry, so the resolution range comes from the default
// of DeviceDetails. A change to that default would reach this set and leave kDetails4 as it is.
inline constexpr DeviceDetails kDetails12 = {
    .mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Stands to kDetails12 as kDetails6 does to kDetails4: the fonts are Set93 instead of Set45 and
// the rest is equal. Seen from kDetails6, it is the resolution entry that is absent.
inline constexpr DeviceDetails kDetails13 = {
    .mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Takes kDetails13 and widens the paper mixing: mixedPaper goes from SameWidth to Both and
// mixedPaperA4A5 from Unsupported to OneSidedOnly. These two settings are separate, and neither
// follows from the other by itself.
inline constexpr DeviceDetails kDetails14 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Close to kDetails9, with Set45 for the fonts and one-sided A4/A5 mixing written out, where
// kDetails9 leaves that setting to the default.
inline constexpr DeviceDetails kDetails15 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// The one set here that names userPaperWeightCheck; in all others it keeps its default. It is also
// the first with marginPreset 2, which in this header comes together with barcodeAdjust Mode2 or
// Mode3.
inline constexpr DeviceDetails kDetails17 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode2,
    .marginPreset = 2, .userPaperWeightCheck = DetailMode::Mode1, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Derived from the values of kDetails3 by two changes: barcodeAdjust is Mode3 instead of Mode1 and
// marginPreset is 2 instead of 1. Both changes belong together here, as no set has marginPreset 2
// with barcodeAdjust Mode1.
inline constexpr DeviceDetails kDetails19 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2,
    .barcodeAdjust = DetailMode::Mode3, .marginPreset = 2, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// Unlike kDetails19 it does not name hyperSharpness, and its barcodeAdjust is Mode2 instead of
// Mode3. Everything else is equal, marginPreset 2 included.
inline constexpr DeviceDetails kDetails20 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode2,
    .marginPreset = 2, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// The counterpart of kDetails19 for DifferentWidth instead of Both. It does not name
// mixedPaperA4A5 either, so that setting follows the default and not the OneSidedOnly of
// kDetails19; kDetails126 is the same set with OneSidedOnly written out.
inline constexpr DeviceDetails kDetails21 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2,
    .barcodeAdjust = DetailMode::Mode3, .marginPreset = 2, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// The first set with fewer than 9999 copies. It also brings the domain limit of 255 bytes, which
// is used in this header just for sets with at most 999 or 99 copies, and it stays paired with the
// 32 byte user name.
inline constexpr DeviceDetails kDetails26 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .curlPaperAdjust = CurlCorrection::Switch,
    .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Has the copies limit of 999 but still the domain limit of 64 bytes; kDetails36 and kDetails46
// are the other two with this combination. mixedPaper is not named and keeps its default.
inline constexpr DeviceDetails kDetails27 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Matches kDetails26 in all but the resident fonts, which are Set93 here and Set45 there. A
// correction to one of the two, such as to the copies limit, most likely has to be considered for
// the other as well.
inline constexpr DeviceDetails kDetails29 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .curlPaperAdjust = CurlCorrection::Switch,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// The first set that names jpegCompressMethod, with the value 2; sets without it take the default.
// Together with kDetails35 and kDetails37 it forms a group in which just barcodeAdjust or
// mixedPaper changes.
inline constexpr DeviceDetails kDetails31 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode2, .jpegCompressMethod = 2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Equal to kDetails31 except that barcodeAdjust is not named. The default of DeviceDetails
// therefore decides here, while kDetails31 is fixed at Mode1.
inline constexpr DeviceDetails kDetails35 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode2, .jpegCompressMethod = 2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max255};

// Differs from kDetails35 in the fonts, in Mode1 for pathPointLimit and in the domain limit of 64
// bytes, and it names neither jpegCompressMethod nor resolution. Both of those come from the
// defaults.
inline constexpr DeviceDetails kDetails36 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode1, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// This is kDetails31 with mixedPaper Both instead of DifferentWidth. It can also be read as
// kDetails29 with jpegCompressMethod 2 in place of the curl switch.
inline constexpr DeviceDetails kDetails37 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode2, .jpegCompressMethod = 2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// The Set45 partner of kDetails37; no other setting differs. Types that differ in the resident
// fonts alone need two sets, since the fonts are part of the shared details.
inline constexpr DeviceDetails kDetails38 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode2, .jpegCompressMethod = 2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// The first set with the copies limit of 99. It does not name mixedPaper or hyperSharpness, so
// both follow the defaults, and A4/A5 mixing is explicitly Unsupported.
inline constexpr DeviceDetails kDetails44 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set45,
    .maxCopies = CopiesLimit::Max99, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Differs from kDetails44 in the fonts alone, Set93 instead of Set45. kDetails49 in turn adds a
// curl setting to this one.
inline constexpr DeviceDetails kDetails45 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max99, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// The values of kDetails27 without hyperSharpness, which falls back to the default. The domain
// limit is again 64 bytes, not the 255 that most sets with 999 copies have.
inline constexpr DeviceDetails kDetails46 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set45,
    .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode1, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Extends kDetails45 by curlPaperAdjust with the value Modes. The other sets that name this
// setting use Switch, so code that handles the curl correction meets the Modes case through this
// set alone.
inline constexpr DeviceDetails kDetails49 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .curlPaperAdjust = CurlCorrection::Modes,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max99, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode1,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Equal to kDetails44 but without the resolution entry, so its range is that of the default.
// barcodeAdjust Mode1 and the limit of 99 copies are kept.
inline constexpr DeviceDetails kDetails50 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set45,
    .maxCopies = CopiesLimit::Max99, .pathPointLimit = DetailMode::Mode2, .jobDetailNameProcess = 1,
    .barcodeAdjust = DetailMode::Mode1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max255};

// The one set with jpegCompressMethod 1; others that name it have 2, and the rest rely on the
// default. Do not take the absence of the entry elsewhere for this value without a look at
// DeviceDetails.
inline constexpr DeviceDetails kDetails51 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode2,
    .jpegCompressMethod = 1, .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max255};

// What is left of kDetails51 when hyperSharpness and jpegCompressMethod are not named. The two
// sets agree in the fonts, the limits and the name lengths.
inline constexpr DeviceDetails kDetails52 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode2, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// A single step away from kDetails52: pathPointLimit is Mode1 instead of Mode2. It is the starting
// point for the next three sets, each of which changes little from it.
inline constexpr DeviceDetails kDetails53 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode1, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Lowers the copies limit of kDetails53 from 999 to 99 and changes nothing else. It is the one set
// with 99 copies that leaves barcodeAdjust at its default.
inline constexpr DeviceDetails kDetails54 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max99, .pathPointLimit = DetailMode::Mode1, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Adds mixedPaper SameWidth to kDetails53, where that setting is left at its default. A4/A5 mixing
// stays Unsupported, for it is controlled by a setting of its own.
inline constexpr DeviceDetails kDetails55 = {
    .mixedPaper = MixedPaperMode::SameWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode1,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max255};

// The same as kDetails55 with DifferentWidth instead of SameWidth. So kDetails53, 55 and 56 cover
// the default and two named modes of mixed paper with otherwise equal values.
inline constexpr DeviceDetails kDetails56 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode1,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max255};

// Resembles kDetails37, but barcodeAdjust is Mode4 instead of Mode1 and mixedPaperA4A5 is not
// named, so the default applies where kDetails37 states OneSidedOnly.
inline constexpr DeviceDetails kDetails69 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode2, .jpegCompressMethod = 2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode4, .marginPreset = 1,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max255};

// The Set45 partner of kDetails69. Compared with kDetails38, which has the same fonts, the
// differences are barcodeAdjust Mode4 and the unnamed mixedPaperA4A5.
inline constexpr DeviceDetails kDetails70 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode2, .jpegCompressMethod = 2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode4, .marginPreset = 1,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max255};

// jobDetailNameProcess is 2 here although the name limits are 32 and 255 bytes. In most sets the
// value 2 goes with 128 and 252, so the limits cannot be derived from it. The rest is as in
// kDetails36, apart from its domain limit of 64.
inline constexpr DeviceDetails kDetails73 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode1, .jobDetailNameProcess = 2, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Has the curl switch like kDetails26 but names neither mixedPaper nor barcodeAdjust. OneSidedOnly
// is given for A4/A5 although the general mixing is left to the default.
inline constexpr DeviceDetails kDetails74 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
    .curlPaperAdjust = CurlCorrection::Switch, .residentFonts = ResidentFontSet::Set45,
    .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max255};

// Like kDetails35 it takes DifferentWidth, with three differences: the fonts are Set45, and
// jpegCompressMethod and mixedPaperA4A5 are not named and come from the defaults.
inline constexpr DeviceDetails kDetails75 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999,
    .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1,
    .marginPreset = 1, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Differs from kDetails26 just in barcodeAdjust, Mode4 instead of Mode1. The two are easy to
// confuse because the curl switch, fonts and all limits are the same.
inline constexpr DeviceDetails kDetails76 = {
    .mixedPaper = MixedPaperMode::Both, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .curlPaperAdjust = CurlCorrection::Switch,
    .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode4,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// Built from the same values as kDetails27, with barcodeAdjust Mode4 added, A4/A5 mixing raised
// from Unsupported to OneSidedOnly and the domain limit raised from 64 to 255 bytes.
inline constexpr DeviceDetails kDetails78 = {
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set45, .maxCopies = CopiesLimit::Max999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .barcodeAdjust = DetailMode::Mode4,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max255};

// The first set that names boxStore and a saddleFold kind. It also raises the limits: Max20Or3
// sheets per set and, along with it, Max3 for the saddle fold, where the sets before it have Max15
// and Max1.
inline constexpr DeviceDetails kDetails80 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .marginPreset = 1, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Compared with kDetails80, boxStore is Single, hyperSharpness is Complex and the printer default
// for it is Simple. The two sharpness settings are separate members: one names the level, the
// other the printer default.
inline constexpr DeviceDetails kDetails82 = {
    .boxStore = BoxStore::Single, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Simple, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// The variant of kDetails82 without a saddleFold kind. The sheet limits go down with it, from
// Max20Or3 to Max15 per set and from Max3 to Max1 for the saddle fold.
inline constexpr DeviceDetails kDetails83 = {
    .boxStore = BoxStore::Single, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Simple, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// The first set that names imageCompression and trapping, as Mixed and Complex. Without these two
// and with boxStore Single it would equal kDetails82. Several later sets vary one or two of its
// values.
inline constexpr DeviceDetails kDetails84 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Simple, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Has the pair of barcodeAdjust Mode2 and marginPreset 2 that kDetails17 has too, now with
// boxStore Single. It does not name hyperSharpness; kDetails91 is the set that adds it.
inline constexpr DeviceDetails kDetails85 = {
    .boxStore = BoxStore::Single, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode2, .marginPreset = 2,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Adds to kDetails85 the Complex sharpness and its Simple printer default. Every set with the
// printer default Simple names hyperSharpness as well; with the default Complex that is not so, as
// kDetails127 shows.
inline constexpr DeviceDetails kDetails91 = {
    .boxStore = BoxStore::Single, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode2,
    .marginPreset = 2, .hyperSharpnessPrinterDefault = DetailLevel::Simple, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// The plain set for DifferentWidth: it is kDetails6 with that mode instead of SameWidth. boxStore
// is not named and stays at the default, unlike in kDetails93.
inline constexpr DeviceDetails kDetails92 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Goes from the values of kDetails92 to boxStore Multiple and Max16 sheets per set. The saddle
// fold limit stays at Max1, since it rises just with the Max20Or3 and higher limits.
inline constexpr DeviceDetails kDetails93 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max16, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// The same as kDetails93 without boxStore, which keeps its default. From kDetails92 it differs in
// Max16 instead of Max15 sheets per set.
inline constexpr DeviceDetails kDetails101 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max16,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Takes kDetails92, adds the sharpness level with its Simple printer default and leaves the
// resolution at the default. It is the last set that does not name the resolution; every set after
// it has With1200.
inline constexpr DeviceDetails kDetails103 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .jobDetailNameProcess = 1, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Simple, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// A single value away from kDetails83: Max16 instead of Max15 sheets per set. The saddle fold
// limit is Max1 in both.
inline constexpr DeviceDetails kDetails104 = {
    .boxStore = BoxStore::Single, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max16, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Simple, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// Builds on the values of kDetails93 and adds Plain image compression with Simple trapping. Plain
// and Simple go together in the sets that name trapping, as do Mixed and Complex.
inline constexpr DeviceDetails kDetails106 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Plain, .trapping = DetailLevel::Simple,
    .maxSheetsPerSet = SheetsPerSetLimit::Max16, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Raises kDetails106 from Max16 to Max20 sheets per set, and the saddle fold limit from Max1 to
// Max5 with it. The limit for the C fold is a separate one and remains Max5.
inline constexpr DeviceDetails kDetails110 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Plain, .trapping = DetailLevel::Simple,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Has the paper and print settings of kDetails92, but jobDetailNameProcess is 2 and the name
// limits are 128 and 252 bytes. These three values change together between the two sets.
inline constexpr DeviceDetails kDetails111 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Two values set it apart from kDetails84: boxStore is Single instead of Multiple, and the printer
// default of the sharpness is Complex instead of Simple.
inline constexpr DeviceDetails kDetails115 = {
    .boxStore = BoxStore::Single, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Complex, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Adds barcodeAdjust Mode2 to kDetails111. marginPreset stays 1 here, whereas the other sets with
// Mode2 have 2, so neither of these settings can be derived from the other.
inline constexpr DeviceDetails kDetails118 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode2,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// This is kDetails84 without the trapping entry. imageCompression Mixed is kept, so a named
// compression does not mean that the trapping level is named as well.
inline constexpr DeviceDetails kDetails120 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2,
    .marginPreset = 1, .hyperSharpnessPrinterDefault = DetailLevel::Simple, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// The first set that names maxEcoStapleSheets; without that entry it would be kDetails80. In the
// controller types the matching MaxEcoStapleSheets flag is found just where the details name this
// setting.
inline constexpr DeviceDetails kDetails122 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .marginPreset = 1, .maxEcoStapleSheets = 1, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Joins the values of kDetails115 with boxStore Multiple and maxEcoStapleSheets 1. Compared with
// kDetails84 it is the printer default of the sharpness, Complex instead of Simple, and the staple
// entry that differ.
inline constexpr DeviceDetails kDetails125 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Complex, .maxEcoStapleSheets = 1, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Equal to kDetails21 with A4/A5 mixing fixed at OneSidedOnly instead of left to the default. It
// is also kDetails19 with DifferentWidth in place of Both.
inline constexpr DeviceDetails kDetails126 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2,
    .barcodeAdjust = DetailMode::Mode3, .marginPreset = 2, .mixedPaperA4A5 = MixedA4A5::OneSidedOnly,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// Leaves out the hyperSharpness of kDetails125 but keeps its printer default at Complex. The level
// itself thus comes from the default of DeviceDetails, and the two settings have to be read
// separately.
inline constexpr DeviceDetails kDetails127 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .marginPreset = 1, .hyperSharpnessPrinterDefault = DetailLevel::Complex,
    .maxEcoStapleSheets = 1, .saddleFold = SaddleFoldKind::VFold, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// Takes the values of kDetails111 and adds Complex sharpness and maxEcoStapleSheets 1. It shows
// that the staple entry does not depend on a saddleFold kind or on the higher sheet limits.
inline constexpr DeviceDetails kDetails128 = {
    .mixedPaper = MixedPaperMode::DifferentWidth, .maxSheetsPerSet = SheetsPerSetLimit::Max15,
    .hyperSharpness = DetailLevel::Complex, .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999,
    .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2,
    .marginPreset = 1, .maxEcoStapleSheets = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// The same as kDetails127 without trapping, which then keeps its default. The relation is that of
// kDetails120 to kDetails84.
inline constexpr DeviceDetails kDetails129 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Complex, .maxEcoStapleSheets = 1, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Lowers kDetails106 from Max16 to Max15 sheets per set; nothing else changes. The saddle fold
// limit is Max1 for both of these values.
inline constexpr DeviceDetails kDetails132 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Plain, .trapping = DetailLevel::Simple,
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Has the Mixed compression, Complex trapping and Complex printer default of kDetails115, but
// names neither hyperSharpness nor a saddleFold kind, and has the lower limits Max15 and Max1.
inline constexpr DeviceDetails kDetails138 = {
    .boxStore = BoxStore::Single, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .marginPreset = 1, .hyperSharpnessPrinterDefault = DetailLevel::Complex,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Changes barcodeAdjust of kDetails85 from Mode2 to Mode3. marginPreset is 2 in both, as it is in
// each set that has Mode3.
inline constexpr DeviceDetails kDetails139 = {
    .boxStore = BoxStore::Single, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max15, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .barcodeAdjust = DetailMode::Mode3, .marginPreset = 2,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Beside kDetails73 this is the other set in which jobDetailNameProcess 2 does not come with the
// large name limits: here they are 32 and 64 bytes. Do not raise them to match the other sets
// without checking the types that use this one.
inline constexpr DeviceDetails kDetails149 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Differs from kDetails149 in jobDetailNameProcess alone, 1 instead of 2. It is also kDetails110
// without the entries for image compression and trapping.
inline constexpr DeviceDetails kDetails150 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Adds maxEcoStapleSheets 1 to kDetails84. The printer default of the sharpness is Simple, which
// is the one difference from kDetails125.
inline constexpr DeviceDetails kDetails156 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .hyperSharpness = DetailLevel::Complex,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Simple, .maxEcoStapleSheets = 1, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Goes from the Plain compression and Simple trapping of kDetails106 to Mixed and Complex. The
// limits, with Max16 sheets per set, and the 32 and 64 byte name lengths are the same.
inline constexpr DeviceDetails kDetails157 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max16, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Raises kDetails157 to Max20Or3 sheets per set and Max3 for the saddle fold. No saddleFold kind
// is named although the fold limit is higher, so the limit alone does not tell that a kind is set.
inline constexpr DeviceDetails kDetails159 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 1, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Holds several values that no other set here has: Max25 sheets per set, Mode3 for pathPointLimit
// and a named saddlePress. It is also the first with the Set80 fonts. Code that handles these
// values is reached through this set alone, so test it with a type that uses it.
inline constexpr DeviceDetails kDetails162 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Plain, .maxSheetsPerSet = SheetsPerSetLimit::Max25,
    .residentFonts = ResidentFontSet::Set80, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode3,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 1, .marginPreset = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .saddlePress = DetailLevel::Simple,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// The first of the sets used by the controller types, namely 167, 168, 175, 181 and 182. From here
// to kDetails203 pathPointLimit is Mode1 and jobDetailNameProcess is not named, so the latter
// follows the default of DeviceDetails.
inline constexpr DeviceDetails kDetails167 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max16,
    .residentFonts = ResidentFontSet::Set109, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Used by the controller types 169, 171, 172 and 195, and by 196 through its reference to 172.
// Each of them carries the SaddleFold flag that belongs to the saddleFold kind named here, so
// dropping the kind would leave those flags without it.
inline constexpr DeviceDetails kDetails169 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3,
    .residentFonts = ResidentFontSet::Set109, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// The same as kDetails169 without a saddleFold kind, for the types 170 and 202, which do not carry
// the SaddleFold flag either. The fold limit of Max3 is kept because it goes with Max20Or3.
inline constexpr DeviceDetails kDetails170 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3,
    .residentFonts = ResidentFontSet::Set109, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// The counterpart of kDetails169 for Mono types: imageCompression is not named. The types 173,
// 174, 179, 180 and 198 point to it, and type 197 through its reference to 173.
inline constexpr DeviceDetails kDetails173 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .residentFonts = ResidentFontSet::Set109,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1, .resolution = ResolutionRange::With1200,
    .marginPreset = 1, .saddleFold = SaddleFoldKind::VFold, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Has the values of kDetails170 with the Set80 fonts instead of Set109. Among the controller types
// just type 176 uses it; kDetails199 is the same set with a saddleFold kind.
inline constexpr DeviceDetails kDetails176 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3,
    .residentFonts = ResidentFontSet::Set80, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// What kDetails170 is to kDetails169, this is to kDetails173: the same values without a saddleFold
// kind. The Mono types 177 and 178 use it and have no SaddleFold flag.
inline constexpr DeviceDetails kDetails177 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .residentFonts = ResidentFontSet::Set109,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1, .resolution = ResolutionRange::With1200,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Raises the limits of kDetails177 to Max20 sheets per set and Max5 for the saddle fold. The types
// 183, 185, 189 and 191 share it, although their paper lengths, trays and media are not all the
// same.
inline constexpr DeviceDetails kDetails183 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20, .residentFonts = ResidentFontSet::Set109,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1, .resolution = ResolutionRange::With1200,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Lowers the two limits of kDetails183 to Max16 and Max1 and keeps the rest. It serves the Mono
// types 184 and 190, hence no imageCompression is named.
inline constexpr DeviceDetails kDetails184 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .maxSheetsPerSet = SheetsPerSetLimit::Max16, .residentFonts = ResidentFontSet::Set109,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1, .resolution = ResolutionRange::With1200,
    .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// For the Color types 186 and 194. It has Plain compression, where the Color types with the
// SaddleFold flag have Mixed, and the Set80 fonts, which set it apart from kDetails187.
inline constexpr DeviceDetails kDetails186 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Plain, .maxSheetsPerSet = SheetsPerSetLimit::Max16,
    .residentFonts = ResidentFontSet::Set80, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// The Set109 partner of kDetails186, used by the types 187 and 192. It is also kDetails167 with
// Plain instead of Mixed compression, so the choice between those two rests on that one value.
inline constexpr DeviceDetails kDetails187 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Plain, .maxSheetsPerSet = SheetsPerSetLimit::Max16,
    .residentFonts = ResidentFontSet::Set109, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max1, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Raises kDetails187 to Max20 sheets per set and, as the pairing of these limits requires, to Max5
// for the saddle fold. The types 188 and 193 use it.
inline constexpr DeviceDetails kDetails188 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Plain, .maxSheetsPerSet = SheetsPerSetLimit::Max20,
    .residentFonts = ResidentFontSet::Set109, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Equal to kDetails169 but for the fonts, Set80 instead of Set109. Type 199 has it, and this is
// all that separates that type from type 171, which points to kDetails169.
inline constexpr DeviceDetails kDetails199 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3,
    .residentFonts = ResidentFontSet::Set80, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .saddleFold = SaddleFoldKind::VFold,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max32,
    .domainNameMaxBytes = NameByteLimit::Max64};

// Adds maxEcoStapleSheets 1 to kDetails199. Type 200 uses it and carries the MaxEcoStapleSheets
// flag; type 199 has neither the flag nor the entry.
inline constexpr DeviceDetails kDetails200 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3,
    .residentFonts = ResidentFontSet::Set80, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .maxEcoStapleSheets = 1,
    .saddleFold = SaddleFoldKind::VFold, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// The Set109 partner of kDetails200, used by type 201. It can also be read as kDetails169 with the
// staple entry added, which is matched by the MaxEcoStapleSheets flag of that type.
inline constexpr DeviceDetails kDetails201 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3,
    .residentFonts = ResidentFontSet::Set109, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .maxEcoStapleSheets = 1,
    .saddleFold = SaddleFoldKind::VFold, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Goes beyond kDetails200 in three limits: Max20 sheets per set, Max5 for the saddle fold and Max6
// for the C fold. It is the first set with Max6, since the sets before it have Max5 for the C
// fold. The types 203 and 204 share it.
inline constexpr DeviceDetails kDetails203 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20,
    .residentFonts = ResidentFontSet::Set80, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode1,
    .resolution = ResolutionRange::With1200, .marginPreset = 1, .maxEcoStapleSheets = 1,
    .saddleFold = SaddleFoldKind::VFold, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max6,
    .userNameMaxBytes = NameByteLimit::Max32, .domainNameMaxBytes = NameByteLimit::Max64};

// Has the raised limits of kDetails203, Max20, Max5 and Max6, but otherwise the values of
// kDetails127: Set93 fonts, Mode2 for pathPointLimit, Complex trapping and the name limits of 128
// and 252 bytes.
inline constexpr DeviceDetails kDetails205 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .marginPreset = 1, .hyperSharpnessPrinterDefault = DetailLevel::Complex,
    .maxEcoStapleSheets = 1, .saddleFold = SaddleFoldKind::VFold, .mixedPaperA4A5 = MixedA4A5::Unsupported,
    .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5, .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max6,
    .userNameMaxBytes = NameByteLimit::Max128, .domainNameMaxBytes = NameByteLimit::Max252};

// This is kDetails205 without a saddleFold kind. All fold limits stay as they are, so the kind and
// the limits have to be looked at separately.
inline constexpr DeviceDetails kDetails206 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .marginPreset = 1, .hyperSharpnessPrinterDefault = DetailLevel::Complex,
    .maxEcoStapleSheets = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max6, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Leaves out the trapping of kDetails206 and agrees with it in the rest. Mixed compression and the
// Complex printer default of the sharpness are still named.
inline constexpr DeviceDetails kDetails207 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .maxSheetsPerSet = SheetsPerSetLimit::Max20,
    .residentFonts = ResidentFontSet::Set93, .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2,
    .resolution = ResolutionRange::With1200, .jobDetailNameProcess = 2, .marginPreset = 1,
    .hyperSharpnessPrinterDefault = DetailLevel::Complex, .maxEcoStapleSheets = 1,
    .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max5,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max6, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};

// Returns to the lower limits, Max20Or3 sheets per set with Max3 and Max5 for the folds, and is
// otherwise equal to kDetails206. Seen from kDetails127, it is the saddleFold kind that is not
// named.
inline constexpr DeviceDetails kDetails208 = {
    .boxStore = BoxStore::Multiple, .mixedPaper = MixedPaperMode::DifferentWidth,
    .imageCompression = ImageCompressionKind::Mixed, .trapping = DetailLevel::Complex,
    .maxSheetsPerSet = SheetsPerSetLimit::Max20Or3, .residentFonts = ResidentFontSet::Set93,
    .maxCopies = CopiesLimit::Max9999, .pathPointLimit = DetailMode::Mode2, .resolution = ResolutionRange::With1200,
    .jobDetailNameProcess = 2, .marginPreset = 1, .hyperSharpnessPrinterDefault = DetailLevel::Complex,
    .maxEcoStapleSheets = 1, .mixedPaperA4A5 = MixedA4A5::Unsupported, .saddleFoldSheetsPerSet = FoldSheetsLimit::Max3,
    .saddleCFoldSheetsPerSet = FoldSheetsLimit::Max5, .userNameMaxBytes = NameByteLimit::Max128,
    .domainNameMaxBytes = NameByteLimit::Max252};
// clang-format on

}  // namespace velmo::types
