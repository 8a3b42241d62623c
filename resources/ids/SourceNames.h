#pragma once

// The names of the paper sources; applications get at most 23 characters of them.

#include "base/ResourceIds.h"

namespace velmo::text {

constexpr StringId SourceAuto{13227};
constexpr StringId SourceStackBypass{16230};
constexpr StringId SourceEnvelopeFeeder{16264};
constexpr StringId SourceByPaperType{14047};
constexpr StringId SourceDrawer1{13229};
constexpr StringId SourceDrawer2{13230};
constexpr StringId SourceDrawer3{13231};
constexpr StringId SourceDrawer4{13232};
constexpr StringId SourceDrawer5{16231};
constexpr StringId SourceDrawer6{16232};
constexpr StringId SourceDrawer7{16233};
constexpr StringId SourceDrawer8{24929};
constexpr StringId SourceDrawer9{24930};
constexpr StringId SourceDrawer10{24931};
constexpr StringId SourceDrawer11{25071};
constexpr StringId SourceDrawer12{25072};
constexpr StringId SourceDrawer13{25073};
constexpr StringId SourceDrawer14{25074};
constexpr StringId SourceDrawer15{25075};

// Drawers that are fitted for envelopes.
constexpr StringId SourceEnvelopeDrawer1{23559};
constexpr StringId SourceEnvelopeDrawer2{14684};
constexpr StringId SourceEnvelopeDrawer3{23567};

}  // namespace velmo::text
