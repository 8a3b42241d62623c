/*
 * Maps the name of a template keyword to a new object of the class that serves it, by comparing it
 * with the kName of the listed classes.
 */
#include "printticket/keywords/Keywords.h"

#include "printticket/keywords/FinishingKeywords.h"
#include "printticket/keywords/LayoutKeywords.h"
#include "printticket/keywords/MediaSizeKeywords.h"
#include "printticket/keywords/MediaTypeKeyword.h"
#include "printticket/keywords/PageKeywords.h"

namespace velmo {
namespace {

template <typename... Keywords>
std::unique_ptr<CmPskBase> CreateOneOf(KeywordSet& owner, std::wstring_view keyword) {
    // The fold tests the types in turn and does not stop at a match, so names must be unique or
    // the last match would win. Without a match the pointer stays null.
    std::unique_ptr<CmPskBase> created;
    ((keyword == Keywords::kName ? void(created = std::make_unique<Keywords>(owner)) : void()), ...);
    return created;
}

}  // namespace

std::unique_ptr<CmPskBase> CreateFeature(KeywordSet& owner, std::wstring_view keyword) {
    // A class missing from this list is never created, even if it has a kName.
    return CreateOneOf<CmPskJobCopiesAllDocuments, CmPskDocumentBinding, PCPskDocumentCollate, PCLPskDocumentDuplex,
                       PCLPskDocumentHolePunch, PCPskDocumentHolePunchType, PCLPskDocumentNUp, PCLPskDocumentStaple,
                       PCPskDocumentStaplelessStitch, CmPskPageImageableSize, PCLPskPageInputBin, PCPskPageMediaSize,
                       PCPskPageMediaSizeMediaSizeWidth, PCPskPageMediaSizeMediaSizeHeight, PCPskPageMediaType,
                       PCPskPageOrientation, PCPskPageOutputColor, PCPskPageOutputColorAutoDetection,
                       PCPskPageResolution>(owner, keyword);
}

}  // namespace velmo
