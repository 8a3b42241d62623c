#include "devinfo/module/DeviceInfoConnection.h"

#include <algorithm>
#include <memory>

#include "base/Trace.h"
#include "devinfo/DeviceAddress.h"

namespace velmo {
namespace {

constexpr std::wstring_view kModuleFile = L"VlxQUOR2.dll";
constexpr std::wstring_view kFormerModuleFile = L"VlxQUOR.dll";
/// The module of the product classes that bring their own: it has no former name.
constexpr std::wstring_view kOwnModuleFile = L"VLAP3SMD.dll";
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

DeviceInfoConnection::ModuleFiles DeviceInfoConnection::ModuleFilesFor(bool ownModule) {
    return ownModule ? ModuleFiles{kOwnModuleFile, kOwnModuleFile} : ModuleFiles{kModuleFile, kFormerModuleFile};
}

bool DeviceInfoConnection::Start(ZStringView printerName, DeviceQueryStatus& status, ModuleFiles files) {
    Close();
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    if (const int32_t loaded = services_.LoadDeviceModule(files.first, files.second, printerName); loaded != 0) {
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
    if (!Start(printerName, status, ModuleFilesFor(false))) return trace.Result(false);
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

bool DeviceInfoConnection::IsDeviceReachable(ZStringView printerName) {
    TraceScope trace;
    Close();
    const ModuleFiles files = ModuleFilesFor(false);
    if (printerName.empty() || services_.LoadDeviceModule(files.first, files.second, printerName) != 0) {
        return trace.Result(false);
    }
    const auto getInterface =
        reinterpret_cast<quor::GetInterfaceExport>(services_.GetDeviceModuleProc(quor::kGetInterfaceExport));
    const quor::Interface* module = getInterface != nullptr ? getInterface(quor::kInterfaceVersion) : nullptr;
    const std::string name = WideToAnsi(printerName);
    const bool reachable =
        module != nullptr && module->isReachable != nullptr && module->isReachable(name.c_str(), 0) >= 0;
    Close();
    return trace.Result(reachable);
}

std::optional<DeviceInfoConnection::OpenName> DeviceInfoConnection::NameFor(
    ZStringView printerName, const std::optional<std::wstring>& address) {
    if (!address || address->empty()) return OpenName{WideToAnsi(printerName), quor::NameForm::PrinterName};
    std::wstring name = std::wstring(printerName) + L"!!!" + *address;
    if (name.size() > kLongestOpenName) return std::nullopt;
    return OpenName{WideToAnsi(name), quor::NameForm::WithAddress};
}

std::optional<DeviceInfoConnection::OpenName> DeviceInfoConnection::DeviceName(const Printer& printer,
                                                                               ZStringView printerName) {
    return NameFor(printerName, GetPortIpAddressViaXcv(printer));
}

std::optional<DeviceInfoConnection::OpenName> DeviceInfoConnection::VersionName(
    ZStringView printerName, VersionQuery query, const std::optional<std::wstring>& portAddress) {
    return NameFor(printerName, query.nameWithAddress ? portAddress : std::nullopt);
}

std::optional<quor::VersionData> DeviceInfoConnection::ReadModuleVersion(const Printer& printer,
                                                                         ZStringView printerName, VersionQuery query) {
    TraceScope trace;
    DeviceQueryStatus status;
    if (printerName.empty() || !Start(printerName, status, ModuleFilesFor(query.ownModule))) return std::nullopt;
    const auto name =
        VersionName(printerName, query, query.nameWithAddress ? GetPortIpAddressViaXcv(printer) : std::nullopt);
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
