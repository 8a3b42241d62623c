#include "core/paper/UserFormsStore.h"

#include <algorithm>

#include "base/Registry.h"
#include "core/CoreContext.h"

namespace velmo {
namespace {

constexpr ZStringView kCountValue = L"UserFormCount";
constexpr ZStringView kSizeValue = L"UserFormTotalSize";
constexpr ZStringView kDataValue = L"UserFormData";

/// A FORM_INFO_1 whose name is an offset from the start of the stored block. The names follow the last entry.
struct StoredForm {
    uint32_t flags;
    uint32_t padding;
    uint64_t nameOffset;
    SIZEL size;
    RECTL area;
};
static_assert(sizeof(StoredForm) == 40);

bool HasStore(CoreContext& core) {
    return !core.printerName().empty() && !core.printer().isPseudo();
}

std::wstring StorePath(const CoreContext& core) {
    return PrinterUserKeyPath(core.moduleInfo().pdlKeyName, core.printerName(), L"UserForms");
}

/// 0 for a value that is missing or marked as unset.
uint32_t ReadAmount(const RegistryKey& key, ZStringView name) {
    const uint32_t amount = key.ReadDword(name).value_or(0);
    return amount == UINT32_MAX ? 0 : amount;
}

/// The terminated name at `offset`. Only the name is copied: the names of the later entries follow it, and copying
/// them too for each entry made reading a store take time in the square of its papers.
std::optional<std::wstring> NameAt(ByteView block, uint64_t offset) {
    if (offset >= block.size()) return std::nullopt;
    const ByteView rest = block.subspan(offset);
    for (size_t end = 0; end + sizeof(wchar_t) <= rest.size(); end += sizeof(wchar_t)) {
        if (rest[end] == std::byte{0} && rest[end + 1] == std::byte{0}) return WideTextFromBytes(rest.first(end));
    }
    return std::nullopt;
}

std::optional<FormsList> ParseForms(ByteView block, uint32_t count) {
    ByteReader entries(block);
    FormsList forms;
    // The count is the store's own word: the block bounds what it may cost.
    forms.reserve(std::min<size_t>(count, block.size() / sizeof(StoredForm)));
    for (uint32_t i = 0; i < count; ++i) {
        const auto entry = entries.Read<StoredForm>();
        auto name = NameAt(block, entry.nameOffset);
        if (!entries.ok() || !name) return std::nullopt;
        forms.push_back(
            {.kind = FormKind::UserStore, .name = std::move(*name), .size = entry.size, .area = entry.area});
    }
    return forms;
}

Bytes PackForms(std::span<const Form> forms) {
    Bytes block;
    Bytes names;
    for (const Form& form : forms) {
        const size_t nameOffset = forms.size() * sizeof(StoredForm) + names.size();
        Append(block, StoredForm{.nameOffset = nameOffset, .size = form.size, .area = form.area});
        AppendBytes(names, TerminatedBytesOf(form.name));
    }
    AppendBytes(block, names);
    return block;
}

}  // namespace

std::optional<FormsList> ReadUserForms(CoreContext& core) {
    if (!HasStore(core)) return FormsList();
    const auto key = RegistryKey::Open(HKEY_CURRENT_USER, StorePath(core));
    const uint32_t count = ReadAmount(key, kCountValue);
    const uint32_t size = count == 0 ? 0 : ReadAmount(key, kSizeValue);
    if (size == 0) return FormsList();

    const auto block = key.ReadBytes(kDataValue);
    if (!block || block->size() != size) return std::nullopt;
    return ParseForms(*block, count);
}

bool StoreUserForms(CoreContext& core, std::span<const Form> forms) {
    if (!HasStore(core)) return false;
    const Bytes block = PackForms(forms);
    const auto key = RegistryKey::Create(HKEY_CURRENT_USER, StorePath(core));

    // The data goes first: it is the write that can fail for its size, and then the old forms are still whole.
    return key.WriteBinary(kDataValue, block) && key.WriteDword(kSizeValue, static_cast<uint32_t>(block.size())) &&
           key.WriteDword(kCountValue, static_cast<uint32_t>(forms.size()));
}

}  // namespace velmo
