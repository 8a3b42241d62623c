/*
 * Answers the rules' questions about what media can take, with two items that work on the current
 * settings. One searches a whole collection of media and succeeds as soon as one of them fits. The
 * other turns a page word into a single medium, finds that medium's row and judges it alone. Both
 * translate the rule's finishing word into a Check through a keyword table of their own, after
 * handling in code the words whose meaning depends on the device or the page. Nothing is cached
 * between questions, and asking the second item about SHIFT also changes a flag in the settings
 * record.
 */
#include "settings/items/MediaChecks.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "core/KeywordTable.h"
#include "device/media/JobMedia.h"
#include "device/media/MediaCapability.h"
#include "device/media/MediaRows.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperRules.h"
#include "device/source/PaperSourceTable.h"
#include "devinfo/MediaCatalog.h"
#include "settings/ItemQueries.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

using Check = FinishingCheck;

/// The finishings that are the same check wherever they are asked.
constexpr Keyword<Check> kAvailableMediaChecks[] = {
    {Check::Duplex, "DUPLEX"},
    {Check::Duplex, "BOOKLET"},
    {Check::DeviceBooklet, "DEVICEBOOKLET"},
    {Check::PerfectBinding, "BINDING"},
    {Check::Rotate, "ROTATE"},
    {Check::Staple, "STAPLE"},
    {Check::Crease, "CREASE"},
    {Check::EcoStaple, "ECOSTAPLE"},
    {Check::EcoStaple, "ECOSTAPLEGROUP"},
    {Check::PunchUnsorted, "PUNCH_FISHOFF"},
    {Check::PunchGroup, "PUNCH_GROUP"},
    {Check::StapleDuplex, "STAPLE_DUPLEX"},
    {Check::Punch, "PUNCH"},
    {Check::ProPunch, "GBCPUNCHER"},
    {Check::DoublePunch, "GBCDOUBLEPUNCHER"},
    {Check::HalfFold, "MIDDLEFOLD"},
    {Check::AccordionFold, "ACCORDIONFOLD"},
    {Check::FourFold, "FOURFOLD"},
};

// The words of the page check, which differ from those above: two-sided printing is TWOSIDED here
// and DUPLEX there. STAPLEGROUP stands for plain Staple, so what sets group stapling apart has to
// be tested before the lookup. CENTERFOLD has no row because its check depends on the page, and
// checkFor settles it.
constexpr Keyword<Check> kMediaLibraryChecks[] = {
    {Check::Duplex, "TWOSIDED"},
    {Check::Duplex, "BOOKLET"},
    {Check::DeviceBooklet, "DEVICEBOOKLET"},
    {Check::Offset, "SHIFT"},
    {Check::Rotate, "ROTATE"},
    {Check::Staple, "STAPLE"},
    {Check::Staple, "STAPLEGROUP"},
    {Check::Punch, "PUNCH"},
    {Check::ProPunch, "GBCPUNCHER"},
    {Check::DoublePunch, "GBCDOUBLEPUNCHER"},
    {Check::SaddleStitch, "CENTER_FOLDONLY"},
    {Check::SaddleCFold, "SADDLECFOLD"},
    {Check{29}, "INNER"},
    {Check{30}, "OUTER"},
    {Check{31}, "SAMPLE"},
    {Check{32}, "THIRD"},
    {Check{28}, "COPYTRAY"},
    {Check{33}, "STACKTRAY"},
    {Check::ZFold, "ZFOLD"},
    {Check::CFold, "CFOLD"},
    {Check::HalfFold, "MIDDLEFOLD"},
    {Check::AccordionFold, "ACCORDIONFOLD"},
    {Check::FourFold, "FOURFOLD"},
    {Check{38}, "SADDLEFOLD"},
    {Check::PerfectBinding, "PERFECTBINDING"},
    {Check::EcoStaple, "ECOSTAPLE"},
    {Check::EcoStaple, "ECOSTAPLEGROUP"},
    {Check::Crease, "CREASE"},
    {Check::Perforation, "PERFORATION"},
    {Check::CreaseMiddle, "CREASEMIDDLE"},
    {Check::CreaseDouble, "CREASEDOUBLE"},
};

/// The classes, some of them only named by driver data files, whose media keep their own fold abilities.
bool KeepsFoldAbilities(ProductClass productClass, bool cFold) {
    // The switch runs over plain numbers because some classes have no enumerator to name. The
    // first group keeps both folds, the second only the C-fold: class 1079 answers true for CFOLD
    // but false for ZFOLD, which CheckFor then turns into EarlyFold.
    switch (std::to_underlying(productClass)) {
    case 5002:
    case 5011:
    case 1095:
    case 1096: return true;
    case 1079:
    case 1080:
    case 1082:
    case 1083: return cFold;
    default: return false;
    }
}

/// Sizes given by width and length, whose weight may matter when they are narrow.
constexpr bool IsCustomSize(PaperCode code) {
    // The range of user forms is half open: FirstUserForm belongs to it and LastUserForm does not.
    return code == PaperCode::Custom || (code >= PaperCode::FirstUserForm && code < PaperCode::LastUserForm);
}

/// Where a device on its own, without the driver's choice of media, leaves a page's medium to the device.
bool IsSfpOfPcl6OrPs3(const DeviceRecord& device) {
    return device.isSfp() && (IsPcl6Class(device.productClass) || IsPs3Class(device.productClass));
}

/// What the available-media check adds to the usable media: the job's chosen built-in ones.
std::span<const MediaField> MediaAddedUnder(PaperSelection selection) {
    // The arrays are static because the function returns a span over them, which would otherwise
    // point at storage that ends with the call. They hold pointers to members, so the caller
    // applies them to whichever paper settings it has at hand.
    static constexpr MediaField kBody[] = {&PdlPaperSettings::jobMedia};
    static constexpr MediaField kInterleaf[] = {&PdlPaperSettings::interleafPaper};
    switch (selection) {
    case PaperSelection::FirstAndLast:
    case PaperSelection::FirstSecondAndLast:
    case PaperSelection::AddCover: return MediaUsedUnder(selection);
    case PaperSelection::Transparency: return kInterleaf;
    default: return kBody;
    }
}

/// The keyword selected in a list, or nothing when there is no such list.
std::optional<std::string_view> SelectedKeyword(const CmSvConflict& manager, SettingId id) {
    // A list that exists but has no value counts as no list. Callers therefore have to tell
    // "nothing selected" from "some other keyword", as CheckAll does for Punch and CenterFold.
    const auto* item = manager.Find<CmSvMulti>(id);
    return item && item->hasValue() ? std::optional<std::string_view>(item->current().keyword) : std::nullopt;
}

// A switch that the manager does not have counts as off.
bool IsSwitchedOn(const CmSvConflict& manager, SettingId id) {
    const auto* item = manager.Find<CmSvOnOff>(id);
    return item && item->value();
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::ranges::count(words, word) != 0;
}

// Searches for any medium that fits the question. The questions about transparencies, interleaf
// sheets and all settings at once have searches of their own; every other word becomes a Check
// that is tried on the usable built-in media and then on the library's rows. The item's own on/off
// value plays no part in the answer.
class AvailableMediaCheck final : public CmSvOnOff {
public:
    using CmSvOnOff::CmSvOnOff;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        const std::string_view function = action[0];
        // The count is turned into a truth value, so one usable paper source is enough.
        if (function == "OHPCASSETTE") return CountUsablePaperSources(device());
        // The question is put in the negative: it succeeds when the paper type value for
        // transparencies is zero.
        if (function == "UNSUPPORT_OHP") return !GetPaperTypeValue(device(), MediaId::Transparency);
        if (function == "INTERLEAF") {
            return catalog().HasEnabledDeviceMedia() ||
                   std::ranges::any_of(catalog().deviceRows(),
                                       [&](const DeviceMediaRow& row) { return IsMediaRecordUsable(device(), row); });
        }
        // This leaves before the usable media are gathered, since CheckAll goes by abilities
        // through the catalogue and not by a single Check.
        if (function == "CHECKALL") return CheckAll();

        const MediaSet usable = UsableMedia();
        // Group stapling is answered before the keyword lookup because it needs a condition that a
        // table row cannot hold. If tab papers are all that is usable, the answer is no, whatever
        // they could take.
        if (function == "STAPLEGROUP")
            return HasOtherThanTabPaper(usable) && AnyMediumTakes(Check::StapleGroup, usable);
        // A word that CheckFor does not know gives no check, and the question then fails.
        const auto check = CheckFor(function);
        return check && AnyMediumTakes(*check, usable);
    }

private:
    const DeviceRecord& device() const { return context().device(); }
    MediaCatalog catalog() const { return MediaCatalog(context()); }
    PaperSelection pageMode() const { return context().settings().source.selection; }

    std::optional<Check> CheckFor(std::string_view function) const {
        const ProductClass productClass = context().productClass();
        // Both folds fall back to the same EarlyFold check on classes without fold abilities of
        // their own, so on such a class ZFOLD and CFOLD get the same answer.
        if (function == "ZFOLD") return KeepsFoldAbilities(productClass, false) ? Check::ZFold : Check::EarlyFold;
        if (function == "CFOLD") return KeepsFoldAbilities(productClass, true) ? Check::CFold : Check::EarlyFold;
        if (function != "CENTER") return FindCode(kAvailableMediaChecks, function);

        // The check for the other pages needs both the device feature and a choice of inner pages
        // in progress; if either is absent, the ordinary saddle stitch check is used.
        return context().has(FeatureId::SaddleStitchOtherPages) && catalog().IsChoosingInnerPages()
                   ? Check::SaddleStitchOther
                   : Check::SaddleStitch;
    }

    /// The built-in media that the device can use, and those that the job's pages use when the device has its own
    /// media library to choose from.
    MediaSet UsableMedia() const {
        // This is a copy, so adding the job's media below leaves the device record as it was.
        MediaSet usable = device().enabledMedia;
        if (context().has(FeatureId::NoMediaLibrary)) return usable;
        const PdlPaperSettings& paper = context().settings().pdl.paper;
        for (const MediaField field : MediaAddedUnder(pageMode())) {
            // Only built-in media have a bit in the set. A chosen library medium is passed over
            // here, and AnyMediumTakes meets it among the catalogue's rows instead.
            if ((paper.*field).isBuiltIn()) usable.Assign((paper.*field).media, true);
        }
        return usable;
    }

    // The set is taken by value because the tab papers are struck out of it to see whether
    // anything remains. An empty set answers false.
    static bool HasOtherThanTabPaper(MediaSet media) {
        for (const MediaId tab : kTabMedia) media.Assign(tab, false);
        return !media.empty();
    }

    /// Built-in media first, those of the device's own library after them.
    bool AnyMediumTakes(Check check, const MediaSet& usable) const {
        // With separate first, second and last pages, a saddle-stitched job needs one medium that
        // takes the stitch and two-sided printing together. Two media that take one each do not
        // satisfy it.
        const bool needsDuplex = (check == Check::SaddleStitch || check == Check::SaddleStitchOther) &&
                                 pageMode() == PaperSelection::FirstSecondAndLast;
        const auto takes = [&](const DeviceMediaRow& row) {
            return CheckDeviceCapabilityByKind(device(), check, row) &&
                   (!needsDuplex || CheckDeviceCapabilityByKind(device(), Check::Duplex, row));
        };
        // A medium's bit in the set is its row in the paper type table.
        for (auto row = usable.nextRow(0); row && *row < kPaperTypeCount; row = usable.nextRow(*row + 1)) {
            // The search resumes one past the row just tried, or it would find the same bit for
            // ever. With bits 2 and 5 set it tries row 2, asks again from 3, tries row 5, asks
            // again from 6 and ends.
            if (takes(MakeBuiltinMediaRow(PaperTypeTable()[*row], &device()))) return true;
        }
        return std::ranges::any_of(catalog().deviceRows(), takes);
    }

    /// Whether some medium takes every finishing that the settings choose.
    bool CheckAll() const {
        using enum MediaAbility;
        const auto selected = [&](SettingId id) { return SelectedKeyword(manager(), id); };
        // A missing list matches no keyword, so `is` answers false for it. The negated tests below
        // therefore first ask whether anything is selected; otherwise a device without a punch
        // list would seem to have punching switched on.
        const auto is = [&](SettingId id, std::initializer_list<std::string_view> keywords) {
            const auto keyword = selected(id);
            return keyword && IsOneOf(*keyword, keywords);
        };
        const auto isOn = [&](SettingId id) { return IsSwitchedOn(manager(), id); };
        // The flags gather what the settings ask of the medium together. BOOKLET made INDEVICE
        // gives Duplex and DeviceBooklet, while BINDING gives PerfectBinding without Duplex.
        Flags<MediaAbility> abilities;
        if (is(SettingId::PrintingSides, {"TWOSIDED", "BOOKLET"})) abilities.Set(Duplex);
        if (is(SettingId::PrintingSides, {"BINDING", "BINDINGONE"})) abilities.Set(PerfectBinding);
        if (is(SettingId::PrintingSides, {"BOOKLET"}) && is(SettingId::BookletPrintingProcess, {"INDEVICE"})) {
            abilities.Set(DeviceBooklet);
        }
        if (is(SettingId::FinishingMethod, {"STAPLE", "STAPLEGROUP"})) abilities.Set(Staple);
        if (is(SettingId::FinishingMethod, {"ECOSTAPLE", "ECOSTAPLEGROUP"})) abilities.Set(EcoStaple);
        // HOLEM has an ability of its own, and every other selected keyword except NONE counts as
        // ordinary punching. A keyword newly added to the list would thus be taken as ordinary
        // punching too.
        if (is(SettingId::Punch, {"HOLEM"})) abilities.Set(ProPunch);
        if (selected(SettingId::Punch) && !is(SettingId::Punch, {"NONE", "HOLEM"})) abilities.Set(MediaAbility::Punch);
        // Both saddle stitch abilities are set, whichever pages are being chosen, unlike CheckFor,
        // which picks one of the two.
        if (selected(SettingId::CenterFold) && !is(SettingId::CenterFold, {"OFF"})) {
            abilities.Set({SaddleStitch, SaddleStitchOther});
        }
        if (isOn(SettingId::Rotate)) abilities.Set(MediaAbility::Rotate);
        if (is(SettingId::Fold, {"CFOLD"})) abilities.Set(CFold);
        if (is(SettingId::Fold, {"ZFOLD"})) abilities.Set(ZFold);
        if (is(SettingId::Fold, {"FOUR"})) abilities.Set(FourFold);
        if (is(SettingId::Fold, {"MIDDLE"})) abilities.Set(HalfFold);
        if (is(SettingId::Fold, {"ACCORDION"})) abilities.Set(AccordionFold);

        // Tab paper cannot be sorted into sets, stapled as a group, or laid out several pages to a sheet.
        const bool exceptTabs = isOn(SettingId::MixedPaperPrint) ||
                                is(SettingId::FinishingMethod, {"OFF", "GROUP", "STAPLEGROUP", "ECOSTAPLEGROUP"}) ||
                                (selected(SettingId::PageLayout) && !is(SettingId::PageLayout, {"NUP_1PAGES"}));
        // With nothing to ask of the medium there is nothing to refuse, so this succeeds without
        // looking at any. If only tab paper is ruled out, the search still runs with empty
        // abilities, to find some medium that is not a tab.
        if (abilities.empty() && !exceptTabs) return true;

        const MediaCatalog media = catalog();
        if (media.HasEnabledDeviceMediaWithAbility(
                abilities, exceptTabs ? MediaCatalog::Tabs::Excluded : MediaCatalog::Tabs::Included)) {
            return true;
        }
        return std::ranges::any_of(media.deviceRows(), [&](const DeviceMediaRow& row) {
            // The catalogue call above was told to leave tabs out; the library's rows have to be
            // filtered here by their kind to keep the same rule.
            if (exceptTabs && row.kind == MediaKind::Tab) return false;
            return IsPaperTypeAbilityAllowed(device(), SelectMediaByWeight(device(), row), abilities);
        });
    }
};

// Judges the medium of one page. A page word leads to a medium, the medium to its row, and the row
// to the answer; size questions branch off before the row is needed, and questions about the kind
// of medium before the finishing is looked up.
class MediaLibraryCheck final : public CmSvItem {
public:
    using CmSvItem::CmSvItem;

    bool DoAction(const RuleAction& action, TaggedValue& result) override {
        // Both words are needed, the page and then the check, so a shorter action fails before
        // either is read.
        if (action.size() < 2) return false;
        const std::string_view page = action[0];
        const std::string_view check = action[1];

        const bool onTabPaper = page == "INTERLEAF" || page == "TABINSERT" || page == "ALLTABPAPER";
        // When the job inserts no tab paper, none can stand in the way, so every check on these
        // three pages succeeds and `result` stays untouched.
        if (onTabPaper && !insertsTabPaper()) return true;
        const auto medium = onTabPaper ? std::optional(tabPaper()) : pageMedium(page);
        if (!medium) return false;
        const bool skip = leftToDevice(*medium, page);

        PdlPaperSettings& paper = context().settings().pdl.paper;
        if (check == "CHK_PAPERTYPE") {
            return skip || paper.flags.has(PaperFlag::TabCreateShiftOff) || TakesSize(*medium, jobSheetSize());
        }
        // The body of a perfect-bound job has its own size in the finishing settings, and being
        // left to the device does not excuse the medium here as it does for CHK_PAPERTYPE.
        if (check == "CHK_PAPERTYPE_BIND")
            return TakesSize(*medium, context().settings().pdl.finishing.bindingBodySize);

        const auto found = rowOf(*medium);
        // A page without a medium of its own is printed on one that the device picks for the job, which no finishing
        // refuses (validation never blocks it either); it is not a library medium for all that.
        const bool printerChooses = *medium == MediaChoice{};
        if (!found && !skip && (!printerChooses || check == "CHK_REVERSE")) return false;
        // Left to the device, a medium that no list has is asked about as none.
        const DeviceMediaRow row = found.value_or(DeviceMediaRow{.weight = 0xFFFF});

        // The answer travels in `result`, so OFF is still a success. The checks further down
        // answer by the return value alone.
        if (check == "CHK_REVERSE") {
            result = TaggedValue::OnOff(IsMediaLibraryCode(row.weight));
            return true;
        }
        if (IsOneOf(check, {"INDEXTAB", "INDEXTAB_2", "INDEXTAB_3", "INDEXTAB_4"})) return row.kind == MediaKind::Tab;
        if (check == "TRANSPARENCY") return row.material == Material::Transparency;
        if (check == "TRANSPARENT") return row.material == Material::Film;
        if (check == "AUTO") return skip;
        // This has to come before the lookup, where both words become the same check as their
        // ungrouped forms and the difference for tabs would be lost.
        if ((check == "STAPLEGROUP" || check == "ECOSTAPLEGROUP") && row.kind == MediaKind::Tab) return false;

        const auto finishing = checkFor(check, page);
        if (!finishing) return false;
        // The flag is cleared before each SHIFT question, so that a refusal recorded for an
        // earlier medium does not outlast a change to one that takes the offset.
        if (*finishing == Check::Offset) paper.flags.Clear(PaperFlag::NoOffset);

        // A medium left to the device passes every finishing that has a check. ALLTABPAPER goes
        // through all feedable tab papers instead of judging the single row found above.
        const bool takes = skip || (page == "ALLTABPAPER" ? AllTabPapersTake(*finishing)
                                                          : CheckDeviceCapabilityByKind(device(), *finishing, row));
        // The job's offset is then left out, which the rules read from the record.
        if (*finishing == Check::Offset && !takes) paper.flags.Set(PaperFlag::NoOffset);
        return takes;
    }

private:
    const DeviceRecord& device() const { return context().device(); }
    MediaCatalog catalog() const { return MediaCatalog(context()); }
    PaperSelection pageMode() const { return context().settings().source.selection; }

    std::optional<Check> checkFor(std::string_view check, std::string_view page) const {
        if (check != "CENTERFOLD") return FindCode(kMediaLibraryChecks, check);
        // Only these two page words count as other pages. ORIGINAL names the same medium as they
        // do but is asked about with the ordinary saddle stitch check.
        const bool otherPages = page == "PAPERTYPE" || page == "OTHER";
        return context().has(FeatureId::SaddleStitchOtherPages) && otherPages ? Check::SaddleStitchOther
                                                                              : Check::SaddleStitch;
    }

    bool insertsTabPaper() const {
        return pageMode() == PaperSelection::InsertSheets &&
               context().settings().pdl.paper.inserts.has(InsertFlag::Tabs);
    }

    /// The record names the built-in tab papers by their kind.
    MediaChoice tabPaper() const {
        const MediaChoice stored = context().settings().pdl.paper.tabMedia;
        return stored.isBuiltIn() ? MediaChoice{BrandId::BuiltIn, TabPaperOfKind(std::to_underlying(stored.media))}
                                  : stored;
    }

    // Several words share a medium: FIRST and COVER both read the first page's. An unknown word
    // gives nothing, which makes the whole action fail.
    std::optional<MediaChoice> pageMedium(std::string_view page) const {
        const PdlPaperSettings& paper = context().settings().pdl.paper;
        if (page == "FIRST" || page == "COVER") return paper.firstPageMedia;
        if (page == "SECOND") return paper.secondPageMedia;
        if (page == "LAST") return paper.lastPageMedia;
        if (IsOneOf(page, {"PAPERTYPE", "OTHER", "ORIGINAL"})) return paper.jobMedia;
        if (page == "TRANSPARENCY") return MediaChoice{BrandId::BuiltIn, MediaId::Transparency};
        return std::nullopt;
    }

    /// True when no medium is chosen and the device picks one by itself.
    bool leftToDevice(MediaChoice medium, std::string_view page) const {
        if (medium.media != MediaId::PrinterDefault) return false;
        if (IsSfpOfPcl6OrPs3(device()) || context().has(FeatureId::SfpMediaLibrary)) return true;
        const auto* selection = manager().Find<CmSvMulti>(SettingId::PaperSelection);
        // Failing the device-wide cases above, all of this must hold together: the feature, the
        // page word PAPERTYPE, an existing paper selection list, and that list standing at
        // AllPages.
        return context().has(FeatureId::SelectPaperType) && page == "PAPERTYPE" && selection &&
               selection->current().value.as<PaperSelection>() == PaperSelection::AllPages;
    }

    /// The size of the job's sheets: twice the output size for a booklet that the device lays out.
    PaperCode jobSheetSize() const {
        const PaperCode output = context().settings().page.outputPaper.size;
        return IsDeviceBookletChosen(manager()) ? GetDoubledPaperCode(output, true) : output;
    }

    bool TakesSize(MediaChoice medium, PaperCode code) const {
        const uint16_t width = static_cast<uint16_t>(context().settings().page.outputPaper.extent.width);
        // The weight matters only for a custom size, so for a standard size such as A4 `narrow` is
        // false and the size test alone decides. The width is that of the job's output paper,
        // whichever code is asked about.
        const bool narrow = IsCustomSize(code) && IsHeavyMediaAllowed(device(), width);
        const bool inSize = medium.isBuiltIn() ? IsPaperSizeAllowedForMedia(device(), code, medium.media)
                                               : catalog().IsPaperSizeAllowedForMedia(medium, code);
        return inSize && (!narrow || catalog().IsWeightAllowedWhenNarrow(medium));
    }

    /// The medium's row among the built-in media or those of the device's library.
    std::optional<DeviceMediaRow> rowOf(MediaChoice medium) const {
        if (!medium.isBuiltIn()) {
            // The row is copied out of the library's table, so callers hold a value and no pointer
            // into it. A library medium without a row gives nothing, and DoAction decides what
            // that means.
            const DeviceMediaRow* row = FindMediaRowLinear(catalog().deviceRows(), medium);
            return row ? std::optional(*row) : std::nullopt;
        }
        return FindBuiltinMediaRow(medium.media, &device());
    }

    /// Every tab paper that the inserters can feed must take the finishing; two-sided printing and Z-folds always
    /// pass, since the tabs are inserted as they are.
    bool AllTabPapersTake(Check check) const {
        if (check == Check::Duplex || check == Check::ZFold) return true;
        // One blocked tab paper is enough to refuse. If no tab paper can be fed, nothing is
        // blocked and the check passes.
        return std::ranges::none_of(FindFeedableTabPapers(manager()),
                                    [&](MediaId tab) { return IsFinishingBlockedForMedia(device(), tab, check); });
    }
};

}  // namespace

// A constexpr object would normally be private to its source file. The extern declaration in the
// header, included above, is what lets other files link to it, and the same goes for the other
// descriptors defined this way.
constexpr ItemDescriptor PCSvOnOff_AvailableMedia{
    .kind = Kind<AvailableMediaCheck>, .key = "Device$AvailableMedia", .id = SettingId::AvailableMedia};

constexpr ItemDescriptor PCSv_NonGUICheckMediaLibrary{
    .kind = Kind<MediaLibraryCheck>, .key = "PaperSource$CheckMediaLibrary", .id = SettingId::CheckMediaLibrary};

}  // namespace velmo
