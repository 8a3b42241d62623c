#pragma once

#include "UI/dialogs/finishing/StapleProc.h"
#include "core/record/SettingValues.h"

namespace velmo {

/// The staple position of the handout wizard, chosen on a preview. It is held apart from the settings until the
/// wizard finishes, so Cancel puts back the position that held when the dialog opened.
class PCSimpleWizardStapleProc final : public StapleProc {
public:
    explicit PCSimpleWizardStapleProc(const PageCreation& creation);

private:
    /// The wizard's own step: a click in its preview moves no other setting with it.
    PageLayer previewLayer() const override { return PageLayer::ProductClass; }
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;

    StaplePosition savedPosition_ = StaplePosition::UpperLeft;
};

}  // namespace velmo
