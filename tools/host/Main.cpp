// Does for the driver what Windows would and Wine does not: installs it, and opens its property sheets.

#include <cstdio>
#include <cwctype>
#include <span>

#include "host/DialogWalk.h"
#include "host/HostError.h"
#include "host/Installation.h"
#include "host/Settings.h"

namespace velmo {
namespace {

constexpr std::wstring_view kUsage =
    L"usage: host install\n"
    L"       host preferences|properties [PRINTER] [--into FOLDER [--dialogs]]\n"
    L"With --into, writes a picture of each page, and with --dialogs of each dialog, named after the printer, and\n"
    L"prints the files' names.";

struct StandardPrinter {
    ZStringView name;
    DeviceModel model;
};

/// The first is the default printer.
constexpr StandardPrinter kPrinters[] = {{L"Velmo Colour", DeviceModel::Colour}, {L"Velmo Mono", DeviceModel::Mono}};

// The defaults matter: without a PRINTER argument the first standard printer is used, and an empty
// `pictureFolder` leaves the sheet to the user instead of walking it.
struct Options {
    std::wstring command;
    ZStringView printer = kPrinters[0].name;
    ZStringView pictureFolder;
    bool withDialogs = false;
};

// Takes the command as it comes; `Run` rejects an unknown one. When several printers are named,
// the last one counts.
Options ParseOptions(std::span<wchar_t*> arguments) {
    if (arguments.empty()) throw HostError(kUsage);
    Options options{.command = arguments.front()};
    for (size_t i = 1; i < arguments.size(); ++i) {
        const ZStringView argument = arguments[i];
        if (argument == L"--dialogs") {
            options.withDialogs = true;
        } else if (argument == L"--into" && i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like, even one that begins with "-".
            options.pictureFolder = arguments[++i];
        } else if (argument.starts_with(L'-')) {
            // An "--into" at the very end, with no folder after it, also lands here.
            throw HostError(kUsage);
        } else {
            options.printer = argument;
        }
    }
    return options;
}

void Install() {
    const DriverPackage package = DriverPackage::Built();
    InstallDriver(package);
    for (const auto& [name, model] : kPrinters) {
        AddBarePrinter(name, package.name);
        InitialisePrinter(name, model);
    }
    Require(SetDefaultPrinterW(kPrinters[0].name.c_str()), L"choose the default printer");
}

/// "Page Setup/Gutter..." becomes "page-setup-gutter".
std::wstring FileStem(std::wstring_view path) {
    // A run of other characters becomes a single hyphen, and none is put at the start. In "Page
    // Setup/Gutter..." the space and the slash give one each, and the three dots give one that is
    // removed at the end. A path without letters or digits gives an empty stem.
    std::wstring stem;
    for (const wchar_t character : path) {
        if (std::iswalnum(character)) {
            stem += static_cast<wchar_t>(std::towlower(character));
        } else if (!stem.empty() && !stem.ends_with(L'-')) {
            stem += L'-';
        }
    }
    if (stem.ends_with(L'-')) stem.pop_back();
    return stem;
}

// `edit` returns only when the sheet has closed. With a picture folder it is therefore handed to
// the `WindowDriver`, so that the walk can work the sheet while `edit` is still waiting in it.
void OpenSheet(const Options& options, void (*edit)(const Printer&)) {
    const OpenedPrinter printer = OpenedPrinter::OpenWithBestAccess(options.printer);
    Require(static_cast<bool>(printer), L"open " + std::wstring(options.printer));
    if (options.pictureFolder.empty()) {
        edit(printer);
        return;
    }

    WindowDriver driver([&] { edit(printer); });
    // Numbers the pictures in the order of the walk, which also keeps pages with equal titles
    // apart. A third page "Layout" gives "velmo-colour-preferences-03-layout.png".
    int count = 0;
    const auto walk = options.withDialogs ? WalkDialogs : WalkPages;
    walk(driver, [&](const Window& dialog, const std::wstring& path) {
        // Named by printer, so that the pictures of one printer's run are never taken for another's.
        const std::wstring name = Format(L"%s-%s-%02d-%s.png", FileStem(options.printer).c_str(),
                                         options.command.c_str(), ++count, FileStem(path).c_str());
        dialog.SavePicture(JoinPath(options.pictureFolder, name));
        std::puts(WideToMultiByte(name, CP_UTF8).c_str());
    });
    // Cancelling lets `edit` return, and makes `EditUserDefaults` store nothing, so taking
    // pictures leaves the user's defaults alone.
    driver.CancelDownTo(0);
    driver.Finish();
}

void Run(const Options& options) {
    if (options.command == L"install") {
        Install();
    } else if (options.command == L"preferences") {
        OpenSheet(options, EditUserDefaults);
    } else if (options.command == L"properties") {
        OpenSheet(options, EditPrinterProperties);
    } else {
        throw HostError(kUsage);
    }
}

}  // namespace
}  // namespace velmo

int wmain(int count, wchar_t** arguments) {
    try {
        // `subspan(1)` drops the program's own name, so that the command comes first.
        velmo::Run(velmo::ParseOptions(std::span(arguments, count).subspan(1)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The usage text arrives here too, as a `HostError`, and so goes to the error stream with
        // a failing exit code.
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
