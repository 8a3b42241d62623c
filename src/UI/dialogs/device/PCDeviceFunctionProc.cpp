/*
 * Fills the dialog from the device record and, where the model name may be edited, moves that name
 * between the device cache and an edit field. OnInitDialog shows the identifier and the version
 * and keeps the cached name in modelName_. On OK, StoreModelName compares the field with that copy
 * and writes to the cache only a name that differs.
 */
#include "UI/dialogs/device/PCDeviceFunctionProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "base/Placeholders.h"
#include "context/PDLUserData.h"
#include "devinfo/DeviceInfoCache.h"
#include "ids/DeviceSettings.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

// Counted in bytes. SetUpModelNameEdit refuses double-byte characters, so cutting the typed text
// to 31 characters in StoreModelName comes to the same limit.
constexpr ByteLimit kModelNameLimit{31};

}  // namespace

void PCDeviceFunctionProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    ShowDeviceIdentifier();
    ShowDeviceVersion();
    if (context().has(FeatureId::EditableModelName)) SetUpModelNameEdit();
}

void PCDeviceFunctionProc::ShowLine(ControlId label, ControlId value, ShownFlagId shownBy) const {
    for (const ControlId control : {label, value}) {
        Show(control, device().shown.has(shownBy));
        if (context().userData().isReadOnly()) Enable(control, false);
    }
}

void PCDeviceFunctionProc::ShowDeviceIdentifier() const {
    ShowLine(control::SpecificationIdLabel, control::SpecificationId, ShownFlagId::SpecificationId);
    const GUID& id = device().specificationId;
    // A zero first part counts as no identifier: the line may still be shown, but no text is
    // written into it.
    if (id.Data1 == 0) return;

    const auto byte = [&id](size_t index) { return Format(L"%02X", id.Data4[index]); };
    SetText(control::SpecificationId,
            FillPlaceholders(context().text(text::SpecificationIdFormat),
                             {Format(L"%08lX", id.Data1), Format(L"%04X", id.Data2), Format(L"%04X", id.Data3), byte(0),
                              byte(1), byte(2), byte(3), byte(4), byte(5), byte(6), byte(7)}));
}

/// Only the major version is told.
void PCDeviceFunctionProc::ShowDeviceVersion() const {
    ShowLine(control::SpecificationVersionLabel, control::SpecificationVersion, ShownFlagId::SpecificationVersion);
    const uint32_t version = device().specificationVersion;
    // The major version lies above the low byte: 0x0301 gives 3 and shows as 3.0. Zero writes
    // nothing.
    if (version != 0) SetText(control::SpecificationVersion, Format(L"%u.0", version >> 8));
}

void PCDeviceFunctionProc::SetUpModelNameEdit() {
    LimitEditBytes(item(control::ModelName), kModelNameLimit, DoubleBytes::Refused);

    // Without a cache the name can be neither read nor kept.
    DeviceInfoCache* cache = context().userData().deviceInfo();
    if (cache != nullptr) {
        modelName_ = cache->GetModelNameInfo();
        SetText(control::ModelName, modelName_);
    }
    const bool editable = cache != nullptr && context().hasPermission() && !context().printer().isPseudo();
    for (const ControlId control : {control::ModelNameLabel, control::ModelName, control::ModelNameNote}) {
        Enable(control, editable);
    }
}

/// A changed name is kept to be saved with the Device Settings page, which is marked as changed.
void PCDeviceFunctionProc::StoreModelName() const {
    DeviceInfoCache* cache = context().userData().deviceInfo();
    const std::wstring typed = GetText(control::ModelName).substr(0, kModelNameLimit.bytes);
    // Without a cache there is nowhere to write, and an unchanged name must not mark the opener as
    // changed.
    if (cache == nullptr || typed == modelName_) return;
    MarkOpenerChanged();
    cache->StoreModelNameInfo(typed);
}

bool PCDeviceFunctionProc::OnCommand(const Command& command) {
    if (command.control == control::Ok && context().has(FeatureId::EditableModelName)) StoreModelName();
    // No notification code is tested, so whatever the field sends rechecks it, and OK is greyed
    // while it is empty.
    if (command.control == control::ModelName) Enable(control::Ok, !GetText(control::ModelName).empty());
    return CmSvProc::OnCommand(command);
}

}  // namespace velmo
