#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The first page of the booklet sheet: how the pages are laid out, opened and bound, with pictures of the choice.
class BookletOptionsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool ValidateInput() override;

    void TurnOffMonoDistinctionForBooklet() const;
    void RefreshPictures();

    IconId bookletPicture_ = IconId::None;
    IconId creepPicture_ = IconId::None;
};

/// The gutter at the bound edge of a job that is no booklet.
class GutterProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
};

}  // namespace velmo
