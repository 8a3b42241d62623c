/*
 * Turns typed requests about settings into calls through the host's function tables, and the
 * status answers into optionals, null pointers or booleans. A HostKey decides which of three
 * tables serves a setting and by what address. Most methods name a slot with SLOT and go through
 * Call, or through Ask when the last argument is an out pointer; a few use the by-name table
 * directly. A request made before its table is installed ends like one for a missing slot.
 */
#include "rules/run/Host.h"

// Selects the same slot from whichever of the three tables it is given.
#define SLOT(path) [](const auto& table) { return table.path; }

namespace velmo::rules {
namespace {

// Zero is the one status that counts as success. An empty optional compares unequal to it, so a
// missing slot fails the same test as a refusal.
constexpr int32_t kDone = 0;

const char* const* ArrayOf(Host::Texts texts) {
    return texts.empty() ? nullptr : texts.data();
}

}  // namespace

// An entity wins over an id, and a nonzero id over the name: a null entity with id 5 gives ById.
// The name is filled in regardless, which RunActionWithResult relies on when it falls back to
// ByName. It is a borrowed pointer, valid only as long as the record's name.
HostKey::HostKey(const FunctorRecord& record) {
    const FunctorRecord& setting = record.isProperty() ? *record.propertyBase : record;
    name = setting.name.c_str();
    id = setting.settingId;
    entity = setting.entity;
    table = entity ? Table::ByEntity : id != 0 ? Table::ById : Table::ByName;
}

// The address differs in type between the tables, so the pick and the call are instantiated once
// per branch instead of storing the chosen slot in one variable.
template <typename Pick, typename... Arguments>
std::optional<int32_t> Host::Call(HostKey key, Pick pick, Arguments... arguments) const {
    const auto call = [&](auto slot, auto address) -> std::optional<int32_t> {
        if (!slot) return std::nullopt;
        return slot(data_, address, arguments...);
    };
    if (key.table == HostKey::Table::ByEntity) return call(pick(byEntity_), key.entity);
    if (key.table == HostKey::Table::ById) return call(pick(byId_), key.id);
    return call(pick(byName_), key.name);
}

// The out pointer goes after all other arguments. The result is handed out only on kDone, so
// whatever a refusing host wrote into it is dropped.
template <typename Result, typename Pick, typename... Arguments>
std::optional<Result> Host::Ask(HostKey key, Pick pick, Arguments... arguments) const {
    Result result{};
    if (Call(key, pick, arguments..., &result) != kDone) return std::nullopt;
    return result;
}

std::optional<ValueKind> Host::Kind(HostKey key) const {
    return Ask<ValueKind>(key, SLOT(values.getKind));
}

const char* Host::Text(HostKey key, ValueTime time) const {
    if (time == ValueTime::Current) return Ask<const char*>(key, SLOT(values.getValueAtom)).value_or(nullptr);
    // The initial and original getters take one more argument behind the out pointer, so Ask,
    // which puts that pointer last, cannot serve them.
    const char* text = nullptr;
    const auto answer = time == ValueTime::Initial ? Call(key, SLOT(values.getDefaultAtom), &text, 0u)
                                                   : Call(key, SLOT(values.getOriginalAtom), &text, 0u);
    return answer == kDone ? text : nullptr;
}

std::optional<int32_t> Host::Number(HostKey key, ValueTime time) const {
    if (time == ValueTime::Current) return Ask<int32_t>(key, SLOT(values.getValueNumber));
    int32_t number = 0;
    const auto answer = time == ValueTime::Initial ? Call(key, SLOT(values.getDefaultNumber), &number, 0u)
                                                   : Call(key, SLOT(values.getOriginalNumber), &number, 0u);
    return answer == kDone ? std::optional(number) : std::nullopt;
}

bool Host::SetText(HostKey key, const char* text) const {
    return Call(key, SLOT(values.setValueAtom), text) == kDone;
}

bool Host::SetNumber(HostKey key, int32_t number) const {
    return Call(key, SLOT(values.setValueNumber), number) == kDone;
}

// Here the callback's return value is the answer itself, not a status, so a missing slot has to be
// mapped to unchanged.
bool Host::IsChanged(HostKey key) const {
    return Call(key, SLOT(status.isChanged)).value_or(0) != 0;
}

std::optional<std::span<const OptionRow>> Host::Options(HostKey key) const {
    uint32_t count = 0;
    const auto rows = Ask<const OptionRow*>(key, SLOT(values.getOptionTable), &count);
    if (!rows) return std::nullopt;
    // Success with a null table gives an empty span whatever the count says; only failure gives
    // nullopt.
    return std::span(*rows, *rows ? count : 0);
}

std::optional<NumericRange> Host::Range(HostKey key) const {
    NumericRange range;
    if (Call(key, SLOT(values.getNumericRange), &range.minimum, &range.maximum) != kDone) return std::nullopt;
    return range;
}

bool Host::HasControl(HostKey key) const {
    return Ask<uint32_t>(key, SLOT(items.hasControl)) == 1u;
}

// Showing comes first: the host does not enable a hidden control.
void Host::ReportState(HostKey key, bool hidden, bool disabled, bool readOnly) const {
    // The pick returns one of two slots, so a host that lacks only show still gets hide. Answers
    // are ignored, and a refused step does not stop the next.
    Call(key, [=](const auto& table) { return hidden ? table.control.hide : table.control.show; });
    Call(key, [=](const auto& table) { return disabled ? table.control.disable : table.control.enable; });
    Call(key, [=](const auto& table) { return readOnly ? table.control.setReadOnly : table.control.setWritable; });
}

void Host::MarkUnsupported(HostKey key, bool unsupported) const {
    Call(key, SLOT(status.makeUnsupported), uint32_t{unsupported});
}

bool Host::ChangeElement(ElementChange change, const char* setting, const char* element) const {
    // Elements are changed through the by-name table alone, hence a setting name in place of a
    // HostKey. The default case covers Enable.
    const auto slot = [&] {
        switch (change) {
        case ElementChange::Hide: return byName_.elements.hideElement;
        case ElementChange::Show: return byName_.elements.showElement;
        case ElementChange::Disable: return byName_.elements.disableElement;
        default: return byName_.elements.enableElement;
        }
    }();
    return slot && slot(data_, setting, element) == kDone;
}

std::optional<uint32_t> Host::CountElements(HostKey key, const char* enabledFilter, const char* shownFilter) const {
    return Ask<uint32_t>(key, SLOT(items.countElements), enabledFilter, shownFilter);
}

std::optional<bool> Host::IsElementShown(HostKey key, const char* element) const {
    return Ask<uint32_t>(key, SLOT(items.isElementShown), element).transform([](uint32_t flag) { return flag != 0; });
}

// Only 1 counts as enabled, whereas IsElementShown takes any nonzero flag: an answer of 2 means
// shown there but not enabled here.
std::optional<bool> Host::IsElementEnabled(HostKey key, const char* element) const {
    return Ask<uint32_t>(key, SLOT(items.isElementEnabled), element).transform([](uint32_t flag) { return flag == 1; });
}

const char* Host::FirstAvailableElement(HostKey key) const {
    return Ask<const char*>(key, SLOT(items.getTopEnabledElement)).value_or(nullptr);
}

bool Host::RunAction(HostKey key, Texts arguments) const {
    return Call(key, SLOT(items.runAction), static_cast<uint32_t>(arguments.size()), ArrayOf(arguments)) == kDone;
}

std::optional<TaggedValue> Host::RunActionWithResult(HostKey key, Texts arguments) const {
    if (key.id == 0) key.table = HostKey::Table::ByName;  // This service alone takes an entity only with an id.
    return Ask<TaggedValue>(key, SLOT(items.runActionWithResult), static_cast<uint32_t>(arguments.size()),
                            ArrayOf(arguments));
}

std::optional<ValueKind> Host::CellKind(const FunctorRecord& property, const Name& row) const {
    // Hosts may take the out argument for the head of a whole tagged value.
    TaggedValue cell;
    if (Call(property, SLOT(items.getSecondKeyKind), row.c_str(), property.name.c_str(), &cell.kind) != kDone) {
        return std::nullopt;
    }
    return cell.kind;
}

// The property converts to a key for its base setting, so its own name travels separately, as the
// argument behind the row.
std::optional<TaggedValue> Host::Cell(const FunctorRecord& property, const Name& row) const {
    return Ask<TaggedValue>(property, SLOT(items.getTableValue), row.c_str(), property.name.c_str());
}

bool Host::SetCell(const FunctorRecord& property, const Name& row, TaggedValue value) const {
    return Call(property, SLOT(items.setTableValue), row.c_str(), property.name.c_str(), &value) == kDone;
}

std::optional<int32_t> Host::InsertPosition(HostKey key) const {
    return Ask<int32_t>(key, SLOT(items.addListValue));
}

std::optional<int32_t> Host::FindElement(HostKey key, const char* element) const {
    return Ask<int32_t>(key, SLOT(items.getListIndex), element);
}

const char* Host::InsertElement(HostKey key, int32_t position, const char* element) const {
    return Ask<const char*>(key, SLOT(items.insertListValue), position, element).value_or(nullptr);
}

const char* Host::DeleteElement(HostKey key, const char* element) const {
    return Ask<const char*>(key, SLOT(items.deleteListValue), element).value_or(nullptr);
}

bool Host::ShowMessage(int32_t message) const {
    return byName_.showMessage && byName_.showMessage(data_, message) == kDone;
}

void Host::WriteTrace(const char* text) const {
    if (byName_.traceOutput) byName_.traceOutput(data_, text);
}

int32_t Host::FolverinMode() const {
    return byName_.isFolverinMode ? byName_.isFolverinMode(data_) : 0;
}

bool Host::IsSdkMode() const {
    return byName_.isSdkMode && byName_.isSdkMode(data_) == 1;
}

// A missing callback answers true here and in RegistryKeyExists, unlike in the other yes-or-no
// methods. Where the callback exists, only kDone gives true.
bool Host::WindowExists(const char* title) const {
    return !byName_.findWindow || byName_.findWindow(data_, title) == kDone;
}

bool Host::RegistryKeyExists(const char* root, const char* path) const {
    return !byName_.registoryCheck || byName_.registoryCheck(data_, root, path) == kDone;
}

}  // namespace velmo::rules
