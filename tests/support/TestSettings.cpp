#include "support/TestSettings.h"

#include <doctest/doctest.h>

#include <memory>
#include <utility>

#include "core/record/RecordIntake.h"
#include "core/record/RecordMerge.h"
#include "device/media/DeviceMediaStore.h"
#include "devinfo/MediaCatalog.h"
#include "settings/commands/CmSvSDK.h"
#include "settings/conflict/RuleBridge.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/TestContext.h"

namespace velmo {
namespace {

constexpr DriverRequest kCommandRequest{.kind = EntryKind::DeviceMode, .subKind = EntrySubKind::SettingsCommands};

template <class Item>
Item& ItemOfKind(const CmSvConflict& manager, SettingId id) {
    Item* item = manager.Find<Item>(id);
    REQUIRE_MESSAGE(item != nullptr, "no such item, or one of another kind: ", std::to_underlying(id));
    return *item;
}

std::string Keywords(const CmSvMulti& item, bool offeredOnly) {
    std::string keywords;
    for (const OptionRow& row : item.options()) {
        if (offeredOnly && !row.offered()) continue;
        keywords.append(keywords.empty() ? "" : " ").append(row.keyword);
    }
    return keywords;
}

std::string WordOf(const TaggedValue& value) {
    switch (value.kind) {
    case SettingKind::OnOff: return CmSvOnOff::AtomOf(value.isOn());
    case SettingKind::Numeric: return std::to_string(value.number());
    case SettingKind::Enumerated:
    case SettingKind::String: return value.text() ? value.text() : "";
    default: return "";
    }
}

void RequireRules(CmSvConflict& manager, std::string_view rules) {
    const bool loaded = manager.LoadRules({rules});
    REQUIRE_MESSAGE(loaded, manager.rules().lastError());
}

}  // namespace

TestSettings::TestSettings(std::optional<DeviceModel> model, Audience audience, const std::vector<std::wstring>& files)
    : printer_(model, files),
      audience_(audience),
      context_(audience == Audience::Dialogs ? MakeTestContext(printer_) : MakeTestContext(printer_, kCommandRequest)) {
}

void TestSettings::Rebuild(std::string_view rules) {
    context_->userData().members().conflict.Emplace(*context_, audience_).BuildGroups();
    RequireRules(manager(), rules);
}

void TestSettings::Reopen() {
    const bool loaded = context_->userData().members().conflict.Emplace(*context_, audience_).BuildControls();
    REQUIRE_MESSAGE(loaded, manager().rules().lastError());
}

void TestSettings::Rebuild(std::span<const ItemDescriptor> items, std::string_view rules) {
    context_->userData().members().conflict.Emplace(*context_, audience_).AddGroup(kGroup).Add(items);
    RequireRules(manager(), rules);
}

CmSvConflict& TestSettings::manager() const {
    return *context_->userData().conflict();
}

CmSvItem& TestSettings::item(SettingId id) const {
    return ItemOfKind<CmSvItem>(manager(), id);
}

CmSvMulti& TestSettings::choice(SettingId id) const {
    return ItemOfKind<CmSvMulti>(manager(), id);
}

std::string TestSettings::value(SettingId id) const {
    return WordOf(item(id).GetTaggedValue().value_or(TaggedValue{}));
}

std::string TestSettings::options(SettingId id) const {
    return Keywords(choice(id), false);
}

std::string TestSettings::offered(SettingId id) const {
    return Keywords(choice(id), true);
}

void TestSettings::Select(SettingId id, std::string_view keyword) const {
    const OptionRow* row = choice(id).findByKeyword(keyword);
    REQUIRE_MESSAGE(row != nullptr, std::string(keyword), " is not among ", options(id));
    manager().SetMultiItemIndex(id, choice(id).indexOf(*row));
}

void TestSettings::SetNumber(SettingId id, int32_t value) const {
    manager().SetNumericItemValue(ItemOfKind<CmSvNumeric>(manager(), id).id(), value);
}

void TestSettings::Switch(SettingId id, bool on) const {
    SwitchAndCommit(ItemOfKind<CmSvOnOff>(manager(), id), on);
}

std::optional<std::string> TestSettings::Act(SettingId id, std::initializer_list<const char*> words) const {
    CmSvItem& actor = item(id);
    TaggedValue result;
    if (!actor.DoAction(RuleAction(words), result)) return std::nullopt;

    const std::string word = WordOf(result);
    if (actor.changed()) manager().CommitItemChange(actor);
    return word;
}

SdkResult TestSettings::Run(SdkMode mode, SdkFunctionId function, SdkBuffer buffer) const {
    return CmSvSDK(*context_).Execute(mode, function, buffer);
}

SdkResult TestSettings::Set(SdkFunctionId function, uint32_t value) const {
    return Run(SdkMode::SetValue, function, SdkBuffer::Of(value));
}

std::optional<uint32_t> TestSettings::Get(SdkFunctionId function, SdkMode mode) const {
    uint32_t value = 0;
    return Run(mode, function, SdkBuffer::Of(value)) == SdkResult::Ok ? std::optional(value) : std::nullopt;
}

std::vector<uint32_t> TestSettings::List(SdkFunctionId function) const {
    constexpr uint32_t kUntouched = 0xCDCDCDCD;
    constexpr size_t kSpare = 1024;

    const size_t count = Get(function, SdkMode::OptionCount).value_or(0);
    std::vector<uint32_t> values(count + kSpare, kUntouched);
    CHECK(Run(SdkMode::OptionList, function, SdkBuffer(values.data())) == SdkResult::Ok);
    CHECK(values[count] == kUntouched);
    values.resize(count);
    return values;
}

void TestSettings::SetDeviceMedia(std::span<const DeviceMediaRow> rows) const {
    const DeviceMediaStore store(printer(), context().driverData().pdl.code, context().printerName());
    REQUIRE(store.SaveDeviceMediaList(rows, 0));
    MediaCatalog(context()).ForgetDeviceMedia();
}

bool SwitchAndCommit(CmSvOnOff& box, bool on) {
    if (!box.Choose(on)) return false;
    CmSvConflict::Transaction(box.manager()).CommitAndRedraw(box);
    return true;
}

bool ValidationKeeps(const TestSettings& test, SettingId id) {
    const auto validated = std::make_unique<WorkingSettingsRecord>(test.settings());
    return NormalizeSettingsRecord(test.context().core(), *validated) && test.item(id).MatchesRecord(*validated);
}

PdlPaperSettings MergedAgain(const TestSettings& test) {
    CoreContext& core = test.context().core();
    const auto wishes = std::make_unique<WorkingSettingsRecord>(test.settings());
    const auto merged = std::make_unique<WorkingSettingsRecord>(*GetPrinterDefaultRecord(core));
    REQUIRE(MergeSettingsRecord(core, MergeMode::Caller, *wishes, *merged));
    return merged->pdl.paper;
}

DeviceMediaRow PlainLibraryPaper(uint16_t weight) {
    return {.key = kLibraryPaper,
            .weight = weight,
            .material = Material::Plain,
            .kind = MediaKind::Ordinary,
            .color = MediaColor::White};
}

bool Offers(const TestSettings& test, SettingId id, std::string_view keyword) {
    return (" " + test.offered(id) + " ").contains(" " + std::string(keyword) + " ");
}

void MakeTrimmedBooklet(TestSettings& test) {
    test.device().finishing.Set(Finishing::ForeTrimmer);
    test.device().shown.Set(ShownFlagId::ForeTrimmer);
    test.Reopen();
    test.Select(SettingId::PageSize, "A4");
    test.Select(SettingId::PrintingSides, "BOOKLET");
    test.Select(SettingId::CenterFold, "TRM");
    REQUIRE(test.settings().pdl.finishing.output.has(OutputFlag::Trim));
}

}  // namespace velmo
