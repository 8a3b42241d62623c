#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "UI/framework/CmProc.h"
#include "settings/fonts/PCFont.h"

namespace velmo {

/// For each TrueType font, whether the device prints it with one of its own fonts, and which, or whether it is sent
/// along. The device fonts are those the device has and those of the installed option font sets; a substitution whose
/// font went with an option font set becomes a download when the page is shown again. The choices are the root
/// object's font object's, which the page only shows.
class FontSubStitutionsProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void OnSetActive() override;
    void OnApply() override;

    void FillDeviceFontList();
    void LoadSubstitutions(PCFont::Start start);
    void FillSubstitutionList() const;
    std::wstring LineOf(const PCFont::Substitution& entry) const;
    void ShowSelectedSubstitution() const;
    /// The index of the entry of the selected line.
    std::optional<size_t> selectedEntry() const;
    void OnDeviceFontSelected();
    void DropMissingDeviceFonts();
    void CheckOptionFontChange();

    /// Null where the context has no font object; the page then shows nothing.
    PCFont* fonts_ = nullptr;
    std::vector<PCFont::DeviceFont> deviceFonts_;                  // as the combo box lists them, after the download
    std::array<uint16_t, 3> optionFonts_{0xFFFF, 0xFFFF, 0xFFFF};  // those the device fonts were listed for
    std::wstring download_;
    /// The first option font set of the printer, as last seen; 0 while it has none.
    uint16_t firstOptionFont_ = 0;
};

}  // namespace velmo
