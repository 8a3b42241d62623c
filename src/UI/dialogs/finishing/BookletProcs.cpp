#include "UI/dialogs/finishing/BookletProcs.h"

#include <algorithm>

#include "core/datafile/DriverDataRecord.h"
#include "ids/FinishingDialogs.h"

namespace velmo {
namespace {

/// In whole millimetres. A gutter typed in inches counts in tenths, and its millimetres are cut.
NumberCheck GutterCheck(const DriverContext& context, ControlId field, Rounding inchRounding) {
    const auto widest = static_cast<int32_t>(std::min<uint32_t>(context.driverData().maxBindingMargin, INT32_MAX));
    return {.field = field,
            .range = {0, widest, 0},
            .message = MessageId::GutterOutOfRange,
            .rounding = Rounding::Exact,
            .inchesToMillimetres = InchEntry{1, inchRounding}};
}

}  // namespace

void GutterProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    SetIcon(control::GutterIcon, icon::Gutter);
}

bool GutterProc::ValidateInput() {
    return CheckNumber(GutterCheck(context(), control::Gutter, Rounding::TowardZero)).has_value();
}

}  // namespace velmo
