/*
 * Answers questions about a device model by searching constant tables from top to bottom. In the
 * model lists a row applies when product class and category both match, and the index then decides
 * within the row. The code runs work without a category: they turn a number from one series per
 * class into an index within its run. Nothing is kept between calls.
 */
#include "device/conversion/ModelLists.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

namespace velmo::conversion {
namespace {

using enum ProductClass;

/// Some device types of one category.
struct Models {
    ProductClass productClass;
    uint8_t category;
    std::initializer_list<uint32_t> indexes;

    bool covers(const Model& model) const {
        return productClass == model.productClass && category == std::to_underlying(model.category);
    }
    bool has(const Model& model) const { return covers(model) && std::ranges::count(indexes, model.index) != 0; }
};

/// The codes from `first` to `last` stand for the type indexes from 1 on.
struct CodeRun {
    ProductClass productClass;
    uint32_t first;
    uint32_t last;
};

// clang-format off
constexpr Models kWithdrawn[] = {
    {Krv, 2, {25}},  {Krv, 3, {12}},  {Krv, 4, {47, 48, 49, 55, 59}},  {Krv, 8, {48, 49}},
    {Pcl6, 2, {17}}, {Pcl6, 3, {12}}, {Pcl6, 4, {43, 44, 45, 51, 57}}, {Pcl6, 8, {48}},
    {Zepl, 2, {14}}, {Zepl, 3, {11}}, {Zepl, 4, {31, 32, 33}},
    {Ps3, 2, {14}},  {Ps3, 3, {12}},  {Ps3, 4, {44, 45, 46, 52, 56}},
};

constexpr Models kWithoutA6[] = {{Krv, 2, {26}}, {Pcl6, 2, {18}}, {Zepl, 2, {15}}, {Ps3, 2, {15}}};

constexpr Models kEnvelopeWizard[] = {
    {Krv, 5, {8}},  {Krv, 14, {1}},
    {Pcl6, 5, {9}}, {Pcl6, 14, {1}},
    {Zepl, 5, {8}}, {Zepl, 14, {1}},
    {Ps3, 5, {9}},  {Ps3, 14, {1}},
};

constexpr Models kZFoldWithPunch[] = {
    {Krv, 4, {50}},  {Krv, 14, {1, 2, 3}},
    {Pcl6, 4, {46}}, {Pcl6, 14, {1, 2, 3}}, {Pcl6, 7, {34, 37, 38}},
    {Zepl, 4, {34}}, {Zepl, 14, {1, 2, 3}},
    {Ps3, 4, {47}},  {Ps3, 14, {1, 2, 3}},
};

constexpr Models kHide2Or3Holes[] = {
    {Krv, 3, {5, 6, 7, 8}},  {Krv, 4, {16, 17, 18, 19, 31, 32, 33, 34, 35}},  {Krv, 5, {5}},
    {Pcl6, 3, {5, 6, 7, 8}}, {Pcl6, 4, {14, 15, 16, 17, 27, 28, 29, 30, 31}}, {Pcl6, 5, {4, 6}},
    {Pcl6, 7, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
    {Ps3, 3, {5, 6, 7, 8}},  {Ps3, 4, {14, 15, 16, 17, 28, 29, 30, 31, 32}},  {Ps3, 5, {4, 6}},
};

constexpr Models kSelectPaperType[] = {{Krv, 8, {39}}, {Pcl6, 8, {49}}};

/// The other types of these categories have no simple wizard.
constexpr Models kWithWizard[] = {
    {Krv, 3, {11}},  {Krv, 5, {9}},   {Krv, 14, {1, 2, 3, 4}},  {Krv, 4, {54, 57, 58, 60, 61, 62, 63, 64, 65, 66, 67}},
    {Pcl6, 3, {11}}, {Pcl6, 5, {10}}, {Pcl6, 14, {1, 2, 3, 4}}, {Pcl6, 4, {50, 55, 56, 58, 59, 60, 61, 62, 63, 64}},
    {Zepl, 3, {}},   {Zepl, 5, {9}},  {Zepl, 14, {1, 2, 3}},    {Zepl, 4, {37, 40, 41, 42, 43, 44, 45, 46}},
    {Ps3, 3, {11}},  {Ps3, 5, {10}},  {Ps3, 14, {1, 2, 3, 4}},  {Ps3, 4, {51, 54, 55, 57, 58, 59, 60, 61, 62, 63}},
};

/// The other types of this category have it.
constexpr Models kWithoutWizard{KrvDl, 12, {1, 2, 3, 4}};

// The runs of one class neither overlap nor leave gaps, so at most one can match a code. The index
// restarts at 1 in each run, so it identifies a type only together with its category.
constexpr CodeRun kCodeRuns[] = {
    {Krv, 1, 3},  {Krv, 4, 17},  {Krv, 18, 23},  {Krv, 24, 25},  {Krv, 26, 27},
    {Pcl6, 1, 2}, {Pcl6, 3, 20}, {Pcl6, 21, 26}, {Pcl6, 27, 28}, {Pcl6, 29, 30}, {Pcl6, 31, 33},
    {Zepl, 1, 5}, {Zepl, 6, 10}, {Zepl, 11, 12}, {Zepl, 13, 14},
    {Ps3, 1, 2},  {Ps3, 3, 14},  {Ps3, 15, 20},  {Ps3, 21, 22},  {Ps3, 23, 24},
};
// clang-format on

std::span<const Models> RowsOf(ModelList list) {
    switch (list) {
    case ModelList::Withdrawn: return kWithdrawn;
    case ModelList::WithoutA6: return kWithoutA6;
    case ModelList::EnvelopeWizard: return kEnvelopeWizard;
    case ModelList::ZFoldWithPunch: return kZFoldWithPunch;
    case ModelList::Hide2Or3Holes: return kHide2Or3Holes;
    case ModelList::SelectPaperType: return kSelectPaperType;
    }
    // Reached only with a value outside the enumerators. The empty span then makes IsListed answer
    // false.
    return {};
}

}  // namespace

bool IsListed(ModelList list, const Model& model) {
    return std::ranges::any_of(RowsOf(list), [&](const Models& row) { return row.has(model); });
}

std::optional<bool> HasSimpleWizard(const Model& model) {
    // No row holds index 0. Without this line it would count as "not in the row" and get a
    // definite answer: false for the categories of kWithWizard, true for category 12 of KrvDl.
    if (model.index == 0) return std::nullopt;
    if (kWithoutWizard.covers(model)) return !kWithoutWizard.has(model);
    for (const Models& row : kWithWizard) {
        // Each class and category has one row here, so the first that covers the model decides. An
        // empty row matters too: Zepl category 3 gives false for every index, whereas a category
        // without a row gives no answer.
        if (row.covers(model)) return row.has(model);
    }
    return std::nullopt;
}

uint32_t TypeIndexOfCode(ProductClass productClass, uint32_t code) {
    for (const CodeRun& run : kCodeRuns) {
        // Both ends belong to the run. Krv code 20 lies in the run from 18 to 23 and gives 20 - 18
        // + 1 = 3.
        if (run.productClass == productClass && code >= run.first && code <= run.last) return code - run.first + 1;
    }
    return 0;
}

}  // namespace velmo::conversion
