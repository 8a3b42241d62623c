/*
 * Builds a printer's context in two stages and then loads the rest on demand. The constructor only
 * copies the request and makes the layer's state; SetUp then fixes the module information and the
 * caller's record, and its failure discards the object. Later reads form a chain: the printer
 * leads to the driver's files, these to the data file's record, and that record is needed before
 * device options, papers and language can be answered. An empty string, list or optional member
 * marks what is still to be read. Device options go back by a three-way merge under the printer's
 * store lock, with the block last read or written as its base.
 */
#include "core/CoreContext.h"

#include <algorithm>
#include <charconv>

#include "base/Library.h"
#include "base/PrinterStoreLock.h"
#include "base/Registry.h"
#include "base/Trace.h"
#include "core/customization/CustomizationPath.h"
#include "core/customization/CustomizationSource.h"
#include "core/customization/PaperSourceCodes.h"
#include "core/datafile/DriverDataFileCache.h"
#include "core/extension/ExtensionModule.h"
#include "core/paper/UserDefinedPaper.h"
#include "core/record/RecordCache.h"
#include "core/record/SerializedRecord.h"

namespace velmo {
namespace {

// Rounds up to a multiple of four bytes: 5 gives (5 + 3) / 4 * 4 = 8, while 8 stays 8 and 0 stays
// 0.
constexpr size_t AlignedSize(size_t size) {
    return (size + alignof(uint32_t) - 1) / alignof(uint32_t) * alignof(uint32_t);
}

bool IsDataFile(std::wstring_view path) {
    // The last period counts, so "a.b.xpd" is a data file. A period in a folder name does no harm:
    // the rest of the path then follows it and the comparison fails.
    const size_t point = path.rfind(L'.');
    return point != path.npos && EqualsIgnoringCase(path.substr(point), L".XPD");
}

/// A caller's record starts with a public part of either character form.
template <typename Edit>
void EditPublicPart(Bytes& record, CharacterForm form, Edit edit) {
    // The two structures hold the device name in characters of different width, so the fields
    // after it lie at different offsets. The callback is generic and is compiled once for each
    // form; the wrong form would read and write the wrong fields.
    if (form == CharacterForm::Ansi) return edit(*reinterpret_cast<DEVMODEA*>(record.data()));
    edit(*reinterpret_cast<DEVMODEW*>(record.data()));
}

std::optional<DWORD> ReadUserLocaleNumber(LCTYPE type) {
    DWORD number = 0;
    // With LOCALE_RETURN_NUMBER the answer is a binary DWORD in place of text, yet the buffer is
    // still measured in characters: 4 / 2 = 2. A result of 0 means failure.
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, type | LOCALE_RETURN_NUMBER,
                                      reinterpret_cast<wchar_t*>(&number), sizeof(number) / sizeof(wchar_t));
    return length > 0 ? std::optional(number) : std::nullopt;
}

uint32_t ReadUserLocaleId() {
    const auto settings = RegistryKey::Open(HKEY_CURRENT_USER, L"Control Panel\\International");
    const std::string digits = WideToAnsi(settings.ReadString(L"Locale").value_or(L""));
    const char* const end = digits.data() + digits.size();
    uint32_t locale = 0;
    // The value is hexadecimal text: "00000409" gives 0x409, which is 1033. Parsing must reach the
    // end, so trailing characters give 0. A missing or empty value and a number too large for 32
    // bits also give 0, because from_chars then leaves `locale` untouched.
    return std::from_chars(digits.data(), end, locale, 16).ptr == end ? locale : 0;
}

bool HasCustomizedWatermarks(CoreContext& core) {
    // A pseudo handle is answered before any customization source is opened for it.
    if (core.printer().isPseudo()) return false;
    const auto source = OpenCustomizationSource(core);
    return source && source->GetCustomNumber(CustomValueId::WatermarkCount).value_or(0) != 0 &&
           source->has(CustomValueId::Watermarks);
}

}  // namespace

// Setting up

std::unique_ptr<CoreContext> CreateCoreContext(const CoreRequest& request, const CoreHookTable& hooks,
                                               CreationMode mode) {
    TraceScope trace;
    // The constructor is private and open to this friend, which std::make_unique is not, hence the
    // plain `new`. When SetUp fails, the unique_ptr destroys the half-made context.
    std::unique_ptr<CoreContext> core(new CoreContext(request, hooks, mode));
    return trace.Result(core->SetUp(request)) ? std::move(core) : nullptr;
}

// Members are initialized in the order of their declaration, whatever the order here.
// `pdlExtension_` is declared last, so its hook runs once the other members exist, and it is
// destroyed first.
CoreContext::CoreContext(const CoreRequest& request, const CoreHookTable& hooks, CreationMode mode)
    : hooks_(hooks),
      mode_(mode),
      module_(request.module),
      resourceModule_(request.resourceModule),
      callerValue_(request.callerValue),
      printerName_(request.printerName),
      dataFilePath_(request.dataFilePath),
      printer_(request.printer),
      coreLock_(request.coreLock),
      records_(std::make_unique<RecordCache>()),
      pdlExtension_(hooks.CreatePdlExtension()) {}

// Defined here because the header only declares RecordCache and ExtensionModule, and their
// unique_ptr members need the complete types to delete them.
CoreContext::~CoreContext() = default;

// The order matters. The extension module is loaded before the module information is read, since
// its share is added to the device record size. StartPdlExtension finds that information in place,
// and the caller's record comes last, when the context is ready to measure it.
bool CoreContext::SetUp(const CoreRequest& request) {
    if (!request.alwaysCustomized) DecideCustomizedDefault();
    if (const std::wstring name = hooks_.GetExtensionModuleName(*this); !name.empty()) {
        extension_ = LoadExtensionModule(*this, name);
        if (!extension_) return false;
    }
    if (!ReadModuleInfo()) return false;
    hooks_.StartPdlExtension(*this);
    return !request.settings || TakeCallerRecord(SettingsRecordBytes(request.settings));
}

/// A printer that has device options but no customization code was set up before the driver was customized.
void CoreContext::DecideCustomizedDefault() {
    // Tests the member and not printer(), so a request with only a name does not open the printer
    // here and keeps the default of true.
    if (!printer_ || printer_.isPseudo()) return;
    unparsedDeviceOptions_ = ReadStoredDeviceOptions(printer_);
    // Unreadable options count as present, so the custom code decides for them too. The bytes stay
    // in `unparsedDeviceOptions_` to spare deviceOptions() a second read.
    allowsCustomizedDefault_ = (unparsedDeviceOptions_->bytes.empty() && !unparsedDeviceOptions_->unreadable) ||
                               printer_.GetPrinterDataDword(printer_value::kCustomCode);
}

bool CoreContext::ReadModuleInfo() {
    // The layer loads texts to describe itself, and their language is a per-user choice kept under its name.
    moduleInfo_.moduleName = hooks_.GetPdlName();
    auto info = hooks_.GetPdlModuleInfo(*this);
    if (!info) return false;
    if (extension_) info->deviceRecordSize += extension_->deviceOptionsShare();
    // The two codes are replaced as a pair: a layer that gives only one of them gets the default
    // range for both.
    if (info->firstFormCode == 0 || info->lastFormCode == 0) {
        info->firstFormCode = std::to_underlying(PaperCode::FirstUserForm);
        info->lastFormCode = std::to_underlying(PaperCode::LastUserForm);
    }
    moduleInfo_ = std::move(*info);
    return true;
}

bool CoreContext::TakeCallerRecord(ByteView whole) {
    const size_t serializedSize = GetSerializedRecordSize(*this);
    // Without a serialized size there is nothing to measure the copy by, so setting up fails.
    if (serializedSize == 0) return false;

    const RecordCheck check = CheckSettingsRecord(*this, whole);
    const ByteView taken = check.isOwn() ? whole : PublicPartBytes(whole);
    // The copy is padded with zeros up to the serialized size: a public part of 220 bytes against
    // a size of 3000 leaves 2780 zero bytes after it. A longer record of the driver's own keeps
    // its full length.
    callerRecord_.resize(std::max(taken.size(), serializedSize));
    // An unknown record does not fail the context. Nothing is copied, and `unmappedSourceForm_`
    // stays empty, so callerRecord() leaves the zeros alone.
    if (check.result == RecordCheckResult::Unknown) return true;

    CopyBytes(callerRecord_, taken);
    EditPublicPart(callerRecord_, check.form, [&](auto& dm) {
        // The private part was left behind, so its size must go too; otherwise a reader would take
        // the padding for private data.
        if (!check.isOwn()) dm.dmDriverExtra = 0;
    });
    unmappedSourceForm_ = check.form;
    return true;
}

ByteView CoreContext::callerRecord() {
    // Translating the paper source reads the customization, which a call that never looks at the record can spare.
    if (const auto form = std::exchange(unmappedSourceForm_, std::nullopt)) {
        EditPublicPart(callerRecord_, *form, [&](auto& dm) {
            MapPaperSourceCode(*this, dm.dmDefaultSource, SourceCodeDirection::ToInternal);
        });
    }
    return callerRecord_;
}

// The printer and the driver's files

const Printer& CoreContext::printer() {
    // `openedPrinter_` owns a handle opened here, while `printer_` is what the other methods use
    // for either kind. After a failed opening the next call tries again.
    if (!printer_ && !printerName_.empty()) {
        openedPrinter_ = OpenedPrinter::OpenWithBestAccess(printerName_, SpoolerRetry::WhileBusy);
        printer_ = openedPrinter_;
    }
    return printer_;
}

const CoreContext::DriverFiles& CoreContext::driverFiles() {
    // The file name doubles as the mark that the spooler has answered; while it is empty, each
    // call asks again.
    if (!driverFiles_.fileName.empty() || !printer()) return driverFiles_;
    if (const auto driver = printer_.GetPrinterDriverInfo<DRIVER_INFO_2W>(SpoolerRetry::WhileBusy)) {
        const ZStringView path = driver->pDriverPath;
        std::wstring_view directory = FindDirectory(path);
        // Drops the final backslash but keeps a directory of a single character, which would
        // otherwise become empty.
        if (directory.size() > 1) directory.remove_suffix(1);
        // The views point into the buffer held by `driver`, which ends with this block, so the
        // members take copies.
        driverFiles_.directory = directory;
        driverFiles_.fileName = FindFileName(path);
        driverFiles_.dataFile = ZStringView(driver->pDataFile);
        driverFiles_.driverName = ZStringView(driver->pName);
    }
    return driverFiles_;
}

const std::wstring& CoreContext::GetDriverDirectoryName() {
    return driverFiles().directory;
}

const std::wstring& CoreContext::GetDriverFileName() {
    return driverFiles().fileName;
}

const std::wstring& CoreContext::GetDriverName() {
    return driverFiles().driverName;
}

// Tries the cheapest answer first: the request's path, then the driver's data file, then its
// dependent files. An empty result means that none was found.
std::wstring CoreContext::FindDriverDataFilePath() {
    if (!dataFilePath_.empty()) return dataFilePath_;
    const DriverFiles& files = driverFiles();
    if (IsDataFile(files.dataFile)) return files.dataFile;
    if (files.fileName.empty()) return {};

    std::wstring path;
    if (const auto driver = printer_.GetPrinterDriverInfo<DRIVER_INFO_3W>()) {
        for (const std::wstring_view file : SplitMultiString(driver->pDependentFiles)) {
            // The loop runs to the end, so the last matching file wins. Only its name is used,
            // joined to the driver's directory.
            if (IsDataFile(file)) path = JoinPath(files.directory, FindFileName(file));
        }
    }
    return path;
}

std::optional<DriverDataRecord> CoreContext::LookUpDriverData(const std::wstring& path) const {
    if (coreLock_ == nullptr) return LookupDriverDataRecord(path);
    // The lock is held until the lookup has returned its record.
    const ScopedLock cores(*coreLock_);
    return LookupDriverDataRecord(path);
}

DriverDataRecord* CoreContext::editableDriverData() {
    if (driverData_) return &*driverData_;
    driverData_ = LookUpDriverData(FindDriverDataFilePath());
    if (!driverData_) return nullptr;

    if (mode_ != CreationMode::Rendering) NormalizeRuleSource(*driverData_);
    // `driverData_` is already filled here, so a nested driverData() call while the language is
    // decided gets this record and does not load it again. The stamp changes only this context's
    // copy.
    if (driverData_->language == kUserLocaleLanguage) {
        StampUserLocale(*driverData_, GetUiLanguage(), GetLocaleDefaultPaper());
    }
    return &*driverData_;
}

ProductClass CoreContext::productClass() {
    const DriverDataRecord* data = driverData();
    return data ? data->productClass : ProductClass::None;
}

// Device options and customization

DeviceOptionBlock* CoreContext::deviceOptions() {
    if (!deviceOptions_ && driverData()) {
        // The bytes read while setting up are used up by the first load; without them the printer
        // is asked now.
        auto stored = std::exchange(unparsedDeviceOptions_, std::nullopt);
        if (!stored) stored = ReadStoredDeviceOptions(printer());
        LoadedDeviceOptions loaded = LoadDeviceOptionBlock(*this, std::move(*stored));
        keepsUnreadDeviceOptions_ = loaded.keepsStored;
        // Copied before the block is moved into place: this untouched copy is the base against
        // which StoreDeviceOptions later tells who changed what.
        readDeviceOptions_ = loaded.block;
        deviceOptions_ = std::move(loaded.block);
    }
    return deviceOptions_ ? &*deviceOptions_ : nullptr;
}

size_t CoreContext::deviceOptionsSize() const {
    // The payload is rounded up to four bytes, so a device record of 10 bytes takes 12 after the
    // header. The result holds only once ReadModuleInfo has run.
    return sizeof(DeviceOptionHeader) + AlignedSize(moduleInfo_.deviceRecordSize);
}

bool CoreContext::StoreDeviceOptions(DeviceOptionBlock& block) {
    TraceScope trace;
    // What stands in for stored options that could not be read must not replace them.
    if (keepsUnreadDeviceOptions_) {
        SetLastError(ERROR_INVALID_DATA);
        return trace.Result(false);
    }
    // Held across the read, the merge and the write, so that no other holder of the lock can store
    // in between and have its change overwritten.
    const PrinterStoreLock lock(printerName());
    if (!lock || !TakeStoredChanges(block)) return trace.Result(false);
    // The secrets are cleared in a copy, and the caller's block keeps them.
    DeviceOptionBlock shared = block;
    hooks_.RemoveUserSecrets(shared);
    if (!StoreDeviceOptionBlock(printer(), shared)) return trace.Result(false);
    // The base becomes what was written, without the secrets, and only after success. If it still
    // held them, the next merge would take their absence from the printer for another program's
    // change and clear them in the caller's block.
    readDeviceOptions_ = std::move(shared);
    return trace.Result(true);
}

bool CoreContext::TakeStoredChanges(DeviceOptionBlock& block) {
    // With no earlier read there is no base to compare with, and blocks of different sizes cannot
    // be compared field by field; `block` then goes on unmerged.
    if (!readDeviceOptions_ || readDeviceOptions_->bytes().size() != block.bytes().size()) return true;
    // As the spooler has them now, not as an open sheet kept them: another program may have stored since.
    const FreshReads afresh;
    StoredDeviceOptionBytes read = ReadStoredDeviceOptions(printer());
    // The store that follows writes the block's size itself: a size learnt here would be a write whose failure
    // nobody hears of.
    read.sizeValueMissing = false;
    LoadedDeviceOptions stored = LoadDeviceOptionBlock(*this, std::move(read));
    if (stored.keepsStored) {
        SetLastError(ERROR_INVALID_DATA);
        return false;
    }
    if (stored.block.bytes().size() == block.bytes().size()) {
        const DeviceOptionBlock& base = *readDeviceOptions_;
        // For a field that was 1 when read and is 2 in the printer now, a block that still has 1
        // takes 2, while a block that was set to 3 keeps 3.
        KeepChangedFields(DeviceOptionHeaderFields(), BytesOf(base.header()), BytesOf(stored.block.header()),
                          WritableBytesOf(block.header()));
        KeepChangedFields(hooks_.GetDeviceRecordFields(), base.payload(), stored.block.payload(), block.payload());
    }
    return true;
}

bool CoreContext::IsCustomizationOptionOn() {
    // Either answer is kept, so a customization that appears later goes unseen by this context.
    if (!customizationOption_) customizationOption_ = HasCustomizedWatermarks(*this);
    return *customizationOption_;
}

// Papers and sources

std::span<const PaperSizeEntry> CoreContext::paperSizes() {
    if (!paperSizes_.empty() || !driverData()) return paperSizes_;
    paperSizes_ = hooks_.GetPaperSizeList(*this);
    // A size set in this context wins, and the stored one is then not read.
    if (const auto size = userDefinedPaper_ ? userDefinedPaper_ : ReadUserDefinedPaper(printer())) {
        ApplyUserDefinedPaper(paperSizes_, *size, *driverData_);
    }
    return paperSizes_;
}

void CoreContext::ReloadPaperSizes() {
    paperSizes_.clear();
    userDefinedPaper_.reset();
    forms_.reset();
}

void CoreContext::UseUserDefinedPaper(PaperExtent size) {
    userDefinedPaper_ = size;
    if (driverData_) ApplyUserDefinedPaper(paperSizes_, size, *driverData_);
}

bool CoreContext::StoreUserDefinedPaperAlone(std::optional<PaperExtent> size) {
    // The width, the length and whether they are in use are three values, which one writer at a time sets together.
    const PrinterStoreLock lock(printerName());
    return lock && StoreUserDefinedPaper(printer(), size);
}

bool CoreContext::SetUserDefinedPaperSize(PaperExtent size) {
    // Stored first, so that a failed write leaves the context on its former size.
    if (!StoreUserDefinedPaperAlone(size)) return false;
    UseUserDefinedPaper(size);
    return true;
}

bool CoreContext::StoreUserDefinedPaperFromRecord() {
    std::optional<PaperExtent> size;
    if (!callerRecord_.empty()) {
        // Reads the member directly, which leaves the paper source untranslated. An all-zero
        // record has no DM_PAPERSIZE flag and so counts as having no custom size.
        EditPublicPart(callerRecord_, CheckSettingsRecord(*this, callerRecord_).form, [&](const auto& dm) {
            const bool isCustom = (dm.dmFields & DM_PAPERSIZE) && dm.dmPaperSize == DMPAPER_USER;
            // Both sides must be given: 1000 by 1500, in tenths of a millimetre, is stored as 100
            // by 150 mm, while 1000 by 0 stores that there is no size.
            if (isCustom && dm.dmPaperWidth != 0 && dm.dmPaperLength != 0) size = {dm.dmPaperWidth, dm.dmPaperLength};
        });
    }
    return StoreUserDefinedPaperAlone(size);
}

std::span<PaperSourceInfo> CoreContext::editablePaperSources() {
    if (paperSources_.empty()) paperSources_ = hooks_.GetPaperSourceList(*this);
    return paperSources_;
}

const FormsList* CoreContext::formsList() {
    if (!forms_) forms_ = BuildFormsList(*this);
    return forms_ ? &*forms_ : nullptr;
}

// Fonts

const FontSubstitutionTable& CoreContext::GetFontSubstitutionTable(FontTableKind kind) {
    if (kind == FontTableKind::Stored) {
        // A failed load is not kept, so the next call tries again; meanwhile the caller gets a
        // reference to the empty table, which lives as long as the context.
        if (!storedFonts_) storedFonts_ = LoadFontSubstitutionTable(*this);
        return storedFonts_ ? *storedFonts_ : noFonts_;
    }
    const bool includeAll = kind == FontTableKind::AllDeviceFonts;
    std::optional<FontSubstitutionTable>& table = includeAll ? allFonts_ : defaultFonts_;
    // Unlike the stored table, an empty list from the hook is kept and not asked for again.
    if (!table) table = hooks_.GetDeviceFontList(*this, includeAll);
    return *table;
}

bool CoreContext::StoreFontSubstitutionTable(const FontSubstitutionTable& table) {
    const bool written = WriteFontSubstitutionTable(printer(), table);
    // Done after a failure too, since some values may have been written by then. It ends the life
    // of a table obtained earlier as FontTableKind::Stored, which may be `table` itself, so the
    // write has to come first.
    ReloadFontSubstitutionTable();
    return written;
}

// Language

bool CoreContext::UsesLanguageResourceModule() {
    const DriverDataRecord* data = driverData();
    return data && data->hasLocaleDefaults;
}

std::span<const LocaleEntry> CoreContext::localeTable() {
    driverData();  // reading it may ask for the table, which is then not to be made twice
    if (!localeTable_) localeTable_ = LoadLocaleTable(*this);
    return *localeTable_;
}

uint32_t CoreContext::GetUiLanguage() {
    if (!uiLanguage_) uiLanguage_ = DecideUiLanguage(*this);
    return *uiLanguage_;
}

uint32_t CoreContext::GetUserLocaleId() {
    // A failure is kept as 0 and not tried again.
    if (!userLocale_) userLocale_ = ReadUserLocaleId();
    return *userLocale_;
}

PaperCode CoreContext::GetLocaleDefaultPaper() {
    if (!localePaper_)
        localePaper_ = static_cast<PaperCode>(ReadUserLocaleNumber(LOCALE_IPAPERSIZE).value_or(DMPAPER_LETTER));
    return *localePaper_;
}

bool CoreContext::LocaleUsesInches() {
    // 1 stands for the U.S. system and 0 for metric. An empty optional never equals 1, so a failed
    // read counts as metric.
    if (!localeUsesInches_) localeUsesInches_ = ReadUserLocaleNumber(LOCALE_IMEASURE) == 1;
    return *localeUsesInches_;
}

// The calling program

const std::wstring& CoreContext::GetProcessBaseName() {
    if (!processBaseName_.empty()) return processBaseName_;
    const std::wstring path = ModulePath(nullptr);
    const std::wstring_view fileName = FindFileName(path);
    // Cuts at the last period: "Report.Viewer.EXE" gives "report.viewer". Without a period rfind
    // returns npos, and the whole name is taken.
    for (const wchar_t c : fileName.substr(0, fileName.rfind(L'.'))) {
        // Lowers only A to Z, so the result does not depend on the locale; other letters stay as
        // they are.
        processBaseName_ += c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    }
    return processBaseName_;
}

bool CoreContext::TestApplicationFlags(Flags<ApplicationFlag> flags) {
    for (const ApplicationFlagRow& row : moduleInfo_.applications) {
        // The first row with the program's name decides; a later row of the same name is not
        // looked at.
        if (EqualsIgnoringCase(row.processName, GetProcessBaseName())) return row.flags.has(flags);
    }
    return false;
}

// The recorded error

DWORD CoreContext::GetCoreLastError() const {
    return recordedError_ != ERROR_SUCCESS ? recordedError_ : GetLastError();
}

void CoreContext::SetCoreLastError(DWORD error) {
    recordedError_ = error;
    SetLastError(error);
}

void CoreContext::KeepLastError() {
    // An error already recorded is written back unchanged, so the first of several failures is the
    // one that lasts.
    recordedError_ = GetCoreLastError();
}

void CoreContext::RestoreLastError() {
    // With 5 recorded, a thread error of 0 becomes 5, while a thread error of 1801 stays. The
    // record is cleared in both cases.
    if (GetLastError() == ERROR_SUCCESS) SetLastError(recordedError_);
    ClearCoreLastError();
}

}  // namespace velmo
