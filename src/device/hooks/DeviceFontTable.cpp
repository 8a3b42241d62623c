#include "device/hooks/DeviceFontTable.h"

#include <algorithm>

#include "base/Flags.h"

namespace velmo {
namespace {

enum class FontSet : uint16_t { Resident = 0x1, BarCode = 0x10, PostScript = 0x100, MoreBarCodes = 0x1000 };
using enum FontSet;

struct DeviceFont {
    FontSet set;
    uint16_t id;
    std::wstring_view displayName;
    std::wstring_view deviceName = displayName;  // spelt as the device has it
};

constexpr DeviceFont kDeviceFontTable[] = {
    {Resident, 0x25, L"Arial"},
    {Resident, 0x29, L"Symbol"},
    {Resident, 0x2A, L"Wingdings"},
    {Resident, 0x2B, L"Times New Roman"},
    {Resident, 0x26, L"Arial Bold"},
    {Resident, 0x27, L"Arial Italic"},
    {Resident, 0x28, L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman Bold Italic"},

    // The same six styles as Windows names them in French, Italian, German, Spanish, Dutch, Danish, Portuguese and
    // Norwegian. Stored tables hold the garbled Portuguese letter, so it stays.
    {Resident, 0x26, L"Arial Gras", L"Arial Bold"},
    {Resident, 0x27, L"Arial Italique", L"Arial Italic"},
    {Resident, 0x28, L"Arial Gras Italique", L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman Gras", L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman Italique", L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman Gras Italique", L"Times New Roman Bold Italic"},
    {Resident, 0x26, L"Arial Grassetto", L"Arial Bold"},
    {Resident, 0x27, L"Arial Corsivo", L"Arial Italic"},
    {Resident, 0x28, L"Arial Grassetto Corsivo", L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman Grassetto", L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman Corsivo", L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman Grassetto Corsivo", L"Times New Roman Bold Italic"},
    {Resident, 0x26, L"Arial Fett", L"Arial Bold"},
    {Resident, 0x27, L"Arial Kursiv", L"Arial Italic"},
    {Resident, 0x28, L"Arial Fett Kursiv", L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman Fett", L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman Kursiv", L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman Fett Kursiv", L"Times New Roman Bold Italic"},
    {Resident, 0x26, L"Arial Negrita", L"Arial Bold"},
    {Resident, 0x27, L"Arial Cursiva", L"Arial Italic"},
    {Resident, 0x28, L"Arial Negrita Cursiva", L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman Negrita", L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman Cursiva", L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman Negrita Cursiva", L"Times New Roman Bold Italic"},
    {Resident, 0x26, L"Arial Vet", L"Arial Bold"},
    {Resident, 0x27, L"Arial Cursief", L"Arial Italic"},
    {Resident, 0x28, L"Arial Vet Cursief", L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman Vet", L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman Cursief", L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman Vet Cursief", L"Times New Roman Bold Italic"},
    {Resident, 0x26, L"Arial fed", L"Arial Bold"},
    {Resident, 0x27, L"Arial kursiv", L"Arial Italic"},
    {Resident, 0x28, L"Arial fed kursiv", L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman fed", L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman kursiv", L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman fed kursiv", L"Times New Roman Bold Italic"},
    {Resident, 0x26, L"Arial Negrito", L"Arial Bold"},
    {Resident, 0x27, L"Arial It\u759Dico", L"Arial Italic"},
    {Resident, 0x28, L"Arial Negrito It\u759Dico", L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman Negrito", L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman It\u759Dico", L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman Negrito It\u759Dico", L"Times New Roman Bold Italic"},
    {Resident, 0x26, L"Arial Halvfet", L"Arial Bold"},
    {Resident, 0x27, L"Arial Kursiv", L"Arial Italic"},
    {Resident, 0x28, L"Arial Halvfet Kursiv", L"Arial Bold Italic"},
    {Resident, 0x2C, L"Times New Roman Halvfet", L"Times New Roman Bold"},
    {Resident, 0x2D, L"Times New Roman Kursiv", L"Times New Roman Italic"},
    {Resident, 0x2E, L"Times New Roman Halvfet Kursiv", L"Times New Roman Bold Italic"},

    {Resident, 0x05, L"Albertus Medium"},
    {Resident, 0x06, L"Albertus Extra Bold"},
    {Resident, 0x16, L"Antique Olive"},
    {Resident, 0x17, L"Antique Olive Bold"},
    {Resident, 0x18, L"Antique Olive Italic"},
    {Resident, 0x0A, L"CG Times"},
    {Resident, 0x0B, L"CG Times Bold"},
    {Resident, 0x0C, L"CG Times Italic"},
    {Resident, 0x0D, L"CG Times Bold Italic"},
    {Resident, 0x20, L"CG Omega"},
    {Resident, 0x21, L"CG Omega Bold"},
    {Resident, 0x22, L"CG Omega Italic"},
    {Resident, 0x23, L"CG Omega Bold Italic"},
    {Resident, 0x08, L"Clarendon Condensed Bold", L"Clarendon Condensed"},
    {Resident, 0x07, L"Coronet"},
    {Resident, 0x19, L"Letter Gothic"},
    {Resident, 0x1A, L"Letter Gothic Bold"},
    {Resident, 0x1B, L"Letter Gothic Italic"},
    {Resident, 0x09, L"Marigold"},
    {Resident, 0x0E, L"Univers Medium", L"Universal Medium"},
    {Resident, 0x0F, L"Univers Bold", L"Universal Bold"},
    {Resident, 0x10, L"Univers Medium Italic", L"Universal Medium Italic"},
    {Resident, 0x11, L"Univers Bold Italic", L"Universal Bold Italic"},
    {Resident, 0x12, L"Univers Condensed Medium", L"Universal Medium Condensed"},
    {Resident, 0x13, L"Univers Condensed Bold", L"Universal Bold Condensed"},
    {Resident, 0x14, L"Univers Condensed Medium Italic", L"Universal Medium Condensed Italic"},
    {Resident, 0x15, L"Univers Condensed Bold Italic", L"Universal Bold Condensed Italic"},

    {BarCode, 0x38, L"BC 3of9"},
    {BarCode, 0x35, L"BC 3of9 Heavy"},
    {BarCode, 0x36, L"BC 3of9 Light"},
    {BarCode, 0x39, L"BC 3of9 Semi"},
    {BarCode, 0x37, L"BC 3of9 Thin"},
    {BarCode, 0x32, L"Code 128"},
    {BarCode, 0x2F, L"Code 128 Bold"},
    {BarCode, 0x30, L"Code 128 Condensed"},
    {BarCode, 0x31, L"Code 128 Condensed Bold"},
    {BarCode, 0x34, L"Code 128 Expanded"},
    {BarCode, 0x33, L"Code 128 Expanded Bold"},
    {BarCode, 0x40, L"Interleaved 2of5"},
    {BarCode, 0x3C, L"Interleaved 2of5 Bold"},
    {BarCode, 0x3D, L"Interleaved 2of5 Narrow"},
    {BarCode, 0x3E, L"Interleaved2of5Narrow Bold", L"Interleaved 2of5 Narrow Bold"},
    {BarCode, 0x3F, L"Interleaved 2of5 Light"},
    {BarCode, 0x41, L"Interleaved 2of5 Semi"},
    {BarCode, 0x3B, L"Interleaved 2of5 Narrow Light"},
    {BarCode, 0x3A, L"Interleaved 2of5 Narrow Semi"},
    {BarCode, 0x42, L"OCR A"},
    {BarCode, 0x43, L"OCR B"},
    {BarCode, 0x47, L"UPC/EAN"},
    {BarCode, 0x44, L"UPC/EAN Bold"},
    {BarCode, 0x45, L"UPC/EAN Condensed"},
    {BarCode, 0x46, L"UPC/EAN Condensed Bold"},
    {BarCode, 0x49, L"UPC/EAN Expanded"},
    {BarCode, 0x48, L"UPC/EAN Expanded Bold"},

    {PostScript, 0x4A, L"AvantGarde", L"ITC Avant Garde Gothic Book"},
    {PostScript, 0x4C, L"AvantGarde Bold", L"ITC Avant Garde Gothic Demi"},
    {PostScript, 0x4B, L"AvantGarde Italic", L"ITC Avant Garde Gothic Book Oblique"},
    {PostScript, 0x4D, L"AvantGarde Bold Italic", L"ITC Avant Garde Gothic Demi Oblique"},
    {PostScript, 0x4E, L"Bookman", L"ITC Bookman Light"},
    {PostScript, 0x50, L"Bookman Bold", L"ITC Bookman Demi"},
    {PostScript, 0x4F, L"Bookman Italic", L"ITC Bookman Light Italic"},
    {PostScript, 0x51, L"Bookman Bold Italic", L"ITC Bookman Demi Italic"},
    {PostScript, 0x52, L"CourierPS"},
    {PostScript, 0x53, L"CourierPS Bold"},
    {PostScript, 0x54, L"CourierPS Oblique"},
    {PostScript, 0x55, L"CourierPS Bold Oblique", L"CourierPS Bold Obli"},
    {PostScript, 0x56, L"Helvetica"},
    {PostScript, 0x57, L"Helvetica Bold"},
    {PostScript, 0x58, L"Helvetica Italic"},
    {PostScript, 0x59, L"Helvetica Bold Italic"},
    {PostScript, 0x5A, L"Helvetica-Narrow", L"Helvetica Narrow"},
    {PostScript, 0x5B, L"Helvetica-Narrow Bold", L"Helvetica Narrow Bold"},
    {PostScript, 0x5C, L"Helvetica-Narrow Italic", L"Helvetica Narrow Italic"},
    {PostScript, 0x5D, L"Helvetica-Narrow Bold Italic", L"Helvetica Narrow Bold Italic"},
    {PostScript, 0x5E, L"NewCenturySchlbk", L"New Century Shoolbook Roman"},
    {PostScript, 0x5F, L"NewCenturySchlbk Bold", L"New Century Shoolbook Bold"},
    {PostScript, 0x60, L"NewCenturySchlbk Italic", L"New Century Shoolbook Italic"},
    {PostScript, 0x61, L"NewCenturySchlbk Bold Italic", L"New Century Shoolbook Bold Italic"},
    {PostScript, 0x62, L"Palatino", L"Palatino Roman"},
    {PostScript, 0x63, L"Palatino Bold"},
    {PostScript, 0x64, L"Palatino Italic"},
    {PostScript, 0x65, L"Palatino Bold Italic"},
    {PostScript, 0x66, L"SymbolPS"},
    {PostScript, 0x67, L"Times", L"Time Roman"},
    {PostScript, 0x68, L"Times Bold", L"Time Bold"},
    {PostScript, 0x69, L"Times Italic", L"Time Italic"},
    {PostScript, 0x6A, L"Times Bold Italic", L"Time Bold Italic"},
    {PostScript, 0x6B, L"ZapfChancery Italic", L"ITC Zapf Chancery Medium Italic"},
    {PostScript, 0x6C, L"ITC Zapf Dingbats"},

    {MoreBarCodes, 0x6D, L"Codabar"},
    {MoreBarCodes, 0x6E, L"Codabar Condensed"},
    {MoreBarCodes, 0x6F, L"Codabar Expanded"},
    {MoreBarCodes, 0x70, L"MSI Plessey"},
    {MoreBarCodes, 0x71, L"PostNet"},

    {Resident, 0x72, L"Ryadh"},
    {Resident, 0x73, L"Ryadh Bold"},
    {Resident, 0x74, L"Malka"},
    {Resident, 0x75, L"Malka Bold"},
    {Resident, 0x76, L"Malka Italic"},
    {Resident, 0x77, L"Dorit"},
    {Resident, 0x78, L"Dorit Bold"},
    {Resident, 0x79, L"Naamit"},
    {Resident, 0x7A, L"Naamit Bold"},
    {Resident, 0x7B, L"Naskh"},
    {Resident, 0x7C, L"Naskh Bold"},
    {Resident, 0x7D, L"Koufi"},
    {Resident, 0x7E, L"Koufi Bold"},
};
static_assert(std::size(kDeviceFontTable) == 165);

struct FontSetCode {
    size_t fontCount;
    Flags<FontSet> sets;
};

constexpr FontSetCode kFontSetCodes[] = {
    {73, {Resident, BarCode}},
    {78, {Resident, BarCode, MoreBarCodes}},
    {81, {Resident, PostScript}},
    {113, {Resident, BarCode, PostScript, MoreBarCodes}},
};

}  // namespace

DeviceFontId GetDeviceFontId(std::wstring_view deviceName) {
    const auto font = std::ranges::find(kDeviceFontTable, deviceName, &DeviceFont::deviceName);
    return font == std::end(kDeviceFontTable) ? DeviceFontId::None : DeviceFontId{font->id};
}

FontSubstitutionTable GetDeviceFontList(size_t residentFontCount) {
    const auto code = std::ranges::find(kFontSetCodes, residentFontCount, &FontSetCode::fontCount);
    const Flags<FontSet> sets = code == std::end(kFontSetCodes) ? Resident : code->sets;

    FontSubstitutionTable list;
    for (const DeviceFont& font : kDeviceFontTable) {
        if (sets.has(font.set)) list.Add(font.displayName, font.deviceName, DeviceFontId{font.id});
    }
    return list;
}

}  // namespace velmo
