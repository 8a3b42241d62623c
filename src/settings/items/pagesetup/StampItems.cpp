/*
 * Defines the switch, the list and the edit button for the watermark, with the list doing most of
 * the work. Its rows are built from the user's PCWaterMark list, and a row holds the id by which
 * its entry is found there again. The list is made to follow the record's stamp before the rows
 * are built; loading then selects the row that fits the stamp, and storing applies the selected
 * entry to it. Settings commands pick a watermark by its displayed name and receive name and text
 * in fields of fixed size.
 */
#include "settings/items/pagesetup/StampItems.h"

#include <algorithm>

#include "core/KeywordTable.h"
#include "ids/PageSetup.h"
#include "settings/framework/Items.h"
#include "settings/watermarks/PCWaterMark.h"

namespace velmo {
namespace {

// The words are older than today's built-in watermarks, and do not all say what those print.
constexpr Keyword<uint16_t> kBuiltInKeywords[] = {
    {1, "CONFIDENTIAL"}, {2, "SECRET"}, {3, "COPY"}, {4, "DRAFT"}, {5, "NOTCOPY"}};

/// A watermark as the settings commands exchange it.
struct CommandWatermark {
    wchar_t name[32];
    wchar_t text[32];

    // Starts from zeroes, so that what the two texts do not fill is empty in the command's buffer.
    static CommandWatermark Of(std::span<const wchar_t> name, std::span<const wchar_t> text) {
        CommandWatermark watermark{};
        SetFieldText(watermark.name, FieldText(name));
        SetFieldText(watermark.text, FieldText(text));
        return watermark;
    }
};
// Commands exchange the structure as raw memory: two fields of 32 characters at 2 bytes are 64 +
// 64 = 128.
static_assert(sizeof(CommandWatermark) == 128);

OptionRow MakeStampRow(const WatermarkPreset& entry) {
    // Id 3 gives "COPY"; an id outside the table, such as 12, gives "USERDEF12".
    const char* keyword = FindKeyword(kBuiltInKeywords, entry.id);
    return {.keyword = keyword ? keyword : "USERDEF" + std::to_string(entry.id),
            .value = entry.id,
            .displayText = std::wstring(FieldText(entry.name))};
}

/// Has no rows in an entry that has no list of watermarks.
class StampBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord& record) override {
        if (!list()) return;
        // Has to come before entries() is read, so that the rows show the list as it stands for
        // this record.
        list()->Follow(record.stamp);
        std::vector<OptionRow> rows;
        for (const WatermarkPreset& entry : list()->entries()) rows.push_back(MakeStampRow(entry));
        SetOptions(std::move(rows));
    }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        // A stamp without a name takes the first row. A named one that fits no entry, or meets no
        // list, makes the load fail.
        if (record.stamp.name[0] == L'\0') return SelectIndex(0);
        const WatermarkPreset* entry = list() ? list()->FindFor(record.stamp) : nullptr;
        return entry && SelectValue(entry->id);
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        const WatermarkPreset* entry = EntryOf(current());
        if (!entry) return;
        // Only where the defaults follow the user's locale is a built-in watermark known by its id, whatever its name.
        const uint32_t recordedId = record.stamp.builtInId;
        // Apply writes to the stamp, so the recorded id has to be read before it and can be put
        // back after it.
        list()->Apply(*entry, record.stamp);
        if (!context().driverData().hasLocaleDefaults) record.stamp.builtInId = recordedId;
    }

    /// "REFRESH" follows the list and the record after the editor may have changed them, and fails when it has not.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        const WorkingSettingsRecord& record = context().settings();
        if (!action.is("REFRESH") || !list()) return false;
        list()->Follow(record.stamp);
        // Checked after Follow, so that rows and selection are compared with the list as it is
        // now. Either one being out of date is enough for a rebuild.
        if (ShowsList() && MatchesRecord(record)) return false;

        // A copy, because Initialize replaces the rows.
        const OptionRow before = current();
        Initialize(record);
        LoadFromRecord(record);
        // A rebuild that leaves the selected row looking the same still succeeds, but does not
        // mark the item as changed.
        if (current().keyword != before.keyword || current().displayText != before.displayText) MarkChanged();
        result = keywordResult();
        return true;
    }

    SdkResult GetOptionCount(SdkFunctionId, SdkBuffer buffer) override {
        return supported() ? buffer.Write(options().size()) : SdkResult::Unsupported;
    }

    /// A watermark without a name is left out, and the next one takes its place.
    SdkResult GetOptionList(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        if (!buffer || !list()) return SdkResult::Failed;
        size_t index = 0;
        for (const OptionRow& row : options()) {
            if (row.displayText.empty()) continue;
            const WatermarkPreset* entry = EntryOf(row);
            // A row whose entry is no longer found fills its place with empty fields.
            buffer.Write<CommandWatermark>(entry ? CommandWatermark::Of(entry->name, entry->text) : CommandWatermark{},
                                           index++);
        }
        return SdkResult::Ok;
    }

    SdkResult GetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (!supported()) return SdkResult::Unsupported;
        const StampSettings& stamp = context().settings().stamp;
        return buffer.Write<CommandWatermark>(CommandWatermark::Of(stamp.name, stamp.text));
    }

    SdkResult SetValue(SdkFunctionId, SdkBuffer buffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        if (!buffer) return SdkResult::Failed;
        // The name is read within the 32 characters of the field. One that cannot be read is
        // Unsupported, while a missing buffer is Failed.
        const auto name = buffer.ReadText(std::size(CommandWatermark{}.name));
        return name ? SelectByName(*name) : SdkResult::Unsupported;
    }

    SdkResult SetDefault(SdkFunctionId, SdkBuffer) override {
        if (const auto refusal = refusalToChange()) return *refusal;
        // The default is looked up by its name among the rows, exactly as a name from a command
        // is.
        return SelectByName(FieldText(context().defaultSettings().stamp.name));
    }

    SdkOptionState IsOptionEnabled(SdkFunctionId, uint32_t) const override { return SdkOptionState::HasNoOptions; }
    SdkOptionState IsOptionShown(SdkFunctionId, uint32_t) const override { return SdkOptionState::HasNoOptions; }

private:
    PCWaterMark* list() const { return context().userData().watermarks(); }

    const WatermarkPreset* EntryOf(const OptionRow& row) const {
        return list() ? list()->FindById(row.value.as<uint16_t>()) : nullptr;
    }

    // Needs a list, which DoAction has checked before. Order and length count: one entry more, or
    // two that changed places, give false.
    bool ShowsList() const {
        return std::ranges::equal(options(), list()->entries(), [](const OptionRow& row, const WatermarkPreset& entry) {
            return row.value == entry.id && row.displayText == FieldText(entry.name);
        });
    }

    SdkResult SelectByName(std::wstring_view name) {
        const auto rows = options();
        // If several rows show the same name, the first one is taken. No match hands a null row to
        // SelectForCommand, which then decides the result.
        const auto row = std::ranges::find(rows, name, &OptionRow::displayText);
        return SelectForCommand(row == rows.end() ? nullptr : &*row);
    }
};

}  // namespace

constexpr ItemDescriptor CmSvCK_Stamp{.kind = Kind<CmSvCheckBox>,
                                      .key = "Stamp$Stamp",
                                      .id = SettingId::Stamp,
                                      .control = control::Stamp,
                                      .binding = BIND_SETTING(stamp.flags).Bits(StampFlag::On),
                                      .command = {.functions = {SdkFunctionId::Stamp}, .defaultValue = false}};

constexpr ItemDescriptor PCSvCB_StampSelect{
    .kind = Kind<StampBox>,
    .key = "Stamp$StampSelect",
    .id = SettingId::StampSelect,
    .control = control::StampSelect,
    .related = {control::StampSelectLabel},
    .command = {.functions = {SdkFunctionId::StampSelect}, .valueType = sizeof(CommandWatermark)}};

constexpr ItemDescriptor CmSvPB_EditStamp{Kind<CmSvPushButton>, "Page$EditStamp", SettingId::EditStampButton,
                                          control::EditStamp};

}  // namespace velmo
