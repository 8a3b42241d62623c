#pragma once

#include <string>
#include <vector>

#include "base/Text.h"

namespace velmo {

class DriverContext;

/// What the information file of a UI add-in says about it. A text that the file lacks is empty.
struct AddinInfoRecord {
    std::wstring path;
    std::wstring productName;
    std::wstring version;
    std::wstring copyright;
    std::wstring date;
    /// The add-in's descriptions of the interfaces it implements, one a line.
    std::wstring interfaces;
    std::wstring description;
};

AddinInfoRecord ReadAddinInfo(ZStringView path);

/// The driver's UI add-ins, as the About dialog and the settings report show them.
class CmGetAddinInfo {
public:
    explicit CmGetAddinInfo(DriverContext& context) : context_(context) {}

    /// The paths of the add-ins' information files.
    std::vector<std::wstring> GetAddinPaths() const;

    size_t CountAddins() const { return GetAddinPaths().size(); }
    bool HasAddins() const { return CountAddins() != 0; }

    /// Reads the information file of every add-in.
    std::vector<AddinInfoRecord> GetAddinInfoTable() const;

private:
    DriverContext& context_;
};

}  // namespace velmo
