/*
 * Decides which members a context's root object gets and makes them. The entry's kind and sub-kind
 * select a row of a table; the row gives a set of needs and, for entries that work with setting
 * items, the audience of the rule engine. CreateRootObject runs the common initialisation, makes
 * the members in a fixed order, then starts the rule engine, and builds the customized control
 * lists last. A context without a row gets a page style and its device info and nothing more.
 */
#include "entry/RootObject.h"

#include <algorithm>
#include <optional>

#include "UI/viewsettings/ViewSettings.h"
#include "base/Flags.h"
#include "context/DriverContext.h"
#include "context/PCPdlData.h"
#include "context/messages/PCMessage.h"
#include "core/paper/CmCustomPaper.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devinfo/Account.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/PCConfiguration.h"
#include "printticket/PCLPrintTicket.h"
#include "settings/favourites/Profile.h"
#include "settings/fonts/PCFont.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/overlays/Overlay.h"
#include "settings/quality/Objective.h"
#include "settings/quality/PCColorSettings.h"
#include "settings/watermarks/PCWaterMark.h"

namespace velmo {
namespace {

/// The members that only some entries have.
enum class Need : uint32_t {
    // Each need is one bit of its own, so that sets can be joined with | and tested one by one. A
    // new need takes a free bit, and a line in CreateMembers, without which it has no effect.
    Messages = 0x1,
    Report = 0x2,
    Favourites = 0x4,
    Watermarks = 0x8,
    Objectives = 0x10,
    ColorSettings = 0x20,
    Fonts = 0x40,
    Configuration = 0x80,
    CustomPaper = 0x100,
    PdlData = 0x200,
    Overlays = 0x400,
    Account = 0x800,
    PrintTicket = 0x2000,
};
using Needs = Flags<Need>;

constexpr Needs kForEvents{Need::Favourites, Need::Objectives, Need::Configuration, Need::PdlData};
constexpr Needs kForCommands{Need::Messages,      Need::Watermarks, Need::Objectives,
                             Need::Configuration, Need::PdlData,    Need::Account};
// This comes to every need except PrintTicket, which the print-ticket rows add to kForCommands
// themselves.
constexpr Needs kForWindows = kForCommands | Needs{Need::Report, Need::Favourites,  Need::ColorSettings,
                                                   Need::Fonts,  Need::CustomPaper, Need::Overlays};

// One row of the table. The kind must match; the sub-kind narrows the row where it is given.
struct EntrySetUp {
    EntryKind kind;
    /// Empty for every sub-kind that no earlier row names.
    std::optional<EntrySubKind> subKind;
    Needs needs;
    /// Empty for an entry that needs no setting items and no rules.
    std::optional<Audience> items;
};

/// An entry without a row only passes settings through, and is kept as cheap as can be.
constexpr EntrySetUp kEntrySetUps[] = {
    {EntryKind::DocumentSheets, EntrySubKind::DocumentSheetsInitialise, kForWindows, Audience::Dialogs},
    {EntryKind::DeviceSheets, EntrySubKind::DeviceSheetsInitialise, kForWindows, Audience::Dialogs},
    {EntryKind::PrinterEvent, EntrySubKind::AddConnection, kForEvents, Audience::Dialogs},
    {EntryKind::PrinterEvent, EntrySubKind::PrinterInitialise, kForEvents, Audience::Dialogs},
    {EntryKind::PrinterEvent, {}, kForEvents},
    {EntryKind::DocumentEvent, EntrySubKind::StartDocument, kForWindows},
    {EntryKind::CallerSheets, {}, kForWindows, Audience::Dialogs},
    {EntryKind::DeviceMode, EntrySubKind::SettingsCommands, kForCommands, Audience::WithoutDialogs},
    {EntryKind::DeviceMode, {}, kForCommands},
    {EntryKind::PrintTicket, EntrySubKind::SettingsCommands, kForCommands | Need::PrintTicket,
     Audience::WithoutDialogs},
    {EntryKind::PrintTicket, {}, kForCommands | Need::PrintTicket},
    {EntryKind::PinPoint, EntrySubKind::PinPointSettingsSheet, kForWindows, Audience::Dialogs},
    {EntryKind::PinPoint, EntrySubKind::PinPointWatermarks, kForWindows, Audience::Dialogs},
    {EntryKind::PinPoint, {}, kForWindows},
};

// The first row that fits wins, so a row with a sub-kind must stand before the open row of its
// kind. DeviceMode with SettingsCommands stops at its own row and gets an audience; with another
// sub-kind it passes on to the open row, which has none. DocumentEvent has no open row, so a
// sub-kind other than StartDocument yields null.
const EntrySetUp* FindSetUp(const DriverContext& context) {
    const auto* found = std::ranges::find_if(kEntrySetUps, [&context](const EntrySetUp& row) {
        return row.kind == context.kind() && (!row.subKind || row.subKind == context.subKind());
    });
    return found == std::end(kEntrySetUps) ? nullptr : found;
}

/// A member may use those that are made before it.
void CreateMembers(DriverContext& context, RootMembers& members, Needs needs) {
    if (needs.has(Need::PrintTicket)) members.printTicket.Emplace(context);
    if (needs.has(Need::Messages)) members.messages.Emplace(context);
    if (needs.has(Need::Report)) members.report.Emplace(context);
    if (needs.has(Need::Configuration)) members.configuration.Emplace(context);
    if (needs.has(Need::Objectives)) members.objectives.Emplace(context);
    if (needs.has(Need::Favourites)) members.favourites.Emplace(context);
    if (needs.has(Need::Watermarks)) members.watermarks.Emplace(context);
    if (needs.has(Need::ColorSettings)) members.colorSettings.Emplace(context);
    if (needs.has(Need::Fonts)) members.fonts.Emplace(context);
    if (needs.has(Need::PdlData)) members.pdlData.Emplace(context);
    if (needs.has(Need::CustomPaper)) members.customPaper.Emplace(context.core());
    if (needs.has(Need::Overlays)) members.overlays.Emplace(context);
    if (needs.has(Need::Account)) members.account.Emplace(context);
    // These two do not depend on the needs: an entry with a row has them in any case.
    members.deviceTypeProfile.Emplace(context);
    members.deviceInfo.Emplace(context);
}

}  // namespace

void CreateRootObject(DriverContext& context) {
    PDLUserData& root = context.userData();
    // Set before the table is searched, so that a context without a row has it too.
    root.SetPageStyle(1);
    const EntrySetUp* setUp = FindSetUp(context);
    if (setUp == nullptr) {
        // The one member that costs nothing until it is asked, and that any entry may come to ask.
        root.members().deviceInfo.Emplace(context);
        return;
    }

    root.InitializeCommon();
    CreateMembers(context, root.members(), setUp->needs);
    // The rule engine comes after the members, so that they exist when its controls are built.
    // Rows without an audience skip it, yet still build the customized lists below.
    if (setUp->items) root.members().conflict.Emplace(context, *setUp->items, ConflictMode::Win2k).BuildControls();
    root.BuildCustomizedControlLists();
}

}  // namespace velmo
