#include "devinfo/module/DeviceInfoConnection.h"

#include <algorithm>
#include <memory>

#include "base/Trace.h"
#include "devinfo/DeviceAddress.h"

namespace velmo {
namespace {

constexpr std::wstring_view kModuleFile = L"VlxQUOR2.dll";
constexpr std::wstring_view kFormerModuleFile = L"VlxQUOR.dll";
constexpr size_t kLongestOpenName = 520;
constexpr size_t kLongestModelName = 260;

/// The names that devices report besides the one that their type gives, by the model id of the type. The driver
/// knows of none.
struct KnownModelName {
    uint32_t modelId;
    std::string_view name;
};
constexpr std::span<const KnownModelName> kKnownModelNames{};

}  // namespace

bool DeviceInfoConnection::Start(ZStringView printerName, DeviceQueryStatus& status) {
    Close();
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    if (const int32_t loaded = services_.LoadDeviceModule(kModuleFile, kFormerModuleFile, printerName); loaded != 0) {
        status.code = static_cast<DeviceQueryCode>(loaded);
        return false;
    }
    const auto getInterface =
        reinterpret_cast<quor::GetInterfaceExport>(services_.GetDeviceModuleProc(quor::kGetInterfaceExport));
    if (getInterface == nullptr) {
        status.code = DeviceQueryCode::NoModuleExport;
        Close();
        return false;
    }
    module_ = getInterface(quor::kInterfaceVersion);
    if (module_ == nullptr || module_->initialize == nullptr || module_->open == nullptr) {
        module_ = nullptr;
        status.code = DeviceQueryCode::NoModuleInterface;
        Close();
        return false;
    }
    initResult_ = module_->initialize();
    if (initResult_ != 0) {
        status.code = DeviceQueryCode::ModuleNotStarted;
        Close();
        return false;
    }
    return true;
}

bool DeviceInfoConnection::Open(const Printer& printer, ZStringView printerName, DeviceQueryStatus& status) {
    TraceScope trace;
    if (!Start(printerName, status)) return trace.Result(false);
    const auto name = DeviceName(printer, printerName);
    if (!name) {
        Close();
        return trace.Result(false);
    }
    openResult_ = module_->open(name->text.c_str(), static_cast<uint32_t>(name->form), &device_);
    if (openResult_ != 0) {
        status = {DeviceQueryCode::Done, 0, openResult_};
        Close();
        return trace.Result(false);
    }
    return trace.Result(true);
}

std::optional<DeviceInfoConnection::OpenName> DeviceInfoConnection::DeviceName(const Printer& printer,
                                                                               ZStringView printerName) {
    std::wstring name(printerName);
    quor::NameForm form = quor::NameForm::PrinterName;
    if (const auto address = GetPortIpAddressViaXcv(printer); address && !address->empty()) {
        name += L"!!!" + *address;
        form = quor::NameForm::WithAddress;
        if (name.size() > kLongestOpenName) return std::nullopt;
    }
    return OpenName{WideToAnsi(name), form};
}

std::optional<quor::VersionData> DeviceInfoConnection::ReadModuleVersion(const Printer& printer,
                                                                         ZStringView printerName) {
    TraceScope trace;
    DeviceQueryStatus status;
    if (printerName.empty() || !Start(printerName, status)) return std::nullopt;
    const auto name = DeviceName(printer, printerName);
    quor::VersionData version{};
    const bool told = name && module_->getVersion != nullptr &&
                      module_->getVersion(name->text.c_str(), 1, static_cast<uint32_t>(name->form), &version) >= 0;
    Close();
    trace.Result(told);
    return told ? std::optional(version) : std::nullopt;
}

void DeviceInfoConnection::Close() {
    if (module_ != nullptr) {
        if (openResult_ >= 0 && module_->close != nullptr) module_->close(device_);
        if (initResult_ == 0 && module_->terminate != nullptr) module_->terminate(0);
    }
    openResult_ = -1;
    initResult_ = -1;
    device_ = 0;
    module_ = nullptr;
    services_.UnloadDeviceModule();
}

bool IsKnownModelName(uint32_t modelId, std::string_view name) {
    return std::ranges::any_of(
        kKnownModelNames, [&](const KnownModelName& known) { return known.modelId == modelId && known.name == name; });
}

bool CheckDeviceModel(const DeviceInfoConnection& connection, DeviceQueryStatus& status, std::string_view expected,
                      uint32_t modelId) {
    TraceScope trace;
    if (!connection.isOpen()) {
        status = {DeviceQueryCode::BadArgument, 0, 0};
        return trace.Result(false);
    }
    const auto name =
        connection.services().ReadDeviceModelName(status, connection.module(), connection.device(), kLongestModelName);
    if (!name) return trace.Result(false);
    if (*name == expected || IsKnownModelName(modelId, *name)) return trace.Result(true);
    status = {DeviceQueryCode::NotAsked, status.libraryResult, 0};
    return trace.Result(false);
}

bool QueryUnicodeSupportViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                  DeviceQueryStatus& status) {
    const DeviceAttributeRequest request{.objects = {quor::kDeviceObject},
                                         .attributes = {quor::kUnicodeSupportAttribute}};
    const auto answers = connection.services().GetDeviceAttributes(status, connection.module(), connection.device(),
                                                                   std::span(&request, 1));
    if (!IsClean(status)) return false;
    if (!DevCommServices::StoreDeviceResults(record, answers)) {
        status = {DeviceQueryCode::BadArgument, status.libraryResult, 0};
        return false;
    }
    const auto pairs = std::span(record.unicodeSupport.rows).first(record.unicodeSupport.size());
    return std::ranges::any_of(pairs, [](const KindValue& pair) { return pair.kind == 4 && pair.value == 1; });
}

}  // namespace velmo
