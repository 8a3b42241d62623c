// A program that hands the driver whatever it likes: settings records mutated within their sizes and beyond them,
// and every settings command with a buffer of exactly the size that it announced.

#include <doctest/doctest.h>

#include <algorithm>
#include <random>
#include <string>

#include "base/PrinterInterface.h"
#include "core/record/SerializedRecord.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "settings/commands/SdkCommand.h"
#include "support/EventLogSpy.h"
#include "support/FuzzRounds.h"
#include "support/Mutation.h"
#include "support/ProcessUsage.h"
#include "support/TestPrinter.h"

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
                // A batch's buffer says its own size: each function is asked for alone in one, as below.
                if (function == kBatchQuery) continue;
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
                    {SdkMode::IdsWithStates, count * size},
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

}  // namespace
}  // namespace velmo
