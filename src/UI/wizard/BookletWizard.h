#pragma once

// The booklet wizard: sheets printed on both sides and folded in the middle.

#include <array>

#include "UI/wizard/WizardSourceStep.h"

namespace velmo {

/// Runs the booklet wizard from `page`. True when the user finished it and the settings have changed; otherwise they
/// are as they were, a reset that the wizard made included.
bool RunWizardSubDialogChain(const CmSvProc& page);

/// What the picture of the finished booklet shows.
struct BookletLook {
    /// The job is printed in colour, or in black and white.
    bool colour = false;
    /// As dmOrientation: how the sheet lies.
    short sheetOrientation = DMORIENT_PORTRAIT;
    /// Bound on the right edge of a portrait sheet, or the bottom edge of a landscape one.
    bool rightEdge = false;
    /// All pages at once, not divided into sets.
    bool allAtOnce = true;
    bool useCover = false;
    bool printOnCover = false;
};

/// The picture of such a booklet. A booklet in sets has no printed cover, and is shown as one of all pages.
BitmapId SelectBookletPicture(const BookletLook& look);

/// The first step: how the booklet is made, how it opens, and the orientation of its pages.
class SimpleWizardBookletProc final : public PCSimpleWizardBaseProc {
public:
    using PCSimpleWizardBaseProc::PCSimpleWizardBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    WizardWorkBlock& block() const { return GetWizardWorkBlock(context()); }
    void ShowChoices();
    void ShowPictures();
    IconId GetSetPicture() const;
    void ApplyPrintingMethod(uint32_t method) const;
    bool ValidateSheetsPerSet() const;
    int32_t maxSheetsPerSet() const;
    /// Stores the count of sheets in a set. The field's item may hold it already, brought down to its limit when the
    /// field was shown, while the record holds more: the record is then brought to it all the same.
    void StoreSheetsPerSet(int32_t sheets) const;

    /// The picture of the sets as last drawn.
    IconId setPicture_ = IconId::None;
};

/// The second step: the paper source of the booklet's sheets, and whether its cover comes from a source of its own
/// and is printed on.
class SimpleWizardBookletProc_2 final : public PCSimpleWizardSourceStepProc {
public:
    using PCSimpleWizardSourceStepProc::PCSimpleWizardSourceStepProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    bool IsUnusable(const WizardSourceRow& row, bool first) const override;
    MessageId noSourceMessage() const override { return MessageId::WizardNoBodySource; }
    void OnSourceChosen(ControlId list) override;
    bool canGoOn() const override;
    const WizardSourceRow* sizeRow() const override;
    std::wstring DescribeSize(const WizardSourceRow* row) const override;

    void RecordSourcePlaces();
    void ArrangeCoverControls() const;
    void ShowCoverChoice() const;
    void ShowPrintOnCover() const;
    void ApplyCoverChoice();
    void ApplyPrintOnCover();
    bool ConfirmSources() const;
    /// The sizes that the chosen rows lack, taken from each other or asked for; false when the user gave none.
    bool SettleSizes() const;
    void ApplySources() const;

    /// Where a source's label and list stand.
    struct SourcePlace {
        RECT label;
        RECT list;
    };
    /// The upper place and the lower, as the template has them.
    std::array<SourcePlace, 2> sourcePlaces_{};
};

/// The last step: what the wizard will set, with the booklet's further options.
class SimpleWizardBookletProc_3 final : public PCSimpleWizardBaseProc {
public:
    using PCSimpleWizardBaseProc::PCSimpleWizardBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    void ShowSummary() const;
};

}  // namespace velmo
