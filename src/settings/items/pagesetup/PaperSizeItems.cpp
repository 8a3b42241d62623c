/*
 * Connects the page size and output size lists to the working record. A chosen code goes to a
 * store function, which copies the matching entry of the printer's table into the record;
 * ValidateOutputSize then replaces an output size that cannot be printed in full and resets the
 * fold width if the form changed. The output size follows the page size until
 * `PageFlag::OutputSizeDiffers` is set. The list boxes build their own rows and pass the rules'
 * questions on, while the tooltip text is made from a list row and the same printer table.
 */
#include "settings/items/pagesetup/PaperSizeItems.h"

#include <utility>

#include "base/Placeholders.h"
#include "context/Units.h"
#include "context/utility/DecimalText.h"
#include "device/DeviceQueries.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/PageSetup.h"
#include "settings/framework/Items.h"
#include "settings/items/pagesetup/PaperSizeQuestions.h"
#include "settings/rows/PaperRows.h"

namespace velmo {
namespace {

// Falls back to the default paper of the driver data when the printer has no entry for `code`. The
// result is null when that one is absent too, so callers have to test it.
const PaperSizeEntry* FindPaperOrDefault(const DriverContext& context, PaperCode code) {
    const auto papers = context.core().paperSizes();
    const PaperSizeEntry* paper = FindPaper(papers, code);
    return paper ? paper : FindPaper(papers, context.driverData().defaultPaper);
}

/// False, with `descriptor` as it was, when the printer has neither that form nor its default one.
bool Describe(const DriverContext& context, PaperCode code, PaperDescriptor& descriptor) {
    const PaperSizeEntry* paper = FindPaperOrDefault(context, code);
    if (!paper) return false;
    descriptor.Assign(*paper);
    // Taken from the entry that was found, not from `code`: after the fallback it has to match the
    // default form that the descriptor now holds.
    descriptor.nameChecksum = ChecksumOfPaperEntry(*paper);
    return true;
}

/// Replaces a size that the device can only print reduced by the one that it is printed on. A size that the printer
/// no longer has is left as it is.
void ReplaceOversize(const DriverContext& context, PaperDescriptor& output) {
    // Without this test, a user form that has left the table could still be judged by its stored
    // extent and be swapped for A4 or A3.
    if (!FindPaper(context.core().paperSizes(), output.form)) return;
    const DeviceRecord& device = context.device();
    // A user form over the limit becomes A4 on an A4-class device and A3 on the others. Describe
    // may in turn fall back to the default paper; if that is missing too, the output size stays as
    // it was.
    if (IsUserFormCode(output.form) && IsCustomSizeBeyondLimit(device, output.extent, context.driverData().pdl.code)) {
        Describe(context, device.isA4Class() ? PaperCode::A4 : PaperCode::A3, output);
    } else if (IsSpecialLargePaperCode(device, output.form)) {
        Describe(context, NormalizePaperCode(device, output.form), output);
    }
}

/// What follows from every new output size.
void ValidateOutputSize(const DriverContext& context, WorkingSettingsRecord& record) {
    // Has to run first: the fold width below must belong to the form that is printed on, not to
    // the oversize one that it replaces.
    ReplaceOversize(context, record.page.outputPaper);

    PdlFinishingSettings& finishing = record.pdl.finishing;
    const PaperCode code = record.page.outputPaper.form;
    // The exchange remembers the new form and returns the one that the fold width was last set
    // for. Storing A3 after A4 resets the width; storing A3 again keeps a width that was changed
    // in between.
    if (std::exchange(finishing.foldWidthPaper, code) != code) {
        finishing.foldWidth = GetFoldAdjustLimits(code).metric.initial;
    }
}

RecordValue LoadPageSize(DriverContext&, const WorkingSettingsRecord& record) {
    return record.page.paper.form;
}

// Returns with the record untouched when neither the code nor the default paper is known. The
// output size copies the page size before ValidateOutputSize reduces it, so an oversize form stays
// in `page.paper` while `page.outputPaper` holds the size that it is printed on.
void StorePageSize(DriverContext& context, WorkingSettingsRecord& record, RecordValue code) {
    PageSettings& page = record.page;
    if (!Describe(context, code.as<PaperCode>(), page.paper)) return;

    // Tests the stored form instead of `code`, since Describe may have put the default paper
    // there. The two bits declare the explicit length and width of a DEVMODE valid; they are
    // cleared for other forms so that old measures do not override the paper size.
    if (page.paper.form == PaperCode::Custom) {
        record.SetFields(DM_PAPERLENGTH | DM_PAPERWIDTH);
    } else {
        record.ClearFields(DM_PAPERLENGTH | DM_PAPERWIDTH);
    }
    // An output size of its own survives a new page size, but is still validated below.
    if (!page.flags.has(PageFlag::OutputSizeDiffers)) page.outputPaper = page.paper;
    SyncPublicPaperFields(context, record);
    ValidateOutputSize(context, record);
}

// None is the value of the "same as page size" row. The copy in `outputPaper` is not reported
// while the flag is off.
RecordValue LoadOutputSize(DriverContext&, const WorkingSettingsRecord& record) {
    return record.page.flags.has(PageFlag::OutputSizeDiffers) ? record.page.outputPaper.form : PaperCode::None;
}

/// An output size of its own is marked first: when the printer has neither that form nor its default one, the mark
/// stays and the output size keeps what it held.
void StoreOutputSize(DriverContext& context, WorkingSettingsRecord& record, RecordValue code) {
    PageSettings& page = record.page;
    const bool differs = code != PaperCode::None;
    page.flags.Assign(PageFlag::OutputSizeDiffers, differs);
    if (differs && !Describe(context, code.as<PaperCode>(), page.outputPaper)) return;
    // Takes the page size afresh, even an oversize one, which the next call reduces again.
    if (!differs) page.outputPaper = page.paper;
    ValidateOutputSize(context, record);
}

class PageSizeBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override {
        SetOptions(BuildPaperSizeRows(context(), PaperSizeUse::Page));
    }

    bool DoAction(const RuleAction& question, TaggedValue&) override {
        return AnswerPageSizeQuestion(context(), question);
    }
};

class OutputSizeBox final : public CmSvComboBox {
public:
    using CmSvComboBox::CmSvComboBox;

    void Initialize(const WorkingSettingsRecord&) override {
        SetOptions(BuildPaperSizeRows(context(), PaperSizeUse::Output));
    }

    // While the output size is a size of its own, only the rows after the first one can stand for it: a record that
    // says so but holds no size selects nothing, not "same as page size".
    bool LoadFromRecord(const WorkingSettingsRecord& record) override {
        // LoadOutputSize would return None here, which is also the value of the first row, so the
        // base class would select that row.
        if (record.page.flags.has(PageFlag::OutputSizeDiffers) && record.page.outputPaper.form == PaperCode::None) {
            return false;
        }
        return CmSvComboBox::LoadFromRecord(record);
    }

    bool DoAction(const RuleAction& question, TaggedValue& result) override {
        // The value is off whatever the answer is; yes or no is told by the return value.
        result = TaggedValue::OnOff(false);
        return AnswerOutputSizeQuestion(manager(), question);
    }

    SdkOptionState IsOptionEnabled(SdkFunctionId, uint32_t) const override { return SdkOptionState::HasNoOptions; }
    SdkOptionState IsOptionShown(SdkFunctionId, uint32_t) const override { return SdkOptionState::HasNoOptions; }
};

// Expects tenths of a millimetre. A width of 2159 is shown as 215.9 in the metric line and,
// converted to 850 hundredths, as 8.5 in the inch line.
std::wstring MeasuresText(DriverContext& context, PaperExtent size) {
    const auto metric = [&](StringId pattern, int32_t length) {
        return FillPlaceholders(context.text(pattern), {FormatLocaleDecimal(context, length, 1)});
    };
    const auto inches = [&](StringId pattern, int32_t length) {
        return FillPlaceholders(context.text(pattern),
                                {FormatLocaleDecimal(context, ConvertMmTenthsToInchHundredths(length), 2)});
    };
    return metric(text::TipWidthMetric, size.width) + metric(text::TipLengthMetric, size.length) + L"\n" +
           inches(text::TipWidthInches, size.width) + inches(text::TipLengthInches, size.length);
}

}  // namespace

void SyncPublicPaperFields(const DriverContext& context, WorkingSettingsRecord& record) {
    const PaperDescriptor& paper = record.page.paper;
    record.setPaperSize(paper.form);
    record.setPaperExtent(paper.extent);
    // After a fallback the name is that of the default paper, while size and extent above still
    // come from the record. With no entry at all, `dmFormName` keeps its old text.
    if (const PaperSizeEntry* form = FindPaperOrDefault(context, paper.form)) {
        SetFieldText(record.dm.dmFormName, form->formNameOrName());
    }
}

std::wstring PaperSizeTooltipText(const CmSvConflict& manager, HWND list, int entry) {
    const bool isOutput = GetDlgCtrlID(list) == std::to_underlying(control::OutputSize);
    const auto* sizes = manager.Find<CmSvList>(isOutput ? SettingId::OutputSize : SettingId::PageSize);
    const OptionRow* row = sizes ? sizes->rowAt(list, entry) : nullptr;
    if (!row) return {};

    // "Same as page size" measures the page size that its list shows.
    PaperCode code = row->value.as<PaperCode>();
    if (isOutput && code == PaperCode::None) {
        const auto* pageSize = manager.Find<CmSvList>(SettingId::PageSize);
        if (!pageSize) return {};
        // Read from the list's current row, not from the record, so the measures agree with what
        // the user sees.
        code = pageSize->current().value.as<PaperCode>();
    }
    DriverContext& context = manager.context();
    const PaperSizeEntry* paper = FindPaper(context.core().paperSizes(), code);
    const std::wstring heading = sizes->displayText(*row) + context.text(text::TipHeadingEnd) + L"\n";
    // A row whose code is not in the printer's table still gets its heading, without measures.
    return paper ? heading + MeasuresText(context, paper->size) : heading;
}

// A constexpr variable has internal linkage by default; the extern declaration in the included
// header is what lets other sources refer to it.
constexpr ItemDescriptor PCSvCB_PageSize{
    .kind = Kind<PageSizeBox>,
    .key = "Layout$PageSize",
    .id = SettingId::PageSize,
    .control = control::PageSize,
    .related = {control::PageSizeLabel},
    .binding = RecordBinding(LoadPageSize, StorePageSize),
    .command = {.functions = {FunctionOf(SettingId::PageSize)}, .valueType = sizeof(int16_t)}};

// Storing the default, None, clears `OutputSizeDiffers` and makes the output size follow the page
// size again.
constexpr ItemDescriptor PCSvCB_OutPutSize{
    .kind = Kind<OutputSizeBox>,
    .key = "Layout$OutPutSize",
    .id = SettingId::OutputSize,
    .control = control::OutputSize,
    .related = {control::OutputSizeLabel},
    .binding = RecordBinding(LoadOutputSize, StoreOutputSize),
    .command = {.functions = {SdkFunctionId::OutputSize}, .defaultValue = PaperCode::None}};

}  // namespace velmo
