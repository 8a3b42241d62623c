// The forms that users add. Wine lists the built-in ones, and stores no others.

#include <algorithm>
#include <string>
#include <vector>

#include "base/Library.h"
#include "base/Registry.h"
#include "winspool/SpoolerKeys.h"

namespace velmo {
namespace {

// These 28 bytes are stored as they stand as the data of a form's registry value, so a change of
// field order or size breaks the reading of forms already stored.
struct FormShape {
    SIZEL size;
    RECTL imageableArea;
    DWORD flags;
};

struct Form {
    std::wstring name;
    FormShape shape;
};

FormShape ShapeOf(const FORM_INFO_1W& form) {
    return {form.Size, form.ImageableArea, form.Flags};
}

// Returns FALSE so that a caller can set the last error and give up in one expression.
BOOL Fail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

RegistryKey AddedForms() {
    return RegistryKey::Create(HKEY_LOCAL_MACHINE, kFormsKeyPath);
}

/// The paper codes 48 and 49 are reserved. The spooler of Windows lists a built-in form for each all the same, so
/// that the form of standard paper code n is the n-th; Wine's list leaves them out, and puts every later form two
/// places early.
constexpr size_t kFirstReservedCode = 48;
constexpr const wchar_t* kReservedForms[] = {L"Reserved48", L"Reserved49"};

void AddReservedForms(std::vector<Form>& builtIn) {
    // A shorter list, such as the empty one after a failed enumeration, has no entry at index 47
    // to look at.
    if (builtIn.size() < kFirstReservedCode) return;
    // Index 47 is the 48th place: the two entries take places 48 and 49, and the form that stood
    // there becomes the 50th.
    const auto at = builtIn.begin() + (kFirstReservedCode - 1);
    if (at->name == kReservedForms[0]) return;
    std::vector<Form> reserved;
    for (const wchar_t* name : kReservedForms) reserved.push_back({name, {{}, {}, FORM_BUILTIN}});
    builtIn.insert(at, reserved.begin(), reserved.end());
}

/// The built-in forms, then the added ones.
std::vector<Form> AllForms(HANDLE printer) {
    const auto enumBuiltIn = FindExport<decltype(EnumFormsW)>(GetModuleHandleW(L"winespool.dll"), "EnumFormsW");
    DWORD size = 0;
    DWORD count = 0;
    enumBuiltIn(printer, 1, nullptr, 0, &size, &count);
    // The size counts the names behind the structures too, so the division is rounded up. With
    // structures of 40 bytes, 100 bytes give 100 / 40 + 1 = 3 elements, or 120 bytes.
    std::vector<FORM_INFO_1W> builtIn(size / sizeof(FORM_INFO_1W) + 1);
    // After a failure no element may be read, as the names would be null; the added forms are
    // still listed.
    if (!enumBuiltIn(printer, 1, reinterpret_cast<BYTE*>(builtIn.data()), size, &size, &count)) count = 0;

    std::vector<Form> forms;
    for (const FORM_INFO_1W& form : std::span(builtIn).first(count)) forms.push_back({form.pName, ShapeOf(form)});
    AddReservedForms(forms);
    const RegistryKey added = AddedForms();
    for (const std::wstring& name : added.ValueNames()) {
        if (FormShape shape{}; added.ReadInto(name, WritableBytesOf(shape))) forms.push_back({name, shape});
    }
    return forms;
}

std::optional<Form> FindForm(HANDLE printer, ZStringView name) {
    // The first match wins, so a built-in form hides an added one whose name differs only in case.
    for (const Form& form : AllForms(printer)) {
        if (EqualsIgnoringCase(form.name, name)) return form;
    }
    return std::nullopt;
}

/// Whether `name` is a form that may be changed; the reason why not is the last error.
bool IsAddedForm(HANDLE printer, ZStringView name) {
    const auto form = FindForm(printer, name);
    if (!form) return Fail(ERROR_INVALID_FORM_NAME);
    return form->shape.flags != FORM_BUILTIN || Fail(ERROR_INVALID_PARAMETER);
}

/// Lays `forms` out as the spooler does: the structures, then their names.
BOOL PackForms(std::span<const Form> forms, DWORD level, MutableByteView buffer, DWORD& needed) {
    // A wrong level leaves `needed` untouched.
    if (level != 1) return Fail(ERROR_INVALID_LEVEL);
    const size_t structuresSize = forms.size() * sizeof(FORM_INFO_1W);
    needed = static_cast<DWORD>(structuresSize);
    // The total is complete before the buffer is checked, so a caller with too small a buffer
    // learns what to allocate. One form named "A4" needs 40 + 6 = 46 bytes in a 64-bit process.
    for (const Form& form : forms) needed += static_cast<DWORD>(TerminatedBytesOf(form.name).size());
    if (buffer.size() < needed) return Fail(ERROR_INSUFFICIENT_BUFFER);

    ByteWriter structures(buffer);
    ByteWriter names(buffer.subspan(structuresSize));
    for (const auto& [name, shape] : forms) {
        // The structure takes the address where the name is about to go, so it must be written
        // before the name moves that position on.
        structures.Write(FORM_INFO_1W{shape.flags, reinterpret_cast<wchar_t*>(names.rest().data()), shape.size,
                                      shape.imageableArea});
        names.WriteBytes(TerminatedBytesOf(name));
    }
    return TRUE;
}

BOOL StoreForm(ZStringView name, const FORM_INFO_1W& form) {
    // A form stored with this flag would count as built-in, and IsAddedForm would then refuse to
    // change or delete it.
    if (form.Flags == FORM_BUILTIN) return Fail(ERROR_INVALID_PARAMETER);
    if (form.Size.cx <= 0 || form.Size.cy <= 0) return Fail(ERROR_INVALID_FORM_SIZE);
    return AddedForms().WriteBinary(name, BytesOf(ShapeOf(form)));
}

}  // namespace

extern "C" BOOL WINAPI StandInEnumFormsW(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed,
                                         DWORD* count) {
    const std::vector<Form> forms = AllForms(printer);
    const BOOL packed = PackForms(forms, level, WritableBytesAt(buffer, size), *needed);
    *count = packed ? static_cast<DWORD>(forms.size()) : 0;
    return packed;
}

extern "C" BOOL WINAPI StandInGetFormW(HANDLE printer, const wchar_t* name, DWORD level, BYTE* buffer, DWORD size,
                                       DWORD* needed) {
    const auto form = FindForm(printer, name);
    if (!form) return Fail(ERROR_INVALID_FORM_NAME);
    return PackForms({&*form, 1}, level, WritableBytesAt(buffer, size), *needed);
}

extern "C" BOOL WINAPI StandInAddFormW(HANDLE printer, DWORD level, const FORM_INFO_1W* form) {
    if (level != 1) return Fail(ERROR_INVALID_LEVEL);
    if (ZStringView(form->pName).empty()) return Fail(ERROR_INVALID_FORM_NAME);
    // The search covers built-in, reserved and added forms alike, so an existing form is not
    // overwritten here.
    return FindForm(printer, form->pName) ? Fail(ERROR_FILE_EXISTS) : StoreForm(form->pName, *form);
}

extern "C" BOOL WINAPI StandInSetFormW(HANDLE printer, const wchar_t* name, DWORD level, const FORM_INFO_1W* form) {
    if (level != 1) return Fail(ERROR_INVALID_LEVEL);
    // The value is stored under `name`; `form->pName` is ignored, so a form cannot be renamed this
    // way.
    return IsAddedForm(printer, name) && StoreForm(name, *form);
}

extern "C" BOOL WINAPI StandInDeleteFormW(HANDLE printer, const wchar_t* name) {
    // Registry value names ignore case, as FindForm does, so the name as given reaches the form
    // that was found.
    return IsAddedForm(printer, name) && AddedForms().DeleteValue(name);
}

}  // namespace velmo
