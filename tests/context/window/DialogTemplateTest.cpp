/*
 * Builds dialog templates in memory, in both the standard and the extended format, and checks how
 * DialogTemplate parses them, changes their font and fits them to a height. MakeTemplate writes
 * the bytes that the cases feed to Parse. Where it matters that the result still works, Windows
 * creates a dialog from it, and the check reads the button or the window size back.
 */
#include "context/window/DialogTemplate.h"

#include "base/Handles.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr uint16_t kButtonClass = 0x80;

void AppendWords(Bytes& bytes, std::initializer_list<uint16_t> words) {
    for (const uint16_t word : words) Append(bytes, word);
}

/// A dialog of 200 by 300 units, titled "T", with a button of id 77 named "Go". No font when `face` is empty.
Bytes MakeTemplate(bool extended, ZStringView face) {
    const DWORD style = WS_POPUP | (face.empty() ? 0 : DS_SETFONT);
    Bytes bytes;
    // Version 1 and the signature 0xFFFF mark the extended format, followed by a help id and the
    // extended style. The standard format puts its extended style after the style instead, hence
    // the mirrored conditions here and at the button.
    if (extended) AppendWords(bytes, {1, 0xFFFF, 0, 0, 0, 0});
    Append(bytes, style);
    if (!extended) AppendWords(bytes, {0, 0});
    AppendWords(bytes, {1, 0, 0, 200, 300, 0, 0, L'T', 0});
    if (!face.empty()) {
        AppendWords(bytes, {8});
        if (extended) AppendWords(bytes, {FW_BOLD, 0});
        AppendBytes(bytes, TerminatedBytesOf(face));
    }
    // Every control entry has to start on a multiple of four bytes, counted from the start of the
    // template.
    bytes.resize((bytes.size() + 3) / 4 * 4);
    if (extended) AppendWords(bytes, {0, 0, 0, 0});
    Append(bytes, DWORD{WS_CHILD});
    if (!extended) AppendWords(bytes, {0, 0});
    AppendWords(bytes, {5, 5, 50, 14, 77});
    // The high half of the id, which takes 32 bits in the extended format and 16 in the standard
    // one.
    if (extended) AppendWords(bytes, {0});
    AppendWords(bytes, {0xFFFF, kButtonClass, L'G', L'o', 0, 0});
    return bytes;
}

TEST_CASE("a template with another font still makes the same dialog") {
    for (const bool extended : {false, true}) {
        // No font, a shorter name and a longer one: the font block is inserted, grows or shrinks,
        // and the button has to move with it. In the standard format Arial ends at byte 40 and
        // Tahoma at 42, so the button moves from 40 to 44.
        for (const ZStringView oldFace : {L"", L"Arial", L"MS Shell Dlg 2"}) {
            CAPTURE(extended);
            CAPTURE(std::wstring_view(oldFace));
            auto layout = DialogTemplate::Parse(MakeTemplate(extended, oldFace));
            REQUIRE(layout);
            layout->ReplaceTemplateFont({L"Tahoma", 11});
            CHECK(layout->GetTemplateFont() == TemplateFont{L"Tahoma", 11});

            const UniqueWindow dialog(CreateDialogIndirectParamW(nullptr, layout->get(), nullptr, nullptr, 0));
            wchar_t label[8] = {};
            GetDlgItemTextW(dialog.get(), 77, label, std::size(label));
            CHECK(std::wstring_view(label) == L"Go");

            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog.get(), 77, WM_GETFONT, 0, 0)), sizeof(font),
                       &font);
            CHECK(FieldText(font.lfFaceName) == L"Tahoma");
            // Only the extended format stores a weight, so bold survives just where the old
            // template had both that format and a font.
            CHECK((font.lfWeight == FW_BOLD) == (extended && !oldFace.empty()));
        }
    }
}

TEST_CASE("the sheet's font replaces a template's own, and a template without one gets none") {
    auto named = DialogTemplate::Parse(MakeTemplate(true, L"Courier New"));
    named->ApplyCommonControlsFontToTemplate();
    CHECK(named->GetTemplateFont()->face == L"MS Shell Dlg");

    const Bytes bare = MakeTemplate(true, L"");
    auto unnamed = DialogTemplate::Parse(bare);
    unnamed->ApplyCommonControlsFontToTemplate();
    // 300 units would not fit into 100 pixels, but without a font the template is left alone, byte
    // for byte.
    CHECK(unnamed->FitTo({.availableHeight = 100, .fontHeight = 8}) == 0);
    CHECK(std::ranges::equal(unnamed->bytes(), bare));
}

TEST_CASE("a template that ends inside its header is refused") {
    const Bytes whole = MakeTemplate(true, L"Arial");
    // The header takes 52 bytes: 34 up to the end of the title, 6 for size, weight and style of
    // the font, and 12 for "Arial" with its terminator. The button behind it is not needed for
    // Parse to succeed.
    for (size_t size = 0; size < 52; ++size) CHECK_FALSE(DialogTemplate::Parse(ByteView(whole).first(size)));
    CHECK(DialogTemplate::Parse(ByteView(whole).first(52)));
}

TEST_CASE("a template that is too tall is shortened and widened by a scroll bar") {
    // Room and cut are in pixels, width and height in dialog units, with fontHeight pixels to 8
    // units. 400 * 8 / 13 gives 246 units, and the 54 units lost are 88 pixels; the bar adds 11
    // units of width. A leastHeight of 260 stops the cut at 40 units, or 65 pixels, and one above
    // the template's own height prevents it, though the width still grows. A room below zero
    // changes nothing.
    const struct {
        TemplateRoom room;
        int width, height, cut;
    } cases[] = {
        {{.availableHeight = 300, .fontHeight = 8, .scrollBarWidth = 17}, 200, 300, 0},
        {{.availableHeight = 400, .fontHeight = 13, .scrollBarWidth = 17}, 211, 246, 88},
        {{.availableHeight = 400, .leastHeight = 260, .fontHeight = 13, .scrollBarWidth = 17}, 211, 260, 65},
        {{.availableHeight = 400, .leastHeight = 350, .fontHeight = 13, .scrollBarWidth = 17}, 211, 300, 0},
        {{.availableHeight = -5, .fontHeight = 13, .scrollBarWidth = 17}, 200, 300, 0},
    };
    for (const bool extended : {false, true}) {
        for (const auto& [room, width, height, cut] : cases) {
            auto layout = DialogTemplate::Parse(MakeTemplate(extended, L"Arial"));
            CHECK(layout->FitTo(room) == cut);
            CHECK(layout->width() == width);
            CHECK(layout->height() == height);
        }
    }
}

TEST_CASE("a dialog far taller than the monitor ends up inside it") {
    auto layout = DialogTemplate::Parse(MakeTemplate(true, L"Tahoma"));
    // A negative reduction makes the template taller, here 5300 units.
    layout->ReduceHeight(-5000);
    ScreenRoom screen;
    CHECK(layout->FitTemplateToMonitor(PageKind::Dialog, SheetMode::Document, screen) > 0);

    const UniqueWindow dialog(CreateDialogIndirectParamW(nullptr, layout->get(), nullptr, nullptr, 0));
    RECT area{};
    GetWindowRect(dialog.get(), &area);
    CHECK(area.bottom - area.top <= GetSystemMetrics(SM_CYSCREEN));
    // The lower bound catches a fit that cuts away much more than it has to.
    CHECK(area.bottom - area.top > GetSystemMetrics(SM_CYSCREEN) - 100);
}

}  // namespace
}  // namespace velmo
