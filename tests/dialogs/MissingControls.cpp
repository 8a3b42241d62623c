#include "dialogs/MissingControls.h"

#include <utility>

#include "base/Library.h"
#include "base/Module.h"
#include "core/resources/ResourceLoader.h"
#include "host/HostError.h"

namespace velmo {
namespace {

DWORD spyThread;
std::set<int> missing;

HWND WINAPI NotingGetDlgItem(HWND dialog, int id) {
    static auto* const lookUp = FindExport<decltype(GetDlgItem)>(GetModuleHandleW(L"user32.dll"), "GetDlgItem");
    const HWND control = lookUp(dialog, id);
    // The low ids are the system's buttons, which the window driver tries in turn.
    if (control == nullptr && id > IDCONTINUE && GetCurrentThreadId() != spyThread) missing.insert(id);
    return control;
}

/// Steps through an extended dialog template, which consists of 16-bit words.
class TemplateWords {
public:
    explicit TemplateWords(ByteView bytes)
        : words_(reinterpret_cast<const uint16_t*>(bytes.data()), bytes.size() / sizeof(uint16_t)) {}

    uint16_t Next() { return words_[position_++]; }
    void Skip(size_t count) { position_ += count; }
    void AlignToDword() { position_ += position_ % 2; }

    /// A terminated text, or a marked number in its place.
    void SkipName() {
        uint16_t word = Next();
        if (word == 0xFFFF) return Skip(1);
        while (word != 0) word = Next();
    }

private:
    std::span<const uint16_t> words_;
    size_t position_ = 0;
};

void AddControls(ByteView layout, std::set<int>& ids) {
    TemplateWords words(layout);
    Require(words.Next() == 1 && words.Next() == 0xFFFF, L"read a template that is no DIALOGEX");
    words.Skip(6);  // help id, styles
    const uint16_t count = words.Next();
    words.Skip(4);                                          // rectangle
    for (int name = 0; name < 3; ++name) words.SkipName();  // menu, class, caption
    words.Skip(3);                                          // font
    words.SkipName();

    for (uint16_t control = 0; control < count; ++control) {
        words.AlignToDword();
        words.Skip(10);  // help id, styles, rectangle
        ids.insert(words.Next());
        words.Skip(1);
        words.SkipName();              // class
        words.SkipName();              // text
        words.Skip(words.Next() / 2);  // creation data
    }
}

}  // namespace

std::set<int> ListTemplateControls(HMODULE module) {
    std::vector<uint16_t> templates;
    const ENUMRESNAMEPROCW collect = [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) {
        reinterpret_cast<std::vector<uint16_t>*>(list)->push_back(LOWORD(name));
        return TRUE;
    };
    EnumResourceNamesW(module, RT_DIALOG, collect, reinterpret_cast<LONG_PTR>(&templates));

    std::set<int> ids;
    for (const uint16_t layout : templates) AddControls(FindResourceBytes(module, layout, RT_DIALOG), ids);
    return ids;
}

MissingControlSpy::MissingControlSpy() : lookUp_(ModuleHandle(), "GetDlgItem", NotingGetDlgItem) {
    spyThread = GetCurrentThreadId();
}

std::set<int> MissingControlSpy::TakeMissing() {
    return std::exchange(missing, {});
}

}  // namespace velmo
