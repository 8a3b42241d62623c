#include "settings/capabilities/CmSvCap.h"

#include <algorithm>
#include <functional>

#include "core/PaperKeywords.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/paper/PaperSizeList.h"
#include "settings/capabilities/CapabilityFields.h"
#include "settings/capabilities/CapabilityKeywords.h"

namespace velmo {
namespace {

constexpr Keyword<DataFlag PaperTraits::*> kTraits[] = {
    {&PaperTraits::assembled, "ASM"}, {&PaperTraits::noPair, "NOPAIR"}, {&PaperTraits::stretch, "STRETCH"},
    {&PaperTraits::twoUp, "2UP"},     {&PaperTraits::fourUp, "4UP"},    {&PaperTraits::twice, "TWICE"},
};

constexpr Keyword<TriState FeatureFlags::*> kFunctions[] = {
    {&FeatureFlags::duplex, "DUPLEX"},        {&FeatureFlags::booklet, "BOOKLET"},
    {&FeatureFlags::reverseOrder, "REVERSE"}, {&FeatureFlags::jobOffset, "OFFSET"},
    {&FeatureFlags::jobRotation, "ROTATION"}, {&FeatureFlags::collate, "COLLATE"},
    {&FeatureFlags::group, "GROUP"},          {&FeatureFlags::mailbox, "MBOX"},
    {&FeatureFlags::staple, "STAPLE"},        {&FeatureFlags::fold, "FOLD"},
    {&FeatureFlags::punch, "PUNCH"},
};

const PaperEntry* FindPaperEntry(const DriverDataRecord& data, std::string_view word) {
    const auto code = FindPaperCode(word);
    return code ? data.findPaper(*code) : nullptr;
}

bool HasTrait(const PaperEntry* paper, std::string_view traitWord) {
    const auto trait = FindCode(kTraits, traitWord);
    return paper && trait && paper->traits.**trait;
}

bool IsInState(const PaperEntry* paper, std::string_view functionWord, std::string_view stateWord) {
    const auto function = FindCode(kFunctions, functionWord);
    return paper && function && FindCode(kStateKeywords, stateWord) == std::to_underlying(paper->features.**function);
}

// Only a size that the device offers at present counts, so the way leads through the core's list.
bool TakesMedium(DriverContext& context, std::string_view paperWord, std::string_view mediumWord) {
    const auto code = FindPaperCode(paperWord);
    const auto medium = FindMediaId(mediumWord);
    if (!code || !medium) return false;

    const PaperSizeEntry* form = FindPaper(context.core().paperSizes(), *code);
    const PaperEntry* paper = context.driverData().findPaper(form ? form->sizeCode : PaperCode::None);
    return paper && std::ranges::count(paper->media.entries, *medium, &MediaEntry::value) != 0;
}

/// For sources and trays alike. The file may list one of them more than once.
template <class Place, class Id, class PaperCodeOf>
bool TakesPaper(const std::vector<Place>& places, Id Place::* id, PaperCodeOf codeOf, const RuleAction& question) {
    const auto wanted = FindPaperSource(question[1]);
    const auto paper = FindPaperCode(question[2]);
    return wanted && paper && std::ranges::any_of(places, [&](const Place& place) {
               return place.*id == static_cast<Id>(*wanted) && std::ranges::count(place.papers, *paper, codeOf) != 0;
           });
}

}  // namespace

bool CmSvCap::DoAction(const RuleAction& question, TaggedValue& result) {
    // A word that the rule left out is no empty word, which would be the number 0.
    return question.hasEveryWord() && AnswerCapabilityQuestion(context().driverData(), id(), question, result);
}

bool CmSvCap_Paper::DoAction(const RuleAction& question, TaggedValue& result) {
    if (!question.hasEveryWord()) return false;
    const DriverDataRecord& data = context().driverData();
    if (question.is("CHK", 2)) return HasTrait(FindPaperEntry(data, question[2]), question[1]);
    if (question.is("STATE", 3)) return IsInState(FindPaperEntry(data, question[2]), question[1], question[3]);
    if (question.is("CHK_PAPERTYPE", 2)) return TakesMedium(context(), question[1], question[2]);
    return CmSvCap::DoAction(question, result);
}

bool CmSvCap_PaperSource::DoAction(const RuleAction& question, TaggedValue& result) {
    if (!question.is("CHK_PAPERSIZE", 2) || !question.hasEveryWord()) return CmSvCap::DoAction(question, result);
    return TakesPaper(context().driverData().sources, &SourceEntry::source, std::identity(), question);
}

bool CmSvCap_PaperDestination::DoAction(const RuleAction& question, TaggedValue& result) {
    if (!question.is("CHK_PAPERSIZE", 2) || !question.hasEveryWord()) return CmSvCap::DoAction(question, result);
    return TakesPaper(context().driverData().destinations, &DestinationEntry::destination, &FinishedPaper::code,
                      question);
}

}  // namespace velmo
