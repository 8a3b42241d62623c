#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

struct AnnotationSettings;

/// The typeface, style, size and colour of the texts that page annotations print: the date, the user name and the
/// page number. Nothing is stored before OK; the defaults button only shows the defaults.
class FormatSettingsProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    void Show(const AnnotationSettings& annotations) const;
    void ShowFontFace(const AnnotationSettings& annotations) const;
    void KeepSizeInRange(bool leaving) const;
    void Store() const;
};

}  // namespace velmo
