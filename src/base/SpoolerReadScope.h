#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Bytes.h"
#include "base/Module.h"
#include "base/Registry.h"
#include "base/UiMemory.h"
#include "base/Windows.h"

namespace velmo {

/// While one lives on a thread, each printer-data value, the printer's level-2 information and each level of the
/// driver's information that the thread reads through `Printer` is asked of the spooler once: a second read of it, by
/// the same handle, is answered from what the first one brought. Any write or deletion through `Printer`, on any
/// thread of the process, makes every scope forget the values and the printer's information that it read. Registry
/// keys and values read through `ReadRegistryValue` are kept alike, until a write or deletion through a `RegistryKey`.
/// What a layer above makes from such reads can be kept with them (`KeepMade`), and is forgotten with either. It serves
/// the calls that answer one question of an application and return, whose parts read the same values many times over;
/// each such call asks the spooler afresh.
///
/// A lasting scope serves one property sheet while it is open, and the dialogs that its pages open: no thread uses it
/// but while an `EnteredReadScope` has entered it, for each call that the sheet's host or its windows make. So what
/// Printer Properties writes is read afresh by the Printing Preferences open beside it.
///
/// One thread at a time uses a scope. A write on another thread only counts itself in the process; each scope forgets
/// what it kept at its next look, on its own thread, so that nothing that a caller still holds goes from under it.
/// A read that a write overtook is not kept.
class SpoolerReadScope {
public:
    SpoolerReadScope();
    struct Lasting {};
    explicit SpoolerReadScope(Lasting);
    SpoolerReadScope(const SpoolerReadScope&) = delete;
    SpoolerReadScope& operator=(const SpoolerReadScope&) = delete;
    ~SpoolerReadScope();

    /// What a value read as: the spooler's error, and for success the type and all of the bytes.
    struct ValueRead {
        DWORD error = ERROR_SUCCESS;
        DWORD type = REG_NONE;
        Bytes data;
    };

    /// The scope of the calling thread; null when none lives.
    [[nodiscard]] static SpoolerReadScope* current();

    /// The value as the spooler gave it in this scope; null when it has not been read whole yet, or was written since.
    [[nodiscard]] const ValueRead* Find(HANDLE printer, std::wstring_view name);

    /// Keeps a whole value, or the error of one that could not be read: ERROR_FILE_NOT_FOUND is an answer, a
    /// failure of the spooler is not. Nothing is kept when a write was made since the scope last looked.
    void Keep(HANDLE printer, std::wstring_view name, DWORD error, DWORD type, ByteView data);

    /// Whose information a kept block is.
    enum class InfoKind : uint8_t { Printer, Driver };

    /// The printer's or the driver's information at `level` as this scope read it; null when it has not.
    [[nodiscard]] const HeapBlock* FindInfo(HANDLE printer, InfoKind kind, DWORD level);
    /// Takes over the block, and returns where it is kept until the scope ends; null, leaving the block, when a write
    /// was made since the scope last looked.
    const HeapBlock* KeepInfo(HANDLE printer, InfoKind kind, DWORD level, HeapBlock& block);

    /// Something that a layer above made from what the scope's reads brought, such as the index of a file that the
    /// printer's values chose. It lives in the shared arena, as all that the scope keeps does, so whatever it takes
    /// in later must be made under `SharedAllocations`.
    class Made {
    public:
        virtual ~Made() = default;
    };

    /// What was kept under `key` since the scope last forgot its values; null when nothing was.
    template <typename T>
    [[nodiscard]] T* FindMade(std::wstring_view key) {
        return static_cast<T*>(FindMadeOfKind(&kMadeKind<T>, key));
    }
    /// Keeps what `make` returns, a `std::unique_ptr<T>`, under `key`, and returns it. It is made in the shared arena,
    /// and stays until the scope ends, even once it is forgotten, since its caller may still hold it. What a write
    /// overtook while it was made is not found.
    template <typename T, typename Make>
    T& KeepMade(std::wstring_view key, Make make) {
        const Writes before = WritesSoFar();
        std::unique_ptr<T> made;
        {
            const SharedAllocations outlivingTheCall;
            made = make();
        }
        T& kept = *made;
        KeepMadeOfKind(&kMadeKind<T>, key, std::move(made), before);
        return kept;
    }

    /// Called once a write through a printer has been made: every scope of the process forgets the values, which it
    /// may have changed.
    static void ForgetAll();

    /// The registry value `name` of the key `path` under `root`, as this scope read it; null when it has not been.
    [[nodiscard]] const ValueRead* FindRegistryValue(HKEY root, std::wstring_view path, std::wstring_view name);
    /// Keeps a whole value, or that it or its key is missing, unless a write was made since the scope last looked.
    void KeepRegistryValue(HKEY root, std::wstring_view path, std::wstring_view name, DWORD error, DWORD type,
                           ByteView data);
    /// Called once a write to the registry has been made: every scope of the process forgets the registry's values and
    /// keys, which it may have changed.
    static void ForgetRegistryValues();

    /// The key `path` under `root` as this scope opened it: null when it has not tried, an empty key with the error
    /// when the key is missing.
    struct OpenedKey {
        DWORD error = ERROR_SUCCESS;
        RegistryKey key;
    };
    [[nodiscard]] const OpenedKey* FindRegistryKey(HKEY root, std::wstring_view path);
    /// Takes over a key that opened, or keeps that it is missing; returns what is kept. Null, leaving the key, for
    /// another failure or when a write was made since the scope last looked.
    const OpenedKey* KeepRegistryKey(HKEY root, std::wstring_view path, RegistryKey& key, DWORD error);

    /// What was read through an earlier handle of the same number, in every scope of the calling thread: only the
    /// thread that opened a handle reads through it.
    static void ForgetHandle(HANDLE printer);

private:
    /// A value of a printer, by name.
    struct ValueName {
        HANDLE printer;
        std::wstring_view name;
    };
    struct ValueKey {
        HANDLE printer;
        std::wstring name;
        operator ValueName() const { return {printer, name}; }
    };
    /// Value names are told apart without regard to case, as the registry that keeps them does. The hash takes in a
    /// name's length and its digits alone, which no mapping of case changes, so that names the same but for case hash
    /// alike; the parts of a value split into many differ in their digits.
    struct ValueNameHash {
        using is_transparent = void;
        size_t operator()(ValueName value) const;
    };
    struct ValueNameEquals {
        using is_transparent = void;
        bool operator()(ValueName a, ValueName b) const;
    };

    struct Info {
        HANDLE printer;
        InfoKind kind;
        DWORD level;
        std::unique_ptr<HeapBlock> block;  // at one address while the list grows
    };

    struct KeyEntry {
        HKEY root;
        std::wstring path;
        std::unique_ptr<OpenedKey> opened;
    };

    struct MadeEntry {
        const void* kind;
        std::wstring key;  // empty once forgotten
        std::unique_ptr<Made> made;
    };

    /// Tells apart the types that are kept, without run-time type information: each has a byte of its own, which no
    /// linker folds with another since it may change.
    template <typename T>
    static inline char kMadeKind = 0;

    /// How many writes of each kind the process had made, by the count that each write adds to.
    struct Writes {
        uint64_t printer = 0;
        uint64_t registry = 0;
        bool operator==(const Writes&) const = default;
    };
    [[nodiscard]] static Writes WritesSoFar();

    /// Forgets what the writes that the process made since the last look may have changed. False when there were
    /// such writes of printers, or of the registry.
    bool CatchUpWith(const std::atomic<uint64_t>& writesOfKind, uint64_t& seen, void (SpoolerReadScope::*forget)());
    bool CatchUpWithPrinters();
    bool CatchUpWithRegistry();
    void CatchUp();

    [[nodiscard]] Made* FindMadeOfKind(const void* kind, std::wstring_view key);
    void KeepMadeOfKind(const void* kind, std::wstring_view key, std::unique_ptr<Made> made, Writes before);
    /// What was made from values that may since have changed.
    void ForgetMade();
    void ForgetPrinterValues();
    void ForgetRegistry();

    struct RegistryEntry {
        HKEY root;
        std::wstring path;
        std::wstring name;
        ValueRead read;
    };

    /// Found by name however many there are: a value split into parts is read part by part.
    std::unordered_map<ValueKey, ValueRead, ValueNameHash, ValueNameEquals> values_;
    std::vector<RegistryEntry> registryValues_;
    std::vector<KeyEntry> registryKeys_;
    std::vector<Info> infos_;
    std::vector<MadeEntry> made_;
    /// The writes that what is kept has seen.
    Writes seen_ = WritesSoFar();
    SpoolerReadScope* outer_;
    bool lasting_ = false;

    friend class EnteredReadScope;
};

/// Made outside a crash guard, it leaves the calling thread's scopes as they were when it ends, even when a fault
/// skipped the destructors of the frames between; `Enter`, inside the guard, makes a lasting scope the innermost
/// until then.
class EnteredReadScope {
public:
    EnteredReadScope();
    EnteredReadScope(const EnteredReadScope&) = delete;
    EnteredReadScope& operator=(const EnteredReadScope&) = delete;
    ~EnteredReadScope();

    /// Does nothing for null, and for a scope that the thread uses already, such as the sheet's while one of its
    /// pages opens a dialog.
    void Enter(SpoolerReadScope* scope);

private:
    SpoolerReadScope* const outer_;
};

/// While one lives, the calling thread reads as if no scope lived, and keeps nothing: for a value that is read to be
/// changed and written back, which must be what the spooler has now, not what a sheet kept since it opened, so that
/// the change of another program is not written over.
class FreshReads {
public:
    FreshReads();
    FreshReads(const FreshReads&) = delete;
    FreshReads& operator=(const FreshReads&) = delete;
    ~FreshReads();

private:
    SpoolerReadScope* const outer_;
};

}  // namespace velmo
