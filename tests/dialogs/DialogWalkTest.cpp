// Opens every dialog of the registry. QTRX_DIALOGS narrows that to names of DialogId ("About;Wizard*"), and
// QTRX_PICTURES names a folder for their pictures.

#include <doctest/doctest.h>
#include <shlwapi.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>

#include "UI/registry/DialogRows.h"
#include "base/Files.h"
#include "dialogs/ContentFaults.h"
#include "dialogs/LayoutFaults.h"
#include "dialogs/MissingControls.h"
#include "ids/MainPages.h"
#include "ids/SettingPages.h"
#include "support/AccessKeyFaults.h"
#include "support/DialogSetUp.h"
#include "support/EventLogSpy.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TimeLimit.h"

namespace velmo {
namespace {

// Callers test the result for being empty, not for null, and read empty as "not asked for": no
// filter on the dialogs, or no pictures.
std::wstring Variable(const wchar_t* name) {
    return std::wstring(ZStringView(_wgetenv(name)));
}

std::vector<const DialogRow*> ChosenDialogs() {
    const std::wstring names = Variable(L"QTRX_DIALOGS");
    std::vector<const DialogRow*> rows = ListDialogs();
    // PathMatchSpecW takes several patterns parted by semicolons, so "About;Wizard*" keeps a row
    // that matches either one. A row without a create function is dropped even when its name is
    // asked for, since there is nothing to open; with no names given, that is the only reason to
    // drop a row.
    std::erase_if(rows, [&](const DialogRow* row) {
        return row->create == nullptr || (!names.empty() && !PathMatchSpecW(NameOf(row->id).c_str(), names.c_str()));
    });
    return rows;
}

/// One fault to a line, as a failed check shows them.
std::wstring Joined(const std::vector<std::wstring>& faults) {
    // Every fault brings its own line break, so the result can follow a dialog's name directly,
    // and no faults give an empty string.
    std::wstring lines;
    for (const std::wstring& fault : faults) lines += L"\n    " + fault;
    return lines;
}

/// The page bases serve these wherever a template has them.
constexpr ControlId kOptionalControls[] = {control::AddFavourite,
                                           control::EditFavourite,
                                           control::ViewSettings,
                                           control::StatusMonitor,
                                           control::JobOperation,
                                           control::FolverinButton,
                                           control::JobOperationDetails,
                                           control::FolverinLock,
                                           control::Favourites,
                                           control::Preview,
                                           control::Language,
                                           control::FinishingMethod,
                                           control::RestoreDefaults};

// The walk of one printer. Visit opens a dialog with the template that the printer selects,
// VisitVariant with a template that the caller names, and both end in Check, which reports all
// faults of one opening as a single failed check.
class Walk {
public:
    // The set of known controls starts as all ids that the templates of this printer's language
    // module hold. The optional ones are added because the shared page code asks for them even
    // where no template has them; without them Check would report each as an unknown control.
    Walk(DeviceModel model, std::wstring printerName)
        : printerName_(std::move(printerName)),
          printer_(model),
          contexts_(printer_),
          knownControls_(ListTemplateControls(contexts_.document().languageModule())) {
        for (const ControlId control : kOptionalControls) knownControls_.insert(std::to_underlying(control));
    }

    /// Returns the template that this printer gets.
    TemplateId Visit(DialogId id) {
        // A dialog that also stands in the printer's properties is opened a second time there,
        // with the template selected for that context and "-properties" in its name, so that its
        // picture does not replace the first. The template returned is that of the first opening
        // alone.
        DriverContext& context = contexts_.of(id);
        const TemplateId layout = SelectDialogTemplate(context, id);
        Check(context, id, layout, NameOf(id) + L'-' + printerName_);
        if (AlsoInPrinterProperties(id)) {
            Check(contexts_.properties(), id, SelectDialogTemplate(contexts_.properties(), id),
                  NameOf(id) + L'-' + printerName_ + L"-properties");
        }
        return layout;
    }

    /// A variant that this printer does not get is looked at only for its layout and pictures.
    void VisitVariant(DialogId id, TemplateId layout, bool given = true) {
        // The name ends in the template's number instead of the printer's name, which keeps the
        // pictures of several variants of one dialog apart. The flag `given` is passed on to say
        // whether some printer of the walk really gets this template.
        Check(contexts_.of(id), id, layout, NameOf(id) + L'-' + std::to_wstring(std::to_underlying(layout)), given);
    }

    // The condition is asked of the same context that the dialog would open in, so the answer
    // agrees with what VisitVariant then opens.
    bool Gets(DialogId id, const TemplateVariant& variant) const { return variant.applies(contexts_.of(id)); }

private:
    // Opens one dialog with one template and gathers what is wrong from four sources: the
    // inspection, an error thrown on the way, crashes in the event log, and controls that the code
    // asked for in vain. They are joined into one message, so a failure shows everything about
    // that opening at once.
    void Check(DriverContext& context, DialogId id, TemplateId layout, const std::wstring& name, bool given = true) {
        const DialogReach reach(context, id, layout);
        // This is a copy, so putting another template into it holds for this opening only and
        // leaves the registry's entry alone.
        PageDefinition definition = GetDialogEntry(context, id);
        definition.layout = layout;

        // Both spies have to exist before the dialog is opened, because handlers run and controls
        // are looked up while it is being built. They are read after OpenAndInspect has returned
        // and its dialog is gone, so what happens on closing counts too.
        const EventLogSpy crashes(ModuleHandle());
        MissingControlSpy spy;
        std::vector<std::wstring> faults;
        try {
            // An error becomes a fault like the others, so one dialog that fails to open does not
            // end the walk. If it is thrown halfway, the assignment does not take place and the
            // faults found until then are not reported, only the error's text.
            faults = OpenAndInspect(context, definition, name, reach.reachesContent(given));
        } catch (const HostError& error) {
            faults.push_back(AnsiToWide(error.what()));
        }
        if (!crashes.events().empty()) faults.emplace_back(L"a handler crashed");
        // Variants, and dialogs that share items, each have only some of the controls that their code knows.
        for (const int control : spy.TakeMissing()) {
            // A control that some other template has is merely absent from this one and is passed
            // over. An id in no template and not among the optional ones is a fault, as code that
            // looks for it could not find it in any variant.
            if (!knownControls_.contains(control)) faults.push_back(Format(L"no template has control %d", control));
        }

        // CHECK rather than REQUIRE: the test fails but goes on to the next dialog.
        CHECK_MESSAGE(faults.empty(), WideToAnsi(name + Joined(faults)));
    }

    std::vector<std::wstring> OpenAndInspect(DriverContext& context, const PageDefinition& definition,
                                             const std::wstring& name, bool reachable) const {
        TestDialog dialog(context, definition);
        // Down to 1 leaves the dialog itself open for the checks that follow; the call with 0 at
        // the end is the one that closes it, and its result is itself a check.
        dialog.driver().CancelDownTo(1);
        // The picture is taken before the access keys are checked, as that check puts the dialog
        // through other states. Its name is printed once it has been saved.
        if (const std::wstring folder = Variable(L"QTRX_PICTURES"); !folder.empty()) {
            dialog.frame().SavePicture(JoinPath(folder, name + L".png"));
            std::printf("%s.png\n", WideToAnsi(name).c_str());
        }
        // The layout is inspected for every template, while empty room and content are judged only
        // where the caller found the content reachable: a variant opened on a printer that does
        // not get it may rightly lack what would fill it.
        std::vector<std::wstring> faults = FindLayoutFaults(dialog.page());
        // The content as the dialog opens: the states that the access keys are checked in change it (a new kind of
        // inserted sheets starts an empty list).
        if (reachable) {
            std::ranges::move(FindEmptyRoom(dialog.page()), std::back_inserter(faults));
            std::ranges::move(FindContentFaults(dialog.page()), std::back_inserter(faults));
        }
        std::ranges::move(FindAccessKeyFaultsOfStates(dialog.driver(), dialog.frame(), dialog.page()),
                          std::back_inserter(faults));
        if (!dialog.driver().CancelDownTo(0)) faults.emplace_back(L"it cannot be cancelled");
        return faults;
    }

    std::wstring printerName_;
    // The order of these members matters, since they are initialised as declared: contexts_ is
    // built from printer_, and knownControls_ is read through contexts_. Moving one up would use
    // another before it exists.
    TestPrinter printer_;
    DialogContexts contexts_;
    std::set<int> knownControls_;
};

}  // namespace

// Each dialog has the time limit of its own, since the whole walk takes many minutes on a busy machine.
TEST_CASE("Every dialog opens, is whole and tidy, and closes") {
    const auto rows = ChosenDialogs();
    // A filter that matches nothing has to fail here, or a misspelt name would pass as a walk
    // without faults.
    REQUIRE_MESSAGE(!rows.empty(), "no dialog of such a name has a class");

    Walk colour(DeviceModel::Colour, L"colour");
    Walk mono(DeviceModel::Mono, L"mono");
    for (const DialogRow* row : rows) {
        if (row->layout == TemplateId::None) continue;

        // Holds the templates already opened for this row. If both printers select the same one,
        // the set has one entry, though the dialog was opened on each.
        std::set seen{colour.Visit(row->id), mono.Visit(row->id)};
        // The row's own template is opened as a variant only if neither printer selected it. With
        // both printers on template A and the row on B, B is opened here, and a variant that lists
        // A or B again is skipped below.
        if (seen.insert(row->layout).second) colour.VisitVariant(row->id, row->layout);
        // A variant opens on a printer that gets it, with what that printer fills it with.
        for (const TemplateVariant& variant : row->variants) {
            if (!seen.insert(variant.layout).second) continue;
            // The colour printer comes first when both get the variant, so a variant is opened
            // once and not on each printer.
            if (colour.Gets(row->id, variant)) {
                colour.VisitVariant(row->id, variant.layout);
            } else if (mono.Gets(row->id, variant)) {
                mono.VisitVariant(row->id, variant.layout);
            } else {
                // Neither printer gets this variant, so `false` tells Check that its content may
                // not be reachable here. It still opens, and its layout, access keys and closing
                // are checked.
                colour.VisitVariant(row->id, variant.layout, false);
            }
        }
        // Renewed after each row, so the limit has to cover one dialog with all its variants, not
        // the whole walk.
        test::RenewTimeLimit();
    }
}

TEST_CASE("Every text and picture that has a name exists") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    const ResourceLoader resources = context->resources();
    // Tells whether the driver's resources hold an id, loading it by the kind that its prefix
    // names. A text counts as present only if it is not empty. A prefix that is not listed here
    // counts as present, so those names are not checked.
    const auto exists = [&](std::string_view kind, uint16_t id) {
        if (kind == "IDS") return !resources.Text(StringId{id}).empty();
        if (kind == "IDI") return resources.LoadResourceIcon(IconId{id}) != nullptr;
        if (kind == "IDB") return static_cast<bool>(resources.LoadResourceBitmap(BitmapId{id}));
        if (kind == "IDCUR") return resources.LoadResourceCursor(CursorId{id}) != nullptr;
        if (kind == "IDM") return static_cast<bool>(resources.LoadResourceMenu(MenuId{id}));
        return true;
    };

    // The build lists the names for the resource scripts, as "#define IDS_Portrait 1234".
    const auto macros = ReadWholeFile(Variable(L"QTRX_DRIVER_DIR") + L"\\..\\resources\\Ids.rh");
    // Without the list there would be no names to check, so the test stops here instead of
    // passing.
    REQUIRE(macros);
    std::string missing;
    for (const auto range :
         std::string_view(reinterpret_cast<const char*>(macros->data()), macros->size()) | std::views::split('\n')) {
        // The copy gives sscanf the closing null that a slice of the file's bytes lacks.
        const std::string line(range.begin(), range.end());
        // Seven letters at most, as the format allows, and the closing null.
        char kind[8]{};
        uint16_t id = 0;
        // For "#define IDS_Portrait 1234" the format reads "IDS" into kind, skips "Portrait"
        // without counting it, and reads 1234, which makes 2. A line of another form, such as a
        // define without a number, gives less than 2 and is passed over.
        if (std::sscanf(line.c_str(), "#define %7[A-Z]_%*s %hu", kind, &id) == 2 && !exists(kind, id))
            missing += "\n    " + line;
    }
    CHECK_MESSAGE(missing.empty(), missing);
}

TEST_CASE(
    "The walk sees controls that overlap, leave their dialog, cut their label off, cover the edges of their frame, "
    "lose their group or leave a hole: in a group, at its end, beside a line that has room, or across the dialog") {
    WindowDriver driver([] { MessageBoxW(nullptr, L"Text", L"Sample", MB_OK); });
    const Window dialog = driver.top();
    driver.Perform([&] {
        // Large enough for every sample below to lie inside the client area, the lowest ending at
        // 372 and the rightmost at 380. In a smaller dialog some of them would be reported as
        // leaving it.
        SetWindowPos(dialog.handle(), nullptr, 0, 0, 420, 440, SWP_NOMOVE | SWP_NOZORDER);
        // The message box's own controls are hidden and also shrunk to one pixel. Hidden alone,
        // they could be reported for the hole or band that they leave; at one pixel they are below
        // the slack of two that these checks allow.
        for (const Window& control : dialog.controls()) {
            ShowWindow(control.handle(), SW_HIDE);
            MoveWindow(control.handle(), 0, 0, 1, 1, FALSE);
        }
        // The RECT serves here as x, y, width and height, not as four edges: {20, 0, 6, 2} is a
        // label at x 20 that is 6 wide and 2 high. The same holds for the other samples that are
        // given as a RECT.
        const auto add = [&](const wchar_t* text, int id, RECT area) {
            CreateWindowW(WC_STATICW, text, WS_CHILD | WS_VISIBLE, area.left, area.top, area.right, area.bottom,
                          dialog.handle(), reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
        };
        add(L"", 101, {0, 0, 6, 6});
        // 101 covers 0 to 6 and 102 covers 1 to 7 both ways, so they share 5 by 5 pixels, more
        // than the slack of 2. An overlap of 2 pixels or less would pass.
        add(L"", 102, {1, 1, 6, 6});
        add(L"", 103, {-20, 0, 6, 6});
        // A height of 2 with the slack of 2 leaves 4 pixels, too few for a line of text.
        add(L"Long", 104, {20, 0, 6, 2});
        // A group box hidden around a label that shows, and one hidden with all that it frames.
        CreateWindowW(WC_BUTTONW, L"Group", WS_CHILD | BS_GROUPBOX, 30, 0, 20, 20, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{105}), nullptr, nullptr);
        // Lies within the hidden group 105 (30 to 50 across, 0 to 20 down), which makes 105 a
        // fault. The hidden group 107 frames nothing and is none.
        add(L"", 106, {34, 8, 6, 6});
        CreateWindowW(WC_BUTTONW, L"Empty", WS_CHILD | BS_GROUPBOX, 60, 0, 20, 20, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{107}), nullptr, nullptr);
        // A group with a line that only a hidden label holds, and a hidden label beside one that shows.
        CreateWindowW(WC_BUTTONW, L"H", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 24, 28, 28, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{108}), nullptr, nullptr);
        add(L"", 109, {4, 32, 6, 6});
        // Both are hidden in group 108. Nothing shows beside 110 at 42 to 48, so it leaves a hole;
        // 111 at 32 to 38 stands beside 109, which shows, and is no fault.
        for (const auto& [id, area] : {std::pair{110, RECT{4, 42, 6, 6}}, std::pair{111, RECT{14, 32, 6, 6}}}) {
            CreateWindowW(WC_STATICW, L"", WS_CHILD, area.left, area.top, area.right, area.bottom, dialog.handle(),
                          reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
        }
        // A picture that paints over the edges of its frame, and one that leaves them.
        for (const int id : {112, 114}) {
            CreateWindowW(WC_STATICW, L"", WS_CHILD | WS_VISIBLE | SS_ETCHEDFRAME, 60, id == 112 ? 24 : 40, 12, 12,
                          dialog.handle(), reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
        }
        // Frame 112 spans 60 to 72 across, and its edges take 2 pixels on each side, leaving 62 to
        // 70. 113 spans 61 to 71 and paints over them; 115 spans 63 to 69 in frame 114 and does
        // not.
        add(L"", 113, {61, 25, 10, 10});
        add(L"", 115, {63, 43, 6, 6});
        // A group far taller than what it frames; a line of a group that the next line has room for; a hidden
        // control with nothing else across its band of the dialog.
        const auto addHidden = [&](const wchar_t* kind, int id, RECT area) {
            CreateWindowW(kind, L"", WS_CHILD, area.left, area.top, area.right, area.bottom, dialog.handle(),
                          reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
        };
        CreateWindowW(WC_BUTTONW, L"Tall", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 100, 0, 100, 120, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{116}), nullptr, nullptr);
        // Ends at 22 in a group that ends at 120, which leaves 98 pixels empty.
        add(L"", 117, {104, 10, 40, 12});
        CreateWindowW(WC_BUTTONW, L"Lines", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 220, 0, 160, 60, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{118}), nullptr, nullptr);
        addHidden(WC_COMBOBOXW, 119, {224, 12, 60, 12});
        // 120 shares its line with the hidden 119 alone. Below it stands the hidden 122, on the
        // line of 121, and 121 itself ends at 284, left of 120 at 290. So 120 could move down
        // beside 121, which is the fault expected.
        CreateWindowW(WC_BUTTONW, L"Details", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 290, 12, 80, 24, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{120}), nullptr, nullptr);
        add(L"", 121, {224, 40, 60, 12});
        addHidden(WC_BUTTONW, 122, {290, 40, 80, 14});
        addHidden(WC_STATICW, 124, {0, 240, 40, 12});
        // Shows at 360, while the groups above end at 210. That makes an empty band of 150 pixels,
        // in which the hidden 124 lies. Without this label the shown controls would end at 210,
        // and there would be no band between them to report.
        add(L"", 123, {0, 360, 40, 12});
        // Groups side by side end together, however much the shorter one holds.
        for (const auto& [id, left] : {std::pair{125, 100}, std::pair{126, 210}}) {
            CreateWindowW(WC_BUTTONW, L"Side", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, left, 130, 100, 80, dialog.handle(),
                          reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
        }
        // Leaves 58 pixels empty in group 125, which is excused because its neighbour 126 ends at
        // the same 210, filled by 129 down to 202.
        add(L"", 127, {104, 140, 40, 12});
        add(L"", 128, {214, 140, 40, 12});
        add(L"", 129, {214, 190, 40, 12});
    });
    // Compared whole and in order, so a fault too many fails as well. Faults of shown controls
    // come first, in the order of the controls, then holes in groups, then hidden groups; that is
    // why 113 stands before 110 and 110 before 105.
    const std::vector<std::wstring> expected{L"102 \"\" overlaps 101 \"\"",
                                             L"103 \"\" leaves the dialog",
                                             L"104 \"Long\" is cut off",
                                             L"113 \"\" covers the edges of 112 \"\"",
                                             L"110 \"\" is hidden and leaves a hole in 108 \"H\"",
                                             L"105 \"Group\" is hidden around controls that show"};
    const std::vector<std::wstring> found = FindLayoutFaults(dialog);
    CHECK_MESSAGE(found == expected, WideToAnsi(Joined(found)));
    // The order is that of the three searches: ends of groups, lines that fit below, bands across
    // the page.
    const std::vector<std::wstring> empty{
        L"116 \"Tall\" ends in empty room below what it frames",
        L"120 \"Details\" keeps a line of its own where the next line has room for it",
        L"124 \"\" is hidden and leaves an empty band across the dialog"};
    const std::vector<std::wstring> room = FindEmptyRoom(dialog);
    CHECK_MESSAGE(room == empty, WideToAnsi(Joined(room)));
}

TEST_CASE(
    "The walk sees a dialog that is unfinished: only buttons, empty lists, groups and headings, missing pictures, bare "
    "ids and numbers") {
    WindowDriver driver([] { MessageBoxW(nullptr, L"Text", L"Sample", MB_OK); });
    const Window dialog = driver.top();
    driver.Perform([&] {
        // Leaves nothing but the push button showing. This state has to be checked before the
        // samples below are added, since they give the dialog content.
        for (const Window& control : dialog.controls()) {
            if (!control.isPushButton()) ShowWindow(control.handle(), SW_HIDE);
        }
    });
    CHECK(FindContentFaults(dialog) == std::vector<std::wstring>{L"it shows nothing but its buttons"});

    driver.Perform([&] {
        // The samples stand in a column, each 12 high and at least 12 below the one before, so the
        // group 109 frames none of its neighbours.
        const auto add = [&](const wchar_t* kind, const wchar_t* text, DWORD style, int id, int y) {
            CreateWindowW(kind, text, WS_CHILD | WS_VISIBLE | style, 0, y, 40, 12, dialog.handle(),
                          reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
        };
        add(WC_STATICW, L"", SS_LEFT, 101, 0);
        add(WC_STATICW, L"25412", SS_LEFT, 102, 12);
        add(WC_STATICW, L"Quality$Mode", SS_LEFT, 103, 24);
        add(WC_STATICW, L"", SS_ICON, 104, 36);
        add(WC_STATICW, L"", SS_OWNERDRAW, 105, 48);
        add(WC_COMBOBOXW, L"", CBS_DROPDOWNLIST, 106, 60);
        // What a user reads as words, or a list that is off, is no fault.
        add(WC_STATICW, L"12", SS_LEFT, 107, 72);
        // Being disabled excuses this empty list, while the enabled 106 is reported. A disabled
        // drop-down list is not excused, as 119 shows.
        add(WC_LISTBOXW, L"", WS_DISABLED, 108, 84);
        // A group whose controls are all hidden, and one that frames a label.
        add(WC_BUTTONW, L"Empty", BS_GROUPBOX, 109, 96);
        CreateWindowW(WC_BUTTONW, L"Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 60, 0, 40, 30, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{110}), nullptr, nullptr);
        CreateWindowW(WC_STATICW, L"Words", WS_CHILD | WS_VISIBLE, 64, 10, 30, 10, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{111}), nullptr, nullptr);
        // Names that are codes, words given twice, and a summary whose last heading heads nothing.
        add(WC_STATICW, L"Processing: Type 2", SS_LEFT, 112, 108);
        // Holds numbers after words too, yet is expected to pass, unlike 112 before it.
        add(WC_STATICW, L"Tray 2, halftone pattern 2, mode 3", SS_LEFT, 113, 120);
        add(WC_BUTTONW, L"Special service &A", BS_PUSHBUTTON, 114, 132);
        // "as" and "As" count as the same word, so case is to be ignored.
        add(WC_STATICW, L"Send fonts as As outlines", SS_LEFT, 115, 144);
        const HWND list = CreateWindowW(WC_COMBOBOXW, L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 156, 40, 80,
                                        dialog.handle(), reinterpret_cast<HMENU>(INT_PTR{116}), nullptr, nullptr);
        // Only "Method 3" is to be reported; "Plain 1" and "Smooth 2" pass although they end in a
        // number too. The first entry is then selected so that the list does not also count as
        // showing no choice.
        for (const wchar_t* entry : {L"Plain 1", L"Smooth 2", L"Method 3"}) ComboBox_AddString(list, entry);
        ComboBox_SetCurSel(list, 0);
        // "Halftones: 2" is expected as a bare number while "Copies: 3" is not, and "Layout" has
        // lines under it while "Paper" has none.
        add(WC_EDITW, L"Layout\r\n     Orientation: Portrait\r\n     Halftones: 2\r\n     Copies: 3\r\n\r\nPaper\r\n",
            ES_MULTILINE | ES_READONLY, 117, 168);
        // A drop-down list that is off shows its choice all the same, and a number field its number.
        add(WC_COMBOBOXW, L"", CBS_DROPDOWNLIST | WS_DISABLED, 119, 192);
        const HWND field = CreateWindowW(WC_EDITW, L"", WS_CHILD | WS_VISIBLE, 0, 204, 40, 12, dialog.handle(),
                                         reinterpret_cast<HMENU>(INT_PTR{120}), nullptr, nullptr);
        CreateWindowW(UPDOWN_CLASSW, L"", WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT, 0, 0, 0, 0, dialog.handle(),
                      reinterpret_cast<HMENU>(INT_PTR{121}), nullptr, nullptr);
        // The buddy is what ties the up-down control to the edit field and makes 120 a number
        // field. It is set by hand because the style does not ask for an automatic buddy.
        SendMessageW(GetDlgItem(dialog.handle(), 121), UDM_SETBUDDY, reinterpret_cast<WPARAM>(field), 0);
        // A summary tree with a heading that heads nothing, and a list with a column that has no heading.
        const HWND tree = CreateWindowW(WC_TREEVIEWW, L"", WS_CHILD | WS_VISIBLE, 120, 0, 60, 60, dialog.handle(),
                                        reinterpret_cast<HMENU>(INT_PTR{122}), nullptr, nullptr);
        const auto insert = [&](HTREEITEM parent, const wchar_t* text) {
            TVINSERTSTRUCTW item{.hParent = parent, .hInsertAfter = TVI_LAST};
            item.item = {.mask = TVIF_TEXT, .pszText = const_cast<wchar_t*>(text)};
            return TreeView_InsertItem(tree, &item);
        };
        // The inner call adds the heading and returns its item, the outer one puts a line under
        // it. "Paper" below gets no such line and is the fault expected.
        insert(insert(TVI_ROOT, L"Layout"), L"Pages per sheet 2");
        const HTREEITEM quality = insert(TVI_ROOT, L"Quality");
        insert(quality, L"Resolution 600 dpi");
        insert(quality, L"Specification version ");
        insert(TVI_ROOT, L"Paper");
        const HWND columns = CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 120, 70, 60, 40,
                                           dialog.handle(), reinterpret_cast<HMENU>(INT_PTR{123}), nullptr, nullptr);
        for (const wchar_t* heading : {L"Page", L""}) {
            LVCOLUMNW column{.mask = LVCF_TEXT | LVCF_WIDTH, .cx = 30, .pszText = const_cast<wchar_t*>(heading)};
            // The present number of columns is the index of the next, so "Page" becomes column 0
            // and the column without a heading column 1.
            ListView_InsertColumn(columns, Header_GetItemCount(ListView_GetHeader(columns)), &column);
        }
        LVITEMW row{.mask = LVIF_TEXT, .pszText = const_cast<wchar_t*>(L"2")};
        ListView_InsertItem(columns, &row);
    });
    const std::vector<std::wstring> expected{L"101 has no text",
                                             L"102 \"25412\" shows an id, not words",
                                             L"103 \"Quality$Mode\" shows an id, not words",
                                             L"104 is a picture frame without a picture",
                                             L"105 is a drawn picture that shows nothing",
                                             L"106 is a list with nothing to choose",
                                             L"109 \"Empty\" frames nothing that shows",
                                             L"112 \"Processing: Type 2\" names a choice by a code",
                                             L"114 \"Special service A\" names a choice by a code",
                                             L"115 \"Send fonts as As outlines\" has a word twice",
                                             L"116 shows \"Method 3\" names a choice by a code",
                                             L"117 shows \"Halftones: 2\", a value as a bare number",
                                             L"117: the heading \"Paper\" has nothing under it",
                                             L"119 is a drop-down list that shows no choice",
                                             L"120 is a number field that is empty",
                                             L"122: the heading \"Paper\" has nothing under it",
                                             L"123 has a column without a heading"};
    const std::vector<std::wstring> found = FindContentFaults(dialog);
    CHECK_MESSAGE(found == expected, WideToAnsi(Joined(found)));
}

TEST_CASE(
    "The walk sees an access key that two controls of a window share, one marked in brackets, and a label without "
    "one") {
    WindowDriver driver([] { MessageBoxW(nullptr, L"Text", L"Sample", MB_OK); });
    const Window dialog = driver.top();
    driver.Perform([&] {
        // The id is also the y position, so the samples overlap, which does not matter here as
        // only access keys are checked. The order of the calls does matter: a label belongs to the
        // field created after it.
        const auto add = [&](const wchar_t* kind, const wchar_t* text, DWORD style, int id) {
            CreateWindowW(kind, text, WS_CHILD | style, 0, id, 40, 12, dialog.handle(),
                          reinterpret_cast<HMENU>(INT_PTR{id}), nullptr, nullptr);
        };
        add(WC_STATICW, L"B&inding:", WS_VISIBLE, 101);
        add(WC_BUTTONW, L"Cop&ies", WS_VISIBLE | BS_PUSHBUTTON, 102);
        add(WC_BUTTONW, L"Paper settings(&W)...", WS_VISIBLE | BS_PUSHBUTTON, 103);
        // The caption of the interface language's button is given so.
        add(WC_BUTTONW, L"Language Settings(&Z)...", WS_VISIBLE | BS_PUSHBUTTON, 117);
        // Keys of controls that do not show, an ampersand written twice, and a label that takes no key are no fault.
        add(WC_BUTTONW, L"&Inches", BS_PUSHBUTTON, 104);
        add(WC_STATICW, L"Fold && &staple", WS_VISIBLE, 105);
        // SS_NOPREFIX shows the ampersand as written. Were it read as a key, S would clash with
        // that of 105.
        add(WC_STATICW, L"&Sample", WS_VISIBLE | SS_NOPREFIX, 106);
        // A label reaches the field after it by its key, so a label without one leaves the field to Tab alone; a
        // label before a text or a field that is no stop of the Tab key needs none, nor a hint that is no label.
        add(WC_STATICW, L"Objective:", WS_VISIBLE, 107);
        // The Tab stop makes this a field that 107 should lead to by a key. The edit field 114 has
        // no Tab stop, so its label 113 is not reported.
        add(WC_COMBOBOXW, L"", WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 108);
        add(WC_STATICW, L"Wi&dth:", WS_VISIBLE, 109);
        add(WC_EDITW, L"", WS_VISIBLE | WS_TABSTOP, 110);
        add(WC_STATICW, L"Note:", WS_VISIBLE, 111);
        add(WC_STATICW, L"Words", WS_VISIBLE, 112);
        add(WC_STATICW, L"Range:", WS_VISIBLE, 113);
        add(WC_EDITW, L"", WS_VISIBLE, 114);
        add(WC_STATICW, L"(1 to 8)", WS_VISIBLE, 115);
        add(WC_EDITW, L"", WS_VISIBLE | WS_TABSTOP, 116);
    });
    const std::vector<std::wstring> expected{L"Alt+I is taken by 101 \"B&inding:\" and 102 \"Cop&ies\"",
                                             L"103 \"Paper settings(&W)...\" marks its access key in brackets",
                                             L"107 \"Objective:\" labels 108 and has no access key"};
    const std::vector<std::wstring> found = FindAccessKeyFaults(dialog);
    CHECK_MESSAGE(found == expected, WideToAnsi(Joined(found)));
}

}  // namespace velmo
