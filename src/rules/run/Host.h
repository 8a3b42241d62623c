#pragma once

#include <optional>
#include <span>

#include "rules/HostCallbacks.h"
#include "rules/program/FunctorRecord.h"

namespace velmo::rules {

/// How the host is told which setting is meant.
struct HostKey {
    enum class Table { ByName, ById, ByEntity };

    HostKey(Table table, const char* name, uint32_t id, void* entity)
        : table(table), name(name), id(id), entity(entity) {}
    /// By entity if the record has one, else by id if it has one, else by name. A property is addressed as its base.
    HostKey(const FunctorRecord& record);

    Table table;
    const char* name;
    uint32_t id;
    void* entity;
};

enum class ValueTime { Current, Initial, Previous };
enum class ElementChange { Hide, Show, Disable, Enable };

struct NumericRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
};

/// The host's callbacks. A null, empty or false answer means that the callback is missing or refused.
class Host {
public:
    using Texts = std::span<const char* const>;

    explicit Host(void* data) : data_(data) {}

    void Install(const QvxHandlerTableByName& table) { byName_ = table; }
    void InstallById(const QvxHandlerTableById& table) { byId_ = table; }
    void InstallByEntity(const QvxHandlerTableByEntity& table) { byEntity_ = table; }

    std::optional<ValueKind> Kind(HostKey key) const;
    const char* Text(HostKey key, ValueTime time = ValueTime::Current) const;
    std::optional<int32_t> Number(HostKey key, ValueTime time = ValueTime::Current) const;
    bool SetText(HostKey key, const char* text) const;
    bool SetNumber(HostKey key, int32_t number) const;
    bool IsChanged(HostKey key) const;
    std::optional<std::span<const OptionRow>> Options(HostKey key) const;
    std::optional<NumericRange> Range(HostKey key) const;

    bool HasControl(HostKey key) const;
    void ReportState(HostKey key, bool hidden, bool disabled, bool readOnly) const;
    void MarkUnsupported(HostKey key, bool unsupported) const;

    /// A null `element` stands for all.
    bool ChangeElement(ElementChange change, const char* setting, const char* element) const;
    std::optional<uint32_t> CountElements(HostKey key, const char* enabledFilter, const char* shownFilter) const;
    std::optional<bool> IsElementShown(HostKey key, const char* element) const;
    std::optional<bool> IsElementEnabled(HostKey key, const char* element) const;
    const char* FirstAvailableElement(HostKey key) const;

    bool RunAction(HostKey key, Texts arguments) const;
    std::optional<TaggedValue> RunActionWithResult(HostKey key, Texts arguments) const;

    std::optional<ValueKind> CellKind(const FunctorRecord& property, const Name& row) const;
    std::optional<TaggedValue> Cell(const FunctorRecord& property, const Name& row) const;
    bool SetCell(const FunctorRecord& property, const Name& row, TaggedValue value) const;

    std::optional<int32_t> InsertPosition(HostKey key) const;
    /// A null `element` stands for the current value.
    std::optional<int32_t> FindElement(HostKey key, const char* element) const;
    /// These two answer the setting's value afterwards.
    const char* InsertElement(HostKey key, int32_t position, const char* element) const;
    const char* DeleteElement(HostKey key, const char* element) const;

    bool ShowMessage(int32_t message) const;
    void WriteTrace(const char* text) const;
    int32_t FolverinMode() const;
    bool IsSdkMode() const;
    bool WindowExists(const char* title) const;
    bool RegistryKeyExists(const char* root, const char* path) const;

private:
    /// Calls the slot that `pick` selects from the key's table; nothing if the slot is empty.
    template <typename Pick, typename... Arguments>
    std::optional<int32_t> Call(HostKey key, Pick pick, Arguments... arguments) const;
    /// Calls a slot whose last argument receives a `Result`.
    template <typename Result, typename Pick, typename... Arguments>
    std::optional<Result> Ask(HostKey key, Pick pick, Arguments... arguments) const;

    void* data_;
    QvxHandlerTableByName byName_{};
    QvxHandlerTableById byId_{};
    QvxHandlerTableByEntity byEntity_{};
};

}  // namespace velmo::rules
