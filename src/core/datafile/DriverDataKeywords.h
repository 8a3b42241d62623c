#pragma once

// The words by which the driver data file gives enumerated values. Standard C++, for the compiler in tools/ too.

#include <cstdint>
#include <span>
#include <string_view>

namespace velmo {

/// A keyword and the number that it stands for.
struct DataKeyword {
    const char* text;
    int32_t value;
};

/// Several keywords of one table may share a value.
using DataKeywordTable = std::span<const DataKeyword>;

/// The value of the first row that is spelt exactly like `text`, case included; kUnknownKeyword without one.
uint32_t LookupKeyword(DataKeywordTable table, std::string_view text);

namespace datakeywords {
extern const DataKeywordTable kFalseTrue;
extern const DataKeywordTable kTriState;
extern const DataKeywordTable kMatching;
extern const DataKeywordTable kFeatureMode;
extern const DataKeywordTable kColorMode;
extern const DataKeywordTable kColorSwitch;
extern const DataKeywordTable kColorSpace;
extern const DataKeywordTable kSourceKind;
extern const DataKeywordTable kFace;
extern const DataKeywordTable kUnit;
extern const DataKeywordTable kDefaultOnOff;
extern const DataKeywordTable kDefaultAuto;
extern const DataKeywordTable kProductKind;
extern const DataKeywordTable kFold;
extern const DataKeywordTable kCharset14;
extern const DataKeywordTable kCharset9;
extern const DataKeywordTable kObject;
extern const DataKeywordTable kHalftone;
extern const DataKeywordTable kLayout;
extern const DataKeywordTable kQuality;
extern const DataKeywordTable kMemory;
extern const DataKeywordTable kResolution;
extern const DataKeywordTable kPosition;
extern const DataKeywordTable kStorage;
extern const DataKeywordTable kDestination;
extern const DataKeywordTable kBin;
extern const DataKeywordTable kPdl;
extern const DataKeywordTable kLanguage;
extern const DataKeywordTable kMedia;
extern const DataKeywordTable kPaper;
}  // namespace datakeywords

}  // namespace velmo
