/*
 * Keeps the inserter trays as constant tables and picks the run that fits the device. Both
 * selectors go by the inserter option and by whether a binder inserter is fitted; the general one
 * also weighs whether the job is perfectly bound. The spans they return lie over static tables, so
 * they stay valid for as long as the program runs.
 */
#include "settings/rows/InserterRows.h"

#include "device/DeviceRecord.h"
#include "ids/UnitLabels.h"

namespace velmo {
namespace {

using enum PaperSource;

constexpr uint32_t kFirstTray = 0x10000;
// This is 0x10000 + 500, so the binder's trays are numbered from 500 and the ordinary ones from 0;
// the second binder tray is 0x101F5.
constexpr uint32_t kFirstBinderTray = 0x101F4;

constexpr InserterRow kFolderInserter{"PFINSERTIONUNIT", FolderInserter, text::InserterTray1, 0};
constexpr InserterRow kInserter[] = {
    {"INSERTIONUNIT1", Inserter1, text::InserterTray2, kFirstTray},
    {"INSERTIONUNIT2", Inserter2, text::InserterTray3, kFirstTray + 1},
};
// Names and command codes are those of kInserter; the keyword and the source tell the two units
// apart.
constexpr InserterRow kOldInserter[] = {
    {"INSERTIONUNIT1OLD", OldInserter1, text::InserterTray2, kFirstTray},
    {"INSERTIONUNIT2OLD", OldInserter2, text::InserterTray3, kFirstTray + 1},
};
/// Behind a binder the old inserter's trays come after the binder's own.
constexpr InserterRow kOldInserterBehindBinder[] = {
    {"INSERTIONUNIT1OLD", OldInserter1, text::InserterTray4, kFirstBinderTray},
    {"INSERTIONUNIT2OLD", OldInserter2, text::InserterTray5, kFirstBinderTray + 1},
};
constexpr InserterRow kMultiInserter[] = {
    {"MULTIINSERTIONUNIT1", MultiInserter1, text::InserterTray2, kFirstTray},
    {"MULTIINSERTIONUNIT2", MultiInserter2, text::InserterTray3, kFirstTray + 1},
    {"MULTIINSERTIONUNIT3", MultiInserter3, text::InserterTray4, kFirstTray + 2},
};
constexpr InserterRow kBinderInserter[] = {
    {"INSERTIONUNITPB1", BinderInserter1, text::InserterTray2, kFirstBinderTray},
    {"INSERTIONUNITPB2", BinderInserter2, text::InserterTray3, kFirstBinderTray + 1},
};

}  // namespace

const InserterRow& FolderInserterRow() {
    return kFolderInserter;
}

std::span<const InserterRow> GetInserterTrayRows(const DeviceRecord& device, bool perfectBinding) {
    const bool binder = device.feed.binderInserter.isFitted();
    switch (device.feed.inserter.option) {
    case FeedOption::Inserter: return kInserter;
    case FeedOption::OldInserter:
        if (!binder) return kOldInserter;
        // With both units fitted, a bound job gets the binder's trays alone, and another job gets
        // the old trays under later names and codes.
        return perfectBinding ? std::span<const InserterRow>(kBinderInserter) : kOldInserterBehindBinder;
    case FeedOption::MultiInserter: return kMultiInserter;
    default:
        return binder && perfectBinding ? std::span<const InserterRow>(kBinderInserter)
                                        : std::span<const InserterRow>{};
    }
}

std::span<const InserterRow> GetBindingCoverInserterRows(const DeviceRecord& device) {
    switch (device.feed.inserter.option) {
    case FeedOption::Inserter: return kInserter;
    case FeedOption::MultiInserter: return kMultiInserter;
    // The old inserter has no case here, so beside it a cover comes from the binder's tray or from
    // no inserter at all.
    default:
        // The binder feeds its cover from its lower tray.
        return device.feed.binderInserter.isFitted() ? std::span(kBinderInserter).last<1>()
                                                     : std::span<const InserterRow>{};
    }
}

}  // namespace velmo
