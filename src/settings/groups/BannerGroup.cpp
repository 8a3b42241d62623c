// The paper of the banner sheet: from a paper source of the printer, or by paper type from the media library.

#include <algorithm>

#include "context/DriverContext.h"
#include "core/datafile/DriverDataRecord.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/rows/PaperTypeRows.h"
#include "settings/rows/SourceRows.h"

namespace velmo {
namespace {

/// Whether the media library lists only its named entries, as the list of paper types does, or every entry, as the
/// rules' question does.
enum class Entries { Named, All };

/// The media that a banner sheet may be printed on: those of the media library that are enabled, of the plain,
/// recycled and coloured papers that the device takes for it.
std::vector<MediaId> ListBannerMedia(const DriverContext& context, Entries entries) {
    const DriverDataRecord& data = context.driverData();
    std::vector<MediaId> media;
    if (!data.media.supported) return media;
    const DeviceRecord& device = context.device();
    // Devices that number their heavy papers take no second or third plain paper for a banner.
    const bool fewerPlain = context.has(FeatureId::NumberedHeavyPaperNames);
    for (const MediaEntry& entry : data.media.entries) {
        const MediaId id = entry.value;
        if (!device.enabledMedia.has(id) || (entries == Entries::Named && entry.name.empty())) continue;
        const bool usable = id == MediaId::Plain || id == MediaId::Recycled || id == MediaId::Color ||
                            id == MediaId::Recycled2 || id == MediaId::Recycled5 || id == MediaId::Recycled7 ||
                            (!fewerPlain && (id == MediaId::Plain2 || id == MediaId::Plain3));
        if (usable && std::ranges::count(media, id) == 0) media.push_back(id);
    }
    return media;
}

// The values are the flag's bit in place.
constexpr Option kBannerSelections[] = {
    {.keyword = "PAPER_SOURCE", .value = 0, .text = text::BannerBySource, .button = control::BannerBySource},
    {.keyword = "PAPER_TYPE",
     .value = BannerPaperFlag::ByPaperType,
     .text = text::BannerByType,
     .button = control::BannerByType},
};

/// Whether the paper type or the paper source decides. While the type does, the source is stored as the one that
/// stands for paper types, and the source chosen before is remembered for going back.
class BannerSelectBy final : public CmSvRadioButton {
public:
    using CmSvRadioButton::CmSvRadioButton;

    void Initialize(const WorkingSettingsRecord& record) override {
        const auto source = static_cast<PaperSource>(record.dm.dmDefaultSource);
        remembered_ = source == PaperSource::ByPaperType ? context().driverData().defaultSource : source;
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        CmSvRadioButton::StoreToRecord(record);
        PaperSource& source = record.pdl.finishing.bannerSource;
        if (record.pdl.finishing.bannerPaper.has(BannerPaperFlag::ByPaperType)) {
            if (source != PaperSource::ByPaperType) remembered_ = source;
            source = PaperSource::ByPaperType;
        } else if (source == PaperSource::ByPaperType) {
            source = remembered_;
        }
    }

    /// "GETAVAILABLEMEDIATOP": whether the media library has a medium for the banner sheet. Unless the device keeps
    /// no media library, its media are known only through a printer. Any other action is done without effect.
    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        if (!action.is("GETAVAILABLEMEDIATOP")) return true;
        const bool known = context().has(FeatureId::NoMediaLibrary) || context().printer();
        result = TaggedValue::OnOff(known && !ListBannerMedia(context(), Entries::All).empty());
        return true;
    }

private:
    PaperSource remembered_{};
};

/// Without rows there is no choice to store, and the record keeps what it holds.
class BannerSource final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord& /*record*/) override {
        SetOptions(BuildPaperSourceRows(context(), [](PaperSource) { return true; }));
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        if (!options().empty()) CmSvComboBox::StoreToRecord(record);
    }
};

/// A stored medium that the list lacks gives way to the list's first, or to the printer's default when the list is
/// empty (no media library, or none of its media suits a banner).
class BannerPaperType final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord& /*record*/) override {
        SetOptions(BuildPaperTypeRows(context(), ListBannerMedia(context(), Entries::Named)));
        if (options().empty()) SetVisible(false);
    }

    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        if (CmSvComboBox::LoadFromRecord(record)) return true;
        SelectIndex(0);
        context().settings().pdl.finishing.bannerMedia =
            options().empty() ? MediaId::PrinterDefault : static_cast<MediaId>(current().value.number());
        return true;
    }

    void StoreToRecord(WorkingSettingsRecord& record) override {
        if (options().empty()) return;
        CmSvComboBox::StoreToRecord(record);
        if (record.pdl.finishing.bannerPaper.has(BannerPaperFlag::ByPaperType)) {
            record.pdl.finishing.bannerSource = PaperSource::ByPaperType;
        }
    }
};

constexpr ItemDescriptor PCSvRB_BannerSelectBy{
    .kind = Kind<BannerSelectBy>,
    .key = "Detl$BannerSelectBy",
    .id = SettingId::BannerSelectBy,
    .related = {control::BannerSelectByLabel, control::BannerPaperGroup},
    .options = kBannerSelections,
    .binding = BIND_SETTING(pdl.finishing.bannerPaper).Bits(BannerPaperFlag::ByPaperType)};

constexpr ItemDescriptor PCSvCB_BannerSelectPaper{.kind = Kind<BannerSource>,
                                                  .key = "Detl$BannerSelectPaper",
                                                  .id = SettingId::BannerSelectPaper,
                                                  .control = control::BannerSource,
                                                  .binding = BIND_SETTING(pdl.finishing.bannerSource)};

constexpr ItemDescriptor PCSvCB_BannerSelectPaperType{.kind = Kind<BannerPaperType>,
                                                      .key = "Detl$BannerSelectPaperType",
                                                      .id = SettingId::BannerSelectPaperType,
                                                      .control = control::BannerPaperType,
                                                      .binding = BIND_SETTING(pdl.finishing.bannerMedia)};

constexpr auto PCSvPB_BannerSelectDetl_Default =
    PushButton("BannerSelect$Default", SettingId::BannerSelectDefaults, control::RestoreDefaults);

}  // namespace

void BuildBannerGroup(CmSvGroup& group) {
    group.Add(PCSvRB_BannerSelectBy, PCSvCB_BannerSelectPaper, PCSvCB_BannerSelectPaperType,
              PCSvPB_BannerSelectDetl_Default);
}

}  // namespace velmo
