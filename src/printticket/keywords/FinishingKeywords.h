#pragma once

// The keywords of sorting, stapling and punching. Sorting and stapling are one setting, the finishing method.

#include "printticket/keywords/CmPskBase.h"
#include "printticket/keywords/LayoutKeywords.h"

namespace velmo {

/// The binding location that puts staples of `position` (1 top left to 8 bottom right, as the staple position's
/// settings command numbers them) on the bound edge of the sheet. Nothing for a layout that binds by itself, a record
/// that contradicts itself on two-sided printing, or a position that two-sided printing cannot bind at.
std::optional<BindingLocation> GetImpliedBinding(const WorkingSettingsRecord& settings, uint32_t position);

class PCPskDocumentCollate final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"DocumentCollate";
    explicit PCPskDocumentCollate(KeywordSet& owner);

    void WriteCapabilities(const Capabilities&) override {}

    /// Leaves a ticket that asks for staples or stitches to the staple keyword.
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

    /// Whether the job is to be collated once the ticket is applied.
    bool IsCollated(const Ticket& ticket) const;

    /// Chooses the finishing method that sorts like that and does not staple.
    void ApplyTicketCollate(const Ticket& ticket) const;

private:
    /// True when the printer is set up to ignore what applications ask for.
    bool FinishingCollates() const;
    bool GetCurrentCollate() const;
};

class PCLPskDocumentStaple final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"DocumentStaple";
    explicit PCLPskDocumentStaple(KeywordSet& owner);

    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void WriteCapabilities(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

private:
    enum class Fastener { Staple, Stitch };

    bool IsBooklet() const;
    bool IsPositionAllowed(uint32_t position) const;
    void ApplyPosition(const Ticket& ticket, uint32_t position) const;
    void ApplyPositionAsBindingLocation(const Ticket& ticket, uint32_t position) const;
    void ApplyTicketCollate(const Ticket& ticket) const;
    bool SetStapleMethod(const Ticket& ticket, Fastener fastener) const;
};

/// Crimping without staples. The staple keyword applies it, when the ticket asks for no staple.
class PCPskDocumentStaplelessStitch final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"DocumentStaplelessStitch";
    explicit PCPskDocumentStaplelessStitch(KeywordSet& owner);

    void WriteToTicket(const Ticket& ticket) override { WriteOption(ticket, KeywordOf(GetCurrentPosition())); }

    /// The corner that the ticket names, or else the present one; 0 for none.
    uint32_t GetPosition(const Ticket& ticket) const { return GetTicketValue(ticket).value_or(GetCurrentPosition()); }

private:
    uint32_t GetCurrentPosition() const;
};

/// The settings only know whether to punch; the edge follows from where the document is bound.
class PCLPskDocumentHolePunch final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"DocumentHolePunch";
    explicit PCLPskDocumentHolePunch(KeywordSet& owner);

    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void WriteCapabilities(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

private:
    /// The edge of the binding location on the sheet; empty without the orientation keyword, nothing when the
    /// location cannot be read.
    std::optional<std::wstring_view> GetPunchEdge() const;
};

/// The kind of holes. The hole-punch keyword applies it.
class PCPskDocumentHolePunchType final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"DocumentHolePunchType";
    explicit PCPskDocumentHolePunchType(KeywordSet& owner);

    /// The kind that the ticket names, or else the present one; 0 for none in particular.
    uint32_t GetKind(const Ticket& ticket) const;
};

}  // namespace velmo
