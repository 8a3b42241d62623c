/*
 * Answers from fixed tables which languages a product class has the add-ins in, and derives the
 * other answers from that: a class with an empty list has no listed language and no add-in name.
 * The spans point to constant arrays and stay valid.
 */
#include "device/AddinSupport.h"

#include <algorithm>

namespace velmo {
namespace {

constexpr uint32_t kJapanese = 1041;
constexpr uint32_t kEnglish = 1033;
constexpr uint32_t kGerman = 1031;
constexpr uint32_t kSpanish = 3082;
constexpr uint32_t kFrench = 1036;
constexpr uint32_t kItalian = 1040;
constexpr uint32_t kKorean = 1042;
constexpr uint32_t kSimplifiedChinese = 2052;
constexpr uint32_t kTraditionalChinese = 1028;

constexpr uint32_t kAllLanguages[] = {
    kJapanese, kEnglish, kGerman, kSpanish, kFrench, kItalian, kKorean, kSimplifiedChinese, kTraditionalChinese};
// Drops the first element, so Japanese must stay at the head of `kAllLanguages`.
constexpr auto kAllButJapanese = std::span(kAllLanguages).subspan<1>();
constexpr uint32_t kZeplLanguages[] = {kJapanese, kEnglish};
constexpr uint32_t kKrvDlLanguages[] = {kEnglish, kSimplifiedChinese};

}  // namespace

std::span<const uint32_t> AddinLanguages(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Krv:
    case ProductClass::Ps3: return kAllLanguages;
    case ProductClass::Pcl6: return kAllButJapanese;
    case ProductClass::Zepl: return kZeplLanguages;
    case ProductClass::KrvDl: return kKrvDlLanguages;
    default: return {};
    }
}

bool IsAddinListed(ProductClass productClass, uint32_t language) {
    // Compares whole language ids, not primary languages: 1033 is listed for Pcl6, but 2057,
    // British English, is not.
    return std::ranges::count(AddinLanguages(productClass), language) != 0;
}

ZStringView AddinName(Addin addin, ProductClass productClass) {
    if (AddinLanguages(productClass).empty()) return {};
    if (productClass == ProductClass::KrvDl) return addin == Addin::AccessManagement ? L"VlDLAdAPM" : L"VlDLAdEPM";
    return addin == Addin::AccessManagement ? L"VlAdAPM" : L"VlAdEPM";
}

}  // namespace velmo
