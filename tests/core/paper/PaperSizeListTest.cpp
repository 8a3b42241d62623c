#include "core/paper/PaperSizeList.h"

#include <array>

#include "core/paper/CmCustomPaper.h"
#include "core/paper/UserFormsStore.h"
#include "support/ForwardingPdlLayer.h"
#include "support/ImportRedirect.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

void AddSpoolerForm(const Printer& printer, std::wstring name, SIZEL size, LONG margin) {
    const RECTL area{margin, margin, size.cx - margin, size.cy - margin};
    REQUIRE(printer.AddFormEntry({.Flags = FORM_USER, .pName = name.data(), .Size = size, .ImageableArea = area}));
}

RegistryKey UserFormsKey(const TestCore& core) {
    return RegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Velmo\\PCL6\\" + core.printer().name() + L"\\UserForms");
}

BOOL WINAPI RefuseForm(HANDLE, DWORD, BYTE*) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

BOOL WINAPI FailToGetForm(HANDLE, const wchar_t*, DWORD, BYTE*, DWORD, DWORD*) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

/// The PCL6 layer, with the spooler's names for the papers that it has built-in forms of.
class LayerWithFormNames final : public ForwardingPdlLayer {
public:
    std::optional<PdlModuleInfo> GetPdlModuleInfo(CoreContext& core) const override {
        auto info = pdl_.GetPdlModuleInfo(core);
        if (info) info->flags.Clear(ModuleFlag::OwnPaperNames);
        return info;
    }
};

}  // namespace

TEST_CASE("A data file's paper has the data file's name, or the spooler's form's where the layer asks for it") {
    const TestCore core;
    const LayerWithFormNames layer;
    const auto withFormNames = CreateCoreContext(core.request(), layer);
    REQUIRE(withFormNames);
    const PaperSizeList own = BuildPaperSizeList(*core);
    const PaperSizeList spoolers = BuildPaperSizeList(*withFormNames);
    struct Case {
        PaperCode code;
        const wchar_t* ownName;
        const wchar_t* spoolerName;
        const wchar_t* formName;
    };
    // The banner has no form of the spooler's.
    const Case cases[] = {
        {PaperCode::A4, L"41008", L"A4", L"A4"},
        {PaperCode::Letter, L"41000", L"Letter", L"Letter"},
        {PaperCode::Banner297x900, nullptr, nullptr, L""},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.code));
        const PaperSizeEntry* mine = FindPaper(own, c.code);
        const PaperSizeEntry* theirs = FindPaper(spoolers, c.code);
        REQUIRE((mine && theirs));
        const std::wstring dataName = core->driverData()->findPaper(c.code)->name;
        CHECK(FieldText(mine->name) == (c.ownName ? c.ownName : dataName));
        CHECK(FieldText(theirs->name) == (c.spoolerName ? c.spoolerName : dataName));
        CHECK(FieldText(mine->formName) == c.formName);
        CHECK(FieldText(theirs->formName) == c.formName);
    }
}

TEST_CASE("A data file's paper whose code is not positive ends the list, and no form follows it") {
    TestCore core;
    AddSpoolerForm(core.printer(), L"1 First", {150'000, 200'000}, 10'000);
    CoreContext& context = core.Reopen();
    REQUIRE(FindPaperByName(BuildPaperSizeList(context), L"1 First"));

    std::vector<PaperEntry>& papers = context.editableDriverData()->papers;
    const auto a4 = std::ranges::find(papers, PaperCode::A4, &PaperEntry::code);
    REQUIRE(a4 != papers.end());
    const auto listedBefore = static_cast<size_t>(a4 - papers.begin()) + 1;
    for (const PaperCode code : {PaperCode::None, PaperCode{0x8000}}) {
        CAPTURE(std::to_underlying(code));
        papers.insert(papers.begin() + static_cast<ptrdiff_t>(listedBefore), PaperEntry{.code = code});
        const PaperSizeList listed = BuildPaperSizeList(context);
        REQUIRE(listed.size() == listedBefore);
        CHECK(listed.back().code == PaperCode::A4);
        papers.erase(papers.begin() + static_cast<ptrdiff_t>(listedBefore));
    }
}

TEST_CASE("The data file's papers have their true size and the name of the spooler's form") {
    const TestCore core;
    const PaperSizeEntry* a4 = FindPaper(core->paperSizes(), PaperCode::A4);
    REQUIRE(a4);
    CHECK(a4->size == PaperExtent{2100, 2970});
    CHECK(a4->area.left > 0);
    CHECK(a4->area.right < 2100);
    CHECK(FieldText(a4->formName) == L"A4");
    CHECK(FindPaperByName(core->paperSizes(), FieldText(a4->name)) == a4);

    // As the data file has them, before the layer fits them to the device: every finishing that the paper allows,
    // and it may be paired; a banner is only sorted and stacked.
    const PaperSizeList all = BuildPaperSizeList(*core);
    const PaperSizeEntry* listedA4 = FindPaper(all, PaperCode::A4);
    const PaperSizeEntry* banner = FindPaper(all, PaperCode::Banner297x900);
    REQUIRE((listedA4 && banner));
    CHECK(listedA4->abilities.word() == 0x3F'FE00);
    CHECK(banner->abilities.word() == 0x39'0200);

    // The spooler has a form for each standard code, the two reserved ones too.
    const PaperSizeEntry* chou4 = FindPaper(core->paperSizes(), PaperCode::EnvelopeChou4);
    REQUIRE(chou4);
    CHECK(FieldText(chou4->formName) == L"Japanese Envelope Chou #4");
}

TEST_CASE("Usable forms become papers, numbered alike on every printer") {
    TestCore core;
    AddSpoolerForm(core.printer(), L"1 First", {150'049, 200'050}, 10'000);
    AddSpoolerForm(core.printer(), L"2 No margins", {150'000, 200'000}, 0);
    AddSpoolerForm(core.printer(), L"3 Wide", {200'000, 150'000}, 10'000);
    AddSpoolerForm(core.printer(), L"4 Tiny", {30'000, 40'000}, 10'000);
    AddSpoolerForm(core.printer(), L"5 Wide margins", {150'000, 200'000}, 50'001);
    AddSpoolerForm(core.printer(), L"6 Last", {150'000, 210'000}, 10'000);
    const Form own{FormKind::UserStore, L"Own", {150'000, 220'000}, {10'000, 10'000, 140'000, 210'000}};
    REQUIRE(StoreUserForms(*core, std::span(&own, 1)));

    const PaperSizeList papers = BuildPaperSizeList(core.Reopen());
    const auto codeOf = [&](std::wstring_view name) {
        const PaperSizeEntry* paper = FindPaperByName(papers, name);
        return paper ? std::to_underlying(paper->code) : 0;
    };
    CHECK(codeOf(L"1 First") == 300);
    CHECK(codeOf(L"6 Last") == 305);
    CHECK(codeOf(L"Own") == 3000);
    for (const wchar_t* unusable : {L"2 No margins", L"3 Wide", L"4 Tiny", L"5 Wide margins"})
        CHECK(codeOf(unusable) == 0);

    const PaperSizeEntry* first = FindPaper(papers, PaperCode{300});
    REQUIRE(first);
    CHECK(first->sizeCode == PaperCode::Custom);
    CHECK(first->size == PaperExtent{1500, 2001});
    CHECK(first->area == ImageableArea{100, 100, 1400, 1901});

    REQUIRE(core.printer().SetPrinterDataDword(L"IrregularPaper", 1));
    CHECK(FindPaperByName(BuildPaperSizeList(core.Reopen()), L"2 No margins"));
}

TEST_CASE("The user-defined paper takes the printer's stored size") {
    TestCore core;
    const auto size = [&] {
        const PaperSizeEntry* custom = FindPaper(core->paperSizes(), PaperCode::Custom);
        REQUIRE(custom);
        return custom->size;
    };
    const PaperExtent initial = size();

    REQUIRE(core->SetUserDefinedPaperSize({1200, 1800}));
    CHECK(size() == PaperExtent{1200, 1800});
    const Printer& printer = core.printer();
    CHECK(std::array{printer.GetPrinterDataDword(L"udpWidth"), printer.GetPrinterDataDword(L"udpLength"),
                     printer.GetPrinterDataDword(L"udpEnable")} ==
          std::array<std::optional<uint32_t>, 3>{1200, 1800, 1});
    core.Reopen();
    CHECK(size() == PaperExtent{1200, 1800});

    DEVMODEW caller{.dmSize = sizeof(DEVMODEW), .dmFields = DM_PAPERSIZE};
    caller.dmPaperSize = DMPAPER_USER;
    caller.dmPaperWidth = 1300;
    caller.dmPaperLength = 1900;
    REQUIRE(core.Reopen(&caller).StoreUserDefinedPaperFromRecord());
    core.Reopen();
    CHECK(size() == PaperExtent{1300, 1900});

    // Any size but none is taken as it stands.
    caller.dmPaperWidth = -1300;
    REQUIRE(core.Reopen(&caller).StoreUserDefinedPaperFromRecord());
    CHECK(printer.GetPrinterDataDword(L"udpWidth") == static_cast<uint32_t>(-1300));
    core.Reopen();
    CHECK(size() == PaperExtent{-1300, 1900});
    caller.dmPaperWidth = 1300;
    REQUIRE(core.Reopen(&caller).StoreUserDefinedPaperFromRecord());
    core.Reopen();

    SUBCASE("unless it is incomplete") {
        REQUIRE(core.printer().SetPrinterDataDword(L"udpWidth", 0));
    }
    SUBCASE("unless its length is missing") {
        REQUIRE(core.printer().SetPrinterDataDword(L"udpWidth", 1300));
        REQUIRE(core.printer().DeletePrinterDataValue(L"udpLength"));
    }
    SUBCASE("unless it is switched off") {
        REQUIRE(core->StoreUserDefinedPaperFromRecord());
    }
    core->ReloadPaperSizes();
    CHECK(size() == initial);
}

TEST_CASE("A caller's record gives the user-defined size only for the user-defined paper with neither measure 0") {
    TestCore core;
    struct Case {
        DWORD fields;
        short paper;
        short width;
        short length;
        bool stored;
    };
    constexpr Case kCases[] = {
        {DM_PAPERSIZE, DMPAPER_USER, 1, 1, true},
        {DM_PAPERSIZE | DM_ORIENTATION, DMPAPER_USER, 1300, 1900, true},
        {DM_ORIENTATION, DMPAPER_USER, 1300, 1900, false},
        {DM_PAPERSIZE, DMPAPER_A4, 1300, 1900, false},
        {DM_PAPERSIZE, DMPAPER_USER, 0, 1900, false},
        {DM_PAPERSIZE, DMPAPER_USER, 1300, 0, false},
    };
    const Printer& printer = core.printer();
    for (const Case& c : kCases) {
        CAPTURE(c.paper);
        CAPTURE(c.width);
        CAPTURE(c.length);
        REQUIRE(printer.SetPrinterDataDword(L"udpEnable", 7));
        DEVMODEW caller{.dmSize = sizeof(DEVMODEW), .dmFields = c.fields};
        caller.dmPaperSize = c.paper;
        caller.dmPaperWidth = c.width;
        caller.dmPaperLength = c.length;
        REQUIRE(core.Reopen(&caller).StoreUserDefinedPaperFromRecord());
        CHECK(printer.GetPrinterDataDword(L"udpEnable") == (c.stored ? 1U : 0U));
        if (!c.stored) continue;
        CHECK(printer.GetPrinterDataDword(L"udpWidth") == static_cast<uint32_t>(c.width));
        CHECK(printer.GetPrinterDataDword(L"udpLength") == static_cast<uint32_t>(c.length));
    }
}

TEST_CASE("The user's papers can be added, changed and deleted") {
    TestCore core;
    CmCustomPaper editor(*core);
    std::optional<ImportRedirect> refuse;
    SUBCASE("in the spooler") {}
    SUBCASE("in the user's own store") {
        refuse.emplace(ModuleHandle(), "AddFormW", RefuseForm);
    }
    const auto listed = [&](std::wstring_view name) {
        core->ReloadPaperSizes();
        return FindPaperByName(core->paperSizes(), name);
    };

    CHECK(editor.AddForm(L"A4", {1500, 2000}) == FormStatus::BuiltInForm);
    CHECK(editor.SetForm(L"Card", {1500, 2000}) == FormStatus::NameFree);
    CHECK(editor.DeleteForm(L"Card") == FormStatus::Failed);

    CHECK(editor.AddForm(L"Card", {1500, 2000}) == FormStatus::Done);
    CHECK(editor.AddForm(L"Stamp", {200, 300}) == FormStatus::Done);
    REQUIRE(listed(L"Card"));
    CHECK(listed(L"Card")->code == PaperCode{static_cast<uint16_t>(refuse ? 3000 : 300)});
    CHECK(editor.AddForm(L"Card", {1500, 2000}) == FormStatus::ListedPaper);
    CHECK(editor.CheckName(L"Stamp") == FormStatus::UnlistedForm);

    CHECK(editor.SetForm(L"Card", {1600, 2100}) == FormStatus::Done);
    CHECK(listed(L"Card")->size == PaperExtent{1600, 2100});
    CHECK(editor.DeleteForm(L"Card") == FormStatus::Done);
    CHECK_FALSE(listed(L"Card"));
    CHECK(editor.CheckName(L"Stamp") == FormStatus::UnlistedForm);
}

TEST_CASE("A name that the spooler cannot look up is neither free nor added") {
    TestCore core;
    CmCustomPaper editor(*core);
    const ImportRedirect failing(ModuleHandle(), "GetFormW", FailToGetForm);
    CHECK(editor.CheckName(L"Card") == FormStatus::Failed);
    CHECK(editor.AddForm(L"Card", {1500, 2000}) == FormStatus::Failed);
    CHECK(editor.SetForm(L"Card", {1500, 2000}) == FormStatus::Failed);
    CHECK(ReadUserForms(*core).value_or(FormsList()).empty());
}

TEST_CASE("The user's store holds offsets, and one that they lead out of is refused") {
    TestCore core;
    const Form forms[] = {{FormKind::UserStore, L"A", {1, 2}, {3, 4, 5, 6}}, {FormKind::UserStore, L"BC", {7, 8}, {}}};
    REQUIRE(StoreUserForms(*core, forms));
    const RegistryKey key = UserFormsKey(core);
    Bytes block = *key.ReadBytes(L"UserFormData");
    CHECK(key.ReadDword(L"UserFormTotalSize") == 90);
    CHECK(LoadAt<uint64_t>(block, 8) == 80);
    CHECK(LoadAt<int32_t>(block, 36) == 6);
    CHECK(LoadAt<uint64_t>(block, 48) == 84);
    CHECK(ReadUserForms(*core)->back().name == L"BC");
    // A name is read in whole characters from its offset, to the first one that is 0.
    for (const auto& [offset, name] : {std::pair<uint64_t, std::wstring_view>{86, L"C"}, {83, L"\x4200\x4300"}}) {
        Bytes moved = block;
        StoreAt(moved, 48, offset);
        key.WriteBinary(L"UserFormData", moved);
        CHECK(ReadUserForms(*core)->back().name == name);
    }

    SUBCASE("more entries than fit") {
        key.WriteDword(L"UserFormCount", 0x7FFF'FFFF);
    }
    SUBCASE("less data than the size says") {
        block.pop_back();
    }
    SUBCASE("a name outside") {
        StoreAt<uint64_t>(block, 48, UINT64_MAX - 1);
    }
    SUBCASE("a name without end") {
        StoreAt(block, 88, L'D');
    }
    key.WriteBinary(L"UserFormData", block);
    CHECK_FALSE(ReadUserForms(*core));
    CHECK(FindPaper(core.Reopen().paperSizes(), PaperCode::A4));
}

}  // namespace velmo
