#include "UI/dialogs/layout/SelectLanguageProc.h"

#include "base/Handles.h"
#include "base/Text.h"
#include "core/CoreContext.h"
#include "core/resources/LocaleTable.h"
#include "ids/Help.h"
#include "ids/PageFramework.h"
#include "ids/SelectLanguage.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr uint32_t kUsEnglish = 0x409;
constexpr ControlId kLanguageControls[] = {control::LanguageLabel, control::LanguageChoice};

/// This dialog lists languages whose own names the user may not read, so its own words stay the same in every
/// language, and are set here rather than taken from the language module.
constexpr struct {
    ControlId control;
    const wchar_t* text;
} kFixedTexts[] = {
    {control::LanguageLabel, L"&Language:"},
    {control::Ok, L"OK"},
    {control::Cancel, L"Cancel"},
    {control::Help, L"&Help"},
};
constexpr wchar_t kFixedTitle[] = L"Language Settings";
constexpr wchar_t kFollowWindows[] = L"Use OS Language Settings";

UniqueModule LoadLanguageModule(const std::wstring& directory, std::wstring_view fileName) {
    const auto load = [&](std::wstring_view name) {
        const std::wstring path = JoinPath(directory, name);
        return UniqueModule(
            LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    };
    UniqueModule module = load(fileName);
    // The module may be installed without the suffix that the driver lists it with.
    if (const size_t suffix = fileName.find(L'_'); !module && suffix != fileName.npos) {
        module = load(std::wstring(fileName.substr(0, suffix)) + L".dll");
    }
    return module;
}

/// The name that a language module gives its own language; empty when it cannot be read.
std::wstring OwnNameOf(CoreContext& core, const LocaleEntry& entry) {
    const UniqueModule module = LoadLanguageModule(core.GetDriverDirectoryName(), FieldText(entry.moduleFileName));
    if (!module) return {};
    wchar_t name[64]{};
    const int length = LoadStringW(module.get(), std::to_underlying(text::OwnLanguageName), name, std::size(name));
    return length > 0 ? std::wstring(name, static_cast<size_t>(length)) : std::wstring();
}

}  // namespace

void SelectLanguageProc::OnInitDialog() {
    // The administrator's choice is explained with the printer's other settings.
    if (forPrinter()) SetHelpTopic(text::DeviceSettingsHelp);
    FillLanguages();
    initial_ = currentLanguage();
    SelectLanguage(initial_);

    const auto count = Send(control::LanguageChoice, CB_GETCOUNT);
    const bool offersLanguages = count > (forPrinter() ? 1 : 0);
    if (!offersLanguages || !context().hasPermission() || context().printer().isPseudo()) {
        for (const ControlId control : kLanguageControls) Enable(control, false);
    }
    SetWindowTextW(window(), kFixedTitle);
    for (const auto& [control, text] : kFixedTexts) SetText(control, text);
}

void SelectLanguageProc::FillLanguages() const {
    CoreContext& core = context().core();
    if (forPrinter()) {
        const auto item = Send(control::LanguageChoice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kFollowWindows));
        Send(control::LanguageChoice, CB_SETITEMDATA, item, 0);
    }
    for (const LocaleEntry& entry : core.localeTable()) {
        const std::wstring name = OwnNameOf(core, entry);
        if (name.empty() || entry.language == 0) continue;
        const auto item = Send(control::LanguageChoice, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        Send(control::LanguageChoice, CB_SETITEMDATA, item, entry.language);
    }
}

/// The administrator's choice, or the user's own, or else the language of Windows.
uint32_t SelectLanguageProc::currentLanguage() const {
    if (forPrinter()) return context().userData().driverLocale();
    if (const uint32_t own = ReadUserLanguage(context().core())) return own;
    if (const uint32_t printer = context().userData().driverLocale()) return printer;
    return GetUserDefaultUILanguage();
}

/// A language that is not installed gives way to its parent, to the one that suits Windows, to US English and at last
/// to the first.
void SelectLanguageProc::SelectLanguage(uint32_t language) const {
    const auto table = context().core().localeTable();
    const uint32_t parent = FindLocaleIdByName(table, LocaleText(language, LOCALE_SPARENT));
    for (const uint32_t candidate : {language, parent, ChooseUiLanguage(table), kUsEnglish}) {
        if (SelectItemOf(candidate)) return;
    }
    Send(control::LanguageChoice, CB_SETCURSEL, 0);
}

bool SelectLanguageProc::SelectItemOf(uint32_t language) const {
    if (language == 0 && !forPrinter()) return false;
    const auto count = Send(control::LanguageChoice, CB_GETCOUNT);
    for (LRESULT item = 0; item < count; ++item) {
        if (static_cast<uint32_t>(Send(control::LanguageChoice, CB_GETITEMDATA, item)) == language) {
            Send(control::LanguageChoice, CB_SETCURSEL, item);
            return true;
        }
    }
    return false;
}

bool SelectLanguageProc::OnCommand(const Command& command) {
    if (command.control == control::Ok) ApplyLanguage();
    return CmProc::OnCommand(command);
}

void SelectLanguageProc::ApplyLanguage() const {
    const auto item = Send(control::LanguageChoice, CB_GETCURSEL);
    if (item == CB_ERR) return;
    const auto language = static_cast<uint32_t>(Send(control::LanguageChoice, CB_GETITEMDATA, item));
    if (language == initial_ && (forPrinter() || ReadUserLanguage(context().core()) != 0)) return;

    ShowMessage(forPrinter() ? MessageId::DeviceLanguageChanged : MessageId::LanguageChanged);
    if (!forPrinter()) {
        StoreUserLanguage(context().core(), language);
        return;
    }
    // The sheet stores the administrator's choice with the printer's other settings.
    context().userData().SetDriverLocale(language);
    MarkOpenerChanged();
}

}  // namespace velmo
