#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "UI/framework/CmProc.h"
#include "core/paper/PaperSizeList.h"

namespace velmo {

/// Lets the user register paper sizes of their own under a name, change or delete them, give the one user-defined
/// size its measures, and choose the unit in which sizes are shown. Papers are kept by the spooler or the user's
/// store at once; the record is only brought up to date with them, so the dialog ends with IDOK whenever a paper was
/// saved or deleted, even when it is cancelled.
class UserDefinedPaperExProc final : public CmProc {
public:
    using CmProc::CmProc;

    /// A row of the list, as it was when the list was filled.
    struct PaperRow {
        std::wstring name;
        PaperCode code;      // that of `dmPaperSize`
        PaperCode sizeCode;  // PaperCode::Custom for the user-defined size and every form
        PaperExtent size;    // 0.1 mm

        bool isUsersPaper() const { return sizeCode == PaperCode::Custom && code != PaperCode::Custom; }
    };

    /// What is wrong with a paper that is to be saved, in the order in which it is told.
    enum class Problem : uint32_t {
        None,
        WidthOutOfRange,
        LengthOutOfRange,
        WiderThanLong,
        NameTaken,
        NameOfUsersPaper,  // the user may replace it
        StoreFailed,
    };

private:
    enum class Unit { Millimetre, Inch };
    enum class Mode { Custom, Predefined };

    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;

    // The list
    void InitPaperList() const;
    /// Keeps the selection on the same paper, or at the same place of the list.
    enum class Keep { Paper, Place };
    void FillPaperList(Keep keep = Keep::Paper);
    void OnPaperSelected(const NMLISTVIEW& change);
    /// The paper that the fields started from. It stays when the list loses its selection.
    const PaperRow* currentRow() const;

    // Sizes. Shown lengths are in the last decimal place of the unit: 0.1 mm or 0.01 inch.
    bool inInches() const { return unit_ == Unit::Inch; }
    int32_t ToShown(int32_t length) const;
    std::wstring FormatLength(int32_t length) const;
    std::wstring FormatShown(int32_t shown) const;
    std::optional<int32_t> ParseSizeText(std::wstring_view text) const;
    UserPaperRange limits() const { return device().userPaper; }
    void ShowRanges() const;
    void ShowSizes();
    void ShowPredefinedSizes() const;
    void Step(ControlId edit, ControlId spin, int32_t minimum, int32_t maximum, int delta);

    /// Reads the typed sizes; empty, with the problem told, when one is out of range.
    std::optional<PaperExtent> ReadTypedSize() const;
    Problem CheckRange(PaperExtent size) const;
    std::optional<PaperExtent> predefinedSize() const;

    // Commands
    void ChangeUnit(Unit unit);
    void ChangeMode(Mode mode);
    void UpdateButtons() const;
    std::wstring enteredName() const;
    void SavePaper();
    Problem CheckName(std::wstring_view name) const;
    bool WritePaper(std::wstring_view name, PaperExtent size, bool replace);
    void UpdateRecordForSavedPaper(std::wstring_view name);
    bool CanDeleteSelectedPaper() const;
    void DeletePaper();
    void FollowRenumberedPapers(const std::vector<std::pair<PaperCode*, std::wstring>>& references);
    bool ReportPaperProblem(Problem problem, std::wstring_view name) const;
    bool ConfirmClosing() const;

    std::vector<PaperRow> rows_;
    int selected_ = -1;                      // the list's selected row; -1 when none
    int current_ = -1;                       // the row of `currentRow()`
    std::optional<PaperCode> selectedCode_;  // kept across a refill
    std::wstring defaultName_;
    Unit unit_ = Unit::Millimetre;
    Unit unitAtStart_ = Unit::Millimetre;
    Mode mode_ = Mode::Custom;
    PaperExtent size_{};  // 0.1 mm, of the selected row or of what was typed
    bool optionAtStart_ = false;
    bool nameEdited_ = false;
    bool sizeEdited_ = false;
    bool savedOrDeleted_ = false;
    bool filling_ = false;
};

}  // namespace velmo
