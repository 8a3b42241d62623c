#pragma once

#include <cstddef>
#include <cstdint>

#include "rules/HostTypes.h"

// The tables through which the engine reaches the settings. The order of the slots is part of the DLL's interface.
//
// Every callback gets the host data of QVX_init first and answers 0 for "done" unless its comment says otherwise. A
// null slot counts as having answered -1 unless its comment names another default. Callbacks run on the caller's thread
// and must not call back into the same handle.

namespace velmo::rules {

/// A callback about the setting that `Key` names: a name, a setting id or an entity.
template <typename Key, typename... Arguments>
using SettingService = int32_t (*)(void* host, Key key, Arguments...);

/// Reading and writing a setting's value. On/off values travel as "ON" and "OFF", options as their keywords.
template <typename Key>
struct ValueServices {
    SettingService<Key, ValueKind*> getKind;
    SettingService<Key, const char**> getValueAtom;
    SettingService<Key, const char**, uint32_t /*zero*/> getDefaultAtom;
    SettingService<Key, const char**, uint32_t /*zero*/> getOriginalAtom;
    SettingService<Key, const char*> setValueAtom;
    SettingService<Key, int32_t*> getValueNumber;
    SettingService<Key, int32_t*, uint32_t /*zero*/> getDefaultNumber;
    SettingService<Key, int32_t*, uint32_t /*zero*/> getOriginalNumber;
    SettingService<Key, int32_t> setValueNumber;
    SettingService<Key, uint32_t* /*count*/, const OptionRow**> getOptionTable;
    SettingService<Key, int32_t* /*minimum*/, int32_t* /*maximum*/> getNumericRange;
    SettingService<Key, uint32_t*> getTextCapacity;  ///< Never called by the engine.
};

/// The state of a setting's control, or of the option that an element key names. The answers are ignored.
template <typename Key>
struct ControlServices {
    SettingService<Key> enable;
    SettingService<Key> disable;
    SettingService<Key> show;
    SettingService<Key> hide;
    SettingService<Key> setReadOnly;
    SettingService<Key> setWritable;
};

/// The state of one option, named by its keyword; null stands for all. The engine calls only the by-name ones.
template <typename Key>
struct ElementServices {
    SettingService<Key, const char*> hideElement;
    SettingService<Key, const char*> showElement;
    SettingService<Key, const char*> disableElement;
    SettingService<Key, const char*> enableElement;
};

/// Questions about a setting's options and control, its action, its table cells and its value list.
template <typename Key>
struct ItemServices {
    /// Each filter is "ON", "OFF" or null for none.
    SettingService<Key, const char* /*enabled*/, const char* /*shown*/, uint32_t* /*count*/> countElements;
    SettingService<Key, const char* /*keyword*/, uint32_t*> isElementShown;
    SettingService<Key, const char* /*keyword*/, uint32_t*> isElementEnabled;
    SettingService<Key, const char** /*keyword*/> getTopEnabledElement;
    SettingService<Key, uint32_t*> hasControl;
    SettingService<Key, uint32_t /*count*/, const char* const* /*texts*/> runAction;
    /// The result must be of kind `OnOff`, `Numeric` or `String`.
    SettingService<Key, uint32_t /*count*/, const char* const* /*texts*/, TaggedValue*> runActionWithResult;
    SettingService<Key, const char* /*row*/, const char* /*property*/, ValueKind*> getSecondKeyKind;
    SettingService<Key, const char* /*row*/, const char* /*property*/, TaggedValue*> getTableValue;
    SettingService<Key, const char* /*row*/, const char* /*property*/, const TaggedValue*> setTableValue;
    /// Tells the position at which a new element of the list goes.
    SettingService<Key, int32_t* /*position*/> addListValue;
    /// A null keyword asks for the position of the current value.
    SettingService<Key, const char* /*keyword*/, int32_t* /*position*/> getListIndex;
    SettingService<Key, int32_t /*position*/, const char* /*keyword*/, const char** /*current*/> insertListValue;
    SettingService<Key, const char* /*keyword*/, const char** /*current*/> deleteListValue;
};

template <typename Key>
struct StatusServices {
    SettingService<Key> isChanged;  ///< Answers non-zero when the user changed the value. Default 0.
    SettingService<Key, uint32_t /*unsupported*/> makeUnsupported;
};

/// The callbacks for settings that have neither an id nor an entity, and those that concern no setting.
struct QvxHandlerTableByName {
    ValueServices<const char*> values;
    ControlServices<const char*> control;
    int32_t (*showMessage)(void* host, int32_t message);
    int32_t (*traceOutput)(void* host, const char* text);
    ElementServices<const char*> elements;
    int32_t (*isFolverinMode)(void* host);  ///< 1 when page composition is available. Default 0.
    int32_t (*isSdkMode)(void* host);       ///< 1 when the settings are served without dialogs. Default 0.
    ItemServices<const char*> items;
    int32_t (*findWindow)(void* host, const char* title);                       ///< 0 when it exists. Default 0.
    int32_t (*registoryCheck)(void* host, const char* root, const char* path);  ///< 0 when it exists. Default 0.
    StatusServices<const char*> status;
};
static_assert(sizeof(QvxHandlerTableByName) == 44 * sizeof(void*));
static_assert(offsetof(QvxHandlerTableByName, showMessage) == 18 * sizeof(void*));
static_assert(offsetof(QvxHandlerTableByName, items) == 26 * sizeof(void*));

template <typename Key>
struct KeyedHandlerTable {
    ValueServices<Key> values;
    ControlServices<Key> control;
    ElementServices<Key> elements;
    ItemServices<Key> items;
    StatusServices<Key> status;
};

/// The callbacks for settings bound by QVX_SetID.
using QvxHandlerTableById = KeyedHandlerTable<uint32_t>;
/// The callbacks for settings bound by QVX_SetEntity.
using QvxHandlerTableByEntity = KeyedHandlerTable<void*>;
static_assert(sizeof(QvxHandlerTableById) == 38 * sizeof(void*));
static_assert(offsetof(QvxHandlerTableById, items) == 22 * sizeof(void*));

}  // namespace velmo::rules
