#pragma once

#include <cstdint>

#include "UI/framework/CmProc.h"

namespace velmo {

/// The language of the driver's windows, among those it is installed in. From Printing Preferences it is the user's
/// own choice for the printer; from Printer Properties it is the administrator's, which the sheet stores on Apply.
/// Either takes effect the next time the windows open.
class SelectLanguageProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;

    bool forPrinter() const { return context().sheetMode() == SheetMode::Device; }
    void FillLanguages() const;
    uint32_t currentLanguage() const;
    void SelectLanguage(uint32_t language) const;
    bool SelectItemOf(uint32_t language) const;
    void ApplyLanguage() const;

    uint32_t initial_ = 0;
};

}  // namespace velmo
