/*
 * Fills the colour matching page from the working settings record and stores it back: a method
 * list, a rendering list, a profile list and a gamma list. Opening builds the method rows, then
 * Refresh normalises the record and refills the lists from it. A user's change runs the other way:
 * OnCommand has StorePage copy the selections into the record, and only then lets OnMethodChanged
 * rewrite the flags that mark the new method. GetMatchingChoice reads those flags and states back
 * into a row, so a change to one side needs its match on the other. While filling_ is set,
 * OnCommand stores nothing.
 */
#include "UI/dialogs/quality/ColorMatchingProc2.h"

#include <algorithm>
#include <array>

#include "base/Text.h"
#include "context/PDLUserData.h"
#include "context/window/OptionLists.h"
#include "context/window/Scaling.h"
#include "device/ColorProfileSettings.h"
#include "device/ResourceLocale.h"
#include "ids/ColorMatching.h"
#include "ids/CommonChoices.h"
#include "ids/Locales.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "settings/quality/PCColorSettings.h"

namespace velmo {
namespace {

using Row = ColorMatchingProc2::Row;

// The values of the method rows.
constexpr uint32_t kByPrinter = 3;
constexpr uint32_t kByDriver = 4;
// Stored with matching on, like kByDriver. Where the host CMS feature is present,
// QualityFlag::DriverColorMatching tells the two apart: set for this one, clear for kByDriver.
constexpr uint32_t kByHost = 5;
constexpr uint32_t kNone = 6;
constexpr uint32_t kDeviceProfile = 7;
// This and kOffByPrinter both store matching as off in every object. DriverColorMatching separates
// them when the record is read back: clear means 9, set means 10.
constexpr uint32_t kOffByDriver = 9;
constexpr uint32_t kOffByPrinter = 10;
/// What the record stands for while the system leaves the matching to the driver; no row of the lists.
constexpr uint32_t kDriverIcm = 1;

// For another family, GetMatchingChoice can return just these two values while dmICMMethod is
// DMICMMETHOD_NONE, which is what storing either row writes.
const std::vector<Row> kOtherClassMethods = {{kByDriver, text::UseColorMatching}, {kNone, text::NoColorMatching}};
const std::vector<Row> kTrueCmsMethods = {{kByDriver, text::TrueCmsMatching}, {kDeviceProfile, text::TrueCmsStandard}};

// The values are those of MatchingKind and do not follow the order of display, so a row is found
// by its value and not by its position.
const std::array kTrueCmsKinds = {Row{4, text::TrueCmsGeneral}, Row{0, text::TrueCmsPerceptual},
                                  Row{1, text::ColorimetricMatching}, Row{2, text::VividPhotoMatching}};
const std::array kExternalKinds = {Row{0, text::PrinterPerceptual}, Row{2, text::PrinterSaturation},
                                   Row{1, text::PrinterColorimetric}, Row{3, text::PrinterAbsoluteColorimetric}};
// Value 4 stands here twice, for the plain general rendering and for its photo variant. The kind
// alone cannot tell them apart, so MatchingFlag::AlternativeGeneral records which of the two was
// chosen.
const std::array kDriverKinds = {Row{0, text::PerceptualMatching},   Row{4, text::GeneralMatching},
                                 Row{1, text::ColorimetricMatching}, Row{2, text::SaturationMatching},
                                 Row{5, text::VividPhotoMatching},   Row{4, text::GeneralMatchingPhoto}};
// The order is part of the stored format: StoreSection casts the selected index straight to Gamma,
// and FillGamma selects by the stored value. A row inserted or moved here would change what
// existing settings mean.
constexpr StringId kGammas[] = {text::Gamma10, text::Gamma14, text::Gamma18, text::Gamma22};

/// The profile whose file the device's own colour system takes in place of one of the system's.
constexpr wchar_t kStandardProfileName[] = L"sRGB";
constexpr char kStandardProfileFile[] = "None";

/// The built-in screen profiles, by id; the last is the standard one, of which there are two versions.
constexpr int16_t kMonitorProfiles[] = {-2, -3, -4};

/// In pixels at 96 dpi.
constexpr int kMethodRowHeight = 16;

/// A kind list shows no more of a custom profile's name.
constexpr size_t kShownNameLength = 63;

/// Whether the record's custom profile name is `entry` of the printer's list, as the record keeps it.
bool NamesCustomProfile(const PdlQualitySettings& quality, std::wstring_view entry) {
    // The entry goes through a field of the same type first, so a name that storing alters, for
    // instance by cutting it to the field's size, still matches itself.
    CustomProfileName kept{};
    SetFieldText(kept, entry);
    return FieldText(kept) == FieldText(quality.customProfileName);
}

// Perceptual (0) and general (4) share DMICM_CONTRAST. A kind without an intent, such as the vivid
// photo row's 5, gives 0, which is no DMICM value and tells StoreMatchingMethod to leave the
// stored intent as it is.
uint8_t MatchingIntentOf(MatchingKind kind) {
    switch (std::to_underlying(kind)) {
    case 0: return DMICM_CONTRAST;
    case 1: return DMICM_COLORIMETRIC;
    case 2: return DMICM_SATURATE;
    case 3: return DMICM_ABS_COLORIMETRIC;
    case 4: return DMICM_CONTRAST;
    default: return 0;
    }
}

// Objects that disagree fail this test for On and for Off alike, so callers must be ready for
// neither to hold.
bool AllStates(const ColorSettings& color, MatchingState state) {
    return std::ranges::all_of(color.objects, [state](const ObjectColor& object) { return object.matching == state; });
}

void SetAllKinds(ColorSettings& color, MatchingKind kind) {
    for (ObjectColor& object : color.objects) object.kind = kind;
}

}  // namespace

// --- What the device offers

/// The registry gives a device with its own colour system the page that has its controls; on another page, the
/// device's colour system has no controls to show in.
bool ColorMatchingProc2::trueCms() const {
    return context().has(FeatureId::TrueCms) && item(control::TrueCmsKind) != nullptr;
}

bool ColorMatchingProc2::external() const {
    return context().has(FeatureId::ExternalController);
}

bool ColorMatchingProc2::editable() const {
    return !context().userData().isReadOnly();
}

// While this is false the photo variant of the general rendering is left out of the list, and
// OnKindChanged clears AlternativeGeneral.
bool ColorMatchingProc2::alternateGeneralAvailable() const {
    if (trueCms() || external() || !device().isColor()) return false;
    return MatchesResourceString(context().core(), text::OverseasLocale);
}

// The page has one set of controls for all kinds of object, so one object has to stand for the
// rest when they are filled. StorePage later writes the same selections to all three.
size_t ColorMatchingProc2::shownObject() const {
    return trueCms() ? ColorSettings::kText : ColorSettings::kImages;
}

// The two page layouts carry different controls for the same job. Code that fills or reads the
// rendering list goes through here, and profileControl does the same for the profile list.
ControlId ColorMatchingProc2::kindControl() const {
    return trueCms() ? control::TrueCmsKind : control::MatchingKind;
}

ControlId ColorMatchingProc2::profileControl() const {
    return trueCms() ? control::TrueCmsProfile : control::MonitorProfile;
}

// Starts from dmICMMethod and refines the answer with flags and object states. For example, a PCL6
// class colour device without its own colour system or external controller, with DMICMMETHOD_NONE,
// the host CMS feature and matching on everywhere, gives kByHost (5) if DriverColorMatching is set
// and kByDriver (4) if it is clear.
uint32_t ColorMatchingProc2::GetMatchingChoice() const {
    const WorkingSettingsRecord& record = settings();
    const ColorSettings& color = record.color;
    uint32_t common = 0;
    // The result for DMICMMETHOD_DEVICE, 3, equals kByPrinter, so it selects that row where the
    // list has one. The results 1 and 2 belong to no row.
    switch (record.dm.dmICMMethod) {
    case DMICMMETHOD_DRIVER: common = kDriverIcm; break;
    case DMICMMETHOD_SYSTEM: common = 2; break;
    case DMICMMETHOD_DEVICE: common = 3; break;
    case DMICMMETHOD_NONE:
        common = color.objects[ColorSettings::kImages].matching == MatchingState::On ? kByDriver : kNone;
        break;
    default: break;
    }

    // Another family's list is the plain "match" and "do not match": the device's own methods, such as matching off
    // by the driver, have no row there, and choosing the first row for them would turn matching on at the next OK.
    if (!IsPcl6Class(context().productClass())) return common;
    const Flags<QualityFlag> flags = record.pdl.quality.flags;
    // Tested before dmICMMethod and the object states, because this method stores matching as off
    // and would otherwise read as one of the "off" rows.
    if (flags.has(QualityFlag::DeviceColorMatching)) return kDeviceProfile;
    // Under system or driver matching the flags below are not consulted. An unknown dmICMMethod
    // leaves here as 0, which matches no row.
    if (record.dm.dmICMMethod != DMICMMETHOD_NONE && record.dm.dmICMMethod != DMICMMETHOD_DEVICE) return common;
    // Objects hold matching off in this layout whichever row is chosen, so the device flag tested
    // above is all that separates its two rows.
    if (trueCms()) return kByDriver;

    const bool hostCms = context().has(FeatureId::HostCmsModel);
    if (external()) {
        // Without the host CMS feature there is no kByDriver row, so matching on always reads as
        // kByPrinter. With it, MatchingFlag::DriverMatching, which OnMethodChanged sets for
        // kByPrinter, decides.
        if (AllStates(color, MatchingState::On)) {
            const bool driver = record.pdl.quality.matchingFlags.has(MatchingFlag::DriverMatching);
            return hostCms && !driver ? kByDriver : kByPrinter;
        }
        return AllStates(color, MatchingState::Off) ? kNone : common;
    }
    // Has to come before the state tests: StoreSection stores matching as off for this method, and
    // with DriverColorMatching clear the record would read as kOffByDriver.
    if (flags.has(QualityFlag::PrinterDefaultMatching)) return kByPrinter;
    if (AllStates(color, MatchingState::On)) {
        return hostCms && !flags.has(QualityFlag::DriverColorMatching) ? kByDriver : kByHost;
    }
    if (AllStates(color, MatchingState::Off)) {
        return flags.has(QualityFlag::DriverColorMatching) ? kOffByPrinter : kOffByDriver;
    }
    // Objects that disagree end here, where dmICMMethod and, for DMICMMETHOD_NONE, the image
    // object alone give the answer.
    return common;
}

// --- Opening

void ColorMatchingProc2::OnInitDialog() {
    CmProc::OnInitDialog();
    customSupported_ = IsDeviceFeatureAvailable(device().productClass, device(), FeatureId::DownloadCustomProfile);
    if (customSupported_) customProfiles_ = ReadCustomProfileNames(context().printer());
    // Needs the names just read, and has to run before Refresh so that the lists are not filled
    // from a record that still names a missing profile.
    ForgetMissingCustomProfile();

    const bool hostCms = context().has(FeatureId::HostCmsModel);
    // Only a colour device has a list of methods, whatever the driver's family.
    if (!device().isColor()) {
        // An empty methods_ is the sign that there is no method to choose: Refresh, StorePage and
        // UpdateMethodControls all skip their method steps on it.
        methods_.clear();
    } else if (!IsPcl6Class(context().productClass())) {
        methods_ = kOtherClassMethods;
    } else if (trueCms()) {
        methods_ = kTrueCmsMethods;
    } else if (external()) {
        methods_ = {{kByPrinter, text::PrinterMatching}};
        if (hostCms) methods_.push_back({kByDriver, text::DriverMatching});
        methods_.insert(methods_.end(),
                        {{kNone, text::NoColorMatching}, {kDeviceProfile, text::DeviceProfileMatching}});
    } else {
        // The same value carries different texts: kByPrinter is PrinterMatching with an external
        // controller and PrinterDefault here, where PrinterMatching belongs to kByHost.
        // UpdateMethodControls therefore looks at the text as well as the value.
        methods_ = {{kByPrinter, text::PrinterDefault}, {kByHost, text::PrinterMatching}};
        if (hostCms) methods_.push_back({kByDriver, text::DriverMatching});
        methods_.insert(methods_.end(), {{kOffByDriver, text::MatchingOffByDriver},
                                         {kOffByPrinter, text::MatchingOffByPrinter},
                                         {kDeviceProfile, text::DeviceProfileMatching}});
    }
    // A list of fixed rows asks their height as it is made, before the page is there to answer.
    Send(control::MatchingMethod, LB_SETITEMHEIGHT, 0, methodRowHeight());
    Refresh();
}

int ColorMatchingProc2::methodRowHeight() const {
    return ScaleByScreenDpiY(context(), kMethodRowHeight);
}

bool ColorMatchingProc2::OnMeasureItem(MEASUREITEMSTRUCT& measure) {
    if (measure.CtlType != ODT_LISTBOX || static_cast<ControlId>(measure.CtlID) != control::MatchingMethod) {
        return CmProc::OnMeasureItem(measure);
    }
    measure.itemHeight = static_cast<UINT>(methodRowHeight());
    return true;
}

bool ColorMatchingProc2::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::MatchingMethod) return CmProc::OnDrawItem(control, draw);
    // Every method the device offers can be chosen, so each row is drawn as a usable one.
    const auto row = SendMessageW(draw.hwndItem, LB_GETITEMDATA, draw.itemID, 0);
    // An owner-drawn list without rows can ask for item -1, for which LB_GETITEMDATA returns
    // LB_ERR. The item data is an index into methods_, so it is checked against the current size
    // before the row is drawn.
    if (row == LB_ERR || static_cast<size_t>(row) >= methods_.size()) return false;
    return DrawSettingComboItem(context(), draw, {.usable = true});
}

/// A custom profile that the printer no longer holds is forgotten, and what used it takes the downloaded profile.
void ColorMatchingProc2::ForgetMissingCustomProfile() {
    // Without support customProfiles_ is not read, so every stored name would look missing and be
    // erased.
    if (!customSupported_) return;
    PdlQualitySettings& quality = settings().pdl.quality;
    const bool listed = std::ranges::any_of(
        customProfiles_, [&](const std::wstring& entry) { return NamesCustomProfile(quality, entry); });
    if (quality.customProfileName[0] == L'\0' || listed) return;
    ColorSettings& color = settings().color;
    const bool allCustom = std::ranges::all_of(
        color.objects, [](const ObjectColor& object) { return object.kind == MatchingKind::CustomProfile; });
    // The kind is replaced only if all objects use the custom profile. If one differs, the kinds
    // stay as they are and just the name is cleared.
    if (allCustom) SetAllKinds(color, MatchingKind::DownloadedProfile);
    std::ranges::fill(quality.customProfileName, L'\0');
}

void ColorMatchingProc2::Refresh() {
    // Comes first, because everything filled below is read from the record that this call may
    // change.
    NormalizeColorProfileSettings(device(), settings());
    // The old value is kept and put back at the end instead of plain false, so a refresh inside
    // another fill does not let commands through too early.
    const bool wasFilling = std::exchange(filling_, true);
    // The rows must exist before FillKinds, which stores indexes into kinds_ as the item data of
    // the combo box.
    BuildKinds();
    FillKinds();
    FillProfiles();
    FillGamma();

    const bool usable = SectionMatches() && editable();
    for (const ControlId control : trueCms() ? std::array{control::TrueCmsKind, control::TrueCmsProfile,
                                                          control::TrueCmsKindLabel, control::TrueCmsProfileLabel}
                                             : std::array{control::MatchingKind, control::MonitorProfile,
                                                          control::MatchingKindLabel, control::MonitorProfileLabel}) {
        Enable(control, usable);
    }
    if (!editable()) {
        for (const ControlId control : {control::Gamma, control::GammaLabel, control::RestoreDefaults}) {
            Enable(control, false);
        }
    }
    // Follows the enabling above on purpose: with an editable page FillMethodList ends in
    // UpdateMethodControls, which sets many of the same controls again from the chosen method and
    // so has the last word.
    if (!methods_.empty()) FillMethodList();
    SetChecked(control::ApplicationMatching, settings().graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
    if (!editable()) Enable(control::ApplicationMatching, false);
    filling_ = wasFilling;
}

bool ColorMatchingProc2::SectionMatches() const {
    if (!device().isColor()) return false;
    // The object's matching state says nothing here, since StoreSection always writes Off for a
    // device with its own colour system. The controls count as in use unless the device's standard
    // profile was chosen.
    if (trueCms()) return !settings().pdl.quality.flags.has(QualityFlag::DeviceColorMatching);
    return settings().color.objects[shownObject()].matching == MatchingState::On;
}

void ColorMatchingProc2::BuildKinds() {
    // Rebuilding makes any Row pointer obtained from selectedKind invalid, so such a pointer must
    // not be kept across a Refresh.
    kinds_.clear();
    BuildKindRows();
    // While the system leaves the matching to the driver, the vivid rendering is not offered.
    if (GetMatchingChoice() == kDriverIcm)
        std::erase_if(kinds_, [](const Row& row) { return row.text == text::VividPhotoMatching; });
}

void ColorMatchingProc2::BuildKindRows() {
    if (trueCms()) {
        const bool downloaded = customSupported_ && !RulesOutDeviceProfiles(device(), settings());
        if (downloaded)
            kinds_.push_back({std::to_underlying(MatchingKind::DownloadedProfile), text::DownloadedProfile});
        kinds_.insert(kinds_.end(), kTrueCmsKinds.begin(), kTrueCmsKinds.end());
        if (context().has(FeatureId::ChinaRed)) kinds_.push_back({100, text::TrueCmsSpecialRed});
        if (downloaded) {
            for (const std::wstring& name : customProfiles_) {
                // Every custom profile has the same kind value, so the name is what identifies the
                // row. A filled name also tells FillKinds to show it in place of a resource
                // string.
                kinds_.push_back({std::to_underlying(MatchingKind::CustomProfile), StringId{}, name});
            }
        }
        return;
    }
    if (external()) {
        kinds_.assign(kExternalKinds.begin(), kExternalKinds.end());
        return;
    }
    for (const Row& row : kDriverKinds) {
        if (row.text == text::GeneralMatchingPhoto && !alternateGeneralAvailable()) continue;
        kinds_.push_back(row);
    }
}

void ColorMatchingProc2::FillKinds() const {
    const ControlId combo = kindControl();
    // Pages without this control and devices without colour keep no rendering list, so there is
    // nothing to fill.
    if (item(combo) == nullptr || !device().isColor()) return;
    const ObjectColor& section = settings().color.objects[shownObject()];
    const uint32_t kind = std::to_underlying(section.kind);
    const bool alternate = settings().pdl.quality.matchingFlags.has(MatchingFlag::AlternativeGeneral);

    Send(combo, CB_RESETCONTENT);
    int chosen = -1;
    for (size_t index = 0; index < kinds_.size(); ++index) {
        const Row& row = kinds_[index];
        // Only the shown text is cut. The row keeps the full name, which is what StoreSection
        // writes to the record.
        const std::wstring text = row.name.empty() ? context().text(row.text) : row.name.substr(0, kShownNameLength);
        const auto at = Send(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        // The row's index travels as item data because a combo box may place a string elsewhere
        // than at the end. Reading back goes through this index, not the list position.
        Send(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(index));
        // The first match wins. The tests below turn down rows whose value matches but which mean
        // something else.
        if (chosen >= 0 || row.value != kind) continue;
        if (kind == std::to_underlying(MatchingKind::CustomProfile) &&
            !NamesCustomProfile(settings().pdl.quality, row.name)) {
            continue;
        }
        // With kind 4 stored and AlternativeGeneral set, the plain general row is passed over here
        // and the photo row is taken; with the flag clear it is the other way round.
        if (!external() && !trueCms() && kind == 4 && (row.text == text::GeneralMatchingPhoto) != alternate) continue;
        chosen = static_cast<int>(at);
    }
    // A kind without a row, for instance one just left out of the list, falls back to the first
    // row, and the next StorePage then stores that row's kind.
    Send(combo, CB_SETCURSEL, static_cast<WPARAM>(std::max(chosen, 0)));
}

/// The screen profiles, or with the device's own colour system the system's profiles; none for a device that
/// matches colours itself.
void ColorMatchingProc2::FillProfiles() const {
    const ControlId combo = profileControl();
    if (item(combo) == nullptr || external() || !device().isColor()) return;
    Send(combo, CB_RESETCONTENT);
    const ObjectColor& section = settings().color.objects[shownObject()];
    const auto add = [&](const std::wstring& text, LPARAM data) {
        const auto at = Send(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        Send(combo, CB_SETITEMDATA, static_cast<WPARAM>(at), data);
        return static_cast<int>(at);
    };

    if (!trueCms()) {
        // The standard profile has the id -1 in its old version and -5 in the new one.
        // StoreSection makes the same choice, and the two have to agree.
        const int16_t standard = context().has(FeatureId::OldSrgbProfile) ? -1 : -5;
        const int16_t stored = settings().pdl.quality.imageProfileId;
        int chosen = -1;
        // The general and vivid renderings work with the standard profile alone, so the other
        // screen profiles are not offered for them.
        const bool standardOnly = section.kind == MatchingKind::General || section.kind == MatchingKind::VividPhoto;
        if (!standardOnly) {
            for (const int16_t id : kMonitorProfiles) {
                // The name is dereferenced at once, so each id offered here must be one that
                // FindMonitorProfileName knows.
                const int at = add(std::wstring(*FindMonitorProfileName(id)), id);
                if (id == stored) chosen = at;
            }
        }
        const int standardAt = add(std::wstring(*FindMonitorProfileName(standard)), standard);
        // With -3 stored, a perceptual rendering selects that profile's row. A general rendering
        // offers no such row, so the standard profile is selected instead.
        Send(combo, CB_SETCURSEL, static_cast<WPARAM>(chosen >= 0 ? chosen : standardAt));
        return;
    }

    PCColorSettings* model = context().userData().colorSettings();
    const std::string_view storedFile = FieldText(section.profileFile);
    int chosen = -1;
    const auto offer = [&](const std::wstring& name, std::string_view file, LPARAM index) {
        const bool stored = EqualsIgnoringCase(AnsiToWide(file), AnsiToWide(storedFile));
        // A pseudo printer gets just the profile that is already stored, so the list shows the
        // setting without offering another.
        if (context().printer().isPseudo() && !stored) return;
        const int at = add(name, index);
        if (stored && chosen < 0) chosen = at;
    };
    if (model != nullptr) {
        const auto& profiles = model->profiles();
        for (size_t i = 0; i < profiles.size(); ++i)
            offer(profiles[i].description, profiles[i].fileName, static_cast<LPARAM>(i));
        // The standard profile has no entry in the model and takes the index one past its end:
        // with 12 profiles it gets 12. StoreSection recognises it by that index being out of
        // range.
        offer(kStandardProfileName, kStandardProfileFile, static_cast<LPARAM>(profiles.size()));
    }
    Send(combo, CB_SETCURSEL, static_cast<WPARAM>(std::max(chosen, 0)));
}

void ColorMatchingProc2::FillGamma() const {
    if (item(control::Gamma) == nullptr) return;
    Send(control::Gamma, CB_RESETCONTENT);
    for (const StringId gamma : kGammas) {
        const std::wstring text = context().text(gamma);
        Send(control::Gamma, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    Send(control::Gamma, CB_SETCURSEL, std::to_underlying(settings().color.objects[shownObject()].gamma));
}

void ColorMatchingProc2::FillMethodList() {
    uint32_t choice = GetMatchingChoice();
    // Choice 2, matching by the system, has no row. With manual colour the image object's state
    // picks the nearest one; otherwise the first row stays selected.
    if (settings().graphics.flags.has(GraphicsFlag::ManualColor) && choice == 2) {
        choice = settings().color.objects[ColorSettings::kImages].matching == MatchingState::On ? kByDriver : kNone;
    }
    Send(control::MatchingMethod, LB_RESETCONTENT);
    // Also the answer for any choice that has no row in this list, such as kDriverIcm.
    int chosen = 0;
    for (size_t index = 0; index < methods_.size(); ++index) {
        const std::wstring text = context().text(methods_[index].text);
        const auto at = Send(control::MatchingMethod, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        Send(control::MatchingMethod, LB_SETITEMDATA, static_cast<WPARAM>(at), static_cast<LPARAM>(index));
        if (methods_[index].value == choice) chosen = static_cast<int>(at);
    }
    Send(control::MatchingMethod, LB_SETCURSEL, static_cast<WPARAM>(chosen));
    if (editable()) {
        UpdateMethodControls();
    } else {
        Enable(control::MatchingMethod, false);
        Enable(control::MatchingMethodLabel, false);
    }
}

// Empty when nothing is selected or the list has no methods. An LB_ERR from LB_GETITEMDATA turns
// into a huge number when cast to size_t, so the range test rejects it too.
std::optional<uint32_t> ColorMatchingProc2::selectedMethod() const {
    const auto index = Send(control::MatchingMethod, LB_GETCURSEL);
    if (index == LB_ERR) return std::nullopt;
    const auto row = static_cast<size_t>(Send(control::MatchingMethod, LB_GETITEMDATA, static_cast<WPARAM>(index)));
    return row < methods_.size() ? std::optional(methods_[row].value) : std::nullopt;
}

// Points into kinds_, so the result holds only until the rows are built again. Null means no
// control, no selection or an index outside the rows.
const Row* ColorMatchingProc2::selectedKind() const {
    const ControlId combo = kindControl();
    const auto index = Send(combo, CB_GETCURSEL);
    if (item(combo) == nullptr || index == CB_ERR) return nullptr;
    const auto row = static_cast<size_t>(Send(combo, CB_GETITEMDATA, static_cast<WPARAM>(index)));
    return row < kinds_.size() ? &kinds_[row] : nullptr;
}

/// Which of the rendering, profile and gamma controls the chosen method uses.
void ColorMatchingProc2::UpdateMethodControls() const {
    if (!device().isColor() || methods_.empty()) return;
    // Makes sure a filled list has a selection, so the controls are not left in the state of an
    // earlier method.
    if (Send(control::MatchingMethod, LB_GETCURSEL) == LB_ERR) Send(control::MatchingMethod, LB_SETCURSEL, 0);
    const auto method = selectedMethod();
    if (!method) return;

    const auto enable = [this](std::initializer_list<ControlId> controls, bool on) {
        for (const ControlId control : controls) Enable(control, on);
    };
    const std::initializer_list<ControlId> kind = {control::MatchingKindLabel, control::MatchingKind};
    const std::initializer_list<ControlId> profile = {control::MonitorProfileLabel, control::MonitorProfile};
    const std::initializer_list<ControlId> gamma = {control::Gamma, control::GammaLabel};
    const std::initializer_list<ControlId> own = {control::TrueCmsKindLabel, control::TrueCmsKind,
                                                  control::TrueCmsProfileLabel, control::TrueCmsProfile};
    if (!editable()) {
        enable(kind, false);
        enable(profile, false);
        Enable(control::ApplicationMatching, false);
        return;
    }
    const bool pseudo = context().printer().isPseudo();
    // The value came from methods_ through selectedMethod, so the search finds a row and the
    // iterator can be dereferenced below.
    const auto row = std::ranges::find(methods_, *method, &Row::value);
    switch (*method) {
    case kByPrinter:
        enable(gamma, false);
        // The printer's default takes no rendering, while printer matching on an external
        // controller does. Neither of the two lets the user choose a screen profile.
        enable(kind, row->text != text::PrinterDefault);
        enable(profile, row->text != text::PrinterDefault && row->text != text::PrinterMatching && !pseudo);
        break;
    case kByDriver:
        enable(kind, true);
        enable(gamma, false);
        enable(profile, !pseudo);
        if (trueCms()) enable(own, true);
        break;
    case kByHost:
        enable(gamma, false);
        enable(profile, !pseudo);
        enable(kind, true);
        break;
    case kNone:
    case kOffByDriver:
    case kOffByPrinter:
        enable(kind, false);
        enable(profile, false);
        // Gamma is open for the methods that switch matching off; the other cases above and below
        // grey it.
        enable(gamma, true);
        break;
    case kDeviceProfile:
        enable(gamma, false);
        enable(kind, false);
        enable(profile, false);
        // The standard profile fixes both rendering and profile, so the device's own two lists are
        // closed along with the common ones. Choosing kByDriver opens them again.
        if (trueCms()) enable(own, false);
        break;
    default: break;
    }
}

// --- Storing

void ColorMatchingProc2::StoreSection(size_t object) const {
    // Called once per object with the same control selections. The object's own values go into its
    // section, while the flags, the custom profile name and the three profile ids belong to the
    // whole page and are simply written again each time.
    WorkingSettingsRecord& record = settings();
    ObjectColor& section = record.color.objects[object];
    PdlQualitySettings& quality = record.pdl.quality;
    const auto gammaIndex = Send(control::Gamma, CB_GETCURSEL);
    // A helper because the function leaves at three points and gamma has to be stored at each. A
    // missing control or selection keeps the stored gamma.
    const auto storeGamma = [&] {
        if (item(control::Gamma) != nullptr && gammaIndex != CB_ERR) section.gamma = static_cast<Gamma>(gammaIndex);
    };

    if (const auto method = selectedMethod()) {
        switch (*method) {
        // An external controller matches with the objects on. Elsewhere they are off and
        // PrinterDefaultMatching marks the method. GetMatchingChoice relies on this difference.
        case kByPrinter: section.matching = external() ? MatchingState::On : MatchingState::Off; break;
        case kByDriver:
            section.matching = context().has(FeatureId::HostCmsModel) || !IsPcl6Class(context().productClass())
                                   ? MatchingState::On
                                   : MatchingState::Off;
            break;
        case kByHost:
            section.matching = MatchingState::On;
            // The flag is only ever set here. Clearing it for other methods is left to
            // OnMethodChanged, which runs after the page is stored.
            quality.flags.Set(QualityFlag::DriverColorMatching);
            break;
        case kNone:
        case kDeviceProfile:
        case kOffByDriver:
        case kOffByPrinter: section.matching = MatchingState::Off; break;
        default: break;
        }
    }
    if (const Row* kind = selectedKind()) {
        section.kind = static_cast<MatchingKind>(kind->value & 0xFF);
        // The name is kept only together with the custom kind. Any other kind clears it, so a
        // stale name cannot outlive the choice.
        if (section.kind != MatchingKind::CustomProfile) {
            std::ranges::fill(quality.customProfileName, L'\0');
        } else if (customSupported_) {
            SetFieldText(quality.customProfileName, kind->name);
        }
    }
    // Overrides what the method wrote above, and must come before the test of section.matching
    // below.
    if (trueCms()) section.matching = MatchingState::Off;

    const ControlId profile = profileControl();
    if (item(profile) == nullptr) {
        storeGamma();
        return;
    }
    const auto profileIndex = Send(profile, CB_GETCURSEL);
    if (trueCms()) {
        PCColorSettings* model = context().userData().colorSettings();
        if (model != nullptr && profileIndex != CB_ERR) {
            const auto row = static_cast<size_t>(Send(profile, CB_GETITEMDATA, static_cast<WPARAM>(profileIndex)));
            const auto& profiles = model->profiles();
            // An index past the model's profiles means the standard profile. A failed
            // CB_GETITEMDATA also lands there, since -1 becomes a huge size_t.
            const std::string file = row < profiles.size() ? profiles[row].fileName : kStandardProfileFile;
            SetFieldText(section.profileFile, file);
        }
    }
    // A screen profile is stored only when matching is on and the driver works with one. Otherwise
    // the three ids keep their earlier values. The device's own colour system has already stored
    // its profile file above.
    if (external() || trueCms() || !device().isColor() || quality.flags.has(QualityFlag::PrinterDefaultMatching) ||
        section.matching != MatchingState::On) {
        storeGamma();
        return;
    }

    int16_t monitor = context().has(FeatureId::OldSrgbProfile) ? -1 : -5;
    if (profileIndex != CB_ERR) {
        // The item data holds a negative id such as -3, which the cast brings back unchanged. An
        // id without a file leaves profileFile as it was.
        monitor = static_cast<int16_t>(Send(profile, CB_GETITEMDATA, static_cast<WPARAM>(profileIndex)));
        if (const auto file = GetIccProfileFileName(monitor)) SetFieldText(section.profileFile, *file);
    }
    quality.imageProfileId = quality.graphicsProfileId = quality.textProfileId = monitor;
    storeGamma();
}

void ColorMatchingProc2::StoreMatchingMethod() const {
    DEVMODEW& dm = settings().dm;
    if (const auto method = selectedMethod()) {
        switch (*method) {
        case kByPrinter:
            dm.dmICMMethod = settings().graphics.flags.has(GraphicsFlag::ApplicationColorMatching) ? DMICMMETHOD_NONE
                                                                                                   : DMICMMETHOD_DEVICE;
            break;
        // Every other method is told by flags and object states rather than by dmICMMethod. As a
        // result, a record under system or driver matching loses that setting once the page is
        // stored with such a row selected.
        default: dm.dmICMMethod = DMICMMETHOD_NONE; break;
        }
    }
    // The intent follows the image object's kind: 2, for example, gives DMICM_SATURATE. A result
    // of 0 keeps the stored intent.
    if (const uint8_t intent = MatchingIntentOf(settings().color.objects[ColorSettings::kImages].kind); intent != 0) {
        dm.dmICMIntent = intent;
    }
}

void ColorMatchingProc2::StorePage() {
    if (device().isColor()) {
        for (const size_t object : {ColorSettings::kImages, ColorSettings::kGraphics, ColorSettings::kText}) {
            StoreSection(object);
        }
    } else if (const auto gamma = Send(control::Gamma, CB_GETCURSEL); item(control::Gamma) && gamma != CB_ERR) {
        // Without colour there is no matching to store, so gamma is the one object value taken
        // from the page, and all objects share it.
        for (ObjectColor& object : settings().color.objects) object.gamma = static_cast<Gamma>(gamma);
    }
    if (!methods_.empty()) {
        // Must follow the sections, because the intent is derived from the image kind that
        // StoreSection has just written.
        StoreMatchingMethod();
        UpdateMethodControls();
    }
    if (item(control::ApplicationMatching) != nullptr && editable()) {
        settings().graphics.flags.Assign(GraphicsFlag::ApplicationColorMatching,
                                         IsChecked(control::ApplicationMatching));
    }
}

// --- Commands

bool ColorMatchingProc2::OnCommand(const Command& command) {
    bool handled = CmProc::OnCommand(command);
    // Filling the lists can raise notifications of its own. Storing then would copy half-filled
    // lists over the record.
    if (filling_) return handled;

    const bool methodChanged = command.is(control::MatchingMethod, LBN_SELCHANGE);
    if (command.is(control::RestoreDefaults, BN_CLICKED)) {
        OnDefaults();
        handled = true;
    } else if (methodChanged) {
        UpdateMethodControls();
        handled = true;
    } else if (command.is(kindControl(), CBN_SELCHANGE)) {
        OnKindChanged();
        handled = true;
    } else if (command.code == CBN_SELCHANGE || command.is(control::ApplicationMatching, BN_CLICKED)) {
        // Any other combo box, such as the profile or gamma list, needs no step of its own but
        // still has to reach StorePage below.
        handled = true;
    }
    if (!handled) return false;

    // The record is stored before OnMethodChanged, so the marks that it sets are not overwritten
    // by this pass. After a reset to defaults it reads back the lists that Refresh has just
    // filled.
    StorePage();
    WorkingSettingsRecord& record = settings();
    if (command.is(control::MonitorProfile, CBN_SELCHANGE)) {
        record.pdl.pcl6.imageMatchingKind = record.color.objects[ColorSettings::kImages].kind;
    }
    if (methodChanged) {
        if (const auto method = selectedMethod()) OnMethodChanged(*method);
    }
    return true;
}

void ColorMatchingProc2::OnMethodChanged(uint32_t method) {
    WorkingSettingsRecord& record = settings();
    PdlQualitySettings& quality = record.pdl.quality;
    record.pdl.pcl6.imageMatchingKind = record.color.objects[ColorSettings::kImages].kind;
    // All marks go first, so that just those of the new method remain. This also drops the
    // DriverColorMatching that StoreSection set moments ago for kByHost, which is why that case
    // sets it again.
    quality.flags.Clear(
        {QualityFlag::PrinterDefaultMatching, QualityFlag::DriverColorMatching, QualityFlag::DeviceColorMatching});
    quality.matchingFlags.Clear(MatchingFlag::DriverMatching);

    switch (method) {
    case kByPrinter:
        if (external()) {
            SetAllKinds(record.color, MatchingKind::Perceptual);
            // The list shows the kind now written, or storing the page again would take back the one shown before.
            FillKinds();
            // With an external controller and the host CMS feature, this flag is what makes the
            // record read back as kByPrinter and not as kByDriver.
            quality.matchingFlags.Set(MatchingFlag::DriverMatching);
        } else if (context().has(FeatureId::Pcl6DeviceColorMatching)) {
            quality.flags.Set(QualityFlag::PrinterDefaultMatching);
        }
        break;
    case kByDriver:
        if (!trueCms()) {
            // GetMatchingChoice recognises this method only if all objects are on, so every one is
            // set, even where StoreSection left it off.
            for (ObjectColor& object : record.color.objects) object.matching = MatchingState::On;
        }
        break;
    case kByHost:
        if (!external()) quality.matchingFlags.Set(MatchingFlag::DriverMatching);
        quality.flags.Set(QualityFlag::DriverColorMatching);
        break;
    case kDeviceProfile:
        quality.flags.Set(QualityFlag::DeviceColorMatching);
        if (trueCms()) {
            const auto standard = Send(control::TrueCmsProfile, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(kStandardProfileName));
            // StorePage has already run with the earlier profile, so the new selection is stored
            // by hand into the text object, the one this layout shows. If the standard profile is
            // not listed, the first row is taken.
            Send(control::TrueCmsProfile, CB_SETCURSEL, standard == CB_ERR ? 0 : static_cast<WPARAM>(standard));
            StoreSection(ColorSettings::kText);
            // With this conflict check the standard colours take the general rendering, not a downloaded profile.
            if (context().has(FeatureId::NewColorMatchingConflict) && UsesDeviceProfile(record.color)) {
                SelectGeneralKind();
            }
        }
        break;
    case kOffByPrinter:
        // The objects already hold matching as off. This flag makes the record read back as
        // kOffByPrinter (10) instead of kOffByDriver (9).
        quality.flags.Set(QualityFlag::DriverColorMatching);
        quality.matchingFlags.Set(MatchingFlag::DriverMatching);
        break;
    // kNone and kOffByDriver need no mark: the cleared flags together with matching off are what
    // identify them.
    default: break;
    }
}

/// Chooses the first general rendering of the kind list, for every kind of object; without one nothing changes.
void ColorMatchingProc2::SelectGeneralKind() {
    const ControlId combo = kindControl();
    // A failed count is -1, so the loop does not run and nothing changes.
    const auto count = Send(combo, CB_GETCOUNT);
    for (LRESULT index = 0; index < count; ++index) {
        const auto row = static_cast<size_t>(Send(combo, CB_GETITEMDATA, static_cast<WPARAM>(index)));
        if (row >= kinds_.size() || kinds_[row].value != std::to_underlying(MatchingKind::General)) continue;
        // List and record change together, because the next StorePage copies the list's selection
        // back into every object.
        Send(combo, CB_SETCURSEL, static_cast<WPARAM>(index));
        SetAllKinds(settings().color, MatchingKind::General);
        return;
    }
}

void ColorMatchingProc2::OnKindChanged() {
    const Row* kind = selectedKind();
    // Set from the row's text, since both general rows carry the value 4 and the stored kind alone
    // would lose the choice.
    settings().pdl.quality.matchingFlags.Assign(
        MatchingFlag::AlternativeGeneral,
        alternateGeneralAvailable() && kind != nullptr && kind->text == text::GeneralMatchingPhoto);
    // The kind has to be in the record before FillProfiles runs, as it decides which profiles are
    // offered. The StorePage that follows in OnCommand then stores the profile selected in the
    // refilled list.
    StoreSection(shownObject());
    const bool wasFilling = std::exchange(filling_, true);
    FillProfiles();
    filling_ = wasFilling;
}

/// The matching of the default settings; the colour adjustment and what it applies to stay.
void ColorMatchingProc2::OnDefaults() {
    WorkingSettingsRecord& record = settings();
    const WorkingSettingsRecord& defaults = context().defaultSettings();
    // A device without colour keeps its matching method and intent; the values below are reset for
    // it as well.
    if (device().isColor()) {
        record.dm.dmICMMethod = defaults.dm.dmICMMethod;
        record.dm.dmICMIntent = defaults.dm.dmICMIntent;
    }
    record.graphics.flags.Assign(GraphicsFlag::ApplicationColorMatching,
                                 defaults.graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
    for (size_t i = 0; i < record.color.objects.size(); ++i) {
        ObjectColor& object = record.color.objects[i];
        const ObjectColor& standard = defaults.color.objects[i];
        object.matching = standard.matching;
        object.kind = standard.kind;
        object.gamma = standard.gamma;
        std::ranges::copy(standard.profileFile, object.profileFile);
    }
    // Comes after the loop because it replaces the gamma just copied from the defaults.
    const auto objective = record.quality.baseObjective();
    if (!device().isColor() && (std::to_underlying(objective) == 6 || std::to_underlying(objective) == 24)) {
        for (ObjectColor& object : record.color.objects) object.gamma = Gamma::Level10;
    }

    PdlQualitySettings& quality = record.pdl.quality;
    const PdlQualitySettings& standard = defaults.pdl.quality;
    quality.matchingFlags = standard.matchingFlags;
    // Copied one by one, so that the other quality flags, which this page does not own, keep their
    // values. The matching flags are taken over whole.
    for (const QualityFlag flag :
         {QualityFlag::PrinterDefaultMatching, QualityFlag::DriverColorMatching, QualityFlag::DeviceColorMatching}) {
        quality.flags.Assign(flag, standard.flags.has(flag));
    }
    quality.imageProfileId = standard.imageProfileId;
    quality.graphicsProfileId = standard.graphicsProfileId;
    quality.textProfileId = standard.textProfileId;
    if (customSupported_) std::ranges::copy(standard.customProfileName, quality.customProfileName);
    // The lists must show the defaults before returning, or the StorePage in OnCommand would write
    // the old selections back over them.
    Refresh();
}

// --- The sheet

/// The matching is the second page of the colour adjustment, and a caller's list names them together.
void ColorMatchingProc2::DisableLockedControls() {
    DisableLockedControlsNamedBy(UiFunctionId::ColorAdjustment);
}

void ColorMatchingProc2::OnSetActive() {
    CmProc::OnSetActive();
    // With this conflict check the adjustment page may have changed what can be matched.
    if (context().has(FeatureId::NewColorMatchingConflict) && trueCms()) Refresh();
}

void ColorMatchingProc2::OnApply() {
    // Stores before the base class applies, so the page's last selections are in the record by
    // then.
    StorePage();
    // With the device's own colour system the pointer stays null, and the assignment below clears
    // AlternativeGeneral.
    const Row* kind = trueCms() ? nullptr : selectedKind();
    settings().pdl.quality.matchingFlags.Assign(MatchingFlag::AlternativeGeneral,
                                                kind != nullptr && kind->text == text::GeneralMatchingPhoto);
    CmProc::OnApply();
}

}  // namespace velmo
