#pragma once

// The paper sizes that device types lack. The number in a name is that of the first type that has the list.

#include "devicetype/TypeCapabilities.h"

namespace velmo::types::sizes {

using enum PaperCode;

// clang-format off
inline constexpr PaperCode kWithout1[] = {EnvelopeB5, B6, Sra3, Size13x19, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout2[] = {Tabloid, A3, B4, EnvelopeB5, B6, Sra3, Size13x19, Size12x18, Banner297x900,
    Banner297x1200};
inline constexpr PaperCode kWithout4[] = {Tabloid, A3, B4, B6, Sra3, Size13x19, Size12x18, Banner297x900,
    Banner297x1200};
inline constexpr PaperCode kWithout9[] = {EnvelopeB5, A6, B6, Sra3, Size13x19, Size12x18, Banner297x900,
    Banner297x1200};
inline constexpr PaperCode kWithout12[] = {Tabloid, A3, B4, A6, B6, Sra3, Size13x19, Size12x18, Banner297x900,
    Banner297x1200};
inline constexpr PaperCode kWithout15[] = {EnvelopeB5, A6, B6, Sra3, Size13x19, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout17[] = {EnvelopeB5, B6, Sra3, Size13x19, Size12x18, Index3x5, Banner297x900,
    Banner297x1200};
inline constexpr PaperCode kWithout18[] = {EnvelopeB5, A6, B6, Sra3, Size13x19, Size12x18, Index3x5, Banner297x900,
    Banner297x1200};
inline constexpr PaperCode kWithout19[] = {Tabloid, A3, B4, EnvelopeB5, B6, Sra3, Size13x19, Size12x18, Index3x5,
    Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout20[] = {Tabloid, A3, B4, EnvelopeB5, Sra3, Size13x19, Size12x18, Banner297x900,
    Banner297x1200};
inline constexpr PaperCode kWithout21[] = {EnvelopeB5, Sra3, Size13x19, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout23[] = {EnvelopeB5, Sra3, Size13x19, Size12x18};
inline constexpr PaperCode kWithout31[] = {Tabloid, A3, B4, EnvelopeB5, A6, B6, Sra3, Size13x19, Size12x18,
    Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout35[] = {EnvelopeB5, A6, B6, Size13x19, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout50[] = {Tabloid, A3, B4, EnvelopeB5, A6, B6, Sra3, Size13x19, Size12x18, Index3x5,
    Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout52[] = {Tabloid, A3, B4, A6, B6, Sra3, Size13x19, Size12x18, Index3x5, Banner297x900,
    Banner297x1200};
inline constexpr PaperCode kWithout56[] = {A6, B6, Sra3, Size13x19, Size12x18, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout63[] = {EnvelopeB5, B6, Size13x19, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout81[] = {Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5, EnvelopeMonarch, A6, B6,
    Sra3, Size13x19, Size12x18, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout87[] = {Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5, EnvelopeMonarch, B6, Sra3,
    Size13x19, Size12x18, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout97[] = {A6, B6, Size13x19, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout100[] = {Statement, Executive, Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5,
    EnvelopeMonarch, A6, B6, Size13x19, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout108[] = {A6, B6, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout109[] = {EnvelopeB5, A6, B6, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout131[] = {Statement, Executive, Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5,
    EnvelopeMonarch, A6, B6, Sra3, Size13x19, Size12x18, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout145[] = {Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5, EnvelopeMonarch, A6, B6,
    Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout147[] = {Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5, EnvelopeMonarch, B6,
    Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout148[] = {EnvelopeB5, B6, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout160[] = {Statement, A5, Envelope10, EnvelopeDL, EnvelopeC5, EnvelopeB5,
    EnvelopeMonarch, A6, B6, Index3x5, Banner297x900, Banner297x1200};
inline constexpr PaperCode kWithout203[] = {EnvelopeB5, B6, Size13x19, Index3x5};
// clang-format on

}  // namespace velmo::types::sizes
