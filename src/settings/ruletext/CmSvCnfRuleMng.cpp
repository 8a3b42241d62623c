#include "settings/ruletext/CmSvCnfRuleMng.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/Files.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/customization/CustomizationSource.h"
#include "core/datafile/DriverDataRecord.h"
#include "settings/capabilities/CapabilityFields.h"

namespace velmo {
namespace {

constexpr uint32_t kFirstVersionWithoutFacts = 110;

// The name comes from a data file, and must not lead out of the driver's directory.
bool IsBareFileName(std::string_view name) {
    return !name.empty() && name.find_first_of("\\/:") == std::string_view::npos && !name.contains("..");
}

bool LooksLikeXml(std::string_view content) {
    return content.starts_with("<?") || content.starts_with("\xEF\xBB\xBF");
}

/// A stored version of fewer than four bytes takes the place of the low bytes of `version`; a longer one gives its
/// first four.
uint32_t ReadVersion(const CustomizationSource& source, CustomValueId id, uint32_t version) {
    const Bytes value = source.GetCustomValue(id);
    std::memcpy(&version, value.data(), std::min(value.size(), sizeof(version)));
    return version;
}

}  // namespace

CmSvCnfRuleMng::CmSvCnfRuleMng(const DriverContext& context)
    : CmSvCnfRuleMng(context, context.driverData().ruleSource) {}

CmSvCnfRuleMng::CmSvCnfRuleMng(const DriverContext& context, const RuleSource& source) {
    LoadRuleSource(context.core(), source);
    if (commonRuleVersion_ < kFirstVersionWithoutFacts) initialRules_ = BuildInitialRules(context.driverData());
}

void CmSvCnfRuleMng::LoadRuleSource(CoreContext& core, const RuleSource& source) {
    switch (source.mode) {
    case RuleSourceMode::Text:
    case RuleSourceMode::ZipText:
        mainRules_ = source.text.value_or("");
        commonRuleVersion_ = ParseRuleVersion(mainRules_);
        break;
    case RuleSourceMode::FileName:
    case RuleSourceMode::ZipFile: LoadRuleFile(core, source); break;
    case RuleSourceMode::BinaryFile: LoadRulesFromCore(core); break;
    }
}

void CmSvCnfRuleMng::LoadRuleFile(CoreContext& core, const RuleSource& source) {
    const std::wstring& directory = core.GetDriverDirectoryName();
    if (directory.empty() || !IsBareFileName(source.fileName)) return;

    constexpr unsigned kLatin1 = 28591;
    const auto content = ReadWholeFile(JoinPath(directory, MultiByteToWide(source.fileName, kLatin1)));
    if (!content) return;

    // This driver has nothing to unpack a file with, so a packed one gives no rules.
    if (source.mode == RuleSourceMode::ZipFile && !LooksLikeXml(AsChars(*content))) return;

    EnvelopedRules rules = ParseXmlRules(AsChars(*content));
    mainRules_ = std::move(rules.text).value_or("");
    commonRuleVersion_ = rules.version;
}

void CmSvCnfRuleMng::LoadRulesFromCore(CoreContext& core) {
    const auto source = OpenCustomizationSource(core);
    if (!source) return;

    commonRuleVersion_ = ReadVersion(*source, CustomValueId::CommonRuleVersion, commonRuleVersion_);
    pdlRuleVersion_ = ReadVersion(*source, CustomValueId::PdlRuleVersion, pdlRuleVersion_);

    const bool hasPreferred = source->has(CustomValueId::PreferredRuleText);
    mainRules_ =
        AsChars(source->GetCustomValue(hasPreferred ? CustomValueId::PreferredRuleText : CustomValueId::RuleText));
}

}  // namespace velmo
