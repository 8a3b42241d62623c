#include "host/DialogWalk.h"

#include "host/HostError.h"

namespace velmo {
namespace {

/// Dialogs that open each other must not be followed for ever.
constexpr size_t kDeepestDialog = 5;

std::wstring Extend(const std::wstring& path, const std::wstring& step) {
    return path.empty() ? step : path + L"/" + step;
}

bool OpensDialog(const Window& button) {
    if (!button.isPushButton() || !button.visible() || !button.enabled()) return false;
    const std::wstring label = button.text();
    return label.ends_with(L"...") || label.ends_with(L'\u2026');
}

class Walk {
public:
    Walk(WindowDriver& driver, const DialogVisitor& visit, size_t deepest)
        : driver_(driver), visit_(visit), deepest_(deepest) {}

    void VisitDialog(const std::wstring& path) {
        const Window dialog = driver_.top();
        const size_t depth = driver_.depth();
        const std::vector<std::wstring> titles = dialog.pageTitles();
        if (titles.empty()) VisitPage(dialog, dialog, path);
        for (int index = 0; index < std::ssize(titles); ++index) {
            const Window page = dialog.SelectPage(index);
            CancelDownTo(depth, path);
            VisitPage(dialog, page, Extend(path, titles[index]));
        }
    }

private:
    void VisitPage(const Window& dialog, const Window& page, const std::wstring& path) {
        visit_(dialog, path);
        const size_t depth = driver_.depth();
        if (depth >= deepest_) return;
        for (const Window& button : page.controls()) {
            if (!OpensDialog(button)) continue;
            const std::wstring step = Extend(path, button.text());
            button.Click();
            if (driver_.depth() > depth) VisitDialog(step);
            CancelDownTo(depth, step);
        }
    }

    void CancelDownTo(size_t depth, const std::wstring& path) {
        if (!driver_.CancelDownTo(depth)) throw HostError(L"Cannot cancel " + path);
    }

    WindowDriver& driver_;
    const DialogVisitor& visit_;
    size_t deepest_;
};

}  // namespace

void WalkPages(WindowDriver& driver, const DialogVisitor& visit) {
    Walk(driver, visit, 0).VisitDialog({});
}

void WalkDialogs(WindowDriver& driver, const DialogVisitor& visit) {
    Walk(driver, visit, kDeepestDialog).VisitDialog({});
}

}  // namespace velmo
