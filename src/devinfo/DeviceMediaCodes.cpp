/*
 * Translates the medium codes that a device reports into the driver's own ids through one constant
 * table. The rows are ordered by device code, which the binary search of the lookup depends on and
 * the compiler checks. A code without a row yields the default medium instead of an error.
 */
#include "devinfo/DeviceMediaCodes.h"

#include <algorithm>
#include <array>

namespace velmo {
namespace {

struct DeviceMediaCode {
    uint16_t code;   // as the device reports it
    uint16_t media;  // the driver's MediaId
};

// Sorted by code; codes that the device may send but the driver has no medium for are absent.
constexpr std::array kDeviceMediaCodes = std::to_array<DeviceMediaCode>({
    {3, 2},     {4, 4},     {6, 15},    {7, 12},    {8, 34},    {10, 8},    {11, 9},    {12, 17},   {16, 10},
    {18, 21},   {19, 11},   {20, 14},   {25, 16},   {26, 19},   {33, 18},   {34, 22},   {39, 23},   {42, 36},
    {43, 25},   {47, 35},   {49, 43},   {53, 38},   {54, 37},   {55, 66},   {56, 69},   {57, 71},   {58, 67},
    {67, 72},   {68, 73},   {69, 74},   {70, 75},   {71, 76},   {72, 77},   {73, 78},   {74, 79},   {75, 80},
    {76, 81},   {77, 82},   {78, 83},   {79, 84},   {80, 85},   {81, 86},   {82, 87},   {83, 89},   {84, 90},
    {85, 91},   {86, 92},   {87, 93},   {88, 94},   {89, 95},   {90, 88},   {91, 96},   {92, 108},  {93, 100},
    {94, 64},   {95, 104},  {96, 102},  {97, 125},  {98, 105},  {99, 103},  {100, 126}, {101, 101}, {102, 106},
    {105, 109}, {106, 110}, {107, 111}, {108, 112}, {109, 113}, {110, 114}, {111, 115}, {112, 39},  {113, 40},
    {114, 116}, {115, 117}, {117, 65},  {118, 123}, {119, 131}, {120, 132}, {121, 127}, {122, 119}, {123, 124},
    {124, 130}, {125, 118}, {126, 141}, {127, 44},  {128, 45},  {129, 97},  {130, 120}, {131, 121}, {132, 122},
    {133, 128}, {134, 129}, {135, 133}, {136, 134}, {137, 135}, {138, 47},  {139, 48},  {140, 49},  {141, 50},
    {142, 136}, {143, 137}, {144, 138}, {145, 139}, {146, 140}, {147, 68},  {156, 142}, {157, 144}, {158, 143},
});
// A row out of order stops the build, because the binary search could miss it. Equal codes would
// pass this check, and the lookup would then take the first of them.
static_assert(std::ranges::is_sorted(kDeviceMediaCodes, {}, &DeviceMediaCode::code));

}  // namespace

MediaId MapDeviceMediaCode(uint32_t code) {
    const auto* found = std::ranges::lower_bound(kDeviceMediaCodes, code, {}, &DeviceMediaCode::code);
    // The search stops at the first row whose code is not smaller, which may belong to another
    // code: 6 gives 15, while 5 lands on the same row and gives the default.
    if (found == kDeviceMediaCodes.end() || found->code != code) return MediaId::PrinterDefault;
    return static_cast<MediaId>(found->media);
}

}  // namespace velmo
