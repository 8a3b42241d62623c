#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "base/Module.h"
#include "base/PseudoPrinterHandle.h"
#include "base/Registry.h"
#include "base/SpoolerReadScope.h"
#include "base/Text.h"

namespace velmo {

/// The printer-data values that a pseudo handle keeps. It forgets all others.
namespace printer_value {
inline constexpr ZStringView kDeviceOption = L"DeviceOption";
inline constexpr ZStringView kDeviceOptionSize = L"DeviceOptionSize";
inline constexpr ZStringView kPermitSelect = L"PermitSelect";
inline constexpr ZStringView kPermitEdit = L"PermitEdit";
inline constexpr ZStringView kCurrentProfileName = L"PPCurPName";
}  // namespace printer_value

/// Where a pseudo handle keeps a registry value.
enum class RegistrySelector : uint32_t { None = 0, Binary = 9, FirstDword = 10, SecondDword = 11 };

/// Structures that the spooler returned, together with the texts that they point to. Empty after a failure. It owns
/// its block, or borrows one that a `SpoolerReadScope` keeps for longer than this lives.
template <typename Info>
class SpoolerInfo {
public:
    SpoolerInfo() = default;
    explicit SpoolerInfo(HeapBlock block, size_t count = 1)
        : owned_(std::move(block)), bytes_(owned_.bytes()), count_(count) {}
    [[nodiscard]] static SpoolerInfo Borrowed(const HeapBlock& block) {
        SpoolerInfo info;
        info.bytes_ = block.bytes();
        info.count_ = 1;
        return info;
    }

    explicit operator bool() const { return !bytes_.empty(); }
    Info* operator->() const { return reinterpret_cast<Info*>(bytes_.data()); }
    Info& operator*() const { return *operator->(); }
    /// Every structure of a listing.
    [[nodiscard]] std::span<Info> entries() const { return {operator->(), *this ? count_ : 0}; }

    /// The answer from `field` on, which the structures point into; empty for a pointer to anywhere else.
    [[nodiscard]] ByteView bytesFrom(const void* field) const {
        const ByteView all = bytes_;
        const uintptr_t offset = reinterpret_cast<uintptr_t>(field) - reinterpret_cast<uintptr_t>(all.data());
        return field != nullptr && offset < all.size() ? all.subspan(offset) : ByteView();
    }

private:
    HeapBlock owned_;
    MutableByteView bytes_;
    size_t count_ = 0;
};

/// The level by which the spooler knows a structure.
template <typename Info>
inline constexpr DWORD kSpoolerLevel = Info::kIsNotASpoolerStructure;
// clang-format off
template <> inline constexpr DWORD kSpoolerLevel<PRINTER_INFO_1W> = 1;
template <> inline constexpr DWORD kSpoolerLevel<PRINTER_INFO_2W> = 2;
template <> inline constexpr DWORD kSpoolerLevel<PRINTER_INFO_4W> = 4;
template <> inline constexpr DWORD kSpoolerLevel<PRINTER_INFO_5W> = 5;
template <> inline constexpr DWORD kSpoolerLevel<PRINTER_INFO_7W> = 7;
template <> inline constexpr DWORD kSpoolerLevel<PRINTER_INFO_8W> = 8;
template <> inline constexpr DWORD kSpoolerLevel<PRINTER_INFO_9W> = 9;
template <> inline constexpr DWORD kSpoolerLevel<DRIVER_INFO_1W> = 1;
template <> inline constexpr DWORD kSpoolerLevel<DRIVER_INFO_2W> = 2;
template <> inline constexpr DWORD kSpoolerLevel<DRIVER_INFO_3W> = 3;
template <> inline constexpr DWORD kSpoolerLevel<DRIVER_INFO_4W> = 4;
template <> inline constexpr DWORD kSpoolerLevel<DRIVER_INFO_5W> = 5;
template <> inline constexpr DWORD kSpoolerLevel<DRIVER_INFO_6W> = 6;
// clang-format on

/// Whether a call is repeated while the spooler answers ERROR_INVALID_PARAMETER, as it does for a printer that it is
/// still setting up. It is repeated for ten seconds at most.
enum class SpoolerRetry : bool { No, WhileBusy };

/// Everything that the driver asks of the spooler about one printer. The handle is not owned, so this is cheap to copy.
///
/// The handle may be a `PseudoPrinterHandle`. Then no call reaches the spooler: reads of what the block does not keep
/// fail, and writes of it succeed without effect. A failure leaves its reason as the thread's last error.
class Printer {
public:
    Printer() = default;
    explicit Printer(HANDLE handle) : handle_(handle), pseudo_(PseudoPrinterHandle::From(handle)) {}

    [[nodiscard]] HANDLE handle() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

    [[nodiscard]] bool isPseudo() const { return pseudo_ != nullptr; }
    /// The block of a pseudo handle, with its items; null for a real one.
    [[nodiscard]] PseudoPrinterHandle* pseudo() const { return pseudo_; }
    [[nodiscard]] uint32_t pseudoMode() const { return pseudo_ ? pseudo_->mode : 0; }
    [[nodiscard]] uint32_t pseudoVersion() const { return pseudo_ ? pseudo_->version() : 0; }
    /// The flag word of a pseudo handle; 1 for a real one.
    [[nodiscard]] uint32_t pseudoFlag() const { return pseudo_ ? pseudo_->flag : 1; }
    void SetPseudoHandleFlag(uint32_t flag) const;

    /// `GetPrinterInfo<PRINTER_INFO_2W>()`. Level 2, the costly one, is asked once while a `SpoolerReadScope` lives,
    /// until a write: change a copy of the structure, never the block that the scope lends.
    template <typename Info>
    [[nodiscard]] SpoolerInfo<Info> GetPrinterInfo() const {
        const DWORD level = kSpoolerLevel<Info>;
        if (level != kKeptPrinterLevel) return SpoolerInfo<Info>(GetPrinterInfoAlloc(level));
        return ReadOnce<Info>(SpoolerReadScope::InfoKind::Printer, [&] { return GetPrinterInfoAlloc(level); });
    }

    template <typename Info>
    bool SetPrinterInfo(const Info& info) const {
        return SetPrinterInfoAt(kSpoolerLevel<Info>, &info);
    }

    /// `GetPrinterDriverInfo<DRIVER_INFO_3W>()`, for the environment of this process.
    template <typename Info>
    [[nodiscard]] SpoolerInfo<Info> GetPrinterDriverInfo(SpoolerRetry retry = SpoolerRetry::No) const {
        return ReadOnce<Info>(SpoolerReadScope::InfoKind::Driver,
                              [&] { return GetPrinterDriverInfoAlloc(kSpoolerLevel<Info>, retry); });
    }

    /// Brings the printer's entry in the directory service up to date.
    bool RepublishPrinter() const;

    // Forms. A pseudo handle has none, but in one mode it lists those of the local print server.
    [[nodiscard]] SpoolerInfo<FORM_INFO_1W> EnumFormEntries() const;
    [[nodiscard]] SpoolerInfo<FORM_INFO_1W> GetFormEntry(ZStringView name) const;
    bool AddFormEntry(const FORM_INFO_1W& form) const;
    bool SetFormEntry(ZStringView name, const FORM_INFO_1W& form) const;
    bool DeleteFormEntry(ZStringView name) const;

    // The printer's data store. Types are not checked on reading. For long values see SplitPrinterData.h.

    /// The whole value with its type.
    [[nodiscard]] std::optional<RegistryValue> GetPrinterDataValue(ZStringView name) const;
    /// Reads into `buffer` and returns the value's size; nothing when it is missing or does not fit.
    std::optional<size_t> GetPrinterDataBytes(ZStringView name, MutableByteView buffer) const;
    /// Nothing when the value is missing or longer than four bytes.
    [[nodiscard]] std::optional<uint32_t> GetPrinterDataDword(ZStringView name) const;
    /// The text up to its terminator, which need not have been stored.
    [[nodiscard]] std::optional<std::wstring> GetPrinterDataString(ZStringView name) const;
    /// `GetPrinterDataBytes`, except that a pseudo handle gives as much as fits of the binary registry value that
    /// `selector` names, and no bytes for any other.
    std::optional<size_t> GetPrinterDataBlock(ZStringView name, MutableByteView buffer,
                                              RegistrySelector selector) const;

    bool SetPrinterDataValue(ZStringView name, DWORD type, ByteView data) const;
    bool SetPrinterDataBinary(ZStringView name, ByteView data) const;
    bool SetPrinterDataDword(ZStringView name, uint32_t value) const;
    bool SetPrinterDataString(ZStringView name, ZStringView text) const;
    bool DeletePrinterDataValue(ZStringView name) const;

    // Registry values that go with the printer, and so must stay out of the registry while it is a pseudo handle.
    [[nodiscard]] std::optional<uint32_t> GetRegistryDwordValue(HKEY root, ZStringView key, ZStringView name,
                                                                RegistrySelector selector = {}) const;
    bool SetRegistryDwordValue(HKEY root, ZStringView key, ZStringView name, uint32_t value,
                               RegistrySelector selector = {}) const;
    bool SetRegistryBinaryValue(HKEY root, ZStringView key, ZStringView name, ByteView data,
                                RegistrySelector selector = {}) const;
    bool DeleteRegistrySubkey(HKEY root, ZStringView key, ZStringView subkey, RegistrySelector selector = {}) const;

private:
    /// The printer's information that the spooler answers most slowly, and that most parts of a call ask for.
    static constexpr DWORD kKeptPrinterLevel = 2;

    [[nodiscard]] HeapBlock GetPrinterInfoAlloc(DWORD level) const;
    [[nodiscard]] HeapBlock GetPrinterDriverInfoAlloc(DWORD level, SpoolerRetry retry) const;
    /// The block that the thread's read scope keeps for this handle; null without one.
    [[nodiscard]] const HeapBlock* FindKeptInfo(SpoolerReadScope::InfoKind kind, DWORD level) const;
    /// Hands a block that was read whole to the thread's read scope; null when it keeps none.
    const HeapBlock* KeepInfo(SpoolerReadScope::InfoKind kind, DWORD level, HeapBlock& block) const;

    /// What `read` brings, or the block that the thread's read scope kept of an earlier read.
    template <typename Info, typename Read>
    [[nodiscard]] SpoolerInfo<Info> ReadOnce(SpoolerReadScope::InfoKind kind, Read read) const {
        const DWORD level = kSpoolerLevel<Info>;
        if (const HeapBlock* kept = FindKeptInfo(kind, level)) return SpoolerInfo<Info>::Borrowed(*kept);
        HeapBlock block = read();
        if (const HeapBlock* kept = KeepInfo(kind, level, block)) return SpoolerInfo<Info>::Borrowed(*kept);
        return SpoolerInfo<Info>(std::move(block));
    }
    bool SetPrinterInfoAt(DWORD level, const void* info) const;

    HANDLE handle_ = nullptr;
    PseudoPrinterHandle* pseudo_ = nullptr;
};

/// A printer that the driver opened and closes again. Empty, with the reason as the last error, when opening failed.
class OpenedPrinter : public Printer {
public:
    OpenedPrinter() = default;
    OpenedPrinter(OpenedPrinter&& other) noexcept { *this = std::move(other); }
    OpenedPrinter& operator=(OpenedPrinter&& other) noexcept;
    ~OpenedPrinter() = default;

    /// Opens with the rights `access`, or with the spooler's default ones.
    [[nodiscard]] static OpenedPrinter Open(ZStringView name, std::optional<ACCESS_MASK> access = std::nullopt);

    /// Opens with full access or, when that is refused, with the default rights.
    [[nodiscard]] static OpenedPrinter OpenWithBestAccess(ZStringView name, SpoolerRetry retry = SpoolerRetry::No);

    [[nodiscard]] static OpenedPrinter OpenLocalServer(std::optional<ACCESS_MASK> access = std::nullopt);

    /// Whether it was opened with PRINTER_ALL_ACCESS.
    [[nodiscard]] bool hasFullAccess() const { return fullAccess_; }

private:
    OpenedPrinter(HANDLE handle, bool fullAccess) : Printer(handle), owner_(handle), fullAccess_(fullAccess) {}
    static OpenedPrinter OpenPrinterHandle(const wchar_t* name, std::optional<ACCESS_MASK> access);

    UniqueHandle<HANDLE, CloseWith<ClosePrinter>> owner_;
    bool fullAccess_ = false;
};

}  // namespace velmo
