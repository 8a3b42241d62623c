#pragma once

#include "UI/framework/PageMessages.h"

namespace velmo {

/// Keeps the combo boxes of a page from changing their selection while a change is still being handled. That happens
/// when the handler opens a window, whose message loop delivers what else the combo box had to say.
class ComboGuard {
public:
    /// Lasts as long as one command is handled, and tells whether it may be.
    class Pass {
    public:
        Pass(ComboGuard& guard, const Command& command);
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
        ~Pass();

        explicit operator bool() const { return admitted_; }

    private:
        ComboGuard& guard_;
        bool admitted_ = true;
        bool isChange_ = false;
    };

private:
    bool changing_ = false;
    LRESULT selection_ = CB_ERR;
};

}  // namespace velmo
