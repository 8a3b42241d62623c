#pragma once

// The envelope wizard: the choices that its steps share, and how they come from and go into the settings.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "UI/wizard/WizardChain.h"
#include "base/ResourceIds.h"
#include "core/PaperIds.h"
#include "device/source/EnvelopeFeed.h"

namespace velmo {

class CmSvProc;
class DriverContext;
struct Command;
struct WorkingSettingsRecord;

/// One entry of the wizard's list of envelope sizes.
struct EnvelopeSizeRow {
    /// A value of the output size; `PaperCode::None` for the entry that asks the user to choose.
    PaperCode value = PaperCode::None;
    StringId text = StringId::None;
    std::wstring name;
};

/// The choices of the envelope wizard, which its steps share. One per context; each run starts it afresh.
struct EnvelopeWorkBlock {
    /// The envelope, as an output size: `PaperCode::None` while none is chosen.
    PaperCode sizeId = PaperCode::None;
    /// That size's first code, which is `PaperCode::Custom` for every user-defined one.
    PaperCode paperCode = PaperCode::None;
    PaperSource sourceId{};
    MediaChoice media{};
    short orientation = 1;  // as dmOrientation
    EnvelopeStyle style = EnvelopeStyle::Western;
    bool rotate = false;  // printed turned by 180 degrees
    bool flap = false;
    /// The flap dialog changed the flap but not the style, so the feed follows the flap.
    bool flapChanged = false;
    bool flapAccepted = false;
    std::vector<EnvelopeSizeRow> sizeRows;
    /// How the device's sources feed envelopes; empty when the device type does not say.
    EnvelopeFeedTable feedTable;
    /// 2 when the device's user-defined envelopes take the second table of directions.
    uint16_t directionTableVariant = 0;
    uint16_t direction = 0;  // 1 to 3
    IconId directionPicture = IconId::None;
    BitmapId loadingPicture = BitmapId::None;
    std::wstring sizeName;
    std::wstring mediaText;
    std::wstring styleText;
    std::wstring directionText;
    std::wstring sourceName;
    /// The chain was started from the wizard's own page.
    bool fromStartPage = false;
    DialogId next = kWizardCancelled;
};

EnvelopeWorkBlock& GetEnvelopeWorkBlock(DriverContext& context);

/// True for the sizes that the wizard offers: the common envelopes and the user-defined size.
bool IsWizardEnvelopeCode(PaperCode code);

/// Fills the choices from the settings.
void LoadEnvelopeWorkBlock(const DriverContext& context, const WorkingSettingsRecord& record, EnvelopeWorkBlock& block);

/// Starts the context's choices afresh from the settings, with the sizes to offer, as each run of the wizard does.
EnvelopeWorkBlock& StartEnvelopeWorkBlock(DriverContext& context, const WorkingSettingsRecord& record,
                                          bool fromStartPage);

/// The envelope sizes that the output size offers, led by an entry to choose one when the chain was started from the
/// wizard's page.
std::vector<EnvelopeSizeRow> BuildEnvelopeSizeRows(const DriverContext& context, const WorkingSettingsRecord& record,
                                                   const EnvelopeWorkBlock& block);

/// How the envelope of the choices is loaded into their source; none when the source does not take its size or the
/// device type does not describe that feed.
BitmapId GetEnvelopeLoadingPicture(const DriverContext& context, const EnvelopeWorkBlock& block);

/// The first offered source that takes the block's size and feeds its envelope in that style and flap, turned when
/// `rotate`. Empty when there is none or the device type does not describe its feed.
std::optional<PaperSource> FindEnvelopeFeedSource(const DriverContext& context, const EnvelopeWorkBlock& block,
                                                  EnvelopeStyle style, bool flap, bool rotate);

/// Whether the source takes the paper size and feeds the envelope of the context's wizard choices: their style, flap
/// and turn, as the device type describes its feed. A custom paper of a standard size is taken for Letter when the
/// sizes of the source are asked. A device type that does not describe its feed answers by the sizes alone.
bool IsPaperSizeFeedableFromSource(DriverContext& context, PaperSource source, PaperCode code);

/// True when some offered source takes the block's size and feeds its envelope in that style and flap, turned when
/// `rotate`. False when the device type does not describe its feed.
bool IsEnvelopeFeedAvailable(const DriverContext& context, const EnvelopeWorkBlock& block, EnvelopeStyle style,
                             bool flap, bool rotate);

/// True when the device type describes how its sources feed envelopes, so that the wizard offers only what they feed.
inline bool HasEnvelopeFeed(const EnvelopeWorkBlock& block) {
    return !block.feedTable.empty();
}

/// Moves the block's flap and turn to a combination that some source feeds. With `flapFollows`, the flap and the turn
/// may change together when the turn alone does not help. Nothing changes when no source feeds the style at all.
void FitEnvelopeFeed(const DriverContext& context, EnvelopeWorkBlock& block, bool flapFollows);

/// Writes the choices into the settings through their items. True when applied.
bool ApplyEnvelopeSettings(DriverContext& context, const EnvelopeWorkBlock& block);

/// Runs the envelope wizard from `page`. True when the user finished it and the settings have changed.
bool RunSubDialogChain(const CmSvProc& page, bool fromStartPage);

/// Whether choosing a size by `command` may have made the job one on envelopes: the device has the wizard, and the
/// size chosen is the one printed on.
bool OffersEnvelopeWizard(const CmSvProc& page, const Command& command);

/// After a new page or output size was chosen: when the job now looks like one on envelopes, offers the wizard. True
/// when it ran and changed the settings.
bool ConfirmEnvelopeSettings(const CmSvProc& page);

}  // namespace velmo
