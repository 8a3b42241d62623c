#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "rules/Qvx.h"
#include "settings/conflict/CmSvGroup.h"
#include "settings/framework/CmSvItem.h"

namespace velmo {

class RuleBridge;
struct OptionRow;

/// Who the settings are served to.
enum class Audience { Dialogs, WithoutDialogs };

/// The platform whose rules the engine follows. The driver's own settings always use `Win2k`.
enum class ConflictMode : int16_t { Plain = 0, Win9x = 1, WinNT = 2, Win2k = 3 };

/// The options that the engine starts with: every mode checks, and each platform adds its bit. An unknown mode is
/// plain.
rules::QvxOptionFlags EngineOptions(ConflictMode mode);

/// What one setting page leaves for the next message or the next page.
struct PageFlags {
    bool skipNextRefresh = false;  ///< A page was just applied and stays on show.
    bool reloadPending = false;    ///< A dialog was cancelled, so the items are ahead of the record.
};

/// Owns the setting items of one driver context, and keeps them, the working record and the rules in step.
///
/// Every change is a transaction: the item is stored, the rules are run, and all that they changed is stored and marked
/// for redrawing. Without rules the items are still stored and loaded.
class CmSvConflict {
public:
    /// Starts the rule engine. `PDLSvConflict` knows which items to add.
    CmSvConflict(DriverContext& context, Audience audience, ConflictMode mode = ConflictMode::Win2k);
    CmSvConflict(const CmSvConflict&) = delete;
    CmSvConflict& operator=(const CmSvConflict&) = delete;
    ~CmSvConflict();

    DriverContext& context() const { return context_; }
    bool withoutDialogs() const { return audience_ == Audience::WithoutDialogs; }

    // --- Building

    /// The group of that id, which is made when it does not exist yet.
    CmSvGroup& AddGroup(GroupId id, SharedControls shared = SharedControls::Without);

    /// Forgets the group. Its items stay, and so do their options' elements and the commands they serve.
    void RemoveGroup(GroupId id);

    /// Hands the texts to the engine, once all items exist, and has it evaluate every item. False when a text has an
    /// error; the rules before the error still apply.
    bool LoadRules(std::initializer_list<std::string_view> texts);

    /// True while `LoadRules` evaluates the items.
    bool rulesLoading() const { return rulesLoading_; }

    // --- Finding. Each gives null when there is no such thing.

    CmSvGroup* FindGroup(GroupId id);

    /// Also the element of an option, by its id from 65536: a `CmSvGUI`, which has no value and no control.
    CmSvItem* FindItem(SettingId id) const;
    CmSvItem* FindGroupControl(GroupId group, ControlId control);

    /// Null also when the item is not an `Item`.
    template <class Item>
    Item* Find(SettingId id) const {
        return dynamic_cast<Item*>(FindItem(id));
    }

    /// All items, in the order in which they were made. The options' elements are not among them.
    std::span<const std::unique_ptr<CmSvItem>> items() const { return items_; }

    /// Both are false for a missing item and for one without a control. The id of an option's element, from 65536,
    /// gives the state of that option.
    bool IsItemEnabled(SettingId id) const;
    bool IsItemVisible(SettingId id) const;

    // --- Changing

    /// One change with all that follows from it. While one is open, items that are reloaded from the record join it,
    /// and `Commit` commits them too. Transactions may nest.
    class Transaction {
    public:
        explicit Transaction(CmSvConflict& manager) : manager_(manager) { ++manager_.openTransactions_; }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        /// Commits `item`, whose value has changed, and then those that joined.
        void Commit(CmSvItem& item) { CommitAll(item, false); }
        void CommitAndRedraw(CmSvItem& item) { CommitAll(item, true); }

    private:
        void CommitAll(CmSvItem& item, bool redraw);

        CmSvConflict& manager_;
    };

    /// While one exists, the rules show no messages.
    class Silence {
    public:
        explicit Silence(CmSvConflict& manager) : manager_(manager) { ++manager_.silences_; }
        Silence(const Silence&) = delete;
        Silence& operator=(const Silence&) = delete;
        ~Silence() { --manager_.silences_; }

    private:
        CmSvConflict& manager_;
    };

    /// Remembers the working record, for changes that are only tried, or that must succeed together.
    class Checkpoint {
    public:
        explicit Checkpoint(CmSvConflict& manager);
        Checkpoint(const Checkpoint&) = delete;
        Checkpoint& operator=(const Checkpoint&) = delete;
        ~Checkpoint();

        /// Puts the record back, and with it every item that was committed since and the state that the rules give.
        void RollBack();

    private:
        friend class CmSvConflict;

        CmSvConflict& manager_;
        Checkpoint* outer_;
        std::unique_ptr<WorkingSettingsRecord> record_;
        std::vector<CmSvItem*> stored_;
    };

    /// Stores the item into the working record, runs the rules for it, and stores what they changed.
    void CommitItemChange(CmSvItem& item);

    /// Has the running or next commit store `item`, whose value has changed, without running the rules for it.
    void QueueChange(CmSvItem& item);

    /// Has the open transaction commit `item` after its own. Does nothing outside a transaction.
    void Pull(CmSvItem& item);

    /// Each changes the value and commits it. False when the value was that already, or there is no such item or row.
    bool SetMultiItemIndex(SettingId id, size_t index);
    bool SetNumericItemValue(SettingId id, int32_t value);

    /// Selects and commits the option of that record value as the user could, but without messages. False when it is
    /// selected already, or when the option is disabled or the control is disabled or hidden.
    bool ChangeItemOptionByValue(SettingId id, RecordValue value);

    /// True when the click changed a setting.
    bool ApplyPreviewClick(PreviewCode code, const PreviewClick& click);

    /// Gives the items of the group, and of its linked groups, the values of the default record.
    void ResetGroupToDefaults(GroupId id);

    // --- Following the record

    /// For items whose field was written by somebody else: each loads, joins the open transaction, and is marked for
    /// redrawing when its value moved. An id without an item is skipped.
    void LoadItemsFromRecord(const WorkingSettingsRecord& record, std::initializer_list<SettingId> ids);
    void LoadItemFromRecord(const WorkingSettingsRecord& record, SettingId id);

    /// Loads every item that no longer matches `record`, written behind the items. The rules do not run.
    void LoadItemsThatDiffer(const WorkingSettingsRecord& record);

    /// Initializes and reloads all items, runs the rules afresh, and redraws what changed in the group's dialog.
    void InitializePage(HWND dialog, GroupId group);

    /// The same for the items of one group only. Without a dialog nothing is drawn.
    void ReloadGroupFromRecord(HWND dialog, GroupId group);

    /// Initializes and reloads all items and runs the rules afresh, after the working record was replaced.
    void ReloadAllFromRecord();

    /// Reloads the items that differ from the working record and runs the rules afresh.
    void ReloadFromWorkingRecord();

    /// Has the rules evaluate every item and option. Of two values in conflict, the one of the lower group survives.
    void PreSetAll();

    // --- Pages

    /// Writes all controls of the group (`Refresh::Fill`), or those marked for redrawing. False without the group.
    bool UpdateGroupControls(HWND dialog, GroupId group, Refresh refresh);

    /// True while controls are being written; what they report meanwhile is not the user's doing.
    bool IsRefreshing() const { return refreshing_; }

    /// The owner of the rules' messages.
    HWND currentDialog() const { return currentDialog_; }
    void SetCurrentDialog(HWND dialog) { currentDialog_ = dialog; }

    /// The dialog on show while its group is being reset to its defaults; else null.
    HWND dialogBeingReset() const { return resetDialog_ == currentDialog_ ? resetDialog_ : nullptr; }

    PageFlags& pageFlags() { return pageFlags_; }
    bool isSilent() const { return silences_ != 0; }

    // --- Settings commands, answered by the items that declare the function

    /// Asks each such item in turn and gives the last answer; Unsupported without one. A successful `SetValue` or
    /// `SetDefault` is committed.
    SdkResult RunCommand(SdkMode mode, SdkFunctionId function, SdkBuffer buffer);

    /// The number that the function has; empty when getting it fails.
    std::optional<uint32_t> SdkGetValue(SdkFunctionId function);
    SdkResult SdkSetValue(SdkFunctionId function, uint32_t value);

    /// True when it holds for any of the function's items.
    bool IsSdkEnabled(SdkFunctionId function) const;
    bool IsSdkVisible(SdkFunctionId function) const;
    bool IsSdkReadOnly(SdkFunctionId function) const;
    SdkOptionState IsSdkOptionEnabled(SdkFunctionId function, uint32_t sdkValue) const;
    SdkOptionState IsSdkOptionShown(SdkFunctionId function, uint32_t sdkValue) const;

    /// The state of the last of the function's items that has a control, and of the last item.
    bool IsSdkFunctionEnabled(SdkFunctionId function) const;
    bool IsSdkFunctionSupported(SdkFunctionId function) const;

    /// The number of the reason that the rules gave for the state; 0 when they gave none.
    uint32_t GetControlReason(GroupId group, ControlId control);
    uint32_t GetSdkReason(SdkFunctionId function) const;
    uint32_t GetSdkOptionReason(SdkFunctionId function, uint32_t sdkValue) const;

    /// The engine's side of this manager.
    RuleBridge& rules() const { return *rules_; }

private:
    friend class CmSvGroup;

    CmSvItem& CreateItem(const ItemDescriptor& descriptor);
    void PrepareItem(CmSvGroup& group, CmSvItem& item);
    void InitializeItem(CmSvGroup& group, CmSvItem& item);
    void ReloadGroup(CmSvGroup& group);
    void ReloadIfDifferent(CmSvItem& item, Original original = Original::Current);
    void ResetOneGroup(GroupId id);
    void Store(CmSvItem& item);
    void StoreQueuedChanges();
    void PreSet(uint32_t entity);
    bool CommitIfChanged(CmSvItem* item, bool changed);
    std::span<CmSvItem* const> itemsOf(SdkFunctionId function) const;
    SdkResult RunChangingCommand(SdkMode mode, SdkFunctionId function, SdkBuffer buffer);

    DriverContext& context_;
    Audience audience_;
    std::vector<std::unique_ptr<CmSvItem>> items_;
    std::unordered_map<SettingId, CmSvItem*> itemsById_;
    std::unordered_map<SdkFunctionId, std::vector<CmSvItem*>> itemsByFunction_;
    std::map<PreviewCode, CmSvItem*> itemsByPreview_;
    std::map<GroupId, CmSvGroup> groups_;
    std::unique_ptr<RuleBridge> rules_;

    std::vector<CmSvItem*> changeSet_;  // changed by the rules and not yet stored
    std::vector<CmSvItem*> pulledSet_;  // joined the open transaction
    int openTransactions_ = 0;
    int silences_ = 0;
    Checkpoint* checkpoint_ = nullptr;

    HWND currentDialog_ = nullptr;
    HWND resetDialog_ = nullptr;
    PageFlags pageFlags_;
    bool rulesLoading_ = false;
    bool refreshing_ = false;
};

}  // namespace velmo
