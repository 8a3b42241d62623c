#pragma once

#include <optional>
#include <string>

#include "base/Bytes.h"
#include "printticket/keywords/CmPskBase.h"
#include "printticket/schema/SchemaDocument.h"

namespace velmo {

/// Converts between Print Schema documents and the settings of one driver context. Each call starts from the settings
/// that the call before has left. It holds no COM object between calls.
class PCLPrintTicket {
public:
    explicit PCLPrintTicket(DriverContext& context) : context_(context) {}

    /// Reads the capabilities template and makes its keywords, unless that is done. Nothing else may be called before
    /// this has succeeded.
    HRESULT Initialize();

    /// The schema version that the template states.
    std::optional<int32_t> version() const { return version_; }

    /// The DM_ bits of the public fields that the keywords stand for.
    DWORD GetDevModeFlags() const;

    /// Replaces the ticket's content by the settings of a serialized record. A record that is not the driver's own
    /// leaves the ticket as it is, and is no error.
    HRESULT ConvertDevModeToPrintTicket(ByteView record, IXMLDOMDocument2& document);

    /// The serialized settings after the ticket's snapshot and then its keywords were applied; empty on failure.
    Bytes ConvertPrintTicketToDevMode(IXMLDOMDocument2& document);

    /// Loads into `output` what can be chosen once `ticket`, which may be null, is applied.
    HRESULT GetPrintCapabilities(IXMLDOMDocument2* ticket, IXMLDOMDocument2& output);

    /// Applies the ticket, and rewrites it with what came of that.
    void ValidatePrintTicket(IXMLDOMDocument2& document);

private:
    void PreferLandscapeForSlides();
    void AddFeatures(const Capabilities& capabilities);
    void LoadRecord(const WorkingSettingsRecord& record);
    bool ApplyTicket(const Ticket& ticket);
    /// Merges the record into itself as a caller's record is merged. Unchanged, and false, when that fails.
    bool FitToPrinter(WorkingSettingsRecord& record) const;
    bool RevalidateWorkingRecord();
    void ReloadManager();
    void WriteTicket(Ticket& ticket, TicketScope scope) const;

    DriverContext& context_;
    std::optional<KeywordSet> features_;
    std::optional<int32_t> version_;
    /// The template, localized and fitted to the device.
    std::wstring capabilitiesXml_;
    /// The working record as the settings manager last read it. Reading it again would change nothing, and would
    /// cost more than all else that a conversion does.
    std::optional<WorkingSettingsRecord> managerRecord_;
};

}  // namespace velmo
