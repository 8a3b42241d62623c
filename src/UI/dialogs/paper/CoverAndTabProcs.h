#pragma once

// The dialogs of covers, tab paper and mixed paper sizes, whose controls are setting items.

#include "UI/controls/NumberCheck.h"
#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The check of a tab shift typed into `field`: in 0.1 mm, or in 0.01 inch where `inInches` is not 0.
NumberCheck TabShiftCheck(ControlId field, uint16_t inInches);

/// Which covers a job gets, where each comes from and on which sides it is printed.
class FrontAndBackCoverProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void UpdateControls() override;

    bool needsReload() const;
};

/// How far the printing of the tab sheets among the inserted sheets is shifted onto the tab, and their size.
class TabPaperDetailsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
};

/// The same for the tab paper that the printer makes.
class TABPositionProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    bool ValidateInput() override;
};

/// The paper type of each kind of page. Restore Defaults also takes the default types of the pages that the paper
/// selection names.
class PaperTypeProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;

    void RestoreDefaultTypes() const;
    bool HideUnfilledLists();
};

/// Tells how to load the covers of a book. It has only OK, and cannot be closed otherwise.
class BookCoverWarningProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
};

/// Which two sizes a job mixes, how they are aligned, and the margin; pictures and lines show how the pages lie.
class MixPaperSettingProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    bool OnCommand(const Command& command) override;
    void UpdateControls() override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    BitmapId firstPicture_{};
    BitmapId secondPicture_{};
};

}  // namespace velmo
