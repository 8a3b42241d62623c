#pragma once

// Which output trays take each finishing, by category.

#include "device/defaults/tables/TableWords.h"

namespace velmo::defaults {

// clang-format off
inline constexpr TrayOffer kTrayAbilities3[] = {
    {TrayAbility::Shift, {3, 4, 5, 6}},
    {TrayAbility::Staple, {3, 4}},
    {TrayAbility::Punch2, {3, 4, 5, 6}},
    {TrayAbility::Punch4, {3, 4, 5, 6}},
    {TrayAbility::ZFold, {3, 4, 5}},
    {TrayAbility::HalfFold, {3, 4, 5}},
    {TrayAbility::EcoStaple, {3}},
    {TrayAbility::Punch2Of2Or3, {3, 4, 5, 6}},
    {TrayAbility::Punch3, {3, 4, 5, 6}},
    {TrayAbility::ProPunch, {3, 4, 5}},
    {TrayAbility::SwedishPunch4, {3, 4, 5, 6}},
};

inline constexpr TrayOffer kTrayAbilities4[] = {
    {TrayAbility::Shift, {1, 2, 3, 4, 5, 6, 9}},
    {TrayAbility::Staple, {1, 2, 3, 4}},
    {TrayAbility::Punch2, {1, 2, 3, 4, 5, 6}},
    {TrayAbility::Punch4, {1, 2, 3, 4, 5, 6}},
    {TrayAbility::ZFold, {3, 4}},
    {TrayAbility::HalfFold, {3, 4, 5}},
    {TrayAbility::EcoStaple, {1, 3}},
    {TrayAbility::Punch2Of2Or3, {1, 2, 3, 4, 5, 6}},
    {TrayAbility::Punch3, {1, 2, 3, 4, 5, 6}},
    {TrayAbility::ProPunch, {3, 4, 5}},
    {TrayAbility::SwedishPunch4, {1, 2, 3, 4, 5, 6}},
};

inline constexpr TrayOffer kTrayAbilities5[] = {
    {TrayAbility::Shift, {3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16}},
    {TrayAbility::Staple, {3, 4, 7, 8}},
    {TrayAbility::Punch2, {3, 4, 5, 6, 7, 8}},
    {TrayAbility::Punch4, {3, 4, 5, 6, 7, 8}},
    {TrayAbility::ZFold, {3, 4}},
    {TrayAbility::HalfFold, {3, 4}},
    {TrayAbility::EcoStaple, {3}},
    {TrayAbility::Punch2Of2Or3, {3, 4, 5, 6, 7, 8}},
    {TrayAbility::Punch3, {3, 4, 5, 6, 7, 8}},
    {TrayAbility::ProPunch, {3, 4, 5, 7, 8, 11, 12, 13, 14, 15, 16, 17, 18}},
    {TrayAbility::SwedishPunch4, {3, 4, 5, 6, 7, 8}},
    {TrayAbility::DoublePunch, {3, 4, 11, 13}},
};

inline constexpr TrayOffer kTrayAbilities7[] = {
    {TrayAbility::Shift, {1, 2, 3, 4, 5, 6, 11, 12, 13, 14}},
    {TrayAbility::Staple, {1, 2, 3, 4}},
    {TrayAbility::Punch2, {1, 2, 3, 4, 5, 6, 19}},
    {TrayAbility::Punch4, {1, 2, 3, 4, 5, 6, 19}},
    {TrayAbility::ZFold, {3, 4, 5}},
    {TrayAbility::HalfFold, {3, 4, 5}},
    {TrayAbility::EcoStaple, {1, 3}},
    {TrayAbility::Punch2Of2Or3, {1, 2, 3, 4, 5, 6, 19}},
    {TrayAbility::Punch3, {1, 2, 3, 4, 5, 6, 19}},
    {TrayAbility::ProPunch, {3, 4, 5, 11, 12, 13, 14, 19}},
    {TrayAbility::SwedishPunch4, {1, 2, 3, 4, 5, 6, 19}},
    {TrayAbility::DoublePunch, {3, 4, 11, 13, 19}},
};

inline constexpr TrayOffer kTrayAbilities8[] = {
    {TrayAbility::Shift, {1, 2}},
    {TrayAbility::Staple, {1, 2}},
    {TrayAbility::EcoStaple, {1}},
};

inline constexpr TrayOffer kTrayAbilities14[] = {
    {TrayAbility::Shift, {1, 3, 4, 5, 6}},
    {TrayAbility::Staple, {1, 3, 4}},
    {TrayAbility::Punch2, {1, 3, 4, 5, 6}},
    {TrayAbility::Punch4, {1, 3, 4, 5, 6}},
    {TrayAbility::ZFold, {3, 4}},
    {TrayAbility::HalfFold, {3, 4}},
    {TrayAbility::EcoStaple, {1, 3}},
    {TrayAbility::Punch2Of2Or3, {1, 3, 4, 5, 6}},
    {TrayAbility::Punch3, {1, 3, 4, 5, 6}},
    {TrayAbility::ProPunch, {3, 4}},
    {TrayAbility::SwedishPunch4, {1, 3, 4, 5, 6}},
    {TrayAbility::DoublePunch, {3, 4}},
};

inline constexpr TrayOffer kTessaroTrayAbilities[] = {
    {TrayAbility::Shift, {1, 2, 9}},
    {TrayAbility::Staple, {1, 2}},
    {TrayAbility::EcoStaple, {1}},
};
// clang-format on

}  // namespace velmo::defaults
