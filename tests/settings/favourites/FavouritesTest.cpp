/*
 * Checks how favourites, named sets of printer settings, are stored, applied, enforced, exchanged
 * as files and driven by the SDK commands. The tests build an entry or a serialized record from
 * the printer's settings and send it either straight to a Profile or through a command as a block
 * of bytes. They then look at the outcome from outside: a newly built Profile gives the stored
 * list, and the working settings show what applying a favourite did. Where a favourite and the job
 * disagree on a field, the value found afterwards tells which side won. Steps within a test build
 * on each other, since a favourite saved early is still stored for the later ones.
 */
#include <doctest/doctest.h>

#include "../commands/TestCommands.h"
#include "base/Files.h"
#include "base/SpoolerReadScope.h"
#include "core/customization/Profiles.h"
#include "core/record/SerializedRecord.h"
#include "settings/favourites/ApplyFavourite.h"
#include "settings/favourites/Profile.h"
#include "support/Threads.h"

namespace velmo {
namespace {

/// The defaults with two pages on each side of the sheet.
FavouriteEntry TwoUp(const TestSettings& test, std::wstring name, ProfileKind kind = ProfileKind::User) {
    // Works on a copy, so the context's defaults stay as they are for later comparisons.
    // TakeSettings turns the copy into the entry's serialized record; two calls with equal
    // arguments must give equal entries, which the persistence test relies on when it compares a
    // stored entry with a new one.
    WorkingSettingsRecord settings = test.context().defaultSettings();
    settings.page.layout = PageLayout::MultiplePages;
    settings.layout.pagesPerSheet = PagesPerSheet::Two;
    FavouriteEntry entry{.name = std::move(name), .comment = L"Saves paper", .icon = 7, .kind = kind};
    REQUIRE(entry.TakeSettings(test.context().core(), settings));
    return entry;
}

/// As another program would find them.
std::wstring StoredNames(const TestSettings& test) {
    // Built anew on each call, so the names come from what is stored and not from a list that a
    // test's own Profile already holds.
    Profile favourites(test.context());
    std::wstring names;
    // The semicolon ends each name instead of separating names, so a search for "Drafts;" cannot
    // stop at a longer name that merely begins with Drafts.
    for (const FavouriteEntry& entry : favourites.entries()) names += entry.name + L';';
    return names;
}

SdkResult RunWithText(const TestCommands& test, SdkMode mode, Fn function, std::wstring text) {
    // The text is taken by value because the buffer needs a writable pointer. The copy lives until
    // Run has returned and ends with a zero.
    return test.Run(mode, function, SdkBuffer(text.data()));
}

/// Adds the serialized `record` through the command, its record size in the public part off by `sizeError`.
SdkResult AddRecord(const TestCommands& test, std::wstring_view name, const Bytes& record, uint16_t icon = 0,
                    int sizeError = 0, std::wstring_view comment = {}) {
    // The head of the block: the name at 0 (32 characters, 64 bytes), the comment at 64 (256
    // characters, 512 bytes), the icon's word at 576, and the record from 580 on. Bytes that are
    // not filled stay zero, which ends the texts that are shorter than their fields.
    Bytes block(580);
    // The text is copied without its ending zero. A name of 32 characters therefore fills its
    // field to the last byte and leaves it unterminated, which the tests use to have it refused.
    // The same holds for a comment of 256 characters.
    CopyBytes(block, std::as_bytes(std::span(name)));
    CopyBytes(std::span(block).subspan(64), std::as_bytes(std::span(comment)));
    StoreAt(block, 576, icon);
    AppendBytes(block, record);
    // Must follow the append, as the word changed lies inside the record, 70 bytes from its start.
    // With a sizeError of 0 it is written back unchanged.
    StoreAt(block, 580 + 70, static_cast<uint16_t>(*LoadAt<uint16_t>(block, 580 + 70) + sizeError));
    return test.Run(SdkMode::Execute, Fn::AddFavourite, SdkBuffer(block.data()));
}

SdkResult Add(const TestCommands& test, std::wstring_view name, uint16_t icon = 0, int sizeError = 0,
              std::wstring_view comment = {}) {
    // The name given to TwoUp is dropped with its entry; the favourite's name is the one in the
    // block's head.
    return AddRecord(test, name, TwoUp(test, L"any").record, icon, sizeError, comment);
}

/// A calling program's view of the colour printer's favourites.
struct ProgramFavourites {
    // Declared first because the two references below are bound through it, and members are
    // initialised in the order of their declaration.
    const TestCommands test{DeviceModel::Colour};
    CoreContext& core = test.context().core();
    const WorkingSettingsRecord& defaults = test.context().defaultSettings();
};

}  // namespace

// Both profiles are built while the store holds nothing but the default settings. What one of them
// saves is therefore unknown to the other's list, and each save has to take in what is stored by
// then instead of writing its own list over it.
TEST_CASE("favourites persist in their order, and two programs do not lose each other's") {
    const TestSettings test(DeviceModel::Colour);
    Profile first(test.context());
    Profile second(test.context());
    REQUIRE(second.entries().size() == 1);

    CHECK(first.Save(TwoUp(test, L"Minutes")));
    CHECK(second.Save(TwoUp(test, L"Drafts")));
    CHECK(second.Save(TwoUp(test, L"Office", ProfileKind::Printer)));
    // The same name and kind a second time replaces the entry: Drafts appears once in the list
    // below, and Minutes, which this profile never saved, is still there.
    CHECK(second.Save(TwoUp(test, L"Drafts")));
    CHECK(StoredNames(test) == L"Default settings;Office;Drafts;Minutes;");
    CHECK(*second.Find(L"Office") == TwoUp(test, L"Office", ProfileKind::Printer));
    CHECK(test.context().printer().GetPrinterDataDword(L"UIProfileTBLSize") == 140U);

    // Deleting goes by name and kind together. Office is the printer's, so asking for a user's
    // favourite of that name finds nothing and returns false.
    CHECK_FALSE(first.Delete(L"Office", ProfileKind::User));
    // This profile did not save Office or Drafts itself, yet it can delete both.
    CHECK(first.Delete(L"Office", ProfileKind::Printer));
    CHECK(first.Delete(L"Drafts", ProfileKind::User));
    CHECK(StoredNames(test) == L"Default settings;Minutes;");
    // The value that belongs to the one favourite must go as well, not just its line in the table.
    CHECK_FALSE(test.context().printer().GetPrinterDataDword(L"SIZE-Office"));
}

TEST_CASE("a favourite is saved only while no other writer holds the printer's stored values") {
    const TestSettings test(DeviceModel::Colour);
    const FavouriteEntry minutes = TwoUp(test, L"Minutes", ProfileKind::Printer);
    Profile favourites(test.context());
    // The first callback is the save under test, the second a look at the store while the lock is
    // held. At that point Minutes must not be listed; it appears once the save has waited for its
    // turn.
    const auto save = test::WriteWhileStoreLocked(
        test.context().printerName(), [&] { return favourites.Save(minutes); },
        [&] { CHECK(StoredNames(test) == L"Default settings;"); });
    CHECK(save.waited);
    CHECK(save.succeeded);
    CHECK(StoredNames(test) == L"Default settings;Minutes;");
}

TEST_CASE("a printer's favourite saved in an open sheet keeps one that another program listed since it opened") {
    const TestSettings test(DeviceModel::Colour);
    const Printer& printer = test.context().printer();
    // The table as it stands, read and written past this process's driver, as another program's would be.
    const auto table = [&] {
        std::vector<std::pair<std::wstring, RegistryValue>> values;
        for (std::wstring name : {std::wstring(printer_value::kProfileTableSize), std::wstring(L"UIProfileTBL01")}) {
            const auto value = printer.GetPrinterDataValue(name);
            REQUIRE(value);
            values.emplace_back(std::move(name), *value);
        }
        return values;
    };
    const auto write = [&](std::vector<std::pair<std::wstring, RegistryValue>> values) {
        for (auto& [name, value] : values) {
            // Windows declares the name and the data of this call as writable pointers, which is
            // why the list is taken by value and walked by non-const reference.
            REQUIRE(SetPrinterDataW(printer.handle(), name.data(), value.type,
                                    reinterpret_cast<BYTE*>(value.data.data()),
                                    static_cast<DWORD>(value.data.size())) == ERROR_SUCCESS);
        }
    };
    // Prepares two states of the table. Saving Drafts also stores that favourite's own values, and
    // putting back the older table leaves them in place. Writing the newer table later is then
    // enough to list Drafts again, just as if another program had added it.
    Profile profile(test.context());
    REQUIRE(profile.Save(TwoUp(test, L"Office", ProfileKind::Printer)));
    const auto withOffice = table();
    REQUIRE(profile.Save(TwoUp(test, L"Drafts", ProfileKind::Printer)));
    const auto withDrafts = table();
    write(withOffice);

    SpoolerReadScope sheet{SpoolerReadScope::Lasting()};
    // Declared after the sheet's scope, so it is destroyed before the scope that it points to.
    EnteredReadScope entered;
    entered.Enter(&sheet);
    // This read has to come between opening the scope and the write below. Whatever the scope
    // keeps of the table is then the state without Drafts, and a save that trusted it would drop
    // Drafts from the list.
    CHECK(StoredNames(test) == L"Default settings;Office;");
    write(withDrafts);
    CHECK(profile.Save(TwoUp(test, L"Minutes", ProfileKind::Printer)));
    CHECK(StoredNames(test) == L"Default settings;Office;Drafts;Minutes;");
}

TEST_CASE("a favourite holds no PIN, and applying it keeps the job's details and the document's paper") {
    const TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& settings = test.settings();
    const FavouriteEntry twoUp = TwoUp(test, L"Drafts");
    test.Select(SettingId::Orientation, "LANDSCAPE");
    test.SetNumber(SettingId::Copies, 3);
    SetFieldText(settings.pdl.securedPrint.pin, L"4711");
    // Set beforehand so that the check of the flags after applying shows that it was cleared, and
    // not that it was never there.
    settings.job.flags.Set(JobFlag::FavoriteModified);

    FavouriteEntry secured{.name = L"Secured"};
    REQUIRE(secured.TakeSettings(test.context().core(), settings));
    // Searches the serialized bytes as a whole, so the PIN would be found in whatever field it had
    // ended up. The length of 4 leaves out the ending zero, which would otherwise have to match
    // too.
    CHECK(std::ranges::search(secured.record, std::as_bytes(std::span(L"4711", 4))).empty());

    CHECK(ApplyFavourite(test.context(), twoUp) == FavouriteOutcome::Applied);
    CHECK(settings.page.layout == PageLayout::MultiplePages);
    CHECK(settings.isLandscape());
    CHECK(settings.dm.dmCopies == 3);
    CHECK(FieldText(settings.pdl.securedPrint.pin) == L"4711");
    CHECK(FieldText(settings.favorite.name) == L"Drafts");
    // 0x6C covers bits 2, 3, 5 and 6. A favourite of the user's own leaves the four clear, while
    // the standard favourite, applied below, leaves bit 6 set, which gives 0x40.
    CHECK((settings.job.flags.word() & 0x6C) == 0);

    CHECK(ApplyFavourite(test.context(), GetFavourites(test.context()).GetStandardFavourite()) ==
          FavouriteOutcome::Applied);
    CHECK(settings.page.layout == PageLayout::Normal);
    CHECK((settings.job.flags.word() & 0x6C) == 0x40);
    CHECK(settings.favorite.id == 1);
}

TEST_CASE("a favourite without a watermark takes the defaults', unless it is the driver's own; its id keeps its sign") {
    const TestSettings test(DeviceModel::Colour);
    // No stamp flags, no name and black as the colour: that is a record without a watermark. The
    // defaults' stamp is grey, RGB(128, 128, 128), so the colour found after applying tells
    // whether the defaults' watermark was taken.
    WorkingSettingsRecord plain = test.context().defaultSettings();
    plain.stamp.flags = {};
    plain.stamp.color = RGB(0, 0, 0);
    SetFieldText(plain.stamp.name, L"");
    for (const auto& [kind, taken] : {std::pair{ProfileKind::User, true}, std::pair{ProfileKind::BuiltIn, false}}) {
        CAPTURE(kind);
        FavouriteEntry entry{.name = L"Plain", .kind = kind, .id = 0xFFFF};
        REQUIRE(entry.TakeSettings(test.context().core(), plain));
        // Adjusted is accepted here as well as Applied, since the test is about the watermark and
        // the id.
        REQUIRE(ApplyFavourite(test.context(), entry) != FavouriteOutcome::Failed);
        CHECK((test.settings().stamp.color == RGB(128, 128, 128)) == taken);
        // The id 0xFFFF is 65535 without a sign, but the same 16 bits read with a sign are -1. The
        // entry must still recognise the settings as its own after that change.
        CHECK(test.settings().favorite.id == -1);
        CHECK(entry.isOriginOf(test.settings()));
    }
}

TEST_CASE("a favourite that the device cannot follow is adjusted, and a damaged one changes nothing") {
    const TestSettings test(DeviceModel::Mono);
    WorkingSettingsRecord stapled = test.settings();
    // The staple is set on a copy and reaches the job through the favourite alone. Applying has to
    // switch it off again and report that as Adjusted, not as a failure.
    stapled.finishing.flags.Set(FinishingFlag::Staple);
    FavouriteEntry entry{.name = L"Stapled"};
    REQUIRE(entry.TakeSettings(test.context().core(), stapled));
    CHECK(ApplyFavourite(test.context(), entry) == FavouriteOutcome::Adjusted);
    CHECK_FALSE(test.settings().finishing.flags.has(FinishingFlag::Staple));

    // A copy of the bytes, taken after the adjusted favourite was applied. The failing attempt
    // below must leave the settings equal to it byte for byte, so nothing may be written before
    // the record is found to be whole.
    const Bytes before(BytesOf(test.settings()).begin(), BytesOf(test.settings()).end());
    entry.record.resize(300);
    entry.kind = ProfileKind::Printer;
    CHECK(ApplyFavourite(test.context(), entry) == FavouriteOutcome::Failed);
    CHECK(std::ranges::equal(before, BytesOf(test.settings())));
}

TEST_CASE("an enforced favourite reaches users who may not choose") {
    const TestSettings test(DeviceModel::Colour);
    Profile& favourites = GetFavourites(test.context());
    const FavouriteEntry office = TwoUp(test, L"Office", ProfileKind::Printer);
    REQUIRE(favourites.Save(office));
    // Locked after the save, so that the favourite is already stored when the user loses the right
    // to choose.
    REQUIRE(test.context().userData().WritePermissionLevel(PermissionLevel::Locked));

    for (const auto& [entry, layout] : {std::pair{office, PageLayout::MultiplePages},
                                        std::pair{favourites.GetStandardFavourite(), PageLayout::Normal}}) {
        // The second round enforces the standard favourite over Office. The layout goes from
        // MultiplePages back to Normal, which shows that the newer choice replaced the older one.
        REQUIRE(favourites.Enforce(entry));
        CHECK(favourites.FindEnforced()->name == entry.name);
        CHECK(ApplySelectedProfile(test.context().core(), test.settings()));
        CHECK(test.settings().page.layout == layout);
    }
}

TEST_CASE("programs add, list, apply and delete favourites") {
    const TestCommands test(DeviceModel::Colour);
    // Wrong in two ways, an empty name and a record size that is off by 4. The answer is Disabled
    // and not the Failed that the empty name gets on the next line, so the record is judged before
    // the name.
    CHECK(Add(test, L"", 0, 4) == SdkResult::Disabled);
    CHECK(Add(test, L"") == SdkResult::Failed);
    CHECK(Add(test, L"a\\b") == SdkResult::Failed);
    // 32 characters leave no room for the ending zero, so the longest name that fits has 31.
    CHECK(Add(test, std::wstring(32, L'x')) == SdkResult::Failed);
    // Icon 149 is refused and 148 accepted further down, which puts the upper limit between them.
    // The refused attempts must store nothing, or Drafts could not be added there.
    CHECK(Add(test, L"Drafts", 149) == SdkResult::Failed);
    // The comment's field holds 256 characters, of which the last must be its end.
    CHECK(Add(test, L"Drafts", 0, 0, std::wstring(256, L'c')) == SdkResult::Failed);
    CHECK(Add(test, L"Long", 0, 0, std::wstring(255, L'c')) == SdkResult::Ok);
    CHECK(RunWithText(test, SdkMode::Execute, Fn::DeleteFavourite, L"Long") == SdkResult::Ok);
    CHECK(Add(test, L"Drafts", 148) == SdkResult::Ok);
    // A name that is already taken gives Disabled, in contrast to the Failed of a malformed name,
    // icon or comment.
    CHECK(Add(test, L"Drafts") == SdkResult::Disabled);

    // An entry is 32 characters, the 64 bytes that the command announces. One name comes back
    // although the store also holds the default settings, so the command leaves those out.
    const auto names = test.List<std::array<wchar_t, 32>>(Fn::Favourites);
    REQUIRE(names.size() == 1);
    CHECK(FieldText(names[0]) == L"Drafts");

    // Names are matched with their case: "drafts" is not "Drafts".
    CHECK(RunWithText(test, SdkMode::SetValue, Fn::Favourites, L"drafts") == SdkResult::Unsupported);
    CHECK(RunWithText(test, SdkMode::SetValue, Fn::Favourites, L"Drafts") == SdkResult::Ok);
    CHECK(test.settings().page.layout == PageLayout::MultiplePages);
    // The current favourite cannot be deleted. Resetting makes the standard one current, after
    // which the same call succeeds.
    CHECK(RunWithText(test, SdkMode::Execute, Fn::DeleteFavourite, L"Drafts") == SdkResult::Failed);
    CHECK(test.Reset(Fn::Favourites) == SdkResult::Ok);
    CHECK(RunWithText(test, SdkMode::Execute, Fn::DeleteFavourite, L"Drafts") == SdkResult::Ok);
    // A current favourite that the record marks as a preset is not this user's own, whose name may go.
    REQUIRE(Add(test, L"Drafts") == SdkResult::Ok);
    REQUIRE(RunWithText(test, SdkMode::SetValue, Fn::Favourites, L"Drafts") == SdkResult::Ok);
    test.settings().job.flags.Set(JobFlag::FavoritePreset);
    CHECK(RunWithText(test, SdkMode::Execute, Fn::DeleteFavourite, L"Drafts") == SdkResult::Ok);
    CHECK(StoredNames(test).find(L"Drafts;") == std::wstring::npos);

    // The favourites added above have been deleted by now, so these are numbers 1 to 50 and the
    // next one is refused. A favourite left behind by an earlier step would make the loop fail at
    // its last round.
    for (int number = 0; number < 50; ++number) REQUIRE(Add(test, Format(L"No. %d", number)) == SdkResult::Ok);
    CHECK(Add(test, L"One too many") == SdkResult::Disabled);
}

TEST_CASE("the favourite commands give their sizes, the count and the current name, and refuse other modes") {
    const TestCommands test(DeviceModel::Colour);
    REQUIRE(Add(test, L"Drafts") == SdkResult::Ok);
    REQUIRE(Add(test, L"Posters") == SdkResult::Ok);
    REQUIRE(RunWithText(test, SdkMode::SetValue, Fn::Favourites, L"Posters") == SdkResult::Ok);

    // The caller's block of a new favourite is its head of 580 bytes and a settings record.
    const auto recordSize = static_cast<uint32_t>(GetSerializedRecordSize(test.context().core()));
    struct Sizes {
        Fn function;
        uint32_t size;
        SdkMode refused;
    };
    // The sizes are in bytes, with two to a character: 64 for a name of 32 characters, 520 for a
    // path of 260. The last column is a mode that the command does not support.
    const Sizes kSizes[] = {{Fn::Favourites, 64, SdkMode::Execute},
                            {Fn::AddFavourite, 580 + recordSize, SdkMode::GetValue},
                            {Fn::DeleteFavourite, 64, SdkMode::SetValue},
                            {Fn::ImportFavourite, 520, SdkMode::OptionList}};
    for (const Sizes& each : kSizes) {
        CAPTURE(each.function);
        CHECK(test.Get(each.function, SdkMode::ValueType) == each.size);
        // At 64 bytes this is shorter than the values of AddFavourite and ImportFavourite, so a
        // refused mode must not touch the buffer.
        std::array<wchar_t, 32> buffer{};
        CHECK(test.Run(each.refused, each.function, SdkBuffer(buffer.data())) == SdkResult::Unsupported);
        // Without a buffer the mode that does the command's work, SetValue for Favourites and
        // Execute for the other three, must answer Failed instead of reading through a null
        // pointer.
        CHECK(test.Run(each.function == Fn::Favourites ? SdkMode::SetValue : SdkMode::Execute, each.function) ==
              SdkResult::Failed);
    }
    // Still the two added at the start, so the refused and failed calls above neither added nor
    // removed one.
    CHECK(test.Get(Fn::Favourites, SdkMode::OptionCount) == 2U);

    std::array<wchar_t, 32> current{};
    REQUIRE(test.Run(SdkMode::GetValue, Fn::Favourites, SdkBuffer(current.data())) == SdkResult::Ok);
    CHECK(FieldText(current) == L"Posters");
    CHECK(StoredNames(test).find(L"Drafts;Posters;") != std::wstring::npos);
}

TEST_CASE("a favourite that a program applies is taken through the rules of the pages that show it") {
    const TestCommands test(DeviceModel::Colour);
    REQUIRE(Add(test, L"Drafts") == SdkResult::Ok);
    // One page on each side: the page order and the basic settings' one-on-one choice are hidden.
    REQUIRE_FALSE(test.item(SettingId::PageOrder).visible());
    REQUIRE_FALSE(test.item(SettingId::BasicOneInOnePriority).visible());

    // Changing the record alone would leave the items as they were. That the two hidden ones
    // become visible shows that the rules ran again on the new layout; the reset below has to hide
    // them again in the same way.
    REQUIRE(RunWithText(test, SdkMode::SetValue, Fn::Favourites, L"Drafts") == SdkResult::Ok);
    CHECK(test.item(SettingId::PageOrder).visible());
    CHECK(test.item(SettingId::BasicOneInOnePriority).visible());

    REQUIRE(test.Reset(Fn::Favourites) == SdkResult::Ok);
    CHECK(test.settings().page.layout == PageLayout::Normal);
    CHECK_FALSE(test.item(SettingId::PageOrder).visible());
    CHECK_FALSE(test.item(SettingId::BasicOneInOnePriority).visible());
}

TEST_CASE_FIXTURE(ProgramFavourites,
                  "a favourite that a program applies keeps of the job its operation, the rendering and mailbox bits, "
                  "the paper and the secrets") {
    using enum JobFlag;
    // This favourite and the job further down are given opposite or different values in the fields
    // under test. A field that is equal on both sides would prove nothing.
    WorkingSettingsRecord office = defaults;
    office.page.layout = PageLayout::MultiplePages;
    office.layout.pagesPerSheet = PagesPerSheet::Two;
    office.job.flags.Set({CustomizedDefault, FavoriteModified});
    office.job.flags.Clear({MailboxUsesDocumentName, MailboxOption, MailboxRegistersForm});
    office.pdl.account.use = AccountUse::None;
    SetFieldText(office.pdl.storage.holdQueueName, L"Night");
    office.pdl.caller.userNameSource = 2;
    REQUIRE(AddRecord(test, L"Office", SerializeRecord(core, office)) == SdkResult::Ok);

    WorkingSettingsRecord& job = test.settings();
    // A precondition: with these bits set the job keeps its own paper, so A3 survives the
    // favourite. The next test clears them to get the favourite's paper.
    REQUIRE(job.job.flags.hasAll(RenderingOptions));
    test.Select(SettingId::Orientation, "LANDSCAPE");
    test.SetNumber(SettingId::Copies, 3);
    test.Select(SettingId::PageSize, "A3");
    job.job.operation = JobOperation::Store;
    job.job.flags.Set({MailboxUsesDocumentName, MailboxOption, MailboxRegistersForm, FavoritePreset});
    job.mailbox.number = 5;
    SetFieldText(job.pdl.securedPrint.pin, L"4711");
    SetFieldText(job.pdl.account.departmentId, L"D12");
    job.pdl.account.use = AccountUse::Given;
    SetFieldText(job.pdl.storage.holdQueueName, L"Day");
    job.pdl.caller.userNameSource = 1;

    REQUIRE(RunWithText(test, SdkMode::SetValue, Fn::Favourites, L"Office") == SdkResult::Ok);
    CHECK(job.page.layout == PageLayout::MultiplePages);
    CHECK(job.page.paper.form == PaperCode::A3);
    CHECK(job.isLandscape());
    CHECK(job.dm.dmCopies == 3);
    CHECK(job.job.operation == JobOperation::Store);
    // Bits 11 to 13, 30 and 31 from the job; bit 29 and bit 5 from the favourite; the kind bits 2 and 6 of one of
    // the user's own clear, and bit 3 cleared once applied.
    CHECK((job.job.flags.word() & 0xE000386C) == 0xC0003820);
    CHECK(FieldText(job.pdl.securedPrint.pin) == L"4711");
    CHECK(FieldText(job.pdl.account.departmentId) == L"D12");
    // The account is split between the two: the department stays the job's, while the kind of use
    // comes from the favourite, None in place of Given.
    CHECK(job.pdl.account.use == AccountUse::None);
    // The job had mailbox 5. The operation stays Store, but the number follows the favourite.
    CHECK(job.mailbox.number == 0);
    CHECK(FieldText(job.pdl.storage.holdQueueName) == L"Night");
    CHECK(job.pdl.caller.userNameSource == 2);
    CHECK(FieldText(job.favorite.name) == L"Office");
}

TEST_CASE_FIXTURE(ProgramFavourites,
                  "a favourite that a program applies marks its kind, takes the defaults' watermark for want of one, "
                  "and offers its user-defined size") {
    using enum JobFlag;
    WorkingSettingsRecord plain = defaults;
    plain.stamp.flags = {};
    plain.stamp.color = RGB(0, 0, 0);
    SetFieldText(plain.stamp.name, L"");
    plain.job.flags.Clear(FavoritePreset);
    plain.job.flags.Set({FavoriteAddable, MailboxOption, MailboxRegistersForm});
    // The user-defined size has to be entered both in the page settings and, through the two
    // setters below, in the public part, so that the record does not contradict itself.
    plain.page.paper.size = plain.page.paper.form = PaperCode::Custom;
    plain.page.paper.extent = {1500, 2500};
    plain.setPaperSize(PaperCode::Custom);
    plain.setPaperExtent({1500, 2500});
    Profile& favourites = GetFavourites(test.context());
    // Saved through the profile because the command for adding stores a favourite as the user's
    // own, and this test needs one of the printer's.
    REQUIRE(favourites.Save({.name = L"Office", .kind = ProfileKind::Printer, .record = SerializeRecord(core, plain)}));
    REQUIRE(AddRecord(test, L"Mine", SerializeRecord(core, plain)) == SdkResult::Ok);
    // Keeps the black colour of the plain record, but with the stamp on and named it counts as a
    // watermark. Its black must then survive where the others get the defaults' colour.
    WorkingSettingsRecord stamped = plain;
    stamped.stamp.flags.Set(StampFlag::On);
    SetFieldText(stamped.stamp.name, L"Draft");
    REQUIRE(AddRecord(test, L"Stamped", SerializeRecord(core, stamped)) == SdkResult::Ok);
    const std::wstring standard = favourites.GetStandardFavourite().name;

    // Bits 2 and 6 say the kind, and the job's bits 30 and 31, here clear, stay. Without the rendering side's bits
    // the favourite's paper is taken, and its user-defined size is the one on offer.
    WorkingSettingsRecord& job = test.settings();
    const COLORREF defaultStamp = defaults.stamp.color;
    // If the defaults' stamp were black too, the colours expected below would be the same for the
    // four favourites and the check would tell nothing.
    REQUIRE(defaultStamp != RGB(0, 0, 0));
    for (const auto& [name, kindBits, stamp] : {std::tuple{std::wstring(L"Office"), 0x04U, defaultStamp},
                                                {std::wstring(L"Mine"), 0U, defaultStamp},
                                                {std::wstring(L"Stamped"), 0U, RGB(0, 0, 0)},
                                                {standard, 0x40U, defaultStamp}}) {
        CAPTURE(name);
        job.job.flags.Clear({MailboxOption, MailboxRegistersForm, RenderingOptions});
        // Sets the kind bits that are not expected, so that applying has to clear them as well as
        // set the right one. For Office, with 0x04 expected, 0x44 & ~0x04 sets 0x40; for Mine,
        // with 0 expected, both bits are set.
        job.job.flags.Set(Flags<JobFlag>::FromWord(0x44 & ~kindBits));
        REQUIRE(RunWithText(test, SdkMode::SetValue, Fn::Favourites, name) == SdkResult::Ok);
        // The favourite has bits 30 and 31 set and the job has them clear. The mask includes them,
        // so a bit taken over from the favourite would show up here.
        CHECK((job.job.flags.word() & 0xC0000044) == kindBits);
        CHECK(job.stamp.color == stamp);
    }
    job.job.flags.Clear(RenderingOptions);
    // Applied once more because the loop ended with the standard favourite, whose paper is not the
    // user-defined one.
    REQUIRE(RunWithText(test, SdkMode::SetValue, Fn::Favourites, L"Office") == SdkResult::Ok);
    CHECK(job.page.paper.form == PaperCode::Custom);
    const PaperSizeEntry* custom = FindPaper(core.paperSizes(), PaperCode::Custom);
    REQUIRE(custom != nullptr);
    CHECK(custom->size == PaperExtent{1500, 2500});
}

TEST_CASE_FIXTURE(ProgramFavourites,
                  "a favourite that a program adds or imports is stored as given, but for the user's secrets") {
    WorkingSettingsRecord given = defaults;
    given.job.operation = JobOperation::Store;
    given.job.flags.Set(JobFlag::MailboxOption);
    given.mailbox.number = 5;
    SetFieldText(given.mailbox.documentName, L"Report");
    SetFieldText(given.pdl.storage.holdQueueName, L"Night");
    SetFieldText(given.pdl.finishing.documentName, L"Minutes");
    SetFieldText(given.favorite.name, L"Earlier");
    SetFieldText(given.pdl.securedPrint.userName, L"ann");
    SetFieldText(given.pdl.securedPrint.pin, L"4711");
    SetFieldText(given.pdl.account.departmentId, L"D12");
    SetFieldText(given.pdl.account.pin, L"0815");
    REQUIRE(AddRecord(test, L"Added", SerializeRecord(core, given)) == SdkResult::Ok);

    const std::wstring path = L"C:\\windows\\temp\\Given.vfv";
    // Serialized directly and not through TakeSettings, which would already leave the PIN out. The
    // secrets are thus in the file, and it is the import that has to remove them.
    const FavouriteEntry exported{
        .name = L"Imported", .kind = ProfileKind::Printer, .record = SerializeRecord(core, given)};
    REQUIRE(WriteFavouriteFile(path, exported));
    REQUIRE(RunWithText(test, SdkMode::Execute, Fn::ImportFavourite, path) == SdkResult::Ok);
    DeleteFileW(path.c_str());

    // An imported one leaves the job operation, the job's flags and the mailbox of the computer that wrote it behind.
    struct Stored {
        const wchar_t* name;
        JobOperation operation;
        uint32_t flags;
        uint8_t mailbox;
        const wchar_t* documentName;
    };
    for (const Stored& expected :
         {Stored{L"Added", JobOperation::Store, defaults.job.flags.word() | 0x40000000, 5, L"Report"},
          Stored{L"Imported", JobOperation::Print, 0, 0, L""}}) {
        CAPTURE(std::wstring(expected.name));
        const FavouriteEntry* entry = GetFavourites(test.context()).Find(expected.name);
        REQUIRE(entry != nullptr);
        // Imported was written to the file as the printer's, but it is stored as the user's own.
        CHECK(entry->kind == ProfileKind::User);
        const auto settings = entry->LoadSettings(core);
        REQUIRE(settings);
        CHECK(settings->job.operation == expected.operation);
        CHECK(settings->job.flags.word() == expected.flags);
        CHECK(settings->mailbox.number == expected.mailbox);
        CHECK(FieldText(settings->mailbox.documentName) == expected.documentName);
        CHECK(FieldText(settings->pdl.storage.holdQueueName) == L"Night");
        CHECK(FieldText(settings->pdl.finishing.documentName) == L"Minutes");
        // The name inside the record stays the one it was given; the favourite's own name is kept
        // in the entry and not written into the record.
        CHECK(FieldText(settings->favorite.name) == L"Earlier");
        for (const std::wstring_view secret :
             {FieldText(settings->pdl.securedPrint.userName), FieldText(settings->pdl.securedPrint.pin),
              FieldText(settings->pdl.account.departmentId), FieldText(settings->pdl.account.pin)}) {
            CHECK(secret.empty());
        }
    }
}

TEST_CASE("an exported favourite is imported once, and only by its own model and driver data file") {
    const TestCommands test(DeviceModel::Colour);
    const std::wstring path = L"C:\\windows\\temp\\Exported.vfv";
    // Imports whatever was last written to the path. The test writes one file after another to the
    // same place, so the order of writing and importing matters.
    const auto import = [&] { return RunWithText(test, SdkMode::Execute, Fn::ImportFavourite, path); };

    FavouriteEntry foreign{.name = L"Foreign"};
    WorkingSettingsRecord settings = test.settings();
    // Changed before TakeSettings, so the whole record is well formed and differs in its model
    // name alone. Disabled is the answer to a readable favourite that belongs elsewhere.
    SetFieldText(settings.header.modelName, L"Another model");
    REQUIRE(foreign.TakeSettings(test.context().core(), settings));
    REQUIRE(WriteFavouriteFile(path, foreign));
    CHECK(import() == SdkResult::Disabled);
    // The same model under another driver data file, whose stamp is the record's word at 252.
    FavouriteEntry otherData{.name = L"Other data"};
    REQUIRE(otherData.TakeSettings(test.context().core(), test.settings()));
    // One more than the real stamp is enough to make it another data file's, while the model name
    // still matches.
    REQUIRE(StoreAt(otherData.record, 252, static_cast<uint16_t>(*LoadAt<uint16_t>(otherData.record, 252) + 1)));
    REQUIRE(WriteFavouriteFile(path, otherData));
    CHECK(import() == SdkResult::Disabled);

    // The job handling of the computer that wrote the file is left behind.
    WorkingSettingsRecord stored = test.context().defaultSettings();
    stored.job.operation = JobOperation::Store;
    stored.mailbox.number = 5;
    SetFieldText(stored.mailbox.documentName, L"Report");
    FavouriteEntry office{.name = L"Office", .kind = ProfileKind::Printer};
    REQUIRE(office.TakeSettings(test.context().core(), stored));
    REQUIRE(WriteFavouriteFile(path, office));
    // As the pages read it, too, it becomes one of the user's own.
    const auto read = ReadFavouriteFile(test.context().core(), path);
    REQUIRE(read);
    CHECK(read->kind == ProfileKind::User);
    CHECK(import() == SdkResult::Ok);
    // The same file again: the name Office is taken by the first import, so the second is refused
    // as adding a duplicate is.
    CHECK(import() == SdkResult::Disabled);
    const FavouriteEntry* imported = GetFavourites(test.context()).Find(L"Office");
    CHECK(imported->kind == ProfileKind::User);
    const auto importedSettings = imported->LoadSettings(test.context().core());
    REQUIRE(importedSettings);
    CHECK(importedSettings->job.operation == JobOperation::Print);
    CHECK(importedSettings->mailbox.number == 0);
    CHECK(FieldText(importedSettings->mailbox.documentName).empty());

    // Half of a file that was imported without trouble a moment ago, so it is the missing rest
    // that makes reading fail.
    Bytes cut = *ReadWholeFile(path);
    cut.resize(cut.size() / 2);
    REQUIRE(WriteWholeFile(path, cut));
    CHECK_FALSE(ReadFavouriteFile(test.context().core(), path));
    DeleteFileW(path.c_str());
}

}  // namespace velmo
