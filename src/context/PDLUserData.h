#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "context/CustomizationIdList.h"
#include "context/Member.h"
#include "context/utility/CmUtility.h"
#include "context/window/HtmlHelpWindow.h"
#include "context/window/Scaling.h"
#include "core/PaperIds.h"

namespace velmo {

class Account;
class CmCustomPaper;
class DeviceInfoCache;
class DeviceOptionBlock;
class DriverContext;
class Objective;
class Overlay;
class P6DeviceTypeProfile;
class PCColorSettings;
class PCConfiguration;
class PCFont;
class PCLPrintTicket;
class PCMessage;
class PCWaterMark;
class PDLSvConflict;
class Profile;
class ViewSettings;
struct PCPdlData;
struct WorkingSettingsRecord;

/// What the user may do with the settings.
enum class PermissionLevel : uint32_t {
    Full = 0,
    /// The administrator allows no change at all.
    Locked = 1,
    /// The administrator allows choosing a favourite, but not editing it.
    SelectOnly = 2,
    /// The caller has no right to change the printer's settings.
    NoPermission = 3,
};

/// How the job-operation program lays out the documents of the job that is being edited.
enum class LayoutMode : uint32_t { Normal = 0, UnitedLayout = 1, SeparateLayouts = 2 };

/// Which of the two security add-ins the printer uses.
struct AddinFlags {
    bool accessManagement = false;
    bool encryptedSecuredPrint = false;
};

/// The objects of the higher layers that a context shares. Which of them exist depends on the kind of entry.
struct RootMembers {
    Member<Account> account;
    Member<Overlay> overlays;
    Member<CmCustomPaper> customPaper;
    Member<DeviceInfoCache> deviceInfo;
    Member<PCConfiguration> configuration;
    Member<PCFont> fonts;
    Member<PCWaterMark> watermarks;
    Member<PCMessage> messages;
    Member<PCPdlData> pdlData;
    Member<PCColorSettings> colorSettings;
    Member<Objective> objectives;
    Member<Profile> favourites;
    Member<ViewSettings> report;
    Member<P6DeviceTypeProfile> deviceTypeProfile;
    Member<PCLPrintTicket> printTicket;
    Member<PDLSvConflict> conflict;
};

/// The root object of a driver context, through which pages, setting items and settings commands find what they share.
class PDLUserData {
public:
    explicit PDLUserData(DriverContext& context) : context_(context), utility_(context) {}
    PDLUserData(const PDLUserData&) = delete;
    PDLUserData& operator=(const PDLUserData&) = delete;

    // Setting up, which is the entry layer's work

    /// Reads the unit, the permissions, the layout mode, the screen's resolution and the driver's language.
    void InitializeCommon();

    /// Turns the context's id lists into the lists of controls.
    void BuildCustomizedControlLists();

    RootMembers& members() { return members_; }

    /// Closes the help window, ends the rule engine and destroys the shared objects.
    void DestroyMembers();

    // What is being edited. `DriverContext` has the short forms.

    WorkingSettingsRecord& settings() const;
    DeviceOptionBlock& deviceOptions() const;

    /// Puts a copy in the place of what is being edited and returns the one before. Null stands for the core's own.
    WorkingSettingsRecord* SetWorkingRecord(WorkingSettingsRecord* record);
    DeviceOptionBlock* SetUserOptionBlock(DeviceOptionBlock* block);

    // As found when the context was made

    /// True when lengths are shown in inches rather than millimetres.
    bool usesInches() const { return usesInches_; }
    LayoutMode layoutMode() const { return layoutMode_; }

    /// True once set up: the pages name some settings in their current words. Before that, and where a caller
    /// clears it, they keep the words of the first devices, such as slip sheets for the interleaf sheets.
    bool usesCurrentWording() const { return currentWording_; }
    void SetCurrentWording(bool current) { currentWording_ = current; }
    DpiPercent screenDpi() const { return screenDpi_; }

    /// True when the device, rather than the driver, lays out the pages of a booklet.
    bool hasDeviceBooklet() const { return hasDeviceBooklet_; }

    PermissionLevel permissionLevel() const { return permissionLevel_; }
    bool isReadOnly() const { return permissionLevel_ != PermissionLevel::Full; }
    void SetPermissionLevel(PermissionLevel level) { permissionLevel_ = level; }

    /// The administrator's policy, in the printer's data. A printer without one permits everything.
    PermissionLevel ReadPermissionLevel() const;
    bool WritePermissionLevel(PermissionLevel level) const;

    /// The language chosen for the printer, 0 to follow Windows. Setting it here does not store it.
    uint32_t driverLocale() const { return driverLocale_; }
    void SetDriverLocale(uint32_t language) { driverLocale_ = language; }

    /// Nonzero when the wizards of the PostScript classes start only from the standard settings, once the user agrees.
    /// It is zero when the object is made, and the driver itself never changes it.
    uint32_t wizardResetWord() const { return wizardResetWord_; }
    void SetWizardResetWord(uint32_t word) { wizardResetWord_ = word; }

    /// While nonzero, choosing a stored or secured job leaves the caption of the output method's details button as
    /// it is. Every root object is set up with 1, and the driver itself never changes it.
    uint32_t pageStyle() const { return pageStyle_; }
    void SetPageStyle(uint32_t style) { pageStyle_ = style; }

    /// The controls that every page and dialog disables, and those that it hides.
    const CustomizedControlList& lockedControls() const { return lockedControls_; }
    const CustomizedControlList& hiddenControls() const { return hiddenControls_; }

    // The shared objects. One that this kind of entry has no use for is null.

    /// The setting items and their rules.
    PDLSvConflict* conflict() const { return members_.conflict.get(); }
    PCMessage* messages() const { return members_.messages.get(); }
    Profile* favourites() const { return members_.favourites.get(); }
    ViewSettings* report() const { return members_.report.get(); }
    PCWaterMark* watermarks() const { return members_.watermarks.get(); }
    Objective* objectives() const { return members_.objectives.get(); }
    PCColorSettings* colorSettings() const { return members_.colorSettings.get(); }
    PCFont* fonts() const { return members_.fonts.get(); }
    PCConfiguration* configuration() const { return members_.configuration.get(); }
    DeviceInfoCache* deviceInfo() const { return members_.deviceInfo.get(); }
    P6DeviceTypeProfile* deviceTypeProfile() const { return members_.deviceTypeProfile.get(); }
    PCPdlData* pdlData() const { return members_.pdlData.get(); }
    CmCustomPaper* customPaper() const { return members_.customPaper.get(); }
    Overlay* overlays() const { return members_.overlays.get(); }
    Account* account() const { return members_.account.get(); }
    PCLPrintTicket* printTicket() const { return members_.printTicket.get(); }

    CmUtility& utility() { return utility_; }
    HtmlHelpWindow& help() { return help_; }

    /// The context's one `Block`, value-initialised on first request: state that several windows of one topic share,
    /// such as the wizard's choices or the buffers of the print-time dialogs. The topic defines the type.
    template <typename Block>
    Block& GetWorkBlock() {
        static char key;
        Member<void>& block = workBlocks_[&key];
        return block.get() ? *static_cast<Block*>(block.get()) : block.template Emplace<Block>();
    }

    // Answers that are worked out once

    /// A pseudo handle uses neither add-in.
    AddinFlags GetAddinFlags();

    /// The output sizes that a booklet can have with the settings as they were when this was first asked.
    std::span<const PaperCode> BuildBookletPaperList();
    void ForgetBookletPaperList() { bookletPapers_.reset(); }

private:
    DriverContext& context_;
    WorkingSettingsRecord* editedRecord_ = nullptr;
    DeviceOptionBlock* editedOptions_ = nullptr;

    bool usesInches_ = false;
    bool hasDeviceBooklet_ = false;
    LayoutMode layoutMode_ = LayoutMode::Normal;
    bool currentWording_ = false;
    PermissionLevel permissionLevel_ = PermissionLevel::Full;
    DpiPercent screenDpi_;
    uint32_t driverLocale_ = 0;
    uint32_t wizardResetWord_ = 0;
    uint32_t pageStyle_ = 0;
    CustomizedControlList lockedControls_;
    CustomizedControlList hiddenControls_;
    std::optional<AddinFlags> addinFlags_;
    std::optional<std::vector<PaperCode>> bookletPapers_;

    CmUtility utility_;
    HtmlHelpWindow help_;
    std::map<const void*, Member<void>> workBlocks_;
    RootMembers members_;
};

}  // namespace velmo
