/*
 * Joins the spooler's forms and the user's stored ones into one list, each tagged with its origin;
 * for a pseudo printer outside the mode with forms, the list is empty and neither source is read.
 */
#include "core/paper/FormsList.h"

#include <iterator>

#include "core/CoreContext.h"
#include "core/paper/UserFormsStore.h"

namespace velmo {
namespace {

/// Only in this mode does a customization tool want the forms of the computer that it runs on.
bool ListsForms(const Printer& printer) {
    return !printer.isPseudo() || printer.pseudoMode() == PseudoPrinterHandle::kModeWithForms;
}

FormKind KindOf(const FORM_INFO_1W& form) {
    // FORM_BUILTIN is a bit, but FORM_USER is zero and needs an equality test; what is left counts
    // as a printer's form.
    if (form.Flags & FORM_BUILTIN) return FormKind::BuiltIn;
    return form.Flags == FORM_USER ? FormKind::SpoolerUser : FormKind::Printer;
}

}  // namespace

std::optional<FormsList> BuildFormsList(CoreContext& core) {
    if (!ListsForms(core.printer())) return FormsList();
    const auto spoolerForms = core.printer().EnumFormEntries();
    if (!spoolerForms) return std::nullopt;
    FormsList userForms = ReadUserForms(core).value_or(FormsList());

    FormsList forms;
    forms.reserve(spoolerForms.entries().size() + userForms.size());
    for (const FORM_INFO_1W& form : spoolerForms.entries()) {
        forms.push_back({.kind = KindOf(form),
                         .name = std::wstring(ZStringView(form.pName)),
                         .size = form.Size,
                         .area = form.ImageableArea});
    }
    // AddFormEntries numbers the forms in this order and relies on the stored ones coming last.
    std::ranges::move(userForms, std::back_inserter(forms));
    return forms;
}

}  // namespace velmo
