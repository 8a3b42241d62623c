#pragma once

// For the files that hold the rows of the dialog registry, one for each topic.

#include <memory>
#include <span>

#include "UI/framework/CmProc.h"
#include "UI/registry/DialogRegistry.h"
#include "context/DriverContext.h"
#include "ids/Entry.h"
#include "ids/Help.h"
#include "ids/Templates.h"

/// The condition of a template variant, as an expression in `context`.
#define ONLY_IF(condition) [](const DriverContext& context) { return condition; }

namespace velmo {

/// Names the class of a row. Further arguments go to its constructor, so that one class can serve a family.
template <class Class, auto... kArguments>
std::unique_ptr<CmProc> Page(const PageCreation& creation) {
    return std::make_unique<Class>(creation, kArguments...);
}

inline bool HasSaddlePress(const DriverContext& context) {
    return context.device().enabled.has(FlagId::SaddlePress) && context.device().finishing.has(Finishing::SaddleStitch);
}

std::span<const DialogRow> GetMainPageRows();
std::span<const DialogRow> GetFavouriteDialogRows();
std::span<const DialogRow> GetFinishingDialogRows();
std::span<const DialogRow> GetPaperDialogRows();
std::span<const DialogRow> GetLayoutDialogRows();
std::span<const DialogRow> GetQualityDialogRows();
std::span<const DialogRow> GetDeviceDialogRows();
std::span<const DialogRow> GetAccountDialogRows();
std::span<const DialogRow> GetWizardDialogRows();
std::span<const DialogRow> GetReportDialogRows();

}  // namespace velmo
