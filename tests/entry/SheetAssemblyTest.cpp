/*
 * Checks which pages a sheet gets and in what form they reach the property sheet host. Page lists
 * are compared as numbers while the flags of a context change; the driver's own pages are built
 * into records and inspected without being shown. One case does show a sheet, on another thread,
 * while the test's thread looks at its owner and cancels it. The last hands made-up pages to the
 * adoption of add-in pages alone.
 */
#include "context/window/ActivationContext.h"
#include "entry/sheets/HostedSheet.h"
#include "entry/sheets/OwnPages.h"
#include "host/WindowDriver.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

std::vector<uint32_t> PagesOf(const DriverContext& context) {
    std::vector<uint32_t> pages;
    for (const DialogId page : PdlBuildPageList(context)) pages.push_back(std::to_underlying(page));
    return pages;
}

TEST_CASE("each sheet has its pages, and the wizard only where it can work") {
    const TestPrinter printer;
    CHECK(PagesOf(*MakeTestContext(printer, kDeviceSheetRequest)) == std::vector<uint32_t>{5, 80});

    const auto context = MakeTestContext(printer);
    // Refers into the context, so each step below builds on the flags that the one before left.
    auto& enabled = context->device().enabled;
    enabled.Clear(FlagId::SimpleWizard);
    CHECK(PagesOf(*context) == std::vector<uint32_t>{6, 1, 2, 3, 4});

    for (const FlagId flag : {FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType}) enabled.Set(flag);
    CHECK(PagesOf(*context) == std::vector<uint32_t>{6, 1, 2, 3, 4, 7});
    // Page 7 goes although the three flags above are still set.
    context->settings().job.flags.Set(JobFlag::DyrkSeparateLayouts);
    CHECK(PagesOf(*context) == std::vector<uint32_t>{6, 1, 2, 3, 4});
}

TEST_CASE("the driver's own pages go to the host in the size of common controls 6, with help and a callback") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer);
    PropertyPages pages(*context, context->settings());
    BuildOwnPages(*context, pages);
    REQUIRE_FALSE(pages.empty());
    // The themed controls come from the manifest of the module whose templates the pages show.
    const HANDLE themed = GetModuleActivationContext(context->languageModule());
    // With a null context here, the comparison in the loop would also pass for pages that carry
    // none.
    REQUIRE(themed != nullptr);
    for (const PropSheetPageRecord& record : pages.records()) {
        const PROPSHEETPAGEW& page = record.page;
        CHECK(page.dwSize == 104);
        // The four flags are 0x1, 0x20, 0x80 and 0x4000, which add up to 0x40A1; the mask lets a
        // page have others besides.
        CHECK((page.dwFlags & (PSP_DLGINDIRECT | PSP_HASHELP | PSP_USECALLBACK | PSP_USEFUSIONCONTEXT)) == 0x40A1);
        CHECK(page.hActCtx == themed);
        REQUIRE(static_cast<bool>(page.pfnCallback));
        // Called directly, without a window. An answer of 0 to PSPCB_CREATE would keep the page
        // from being created.
        for (const UINT message : {PSPCB_ADDREF, PSPCB_CREATE, PSPCB_RELEASE}) {
            CHECK(page.pfnCallback(nullptr, message, const_cast<PROPSHEETPAGEW*>(&page)) == 1);
        }
        CHECK(record.header == nullptr);
    }
}

TEST_CASE(
    "a sheet opened from a control takes the input of the control's window while it shows, and leaves it as it "
    "was") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer);
    PropertyPages pages(*context, context->settings());
    BuildOwnPages(*context, pages);
    for (const bool enabled : {true, false}) {
        CAPTURE(enabled);
        HWND caller = nullptr;
        // Starts as the opposite of what is expected, so the last check fails if the lambda never
        // gets to write it.
        bool enabledAfter = !enabled;
        WindowDriver driver([&] {
            const UniqueWindow window(CreateWindowW(WC_STATICW, L"Caller", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                                    nullptr, nullptr, nullptr, nullptr));
            // The sheet is opened from this child, yet its owner must be the top-level window
            // around it.
            const HWND button = CreateWindowW(WC_BUTTONW, L"Properties", WS_CHILD | WS_VISIBLE, 0, 0, 80, 20,
                                              window.get(), nullptr, nullptr, nullptr);
            EnableWindow(window.get(), enabled);
            caller = window.get();
            pages.RunPropertySheet(button, L"Sample", 0);
            // Asked before the window goes, on its own thread.
            enabledAfter = IsWindowEnabled(caller) != FALSE;
        });
        const Window sheet = driver.top();
        CHECK(GetWindow(sheet.handle(), GW_OWNER) == caller);
        CHECK_FALSE(IsWindowEnabled(caller));
        sheet.Answer(IDCANCEL);
        // The lambda writes enabledAfter only once the cancelled sheet has returned, so the value
        // may be read only after this.
        driver.Finish();
        CHECK(enabledAfter == enabled);
    }
}

TEST_CASE("an add-in's page keeps its own activation context, or gets the driver's") {
    const auto own = reinterpret_cast<HANDLE>(0x10);
    const auto drivers = reinterpret_cast<HANDLE>(0x20);
    // In the 64-bit layout hActCtx ends at byte 96, so a page of that size already carries it.
    // INVALID_HANDLE_VALUE counts as no context and gives way to the fallback; with neither,
    // PSP_USEFUSIONCONTEXT is dropped and PSP_USETITLE stays.
    const struct {
        uint32_t pageSize;
        HANDLE given, fallback, expected;
        DWORD flags;
    } cases[] = {
        {96, own, drivers, own, PSP_USETITLE | PSP_USEFUSIONCONTEXT},
        {104, INVALID_HANDLE_VALUE, drivers, drivers, PSP_USETITLE | PSP_USEFUSIONCONTEXT},
        {96, nullptr, nullptr, nullptr, PSP_USETITLE},
        {88, own, drivers, nullptr, PSP_USETITLE | PSP_USEFUSIONCONTEXT},
    };
    for (const auto& [pageSize, given, fallback, expected, flags] : cases) {
        PROPSHEETPAGEW page{};
        page.dwFlags = PSP_USETITLE | PSP_USEFUSIONCONTEXT;
        page.lParam = 42;
        page.pszHeaderTitle = L"Wizard header";
        page.hActCtx = given;

        const PropSheetPageRecord record = AdoptAddinPage(page, pageSize, fallback);
        const PROPSHEETPAGEW& adopted = record.page;
        CHECK(adopted.dwSize == 104);
        CHECK(adopted.hActCtx == expected);
        CHECK(adopted.dwFlags == flags);
        CHECK(adopted.lParam == 42);
        CHECK(adopted.pszHeaderTitle == nullptr);
    }
}

}  // namespace
}  // namespace velmo
