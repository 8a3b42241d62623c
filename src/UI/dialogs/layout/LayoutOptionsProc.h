#pragma once

#include "UI/framework/CmSvPreviewProc.h"
#include "ids/LayoutOptions.h"

namespace velmo {

/// The first page of the page options: the frame and the texts that are added to each page, with a preview.
class LayoutOptionsProc final : public CmSvPreviewProc {
public:
    explicit LayoutOptionsProc(const PageCreation& creation) : CmSvPreviewProc(creation, control::LayoutPreview) {}

private:
    std::span<const SubDialogRow> GetSubDialogTable() const override;
};

}  // namespace velmo
