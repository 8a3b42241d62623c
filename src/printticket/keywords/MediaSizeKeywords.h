#pragma once

// The keywords of the page size. The Print Schema measures in micrometres, the settings in 0.1 mm.

#include "printticket/keywords/CmPskBase.h"

namespace velmo {

/// Offers every paper that the printer lists; one without a keyword of its own is named after its code.
class PCPskPageMediaSize final : public CmPskBase {
public:
    static constexpr std::wstring_view kName = L"PageMediaSize";
    explicit PCPskPageMediaSize(KeywordSet& owner)
        : CmPskBase(owner, {kName}, DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_FORMNAME) {}

    bool Initialize(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

    /// Null when the ticket selects no paper that the printer has.
    const PaperSizeEntry* ReadPaperFromTicket(const Ticket& ticket) const;
};

/// One of the two parameters that give the size of the custom paper.
class CmPskPageMediaSizeMediaSize : public CmPskBase {
public:
    bool Initialize(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

protected:
    using Side = int32_t PaperExtent::*;
    CmPskPageMediaSizeMediaSize(KeywordSet& owner, std::wstring_view keyword, Side side)
        : CmPskBase(owner, {keyword}), side_(side) {}

private:
    /// Null when the printer or the template has no custom size.
    const PaperSizeEntry* GetCustomPaperRow() const;

    const Side side_;
};

class PCPskPageMediaSizeMediaSizeWidth final : public CmPskPageMediaSizeMediaSize {
public:
    static constexpr std::wstring_view kName = L"PageMediaSizeMediaSizeWidth";
    explicit PCPskPageMediaSizeMediaSizeWidth(KeywordSet& owner)
        : CmPskPageMediaSizeMediaSize(owner, kName, &PaperExtent::width) {}
};

class PCPskPageMediaSizeMediaSizeHeight final : public CmPskPageMediaSizeMediaSize {
public:
    static constexpr std::wstring_view kName = L"PageMediaSizeMediaSizeHeight";
    explicit PCPskPageMediaSizeMediaSizeHeight(KeywordSet& owner)
        : CmPskPageMediaSizeMediaSize(owner, kName, &PaperExtent::length) {}
};

/// The printable area of the present paper, as the page lies. It has no part in tickets.
class CmPskPageImageableSize final : public CmPskBase {
public:
    static constexpr std::wstring_view kName = L"PageImageableSize";
    explicit CmPskPageImageableSize(KeywordSet& owner) : CmPskBase(owner, {kName}) {}

    void WriteCapabilities(const Capabilities& capabilities) override;
};

}  // namespace velmo
