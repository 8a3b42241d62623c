/*
 * Tests and selects the options of choice items by their record values, and replaces the context's
 * settings with those of the standard favourite. The lookup feeds the value test, the value test
 * feeds the selectable test, and that one guards the selection. A reset changes the record first
 * and the items second, because the items are reloaded from the record. The functions that take a
 * page decide whether to ask before that reset, and pass its result on.
 */
#include "UI/wizard/WizardSettings.h"

#include <algorithm>

#include "UI/framework/CmProc.h"
#include "context/PDLUserData.h"
#include "core/ProductClass.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/favourites/Profile.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/groups/PDLSvConflict.h"

namespace velmo {
namespace {

const CmSvMulti* FindChoice(const CmSvConflict* manager, SettingId id) {
    return manager ? manager->Find<CmSvMulti>(id) : nullptr;
}

/// What the wizard keeps of the settings that it starts from: the document's paper, copies and orientation, the job
/// and its owner, and the favourite that the settings came from. The paper's name checksum goes with its form, which
/// it finds again.
void KeepDocumentAndJob(const WorkingSettingsRecord& current, WorkingSettingsRecord& fresh) {
    fresh.dm.dmPaperSize = current.dm.dmPaperSize;
    fresh.dm.dmPaperWidth = current.dm.dmPaperWidth;
    fresh.dm.dmPaperLength = current.dm.dmPaperLength;
    fresh.dm.dmCopies = current.dm.dmCopies;
    fresh.dm.dmOrientation = current.dm.dmOrientation;
    fresh.page.paper = current.page.paper;
    fresh.job = current.job;
    // Copied before the next call, which may overwrite the mailbox that the standard name is taken
    // from.
    const MailboxSettings standardMailbox = fresh.mailbox;
    fresh.KeepJobAndOwner(current);
    // Of the document's name only the current form is kept; the one that earlier drivers read stays the standard one.
    std::ranges::copy(standardMailbox.ansiDocumentName, fresh.mailbox.ansiDocumentName);
}

}  // namespace

bool IsItemValue(const CmSvConflict* manager, SettingId id, RecordValue value) {
    const CmSvMulti* item = FindChoice(manager, id);
    // An item without a value matches nothing, not even 0.
    return item && item->hasValue() && item->current().value == value;
}

bool IsItemOptionSelectable(const CmSvConflict* manager, SettingId id, RecordValue value) {
    // The current option counts even while its control is hidden or disabled.
    if (IsItemValue(manager, id, value)) return true;
    const CmSvMulti* item = FindChoice(manager, id);
    if (!item || !manager->IsItemVisible(id) || !manager->IsItemEnabled(id)) return false;
    const OptionRow* row = item->findByValue(value);
    return row && row->enabled;
}

bool SelectEnabledItemOption(CmSvConflict* manager, SettingId id, RecordValue value) {
    if (IsItemValue(manager, id, value)) return true;
    if (!IsItemOptionSelectable(manager, id, value)) return false;
    // Neither the item nor its row can be null here: the test above has found both.
    const CmSvMulti* item = FindChoice(manager, id);
    const CmSvConflict::Silence silence(*manager);
    return manager->SetMultiItemIndex(id, item->indexOf(*item->findByValue(value)));
}

void UseMediaOfSource(CmSvConflict* manager, DriverContext& context) {
    if (context.has(FeatureId::MfpMediaLibrary)) {
        MediaChoice& media = context.settings().pdl.paper.jobMedia;
        // Written straight to the record, not through an item, so no rules run here.
        if (media.media != MediaId::PrinterDefault) media = {};
    } else {
        SelectEnabledItemOption(manager, SettingId::AllPagesType, MediaId::PrinterDefault);
    }
}

bool ResetRecordForWizard(DriverContext& context) {
    const FavouriteEntry standard = GetFavourites(context).GetStandardFavourite();
    std::optional<WorkingSettingsRecord> fresh = standard.LoadSettings(context.core());
    if (!fresh) return false;

    WorkingSettingsRecord& current = context.settings();
    // The merge is made in the loaded copy, so a failed load above leaves the context's record
    // untouched.
    KeepDocumentAndJob(current, *fresh);
    current = *fresh;
    // The job was carried over with its flags, so this one has to be cleared after the copy.
    current.job.flags.Clear(JobFlag::FavoriteModified);

    PDLSvConflict* manager = context.userData().conflict();
    if (!manager) return true;
    {
        const CmSvConflict::Silence silence(*manager);
        manager->ReloadAllFromRecord();
    }
    const StaplePosition corner = current.isLandscape() ? StaplePosition::LowerLeft : StaplePosition::UpperLeft;
    // The corner follows the orientation that was kept. It is chosen after the reload, which would
    // overwrite it, and a refusal does not fail the reset.
    SelectEnabledItemOption(manager, SettingId::StaplePosition, corner);
    return true;
}

bool ConfirmWizardReset(const CmProc& page) {
    if (page.ShowMessage(MessageId::ConfirmWizardReset) != IDYES) return false;
    return ResetRecordForWizard(page.context());
}

bool ResetIfWizardStartsAfresh(const CmProc& page) {
    DriverContext& context = page.context();
    const bool afresh = IsPs3Class(context.productClass()) && context.userData().wizardResetWord() != 0;
    // With a reset word of 0 nothing is asked and the result is true.
    return !afresh || ConfirmWizardReset(page);
}

}  // namespace velmo
