/*
 * Checks mailbox selection from the bit set up to the two dialogs that edit it. The first case
 * works on the set alone; the others prepare a context, open a dialog on it, drive its controls
 * and read back the state that the test and the dialog share. At print time that state is an
 * exchange buffer, parts of which change as soon as a control is used; in the settings dialog it
 * is the working settings record, checked after Confirm. Values must be in place before a dialog
 * is constructed, because its controls are filled from them.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "context/window/Scaling.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/MailboxSet.h"
#include "devinfo/DeviceInformationRecord.h"
#include "devinfo/PCConfiguration.h"
#include "ids/MailBox.h"
#include "ids/PageFramework.h"
#include "ids/SettingPages.h"
#include "settings/items/MailBoxItems.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("the mailboxes are as many as the data file gives, and no more than a set holds") {
    // The count is highest - lowest + 1, so 1 to 10 gives 10 and 0 to 0 gives 1. A range of 250 is
    // cut to 100, and a reversed range such as 7 to 3 gives 0 instead of wrapping round in
    // unsigned arithmetic.
    const std::tuple<uint32_t, uint32_t, size_t> cases[] = {{1, 10, 10}, {0, 0, 1}, {1, 250, 100}, {7, 3, 0}};
    for (const auto& [lowest, highest, count] : cases) {
        FeatureBlock data;
        data.lowestMailbox = lowest;
        data.highestMailbox = highest;
        CHECK(GetMailboxCount(data) == count);
    }

    MailboxSet set{};
    set.back() = 0xFF;  // mailboxes 96 to 99, and four bits that no mailbox has
    SetMailboxBit(set, 3, true);
    // Four valid boxes in the last byte plus box 3 make 5; the stray bits above box 99 are not
    // counted.
    CHECK(CountMailboxes(set) == 5);
    // Numbers run from 0 to 99, so 100 is refused although the last byte has room for its bit.
    CHECK_FALSE(SetMailboxBit(set, 100, true));
    CHECK(SelectSingleMailbox(set, 99));
    // Box n is bit n % 8 of byte n / 8: box 99 is bit 3 of byte 12, which is 0x08. The whole set
    // is compared to show that choosing a single box also clears box 3 and the stray bits.
    CHECK(set == MailboxSet{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x08});
    CHECK(FindNextMailboxBit(set, 100) == std::nullopt);
}

/// The question of the start of a document on a device that stores jobs in one or in several of its mailboxes.
struct MailboxAtPrintTime {
    explicit MailboxAtPrintTime(BoxStore boxes) {
        context->device().enabled.Set(FlagId::BoxStore);
        context->device().details.boxStore = boxes;
    }

    // Returns a reference into the context's work block, not a copy, so what the dialog writes is
    // visible to the test at once.
    MailboxExchange& buffer() const { return context->userData().GetWorkBlock<PrintTimeExchangeBuffers>().mailbox; }

    // Starts before the first row and asks for the next selected one until -1 comes back, so the
    // rows are in ascending order and an empty selection gives an empty vector.
    static std::vector<int> SelectedRows(const Window& list) {
        std::vector<int> rows;
        for (int row = ListView_GetNextItem(list.handle(), -1, LVNI_SELECTED); row >= 0;
             row = ListView_GetNextItem(list.handle(), row, LVNI_SELECTED)) {
            rows.push_back(row);
        }
        return rows;
    }

    // Must stay declared before the context, whose initialiser uses it; members are built in this
    // order and destroyed in reverse, so the printer outlives the context.
    const TestPrinter printer;
    const std::unique_ptr<DriverContext> context =
        MakeTestContext(printer, {.kind = EntryKind::DocumentEvent, .subKind = EntrySubKind::StartDocument});
};

TEST_CASE("the mailbox question at print time starts from what the job has and hands back what the user chose") {
    const MailboxAtPrintTime test(BoxStore::Multiple);
    MailboxExchange& buffer = test.buffer();
    buffer = {.usesFileName = 1, .selectedCount = 2, .singleMailbox = 7, .registersForm = 1};
    SetFieldText(buffer.documentName, L"Memo");
    // The single choice comes first because it clears the other boxes; box 9 is then added to box
    // 4. The singleMailbox value of 7 is deliberately neither of them, so the selected rows show
    // which field was read.
    SelectSingleMailbox(buffer.mailboxes, 4);
    SetMailboxBit(buffer.mailboxes, 9, true);

    TestDialog dialog(*test.context, DialogId::MailBoxAtPrintTime);
    const Window list = dialog.control(control::Mailboxes);
    const Window name = dialog.control(control::MailboxDocumentName);
    CHECK(dialog.control(control::UseFileName).checked());
    CHECK_FALSE(dialog.control(control::UseEnteredName).checked());
    CHECK((name.text() == L"Memo" && !name.enabled()));
    CHECK(dialog.control(control::RegisterForm).checked());
    // The job starts out registered as a form, and the list stays disabled until sending to
    // mailboxes is chosen below.
    CHECK_FALSE(list.enabled());
    CHECK((list.style() & LVS_SINGLESEL) == 0);
    CHECK(MailboxAtPrintTime::SelectedRows(list) == std::vector{4, 9});
    // Of several boxes chosen, none takes the focus, as the one box of a device that takes one does.
    CHECK(list.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) == -1);
    CHECK_FALSE(dialog.control(control::MailboxRefresh).visible());

    dialog.control(control::UseEnteredName).Click();
    CHECK((name.enabled() && buffer.usesFileName == 0));
    // The device keeps 24 characters of the name.
    name.Type(L"Minutes of the spring meeting");
    CHECK(FieldText(buffer.documentName) == L"Minutes of the spring me");
    dialog.control(control::SendToMailboxes).Click();
    CHECK((list.enabled() && buffer.registersForm == 0));
    LVITEMW state{.state = LVIS_SELECTED, .stateMask = LVIS_SELECTED};
    // Selects row 12 in addition to 4 and 9: a state change through this message touches the
    // masked bits of that row and leaves the other rows selected.
    list.Send(LVM_SETITEMSTATE, 12, reinterpret_cast<LPARAM>(&state));
    CHECK(dialog.Confirm());

    // Box 4 is 0x10 in byte 0; boxes 9 and 12 are 0x02 and 0x10 in byte 1, together 0x12.
    CHECK(buffer.mailboxes == MailboxSet{0x10, 0x12});
    CHECK(buffer.selectedCount == 3);
    // With several boxes allowed, the single number is left as the job had it.
    CHECK(buffer.singleMailbox == 7);
}

TEST_CASE("a device that takes one mailbox keeps its number, and a booklet is never kept as a form") {
    const MailboxAtPrintTime test(BoxStore::Single);
    test.context->userData().settings().page.layout = PageLayout::Booklet;
    MailboxExchange& buffer = test.buffer();
    buffer = {.singleMailbox = 5, .registersForm = 1};
    std::ranges::fill(buffer.documentName, L'x');  // without its terminator

    TestDialog dialog(*test.context, DialogId::MailBoxAtPrintTime);
    // A name that fills its field with no terminator is shown as empty, not read past its end.
    CHECK(dialog.control(control::MailboxDocumentName).text().empty());
    const Window list = dialog.control(control::Mailboxes);
    CHECK((list.style() & LVS_SINGLESEL) != 0);
    // The set is empty here, so the selected row can come only from singleMailbox.
    CHECK(list.selection() == 5);
    CHECK(list.Send(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED) == 5);
    CHECK_FALSE(dialog.control(control::RegisterForm).enabled());
    CHECK(dialog.control(control::SendToMailboxes).checked());
    // The buffer asked for a form, but with the booklet layout opening the dialog already turns
    // that into sending to the mailboxes, before anything is clicked.
    CHECK((list.enabled() && buffer.registersForm == 0));

    list.Select(8);
    CHECK(buffer.singleMailbox == 8);
    CHECK(dialog.Confirm());
    // Confirm also writes the single choice as a set: box 8 is bit 0 of byte 1.
    CHECK(buffer.mailboxes == MailboxSet{0, 0x01});
    CHECK(buffer.selectedCount == 1);
}

TEST_CASE("the mailbox dialog lists every box, shows the chosen ones and stores what the user picks") {
    const TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& settings = test.settings();
    settings.job.operation = JobOperation::Store;
    settings.job.flags.Clear({JobFlag::MailboxRegistersForm, JobFlag::MailboxUsesDocumentName});
    SelectSingleMailbox(settings.pdl.storage.mailboxes, 2);
    settings.pdl.storage.mailboxCount = 1;
    SetFieldText(settings.mailbox.documentName, L"Minutes");
    test.Reload();
    // The rules see the choices coded 0 and 1, whatever flag the record keeps for them.
    CHECK(test.choice(SettingId::MailBoxSendOut).current().value == 1U);
    // The two choices run opposite ways: with both flags clear, the first reads 1 and this one 0.
    // At the end of the case both flags are set and the values are swapped.
    CHECK(test.choice(SettingId::MailBoxDataName).current().value == 0U);

    const size_t boxes = GetMailboxCount(test.context().driverData().features);
    // Rows 2 and 3 are used by number below, so the data file must give at least four boxes.
    REQUIRE(boxes > 3);
    // The names that the device gave, and which box prints a proof.
    auto answers = std::make_unique<DeviceInformationRecord>();
    answers->fileBoxes.push_back({.number = 0, .nameCode = 1010, .jobExecutePrint = 3});
    CopyText(answers->fileBoxes[0].name, "Accounts");
    test.context().userData().configuration()->TakeMailBoxInfo(answers.get(), false);
    // Differs from the chosen box 2, so finding 2 after an untouched Confirm proves that the
    // dialog wrote the number.
    settings.mailbox.number = 7;
    {
        // Filling the list selects the stored box, which must not lose count of itself, and names it as the last one
        // selected.
        TestDialog dialog(test.context(), DialogId::MailBoxSettings);
        CHECK(dialog.Confirm());
    }
    CHECK(FindNextMailboxBit(settings.pdl.storage.mailboxes, 0) == 2);
    CHECK(settings.pdl.storage.mailboxCount == 1);
    CHECK(settings.mailbox.number == 2);
    {
        // The last box chosen is scrolled into view.
        SelectSingleMailbox(settings.pdl.storage.mailboxes, static_cast<uint8_t>(boxes - 1));
        TestDialog dialog(test.context(), DialogId::MailBoxSettings);
        CHECK(ListView_GetTopIndex(dialog.control(control::Mailboxes).handle()) > 0);
        REQUIRE(dialog.Confirm());
        CHECK(settings.mailbox.number == boxes - 1);
        // Puts box 2 back for the next dialog. This has to follow Confirm, which stores the
        // selection of the list.
        SelectSingleMailbox(settings.pdl.storage.mailboxes, 2);
    }
    {
        TestDialog dialog(test.context(), DialogId::MailBoxSettings);
        Window list = dialog.control(control::Mailboxes);
        const std::vector<std::wstring> rows = list.items();
        REQUIRE(rows.size() == boxes);
        CHECK(rows[0] == L"0");
        CHECK(rows[boxes - 1] == std::to_wstring(boxes - 1));
        CHECK(list.selection() == 2);
        // Reads one cell by row and column: column 0 holds the number, 1 the proof-print mark and
        // 2 the name.
        const auto cell = [&](int row, int column) {
            wchar_t text[64]{};
            ListView_GetItemText(list.handle(), row, column, text, 64);
            return std::wstring(text);
        };
        CHECK(cell(0, 1) == L"Yes");
        CHECK(cell(0, 2) == L"Accounts");
        // The device gave no answer for box 2, so its mark is a single space and its name is
        // empty.
        CHECK(cell(2, 1) == L" ");
        CHECK(cell(2, 2).empty());
        // The number and the proof-print mark take 100 pixels each at 96 dpi, and the name the rest, beside the
        // scroll bar.
        RECT client{};
        GetClientRect(list.handle(), &client);
        // The client width already leaves out a visible scroll bar, so the sum below needs the bar
        // to be there. At 144 dpi, for example, the first two columns take 150 each and the name
        // gets the client width less 300.
        REQUIRE((list.style() & WS_VSCROLL) != 0);
        const int column = ScaleByScreenDpiX(test.context(), 100);
        CHECK(ListView_GetColumnWidth(list.handle(), 0) == column);
        CHECK(ListView_GetColumnWidth(list.handle(), 1) == column);
        CHECK(ListView_GetColumnWidth(list.handle(), 2) == client.right - 2 * column);
        // The device takes the stored document's name in no more than 24 bytes.
        CHECK(dialog.control(control::MailboxDocumentName).Send(EM_GETLIMITTEXT) == 24);
        CHECK(dialog.control(control::MailboxDocumentName).text() == L"Minutes");
        CHECK(dialog.control(control::SendToMailboxes).checked());
        CHECK(dialog.control(control::UseEnteredName).checked());

        list.Select(3);
        dialog.control(control::UseFileName).Click();
        CHECK(dialog.Confirm());
    }
    CHECK(settings.mailbox.number == 3);
    CHECK(FindNextMailboxBit(settings.pdl.storage.mailboxes, 0) == 3);
    CHECK(settings.pdl.storage.mailboxCount == 1);
    // Choosing the file name sets this flag; choosing the entered name corresponds to the flag
    // being clear.
    CHECK(settings.job.flags.has(JobFlag::MailboxUsesDocumentName));
    CHECK_FALSE(settings.job.flags.has(JobFlag::MailboxRegistersForm));

    TestDialog dialog(test.context(), DialogId::MailBoxSettings);
    // Asking the device for the names is confirmed first; declined, the list stays as it is.
    dialog.control(control::MailboxRefresh).Click();
    CHECK(dialog.Dismiss(IDNO) == MessageId::ConfirmGetDeviceStatus);
    CHECK(dialog.control(control::Mailboxes).items().size() == boxes);
    dialog.control(control::RegisterForm).Click();
    dialog.control(control::MailboxDocumentName).Type(L"Agenda");
    CHECK(dialog.Confirm());
    CHECK(settings.job.flags.has(JobFlag::MailboxRegistersForm));
    // The typed name is stored even though the flag set by the previous dialog still selects the
    // file name, as the last check shows.
    CHECK(FieldText(settings.mailbox.documentName) == L"Agenda");
    CHECK(test.choice(SettingId::MailBoxSendOut).current().value == 0U);
    CHECK(test.choice(SettingId::MailBoxDataName).current().value == 1U);
}

TEST_CASE("OK keeps exactly the mailboxes that the list shows selected") {
    const TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& settings = test.settings();
    settings.job.operation = JobOperation::Store;
    FeatureBlock& features = test.context().core().editableDriverData()->features;
    // The feature block is edited in place, so a copy is taken here and put back at the end of the
    // case.
    const FeatureBlock kept = features;
    features.highestMailbox = features.lowestMailbox + 9;
    const size_t boxes = GetMailboxCount(features);
    REQUIRE(boxes == 10);
    MailboxSet& chosen = settings.pdl.storage.mailboxes;
    SelectSingleMailbox(chosen, 2);
    // Rows run from 0 to 9, so number 10 is the first without a row, yet it is still a valid bit
    // in the set.
    SetMailboxBit(chosen, boxes, true);  // a box that this device does not have
    settings.pdl.storage.mailboxCount = 2;
    test.Reload();

    TestDialog dialog(test.context(), DialogId::MailBoxSettings);
    REQUIRE(dialog.Confirm());
    CHECK(FindNextMailboxBit(chosen, 0) == 2);
    // Confirm rebuilds the set from the selected rows, so box 10 drops out and the count goes from
    // 2 to 1.
    CHECK(FindNextMailboxBit(chosen, 3) == std::nullopt);
    CHECK(settings.pdl.storage.mailboxCount == 1);
    features = kept;
}

TEST_CASE("a calling program that allows the mailboxes keeps the whole mailbox dialog usable") {
    const TestPrinter printer;
    // A header of 16 bytes whose last word is the mode (0: the ids name what is allowed), then the ids.
    constexpr uint16_t kAllowed[] = {7, 7, 7, 7, 7, 7, 0, 0, 4, 135, 0};
    // Lacks 135, the one id in which the two lists differ; the mailbox list is expected to be
    // enabled just for the block that has it.
    constexpr uint16_t kAllowedElsewhere[] = {7, 7, 7, 7, 7, 7, 0, 0, 4, 0};
    // Each pair holds a pointer to its array, not the array itself, which gives both the same type
    // although the arrays differ in length.
    for (const auto [block, named] : {std::pair{kAllowed, true}, std::pair{kAllowedElsewhere, false}}) {
        CAPTURE(named);
        const auto context = MakeTestContext(printer, {.kind = EntryKind::DocumentSheets,
                                                       .subKind = EntrySubKind::DocumentSheetsInitialise,
                                                       .callerIdList = block});
        const CustomizedControlList& locked = context->userData().lockedControls();
        REQUIRE(locked.scope == ControlScope::AllExceptListed);
        // The scope locks whatever is not listed, and the mailbox list is not listed in either
        // pass. When it is enabled, that must therefore come from something other than an entry of
        // its own.
        REQUIRE(std::ranges::find(locked.controls, control::Mailboxes) == locked.controls.end());
        TestDialog dialog(*context, DialogId::MailBoxSettings);
        CHECK(dialog.control(control::Mailboxes).enabled() == named);
        // The dialog can be closed, and its help read, whatever the list leaves out.
        for (const ControlId button : {control::Ok, control::Cancel, control::Help}) {
            CAPTURE(std::to_underlying(button));
            CHECK(dialog.control(button).enabled());
        }
    }
}

}  // namespace
}  // namespace velmo
