// What the driver answers, byte for byte, as it was recorded: every capability on both printers and the merges of the
// sample records, on printers that keep nothing but what their set-up stored and on printers whose user and device
// have filled their lists. Work that only makes a call cheaper must leave every one of these as it stands.
//
// QTRX_PRINT_ANSWERS=1 prints the table in the form of AnswerRecord.h, for a change that means to alter an answer.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/PrinterInterface.h"
#include "device/DeviceRecord.h"
#include "device/hooks/Pcl6Hooks.h"
#include "support/RecordSamples.h"
#include "support/StockedPrinterData.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "system/AnswerRecord.h"

namespace velmo {
namespace {

constexpr std::byte kUntouched{0xCD};
constexpr size_t kRoom = 100'000;

/// Every index that the system defines, one past them and two far beyond.
constexpr auto kCapabilityIndices = [] {
    std::array<WORD, 39> indices{};
    for (WORD index = 0; index <= DC_MEDIATYPES + 1; ++index) indices[index] = index;
    indices[37] = 100;
    indices[38] = 0xFFFF;
    return indices;
}();

/// FNV-1a, which is enough to tell one answer from another.
class Digest {
public:
    void Add(ByteView bytes) {
        for (const std::byte b : bytes) value_ = (value_ ^ std::to_integer<uint64_t>(b)) * 0x100000001B3;
    }
    void AddValue(const auto& value) { Add(BytesOf(value)); }
    [[nodiscard]] uint64_t value() const { return value_; }

private:
    uint64_t value_ = 0xCBF29CE484222325;
};

/// The bytes of `buffer` up to the last one that the driver wrote.
ByteView Written(const Bytes& buffer) {
    size_t end = buffer.size();
    while (end > 0 && buffer[end - 1] == kUntouched) --end;
    return ByteView(buffer).first(end);
}

struct Answers {
    std::map<std::string, uint64_t> digests;
    /// The first disagreement between the paths that must answer alike, if any.
    std::string mismatch;

    void Compare(const std::string& name, uint64_t first, uint64_t second) {
        if (first != second && mismatch.empty()) mismatch = name;
    }
};

/// What a printer keeps once it has been used: papers of the user's own, favourites, the device's own media, and
/// device options that differ from the set-up's.
struct StoredValues {
    explicit StoredValues(const TestPrinter& printer) : papers(printer, 3), favourites(printer, 2), media(printer, 5) {
        const auto core = CreateCoreContext({.printer = printer.handle(),
                                             .printerName = printer.name(),
                                             .module = ModuleHandle(),
                                             .resourceModule = ModuleHandle()},
                                            GetPdlHookTable());
        REQUIRE(core);
        DeviceRecord& device = DeviceRecordOf(*core->deviceOptions());
        device.functions.Assign(DeviceFunction::Duplex, !device.functions.has(DeviceFunction::Duplex));
        device.functions.Set(DeviceFunction::OnlyLoadedPaper);
        device.engineSpeed = 77;
        REQUIRE(core->StoreDeviceOptions(*core->deviceOptions()));
    }

    test::StoredPapers papers;
    test::Favourites favourites;
    test::DeviceMedia media;
};

struct AnsweringPrinter {
    AnsweringPrinter(std::string title, DeviceModel model, bool used)
        : title(std::move(title)),
          printer(model),
          name(printer.name()),
          stored(used ? std::make_unique<StoredValues>(printer) : nullptr),
          defaults(GetDefaultSettings(printer)) {}

    /// One capability for one record, with a handle and with none, without an output buffer and with one.
    uint64_t Capability(WORD index, DEVMODEW* settings, HANDLE handle) {
        auto& ask = printer.Export<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities");
        Bytes buffer(kRoom, kUntouched);
        Digest digest;
        digest.AddValue(ask(handle, name.data(), index, nullptr, settings));
        digest.AddValue(ask(handle, name.data(), index, buffer.data(), settings));
        digest.Add(Written(buffer));
        return digest.value();
    }

    /// A merge without a window, the record's own printer name taken out, which the test chooses.
    uint64_t Merge(const Bytes& input, HANDLE handle) {
        auto& merge = printer.Export<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets");
        Bytes in = input;
        Bytes out(kRoom, kUntouched);
        DOCUMENTPROPERTYHEADER header{.cbSize = sizeof(header),
                                      .hPrinter = handle,
                                      .pszPrinterName = name.data(),
                                      .pdmIn = reinterpret_cast<DEVMODEW*>(in.data()),
                                      .pdmOut = reinterpret_cast<DEVMODEW*>(out.data()),
                                      .cbOut = static_cast<DWORD>(out.size()),
                                      .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
        Digest digest;
        digest.AddValue(merge(nullptr, reinterpret_cast<LPARAM>(&header)));
        digest.AddValue(header.cbOut);
        const auto* merged = reinterpret_cast<const DEVMODEW*>(out.data());
        CHECK(std::wstring_view(merged->dmDeviceName) == std::wstring_view(name).substr(0, CCHDEVICENAME - 1));
        std::ranges::fill(std::span(out).first(sizeof(merged->dmDeviceName)), std::byte{0});
        digest.Add(Written(out));
        return digest.value();
    }

    void AddCapabilities(Answers& answers) {
        SettingsBuffer landscape = defaults;
        landscape->dmOrientation = DMORIENT_LANDSCAPE;
        landscape->dmPaperSize = DMPAPER_A3;
        const std::pair<const char*, DEVMODEW*> records[] = {{"none", nullptr}, {"landscape A3", landscape.get()}};
        for (const auto& [recordName, record] : records) {
            for (const WORD index : kCapabilityIndices) {
                const std::string key = title + ", " + recordName + ", capability " + std::to_string(index);
                const uint64_t withoutHandle = Capability(index, record, nullptr);
                answers.digests[key] = withoutHandle;
                answers.Compare(key + " with a handle", withoutHandle, Capability(index, record, printer.handle()));
            }
        }
    }

    void AddMerges(Answers& answers) {
        SettingsBuffer changed = defaults;
        changed->dmOrientation = DMORIENT_LANDSCAPE;
        changed->dmPaperSize = DMPAPER_A5;
        changed->dmCopies = 4;
        changed->dmDuplex = DMDUP_VERTICAL;
        changed->dmCollate = DMCOLLATE_TRUE;
        changed->dmColor = DMCOLOR_MONOCHROME;
        changed->dmDefaultSource = DMBIN_MANUAL;
        DEVMODEW foreign = test::MakeForeignDevMode();
        foreign.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
        foreign.dmOrientation = DMORIENT_LANDSCAPE;
        foreign.dmPaperSize = DMPAPER_LETTER;
        foreign.dmCopies = 2;
        DEVMODEW custom = test::MakeForeignDevMode();
        custom.dmFields = DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
        custom.dmPaperSize = DMPAPER_USER;
        custom.dmPaperWidth = 1500;
        custom.dmPaperLength = 2500;
        const std::pair<const char*, Bytes> samples[] = {
            {"defaults", defaults.bytes()},
            {"changed", changed.bytes()},
            {"foreign", SettingsBuffer(foreign).bytes()},
            {"user-defined size", SettingsBuffer(custom).bytes()},
            {"version 1024", test::MakeLegacySample(1024)},
            {"version 1280", test::MakeLegacySample(1280)},
            {"ANSI", test::MakeAnsiSample()},
        };
        for (const auto& [sampleName, sample] : samples) {
            const std::string key = title + ", merge of " + sampleName;
            const uint64_t withHandle = Merge(sample, printer.handle());
            answers.digests[key] = withHandle;
            answers.Compare(key + " without a handle", withHandle, Merge(sample, nullptr));
        }
    }

    std::string title;
    TestPrinter printer;
    std::wstring name;
    std::unique_ptr<StoredValues> stored;
    SettingsBuffer defaults;
};

TEST_CASE("every capability and merge answers as recorded, with the printer's handle and without one") {
    Answers answers;
    for (const auto& [title, model] : {std::pair{"colour", DeviceModel::Colour}, {"mono", DeviceModel::Mono}}) {
        for (const bool used : {false, true}) {
            AnsweringPrinter printer(used ? std::string(title) + " in use" : title, model, used);
            printer.AddCapabilities(answers);
            printer.AddMerges(answers);
        }
    }
    CHECK(answers.mismatch == "");

    if (std::getenv("QTRX_PRINT_ANSWERS") != nullptr) {
        for (const auto& [name, digest] : answers.digests) {
            std::printf("    {\"%s\", 0x%016llX},\n", name.c_str(), static_cast<unsigned long long>(digest));
        }
    }
    std::map<std::string, uint64_t> recorded;
    for (const auto& [name, digest] : kRecordedAnswers) recorded.emplace(name, digest);
    for (const auto& [name, digest] : answers.digests) {
        CAPTURE(name);
        CHECK(recorded.contains(name));
        CHECK(recorded[name] == digest);
    }
    CHECK(recorded.size() == answers.digests.size());
}

}  // namespace
}  // namespace velmo
