#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/ResourceIds.h"
#include "context/DriverContext.h"
#include "printticket/schema/SchemaDocument.h"
#include "settings/SdkFunctionId.h"

namespace velmo {

class CmPskBase;
class CmSvConflict;

/// What the keywords of one converter share.
struct KeywordSet {
    DriverContext& context;
    CmSvConflict& manager;
    /// In the order in which they are applied.
    std::vector<std::unique_ptr<CmPskBase>> keywords = {};
    /// Set while a ticket is read, when the resulting record is to ask the application for colour data.
    bool forceColor = false;
};

/// One Print Schema keyword that the driver understands: a feature, a parameter or a property. What goes wrong with
/// one keyword never stops a conversion, so its operations have no result.
class CmPskBase {
public:
    /// `devModeFields` are the DM_ bits of the public fields that the keyword stands for.
    CmPskBase(KeywordSet& owner, SchemaName name, DWORD devModeFields = 0)
        : owner_(owner), name_(name), devModeFields_(devModeFields) {}
    CmPskBase(const CmPskBase&) = delete;
    CmPskBase& operator=(const CmPskBase&) = delete;
    virtual ~CmPskBase() = default;

    std::wstring_view name() const { return name_.local; }
    DWORD devModeFields() const { return devModeFields_; }
    bool IsInScope(TicketScope scope) const { return ScopeOfKeyword(name()) <= scope; }

    /// Adds to the template what this printer offers. A keyword that answers false is not used.
    virtual bool Initialize(const Capabilities&) { return true; }

    /// The string id of the display name of an option, or of the keyword itself for an empty option, whose name in
    /// the template is a number of zeros. None by default.
    virtual StringId GetDisplayNameId(std::wstring_view /*option*/) const { return StringId::None; }

    /// Marks in the template what this device lacks. A failure says that the device could not be asked.
    virtual HRESULT ApplyDeviceConstraints(const Capabilities&) { return S_OK; }

    /// Fits an answer to the present settings.
    virtual void WriteCapabilities(const Capabilities&) {}

    /// Applies a ticket that has this keyword to the settings.
    virtual void ReadFromTicket(const Ticket&) {}

    /// Appends the present setting to a ticket that lacks this keyword.
    virtual void WriteToTicket(const Ticket&) {}

protected:
    KeywordSet& owner() const { return owner_; }
    SchemaName schemaName() const { return name_; }
    DriverContext& context() const { return owner_.context; }
    WorkingSettingsRecord& settings() const { return context().settings(); }
    const DeviceRecord& device() const { return context().device(); }

    /// Another keyword; null when the template lacks it.
    template <typename Keyword>
    Keyword* Find() const {
        for (const auto& keyword : owner_.keywords) {
            if (auto* found = dynamic_cast<Keyword*>(keyword.get())) return found;
        }
        return nullptr;
    }

    // Settings commands, by which a change takes along all that the rules make of it

    std::optional<uint32_t> GetSettingValue(SdkFunctionId function) const;
    bool SetSettingValue(SdkFunctionId function, uint32_t value) const;

    /// Does nothing, and answers true, for a function that cannot be used at present.
    bool SetSettingValueIfSupported(SdkFunctionId function, uint32_t value) const;
    bool IsSettingSupported(SdkFunctionId function) const;
    bool IsOptionEnabled(SdkFunctionId function, uint32_t value) const;

    /// The values that the function may be set to at present.
    std::vector<uint32_t> GetSettingOptions(SdkFunctionId function) const;

    /// As `DeviceCapabilities` answers; nothing when it fails.
    std::optional<uint32_t> QueryDeviceCapability(WORD index, void* output = nullptr) const;

    /// The entries of a capability that is a list.
    template <typename Entry>
    std::vector<Entry> QueryDeviceCapabilityList(WORD index) const {
        std::vector<Entry> entries(QueryDeviceCapability(index).value_or(0));
        if (!entries.empty()) entries.resize(QueryDeviceCapability(index, entries.data()).value_or(0));
        return entries;
    }

private:
    KeywordSet& owner_;
    const SchemaName name_;
    const DWORD devModeFields_;
};

/// An option of a feature, and the value of the feature's function that selects it.
struct PskKeywordRow {
    std::wstring_view keyword;
    uint32_t value;
};

/// What a feature is. Where rows share a keyword or a value, the first one counts.
struct FeatureDescriptor {
    SchemaName name;
    SdkFunctionId function{};
    /// The options are in the feature's own namespace.
    std::span<const PskKeywordRow> options = {};
    DWORD devModeFields = 0;
    /// The DC_ index that answers 0 when the device lacks the feature.
    std::optional<WORD> capability = std::nullopt;
};

/// A keyword with options. As it stands, it writes the option of its function's value into tickets, and marks those
/// options of a public feature that the device or the rules do not allow.
class CmPskFeature : public CmPskBase {
public:
    CmPskFeature(KeywordSet& owner, const FeatureDescriptor& descriptor)
        : CmPskBase(owner, descriptor.name, descriptor.devModeFields), descriptor_(descriptor) {}

    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void WriteCapabilities(const Capabilities& capabilities) override;
    void WriteToTicket(const Ticket& ticket) override;

    std::optional<std::wstring> GetTicketOption(const Ticket& ticket) const { return ticket.GetTicketOption(name()); }

    /// The value of the option that the ticket selects; nothing when it selects none, or one without a row.
    std::optional<uint32_t> GetTicketValue(const Ticket& ticket) const;

    /// The value of the feature's function.
    std::optional<uint32_t> GetCurrentValue() const { return GetSettingValue(descriptor_.function); }

protected:
    bool IsFeatureSupported() const { return IsSettingSupported(descriptor_.function); }
    bool SetValueIfSupported(uint32_t value) const { return SetSettingValueIfSupported(descriptor_.function, value); }

    /// The value that an option of the capabilities stands for.
    virtual std::optional<uint32_t> ValueOfOption(const XmlElement& option) const { return ValueOf(option.keyword()); }
    std::optional<uint32_t> ValueOf(std::wstring_view keyword) const;
    std::optional<std::wstring_view> KeywordOf(std::optional<uint32_t> value) const;

    /// Appends the feature with that option; does nothing without one.
    void WriteOption(const Ticket& ticket, std::optional<std::wstring_view> keyword) const;

private:
    const FeatureDescriptor& descriptor_;
};

}  // namespace velmo
