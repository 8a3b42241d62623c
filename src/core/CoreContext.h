#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Lock.h"
#include "base/Printer.h"
#include "core/CoreHookTable.h"
#include "core/PdlModuleInfo.h"
#include "core/ProductClass.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/paper/FormsList.h"
#include "core/record/SerializedRecord.h"
#include "core/resources/ResourceLoader.h"
#include "core/resources/ResourceModules.h"
#include "core/stores/DeviceOptionStore.h"

namespace velmo {

class ExtensionModule;
struct RecordCache;

/// Which half of the driver a core context serves. Extension modules see these values.
enum class CreationMode : uint32_t { Rendering = 1, UserInterface = 2 };

/// What a core context is made from. Nothing in it need outlive the call but the handles.
struct CoreRequest {
    HANDLE printer = nullptr;       // a spooler or pseudo handle, never closed by the core
    std::wstring_view printerName;  // the printer is opened by it when there is no handle
    HMODULE module = nullptr;
    HMODULE resourceModule = nullptr;     // serves when the language's own module cannot be loaded
    const DEVMODEW* settings = nullptr;   // the caller's record, of any driver and in either character form
    std::wstring_view dataFilePath;       // spares asking the spooler for it
    void* callerValue = nullptr;          // only handed back, to an extension module
    bool alwaysCustomized = false;        // the customized default holds even for a printer set up without it
    CriticalSection* coreLock = nullptr;  // the process's lock that its cores share, under which they take data files
};

/// Which font substitution table is meant.
enum class FontTableKind {
    DeviceDefault,   // the device's fonts that are offered at first
    AllDeviceFonts,  // all of the device's fonts
    Stored,          // the printer's own table, or else the default one
};

/// All that the settings core knows of one printer, for one call of the driver or the life of one property sheet. It is
/// what the layers above call, and what every hook is handed. Whatever costs a call to the system is read on first use
/// and kept, which is why most accessors are not const; what could not be read is tried again the next time.
/// One thread uses a context at a time.
class CoreContext {
public:
    CoreContext(const CoreContext&) = delete;
    CoreContext& operator=(const CoreContext&) = delete;
    ~CoreContext();

    // The layers

    const CoreHookTable& hooks() const { return hooks_; }
    const PdlModuleInfo& moduleInfo() const { return moduleInfo_; }
    bool has(ModuleFlag flag) const { return moduleInfo_.flags.has(flag); }
    CreationMode mode() const { return mode_; }

    /// What the hook table's CreatePdlExtension made.
    PdlExtension* pdlExtension() const { return pdlExtension_.get(); }

    /// The extension module; null unless the PCL6 layer names one.
    ExtensionModule* extension() const { return extension_.get(); }

    HMODULE module() const { return module_; }
    HMODULE resourceModule() const { return resourceModule_; }
    void* callerValue() const { return callerValue_; }

    // The printer and the driver's files

    /// The printer, opened on first use when the request had no handle. Every call fails on one that cannot be opened.
    const Printer& printer();
    const std::wstring& printerName() const { return printerName_; }

    /// The folder, without a final backslash, and the name of the rendering module. Empty when the spooler does not
    /// tell.
    const std::wstring& GetDriverDirectoryName();
    const std::wstring& GetDriverFileName();
    /// The name under which the driver is installed. Empty when the spooler does not tell.
    const std::wstring& GetDriverName();

    /// This context's own copy of the data file's record, fitted to the device. Null when the file cannot be read.
    const DriverDataRecord* driverData() { return editableDriverData(); }
    DriverDataRecord* editableDriverData();

    /// That of the data file; ProductClass::None without one.
    ProductClass productClass();

    // Device options

    /// The printer's device options, or the defaults of its product class. Null without a data file.
    /// The block stays at one address for the life of the context.
    DeviceOptionBlock* deviceOptions();
    size_t deviceOptionsSize() const;

    /// Writes `block` to the printer, without the user's secrets. Every store of the device options goes through
    /// here. Others may have stored options since this context read them: under the printer's store lock, `block`
    /// first takes what they changed, except where it was changed here itself, so that a write changes only what it
    /// sets. Refused while the printer has stored options that this context could not read, so that their stand-in
    /// never replaces them, and when the lock cannot be had.
    bool StoreDeviceOptions(DeviceOptionBlock& block);

    // Settings records

    /// The records and sizes that the functions of core/record keep with the context.
    RecordCache& records() { return *records_; }

    /// A copy of the request's record, at least as long as a serialized one; empty when there was none.
    /// Of another driver's record only the public part is there, and one of unknown size is all zeros. Its paper
    /// source is in the driver's own numbers (see MapPaperSourceCode).
    ByteView callerRecord();

    /// False for a printer that was set up before the driver was customized, and keeps the plain defaults.
    bool allowsCustomizedDefault() const { return allowsCustomizedDefault_; }

    /// True when a customization supplies the watermarks.
    bool IsCustomizationOptionOn();

    // Papers and sources

    /// The papers that the printer offers; empty on failure. Valid until the list is reloaded.
    std::span<const PaperSizeEntry> paperSizes();

    /// Reads the forms and the user-defined size again, and drops the context's own user-defined size.
    void ReloadPaperSizes();

    /// Gives the user-defined paper this size for the life of the context, in place of the printer's stored one.
    void UseUserDefinedPaper(PaperExtent size);

    /// Stores the size of the user-defined paper with the printer and, when that worked, uses it.
    bool SetUserDefinedPaperSize(PaperExtent size);

    /// Stores the caller's user-defined size with the printer; when its record has none, that there is none.
    bool StoreUserDefinedPaperFromRecord();

    /// The paper sources that the printer offers. Valid until the list is reloaded.
    std::span<const PaperSourceInfo> paperSources() { return editablePaperSources(); }
    std::span<PaperSourceInfo> editablePaperSources();
    void ReloadPaperSources() { paperSources_.clear(); }

    /// The spooler's forms followed by the user's own; null when they cannot be read.
    const FormsList* formsList();

    // Fonts

    /// Empty when there is no such table or it cannot be read.
    const FontSubstitutionTable& GetFontSubstitutionTable(FontTableKind kind);

    /// Stores the printer's own table, which is then read anew. False when any write fails.
    bool StoreFontSubstitutionTable(const FontSubstitutionTable& table);
    void ReloadFontSubstitutionTable() { storedFonts_.reset(); }

    /// The id of the device font of exactly that device name; none for an empty name or a font the device lacks.
    DeviceFontId QueryDeviceFontId(std::wstring_view deviceName) const {
        return deviceName.empty() ? DeviceFontId::None : hooks_.GetDeviceFontId(deviceName);
    }

    // Capabilities

    /// Answers as `DrvDeviceCapabilities` does, for the caller's record.
    DWORD QueryDeviceCapabilities(WORD index, void* output) {
        return hooks_.GetDeviceCapabilities(*this, index, output);
    }

    // Language and resources

    ResourceLoader resources() { return ResourceLoader(*this); }
    ResourceModules& resourceModules() { return resourceModules_; }

    /// True when the data file leaves the language to the user, so that resource modules are named by language tags.
    bool UsesLanguageResourceModule();

    /// The languages that the driver is installed in.
    std::span<const LocaleEntry> localeTable();

    /// See DecideUiLanguage.
    uint32_t GetUiLanguage();

    /// The locale of the user's regional settings; 0 when it cannot be read.
    uint32_t GetUserLocaleId();

    /// The paper of the user's locale; Letter when it cannot be read.
    PaperCode GetLocaleDefaultPaper();

    /// True when the user's locale measures in inches.
    bool LocaleUsesInches();

    // The calling program

    /// The name of its executable in lower case, without folder and extension.
    const std::wstring& GetProcessBaseName();

    /// True when the PCL6 layer lists the program for that treatment.
    bool TestApplicationFlags(Flags<ApplicationFlag> flags);

    // The recorded error, which outlasts calls that overwrite the thread's

    /// The recorded error, or else the thread's last error.
    DWORD GetCoreLastError() const;
    /// Records `error` and makes it the thread's last error.
    void SetCoreLastError(DWORD error);
    /// Records the thread's last error, unless one is recorded.
    void KeepLastError();
    /// Gives the thread the recorded error, unless it has one of its own, and clears the record.
    void RestoreLastError();
    void ClearCoreLastError() { recordedError_ = ERROR_SUCCESS; }

private:
    friend std::unique_ptr<CoreContext> CreateCoreContext(const CoreRequest&, const CoreHookTable&, CreationMode);

    /// Stores the user-defined paper size, or that there is none, under the printer's store lock.
    bool StoreUserDefinedPaperAlone(std::optional<PaperExtent> size);

    /// The record of the data file at `path`, from the process's cache, under the cores' lock when there is one.
    std::optional<DriverDataRecord> LookUpDriverData(const std::wstring& path) const;

    /// Brings into `block` what is stored now and differs from what this context last read or wrote. False when the
    /// stored options have become unreadable.
    bool TakeStoredChanges(DeviceOptionBlock& block);

    struct DriverFiles {
        std::wstring directory;
        std::wstring fileName;
        std::wstring dataFile;
        std::wstring driverName;
    };

    CoreContext(const CoreRequest& request, const CoreHookTable& hooks, CreationMode mode);

    bool SetUp(const CoreRequest& request);
    bool ReadModuleInfo();
    bool TakeCallerRecord(ByteView whole);
    void DecideCustomizedDefault();
    const DriverFiles& driverFiles();
    std::wstring FindDriverDataFilePath();

    const CoreHookTable& hooks_;
    const CreationMode mode_;
    const HMODULE module_;
    const HMODULE resourceModule_;
    void* const callerValue_;
    const std::wstring printerName_;
    const std::wstring dataFilePath_;

    OpenedPrinter openedPrinter_;
    Printer printer_;
    DriverFiles driverFiles_;
    PdlModuleInfo moduleInfo_;
    std::optional<DriverDataRecord> driverData_;
    CriticalSection* const coreLock_;
    ResourceModules resourceModules_{*this};

    std::optional<StoredDeviceOptionBytes> unparsedDeviceOptions_;  // read while setting up, until first used
    std::optional<DeviceOptionBlock> deviceOptions_;
    std::optional<DeviceOptionBlock> readDeviceOptions_;  // the printer's as last read or written here
    bool keepsUnreadDeviceOptions_ = false;  // the stored ones are there but could not be read, so they stay

    std::unique_ptr<RecordCache> records_;
    Bytes callerRecord_;
    std::optional<CharacterForm> unmappedSourceForm_;  // the form of a copy whose paper source is still the caller's
    bool allowsCustomizedDefault_ = true;
    std::optional<bool> customizationOption_;

    std::optional<FormsList> forms_;
    PaperSizeList paperSizes_;
    std::optional<PaperExtent> userDefinedPaper_;
    PaperSourceInfoList paperSources_;

    std::optional<FontSubstitutionTable> defaultFonts_;
    std::optional<FontSubstitutionTable> allFonts_;
    std::optional<FontSubstitutionTable> storedFonts_;
    const FontSubstitutionTable noFonts_;

    std::optional<LocaleTable> localeTable_;
    std::optional<uint32_t> uiLanguage_;
    std::optional<uint32_t> userLocale_;
    std::optional<PaperCode> localePaper_;
    std::optional<bool> localeUsesInches_;
    std::wstring processBaseName_;
    DWORD recordedError_ = ERROR_SUCCESS;

    std::unique_ptr<ExtensionModule> extension_;
    std::unique_ptr<PdlExtension> pdlExtension_;
};

/// Makes a complete context for the layer of `hooks`, or none: when the layer or its extension module refuses, or when
/// there is a caller's record and no default record can be built to measure it by. Sets no error of its own.
std::unique_ptr<CoreContext> CreateCoreContext(const CoreRequest& request, const CoreHookTable& hooks,
                                               CreationMode mode = CreationMode::UserInterface);

}  // namespace velmo
