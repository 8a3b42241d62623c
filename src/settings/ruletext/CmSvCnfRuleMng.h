#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ruletext/RuleEnvelope.h"

namespace velmo {

class CoreContext;
class DriverContext;
struct RuleSource;

/// The rule texts of a printer, from wherever its driver data says they are. A text that is missing or unreadable is
/// empty: the driver works without rules.
class CmSvCnfRuleMng {
public:
    explicit CmSvCnfRuleMng(const DriverContext& context);

    /// `source` in place of the driver data's.
    CmSvCnfRuleMng(const DriverContext& context, const RuleSource& source);

    /// The capabilities as facts, to be loaded first. Only rule sets before version 110 need them; later ones ask the
    /// capability items.
    std::string_view GetInitialRules() const { return initialRules_; }
    std::string_view GetMainRules() const { return mainRules_; }

    uint32_t GetCommonRuleVersion() const { return commonRuleVersion_; }
    uint32_t GetPdlRuleVersion() const { return pdlRuleVersion_; }

private:
    void LoadRuleSource(CoreContext& core, const RuleSource& source);
    void LoadRuleFile(CoreContext& core, const RuleSource& source);
    void LoadRulesFromCore(CoreContext& core);

    std::string initialRules_;
    std::string mainRules_;
    uint32_t commonRuleVersion_ = kUnstatedRuleVersion;
    uint32_t pdlRuleVersion_ = kUnstatedRuleVersion;
};

}  // namespace velmo
