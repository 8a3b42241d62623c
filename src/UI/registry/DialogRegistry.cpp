#include "UI/registry/DialogRegistry.h"

#include <algorithm>

#include "UI/framework/DialogProcedure.h"
#include "UI/registry/DialogRows.h"
#include "base/Trace.h"

namespace velmo {
namespace {

constexpr std::span<const DialogRow> (*kTopics[])() = {
    GetMainPageRows,      GetFavouriteDialogRows, GetFinishingDialogRows, GetPaperDialogRows,  GetLayoutDialogRows,
    GetQualityDialogRows, GetDeviceDialogRows,    GetAccountDialogRows,   GetWizardDialogRows, GetReportDialogRows,
};

}  // namespace

std::vector<const DialogRow*> ListDialogs() {
    std::vector<const DialogRow*> all;
    for (const auto& rows : kTopics) {
        for (const DialogRow& row : rows()) all.push_back(&row);
    }
    return all;
}

const DialogRow* FindDialog(DialogId id) {
    for (const auto& getRows : kTopics) {
        const auto rows = getRows();
        if (const auto row = std::ranges::find(rows, id, &DialogRow::id); row != rows.end()) return &*row;
    }
    return nullptr;
}

TemplateId SelectDialogTemplate(const DriverContext& context, DialogId id) {
    const DialogRow* row = FindDialog(id);
    if (row == nullptr) return TemplateId::None;
    for (const TemplateVariant& variant : row->variants) {
        if (variant.applies(context)) return variant.layout;
    }
    return row->layout;
}

PageDefinition GetDialogEntry(const DriverContext& context, DialogId id) {
    const DialogRow* row = FindDialog(id);
    if (row == nullptr) return {};
    return {.dialog = id,
            .layout = SelectDialogTemplate(context, id),
            .procedure = row->create ? DispatchPageMessage : nullptr,
            .title = row->title == StringId::None ? std::wstring() : context.text(row->title)};
}

SettingsDialogResult RunRegisteredDialog(DriverContext& context, HWND owner, DialogId id) {
    TraceScope trace;
    return RunSettingsDialog(context, owner, GetDialogEntry(context, id));
}

}  // namespace velmo
