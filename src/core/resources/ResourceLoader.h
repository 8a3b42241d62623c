#pragma once

#include <span>
#include <string>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "base/ResourceIds.h"

namespace velmo {

class CoreContext;

/// The size in pixels of an icon's picture; empty when it cannot be told.
SIZE GetIconSize(HICON icon);

/// Loads texts and pictures by id. Texts, menus and data come from the language module and else from the neutral one;
/// pictures are looked for the other way round. What neither has is empty or null. Cheap to make and to copy.
class ResourceLoader {
public:
    explicit ResourceLoader(CoreContext& core) : core_(&core) {}

    /// The whole text, which is not terminated. It lies in its module and lasts as long as the core context.
    [[nodiscard]] std::wstring_view Text(StringId id) const;

    /// Copies as much of the text as fits, with a terminator, and returns the characters copied.
    size_t LoadResourceString(StringId id, std::span<wchar_t> buffer) const;

    /// Raw data; it lasts as long as the core context.
    [[nodiscard]] ByteView GetResourceData(DataId id) const;
    /// Likewise for a resource of any `RT_` type.
    [[nodiscard]] ByteView GetResourceData(uint16_t id, const wchar_t* type) const;

    [[nodiscard]] UniqueMenu LoadResourceMenu(MenuId id) const;
    [[nodiscard]] UniqueBitmap LoadResourceBitmap(BitmapId id) const;

    /// The core context keeps an icon for as long as it lasts, and the system keeps a cursor: neither may be destroyed.
    [[nodiscard]] HICON LoadResourceIcon(IconId id) const;
    [[nodiscard]] HCURSOR LoadResourceCursor(CursorId id) const;

    /// An icon or bitmap of the caller's own at the given size (0 for the size it was drawn at), with `LR_` flags.
    [[nodiscard]] UniqueIcon LoadResourceImage(IconId id, SIZE size, UINT flags = 0) const;
    [[nodiscard]] UniqueBitmap LoadResourceImage(BitmapId id, SIZE size, UINT flags = 0) const;

    /// Cuts a bitmap into images of `width` pixels in which `mask` is transparent.
    [[nodiscard]] UniqueImageList LoadImageListResource(BitmapId id, int width, int grow, COLORREF mask) const;

    /// As an extension module is served: from the language's module, else from the neutral one, whatever the layer
    /// says of the resource, and never from the context's own resource module.
    [[nodiscard]] std::wstring_view TextOfResourceModules(StringId id) const;
    [[nodiscard]] ByteView DataOfResourceModules(uint16_t id, const wchar_t* type) const;

private:
    template <typename Load>
    static auto FromEither(HMODULE first, HMODULE second, Load load);
    template <typename Load>
    auto FromLanguageFirst(uint16_t id, const wchar_t* type, Load load) const;
    template <typename Load>
    auto FromSatelliteFirst(Load load) const;
    template <typename Load>
    auto FromNeutralFirst(uint16_t id, const wchar_t* type, Load load) const;
    HMODULE LanguageModuleFor(uint16_t id, const wchar_t* type) const;

    CoreContext* core_;
};

/// The bytes of one resource of `module`; empty when it has none such, or for a null module.
[[nodiscard]] ByteView FindResourceBytes(HMODULE module, uint16_t id, const wchar_t* type);

/// The language that a resource module says it is in; 0 when it does not say.
[[nodiscard]] LANGID LanguageOfModule(HMODULE module);

}  // namespace velmo
