/*
 * Finds a resource by trying two modules in turn and returning the first result that is not empty
 * or null. Each public method wraps one system call in a small function that takes a module, and
 * passes it to one of the From methods, which differ only in the modules they name and their
 * order. FromEither does the trying, with TryModule and the IsFound overloads hiding whether the
 * result is a text, bytes or a handle. Texts and data are views into the module, while menus,
 * bitmaps and image lists belong to the caller.
 */
#include "core/resources/ResourceLoader.h"

#include "base/Text.h"
#include "core/CoreContext.h"
#include "ids/Module.h"

namespace velmo {
namespace {

// An empty text counts as missing, so the second module is asked; LoadStringW returns 0 for both
// cases anyway.
bool IsFound(std::wstring_view text) {
    return !text.empty();
}
bool IsFound(ByteView bytes) {
    return !bytes.empty();
}
// Menus, cursors, images and image lists all arrive here, since their handles convert to a plain
// pointer.
bool IsFound(const void* handle) {
    return handle != nullptr;
}

/// A null module would mean the host program, or the system's own pictures.
template <typename Load>
auto TryModule(HMODULE module, Load load) -> decltype(load(module)) {
    if (!module) return {};
    return load(module);
}

// A size of 0 by 0 keeps the picture's own size as long as `flags` lacks LR_DEFAULTSIZE. LR_SHARED
// must not be passed either: the system would own the handle, yet LoadResourceImage hands it to an
// owning type.
auto ImageLoader(uint16_t id, UINT type, SIZE size, UINT flags) {
    return [=](HMODULE module) { return LoadImageW(module, MAKEINTRESOURCEW(id), type, size.cx, size.cy, flags); };
}

}  // namespace

HMODULE ResourceLoader::LanguageModuleFor(uint16_t id, const wchar_t* type) const {
    const HMODULE satellite = core_->resourceModules().GetSatelliteModule();
    // The satellite serves only what the hook calls a language resource; anything else, or a
    // satellite that did not load, goes to the context's own resource module.
    return satellite && core_->hooks().IsLanguageResource(id, type) ? satellite : core_->resourceModule();
}

// These templates deduce their return types, so they must be defined above the methods that use
// them. Both modules are arguments and so are already looked up, and loaded if need be, even when
// the first one has the resource.
template <typename Load>
auto ResourceLoader::FromEither(HMODULE first, HMODULE second, Load load) {
    const auto found = TryModule(first, load);
    return IsFound(found) ? found : TryModule(second, load);
}

template <typename Load>
auto ResourceLoader::FromLanguageFirst(uint16_t id, const wchar_t* type, Load load) const {
    return FromEither(LanguageModuleFor(id, type), core_->resourceModules().GetNeutralModule(), load);
}

template <typename Load>
auto ResourceLoader::FromNeutralFirst(uint16_t id, const wchar_t* type, Load load) const {
    return FromEither(core_->resourceModules().GetNeutralModule(), LanguageModuleFor(id, type), load);
}

template <typename Load>
auto ResourceLoader::FromSatelliteFirst(Load load) const {
    ResourceModules& modules = core_->resourceModules();
    return FromEither(modules.GetSatelliteModule(), modules.GetNeutralModule(), load);
}

namespace {

auto TextLoader(StringId id) {
    return [=](HMODULE module) {
        // Given no room, LoadString stores where the text lies instead of copying it.
        const wchar_t* text = nullptr;
        const int length = LoadStringW(module, std::to_underlying(id), reinterpret_cast<wchar_t*>(&text), 0);
        return length > 0 ? std::wstring_view(text, length) : std::wstring_view();
    };
}

}  // namespace

std::wstring_view ResourceLoader::Text(StringId id) const {
    // The id and RT_STRING only help the hook to choose a module; LoadStringW finds the block that
    // holds the string by itself.
    return FromLanguageFirst(std::to_underlying(id), RT_STRING, TextLoader(id));
}

std::wstring_view ResourceLoader::TextOfResourceModules(StringId id) const {
    return FromSatelliteFirst(TextLoader(id));
}

ByteView ResourceLoader::DataOfResourceModules(uint16_t id, const wchar_t* type) const {
    return FromSatelliteFirst([=](HMODULE module) { return FindResourceBytes(module, id, type); });
}

size_t ResourceLoader::LoadResourceString(StringId id, std::span<wchar_t> buffer) const {
    // A text of ten characters in a buffer of eight leaves seven and the terminator, and the
    // length is then read back from the buffer.
    CopyText(buffer, Text(id));
    return FieldText(buffer).size();
}

ByteView ResourceLoader::GetResourceData(DataId id) const {
    return GetResourceData(std::to_underlying(id), RT_RCDATA);
}

ByteView ResourceLoader::GetResourceData(uint16_t id, const wchar_t* type) const {
    return FromLanguageFirst(id, type, [=](HMODULE module) { return FindResourceBytes(module, id, type); });
}

UniqueMenu ResourceLoader::LoadResourceMenu(MenuId id) const {
    const uint16_t number = std::to_underlying(id);
    const auto load = [=](HMODULE module) { return LoadMenuW(module, MAKEINTRESOURCEW(number)); };
    return UniqueMenu(FromLanguageFirst(number, RT_MENU, load));
}

UniqueBitmap ResourceLoader::LoadResourceBitmap(BitmapId id) const {
    return LoadResourceImage(id, SIZE{});
}

namespace {

/// The pictures are drawn for a screen of 96 dots per inch.
constexpr int kPictureDpi = 96;

int ScreenDpi() {
    const WindowDc screen;
    // Without a screen context the answer is 96, which leaves icons at their natural size.
    return screen ? GetDeviceCaps(screen.get(), LOGPIXELSX) : kPictureDpi;
}

}  // namespace

SIZE GetIconSize(HICON icon) {
    ICONINFO parts{};
    if (icon == nullptr || !GetIconInfo(icon, &parts)) return {};
    // GetIconInfo makes new bitmaps that the caller must delete, so both are owned before anything
    // can return.
    const UniqueBitmap colour(parts.hbmColor);
    const UniqueBitmap mask(parts.hbmMask);
    BITMAP bitmap{};
    // Without a colour bitmap the mask gives the size: a monochrome icon of 32 by 32 has a mask of
    // 32 by 64, and half of 64 is 32 again.
    if (GetObjectW(colour ? colour.get() : mask.get(), sizeof(bitmap), &bitmap) == 0) return {};
    // A monochrome icon's mask holds the AND picture above the XOR one.
    return {bitmap.bmWidth, colour ? bitmap.bmHeight : bitmap.bmHeight / 2};
}

HICON ResourceLoader::LoadResourceIcon(IconId id) const {
    // An icon shows at the size that it is drawn for on a screen of 96 dpi, and larger in step with a finer screen;
    // each icon holds pictures for one and a half and twice that size.
    return core_->resourceModules().KeepIcon(id, [&] {
        UniqueIcon natural = LoadResourceImage(id, SIZE{});
        // An icon 32 pixels wide on a screen of 144 dpi gives 32 * 144 / 96 = 48. The side is 0
        // when the icon did not load or its size cannot be told; the natural result, null or not,
        // is then returned.
        const int side = natural ? MulDiv(GetIconSize(natural.get()).cx, ScreenDpi(), kPictureDpi) : 0;
        if (side <= 0) return natural;
        UniqueIcon scaled = LoadResourceImage(id, SIZE{side, side});
        // If the scaled load fails, the natural icon still serves; otherwise it is destroyed on
        // leaving.
        return scaled ? std::move(scaled) : std::move(natural);
    });
}

HCURSOR ResourceLoader::LoadResourceCursor(CursorId id) const {
    const uint16_t number = std::to_underlying(id);
    const auto load = [=](HMODULE module) { return LoadCursorW(module, MAKEINTRESOURCEW(number)); };
    return FromNeutralFirst(number, RT_CURSOR, load);
}

UniqueIcon ResourceLoader::LoadResourceImage(IconId id, SIZE size, UINT flags) const {
    const uint16_t number = std::to_underlying(id);
    // RT_ICON serves only the hook's choice of module; LoadImageW goes by IMAGE_ICON.
    return UniqueIcon(
        static_cast<HICON>(FromNeutralFirst(number, RT_ICON, ImageLoader(number, IMAGE_ICON, size, flags))));
}

UniqueBitmap ResourceLoader::LoadResourceImage(BitmapId id, SIZE size, UINT flags) const {
    const uint16_t number = std::to_underlying(id);
    const auto load = ImageLoader(number, IMAGE_BITMAP, size, flags);
    return UniqueBitmap(static_cast<HBITMAP>(FromNeutralFirst(number, RT_BITMAP, load)));
}

UniqueImageList ResourceLoader::LoadImageListResource(BitmapId id, int width, int grow, COLORREF mask) const {
    const uint16_t number = std::to_underlying(id);
    return UniqueImageList(FromNeutralFirst(number, RT_BITMAP, [=](HMODULE module) {
        // Without a DIB section the list would have sixteen colours.
        return ImageList_LoadImageW(module, MAKEINTRESOURCEW(number), width, grow, mask, IMAGE_BITMAP,
                                    LR_CREATEDIBSECTION);
    }));
}

ByteView FindResourceBytes(HMODULE module, uint16_t id, const wchar_t* type) {
    // FindResourceW takes a null module for the host program, hence the test. The bytes are not
    // copied, so the view must not outlive the module.
    const HRSRC resource = module ? FindResourceW(module, MAKEINTRESOURCEW(id), type) : nullptr;
    if (!resource) return {};
    return BytesAt(LockResource(LoadResource(module, resource)), SizeofResource(module, resource));
}

LANGID LanguageOfModule(HMODULE module) {
    // The number is copied out of the resource, so the module may be freed afterwards, as
    // LanguageOfModuleFile does.
    return LoadAt<LANGID>(FindResourceBytes(module, std::to_underlying(rcdata::ModuleLanguage), RT_RCDATA)).value_or(0);
}

}  // namespace velmo
