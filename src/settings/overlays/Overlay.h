#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"
#include "core/record/PaperDescriptor.h"
#include "core/record/SettingValues.h"

namespace velmo {

class DriverContext;
struct WorkingSettingsRecord;

/// An overlay file that the user has chosen before: its title, as the system shows it, and its path. Stored as it is.
struct OverlayEntry {
    wchar_t title[128];
    wchar_t path[128];
};
static_assert(sizeof(OverlayEntry) == 512);

#pragma pack(push, 1)
/// The start of an overlay file, as far as it tells the paper that the form was made on. Lengths are in 0.1 mm.
struct OverlayFileHeader {
    std::byte unused0[64];
    PaperCode paper;
    std::byte unused66[2];
    uint8_t landscape;
    std::byte unused69[314];
    uint16_t width;
    uint16_t length;
};
#pragma pack(pop)
static_assert(offsetof(OverlayFileHeader, landscape) == 68 && offsetof(OverlayFileHeader, width) == 383);
static_assert(sizeof(OverlayFileHeader) == 387);

/// Which of the two lists an entry is for: the forms that jobs were printed over, or the files that jobs were saved to.
enum class OverlayList { Use, Create };

/// The overlay files that a user chose for one printer, newest first, so that the overlay page can offer them again.
/// The lists are read by `Load` and written by `Store`; what is registered in between lasts only as long as the
/// object.
class Overlay {
public:
    static constexpr size_t kMaxEntries = 5;

    explicit Overlay(DriverContext& context) : context_(context) {}

    /// Reads both lists. Lists that were never stored are empty.
    void Load();

    /// Writes both lists for the user. False when they cannot be written; a pseudo printer keeps none.
    [[nodiscard]] bool Store() const;

    /// Puts the entry first in its list, in the place of one with the same path, and drops the oldest when the list
    /// is full. False for an entry without a path.
    bool Register(OverlayList list, const OverlayEntry& entry);

    std::span<const OverlayEntry> entries(OverlayList list) const { return lists_[Index(list)]; }

    /// The file dialog's list of types, and the extension given to a name typed without one.
    std::wstring fileFilter() const;
    std::wstring defaultExtension() const;

    /// Whether a path that the user chose can serve `mode`: an existing file to print over, or a place to save to in a
    /// folder that exists.
    static bool IsUsableFile(std::wstring_view path, OverlayMode mode);

    /// The header of the form that `record` names: the form file at its path, or, for a form that the device keeps,
    /// the start of the form's data as the printer's download module tells it. Empty when there is none or it cannot
    /// be read whole.
    static std::optional<OverlayFileHeader> ReadFileHeader(const WorkingSettingsRecord& record,
                                                           ZStringView printerName);

    /// The header of the form file at the path that `record` names, wherever the form is kept. Empty when there is
    /// none or it cannot be read whole.
    static std::optional<OverlayFileHeader> ReadFormFileHeader(const WorkingSettingsRecord& record);

    /// What the header tells of the form's paper, a line for each, ended by CR LF: its size and its orientation.
    std::wstring FormatFileInfo(const OverlayFileHeader& header) const;

private:
    static size_t Index(OverlayList list) { return list == OverlayList::Use ? 0 : 1; }

    DriverContext& context_;
    std::array<std::vector<OverlayEntry>, 2> lists_;
};

/// An entry for `path`, its title as the system gives it. Empty, with no path, when the path does not fit.
OverlayEntry MakeOverlayEntry(std::wstring_view path);

}  // namespace velmo
