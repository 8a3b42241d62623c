#pragma once

#include <string>
#include <vector>

#include "printticket/keywords/CmPskBase.h"

namespace velmo {

/// Offers the automatic choice, the media that the device has reported, and the built-in media that it takes.
class PCPskPageMediaType final : public CmPskBase {
public:
    static constexpr std::wstring_view kName = L"PageMediaType";
    explicit PCPskPageMediaType(KeywordSet& owner) : CmPskBase(owner, {kName}, DM_MEDIATYPE) {}

    bool Initialize(const Capabilities& capabilities) override;
    void ReadFromTicket(const Ticket& ticket) override;
    void WriteToTicket(const Ticket& ticket) override;

private:
    struct PskOptionItem {
        MediaChoice medium;
        std::wstring keyword;
        Namespace space;
        std::wstring displayName;
    };

    void BuildOptions();
    void AddBuiltInOption(MediaId media, std::wstring displayName);

    /// Whether the device lets the user choose the media. Without that the keyword is not offered, and does nothing.
    bool OffersMedia() const;

    /// A single-function printer without a media library keeps only a media id, with the paper source.
    bool KeepsMediaWithSource() const;
    MediaChoice GetRecordMedia() const;

    /// False when the record had that medium already.
    bool SetRecordMedia(MediaChoice medium) const;

    /// Empty when the device offers no choice of media.
    std::vector<PskOptionItem> options_;
};

}  // namespace velmo
