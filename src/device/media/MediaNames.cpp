/*
 * Finds the name to show for a built-in medium on a given device. FindMediaNameOfDevice goes
 * through small tables, the ones switched on by a naming flag before the general one for the
 * device class, and takes the first entry it meets. GetMediaDisplayName falls back on the media
 * library's name when no table has one, then adds the weights from the device's paper type slot
 * and cuts the result to a fixed length. Both only read the device record.
 */
#include "device/media/MediaNames.h"

#include <algorithm>

#include "base/Text.h"
#include "core/datafile/EntryName.h"
#include "device/media/PaperTypes.h"
#include "ids/MediaNames.h"

namespace velmo {
namespace {

// Counted in wchar_t units over the finished text, weights included, so an overlong name loses its
// end.
constexpr size_t kLongestName = 63;

// A medium should stand only once in a table, since the lookup stops at its first entry.
struct MediaName {
    MediaId media;
    StringId name;
};
using MediaNameTable = std::span<const MediaName>;

constexpr MediaName kLowEndMfpNames[] = {
    {MediaId::Thin, text::LowEndMfpThin1},
    {MediaId::Thin2, text::LowEndMfpThin2},
    {MediaId::Thin3, text::LowEndMfpThin3},
    {MediaId::Plain, text::LowEndMfpPlain},
    {MediaId::Plain2, text::GradePlain2},
    {MediaId::OneSideCoated1, text::LowEndMfpCoated1},
    {MediaId::OneSideCoated2, text::LowEndMfpCoated2},
    {MediaId::OneSideCoated3, text::LowEndMfpCoated3},
    {MediaId::OneSideCoated4, text::LowEndMfpCoated4},
    {MediaId::OneSideCoated5, text::LowEndMfpCoated5},
    {MediaId::OneSideCoated6, text::LowEndMfpCoated6},
    {MediaId::OneSideCoated7, text::LowEndMfpCoated7},
    {MediaId::OneSideCoated8, text::LowEndMfpCoated8},
    {MediaId::Envelope, text::LowEndMfpEnvelope1},
    {MediaId::Envelope2, text::LowEndMfpEnvelope2},
};

// Media left out here, such as Thin3 or the envelopes, have no name of their own on these devices
// and get the library's.
constexpr MediaName kMfpNames[] = {
    {MediaId::Thin, text::MfpThin1},
    {MediaId::Thin2, text::MfpThin2},
    {MediaId::Plain, text::GradePlain1},
    {MediaId::Plain2, text::GradePlain2},
    {MediaId::OneSideCoated1, text::MfpCoated1},
    {MediaId::OneSideCoated2, text::MfpCoated2},
    {MediaId::OneSideCoated3, text::MfpCoated3},
    {MediaId::OneSideCoated4, text::MfpCoated4},
    {MediaId::OneSideCoated5, text::MfpCoated5},
    {MediaId::OneSideCoated6, text::MfpCoated6},
    {MediaId::OneSideCoated7, text::MfpCoated7},
    {MediaId::OneSideCoated8, text::MfpCoated8},
    {MediaId::OneSideCoated9, text::MfpCoated9},
};

// Plain2 can take its name from here only while Plain1NamedPlain is on; otherwise
// kNumberedPlainNames has already answered for it.
constexpr MediaName kSfpNames[] = {
    {MediaId::Thin2, text::SfpThin2},
    {MediaId::Thin3, text::SfpThin3},
    {MediaId::Plain, text::GradePlain},
    {MediaId::Plain2, text::SfpPlain2},
    {MediaId::OneSideCoated1, text::SfpCoated1},
    {MediaId::OneSideCoated2, text::SfpCoated2},
    {MediaId::OneSideCoated3, text::SfpCoated3},
    {MediaId::OneSideCoated4, text::SfpCoated4},
    {MediaId::OneSideCoated5, text::SfpCoated5},
    {MediaId::OneSideCoated6, text::SfpCoated6},
    {MediaId::OneSideCoated7, text::SfpCoated7},
    {MediaId::OneSideCoated8, text::SfpCoated8},
    {MediaId::Envelope2, text::SfpEnvelope2},
    {MediaId::Postcard, text::SfpPostcard},
};

// Holds Plain alone, so Plain2 is still looked up in the later tables.
constexpr MediaName kUnnumberedPlainNames[] = {
    {MediaId::Plain, text::GradePlain},
};

constexpr MediaName kNumberedPlainNames[] = {
    {MediaId::Plain, text::GradePlain1},
    {MediaId::Plain2, text::GradePlain2},
};

// Plain2 is renamed along with the heavy grades, except where kNumberedPlainNames comes first and
// names it.
constexpr MediaName kNumberedHeavyNames[] = {
    {MediaId::Heavy, text::SixGradeHeavy1},  {MediaId::Heavy2, text::SixGradeHeavy2},
    {MediaId::Heavy3, text::SixGradeHeavy3}, {MediaId::Heavy4, text::SixGradeHeavy4},
    {MediaId::Heavy5, text::SixGradeHeavy5}, {MediaId::Heavy6, text::SixGradeHeavy6},
    {MediaId::Plain2, text::SixGradePlain2},
};

// When both flags for heavy paper are on, kNumberedHeavyNames precedes this table and names Heavy
// and Heavy2.
constexpr MediaName kTwoGradeHeavyNames[] = {
    {MediaId::Heavy, text::TwoGradeHeavy1},
    {MediaId::Heavy2, text::TwoGradeHeavy2},
};

constexpr MediaName kRoughAsBondNames[] = {
    {MediaId::Rough, text::GradeRough1},
    {MediaId::Rough2, text::GradeRough2},
    {MediaId::Rough3, text::GradeRough3},
};

constexpr MediaName kThreeHoleNames[] = {
    {MediaId::Prepunched, text::GradePrepunched},
};

// Moves the plain names along by one grade: Thin becomes GradePlain1 and Plain becomes
// GradePlain2. It has to precede the general tables, which would give Thin a thin paper's name.
constexpr MediaName kThinAsPlainNames[] = {
    {MediaId::Thin, text::GradePlain1},
    {MediaId::Plain, text::GradePlain2},
    {MediaId::Plain2, text::GradePlainHeavy},
};

// None means that this table has no say about the medium, and lets the caller go on to the next.
StringId FindNamedTableEntry(MediaNameTable table, MediaId media) {
    const auto row = std::ranges::find(table, media, &MediaName::media);
    return row == table.end() ? StringId::None : row->name;
}

std::wstring WithWeights(const ResourceLoader& resources, const std::wstring& name, const PaperTypeSlot& slot) {
    // Read as signed 16-bit numbers, so a stored 0xFFFF becomes -1 and counts as no weight, just
    // like 0.
    const int lightest = static_cast<int16_t>(slot.minWeight);
    const int heaviest = static_cast<int16_t>(slot.maxWeight);
    if (lightest <= 0 && heaviest <= 0) return name;
    // Both weights are shown as stored, even when they are equal: 80 and 80 still use the text for
    // a range.
    if (lightest > 0 && heaviest > 0) {
        // The copy supplies the terminated string that c_str() promises, and as a temporary it
        // lives until Format has returned.
        return Format(std::wstring(resources.Text(text::MediaWithWeightRange)).c_str(), name.c_str(), lightest,
                      heaviest);
    }
    // Just one weight is positive here, and the larger is that one: 0 and 80 give 80.
    return Format(std::wstring(resources.Text(text::MediaWithWeight)).c_str(), name.c_str(),
                  std::max(lightest, heaviest));
}

}  // namespace

StringId FindMediaNameOfDevice(const DeviceRecord& device, MediaId media) {
    const auto& enabled = device.enabled;
    // The order is the precedence. With Plain1NamedPlain and ThinNamedPlain both on, Plain gets
    // GradePlain from the first table, while Thin gets GradePlain1 from the later one. The
    // conditions of the last three exclude one another, so exactly one general table applies to a
    // device.
    const std::pair<bool, MediaNameTable> tablesByPrecedence[] = {
        {enabled.has(FlagId::Plain1NamedPlain), kUnnumberedPlainNames},
        {!enabled.has(FlagId::Plain1NamedPlain) && device.isSfp(), kNumberedPlainNames},
        {enabled.has(FlagId::NumberedHeavyPaperNames), kNumberedHeavyNames},
        {enabled.has(FlagId::LightHeavyPaperNames), kTwoGradeHeavyNames},
        {enabled.has(FlagId::RoughNamedBond), kRoughAsBondNames},
        {enabled.has(FlagId::PrepunchedNamed3Hole), kThreeHoleNames},
        {enabled.has(FlagId::ThinNamedPlain), kThinAsPlainNames},
        {device.isSfp(), kSfpNames},
        {!device.isSfp() && enabled.has(FlagId::LowEndDevice), kLowEndMfpNames},
        {!device.isSfp() && !enabled.has(FlagId::LowEndDevice), kMfpNames},
    };
    for (const auto& [applies, table] : tablesByPrecedence) {
        const StringId name = applies ? FindNamedTableEntry(table, media) : StringId::None;
        // A table that applies but lacks the medium does not end the search, so a flag's table
        // needs to list only the names that it changes.
        if (name != StringId::None) return name;
    }
    return StringId::None;
}

std::wstring GetMediaDisplayName(const ResourceLoader& resources, const DeviceRecord& device, MediaId media,
                                 std::wstring_view libraryName) {
    const StringId own = FindMediaNameOfDevice(device, media);
    // The library's entry is resolved only when the device has no name of its own.
    const std::wstring name(own != StringId::None ? resources.Text(own) : TextOfEntryName(resources, libraryName));
    const PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    // Without a slot there are no weights to add, but the length limit holds all the same.
    return (slot ? WithWeights(resources, name, *slot) : name).substr(0, kLongestName);
}

}  // namespace velmo
