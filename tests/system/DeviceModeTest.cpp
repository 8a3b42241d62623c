// Settings commands as other programs send them, through the device-mode interface.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <functional>
#include <tuple>

#include "base/PrinterInterface.h"
#include "base/PseudoPrinterHandle.h"
#include "base/Registry.h"
#include "base/ScopeExit.h"
#include "core/record/SerializedRecord.h"
#include "device/PdlRegistry.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "host/WindowDriver.h"
#include "ids/MainPages.h"
#include "settings/commands/CommandTable.h"
#include "settings/commands/topics/InsertSheetValues.h"
#include "settings/watermarks/PCWaterMark.h"
#include "support/EventLogSpy.h"
#include "support/Mutation.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "support/Threads.h"
#include "support/TimeLimit.h"

namespace velmo {
namespace {

using Binding = DeviceModeBinding;
using WideCall = decltype(VelmoDeviceModeW);
using AnsiCall = decltype(VelmoDeviceModeA);
using InitCall = decltype(VelmoDeviceModeInit);
using TermCall = decltype(VelmoDeviceModeTerm);

constexpr DWORD kQuerySize = 0, kCount = 1, kGet = 2, kSet = 3, kList = 4;
constexpr DWORD kSdkVersion = 0x10000, kModelName = 0x1000D, kCollate = 0x10041, kBatchQuery = 0x10051;

class DeviceModeInterface {
public:
    DeviceModeInterface()
        : wide_(printer.Export<WideCall>("VelmoDeviceModeW")),
          traced_(printer.Export<WideCall>("VelmoDeviceMode")),
          ansi_(printer.Export<AnsiCall>("VelmoDeviceModeA")),
          init_(printer.Export<InitCall>("VelmoDeviceModeInit")),
          term_(printer.Export<TermCall>("VelmoDeviceModeTerm")) {}

    DWORD Run(DWORD mode, DWORD function, SettingsBuffer& settings, void* buffer, Binding** binding = nullptr) const {
        return wide_(nullptr, name.c_str(), binding, mode, function, settings.get(), buffer);
    }

    DWORD RunAnsi(DWORD mode, DWORD function, Bytes& settings, void* buffer, Binding** binding = nullptr) const {
        return ansi_(nullptr, ansiName.c_str(), binding, mode, function, reinterpret_cast<DEVMODEA*>(settings.data()),
                     buffer);
    }

    /// The caller's record in 8-bit text: the names left empty, the private part moved up behind DEVMODEA.
    Bytes AnsiRecord() const { return AnsiRecord(defaults); }
    static Bytes AnsiRecord(const SettingsBuffer& record) {
        const Bytes& wide = record.bytes();
        Bytes ansi(sizeof(DEVMODEA) + record->dmDriverExtra);
        auto& fields = *reinterpret_cast<DEVMODEA*>(ansi.data());
        std::memcpy(&fields.dmSpecVersion, &record->dmSpecVersion, offsetof(DEVMODEW, dmFormName) - 64);
        std::memcpy(&fields.dmLogPixels, &record->dmLogPixels, sizeof(DEVMODEA) - offsetof(DEVMODEA, dmLogPixels));
        fields.dmSize = sizeof(DEVMODEA);
        std::copy(wide.begin() + record->dmSize, wide.end(), ansi.begin() + sizeof(DEVMODEA));
        return ansi;
    }

    Binding* Open() const { return init_(name.c_str(), defaults.get()); }
    DWORD Close(Binding* binding) const { return term_(binding); }
    WideCall& traced() const { return traced_; }

    TestPrinter printer{DeviceModel::Colour};
    std::wstring name = printer.name();
    std::string ansiName = WideToAnsi(name);
    SettingsBuffer defaults = GetDefaultSettings(printer);

protected:
    WideCall& wide_;
    WideCall& traced_;
    AnsiCall& ansi_;
    InitCall& init_;
    TermCall& term_;
};

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "a record that is not the driver's own, or too short to take the answer, is refused") {
    SettingsBuffer foreign = defaults;
    foreign.bytes()[221] = std::byte{'X'};
    SettingsBuffer short320 = defaults;
    short320->dmDriverExtra = 100;
    // Long enough to be recognised, too short for the settings that a change writes back.
    SettingsBuffer cut = defaults;
    cut->dmDriverExtra = 400;
    const Bytes cutBefore = cut.bytes();

    DWORD value = 1;
    CHECK(wide_(nullptr, name.c_str(), nullptr, kGet, kSdkVersion, nullptr, &value) == 6);
    CHECK(Run(kGet, kSdkVersion, foreign, &value) == 6);
    CHECK(Run(kGet, kSdkVersion, short320, &value) == 6);
    CHECK(Run(kGet, kSdkVersion, cut, &value) == 0);
    CHECK(value == 0x50000);
    value = 0;
    CHECK(Run(kSet, kCollate, cut, &value) == 6);
    CHECK(cut.bytes() == cutBefore);

    Bytes ansi;
    CHECK(RunAnsi(kGet, kSdkVersion, ansi, &value) == 1);

    // The add-ins' own function, on a printer that has none.
    SettingsBuffer settings = defaults;
    CHECK(Run(kSet, 0x1997A0, settings, &value) == 1);
    CHECK(settings.bytes() == defaults.bytes());
}

TEST_CASE_FIXTURE(DeviceModeInterface, "a value set through the interface comes back in the caller's record") {
    SettingsBuffer settings = defaults;
    for (const DWORD collate : {0U, 1U, 0U}) {
        CAPTURE(collate);
        DWORD value = collate;
        REQUIRE(Run(kSet, kCollate, settings, &value) == 0);
        value = 7;
        CHECK(Run(kGet, kCollate, settings, &value) == 0);
        CHECK(value == collate);
    }
    CHECK(settings.bytes() != defaults.bytes());
    CHECK(settings->dmSize + settings->dmDriverExtra == defaults.bytes().size());
}

/// The bytes of a value as a program gives it.
template <class Value>
Bytes ValueBytes(const Value& value) {
    Bytes bytes(sizeof(value));
    std::memcpy(bytes.data(), &value, sizeof(value));
    return bytes;
}

/// A text of `size` bytes, as the wide text `text` and nothing after it.
Bytes WideField(std::wstring_view text, size_t size) {
    Bytes bytes(size);
    std::memcpy(bytes.data(), text.data(), text.size() * sizeof(wchar_t));
    return bytes;
}

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "a value set by command lives in the caller's record, a refused one leaves it as it was, and the "
                  "defaults come back") {
    Bytes documentName = WideField(L"Quarterly", 516);
    StoreAt(documentName, 512, uint32_t{1});
    Bytes documentNameRefused = documentName;
    StoreAt(documentNameRefused, 512, uint32_t{2});
    // A watermark of the caller's: name, text, font, size, angle, offsets, bold italic, red, framed round, first page.
    Bytes watermark = WideField(L"Mine", 220);
    CopyBytes(MutableByteView(watermark).subspan(64), std::as_bytes(std::span(L"DRAFT", 5)));
    CopyBytes(MutableByteView(watermark).subspan(128), std::as_bytes(std::span(L"Arial", 5)));
    StoreAt(watermark, 192, uint32_t{100});
    StoreAt(watermark, 196, int32_t{30});
    StoreAt(watermark, 200, int32_t{-10});
    StoreAt(watermark, 204, int32_t{20});
    for (const auto& [at, word] : {std::pair{208, 3}, {210, 4}, {212, 1}, {214, 1}, {216, 1}}) {
        StoreAt(watermark, at, static_cast<uint16_t>(word));
    }
    Bytes watermarkRefused = watermark;
    StoreAt(watermarkRefused, 64, uint16_t{0});  // no text
    // A watermark is chosen while watermarks are switched on.
    SettingsBuffer stamped = defaults;
    DWORD on = 1;
    REQUIRE(Run(kSet, 0x10066, stamped, &on) == 0);
    const auto core = MakeTestContext(printer, kPlainRequest);
    auto& convert = printer.Export<decltype(DrvConvertDevMode)>("DrvConvertDevMode");
    const struct {
        DWORD function;
        Bytes value;
        Bytes refused;
        const SettingsBuffer* initial = nullptr;  // the defaults when none
    } cases[] = {
        {0x10063, ValueBytes(1U), ValueBytes(2U)},  // the program's first switch
        {0x100E1, ValueBytes(1U), ValueBytes(2U)},  // its second
        {0x100E3, ValueBytes(2U), ValueBytes(3U)},  // its three-way switch
        {0x100C9, ValueBytes(4U), ValueBytes(7U)},  // its own layout
        {0x10113, ValueBytes(1U), ValueBytes(2U)},  // a booklet it lays out itself
        {0x10047, ValueBytes(1U), ValueBytes(2U)},  // despooling
        {0x1001F, ValueBytes(1U), ValueBytes(2U)},  // metafile spooling
        {0x100E2, WideField(std::wstring(31, L'j'), 64), WideField(std::wstring(32, L'j'), 64)},
        {0x10226, documentName, documentNameRefused},
        {0x1000A, watermark, watermarkRefused, &stamped},
    };
    for (const auto& row : cases) {
        CAPTURE(row.function);
        SettingsBuffer settings = row.initial ? *row.initial : defaults;
        DWORD size = 0;
        REQUIRE(Run(kQuerySize, row.function, settings, &size) == 0);
        REQUIRE(size == row.value.size());
        Bytes value = row.value;
        REQUIRE(Run(kSet, row.function, settings, value.data()) == 0);
        CHECK(settings.bytes() != defaults.bytes());

        // Another call, with a context of its own, finds the value in the record.
        Bytes told(row.value.size());
        REQUIRE(Run(kGet, row.function, settings, told.data()) == 0);
        CHECK(told == row.value);

        const SettingsBuffer before = settings;
        value = row.refused;
        CHECK(Run(kSet, row.function, settings, value.data()) != 0);
        CHECK(settings.bytes() == before.bytes());
        REQUIRE(Run(kGet, row.function, settings, told.data()) == 0);
        CHECK(told == row.value);

        // The spooler's conversion hands the record on as it is, and the application's merge keeps the value.
        SettingsBuffer converted(settings.bytes().size());
        auto room = static_cast<LONG>(converted.bytes().size());
        REQUIRE(convert(name.data(), settings.get(), converted.get(), &room, CDM_CONVERT));
        CHECK(converted.bytes() == settings.bytes());
        SettingsBuffer merged = MergeSettings(printer, settings);
        std::ranges::fill(told, std::byte{0});
        REQUIRE(Run(kGet, row.function, merged, told.data()) == 0);
        CHECK(told == row.value);

        // The same through the 8-bit form, whose record a refused value leaves as it was too.
        Bytes ansi = AnsiRecord(row.initial ? *row.initial : defaults);
        value = row.value;
        REQUIRE(RunAnsi(kSet, row.function, ansi, value.data()) == 0);
        const Bytes ansiBefore = ansi;
        value = row.refused;
        CHECK(RunAnsi(kSet, row.function, ansi, value.data()) != 0);
        CHECK(ansi == ansiBefore);
        std::ranges::fill(told, std::byte{0});
        REQUIRE(RunAnsi(kGet, row.function, ansi, told.data()) == 0);
        CHECK(told == row.value);

        // The whole record's default gives the caller the default record back, which follows the device's sort
        // default again as no record that a call of the caller's has seen does.
        CHECK(Run(6, 0x10001, settings, nullptr) == 0);
        Bytes initial(row.value.size());
        std::ranges::fill(told, std::byte{0});
        REQUIRE(Run(kGet, row.function, settings, told.data()) == 0);
        REQUIRE(Run(kGet, row.function, defaults, initial.data()) == 0);
        CHECK(told == initial);
        auto reset = LoadSerializedRecord(core->core(), settings.bytes());
        auto handedOut = LoadSerializedRecord(core->core(), defaults.bytes());
        REQUIRE(reset);
        REQUIRE(handedOut);
        Flags<FinisherFlag>& finisher = reset->pdl.finishing.finisher;
        CHECK(finisher.has(FinisherFlag::FollowsSortDefault));
        CHECK_FALSE(handedOut->pdl.finishing.finisher.has(FinisherFlag::FollowsSortDefault));
        finisher.Clear(FinisherFlag::FollowsSortDefault);
        CHECK(std::ranges::equal(BytesOf(*reset), BytesOf(*handedOut)));
    }
}

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "a set to the value held hands back the record as the driver takes it, bounded to the finisher") {
    // The defaults ask for sets of 25 stitched and 5 folded sheets, which a record from a program is bounded to: this
    // finisher takes 20 and 3.
    SettingsBuffer settings = defaults;
    DWORD collate = 9;
    REQUIRE(Run(kGet, kCollate, settings, &collate) == 0);
    REQUIRE(Run(kSet, kCollate, settings, &collate) == 0);
    std::vector<std::tuple<size_t, int, int>> changed;
    for (size_t offset = 0; offset < defaults.bytes().size(); ++offset) {
        const auto before = std::to_integer<int>(defaults.bytes()[offset]);
        const auto after = std::to_integer<int>(settings.bytes()[offset]);
        if (before != after) changed.emplace_back(offset, before, after);
    }
    CHECK(changed == std::vector<std::tuple<size_t, int, int>>{{1405, 25, 20}, {3172, 5, 3}});

    // Once bounded, the record comes back as it went.
    const SettingsBuffer bounded = settings;
    REQUIRE(Run(kSet, kCollate, settings, &collate) == 0);
    CHECK(settings.bytes() == bounded.bytes());
}

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "a binding keeps its context while the record changes only where a command applies") {
    Binding* binding = Open();
    REQUIRE(binding != nullptr);
    SettingsBuffer settings = defaults;
    DWORD value = 0;
    REQUIRE(Run(kSet, kCollate, settings, &value, &binding) == 0);
    CHECK(Run(kGet, kCollate, settings, &value, &binding) == 0);
    CHECK(value == 0U);

    // A record of another size is never taken for the saved one.
    SettingsBuffer longer = settings;
    longer.bytes().resize(longer.bytes().size() + 8);
    longer->dmDriverExtra += 8;
    value = 9;
    CHECK(Run(kGet, kCollate, longer, &value, &binding) == 0);
    CHECK(value == 0U);

    // The caller's record rules: the context that was bound to the other one is not used for it.
    DWORD unbound = 9;
    REQUIRE(Run(kGet, kCollate, defaults, &unbound) == 0);
    CHECK(unbound != 0U);
    value = 9;
    CHECK(Run(kGet, kCollate, defaults, &value, &binding) == 0);
    CHECK(value == unbound);
    CHECK(Close(binding) == 0);
}

TEST_CASE_FIXTURE(DeviceModeInterface, "the 8-bit form widens the record and narrows the answers") {
    Bytes ansi = AnsiRecord();
    Bytes model(64, std::byte{0xCC});
    REQUIRE(RunAnsi(kGet, kModelName, ansi, model.data()) == 0);
    const std::string_view text = AsChars(model);
    CHECK(text.find('\0') < 32);
    CHECK_FALSE(text.substr(0, text.find('\0')).empty());

    // A record in the older, shorter form: nothing is written behind the caller's own bytes.
    Bytes older = AnsiRecord();
    auto& fields = *reinterpret_cast<DEVMODEA*>(older.data());
    fields.dmSize = 148;
    older.erase(older.begin() + 148, older.begin() + sizeof(DEVMODEA));
    const size_t claimed = older.size();
    older.resize((claimed + 8) / 8 * 8, std::byte{0xAB});
    const test::GuardedBytes guarded(older);
    DWORD value = 0;
    auto* record = reinterpret_cast<DEVMODEA*>(guarded.bytes().data());
    const DWORD result = printer.Export<AnsiCall>("VelmoDeviceModeA")(nullptr, ansiName.c_str(), nullptr, kSet,
                                                                      kCollate, record, &value);
    CHECK((result == 0 || result == 6));
    CHECK(std::ranges::all_of(guarded.bytes().subspan(claimed), [](std::byte b) { return b == std::byte{0xAB}; }));
    CHECK(record->dmSize == 148);
}

TEST_CASE_FIXTURE(DeviceModeInterface, "a change through the 8-bit form comes back into the caller's 8-bit record") {
    constexpr DWORD kCopies = 0x100414;
    // Fields before and after the form name that the driver keeps, and one that it fits.
    SettingsBuffer input = defaults;
    input->dmOrientation = DMORIENT_LANDSCAPE;
    input->dmDitherType = DMDITHER_FINE;
    input->dmMediaType = 7;
    input->dmFields |= DM_ORIENTATION | DM_DITHERTYPE | DM_MEDIATYPE;
    // The paper by its form's name alone.
    input->dmFields = (input->dmFields & ~DM_PAPERSIZE) | DM_FORMNAME;
    input->dmPaperSize = 0;
    CopyText(input->dmFormName, L"A5");
    Bytes ansi = AnsiRecord(input);
    std::ranges::copy("A5", reinterpret_cast<DEVMODEA*>(ansi.data())->dmFormName);
    DWORD copies = 3;
    REQUIRE(RunAnsi(kSet, kCopies, ansi, &copies) == 0);
    SettingsBuffer wide = input;
    REQUIRE(Run(kSet, kCopies, wide, &copies) == 0);

    const auto& fields = *reinterpret_cast<const DEVMODEA*>(ansi.data());
    CHECK(fields.dmCopies == 3);
    CHECK(wide->dmPaperSize == DMPAPER_A5);
    CHECK(fields.dmPaperSize == DMPAPER_A5);
    CHECK(fields.dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(fields.dmDitherType == DMDITHER_FINE);
    CHECK(fields.dmMediaType == wide->dmMediaType);
    CHECK(fields.dmMediaType != 7);
    CHECK(fields.dmSize == sizeof(DEVMODEA));
    CHECK(fields.dmDriverExtra == defaults->dmDriverExtra);
    CHECK(std::string_view(reinterpret_cast<const char*>(fields.dmDeviceName)) ==
          WideToAnsi(FieldText(wide->dmDeviceName)));
    CHECK(std::string_view(reinterpret_cast<const char*>(fields.dmFormName)) ==
          WideToAnsi(FieldText(wide->dmFormName)));
    CHECK(std::ranges::equal(ByteView(ansi).subspan(sizeof(DEVMODEA)), ByteView(wide.bytes()).subspan(wide->dmSize)));
}

TEST_CASE_FIXTURE(DeviceModeInterface, "an 8-bit record is taken only when its public part holds its own sizes") {
    constexpr DWORD kCopies = 0x100414;
    const ByteView privatePart = ByteView(defaults.bytes()).subspan(defaults->dmSize);
    // From 40 bytes on the public part holds its sizes, and the record is taken.
    for (const WORD size : {WORD{1}, WORD{2}, WORD{20}, WORD{39}, WORD{40}}) {
        CAPTURE(size);
        const DWORD expected = size < 40 ? 6 : 0;
        // The private part follows the public part, wherever that ends; then come the sizes in their fields.
        Bytes ansi(size + privatePart.size());
        CopyBytes(MutableByteView(ansi).subspan(size), privatePart);
        StoreAt<WORD>(ansi, offsetof(DEVMODEA, dmSize), size);
        StoreAt<WORD>(ansi, offsetof(DEVMODEA, dmDriverExtra), static_cast<WORD>(privatePart.size()));
        // A few guard bytes keep the record aligned; what is written past its end changes them.
        const test::GuardedBytes guarded(ansi, (4 - ansi.size() % 4) % 4);
        DWORD copies = 3;
        CHECK(ansi_(nullptr, ansiName.c_str(), nullptr, kSet, kCopies,
                    reinterpret_cast<DEVMODEA*>(guarded.bytes().data()), &copies) == expected);
        if (expected == 6) CHECK(std::ranges::equal(guarded.bytes(), ansi));
        CHECK(LoadAt<WORD>(guarded.bytes(), offsetof(DEVMODEA, dmSize)) == size);
        CHECK(guarded.guardIntact());
    }
}

TEST_CASE_FIXTURE(DeviceModeInterface, "the 8-bit list of watermarks holds as many entries as the count says") {
    constexpr DWORD kWatermarks = 0x10067;
    {
        const auto context = MakeTestContext(printer);
        PCWaterMark& list = *context->userData().watermarks();
        std::vector edited(list.entries().begin(), list.entries().end());
        for (size_t n = 0; n < PCWaterMark::kMaxUserWatermarks; ++n) {
            WatermarkPreset added = edited.back();
            added.id = *PCWaterMark::FindFreeId(edited);
            added.kind = WatermarkKind::UserDefined;
            SetFieldText(added.name, L"Mine " + std::to_wstring(n));
            edited.push_back(added);
        }
        REQUIRE(list.Replace(edited));
    }
    const ScopeExit forget([&] {
        RegistryKey::Create(HKEY_CURRENT_USER, *BuildPdlKeyPath(PdlCode::Pcl6, name, L"Watermarks"))
            .DeleteValue(L"List");
    });

    Bytes ansi = AnsiRecord();
    DWORD count = 0;
    REQUIRE(RunAnsi(kCount, kWatermarks, ansi, &count) == 0);
    REQUIRE(count > 51);
    const test::GuardedBytes listed{Bytes(size_t{count} * 128)};
    REQUIRE(RunAnsi(kList, kWatermarks, ansi, listed.bytes().data()) == 0);
    const std::string_view last = AsChars(listed.bytes().subspan((count - 1) * 128, 64));
    CHECK(last.substr(0, last.find('\0')) == "Mine 49");
}

TEST_CASE_FIXTURE(DeviceModeInterface, "a printer name without an end faults inside the export, never in the caller") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    // Each name fills its buffer, which ends right before a page that may not be read.
    const std::wstring wideName(16, L'V');
    const test::GuardedBytes wide(std::as_bytes(std::span(wideName)));
    const std::string ansiText(16, 'V');
    const test::GuardedBytes narrow(std::as_bytes(std::span(ansiText)));
    const auto* unendedWide = reinterpret_cast<const wchar_t*>(wide.bytes().data());
    const auto* unendedAnsi = reinterpret_cast<const char*>(narrow.bytes().data());

    SettingsBuffer settings = defaults;
    DWORD value = 0;
    CHECK(traced()(nullptr, unendedWide, nullptr, kGet, kSdkVersion, settings.get(), &value) == 1);
    CHECK(wide_(nullptr, unendedWide, nullptr, kGet, kSdkVersion, settings.get(), &value) == 1);
    Bytes ansi = AnsiRecord();
    CHECK(ansi_(nullptr, unendedAnsi, nullptr, kGet, kSdkVersion, reinterpret_cast<DEVMODEA*>(ansi.data()), &value) ==
          1);
    CHECK(init_(unendedWide, defaults.get()) == nullptr);
    CHECK(settings.bytes() == defaults.bytes());
    // Each was caught by the guard of its own export.
    CHECK(crashes.events().size() == 4);
}

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "an 8-bit text of exactly the announced size without an end is refused as the "
                  "wide one is, and nothing past it is read") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    for (const DWORD function : {DWORD{0x1007D}, DWORD{0x10067}}) {
        CAPTURE(function);
        SettingsBuffer settings = defaults;
        DWORD size = 0;
        REQUIRE(Run(kQuerySize, function, settings, &size) == 0);
        REQUIRE((size == 64 || size == 128));
        const Bytes letters(size, std::byte{'M'});
        const test::GuardedBytes wideText(letters);
        const DWORD wideAnswer = Run(kSet, function, settings, wideText.bytes().data());
        CHECK((wideAnswer == 2 || wideAnswer == 3));

        Bytes ansi = AnsiRecord();
        const test::GuardedBytes ansiText(letters);
        CHECK(RunAnsi(kSet, function, ansi, ansiText.bytes().data()) == wideAnswer);
    }
    CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
}

TEST_CASE_FIXTURE(DeviceModeInterface, "a binding serves one call at a time: a call that finds it in use is refused") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    Binding* binding = Open();
    REQUIRE(binding != nullptr);
    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;
    std::atomic<int> wrong = 0;
    test::RunOnThreads(4, [&](size_t thread) {
        SettingsBuffer settings = defaults;
        for (int call = 0; call < 100; ++call) {
            const DWORD collate = (call + thread) % 2;
            DWORD value = collate;
            const auto run = [&](DWORD mode) {
                const DWORD answer = Run(mode, kCollate, settings, &value, &binding);
                if (answer == 1 && GetLastError() == ERROR_BUSY) ++refused;
                return answer;
            };
            if (const DWORD set = run(kSet); set != 0) {
                if (set != 1) ++wrong;
                continue;
            }
            value = 7;
            if (const DWORD got = run(kGet); got == 0) {
                (value == collate ? answered : wrong) += 1;
            } else if (got != 1) {
                ++wrong;
            }
        }
    });
    CHECK(wrong == 0);
    CHECK(answered > 0);
    CHECK(Close(binding) == 0);
    CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
}

/// One function of one form of the interface, run in a mode on a buffer.
using Runner = std::function<DWORD(DWORD mode, void* buffer)>;

/// Runs the command on exactly `size` bytes, with a page behind them that may not be touched.
DWORD RunOnGuarded(const Runner& run, DWORD mode, size_t size) {
    const test::GuardedBytes guarded{Bytes(size)};
    return run(mode, size == 0 ? nullptr : guarded.bytes().data());
}

/// Every query, without a buffer and with one of the size that the function announces.
void RunAllQueries(const Runner& run) {
    const auto announced = [&](DWORD mode) {
        DWORD word = 0;
        return RunOnGuarded(run, mode, sizeof(word)) == 0 ? (run(mode, &word), size_t{word}) : size_t{0};
    };
    const size_t size = announced(kQuerySize);
    const size_t count = announced(kCount);
    const std::pair<DWORD, size_t> queries[] = {
        {kGet, size}, {kList, count * size}, {7, count * 8}, {10, announced(9)}, {5, 0}, {11, 0},
    };
    for (const auto& [mode, bytes] : queries) {
        CAPTURE(mode);
        RunOnGuarded(run, mode, 0);
        if (size != 0) RunOnGuarded(run, mode, bytes);
    }
}

// Some six hundred functions, each asked every way: slow under Wine, and slower beside other tests, so each function
// has the time limit of its own.
TEST_CASE_FIXTURE(DeviceModeInterface, "every query stays inside the announced size and changes nothing") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    Binding* binding = Open();
    REQUIRE(binding != nullptr);
    const Bytes ansiDefaults = AnsiRecord();
    for (DWORD function = 0x10000; function <= 0x10240; ++function) {
        if (function == kBatchQuery) continue;  // its buffer has a size of its own
        CAPTURE(function);
        for (Binding** bound : {&binding, static_cast<Binding**>(nullptr)}) {
            // Each call without a binding opens the printer anew, so those are only a sample.
            if (bound == nullptr && function % 16 != 0) continue;
            CAPTURE(bound != nullptr);
            SettingsBuffer settings = defaults;
            RunAllQueries([&](DWORD mode, void* buffer) { return Run(mode, function, settings, buffer, bound); });
            CHECK(settings.bytes() == defaults.bytes());

            Bytes ansi = ansiDefaults;
            RunAllQueries([&](DWORD mode, void* buffer) { return RunAnsi(mode, function, ansi, buffer, bound); });
            CHECK(ansi == ansiDefaults);
        }
        CHECK(crashes.events().empty());
        test::RenewTimeLimit();
    }
    CHECK(Close(binding) == 0);
}

/// Every item number of the job operations, and a few around them.
std::vector<DWORD> JobOperationIds() {
    std::vector<DWORD> ids;
    for (DWORD id = 19; id <= 27; ++id) ids.push_back(id);
    for (DWORD id = 1024; id <= 1194; ++id) ids.push_back(id);
    for (DWORD id = 2049; id <= 2092; ++id) ids.push_back(id);
    return ids;
}

/// The size of a job-operation value: what the size query says, else the form that the item gives its value (the
/// size query announces none for these), else one number.
DWORD JobValueSize(const Runner& run, DWORD id, DWORD paperSizes) {
    DWORD size = sizeof(DWORD);
    if (RunOnGuarded(run, kQuerySize, sizeof(size)) == 0) {
        run(kQuerySize, &size);
        return size;
    }
    switch (id) {
    case 1030:  // four 16-bit words
    case 1031:
    case 1038:
    case 1039: return 2 * sizeof(DWORD);
    case 1148: return 92;
    case 1151:
    case 2058: return 256 * sizeof(wchar_t);
    case 1194: return 3648;
    case 2069: return paperSizes * 68;  // as many as item 2068 counts
    case 2082: return 3 * sizeof(DWORD);
    default: return size;
    }
}

TEST_CASE_FIXTURE(DeviceModeInterface, "job-operation reads stay inside their values and change nothing") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    constexpr DWORD kCopies = 2049;
    SettingsBuffer settings = defaults;
    DWORD copies = 0;
    REQUIRE(Run(kGet, kCopies, settings, &copies) == 0);
    CHECK(copies == static_cast<DWORD>(defaults->dmCopies));
    DWORD paperSizes = 0;
    REQUIRE(Run(kGet, 2068, settings, &paperSizes) == 0);

    for (const DWORD id : JobOperationIds()) {
        CAPTURE(id);
        const Runner run = [&](DWORD mode, void* buffer) { return Run(mode, id, settings, buffer); };
        const DWORD size = JobValueSize(run, id, paperSizes);
        RunOnGuarded(run, kGet, 0);
        RunOnGuarded(run, kGet, size);
        CHECK(crashes.events().empty());
    }
    CHECK(settings.bytes() == defaults.bytes());
}

TEST_CASE_FIXTURE(DeviceModeInterface, "job-operation writes stay inside their values") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    SettingsBuffer settings = defaults;
    DWORD paperSizes = 0;
    REQUIRE(Run(kGet, 2068, settings, &paperSizes) == 0);
    for (const DWORD id : JobOperationIds()) {
        CAPTURE(id);
        const Runner run = [&](DWORD mode, void* buffer) { return Run(mode, id, settings, buffer); };
        const DWORD size = JobValueSize(run, id, paperSizes);
        CHECK(RunOnGuarded(run, kSet, 0) != 0);
        RunOnGuarded(run, kSet, size);
        CHECK(crashes.events().empty());
    }
    // A write lands in the caller's record.
    DWORD copies = 3;
    REQUIRE(Run(kSet, 2049, settings, &copies) == 0);
    copies = 0;
    REQUIRE(Run(kGet, 2049, settings, &copies) == 0);
    CHECK(copies == 3);
}

TEST_CASE_FIXTURE(DeviceModeInterface, "each value that a command lists can be set on a binding and read back") {
    Binding* binding = Open();
    REQUIRE(binding != nullptr);
    size_t readBack = 0;
    for (DWORD function = 0x10000; function <= 0x10240; ++function) {
        const auto id = static_cast<SdkFunctionId>(function);
        // The lists of the two tables of pages are those of their sources.
        if (!FindCommand(id) || function == kBatchQuery || id == SdkFunctionId::DeviceType ||
            id == SdkFunctionId::ChapterPages || id == SdkFunctionId::ChapterPageSources ||
            id == SdkFunctionId::ChapterSources) {
            continue;
        }
        CAPTURE(function);
        SettingsBuffer settings = defaults;
        DWORD size = 0;
        DWORD count = 0;
        if (Run(kQuerySize, function, settings, &size, &binding) != 0 ||
            Run(kCount, function, settings, &count, &binding) != 0 || size == 0 || count == 0) {
            continue;
        }
        Bytes list(size_t{size} * count);
        Bytes value(size);
        if (Run(kList, function, settings, list.data(), &binding) != 0 ||
            Run(kGet, function, settings, value.data(), &binding) == 2) {
            continue;
        }
        for (size_t offset = 0; offset < list.size(); offset += size) {
            CAPTURE(offset / size);
            std::copy_n(list.begin() + static_cast<ptrdiff_t>(offset), size, value.begin());
            const DWORD result = Run(kSet, function, settings, value.data(), &binding);
            if (result == 3) continue;  // disabled in the present state
            CHECK(result == 0);
            Bytes read(size);
            CHECK(Run(kGet, function, settings, read.data(), &binding) == 0);
            CHECK((read == value));
            ++readBack;
        }
    }
    CHECK(Close(binding) == 0);
    CHECK(readBack > 10);
}

TEST_CASE_FIXTURE(DeviceModeInterface, "a customization program's pseudo printer can be bound in place of a printer") {
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_2W>();
    REQUIRE(driver);
    const auto block = std::make_unique<PseudoPrinterHandle>(PseudoPrinterHandle::kMark);
    CopyText(block->renderingModule, driver->pDriverPath);
    CopyText(block->dataFile, driver->pDataFile);

    Binding* binding = init_(name.c_str(), reinterpret_cast<const DEVMODEW*>(block.get()));
    REQUIRE(binding != nullptr);
    SettingsBuffer settings = defaults;
    DWORD value = 0;
    CHECK(Run(kGet, kSdkVersion, settings, &value, &binding) == 0);
    CHECK(value == 0x50000);
    value = 0;
    CHECK(Run(kSet, kCollate, settings, &value, &binding) == 0);
    value = 9;
    CHECK(Run(kGet, kCollate, settings, &value, &binding) == 0);
    CHECK(value == 0U);
    CHECK(Close(binding) == 0);
    CHECK(block->mark == PseudoPrinterHandle::kMark);
}

TEST_CASE_FIXTURE(DeviceModeInterface, "a record whose first word is the mark of a customization block is a record") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    SettingsBuffer marked = defaults;
    // A device name of that one character: the record's first 32-bit word is the mark.
    std::ranges::fill(marked->dmDeviceName, L'\0');
    marked->dmDeviceName[0] = static_cast<wchar_t>(PseudoPrinterHandle::kMark);
    // Aligned as a block would be, and followed by a page that may not be touched: a block is longer than the record.
    const test::GuardedBytes guarded(marked.bytes(), sizeof(uint32_t));
    auto* record = reinterpret_cast<DEVMODEW*>(guarded.bytes().data());
    REQUIRE(reinterpret_cast<uintptr_t>(record) % alignof(PseudoPrinterHandle) == 0);

    Binding* binding = init_(name.c_str(), record);
    REQUIRE(binding != nullptr);
    DWORD value = 0;
    CHECK(wide_(nullptr, name.c_str(), &binding, kGet, kSdkVersion, record, &value) == 0);
    CHECK(value == 0x50000);
    CHECK(Close(binding) == 0);
    CHECK(crashes.events().empty());

    // Not the driver's own, and followed by memory that may be read: the record's sizes still say that it is one.
    Bytes foreign(sizeof(PseudoPrinterHandle) + 64);
    CopyBytes(foreign, marked.bytes());
    foreign[marked->dmSize] = std::byte{'X'};
    binding = init_(name.c_str(), reinterpret_cast<const DEVMODEW*>(foreign.data()));
    REQUIRE(binding != nullptr);
    SettingsBuffer settings = defaults;
    value = 0;
    CHECK(Run(kGet, kSdkVersion, settings, &value, &binding) == 0);
    CHECK(value == 0x50000);
    CHECK(Close(binding) == 0);
    CHECK(std::ranges::all_of(std::span(foreign).subspan(marked.bytes().size()),
                              [](std::byte b) { return b == std::byte{0}; }));
    CHECK(crashes.events().empty());
}

/// The block of the command that opens the sheets: the owner window, then the state that the sheet leaves.
struct SheetBlock {
    HWND owner = nullptr;
    uint32_t state = 0;
    std::byte unused[12]{};
};
static_assert(sizeof(SheetBlock) == 24);

TEST_CASE_FIXTURE(DeviceModeInterface, "the sheets opened for a caller edit the bound record only when confirmed") {
    constexpr DWORD kExecute = 8, kOpenSheets = 0x1002B;
    Binding* binding = Open();
    REQUIRE(binding != nullptr);
    // The record as any command that may change it writes it back unchanged.
    SettingsBuffer written = defaults;
    DWORD collate = 0;
    REQUIRE(Run(kGet, kCollate, written, &collate, &binding) == 0);
    REQUIRE(Run(kSet, kCollate, written, &collate, &binding) == 0);

    SettingsBuffer settings = written;
    DWORD size = 0;
    CHECK(Run(kQuerySize, kOpenSheets, settings, &size, &binding) == 0);
    CHECK(size == sizeof(SheetBlock));
    SheetBlock block;
    CHECK(Run(kGet, kOpenSheets, settings, &block, &binding) == 2);
    CHECK(Run(kExecute, kOpenSheets, settings, nullptr, &binding) == 1);
    CHECK(settings.bytes() == written.bytes());

    for (const int button : {IDCANCEL, IDOK}) {
        CAPTURE(button);
        block = {};
        std::optional<DWORD> result;
        WindowDriver driver([&] { result = Run(kExecute, kOpenSheets, settings, &block, &binding); });
        const Window sheet = driver.top();
        CHECK(sheet.text() == name + L" Properties");
        sheet.SelectPage(L"Basic Settings").control(control::Copies).Type(L"3");
        sheet.SelectPage(L"Quality");
        sheet.Answer(button);
        driver.Finish();

        CHECK(result == 0U);
        CHECK(block.state == (button == IDOK ? 1U : 2U));
        if (button == IDCANCEL) CHECK(settings.bytes() == written.bytes());
    }
    CHECK(settings->dmCopies == 3);
    // The binding keeps the edit for the next command.
    SettingsBuffer again = written;
    REQUIRE(Run(kSet, kCollate, again, &collate, &binding) == 0);
    CHECK(again->dmCopies == 3);
    CHECK(Close(binding) == 0);
}

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "the traced form answers as the plain one, and a fault is reported and answers 1") {
    const EventLogSpy log(GetModuleHandleW(L"Qtrx90ui.dll"));
    SettingsBuffer settings = defaults;
    DWORD value = 0;
    CHECK(traced()(nullptr, name.c_str(), nullptr, kGet, kSdkVersion, settings.get(), &value) == 0);
    CHECK(value == 0x50000);
    CHECK(log.events().empty());

    CHECK(traced()(nullptr, name.c_str(), nullptr, kGet, kSdkVersion, settings.get(), reinterpret_cast<void*>(0x100)) ==
          1);
    REQUIRE(log.events().size() == 1);
    CHECK(log.events()[0].texts.at(0) == L"VelmoDeviceMode");
}

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "a staple position that the rules grey is refused through the interface, and changes nothing") {
    constexpr DWORD kStaplePosition = 0x1006A;
    constexpr DWORD kTop = 2;  // one staple along the top edge, which the rules grey for the default job
    Binding* binding = init_(name.c_str(), defaults.get());
    REQUIRE(binding != nullptr);
    for (Binding** bound : {static_cast<Binding**>(nullptr), &binding}) {
        CAPTURE(bound != nullptr);
        SettingsBuffer settings = defaults;
        DWORD before = 0;
        REQUIRE(Run(kGet, kStaplePosition, settings, &before, bound) == 0);
        REQUIRE(before != kTop);
        const Bytes held = settings.bytes();
        DWORD position = kTop;
        CHECK(Run(kSet, kStaplePosition, settings, &position, bound) == 3);
        CHECK(settings.bytes() == held);
        DWORD after = 0;
        CHECK(Run(kGet, kStaplePosition, settings, &after, bound) == 0);
        CHECK(after == before);
    }
    CHECK(Close(binding) == 0);
}

/// A printer's record as a program hands it in, edited through the driver's own reading of it.
class EditedRecord {
public:
    explicit EditedRecord(const TestPrinter& printer)
        : core_(MakeTestContext(printer, kPlainRequest)), record_(GetDefaultSettings(printer)) {}

    WorkingSettingsRecord read(const SettingsBuffer& record) const {
        auto settings = LoadSerializedRecord(core_->core(), record.bytes());
        REQUIRE(settings);
        return *settings;
    }

    /// The defaults with `edit` applied.
    template <class Edit>
    SettingsBuffer with(Edit edit) const {
        SettingsBuffer record = record_;
        WorkingSettingsRecord settings = read(record);
        edit(settings);
        REQUIRE(StoreSerializedRecord(core_->core(), record.bytes(), settings));
        return record;
    }

private:
    std::unique_ptr<DriverContext> core_;
    SettingsBuffer record_;
};

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "tab pages set through the interface come back sorted in the caller's record, the same every time, "
                  "and a page that an entry cannot hold changes nothing") {
    const EditedRecord edited(printer);
    SettingsBuffer settings = defaults;
    std::array<DWORD, 100> pages{5, 3, 5, 0, 9};
    REQUIRE(Run(kSet, 0x10043, settings, pages.data()) == 0);
    const WorkingSettingsRecord set = edited.read(settings);
    const PdlPaperSettings& paper = set.pdl.paper;
    CHECK(paper.insertSheetCount == 3);
    CHECK(paper.insertSheets[0].page == 3);
    CHECK(paper.insertSheets[1].page == 5);
    CHECK(paper.insertSheets[2].page == 9);
    CHECK(paper.insertSheets[3].page == 0);
    CHECK(std::ranges::all_of(paper.insertSheets,
                              [](const InsertSheetEntry& entry) { return BytesOf(entry)[3] == std::byte{0x21}; }));
    CHECK(set.source.selection == PaperSelection::InsertSheets);
    CHECK(paper.inserts.has(InsertFlag::Tabs));
    CHECK_FALSE(paper.inserts.has({InsertFlag::Sheets, InsertFlag::Chapters}));
    // The automatic paper type is the printer's choice only for a job of one selection for all pages; one that inserts
    // sheets prints its pages on plain paper, and says so at once.
    CHECK(paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::Plain});
    const Bytes first = settings.bytes();
    std::array<DWORD, 100> told{};
    REQUIRE(Run(kGet, 0x10043, settings, told.data()) == 0);
    CHECK(std::ranges::equal(std::span(told).first(4), std::array<DWORD, 4>{3, 5, 9, 0}));

    // The same pages again, in another order: the same table. From then on the record comes back as it went in, also
    // when a page that an entry's 16 bits cannot hold is refused.
    pages = {9, 3, 5};
    CHECK(Run(kSet, 0x10043, settings, pages.data()) == 0);
    const WorkingSettingsRecord again = edited.read(settings);
    CHECK(again.pdl.paper.insertSheetCount == 3);
    CHECK(again.pdl.paper.insertSheets == paper.insertSheets);
    CHECK(again.source.selection == PaperSelection::InsertSheets);
    CHECK(settings.bytes() == first);
    const Bytes once = settings.bytes();
    CHECK(Run(kSet, 0x10043, settings, pages.data()) == 0);
    CHECK(settings.bytes() == once);
    pages = {4, 65536};
    CHECK(Run(kSet, 0x10043, settings, pages.data()) == 2);
    CHECK(settings.bytes() == once);

    // The default empties the table, once and for all.
    CHECK(Run(6, 0x10043, settings, nullptr) == 0);
    const WorkingSettingsRecord reset = edited.read(settings);
    CHECK(reset.pdl.paper.insertSheetCount == 0);
    CHECK(std::ranges::all_of(reset.pdl.paper.insertSheets,
                              [](const InsertSheetEntry& entry) { return entry.page == 0; }));
    const Bytes emptied = settings.bytes();
    CHECK(Run(6, 0x10043, settings, nullptr) == 0);
    CHECK(settings.bytes() == emptied);

    // A booklet leaves no pages to insert sheets between: done, and nothing changes.
    SettingsBuffer booklet =
        edited.with([](WorkingSettingsRecord& record) { record.page.layout = PageLayout::Booklet; });
    pages = {5, 3};
    CHECK(Run(kSet, 0x10043, booklet, pages.data()) == 0);
    const WorkingSettingsRecord untouched = edited.read(booklet);
    CHECK(untouched.pdl.paper.insertSheetCount == 0);
    CHECK(untouched.pdl.paper.insertSheets[0].page == 0);
    CHECK(untouched.source.selection != PaperSelection::InsertSheets);

    // The monochrome printer has no tab paper to insert.
    const TestPrinter mono(DeviceModel::Mono);
    auto& call = mono.Export<WideCall>("VelmoDeviceModeW");
    SettingsBuffer monoSettings = GetDefaultSettings(mono);
    const Bytes monoBefore = monoSettings.bytes();
    for (const DWORD mode : {0U, 2U, 3U, 6U}) {
        CAPTURE(mode);
        pages = {5};
        CHECK(call(nullptr, mono.name().c_str(), nullptr, mode, 0x10043, monoSettings.get(), pages.data()) == 2);
    }
    CHECK(monoSettings.bytes() == monoBefore);
}

TEST_CASE_FIXTURE(DeviceModeInterface,
                  "a fold pattern is set through the interface only under a fold of patterns that the printer makes, "
                  "and its default is the first pattern") {
    const EditedRecord edited(printer);
    // A record as the driver hands it back after a change, so that what a command changes is all that changes.
    const auto settled = [&](uint32_t fold, uint8_t pattern) {
        SettingsBuffer settings = edited.with([&](WorkingSettingsRecord& record) {
            record.pdl.finishing.finisher = Flags<FinisherFlag>::FromWord(fold);
            record.pdl.finishing.foldPattern = pattern;
        });
        DWORD collate = 0;
        REQUIRE(Run(kGet, kCollate, settings, &collate) == 0);
        REQUIRE(Run(kSet, kCollate, settings, &collate) == 0);
        return settings;
    };

    // No fold, and a half fold that the colour printer cannot make and so does not keep: no patterns.
    for (const uint32_t fold : {0U, 0x4U}) {
        CAPTURE(fold);
        SettingsBuffer settings = settled(fold, 1);
        const Bytes before = settings.bytes();
        DWORD count = 7;
        CHECK(Run(kCount, 0x10177, settings, &count) == 0);
        CHECK(count == 0);
        std::array<DWORD, 4> list{};
        CHECK(Run(kList, 0x10177, settings, list.data()) == 3);
        for (const DWORD pattern : {1U, 2U, 3U, 4U, 0U, 9U}) {
            CAPTURE(pattern);
            DWORD value = pattern;
            CHECK(Run(kSet, 0x10177, settings, &value) == 2);
            CHECK(settings.bytes() == before);
        }
        DWORD told = 0;
        CHECK(Run(kGet, 0x10177, settings, &told) == 0);
        CHECK(told == 1);
    }

    // Its saddle fold has two patterns. A pattern that no row has is done without a change; the second pattern is set,
    // and is no change the second time.
    SettingsBuffer saddle = settled(0x800000, 1);
    DWORD count = 0;
    CHECK(Run(kCount, 0x10177, saddle, &count) == 0);
    CHECK(count == 2);
    std::array<DWORD, 4> list{};
    CHECK(Run(kList, 0x10177, saddle, list.data()) == 0);
    CHECK(list == std::array<DWORD, 4>{1, 2, 0, 0});
    DWORD told = 0;
    CHECK(Run(kGet, 0x10177, saddle, &told) == 0);
    CHECK(told == 2);
    const Bytes second = saddle.bytes();
    for (const auto& [pattern, answer] : {std::pair{3U, 2U}, {4U, 2U}, {0U, 0U}, {9U, 0U}, {2U, 0U}}) {
        CAPTURE(pattern);
        DWORD value = pattern;
        CHECK(Run(kSet, 0x10177, saddle, &value) == answer);
        CHECK(saddle.bytes() == second);
    }
    DWORD value = 1;
    CHECK(Run(kSet, 0x10177, saddle, &value) == 0);
    CHECK(edited.read(saddle).pdl.finishing.foldPattern == 0);
    CHECK(edited.read(saddle).pdl.finishing.finisher.word() == 0x800000);
    CHECK(Run(kGet, 0x10177, saddle, &told) == 0);
    CHECK(told == 1);

    // The default is the first pattern, once and for all.
    SettingsBuffer reset = settled(0x800000, 1);
    CHECK(Run(6, 0x10177, reset, nullptr) == 0);
    CHECK(edited.read(reset).pdl.finishing.foldPattern == 0);
    CHECK(Run(kGet, 0x10177, reset, &told) == 0);
    CHECK(told == 1);
    const Bytes first = reset.bytes();
    CHECK(Run(6, 0x10177, reset, nullptr) == 0);
    CHECK(reset.bytes() == first);

    // The monochrome printer folds nothing, and the colour depth is a command of neither printer.
    const TestPrinter mono(DeviceModel::Mono);
    auto& call = mono.Export<WideCall>("VelmoDeviceModeW");
    SettingsBuffer monoSettings = GetDefaultSettings(mono);
    const Bytes monoBefore = monoSettings.bytes();
    SettingsBuffer colourSettings = defaults;
    for (const DWORD mode : {0U, 1U, 2U, 3U, 4U, 6U}) {
        CAPTURE(mode);
        DWORD value = 1;
        CHECK(call(nullptr, mono.name().c_str(), nullptr, mode, 0x10177, monoSettings.get(), &value) == 2);
        for (const DWORD depth : {0U, 3U}) {
            value = depth;
            CHECK(call(nullptr, mono.name().c_str(), nullptr, mode, 0x10004, monoSettings.get(), &value) == 2);
            CHECK(Run(mode, 0x10004, colourSettings, &value) == 2);
        }
    }
    CHECK(monoSettings.bytes() == monoBefore);
    CHECK(colourSettings.bytes() == defaults.bytes());
}

/// Numbers in hexadecimal, as a failure shows them.
std::string Words(std::span<const uint32_t> words) {
    std::string text;
    for (const uint32_t word : words) {
        std::array<char, 16> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), word, 16).ptr;
        text += "0x" + std::string(digits.data(), end) + " ";
    }
    return text;
}

/// The values that a program may set with a command of the paper selection or its tab pages: each selection with
/// every page from the same source, some tab pages, and each kind of tab paper that the command lists.
std::vector<Bytes> PaperValues(SdkFunctionId function, const std::function<DWORD(DWORD, void*)>& run) {
    std::vector<Bytes> values;
    if (function == SdkFunctionId::InsertSheetPages) return {ValueBytes(PageNumbers{5, 3, 9})};
    if (function == SdkFunctionId::PaperSelection) {
        Bytes now(16);
        if (run(kGet, now.data()) != 0) return values;
        // The first, second, other and last pages and the sheets between transparencies: a 16-bit source each.
        for (const size_t word : {4U, 6U, 10U, 12U}) std::copy_n(now.begin() + 8, 2, now.begin() + word);
        for (const uint32_t mode : {1U, 2U, 3U, 4U, 5U}) {
            std::memcpy(now.data(), &mode, sizeof(mode));
            values.push_back(now);
        }
        return values;
    }
    DWORD count = 0;
    if (run(kCount, &count) != 0 || count == 0) return values;
    std::vector<DWORD> listed(count);
    if (run(kList, listed.data()) != 0) return values;
    for (const DWORD value : listed) values.push_back(ValueBytes(value));
    return values;
}

TEST_CASE(
    "a record that a command of the paper selection or its tab pages hands back comes back the same from the "
    "next call") {
    using Fn = SdkFunctionId;
    struct Case {
        DeviceModel model;
        // The command of each value set, in order: the monochrome printer inserts no tab paper.
        std::vector<uint32_t> taken;
    };
    const uint32_t selection = 0x10082, pages = 0x10043, kind = 0x100DF;
    const Case cases[] = {
        {DeviceModel::Colour, {selection, selection, selection, selection, selection, pages, kind, kind}},
        {DeviceModel::Mono, {selection, selection, selection, selection}},
    };
    for (const Case& row : cases) {
        CAPTURE(row.model == DeviceModel::Colour);
        const TestPrinter printer(row.model);
        auto& call = printer.Export<WideCall>("VelmoDeviceModeW");
        const std::wstring name = printer.name();
        const SettingsBuffer defaults = GetDefaultSettings(printer);
        std::vector<uint32_t> taken;
        for (const Fn command : {Fn::PaperSelection, Fn::InsertSheetPages, Fn::TabPaperKind}) {
            const auto function = static_cast<DWORD>(command);
            SettingsBuffer settings = defaults;
            const auto run = [&](DWORD mode, void* buffer) {
                return call(nullptr, name.c_str(), nullptr, mode, function, settings.get(), buffer);
            };
            for (Bytes value : PaperValues(command, run)) {
                // The command and the value's first words, which tell one case from another.
                std::array<uint32_t, 5> words{function};
                std::memcpy(&words[1], value.data(), std::min(value.size(), sizeof(words) - sizeof(words[0])));
                CAPTURE(Words(words));
                settings = defaults;
                if (run(kSet, value.data()) != 0) continue;
                taken.push_back(function);
                const Bytes handed = settings.bytes();
                // Given back to the merge as it came out.
                CHECK(MergeSettings(printer, settings).bytes() == handed);
                // Given back with a command that changes nothing.
                DWORD collate = 2;
                REQUIRE(call(nullptr, name.c_str(), nullptr, kGet, kCollate, settings.get(), &collate) == 0);
                REQUIRE(call(nullptr, name.c_str(), nullptr, kSet, kCollate, settings.get(), &collate) == 0);
                CHECK(settings.bytes() == handed);
            }
        }
        CHECK(Words(taken) == Words(row.taken));
    }
}

}  // namespace
}  // namespace velmo
