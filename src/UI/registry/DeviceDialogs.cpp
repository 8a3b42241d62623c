#include "UI/dialogs/device/PageSizeSettingProc.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr TemplateVariant kPaperSourceSetupVariants[] = {
    {layout::PaperSourceSetupRestricted, ONLY_IF(context.has(FeatureId::RestrictedInputTray))},
};

constexpr DialogRow kRows[] = {
    // TODO(PCPaperSourceSetProc)
    {DialogId::PaperSourceSetup, nullptr, layout::PaperSourceSetup, text::DeviceSettingsHelp,
     kPaperSourceSetupVariants},
    // TODO(FontSubStitutionsProc)
    {DialogId::FontSubstitutions, nullptr, layout::FontSubstitutions, text::DeviceSettingsHelp},
    // TODO(OptionFontProc)
    {DialogId::OptionFonts, nullptr, layout::OptionFonts, text::GeneralHelp},
    // TODO(PCDeviceFunctionProc)
    {DialogId::DeviceFunction, nullptr, layout::DeviceFunction, text::DeviceSettingsHelp},
    // TODO(PDLDeviceDetailSettingsProc)
    {DialogId::DeviceDetails, nullptr, layout::DeviceDetails, text::DeviceSettingsHelp},
    {DialogId::PageSizeSettings, Page<PageSizeSettingProc>, layout::PageSizeSettings, text::DeviceSettingsHelp},
    // TODO(OutputOptionProc)
    {DialogId::OutputOptions, nullptr, layout::OutputOptions, text::DeviceSettingsHelp},
    // TODO(PaperSourceSettingProc)
    {DialogId::InputTray, nullptr, layout::InputTray, text::DeviceSettingsHelp},
    // TODO(DocPropSettingProc)
    {DialogId::DeviceProperties1, nullptr, layout::DeviceProperties1, text::DeviceSettingsHelp},
    // TODO(DocPropSettingProc)
    {DialogId::DeviceProperties2, nullptr, layout::DeviceProperties2, text::DeviceSettingsHelp},
    // TODO(DocPropSettingProc)
    {DialogId::DeviceProperties3, nullptr, layout::DeviceProperties3, text::DeviceSettingsHelp},
    // TODO(DocPropSettingProc)
    {DialogId::DeviceProperties4, nullptr, layout::DeviceProperties4, text::DeviceSettingsHelp},
    // TODO(DocPropSettingProc)
    {DialogId::DeviceProperties5, nullptr, layout::DeviceProperties5, text::DeviceSettingsHelp},
    // TODO(DocPropSettingProc)
    {DialogId::DeviceProperties6, nullptr, layout::DeviceProperties6, text::DeviceSettingsHelp},
    // TODO(TypeSelectProc)
    {DialogId::TypeSelect, nullptr, layout::TypeSelect, text::DeviceSettingsHelp},
    // TODO(TypeEditProc)
    {DialogId::TypeExport, nullptr, layout::TypeExport, text::DeviceSettingsHelp},
};

}  // namespace

std::span<const DialogRow> GetDeviceDialogRows() {
    return kRows;
}

}  // namespace velmo
