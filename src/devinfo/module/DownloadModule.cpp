#include "devinfo/module/DownloadModule.h"

#include <cstring>

#include "base/Trace.h"
#include "devinfo/module/DevCommServices.h"

namespace velmo {
namespace {

/// The interface version of the form request whose answer carries the form's two further fields.
constexpr uint32_t kFormInterfaceVersion = 2;
constexpr uint32_t kFormRequestCode = 3;
/// What the module's function that takes a printer answers when it serves it.
constexpr int32_t kServesPrinter = 1;

/// Hands the printer to the module for as long as it lives, and gives it up again.
class TakenPrinter {
public:
    TakenPrinter(const coded::DownloadEntries& entries, ZStringView printerName)
        : entries_(entries), printerName_(printerName) {
        taken_ = entries_.open != nullptr && entries_.open(printerName_.c_str()) == kServesPrinter;
    }
    TakenPrinter(const TakenPrinter&) = delete;
    TakenPrinter& operator=(const TakenPrinter&) = delete;
    ~TakenPrinter() {
        if (taken_ && entries_.close != nullptr) entries_.close(printerName_.c_str());
    }
    [[nodiscard]] bool taken() const { return taken_; }

private:
    const coded::DownloadEntries& entries_;
    ZStringView printerName_;
    bool taken_ = false;
};

}  // namespace

std::unique_ptr<coded::FormRequest> ReadFormThroughDownloadModule(ZStringView printerName, uint32_t handle,
                                                                  const std::array<char, 64>& parameters) {
    TraceScope trace;
    DevCommServices services;
    if (printerName.empty() || services.LoadDeviceModule(kDownloadModuleFile, {}, printerName) != 0) return nullptr;
    const auto getEntries =
        reinterpret_cast<coded::GetDownloadEntries>(services.GetDeviceModuleProc(coded::kDownloadEntryExport));
    if (getEntries == nullptr) return nullptr;
    coded::DownloadContext download{.version = kFormInterfaceVersion};
    if (getEntries(coded::kDownloadEntryVersion, sizeof(download.entries), &download.entries) < 0) return nullptr;

    auto request = std::make_unique<coded::FormRequest>();
    request->handle = handle;
    static_assert(sizeof(request->parameters) == sizeof(parameters));
    std::memcpy(request->parameters, parameters.data(), parameters.size());
    {
        const TakenPrinter printer(download.entries, printerName);
        if (!printer.taken()) return nullptr;
        if (coded::RunCodedRequest(&download, request.get(), kFormRequestCode) != 0) return nullptr;
    }
    if (request->status < 0) return nullptr;
    trace.Result(true);
    return request;
}

}  // namespace velmo
