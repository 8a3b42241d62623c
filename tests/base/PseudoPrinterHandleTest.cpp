#include <array>

#include "base/Handles.h"
#include "base/SplitPrinterData.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// The block as the customization program sees it: bytes at offsets.
struct PseudoBlock {
    PseudoBlock() { StoreAt(bytes, 0, uint32_t{12216}); }

    [[nodiscard]] uint32_t word(size_t offset) const { return *LoadAt<uint32_t>(bytes, offset); }
    void PutText(size_t offset, ZStringView text) {
        CopyBytes(std::span(bytes).subspan(offset), TerminatedBytesOf(text));
    }
    void PutPointer(size_t offset, const void* pointer) {
        StoreAt(bytes, offset, reinterpret_cast<uintptr_t>(pointer));
    }
    [[nodiscard]] Printer printer() { return Printer(bytes.data()); }

    Bytes bytes = Bytes(12208);
};

TEST_CASE("only a readable block with the mark is a pseudo handle") {
    void* inaccessible = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_NOACCESS);
    uint64_t other = 12217;
    for (void* handle : {static_cast<void*>(nullptr), reinterpret_cast<void*>(8), INVALID_HANDLE_VALUE, inaccessible,
                         static_cast<void*>(&other)}) {
        CHECK_FALSE(Printer(handle).isPseudo());
        CHECK(Printer(handle).pseudoFlag() == 1);
    }
    VirtualFree(inaccessible, 0, MEM_RELEASE);
    CHECK(PseudoBlock().printer().isPseudo());

    // The driver writes its values back into the block, so one that cannot be written is none.
    PseudoBlock model;
    void* readOnly = VirtualAlloc(nullptr, model.bytes.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    CopyBytes(WritableBytesAt(readOnly, model.bytes.size()), model.bytes);
    CHECK(Printer(readOnly).isPseudo());
    DWORD was = 0;
    REQUIRE(VirtualProtect(readOnly, model.bytes.size(), PAGE_READONLY, &was));
    CHECK_FALSE(Printer(readOnly).isPseudo());
    VirtualFree(readOnly, 0, MEM_RELEASE);
}

TEST_CASE("what begins with the mark is a pseudo handle only as a block that points to global blocks") {
    // Where a settings record says its sizes: a record shorter than a block is a record.
    const struct {
        uint16_t size;
        uint16_t extra;
        bool pseudo;
    } claims[] = {{220, 5336, false}, {0, 5336, false}, {1, 0, false}, {220, 11987, false}, {220, 11988, true}};
    for (const auto& [size, extra, pseudo] : claims) {
        CAPTURE(size);
        CAPTURE(extra);
        PseudoBlock block;
        StoreAt(block.bytes, 68, size);
        StoreAt(block.bytes, 70, extra);
        CHECK(block.printer().isPseudo() == pseudo);
    }

    // The blocks that it points to are freed as global memory, so only global memory of their size is taken.
    const UniqueGlobal global(GlobalAlloc(GPTR, 16));
    std::array<std::byte, 16> local{};
    const struct {
        const void* data;
        uint32_t size;
        bool pseudo;
    } blocks[] = {{global.get(), 16, true},
                  {global.get(), 0, true},
                  {global.get(), 4096, false},
                  {local.data(), 16, false},
                  {local.data(), 0, false}};
    for (const size_t offset : {9496, 10384, 10400, 10528, 11392}) {
        for (const auto& [data, size, pseudo] : blocks) {
            CAPTURE(offset);
            CAPTURE(size);
            PseudoBlock block;
            block.PutPointer(offset, data);
            StoreAt(block.bytes, offset + 8, size);
            CHECK(block.printer().isPseudo() == pseudo);
        }
    }

    // Its attributes are read through two pointers more, each of which must lead somewhere readable.
    using Attribute = PseudoPrinterHandle::Attribute;
    using List = PseudoPrinterHandle::AttributeList;
    void* inaccessible = VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_NOACCESS);
    uint32_t version = 0x30000;
    Attribute readable[] = {{PseudoPrinterHandle::AttributeKind::Version, 4, &version}};
    Attribute unreadable[] = {{PseudoPrinterHandle::AttributeKind::Version, 4, inaccessible}};
    List whole{1, readable}, none{0, nullptr}, empty{0, unreadable}, pointless{1, nullptr};
    List lost{1, static_cast<Attribute*>(inaccessible)}, badValue{1, unreadable};
    const struct {
        const void* list;
        bool pseudo;
    } lists[] = {{&whole, true},        {&none, true},  {&empty, true},    {&pointless, true},
                 {inaccessible, false}, {&lost, false}, {&badValue, false}};
    for (const auto& [list, pseudo] : lists) {
        CAPTURE(pseudo);
        PseudoBlock block;
        block.PutPointer(11408, list);
        CHECK(block.printer().isPseudo() == pseudo);
    }

    // The dependent files are a list of texts that must end, with an empty text, where it can be read.
    auto* pages = static_cast<std::byte*>(VirtualAlloc(nullptr, 8192, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    REQUIRE(pages != nullptr);
    DWORD before = 0;
    REQUIRE(VirtualProtect(pages + 4096, 4096, PAGE_NOACCESS, &before));
    auto* atEnd = reinterpret_cast<wchar_t*>(pages + 4096) - 4;
    std::ranges::copy(std::wstring_view(L"a\0b\0", 4), atEnd);  // ends with one terminator, not two
    auto* complete = reinterpret_cast<wchar_t*>(pages);
    std::ranges::copy(std::wstring_view(L"a.dll\0b.dll\0\0", 13), complete);
    const struct {
        const void* files;
        bool pseudo;
    } files[] = {{nullptr, true}, {complete, true}, {atEnd + 3, true}, {atEnd, false}, {inaccessible, false}};
    atEnd[3] = L'\0';
    for (const auto& [list, pseudo] : files) {
        CAPTURE(pseudo);
        PseudoBlock block;
        block.PutPointer(12200, list);
        CHECK(block.printer().isPseudo() == pseudo);
    }
    VirtualFree(pages, 0, MEM_RELEASE);
    VirtualFree(inaccessible, 0, MEM_RELEASE);
}

TEST_CASE("a pseudo handle keeps its few values in the block and forgets the rest") {
    PseudoBlock block;
    const Printer printer = block.printer();
    CHECK(printer.SetPrinterDataDword(L"PermitSelect", 6));
    CHECK(printer.SetPrinterDataDword(L"PermitEdit", 7));
    CHECK(printer.SetRegistryDwordValue(HKEY_CURRENT_USER, L"Never", L"A", 10, RegistrySelector::FirstDword));
    CHECK(printer.SetRegistryDwordValue(HKEY_CURRENT_USER, L"Never", L"B", 11, RegistrySelector::SecondDword));
    CHECK(std::array{block.word(11360), block.word(11364), block.word(11384), block.word(11380)} ==
          std::array{6U, 7U, 10U, 11U});
    CHECK_FALSE(RegistryKey::Open(HKEY_CURRENT_USER, L"Never"));

    CHECK(printer.SetPrinterDataString(L"PPCurPName", std::wstring(40, L'p')));
    CHECK(printer.GetPrinterDataString(L"PPCurPName") == std::wstring(31, L'p'));
    // The field may be full to its end, without a terminator, when the program wrote it.
    block.PutText(10464, std::wstring(31, L'q') + L'r');
    CHECK(printer.GetPrinterDataString(L"PPCurPName") == std::wstring(31, L'q'));

    // Only a size of 0 leaves the kept size alone.
    CHECK(printer.SetPrinterDataDword(L"DeviceOptionSize", 5));
    CHECK(printer.GetPrinterDataDword(L"DeviceOptionSize") == 5U);
    CHECK(printer.SetPrinterDataDword(L"PermitSelect", 0));
    CHECK(block.word(11360) == 0);
    CHECK_FALSE(DeleteSplitPrinterData(printer, L"DeviceOption"));

    CHECK(printer.SetPrinterDataDword(L"Other", 1));
    CHECK_FALSE(printer.GetPrinterDataDword(L"Other"));
    CHECK(GetLastError() == ERROR_INVALID_DATA);
    CHECK_FALSE(printer.GetPrinterInfo<PRINTER_INFO_2W>());
    CHECK_FALSE(printer.EnumFormEntries());
    StoreAt(block.bytes, 16, uint32_t{4});
    CHECK(printer.EnumFormEntries().entries().size() > 100);
}

TEST_CASE("stored copies never overrun the caller's buffer, nor are they overrun") {
    PseudoBlock block;
    const Printer printer = block.printer();
    const std::array<uint8_t, 4> stored{1, 2, 3, 4};
    std::array<uint8_t, 6> buffer{9, 9, 9, 9, 9, 9};
    CHECK_FALSE(ReadSplitPrinterData(printer, L"DeviceOption", WritableBytesOf(buffer)));

    REQUIRE(WriteSplitPrinterData(printer, L"DeviceOption", BytesOf(stored)));
    CHECK(printer.SetPrinterDataDword(L"DeviceOptionSize", 0));
    CHECK(printer.GetPrinterDataDword(L"DeviceOptionSize") == 4U);
    CHECK(ReadSplitPrinterData(printer, L"DeviceOption", WritableBytesOf(buffer).first(2)));
    CHECK(buffer == std::array<uint8_t, 6>{1, 2, 9, 9, 9, 9});

    REQUIRE(
        printer.SetRegistryBinaryValue(HKEY_CURRENT_USER, L"Never", L"C", BytesOf(stored), RegistrySelector::Binary));
    CHECK(printer.GetPrinterDataBlock(L"C", WritableBytesOf(buffer), RegistrySelector::Binary) == 4U);
    CHECK(buffer == std::array<uint8_t, 6>{1, 2, 3, 4, 9, 9});
    CHECK(printer.DeleteRegistrySubkey(HKEY_CURRENT_USER, L"Never", L"C", RegistrySelector::Binary));
    CHECK(block.word(11400) == 0);
}

TEST_CASE("items and attributes of a pseudo handle") {
    using enum PseudoHandleItem;
    PseudoBlock block;
    PseudoPrinterHandle& handle = *block.printer().pseudo();
    CHECK_FALSE(handle.GetItem(SecondBlock));
    CHECK_FALSE(handle.GetItem(SecondBlockSize));
    CHECK(handle.SetItem(SecondBlock, BytesOf(uint16_t{5})));
    CHECK(block.word(10392) == 2);
    CHECK(handle.SetItem(ShortText, TerminatedBytesOf(L"abc")));
    CHECK(handle.GetItem(ShortText)->size() == 6);
    CHECK_FALSE(handle.SetItem(ShortText, Bytes(65)));
    CHECK_FALSE(handle.SetItem(HelpFile, Bytes(2)));
    CHECK_FALSE(handle.SetItem(FavouriteAdded, BytesOf(1U)));

    uint32_t added = 0;
    uint32_t version = 0x30000;
    CHECK(handle.version() == 0);
    using Kind = PseudoPrinterHandle::AttributeKind;
    PseudoPrinterHandle::Attribute entries[] = {{Kind{0}, 2, &added}, {Kind{1}, 4, &added}, {Kind{0}, 4, &version}};
    const PseudoPrinterHandle::AttributeList list{3, entries};
    block.PutPointer(11408, &list);
    CHECK(handle.version() == 0x30000);
    CHECK(handle.SetItem(FavouriteAdded, BytesOf(1U)));
    CHECK(added == 1);
    const auto favourite = handle.GetItem(FavouriteAdded);
    REQUIRE(favourite);
    CHECK(LoadAt<uint32_t>(*favourite) == 1U);

    // A flag in memory that the program made read-only is read, never written.
    auto* page = static_cast<uint32_t*>(VirtualAlloc(nullptr, 4096, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    DWORD was = 0;
    REQUIRE(VirtualProtect(page, 4096, PAGE_READONLY, &was));
    entries[1].value = page;
    CHECK(handle.GetItem(FavouriteAdded));
    CHECK_FALSE(handle.SetItem(FavouriteAdded, BytesOf(1U)));
    CHECK(*page == 0);
    VirtualFree(page, 0, MEM_RELEASE);
}

TEST_CASE("a pseudo handle describes its driver") {
    PseudoBlock block;
    block.PutText(2120, L"Name");
    block.PutText(7840, std::wstring(130, L'x'));
    block.PutText(8360, L"D.XPD");
    block.PutPointer(12200, L"A\0B\0");

    DWORD needed = 0;
    CHECK_FALSE(block.printer().pseudo()->GetDriverInfo(2, {}, needed));
    CHECK(GetStashedLastError() == ERROR_INSUFFICIENT_BUFFER);
    CHECK(needed == 48 + 10 + 2 + 2 + 12 + 2);
    CHECK_FALSE(block.printer().pseudo()->GetDriverInfo(1, {}, needed));
    CHECK(needed == 8 + 10);
    CHECK_FALSE(block.printer().pseudo()->GetDriverInfo(6, {}, needed));
    CHECK(needed == 136 + 10 + 2 + 2 + 12 + 2 + 2 + 10 + 2 + 2);
    Bytes room(1000);
    for (const DWORD level : {0, 7}) {
        CHECK_FALSE(block.printer().pseudo()->GetDriverInfo(level, room, needed));
        CHECK(GetStashedLastError() == ERROR_INVALID_LEVEL);
    }
    CHECK(block.printer().pseudo()->GetDriverInfo(2, room, needed));
    CHECK(GetStashedLastError() == ERROR_SUCCESS);

    const auto driver = block.printer().GetPrinterDriverInfo<DRIVER_INFO_3W>();
    REQUIRE(driver);
    CHECK(driver->pName == std::wstring(L"Name"));
    CHECK(driver->pDriverPath == std::wstring());
    CHECK(driver->pDataFile == std::wstring(L"D.XPD"));
    CHECK(SplitMultiString(driver->pDependentFiles) == std::vector<std::wstring_view>{L"A", L"B"});
}

}  // namespace
}  // namespace velmo
