#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "base/ScopeExit.h"
#include "base/Windows.h"

namespace velmo {

/// Puts the thread's last error back when the scope ends, so that clean-up cannot hide why a call failed.
class LastErrorKeeper {
public:
    LastErrorKeeper() = default;
    LastErrorKeeper(const LastErrorKeeper&) = delete;
    LastErrorKeeper& operator=(const LastErrorKeeper&) = delete;
    ~LastErrorKeeper() { SetLastError(error_); }

    /// The error as it was when the scope began.
    DWORD saved() const { return error_; }

private:
    DWORD error_ = GetLastError();
};

/// Sole owner of a system handle. Null means "none", and closing never changes the thread's last error.
/// `Closer` is a function object that gives one handle back to the system.
template <typename Handle, typename Closer>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~UniqueHandle() { reset(); }

    [[nodiscard]] Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }

    /// Closes what is held and returns the place where a system call stores a new handle.
    [[nodiscard]] Handle* put() {
        reset();
        return &handle_;
    }

    /// Gives up ownership without closing.
    Handle release() { return std::exchange(handle_, Handle{}); }

    /// Closes what is held and takes over `handle`.
    void reset(Handle handle = Handle{}) {
        if (const Handle old = std::exchange(handle_, handle); old != Handle{}) {
            const LastErrorKeeper keepError;
            Closer{}(old);
        }
    }

private:
    Handle handle_{};
};

/// The `Closer` of a handle that one plain function closes: `UniqueHandle<HMENU, CloseWith<DestroyMenu>>`.
template <auto Close>
struct CloseWith {
    template <typename Handle>
    void operator()(Handle handle) const {
        Close(handle);
    }
};

using UniqueKernelHandle = UniqueHandle<HANDLE, CloseWith<CloseHandle>>;
using UniqueModule = UniqueHandle<HMODULE, CloseWith<FreeLibrary>>;
using UniqueFindHandle = UniqueHandle<HANDLE, CloseWith<FindClose>>;
using UniqueGlobal = UniqueHandle<HGLOBAL, CloseWith<GlobalFree>>;
using UniqueWindow = UniqueHandle<HWND, CloseWith<DestroyWindow>>;
using UniqueMenu = UniqueHandle<HMENU, CloseWith<DestroyMenu>>;
using UniqueIcon = UniqueHandle<HICON, CloseWith<DestroyIcon>>;
using UniqueImageList = UniqueHandle<HIMAGELIST, CloseWith<ImageList_Destroy>>;
using UniqueDc = UniqueHandle<HDC, CloseWith<DeleteDC>>;
using UniqueBitmap = UniqueHandle<HBITMAP, CloseWith<DeleteObject>>;
using UniqueBrush = UniqueHandle<HBRUSH, CloseWith<DeleteObject>>;
using UniqueFont = UniqueHandle<HFONT, CloseWith<DeleteObject>>;
using UniquePalette = UniqueHandle<HPALETTE, CloseWith<DeleteObject>>;
using UniquePen = UniqueHandle<HPEN, CloseWith<DeleteObject>>;
using UniqueRegion = UniqueHandle<HRGN, CloseWith<DeleteObject>>;

/// Memory that the system handed out with `LocalAlloc`.
template <typename T>
using UniqueLocal = UniqueHandle<T*, CloseWith<LocalFree>>;

/// COM task memory.
template <typename T>
using UniqueTaskMemory = UniqueHandle<T*, CloseWith<CoTaskMemFree>>;

/// Maps the file functions' `INVALID_HANDLE_VALUE` to the null that the owners understand as "none".
inline HANDLE NullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

/// The device context of a window's client area, or of the screen.
class WindowDc {
public:
    explicit WindowDc(HWND window = nullptr) : window_(window), dc_(GetDC(window)) {}
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }

    [[nodiscard]] HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    HDC dc_;
};

/// Paints a window's update region: the device context from `BeginPaint`, which `EndPaint` gives back when the scope
/// ends, however the painting ends.
class WindowPaint {
public:
    explicit WindowPaint(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    WindowPaint(const WindowPaint&) = delete;
    WindowPaint& operator=(const WindowPaint&) = delete;
    ~WindowPaint() {
        if (dc_) EndPaint(window_, &paint_);
    }

    [[nodiscard]] HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

/// Keeps a drawing object selected into a device context until the scope ends.
class ScopedSelection {
public:
    ScopedSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ScopedSelection(const ScopedSelection&) = delete;
    ScopedSelection& operator=(const ScopedSelection&) = delete;
    ~ScopedSelection() {
        if (previous_) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

/// Makes one of the objects that the process holds from attach to detach. False, with `owner` left empty, when memory
/// or the system's resources run out, so that the attach can fail instead of the host.
template <typename Object>
bool CreateProcessObject(std::unique_ptr<Object>& owner) {
    try {
        owner = std::make_unique<Object>();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace velmo
