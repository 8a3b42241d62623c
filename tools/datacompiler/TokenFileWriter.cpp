#include "datacompiler/TokenFileWriter.h"

namespace velmo::datacompiler {

TokenFileWriter& TokenFileWriter::Add(Token token) {
    Append(tokens_, token);
    return *this;
}

TokenFileWriter& TokenFileWriter::Add(Token attribute, std::string_view text) {
    AppendBytes(data_, std::as_bytes(std::span(text)));
    Append(data_, '\0');
    return Add(attribute);
}

TokenFileWriter& TokenFileWriter::Add(CustomValueId id, ByteView value, CustomValueKind kind) {
    Append(tokens_, id);
    Append(tokens_, kind);
    if (kind == CustomValueKind::Binary) Append(data_, static_cast<uint32_t>(value.size()));
    AppendBytes(data_, value);
    return *this;
}

TokenFileWriter& TokenFileWriter::Add(CustomValueId id, uint32_t number) {
    return Add(id, BytesOf(number), CustomValueKind::Number);
}

Bytes TokenFileWriter::Finish(std::string_view title) const {
    TokenFileHeader header{};
    header.tokenOffset = sizeof header;
    header.dataOffset = header.tokenOffset + static_cast<uint32_t>(tokens_.size());
    header.fileSize = header.dataOffset + static_cast<uint32_t>(data_.size());
    title.copy(header.title, sizeof header.title - 1);
    header.endMarker = kTokenFileEndMarker;

    Bytes file;
    Append(file, header);
    AppendBytes(file, tokens_);
    AppendBytes(file, data_);
    return file;
}

}  // namespace velmo::datacompiler
