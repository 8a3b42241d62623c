#pragma once

// The margin that is left for binding.

#include "context/utility/DecimalText.h"
#include "settings/framework/EditControls.h"

namespace velmo {

/// A field that is edited in whole millimetres or in tenths of an inch, up to the widest gutter of the driver data.
class GutterField : public CmSvDigit {
public:
    /// The value counts `unitsPerMillimetre` for each millimetre; an entry in inches is read as `inchSyntax` allows.
    GutterField(const ItemSetup& setup, int32_t unitsPerMillimetre, NumberSyntax inchSyntax)
        : CmSvDigit(setup), unitsPerMillimetre_(unitsPerMillimetre), inchSyntax_(inchSyntax) {}

    void Initialize(const WorkingSettingsRecord& record) override;
    bool MatchesRecord(const WorkingSettingsRecord& record) override;
    void UpdateControl(HWND dialog, Refresh refresh) override;
    bool ReadControl(HWND dialog, ControlId control) override;
    bool OnDeltaPos(HWND dialog, const NMUPDOWN& step) override;

    /// The field's entry in millimetres; empty when it is no number or out of range.
    std::optional<int32_t> ReadMillimetres(HWND dialog) const;

protected:
    int32_t widest() const { return maximum() / unitsPerMillimetre_; }

    /// Whether settings commands give gutters in tenths of an inch rather than hundredths of a millimetre.
    bool commandsUseInches() const;

    /// The whole millimetres of a command's value; empty when they are out of range.
    std::optional<int32_t> MillimetresOfCommand(int32_t input) const;

private:
    bool inches() const { return context().userData().usesInches(); }
    int32_t toShown(int32_t millimetres) const;
    std::wstring Format(int32_t shown) const;
    void ShowEntry(HWND dialog, int32_t shown) const;
    std::optional<int32_t> ReadEntry(HWND dialog, NumberSyntax inchSyntax) const;

    int32_t unitsPerMillimetre_;
    NumberSyntax inchSyntax_;
};

/// The fields that show the job's gutter: the gutter dialog's and the mixed-paper dialog's.
inline constexpr InlineList<SettingId, 8> kGutterFields{SettingId::Gutter, SettingId::MixedPaperGutter};

extern const ItemDescriptor PCSvDGT_MarginSet;
extern const ItemDescriptor PCSvDGT_BookletMargin;
extern const ItemDescriptor CmSvCK_UseMargin;

}  // namespace velmo
