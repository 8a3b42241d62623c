#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

/// Asks at print time for the document name, user name and PIN under which a secured job waits in the device. It ends
/// at once, unseen, when what is stored makes the question needless. What is entered is remembered for the user.
class SecuredPrintGDProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    bool OnCommand(const Command& command) override;

    void TakeDefaults();
    bool AnswersItself() const;
    void InitDocumentNameField() const;
    void InitUserNameField() const;
    void InitPinField() const;
    void RememberEntry() const;

    bool nameImposed_ = false;
    bool confirmUserInfo_ = false;
};

}  // namespace velmo
