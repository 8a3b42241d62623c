#pragma once

#include <cstdint>

// The kinds of resource id. Their values are named by topic in resources/ids, where the resource scripts see them too.

namespace velmo {

/// A control of a dialog template; named in namespace `control`.
enum class ControlId : uint16_t { None = 0 };

/// A text of the language module; named in namespace `text`.
enum class StringId : uint16_t { None = 0 };

/// A dialog template; named in namespace `layout`.
enum class TemplateId : uint16_t { None = 0 };

/// Named in namespace `icon`.
enum class IconId : uint16_t { None = 0 };

/// Named in namespace `bitmap`.
enum class BitmapId : uint16_t { None = 0 };

/// Named in namespace `cursor`.
enum class CursorId : uint16_t { None = 0 };

/// Named in namespace `menu`.
enum class MenuId : uint16_t { None = 0 };

/// Raw resource data; named in namespace `rcdata`.
enum class DataId : uint16_t { None = 0 };

}  // namespace velmo
