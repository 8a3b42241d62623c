#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "device/media/MediaRows.h"
#include "settings/framework/Items.h"
#include "support/TestPrinter.h"

namespace velmo {

/// A driver context of a real printer, with all setting items and the shipped rules. A call that names an item or an
/// option which does not exist, or an item of another kind, fails the test.
///
///     TestSettings test;
///     test.Select(SettingId::Orientation, "LANDSCAPE");
///     CHECK(test.settings().dm.dmOrientation == DMORIENT_LANDSCAPE);
///     CHECK(test.Set(SdkFunctionId::PageLayout, 99) == SdkResult::Unsupported);
class TestSettings {
public:
    /// `files` are further files of the driver, as `TestPrinter` takes them.
    explicit TestSettings(std::optional<DeviceModel> model = std::nullopt, Audience audience = Audience::Dialogs,
                          const std::vector<std::wstring>& files = {});

    /// Makes all items anew, for the device and the record as they are now, with `rules` in place of the shipped ones.
    /// Without rules nothing is ever hidden, disabled or changed behind the test's back.
    void Rebuild(std::string_view rules = {});

    /// Makes all items anew with the shipped rules, as a page does after the test changed the device.
    void Reopen();

    /// The same with only `items`, which form the group `kGroup`.
    void Rebuild(std::span<const ItemDescriptor> items, std::string_view rules = {});
    static constexpr GroupId kGroup = GroupId::PageSetup;

    const TestPrinter& printer() const { return printer_; }
    DriverContext& context() const { return *context_; }
    WorkingSettingsRecord& settings() const { return context_->settings(); }
    DeviceRecord& device() const { return context_->device(); }
    CmSvConflict& manager() const;

    /// Lets the items follow what the test wrote into the records.
    void Reload() const { manager().ReloadAllFromRecord(); }

    /// Stores `rows` as the media of the device's own library, as the device would have reported them.
    void SetDeviceMedia(std::span<const DeviceMediaRow> rows) const;

    // The state of an item

    CmSvItem& item(SettingId id) const;
    CmSvMulti& choice(SettingId id) const;

    /// The keyword, the number, "ON" or "OFF".
    std::string value(SettingId id) const;

    /// The keywords of all rows, or of those that can be chosen, separated by blanks.
    std::string options(SettingId id) const;
    std::string offered(SettingId id) const;

    // Changes, committed as a page commits them. They do not ask whether the rules allow them.

    void Select(SettingId id, std::string_view keyword) const;
    void SetNumber(SettingId id, int32_t value) const;
    void Switch(SettingId id, bool on) const;

    /// Runs a rule action and stores what it changed. Empty when it fails; else its result as a word, or "" for none.
    std::optional<std::string> Act(SettingId id, std::initializer_list<const char*> words) const;

    // Settings commands, from the point where they reach the items

    SdkResult Run(SdkMode mode, SdkFunctionId function, SdkBuffer buffer = {}) const;
    SdkResult Set(SdkFunctionId function, uint32_t value) const;

    /// The number that the command writes; empty when it fails.
    std::optional<uint32_t> Get(SdkFunctionId function, SdkMode mode = SdkMode::GetValue) const;

    /// The 32-bit values of the option list. Fails the test when the command writes more than it announced.
    std::vector<uint32_t> List(SdkFunctionId function) const;

private:
    TestPrinter printer_;
    Audience audience_;
    std::unique_ptr<DriverContext> context_;
};

/// Changes the box and commits it as a page does. False when it had that value already.
bool SwitchAndCommit(CmSvOnOff& box, bool on);

/// A plain white paper of the device's media library, as the tests put it there.
constexpr MediaChoice kLibraryPaper{BrandId{3}, MediaId{17}};
DeviceMediaRow PlainLibraryPaper(uint16_t weight);

/// True when validation leaves the item as it shows.
bool ValidationKeeps(const TestSettings& test, SettingId id);

/// The paper types that the next call's merge makes of the working record, as a caller who kept it gets them back.
PdlPaperSettings MergedAgain(const TestSettings& test);

/// True when the list offers the option `keyword`.
bool Offers(const TestSettings& test, SettingId id, std::string_view keyword);

/// Gives the device a fore-edge trimmer and makes the job an A4 booklet that it trims.
void MakeTrimmedBooklet(TestSettings& test);

}  // namespace velmo
