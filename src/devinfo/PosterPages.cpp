/*
 * Converts between poster sizes, page masks and readable page lists, with bit 0 standing for page
 * 1.
 */
#include "devinfo/PosterPages.h"

namespace velmo {

uint16_t GetPosterPageMask(PosterSize size) {
    switch (size) {
    case PosterSize::TwoByTwo: return 0x000F;
    case PosterSize::ThreeByThree: return 0x01FF;
    case PosterSize::FourByFour: return 0xFFFF;
    case PosterSize::OneByTwo: return 0x0003;
    }
    return 0;
}

std::wstring FormatPageRanges(uint16_t mask) {
    constexpr int kPages = 16;
    // The bound matters when bit 15 is set: the search for the run's end then asks for page 16,
    // which must count as not chosen.
    const auto chosen = [mask](int page) { return page < kPages && (mask & (1U << page)) != 0; };
    std::wstring text;
    for (int page = 0; page < kPages; ++page) {
        if (!chosen(page)) continue;
        int last = page;
        while (chosen(last + 1)) ++last;
        if (!text.empty()) text += L',';
        text += std::to_wstring(page + 1);
        if (last > page) text += L'-' + std::to_wstring(last + 1);
        page = last;
    }
    return text;
}

}  // namespace velmo
