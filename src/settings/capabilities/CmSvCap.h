#pragma once

#include "settings/framework/CmSvItem.h"

namespace velmo {

/// An item that answers the rules' questions about the driver data: `action(Cap$ColorSpace, ["EXIST", "CMYK"])`.
/// The questions of each are in the table of CapabilityFields.cpp.
class CmSvCap : public CmSvItem {
public:
    using CmSvItem::CmSvItem;

    bool DoAction(const RuleAction& question, TaggedValue& result) override;
};

/// Also answers "CHK" trait paper, "STATE" function paper state, and "CHK_PAPERTYPE" paper medium.
class CmSvCap_Paper final : public CmSvCap {
public:
    using CmSvCap::CmSvCap;

    bool DoAction(const RuleAction& question, TaggedValue& result) override;
};

/// Also answers "CHK_PAPERSIZE" source paper.
class CmSvCap_PaperSource final : public CmSvCap {
public:
    using CmSvCap::CmSvCap;

    bool DoAction(const RuleAction& question, TaggedValue& result) override;
};

/// Also answers "CHK_PAPERSIZE" tray paper. Trays go by the words of the paper sources.
class CmSvCap_PaperDestination final : public CmSvCap {
public:
    using CmSvCap::CmSvCap;

    bool DoAction(const RuleAction& question, TaggedValue& result) override;
};

}  // namespace velmo
