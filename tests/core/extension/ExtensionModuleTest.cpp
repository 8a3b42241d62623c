#include "core/extension/ExtensionModule.h"

#include <array>

#include "base/Library.h"
#include "base/ScopeExit.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordIntake.h"
#include "ids/Settings.h"
#include "support/DataFiles.h"
#include "support/ForwardingPdlLayer.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// The PCL6 layer, naming an extension module of its choice.
class LayerWithExtension final : public ForwardingPdlLayer {
public:
    explicit LayerWithExtension(std::wstring fileName) : fileName_(std::move(fileName)) {}

    std::wstring GetExtensionModuleName(CoreContext&) const override { return fileName_; }

private:
    std::wstring fileName_;
};

}  // namespace

TEST_CASE("A context is made with the extension module that its layer names, or not at all") {
    const TestCore core({JoinPath(FindDirectory(ModulePath(nullptr)), L"extension.dll")});
    const LayerWithExtension named(L"extension.dll");
    const auto extended = CreateCoreContext(core.request(), named);
    REQUIRE(extended);
    REQUIRE(extended->extension());
    CHECK(extended->deviceOptionsSize() == core->deviceOptionsSize() + 8);

    const LayerWithExtension missing(L"missing.dll");
    CHECK_FALSE(CreateCoreContext(core.request(), missing));
}

TEST_CASE("An extension module finds the host's services in their slots") {
    const TestCore core({JoinPath(FindDirectory(ModulePath(nullptr)), L"extension.dll")});
    const Printer& printer = core.printer();
    printer.SetPrinterDataDword(L"Switch", 1);

    auto extension = LoadExtensionModule(*core, L"extension.dll");
    REQUIRE(extension);
    CHECK(extension->deviceOptionsShare() == 8);
    WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
    CHECK(extension->SetDefaults(record));
    CHECK(extension->Validate(record));

    CHECK(record.layout.scaling == 150);
    CHECK(printer.GetPrinterDataDword(L"Family") == 5002);
    CHECK(printer.GetPrinterDataDword(L"DeviceStamp") == 0x330C);
    CHECK(printer.GetPrinterDataDword(L"DeviceSize") == 17180);
    CHECK(printer.GetPrinterDataDword(L"PagesPerSheet") == 7);
    CHECK(printer.GetPrinterDataDword(L"Flag") == 1);
    CHECK(printer.GetPrinterDataDword(L"Pseudo") == 0);
    CHECK(printer.GetPrinterDataString(L"Name") == core.printer().name());

    extension->Merge(record, record, MergeMode::Profile);
    CHECK(printer.GetPrinterDataDword(L"MergeMode") == std::to_underlying(MergeMode::Profile));
    DeviceOptionBlock block(core->deviceOptionsSize());
    extension->ConvertDeviceOptions(block, BytesOf(uint32_t{0}), DeviceOptionFormat::Oldest);
    CHECK(printer.GetPrinterDataDword(L"ConvertedFormat") == std::to_underlying(DeviceOptionFormat::Oldest));
    CHECK(printer.GetPrinterDataDword(L"ConvertedSize") == core->deviceOptionsSize());

    auto second = LoadExtensionModule(*core, L"extension.dll");
    extension.reset();
    CHECK(GetModuleHandleW(L"extension.dll"));
    second.reset();
    CHECK_FALSE(GetModuleHandleW(L"extension.dll"));
}

TEST_CASE("One thread at a time loads an extension module or lets it go, under the process's extension lock") {
    REQUIRE(InitExtensionModuleLock());
    const ScopeExit deleteLock(DeleteExtensionModuleLock);
    const TestCore core({JoinPath(FindDirectory(ModulePath(nullptr)), L"extension.dll")});
    struct Work {
        CoreContext& core;
        std::unique_ptr<ExtensionModule> extension;
    } work{*core, nullptr};

    // While another thread holds the lock, each waits for it, and the library stays as it was.
    const auto whileLockIsHeld = [&](LPTHREAD_START_ROUTINE step, bool loadedMeanwhile) {
        UniqueKernelHandle thread;
        {
            const ScopedLock held(*ExtensionModuleLock());
            thread.reset(CreateThread(nullptr, 0, step, &work, 0, nullptr));
            REQUIRE(thread);
            CHECK(WaitForSingleObject(thread.get(), 300) == WAIT_TIMEOUT);
            CHECK((GetModuleHandleW(L"extension.dll") != nullptr) == loadedMeanwhile);
        }
        REQUIRE(WaitForSingleObject(thread.get(), 10'000) == WAIT_OBJECT_0);
    };
    whileLockIsHeld(
        [](void* given) -> DWORD {
            auto& load = *static_cast<Work*>(given);
            load.extension = LoadExtensionModule(load.core, L"extension.dll");
            return 0;
        },
        false);
    REQUIRE(work.extension);
    CHECK(GetModuleHandleW(L"extension.dll"));

    whileLockIsHeld(
        [](void* given) -> DWORD {
            static_cast<Work*>(given)->extension.reset();
            return 0;
        },
        true);
    CHECK_FALSE(work.extension);
    CHECK_FALSE(GetModuleHandleW(L"extension.dll"));
}

TEST_CASE("The host finishes a widened record as the core does") {
    const TestCore core;
    ExtensionHost host(*core);
    WorkingSettingsRecord record = *GetDefaultWorkingRecord(*core);
    record.graphics.resolution = 300;
    record.graphics.bitsPerPixel = 0;
    record.graphics.mode = GraphicsMode::Raster;

    REQUIRE(host.table.finishWidenedRecord(&host.table, &record));
    CHECK(record.dm.dmPrintQuality == 300);
    CHECK(record.graphics.bitsPerPixel == 1);
    CHECK(record.graphics.surfaceBitsPerPixel == 24);
    CHECK_FALSE(host.table.finishWidenedRecord(&host.table, nullptr));
}

TEST_CASE("The host writes device items only into a block of the current layout") {
    const TestCore core;
    ExtensionHost host(*core);
    const uint32_t flags = 0x5;
    DeviceOptionHeader block{.format = DeviceOptionHeader::kCurrentFormat, .headerSize = 36};
    CHECK(host.table.setDeviceItem(&host.table, &block, DeviceItemId::Flags, &flags, sizeof(flags)));
    CHECK(block.flags.word() == 0x5);

    for (const auto& [format, headerSize] : {std::pair<uint16_t, uint16_t>{0x0200, 40}, {28, 36}, {0x0100, 36}}) {
        DeviceOptionHeader other{.format = format, .headerSize = headerSize};
        CHECK_FALSE(host.table.setDeviceItem(&host.table, &other, DeviceItemId::Flags, &flags, sizeof(flags)));
        CHECK(other.flags.word() == 0);
    }
}

TEST_CASE("The host finds the records and the device record inside a block of any layout") {
    const TestCore core;
    ExtensionHost host(*core);
    const auto block = [&](CoreBlock kind, void* given) { return host.table.getBlock(&host.table, kind, given); };
    CHECK(block(CoreBlock::GivenOrCurrentRecord, nullptr) == GetCurrentWorkingRecord(*core));
    CHECK(block(CoreBlock::GivenOrCurrentRecord, &host) == &host);
    CHECK(block(CoreBlock{7}, nullptr) == nullptr);

    const struct {
        uint16_t format;
        ptrdiff_t start;
        ptrdiff_t end;  // -1: none
    } layouts[] = {{0x0200, 36, 136}, {0x0300, 36, 136}, {0x0100, 20, -1}, {28, 28, -1}};
    for (const auto& [format, start, end] : layouts) {
        INFO(format);
        std::array<std::byte, 64> bytes{};
        StoreAt(bytes, 0, format);
        StoreAt(bytes, 8, uint16_t{20});   // where the oldest but one layout keeps its header size
        StoreAt(bytes, 12, uint16_t{36});  // and where the current one does, followed by the payload's size
        StoreAt(bytes, 14, uint16_t{100});
        const auto* base = reinterpret_cast<std::byte*>(bytes.data());
        CHECK(static_cast<std::byte*>(block(CoreBlock::DeviceRecord, bytes.data())) - base == start);
        auto* last = static_cast<std::byte*>(block(CoreBlock::DeviceRecordEnd, bytes.data()));
        CHECK((last ? last - base : -1) == end);
    }
}

TEST_CASE("The host's texts come from the language's module, else the neutral one, never the context's own") {
    const TestCore installed;
    HMODULE english = installed->resourceModules().GetSatelliteModule();
    REQUIRE(english);
    wchar_t text[32]{};
    ExtensionHost host(*installed);
    CHECK(host.table.loadString(&host.table, std::to_underlying(text::DefaultSettings), text, 32) == 16);
    CHECK(FieldText(text) == L"Default settings");
    CHECK(host.table.loadString(&host.table, std::to_underlying(text::DefaultSettings), nullptr, 32) == 0);

    // A language without a module of its own; the context's own resource module has the text in English.
    const test::ScratchFile file(L"German.xpd", test::MakeDriverDataVariant("General { Language value=German }"));
    const TestCore german({file.path()});
    CoreRequest request = german.request();
    request.resourceModule = english;
    const auto core = CreateCoreContext(request, GetPdlHookTable());
    REQUIRE(core);
    REQUIRE_FALSE(core->resourceModules().GetSatelliteModule());
    CHECK(core->resources().Text(text::DefaultSettings) == L"Default settings");
    ExtensionHost germanHost(*core);
    CHECK(germanHost.table.loadString(&germanHost.table, std::to_underlying(text::DefaultSettings), text, 32) == 0);
}

TEST_CASE("The host's lists end with an empty entry, and its spooler slots ask the spooler") {
    const TestCore core;
    ExtensionHost host(*core);
    const auto papers = core->paperSizes();
    REQUIRE_FALSE(papers.empty());
    const auto* offered =
        static_cast<const PaperSizeEntry*>(host.table.getBlock(&host.table, CoreBlock::PaperSizes, nullptr));
    REQUIRE(offered);
    CHECK(offered[0].code == papers[0].code);
    CHECK(offered[papers.size()].code == PaperCode::None);

    uint32_t size = 0;
    const PaperSizeEntry* all = host.table.buildPaperSizes(&host.table, &size);
    REQUIRE(all);
    const size_t rows = size / sizeof(PaperSizeEntry);
    CHECK(rows * sizeof(PaperSizeEntry) == size);
    CHECK(rows > papers.size());
    CHECK(all[rows - 1].code == PaperCode::None);

    uint32_t formsSize = 0;
    uint32_t count = 0;
    REQUIRE(host.table.getForms(&host.table, &formsSize, &count));
    CHECK(count > 100);
    CHECK(formsSize == count * sizeof(FORM_INFO_1W));

    DWORD needed = 0;
    CHECK_FALSE(host.table.getPrinter(&host.table, core->printer().handle(), 2, nullptr, 0, &needed));
    CHECK(needed > sizeof(PRINTER_INFO_2W));

    CoreRequest request = core.request();
    request.dataFilePath = L"C:\\Missing.xpd";
    const auto withoutData = CreateCoreContext(request, GetPdlHookTable());
    REQUIRE(withoutData);
    ExtensionHost bare(*withoutData);
    size = 7;
    CHECK_FALSE(bare.table.buildPaperSizes(&bare.table, &size));
    CHECK(size == 0);
}

TEST_CASE("A library that is missing or no extension module is refused") {
    const TestCore core;
    CHECK_FALSE(core->extension());
    CHECK_FALSE(LoadExtensionModule(*core, L"missing.dll"));
    CHECK_FALSE(LoadExtensionModule(*core, core->resourceModules().GetNeutralModuleName()));
}

}  // namespace velmo
