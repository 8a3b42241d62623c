#include <doctest/doctest.h>

#include <commdlg.h>

#include <algorithm>

#include "base/Files.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/typefile/TypeFileText.h"
#include "ids/DeviceTypes.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// Stands in for the file dialogs: remembers the name that was offered and chooses `path`.
struct ScriptedFileDialogs {
    static inline std::wstring path;
    static inline std::wstring offered;
    static inline int shown = 0;

    static BOOL WINAPI Choose(OPENFILENAMEW* choice) {
        ++shown;
        offered = choice->lpstrFile;
        if (path.empty()) return FALSE;
        path.copy(choice->lpstrFile, path.size());
        choice->lpstrFile[path.size()] = L'\0';
        return TRUE;
    }

    ScriptedFileDialogs() {
        shown = 0;
        offered.clear();
    }

    ImportRedirect open{ModuleHandle(), "GetOpenFileNameW", Choose};
    ImportRedirect save{ModuleHandle(), "GetSaveFileNameW", Choose};
};

std::wstring TempPath(std::wstring_view name) {
    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    return folder + std::wstring(name);
}

struct TwoPrinters {
    TestPrinter from{DeviceModel::Colour};
    TestPrinter to{DeviceModel::Mono};
    std::unique_ptr<DriverContext> source = MakeTestContext(from, kDeviceSheetRequest);
    std::unique_ptr<DriverContext> target = MakeTestContext(to, kDeviceSheetRequest);
    ScriptedFileDialogs files;
    const std::wstring path = TempPath(L"dialog.typ");

    TwoPrinters() {
        DeleteFileW(path.c_str());
        ScriptedFileDialogs::path = path;
    }
    ~TwoPrinters() { DeleteFileW(path.c_str()); }

    void Export(std::wstring_view name) {
        TestDialog dialog(*source, DialogId::TypeExport);
        dialog.control(control::TypeName).Type(name);
        dialog.control(control::TypeComment).Type(L"From the office");
        dialog.control(control::TypeIcons).Select(2);
        dialog.control(control::ExportTypeNow).Click();
    }
};

TEST_CASE_FIXTURE(TwoPrinters, "the export dialog writes the type under the name, description and picture chosen") {
    {
        TestDialog dialog(*source, DialogId::TypeExport);
        CHECK(dialog.control(control::TypeIcons).items().size() == 15);
        dialog.control(control::ExportTypeNow).Click();
        CHECK(dialog.Dismiss() == MessageId::NameMissing);
        CHECK(dialog.focused() == control::TypeName);
        CHECK(ScriptedFileDialogs::shown == 0);

        dialog.control(control::TypeName).Type(L"Office: 9");
        ScriptedFileDialogs::path.clear();  // cancelled
        dialog.control(control::ExportTypeNow).Click();
        CHECK(ScriptedFileDialogs::offered.empty());
        CHECK(dialog.Dismiss() == MessageId::None);

        ScriptedFileDialogs::path = TempPath(L"no such folder\\dialog.typ");
        dialog.control(control::ExportTypeNow).Click();
        CHECK(dialog.Dismiss() == MessageId::DeviceTypeNotExported);
        CHECK(dialog.frame().exists());
    }
    ScriptedFileDialogs::path = path;
    {
        // The first picture is chosen until the user chooses another, and an export that succeeds closes the dialog.
        TestDialog dialog(*source, DialogId::TypeExport);
        dialog.control(control::TypeName).Type(L"Office 8");
        dialog.control(control::ExportTypeNow).Click();
        CHECK_FALSE(dialog.frame().exists());
        const TypeFileDocument file = ReadTypeFileText(ReadWholeFile(path).value()).value();
        CHECK(file.at(L"gzepl.meta-info.type-icon-id.value") ==
              TypeFileWords{std::to_wstring(DeviceTypeIconTable()[0].number)});
    }
    Export(L"Office 9");
    CHECK(ScriptedFileDialogs::offered == L"Office 9");
    const TypeFileDocument file = ReadTypeFileText(ReadWholeFile(path).value()).value();
    CHECK(file.at(L"gzepl.meta-info.type-display-name.value") == TypeFileWords{L"Office 9"});
    CHECK(file.at(L"gzepl.meta-info.type-description.value") == TypeFileWords{L"From the office"});
    CHECK(file.at(L"gzepl.meta-info.type-icon-id.value") ==
          TypeFileWords{std::to_wstring(DeviceTypeIconTable()[2].number)});
    CHECK(FieldText(source->device().typeInfo.displayName).empty());
}

/// Stands in for the drawing of icons: remembers where each one went, how large, and how large its picture was.
struct ScriptedIconDrawing {
    struct Drawn {
        RECT place;
        SIZE picture;
    };
    static inline std::vector<Drawn> drawn;

    static BOOL WINAPI Draw(HDC, int x, int y, HICON icon, int width, int height, UINT, HBRUSH, UINT) {
        ICONINFO info{};
        BITMAP colour{};
        if (GetIconInfo(icon, &info)) {
            GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
            DeleteObject(info.hbmColor);
            DeleteObject(info.hbmMask);
        }
        drawn.push_back({{x, y, x + width, y + height}, {colour.bmWidth, colour.bmHeight}});
        return TRUE;
    }

    ScriptedIconDrawing() { drawn.clear(); }

    ImportRedirect draw{ModuleHandle(), "DrawIconEx", Draw};
};

TEST_CASE_FIXTURE(TwoPrinters,
                  "each picture of the export dialog is a square in the middle of its item, above the scroll bar") {
    TestDialog dialog(*source, DialogId::TypeExport);
    const HWND list = dialog.control(control::TypeIcons).handle();
    RECT items[2]{};
    for (int item = 0; item < 2; ++item)
        SendMessageW(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&items[item]));
    // Columns 35 wide and items 45 high, at the 96 dots per inch of the tests.
    CHECK(items[0].right - items[0].left == 35);
    CHECK(items[0].bottom - items[0].top == 45);

    const ScriptedIconDrawing icons;
    const ClientPicture painted(list);

    const int above = 45 - GetSystemMetrics(SM_CYHSCROLL);
    const int side = std::min(above, 35);
    for (const RECT& item : items) {
        const auto drawn = std::ranges::find_if(ScriptedIconDrawing::drawn, [&](const ScriptedIconDrawing::Drawn& d) {
            return d.place.left >= item.left && d.place.left < item.right && d.place.top >= item.top &&
                   d.place.top < item.bottom;
        });
        REQUIRE(drawn != ScriptedIconDrawing::drawn.end());
        const RECT expected{item.left + (35 - side) / 2, item.top + (above - side) / 2, 0, 0};
        CHECK(drawn->place.left == expected.left);
        CHECK(drawn->place.top == expected.top);
        CHECK(drawn->place.right - drawn->place.left == side);
        CHECK(drawn->place.bottom - drawn->place.top == side);
        CHECK(drawn->picture.cx == side);
        CHECK(drawn->picture.cy == side);
    }
}

TEST_CASE_FIXTURE(TwoPrinters, "a type exported from one printer is imported, chosen and removed on another") {
    Export(L"Office 9");
    TestDialog dialog(*target, DialogId::TypeSelect);
    dialog.control(control::TypeFromList).Click();
    const size_t listed = dialog.control(control::TypeList).items().size();
    CHECK_FALSE(dialog.control(control::DeleteType).enabled());

    ScriptedFileDialogs::path.clear();  // cancelled
    dialog.control(control::ImportType).Click();
    CHECK(dialog.Dismiss() == MessageId::None);
    CHECK(dialog.control(control::TypeList).items().size() == listed);
    ScriptedFileDialogs::path = path;
    dialog.control(control::ImportType).Click();
    CHECK(dialog.control(control::TypeList).items().size() == listed + 1);
    const Window list = dialog.control(control::TypeList);
    CHECK(list.items().at(list.selection()) == L"Office 9");
    CHECK(dialog.control(control::TypeDescription).text() == L"From the office");
    CHECK(dialog.control(control::DeleteType).enabled());

    SUBCASE("chosen") {
        dialog.control(control::ImportType).Click();  // again: the name is taken
        CHECK(dialog.Dismiss() == MessageId::DeviceTypeNameTaken);
        CHECK(dialog.control(control::TypeList).items().size() == listed + 1);
        REQUIRE(dialog.Confirm());
        CHECK(target->device().category == DeviceCategory::Imported);
        CHECK(FieldText(target->device().typeInfo.displayName) == L"Office 9");
        CHECK(target->device().functions.has(DeviceFunction::TypeChosenByHand));
        CHECK(target->userData().deviceTypeProfile()->selectionAccepted());

        // Opened again, the dialog shows the choice by hand, with the chosen type selected.
        TestDialog again(*target, DialogId::TypeSelect);
        CHECK(again.control(control::TypeFromList).checked());
        CHECK_FALSE(again.control(control::TypeAutomatic).checked());
        CHECK(again.control(control::TypeList).enabled());
        const Window shown = again.control(control::TypeList);
        CHECK(shown.items().at(shown.selection()) == L"Office 9");
    }
    SUBCASE("removed") {
        const int position = dialog.control(control::TypeList).selection();
        dialog.control(control::DeleteType).Click();
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteDeviceType);
        CHECK(dialog.control(control::TypeList).items().size() == listed);
        CHECK(dialog.control(control::TypeList).selection() == position - 1);
        CHECK(dialog.Cancel());
        CHECK_FALSE(target->userData().deviceTypeProfile()->selectionAccepted());
        CHECK(target->userData().deviceTypeProfile()->store().types().empty());
    }
}

TEST_CASE_FIXTURE(TwoPrinters, "choosing the type that is already chosen keeps the device check as the user set it") {
    TestDialog dialog(*target, DialogId::TypeSelect);
    dialog.control(control::TypeFromList).Click();
    const Window list = dialog.control(control::TypeList);
    const Window asks = dialog.control(control::TypeAsksDevice);
    list.Select(2);
    REQUIRE(asks.enabled());
    const bool asked = asks.checked();
    asks.Click();
    list.Select(2);
    CHECK(asks.checked() != asked);
}

TEST_CASE_FIXTURE(TwoPrinters, "settings that may not be changed leave the choice of type closed") {
    target->userData().SetPermissionLevel(PermissionLevel::Locked);
    TestDialog dialog(*target, DialogId::TypeSelect);
    for (const ControlId id :
         {control::TypeList, control::TypeFromList, control::TypeAutomatic, control::TypeAsksDevice})
        CHECK_FALSE(dialog.control(id).enabled());
}

TEST_CASE_FIXTURE(TwoPrinters, "a category chosen by hand leaves the index at 0") {
    TestDialog dialog(*target, DialogId::TypeSelect);
    dialog.control(control::TypeFromList).Click();
    dialog.control(control::TypeList).Select(2);
    REQUIRE(dialog.Confirm());
    CHECK(target->device().typeIndex == 0);
    CHECK(target->device().category == DeviceCategory::Press);
}

TEST_CASE_FIXTURE(TwoPrinters,
                  "the single types are offered only where the record allows it, and OK names the type chosen") {
    DeviceRecord& device = target->device();
    device.functions.Set(DeviceFunction::TypeChosenByHand);
    device.enabled.Clear(FlagId::DetailedCustomPaper);
    std::vector<std::wstring> categories;
    {
        TestDialog dialog(*target, DialogId::TypeSelect);
        categories = dialog.control(control::TypeList).items();
        CHECK(std::ranges::find(categories, L"Office device family 68") == categories.end());
    }
    device.enabled.Set(FlagId::DetailedCustomPaper);
    device.reserved17124 = 0;
    {
        TestDialog dialog(*target, DialogId::TypeSelect);
        const Window list = dialog.control(control::TypeList);
        CHECK(list.items().size() == categories.size() + 208 - 8);
        list.Select(L"Office device family 68");
        REQUIRE(dialog.Confirm());
    }
    CHECK(device.category == DeviceCategory::LaterOfficeMfp);
    CHECK(device.typeIndex == 3);
    CHECK(device.reserved17124 == 1);

    device.reserved17124 = 0;
    {
        TestDialog dialog(*target, DialogId::TypeSelect);
        const Window list = dialog.control(control::TypeList);
        CHECK(list.items().at(list.selection()) == L"Office device family 68");
        REQUIRE(dialog.Confirm());
    }
    CHECK(device.reserved17124 == 0);
}

TEST_CASE_FIXTURE(TwoPrinters, "an imported type that the record names is chosen when the dialog opens") {
    Export(L"Office 9");
    {
        TestDialog dialog(*target, DialogId::TypeSelect);
        dialog.control(control::TypeFromList).Click();
        dialog.control(control::ImportType).Click();
        REQUIRE(dialog.Confirm());
    }
    target->device().functions.Clear(DeviceFunction::TypeChosenByHand);
    TestDialog dialog(*target, DialogId::TypeSelect);
    const Window list = dialog.control(control::TypeList);
    CHECK(list.items().at(list.selection()) == L"Office 9");
    CHECK_FALSE(list.enabled());
    CHECK(dialog.control(control::TypeAutomatic).checked());
    CHECK_FALSE(dialog.control(control::DeleteType).enabled());
}

}  // namespace
}  // namespace velmo
