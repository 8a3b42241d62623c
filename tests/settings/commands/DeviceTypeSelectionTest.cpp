#include "settings/commands/DeviceTypeSelection.h"

#include <algorithm>
#include <vector>

#include "devicetype/P6DeviceTypeProfile.h"
#include "settings/commands/DeviceTypeValues.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestDevice.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "support/Threads.h"

namespace velmo {
namespace {

struct TypeCommand {
    const TestPrinter printer{DeviceModel::Mono};
    std::unique_ptr<DriverContext> context = MakeTestContext(printer);

    SdkResult Choose(DeviceTypeValue value) const {
        return DeviceTypeSelection(*context, SdkMode::SetValue, SdkBuffer::Of(value));
    }

    /// What the next caller would read.
    DeviceTypeValue Stored() const {
        DeviceTypeValue value{.name = L"stale"};
        REQUIRE(DeviceTypeSelection(*MakeTestContext(printer), SdkMode::GetValue, SdkBuffer::Of(value)) ==
                SdkResult::Ok);
        return value;
    }

    std::vector<uint32_t> List() const {
        uint32_t count = 0;
        DeviceTypeSelection(*context, SdkMode::OptionCount, SdkBuffer::Of(count));
        std::vector<DeviceTypeValue> entries(count);
        DeviceTypeSelection(*context, SdkMode::OptionList, SdkBuffer(entries.data()));
        std::vector<uint32_t> values(count);
        std::ranges::transform(entries, values.begin(), &DeviceTypeValue::type);
        return values;
    }
};

TEST_CASE_FIXTURE(TypeCommand, "the device types are listed after the categories, where the installation offers them") {
    context->device().enabled.Clear(FlagId::DetailedCustomPaper);
    CHECK(List() == std::vector<uint32_t>{0, 1, 9, 5, 3, 4, 2, 8, 7});

    context->device().enabled.Set(FlagId::DetailedCustomPaper);
    context->userData().deviceTypeProfile()->store().Add(ImportedType(L"Ours"));
    const std::vector<uint32_t> all = List();
    REQUIRE(all.size() == 9 + 200 + 1);
    CHECK(all[9] == 0x00050001);
    CHECK(all[9 + 10 + 11 + 60] == 0x00040042);
    CHECK(all.back() == 99);

    uint32_t size = 0;
    CHECK(DeviceTypeSelection(*context, SdkMode::ValueType, SdkBuffer::Of(size)) == SdkResult::Ok);
    CHECK(size == 72);
    CHECK(DeviceTypeSelection(*context, SdkMode::Execute, SdkBuffer::Of(size)) == SdkResult::Unsupported);
    CHECK(DeviceTypeSelection(*context, SdkMode::GetValue, {}) == SdkResult::Failed);
}

TEST_CASE_FIXTURE(TypeCommand, "a chosen device type is stored with the printer, and sets its add-in switches") {
    for (const uint32_t type : {0U, 4U, 0x00040043U, 0x00080034U}) {
        // The switches that an earlier type left: none of these types has an add-in.
        for (const wchar_t* addin : {L"VlAdAPM", L"VlAdEPM"}) printer.SetPrinterDataDword(addin, 1);
        CHECK(Choose({type}) == SdkResult::Ok);
        for (const wchar_t* addin : {L"VlAdAPM", L"VlAdEPM"}) CHECK(printer.GetPrinterDataDword(addin) == 0U);
        CHECK(Stored().type == type);
        CHECK(FieldText(Stored().name).empty());
        CHECK((context->device().category == DeviceCategory::LaterOfficeMfp) == (type == 0x00040043));
    }
    CHECK(printer.GetPrinterDataDword(L"TonerStatus_Detail") == 0x80070010);
}

TEST_CASE_FIXTURE(TypeCommand, "a device type that is not offered changes nothing") {
    const DeviceOptionBlock before = context->deviceOptions();
    for (const uint32_t type : {6U, 14U, 99U, 100U, 0x00020011U, 0x000E0001U, 0x00020000U}) {
        CHECK(Choose({type, L"Nobody's"}) == SdkResult::Failed);
    }
    context->userData().deviceTypeProfile()->store().Add(ImportedType(L"Lost"));
    printer.DeletePrinterDataValue(L"TImportedType1");
    CHECK(Choose({99, L"Lost"}) == SdkResult::Failed);
    CHECK(context->deviceOptions() == before);
    CHECK(Stored().type == 0x00020005);
}

TEST_CASE_FIXTURE(TypeCommand,
                  "a device type that the store refuses leaves the context with the type and trays it had") {
    const auto trays = [&] {
        const auto bytes = std::as_bytes(context->core().paperSources());
        return Bytes(bytes.begin(), bytes.end());
    };
    const DeviceOptionBlock before = context->deviceOptions();
    const Bytes traysBefore = trays();
    constexpr uint32_t kOtherType = 0x00080034;
    {
        // As a program meets the store that may not open the lock that another user's program made.
        const UniqueKernelHandle closed = test::MakeClosedStoreLock(printer.name());
        CHECK(Choose({kOtherType}) == SdkResult::Failed);
        CHECK(GetLastError() == ERROR_ACCESS_DENIED);
    }
    CHECK(context->deviceOptions() == before);
    CHECK(trays() == traysBefore);
    CHECK(Stored().type == 0x00020005);

    // Taken, the type brings trays of its own, which the checks above would have seen.
    REQUIRE(Choose({kOtherType}) == SdkResult::Ok);
    CHECK(trays() != traysBefore);
}

TEST_CASE_FIXTURE(TypeCommand, "a type that came with the device options becomes one of the printer's") {
    DeviceRecord& device = context->device();
    DeviceTypeId{DeviceCategory::Imported}.AssignTo(device);
    device.holdsImportedType = 1;
    CopyText(device.typeInfo.displayName, L"Ours");

    CHECK(Choose({2}) == SdkResult::Ok);
    context = MakeTestContext(printer);
    CHECK(Choose({99, L"Ours"}) == SdkResult::Ok);
    CHECK(context->device().holdsImportedType == 0);
    CHECK(Stored().type == 99);
    CHECK(FieldText(Stored().name) == L"Ours");
}

TEST_CASE_FIXTURE(
    TypeCommand, "a pending type of the device options is the printer's, and the chosen one, before anything is read") {
    // The device options as a set-up without a printer may leave them: an imported type that is not chosen yet.
    const auto arrive = [&](uint8_t pending, std::wstring_view name) {
        DeviceRecord& device = context->device();
        DeviceTypeId{DeviceCategory::Imported}.AssignTo(device);
        device.functions.Clear(DeviceFunction::TypeChosenByHand);
        device.holdsImportedType = pending;
        CopyText(device.typeInfo.displayName, name);
        REQUIRE(context->core().StoreDeviceOptions(context->deviceOptions()));
        context = MakeTestContext(printer);
        return context->deviceOptions();
    };
    const auto read = [&] {
        DeviceTypeValue value{};
        CHECK(DeviceTypeSelection(*context, SdkMode::GetValue, SdkBuffer::Of(value)) == SdkResult::Ok);
        return value;
    };
    /// What the printer keeps, as the next program finds it before it asks for anything.
    const auto kept = [&] { return MakeTestContext(printer); };
    const auto keepsType = [&] {
        return kept()->userData().deviceTypeProfile()->store().FindByName(L"Ours") != nullptr;
    };

    // Without the mark, or without a name, there is nothing to file.
    for (const auto& [pending, name] : {std::pair<uint8_t, std::wstring_view>{0, L"Ours"}, {1, L""}}) {
        CAPTURE(pending);
        const DeviceOptionBlock arrived = arrive(pending, name);
        CHECK(read().type == DeviceTypeValue::kAutomatic);
        CHECK(List().back() != DeviceTypeValue::kImported);
        CHECK(context->deviceOptions() == arrived);
        CHECK(kept()->device().holdsImportedType == pending);
        CHECK_FALSE(keepsType());
    }

    // A type whose device options cannot be stored is not taken as chosen, in memory or by a later write.
    const DeviceOptionBlock arrived = arrive(1, L"Ours");
    {
        const UniqueKernelHandle closed = test::MakeClosedStoreLock(printer.name());
        CHECK(read().type == DeviceTypeValue::kAutomatic);
        CHECK(context->deviceOptions() == arrived);
    }
    CHECK(kept()->device().holdsImportedType == 1);

    // Stored, it is listed, read and kept as the chosen type, and the mark is gone.
    const DeviceTypeValue chosen = read();
    CHECK(chosen.type == DeviceTypeValue::kImported);
    CHECK(FieldText(chosen.name) == L"Ours");
    CHECK(List().back() == DeviceTypeValue::kImported);
    const auto next = kept();
    CHECK(next->device().holdsImportedType == 0);
    CHECK(next->device().functions.has(DeviceFunction::TypeChosenByHand));
    CHECK(next->device().category == DeviceCategory::Imported);
    CHECK(keepsType());
    CHECK(Stored().type == DeviceTypeValue::kImported);
}

TEST_CASE_FIXTURE(TypeCommand,
                  "a pending type whose list cannot be saved is not offered, and is filed by a later command") {
    DeviceRecord& device = context->device();
    DeviceTypeId{DeviceCategory::Imported}.AssignTo(device);
    device.functions.Clear(DeviceFunction::TypeChosenByHand);
    device.holdsImportedType = 1;
    CopyText(device.typeInfo.displayName, L"Ours");
    REQUIRE(context->core().StoreDeviceOptions(context->deviceOptions()));
    context = MakeTestContext(printer);
    const DeviceOptionBlock arrived = context->deviceOptions();
    {
        const ImportRedirect fullDisk(ModuleHandle(), "SetPrinterDataW", RefuseDeviceTypeList);
        CHECK(List().back() != DeviceTypeValue::kImported);
        // Taken now, the type would be the printer's chosen one, missing from its list, and no longer pending.
        CHECK(Choose({DeviceTypeValue::kImported, L"Ours"}) == SdkResult::Failed);
        CHECK(context->deviceOptions() == arrived);
    }
    CHECK(MakeTestContext(printer)->device().holdsImportedType == 1);

    CHECK(List().back() == DeviceTypeValue::kImported);
    CHECK(Choose({DeviceTypeValue::kImported, L"Ours"}) == SdkResult::Ok);
    CHECK(MakeTestContext(printer)->userData().deviceTypeProfile()->store().FindByName(L"Ours") != nullptr);
    CHECK(FieldText(Stored().name) == L"Ours");
}

TEST_CASE("a pending type stays pending where a customization is set up, until a printer has it") {
    // The set-up's stand-in for a printer keeps the device options but no type list: a type filed there is lost.
    const TestPrinter printer(DeviceModel::Mono);
    const auto block = MakePseudoPrinterBlock(printer);
    const auto context = MakeTestContext(Printer(block.get()));
    REQUIRE(context->userData().deviceTypeProfile() != nullptr);
    DeviceRecord& device = context->device();
    DeviceTypeId{DeviceCategory::Imported}.AssignTo(device);
    device.functions.Clear(DeviceFunction::TypeChosenByHand);
    device.holdsImportedType = 1;
    CopyText(device.typeInfo.displayName, L"Ours");
    const DeviceOptionBlock arrived = context->deviceOptions();

    DeviceTypeValue value{};
    CHECK(DeviceTypeSelection(*context, SdkMode::GetValue, SdkBuffer::Of(value)) == SdkResult::Ok);
    CHECK(context->deviceOptions() == arrived);
    CHECK(context->userData().deviceTypeProfile()->store().FindByName(L"Ours") == nullptr);
}

}  // namespace
}  // namespace velmo
