#pragma once

// What the rules can ask about paper sizes. A question that is not understood is answered with no.

#include "settings/framework/RuleAction.h"

namespace velmo {

class CmSvConflict;
class DriverContext;

/// Whether the device can do something with a size. The last word of the longer forms is "ON", or else asks the
/// opposite. An edge is a binding location, such as "LONGLT".
///
///     CHECKOFICIOPAPER paper           a regional size, or a user's own that counts as one
///     CHECKFIXEDOFICIOPAPER paper      a regional size
///     STATE MIXEDSAME paper            can be mixed, but in none of the fixed pairs
///     STATE function paper ON          DUPLEX, ZFOLD, STAPLE, DEVBOOKLET and so on
///     STATE function paper edge ON     a punch or a staple on that edge
///     SWSTATE staple ALL edge ON       the same for Letter
///     function _ paper kind _ ON       a punch or a staple for both sizes of a mixed job
bool AnswerOutputSizeQuestion(const CmSvConflict& manager, const RuleAction& question);

///     CHECKUSERPAPER paper             a user-defined size
///     CHECKUSERPAPER_OFICIO paper      one that counts as a regional size
///     POSTER_CHECK                     the output size is too large for the largest poster
///     OFICIO_CHECK                     it has the measures of a regional size
///     DONTSETSIZE_1200dpi              it is too wide for the highest resolution
///     CHKASMUSER                       the page size is user-defined, and can only be printed reduced
///     ISKESP                           a customization is being set up
bool AnswerPageSizeQuestion(const DriverContext& context, const RuleAction& question);

}  // namespace velmo
