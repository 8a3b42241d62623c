/*
 * Connects print schema keywords to the driver's settings. The base class reads and writes
 * settings through SDK commands and asks the settings manager what is currently enabled; the
 * feature class builds on that with a descriptor table that maps option keywords to setting
 * values. Device constraints are applied to the capabilities separately from those that depend on
 * the current settings.
 */
#include "printticket/keywords/CmPskBase.h"

#include <algorithm>

#include "core/DeviceCapabilities.h"
#include "settings/commands/RunSdkCommand.h"
#include "settings/conflict/CmSvConflict.h"

namespace velmo {

std::optional<uint32_t> CmPskBase::GetSettingValue(SdkFunctionId function) const {
    uint32_t value = 0;
    if (RunSdkCommand(context(), SdkMode::GetValue, function, SdkBuffer::Of(value)) != SdkResult::Ok)
        return std::nullopt;
    return value;
}

bool CmPskBase::SetSettingValue(SdkFunctionId function, uint32_t value) const {
    return RunSdkCommand(context(), SdkMode::SetValue, function, SdkBuffer::Of(value)) == SdkResult::Ok;
}

// An unsupported function counts as success and is left untouched, so false means that a supported
// setting refused the value.
bool CmPskBase::SetSettingValueIfSupported(SdkFunctionId function, uint32_t value) const {
    return !IsSettingSupported(function) || SetSettingValue(function, value);
}

// A function whose items the rules have switched off counts as unsupported: the capabilities then never offer what
// the settings would refuse, such as staples on an envelope.
bool CmPskBase::IsSettingSupported(SdkFunctionId function) const {
    return owner_.manager.IsSdkEnabled(function) && owner_.manager.IsSdkVisible(function);
}

bool CmPskBase::IsOptionEnabled(SdkFunctionId function, uint32_t value) const {
    return owner_.manager.IsSdkOptionEnabled(function, value) == SdkOptionState::Yes;
}

std::vector<uint32_t> CmPskBase::GetSettingOptions(SdkFunctionId function) const {
    uint32_t count = 0;
    if (RunSdkCommand(context(), SdkMode::OptionCount, function, SdkBuffer::Of(count)) != SdkResult::Ok) return {};
    // The extra slot also keeps the buffer non-empty for a count of 0. With a count of 3, four
    // slots are passed and the first three are returned.
    std::vector<uint32_t> values(size_t{count} + 1);  // some lists end with a terminator
    if (RunSdkCommand(context(), SdkMode::OptionList, function, SdkBuffer(values.data())) != SdkResult::Ok) return {};
    values.pop_back();
    return values;
}

std::optional<uint32_t> CmPskBase::QueryDeviceCapability(WORD index, void* output) const {
    const DWORD answer = context().core().QueryDeviceCapabilities(index, output);
    // Only the marker value means no answer; 0 is passed on as a real one, and
    // ApplyDeviceConstraints treats the two differently.
    if (answer == kCapabilityNotSupported) return std::nullopt;
    return answer;
}

// A feature without a device capability has nothing to check and succeeds. An unanswered query is
// an error, while an answer of 0 succeeds and constrains all options of the feature.
HRESULT CmPskFeature::ApplyDeviceConstraints(const Capabilities& capabilities) {
    if (!descriptor_.capability) return S_OK;
    const auto offered = QueryDeviceCapability(*descriptor_.capability);
    if (!offered) return E_FAIL;
    if (*offered == 0) capabilities.ConstrainAllOptions(name(), Constraint::DeviceSettings);
    return S_OK;
}

void CmPskFeature::WriteCapabilities(const Capabilities& capabilities) {
    if (descriptor_.options.empty() || descriptor_.name.space == Namespace::Private) return;
    if (!IsFeatureSupported()) {
        capabilities.ConstrainAllOptions(name(), Constraint::PrintTicketSettings);
        return;
    }
    for (const XmlElement& option : capabilities.options(name())) {
        // Options that map to no setting value keep whatever constraint they have.
        if (const auto value = ValueOfOption(option)) {
            const bool enabled = IsOptionEnabled(descriptor_.function, *value);
            capabilities.Constrain(option, enabled ? Constraint::None : Constraint::PrintTicketSettings);
        }
    }
}

void CmPskFeature::WriteToTicket(const Ticket& ticket) {
    // An unreadable setting is written as value 0. If no row has that value, no option is written.
    WriteOption(ticket, KeywordOf(GetCurrentValue().value_or(0)));
}

// Gives nothing both when the ticket lacks the option and when its keyword has no row in the
// table.
std::optional<uint32_t> CmPskFeature::GetTicketValue(const Ticket& ticket) const {
    const auto keyword = GetTicketOption(ticket);
    return keyword ? ValueOf(*keyword) : std::nullopt;
}

std::optional<uint32_t> CmPskFeature::ValueOf(std::wstring_view keyword) const {
    const auto row = std::ranges::find(descriptor_.options, keyword, &PskKeywordRow::keyword);
    if (row == descriptor_.options.end()) return std::nullopt;
    return row->value;
}

std::optional<std::wstring_view> CmPskFeature::KeywordOf(std::optional<uint32_t> value) const {
    // The first row with the value wins. If two keywords share the value 2, ValueOf reads either
    // as 2, but only the earlier one is ever written back, so the order of rows matters.
    const auto row =
        std::ranges::find_if(descriptor_.options, [&](const auto& option) { return option.value == value; });
    if (row == descriptor_.options.end()) return std::nullopt;
    return row->keyword;
}

void CmPskFeature::WriteOption(const Ticket& ticket, std::optional<std::wstring_view> keyword) const {
    // The option keyword takes the namespace of its feature, so a private feature writes private
    // options.
    if (keyword) ticket.SetTicketOption(schemaName(), SchemaName{*keyword, schemaName().space});
}

}  // namespace velmo
