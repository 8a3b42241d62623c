/*
 * Works the text format dialog through its controls and compares them with the annotation settings
 * in the record. A test prepares the record, opens the dialog, reads or changes controls, ends the
 * dialog with OK or Cancel, and where storing matters reads the record afterwards. The inner
 * blocks end one dialog before the next opens on the same context. One test reaches the dialog
 * from the page options, where both dialogs are confirmed before the record is read.
 */
#include <doctest/doctest.h>

#include "base/Text.h"
#include "context/PDLUserData.h"
#include "ids/FormatSettings.h"
#include "ids/LayoutOptions.h"
#include "ids/SettingPages.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

TEST_CASE("The text format keeps its size within 1 to 72 points, and is stored only on OK") {
    TestSettings test(DeviceModel::Colour);
    // A copy, since a reference would follow the record and compare it with itself.
    const AnnotationSettings before = test.settings().layout.annotations;
    {
        TestDialog dialog(test.context(), DialogId::FormatSettings);
        const Window size = dialog.control(control::FontSize);
        struct Case {
            const wchar_t* typed;
            const wchar_t* shown;
        };
        // 99 is cut to 72, while 0, an empty field and a letter become 1. A negative number counts
        // as too large and not as too small, so -5 shows 72. 7 lies within the range and stays.
        for (const Case row : {Case{L"99", L"72"}, Case{L"0", L"1"}, Case{L"-5", L"72"}, Case{L"", L"1"},
                               Case{L"x", L"1"}, Case{L"7", L"7"}}) {
            CAPTURE(std::wstring(row.typed));
            size.Type(row.typed);
            // The correction is expected when the field is left, so the text is read after that
            // and not while typing.
            size.Leave();
            CHECK(size.text() == row.shown);
        }
        dialog.control(control::FontStyle).Select(L"Bold italic");
        dialog.control(control::TextColor).Select(L"Navy");
        REQUIRE(dialog.Cancel());
    }
    CHECK(test.settings().layout.annotations.font.height == before.font.height);
    CHECK(test.settings().layout.annotations.color == before.color);

    TestDialog dialog(test.context(), DialogId::FormatSettings);
    // Leave is not called this time, yet 72 and not 99 must reach the record.
    dialog.control(control::FontSize).Type(L"99");
    dialog.control(control::FontStyle).Select(L"Bold italic");
    // The closed field shows the swatch of the colour chosen, left of its name.
    const Window colour = dialog.control(control::TextColor);
    colour.Select(L"Red");
    RECT field{};
    GetClientRect(colour.handle(), &field);
    // Only the left 20 pixels are searched, which keeps the check to the place of the swatch.
    CHECK(PaintsColourIn(colour.handle(), {field.left, field.top, field.left + 20, field.bottom}, RGB(255, 0, 0)));
    colour.Select(L"Navy");
    REQUIRE(dialog.Confirm());
    const AnnotationSettings& after = test.settings().layout.annotations;
    CHECK(after.font.height == 72);
    CHECK(after.font.weight == FW_BOLD);
    CHECK(after.font.italic == 1);
    CHECK(after.color == RGB(0, 0, 128));
}

TEST_CASE("A stored style or colour that the lists lack shows, and is stored as, their first row; the rest is kept") {
    TestSettings test(DeviceModel::Colour);
    // A reference, so writes through it reach the dialogs opened below, and reads see what OK has
    // stored.
    AnnotationSettings& annotations = test.settings().layout.annotations;
    // 600 lies between FW_NORMAL (400) and FW_BOLD (700), so no style matches it, with or without
    // the slant.
    annotations.font.weight = 600;
    annotations.font.italic = 1;
    // Stands for what the dialog does not edit: it must still be 900 after OK.
    annotations.font.escapement = 900;
    annotations.color = RGB(1, 2, 3);
    {
        TestDialog dialog(test.context(), DialogId::FormatSettings);
        CHECK(dialog.control(control::FontStyle).text() == L"Regular");
        CHECK(dialog.control(control::TextColor).text() == L"Black");
        REQUIRE(dialog.Confirm());
    }
    // No list was touched, yet OK stores what was shown: the weight goes from 600 to 400 and the
    // slant from 1 to 0.
    CHECK(annotations.font.weight == FW_NORMAL);
    CHECK(annotations.font.italic == 0);
    CHECK(annotations.color == RGB(0, 0, 0));
    CHECK(annotations.font.escapement == 900);

    // Each style is its weight and slant.
    struct Case {
        const wchar_t* style;
        int32_t weight;
        uint8_t italic;
    };
    // Each round starts from the style that the one before stored, Regular to Italic to Bold to
    // Regular, so every choice is a real change.
    for (const Case row : {Case{L"Italic", FW_NORMAL, 1}, Case{L"Bold", FW_BOLD, 0}, Case{L"Regular", FW_NORMAL, 0}}) {
        CAPTURE(WideToAnsi(row.style));
        {
            TestDialog dialog(test.context(), DialogId::FormatSettings);
            dialog.control(control::FontStyle).Select(row.style);
            REQUIRE(dialog.Confirm());
        }
        CHECK(annotations.font.weight == row.weight);
        CHECK(annotations.font.italic == row.italic);
        // Opened a second time to see that the stored weight and slant lead back to the same style
        // name.
        TestDialog dialog(test.context(), DialogId::FormatSettings);
        CHECK(dialog.control(control::FontStyle).text() == row.style);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("The defaults button shows the defaults, which only OK stores") {
    TestSettings test(DeviceModel::Mono);
    AnnotationSettings& annotations = test.settings().layout.annotations;
    annotations.font.height = 30;
    annotations.font.weight = FW_BOLD;
    annotations.color = RGB(255, 0, 0);
    // The expected values are read from the defaults and not written out, so the test does not
    // depend on what they are for this model.
    const AnnotationSettings& defaults = test.context().defaultSettings().layout.annotations;
    {
        TestDialog dialog(test.context(), DialogId::FormatSettings);
        // A stored height of 30 shows as 30: the record holds the size as the field shows it.
        CHECK(dialog.control(control::FontSize).text() == L"30");
        CHECK(dialog.control(control::FontStyle).text() == L"Bold");
        CHECK(dialog.control(control::TextColor).text() == L"Red");
        dialog.control(control::RestoreDefaults).Click();
        CHECK(dialog.control(control::FontSize).text() == std::to_wstring(defaults.font.height));
        REQUIRE(dialog.Cancel());
    }
    CHECK(annotations.font.height == 30);
    {
        TestDialog dialog(test.context(), DialogId::FormatSettings);
        dialog.control(control::RestoreDefaults).Click();
        REQUIRE(dialog.Confirm());
    }
    CHECK(test.settings().layout.annotations.font.height == defaults.font.height);
    CHECK(test.settings().layout.annotations.color == defaults.color);
}

TEST_CASE("A record that fixes the format greys the format but not the defaults; a locked sheet greys both") {
    struct Case {
        uint8_t fixingByte;
        PermissionLevel permission;
        bool formatEnabled;
        bool defaultsEnabled;
    };
    // The first three cases lie on either side of the byte's top bit: 0x7F leaves the format
    // enabled, 0x80 and 0xFF grey it. The last case uses 0, so there the greying comes from the
    // permission alone.
    for (const Case row :
         {Case{0x7F, PermissionLevel::Full, true, true}, Case{0x80, PermissionLevel::Full, false, true},
          Case{0xFF, PermissionLevel::Full, false, true}, Case{0, PermissionLevel::Locked, false, false}}) {
        CAPTURE(row.fixingByte);
        TestSettings test(DeviceModel::Colour);
        // The cast stores the raw byte, whether or not it names a value of the enumeration. Both
        // this and the permission are set before the dialog opens.
        test.settings().pdl.finishing.creepSetting = static_cast<CreepSetting>(row.fixingByte);
        test.context().userData().SetPermissionLevel(row.permission);
        TestDialog dialog(test.context(), DialogId::FormatSettings);
        // The labels and the spin button are listed too, since they must be greyed together with
        // the fields they belong to.
        for (const ControlId control :
             {control::FontFaceLabel, control::FontFace, control::FontStyle, control::FontSize, control::FontSizeSpin,
              control::TextColorLabel, control::TextColor}) {
            CAPTURE(std::to_underlying(control));
            CHECK(dialog.control(control).enabled() == row.formatEnabled);
        }
        CHECK(dialog.control(control::RestoreDefaults).enabled() == row.defaultsEnabled);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("The font and colour button of the page options opens the text format, whose choice the page options keep") {
    TestSettings test(DeviceModel::Colour);
    TestDialog options(test.context(), DialogId::LayoutOptions);
    // The button waits for a text to be printed.
    options.control(control::DatePlace).Select(L"Top left");
    options.control(control::FormatSettings).Click();
    // Fetched after the click, when the new dialog has become the driver's top window. The title
    // check makes sure that it is the expected one.
    const Window format = options.driver().top();
    CHECK(format.text() == L"Text Format");
    REQUIRE(format.control(control::FontSize).visible());
    format.control(control::FontSize).Type(L"14");
    format.control(control::TextColor).Select(L"Navy");
    // Ends the inner dialog alone; the page options stay open and need their own OK below.
    format.Answer(IDOK);

    REQUIRE(options.Confirm());
    CHECK(test.settings().layout.annotations.font.height == 14);
    CHECK(test.settings().layout.annotations.color == RGB(0, 0, 128));
}

TEST_CASE("A typeface that is not installed under exactly its name shows the default one, then the list's own") {
    TestSettings test(DeviceModel::Mono);
    CmFontList& fonts = test.context().userData().utility().fontList();
    // The cases need both typefaces installed, so the test stops here on a system that lacks one.
    REQUIRE(fonts.FindByFace(L"Tahoma") != nullptr);
    REQUIRE(fonts.FindByFace(L"Liberation Sans") != nullptr);
    // Spans over the fields themselves, so each round's SetFieldText changes what the next dialog
    // reads.
    std::span<wchar_t> face = test.settings().layout.annotations.font.faceName;
    // The context hands out its defaults as const. Writing through the cast is defined only as
    // long as the record itself is not a const object.
    std::span<wchar_t> defaultFace =
        const_cast<WorkingSettingsRecord&>(test.context().defaultSettings()).layout.annotations.font.faceName;

    struct Case {
        const wchar_t* stored;
        const wchar_t* byDefault;
        std::wstring shown;
    };
    // Names match by exact case. Tahoma is found as stored; tahoma is not, so the default
    // Liberation Sans shows; in the last case the default is in the wrong case as well, which
    // leaves the list's own default face.
    for (const Case& row :
         {Case{L"Tahoma", L"Liberation Sans", L"Tahoma"}, Case{L"tahoma", L"Liberation Sans", L"Liberation Sans"},
          Case{L"No such face", L"liberation sans", fonts.defaultFace()}}) {
        CAPTURE(WideToAnsi(row.stored));
        SetFieldText(face, row.stored);
        SetFieldText(defaultFace, row.byDefault);
        TestDialog dialog(test.context(), DialogId::FormatSettings);
        CHECK(dialog.control(control::FontFace).text() == row.shown);
        REQUIRE(dialog.Cancel());
    }
}

}  // namespace
}  // namespace velmo
