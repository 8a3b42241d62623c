#include "devicetype/DeviceTypeStore.h"

#include <string>
#include <string_view>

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
        CHECK(Has(printer, L"TImportedType3"));
        Open(printer, Discard);
        CHECK_FALSE(Has(printer, L"TImportedType3"));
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
        const DeviceTypeStore reopened = Open(printer);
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
