/*
 * Carries the driver's questions and orders about a printer to the spooler or, for a pseudo
 * handle, to a block in memory; the two cases part before a handle reaches the spooler. Answers of
 * unknown length are read in a loop that enlarges its buffer. Inside a read scope, driver
 * information, level 2 printer information and data values are looked for in the scope first, and
 * a write makes the scopes forget what they hold. Spooler functions that return an error code have
 * it turned into the thread's last error on the way.
 */
#include "base/Printer.h"

#include <atomic>

#include "base/CrashGuard.h"
#include "base/SpoolerReadScope.h"

namespace velmo {
namespace {

// One attempt and up to 999 repeats, each after a pause of 10 ms, make about ten seconds of
// pauses. The calls' own time comes on top.
constexpr int kBusyAttempts = 1000;
constexpr DWORD kBusyPauseMilliseconds = 10;

// Every call is a round trip to the spooler, so the first one brings a buffer that nearly always does.
constexpr DWORD kUsualInfoSize = 16384;
constexpr DWORD kUsualFormListSize = 32768;
constexpr DWORD kUsualValueSize = 1024;
// The answer can grow between the call that reports its size and the one that fetches it, so a
// second attempt may fall short as well.
constexpr int kSizingAttempts = 3;

// The spooler's functions take pointers to changeable data even where they only read.
wchar_t* SpoolerText(ZStringView text) {
    return const_cast<wchar_t*>(text.c_str());
}
BYTE* SpoolerData(const void* data) {
    return static_cast<BYTE*>(const_cast<void*>(data));
}

// For the printer-data functions, which return their error code and do not promise to set the last
// error.
bool Succeeded(DWORD error) {
    if (error != ERROR_SUCCESS) SetLastError(error);
    return error == ERROR_SUCCESS;
}

bool IsSpoolerBusy() {
    return GetLastError() == ERROR_INVALID_PARAMETER;
}

/// The first result of `attempt` that is a success, or a failure that waiting will not mend.
template <typename Attempt>
auto Repeat(SpoolerRetry retry, Attempt attempt) {
    auto result = attempt();
    // The last error means something only after a failure, so `!result` has to be tested before
    // it.
    for (int count = 1; retry == SpoolerRetry::WhileBusy && count < kBusyAttempts && !result && IsSpoolerBusy();
         ++count) {
        Sleep(kBusyPauseMilliseconds);
        result = attempt();
    }
    return result;
}

/// The block that `query(buffer, size, needed)` fills, made as large as it asks for.
template <typename Query>
HeapBlock QueryBlock(DWORD size, Query query) {
    // If 16384 bytes are too few and the spooler asks for 20000, the second attempt brings 20000.
    // Any other error ends the loop at once, and the caller gets an empty block.
    for (int attempt = 0; attempt < kSizingAttempts; ++attempt) {
        HeapBlock block(size);
        if (!block) break;
        DWORD needed = 0;
        if (query(SpoolerData(block.data()), size, &needed)) return block;
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) break;
        size = needed;
    }
    return {};
}

/// The size of the largest list of forms that the spooler gave this process. Where it holds more forms than the usual
/// buffer takes, a list begins at that size, so that it is asked for once a call, not twice; the forms themselves are
/// asked for afresh each time.
std::atomic<DWORD> formListSize = kUsualFormListSize;

SpoolerInfo<FORM_INFO_1W> ListForms(HANDLE handle) {
    DWORD count = 0;
    DWORD filled = 0;
    HeapBlock block =
        QueryBlock(formListSize.load(std::memory_order_relaxed), [&](BYTE* buffer, DWORD size, DWORD* needed) {
            // This is the size of the buffer on offer, not of the forms in it. After a success it
            // holds the size that sufficed.
            filled = size;
            return EnumFormsW(handle, 1, buffer, size, needed, &count);
        });
    if (block) {
        DWORD largest = formListSize.load(std::memory_order_relaxed);
        // A failed exchange loads the current value into `largest`, so the loop ends once another
        // thread has stored as much or more, and the size never shrinks. Relaxed order is enough
        // because the number guards no other data.
        while (filled > largest && !formListSize.compare_exchange_weak(largest, filled, std::memory_order_relaxed)) {
        }
    }
    return SpoolerInfo<FORM_INFO_1W>(std::move(block), count);
}

// The pointer leads into the block itself, so it serves reads and writes alike. Null means that
// the block does not keep the value.
uint32_t* KeptDword(PseudoPrinterHandle& block, std::wstring_view name) {
    if (name == printer_value::kDeviceOptionSize) return &block.deviceOption.size;
    if (name == printer_value::kPermitSelect) return &block.permitSelect;
    if (name == printer_value::kPermitEdit) return &block.permitEdit;
    return nullptr;
}

uint32_t* KeptDword(PseudoPrinterHandle& block, RegistrySelector selector) {
    if (selector == RegistrySelector::FirstDword) return &block.firstRegistryDword;
    if (selector == RegistrySelector::SecondDword) return &block.secondRegistryDword;
    return nullptr;
}

// Its result converts to an empty optional of whatever type the caller returns.
std::nullopt_t NotKept() {
    SetLastError(ERROR_INVALID_DATA);
    return std::nullopt;
}

std::optional<uint32_t> ValueOf(const uint32_t* kept) {
    return kept ? std::optional(*kept) : NotKept();
}

/// What an earlier read of the same call brought; null outside a read scope or for a value not read yet.
const SpoolerReadScope::ValueRead* ReadBefore(HANDLE handle, ZStringView name) {
    SpoolerReadScope* scope = SpoolerReadScope::current();
    return scope ? scope->Find(handle, name) : nullptr;
}

// Failures are kept as well, so that a missing value is not asked for again in the same scope.
void KeepRead(HANDLE handle, ZStringView name, DWORD error, DWORD type, ByteView data) {
    if (SpoolerReadScope* scope = SpoolerReadScope::current()) scope->Keep(handle, name, error, type, data);
}

/// A write through any handle may change what any read brought.
bool Written(bool succeeded) {
    // The write is an argument and thus over before this line runs. The scopes forget even after a
    // failed write.
    SpoolerReadScope::ForgetAll();
    return succeeded;
}

}  // namespace

void Printer::SetPseudoHandleFlag(uint32_t flag) const {
    // The block is changed, not this object, so every copy of the `Printer` with the same handle
    // sees the new flag.
    if (pseudo_) pseudo_->flag = flag;
}

HeapBlock Printer::GetPrinterInfoAlloc(DWORD level) const {
    if (pseudo_) return {};
    return QueryBlock(kUsualInfoSize, [&](BYTE* buffer, DWORD size, DWORD* needed) {
        // The spooler copies the printer's stored settings record into its answer, and a damaged one makes it fault.
        // That is no answer, and the caller goes on without one.
        BOOL answered = FALSE;
        if (!RunGuarded(L"GetPrinterW", [&] { answered = GetPrinterW(handle_, level, buffer, size, needed); })) {
            // Any code but ERROR_INSUFFICIENT_BUFFER stops `QueryBlock`, so a call that faulted is
            // not made again with a larger buffer.
            SetLastError(ERROR_INVALID_DATA);
            return false;
        }
        return answered != FALSE;
    });
}

HeapBlock Printer::GetPrinterDriverInfoAlloc(DWORD level, SpoolerRetry retry) const {
    // Waiting goes around sizing: each repeat begins again with the usual size, and the error
    // tested is the one that ended `QueryBlock`.
    return Repeat(retry, [&] {
        return QueryBlock(kUsualInfoSize, [&](BYTE* buffer, DWORD size, DWORD* needed) {
            if (pseudo_) return pseudo_->GetDriverInfo(level, WritableBytesAt(buffer, size), *needed);
            return GetPrinterDriverW(handle_, nullptr, level, buffer, size, needed) != FALSE;
        });
    });
}

const HeapBlock* Printer::FindKeptInfo(SpoolerReadScope::InfoKind kind, DWORD level) const {
    SpoolerReadScope* scope = SpoolerReadScope::current();
    // Pseudo handles are neither looked up nor kept, since their answers cost no round trip.
    return scope && !pseudo_ ? scope->FindInfo(handle_, kind, level) : nullptr;
}

const HeapBlock* Printer::KeepInfo(SpoolerReadScope::InfoKind kind, DWORD level, HeapBlock& block) const {
    SpoolerReadScope* scope = SpoolerReadScope::current();
    // An empty block is not kept, so failed information is asked for again, unlike a failed data
    // value. On null, `ReadOnce` goes on to use the block itself.
    return scope && !pseudo_ && block ? scope->KeepInfo(handle_, kind, level, block) : nullptr;
}

bool Printer::SetPrinterInfoAt(DWORD level, const void* info) const {
    return !pseudo_ && Written(SetPrinterW(handle_, level, SpoolerData(info), 0) != FALSE);
}

bool Printer::RepublishPrinter() const {
    // Goes the way of every `SetPrinterInfo`: it fails for a pseudo handle and makes the scopes
    // forget for a real one.
    return SetPrinterInfo(PRINTER_INFO_7W{.pszObjectGUID = nullptr, .dwAction = DSPRINT_UPDATE});
}

SpoolerInfo<FORM_INFO_1W> Printer::EnumFormEntries() const {
    if (!pseudo_) return ListForms(handle_);
    if (pseudo_->mode != PseudoPrinterHandle::kModeWithForms) return {};
    // The server is closed again on return. The forms stay valid, because their texts lie in the
    // returned block.
    const OpenedPrinter server = OpenedPrinter::OpenLocalServer();
    return server ? ListForms(server.handle()) : SpoolerInfo<FORM_INFO_1W>{};
}

SpoolerInfo<FORM_INFO_1W> Printer::GetFormEntry(ZStringView name) const {
    if (pseudo_) return {};
    return SpoolerInfo<FORM_INFO_1W>(QueryBlock(kUsualValueSize, [&](BYTE* buffer, DWORD size, DWORD* needed) {
        return GetFormW(handle_, SpoolerText(name), 1, buffer, size, needed);
    }));
}

bool Printer::AddFormEntry(const FORM_INFO_1W& form) const {
    // Forms are never kept in a read scope, so changing them need not make the scopes forget
    // anything.
    return !pseudo_ && AddFormW(handle_, 1, SpoolerData(&form));
}

bool Printer::SetFormEntry(ZStringView name, const FORM_INFO_1W& form) const {
    return !pseudo_ && SetFormW(handle_, SpoolerText(name), 1, SpoolerData(&form));
}

bool Printer::DeleteFormEntry(ZStringView name) const {
    return !pseudo_ && DeleteFormW(handle_, SpoolerText(name));
}

std::optional<RegistryValue> Printer::GetPrinterDataValue(ZStringView name) const {
    if (pseudo_) return NotKept();
    if (const auto* before = ReadBefore(handle_, name)) {
        // Sets the last error of the first read again, so the caller cannot tell a kept failure
        // from a fresh one.
        if (!Succeeded(before->error)) return std::nullopt;
        return RegistryValue{before->type, before->data};
    }
    RegistryValue value;
    DWORD size = kUsualValueSize;
    DWORD error = ERROR_MORE_DATA;
    // `size` goes in as the room on offer and comes back as the room needed. A value of 3000 bytes
    // fails with 1024, and the second attempt offers 3000.
    for (int attempt = 0; attempt < kSizingAttempts && error == ERROR_MORE_DATA; ++attempt) {
        value.data.resize(size);
        error = GetPrinterDataW(handle_, SpoolerText(name), &value.type, SpoolerData(value.data.data()), size, &size);
    }
    // Cuts the buffer to the value: a four-byte one leaves 4 of the 1024 bytes.
    if (error == ERROR_SUCCESS) value.data.resize(size);
    KeepRead(handle_, name, error, value.type, value.data);
    if (!Succeeded(error)) return std::nullopt;
    return value;
}

std::optional<size_t> Printer::GetPrinterDataBytes(ZStringView name, MutableByteView buffer) const {
    if (pseudo_) return NotKept();
    if (const auto* before = ReadBefore(handle_, name)) {
        // Answers as the spooler would for this buffer: a kept value of 12 bytes does not fit into
        // 4 and gives ERROR_MORE_DATA, though it was read well before.
        if (!Succeeded(before->error == ERROR_SUCCESS && before->data.size() > buffer.size() ? ERROR_MORE_DATA
                                                                                             : before->error)) {
            return std::nullopt;
        }
        return CopyBytes(buffer, before->data);
    }
    DWORD type = REG_NONE;
    DWORD size = 0;
    // There is one attempt only, because the buffer is the caller's and cannot grow.
    DWORD error = GetPrinterDataW(handle_, SpoolerText(name), &type, SpoolerData(buffer.data()),
                                  static_cast<DWORD>(buffer.size()), &size);
    // Keeps `size` within the buffer after a success, which the `first(size)` below relies on.
    if (error == ERROR_SUCCESS && size > buffer.size()) error = ERROR_MORE_DATA;
    // Only a value that fitted was read whole.
    if (error != ERROR_MORE_DATA) KeepRead(handle_, name, error, type, buffer.first(error == ERROR_SUCCESS ? size : 0));
    if (!Succeeded(error)) return std::nullopt;
    return size;
}

std::optional<uint32_t> Printer::GetPrinterDataDword(ZStringView name) const {
    if (pseudo_) return ValueOf(KeptDword(*pseudo_, name));
    // Must start at zero: a value shorter than four bytes fills only the low ones, so a single
    // stored byte 5 reads as 5.
    uint32_t value = 0;
    if (!GetPrinterDataBytes(name, WritableBytesOf(value))) return std::nullopt;
    return value;
}

std::optional<std::wstring> Printer::GetPrinterDataString(ZStringView name) const {
    if (pseudo_ && name == printer_value::kCurrentProfileName) {
        // The field's last character is left out, so even a field without a terminator gives at
        // most its size less one.
        const std::span field(pseudo_->currentProfileName);
        return std::wstring(FieldText(field.first(field.size() - 1)));
    }
    const auto value = GetPrinterDataValue(name);
    if (!value) return std::nullopt;
    return WideTextFromBytes(value->data);
}

std::optional<size_t> Printer::GetPrinterDataBlock(ZStringView name, MutableByteView buffer,
                                                   RegistrySelector selector) const {
    if (!pseudo_) return GetPrinterDataBytes(name, buffer);
    // No bytes is a success here, whereas a binary value that was never set is a failure.
    if (selector != RegistrySelector::Binary) return 0;
    if (!pseudo_->registryBinary.data) return NotKept();
    return CopyBytes(buffer, pseudo_->registryBinary.bytes());
}

bool Printer::SetPrinterDataValue(ZStringView name, DWORD type, ByteView data) const {
    if (pseudo_) return true;
    // The spooler refuses a null pointer even for no bytes.
    const void* bytes = data.empty() ? static_cast<const void*>("") : data.data();
    // `Succeeded` works first and sets the last error, then `Written` makes the scopes forget.
    return Written(Succeeded(
        SetPrinterDataW(handle_, SpoolerText(name), type, SpoolerData(bytes), static_cast<DWORD>(data.size()))));
}

bool Printer::SetPrinterDataBinary(ZStringView name, ByteView data) const {
    return SetPrinterDataValue(name, REG_BINARY, data);
}

bool Printer::SetPrinterDataDword(ZStringView name, uint32_t value) const {
    if (!pseudo_) return SetPrinterDataValue(name, REG_DWORD, BytesOf(value));
    // A zero size is accepted but not stored. With 120 in the block, writing 0 leaves 120, while
    // writing 200 replaces it.
    const bool losesKeptBlock = name == printer_value::kDeviceOptionSize && value == 0;
    if (uint32_t* kept = KeptDword(*pseudo_, name); kept && !losesKeptBlock) *kept = value;
    return true;
}

bool Printer::SetPrinterDataString(ZStringView name, ZStringView text) const {
    if (pseudo_ && name == printer_value::kCurrentProfileName) SetFieldText(pseudo_->currentProfileName, text);
    // For a pseudo handle this stores nothing and reports success, whatever the name. For a real
    // one the stored bytes include the terminator.
    return SetPrinterDataValue(name, REG_SZ, TerminatedBytesOf(text));
}

bool Printer::DeletePrinterDataValue(ZStringView name) const {
    if (pseudo_) return true;
    // Deleting a missing value returns false with ERROR_FILE_NOT_FOUND, which a caller may want to
    // tell from a real failure.
    const DWORD error = DeletePrinterDataW(handle_, SpoolerText(name));
    // A value that was not there leaves whatever was read as it was.
    return error == ERROR_FILE_NOT_FOUND ? Succeeded(error) : Written(Succeeded(error));
}

std::optional<uint32_t> Printer::GetRegistryDwordValue(HKEY root, ZStringView key, ZStringView name,
                                                       RegistrySelector selector) const {
    // For a pseudo handle the selector alone decides, and root, key and name are ignored. With the
    // default selector the read fails.
    return pseudo_ ? ValueOf(KeptDword(*pseudo_, selector)) : RegistryKey::Open(root, key).ReadDword(name);
}

bool Printer::SetRegistryDwordValue(HKEY root, ZStringView key, ZStringView name, uint32_t value,
                                    RegistrySelector selector) const {
    if (!pseudo_) return RegistryKey::Create(root, key).WriteDword(name, value);
    // A selector without a kept value is passed over and still counts as success, so callers need
    // no case for pseudo handles.
    if (uint32_t* kept = KeptDword(*pseudo_, selector)) *kept = value;
    return true;
}

bool Printer::SetRegistryBinaryValue(HKEY root, ZStringView key, ZStringView name, ByteView data,
                                     RegistrySelector selector) const {
    if (!pseudo_) return RegistryKey::Create(root, key).WriteBinary(name, data);
    // Only a failing `Replace` makes this false for a pseudo handle.
    return selector != RegistrySelector::Binary || pseudo_->registryBinary.Replace(data);
}

bool Printer::DeleteRegistrySubkey(HKEY root, ZStringView key, ZStringView subkey, RegistrySelector selector) const {
    if (!pseudo_) return RegistryKey::Open(root, key, KEY_ALL_ACCESS).DeleteSubKey(subkey);
    if (selector == RegistrySelector::Binary) pseudo_->registryBinary.Clear();
    // A kept number has no missing state, so after the deletion a read brings 0, not a failure as
    // it does for the binary value.
    if (uint32_t* kept = KeptDword(*pseudo_, selector)) *kept = 0;
    return true;
}

OpenedPrinter& OpenedPrinter::operator=(OpenedPrinter&& other) noexcept {
    // The base only copies the handle, so the source has to be emptied here. Otherwise it would
    // still test as open after giving up its ownership.
    Printer::operator=(std::exchange<Printer>(other, {}));
    owner_ = std::move(other.owner_);
    fullAccess_ = std::exchange(other.fullAccess_, false);
    return *this;
}

OpenedPrinter OpenedPrinter::OpenPrinterHandle(const wchar_t* name, std::optional<ACCESS_MASK> access) {
    PRINTER_DEFAULTSW defaults{.pDatatype = nullptr, .pDevMode = nullptr, .DesiredAccess = access.value_or(0)};
    HANDLE handle = nullptr;
    // Without `access` the defaults are not passed at all, so the 0 in them never reaches the
    // spooler as a request for no rights.
    if (!OpenPrinterW(const_cast<wchar_t*>(name), &handle, access ? &defaults : nullptr)) return {};
    // The spooler hands out the numbers of closed handles again.
    SpoolerReadScope::ForgetHandle(handle);
    // An absent `access` compares unequal, so a printer opened with default rights never counts as
    // fully accessible, whatever the spooler granted.
    return {handle, access == PRINTER_ALL_ACCESS};
}

OpenedPrinter OpenedPrinter::Open(ZStringView name, std::optional<ACCESS_MASK> access) {
    if (name.empty()) {
        // Not the error that stands for a busy spooler, so `OpenWithBestAccess` gives up on an
        // empty name without waiting.
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return {};
    }
    return OpenPrinterHandle(name.c_str(), access);
}

OpenedPrinter OpenedPrinter::OpenWithBestAccess(ZStringView name, SpoolerRetry retry) {
    return Repeat(retry, [&] {
        OpenedPrinter printer = Open(name, PRINTER_ALL_ACCESS);
        // Settling for fewer rights would be wrong while the spooler is only busy and we are going to ask again.
        if (printer || (retry == SpoolerRetry::WhileBusy && IsSpoolerBusy())) return printer;
        // If this fails because the spooler is busy, `Repeat` starts over with full access.
        // `hasFullAccess` tells which of the two opened the printer.
        return Open(name);
    });
}

OpenedPrinter OpenedPrinter::OpenLocalServer(std::optional<ACCESS_MASK> access) {
    // A null name stands for the local print server, which is why `Open` takes no part here.
    return OpenPrinterHandle(nullptr, access);
}

}  // namespace velmo
