#include "devinfo/module/DevCommServices.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "base/CredentialDigest.h"
#include "base/Library.h"
#include "base/Printer.h"
#include "base/Trace.h"
#include "device/PdlRegistry.h"
#include "devinfo/module/DeviceAttributeStore.h"

namespace velmo {
namespace {

/// What one request in flight shares with the module's thread. The module calls back once per answer page; the
/// waiting thread reads what the callback wrote only after the event is set, which is the callback's last act.
struct PendingRequest {
    UniqueKernelHandle event{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    int32_t completion = 0;
    bool copyFailed = false;
    /// Copies one answer page into `sink`; false when it cannot.
    bool (*take)(void* sink, const void* answer) = nullptr;
    void* sink = nullptr;
    /// How the families of requests tell an answer that could not be copied: 0 as a failure of the driver's own
    /// (out of memory), else as this completion status in place of the module's.
    int32_t failedCopyCompletion = 0;
};

/// The completion statuses that stand for an answer that could not be copied, in the families that tell it so.
constexpr int32_t kCopyFailedNoMemory = std::to_underlying(DeviceQueryCode::NoMemory);
constexpr int32_t kCopyFailedNoAnswer = std::to_underlying(DeviceQueryCode::NoAnswer);

bool TakeAnswer(PendingRequest& pending, const void* answer) noexcept {
    try {
        return pending.take(pending.sink, answer);
    } catch (...) {
        return false;
    }
}

void OnAnswer(void* context, uint32_t /*unused*/, uint32_t /*unused*/, int32_t status, const void* answer) {
    auto* pending = static_cast<PendingRequest*>(context);
    if (pending == nullptr) return;
    pending->completion = status;
    if (answer != nullptr && !TakeAnswer(*pending, answer)) {
        if (pending->failedCopyCompletion != 0) {
            pending->completion = pending->failedCopyCompletion;
        } else {
            pending->copyFailed = true;
        }
    }
    SetEvent(pending->event.get());
}

/// Sends one request and waits for its page. False when the module refused it or reported a failure, or the answer
/// could not be copied; the status tells which. The module's own status becomes the library result.
bool SendAndWait(quor::RequestEntry entry, uint64_t device, const void* request, PendingRequest& pending,
                 DeviceQueryStatus& status) {
    pending.completion = 0;
    pending.copyFailed = false;
    ResetEvent(pending.event.get());
    uint32_t requestId = 0;
    const int32_t sent = entry == nullptr ? -1 : entry(device, OnAnswer, &requestId, request, &pending);
    if (sent < 0) {
        status = {DeviceQueryCode::Done, status.libraryResult, sent};
        return false;
    }
    WaitForSingleObject(pending.event.get(), INFINITE);
    if (pending.completion < 0) {
        status = {DeviceQueryCode::Done, status.libraryResult, pending.completion};
        return false;
    }
    status.libraryResult = pending.completion;
    if (pending.copyFailed) {
        status.code = DeviceQueryCode::NoMemory;
        return false;
    }
    return true;
}

bool CopyAttributeGroups(void* sink, const void* answer) {
    auto& copy = *static_cast<quor::ModuleCopy*>(sink);
    copy = quor::ModuleCopy::Make(answer, quor::kAttributeGroupsAnswer);
    return static_cast<bool>(copy);
}

/// The value lists of a paged listing. The module tells in each answer how many entries the listing holds, which
/// is also how many of the answers are taken.
struct ValueListPages {
    std::vector<quor::ModuleCopy> answers;
    uint16_t continuation = 0;
    uint16_t total = 0;
};

bool CopyValueListPage(void* sink, const void* answer) {
    auto& pages = *static_cast<ValueListPages*>(sink);
    quor::ModuleCopy copy = quor::ModuleCopy::Make(answer, quor::kValueListAnswer);
    if (!copy) return false;
    pages.continuation = LoadAt<uint16_t>(copy.root()).value_or(0);
    pages.total = LoadAt<uint16_t>(copy.root(), 16).value_or(0);  // cut to 128 in the copy
    pages.answers.push_back(std::move(copy));
    return true;
}

/// The table answers of a paged request, and what asks for the next page.
struct TablePages {
    std::vector<quor::ModuleCopy> answers;
    uint16_t continuation = 0;
    uint16_t total = 0;
};

bool CopyTablePage(void* sink, const void* answer) {
    auto& pages = *static_cast<TablePages*>(sink);
    quor::ModuleCopy copy = quor::CopyTableAnswer(answer);
    if (!copy) return false;
    pages.continuation = LoadAt<uint16_t>(copy.root()).value_or(0);
    pages.total = static_cast<uint16_t>(pages.total + LoadAt<uint16_t>(copy.root(), 14).value_or(0));
    pages.answers.push_back(std::move(copy));
    return true;
}

/// Copies an entry-14 answer into the next place of the answers.
bool CopyOperation(void* sink, const void* answer) {
    quor::ModuleCopy copy = quor::CopyOperationAnswer(answer);
    if (!copy) return false;
    static_cast<std::vector<quor::ModuleCopy>*>(sink)->push_back(std::move(copy));
    return true;
}

/// Copies an answer by the layout of its entry.
template <const quor::BlockLayout& Layout>
bool CopyAnswer(void* sink, const void* answer) {
    auto& copy = *static_cast<quor::ModuleCopy*>(sink);
    copy = quor::ModuleCopy::Make(answer, Layout);
    return static_cast<bool>(copy);
}

/// Sends a request whose answer is one block of `Layout`. Nothing when the module refused or failed it or gave no
/// answer; a request that could not be sent is {NoAnswer}.
template <const quor::BlockLayout& Layout, typename Request>
std::optional<quor::ModuleCopy> AskOneAnswer(DeviceQueryStatus& status, quor::RequestEntry entry, uint64_t device,
                                             const Request& request) {
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    // Without the module or the device there is nothing to ask, which is no failure of the request.
    if (entry == nullptr || device == 0) {
        status.code = DeviceQueryCode::Done;
        return std::nullopt;
    }
    quor::ModuleCopy answer;
    PendingRequest pending{.take = CopyAnswer<Layout>, .sink = &answer, .failedCopyCompletion = kCopyFailedNoMemory};
    if (!pending.event) return std::nullopt;
    if (!SendAndWait(entry, device, &request, pending, status)) return std::nullopt;
    if (!answer) return std::nullopt;
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    return answer;
}

/// The salted digest of a credential, or the status that says why there is none.
std::optional<SaltedDigest> DigestOrStatus(const std::optional<SaltedDigest>& digest, DeviceQueryStatus& status) {
    if (!digest) {
        status.code =
            GetLastError() == static_cast<DWORD>(NTE_BAD_ALGID) ? DeviceQueryCode::NoSha256 : DeviceQueryCode::NoAnswer;
    }
    return digest;
}

/// Entry 22 with the salt and the digest of the secret.
quor::CredentialRequest WithDigest(quor::CredentialRequest request, const SaltedDigest& digest) {
    request.saltLength = static_cast<uint8_t>(digest.salt.size());
    request.salt = digest.salt.data();
    request.digestLength = static_cast<uint8_t>(digest.digest.size());
    request.digest = digest.digest.data();
    return request;
}

/// What the list held before, also for the same objects, is dropped.
template <typename Entry, typename Id>
void AssignObjectIds(std::vector<Entry>& list, std::span<const uint32_t> objects, Id id) {
    list.assign(objects.size(), Entry{});
    for (size_t index = 0; index < objects.size(); ++index) std::invoke(id, list[index]) = objects[index];
}

/// The list holds one zero-filled entry for each object, with the object's id.
void AssignObjectIds(DeviceInformationRecord& record, const quor::ObjectCategory& list,
                     std::span<const uint32_t> objects) {
    if (list.list == quor::kFileBoxList) AssignObjectIds(record.fileBoxes, objects, &FileBoxEntry::objectId);
    if (list.list == quor::kFormList) AssignObjectIds(record.forms, objects, &FormEntry::objectHandle);
    if (list.list == quor::kCustomProfileList) {
        AssignObjectIds(record.customProfiles, objects, &CustomProfileEntry::objectId);
    }
    if (list.list == quor::kCalibrationList) {
        AssignObjectIds(record.calibrations, objects, &CalibrationEntry::objectId);
    }
    if (list.list == quor::kCategory603List) AssignObjectIds(record.category603, objects, &Category603Entry::objectId);
    if (list.list == quor::kIccProfileList) {
        AssignObjectIds(record.iccProfiles, objects, [](auto& profile) -> auto& { return profile.entry.objectId; });
    }
}

}  // namespace

namespace {

/// The statuses of a load by its folder: the folder is unknown, or neither file loads.
struct FolderStatuses {
    int32_t noFolder;
    int32_t loadFailed;
};
std::optional<FolderStatuses> StatusesOf(DevCommServices::LibraryFolder folder) {
    using enum DevCommServices::LibraryFolder;
    switch (folder) {
    case Driver: return FolderStatuses{-21, -23};
    case System:
    case SystemToo: return FolderStatuses{-31, -33};
    case DriverToo: return FolderStatuses{-21, -43};
    }
    return std::nullopt;
}

constexpr size_t kLongestPath = 260;

}  // namespace

std::vector<DeviceAttributeRequest> SplitAttributeRequests(std::span<const uint32_t> objects,
                                                           std::span<const uint16_t> attributes,
                                                           size_t objectsPerRequest, bool unicodeTexts) {
    std::vector<DeviceAttributeRequest> requests;
    const size_t step = std::max<size_t>(objectsPerRequest, 1);
    for (size_t first = 0; first < objects.size(); first += step) {
        const auto part = objects.subspan(first, std::min(step, objects.size() - first));
        requests.push_back({.objects = {part.begin(), part.end()},
                            .attributes = {attributes.begin(), attributes.end()},
                            .unicodeTexts = unicodeTexts});
    }
    return requests;
}

int32_t DevCommServices::LoadFirstOf(std::wstring_view firstFile, std::wstring_view secondFile, int32_t loadFailed) {
    int32_t status = loadFailed;
    for (const std::wstring_view file : {firstFile, secondFile}) {
        if (file.empty() || module_) continue;
        const std::wstring path = JoinPath(directory_, file);
        if (path.size() >= kLongestPath) {
            status = -1;
            continue;
        }
        module_ = LoadLibraryAt(path);
        status = module_ ? 0 : loadFailed;
    }
    return status;
}

int32_t DevCommServices::LoadDeviceModule(std::wstring_view firstFile, std::wstring_view secondFile,
                                          ZStringView printerName, LibraryFolder folder) {
    TraceScope trace;
    const auto statuses = StatusesOf(folder);
    if (firstFile.empty() || printerName.empty() || tried_) return trace.Result(-1);
    tried_ = true;
    if (!statuses) return trace.Result(-1);
    const bool system = folder == LibraryFolder::System || folder == LibraryFolder::SystemToo;
    const auto found = system ? std::optional(SystemDirectory()) : GetDriverFolderOfPrinter(printerName);
    if (!found || found->empty()) return trace.Result(statuses->noFolder);
    directory_ = *found;
    return trace.Result(LoadFirstOf(firstFile, secondFile, statuses->loadFailed));
}

int32_t DevCommServices::LoadDeviceModuleFrom(std::wstring_view firstFile, std::wstring_view secondFile,
                                              std::wstring_view folder, LibraryFolder mode) {
    TraceScope trace;
    const auto statuses = StatusesOf(mode);
    if (firstFile.empty() || folder.empty() || tried_) return trace.Result(-1);
    tried_ = true;
    if (!statuses) return trace.Result(-1);
    if (folder.size() >= kLongestPath) return trace.Result(-2);
    directory_ = folder;
    return trace.Result(LoadFirstOf(firstFile, secondFile, statuses->loadFailed));
}

bool DevCommServices::GetPrinterServerName(const Printer& printer, std::span<char> buffer) {
    if (buffer.empty()) return false;
    buffer[0] = '\0';
    if (buffer.size() >= 0x80000000u) return false;
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_4W>();
    if (!info || info->pServerName == nullptr) return false;
    std::string server = WideToAnsi(info->pServerName);
    const std::string_view name =
        std::string_view(server).substr(std::min(server.find_first_not_of('\\'), server.size()));
    const size_t kept = std::min(name.size(), buffer.size() - 1);
    std::memcpy(buffer.data(), name.data(), kept);
    buffer[kept] = '\0';
    return kept == name.size();
}

bool DevCommServices::IsLocalComputer(const char* hostName) {
    if (hostName == nullptr || *hostName == '\0') return true;
    char computer[MAX_COMPUTERNAME_LENGTH + 1]{};
    DWORD size = static_cast<DWORD>(std::size(computer));
    if (!GetComputerNameA(computer, &size)) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(std::string_view(hostName), std::string_view(computer, size), {}, lower, lower);
}

std::optional<Bytes> DevCommServices::QueryPrinterInfoItem(ZStringView printerName, uint32_t variant,
                                                           std::span<void* const> table, PrinterInfoStatus& status) {
    constexpr uint32_t kNoDevice = 0xC098B001;
    constexpr size_t kNameBytes = 520;
    status = {};
    const size_t first = variant == 1 ? 6 : 10;
    if (printerName.empty() || table.size() < first + 3 || table[first] == nullptr || table[first + 1] == nullptr ||
        table[first + 2] == nullptr) {
        status = {-1, 0};
        return std::nullopt;
    }
    const auto open = reinterpret_cast<OpenPrinterInfo>(table[first]);
    const auto close = reinterpret_cast<ClosePrinterInfo>(table[first + 1]);
    const auto query = reinterpret_cast<QueryPrinterInfo>(table[first + 2]);
    std::array<char, kNameBytes> name{};
    if (!WideToAnsiBounded(name, printerName)) {
        status = {-1, 0};
        return std::nullopt;
    }
    uint64_t handle = 0;
    if (const uint32_t opened = open(name.data(), &handle); opened != 0) {
        status = {0, opened};
        return std::nullopt;
    }
    std::optional<Bytes> answer;
    uint32_t needed = 0;
    uint32_t result = query(handle, quor::kConnectionItem, nullptr, 0, &needed);
    if (result == quor::kMoreRoom) {
        try {
            answer.emplace(size_t{needed} * 2);
            result = query(handle, quor::kConnectionItem, answer->data(), needed, &needed);
        } catch (const std::bad_alloc&) {
            status = {-11, quor::kMoreRoom};
        }
    }
    if (status == PrinterInfoStatus{} && result != 0) status = {result == kNoDevice ? -28 : 0, result};
    close(handle);
    if (status != PrinterInfoStatus{}) return std::nullopt;
    return answer;
}

void* DevCommServices::GetDeviceModuleProc(const char* name) const {
    return name != nullptr ? FindExport<void>(module_.get(), name) : nullptr;
}

void DevCommServices::UnloadDeviceModule() {
    module_.reset();
    directory_.clear();
    tried_ = false;
}

std::vector<quor::ModuleCopy> DevCommServices::GetDeviceAttributes(DeviceQueryStatus& status,
                                                                   const quor::Interface* module, uint64_t device,
                                                                   std::span<const DeviceAttributeRequest> requests) {
    TraceScope trace;
    std::vector<quor::ModuleCopy> answers;
    if (!BeginAttributeQueries(status, requests)) return answers;
    if (module == nullptr || device == 0) {
        status.code = DeviceQueryCode::BadArgument;
        return answers;
    }
    quor::ModuleCopy answer;
    PendingRequest pending{.take = CopyAttributeGroups, .sink = &answer};
    if (!pending.event) return answers;
    for (const DeviceAttributeRequest& request : requests) {
        const auto query = BuildAttributeQuery(request);
        if (!query) {
            status.code = DeviceQueryCode::BadArgument;
            return answers;
        }
        answer = {};
        if (!SendAndWait(module->getAttributes, device, &*query, pending, status)) return answers;
        answers.push_back(std::move(answer));
    }
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    trace.Result(answers.size());
    return answers;
}

std::vector<uint32_t> DevCommServices::ListDeviceObjects(DeviceQueryStatus& status, const quor::Interface* module,
                                                         uint64_t device, const quor::ObjectCategory& category) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    if (module == nullptr || device == 0) {
        status.code = DeviceQueryCode::Done;
        return {};
    }
    constexpr size_t kMostListAnswers = 128;
    ValueListPages pages;
    PendingRequest pending{.take = CopyValueListPage, .sink = &pages, .failedCopyCompletion = kCopyFailedNoMemory};
    if (!pending.event) return {};
    quor::ObjectListQuery query{.category = category.category, .subCode = category.subCode};
    for (;;) {
        if (!SendAndWait(module->listObjects, device, &query, pending, status)) return {};
        if (status.libraryResult != quor::kMoreToCome || pages.answers.size() >= kMostListAnswers) break;
        query.header = {.continuation = pages.continuation, .kind = quor::PageKind::Next};
        query.total = pages.total;
    }
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    const auto taken = std::span(pages.answers).first(std::min<size_t>(pages.total, pages.answers.size()));
    std::vector<uint32_t> ids = quor::UnpackValueListAnswers(taken);
    trace.Result(ids.size());
    return ids;
}

std::vector<quor::ModuleCopy> DevCommServices::ListObjectAttributes(DeviceQueryStatus& status,
                                                                    const quor::Interface* module, uint64_t device,
                                                                    uint32_t objectId, uint16_t attributeId) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    if (module == nullptr || device == 0) {
        status.code = DeviceQueryCode::Done;
        return {};
    }
    // The module keeps sending pages while it answers 4 or 29, up to the answers that one request collects.
    constexpr size_t kMostTableAnswers = 450;
    TablePages pages;
    PendingRequest pending{.take = CopyTablePage, .sink = &pages};
    if (!pending.event) return {};
    quor::ObjectAttributeQuery query{.objectId = objectId, .attributeId = attributeId};
    for (;;) {
        if (!SendAndWait(module->listObjectAttributes, device, &query, pending, status)) return {};
        const bool more = status.libraryResult == quor::kMoreToCome || status.libraryResult == quor::kMoreTableRows;
        if (!more || pages.answers.size() >= kMostTableAnswers) break;
        query.header = {.continuation = pages.continuation, .kind = quor::PageKind::Next};
        query.total = pages.total;
    }
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    trace.Result(pages.answers.size());
    return std::move(pages.answers);
}

bool DevCommServices::BeginAttributeQueries(DeviceQueryStatus& status,
                                            std::span<const DeviceAttributeRequest> requests) {
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    if (!requests.empty()) return true;
    status.code = DeviceQueryCode::Done;
    return false;
}

std::optional<quor::AttributeQuery> DevCommServices::BuildAttributeQuery(const DeviceAttributeRequest& request) {
    static constexpr uint32_t kUnicodeCondition = quor::kUnicodeConditionValue;
    if (request.objects.size() > UINT16_MAX || request.attributes.size() > UINT16_MAX) return std::nullopt;
    return quor::AttributeQuery{
        .conditionSize = static_cast<uint8_t>(request.unicodeTexts ? sizeof(kUnicodeCondition) : 0),
        .conditionKind = request.unicodeTexts ? quor::kUnicodeConditionKind : uint8_t{0},
        .condition = request.unicodeTexts ? &kUnicodeCondition : nullptr,
        .objectCount = static_cast<uint16_t>(request.objects.size()),
        .objects = request.objects.data(),
        .attributeCount = static_cast<uint16_t>(request.attributes.size()),
        .attributes = request.attributes.data(),
    };
}

quor::ModuleCopy DevCommServices::CopyAttributeAnswer(const quor::AttributeGroupsAnswer& answer) {
    return quor::ModuleCopy::Make(&answer, quor::kAttributeGroupsAnswer);
}

bool DevCommServices::StoreDeviceResults(DeviceInformationRecord& record, std::span<const quor::ModuleCopy> answers) {
    return quor::StoreAttributeGroups(record, answers);
}

void DevCommServices::ReplaceEntryList(DeviceInformationRecord& record, const quor::ObjectCategory& list,
                                       std::span<const uint32_t> objects) {
    AssignObjectIds(record, list, objects.first(std::min<size_t>(objects.size(), list.capacity)));
}

bool DevCommServices::StoreEntryResults(DeviceInformationRecord& record, const quor::ObjectCategory& list,
                                        std::span<const uint32_t> objects, std::span<const quor::ModuleCopy> answers) {
    ReplaceEntryList(record, list, objects);
    return quor::StoreAttributeGroups(record, answers);
}

std::optional<std::string> DevCommServices::ReadDeviceModelName(DeviceQueryStatus& status,
                                                                const quor::Interface* module, uint64_t device,
                                                                size_t size) {
    const quor::AttributeSummary summary = QueryAttributeSummary(status, module, device, SummaryQuery::ModelName);
    if (!IsClean(status)) return std::nullopt;
    const std::string_view name = FieldText(summary.modelName);
    return std::string(name.substr(0, size == 0 ? 0 : std::min(name.size(), size - 1)));
}

std::optional<uint32_t> DevCommServices::ReadFileBoxCapability(DeviceQueryStatus& status, const quor::Interface* module,
                                                               uint64_t device) {
    const quor::AttributeSummary summary = QueryAttributeSummary(status, module, device, SummaryQuery::PairFlag);
    if (!IsClean(status)) return std::nullopt;
    return summary.pairFlag;
}

std::vector<quor::ModuleCopy> DevCommServices::SendDeviceOperations(DeviceQueryStatus& status,
                                                                    const quor::Interface* module, uint64_t device,
                                                                    const quor::OperationBatch& batch) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    std::vector<quor::ModuleCopy> answers;
    if (module == nullptr || device == 0) {
        status.code = DeviceQueryCode::Done;
        return answers;
    }
    const std::span<const quor::Operation> operations = batch.operations;
    if (operations.empty() && !batch.failure) return answers;
    PendingRequest pending{.take = CopyOperation, .sink = &answers};
    if (!pending.event) return answers;
    for (const quor::Operation& operation : operations) {
        if (!SendAndWait(module->deviceOperation, device, &operation.request, pending, status)) return answers;
        // An operation that brought no answer keeps its place, so that each answer stays with its request.
        if (answers.size() < static_cast<size_t>(&operation - operations.data()) + 1) answers.emplace_back();
    }
    if (batch.failure) {
        status.code = static_cast<DeviceQueryCode>(*batch.failure);
        return answers;
    }
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    trace.Result(answers.size());
    return answers;
}

namespace {

/// The answers of a request that may come in pages, the word that asks for the next, and the entries that the
/// answers count in all.
struct CountedPages {
    std::vector<quor::ModuleCopy> answers;
    uint16_t continuation = 0;
    uint16_t total = 0;
};

template <const quor::BlockLayout& Layout, size_t CountAt>
bool CopyCountedPage(void* sink, const void* answer) {
    auto& pages = *static_cast<CountedPages*>(sink);
    quor::ModuleCopy copy = quor::ModuleCopy::Make(answer, Layout);
    if (!copy) return false;
    pages.continuation = LoadAt<uint16_t>(copy.root()).value_or(0);
    pages.total = static_cast<uint16_t>(pages.total + LoadAt<uint16_t>(copy.root(), CountAt).value_or(0));
    pages.answers.push_back(std::move(copy));
    return true;
}

/// The first `total` answers, as a request of counted pages returns them.
std::vector<quor::ModuleCopy> CountedAnswers(CountedPages& pages) {
    pages.answers.resize(std::min<size_t>(pages.total, pages.answers.size()));
    return std::move(pages.answers);
}

/// Copies an entry-15 answer; one that cannot be copied ends the request with -2.
bool CopyIdBatch(void* sink, const void* answer) {
    quor::ModuleCopy copy = quor::CopyIdBatchAnswer(answer);
    if (!copy) return false;
    static_cast<std::vector<quor::ModuleCopy>*>(sink)->push_back(std::move(copy));
    return true;
}

}  // namespace

std::vector<quor::ModuleCopy> DevCommServices::QueryByIdBatches(DeviceQueryStatus& status,
                                                                const quor::Interface* module, uint64_t device,
                                                                std::span<const uint32_t> ids, uint16_t firstParameter,
                                                                uint64_t secondParameter) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    std::vector<quor::ModuleCopy> answers;
    if (ids.empty() || module == nullptr || device == 0) {
        status.code = DeviceQueryCode::Done;
        return answers;
    }
    PendingRequest pending{.take = CopyIdBatch, .sink = &answers, .failedCopyCompletion = kCopyFailedNoAnswer};
    if (!pending.event) return answers;
    for (const std::span<const uint32_t> batch : quor::IdBatches(ids)) {
        const quor::IdBatchRequest request{.count = static_cast<uint16_t>(batch.size()),
                                           .ids = batch.data(),
                                           .firstParameter = firstParameter,
                                           .secondParameter = secondParameter};
        if (!SendAndWait(module->idBatches, device, &request, pending, status)) return answers;
    }
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    return answers;
}

std::vector<quor::ModuleCopy> DevCommServices::QueryListPaged(DeviceQueryStatus& status, const quor::Interface* module,
                                                              uint64_t device, uint32_t firstParameter,
                                                              uint16_t secondParameter) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    if (module == nullptr || device == 0) {
        status.code = DeviceQueryCode::Done;
        return {};
    }
    constexpr size_t kMostListAnswers = 100;
    CountedPages pages;
    PendingRequest pending{
        .take = CopyCountedPage<quor::kListAnswer, 14>, .sink = &pages, .failedCopyCompletion = kCopyFailedNoMemory};
    if (!pending.event) return {};
    quor::ListRequest request{.firstParameter = firstParameter, .secondParameter = secondParameter};
    for (;;) {
        if (!SendAndWait(module->listPaged, device, &request, pending, status)) return {};
        if (status.libraryResult != quor::kMoreToCome || pages.answers.size() >= kMostListAnswers) break;
        request.header = {.continuation = pages.continuation, .kind = quor::PageKind::Next};
        request.total = pages.total;
    }
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    return CountedAnswers(pages);
}

std::optional<quor::ModuleCopy> DevCommServices::QueryItem(DeviceQueryStatus& status, const quor::Interface* module,
                                                           uint64_t device, uint16_t item) {
    TraceScope trace;
    if (module == nullptr || device == 0) {
        status = {DeviceQueryCode::Done, 1, 0};
        return std::nullopt;
    }
    return AskOneAnswer<quor::kItemAnswer>(status, module->item, device, quor::ItemRequest{.item = item});
}

std::vector<quor::ModuleCopy> DevCommServices::QueryItemList(DeviceQueryStatus& status, const quor::Interface* module,
                                                             uint64_t device, uint16_t item) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    if (module == nullptr || device == 0) {
        status.code = DeviceQueryCode::Done;
        return {};
    }
    CountedPages pages;
    PendingRequest pending{
        .take = CopyCountedPage<quor::kItemAnswer, 10>, .sink = &pages, .failedCopyCompletion = kCopyFailedNoMemory};
    if (!pending.event) return {};
    const quor::ItemRequest request{.item = item};
    if (!SendAndWait(module->item, device, &request, pending, status)) return {};
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    return CountedAnswers(pages);
}

namespace {

bool TakeSummary(void* sink, const void* answer) {
    quor::TakeSummaryAnswer(*static_cast<quor::AttributeSummary*>(sink), answer, true);
    return true;
}

bool TakeObjectSummary(void* sink, const void* answer) {
    quor::TakeSummaryAnswer(*static_cast<quor::AttributeSummary*>(sink), answer, false);
    return true;
}

/// The protocol version that an object-attribute request of one attribute for a summary carries.
constexpr uint16_t kSummaryVersion = 512;

}  // namespace

quor::AttributeSummary DevCommServices::QueryAttributeSummary(DeviceQueryStatus& status, const quor::Interface* module,
                                                              uint64_t device, SummaryQuery query, SummaryEntry entry) {
    TraceScope trace;
    struct Asked {
        uint32_t objectId;
        uint16_t attribute;
    };
    static constexpr Asked kAsked[] = {{101, 1056}, {501, 209}, {101, 1016}, {501, 2296}};
    const Asked& asked = kAsked[static_cast<size_t>(query)];
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    quor::AttributeSummary summary;
    if (module == nullptr || device == 0) {
        status.code = DeviceQueryCode::Done;
        return summary;
    }
    if (entry == SummaryEntry::ObjectAttributes) {
        if (query != SummaryQuery::ModelName && query != SummaryQuery::PairFlag) {
            status.code = DeviceQueryCode::BadArgument;
            return summary;
        }
        PendingRequest pending{.take = TakeObjectSummary, .sink = &summary};
        if (!pending.event) return summary;
        const quor::ObjectAttributesRequest request{.header = {.version = kSummaryVersion},
                                                    .objectId = asked.objectId,
                                                    .attributeCount = 1,
                                                    .attributes = &asked.attribute};
        if (!SendAndWait(module->objectAttributes, device, &request, pending, status)) return {};
        status.code = DeviceQueryCode::Done;
        status.deviceError = 0;
        return summary;
    }
    PendingRequest pending{.take = TakeSummary, .sink = &summary};
    if (!pending.event) return summary;
    const quor::AttributeQuery request{
        .objectCount = 1, .objects = &asked.objectId, .attributeCount = 1, .attributes = &asked.attribute};
    if (!SendAndWait(module->getAttributes, device, &request, pending, status)) return {};
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    return summary;
}

std::vector<quor::ModuleCopy> DevCommServices::QueryObjectAttributes(DeviceQueryStatus& status,
                                                                     const quor::Interface* module, uint64_t device,
                                                                     std::span<const ObjectAttributesItem> items) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    std::vector<quor::ModuleCopy> answers;
    if (items.empty()) {
        status.code = DeviceQueryCode::Done;
        return answers;
    }
    if (module == nullptr || device == 0) {
        status.code = DeviceQueryCode::BadArgument;
        return answers;
    }
    quor::ModuleCopy answer;
    PendingRequest pending{.take = CopyAnswer<quor::kObjectAttributesAnswer>, .sink = &answer};
    if (!pending.event) return answers;
    for (const ObjectAttributesItem& item : items) {
        if (item.attributes.size() > UINT16_MAX) {
            status.code = DeviceQueryCode::BadArgument;
            return answers;
        }
        const quor::ObjectAttributesRequest request{.objectId = item.objectId,
                                                    .attributeCount = static_cast<uint16_t>(item.attributes.size()),
                                                    .attributes = item.attributes.data()};
        answer = {};
        if (!SendAndWait(module->objectAttributes, device, &request, pending, status)) return answers;
        answers.push_back(std::move(answer));
    }
    status.code = DeviceQueryCode::Done;
    status.deviceError = 0;
    trace.Result(answers.size());
    return answers;
}

std::optional<quor::CredentialVerdict> DevCommServices::VerifyDepartmentIdPin(DeviceQueryStatus& status,
                                                                              const quor::Interface* module,
                                                                              uint64_t device, uint32_t departmentId,
                                                                              uint32_t pin) {
    TraceScope trace;
    const quor::PlainCredentialRequest request{.first = departmentId, .second = pin};
    const auto answer =
        AskOneAnswer<quor::kPlainCredentialAnswer>(status, module ? module->verify : nullptr, device, request);
    trace.Result(answer.has_value());
    return answer ? std::optional(quor::UnpackPlainCredentialAnswer(*answer)) : std::nullopt;
}

std::optional<quor::CredentialVerdict> DevCommServices::VerifyDepartmentIdPinDigest(
    DeviceQueryStatus& status, const quor::Interface* module, uint64_t device, quor::VerifyForm form,
    uint32_t departmentId, uint32_t pin) {
    TraceScope trace;
    // Another kind leaves the status as it was.
    if (form != quor::VerifyForm::DepartmentOnly && form != quor::VerifyForm::DepartmentWithPin) return std::nullopt;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    const quor::CredentialRequest plain{.kind = static_cast<uint8_t>(form), .number = departmentId};
    std::optional<SaltedDigest> digest;
    if (form == quor::VerifyForm::DepartmentWithPin) {
        digest = DigestOrStatus(BuildPinDigest(pin), status);
        if (!digest) return std::nullopt;
    }
    const quor::CredentialRequest request = digest ? WithDigest(plain, *digest) : plain;
    const auto answer =
        AskOneAnswer<quor::kCredentialAnswer>(status, module ? module->verifyDigest : nullptr, device, request);
    trace.Result(answer.has_value());
    return answer ? std::optional(quor::UnpackCredentialAnswer(*answer)) : std::nullopt;
}

std::optional<quor::CredentialTextVerdict> DevCommServices::VerifyUserPasswordDigest(DeviceQueryStatus& status,
                                                                                     const quor::Interface* module,
                                                                                     uint64_t device,
                                                                                     std::string_view userName,
                                                                                     std::string_view password) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 1, 0};
    const std::string name(userName);
    const auto digest = DigestOrStatus(BuildPasswordDigest(password), status);
    if (!digest) return std::nullopt;
    const quor::CredentialRequest plain{
        .kind = static_cast<uint8_t>(quor::VerifyForm::UserWithPassword),
        .nameLength = quor::CredentialNameLength(std::span(name.c_str(), name.size() + 1)),
        .name = name.c_str()};
    const auto answer = AskOneAnswer<quor::kCredentialAnswer>(status, module ? module->verifyDigest : nullptr, device,
                                                              WithDigest(plain, *digest));
    trace.Result(answer.has_value());
    return answer ? std::optional(quor::UnpackCredentialAnswerText(*answer)) : std::nullopt;
}

}  // namespace velmo
