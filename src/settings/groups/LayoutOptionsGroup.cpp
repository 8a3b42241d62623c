// The frame around each page, and the texts in its corners.

#include "ids/LayoutOptions.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

// A row ties a keyword to the stored value, the text, the number that settings commands use and
// the picture. Keyword and text do not always match: TRANSPARENCY is shown with the rounded text
// and picture, PAGEBORDER with those of crop marks.
constexpr Option kEdgings[] = {
    {"NONE", Edging::None, text::NoEdging, 0, {}, Icons(icon::NoEdging)},
    {"SOLIDLINE", Edging::SolidLine, text::SolidEdging, 1, {}, Icons(icon::SolidEdging)},
    {"DASHLINE", Edging::DashedLine, text::DashedEdging, 2, {}, Icons(icon::DashedEdging)},
    {"DOTTEDLINE", Edging::DottedLine, text::DottedEdging, 3, {}, Icons(icon::DottedEdging)},
    {"DASHDOT", Edging::DashDot, text::DashDotEdging, 4, {}, Icons(icon::DashDotEdging)},
    {"DASHDOTDOT", Edging::DashDotDot, text::DashDotDotEdging, 5, {}, Icons(icon::DashDotDotEdging)},
    {"SHADESOLIDLINE", Edging::Shaded, text::ShadedEdging, 6, {}, Icons(icon::ShadedEdging)},
    {"TRANSPARENCY", Edging::Transparency, text::RoundedEdging, 7, {}, Icons(icon::RoundedEdging)},
    {"DOUBLELINE", Edging::DoubleLine, text::DoubleEdging, 8, {}, Icons(icon::DoubleEdging)},
    {"PAGEBORDER", Edging::PageBorder, text::CropMarkEdging, 9, {}, Icons(icon::CropMarkEdging)},
    {"CORNER", Edging::Corners, text::CornerEdging, 10, {}, Icons(icon::CornerEdging)},
};

using Place = Flags<AnnotationPlace>;
// The empty flag set: no corner and no Printed bit. It is the value of the NONE row, so a place
// can be compared with it to tell whether the text is switched off.
constexpr Place kNotPrinted{};

// The rows hold bare places without the Printed bit, so a stored place must lose that bit before
// it can match one. All five place boxes below share this table.
constexpr Option kPlaces[] = {
    {"NONE", kNotPrinted, text::NotPrinted, 0},
    {"UPPERLEFT", AnnotationPlace::UpperLeft, text::PlaceTopLeft, 1},
    {"UPPERCENTER", AnnotationPlace::UpperCenter, text::PlaceTopCentre, 2},
    {"UPPERRIGHT", AnnotationPlace::UpperRight, text::PlaceTopRight, 3},
    {"LOWERLEFT", AnnotationPlace::LowerLeft, text::PlaceBottomLeft, 4},
    {"LOWERCENTER", AnnotationPlace::LowerCenter, text::PlaceBottomCentre, 5},
    {"LOWERRIGHT", AnnotationPlace::LowerRight, text::PlaceBottomRight, 6},
};

/// What the record holds for a text that is not printed.
enum class WhenOff { KeepsPlace, HasNoPlace };

// Translates between the rows, which know only places, and a record that also carries a Printed
// bit. The box shows NONE for a text that is off, yet under KeepsPlace the record still remembers
// where the text last stood. LoadFromRecord and StoreToRecord have to stay mirror images of each
// other.
class PlaceBox final : public CmSvComboBox {
public:
    PlaceBox(const ItemSetup& setup, WhenOff whenOff) : CmSvComboBox(setup), whenOff_(whenOff) {}

    // Under KeepsPlace the Printed bit decides: UpperLeft without it selects NONE, UpperLeft with
    // it selects UPPERLEFT. Under HasNoPlace the bit is not consulted, and only an empty place
    // selects NONE.
    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        const Place stored = storedIn(record);
        const bool off = whenOff_ == WhenOff::KeepsPlace && !stored.has(AnnotationPlace::Printed);
        return SelectValue(off ? kNotPrinted : Unprinted(stored));
    }

    // Choosing LOWERRIGHT writes LowerRight with Printed. Choosing NONE over a stored UpperLeft
    // with Printed writes UpperLeft alone under KeepsPlace, and the empty set under HasNoPlace.
    void StoreToRecord(WorkingSettingsRecord& record) override {
        auto place = current().value.as<Place>();
        if (place != kNotPrinted) {
            place.Set(AnnotationPlace::Printed);
        } else if (whenOff_ == WhenOff::KeepsPlace) {
            // The old place is taken from the record itself, so this has to happen before the
            // write below replaces it.
            place = Unprinted(storedIn(record));
        }
        descriptor().binding.Write(context(), record, place);
    }

private:
    // Works on its own copy, so the caller's value keeps its Printed bit.
    static Place Unprinted(Place place) {
        place.Clear(AnnotationPlace::Printed);
        return place;
    }

    // Reads through the descriptor's binding, which lets one class serve fields in different parts
    // of the record.
    Place storedIn(const WorkingSettingsRecord& record) const {
        return descriptor().binding.Read(context(), record).as<Place>();
    }

    WhenOff whenOff_;
};

// A plain combo box is enough here, because None is an edging value of its own and no separate bit
// says whether the frame is printed.
constexpr ItemDescriptor CmSvCB_Edging{.kind = Kind<CmSvComboBox>,
                                       .key = "Layout$Edging",
                                       .id = SettingId::Edging,
                                       .control = control::Edging,
                                       .related = {control::EdgingLabel},
                                       .options = kEdgings,
                                       .look = kLargePictures,
                                       .binding = BIND_SETTING(layout.annotations.edging),
                                       .command = {.functions = {SdkFunctionId::Edging}, .defaultValue = Edging::None}};

// With KeepsPlace, switching the date off leaves its corner in the record. The default is the
// empty set, the same value as the NONE row.
constexpr ItemDescriptor CmSvCB_PrintDatePosition{
    .kind = Kind<PlaceBox, WhenOff::KeepsPlace>,
    .key = "Layout$PrintDatePosition",
    .id = SettingId::PrintDatePosition,
    .control = control::DatePlace,
    .related = {control::DatePlaceLabel},
    .options = kPlaces,
    .binding = BIND_SETTING(layout.annotations.datePlace),
    .command = {.functions = {SdkFunctionId::PrintDatePosition}, .defaultValue = kNotPrinted}};

constexpr ItemDescriptor CmSvCB_PrintUserPosition{
    .kind = Kind<PlaceBox, WhenOff::KeepsPlace>,
    .key = "Layout$PrintUserPosition",
    .id = SettingId::PrintUserPosition,
    .control = control::UserNamePlace,
    .related = {control::UserNamePlaceLabel},
    .options = kPlaces,
    .binding = BIND_SETTING(layout.annotations.userNamePlace),
    .command = {.functions = {SdkFunctionId::PrintUserPosition}, .defaultValue = kNotPrinted}};

constexpr ItemDescriptor CmSvCB_PrintPagePosition{
    .kind = Kind<PlaceBox, WhenOff::KeepsPlace>,
    .key = "Layout$PrintPagePosition",
    .id = SettingId::PrintPagePosition,
    .control = control::PageNumberPlace,
    .related = {control::PageNumberPlaceLabel},
    .options = kPlaces,
    .binding = BIND_SETTING(layout.annotations.pageNumberPlace),
    .command = {.functions = {SdkFunctionId::PrintPagePosition}, .defaultValue = kNotPrinted}};

// This place lies in the pdl part of the record and is emptied when the text is switched off, so
// the former corner is lost. The descriptor names no command functions and no default.
constexpr ItemDescriptor PCSvCB_PrintDocNamePosition{.kind = Kind<PlaceBox, WhenOff::HasNoPlace>,
                                                     .key = "Layout$PrintDocNamePosition",
                                                     .id = SettingId::PrintDocNamePosition,
                                                     .control = control::DocumentNamePlace,
                                                     .related = {control::DocumentNamePlaceLabel},
                                                     .options = kPlaces,
                                                     .binding = BIND_SETTING(pdl.layout.documentNamePlace)};

constexpr ItemDescriptor PCSvCB_PrintComNamePosition{.kind = Kind<PlaceBox, WhenOff::HasNoPlace>,
                                                     .key = "Layout$PrintComNamePosition",
                                                     .id = SettingId::PrintComputerNamePosition,
                                                     .control = control::ComputerNamePlace,
                                                     .related = {control::ComputerNamePlaceLabel},
                                                     .options = kPlaces,
                                                     .binding = BIND_SETTING(pdl.layout.computerNamePlace)};

// Bound to a single bit of a flags field that it shares with PCSvCK_PrintPgNoBackSide. The time
// has no place of its own, and choosing NONE for the date does not touch this bit.
constexpr ItemDescriptor PCSvCK_PrintTime{.kind = Kind<CmSvCheckBox>,
                                          .key = "Layout$PrintTime",
                                          .id = SettingId::PrintTime,
                                          .control = control::PrintTime,
                                          .binding = BIND_SETTING(pdl.layout.flags).Bits(PdlLayoutFlag::PrintTime)};

constexpr ItemDescriptor PCSvCK_PrintPgNoBackSide{
    .kind = Kind<CmSvCheckBox>,
    .key = "Layout$PrintPageNumberBackSide",
    .id = SettingId::PrintPageNumberBackSide,
    .control = control::PageNumberOnBackSide,
    .binding = BIND_SETTING(pdl.layout.flags).Bits(PdlLayoutFlag::PageNumberOnBackSide)};

// The buttons have no binding, so they hold no value in the record. Their initialisers are
// positional and depend on the member order of ItemDescriptor: kind, key, id, control.
constexpr ItemDescriptor CmSvPB_LayoutDefault{Kind<CmSvPushButton>, "Lyop$Default", SettingId::LayoutOptionsDefaults,
                                              control::RestoreDefaults};
constexpr ItemDescriptor CmSvPB_FormatSettings{Kind<CmSvPushButton>, "Lyop$FormatSettings",
                                               SettingId::FormatSettingsButton, control::FormatSettings};

}  // namespace

// The descriptors above are local to this file, so a new one reaches the dialog's group only by
// being added to this list.
void BuildLayoutOptionsGroup(CmSvGroup& group) {
    group.Add(CmSvCB_Edging, CmSvCB_PrintDatePosition, PCSvCK_PrintTime, CmSvCB_PrintUserPosition,
              CmSvCB_PrintPagePosition, PCSvCK_PrintPgNoBackSide, PCSvCB_PrintDocNamePosition,
              PCSvCB_PrintComNamePosition, CmSvPB_LayoutDefault, CmSvPB_FormatSettings);
}

}  // namespace velmo
