#include "context/CustomizationIdList.h"

#include <algorithm>
#include <span>

#include "context/DriverContext.h"
#include "ids/PageFramework.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

/// The start of a calling program's block; the ids follow.
struct CallerListHeader {
    uint32_t reserved[3];
    uint32_t mode;  // 0 when the ids are those allowed
};
static_assert(sizeof(CallerListHeader) == 16);

/// Functions from here on are newer than the calling programs, which therefore cannot be expected to list them.
constexpr UiFunctionId kFirstUnlistedFunction{1024};

/// When a row of the expansion table counts.
enum class When { Always, ListNamesAllowed, NoStackDetail, NoLorqPrint, NoLorqPrintAndDisabling };

struct FunctionControls {
    uint16_t function;
    std::initializer_list<uint16_t> controls;
    When when = When::Always;
};

// The functions whose controls are known. A calling program's list may also name 2, 3, 5-7, 11-15, 17-22, 31, 35-42,
// 44-46, 48, 51-68, 70-72, 75-78, 120, 127, 134, 135, 136, 137, 159 and 1028, whose controls nothing tells; they hide
// none (135 is never hidden in any case).
constexpr FunctionControls kFunctionControls[] = {
    {1, {8309, 8310}},
    {4, {8344, 8743}},
    {16, {8332, 8333, 8334, 8335, 8346, 8869}},
    {49, {24585, 24586}},
    {49, {24812, 24626, 24627, 24628, 24629}, When::NoStackDetail},
    {86, {27441}},
    {86, {27442, 27443, 27444, 27445, 27446}, When::ListNamesAllowed},
    {130, {8301, 8302, 8303, 8304, 8305, 8306, 8307, 8308, 24576}, When::NoLorqPrint},
    {130, {28207}, When::NoLorqPrintAndDisabling},
    {1029, {24764, 24765}},
    {1030, {27174}},
};

/// The buttons that stay usable, and those that stay visible, whatever a list of allowed functions leaves out.
constexpr ControlId kAlwaysUsable[] = {control::Ok};
constexpr ControlId kAlwaysVisible[] = {control::Ok, control::Cancel, control::Help};

enum class Purpose { Disabling, Hiding };

bool Holds(When when, const DriverContext& context, const CustomizationIdList& list, Purpose purpose) {
    const bool lorqPrint = context.settings().job.flags.has(JobFlag::LorqPrint);
    switch (when) {
    case When::Always: return true;
    case When::ListNamesAllowed: return list.namesAllowed;
    case When::NoStackDetail: return !context.has(FeatureId::StackDetail);
    case When::NoLorqPrint: return !lorqPrint;
    case When::NoLorqPrintAndDisabling: return !lorqPrint && purpose == Purpose::Disabling;
    }
    return false;
}

CustomizedControlList Expand(const DriverContext& context, const std::optional<CustomizationIdList>& list,
                             Purpose purpose) {
    CustomizedControlList result;
    if (!list || list->ids.empty()) return result;

    for (const UiFunctionId id : list->ids) {
        for (const FunctionControls& row : kFunctionControls) {
            if (UiFunctionId{row.function} != id || !Holds(row.when, context, *list, purpose)) continue;
            for (const uint16_t control : row.controls) result.controls.push_back(ControlId{control});
        }
    }
    if (list->namesAllowed) {
        using Controls = std::span<const ControlId>;
        const Controls kept = purpose == Purpose::Disabling ? Controls(kAlwaysUsable) : Controls(kAlwaysVisible);
        result.controls.insert(result.controls.end(), kept.begin(), kept.end());
        result.scope = ControlScope::AllExceptListed;
    }
    return result;
}

}  // namespace

CustomizationIdList CustomizationIdList::FromCaller(const void* block) {
    // The block comes without a size: its zero id is the caller's only promise.
    const auto* bytes = static_cast<const std::byte*>(block);
    const auto read = [&bytes]<typename T>(T& value) {
        CopyBytes(WritableBytesOf(value), BytesAt(bytes, sizeof(T)));
        bytes += sizeof(T);
    };

    CallerListHeader header{};
    read(header);
    CustomizationIdList list{.source = Source::Caller, .namesAllowed = header.mode == 0};
    UiFunctionId id{};
    for (read(id); id != UiFunctionId::None; read(id)) list.ids.push_back(id);
    return list;
}

void CustomizationIdList::AppendStored(ByteView value) {
    ByteReader reader(value);
    for (auto id = reader.Read<UiFunctionId>(); id != UiFunctionId::None; id = reader.Read<UiFunctionId>()) {
        ids.push_back(id);
    }
}

bool CustomizationIdList::allows(UiFunctionId id) const {
    if (namesAllowed && source == Source::Caller && id >= kFirstUnlistedFunction) return true;
    return (std::ranges::find(ids, id) != ids.end()) == namesAllowed;
}

bool IsIdAllowedByControlList10(const DriverContext& context, UiFunctionId id) {
    return !context.disableList() || context.disableList()->allows(id);
}

bool IsIdAllowedByControlList11(const DriverContext& context, UiFunctionId id) {
    return !context.hideList() || context.hideList()->allows(id);
}

bool IsIdAllowed(const DriverContext& context, UiFunctionId id) {
    return IsIdAllowedByControlList10(context, id) && IsIdAllowedByControlList11(context, id);
}

CustomizedControlList BuildCustomizedControlList0(DriverContext& context) {
    return Expand(context, context.disableList(), Purpose::Disabling);
}

CustomizedControlList BuildCustomizedControlList1(DriverContext& context) {
    return Expand(context, context.hideList(), Purpose::Hiding);
}

}  // namespace velmo
