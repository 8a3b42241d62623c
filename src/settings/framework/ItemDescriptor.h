#pragma once

// What a setting item is made from. docs/adding-a-setting.md shows how the fields are used.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "settings/SettingId.h"
#include "settings/commands/SdkCommand.h"
#include "settings/framework/InlineList.h"
#include "settings/framework/Option.h"
#include "settings/framework/PreviewClick.h"
#include "settings/framework/RecordBinding.h"
#include "settings/framework/RuleAction.h"

namespace velmo {

class CmSvConflict;
class CmSvItem;
struct ItemDescriptor;

/// What an item's constructor is given.
struct ItemSetup {
    CmSvConflict& manager;
    const ItemDescriptor& descriptor;
};

using ItemFactory = std::unique_ptr<CmSvItem> (*)(const ItemSetup& setup);

/// The class of an item: one of the framework's, `Kind<CmSvComboBox>`, or a subclass of one. `Arguments` follow the
/// `ItemSetup` in its constructor, for a class that serves a family of items.
template <class Item, auto... Arguments>
std::unique_ptr<CmSvItem> Kind(const ItemSetup& setup) {
    return std::make_unique<Item>(setup, Arguments...);
}

/// The look of an owner-drawn combo box or list box.
struct ListLook {
    uint8_t rowHeight = 15;          ///< In pixels at 96 dpi.
    bool widePictures = false;       ///< Leaves 41 pixels for an option's picture instead of 24.
    uint8_t basicPageRowHeight = 0;  ///< Replaces `rowHeight` on the Basic Settings page, unless it is 0.
};

/// A list with pictures of 32 by 32 pixels.
inline constexpr ListLook kLargePictures{.rowHeight = 33, .widePictures = true};

/// A plain list that lines up with the lists with pictures when it is on the Basic Settings page.
inline constexpr ListLook kTallOnBasicPage{.basicPageRowHeight = kLargePictures.rowHeight};

/// What a `PCSvPubDigit` makes of an entry that is out of range or no number.
enum class BadEntry : uint8_t { Clamp, Refuse };

/// How a `PCSvPubDigit` shows its length to a user who works in inches. The shown unit follows from the stored one:
/// millimetres become tenths of an inch, tenths of a millimetre hundredths, and so on.
struct InchDisplay {
    int32_t minimum = 0;  ///< In the shown unit.
    int32_t maximum = 0;
    uint8_t decimals = 2;
    StringId rangeText{};
    uint8_t textLimit = 0;             ///< 0 for the field's own.
    std::optional<BadEntry> badEntry;  ///< In place of the field's own.
};

/// The range of a numeric item, and how its field shows it.
struct NumberField {
    int32_t minimum = 0;
    int32_t maximum = 0;
    ControlId spin{};
    uint8_t textLimit = 0;  ///< In characters.
    bool isSigned = false;
    ControlId rangeLabel{};  ///< Shows `rangeText`.
    StringId rangeText{};    ///< Holds two placeholders, such as "%d", for the minimum and the maximum.
    uint8_t decimals = 0;    ///< `PCSvPubDigit`: the value counts tenths with 1, hundredths with 2, thousandths with 3.
    std::optional<InchDisplay> inches;    ///< `PCSvPubDigit`
    BadEntry badEntry = BadEntry::Clamp;  ///< `PCSvPubDigit`
    /// `PCSvPubDigit`: what an entry that is no number counts as when the arrows step it, in the shown unit.
    int32_t unreadableStep = 0;
    ControlId pairedEdit{};  ///< `CmSvTrackBar`: the edit field that follows the slider.
};

/// A column of a table setting: something that the rules can ask about each of its options.
struct CmSvSecondKey {
    const char* name;
    rules::ValueKind kind;
    std::optional<TaggedValue> (*answer)(CmSvItem& table, const OptionRow& row);
};

/// How settings commands reach an item. Value type, get and set work from this alone.
struct CommandBinding {
    InlineList<SdkFunctionId, 8> functions;
    uint32_t valueType = sizeof(uint32_t);  ///< With 2, the standard get and set exchange 16 bits.
    /// Offers `SdkMode::SetDefault`: the record value of the option to select, the number, or the switch's state.
    std::optional<RecordValue> defaultValue;
    bool listsOptions = false;  ///< Offers the count and the list of the options that can be chosen.
    uint32_t mask = 0;          ///< With `isMask`, a switch is these bits of the caller's word, instead of 0 and 1.
    bool isMask = false;
};

/// The binding of a switch that is the bits `mask` of the caller's word.
constexpr CommandBinding MaskCommand(SdkFunctionId function, uint32_t mask) {
    return {.functions = {function}, .mask = mask, .isMask = true};
}

/// Everything constant about one setting item. Only `kind`, `key` and `id` are always needed.
struct ItemDescriptor {
    ItemFactory kind = nullptr;
    const char* key = "";  ///< The item's name in the rules: "Group$Name".
    SettingId id{};

    ControlId control{};
    InlineList<ControlId, 12> related;  ///< Labels and the like, which are shown and enabled with the control.

    std::span<const Option> options;
    ListLook look;
    /// Of an owner-drawn button. Each id starts a run: normal, pressed, focused, disabled. Without a mask, the
    /// pictures' magenta is left as the button's ground.
    MaskedBitmap face;
    NumberField number;
    uint16_t textCapacity = 0;  ///< Of a text item, in characters with the terminator.
    int32_t initial = 0;        ///< The number, option index or switch state before the first load.
    bool readOnly = false;

    RecordBinding binding;
    InlineList<SettingId, 8> reloads;  ///< Items that show the same field; they follow when a store changes it.

    CommandBinding command;
    std::optional<PreviewCode> preview;
    std::span<const CmSvSecondKey> secondKeys;
    bool constant = false;  ///< The rules get the value once, before they are loaded.
};

}  // namespace velmo
