/*
 * Holds what the pages, items and commands of one context share, and decides which settings they
 * edit. Setup reads the environment and permissions once, then turns the id lists into control
 * lists. Settings and options come from the core unless a copy has been swapped in. Some answers
 * are worked out on first request and kept, while teardown follows a fixed order because the
 * shared objects call each other.
 */
#include "context/PDLUserData.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "context/DriverContext.h"
#include "device/hooks/Addins.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/Entry.h"

namespace velmo {
namespace {

constexpr uint32_t kUsMeasurementSystem = 1;

// The offered list keeps this order.
constexpr PaperCode kBookletPapers[] = {PaperCode::A4, PaperCode::A3,      PaperCode::Letter,
                                        PaperCode::B4, PaperCode::Tabloid, PaperCode::Size11x17};

bool UsesInches(const DriverContext& context) {
    if (context.core().UsesLanguageResourceModule()) return context.core().LocaleUsesInches();
    return LoadAt<uint32_t>(context.resources().GetResourceData(rcdata::MeasurementSystem)) == kUsMeasurementSystem;
}

LayoutMode LayoutModeOf(const JobSettings& job) {
    // The united layout wins when both flags are set.
    if (job.flags.has(JobFlag::DyrkUnitedLayout)) return LayoutMode::UnitedLayout;
    return job.flags.has(JobFlag::DyrkSeparateLayouts) ? LayoutMode::SeparateLayouts : LayoutMode::Normal;
}

}  // namespace

void PDLUserData::InitializeCommon() {
    usesInches_ = UsesInches(context_);
    layoutMode_ = LayoutModeOf(settings().job);
    currentWording_ = true;
    screenDpi_ = GetDpiPercent(WindowDc().get());
    hasDeviceBooklet_ = context_.core().hooks().HasDeviceBooklet(context_.core());
    driverLocale_ = context_.services().GetDriverLocale();

    // The administrator's policy does not bind the sheet on which it is set.
    if (!context_.hasPermission()) {
        // The missing right is tested first, so it outranks the stored policy, on the device sheet
        // too. With the right, that sheet keeps the initial `Full`.
        permissionLevel_ = PermissionLevel::NoPermission;
    } else if (context_.sheetMode() != SheetMode::Device) {
        permissionLevel_ = ReadPermissionLevel();
    }
}

// This cannot happen in the constructor: the context creates this object before its own
// constructor body fills the id lists.
void PDLUserData::BuildCustomizedControlLists() {
    lockedControls_ = BuildCustomizedControlList0(context_);
    hiddenControls_ = BuildCustomizedControlList1(context_);
}

void PDLUserData::DestroyMembers() {
    help_.CloseHtmlHelp();

    // An object goes before those that it calls.
    members_.conflict.reset();
    members_.printTicket.reset();
    members_.deviceTypeProfile.reset();
    members_.report.reset();
    members_.favourites.reset();
    members_.objectives.reset();
    members_.colorSettings.reset();
    members_.pdlData.reset();
    members_.messages.reset();
    members_.watermarks.reset();
    members_.fonts.reset();
    members_.configuration.reset();
    members_.deviceInfo.reset();
    members_.customPaper.reset();
    members_.overlays.reset();
    members_.account.reset();
    // The work blocks go last, so the objects above can still use them while they are destroyed.
    workBlocks_.clear();
}

WorkingSettingsRecord& PDLUserData::settings() const {
    return editedRecord_ != nullptr ? *editedRecord_ : context_.services().workingRecord();
}

DeviceOptionBlock& PDLUserData::deviceOptions() const {
    return editedOptions_ != nullptr ? *editedOptions_ : context_.services().deviceOptions();
}

// The record is not owned and must live until it is replaced. A dialog hands the returned pointer
// back when it closes; nested dialogs must do so in reverse order. The outermost one gets null,
// and handing that back restores the core's record.
WorkingSettingsRecord* PDLUserData::SetWorkingRecord(WorkingSettingsRecord* record) {
    return std::exchange(editedRecord_, record);
}

DeviceOptionBlock* PDLUserData::SetUserOptionBlock(DeviceOptionBlock* block) {
    return std::exchange(editedOptions_, block);
}

PermissionLevel PDLUserData::ReadPermissionLevel() const {
    const Printer& printer = context_.printer();
    // Only a stored 0 restricts, and a 0 for selecting settles the answer whatever the editing
    // value says.
    if (printer.GetPrinterDataDword(printer_value::kPermitSelect) == 0U) return PermissionLevel::Locked;
    if (printer.GetPrinterDataDword(printer_value::kPermitEdit) == 0U) return PermissionLevel::SelectOnly;
    return PermissionLevel::Full;
}

bool PDLUserData::WritePermissionLevel(PermissionLevel level) const {
    const Printer& printer = context_.printer();
    const bool mayEdit = level == PermissionLevel::Full;
    const bool maySelect = mayEdit || level == PermissionLevel::SelectOnly;
    // Full is stored as 1 and 1, `SelectOnly` as 1 and 0, `Locked` as 0 and 0. `NoPermission` is
    // also stored as 0 and 0, so it reads back as `Locked`. If the first write fails the second is
    // not tried; if the second fails, the first stays in place.
    return printer.SetPrinterDataDword(printer_value::kPermitSelect, maySelect) &&
           printer.SetPrinterDataDword(printer_value::kPermitEdit, mayEdit);
}

AddinFlags PDLUserData::GetAddinFlags() {
    // Tested ahead of the cache, so a pseudo handle neither looks for add-ins nor fills
    // `addinFlags_`.
    if (context_.printer().isPseudo()) return {};
    if (!addinFlags_) {
        constexpr AddinLanguage kShown = AddinLanguage::ResourcesFirst;
        addinFlags_ = {.accessManagement = IsQmvAddinInUse(context_.core(), kShown),
                       .encryptedSecuredPrint = IsEncryptedSecuredPrintAddinInUse(context_.core(), kShown)};
    }
    return *addinFlags_;
}

std::span<const PaperCode> PDLUserData::BuildBookletPaperList() {
    // The optional tells a list not yet built from an empty one, so a device with no suitable
    // paper is not searched again. The span points into the stored vector and is invalid after
    // `ForgetBookletPaperList`, which callers need after a change of device options or page
    // description language.
    if (!bookletPapers_) {
        const DeviceRecord& device = context_.device();
        const auto suits = [&](PaperCode code) {
            return IsPaperSizeFlagSet(device, code, PaperSizeFlag::On) &&
                   IsBookletPaperSizeAllowed(device, code, deviceOptions().spoolMode(), settings().pdl);
        };
        std::ranges::copy_if(kBookletPapers, std::back_inserter(bookletPapers_.emplace()), suits);
    }
    return *bookletPapers_;
}

}  // namespace velmo
