/*
 * Keeps dependants and property rows sorted by creation serial, so that a binary search finds an
 * entry or the place to insert it.
 */
#include "rules/program/FunctorRecord.h"

#include <algorithm>

namespace velmo::rules {

bool FunctorRecord::hasDependant(const FunctorRecord& record) const {
    return std::binary_search(dependants.begin(), dependants.end(), &record, kBySerial);
}

void FunctorRecord::AddDependant(FunctorRecord& record) {
    if (!canHaveDependants()) return;
    const auto place = std::ranges::lower_bound(dependants, &record, kBySerial);
    // With serials 2, 5 and 9 entered, 7 goes in before 9, and another 5 changes nothing.
    if (place == dependants.end() || *place != &record) dependants.insert(place, &record);
}

PropertyRow& FunctorRecord::Row(Name& row) {
    const auto place = std::ranges::lower_bound(rows, &row, kBySerial, &PropertyRow::row);
    return place != rows.end() && place->row == &row ? *place : *rows.insert(place, PropertyRow{&row});
}

}  // namespace velmo::rules
