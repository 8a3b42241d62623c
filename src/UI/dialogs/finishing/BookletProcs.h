#pragma once

#include "UI/controls/NumberCheck.h"
#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The check of a gutter at the bound edge, in whole millimetres up to the widest that the driver allows. One typed in
/// inches counts in tenths of an inch, made so by `inchRounding`, before it is converted. `syntax` is that of the
/// field's setting item.
NumberCheck GutterCheck(const DriverContext& context, ControlId field, MessageId message, Rounding inchRounding,
                        NumberSyntax syntax = NumberSyntax::Decimal);

/// The check of the width by which the inner pages of a booklet are shifted: up to 10 mm, or 0.4 inch.
NumberCheck CreepWidthCheck();

/// The picture of how a booklet's pages are printed: all at once, or in sets of one sheet or of several.
IconId BookletPictureFor(const WorkingSettingsRecord& settings);

/// The picture of how the inner pages of a booklet are shifted.
IconId CreepPictureFor(const WorkingSettingsRecord& settings);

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
