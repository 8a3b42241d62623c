// The device settings section of the settings report and its device configuration section. These lines describe
// the device, not the job, so none of their values is ever marked.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "UI/OutputTrayNames.h"
#include "UI/dialogs/device/DeviceProperties.h"
#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "context/Units.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/datafile/EntryName.h"
#include "core/paper/PaperSizeList.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/ByteLimits.h"
#include "device/DeviceRecord.h"
#include "device/TextChecks.h"
#include "device/accounts/SecuredPrintStore.h"
#include "device/accounts/UserNames.h"
#include "device/media/PaperTypeTable.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceInfoList.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/PaperSourceRows.h"
#include "ids/CommonChoices.h"
#include "ids/DeviceProperties.h"
#include "ids/DeviceSettings.h"
#include "ids/InputTray.h"
#include "ids/MediaNames.h"
#include "ids/PageSizeSettings.h"
#include "ids/PaperSource.h"
#include "ids/ReportDevice.h"
#include "ids/ReportQuality.h"
#include "ids/UnitLabels.h"
#include "settings/DeviceSettingsAreas.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/paper/UnitLabels.h"

namespace velmo {
namespace {

bool Shown(const ReportBuilder& report, ShownFlagId flag) {
    return report.device().shown.has(flag);
}

void Plain(ReportBuilder& report, StringId label, ReportIndent indent, StringId value) {
    report.Name(label, indent);
    report.Value(value, false);
}

void Plain(ReportBuilder& report, StringId label, ReportIndent indent, std::wstring_view value) {
    report.Name(label, indent);
    report.Value(value, false);
}

/// A plain line below the line above it, such as the heading of a list's columns.
void IndentedLine(ReportBuilder& report, StringId line, ReportIndent indent) {
    report.Line(std::wstring(IndentBlanks(indent)) + report.Text(line));
}

// --- Device settings

void WriteDeviceModelLine(ReportBuilder& report) {
    const bool fromDevice = report.context().deviceOptions().flags().has(DeviceOptionFlag::DeviceInfoCurrent);
    std::wstring value = report.Text(fromDevice ? text::ReportOptionsReadFromDevice : text::ReportOptionsNotChecked);
    const std::string_view model = FieldText(report.device().modelName);
    if (fromDevice && !model.empty()) {
        const std::wstring format = report.Text(text::DeviceStatusModel);
        // The page shows the same text with the same format, which takes the one name.
        value += Format(format.c_str(), AnsiToWide(model).c_str());
    }
    Plain(report, text::ReportDeviceOptionsSource, ReportIndent::None, value);
}

void WriteDeviceTypeName(ReportBuilder& report) {
    const P6DeviceTypeProfile* profile = report.context().userData().deviceTypeProfile();
    if (profile == nullptr) return;
    Plain(report, text::ReportDeviceType, ReportIndent::None, profile->GetTypeDisplayName());
}

void WriteDeviceType(ReportBuilder& report) {
    if (!HasDeviceSettingsGroup(report.context(), DeviceSettingsArea::DeviceType)) return;
    const DeviceRecord& device = report.device();
    std::vector<StringId> parts;
    if (Shown(report, ShownFlagId::SizeClass)) {
        parts.push_back(device.sizeClass != SizeClass::A3 ? text::SizeClassA4 : text::SizeClassA3);
    }
    if (Shown(report, ShownFlagId::ColorClass)) {
        parts.push_back(device.isMono() ? text::ColorClassMono : text::ColorClassColor);
    }
    if (Shown(report, ShownFlagId::DeviceKind)) {
        parts.push_back(device.kind == DeviceKind::Sfp ? text::DeviceKindSfp : text::DeviceKindMfp);
    }
    std::wstring value;
    for (const StringId part : parts) {
        if (!value.empty()) value += L", ";
        value += report.Text(part);
    }
    Plain(report, text::ReportKindOfDevice, ReportIndent::None, value);
}

/// "Installed" or "Not installed".
StringId Installed(bool fitted) {
    return fitted ? text::ReportOptionSet : text::ReportOptionClear;
}

StringId PuncherName(const ReportBuilder& report) {
    const DeviceRecord& device = report.device();
    if (!device.finishing.has(Finishing::Punch)) return text::ReportOptionClear;
    for (const ReportValueName& row : GetPuncherTypeNameTable(report.context())) {
        if ((device.punchKinds.word() & static_cast<uint32_t>(row.value)) != 0) return row.text;
    }
    return text::ReportOptionClear;
}

StringId FoldUnitName(const DeviceRecord& device) {
    if (!device.finishing.has(Finishing::Fold)) return text::ReportOptionClear;
    if (device.foldKinds.has(FoldKind::Half)) return text::ReportFoldUnitMulti;
    if (device.foldKinds.has(FoldKind::Accordion)) return text::FoldUnitMultiNoHalf;
    if (device.foldKinds.has(FoldKind::C)) return text::FoldUnitCz;
    return text::FoldUnitZ;
}

/// The die of the professional puncher; its name only where it is not the one that the product class comes with.
void WriteDeviceOptionText(ReportBuilder& report) {
    const std::wstring_view die = FieldText(report.device().dieName);
    const bool own = die != FieldText(report.defaultDevice().dieName);
    Plain(report, text::ReportDieName, ReportIndent::One, own ? die : std::wstring_view());
}

void WriteDeviceOptions(ReportBuilder& report) {
    if (!HasDeviceSettingsGroup(report.context(), DeviceSettingsArea::Functions)) return;
    const DeviceRecord& device = report.device();
    report.Heading(text::ReportOptionalParts, false);
    const auto option = [&](ShownFlagId flag, StringId label, StringId value) {
        if (Shown(report, flag)) Plain(report, label, ReportIndent::One, value);
    };
    option(ShownFlagId::DuplexUnit, text::ReportDuplexUnit, Installed(device.functions.has(DeviceFunction::Duplex)));
    option(ShownFlagId::Shift, text::ReportOffsetUnit, Installed(device.functions.has(DeviceFunction::Shift)));
    option(ShownFlagId::Staple, text::ReportStapler, Installed(device.finishing.has(Finishing::Staple)));
    option(ShownFlagId::EcoStaple, text::ReportStapleFree, Installed(device.finishing.has(Finishing::EcoStaple)));
    option(ShownFlagId::SaddleStitch, text::ReportSaddleStitcher,
           Installed(device.finishing.has(Finishing::SaddleStitch)));
    option(ShownFlagId::Puncher, text::ReportPuncher, PuncherName(report));
    if (Shown(report, ShownFlagId::ProPuncher)) {
        Plain(report, text::ReportProPuncher, ReportIndent::One,
              Installed(device.punchKinds.has(PunchKind::ProPuncher)));
        if (device.dieName[0] != L'\0') WriteDeviceOptionText(report);
    }
    option(ShownFlagId::FoldUnit, text::ReportFoldingUnit, FoldUnitName(device));
    option(ShownFlagId::PerfectBinder, text::ReportPerfectBinder,
           Installed(device.finishing.has(Finishing::PerfectBinding)));
    option(ShownFlagId::ForeTrimmer, text::ReportTrimmer, Installed(device.finishing.has(Finishing::ForeTrimmer)));
    option(ShownFlagId::TopBottomTrimmer, text::ReportTopBottomTrimmer,
           Installed(device.finishing.has(Finishing::TopBottomTrimmer)));
}

bool IsPresent(const FeedUnit& unit) {
    return !unit.isHidden();
}

bool IsOn(const FeedUnit& unit) {
    return unit.isFitted();
}

void WriteSpoolSetting(ReportBuilder& report) {
    if (!Shown(report, ShownFlagId::SpoolSetting)) return;
    static constexpr ReportValueName kModes[] = {{1, text::SpoolAtHost}, {2, text::SpoolDisabled}};
    const auto mode = static_cast<int32_t>(report.context().deviceOptions().spoolMode());
    Plain(report, text::ReportJobProcessing, ReportIndent::One, FindValueName(kModes, mode, text::SpoolAutomatic));
}

void WriteSecureWatermark(ReportBuilder& report) {
    if (!Shown(report, ShownFlagId::SecureWatermark)) return;
    const bool on = report.device().functions.has(DeviceFunction::SecureWatermark);
    Plain(report, text::ReportSecureWatermark, ReportIndent::One,
          on ? text::VariantAddinUsed : text::VariantAddinNotUsed);
}

void WriteLogonNameType(ReportBuilder& report) {
    static constexpr ReportValueName kForms[] = {
        {1, text::LogonDisplayName}, {2, text::LogonPrincipalName}, {3, text::LogonShortPrincipalName}};
    const auto form = static_cast<int32_t>(report.device().userDefaults.logonNameForm);
    Plain(report, text::ReportLogonName, ReportIndent::Two, FindValueName(kForms, form, text::LogonAccountName));
}

void WriteDomainName(ReportBuilder& report) {
    const UserDefaults& defaults = report.device().userDefaults;
    if (defaults.domainSource != DomainNameSource::Entered) {
        Plain(report, text::ReportDomainName, ReportIndent::Two, text::ReportNoDomainName);
        return;
    }
    const ByteLimit limit{GetDomainNameMaxBytes(report.device()), GetNameEncoding(report.device())};
    Plain(report, text::ReportDomainName, ReportIndent::Two,
          TruncateToByteLength(FieldText(defaults.domainName), limit));
}

void WriteUserNameSettings(ReportBuilder& report) {
    if (!Shown(report, ShownFlagId::SetUserInformation)) return;
    // The name is not shown: a logon record whose user name is too long for the jobs to carry reports no settings.
    if (ReadInteractiveUserName().owner.size() > kLongestOwnerName) return;
    const DeviceRecord& device = report.device();
    const DriverContext& context = report.context();
    const bool setName = device.functions.has(DeviceFunction::SetUserInformation);
    report.Name(text::ReportSendUserInfo, ReportIndent::One);
    report.Value(setName ? text::On : text::Off, false);
    if (!setName) return;

    const ByteLimit nameLimit{GetUserNameMaxBytes(device), GetNameEncoding(device)};
    const std::wstring jobName = GetJobUserName(context.printer(), context.printerName(), device);
    Plain(report, text::ReportJobUserName, ReportIndent::Two, TruncateToByteLength(jobName, nameLimit));

    const bool pseudo = context.printer().isPseudo();
    const SecuredPrintKey key{context.printer(), context.printerName()};
    const UserDefaults& defaults = device.userDefaults;
    bool confirmInfo = true;
    if (!report.has(FeatureId::NoSecurePrint)) {
        const auto stored =
            pseudo || defaults.fixSecuredPrintConfirmation == 1 ? std::nullopt : GetConfirmUserInfoFlag(key);
        confirmInfo = stored.value_or(defaults.confirmSecuredPrint != 0);
        Plain(report, text::ReportConfirmUserInfo, ReportIndent::Two, confirmInfo ? text::On : text::Off);
    }
    const bool fixedName = device.functions.has(DeviceFunction::FixNameConfirmation);
    const auto storedName = pseudo || fixedName ? std::nullopt : GetConfirmUserNameFlag(key);
    const bool confirmName = storedName ? *storedName != 0 : device.functions.has(DeviceFunction::ConfirmUserName);
    Plain(report, text::ReportConfirmUserName, ReportIndent::Two, confirmName ? text::On : text::Off);

    const bool lastSetting = !pseudo && GetUseLastSettingFlag(key).value_or(0) != 0;
    StringId last = text::On;
    if (!lastSetting) {
        last = text::Off;
    } else if (!confirmInfo) {
        last = confirmName ? text::On : text::Off;
    } else if (!confirmName) {
        last = report.has(FeatureId::NoSecurePrint) ? text::Off : text::On;
    }
    Plain(report, text::ReportUseLastSetting, ReportIndent::Two, last);

    if (Shown(report, ShownFlagId::DefaultUserName)) {
        switch (defaults.nameSource) {
        case UserNameSource::LogonName:
            Plain(report, text::ReportDefaultUserName, ReportIndent::Two, text::ReportLogonUserName);
            WriteLogonNameType(report);
            WriteDomainName(report);
            break;
        case UserNameSource::ComputerName:
            Plain(report, text::ReportDefaultUserName, ReportIndent::Two, text::ReportComputerUserName);
            break;
        case UserNameSource::Entered:
            Plain(report, text::ReportDefaultUserName, ReportIndent::Two,
                  TruncateToByteLength(FieldText(defaults.userName), nameLimit));
            break;
        default:  // a way the driver does not know: the line without a value
            Plain(report, text::ReportDefaultUserName, ReportIndent::Two, std::wstring_view());
            break;
        }
    }
    if (Shown(report, ShownFlagId::ProhibitNameChange)) {
        Plain(report, text::ReportNameChange, ReportIndent::Two,
              defaults.prohibitNameChange > 0 ? text::ReportNameChangeProhibited : text::ReportNameChangeAllowed);
    }
    if (Shown(report, ShownFlagId::FixSecuredPrintConfirmation) && !report.has(FeatureId::NoSecurePrint)) {
        Plain(report, text::ReportFixedConfirmInfo, ReportIndent::Two,
              defaults.fixSecuredPrintConfirmation == 1 ? text::On : text::Off);
    }
    if (Shown(report, ShownFlagId::FixNameConfirmation)) {
        Plain(report, text::ReportFixedConfirmName, ReportIndent::Two, fixedName ? text::On : text::Off);
    }
}

void WriteAccountManagement(ReportBuilder& report) {
    if (!Shown(report, ShownFlagId::UserManagement)) return;
    const DeviceRecord& device = report.device();
    const AccountOptions& accounts = device.accounts;
    DeviceInfoCache* cache = report.context().userData().deviceInfo();
    const AccountRecord account = cache != nullptr ? cache->LoadAccountRecord() : AccountRecord{};
    report.Name(text::ReportUserManagement, ReportIndent::One);
    const auto allowed = [](uint32_t value) {
        return value != 0 ? text::ReportPinAllowedYes : text::ReportPinAllowedNo;
    };
    if (device.management.has(ManagementMode::Department)) {
        report.Value(text::ReportManagedByDepartment, false);
        Plain(report, text::ReportPinAllowed, ReportIndent::Two, allowed(accounts.departmentAllowPin));
        Plain(report, text::ReportAccountsInList, ReportIndent::Two,
              account.departmentEntryNeeded != 0 ? text::On : text::Off);
        if (report.has(FeatureId::DepartmentSkipMono)) {
            Plain(report, text::ReportSkipMono, ReportIndent::Two,
                  accounts.departmentSkipMono != 0 ? text::On : text::Off);
        }
        Plain(report, text::ReportAuthAtDevice, ReportIndent::Two,
              accounts.departmentAuthAtDevice != 0 ? text::ReportYes : text::ReportNo);
    } else if (device.management.has(ManagementMode::User)) {
        report.Value(text::ReportManagedByUser, false);
        Plain(report, text::ReportUserPinAllowed, ReportIndent::Two, allowed(accounts.userAllowPin));
        Plain(report, text::ReportUserListUsed, ReportIndent::Two,
              account.loginEntryNeeded != 0 ? text::On : text::Off);
        Plain(report, text::ReportUserAuthAtDevice, ReportIndent::Two,
              accounts.userAuthAtDevice != 0 ? text::ReportYes : text::ReportNo);
    } else {
        report.Value(text::ReportManagementOff, false);
    }
}

void WriteDeviceSettingsGroupB(ReportBuilder& report) {
    if (!HasDeviceSettingsGroup(report.context(), DeviceSettingsArea::UserManagement)) return;
    report.Heading(text::ReportJobsAndUsers, false);
    WriteSpoolSetting(report);
    WriteUserNameSettings(report);
    WriteAccountManagement(report);
    WriteSecureWatermark(report);
}

void WriteDeviceVersionAndModel(ReportBuilder& report) {
    if (Shown(report, ShownFlagId::SpecificationVersion)) {
        const uint32_t version = report.device().specificationVersion;
        const std::wstring text =
            version == 0 ? std::wstring() : std::to_wstring(version >> 8) + L"." + std::to_wstring(version & 0xFF);
        Plain(report, text::ReportSpecificationVersion, ReportIndent::None, text);
    }
    DeviceInfoCache* cache = report.context().userData().deviceInfo();
    if (cache != nullptr && Shown(report, ShownFlagId::FunctionVersion) && report.has(FeatureId::EditableModelName)) {
        Plain(report, text::ReportModelName, ReportIndent::None, cache->GetModelNameInfo());
    }
}

// --- Units, output trays and paper sizes

void WriteInstalledFinishers(ReportBuilder& report) {
    const bool finisher = Shown(report, ShownFlagId::Finisher);
    const bool stacker = Shown(report, ShownFlagId::StackerType);
    if (!finisher && !stacker) return;
    report.Heading(text::ReportFinishingUnits, false);
    if (finisher) {
        Plain(report, text::ReportFinisher, ReportIndent::One,
              GetInstalledUnitLabelId(report.device(), OutputUnit::Finisher));
    }
    if (stacker) {
        Plain(report, text::ReportStacker, ReportIndent::One,
              GetInstalledUnitLabelId(report.device(), OutputUnit::Stacker));
    }
}

StringId EnvelopeAttachmentName(uint32_t code) {
    static constexpr ReportValueName kCodes[] = {
        {0, text::Off},
        {0x1FFFFFF, text::FeedEnvelopeOnDrawer1},
        {0x3FFFFFF, text::FeedEnvelopeOnDrawer2},
        {0x7FFFFFF, text::FeedEnvelopeOnDrawer3},
        {0x1FFFFFFF, text::FeedEnvelopeOnDrawers2And3},
    };
    return FindValueName(kCodes, static_cast<int32_t>(code), text::ReportUnknown);
}

StringId DrawerCountName(const DeviceRecord& device) {
    if (device.drawers.has(DrawerOption::One)) return text::ReportOneDrawer;
    if (device.drawers.has(DrawerOption::Two)) return text::ReportTwoDrawers;
    if (device.drawers.has(DrawerOption::Three)) return text::ReportThreeDrawers;
    if (device.drawers.has(DrawerOption::Four)) return text::ReportFourDrawers;
    if (device.drawers.has(DrawerOption::FiveOrMore)) return text::ReportFiveDrawers;
    return text::UnitsOther;
}

struct SwitchedUnit {
    FeedUnitField unit;
    StringId label;
    StringId listLabel;
};

/// The units that are only fitted or not, with their labels among the options and among the feed units.
constexpr SwitchedUnit kSwitchedUnits[] = {
    {&FeedUnits::binderInserter, text::ReportUnitBinderInserter, text::ReportFeedBinderInserter},
    {&FeedUnits::folderInserter, text::ReportUnitFolderInserter, text::ReportFeedFolderInserter},
    {&FeedUnits::stackBypass, text::ReportUnitStackBypass, text::ReportFeedStackBypass},
    {&FeedUnits::sheetsToInsert, text::ReportUnitSheetsToInsert, text::ReportFeedSheetsToInsert},
    {&FeedUnits::envelopeFeeder, text::ReportUnitEnvelopeFeeder, text::ReportFeedEnvelopeFeeder},
};

void WriteOptionUnits(ReportBuilder& report) {
    const FeedUnits& feed = report.device().feed;
    const bool anyUnit =
        std::ranges::any_of(kSwitchedUnits, [&](const SwitchedUnit& u) { return IsPresent(feed.*u.unit); }) ||
        IsPresent(feed.envelopeAttachment);
    const bool optional = Shown(report, ShownFlagId::OptionalPaperSource);
    const bool drawers = Shown(report, ShownFlagId::DrawerCount);
    const bool inserter = Shown(report, ShownFlagId::InserterType);
    if (!optional && !drawers && !inserter && !anyUnit) return;
    report.Heading(text::ReportPaperFeed, false);
    if (optional) {
        const StringId pair = GetOptionUnitPairLabel(report.device());
        Plain(report, text::ReportOptionalFeed, ReportIndent::One, pair == StringId::None ? text::UnitsOther : pair);
    }
    if (drawers) Plain(report, text::ReportDrawerCount, ReportIndent::One, DrawerCountName(report.device()));
    if (inserter) {
        const StringId label = GetOptionUnitLabel(report.device());
        Plain(report, text::ReportInserter, ReportIndent::One, label == StringId::None ? text::FeedNoInserter : label);
    }
    if (IsPresent(feed.envelopeAttachment)) {
        Plain(report, text::ReportEnvelopeAttachment, ReportIndent::One,
              EnvelopeAttachmentName(std::to_underlying(feed.envelopeAttachment.option)));
    }
    for (const SwitchedUnit& unit : kSwitchedUnits) {
        // The folding unit's inserter is counted above but, as on the page, has no line of its own here.
        if (unit.unit == &FeedUnits::folderInserter || !IsPresent(feed.*unit.unit)) continue;
        Plain(report, unit.label, ReportIndent::One, IsOn(feed.*unit.unit) ? text::On : text::Off);
    }
}

void WritePaperSourceUnits(ReportBuilder& report) {
    struct ChosenUnit {
        FeedUnitField unit;
        StringId label;
        SettingId setting;
    };
    static constexpr ChosenUnit kChosen[] = {
        {&FeedUnits::basicTray, text::ReportFeedBuiltIn, SettingId::InputTrayBasic},
        {&FeedUnits::optionCassette, text::ReportFeedDrawers, SettingId::InputTrayOptionCassette},
        {&FeedUnits::optionDeck, text::ReportFeedDeck, SettingId::InputTrayOptionDeck},
        {&FeedUnits::inserter, text::ReportFeedInserter, SettingId::InputTrayInserter},
        {&FeedUnits::envelopeAttachment, text::ReportFeedEnvelope, SettingId::InputTrayEnvelopeAttachment},
    };
    const FeedUnits& feed = report.device().feed;
    // The units are told by the options that their settings show, which only the setting items know.
    const CmSvConflict* items = report.conflict();
    if (items == nullptr) return;
    report.Line(text::ReportFeedUnits);
    for (const ChosenUnit& unit : kChosen) {
        if (!IsPresent(feed.*unit.unit)) continue;
        const auto* choice = items->Find<CmSvMulti>(unit.setting);
        report.Name(unit.label, ReportIndent::One);
        report.Line(choice != nullptr ? choice->displayText(choice->current()) : report.Text(text::ReportUnknown));
    }
    for (const SwitchedUnit& unit : kSwitchedUnits) {
        if (!IsPresent(feed.*unit.unit)) continue;
        report.Name(unit.listLabel, ReportIndent::One);
        report.Line(IsOn(feed.*unit.unit) ? text::On : text::Off);
    }
}

void WriteOutputTrayStates(ReportBuilder& report) {
    const DeviceRecord& device = report.device();
    report.Line(text::ReportOutputTrays);
    IndentedLine(report, text::ReportOutputTrayColumns, ReportIndent::One);
    for (const auto& [tray, name] : kOutputTrayNames) {
        if (!device.shownTrays.has(tray)) continue;
        report.Name(device.installedTrays.has(tray) ? text::On : text::Off, ReportIndent::Two);
        report.Line(name);
    }
}

void WritePaperSizeStates(ReportBuilder& report) {
    constexpr PaperCode kNotListed[] = {PaperCode{66},   PaperCode{4401}, PaperCode{4403},
                                        PaperCode{4410}, PaperCode{4412}, PaperCode{4414}};
    const DeviceRecord& device = report.device();
    for (const PaperEntry& entry : report.context().driverData().papers) {
        if (std::ranges::find(kNotListed, entry.code) != std::end(kNotListed)) continue;
        if (IsPaperSizeFlagSetMapped(device, entry.code, PaperSizeFlag::Hidden)) continue;
        if (entry.code == PaperCode{3} && report.context().productClass() != ProductClass::Zepl) continue;
        const bool on = IsPaperSizeFlagSetMapped(device, entry.code, PaperSizeFlag::On);
        std::wstring name;
        bool offered = on;
        if (entry.code == PaperCode::Custom) {
            name = report.Text(text::CustomSizesEntry);
        } else {
            if (entry.name.size() >= 32 || !IsAllDigits(entry.name)) continue;
            name = TextOfEntryName(report.context().resources(), entry.name);
            offered = on && !IsSpecialLargePaperCode(device, entry.code);
        }
        report.Name(offered ? text::ReportAvailable : text::ReportNotAvailable, ReportIndent::Two);
        report.Line(name);
    }
}

/// Label, TAB, number, TAB, unit: the range in the unit that the device takes it in, with the unit on its own.
void WriteUserPaperLimit(ReportBuilder& report, StringId label, int32_t tenthsMm, bool millimetres) {
    report.Name(label, ReportIndent::Three);
    report.Name(millimetres ? report.Decimal(tenthsMm, 1)
                            : report.Decimal(ConvertMmTenthsToInchHundredths(tenthsMm), 2));
    report.Line(millimetres ? L"mm" : L"\"");
}

void WriteDeviceCapabilities(ReportBuilder& report) {
    const DeviceRecord& device = report.device();
    report.Line(text::ReportDeviceCapabilities);
    IndentedLine(report, text::ReportPaperSizeColumns, ReportIndent::One);
    WritePaperSizeStates(report);
    if (Shown(report, ShownFlagId::RegionalPaperSizes)) {
        Plain(report, text::ReportRegionalSizes, ReportIndent::One,
              device.addRegionalSizes == 1 ? text::On : text::Off);
    }
    IndentedLine(report, text::ReportUserPaper, ReportIndent::One);
    const bool millimetres = device.userPaper.unit != PaperRangeUnit::Inch;
    report.Name(text::ReportUserPaperUnit, ReportIndent::Two);
    report.Line(millimetres ? text::ReportUserPaperMillimetres : text::ReportUserPaperInches);
    IndentedLine(report, text::ReportUserPaperLimits, ReportIndent::Two);
    WriteUserPaperLimit(report, text::ReportMinWidth, device.userPaper.minWidth, millimetres);
    WriteUserPaperLimit(report, text::ReportMaxWidth, device.userPaper.maxWidth, millimetres);
    WriteUserPaperLimit(report, text::ReportMinLength, device.userPaper.minLength, millimetres);
    WriteUserPaperLimit(report, text::ReportMaxLength, device.userPaper.maxLength, millimetres);
}

// --- Paper in the trays

void WritePaperSourceStates(ReportBuilder& report) {
    CoreContext& core = report.context().core();
    const PaperSourceInfoList sources = ReadPaperSourceInfo(core);
    // Without an answer of the device the rows hold only what the driver assumes, which the report does not pass off
    // as the trays' contents.
    const bool reported = HasReportedTrayStatus(core, report.device());
    const auto papers = core.paperSizes();
    const bool mediaColumn = report.has(FeatureId::SfpMediaLibrary) || !report.device().isSfp();
    const bool stateColumn = report.has(FeatureId::RestrictedInputTray);
    const TrayStatusRows trays = ReadTrayStatus(core, report.device());
    for (const PaperSourceInfo& source : sources) {
        std::wstring size = report.Text(text::ReportUnknown);
        const PaperSizeEntry* paper =
            reported && source.paper != PaperCode{} ? FindPaper(papers, source.paper) : nullptr;
        if (paper != nullptr) {
            const auto code = static_cast<int32_t>(source.paper);
            size = code == 256 || (code >= 300 && code <= 4000) ? report.Text(text::ReportCustomSize)
                                                                : std::wstring(FieldText(paper->name));
        }
        // Each source is a further part of the list's value: TAB, name, TAB, size and so on.
        report.Name(std::wstring_view());
        report.Name(FieldText(source.name));
        report.Name(size);
        const TrayStatus* tray = reported ? FindTrayStatus(trays, source.source) : nullptr;
        if (mediaColumn) {
            const BrandId brand = tray ? tray->brand : BrandId{};
            report.Name(reported ? GetMediaDisplayText(report.context(), {brand, source.media})
                                 : report.Text(text::MediaUnknown));
        }
        const std::wstring level =
            FormatPaperLevelText(report.context(), tray ? tray->level : TrayStatus::kLevelUnknown);
        if (!stateColumn) {
            report.Line(level);
            continue;
        }
        report.Name(level);
        report.Line(FormatSourceStateText(report.context(), tray ? tray->listedByDevice : 0xFFFF));
    }
}

void WriteMediaLibraryMedia(ReportBuilder& report) {
    const DeviceRecord& device = report.device();
    for (const MediaEntry& entry : report.context().driverData().media.entries) {
        const auto index = FindPaperTypeIndex(entry.value);
        if (!index || *index >= std::size(device.paperTypes)) continue;
        const PaperTypeSlot& slot = device.paperTypes[*index];
        if (slot.shown == 0) continue;
        const auto weight = [](uint16_t grams) { return grams == 0 ? std::wstring() : std::to_wstring(grams); };
        report.Name(slot.on == 1 ? text::ReportAvailable : text::ReportNotAvailable, ReportIndent::Two);
        report.Name(TextOfEntryName(report.context().resources(), entry.name));
        report.Name(weight(slot.minWeight));
        report.Line(weight(slot.maxWeight));
    }
}

void WritePaperSourceInformation(ReportBuilder& report) {
    report.Line(text::ReportSourceInformation);
    IndentedLine(report, text::ReportSourceColumns, ReportIndent::One);
    WritePaperSourceStates(report);
    IndentedLine(report, text::ReportLibraryMedia, ReportIndent::One);
    WriteMediaLibraryMedia(report);
}

void WriteDocumentPropertyTables(ReportBuilder& report) {
    // Each table under the title of the device properties page that shows it.
    static constexpr StringId kCommonTables[] = {text::ReportPropertiesOutputMethod, text::ReportPropertiesPageSetup,
                                                 text::ReportPropertiesFinishing,    text::ReportPropertiesPaperSource,
                                                 text::ReportPropertiesQuality,      text::ReportPropertiesOther};
    static constexpr DialogId kPages[] = {DialogId::DeviceProperties1, DialogId::DeviceProperties2,
                                          DialogId::DeviceProperties3, DialogId::DeviceProperties4,
                                          DialogId::DeviceProperties5, DialogId::DeviceProperties6};
    static_assert(std::size(kPages) == std::size(kCommonTables));
    report.Line(text::ReportDocumentProperties);
    for (size_t i = 0; i < std::size(kCommonTables); ++i) {
        IndentedLine(report, kCommonTables[i], ReportIndent::One);
        // Each detail as the device properties show it. Device lines are never marked: the user does not change
        // them on these pages.
        for (const DocPropRow& row : GetFunctionTable(report.context(), report.device(), kPages[i])) {
            report.Name(row.name, ReportIndent::Two);
            report.Value(GetValueTextId(report.device(), row.key), false);
        }
    }
}

}  // namespace

void WriteDeviceSettingsSection(ReportBuilder& report) {
    WriteDeviceModelLine(report);
    WriteDeviceTypeName(report);
    WriteDeviceType(report);
    WriteDeviceOptions(report);
    WriteOptionUnits(report);
    WriteInstalledFinishers(report);
    WriteDeviceSettingsGroupB(report);
    WriteDeviceVersionAndModel(report);
}

void WriteDeviceConfiguration(ReportBuilder& report) {
    if (Shown(report, ShownFlagId::FormToTray)) WritePaperSourceInformation(report);
    if (report.IsShown(SettingId::PageSizeSettingsButton)) WriteDeviceCapabilities(report);
    if (report.IsShown(SettingId::CassetteIdButton)) WritePaperSourceUnits(report);
    if (HasDeviceSettingsGroup(report.context(), DeviceSettingsArea::OutputOptions)) WriteOutputTrayStates(report);
    WriteDocumentPropertyTables(report);
}

void WriteOptionUnitCodes(ReportBuilder& report) {
    struct CodedUnit {
        FeedUnitField unit;
        StringId label;
        std::span<const ReportValueName> codes;
        StringId otherwise;  // the text of a code that the list lacks, or none
    };
    static constexpr ReportValueName kBasicTray[] = {
        {0x0, text::FeedBaseCassettes1},        {0x1, text::FeedBaseCassettes2}, {0x3, text::FeedBaseCassettes3},
        {0x7, text::FeedBaseCassettes4},        {0xF, text::FeedBaseDecks1},     {0x1F, text::FeedBaseDecks2},
        {0x3F, text::FeedBaseDecks2Cassettes2}, {0x7F, text::FeedNoBaseTray},
    };
    static constexpr ReportValueName kOptionCassette[] = {
        {0x0, text::FeedNoOptionCassette}, {0xFF, text::FeedCassettes1},   {0x1FF, text::FeedCassettes2},
        {0x3FF, text::FeedCassettes3},     {0x7FF, text::FeedPedestal1},   {0xFFF, text::FeedPedestal2},
        {0x1FFF, text::FeedPedestal3},     {0x3FFF, text::FeedCassettes4}, {0xFFFFFF, text::FeedLargePedestal},
    };
    static constexpr ReportValueName kOptionDeck[] = {
        {0x0, text::FeedNoOptionDeck},     {0x7FFF, text::FeedPaperDeck},
        {0xFFFF, text::FeedPaperDeckLite}, {0x1FFFF, text::FeedPodDeck},
        {0x3FFFF, text::FeedPodDecks2},    {0x7FFFF, text::FeedMultiDeck},
        {0xFFFFF, text::FeedPodDecks3},    {0x3FFFFFFF, text::FeedMultiDeckPlusLite},
    };
    static constexpr ReportValueName kInserter[] = {
        {0x0, text::FeedNoInserter},
        {0x1FFFFF, text::FeedInserter},
        {0x3FFFFF, text::FeedOldInserter},
        {0x7FFFFF, text::FeedMultiInserter},
    };
    static constexpr ReportValueName kFitted[] = {{1, text::On}};  // a unit that is only fitted or not
    static constexpr CodedUnit kUnits[] = {
        {&FeedUnits::basicTray, text::ReportBuiltInFeed, kBasicTray, StringId::None},
        {&FeedUnits::optionCassette, text::ReportOptionalDrawers, kOptionCassette, StringId::None},
        {&FeedUnits::optionDeck, text::ReportOptionalDeck, kOptionDeck, StringId::None},
        {&FeedUnits::inserter, text::ReportInserter, kInserter, StringId::None},
        {&FeedUnits::binderInserter, text::ReportUnitBinderInserter, kFitted, text::Off},
        {&FeedUnits::folderInserter, text::ReportUnitFolderInserter, kFitted, text::Off},
        {&FeedUnits::stackBypass, text::ReportUnitStackBypass, kFitted, text::Off},
        {&FeedUnits::sheetsToInsert, text::ReportUnitSheetsToInsert, kFitted, text::Off},
        {&FeedUnits::envelopeFeeder, text::ReportUnitEnvelopeFeeder, kFitted, text::Off},
    };
    const FeedUnits& feed = report.device().feed;
    report.Heading(text::ReportOptionalFeed, false);
    for (const CodedUnit& unit : kUnits) {
        const FeedUnit& fitted = feed.*unit.unit;
        if (!IsPresent(fitted)) continue;
        // A code without a text of its own leaves the value empty.
        const StringId name = FindValueName(unit.codes, static_cast<int32_t>(fitted.option), unit.otherwise);
        Plain(report, unit.label, ReportIndent::One, name == StringId::None ? std::wstring() : report.Text(name));
    }
}

void WriteInstalledOutputTrays(ReportBuilder& report) {
    const DeviceRecord& device = report.device();
    const bool none = device.shownTrays.word() == 0 || device.installedTrays.word() == 0;
    Plain(report, text::ReportFittedTrays, ReportIndent::None,
          none ? report.Text(text::ReportNoFittedTrays) : std::wstring());
    for (const auto& [tray, name] : kOutputTrayNames) {
        if (tray == OutputTrayBit::DfdAdapter) continue;
        if (device.shownTrays.has(tray) && device.installedTrays.has(tray)) {
            Plain(report, name, ReportIndent::One, std::wstring_view());
        }
    }
}

}  // namespace velmo
