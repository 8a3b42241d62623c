#include "host/DialogWalk.h"

#include <algorithm>
#include <random>
#include <utility>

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
    Walk(WindowDriver& driver, const DialogVisitor& visit, size_t deepest, StepRunner run = {})
        : driver_(driver), visit_(visit), deepest_(deepest), run_(std::move(run)) {}

    void VisitDialog(const std::wstring& path) {
        const Window dialog = driver_.top();
        const size_t depth = driver_.depth();
        const std::vector<std::wstring> titles = dialog.pageTitles();
        if (titles.empty()) VisitPage(dialog, dialog, path);
        for (int index = 0; index < std::ssize(titles); ++index) {
            const std::wstring pagePath = Extend(path, titles[index]);
            Window page = dialog;
            Run(pagePath, [&] { page = dialog.SelectPage(index); });
            CancelDownTo(depth, path);
            VisitPage(dialog, page, pagePath);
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
            Run(step, [&] { button.Click(); });
            if (driver_.depth() > depth) VisitDialog(step);
            CancelDownTo(depth, step);
        }
    }

    void Run(const std::wstring& path, const std::function<void()>& step) const {
        if (run_) {
            run_(path, step);
        } else {
            step();
        }
    }

    void CancelDownTo(size_t depth, const std::wstring& path) {
        if (!driver_.CancelDownTo(depth)) throw HostError(L"Cannot cancel " + path);
    }

    WindowDriver& driver_;
    const DialogVisitor& visit_;
    size_t deepest_;
    StepRunner run_;
};

/// Keys typed into fields: numbers in and out of range, separators, letters and more than a field holds.
constexpr std::wstring_view kTypedTexts[] = {L"",    L"0",        L"1",
                                             L"7",   L"-3",       L"12.5",
                                             L"999", L"100000",   L"abc",
                                             L"1,5", L" 2 ",      L"\u00e9\u00df",
                                             L"%s",  L"00000042", L"12345678901234567890"};

/// A help button offers to open the online manual, in another program.
bool StartsAnotherProgram(const Window& button) {
    return button.id() == IDHELP || button.text() == L"Help";
}

class RandomWalk {
public:
    RandomWalk(WindowDriver& driver, uint32_t seed) : driver_(driver), random_(seed), base_(driver.depth()) {}

    int Run(int actions) {
        int step = 0;
        for (; step < actions && !driver_.finished(); ++step) Step();
        if (!driver_.finished() && !driver_.CancelDownTo(base_)) throw HostError(L"A dialog cannot be cancelled");
        return step;
    }

private:
    void Step() {
        const Window dialog = driver_.top();
        const size_t depth = driver_.depth();
        const bool above = depth > base_;
        if (above && (IsForeign(dialog) || depth >= base_ + kDeepestDialog || Chance(12))) return Answer(dialog);

        const std::vector<std::wstring> titles = dialog.pageTitles();
        if (!titles.empty() && Chance(10)) {
            dialog.SelectPage(Pick(titles.size()));
            return;
        }
        std::vector<Window> usable = dialog.controls();
        std::erase_if(usable, [&](const Window& control) { return !Usable(control, above); });
        if (usable.empty()) {
            if (above) Answer(dialog);
            return;
        }
        const Window chosen = usable[Pick(usable.size())];
        try {
            Use(chosen);
        } catch (const HostError&) {
            // A window that opened meanwhile lies over the control, as when the favourites list has applied a choice
            // once the focus left it and says that the favourite was adjusted: the next step answers that window.
            if (IsWindowEnabled(GetAncestor(chosen.handle(), GA_ROOT))) throw;
        }
    }

    /// A dialog that another module made, such as a file chooser, which only its program's own tests should work.
    static bool IsForeign(const Window& dialog) {
        const auto instance = reinterpret_cast<HMODULE>(GetWindowLongPtrW(dialog.handle(), GWLP_HINSTANCE));
        return instance != nullptr && instance == GetModuleHandleW(L"comdlg32.dll");
    }

    bool Usable(const Window& control, bool above) const {
        if (!control.visible() || !control.enabled()) return false;
        if (control.hasClass(WC_BUTTONW)) {
            const DWORD type = control.style() & BS_TYPEMASK;
            if (type == BS_GROUPBOX || StartsAnotherProgram(control)) return false;
            // The dialog the walk began on stays open.
            return above || !control.isPushButton() || (control.id() != IDOK && control.id() != IDCANCEL);
        }
        if (control.hasClass(WC_COMBOBOXW) || control.hasClass(WC_LISTBOXW) || control.hasClass(WC_LISTVIEWW)) {
            return EntryCount(control) > 0;
        }
        return control.hasClass(WC_EDITW) || control.hasClass(TRACKBAR_CLASSW);
    }

    /// Asked without reading the entries, which takes a message for each.
    static int EntryCount(const Window& list) {
        if (list.hasClass(WC_COMBOBOXW)) return static_cast<int>(list.Send(CB_GETCOUNT));
        if (list.hasClass(WC_LISTBOXW)) return static_cast<int>(list.Send(LB_GETCOUNT));
        return static_cast<int>(list.Send(LVM_GETITEMCOUNT));
    }

    void Use(const Window& control) {
        if (control.hasClass(WC_EDITW)) {
            control.Type(kTypedTexts[Pick(std::size(kTypedTexts))]);
            if (Chance(2)) control.Leave();
        } else if (control.hasClass(TRACKBAR_CLASSW)) {
            const auto lowest = static_cast<int>(control.Send(TBM_GETRANGEMIN));
            const auto highest = static_cast<int>(control.Send(TBM_GETRANGEMAX));
            control.Slide(std::uniform_int_distribution(lowest, std::max(lowest, highest))(random_));
        } else if (control.hasClass(WC_BUTTONW)) {
            control.Click();
        } else {
            control.Select(static_cast<int>(Pick(static_cast<size_t>(EntryCount(control)))));
        }
    }

    /// Leaves a dialog above the first one, by OK or Cancel where it has them, else by any of its buttons.
    void Answer(const Window& dialog) {
        std::vector<Window> buttons = dialog.controls();
        std::erase_if(buttons, [](const Window& button) {
            return !button.isPushButton() || !button.visible() || !button.enabled() || StartsAnotherProgram(button);
        });
        const auto has = [&](int id) {
            return std::ranges::any_of(buttons, [&](const Window& b) { return b.id() == id; });
        };
        if (IsForeign(dialog) || buttons.empty()) {
            static_cast<void>(driver_.CancelDownTo(driver_.depth() - 1));
        } else if (has(IDOK) && has(IDCANCEL)) {
            dialog.Answer(Chance(2) ? IDOK : IDCANCEL);
        } else {
            buttons[Pick(buttons.size())].Click();
        }
    }

    bool Chance(uint32_t oneIn) { return random_() % oneIn == 0; }
    size_t Pick(size_t count) { return random_() % count; }

    WindowDriver& driver_;
    std::mt19937 random_;
    size_t base_;
};

}  // namespace

void WalkPages(WindowDriver& driver, const DialogVisitor& visit) {
    Walk(driver, visit, 0).VisitDialog({});
}

void WalkDialogs(WindowDriver& driver, const DialogVisitor& visit) {
    Walk(driver, visit, kDeepestDialog).VisitDialog({});
}

void WalkDialogSteps(WindowDriver& driver, const DialogVisitor& visit, const StepRunner& run) {
    Walk(driver, visit, kDeepestDialog, run).VisitDialog({});
}

int WalkAtRandom(WindowDriver& driver, uint32_t seed, int actions) {
    return RandomWalk(driver, seed).Run(actions);
}

}  // namespace velmo
