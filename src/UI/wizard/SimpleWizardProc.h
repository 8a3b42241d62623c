#pragma once

#include <array>
#include <memory>
#include <optional>

#include "UI/framework/CmSvProc.h"
#include "context/window/VisualStyle.h"

namespace velmo {

/// The wizard's page of Printing Preferences. Each job that the device can do has a row with a large picture button
/// that starts its wizard; rows that are left out make room for those below them.
class SimpleWizardProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;
    ~SimpleWizardProc() override;
    SimpleWizardProc(const SimpleWizardProc&) = delete;
    SimpleWizardProc& operator=(const SimpleWizardProc&) = delete;

private:
    /// A choice button, which paints its own picture and lights up under the pointer.
    struct Choice {
        HWND button = nullptr;
        bool hover = false;
    };

    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    void OnMouseMove(POINT position) override;

    static LRESULT CALLBACK ChoiceButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR index,
                                             DWORD_PTR page);
    LRESULT HandleMouseMove(size_t index, WPARAM wParam, LPARAM lParam);

    /// Moves the rows that show into the places from the top, hides the others, and counts those that show.
    void LayOutChoices();
    /// Lights up the choice under the pointer, if any, and puts out the others.
    void SetHover(std::optional<size_t> index);
    void DrawChoiceButton(size_t index, const DRAWITEMSTRUCT& draw) const;
    bool AfterWizard(bool changed) const;

    /// The top-left corners of the button and the two texts of each row, as the template has them.
    std::array<std::array<POINT, 3>, 3> slots_{};
    std::array<Choice, 3> choices_{};
    size_t visibleChoices_ = 0;
    std::unique_ptr<VisualStyle> style_;
};

}  // namespace velmo
