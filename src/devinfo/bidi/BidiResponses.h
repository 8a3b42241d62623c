#pragma once

#include <optional>
#include <string_view>

#include "base/Bidi.h"
#include "devinfo/DeviceInformationRecord.h"

namespace velmo {

/// Where the answers of one exchange go. A request of the record list has only `device`, one of the media list only
/// `media`.
struct BidiTargets {
    DeviceInformationRecord* device = nullptr;
    MediaInformationRecord* media = nullptr;
};

/// Decodes the answer to one schema path into its record. S_OK when all of it was read; a failure keeps what was
/// stored before it. A missing target record is E_FAIL.
using BidiResponseHandler = HRESULT (*)(const BidiAnswer& answer, const BidiTargets& targets);

/// The list of the forms stored on the device.
inline constexpr std::wstring_view kFormListPath = L"\\Printer.Velmo.Qox.Resource.Form.FormEntry";

/// The handler of a schema path, compared exactly; null for a path that the driver does not decode.
[[nodiscard]] BidiResponseHandler FindBidiResponseHandler(std::wstring_view path);

/// The bytes of a base64 value, which the device sends as UTF-16 text, read no further than `text`. Headers, line
/// breaks and padding are allowed. Nothing when it is not base64.
[[nodiscard]] std::optional<Bytes> DecodeBase64Value(ByteView text);

}  // namespace velmo
