#include "context/utility/CmFontList.h"

#include <algorithm>
#include <new>

#include "base/Handles.h"
#include "base/Text.h"

namespace velmo {
namespace {

using Families = std::vector<CmFontList::Family>;

int CALLBACK CollectFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM parameter) {
    if ((type & TRUETYPE_FONTTYPE) == 0 || FieldText(font->lfFaceName) == L"Symbol") return TRUE;
    try {
        reinterpret_cast<Families*>(parameter)->push_back({*font, type});
        return TRUE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

bool IsForVerticalWriting(std::wstring_view face) {
    return face.starts_with(L'@');
}

/// The face in which the system writes its messages, which is a plain face for reading.
std::wstring MessageFace() {
    NONCLIENTMETRICSW metrics{.cbSize = sizeof(metrics)};
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return {};
    return std::wstring(FieldText(metrics.lfMessageFont.lfFaceName));
}

/// A text printed in no chosen face reads best in a plain sans face: the one of the system's messages, or else one of
/// the usual ones. The face that sorts first, which may be any, is taken only where none of those is installed.
std::wstring ChoosePlainFace(const Families& families) {
    const auto installed = [&](std::wstring_view face) {
        return !face.empty() && std::ranges::find(families, face, &CmFontList::Family::face) != families.end();
    };
    if (const std::wstring message = MessageFace(); installed(message)) return message;
    constexpr std::wstring_view kPlainFaces[] = {L"Arial", L"Liberation Sans", L"Segoe UI", L"Tahoma", L"Verdana"};
    for (const std::wstring_view face : kPlainFaces) {
        if (installed(face)) return std::wstring(face);
    }
    std::wstring first;
    for (const CmFontList::Family& family : families) {
        if (IsForVerticalWriting(family.face())) continue;
        if (first.empty() || family.face() < first) first = family.face();
    }
    return first;
}

}  // namespace

std::wstring_view CmFontList::Family::face() const {
    return FieldText(font.lfFaceName);
}

std::span<const CmFontList::Family> CmFontList::families() {
    EnumerateOnce();
    return families_;
}

const CmFontList::Family* CmFontList::FindByFace(std::wstring_view face) {
    EnumerateOnce();
    const auto found = std::ranges::find(families_, face, &Family::face);
    return found == families_.end() ? nullptr : &*found;
}

const std::wstring& CmFontList::defaultFace() {
    EnumerateOnce();
    return defaultFace_;
}

void CmFontList::SetDefaultFace(std::wstring_view face) {
    EnumerateOnce();
    defaultFace_ = face.substr(0, LF_FACESIZE - 1);
}

void CmFontList::Enumerate() {
    families_.clear();
    const WindowDc screen;
    EnumFontFamiliesW(screen.get(), nullptr, CollectFamily, reinterpret_cast<LPARAM>(&families_));
    std::ranges::reverse(families_);

    defaultFace_ = ChoosePlainFace(families_);
    enumerated_ = true;
}

void CmFontList::EnumerateOnce() {
    if (!enumerated_) Enumerate();
}

}  // namespace velmo
