#pragma once

// The keywords of the paper source, of colour and of resolution.

#include "printticket/keywords/CmPskBase.h"

namespace velmo {

class PCLPskPageInputBin final : public CmPskBase {
public:
    static constexpr std::wstring_view kName = L"PageInputBin";
    explicit PCLPskPageInputBin(KeywordSet& owner) : CmPskBase(owner, {kName}, DM_DEFAULTSOURCE) {}

    bool Initialize(const Capabilities& capabilities) override;
    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

private:
    PaperSource ReadSourceFromTicket(const Ticket& ticket) const;
    void LeaveSelectionByPaperType() const;
};

class PCPskPageOutputColor final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"PageOutputColor";
    explicit PCPskPageOutputColor(KeywordSet& owner);

    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

private:
    /// True for a black-and-white job that the application is to hand over in colour, for finer greys.
    bool IsColorForced() const;
    bool SetColorSdkValue(uint32_t value) const;
};

/// Whether colour is decided page by page. The colour keyword applies it.
class PCPskPageOutputColorAutoDetection final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"PageOutputColorAutoDetection";
    explicit PCPskPageOutputColorAutoDetection(KeywordSet& owner);

    bool IsAutoDetectionSelected(const Ticket& ticket) const;
};

/// Its options are told apart by their numbers; their names are only for show.
class PCPskPageResolution final : public CmPskBase {
public:
    static constexpr std::wstring_view kName = L"PageResolution";
    explicit PCPskPageResolution(KeywordSet& owner) : CmPskBase(owner, {kName}, DM_PRINTQUALITY) {}

    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;
};

}  // namespace velmo
