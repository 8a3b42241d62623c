#pragma once

#include <utility>
#include <vector>

#include "base/Handles.h"
#include "base/Windows.h"

namespace velmo {

/// A window that stands where a property sheet would, and notes each page that tells it of a change.
///
///     const RecordingSheet sheet;
///     PageWindow<MyPage> window(context, DialogId::About, PageKind::HostPage, 0, sheet.handle());
///     RecordingSheet::changes.clear();
///     ...
///     CHECK(RecordingSheet::changes.empty());
class RecordingSheet {
public:
    explicit RecordingSheet(HWND owner = nullptr);
    HWND handle() const { return window_.get(); }

    /// Each PSM_CHANGED that reached a recording sheet: that sheet, and the page that sent it.
    static inline std::vector<std::pair<HWND, HWND>> changes;

private:
    UniqueHandle<HWND, CloseWith<DestroyWindow>> window_;
};

}  // namespace velmo
