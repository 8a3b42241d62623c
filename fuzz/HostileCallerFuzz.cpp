// A program that hands the driver whatever it likes: settings records mutated within their sizes and beyond them,
// every settings command with a buffer of exactly the size that it announced, and every export that takes a size or
// a record with each buffer right before a page that may not be touched.

#include <doctest/doctest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <string>

#include "base/PrintTicketInterface.h"
#include "base/PrinterInterface.h"
#include "base/PseudoPrinterHandle.h"
#include "core/record/SerializedRecord.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "entry/install/CustomizationSetUp.h"
#include "entry/pinpoint/PinPoint.h"
#include "settings/commands/SdkCommand.h"
#include "support/EventLogSpy.h"
#include "support/FuzzRounds.h"
#include "support/Mutation.h"
#include "support/ProcessUsage.h"
#include "support/TestPrinter.h"
#include "support/TestProvider.h"
#include "support/Threads.h"

namespace velmo {
namespace {

using test::GuardedBytes;
using SettingsCommand = decltype(VelmoDeviceModeW);
using Binding = DeviceModeBinding;

constexpr DWORD kSdkVersion = 0x10000;
constexpr DWORD kBatchQuery = 0x10051;
constexpr DWORD kLastFunction = 0x10240;

/// The installed driver of one printer, called as a program calls it.
class HostileCaller {
public:
    explicit HostileCaller(DeviceModel model)
        : printer_(model),
          module_(LoadLibraryAt(printer_.interfaceModuleFile())),
          command_(printer_.Export<SettingsCommand>("VelmoDeviceModeW")),
          open_(printer_.Export<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit")),
          close_(printer_.Export<decltype(VelmoDeviceModeTerm)>("VelmoDeviceModeTerm")),
          defaults_(GetDefaultSettings(printer_)) {}

    [[nodiscard]] const SettingsBuffer& defaults() const { return defaults_; }
    [[nodiscard]] HMODULE module() const { return module_.get(); }
    [[nodiscard]] const TestPrinter& printer() const { return printer_; }

    /// Hands `record` to the driver's entries that take it as it is; the answers do not matter, only that nothing
    /// escapes. The system's own capability query may read the record before the driver does, outside its guard, so
    /// only `honest` ones go to it.
    void HandOver(DEVMODEW* record, bool honest) const {
        SettingsBuffer output(defaults_.bytes().size());
        std::wstring name = name_;
        static_cast<void>(DocumentPropertiesW(nullptr, printer_.handle(), name.data(), output.get(), record,
                                              DM_IN_BUFFER | DM_OUT_BUFFER));
        if (honest) static_cast<void>(DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERS, nullptr, record));
        uint32_t version = 0;
        static_cast<void>(Command(SdkMode::GetValue, kSdkVersion, record, &version));
    }

    /// With a binding, the printer and its context stay open between commands.
    DWORD Command(SdkMode mode, DWORD function, DEVMODEW* record, void* buffer, Binding** binding = nullptr) const {
        return command_(nullptr, name_.c_str(), binding, std::to_underlying(mode), function, record, buffer);
    }

    /// What mode 0, 1 or 9 announces for the function; 0 when it fails.
    size_t Announced(SdkMode mode, DWORD function, DEVMODEW* record, Binding** binding) const {
        const GuardedBytes word(Bytes(sizeof(uint32_t)));
        const DWORD result = Command(mode, function, record, word.bytes().data(), binding);
        return result == 0 ? *LoadAt<uint32_t>(word.bytes()) : 0;
    }

    [[nodiscard]] Binding* Open(const DEVMODEW* record) const { return open_(name_.c_str(), record); }
    void Close(Binding* binding) const { static_cast<void>(close_(binding)); }

private:
    TestPrinter printer_;
    std::wstring name_ = printer_.name();
    UniqueModule module_;
    SettingsCommand& command_;
    decltype(VelmoDeviceModeInit)& open_;
    decltype(VelmoDeviceModeTerm)& close_;
    SettingsBuffer defaults_;
};

/// A mutation of the printer's defaults, with room for exactly the sizes that it claims.
GuardedBytes HonestRecord(const HostileCaller& caller, std::mt19937& random) {
    Bytes mutated = test::Mutate(caller.defaults().bytes(), random);
    mutated.resize(std::max(mutated.size(), sizeof(DEVMODEW)));
    const size_t claimed = SettingsRecordBytes(reinterpret_cast<const DEVMODEW*>(mutated.data())).size();
    mutated.resize((std::max(claimed, offsetof(DEVMODEW, dmFields)) + 3) / 4 * 4);
    return GuardedBytes(mutated);
}

TEST_CASE("records mutated within their sizes are read or refused by every entry, and never fault") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const HostileCaller caller(model);
        const EventLogSpy crashes(caller.module());
        std::mt19937 random(11);
        for (int round = 0, rounds = test::FuzzRounds(40, 4'000); round < rounds; ++round) {
            CAPTURE(round);
            const GuardedBytes record = HonestRecord(caller, random);
            caller.HandOver(reinterpret_cast<DEVMODEW*>(record.bytes().data()), true);
            REQUIRE_MESSAGE(crashes.events().empty(), crashes.Describe());
        }
    }
}

TEST_CASE("records whose sizes overstate their buffers fault only inside the driver, and the faults keep no memory") {
    const HostileCaller caller(DeviceModel::Colour);
    std::mt19937 random(12);
    // The buffer ends at a page that may not be touched, so that reading as far as the sizes say faults.
    const auto overstate = [&] {
        Bytes bytes = caller.defaults().bytes();
        auto& record = *reinterpret_cast<DEVMODEW*>(bytes.data());
        record.dmDriverExtra = static_cast<WORD>(record.dmDriverExtra + 1 + random() % 8192);
        if (random() % 4 == 0) record.dmSize = static_cast<WORD>(record.dmSize + 1 + random() % 4096);
        const GuardedBytes guarded(bytes);
        caller.HandOver(reinterpret_cast<DEVMODEW*>(guarded.bytes().data()), false);
    };
    {
        const EventLogSpy crashes(caller.module());
        for (int warmUp = 0; warmUp < 20; ++warmUp) overstate();
        // Each of them faults, or the rounds below would prove nothing.
        CHECK(crashes.events().size() >= 20);
    }

    constexpr size_t kSlackBytes = size_t{2} << 20;
    const test::ProcessUsage before = test::ProcessUsage::Now();
    for (int round = 0, rounds = test::FuzzRounds(300, 10'000); round < rounds; ++round) overstate();
    const test::ProcessUsage after = test::ProcessUsage::Now();
    CHECK(after.privateBytes <= before.privateBytes + kSlackBytes);
    CHECK(after.heapBytes <= before.heapBytes + kSlackBytes);
    CHECK(after.handles <= before.handles);

    // And the next honest call works.
    SettingsBuffer settings = caller.defaults();
    uint32_t version = 0;
    CHECK(caller.Command(SdkMode::GetValue, kSdkVersion, settings.get(), &version) == 0);
    CHECK(version != 0);
}

TEST_CASE("every settings command writes no more than it announced, whatever the settings") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const HostileCaller caller(model);
        const EventLogSpy crashes(caller.module());
        std::mt19937 random(13);
        // The short run asks with the defaults, the long one also with records that random values have changed.
        for (int round = 0, rounds = test::FuzzRounds(1, 12); round < rounds; ++round) {
            const GuardedBytes record =
                round == 0 ? GuardedBytes(caller.defaults().bytes()) : HonestRecord(caller, random);
            auto* settings = reinterpret_cast<DEVMODEW*>(record.bytes().data());
            Binding* binding = caller.Open(settings);
            REQUIRE(binding != nullptr);
            for (DWORD function = kSdkVersion; function <= kLastFunction; ++function) {
                // A batch's buffer says its own size: each function is asked for alone in one, as below. A buffer
                // of one word holds no list, and receives the size or count of none.
                if (function == kBatchQuery) {
                    for (const SdkMode mode : {SdkMode::ValueType, SdkMode::OptionCount}) {
                        const size_t announced = caller.Announced(mode, function, settings, &binding);
                        CHECK_MESSAGE((announced == 0 || announced == 20), "round ", round, ", mode ",
                                      std::to_underlying(mode), ": a batch of no function announced ", announced);
                    }
                    continue;
                }
                for (const auto [measure, fill] : {std::pair{SdkMode::ValueType, SdkMode::GetValue},
                                                   std::pair{SdkMode::OptionCount, SdkMode::OptionList}}) {
                    // The offset of the answers, the function and the zero that ends the list, then the answers.
                    constexpr size_t kList = 3 * sizeof(uint32_t);
                    Bytes batch(kList + sizeof(uint32_t));
                    StoreAt<uint32_t>(batch, 0, kList);
                    StoreAt<uint32_t>(batch, sizeof(uint32_t), function);
                    {
                        const GuardedBytes measured(batch);
                        static_cast<void>(
                            caller.Command(measure, kBatchQuery, settings, measured.bytes().data(), &binding));
                        CopyBytes(batch, measured.bytes());
                    }
                    const size_t bytes = LoadAt<uint32_t>(batch, kList).value_or(0);
                    batch.resize(kList + bytes);
                    const GuardedBytes buffer(batch, 64);
                    static_cast<void>(caller.Command(fill, kBatchQuery, settings, buffer.bytes().data(), &binding));
                    CHECK_MESSAGE(buffer.guardIntact(), "round ", round, ", a batch of function ", function, ", mode ",
                                  std::to_underlying(fill), ": written past the ", bytes, " bytes announced");
                }
                const size_t size = caller.Announced(SdkMode::ValueType, function, settings, &binding);
                const size_t count = caller.Announced(SdkMode::OptionCount, function, settings, &binding);
                const std::pair<SdkMode, size_t> queries[] = {
                    {SdkMode::GetValue, size},
                    {SdkMode::OptionList, count * size},
                    // Each id of the list with states comes with its state, a 32-bit word.
                    {SdkMode::IdsWithStates, count * (size + sizeof(uint32_t))},
                    {SdkMode::OptionTexts, caller.Announced(SdkMode::OptionTextsSize, function, settings, &binding)},
                };
                for (const auto& [mode, bytes] : queries) {
                    const GuardedBytes buffer(Bytes(bytes), 64);
                    static_cast<void>(caller.Command(mode, function, settings, buffer.bytes().data(), &binding));
                    CHECK_MESSAGE(buffer.guardIntact(), "round ", round, ", function ", function, ", mode ",
                                  std::to_underlying(mode), ": written past the ", bytes, " bytes announced");
                }
            }
            caller.Close(binding);
            REQUIRE_MESSAGE(crashes.events().empty(), crashes.Describe());
        }
    }
}

// --- Every export that takes a size or a record, each buffer ending right before a page that may not be touched: a
// read past the size faults inside the driver, which its guard reports by the export's name. Outputs carry guard
// bytes before the page, so that a write past the size that stops short of the page is seen too.

constexpr size_t kOutputGuard = 64;

/// The 8-bit form of a wide record: names narrowed, the private part moved up behind the DEVMODEA.
Bytes NarrowedRecord(ByteView wide) {
    const auto fields = LoadAt<DEVMODEW>(wide);
    if (!fields || wide.size() < size_t{fields->dmSize}) return Bytes(wide.begin(), wide.end());
    Bytes ansi(sizeof(DEVMODEA) + (wide.size() - fields->dmSize));
    auto& narrow = *reinterpret_cast<DEVMODEA*>(ansi.data());
    WideToAnsiBounded({reinterpret_cast<char*>(narrow.dmDeviceName), CCHDEVICENAME}, FieldText(fields->dmDeviceName));
    CopyBytes(
        WritableBytesAt(&narrow.dmSpecVersion, offsetof(DEVMODEA, dmFormName) - offsetof(DEVMODEA, dmSpecVersion)),
        BytesAt(&fields->dmSpecVersion, offsetof(DEVMODEW, dmFormName) - offsetof(DEVMODEW, dmSpecVersion)));
    WideToAnsiBounded({reinterpret_cast<char*>(narrow.dmFormName), CCHFORMNAME}, FieldText(fields->dmFormName));
    CopyBytes(WritableBytesAt(&narrow.dmLogPixels, sizeof(DEVMODEA) - offsetof(DEVMODEA, dmLogPixels)),
              BytesAt(&fields->dmLogPixels, sizeof(DEVMODEW) - offsetof(DEVMODEW, dmLogPixels)));
    narrow.dmSize = sizeof(DEVMODEA);
    CopyBytes(MutableByteView(ansi).subspan(sizeof(DEVMODEA)), wide.subspan(fields->dmSize));
    return ansi;
}

/// What a buffer of `bytes` holds as a record: its claimed size, or nothing when it cannot even hold its sizes.
std::optional<size_t> ClaimedSize(ByteView bytes) {
    const auto size = LoadAt<WORD>(bytes, offsetof(DEVMODEW, dmSize));
    const auto extra = LoadAt<WORD>(bytes, offsetof(DEVMODEW, dmDriverExtra));
    if (!size || !extra) return std::nullopt;
    return size_t{*size} + *extra;
}

/// The few guard bytes that keep a record of `bytes` as aligned as a program's own record would be.
size_t AlignmentPad(ByteView bytes) {
    return (alignof(DEVMODEW) - bytes.size() % alignof(DEVMODEW)) % alignof(DEVMODEW);
}

/// An output buffer of `size` bytes before the guard bytes and the page, filled with a pattern.
class GuardedOutput {
public:
    /// The guard bytes keep the output aligned for a pointer.
    explicit GuardedOutput(size_t size, std::byte fill = kFill)
        : fill_(fill), bytes_(Bytes(size, fill), kOutputGuard + (8 - size % 8) % 8) {}

    [[nodiscard]] void* get() const { return bytes_.bytes().empty() ? nullptr : bytes_.bytes().data(); }
    [[nodiscard]] MutableByteView bytes() const { return bytes_.bytes(); }
    [[nodiscard]] bool intact() const { return bytes_.guardIntact(); }
    /// Whether the driver wrote anything at all.
    [[nodiscard]] bool untouched() const {
        return std::ranges::all_of(bytes_.bytes(), [this](std::byte each) { return each == fill_; });
    }

private:
    static constexpr std::byte kFill{0x5A};
    std::byte fill_;
    test::GuardedBytes bytes_;
};

/// The installed driver's exports of one printer, called directly as the system and other programs call them.
class GuardedExports {
public:
    explicit GuardedExports(DeviceModel model)
        : provider_(model),
          crashes_(module_.get()),
          sheets_(Find<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets")),
          convert_(Find<decltype(DrvConvertDevMode)>("DrvConvertDevMode")),
          capabilities_(Find<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities")),
          events_(Find<decltype(DrvDocumentEvent)>("DrvDocumentEvent")),
          canPrint_(Find<decltype(DevQueryPrintEx)>("DevQueryPrintEx")),
          wide_(Find<SettingsCommand>("VelmoDeviceModeW")),
          ansi_(Find<decltype(VelmoDeviceModeA)>("VelmoDeviceModeA")),
          open_(Find<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit")),
          close_(Find<decltype(VelmoDeviceModeTerm)>("VelmoDeviceModeTerm")),
          defaults_(GetDefaultSettings(printer())) {}

    [[nodiscard]] const TestPrinter& printer() const { return provider_.printer(); }
    [[nodiscard]] const SettingsBuffer& defaults() const { return defaults_; }

    /// Hands a wide record of exactly its claimed size to every export that takes one.
    void HandRecord(ByteView record, std::mt19937& random) {
        const char* const form = "wide";
        const test::GuardedBytes input(record, AlignmentPad(record));
        auto* settings = reinterpret_cast<DEVMODEW*>(input.bytes().data());
        const size_t whole = defaults_.bytes().size();
        const size_t outputSizes[] = {whole, record.size(), sizeof(DEVMODEW) + random() % (whole - sizeof(DEVMODEW))};
        const size_t outputSize = outputSizes[random() % std::size(outputSizes)];

        {
            DOCUMENTPROPERTYHEADER header = Header(settings, outputSize);
            const GuardedOutput output(outputSize);
            header.pdmOut = static_cast<DEVMODEW*>(output.get());
            static_cast<void>(sheets_(nullptr, reinterpret_cast<LPARAM>(&header)));
            CheckOutput("DrvDocumentPropertySheets", form, output, outputSize);
        }
        {
            auto needed = static_cast<LONG>(outputSize);
            const GuardedOutput output(outputSize);
            static_cast<void>(
                convert_(name_.data(), settings, static_cast<DEVMODEW*>(output.get()), &needed, CDM_CONVERT));
            CheckOutput("DrvConvertDevMode", form, output, outputSize);
        }
        AskCapabilities(settings, form);
        {
            DOCEVENT_CREATEDCPRE creation{.pdm = settings};
            DEVMODEW* copy = nullptr;
            static_cast<void>(events_(printer().handle(), nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof(creation),
                                      &creation, sizeof(copy), &copy));
            if (copy != nullptr) {
                REQUIRE_MESSAGE(ClaimedSize(BytesAt(copy, sizeof(DEVMODEW))) <= record.size(), std::string(form),
                                ": DrvDocumentEvent hands out a record larger than the one it copied");
                static_cast<void>(
                    events_(printer().handle(), nullptr, DOCUMENTEVENT_CREATEDCPOST, sizeof(copy), &copy, 0, nullptr));
            }
            DEVQUERYPRINT_INFO job{
                .cbSize = sizeof(job), .Level = 1, .hPrinter = printer().handle(), .pDevMode = settings};
            static_cast<void>(canPrint_(&job));
            Expect("DrvDocumentEvent and DevQueryPrintEx", form);
        }
        RunCommands(input.bytes(), false);
        HandToProvider(input.bytes(), form);
        CHECK_MESSAGE(input.guardIntact(), "a record's ", record.size(), " bytes were written past");
    }

    /// Hands an 8-bit record of exactly its claimed size to the settings commands' 8-bit form.
    void HandNarrowRecord(ByteView record) {
        const test::GuardedBytes input(record, AlignmentPad(record));
        RunCommands(input.bytes(), true);
        CHECK_MESSAGE(input.guardIntact(), "VelmoDeviceModeA wrote past the record's ", record.size(), " bytes");
    }

    /// Announces sizes smaller than what each structure carries, with buffers of exactly those sizes.
    void HandSizes(std::mt19937& random) {
        SettingsBuffer settings = defaults_;
        DEVMODEW* record = settings.get();
        const auto size = [&](size_t most) { return random() % (most + 1); };

        DOCEVENT_CREATEDCPRE creation{.pdm = record};
        DOCINFOW document{.cbSize = sizeof(document), .lpszOutput = L"out.prn"};
        // The other events' inputs are the address of a pointer.
        const auto information = reinterpret_cast<uintptr_t>(&document);
        const auto recordAddress = reinterpret_cast<uintptr_t>(record);
        if (random() % 2 == 0) document.cbSize = static_cast<int>(size(sizeof(document)));
        const struct {
            int code;
            ByteView input;
        } events[] = {
            {DOCUMENTEVENT_CREATEDCPRE, BytesOf(creation)},     {DOCUMENTEVENT_CREATEDCPOST, BytesOf(recordAddress)},
            {DOCUMENTEVENT_RESETDCPRE, BytesOf(recordAddress)}, {DOCUMENTEVENT_RESETDCPOST, BytesOf(recordAddress)},
            {DOCUMENTEVENT_STARTDOCPRE, BytesOf(information)},  {DOCUMENTEVENT_QUERYFILTER, {}},
        };
        const auto& event = events[random() % std::size(events)];
        // Only pointers that the driver's own copy put there are freed, so the inputs hand back none of those.
        Bytes input(event.input.begin(), event.input.end());
        if (event.code == DOCUMENTEVENT_CREATEDCPOST || event.code == DOCUMENTEVENT_RESETDCPOST) {
            std::ranges::fill(input, std::byte{0});
        }
        input.resize(size(input.size()));
        // A settings pointer that is to receive a copy starts out empty, as the system hands it over.
        const bool filter = event.code == DOCUMENTEVENT_QUERYFILTER;
        const GuardedOutput output(filter ? size(64) : size(sizeof(void*)), filter ? std::byte{0x5A} : std::byte{0});
        if (event.code == DOCUMENTEVENT_QUERYFILTER && output.bytes().size() >= 8) {
            StoreAt<uint32_t>(output.bytes(), 4, static_cast<uint32_t>(random() % 32));
        }
        {
            // The structure stays aligned for its pointers, as a program's own would be.
            const test::GuardedBytes in(input, (8 - input.size() % 8) % 8);
            const int answer = events_(printer().handle(), nullptr, event.code, static_cast<ULONG>(input.size()),
                                       input.empty() ? nullptr : in.bytes().data(),
                                       static_cast<ULONG>(output.bytes().size()), output.get());
            if (event.code != DOCUMENTEVENT_QUERYFILTER && answer == DOCUMENTEVENT_FAILURE) {
                CHECK_MESSAGE(output.untouched(), "DrvDocumentEvent changed the output of event ", event.code,
                              " that it refused");
            }
            CHECK_MESSAGE(output.intact(), "DrvDocumentEvent wrote past the ", output.bytes().size(),
                          " bytes of the output of event ", event.code);
            // The copy that an event hands out is the driver's to free.
            if (event.code != DOCUMENTEVENT_QUERYFILTER && output.bytes().size() == sizeof(void*) && answer == 1) {
                if (auto* copy = reinterpret_cast<DEVMODEW*>(LoadAt<uintptr_t>(output.bytes()).value_or(0))) {
                    static_cast<void>(events_(printer().handle(), nullptr, DOCUMENTEVENT_CREATEDCPOST, sizeof(copy),
                                              &copy, 0, nullptr));
                }
            }
            Expect("DrvDocumentEvent", "sizes");
        }
        {
            // The information ends where its size says, or at the next multiple of 8, so that its fields stay
            // aligned.
            DEVQUERYPRINT_INFO job{.cbSize = 0, .Level = 1, .hPrinter = printer().handle(), .pDevMode = record};
            job.cbSize = static_cast<WORD>(size(sizeof(job)));
            const size_t bytes = std::max<size_t>((job.cbSize + 7) / 8 * 8, sizeof(WORD) * 4);
            const test::GuardedBytes guarded(BytesOf(job).first(std::min(bytes, sizeof(job))));
            static_cast<void>(canPrint_(reinterpret_cast<DEVQUERYPRINT_INFO*>(guarded.bytes().data())));
            Expect("DevQueryPrintEx", "sizes");
        }
        {
            // A settings request whose output is smaller than a record: the driver writes no more than it was told.
            // Now and then its header says that it is shorter than the header too, and ends there (or at the next
            // multiple of 8, so that its fields stay aligned).
            const size_t outputSize = size(defaults_.bytes().size());
            DOCUMENTPROPERTYHEADER header = Header(record, outputSize);
            const GuardedOutput output(outputSize);
            header.pdmOut = static_cast<DEVMODEW*>(output.get());
            if (random() % 4 == 0) header.cbSize = static_cast<WORD>(size(sizeof(header)));
            const size_t headerBytes = std::clamp<size_t>((header.cbSize + 7) / 8 * 8, 8, sizeof(header));
            const test::GuardedBytes guardedHeader(BytesOf(header).first(headerBytes));
            static_cast<void>(sheets_(nullptr, reinterpret_cast<LPARAM>(guardedHeader.bytes().data())));
            CheckOutput("DrvDocumentPropertySheets", "sizes", output, outputSize);

            // The provider is told a size smaller than the record, and the record ends there.
            const size_t told = size(defaults_.bytes().size());
            const ByteView head = ByteView(defaults_.bytes()).first(told);
            const test::GuardedBytes shortRecord(head, AlignmentPad(head));
            XmlDocument ticket = MakeTicket();
            static_cast<void>(provider_->ConvertDevModeToPrintTicket(
                static_cast<ULONG>(told), reinterpret_cast<DEVMODEW*>(shortRecord.bytes().data()), ticket.get()));
            Expect("the print-ticket provider", "sizes");

            auto needed = static_cast<LONG>(outputSize);
            const GuardedOutput converted(outputSize);
            static_cast<void>(convert_(name_.data(), record, static_cast<DEVMODEW*>(converted.get()), &needed,
                                       random() % 2 == 0 ? CDM_CONVERT : CDM_DRIVER_DEFAULT));
            CheckOutput("DrvConvertDevMode", "sizes", converted, outputSize);
        }
    }

private:
    template <typename Function>
    Function& Find(const char* name) const {
        return provider_.printer().Export<Function>(name);
    }

    DOCUMENTPROPERTYHEADER Header(DEVMODEW* input, size_t outputSize) {
        return {.cbSize = sizeof(DOCUMENTPROPERTYHEADER),
                .hPrinter = printer().handle(),
                .pszPrinterName = name_.data(),
                .pdmIn = input,
                .cbOut = static_cast<DWORD>(outputSize),
                .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
    }

    /// No fault inside the driver since the last look.
    void Expect(std::string_view exports, std::string_view form) {
        REQUIRE_MESSAGE(crashes_.events().empty(), std::string(exports), " with a record of the ", std::string(form),
                        " form faulted:\n", crashes_.Describe());
    }

    /// The output record was written within its buffer, and claims no more than that.
    void CheckOutput(std::string_view name, std::string_view form, const GuardedOutput& output, size_t size) {
        Expect(name, form);
        CHECK_MESSAGE(output.intact(), std::string(name), " wrote past the ", size, " bytes of its output (",
                      std::string(form), ")");
        if (output.untouched() || size < offsetof(DEVMODEW, dmFields)) return;
        const auto claimed = ClaimedSize(output.bytes());
        CHECK_MESSAGE(claimed <= size, std::string(name), " left a record that claims ", claimed.value_or(0),
                      " bytes in ", size, " (", std::string(form), ")");
    }

    /// Each capability with the record, its output as large as the count that the first call gave.
    void AskCapabilities(DEVMODEW* settings, std::string_view form) {
        const std::pair<WORD, size_t> entries[] = {
            {DC_PAPERS, sizeof(WORD)},
            {DC_PAPERSIZE, sizeof(POINT)},
            {DC_PAPERNAMES, 64 * sizeof(wchar_t)},
            {DC_BINS, sizeof(WORD)},
            {DC_BINNAMES, 24 * sizeof(wchar_t)},
            {DC_ENUMRESOLUTIONS, 2 * sizeof(LONG)},
            {DC_MEDIATYPES, sizeof(DWORD)},
            {DC_MEDIATYPENAMES, 64 * sizeof(wchar_t)},
            {DC_NUP, sizeof(DWORD)},
            {DC_PERSONALITY, 32 * sizeof(wchar_t)},
            {DC_MEDIAREADY, 64 * sizeof(wchar_t)},
        };
        for (const auto [capability, entry] : entries) {
            const DWORD count = capabilities_(printer().handle(), name_.data(), capability, nullptr, settings);
            if (count == 0 || count == GDI_ERROR || count > 4096) continue;
            const GuardedOutput output(count * entry);
            static_cast<void>(capabilities_(printer().handle(), name_.data(), capability, output.get(), settings));
            CHECK_MESSAGE(output.intact(), "DrvDeviceCapabilities ", capability, " wrote past the ", count, " entries ",
                          "that it announced (", std::string(form), ")");
        }
        Expect("DrvDeviceCapabilities", form);
    }

    /// A query and a change through both forms of the settings commands, and a binding. The record is the caller's
    /// to change, within its claimed size, and must not claim more afterwards than its buffer holds.
    void RunCommands(MutableByteView record, bool narrow) {
        const char* const form = narrow ? "8-bit" : "wide";
        const std::string ansiName = WideToAnsi(name_);
        for (const auto [mode, function] :
             {std::pair{SdkMode::GetValue, kSdkVersion}, std::pair{SdkMode::SetValue, DWORD{0x100414}}}) {
            uint32_t value = 2;
            const size_t sizeAt = narrow ? offsetof(DEVMODEA, dmSize) : offsetof(DEVMODEW, dmSize);
            const auto claimed = [&] {
                return size_t{LoadAt<WORD>(record, sizeAt).value_or(0)} +
                       LoadAt<WORD>(record, sizeAt + sizeof(WORD)).value_or(0);
            };

            if (narrow) {
                static_cast<void>(ansi_(nullptr, ansiName.c_str(), nullptr, std::to_underlying(mode), function,
                                        reinterpret_cast<DEVMODEA*>(record.data()), &value));
            } else {
                static_cast<void>(wide_(nullptr, name_.c_str(), nullptr, std::to_underlying(mode), function,
                                        reinterpret_cast<DEVMODEW*>(record.data()), &value));
            }
            const size_t after = claimed();
            const std::string name = narrow ? "VelmoDeviceModeA" : "VelmoDeviceModeW";
            CHECK_MESSAGE(after <= record.size(), name, " left the caller's record of ", record.size(),
                          " bytes claiming ", after, " (", std::string(form), ")");
            Expect(name, form);
        }
        if (!narrow) {
            Binding* binding = open_(name_.c_str(), reinterpret_cast<DEVMODEW*>(record.data()));
            if (binding != nullptr) static_cast<void>(close_(binding));
            Expect("VelmoDeviceModeInit", form);
        }
    }

    /// The provider converts the record to a ticket and a ticket onto the record; what it hands back claims no more
    /// than its size.
    void HandToProvider(MutableByteView record, std::string_view form) {
        XmlDocument ticket = MakeTicket();
        const auto size = static_cast<ULONG>(record.size());
        auto* settings = reinterpret_cast<DEVMODEW*>(record.data());
        static_cast<void>(provider_->ConvertDevModeToPrintTicket(size, settings, ticket.get()));
        ULONG outputSize = 0;
        DEVMODEW* output = nullptr;
        if (provider_->ConvertPrintTicketToDevMode(ticket.get(), size, settings, &outputSize, &output) == S_OK) {
            CHECK_MESSAGE(ClaimedSize(BytesAt(output, std::min<size_t>(outputSize, sizeof(DEVMODEW)))) <= outputSize,
                          "ConvertPrintTicketToDevMode hands back a record larger than its size (", std::string(form),
                          ")");
        }
        CoTaskMemFree(output);
        Expect("the print-ticket provider", form);
    }

    TestProvider provider_;
    std::wstring name_ = provider_.printer().name();
    UniqueModule module_{LoadLibraryAt(provider_.printer().interfaceModuleFile())};
    EventLogSpy crashes_;
    decltype(DrvDocumentPropertySheets)& sheets_;
    decltype(DrvConvertDevMode)& convert_;
    decltype(DrvDeviceCapabilities)& capabilities_;
    decltype(DrvDocumentEvent)& events_;
    decltype(DevQueryPrintEx)& canPrint_;
    SettingsCommand& wide_;
    decltype(VelmoDeviceModeA)& ansi_;
    decltype(VelmoDeviceModeInit)& open_;
    decltype(VelmoDeviceModeTerm)& close_;
    SettingsBuffer defaults_;
};

/// A mutation of the defaults, cut to exactly the size that it claims; records too short to hold their sizes are
/// left at the length of the DEVMODEW's sizes. Some begin with the word that marks a customization block.
Bytes MutatedRecord(const SettingsBuffer& defaults, std::mt19937& random) {
    Bytes mutated = test::Mutate(defaults.bytes(), random);
    if (random() % 8 == 0) StoreAt(mutated, 0, PseudoPrinterHandle::kMark);
    mutated.resize(std::max(mutated.size(), offsetof(DEVMODEW, dmFields)));
    mutated.resize(std::max(ClaimedSize(mutated).value_or(0), offsetof(DEVMODEW, dmFields)));
    return mutated;
}

TEST_CASE("every export that takes a record reads and writes it no further than its sizes, in both forms") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        GuardedExports exports(model);
        std::mt19937 random(test::FirstSeed(21));
        for (int round = 0, rounds = test::FuzzRounds(4, 300); round < rounds; ++round) {
            CAPTURE(round);
            const Bytes record = round == 0 ? exports.defaults().bytes() : MutatedRecord(exports.defaults(), random);
            exports.HandRecord(record, random);
            exports.HandNarrowRecord(NarrowedRecord(record));
        }
    }
}

TEST_CASE("every export that takes a size reads and writes no further than it announces") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        GuardedExports exports(model);
        std::mt19937 random(test::FirstSeed(22));
        for (int round = 0, rounds = test::FuzzRounds(20, 10'000); round < rounds; ++round) {
            CAPTURE(round);
            exports.HandSizes(random);
        }
    }
}

// --- Callers that share a printer or a binding, and callers that pass what is not what they were told to pass.

constexpr DWORD kPrintProcessorOption = 0x10225;
constexpr DWORD kBoxNumberOption = 0x100CD;

/// What the writers of one option did: their calls, the values they wrote, and the values that they did not read
/// back although nobody else wrote that option.
struct WriterCounts {
    std::atomic<int> calls = 0;
    std::atomic<int> written = 0;
    std::atomic<int> lost = 0;
};

/// Sets one option of the printer on and off, each time through a call of its own as a program makes it, and reads
/// it back the same way. Only this writer writes this option, so a value read back that is not the one written is a
/// change that another writer's store took away.
void WriteOption(const HostileCaller& caller, DWORD function, int rounds, WriterCounts& counts) {
    SettingsBuffer settings = caller.defaults();
    for (int round = 0; round < rounds; ++round) {
        uint32_t value = round % 2 == 0 ? 1 : 0;
        ++counts.calls;
        if (caller.Command(SdkMode::SetValue, function, settings.get(), &value) != 0) continue;
        ++counts.written;
        uint32_t read = 7;
        ++counts.calls;
        if (caller.Command(SdkMode::GetValue, function, settings.get(), &read) == 0 && read != value) ++counts.lost;
    }
}

constexpr wchar_t kWriterVariable[] = L"QTRX_OPTION_WRITER";
constexpr char kWritersCase[] =
    "writers of different options of one printer, on threads and in another program, lose "
    "none of their changes";

/// Set by the other program as it starts to write, so that the two programs write at once: a program takes a while
/// to start, longer than a short run of this one's writes.
std::wstring WriterStartedEventName(DWORD startingProcess) {
    return L"Local\\Qtrx90ui.FuzzWriterStarted." + std::to_wstring(startingProcess);
}

/// The other program: this one, run for this case alone, which then writes the option that the variable names.
UniqueKernelHandle StartWriterProgram(const std::wstring& printerName, DWORD function, int rounds) {
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
    const std::wstring writer = printerName + L"|" + std::to_wstring(function) + L"|" + std::to_wstring(rounds) + L"|" +
                                std::to_wstring(GetCurrentProcessId());
    SetEnvironmentVariableW(kWriterVariable, writer.c_str());
    // A filter ends at a comma.
    const std::string_view filter = std::string_view(kWritersCase).substr(0, std::string_view(kWritersCase).find(','));
    std::wstring command = L"\"" + self + L"\" \"--test-case=" + AnsiToWide(filter) + L"*\"";
    STARTUPINFOW startUp{.cb = sizeof(startUp)};
    PROCESS_INFORMATION started{};
    const BOOL made =
        CreateProcessW(self.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startUp, &started);
    SetEnvironmentVariableW(kWriterVariable, nullptr);
    if (!made) return UniqueKernelHandle();
    CloseHandle(started.hThread);
    return UniqueKernelHandle(started.hProcess);
}

/// In the other program: the printer, the option and the rounds that the program that started it asked for.
struct WriterOrder {
    std::wstring printerName;
    DWORD function = 0;
    int rounds = 0;
    DWORD startingProcess = 0;
};

std::optional<WriterOrder> WriterOrderOfProgram() {
    std::wstring text(512, L'\0');
    text.resize(GetEnvironmentVariableW(kWriterVariable, text.data(), static_cast<DWORD>(text.size())));
    const size_t first = text.find(L'|');
    const size_t second = text.find(L'|', first + 1);
    const size_t third = text.find(L'|', second + 1);
    if (first == std::wstring::npos || second == std::wstring::npos || third == std::wstring::npos) return std::nullopt;
    return WriterOrder{text.substr(0, first), static_cast<DWORD>(std::stoul(text.substr(first + 1, second))),
                       std::stoi(text.substr(second + 1)), static_cast<DWORD>(std::stoul(text.substr(third + 1)))};
}

/// The other program's counts come back in its exit code: the values written, times 1,000, and the changes lost.
constexpr DWORD kCountsBase = 1000;

TEST_CASE(kWritersCase) {
    if (const auto order = WriterOrderOfProgram()) {
        const OpenedPrinter opened = OpenedPrinter::OpenWithBestAccess(order->printerName, SpoolerRetry::WhileBusy);
        REQUIRE(opened);
        const Printer printer(opened.handle());
        auto* command = FindDriverExport<SettingsCommand>(printer, "VelmoDeviceModeW");
        REQUIRE((command != nullptr));
        SettingsBuffer settings = GetDefaultSettings(printer);
        DWORD written = 0;
        DWORD lost = 0;
        const UniqueKernelHandle started(
            OpenEventW(EVENT_MODIFY_STATE, FALSE, WriterStartedEventName(order->startingProcess).c_str()));
        REQUIRE(started);
        REQUIRE(SetEvent(started.get()));
        for (int round = 0; round < order->rounds; ++round) {
            uint32_t value = round % 2 == 0 ? 1 : 0;
            const auto run = [&](SdkMode mode, uint32_t& buffer) {
                return command(nullptr, order->printerName.c_str(), nullptr, std::to_underlying(mode), order->function,
                               settings.get(), &buffer);
            };
            if (run(SdkMode::SetValue, value) != 0) continue;
            ++written;
            uint32_t read = 7;
            if (run(SdkMode::GetValue, read) == 0 && read != value) ++lost;
        }
        std::fflush(stdout);
        ExitProcess(written * kCountsBase + lost);
    }

    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        const HostileCaller caller(model);
        const EventLogSpy crashes(caller.module());
        const int rounds = test::FuzzRounds(20, 400);
        const DWORD options[] = {kPrintProcessorOption, kBoxNumberOption};

        // Two threads of this program, each with its option.
        std::array<WriterCounts, 2> threads;
        test::RunOnThreads(2, [&](size_t thread) { WriteOption(caller, options[thread], rounds, threads[thread]); });

        // This program and another, each with its option.
        WriterCounts here;
        const UniqueKernelHandle started(
            CreateEventW(nullptr, TRUE, FALSE, WriterStartedEventName(GetCurrentProcessId()).c_str()));
        REQUIRE(started);
        const UniqueKernelHandle program = StartWriterProgram(caller.printer().name(), options[1], rounds);
        REQUIRE(program);
        const HANDLE startedOrEnded[] = {started.get(), program.get()};
        REQUIRE(WaitForMultipleObjects(2, startedOrEnded, FALSE, 60'000) == WAIT_OBJECT_0);
        WriteOption(caller, options[0], rounds, here);
        REQUIRE(WaitForSingleObject(program.get(), 10 * 60 * 1000) == WAIT_OBJECT_0);
        DWORD other = 0;
        REQUIRE(GetExitCodeProcess(program.get(), &other));

        // The other program reads back each value that it wrote, and only those.
        const int otherWritten = static_cast<int>(other / kCountsBase);
        const int calls = threads[0].calls + threads[1].calls + here.calls + rounds + otherWritten;
        const int written = threads[0].written + threads[1].written + here.written + otherWritten;
        const int lost = threads[0].lost + threads[1].lost + here.lost + static_cast<int>(other % kCountsBase);
        MESSAGE(printer, ": ", calls, " calls, ", written, " values written, ", lost, " changes lost");
        CHECK(threads[0].written > 0);
        CHECK(threads[1].written > 0);
        CHECK(otherWritten > 0);
        CHECK(lost == 0);
        REQUIRE_MESSAGE(crashes.events().empty(), crashes.Describe());
    }
}

TEST_CASE("every export that takes a printer name reads one without an end inside its guard") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        GuardedExports exports(model);
        const TestPrinter& installed = exports.printer();
        auto& traced = installed.Export<SettingsCommand>("VelmoDeviceMode");
        auto& wide = installed.Export<SettingsCommand>("VelmoDeviceModeW");
        auto& ansi = installed.Export<decltype(VelmoDeviceModeA)>("VelmoDeviceModeA");
        auto& open = installed.Export<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit");
        auto& convert = installed.Export<decltype(DrvConvertDevMode)>("DrvConvertDevMode");
        auto& capabilities = installed.Export<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities");
        auto& sheets = installed.Export<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets");
        auto& printerEvent = installed.Export<decltype(DrvPrinterEvent)>("DrvPrinterEvent");
        auto& upgrade = installed.Export<decltype(DrvUpgradePrinter)>("DrvUpgradePrinter");
        auto& setUp = installed.Export<decltype(SetupCustomizedDriver)>("SetupCustomizedDriver");
        auto& setUpFrom = installed.Export<decltype(SetupCustomizedDriverEx)>("SetupCustomizedDriverEx");
        auto& pinPoint = installed.Export<decltype(NTPinPointUIOpen)>("NTPinPointUIOpen");
        std::mt19937 random(test::FirstSeed(31));
        const std::wstring name = installed.name();
        int calls = 0;
        for (int round = 0, rounds = test::FuzzRounds(4, 200); round < rounds; ++round) {
            CAPTURE(round);
            // The printer's own name, or a part of it, or more, up to the page that may not be read.
            const size_t length = 1 + random() % (name.size() + 8);
            std::wstring text = name.substr(0, std::min(length, name.size()));
            text.resize(length, L'V');
            const GuardedBytes wideName(std::as_bytes(std::span(text)));
            const std::string narrowText = WideToAnsi(text);
            const GuardedBytes ansiName(std::as_bytes(std::span(narrowText)));
            auto* unended = reinterpret_cast<wchar_t*>(wideName.bytes().data());
            auto* unendedAnsi = reinterpret_cast<const char*>(ansiName.bytes().data());

            SettingsBuffer settings = exports.defaults();
            uint32_t value = 0;
            CHECK(traced(nullptr, unended, nullptr, 2, kSdkVersion, settings.get(), &value) == 1);
            CHECK(wide(nullptr, unended, nullptr, 2, kSdkVersion, settings.get(), &value) == 1);
            Bytes narrow = NarrowedRecord(settings.bytes());
            CHECK(ansi(nullptr, unendedAnsi, nullptr, 2, kSdkVersion, reinterpret_cast<DEVMODEA*>(narrow.data()),
                       &value) == 1);
            CHECK(open(unended, settings.get()) == nullptr);
            SettingsBuffer output(settings.bytes().size());
            auto needed = static_cast<LONG>(output.bytes().size());
            static_cast<void>(convert(unended, settings.get(), output.get(), &needed, CDM_CONVERT));
            static_cast<void>(capabilities(installed.handle(), unended, DC_PAPERS, nullptr, settings.get()));
            DOCUMENTPROPERTYHEADER header{.cbSize = sizeof(header),
                                          .hPrinter = installed.handle(),
                                          .pszPrinterName = unended,
                                          .pdmIn = settings.get(),
                                          .pdmOut = output.get(),
                                          .cbOut = static_cast<DWORD>(output.bytes().size()),
                                          .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
            static_cast<void>(sheets(nullptr, reinterpret_cast<LPARAM>(&header)));
            // The printer is never found, so none of these sets it up, upgrades it or opens a window.
            CHECK_FALSE(printerEvent(unended, PRINTER_EVENT_INITIALIZE, 0, 0));
            DRIVER_UPGRADE_INFO_1 upgradeInfo{.pPrinterName = unended};
            CHECK_FALSE(upgrade(1, reinterpret_cast<BYTE*>(&upgradeInfo)));
            CHECK(setUp(unended) != ERROR_SUCCESS);
            const CustomizeSetupRequest request{
                .size = sizeof(CustomizeSetupRequest), .printerName = unended, .source = unended};
            CHECK(setUpFrom(&request) != ERROR_SUCCESS);
            PinPointRequest pinPointRequest{.printerName = unended, .settings = settings.get(), .mode = 1};
            CHECK(pinPoint(&pinPointRequest) == 0);
            calls += 12;
        }
        MESSAGE(printer, ": ", calls, " calls with names without an end");
    }
}

TEST_CASE("one binding used by several threads at once answers each call or refuses it, and never faults") {
    constexpr DWORD kCollate = 0x10041;
    constexpr DWORD kCopies = 0x100414;
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        const HostileCaller caller(model);
        const EventLogSpy crashes(caller.module());
        Binding* binding = caller.Open(caller.defaults().get());
        REQUIRE(binding != nullptr);
        std::atomic<int> calls = 0;
        std::atomic<int> answered = 0;
        std::atomic<int> refused = 0;
        std::atomic<int> wrong = 0;
        const int rounds = test::FuzzRounds(50, 1'500);
        test::RunOnThreads(4, [&](size_t thread) {
            std::mt19937 random(static_cast<uint32_t>(41 + thread));
            SettingsBuffer settings = caller.defaults();
            for (int call = 0; call < rounds; ++call) {
                const bool copies = random() % 2 == 0;
                const uint32_t wanted = copies ? 1 + random() % 9 : random() % 2;
                uint32_t value = wanted;
                const DWORD function = copies ? kCopies : kCollate;
                const auto counted = [&](DWORD answer) {
                    ++calls;
                    if (answer == 1 && GetLastError() == ERROR_BUSY) {
                        ++refused;
                        return false;
                    }
                    // A value that the settings do not allow now is refused as it is without other threads.
                    if (answer != 0 && answer != 2 && answer != 3) ++wrong;
                    return answer == 0;
                };
                if (!counted(caller.Command(SdkMode::SetValue, function, settings.get(), &value, &binding))) continue;
                value = 0xEEEE;
                if (!counted(caller.Command(SdkMode::GetValue, function, settings.get(), &value, &binding))) continue;
                (value == wanted ? answered : wrong) += 1;
            }
        });
        caller.Close(binding);
        MESSAGE(printer, ": ", calls.load(), " calls on one binding from 4 threads, ", answered.load(), " read back, ",
                refused.load(), " refused while it was in use, ", wrong.load(), " wrong");
        CHECK(wrong == 0);
        CHECK(answered > 0);
        REQUIRE_MESSAGE(crashes.events().empty(), crashes.Describe());
    }
}

TEST_CASE("one print-ticket provider used by several threads at once answers each as it answers one thread alone") {
    constexpr size_t kThreads = 4;
    const TestProvider provider;
    const TestPrinter other(DeviceModel::Mono);
    const UniqueModule module(LoadLibraryAt(provider.printer().interfaceModuleFile()));
    const EventLogSpy crashes(module.get());
    const SettingsBuffer defaults = GetDefaultSettings(provider.printer());
    std::atomic<int> calls = 0;
    std::atomic<int> failed = 0;
    std::atomic<int> wrong = 0;
    const int rounds = test::FuzzRounds(12, 200);
    test::RunOnThreads(kThreads, [&](size_t thread) {
        const ComApartment apartment;
        // Each thread asks for its own number of copies, so that an answer made from another thread's call shows.
        const auto copies = static_cast<int>(2 + thread);
        // Each thread's ticket is of another size: unknown features of the driver's own beside its copies.
        std::wstring elements = ParameterXml(L"k:JobCopiesAllDocuments", std::to_wstring(copies));
        for (size_t feature = 0; feature < thread * 300; ++feature) {
            elements += FeatureXml(L"p:Unknown" + std::to_wstring(feature), L"p:Option");
        }
        const XmlDocument ticket = MakeTicket(elements);
        const auto counted = [&](HRESULT answer) {
            ++calls;
            if (answer != S_OK) ++failed;
            return answer == S_OK;
        };
        for (int round = 0; round < rounds; ++round) {
            if (thread == 0 && round % 3 == 0) {
                // The host binds again, with its own printer or another's: the context built first stays.
                INT* versions = nullptr;
                INT count = 0;
                const HANDLE printer = round % 2 == 0 ? provider.printer().handle() : other.handle();
                if (counted(provider->GetSupportedVersions(printer, &versions, &count))) CoTaskMemFree(versions);
                DWORD options = 1, flags = 0;
                INT namespaceCount = 0;
                BSTR* namespaces = nullptr;
                if (counted(provider->BindPrinter(printer, 1, &options, &flags, &namespaceCount, &namespaces))) {
                    for (INT each = 0; each < namespaceCount; ++each) SysFreeString(namespaces[each]);
                    CoTaskMemFree(namespaces);
                }
            }
            SettingsBuffer input = defaults;
            ULONG size = 0;
            DEVMODEW* output = nullptr;
            if (!counted(provider->ConvertPrintTicketToDevMode(ticket.get(), static_cast<ULONG>(input.bytes().size()),
                                                               input.get(), &size, &output))) {
                continue;
            }
            SettingsBuffer settings(*output);
            CoTaskMemFree(output);
            if (settings->dmCopies != copies) ++wrong;
            const XmlDocument written = MakeTicket(elements);
            if (!counted(provider->ConvertDevModeToPrintTicket(size, settings.get(), written.get()))) continue;
            if (Ticket(*written).Find(L"JobCopiesAllDocuments").value().integer() != copies) ++wrong;
            const XmlDocument validated = MakeTicket(elements);
            const HRESULT validation = provider->ValidatePrintTicket(validated.get());
            counted(validation == kTicketConflictResolved ? S_OK : validation);
            if (Ticket(*validated).Find(L"JobCopiesAllDocuments").value().integer() != copies) ++wrong;
            XmlDocument capabilities;
            counted(provider->GetPrintCapabilities(round % 2 == 0 ? ticket.get() : nullptr, capabilities.put()));
        }
    });
    MESSAGE(calls.load(), " calls on one provider from ", kThreads, " threads, ", failed.load(), " failed, ",
            wrong.load(), " with another thread's settings");
    CHECK(failed == 0);
    CHECK(wrong == 0);
    REQUIRE_MESSAGE(crashes.events().empty(), crashes.Describe());
}

TEST_CASE(
    "a print-ticket provider let go by its maker while several threads at once still hold it answers them to the end") {
    const TestPrinter printer;
    const SettingsBuffer defaults = GetDefaultSettings(printer);
    IPrintTicketProvider* provider = nullptr;
    REQUIRE(GetProviderFactory(printer)->CreateInstance(nullptr, __uuidof(IPrintTicketProvider),
                                                        reinterpret_cast<void**>(&provider)) == S_OK);
    INT* versions = nullptr;
    INT count = 0;
    REQUIRE(provider->GetSupportedVersions(printer.handle(), &versions, &count) == S_OK);
    CoTaskMemFree(versions);
    constexpr size_t kThreads = 4;
    // Each thread that is handed the provider holds a reference of its own, as COM asks.
    for (size_t thread = 1; thread < kThreads; ++thread) provider->AddRef();
    std::atomic<int> failed = 0;
    // Whichever reference goes last, the provider goes once.
    std::atomic<int> deleted = 0;
    test::RunOnThreads(kThreads, [&](size_t thread) {
        const ComApartment apartment;
        if (thread == 0) {
            Sleep(20);
            if (provider->Release() == 0) ++deleted;  // the maker's reference
            return;
        }
        const XmlDocument ticket = MakeTicket();
        for (int round = 0; round < 40; ++round) {
            SettingsBuffer input = defaults;
            ULONG size = 0;
            DEVMODEW* output = nullptr;
            if (provider->ConvertPrintTicketToDevMode(ticket.get(), static_cast<ULONG>(input.bytes().size()),
                                                      input.get(), &size, &output) != S_OK) {
                ++failed;
                continue;
            }
            CoTaskMemFree(output);
        }
        if (provider->Release() == 0) ++deleted;
    });
    CHECK(failed == 0);
    CHECK(deleted == 1);
}

TEST_CASE("a print-ticket provider released on another thread leaves that thread's apartment as it was") {
    const TestPrinter printer;
    IPrintTicketProvider* provider = nullptr;
    test::RunOnThreads(1, [&](size_t) {
        // A thread of the host that has not joined an apartment makes it; the provider joins one there.
        CHECK(GetProviderFactory(printer)->CreateInstance(nullptr, __uuidof(IPrintTicketProvider),
                                                          reinterpret_cast<void**>(&provider)) == S_OK);
    });
    REQUIRE(provider != nullptr);
    HRESULT again = E_FAIL;
    test::RunOnThreads(1, [&](size_t) {
        CHECK(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED) == S_OK);
        provider->Release();
        // Still in its own apartment, as it was before the provider went.
        again = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        CoUninitialize();
        if (again == S_FALSE) CoUninitialize();
    });
    CHECK(again == S_FALSE);
}

TEST_CASE("8-bit texts of exactly the announced size are read no further, and answered as the wide form answers") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        GuardedExports exports(model);
        auto& wide = exports.printer().Export<SettingsCommand>("VelmoDeviceModeW");
        auto& ansi = exports.printer().Export<decltype(VelmoDeviceModeA)>("VelmoDeviceModeA");
        const std::wstring name = exports.printer().name();
        const std::string ansiName = WideToAnsi(name);
        std::mt19937 random(test::FirstSeed(51));
        int calls = 0;
        for (int round = 0, rounds = test::FuzzRounds(10, 1'000); round < rounds; ++round) {
            const DWORD function = round % 2 == 0 ? 0x1007D : 0x10067;
            SettingsBuffer settings = exports.defaults();
            uint32_t size = 0;
            REQUIRE(wide(nullptr, name.c_str(), nullptr, 0, function, settings.get(), &size) == 0);
            // Letters, now and then ended early; the wide form gets the same text.
            std::string text(size, 'A');
            for (char& letter : text) letter = static_cast<char>('A' + random() % 26);
            if (random() % 3 == 0) text[random() % size] = '\0';
            std::wstring widened = AnsiToWide(text);
            widened.resize(size, L'\0');
            const GuardedBytes wideText(std::as_bytes(std::span(widened)).first(size));
            const GuardedBytes ansiText(std::as_bytes(std::span(text)));
            Bytes narrow = NarrowedRecord(settings.bytes());
            SettingsBuffer wideSettings = settings;
            const DWORD wideAnswer =
                wide(nullptr, name.c_str(), nullptr, 3, function, wideSettings.get(), wideText.bytes().data());
            const DWORD ansiAnswer = ansi(nullptr, ansiName.c_str(), nullptr, 3, function,
                                          reinterpret_cast<DEVMODEA*>(narrow.data()), ansiText.bytes().data());
            CAPTURE(text);
            CHECK(ansiAnswer == wideAnswer);
            calls += 3;
        }
        MESSAGE(printer, ": ", calls, " calls with texts of the announced size");
    }
}

TEST_CASE("a device option given a value other than 0 or 1 refuses it and keeps the stored one") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        const HostileCaller caller(model);
        std::mt19937 random(test::FirstSeed(61));
        SettingsBuffer settings = caller.defaults();
        int calls = 0;
        for (int round = 0, rounds = test::FuzzRounds(10, 500); round < rounds; ++round) {
            const DWORD function = round % 2 == 0 ? kPrintProcessorOption : kBoxNumberOption;
            uint32_t before = 7;
            REQUIRE(caller.Command(SdkMode::GetValue, function, settings.get(), &before) == 0);
            uint32_t value = 2 + random() % 0xFFFF'FFFE;
            if (round % 5 == 0) value = 0xFFFF'FFFF;
            CAPTURE(value);
            CHECK(caller.Command(SdkMode::SetValue, function, settings.get(), &value) == 2);
            uint32_t after = 7;
            CHECK(caller.Command(SdkMode::GetValue, function, settings.get(), &after) == 0);
            CHECK(after == before);
            calls += 3;
        }
        MESSAGE(printer, ": ", calls, " calls with refused values");
    }
}

TEST_CASE("documents that are not print tickets are refused, and leave the provider's settings as they were") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        const TestProvider provider(model);
        SettingsBuffer settings = GetDefaultSettings(provider.printer());
        const SettingsBuffer before = provider.ToSettings(MakeTicket());
        const std::wstring framework(UriOf(Namespace::Framework));
        const std::wstring shapes[] = {L"",
                                       L"<",
                                       L"<html/>",
                                       L"<PrintTicket/>",
                                       L"<f:PrintCapabilities xmlns:f='" + framework + L"'/>",
                                       L"<f:Feature xmlns:f='" + framework + L"'/>"};
        std::mt19937 random(test::FirstSeed(71));
        int calls = 0;
        for (int round = 0, rounds = test::FuzzRounds(12, 600); round < rounds; ++round) {
            std::wstring xml = shapes[round % std::size(shapes)];
            // And text of any kind.
            if (round % 4 == 3) {
                xml.resize(random() % 64);
                for (wchar_t& each : xml) each = static_cast<wchar_t>(1 + random() % 0x7E);
            }
            const XmlDocument document = CreateXmlDocument();
            REQUIRE(document);
            static_cast<void>(LoadXml(*document, xml));
            CAPTURE(WideToAnsi(xml));
            CHECK(provider->ValidatePrintTicket(document.get()) == kNotATicket);
            ULONG size = 0;
            DEVMODEW* output = nullptr;
            CHECK(provider->ConvertPrintTicketToDevMode(document.get(), static_cast<ULONG>(settings.bytes().size()),
                                                        settings.get(), &size, &output) == kNotATicket);
            CHECK(output == nullptr);
            calls += 2;
        }
        CHECK(provider.ToSettings(MakeTicket()).bytes() == before.bytes());
        MESSAGE(printer, ": ", calls, " calls with documents that are not tickets");
    }
}

TEST_CASE("a batch whose output lies beyond its buffer is refused, and writes nothing") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const std::string printer = model == DeviceModel::Colour ? "colour" : "mono";
        CAPTURE(printer);
        const HostileCaller caller(model);
        const EventLogSpy crashes(caller.module());
        std::mt19937 random(test::FirstSeed(81));
        SettingsBuffer settings = caller.defaults();
        int calls = 0;
        for (int round = 0, rounds = test::FuzzRounds(20, 2'000); round < rounds; ++round) {
            // A list of up to four functions and its zero, in a buffer that ends there, and an offset beyond it.
            const size_t functions = random() % 5;
            Bytes batch((2 + functions) * sizeof(uint32_t));
            for (size_t at = 0; at < functions; ++at) {
                StoreAt<uint32_t>(batch, (1 + at) * sizeof(uint32_t), kSdkVersion + random() % 0x240);
            }
            const uint32_t listEnd = static_cast<uint32_t>(batch.size());
            const uint32_t offsets[] = {0xFFFF'FFFC, listEnd + 4, listEnd + 1 + random() % 0x1'0000,
                                        static_cast<uint32_t>(random()) | 0x8000'0000U};
            StoreAt<uint32_t>(batch, 0, offsets[random() % std::size(offsets)]);
            const GuardedBytes buffer(batch);
            const SdkMode modes[] = {SdkMode::ValueType, SdkMode::OptionCount, SdkMode::GetValue, SdkMode::OptionList};
            const SdkMode mode = modes[random() % std::size(modes)];
            CAPTURE(LoadAt<uint32_t>(batch).value_or(0));
            CHECK(caller.Command(mode, kBatchQuery, settings.get(), buffer.bytes().data()) == 2);
            CHECK(std::ranges::equal(buffer.bytes(), batch));
            ++calls;
        }
        MESSAGE(printer, ": ", calls, " batches with offsets beyond their buffers");
        REQUIRE_MESSAGE(crashes.events().empty(), crashes.Describe());
    }
}

}  // namespace
}  // namespace velmo
