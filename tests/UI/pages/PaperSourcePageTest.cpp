/*
 * Runs the Paper Source page as a whole dialog on simulated printers and checks which rows and
 * buttons it shows, what a choice stores, and which notices follow. A case first changes the
 * device, the settings or the defaults, then has them read anew with Reload, Rebuild or Reopen,
 * and only then opens the page. Media are chosen in a library dialog that opens over the page.
 * Many effects are checked in the settings record while the page is still open, and others after
 * OK. Two signs recur: a wrong duplex value that only storing the binding edge corrects, and an
 * emptied table of sources that shows whether it was rebuilt.
 */
#include "support/TestText.h"

#include <utility>
#include <vector>

#include "base/Handles.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "core/PaperKeywords.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/record/RecordCache.h"
#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceTable.h"
#include "devinfo/MediaCatalog.h"
#include "ids/MainPages.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/AccessKeyFaults.h"
#include "support/KeyboardDriving.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

constexpr MediaChoice kPlain2{BrandId::BuiltIn, MediaId::Plain2};
// The text of the row in the library's list, by which the tests select it, so it has to match the
// list exactly. The name shown on the page is asked of the catalogue instead.
constexpr const wchar_t* kPlain2Row = L"Plain 2 (80-90 g/m²)";

/// A colour printer whose paper is chosen by type, for the first, other and last pages.
struct ByTypePrinter {
    // Changes the record first and reloads it afterwards, so that what the context has worked out
    // follows the new selection and method.
    ByTypePrinter() {
        PdlPaperSettings& paper = test.settings().pdl.paper;
        paper.flags.Set(PaperFlag::ByPaperType);
        test.settings().source.selection = PaperSelection::FirstAndLast;
        // An empty choice leaves the medium to the printer, and its row reads Automatic. The two
        // roles that get a real medium below can thus be told from these three.
        paper.firstPageMedia = paper.jobMedia = paper.lastPageMedia = {};
        paper.interleafPaper = paper.filmMedia = kPlain2;
        test.Reload();
        // The tests that use this printer depend on the library with a row for each page, so they
        // stop here if the model doesn't offer it.
        REQUIRE(test.context().has(FeatureId::MfpMediaLibrary));
    }

    /// A two-sided job bound at the long edge whose record says it turns at the short one, which only storing the
    /// binding edge again puts right. The page's own record shows it at once, while the page is open.
    void MisturnDuplex() const {
        // The keyword goes through the settings' rules, which store a consistent binding. The
        // duplex value is spoilt only afterwards, or the rules would put it right again.
        test.Select(SettingId::PrintingSides, "TWOSIDED");
        REQUIRE(test.settings().layout.bindingEdge == BindingEdge::LongLeft);
        // Written straight into the record. DMDUP_HORIZONTAL turns at the short edge, which
        // contradicts LongLeft; once the binding is stored again the value becomes DMDUP_VERTICAL,
        // and the tests look for that.
        test.settings().dm.dmDuplex = DMDUP_HORIZONTAL;
    }

    std::wstring name(MediaChoice medium) const {
        return MediaCatalog(test.context()).GetBrandMediaDisplayName(medium);
    }

    TestSettings test{DeviceModel::Colour};
};

TEST_CASE("Paper Source shows the media rows of its paper selection, and names the media of each role on opening") {
    const ByTypePrinter printer;
    TestDialog page(printer.test.context(), DialogId::PaperSource);
    for (const ControlId shown : {control::FirstPageMediaButton, control::OtherPageMediaButton,
                                  control::LastPageMediaButton, control::FirstPageMediaName}) {
        CAPTURE(std::to_underlying(shown));
        CHECK(page.control(shown).visible());
    }
    for (const ControlId hidden : {control::AllPagesMediaButton, control::CoverPageMediaButton,
                                   control::InterleafMediaButton, control::TransparencyMediaName}) {
        CAPTURE(std::to_underlying(hidden));
        CHECK_FALSE(page.control(hidden).visible());
    }
    CHECK(page.control(control::FirstPageMediaName).text() == L"Automatic");
    // One row of each role is named at once; the first row of the third selection only once it shows.
    CHECK(page.control(control::TransparencyMediaName).text() == printer.name(kPlain2));
    // The interleaf row has a medium too, but it is the first row of a selection that isn't
    // showing, so its name is still blank.
    CHECK(page.control(control::InterleafMediaName).text().empty());
    std::wstring sheets = printer.test.context().text(text::InterleafSheets);
    // The message text carries the mark of an access key, which the label doesn't show; without
    // removing it the two would never be equal.
    std::erase(sheets, L'&');
    CHECK(page.control(control::InterleafSourceLabel).text() == sheets);
}

TEST_CASE("where each page's row chooses its own paper, Paper Source offers no dialog of the single-row library") {
    // The dialog shows the rows of the single-row layout only, and would open empty here.
    for (const bool byType : {false, true}) {
        CAPTURE(byType);
        TestSettings test(DeviceModel::Colour);
        test.settings().pdl.paper.flags.Assign(PaperFlag::ByPaperType, byType);
        // Each method is paired with a selection: single pages by type, all pages by source. The
        // button has to stay hidden in both, and after the switch to another selection as well.
        test.settings().source.selection = byType ? PaperSelection::FirstAndLast : PaperSelection::AllPages;
        test.Reload();
        REQUIRE(test.context().has(FeatureId::MfpMediaLibrary));
        TestDialog page(test.context(), DialogId::PaperSource);
        CHECK_FALSE(page.control(control::SfpMediaLibraryButton).visible());
        page.control(control::PaperSelection).Select(1);
        CHECK_FALSE(page.control(control::SfpMediaLibraryButton).visible());
        REQUIRE(page.Cancel());
    }
}

/// Whether the label has room for its whole text on its one line.
bool ShowsWholeText(const Window& label) {
    // A client rectangle starts at 0, so its right edge is the width that the text has to fit in.
    RECT client{};
    GetClientRect(label.handle(), &client);
    const WindowDc screen(label.handle());
    // The label's own font has to be selected before measuring, as a window's device context
    // doesn't start out with the font that the control draws with. Being declared after the
    // context, the selection is also destroyed before it.
    const ScopedSelection font(screen.get(), reinterpret_cast<HFONT>(label.Send(WM_GETFONT)));
    const std::wstring text = label.text();
    SIZE size{};
    GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx <= client.right;
}

TEST_CASE("the interleaf sheets are named in the current words once the driver is set up, else as slip sheets") {
    struct Case {
        bool current;
        const wchar_t* print;
        const wchar_t* source;
    };
    for (const Case& row : {Case{true, L"Print on the interleaf sheets", L"Interleaf sheets:"},
                            Case{false, L"Print on the slip sheets", L"Slip sheets:"}}) {
        CAPTURE(row.current);
        TestSettings test(DeviceModel::Mono);
        test.settings().source.selection = PaperSelection::Transparency;
        test.Reload();
        PDLUserData& user = test.context().userData();
        // The current wording is the starting state, so the second case really switches it off.
        // The switch comes before the page opens, because the labels are checked as the page first
        // shows them.
        REQUIRE(user.usesCurrentWording());
        user.SetCurrentWording(row.current);
        TestDialog page(test.context(), DialogId::PaperSource);
        CHECK(page.control(control::InterleafPrint).text() == row.print);
        CHECK(page.control(control::InterleafSourceLabel).text() == row.source);
        // The two wordings differ in length, so the fit of the label is checked for each.
        CHECK(ShowsWholeText(page.control(control::InterleafSourceLabel)));
        // Their paper type is chosen in the paper types dialog on this printer; the label of the list, where a
        // printer has it on the page, names no source.
        CHECK_FALSE(page.control(control::InterleafType).visible());
        CHECK(page.control(control::InterleafTypeLabel).text() == L"Paper type:");
        REQUIRE(page.Cancel());
    }
}

/// A single-function printer whose media library chooses the medium of all pages in a row of the page, and those of
/// single pages in a dialog of its own.
void MakeSingleRowLibraryPrinter(TestSettings& test) {
    // The flag alone changes nothing that the context has already worked out; Reopen makes it
    // derive its features anew. Anything else that they depend on, such as the kind of device, has
    // to be set before this call.
    test.device().enabled.Set(FlagId::MediaLibrary);
    test.Reopen();
    REQUIRE(test.context().has(FeatureId::SfpMediaLibrary));
}

TEST_CASE("the media rows of each paper selection are worked with the keyboard alone") {
    struct Case {
        bool singleRow;  // the single-function printer's library
        PaperSelection selection;
    };
    using enum PaperSelection;
    // The four cases without the single row cover the layouts with a row for each page. The other
    // two cover the page with its one row, and the page that shows a button for the dialog
    // instead.
    for (const Case row :
         {Case{false, FirstAndLast}, Case{false, FirstSecondAndLast}, Case{false, PaperSelection::Transparency},
          Case{false, AddCover}, Case{true, AllPages}, Case{true, FirstAndLast}}) {
        CAPTURE(row.singleRow);
        CAPTURE(row.selection);
        ByTypePrinter printer;
        if (row.singleRow) {
            // The kind is set ahead of the helper, which reopens the context and then requires the
            // feature of the single-function library.
            printer.test.device().kind = DeviceKind::Sfp;
            MakeSingleRowLibraryPrinter(printer.test);
        }
        // The selection is stored after the printer has its final features, and reloaded so that
        // the page opens on its rows.
        printer.test.settings().source.selection = row.selection;
        printer.test.Reload();
        TestDialog page(printer.test.context(), DialogId::PaperSource);
        WindowDriver& driver = page.driver();
        // Each of these helpers returns a list of the controls at fault, as text. An empty list is
        // a pass, and a full one goes into the failure message.
        const std::wstring missed = MissedTabStops(driver, page.page());
        CHECK_MESSAGE(missed.empty(), WideToAnsi(L"Tab does not reach" + missed));
        const std::wstring keys = AccessKeyFaultsOfSwitches(driver, page.frame(), page.page());
        CHECK_MESSAGE(keys.empty(), WideToAnsi(L"Access keys:" + keys));
        const std::wstring stuck = StuckArrowKeys(driver, page.page());
        CHECK_MESSAGE(stuck.empty(), WideToAnsi(L"The arrow keys do not move:" + stuck));
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("each paper selection shows the media rows of its own pages, and no label or button of another's") {
    struct Row {
        ControlId label;
        ControlId name;
        ControlId button;
    };
    const Row allPages{control::AllPagesTypeLabel, control::AllPagesMediaName, control::AllPagesMediaButton};
    const Row first{control::FirstPageTypeLabel, control::FirstPageMediaName, control::FirstPageMediaButton};
    const Row other{control::OtherPageTypeLabel, control::OtherPageMediaName, control::OtherPageMediaButton};
    const Row last{control::LastPageTypeLabel, control::LastPageMediaName, control::LastPageMediaButton};
    const Row first2nd{control::FirstPage2ndTypeLabel, control::FirstPage2ndMediaName,
                       control::FirstPage2ndMediaButton};
    const Row second2nd{control::SecondPage2ndTypeLabel, control::SecondPage2ndMediaName,
                        control::SecondPage2ndMediaButton};
    const Row other2nd{control::OtherPage2ndTypeLabel, control::OtherPage2ndMediaName,
                       control::OtherPage2ndMediaButton};
    const Row last2nd{control::LastPage2ndTypeLabel, control::LastPage2ndMediaName, control::LastPage2ndMediaButton};
    const Row interleaf{control::InterleafTypeLabel, control::InterleafMediaName, control::InterleafMediaButton};
    const Row transparency{control::TransparencyTypeLabel, control::TransparencyMediaName,
                           control::TransparencyMediaButton};
    const Row cover{control::CoverPageTypeLabel, control::CoverPageMediaName, control::CoverPageMediaButton};
    const Row otherCover{control::OtherPageCoverTypeLabel, control::OtherPageCoverMediaName,
                         control::OtherPageCoverMediaButton};
    const Row text{control::TextPaperTypeLabel, control::TextPaperMediaName, control::TextPaperMediaButton};
    // Every row is visited in every case, not just the expected ones, so a label or button left
    // over from another selection is found as well.
    const std::vector<Row> rows{allPages, first,     other,        last,  first2nd,   second2nd, other2nd,
                                last2nd,  interleaf, transparency, cover, otherCover, text};

    struct Case {
        bool singleRow;  // the single-function printer's library, else the rows of each page
        PaperSelection selection;
        std::vector<Row> shown;
        bool libraryButton;  // the single-function printer's dialog of single pages
    };
    using enum PaperSelection;
    // With the single-row library only AllPages has a row, and FirstAndLast, FirstSecondAndLast
    // and AddCover offer the button in its place. Transparency shows neither. With rows for each
    // page the button never appears, and each selection has its own set of rows.
    const Case cases[] = {
        {true, AllPages, {allPages}, false},
        {true, FirstAndLast, {}, true},
        {true, FirstSecondAndLast, {}, true},
        {true, PaperSelection::Transparency, {}, false},
        {true, AddCover, {}, true},
        {false, AllPages, {allPages}, false},
        {false, FirstAndLast, {first, other, last}, false},
        {false, FirstSecondAndLast, {first2nd, second2nd, other2nd, last2nd}, false},
        {false, PaperSelection::Transparency, {interleaf, transparency}, false},
        {false, AddCover, {cover, otherCover}, false},
        {false, InsertSheets, {text}, false},
    };
    for (const Case& row : cases) {
        CAPTURE(row.singleRow);
        CAPTURE(row.selection);
        TestSettings test(row.singleRow ? DeviceModel::Mono : DeviceModel::Colour);
        if (row.singleRow) MakeSingleRowLibraryPrinter(test);
        // The method follows the library: rows for each page are tested by paper type, the single
        // row without it.
        test.settings().pdl.paper.flags.Assign(PaperFlag::ByPaperType, !row.singleRow);
        test.settings().source.selection = row.selection;
        test.Reload();
        TestDialog page(test.context(), DialogId::PaperSource);
        for (const Row& media : rows) {
            // A row is recognised by its button, whose id differs from row to row. For
            // FirstAndLast three of the thirteen rows are found in the expected list, and the
            // other ten have to be hidden.
            const bool shown = std::ranges::count(row.shown, media.button, &Row::button) != 0;
            for (const ControlId control : {media.label, media.name, media.button}) {
                CAPTURE(std::to_underlying(control));
                CHECK(page.control(control).visible() == shown);
            }
        }
        CHECK(page.control(control::SfpMediaLibraryButton).visible() == row.libraryButton);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("Paper Source offers its sources dialog only where the printer shows which paper its trays hold") {
    struct Case {
        bool formToTray;
        bool plainSourceNames;
        bool offered;
    };
    // The button needs both conditions: the shown flag FormToTray, and PaperSourceNs switched off.
    // The last case keeps the first and breaks the second, so neither can be dropped from the rule
    // unnoticed.
    for (const Case& row : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        CAPTURE(row.formToTray);
        CAPTURE(row.plainSourceNames);
        TestSettings test(DeviceModel::Colour);
        test.device().shown.Assign(ShownFlagId::FormToTray, row.formToTray);
        test.device().enabled.Assign(FlagId::PaperSourceNs, row.plainSourceNames);
        // The flags were written into the device after its context was made, so it has to be
        // reopened before the page can follow them.
        test.Reopen();
        REQUIRE(test.context().has(FeatureId::PaperSourceNs) == row.plainSourceNames);
        TestDialog page(test.context(), DialogId::PaperSource);
        CHECK(page.control(control::PaperSourceInfoButton).visible() == row.offered);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("Paper Source with a media library offers Apply for a medium chosen, and not for a dialog only looked into") {
    const ByTypePrinter printer;
    // The page is placed in a host's sheet here, because Apply is that sheet's button and the test
    // is about when it is offered.
    TestDialog page(printer.test.context(), DialogId::PaperSource, TestDialog::Sheet::Host);
    // The listed buttons open dialogs that are only looked into. The last page's button is then
    // the one through which a medium is really chosen.
    CheckChangeToldOnlyForMediumChosen(page, {control::CoversButton, control::LastPageMediaButton},
                                       control::LastPageMediaButton, kPlain2Row);
    REQUIRE(page.Cancel());
}

TEST_CASE("the tip of a medium's name on Paper Source goes as a dialog opens over the page, or as the name changes") {
    ByTypePrinter printer;
    // The defaults keep the rows of the first and last pages, with the medium of the first left to the printer.
    WorkingSettingsRecord& defaults = *printer.test.context().core().records().defaults;
    defaults.source.selection = PaperSelection::FirstAndLast;
    defaults.pdl.paper.flags.Set(PaperFlag::ByPaperType);
    defaults.pdl.paper.firstPageMedia = {};
    // The job has a medium where the defaults have none, so restoring them is sure to change the
    // name from Plain 2 to Automatic.
    printer.test.settings().pdl.paper.firstPageMedia = kPlain2;
    TestDialog page(printer.test.context(), DialogId::PaperSource);
    // The tip is a window of its own that is looked up by its class, and null means that there is
    // none at the moment. It is searched for each time, as an old handle would say nothing about
    // the present state.
    const auto tip = [] { return FindWindowW(L"CMUITOOLTIPWIN", nullptr); };
    const Window name = page.control(control::FirstPageMediaName);
    const auto showTip = [&] {
        RECT frame{};
        GetWindowRect(name.handle(), &frame);
        // The hit test, sent with screen coordinates just inside the label, stands for the pointer
        // resting on it. The real pointer isn't moved, so the test doesn't depend on where it is.
        name.Send(WM_NCHITTEST, 0, MAKELPARAM(frame.left + 3, frame.top + 3));
        REQUIRE(tip() != nullptr);
    };
    for (const ControlId button :
         {control::CoversButton, control::PaperSourceInfoButton, control::DevicePictureButton, control::ViewSettings}) {
        CAPTURE(std::to_underlying(button));
        // Shown afresh for each button, since the dialog opened in the round before has taken the
        // last tip away.
        showTip();
        page.control(button).Click();
        // A second dialog has to be open for the check to mean anything; the tip would also be
        // there if the click had done nothing.
        REQUIRE(page.driver().depth() == 2);
        CHECK(tip() == nullptr);
        REQUIRE(page.driver().CancelDownTo(1));
    }
    // The pointer stays where it was as the keyboard restores the defaults, which name another medium in the row.
    REQUIRE(name.text() == printer.name(kPlain2));
    // The name is about to change under a resting pointer. A tip that stayed would go on showing
    // the old medium.
    showTip();
    page.control(control::RestoreDefaults).Click();
    REQUIRE(name.text() == L"Automatic");
    CHECK(tip() == nullptr);
    // And as it chooses a selection without the row.
    showTip();
    // This hides the row altogether, which is the other way for a tip to lose the name that it
    // belongs to.
    page.control(control::PaperSelection).Select(L"Different paper for the booklet cover");
    REQUIRE_FALSE(name.visible());
    CHECK(tip() == nullptr);
    REQUIRE(page.Cancel());
}

TEST_CASE("a media row's button chooses the medium of its own pages, marks the favourite and binds the job anew") {
    ByTypePrinter printer;
    TestSettings& test = printer.test;
    // Together with the cleared favourite mark below, this gives two signs that a choice was
    // really taken: the duplex value becomes right, and the mark comes back.
    printer.MisturnDuplex();
    test.settings().job.flags.Clear(JobFlag::FavoriteModified);
    {
        // Cancel changes nothing, not even the binding.
        TestDialog page(test.context(), DialogId::PaperSource);
        // Cancelling the library returns to the page with the medium unchanged. The page is then
        // cancelled too, and the block closes it before the second one opens on the same settings.
        page.control(control::LastPageMediaButton).Click();
        page.driver().top().Answer(IDCANCEL);
        REQUIRE(page.driver().depth() == 1);
        REQUIRE(page.Cancel());
        CHECK(test.settings().pdl.paper.lastPageMedia == MediaChoice{});
    }
    TestDialog page(test.context(), DialogId::PaperSource);
    ChooseInMediaLibrary(page, control::LastPageMediaButton, kPlain2Row);
    REQUIRE(page.driver().depth() == 1);
    // Checked while the page is still open: the binding is stored again as soon as the medium is
    // chosen and doesn't wait for OK.
    CHECK(test.settings().dm.dmDuplex == DMDUP_VERTICAL);
    CHECK(page.control(control::LastPageMediaName).text() == printer.name(kPlain2));
    CHECK(page.control(control::FirstPageMediaName).text() == L"Automatic");
    REQUIRE(page.Confirm());

    const PdlPaperSettings& paper = test.settings().pdl.paper;
    CHECK(paper.lastPageMedia == kPlain2);
    // The neighbouring rows have to stay empty, which shows that the button wrote to the medium of
    // its own role only.
    CHECK(paper.firstPageMedia == MediaChoice{});
    CHECK(paper.jobMedia == MediaChoice{});
    CHECK(test.settings().job.flags.has(JobFlag::FavoriteModified));
}

TEST_CASE("after the media library the page gives the notice that the rules left, and forgets the tab paper check") {
    const ByTypePrinter printer;
    // The rules and the page pass their notes through this shared data, so the test can leave the
    // same marks that the rules would.
    PCPdlData& shared = *printer.test.context().userData().pdlData();
    TestDialog page(printer.test.context(), DialogId::PaperSource);
    page.control(control::FirstPageMediaButton).Click();
    const Window library = page.driver().top();
    // The medium is selected before the marks are set and confirmed after, so that they stand at
    // the moment when the library closes and the page looks at them.
    library.control(control::MediaList).Select(kPlain2Row);
    // What the rules leave behind as the medium is stored.
    shared.mediaChangedSettings = true;
    shared.tabPaperChosen = true;
    library.Answer(IDOK);
    // Each Dismiss answers one message and tells which it was. The None that follows shows that
    // the notice came once, and that the tab paper mark brought none of its own.
    CHECK(page.Dismiss() == MessageId::MediaChangedSettings);
    CHECK(page.Dismiss() == MessageId::None);
    CHECK_FALSE(shared.mediaChangedSettings);
    // Plain paper ends no layout.
    CHECK_FALSE(shared.tabPaperChosen);
    REQUIRE(page.Confirm());
}

TEST_CASE("a medium chosen for a row is weighed against the output size as it is stored, with one notice") {
    ByTypePrinter printer;
    TestSettings& test = printer.test;
    // The case relies on A3 being the printer's largest sheet for an A2 page, so a device of the
    // A4 class would not do.
    REQUIRE_FALSE(test.device().isA4Class());
    // An A2 page is printed on A3, the largest sheet of its series, which is all that the medium comes in.
    PageSettings& page = test.settings().page;
    // Page and output size are set alike and the flag for a differing output is cleared, so the
    // page counts as printed at its own size.
    page.paper.size = page.outputPaper.size = PaperCode::A2;
    page.flags.Clear(PageFlag::OutputSizeDiffers);
    PaperTypeSlot* plain2 = FindPaperTypeSlot(test.device(), kPlain2.media);
    REQUIRE(plain2 != nullptr);
    // Leaves the medium with A3 as its only size. The output size in the record is A2, so
    // comparing the two as they are stored finds no match, and the notice follows.
    plain2->sizes = {};
    plain2->sizes.Add(PaperCode::A3);

    TestDialog dialog(test.context(), DialogId::PaperSource);
    ChooseInMediaLibrary(dialog, control::LastPageMediaButton, kPlain2Row);
    CHECK(dialog.Dismiss() == MessageId::MediaNotInSource);
    CHECK(dialog.Dismiss() == MessageId::None);
    REQUIRE(dialog.Confirm());
    // The notice doesn't undo the choice: the medium is kept after OK.
    CHECK(test.settings().pdl.paper.lastPageMedia == kPlain2);
}

TEST_CASE("choosing by source or by type binds the job anew, and by type rebuilds the sources and weighs the media") {
    struct Case {
        ControlId button;
        bool rebuilds;
    };
    for (const Case& row : {Case{control::SelectBySource, false}, Case{control::SelectByType, true}}) {
        CAPTURE(std::to_underlying(row.button));
        ByTypePrinter printer;
        TestSettings& test = printer.test;
        printer.MisturnDuplex();
        // The method is chosen for the pages beside a cover.
        test.settings().source.selection = PaperSelection::AddCover;
        // Starts from the method opposite to the button, so the click is a change in both cases
        // and not a repeated choice.
        test.settings().pdl.paper.flags.Assign(PaperFlag::ByPaperType, row.button == control::SelectBySource);
        // A medium that comes in no size at all fits no sheet.
        FindPaperTypeSlot(test.device(), kPlain2.media)->sizes = {};
        // The job's medium now has no size left that could fit. Weighing it has to give a notice,
        // and the lack of one shows that it wasn't weighed.
        test.settings().pdl.paper.jobMedia = kPlain2;
        // The table of sources as the device's units make it offers every medium from automatic selection.
        for (PaperSourceEntry& entry : test.device().paperSources) entry.media = {};
        test.Reload();

        TestDialog page(test.context(), DialogId::PaperSource);
        page.control(row.button).Click();
        // The media are weighed before the method is stored, which the notice sees.
        if (row.rebuilds) CHECK_FALSE(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType));
        // By type the medium without sizes is found and reported. By source the media aren't
        // weighed, so the same medium passes without a word.
        CHECK(page.Dismiss() == (row.rebuilds ? MessageId::MediaNotInSource : MessageId::None));
        CHECK(page.control(row.button).checked());
        // Magnetic media tell whether the table was rebuilt: the emptied entries don't allow them
        // from automatic selection, and the rebuilt ones do.
        CHECK(IsMediaAllowedInSource(test.device(), PaperSource::Auto, MediaId::Magnetic) == row.rebuilds);
        // The binding is stored again for the sources, which the binding edge may turn.
        CHECK(test.settings().dm.dmDuplex == (row.rebuilds ? DMDUP_HORIZONTAL : DMDUP_VERTICAL));
        REQUIRE(page.Confirm());
        CHECK(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType) == row.rebuilds);
    }
}

TEST_CASE("a new paper selection binds the job anew and shows the media rows of its pages") {
    ByTypePrinter printer;
    TestSettings& test = printer.test;
    printer.MisturnDuplex();
    TestDialog page(test.context(), DialogId::PaperSource);
    // The choice is made by the text of its entry, not by an index, so it doesn't depend on the
    // order of the list.
    page.control(control::PaperSelection).Select(L"Different paper for the booklet cover");
    // The binding is put right by the selection itself, before OK is pressed.
    CHECK(test.settings().dm.dmDuplex == DMDUP_VERTICAL);
    for (const ControlId shown : {control::CoverPageMediaButton, control::OtherPageCoverMediaButton}) {
        CAPTURE(std::to_underlying(shown));
        CHECK(page.control(shown).visible());
    }
    CHECK_FALSE(page.control(control::LastPageMediaButton).visible());
    REQUIRE(page.Confirm());
    CHECK(test.settings().source.selection == PaperSelection::AddCover);
}

TEST_CASE("where the single pages' paper types have a dialog of their own, the page shows no empty list of them") {
    // The selection is a keyword here. The sources have to be visible and the types hidden, so a
    // case fails as well if the page simply shows no rows at all.
    struct Case {
        const char* selection;
        std::vector<ControlId> sources;
        std::vector<ControlId> types;  // with their labels
    };
    const Case cases[] = {
        {"FIRSTLAST",
         {control::FirstPageSource, control::OtherPageSource, control::LastPageSource},
         {control::FirstPageType, control::FirstPageTypeLabel, control::OtherPageType, control::LastPageType}},
        {"FIRST2NDLAST",
         {control::FirstPage2ndSource, control::LastPage2ndSource},
         {control::FirstPage2ndType, control::SecondPage2ndType, control::OtherPage2ndType, control::LastPage2ndType,
          control::LastPage2ndTypeLabel}},
        {"ADDCOVER",
         {control::CoverPageSource, control::OtherPageCoverSource},
         {control::CoverPageType, control::OtherPageCoverType, control::OtherPageCoverTypeLabel}},
    };
    for (const Case& row : cases) {
        CAPTURE(row.selection);
        TestSettings test(DeviceModel::Mono);
        // This feature is what moves the paper types of single pages into a dialog; on a printer
        // without it the lists on the page would be expected.
        REQUIRE(test.context().has(FeatureId::SfpPaperTypePerPage));
        // As the page opens on a selection that it stored before.
        test.Select(SettingId::PaperSelection, row.selection);
        TestDialog page(test.context(), DialogId::PaperSource);
        for (const ControlId source : row.sources) CHECK(page.control(source).visible());
        for (const ControlId type : row.types) {
            CAPTURE(std::to_underlying(type));
            CHECK_FALSE(page.control(type).visible());
        }
        // The way to the types has to remain: the button is what the user has in place of the
        // hidden lists.
        CHECK(page.control(control::PaperTypeButton).visible());
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("where the user may not change the printer, the media of the paper selection's own pages are fixed") {
    const TestPrinter printer(DeviceModel::Colour);
    // The context is made by hand from a request without the permission, which the usual test
    // settings offer no place for here.
    const auto context = MakeTestContext(
        printer,
        {.kind = EntryKind::DocumentSheets, .subKind = EntrySubKind::DocumentSheetsInitialise, .permission = false});
    PdlPaperSettings& paper = context->settings().pdl.paper;
    struct Case {
        PermissionLevel level;
        bool byType;
        bool rowEnabled;    // the first row, with its name, of what the selection shows
        bool sourcesShown;  // the lists of sources of the selection
    };
    // Permission to select only fixes the row even for all pages, yet the lists of sources remain.
    // With full permission the row for all pages can be used, and the rows by paper type are fixed
    // just because this request came without the right to change the printer.
    for (const Case& row :
         {Case{PermissionLevel::Full, false, true, true}, Case{PermissionLevel::Full, true, false, false},
          Case{PermissionLevel::SelectOnly, false, false, true}}) {
        CAPTURE(row.level);
        CAPTURE(row.byType);
        paper.flags.Assign(PaperFlag::ByPaperType, row.byType);
        context->settings().source.selection = row.byType ? PaperSelection::FirstAndLast : PaperSelection::AllPages;
        context->device().enabled.Set(FlagId::SelectPaperType);
        // The settings items are built again in every round, after the device and the method have
        // changed, so that they and the features follow the new state. The permission level is set
        // after that and before the page opens.
        REQUIRE(context->userData().members().conflict.Emplace(*context, Audience::Dialogs).BuildControls());
        REQUIRE(context->has(FeatureId::SelectPaperType));
        context->userData().SetPermissionLevel(row.level);

        TestDialog page(*context, DialogId::PaperSource);
        const ControlId label = row.byType ? control::FirstPageTypeLabel : control::AllPagesTypeLabel;
        const ControlId name = row.byType ? control::FirstPageMediaName : control::AllPagesMediaName;
        const ControlId source = row.byType ? control::FirstPageSource : control::AllPagesSource;
        // Fixed means disabled, not hidden: the user can still read which medium is set.
        CHECK(page.control(name).visible());
        CHECK(page.control(label).enabled() == row.rowEnabled);
        CHECK(page.control(name).enabled() == row.rowEnabled);
        CHECK(page.control(source).visible() == row.sourcesShown);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE(
    "the single-function page's media dialog marks the favourite and binds the job anew when it changes a medium") {
    TestSettings test(DeviceModel::Mono);
    // The context hands out its driver data as const, so writing another product class takes a
    // cast. The old class is remembered and written back as the last step.
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    const ProductClass productClass = data.productClass;
    data.productClass = ProductClass::Krv;
    test.device().kind = DeviceKind::Sfp;
    test.device().enabled.Set(FlagId::MediaLibrary);
    // Reads the product class, the kind of device and the library flag together, which is why all
    // three are set before it.
    test.Reopen();
    REQUIRE(test.context().has(FeatureId::SfpMediaLibrary));
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    test.Select(SettingId::PrintingSides, "TWOSIDED");
    // Taken as a copy, to be compared after OK with what the job's record has become.
    const PdlPaperSettings defaults = test.context().defaultSettings().pdl.paper;
    // The job has to differ from the defaults, as the media dialog's Restore defaults would change
    // nothing otherwise, and then neither the favourite mark nor the binding would be due.
    test.settings().pdl.paper.firstPageMedia = kPlain2;
    test.settings().dm.dmDuplex = DMDUP_HORIZONTAL;
    test.settings().job.flags.Clear(JobFlag::FavoriteModified);

    TestDialog page(test.context(), DialogId::PaperSource);
    const Window button = page.control(control::SfpMediaLibraryButton);
    REQUIRE(button.visible());
    CHECK_FALSE(page.control(control::AllPagesMediaButton).visible());
    button.Click();
    const Window media = page.driver().top();
    // This is the button inside the media dialog, which restores the media there; the page beneath
    // has one with the same id.
    media.control(control::RestoreDefaults).Click();
    media.Answer(IDOK);
    REQUIRE(page.driver().depth() == 1);
    CHECK(test.settings().dm.dmDuplex == DMDUP_VERTICAL);
    REQUIRE(page.Confirm());
    CHECK(test.settings().pdl.paper.firstPageMedia == defaults.firstPageMedia);
    CHECK(test.settings().job.flags.has(JobFlag::FavoriteModified));
    data.productClass = productClass;
}

TEST_CASE("Paper Source with a media library leaves tab paper to its own dialog, so Page Setup keeps its page order") {
    ByTypePrinter printer;
    TestSettings& test = printer.test;
    // A layout with several pages on a sheet, chosen by its keyword, for which Page Setup shows
    // the page order that is checked at the end.
    test.Select(SettingId::PageLayout, "NUP_4PAGES");
    PCPdlData& shared = *test.context().userData().pdlData();
    // As a layout page left it, for tab paper chosen before the library was.
    shared.tabPaperChosen = true;
    {
        TestDialog page(test.context(), DialogId::PaperSource);
        // Merely opening the page drops the mark, before anything is chosen or confirmed.
        CHECK_FALSE(shared.tabPaperChosen);
        REQUIRE(page.Confirm());
    }
    // The second page opens on the same settings after the first has closed. Had the mark
    // survived, it could still have affected the page order here.
    TestDialog setup(test.context(), DialogId::PageSetup);
    CHECK(setup.control(control::PageOrder).visible());
    CHECK(setup.control(control::PageOrder).enabled());
    REQUIRE(setup.Confirm());
}

TEST_CASE(
    "a new paper selection rebuilds the sources where the paper type is chosen apart for all pages alike, and "
    "on a single-function device with a media library for any selection") {
    struct Case {
        DeviceModel model;
        PaperSelection from;
        const wchar_t* chosen;
        bool rebuilds;
    };
    // On the multifunction model only the change to the same paper for all pages rebuilds the
    // table, and the change away from it doesn't. The mono model, with its single-function
    // library, rebuilds it for the very change that leaves the first model's table alone.
    const Case cases[] = {
        {DeviceModel::Colour, PaperSelection::FirstAndLast, L"Same paper for all pages", true},
        {DeviceModel::Colour, PaperSelection::AllPages, L"Different first and last pages", false},
        {DeviceModel::Mono, PaperSelection::AllPages, L"Different first and last pages", true},
    };
    for (const Case& row : cases) {
        CAPTURE(&row - cases);
        TestSettings test(row.model);
        // Both flags go in before Reopen. Which of the two kinds of library results is then
        // decided by the model, and the next line makes sure of it.
        test.device().enabled.Set({FlagId::SelectPaperType, FlagId::MediaLibrary});
        test.Reopen();
        REQUIRE(test.context().has(FeatureId::SfpMediaLibrary) == (row.model == DeviceModel::Mono));
        test.settings().pdl.paper.flags.Clear(PaperFlag::ByPaperType);
        test.settings().source.selection = row.from;
        // The table of sources as the device's units make it offers every medium from automatic selection.
        for (PaperSourceEntry& entry : test.device().paperSources) entry.media = {};
        // Takes over the method, the selection and the emptied table, so that any medium allowed
        // later can only come from what the page does.
        test.Reload();

        TestDialog page(test.context(), DialogId::PaperSource);
        page.control(control::PaperSelection).Select(row.chosen);
        // The table starts out empty, so finding magnetic media allowed means that the new
        // selection filled it again.
        CHECK(IsMediaAllowedInSource(test.device(), PaperSource::Auto, MediaId::Magnetic) == row.rebuilds);
        REQUIRE(page.Cancel());
    }
}

/// A single-function printer without a media library, where one medium serves the whole job.
void MakeSingleMediumPrinter(TestSettings& test) {
    // Both changes are needed: a multifunction device gives the pages media of their own, and a
    // library would bring its own row. Rebuild then derives the features and the items anew, so
    // settings that a test makes for itself have to come after this call.
    test.device().kind = DeviceKind::Sfp;
    test.device().enabled.Clear(FlagId::MediaLibrary);
    test.Rebuild();
}

TEST_CASE("Restore defaults on Paper Source feeds an envelope size from envelopes where one medium serves the job") {
    // Runs one complete restore for a printer and a size, and returns the medium that the job has
    // after OK. Each run has its own settings, so no result depends on an earlier one.
    const auto restoredFor = [](bool singleFunction, PaperCode size) {
        TestSettings test(DeviceModel::Colour);
        if (singleFunction) MakeSingleMediumPrinter(test);
        REQUIRE(test.context().has(FeatureId::PaperPerPage) == !singleFunction);
        REQUIRE_FALSE(test.context().has(FeatureId::SfpMediaLibrary));
        test.Select(SettingId::PageSize, KeywordOf(size));
        // The defaults name no envelope, so an envelope in the result can only come from the page
        // size.
        REQUIRE(test.context().defaultSettings().source.media() == MediaId::PrinterDefault);
        TestDialog page(test.context(), DialogId::PaperSource);
        page.control(control::RestoreDefaults).Click();
        REQUIRE(page.Confirm());
        return test.settings().source.media();
    };
    CHECK(restoredFor(true, PaperCode::Envelope10) == MediaId::Envelope);
    CHECK(restoredFor(true, PaperCode::EnvelopeDL) == MediaId::Envelope);
    // Where the pages take media of their own, the job's medium is the default one.
    CHECK(restoredFor(false, PaperCode::Envelope10) == MediaId::PrinterDefault);
}

TEST_CASE("Restore defaults on Paper Source feeds the pages as the method it shows, by type or from a drawer") {
    // The first value makes it a printer with one medium for the whole job, the second is the
    // method that the defaults keep. The pairs cover both methods where pages have their own
    // paper, and the method by type where they don't.
    for (const auto [singleFunction, defaultsByType] : {std::pair{false, true}, {false, false}, {true, true}}) {
        CAPTURE(singleFunction);
        CAPTURE(defaultsByType);
        TestSettings test(DeviceModel::Colour);
        // Where one medium serves the job, the page restores it before the method is stored.
        if (singleFunction) MakeSingleMediumPrinter(test);
        REQUIRE(test.context().has(FeatureId::PaperPerPage) == !singleFunction);
        WorkingSettingsRecord& defaults = *test.context().core().records().defaults;
        // The job and the defaults get the same selection, so restoring leaves the row of the text
        // paper showing and only the method and the source can change.
        for (WorkingSettingsRecord* record : {&test.settings(), &defaults}) {
            record->source.selection = PaperSelection::InsertSheets;
        }
        defaults.pdl.paper.flags.Assign(PaperFlag::ByPaperType, defaultsByType);
        // The method and the source have to agree within the defaults as well: by type goes with
        // the source ByPaperType, and otherwise the first drawer is named.
        defaults.setDefaultSource(defaultsByType ? PaperSource::ByPaperType : PaperSource::Drawer1);
        test.Reload();
        // The user feeds the pages from the second drawer, or leaves it for their type.
        test.Select(SettingId::TextPaperSource, "CASSETTE2");
        // Puts the job on the opposite of the defaults. Where they go by type, the job is left on
        // the second drawer; where they name the first drawer, the job is switched to its paper
        // type.
        if (!defaultsByType) test.Select(SettingId::PaperMethod, "PAPERTYPE");

        TestDialog page(test.context(), DialogId::PaperSource);
        page.control(control::RestoreDefaults).Click();
        CHECK(page.control(control::SelectByType).checked() == defaultsByType);
        REQUIRE(page.Confirm());
        CHECK(test.settings().pdl.paper.flags.has(PaperFlag::ByPaperType) == defaultsByType);
        // The source that the printer reads says the same: by type, or the defaults' own drawer.
        CHECK(test.settings().defaultSource() == defaults.defaultSource());
    }
}

TEST_CASE("tab paper chosen for any of the pages, where the rules mark tab paper, is told to end the layout") {
    struct Case {
        PaperSelection selection;
        ControlId button;
        // A pointer to the member lets each case name the field that its button has to fill, so
        // one loop can check four different fields.
        MediaChoice PdlPaperSettings::* medium;
    };
    using Paper = PdlPaperSettings;
    const Case cases[] = {
        {PaperSelection::FirstAndLast, control::FirstPageMediaButton, &Paper::firstPageMedia},
        {PaperSelection::FirstAndLast, control::OtherPageMediaButton, &Paper::jobMedia},
        {PaperSelection::FirstAndLast, control::LastPageMediaButton, &Paper::lastPageMedia},
        {PaperSelection::FirstSecondAndLast, control::SecondPage2ndMediaButton, &Paper::secondPageMedia},
    };
    for (const Case& row : cases) {
        CAPTURE(&row - cases);
        ByTypePrinter printer;
        TestSettings& test = printer.test;
        // Tab paper has to be among the media that the device offers, or the library's list would
        // have no such row to select.
        test.device().enabledMedia.Assign(MediaId::Tab, true);
        test.settings().source.selection = row.selection;
        // Tabs come in ordered sets, so only collated and stapled copies take them; these are printed on one side.
        test.Select(SettingId::PrintingSides, "ONESIDED");
        // Collated and stapled copies are set together and grouping is cleared, so that nothing in
        // the finishing stands against tab paper.
        test.settings().finishing.flags.Set({FinishingFlag::Collate, FinishingFlag::Staple});
        test.settings().finishing.flags.Clear(FinishingFlag::Group);
        test.Reload();
        PCPdlData& shared = *test.context().userData().pdlData();

        TestDialog page(test.context(), DialogId::PaperSource);
        page.control(row.button).Click();
        const Window library = page.driver().top();
        library.control(control::MediaList).Select(L"Tab 1 (151-180 g/m²)");
        // As the rules leave it when they see tab paper taken.
        shared.tabPaperChosen = true;
        // The mark is in place by now, so the page finds it as the library closes. The first
        // Dismiss then gets the notice, the second finds nothing more, and the mark is gone.
        library.Answer(IDOK);
        CHECK(page.Dismiss() == MessageId::TabPaperEndsLayout);
        CHECK(page.Dismiss() == MessageId::None);
        CHECK_FALSE(shared.tabPaperChosen);
        REQUIRE(page.Confirm());
        // The notice only tells of the layout's end. The tab paper itself stays chosen, in the
        // field that belongs to the button.
        CHECK(std::to_underlying((test.settings().pdl.paper.*row.medium).media) == std::to_underlying(MediaId::Tab));
    }
}

/// Envelopes of the second kind, beside the first, for the printer's envelope sizes.
void OfferSecondEnvelopes(DeviceRecord& device) {
    // The slot has to exist in the device, as the result is used without a check. The medium is
    // then switched on in three places, the slot, the enabled media and each source, so that none
    // of them holds it back.
    PaperTypeSlot& envelopes = *FindPaperTypeSlot(device, MediaId::Envelope2);
    envelopes.on = 1;
    // Adds the one envelope size that the cases use, so the second kind fits it just as the first
    // does and the choice between them is a real one.
    envelopes.sizes.Add(PaperCode::Envelope10);
    device.enabledMedia.Assign(MediaId::Envelope2, true);
    for (PaperSourceEntry& entry : device.paperSources) entry.media.Assign(MediaId::Envelope2, true);
}

TEST_CASE("Restore defaults on Paper Source gives an envelope size its envelopes, and any other the defaults' medium") {
    // The three printers differ in where the job's medium is kept and shown, and the flags set in
    // the loop are derived from this value.
    enum class Printer { OneMedium, SfpLibrary, MfpLibrary };
    struct Case {
        Printer printer;
        PaperCode size;
        MediaId defaults;  // the defaults' medium of the job
        MediaId restored;  // what the job is printed on after Restore defaults and OK
        const wchar_t* shown;
    };
    using enum MediaId;
    // In the third case the defaults keep Envelope2 and the user has chosen Envelope2 as well, yet
    // Envelope is restored, as that is the kind belonging to the size. In the sixth the defaults
    // keep an envelope for an A4 page, and the job falls back to the printer's default.
    const Case cases[] = {
        {Printer::OneMedium, PaperCode::A4, Heavy, Heavy, L"Heavy 1 (106-128 g/m²)"},
        {Printer::OneMedium, PaperCode::A4, PrinterDefault, PrinterDefault, L"Printer default"},
        // Envelopes of the size's own kind, whichever kind the defaults keep.
        {Printer::OneMedium, PaperCode::Envelope10, Envelope2, Envelope, L"Envelope (70-128 g/m²)"},
        {Printer::OneMedium, PaperCode::Envelope10, Heavy, Envelope, L"Envelope (70-128 g/m²)"},
        // With the single-function library only the job's medium follows the kind of paper.
        {Printer::SfpLibrary, PaperCode::A4, Plain2, Plain2, L"Plain 2 (80-90 g/m²)"},
        {Printer::SfpLibrary, PaperCode::A4, Envelope, PrinterDefault, L"Printer default"},
        {Printer::SfpLibrary, PaperCode::Envelope10, PrinterDefault, Envelope, L"Envelope (70-128 g/m²)"},
        // The pages of a multifunction printer take the media of their own rows.
        {Printer::MfpLibrary, PaperCode::Envelope10, PrinterDefault, PrinterDefault, L"Automatic"},
    };
    for (const Case& row : cases) {
        CAPTURE(&row - cases);
        TestSettings test(DeviceModel::Colour);
        const bool oneMedium = row.printer == Printer::OneMedium;
        // The colour model is a multifunction printer already, so only the other two are changed.
        // Both become single-function devices, and the library flag is what tells them apart.
        if (row.printer != Printer::MfpLibrary) {
            test.device().kind = DeviceKind::Sfp;
            test.device().enabled.Assign(FlagId::MediaLibrary, !oneMedium);
        }
        // Done before Reopen, so that the context is built on a device that already has the second
        // envelopes.
        OfferSecondEnvelopes(test.device());
        test.Reopen();
        REQUIRE(test.context().has(FeatureId::SfpMediaLibrary) == (row.printer == Printer::SfpLibrary));
        REQUIRE(test.context().has(FeatureId::PaperPerPage) == (row.printer == Printer::MfpLibrary));
        WorkingSettingsRecord& defaults = *test.context().core().records().defaults;
        // The medium under test goes into the field that this printer uses, and the other field
        // gets the printer's default. A restore that read the wrong field would thus give another
        // result.
        defaults.source.setMedia(oneMedium ? row.defaults : PrinterDefault);
        defaults.pdl.paper.jobMedia = {BrandId::BuiltIn, oneMedium ? PrinterDefault : row.defaults};
        test.Select(SettingId::PageSize, KeywordOf(row.size));
        // The user chose a medium of the size's own.
        if (oneMedium) test.Select(SettingId::PaperType, row.size == PaperCode::A4 ? "PLANE2" : "ENVELOPE2");
        // The table of sources as the units of a printer with a library make it offers every medium from automatic
        // selection; the printer without one keeps the table that it has.
        if (!oneMedium) {
            // Emptied here so that the last check can tell whether Restore defaults has rebuilt
            // the table.
            for (PaperSourceEntry& entry : test.device().paperSources) entry.media = {};
        }

        TestDialog page(test.context(), DialogId::PaperSource);
        page.control(control::RestoreDefaults).Click();
        // Checked before OK: the page has to show the restored medium at once, in the list or in
        // the name of the row, whichever this printer has.
        CHECK(page.control(oneMedium ? control::PaperType : control::AllPagesMediaName).text() == row.shown);
        REQUIRE(page.Confirm());
        const WorkingSettingsRecord& record = test.settings();
        // Reads back the same field that the defaults were written to, which is the source's
        // medium for the printer without a library and the job's medium for the others.
        CHECK(std::to_underlying(oneMedium ? record.source.media() : record.pdl.paper.jobMedia.media) ==
              std::to_underlying(row.restored));
        if (!oneMedium) CHECK(IsMediaAllowedInSource(test.device(), PaperSource::Auto, Magnetic));
    }
}

}  // namespace
}  // namespace velmo
