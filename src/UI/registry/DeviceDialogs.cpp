#include "UI/dialogs/device/DocPropSettingProc.h"
#include "UI/dialogs/device/FeedAndOutputProcs.h"
#include "UI/dialogs/device/FontSubStitutionsProc.h"
#include "UI/dialogs/device/OptionFontProc.h"
#include "UI/dialogs/device/PCDeviceFunctionProc.h"
#include "UI/dialogs/device/PageSizeSettingProc.h"
#include "UI/dialogs/device/PaperSourceSetProc.h"
#include "UI/dialogs/devicetype/TypeEditProc.h"
#include "UI/dialogs/devicetype/TypeSelectProc.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr TemplateVariant kPaperSourceSetupVariants[] = {
    {layout::PaperSourceSetupRestricted, ONLY_IF(context.has(FeatureId::RestrictedInputTray))},
};

constexpr DialogRow kRows[] = {
    {DialogId::PaperSourceSetup, Page<PCPaperSourceSetProc>, layout::PaperSourceSetup, text::DeviceDetailsHelp,
     kPaperSourceSetupVariants},
    {DialogId::FontSubstitutions, Page<FontSubStitutionsProc>, layout::FontSubstitutions, text::DeviceSettingsHelp},
    {DialogId::OptionFonts, Page<OptionFontProc>, layout::OptionFonts, text::GeneralHelp},
    {DialogId::DeviceFunction, Page<PCDeviceFunctionProc>, layout::DeviceFunction, text::DeviceDetailsHelp},
    {DialogId::DeviceDetails, Page<CmSvProc>, layout::DeviceDetails, text::DeviceSettingsHelp},
    {DialogId::PageSizeSettings, Page<PageSizeSettingProc>, layout::PageSizeSettings, text::DeviceSettingsHelp},
    {DialogId::OutputOptions, Page<OutputOptionProc>, layout::OutputOptions, text::DeviceSettingsHelp},
    {DialogId::InputTray, Page<PaperSourceSettingProc>, layout::InputTray, text::DeviceSettingsHelp},
    {DialogId::DeviceProperties1, Page<DocPropSettingProc>, layout::DeviceProperties1, text::DeviceSettingsHelp},
    {DialogId::DeviceProperties2, Page<DocPropSettingProc>, layout::DeviceProperties2, text::DeviceSettingsHelp},
    {DialogId::DeviceProperties3, Page<DocPropSettingProc>, layout::DeviceProperties3, text::DeviceSettingsHelp},
    {DialogId::DeviceProperties4, Page<DocPropSettingProc>, layout::DeviceProperties4, text::DeviceSettingsHelp},
    {DialogId::DeviceProperties5, Page<DocPropSettingProc>, layout::DeviceProperties5, text::DeviceSettingsHelp},
    {DialogId::DeviceProperties6, Page<DocPropSettingProc>, layout::DeviceProperties6, text::DeviceSettingsHelp},
    {DialogId::TypeSelect, Page<TypeSelectProc>, layout::TypeSelect, text::DeviceSettingsHelp},
    {DialogId::TypeExport, Page<TypeEditProc>, layout::TypeExport, text::DeviceSettingsHelp},
};

}  // namespace

std::span<const DialogRow> GetDeviceDialogRows() {
    return kRows;
}

}  // namespace velmo
