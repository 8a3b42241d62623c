#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UI/framework/CmProc.h"

namespace velmo {

/// The second page of the colour settings: how colours are matched between screen and printer, the rendering within
/// that method and the screen's profile. Which methods, renderings and profiles there are depends on the device. Each
/// handled command stores the whole page, so the record always says what the controls show.
class ColorMatchingProc2 final : public CmProc {
public:
    using CmProc::CmProc;

    /// A row of one of the page's lists.
    struct Row {
        uint32_t value;
        StringId text;
        /// For the rows that stand for a profile that the printer holds, whose names are no texts of the driver's: the
        /// whole name, of which the list shows the start.
        std::wstring name = {};
    };

    /// The method that the record stands for, as a value of the method rows.
    uint32_t GetMatchingChoice() const;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& measure) override;
    void OnSetActive() override;
    void OnApply() override;
    void DisableLockedControls() override;

    bool trueCms() const;
    bool external() const;
    bool editable() const;
    bool alternateGeneralAvailable() const;
    /// The section that the controls show: text for a device with its own colour system, else images.
    size_t shownObject() const;
    ControlId kindControl() const;
    ControlId profileControl() const;

    void ForgetMissingCustomProfile();
    void Refresh();
    void BuildKinds();
    void BuildKindRows();
    void FillMethodList();
    int methodRowHeight() const;
    void FillKinds() const;
    void FillProfiles() const;
    void FillGamma() const;
    bool SectionMatches() const;
    void UpdateMethodControls() const;

    std::optional<uint32_t> selectedMethod() const;
    const Row* selectedKind() const;

    void StorePage();
    void StoreSection(size_t object) const;
    void StoreMatchingMethod() const;
    void OnMethodChanged(uint32_t method);
    void OnKindChanged();
    void SelectGeneralKind();
    void OnDefaults();

    std::vector<Row> methods_;
    std::vector<Row> kinds_;
    std::vector<std::wstring> customProfiles_;
    bool customSupported_ = false;
    bool filling_ = false;
};

}  // namespace velmo
