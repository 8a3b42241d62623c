#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Handles.h"
#include "rules/Qvx.h"
#include "settings/SettingId.h"
#include "settings/framework/CmSvItem.h"

namespace velmo {

class CmSvConflict;
class CmSvItem;
class CmSvMulti;
struct OptionRow;

/// The name of an option in the rules: "Layout$PageLayout@NUP_2PAGES".
std::string ElementKey(const CmSvMulti& item, const OptionRow& row);

namespace detail {

/// What an option's element is made from, kept ahead of the item that refers to it.
struct ElementDescriptor {
    ElementDescriptor(std::string key, SettingId id);
    ElementDescriptor(const ElementDescriptor&) = delete;
    ElementDescriptor& operator=(const ElementDescriptor&) = delete;

    std::string elementKey;
    ItemDescriptor elementDescriptor;
};

}  // namespace detail

/// One option of a choice as an entity of the rules, and an item of its own id: `CmSvConflict::FindItem` finds it.
/// Its kind is `SettingKind::Element`; it has no value and no control, so whatever asks an item of that, or draws it,
/// finds nothing to do. The state of the option is the owner's row. It goes by its keyword, since the rows may be
/// rebuilt.
class CmSvGUI final : private detail::ElementDescriptor, public CmSvItem {
public:
    CmSvGUI(CmSvMulti& owner, std::string_view keyword, SettingId id);

    /// The element that `item` is; null for an ordinary item, and for null.
    static CmSvGUI* Of(CmSvItem* item);

    CmSvMulti& owner() const { return *owner_; }

    /// Null while the owner has no such row.
    OptionRow* row();

private:
    CmSvMulti* owner_;
    std::string_view keyword_;
    size_t lastIndex_ = 0;
};

/// The rule engine of one conflict manager, and what the engine must be shown of the items. When the engine cannot be
/// started, every call does nothing.
class RuleBridge {
public:
    /// Starts the engine with `options`.
    RuleBridge(CmSvConflict& manager, rules::QvxOptionFlags options);

    CmSvConflict& manager() const { return manager_; }

    /// Makes the item's key known to the engine.
    void Bind(const CmSvItem& item);

    /// Fixes the item's present value for the rules that are loaded afterwards.
    void BindConstant(CmSvItem& item);

    /// Shows and enables all options again, and makes an element of each that has none yet. The new ones are
    /// appended.
    void MakeOptionElements(CmSvMulti& item, std::vector<CmSvGUI*>& made);

    /// False when the text has an error, which `lastError` describes.
    bool Load(std::string_view text);
    std::string lastError() const;

    /// Runs the rules for an item that has changed. Asked for from inside a rule's action, that happens when the
    /// running rules have finished.
    void CheckConflict(SettingId id);

    /// Within one, each entity is evaluated, and changed, at most once.
    class PreSetBatch {
    public:
        explicit PreSetBatch(RuleBridge& bridge);
        PreSetBatch(const PreSetBatch&) = delete;
        PreSetBatch& operator=(const PreSetBatch&) = delete;
        ~PreSetBatch();

    private:
        rules::QvxHandle* engine_;
    };
    void PreSet(uint32_t entity);

    /// Tells the engine, while it exists, that changes come from another program.
    class ExternalChange {
    public:
        explicit ExternalChange(RuleBridge& bridge);
        ExternalChange(const ExternalChange&) = delete;
        ExternalChange& operator=(const ExternalChange&) = delete;
        ~ExternalChange();

    private:
        rules::QvxHandle* engine_;
        rules::QvxOptionFlags options_ = 0;
    };

    /// 0 when the rules gave no reason for that key.
    uint32_t GetReason(const char* key) const;

    /// True while the engine is calling back.
    bool isRunning() const { return running_; }

    /// The item's options as the engine reads them. They last until the running call into the engine ends, even when
    /// an action rebuilds the rows.
    std::span<const rules::OptionRow> OptionTableOf(const CmSvMulti& item);

private:
    struct OptionTable {
        uint32_t revision = 0;
        std::vector<rules::OptionRow> rows;
    };

    /// What the engine knows of one choice.
    struct Choice {
        std::set<std::string, std::less<>> elementKeywords;
        /// The revision of the options whose keywords are all in `elementKeywords`.
        std::optional<uint32_t> elementsRevision;
        std::set<std::string, std::less<>> tableKeywords;
        OptionTable table;
    };

    /// The engine, when it exists and may be entered.
    rules::QvxHandle* idleEngine() const { return running_ ? nullptr : engine_.get(); }

    template <class Call>
    void Run(Call call);

    CmSvConflict& manager_;
    std::deque<CmSvGUI> elements_;
    std::unordered_map<SettingId, Choice> choices_;
    std::vector<OptionTable> retiredTables_;
    std::vector<SettingId> deferredChecks_;
    bool running_ = false;
    UniqueHandle<rules::QvxHandle*, CloseWith<rules::QVX_finish>> engine_;
};

}  // namespace velmo
