// The paper of a perfectly bound book: its lists, its record fields and its settings commands, without the rules.

#include <doctest/doctest.h>

#include "core/paper/CmCustomPaper.h"
#include "ids/PageSetup.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;
using Fn = SdkFunctionId;

/// A printer that binds books, without rules.
struct Binder : TestSettings {
    // The device is changed first and Rebuild comes last, because the lists are drawn up from the
    // device as it stands then. A case that alters the device later has to call Rebuild again.
    Binder() : TestSettings(DeviceModel::Colour) {
        device().finishing.Set(Finishing::PerfectBinding);
        device().enabled.Clear(FlagId::PrintStyleDriverFirst);
        Rebuild();
    }

    // Const, yet it hands out a writable reference, so a case can change the record even through a
    // const Binder. The items take such a write up at the next Reload.
    PdlFinishingSettings& pdl() const { return settings().pdl.finishing; }

    bool Lists(SettingId id, std::string_view keyword) const { return choice(id).findByKeyword(keyword) != nullptr; }

    /// The row of the user's own form of that name, which is shown with a mark after it.
    const OptionRow* FormRow(SettingId id, const std::wstring& name) const {
        // The text is compared as a whole, mark included, so the bare name of a form would find no
        // row. A null result means that the list lacks the form.
        const std::wstring shown = name + std::wstring(context().resources().Text(text::UserFormMark));
        const auto rows = choice(id).options();
        const auto row = std::ranges::find(rows, shown, &OptionRow::displayText);
        return row == rows.end() ? nullptr : &*row;
    }

    SdkResult SetMeasures(Fn function, PaperExtent size) const {
        // Both measures travel in one buffer, and the result is handed back untouched, so that a
        // case can tell Unsupported from Disabled.
        return Run(SdkMode::SetValue, function, SdkBuffer::Of(size));
    }
};

TEST_CASE("each size of a book lists the forms that suit its part") {
    Binder test;
    CmCustomPaper editor(test.context().core());
    REQUIRE(editor.AddForm(L"Wrap", {2800, 4000}) == FormStatus::Done);    // a cover
    REQUIRE(editor.AddForm(L"Pocket", {1500, 2100}) == FormStatus::Done);  // a small finished book
    // The order runs from the source to the lists: the core takes the new forms in, and Rebuild
    // then makes lists that draw on them.
    test.context().core().ReloadPaperSizes();
    test.Rebuild();

    const struct {
        SettingId list;
        bool wrap;
        bool pocket;
        bool a3;
        bool a4;
    } kCases[] = {
        {Id::BindingPaper, true, false, true, false},
        {Id::BodyPageSize, false, false, false, true},
        {Id::FinishingPaperSize, false, true, false, true},
    };
    // Wrap at 2800 by 4000 fits the cover alone and Pocket at 1500 by 2100 the finished book
    // alone, so the body's list has neither form. Among the standard sizes A3 goes with the cover,
    // and A4 with the body and the finished book.
    for (const auto& c : kCases) {
        CAPTURE(c.list);
        CAPTURE(test.options(c.list));
        CHECK((test.FormRow(c.list, L"Wrap") != nullptr) == c.wrap);
        CHECK((test.FormRow(c.list, L"Pocket") != nullptr) == c.pocket);
        CHECK(test.Lists(c.list, "A3") == c.a3);
        CHECK(test.Lists(c.list, "A4") == c.a4);
    }
    // A user's own form is known by its code.
    const OptionRow* wrap = test.FormRow(Id::BindingPaper, L"Wrap");
    REQUIRE(wrap != nullptr);
    // The keyword is USER followed by the form's number, so a form coded 300 would be USER300.
    CHECK(wrap->keyword == "USER" + std::to_string(wrap->value.number()));
}

TEST_CASE("a size that its list lacks gives way to the first, but only on a device that binds") {
    Binder test;
    test.pdl().bindingBodySize = PaperCode::A3;
    test.Reload();
    const OptionRow& first = test.choice(Id::BodyPageSize).options().front();
    // Item and record are mended together: the selection moves to the first row, and that row's
    // value replaces the A3 in the record.
    CHECK(test.value(Id::BodyPageSize) == first.keyword);
    CHECK(test.pdl().bindingBodySize == first.value.as<PaperCode>());

    test.device().finishing.Clear(Finishing::PerfectBinding);
    test.Rebuild();
    // Written once more because the first half has already replaced the A3. With binding gone from
    // the device, Reload leaves it alone.
    test.pdl().bindingBodySize = PaperCode::A3;
    test.Reload();
    CHECK(test.pdl().bindingBodySize == PaperCode::A3);

    // Without a list the body is of the document's size.
    REQUIRE(test.settings().page.paper.form != PaperCode::A3);
    test.choice(Id::BodyPageSize).SetOptions(std::vector<OptionRow>{});
    test.item(Id::BodyPageSize).StoreToRecord(test.settings());
    CHECK(test.pdl().bindingBodySize == test.settings().page.paper.form);
}

TEST_CASE("the default size of each part follows the locale, and else the list's first") {
    Binder test;
    // The expected keywords follow the locale of the machine that runs the test. With Letter as
    // its paper the cover defaults to P11X17, twice a Letter page; otherwise it defaults to A3.
    const bool letter = test.context().core().GetLocaleDefaultPaper() == PaperCode::Letter;
    CHECK(test.Act(Id::BindingPaper, {"GetDefaultValue"}) == (letter ? "P11X17" : "A3"));
    CHECK(test.Act(Id::BodyPageSize, {"GetDefaultValue"}) == (letter ? "LETTER" : "A4"));
    CHECK(test.Act(Id::FinishingPaperSize, {"GetDefaultValue"}) == (letter ? "LETTER" : "A4"));
    // A shortened name is not taken for GetDefaultValue and gets no answer.
    CHECK_FALSE(test.Act(Id::BindingPaper, {"GETDEFAULT"}));

    CmSvMulti& cover = test.choice(Id::BindingPaper);
    for (const OptionRow& row : cover.options()) {
        // Both candidates are disabled, whichever the locale prefers, but stay in the list. A
        // default that cannot be chosen counts as missing, so the answer is the front row.
        if (row.keyword == "A3" || row.keyword == "P11X17") cover.SetOptionEnabled(row, false);
    }
    CHECK(test.Act(Id::BindingPaper, {"GetDefaultValue"}) == cover.options().front().keyword);
}

TEST_CASE("the cover's printing sets the sides of both covers from one number") {
    const Binder test;
    const struct {
        uint32_t command;
        const char* printing;
        PrintSide front;
        PrintSide back;
    } kCases[] = {
        {1, "COVERPAGE", PrintSide::Front, PrintSide::Back},
        {2, "COVERPAGE", PrintSide::Back, PrintSide::Front},
        {3, "COVERPAGE", PrintSide::Both, PrintSide::Both},
        {0, "NONE", PrintSide::None, PrintSide::None},
    };
    // Number 1 prints the outside of the closed book, the front of the front cover and the back of
    // the back cover. Number 2 prints the two inner sides, 3 prints both, and 0 none.
    for (const auto& c : kCases) {
        CAPTURE(c.command);
        REQUIRE(test.Set(Fn::BindingPrint, c.command) == SdkResult::Ok);
        CHECK(test.value(Id::BindingPrint) == c.printing);
        // This field tells printed covers, 2, from unprinted ones, 0, but not which sides. The
        // number that Get returns therefore has to be put together from the two cover fields.
        CHECK(test.pdl().bindingCoverPrinting == (c.command == 0 ? 0 : 2));
        CHECK(test.pdl().bindingFrontCover == c.front);
        CHECK(test.pdl().bindingBackCover == c.back);
        // The front cover has an item of its own, which must follow the command although the
        // command does not name it.
        CHECK(test.value(Id::BindFrontCover) == test.choice(Id::BindFrontCover).findByValue(c.front)->keyword);
        CHECK(test.Get(Fn::BindingPrint) == c.command);
    }

    // A number that names no sides changes nothing.
    REQUIRE(test.Set(Fn::BindingPrint, 2) == SdkResult::Ok);
    CHECK(test.Set(Fn::BindingPrint, 4) == SdkResult::Unsupported);
    CHECK(test.pdl().bindingFrontCover == PrintSide::Back);
    CHECK(test.pdl().bindingCoverPrinting == 2);

    CHECK(test.Run(SdkMode::SetDefault, Fn::BindingPrint) == SdkResult::Ok);
    const PdlFinishingSettings& defaults = test.context().defaultSettings().pdl.finishing;
    CHECK(test.pdl().bindingFrontCover == defaults.bindingFrontCover);
    CHECK(test.pdl().bindingBackCover == defaults.bindingBackCover);
    CHECK(test.pdl().bindingCoverPrinting == defaults.bindingCoverPrinting);

    // Where the device binds no covers, a caller is told so rather than that the sides are set.
    REQUIRE(test.Set(Fn::BindingPrint, 3) == SdkResult::Ok);
    test.item(Id::BindingPrint).MakeUnsupported();
    CHECK(test.Set(Fn::BindingPrint, 0) == SdkResult::Unsupported);
    CHECK(test.pdl().bindingCoverPrinting == 2);
    CHECK(test.pdl().bindingFrontCover == PrintSide::Both);
    CHECK(test.pdl().bindingBackCover == PrintSide::Both);
}

TEST_CASE("a caller gives the cover's size by its measures only while the record holds a size given so") {
    const Binder test;
    test.pdl().bindingCoverSize = PaperCode::A3;
    test.Reload();
    CHECK(test.SetMeasures(Fn::BindingPaperDimensions, {2800, 4000}) == SdkResult::Unsupported);

    test.pdl().bindingCoverSize = PaperCode::Custom;
    test.Reload();
    // From the smallest cover up to, but not including, the largest.
    for (const PaperExtent size : {PaperExtent{2800, 4000}, PaperExtent{2570, 3640}}) {
        CHECK(test.SetMeasures(Fn::BindingPaperDimensions, size) == SdkResult::Ok);
        CHECK(test.pdl().bindingCoverExtent == size);
    }
    // The width alone is at fault in both: 3303 is too wide and 2500 lies below the accepted 2570.
    // The extent accepted last stays in the record.
    CHECK(test.SetMeasures(Fn::BindingPaperDimensions, {3303, 4000}) == SdkResult::Disabled);
    CHECK(test.SetMeasures(Fn::BindingPaperDimensions, {2500, 4000}) == SdkResult::Disabled);
    CHECK(test.pdl().bindingCoverExtent == PaperExtent{2570, 3640});

    PaperExtent read{};
    CHECK(test.Run(SdkMode::GetValue, Fn::BindingPaperDimensions, SdkBuffer::Of(read)) == SdkResult::Ok);
    CHECK(read == PaperExtent{2570, 3640});
    // The pair of measures answers 8 here, while the size's code answers 4 in the next case.
    CHECK(test.Get(Fn::BindingPaperDimensions, SdkMode::ValueType) == 8u);
    CHECK(test.Run(SdkMode::GetValue, Fn::BindingPaperDimensions) == SdkResult::Failed);
    // The default is 0 by 0, which the range for given measures would refuse, so it does not pass
    // through that check.
    CHECK(test.Run(SdkMode::SetDefault, Fn::BindingPaperDimensions) == SdkResult::Ok);
    CHECK(test.pdl().bindingCoverExtent == PaperExtent{0, 0});

    // The finished book's measures are bounded by the binder's limits, both ends included.
    CHECK(test.SetMeasures(Fn::FinishingPaperDimensions, {1500, 2100}) == SdkResult::Disabled);
    // While the finished size is not custom, its measures are refused as Disabled, where the
    // cover's answer Unsupported. The code 256, PaperCode::Custom, opens them.
    REQUIRE(test.Set(Fn::FinishingPaperSize, 256) == SdkResult::Ok);
    CHECK(test.SetMeasures(Fn::FinishingPaperDimensions, {2160, 2970}) == SdkResult::Ok);
    CHECK(test.SetMeasures(Fn::FinishingPaperDimensions, {1380, 2030}) == SdkResult::Ok);
    // One more than the accepted width of 2160 is enough for a refusal, and the 1380 by 2030 of
    // the command before stays.
    CHECK(test.SetMeasures(Fn::FinishingPaperDimensions, {2161, 2970}) == SdkResult::Disabled);
    CHECK(test.pdl().bindingFinishedExtent == PaperExtent{1380, 2030});
    CHECK(test.pdl().bindingFinishedSize == PaperCode::Custom);
}

TEST_CASE("a size chosen by a command is marked as given by measures only for the code of such sizes") {
    const Binder test;
    REQUIRE(test.Set(Fn::BindingPaper, std::to_underlying(PaperCode::A3)) == SdkResult::Ok);
    CHECK(test.pdl().bindingCoverSize == PaperCode::A3);
    CHECK_FALSE(test.pdl().output.has(OutputFlag::CoverSizeGiven));
    CHECK(test.Get(Fn::BindingPaper) == std::to_underlying(PaperCode::A3));

    // The mark outranks the stored code when the size is read: the record still holds A3, but the
    // command answers 256.
    test.pdl().output.Set(OutputFlag::CoverSizeGiven);
    CHECK(test.Get(Fn::BindingPaper) == 256u);
    // A size that the list lacks is refused, and the mark stays.
    CHECK(test.Set(Fn::BindingPaper, std::to_underlying(PaperCode::A5)) == SdkResult::Unsupported);
    CHECK(test.pdl().output.has(OutputFlag::CoverSizeGiven));
    CHECK(test.Set(Fn::BodyPageSize, std::to_underlying(PaperCode::A4)) == SdkResult::Ok);
    CHECK(test.pdl().bindingBodySize == PaperCode::A4);

    // The value's type is told also where the value is not.
    test.item(Id::BindingPaper).MakeUnsupported();
    CHECK(test.Get(Fn::BindingPaper, SdkMode::ValueType) == 4u);
    CHECK(test.Get(Fn::BindingPaperDimensions, SdkMode::ValueType) == 8u);
    CHECK(test.Run(SdkMode::GetValue, Fn::BindingPaper) == SdkResult::Unsupported);
}

TEST_CASE("the cover's source is chosen by a command only while the job is bound") {
    Binder test;
    test.device().feed.inserter.option = FeedOption::MultiInserter;
    test.Rebuild();
    CHECK(test.options(Id::FeedBindingPaper).ends_with("MULTIINSERTIONUNIT1 MULTIINSERTIONUNIT2 MULTIINSERTIONUNIT3"));
    CHECK(test.options(Id::FeedBindingPaper).find("AUTO") == std::string::npos);

    // With binding off the command is refused as Disabled, and the count of its options is 0
    // rather than an error.
    REQUIRE(test.Set(Fn::PerfectBinding, 0) == SdkResult::Ok);
    CHECK(test.Set(Fn::FeedBindingPaper, 0x10001) == SdkResult::Disabled);
    CHECK(test.Get(Fn::FeedBindingPaper, SdkMode::OptionCount) == 0u);

    REQUIRE(test.Set(Fn::PerfectBinding, 1) == SdkResult::Ok);
    // The commands number the inserter's units from 0x10000, so 0x10001 is the second unit and
    // 0x10002 the third, which ends the list. The 0x10009 below matches no unit and leaves the
    // source as it was.
    CHECK(test.Set(Fn::FeedBindingPaper, 0x10001) == SdkResult::Ok);
    CHECK(test.pdl().bindingCoverSource == PaperSource::MultiInserter2);
    CHECK(test.Get(Fn::FeedBindingPaper) == 0x10001u);
    const std::vector<uint32_t> listed = test.List(Fn::FeedBindingPaper);
    REQUIRE(listed.size() >= 3);
    CHECK(listed.back() == 0x10002u);
    CHECK(test.Set(Fn::FeedBindingPaper, 0x10009) == SdkResult::Unsupported);
    CHECK(test.pdl().bindingCoverSource == PaperSource::MultiInserter2);
}

}  // namespace
}  // namespace velmo
