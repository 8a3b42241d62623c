#include "entry/addins/AddinHost.h"

namespace velmo {

// TODO(AddinHostRecord): find the add-ins among the driver's files, and implement `Addins` over their COM objects.

std::vector<std::wstring> ListAddins(DriverContext& /*context*/) {
    return {};
}

std::unique_ptr<Addins> LoadAddins(DriverContext& /*context*/) {
    return nullptr;
}

}  // namespace velmo
