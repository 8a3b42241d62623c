// The keys that describe the type, and the one way to add a key.

#include <cstddef>
#include <type_traits>

#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo::typekeys {
namespace {

// The offset and the length come from the same member, so a change to the array's size in
// DeviceTypeInfo reaches the key by itself. The length counts array elements, not bytes.
#define TYPE_TEXT(field)                                                                       \
    TextKey {                                                                                  \
        offsetof(DeviceRecord, typeInfo.field), std::extent_v<decltype(DeviceTypeInfo::field)> \
    }

}  // namespace

void AddSetting(KeyList& keys, std::wstring_view key, KeyMechanism mechanism) {
    keys.push_back({std::wstring(kDeviceSettings) + std::wstring(key), std::move(mechanism)});
}

void AddMetaKeys(KeyList& keys) {
    // These keys stand beside the device settings, not under them, so they go past AddSetting and
    // its prefix. The name "author" becomes "gzepl.meta-info.type-author.value".
    const auto add = [&](std::wstring_view name, KeyMechanism mechanism) {
        keys.push_back({L"gzepl.meta-info.type-" + std::wstring(name) + L".value", std::move(mechanism)});
    };
    add(L"display-name", TYPE_TEXT(displayName));
    add(L"description", TYPE_TEXT(description));
    add(L"author", TYPE_TEXT(author));
    add(L"make-date", TYPE_TEXT(makeDate));
    add(L"specific-id", TYPE_TEXT(specificId));
    add(L"make-application", TYPE_TEXT(application));
    // The icon is a number of two bytes in the record, so it takes a NumberKey where its
    // neighbours take a text.
    add(L"icon-id", NumberKey{{offsetof(DeviceRecord, typeInfo.icon), 2}});
    add(L"version", VersionKey{});
    add(L"pdlname", PdlNameKey{});
}

}  // namespace velmo::typekeys
