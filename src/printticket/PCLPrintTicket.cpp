#include "printticket/PCLPrintTicket.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "base/Library.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "core/record/RecordIntake.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"
#include "printticket/CapabilitiesTemplate.h"
#include "printticket/Snapshot.h"
#include "printticket/keywords/Keywords.h"
#include "settings/groups/PDLSvConflict.h"

namespace velmo {
namespace {

constexpr std::wstring_view kPriority = L"priority";

/// Where an element of the template comes in the order of application: those with a priority other than 0 first,
/// by their priority, then the others. The attribute is read as a 32-bit number, so "-1" comes last of the first.
std::pair<bool, uint32_t> PriorityOf(const XmlElement& element) {
    const auto priority = static_cast<uint32_t>(ParseSchemaInteger(element.attribute(kPriority)).value_or(0));
    return {priority == 0, priority};
}

}  // namespace

HRESULT PCLPrintTicket::Initialize() {
    TraceScope trace;
    CmSvConflict* manager = context_.userData().conflict();
    if (manager == nullptr) return E_FAIL;
    PreferLandscapeForSlides();
    if (features_) return S_OK;

    const XmlDocument document = LoadCapabilitiesTemplate(context_);
    if (!document) return E_FAIL;
    const Capabilities capabilities(*document);
    if (!capabilities) return E_FAIL;
    version_ = ParseSchemaInteger(capabilities.root().attribute(L"version"));
    features_.emplace(context_, *manager);
    if (capabilities.root().children().empty()) {
        // Kept as it is, so that later calls find the converter ready; it just offers nothing.
        capabilitiesXml_ = XmlOf(*document);
        return E_FAIL;
    }

    AddFeatures(capabilities);
    // The last keyword's answer is the converter's; it is made all the same, and a later call finds it ready.
    HRESULT constraints = S_OK;
    for (const auto& keyword : features_->keywords) constraints = keyword->ApplyDeviceConstraints(capabilities);
    capabilitiesXml_ = XmlOf(*document);
    return capabilitiesXml_.empty() ? E_OUTOFMEMORY : constraints;
}

void PCLPrintTicket::PreferLandscapeForSlides() {
    const std::wstring program = ModulePath(nullptr);
    if (!EqualsIgnoringCase(FindFileName(program), L"PowerPnt.exe") || context_.settings().isLandscape()) return;
    context_.settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
    context_.userData().conflict()->ReloadAllFromRecord();
    managerRecord_.reset();
}

void PCLPrintTicket::AddFeatures(const Capabilities& capabilities) {
    std::multimap<std::pair<bool, uint32_t>, std::unique_ptr<CmPskBase>> byPriority;
    for (const XmlElement& element : capabilities.root().children()) {
        if (auto keyword = CreateFeature(*features_, SkipNamespacePrefix(element.attribute(L"name")))) {
            byPriority.emplace(PriorityOf(element), std::move(keyword));
        }
        element.RemoveAttribute(kPriority);
    }

    // Before the keywords add their options: a paper's name may well be a number.
    LocalizeDisplayNames(context_, capabilities, [&](std::wstring_view feature, std::wstring_view option) {
        const auto found =
            std::ranges::find_if(byPriority, [&](const auto& entry) { return entry.second->name() == feature; });
        return found == byPriority.end() ? StringId::None : found->second->GetDisplayNameId(option);
    });

    for (auto& [priority, keyword] : byPriority) {
        if (keyword->Initialize(capabilities)) features_->keywords.push_back(std::move(keyword));
    }
}

DWORD PCLPrintTicket::GetDevModeFlags() const {
    DWORD fields = 0;
    for (const auto& keyword : features_->keywords) fields |= keyword->devModeFields();
    return fields;
}

HRESULT PCLPrintTicket::ConvertDevModeToPrintTicket(ByteView record, IXMLDOMDocument2& document) {
    TraceScope trace;
    const auto imported = ImportRecord(context_.core(), record);
    if (!imported) return S_OK;
    Ticket ticket(document);
    if (!ticket) return E_FAIL;
    LoadRecord(*imported);
    WriteTicket(ticket, TicketScope::Job);
    return S_OK;
}

Bytes PCLPrintTicket::ConvertPrintTicketToDevMode(IXMLDOMDocument2& document) {
    TraceScope trace;
    if (!ApplyTicket(Ticket(document))) return {};
    if (features_->forceColor) context_.settings().dm.dmColor = DMCOLOR_COLOR;
    return SerializeRecord(context_.core(), context_.settings());
}

HRESULT PCLPrintTicket::GetPrintCapabilities(IXMLDOMDocument2* ticket, IXMLDOMDocument2& output) {
    TraceScope trace;
    if (ticket != nullptr) ApplyTicket(Ticket(*ticket));
    if (const HRESULT loaded = LoadXml(output, capabilitiesXml_); FAILED(loaded)) return loaded;
    const Capabilities capabilities(output);
    for (const auto& keyword : features_->keywords) keyword->WriteCapabilities(capabilities);
    return S_OK;
}

void PCLPrintTicket::ValidatePrintTicket(IXMLDOMDocument2& document) {
    TraceScope trace;
    Ticket ticket(document);
    ApplyTicket(ticket);
    WriteTicket(ticket, ticket.GetTicketScope());
}

void PCLPrintTicket::LoadRecord(const WorkingSettingsRecord& record) {
    context_.settings() = record;
    AdoptUserDefinedPaper(context_.core(), record.dm);
    ReloadManager();
}

void PCLPrintTicket::ReloadManager() {
    if (managerRecord_ && std::ranges::equal(BytesOf(*managerRecord_), BytesOf(context_.settings()))) return;
    features_->manager.ReloadAllFromRecord();
    managerRecord_ = context_.settings();
}

/// A ticket's scope is that of its widest keyword, so all that it has are applied.
bool PCLPrintTicket::ApplyTicket(const Ticket& ticket) {
    if (auto snapshot = ReadSnapshot(context_.core(), ticket)) {
        // Fitted first, as the result will be: a snapshot of settings that the printer cannot print as they stand
        // (its own defaults may be such) would otherwise have the settings manager read all settings twice.
        FitToPrinter(*snapshot);
        LoadRecord(*snapshot);
    }
    features_->forceColor = false;
    for (const auto& keyword : features_->keywords) {
        if (ticket.Find(keyword->name())) keyword->ReadFromTicket(ticket);
    }
    return RevalidateWorkingRecord();
}

bool PCLPrintTicket::FitToPrinter(WorkingSettingsRecord& record) const {
    WorkingSettingsRecord wishes = record;
    WorkingSettingsRecord result = wishes;
    AdoptUserDefinedPaper(context_.core(), wishes.dm);
    if (!MergeSettingsRecord(context_.core(), MergeMode::Caller, wishes, result)) return false;
    record = result;
    return true;
}

bool PCLPrintTicket::RevalidateWorkingRecord() {
    const bool merged = FitToPrinter(context_.settings());
    ReloadManager();
    return merged;
}

void PCLPrintTicket::WriteTicket(Ticket& ticket, TicketScope scope) const {
    ticket.ClearTicket();
    WriteSnapshot(context_.core(), context_.settings(), ticket);
    for (const auto& keyword : features_->keywords) {
        if (keyword->IsInScope(scope)) keyword->WriteToTicket(ticket);
    }
}

}  // namespace velmo
