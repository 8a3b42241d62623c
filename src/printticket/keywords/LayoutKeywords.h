/*
 * Lets a print ticket and the driver's settings exchange the number of copies, the orientation,
 * the pages per sheet, two-sided printing and booklet binding. The classes share one shape: each
 * is built for a KeywordSet, reads its part of a ticket into the settings, and, apart from the
 * binding, overrides the way back as well. The binding has no writing override here, but offers
 * small helpers that ask for a booklet or set one.
 */
#pragma once

// The keywords that say how pages are put on sheets, and how often.

#include "printticket/keywords/CmPskBase.h"

namespace velmo {

/// The edge that a document is bound at, as settings commands number it.
enum class BindingLocation : uint32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

class CmPskJobCopiesAllDocuments final : public CmPskBase {
public:
    static constexpr std::wstring_view kName = L"JobCopiesAllDocuments";
    // The name and the DEVMODE field bit go straight to CmPskBase; the other classes here go
    // through CmPskFeature.
    explicit CmPskJobCopiesAllDocuments(KeywordSet& owner) : CmPskBase(owner, {kName}, DM_COPIES) {}

    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;
};

class PCPskPageOrientation final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"PageOrientation";
    explicit PCPskPageOrientation(KeywordSet& owner);

    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;
};

/// Its options have no names, and are told apart by their number of pages.
class PCLPskDocumentNUp final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"DocumentNUp";
    explicit PCLPskDocumentNUp(KeywordSet& owner);

    HRESULT ApplyDeviceConstraints(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

    bool IsPoster() const;
    void ApplyPagesPerSheet(int32_t count) const;

private:
    /// A poster counts as one.
    int32_t GetCurrentPagesPerSheet() const;
    // Replaces the base's way of getting an option's value, since there is no option name to look
    // up.
    std::optional<uint32_t> ValueOfOption(const XmlElement& option) const override;
};

class PCLPskDocumentDuplex final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"DocumentDuplex";
    static constexpr std::wstring_view kOneSided = L"OneSided";
    explicit PCLPskDocumentDuplex(KeywordSet& owner);

    void WriteCapabilities(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

private:
    void MakeRoomForTwoSided(const Ticket& ticket) const;
    // Which edge is the long one depends on how the page lies: Left or Right on an upright page,
    // Top or Bottom on one that lies across.
    void MoveBindingToFlipEdge(bool longEdge) const;
};

/// Booklet or not.
class CmPskDocumentBinding final : public CmPskFeature {
public:
    static constexpr std::wstring_view kName = L"DocumentBinding";
    explicit CmPskDocumentBinding(KeywordSet& owner);

    void ReadFromTicket(const Ticket& ticket) override;

    // A setting without a value compares unequal to 1, so it counts as no booklet.
    bool IsBooklet() const { return GetCurrentValue() == 1U; }
    // Looks at the ticket and not at the settings, so the answer does not depend on whether this
    // keyword has been read yet.
    bool AsksForBooklet(const Ticket& ticket) const { return GetTicketValue(ticket) == 1U; }
    // The bool becomes 1 or 0, and 1 is the number that IsBooklet tests for. It is const because
    // the settings it changes lie outside the keyword object.
    void SetBinding(bool booklet) const { SetValueIfSupported(booklet); }
};

}  // namespace velmo
