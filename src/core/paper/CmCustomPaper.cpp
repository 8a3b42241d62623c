/*
 * Changes the user's registered papers by asking the spooler first and turning to the user's own
 * store when that does not work. AddForm and SetForm consult CheckName before they build a form
 * with MakeForm, while DeleteForm goes straight to the two places. A change to the store reads the
 * whole list, alters it and writes it back.
 */
#include "core/paper/CmCustomPaper.h"

#include <algorithm>

#include "core/CoreContext.h"
#include "core/paper/UserFormsStore.h"

namespace velmo {
namespace {

LONG ToFormUnits(int64_t paperUnits) {
    // 2100 paper units, or 210 mm, become 210,000 form units.
    return static_cast<LONG>(paperUnits * kFormUnitsPerPaperUnit);
}

/// A form with the margins of user-defined paper; nothing when the data file allows no such paper.
std::optional<Form> MakeForm(CoreContext& core, std::wstring_view name, PaperExtent size) {
    const DriverDataRecord* data = core.driverData();
    if (!data || !data->customRange()) return std::nullopt;
    const auto area = AreaWithinMargins(size, data->customRange()->margins);
    return Form{
        .kind = FormKind::UserStore,
        .name = std::wstring(name),
        .size = {ToFormUnits(size.width), ToFormUnits(size.length)},
        .area = {ToFormUnits(area.left), ToFormUnits(area.top), ToFormUnits(area.right), ToFormUnits(area.bottom)}};
}

FORM_INFO_1W SpoolerFormOf(Form& form) {
    // `pName` borrows the text of `form`, so the form must stay alive and unmoved while the
    // spooler call runs.
    return {.Flags = FORM_USER, .pName = form.name.data(), .Size = form.size, .ImageableArea = form.area};
}

/// A damaged store counts as empty, so that the next change replaces it.
FormsList UserForms(CoreContext& core) {
    return ReadUserForms(core).value_or(FormsList());
}

FormStatus StatusOf(bool succeeded) {
    return succeeded ? FormStatus::Done : FormStatus::Failed;
}

}  // namespace

FormStatus CmCustomPaper::CheckName(std::wstring_view name) {
    if (name.empty()) return FormStatus::Failed;
    const Printer& printer = core_.printer();
    if (const auto form = printer.GetFormEntry(std::wstring(name))) {
        // FORM_USER is zero, so the test is for equality; a form with any flag set counts as built
        // in, a printer's own form included.
        if (form->Flags != FORM_USER) return FormStatus::BuiltInForm;
    } else if (!printer.isPseudo() && GetLastError() != ERROR_INVALID_FORM_NAME) {
        // A spooler that cannot say whether it has the form leaves the name undecided.
        return FormStatus::Failed;
    } else {
        // The spooler does not know the name, or the printer is a pseudo one without it, so the
        // user's store decides.
        const auto hasName = [&](const Form& own) { return EqualsIgnoringCase(own.name, name); };
        if (std::ranges::none_of(UserForms(core_), hasName)) return FormStatus::NameFree;
    }
    // The name belongs to a user's form from one of the two places; the context's paper list tells
    // whether this printer offers it.
    return FindPaperByName(core_.paperSizes(), name) ? FormStatus::ListedPaper : FormStatus::UnlistedForm;
}

FormStatus CmCustomPaper::AddForm(std::wstring_view name, PaperExtent size) {
    if (const FormStatus status = CheckName(name); status != FormStatus::NameFree) return status;
    auto form = MakeForm(core_, name, size);
    if (!form) return FormStatus::Failed;

    // The spooler of a network printer may report a failure and add the form all the same.
    const Printer& printer = core_.printer();
    if (printer.AddFormEntry(SpoolerFormOf(*form)) || printer.GetFormEntry(form->name)) return FormStatus::Done;

    FormsList forms = UserForms(core_);
    forms.push_back(std::move(*form));
    return StatusOf(StoreUserForms(core_, forms));
}

FormStatus CmCustomPaper::SetForm(std::wstring_view name, PaperExtent size) {
    // Any other status goes on, even Failed: the spooler, and then the store, decide.
    if (CheckName(name) == FormStatus::NameFree) return FormStatus::NameFree;
    auto form = MakeForm(core_, name, size);
    if (!form) return FormStatus::Failed;
    if (core_.printer().SetFormEntry(form->name, SpoolerFormOf(*form))) return FormStatus::Done;

    FormsList forms = UserForms(core_);
    const auto own = std::ranges::find(forms, name, &Form::name);
    if (own == forms.end()) return FormStatus::Failed;
    *own = std::move(*form);
    return StatusOf(StoreUserForms(core_, forms));
}

FormStatus CmCustomPaper::DeleteForm(std::wstring_view name) {
    // A name held in both places loses just the spooler's form here, and the store's form stays
    // until another call.
    if (core_.printer().DeleteFormEntry(std::wstring(name))) return FormStatus::Done;

    FormsList forms = UserForms(core_);
    const auto own = std::ranges::find(forms, name, &Form::name);
    if (own == forms.end()) return FormStatus::Failed;
    forms.erase(own);
    return StatusOf(StoreUserForms(core_, forms));
}

}  // namespace velmo
