#include "context/HelpTopics.h"

#include "context/DriverContext.h"

namespace velmo {
namespace {

/// A topic of the product-class dialogs, and what it is in the help of each family of classes; 0 where that help has
/// no such topic.
struct HelpTopicRow {
    uint32_t topic;
    uint32_t zepl;  // 5003
    uint32_t krv;   // 5001, 5010, 5020
    uint32_t pcl6;  // 5002, 5011
    uint32_t ps3;   // 5004, 5012
};

constexpr uint32_t kFirstMappedTopic = 25635;
constexpr uint32_t kLastMappedTopic = 25647;

/// The first row also serves a topic that a family has no row for.
constexpr HelpTopicRow kHelpTopicRows[] = {
    {25636, 25600, 25612, 25624, 25636},
    {25637, 25601, 25613, 25625, 25637},
    {25638, 25602, 25614, 25626, 25638},
    {25639, 25603, 25615, 25627, 25639},
    {25640, 25604, 25616, 25628, 25640},
    {25641, 25605, 25617, 25629, 25641},
    {25642, 25606, 25618, 25630, 25642},
    {25643, 25607, 25619, 25631, 25643},
    {25644, 25608, 25620, 25632, 25644},
    {25645, 0, 0, 0, 25645},
    {25646, 0, 0, 0, 25646},
    {25647, 25611, 25623, 25634, 25647},
    {25635, 25610, 25622, 25633, 25635},
};

/// The column of a class's help; null for a class without one.
uint32_t HelpTopicRow::* ColumnOf(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Zepl: return &HelpTopicRow::zepl;
    case ProductClass::Krv:
    case ProductClass::TessaroKrv:
    case ProductClass::KrvDl: return &HelpTopicRow::krv;
    case ProductClass::Pcl6:
    case ProductClass::TessaroPcl6: return &HelpTopicRow::pcl6;
    case ProductClass::Ps3:
    case ProductClass::TessaroPs3: return &HelpTopicRow::ps3;
    default: return nullptr;
    }
}

}  // namespace

StringId MapHelpTopicForProductClass(const DriverContext* context, StringId topic) {
    const auto number = static_cast<uint32_t>(topic);
    if (context == nullptr || number < kFirstMappedTopic || number > kLastMappedTopic) return topic;
    const auto column = ColumnOf(context->productClass());
    if (column == nullptr) return topic;

    for (const HelpTopicRow& row : kHelpTopicRows) {
        if (row.topic == number && row.*column != 0) return static_cast<StringId>(row.*column);
    }
    return static_cast<StringId>(kHelpTopicRows[0].*column);
}

}  // namespace velmo
