#include "printticket/Snapshot.h"

#include "core/record/SerializedRecord.h"

// clang-format off
#include <wincrypt.h>
// clang-format on

namespace velmo {
namespace {

constexpr SchemaName kSnapshot = PrivateName(L"PageDevmodeSnapshot");

std::wstring EncodeSnapshot(ByteView bytes) {
    const auto encode = [&](wchar_t* text, DWORD& length) {
        return CryptBinaryToStringW(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                                    CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, text, &length) != FALSE;
    };
    DWORD length = 0;
    if (bytes.empty() || !encode(nullptr, length)) return {};
    std::wstring text(length, L'\0');
    text.resize(encode(text.data(), length) ? length : 0);
    return text;
}

Bytes DecodeSnapshot(const std::wstring& text) {
    Bytes bytes(text.size());  // the text is longer than what it encodes
    auto size = static_cast<DWORD>(bytes.size());
    const bool decoded =
        !text.empty() && CryptStringToBinaryW(text.c_str(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                                              reinterpret_cast<BYTE*>(bytes.data()), &size, nullptr, nullptr);
    bytes.resize(decoded ? size : 0);
    return bytes;
}

/// The value of the first snapshot parameter anywhere in the ticket. Its name may have any prefix, but must have one.
XmlElement FindSnapshotValue(const Ticket& ticket) {
    for (const XmlElement& parameter : ticket.root().descendants(L"ParameterInit")) {
        if (parameter.keyword() != kSnapshot.local) continue;
        if (const XmlElement value = parameter.value()) return value;
    }
    return {};
}

}  // namespace

bool IsWholeRecord(ByteView record) {
    const auto publicSize = LoadAt<WORD>(record, offsetof(DEVMODEW, dmSize));
    const auto privateSize = LoadAt<WORD>(record, offsetof(DEVMODEW, dmDriverExtra));
    return publicSize && privateSize && record.size() >= size_t{*publicSize} + *privateSize;
}

std::optional<WorkingSettingsRecord> ImportRecord(CoreContext& core, ByteView record) {
    if (!IsWholeRecord(record)) return std::nullopt;
    return LoadSerializedRecord(core, record, {.checkRanges = true});
}

void WriteSnapshot(CoreContext& core, const WorkingSettingsRecord& record, const Ticket& ticket) {
    const std::wstring text = EncodeSnapshot(SerializeRecord(core, record));
    if (!text.empty()) ticket.AddValue(ticket.CreateParameterInit(kSnapshot), text);
}

std::optional<WorkingSettingsRecord> ReadSnapshot(CoreContext& core, const Ticket& ticket) {
    return ImportRecord(core, DecodeSnapshot(FindSnapshotValue(ticket).text()));
}

}  // namespace velmo
