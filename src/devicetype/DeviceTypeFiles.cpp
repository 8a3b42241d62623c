// Exporting the device record as a device type file, and importing one as a type of this printer.

#define SECURITY_WIN32
#include <security.h>

#include <cwchar>

#include "context/DriverContext.h"
#include "context/messages/PCMessage.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devicetype/RecordReset.h"

namespace velmo {
namespace {

/// The account as the domain knows it; empty when the name is too long for the field, none when it cannot be had.
std::optional<std::wstring> LogonUserName() {
    ULONG size = 0;
    GetUserNameExW(NameSamCompatible, nullptr, &size);
    if (size == 0) return std::nullopt;
    std::wstring name(size, L'\0');
    if (!GetUserNameExW(NameSamCompatible, name.data(), &size)) return std::nullopt;
    name.resize(size);
    return name.size() < std::size(DeviceTypeInfo{}.author) ? name : std::wstring();
}

std::wstring MakeDate() {
    SYSTEMTIME today{};
    GetLocalTime(&today);
    wchar_t date[16]{};
    std::swprintf(date, std::size(date), L"%d/%02d/%02d", today.wYear, today.wMonth, today.wDay);
    return date;
}

}  // namespace

TypeFileKeyRegistry& P6DeviceTypeProfile::registry() {
    if (!registry_) registry_.emplace(std::wstring(GetProductFamilyWord(context_.productClass())));
    return *registry_;
}

bool P6DeviceTypeProfile::ExportTypeFile(ZStringView path, DeviceRecord& type) {
    if (const auto author = LogonUserName()) SetFieldText(type.typeInfo.author, *author);
    SetFieldText(type.typeInfo.makeDate, MakeDate());
    const bool tessaro = context_.has(FeatureId::TessaroDriver);
    SetFieldText(type.typeInfo.application, tessaro ? L"Velmo Morvane PCL6" : L"Velmo Omnivo PCL6");
    return ExportDeviceTypeFile(registry(), path, type);
}

std::unique_ptr<DeviceRecord> P6DeviceTypeProfile::LoadTypeFile(ZStringView path, HWND owner) {
    const auto refuse = [&](MessageId message) {
        if (owner != nullptr) ShowMessage(context_, owner, message);
        return nullptr;
    };
    // Only the base of the first category: what the file does not say, the type does not have. The full defaults
    // would switch media on and take entries of the paper-source table before the file's sources could.
    auto type = std::make_unique<DeviceRecord>();
    ResetRecord(context_.productClass(), DeviceCategory::Generic, *type, DefaultsPass::Base);
    TypeFileKeyRegistry& keys = registry();
    keys.ForgetFileMeta();
    if (!ImportDeviceTypeFile(keys, path, context_.productClass(), *type))
        return refuse(MessageId::DeviceTypeFileInvalid);
    if (keys.meta().filePdlName != keys.meta().driverPdlName) return refuse(MessageId::DeviceTypeFileInvalid);
    if (TypeFileMeta::kDriverTypeVersion < keys.meta().fileTypeVersion) return refuse(MessageId::DeviceTypeFileTooNew);
    if (FieldText(type->typeInfo.displayName).empty()) return refuse(MessageId::DeviceTypeFileInvalid);
    type->category = DeviceCategory::Imported;
    type->typeIndex = 0;
    return type;
}

std::optional<std::wstring> P6DeviceTypeProfile::ImportTypeFile(ZStringView path, HWND owner) {
    DeviceTypeStore& types = store();
    if (types.isFull()) {
        if (owner != nullptr) ShowMessage(context_, owner, MessageId::TooManyDeviceTypes);
        return std::nullopt;
    }
    const std::unique_ptr<DeviceRecord> type = LoadTypeFile(path, owner);
    if (!type) return std::nullopt;
    std::wstring name(FieldText(type->typeInfo.displayName));
    if (types.FindByName(name) != nullptr) {
        if (owner != nullptr) ShowMessage(context_, owner, MessageId::DeviceTypeNameTaken);
        return std::nullopt;
    }
    if (!types.Add(*type)) return std::nullopt;
    return name;
}

}  // namespace velmo
