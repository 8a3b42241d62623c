#pragma once

// The names, descriptions and pictures of the built-in device types and their categories.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId GenericCategory{24611};
constexpr StringId GenericCategoryAbout{25068};
constexpr StringId BasicCategory{24667};
constexpr StringId BasicCategoryAbout{25047};
constexpr StringId PressCategory{24604};
constexpr StringId PressCategoryAbout{24919};
constexpr StringId PressType{25704};
constexpr StringId PressTypeAbout{25710};
constexpr StringId HighVolumeMfpCategory{24602};
constexpr StringId HighVolumeMfpCategoryAbout{24917};
constexpr StringId HighVolumeMfpType{25703};
constexpr StringId HighVolumeMfpTypeAbout{25709};
constexpr StringId OfficeMfpCategory{24603};
constexpr StringId OfficeMfpCategoryAbout{24918};
constexpr StringId OfficeMfpType{25702};
constexpr StringId OfficeMfpTypeAbout{25708};
constexpr StringId PrinterCategory{24610};
constexpr StringId PrinterCategoryAbout{24916};
constexpr StringId PrinterType{25700};
constexpr StringId PrinterTypeAbout{25706};
constexpr StringId CompactMfpCategory{24666};
constexpr StringId CompactMfpCategoryAbout{25046};
constexpr StringId CompactMfpType{25701};
constexpr StringId CompactMfpTypeAbout{25707};
constexpr StringId ControllerCategory{24668};
constexpr StringId ControllerCategoryAbout{25048};
constexpr StringId ControllerType{25705};
constexpr StringId ControllerTypeAbout{25711};
constexpr StringId TessaroCategory{24669};
constexpr StringId TessaroCategoryAbout{25077};

// The dialogs that choose and export a device type.
constexpr StringId TypeFileFilterName{24922};
constexpr StringId TypeFilePattern{24924};
constexpr StringId TypeFileExtension{24926};
constexpr StringId ImportTypeTip{24608};
constexpr StringId DeleteTypeTip{24609};
}  // namespace velmo::text

namespace velmo::control {
// Choosing a device type
constexpr ControlId TypeAutomatic{28029};
constexpr ControlId TypeFromList{28030};
constexpr ControlId TypeList{28108};
constexpr ControlId TypeListLabel{28050};
constexpr ControlId ImportType{28109};
constexpr ControlId DeleteType{28110};
constexpr ControlId TypeAsksDevice{28028};
constexpr ControlId TypeDescription{28111};
constexpr ControlId TypeDescriptionLabel{28026};

// Exporting one
constexpr ControlId TypeNameLabel{28031};
constexpr ControlId TypeName{28032};
constexpr ControlId TypeIconsLabel{28033};
constexpr ControlId TypeIcons{28034};
constexpr ControlId TypeCommentLabel{28035};
constexpr ControlId TypeComment{28036};
constexpr ControlId ExportTypeNow{28037};
}  // namespace velmo::control

namespace velmo::icon {
constexpr IconId PrinterDevice{22520};
constexpr IconId GenericDevice{22521};
constexpr IconId OfficeMfpDevice{22522};
constexpr IconId HighVolumeMfpDevice{22523};
constexpr IconId PressDevice{22524};
constexpr IconId DesktopDevice{22525};
constexpr IconId CompactMfpDevice{22526};
constexpr IconId TowerDevice{22527};
constexpr IconId FinisherDevice{22528};
constexpr IconId TessaroDevice{22529};
constexpr IconId DeckDevice{22530};
constexpr IconId WideDevice{22531};
constexpr IconId StackerDevice{22532};
constexpr IconId NetworkDevice{22533};
constexpr IconId ControllerDevice{22561};

constexpr IconId ImportType{22544};
constexpr IconId ImportTypeFocused{22545};
constexpr IconId ImportTypePressed{22546};
constexpr IconId ImportTypeDisabled{22547};
constexpr IconId DeleteType{22548};
constexpr IconId DeleteTypeFocused{22549};
constexpr IconId DeleteTypePressed{22550};
constexpr IconId DeleteTypeDisabled{22551};
}  // namespace velmo::icon
