#include "device/media/PaperTypeTable.h"

#include <array>
#include <utility>

namespace velmo {
namespace {

// Records and caches store media by their position here. Append only.
constexpr PaperType kPaperTypes[] = {
    {MediaId::Thin, L"flimsy", 72, Material::Plain},
    {MediaId::Plain, L"stationery", 93, Material::Plain},
    {MediaId::Plain2, L"stationery-2", 117, Material::Plain},
    {MediaId::Heavy, L"pasteboard", 140, Material::Plain},
    {MediaId::Heavy2, L"pasteboard-2", 166, Material::Plain},
    {MediaId::Heavy3, L"pasteboard-3", 195, Material::Plain},
    {MediaId::Heavy4, L"pasteboard-4", 233, Material::Plain},
    {MediaId::Heavy5, L"pasteboard-5", 279, Material::Plain},
    {MediaId::Recycled, L"recycled", 72, Material::Recycled},
    {MediaId::Recycled2, L"recycled-2", 93, Material::Recycled},
    {MediaId::Recycled5, L"", 166, Material::Recycled},
    {MediaId::Recycled7, L"recycled-7", 233, Material::Recycled},
    {MediaId::Color, L"color", 72, Material::Plain, MediaKind::Ordinary, MediaColor::Colored},
    {MediaId::Prepunched, L"pre-punched", 72, Material::Plain, MediaKind::Prepunched},
    {MediaId::Prepunched2, L"pre-punched-2", 93, Material::Plain, MediaKind::Prepunched},
    {MediaId::Bond, L"bond", 93, Material::Bond},
    {MediaId::Transparency, L"transparency", 166, Material::Transparency, MediaKind::Ordinary, MediaColor::Clear},
    {MediaId::Labels, L"labels", 166, Material::Labels},
    {MediaId::Tab, L"tab", 166, Material::Plain, MediaKind::Tab},
    {MediaId::Tab2, L"tab-2", 195, Material::Plain, MediaKind::Tab},
    {MediaId::OneSideCoated1, L"1-side-coated-1", 93, Material::OneSideCoated},
    {MediaId::OneSideCoated2, L"1-side-coated-2", 117, Material::OneSideCoated},
    {MediaId::OneSideCoated3, L"1-side-coated-3", 140, Material::OneSideCoated},
    {MediaId::OneSideCoated4, L"1-side-coated-4", 166, Material::OneSideCoated},
    {MediaId::OneSideCoated5, L"1-side-coated-5", 195, Material::OneSideCoated},
    {MediaId::OneSideCoated6, L"1-side-coated-6", 233, Material::OneSideCoated},
    {MediaId::OneSideCoated7, L"1-side-coated-7", 279, Material::OneSideCoated},
    {MediaId::TwoSideCoated1, L"2-side-coated-1", 93, Material::TwoSideCoated},
    {MediaId::TwoSideCoated2, L"2-side-coated-2", 117, Material::TwoSideCoated},
    {MediaId::TwoSideCoated3, L"2-side-coated-3", 140, Material::TwoSideCoated},
    {MediaId::TwoSideCoated4, L"2-side-coated-4", 166, Material::TwoSideCoated},
    {MediaId::TwoSideCoated5, L"2-side-coated-5", 195, Material::TwoSideCoated},
    {MediaId::TwoSideCoated6, L"2-side-coated-6", 233, Material::TwoSideCoated},
    {MediaId::TwoSideCoated7, L"2-side-coated-7", 279, Material::TwoSideCoated},
    {MediaId::Embossed1, L"emboss-1", 93, Material::Embossed},
    {MediaId::Embossed2, L"emboss-2", 117, Material::Embossed},
    {MediaId::Embossed3, L"emboss-3", 140, Material::Embossed},
    {MediaId::Embossed4, L"emboss-4", 166, Material::Embossed},
    {MediaId::Embossed5, L"emboss-5", 195, Material::Embossed},
    {MediaId::Embossed6, L"emboss-6", 233, Material::Embossed},
    {MediaId::Embossed7, L"emboss-7", 279, Material::Embossed},
    {MediaId::Vellum1, L"vellum-1", 93, Material::Vellum},
    {MediaId::Vellum2, L"vellum-2", 117, Material::Vellum},
    {MediaId::Postcard, L"post-card", 190, Material::Postcard},
    {MediaId::Tracing, L"tracing", 72, Material::Vellum},
    {MediaId::Envelope, L"envelope", 93, Material::Plain, MediaKind::Envelope},
    {MediaId::Letterhead, L"letter-head", 158, Material::Plain, MediaKind::Letterhead},
    {MediaId::Letterhead2, L"letter-head-2", 135, Material::Plain, MediaKind::Letterhead},
    {MediaId::Glossy, L"", 183, Material::OneSideCoated},
    {MediaId::JapanesePaper, L"japanese-paper", 80, Material::Embossed},
    {MediaId::Thin2, L"flimsy-2", 57, Material::Plain},
    {MediaId::PlainL, L"", 93, Material::Plain},
    {MediaId::Plain3, L"stationery-3", 105, Material::Plain},
    {MediaId::CarbonlessCopy, L"carbonless-copy", 93, Material::Carbonless},
    {MediaId::Heavy6, L"pasteboard-6", 312, Material::Plain},
    {MediaId::OneSideCoatedThin1, L"1-side-coated-flimsy", 75, Material::OneSideCoated},
    {MediaId::OneSideCoated8, L"1-side-coated-8", 312, Material::OneSideCoated},
    {MediaId::TwoSideCoatedThin1, L"2-side-coated-flimsy", 75, Material::TwoSideCoated},
    {MediaId::TwoSideCoated8, L"2-side-coated-8", 312, Material::TwoSideCoated},
    {MediaId::Rough, L"rough", 75, Material::Bond},
    {MediaId::Recycled3, L"recycled-3", 98, Material::Recycled},
    {MediaId::Color2, L"color-2", 85, Material::Plain, MediaKind::Ordinary, MediaColor::Colored},
    {MediaId::Bond2, L"bond-2", 85, Material::Bond},
    {MediaId::Bond3, L"bond-3", 98, Material::Bond},
    {MediaId::Embossed8, L"emboss-8", 280, Material::Embossed},
    {MediaId::Vellum3, L"vellum-3", 98, Material::Vellum},
    {MediaId::MatteCoated1, L"matte-coated-paper-1", 117, Material::MatteCoated},
    {MediaId::MatteCoated2, L"matte-coated-paper-2", 140, Material::MatteCoated},
    {MediaId::MatteCoated3, L"matte-coated-paper-3", 165, Material::MatteCoated},
    {MediaId::MatteCoated4, L"matte-coated-paper-4", 200, Material::MatteCoated},
    {MediaId::MatteCoated5, L"matte-coated-paper-5", 240, Material::MatteCoated},
    {MediaId::MatteCoated6, L"matte-coated-paper-6", 280, Material::MatteCoated},
    {MediaId::Envelope2, L"envelope-2", 180, Material::Plain, MediaKind::Envelope},
    {MediaId::TransparentFilm, L"TransparentFilm", 165, Material::Film, MediaKind::Ordinary, MediaColor::Clear},
    {MediaId::Heavy7, L"pasteboard-7", 280, Material::Plain},
    {MediaId::Tab3, L"tab-3", 140, Material::Plain, MediaKind::Tab},
    {MediaId::Tab4, L"tab-4", 180, Material::Plain, MediaKind::Tab},
    {MediaId::Rough2, L"rough-2", 120, Material::Bond},
    {MediaId::MatteCoated7, L"matte-coated-paper-7", 280, Material::MatteCoated},
    {MediaId::Rough3, L"rough-3", 163, Material::Bond},
    {MediaId::Thin3, L"flimsy-3", 59, Material::Plain},
    {MediaId::InkjetGlossy, L"glossy_paper_ij", 300, Material::Plain},
    {MediaId::InkjetMatte, L"matte_paper_ij", 170, Material::Plain},
    {MediaId::Plain4, L"stationery-4", 105, Material::Plain},
    {MediaId::Heavy8, L"pasteboard-8", 350, Material::Plain},
    {MediaId::MatteCoated8, L"matte-coated-paper-8", 350, Material::MatteCoated},
    {MediaId::OneSideCoatedThin2, L"1-side-coated-flimsy2", 85, Material::OneSideCoated},
    {MediaId::TwoSideCoatedThin2, L"2-side-coated-flimsy2", 85, Material::TwoSideCoated},
    {MediaId::MatteCoatedThin, L"matte-coated-flimsy", 91, Material::MatteCoated},
    {MediaId::MatteCoatedThin2, L"matte-coated-flimsy2", 85, Material::MatteCoated},
    {MediaId::Heavy9, L"pasteboard-9", 350, Material::Plain},
    {MediaId::OneSideCoated9, L"1-side-coated-9", 350, Material::OneSideCoated},
    {MediaId::TwoSideCoated9, L"2-side-coated-9", 350, Material::TwoSideCoated},
    {MediaId::MatteCoated9, L"matte-coated-paper-9", 350, Material::MatteCoated},
    {MediaId::Polypropylene, L"polypropylene", 165, Material::Polypropylene},
    {MediaId::Polyester, L"polyester", 165, Material::Polyester},
    {MediaId::Letterhead1, L"letter-head-1", 158, Material::Plain, MediaKind::Letterhead},
    {MediaId::Letterhead3, L"letter-head-3", 158, Material::Plain, MediaKind::Letterhead},
    {MediaId::Letterhead4, L"letter-head-4", 158, Material::Plain, MediaKind::Letterhead},
    {MediaId::Letterhead5, L"letter-head-5", 158, Material::Plain, MediaKind::Letterhead},
    {MediaId::Letterhead6, L"letter-head-6", 158, Material::Plain, MediaKind::Letterhead},
    {MediaId::Letterhead7, L"letter-head-7", 158, Material::Plain, MediaKind::Letterhead},
    {MediaId::Recycled4, L"recycled-4", 110, Material::Recycled},
    {MediaId::OneSideCoatedThin3, L"1-side-coated-flimsy3", 75, Material::OneSideCoated},
    {MediaId::TwoSideCoatedThin3, L"2-side-coated-flimsy3", 75, Material::TwoSideCoated},
    {MediaId::MatteCoatedThin3, L"matte-coated-flimsy3", 75, Material::MatteCoated},
    {MediaId::TranslucentFilm, L"TranslucentFilm", 165, Material::Film, MediaKind::Ordinary, MediaColor::Translucent},
    {MediaId::MedicineEnvelope, L"medicine-envelope", 64, Material::Plain, MediaKind::MedicineEnvelope},
    {MediaId::WaterResistant, L"water-resistant", 165, Material::WaterResistant},
    {MediaId::Magnetic, L"magnetic", 950, Material::Magnetic},
};
static_assert(std::size(kPaperTypes) == kPaperTypeCount);

constexpr uint8_t kNoRow = 0xFF;

constexpr auto kRowById = [] {
    std::array<uint8_t, std::to_underlying(MediaId::Magnetic) + 1> rows;
    rows.fill(kNoRow);
    for (uint8_t row = 0; row < kPaperTypeCount; ++row) rows[std::to_underlying(kPaperTypes[row].id)] = row;
    return rows;
}();

// Each medium has one row, so that looking it up by its id finds the row that a walk through the table finds first.
static_assert([] {
    for (uint8_t row = 0; row < kPaperTypeCount; ++row) {
        if (kRowById[std::to_underlying(kPaperTypes[row].id)] != row) return false;
    }
    return true;
}());

}  // namespace

std::span<const PaperType, kPaperTypeCount> PaperTypeTable() {
    return kPaperTypes;
}

std::optional<size_t> FindPaperTypeIndex(MediaId media) {
    const size_t id = std::to_underlying(media);
    if (id >= kRowById.size() || kRowById[id] == kNoRow) return std::nullopt;
    return kRowById[id];
}

}  // namespace velmo
