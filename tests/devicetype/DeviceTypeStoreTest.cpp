#include "devicetype/DeviceTypeStore.h"

#include <string>
#include <string_view>

#include "base/PseudoPrinterHandle.h"
#include "support/ImportRedirect.h"
#include "support/TestDevice.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using enum DeviceTypeStore::Leftovers;

DeviceTypeStore Open(const Printer& printer, DeviceTypeStore::Leftovers leftovers = Keep) {
    DeviceTypeStore store(printer);
    store.LoadTypeStore(leftovers);
    return store;
}

/// Each type as "name@value ".
std::wstring Listing(const DeviceTypeStore& store) {
    std::wstring listing;
    for (const ImportSlot& slot : store.types()) listing += Format(L"%s@%s ", slot.displayName, slot.valueName);
    return listing;
}

bool Has(const Printer& printer, ZStringView value) {
    return printer.GetPrinterDataValue(value).has_value();
}

TEST_CASE("a stored type keeps no user's department ID or PIN") {
    const TestPrinter printer;
    DeviceTypeStore store = Open(printer);
    DeviceRecord type = ImportedType(L"Accounted");
    REQUIRE(SetFieldText(type.accounts.departmentId, L"4711"));
    REQUIRE(SetFieldText(type.accounts.departmentPin, L"9876"));
    type.accounts.departmentAllowPin = 1;
    REQUIRE(store.Add(type));
    REQUIRE(store.SaveTypeStore());

    const auto stored = store.LoadImportedTypeRecord(L"Accounted", ProductClass::Pcl6);
    REQUIRE(stored != nullptr);
    CHECK(std::wstring_view(stored->accounts.departmentId).empty());
    CHECK(std::wstring_view(stored->accounts.departmentPin).empty());
    CHECK(stored->accounts.departmentAllowPin == 1);
    const auto value = printer.GetPrinterDataValue(L"ImportedType1");
    REQUIRE(value.has_value());
    const std::wstring_view pin = L"9876";
    const auto* bytes = reinterpret_cast<const char*>(pin.data());
    CHECK(std::string_view(reinterpret_cast<const char*>(value->data.data()), value->data.size())
              .find(std::string_view(bytes, pin.size() * sizeof(wchar_t))) == std::string_view::npos);
}

TEST_CASE("imported types last once they are saved") {
    const TestPrinter printer;
    DeviceTypeStore store = Open(printer);
    for (const auto* name : {L"One", L"Two", L"Three"}) REQUIRE(store.Add(ImportedType(name)));
    CHECK(store.LoadImportedTypeRecord(L"Two", ProductClass::Pcl6));
    CHECK_FALSE(store.LoadImportedTypeRecord(L"two", ProductClass::Pcl6));
    CHECK(Listing(Open(printer)).empty());

    SUBCASE("and the next device sheet discards those that were not") {
        REQUIRE(store.SaveTypeStore());
        REQUIRE(store.Add(ImportedType(L"Four")));
        REQUIRE(store.Add(ImportedType(L"Two", L"Changed")));
        CHECK(Has(printer, L"TImportedType4"));
        DeviceTypeStore reopened = Open(printer, Discard);
        CHECK_FALSE(Has(printer, L"TImportedType4"));
        CHECK_FALSE(Has(printer, L"TImportedType2"));
        CHECK(Listing(reopened) == L"One@ImportedType1 Two@ImportedType2 Three@ImportedType3 ");
        CHECK(FieldText(reopened.LoadImportedTypeRecord(L"Two", ProductClass::Pcl6)->typeInfo.specificId).empty());
    }
    SUBCASE("and a slot keeps its value name when others are removed") {
        REQUIRE(store.SaveTypeStore());
        CHECK_FALSE(Has(printer, L"TImportedType2"));
        CHECK(printer.GetPrinterDataValue(L"Typetable")->data.size() == 7480);
        CHECK(store.Remove(store.FindByName(L"Two")->name()));
        CHECK(Listing(Open(printer)) == L"One@ImportedType1 Two@ImportedType2 Three@ImportedType3 ");

        REQUIRE(store.SaveTypeStore());
        CHECK(Listing(Open(printer, Discard)) == L"One@ImportedType1 Three@ImportedType3 ");
        CHECK_FALSE(Has(printer, L"ImportedType2"));

        CHECK((store.Remove(L"One") && store.Remove(L"Three") && store.SaveTypeStore()));
        CHECK_FALSE(Has(printer, L"Typetable"));
    }
    SUBCASE("and a damaged record is never handed out") {
        REQUIRE(store.SaveTypeStore());
        printer.DeletePrinterDataValue(L"ImportedType1");
        printer.SetPrinterDataBinary(L"ImportedType2", BytesOf(ImportedType(L"Two")).first(17000));
        printer.SetPrinterDataBinary(L"ImportedType3", Bytes(17181));
        DeviceTypeStore reopened = Open(printer);
        CHECK(Listing(reopened) == L"Two@ImportedType2 ");
        CHECK_FALSE(reopened.LoadImportedTypeRecord(L"Two", ProductClass::Pcl6));
    }
}

TEST_CASE("a full store replaces the type of the same name, or else the last") {
    const TestPrinter printer;
    DeviceTypeStore store = Open(printer);
    for (int i = 0; i < 10; ++i) {
        CHECK_FALSE(store.isFull());
        REQUIRE(store.Add(ImportedType(std::to_wstring(i))));
    }
    CHECK(store.isFull());
    CHECK_FALSE(store.Add(ImportedType(L"")));
    CHECK(store.Add(ImportedType(L"3", L"Model")));
    CHECK(FieldText(store.FindByModel(L"Model")->valueName) == L"ImportedType4");
    CHECK(store.Add(ImportedType(L"New")));
    CHECK_FALSE(store.FindByName(L"9"));
}

TEST_CASE("a removed type frees its slot at the end of the list") {
    const TestPrinter printer;
    DeviceTypeStore store = Open(printer);
    for (const auto* name : {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"I", L"J"}) {
        REQUIRE(store.Add(ImportedType(name)));
    }
    REQUIRE(store.isFull());
    REQUIRE(store.Remove(L"C"));
    CHECK_FALSE(store.isFull());
    REQUIRE(store.Add(ImportedType(L"K")));
    CHECK(store.isFull());
    CHECK(Listing(store) ==
          L"A@ImportedType1 B@ImportedType2 D@ImportedType4 E@ImportedType5 F@ImportedType6 "
          L"G@ImportedType7 H@ImportedType8 I@ImportedType9 J@ImportedType10 K@ImportedType3 ");
}

TEST_CASE("the list decides which values the store reads and deletes") {
    const TestPrinter printer;
    const DeviceRecord pending = ImportedType(L"Pending");
    printer.SetPrinterDataBinary(L"TImportedType1", BytesOf(pending));
    SUBCASE("without a list, a device sheet deletes nothing") {
        Open(printer, Discard);
        CHECK(Has(printer, L"TImportedType1"));
    }
    SUBCASE("a slot that is dropped keeps all but its name in the list") {
        printer.SetPrinterDataBinary(L"ImportedType1", BytesOf(ImportedType(L"Live")));
        ImportSlot list[2] = {{.displayName = L"Live", .storedSize = 17180, .valueName = L"ImportedType1"},
                              {.displayName = L"Gone",
                               .storedSize = 17180,
                               .autoGetDeviceInfo = 2,
                               .valueName = L"ImportedType2",
                               .description = L"Kept",
                               .iconId = 7}};
        printer.SetPrinterDataBinary(L"Typetable", BytesOf(list));
        DeviceTypeStore store = Open(printer, Discard);
        CHECK_FALSE(Has(printer, L"TImportedType1"));
        CHECK(Listing(store) == L"Live@ImportedType1 ");
        REQUIRE(store.SaveTypeStore());
        const auto stored = printer.GetPrinterDataValue(L"Typetable");
        REQUIRE(stored.has_value());
        const auto dropped = LoadAt<ImportSlot>(stored->data, sizeof(ImportSlot));
        REQUIRE(dropped.has_value());
        CHECK(FieldText(dropped->displayName).empty());
        CHECK(FieldText(dropped->description) == L"Kept");
        CHECK(FieldText(dropped->valueName) == L"ImportedType2");
        CHECK(dropped->storedSize == 17180);
        CHECK(dropped->autoGetDeviceInfo == 2);
        CHECK(dropped->iconId == 7);
    }
    SUBCASE("a device sheet deletes the records of the slots that are not in use") {
        printer.SetPrinterDataBinary(L"ImportedType2", BytesOf(ImportedType(L"Stale")));
        printer.SetPrinterDataBinary(L"ImportedType3", BytesOf(ImportedType(L"Empty")));
        const ImportSlot list[3] = {{.valueName = L"ImportedType1"},
                                    {.storedSize = 17180, .valueName = L"ImportedType2"},
                                    {.displayName = L"Empty", .valueName = L"ImportedType3"}};
        printer.SetPrinterDataBinary(L"Typetable", BytesOf(list));
        CHECK(Listing(Open(printer)).empty());
        CHECK((Has(printer, L"ImportedType2") && Has(printer, L"ImportedType3")));
        CHECK(Listing(Open(printer, Discard)).empty());
        CHECK_FALSE(Has(printer, L"ImportedType2"));
        CHECK_FALSE(Has(printer, L"ImportedType3"));
    }
    SUBCASE("reading a record teaches its slot the record's size") {
        DeviceTypeStore store = Open(printer);
        REQUIRE(store.Add(ImportedType(L"Sized")));
        REQUIRE(store.SaveTypeStore());
        printer.SetPrinterDataBinary(L"TImportedType1", BytesOf(ImportedType(L"Sized")).first(17000));
        CHECK_FALSE(store.LoadImportedTypeRecord(L"Sized", ProductClass::Pcl6));
        CHECK(store.FindByName(L"Sized")->storedSize == 17000);
        printer.DeletePrinterDataValue(L"TImportedType1");
        // The committed record is larger than the slot now says.
        CHECK_FALSE(store.LoadImportedTypeRecord(L"Sized", ProductClass::Pcl6));
        CHECK(Open(printer).LoadImportedTypeRecord(L"Sized", ProductClass::Pcl6));
    }
}

TEST_CASE("without a printer, the type of the device record is listed by name, not by model") {
    const auto block = std::make_unique<PseudoPrinterHandle>(PseudoPrinterHandle::kMark);
    DeviceRecord device = ImportedType(L"Held", L"Model 5");
    SetFieldText(device.typeInfo.description, L"Held here");
    device.typeInfo.icon = 12;
    device.autoGetDeviceInfo = 2;
    DeviceTypeStore store{Printer(block.get())};
    store.AdoptTypeOf(device);
    const ImportSlot* slot = store.FindByName(L"Held");
    REQUIRE(slot != nullptr);
    CHECK(FieldText(slot->description) == L"Held here");
    CHECK(FieldText(slot->valueName) == L"ImportedType1");
    CHECK(slot->storedSize == 17180);
    CHECK(slot->autoGetDeviceInfo == 2);
    CHECK(slot->iconId == 12);
    CHECK(FieldText(slot->specificId).empty());
    CHECK_FALSE(store.FindByModel(L"Model 5"));

    SUBCASE("a name too long for the list is kept cut, and nothing else is taken") {
        DeviceTypeStore other{Printer(block.get())};
        std::ranges::fill(device.typeInfo.displayName, L'n');
        other.AdoptTypeOf(device);
        CHECK(Listing(other) == std::wstring(31, L'n') + L"@ImportedType1 ");
        const ImportSlot* cut = other.FindByName(std::wstring(31, L'n'));
        REQUIRE(cut != nullptr);
        CHECK(FieldText(cut->description).empty());
        CHECK(cut->storedSize == 0);
    }
}

TEST_CASE("a stored list cannot make the store touch other values") {
    const TestPrinter printer;
    printer.SetPrinterDataDword(L"Locale", 1033);
    printer.SetPrinterDataBinary(L"ImportedType2", BytesOf(ImportedType(L"Long")));
    ImportSlot shortList[] = {{.valueName = L"Locale"},
                              {.storedSize = 17180, .valueName = L"ImportedType2"},
                              {.displayName = L"Twin", .storedSize = 17180, .valueName = L"ImportedType2"}};
    std::ranges::fill(shortList[1].displayName, L'x');
    printer.SetPrinterDataBinary(L"Typetable", BytesOf(shortList));

    DeviceTypeStore store = Open(printer, Discard);
    REQUIRE((store.Add(ImportedType(L"A")) && store.Add(ImportedType(L"B")) && store.SaveTypeStore()));
    CHECK(Listing(Open(printer)) == std::wstring(31, L'x') + L"@ImportedType2 A@ImportedType1 B@ImportedType3 ");
    CHECK(printer.GetPrinterDataDword(L"Locale") == 1033U);
}

DWORD WINAPI RefuseRecords(HANDLE printer, wchar_t* name, DWORD type, BYTE* data, DWORD size) {
    if (size == sizeof(DeviceRecord)) return ERROR_DISK_FULL;
    return SetPrinterDataExW(printer, L"PrinterDriverData", name, type, data, size);
}

TEST_CASE("a save that fails says so, and loses neither the old record nor the new") {
    const TestPrinter printer;
    DeviceTypeStore store = Open(printer);
    REQUIRE(
        (store.Add(ImportedType(L"One", L"Old")) && store.SaveTypeStore() && store.Add(ImportedType(L"One", L"New"))));
    {
        const ImportRedirect fullDisk(ModuleHandle(), "SetPrinterDataW", RefuseRecords);
        CHECK_FALSE(store.SaveTypeStore());
        CHECK_FALSE(store.Add(ImportedType(L"Two")));
    }
    CHECK_FALSE(store.FindByName(L"Two"));
    CHECK(Has(printer, L"ImportedType1"));
    CHECK(store.SaveTypeStore());
    const auto record = Open(printer, Discard).LoadImportedTypeRecord(L"One", ProductClass::Pcl6);
    CHECK(FieldText(record->typeInfo.specificId) == L"New");
}

}  // namespace
}  // namespace velmo
