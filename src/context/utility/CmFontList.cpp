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

    defaultFace_.clear();
    for (const Family& family : families_) {
        if (IsForVerticalWriting(family.face())) continue;
        if (defaultFace_.empty() || family.face() < defaultFace_) defaultFace_ = family.face();
    }
    enumerated_ = true;
}

void CmFontList::EnumerateOnce() {
    if (!enumerated_) Enumerate();
}

}  // namespace velmo
