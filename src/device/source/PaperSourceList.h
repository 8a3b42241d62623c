#pragma once

// Translates between the paper sources of the settings and those of one device. The settings count the drawers from
// the top over all fitted units, so "drawer 3" is a different device source for each configuration.

#include <cstddef>
#include <span>

#include "device/DeviceRecord.h"

namespace velmo {

/// The settings' drawers, from the top.
inline constexpr PaperSource kDrawerSources[] = {
    PaperSource::Drawer1,  PaperSource::Drawer2,  PaperSource::Drawer3,  PaperSource::Drawer4,  PaperSource::Drawer5,
    PaperSource::Drawer6,  PaperSource::Drawer7,  PaperSource::Drawer8,  PaperSource::Drawer9,  PaperSource::Drawer10,
    PaperSource::Drawer11, PaperSource::Drawer12, PaperSource::Drawer13, PaperSource::Drawer14, PaperSource::Drawer15,
};

constexpr bool IsInserterSource(PaperSource source) {
    return source >= PaperSource::FolderInserter && source <= PaperSource::BinderInserter2;
}

struct SourcePair {
    PaperSource source;
    DeviceSource deviceSource;
};

/// The first 16 sources of a device, in the order in which they are offered.
class PaperSourceList {
public:
    std::span<const SourcePair> rows() const { return {rows_, count_}; }

    /// Does nothing when the list is full.
    void Add(PaperSource source, DeviceSource deviceSource) {
        if (count_ < std::size(rows_)) rows_[count_++] = {source, deviceSource};
    }

private:
    SourcePair rows_[16] = {};
    size_t count_ = 0;
};

/// Automatic selection, the bypass and envelope feeder, the drawers, and for the PostScript classes the inserters.
PaperSourceList BuildPaperSourceList(ProductClass productClass, const DeviceRecord& device);

/// The settings' value for a device source; PaperSource::None when it is not in the list of `productClass`.
PaperSource GetPaperSourceEntryForClass(ProductClass productClass, const DeviceRecord& device, DeviceSource source);

/// The device source in the list of the record's own class; DeviceSource::None when it has none or the class is
/// unknown.
DeviceSource GetPaperSourceEntry(const DeviceRecord& device, PaperSource source);

/// DeviceSource::None unless `source` is a tray of a fitted inserter.
DeviceSource GetInserterDeviceSource(const DeviceRecord& device, PaperSource source);

/// The device source of a listed source or a fitted inserter, else DeviceSource::None.
DeviceSource FindDeviceSource(const DeviceRecord& device, PaperSource source);

/// The 21 sources that stored lists name by position. An index beyond them is the first drawer.
PaperSource GetSourceIdByIndex(size_t index);

/// 0 for a source that has no position.
size_t GetSourceIndexById(PaperSource source);

}  // namespace velmo
