/*
 * Builds the settings report section by section and joins the sections into one string for the
 * clipboard. A page section takes its title and writer from a table and the rest go through a
 * switch; the writers share a ReportBuilder that is tied to this object and the text being filled.
 * While the clipboard text is built a flag is up that isCopying reports, and the bold marks are
 * swapped for a visible character only once the whole text is joined.
 */
#include "UI/viewsettings/ViewSettings.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "UI/viewsettings/ReportBuilder.h"
#include "UI/viewsettings/ReportSections.h"
#include "base/Handles.h"
#include "base/ScopeExit.h"
#include "context/DriverContext.h"
#include "device/DeviceDefaults.h"
#include "ids/Entry.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

/// Shows a bold mark when the resource module has no text of its own for it.
constexpr wchar_t kFallbackClipboardMark = L'*';

wchar_t LoadClipboardMark(const DriverContext& context) {
    // A NUL would end the clipboard text at its first bold mark, so it is treated like an empty
    // resource.
    const std::wstring mark = context.text(text::ReportClipboardMark);
    return mark.empty() || mark.front() == L'\0' ? kFallbackClipboardMark : mark.front();
}

/// The page sections, each with the title of its page.
struct PageSectionRow {
    ReportSection section;
    StringId title;
    void (*write)(ReportBuilder& report);
};

constexpr PageSectionRow kPageSections[] = {
    {ReportSection::PageSetup, text::PageSetupTitle, WritePageSetupSection},
    {ReportSection::Finishing, text::FinishingTitle, WriteFinishingSection},
    {ReportSection::PaperSource, text::PaperSourceTitle, WritePaperSourceSection},
    {ReportSection::Quality, text::QualityTitle, WriteQualitySection},
    {ReportSection::DeviceSettings, text::DeviceSettingsTitle, WriteDeviceSettingsSection},
};

/// The order of the clipboard text; a separator stands between each two.
constexpr ReportSection kClipboardSections[] = {
    ReportSection::Header,
    ReportSection::PageSetup,
    ReportSection::Finishing,
    ReportSection::PaperSource,
    ReportSection::Quality,
    ReportSection::DeviceSettings,
    ReportSection::DeviceConfiguration,
    ReportSection::Environment,
};

bool PutOnClipboard(std::wstring_view text) {
    // One character more than the text, for the terminator that CF_UNICODETEXT needs.
    // GMEM_ZEROINIT supplies it: for 3 characters 8 bytes are allocated and 6 copied.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    UniqueGlobal block(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes));
    if (!block) return false;
    void* const memory = GlobalLock(block.get());
    if (memory == nullptr) return false;
    std::memcpy(memory, text.data(), text.size() * sizeof(wchar_t));
    GlobalUnlock(block.get());

    // The block is filled before the clipboard is opened and emptied, so a failed allocation
    // leaves the old contents in place.
    if (!OpenClipboard(nullptr)) return false;
    const ScopeExit close{[] { CloseClipboard(); }};
    EmptyClipboard();
    // Ownership passes only on success; on failure the block is still held here and is freed on
    // return.
    if (SetClipboardData(CF_UNICODETEXT, block.get()) == nullptr) return false;
    // The clipboard owns the block now.
    static_cast<void>(block.release());
    return true;
}

}  // namespace

ViewSettings::ViewSettings(DriverContext& context) : context_(context), clipboardMark_(LoadClipboardMark(context)) {}

ViewSettings::~ViewSettings() = default;

const DeviceRecord& ViewSettings::defaultDevice() {
    if (!defaultDevice_) {
        auto device = std::make_unique<DeviceRecord>();
        device->stamp = DeviceRecord::kCurrentStamp;
        InitDeviceRecordForClass(*device, context_.productClass());
        // Stored only once it is filled in, so an exception on the way leaves the member empty and
        // the next call starts again.
        defaultDevice_ = std::move(device);
    }
    return *defaultDevice_;
}

ReportText ViewSettings::BuildSection(ReportSection section) {
    ReportText text;
    ReportBuilder report(*this, text);
    const auto* page = std::ranges::find(kPageSections, section, &PageSectionRow::section);
    if (page != std::end(kPageSections)) {
        report.Line(page->title);
        page->write(report);
        return text;
    }
    switch (section) {
    case ReportSection::Separator: text.Append(kSectionSeparator); break;
    case ReportSection::Header: WriteHeaderSection(report); break;
    case ReportSection::DeviceConfiguration: WriteDeviceConfiguration(report); break;
    case ReportSection::Environment: WriteEnvironmentSection(report); break;
    default: break;
    }
    return text;
}

std::wstring ViewSettings::BuildClipboardText() {
    copying_ = true;
    const ScopeExit done{[this] { copying_ = false; }};
    std::wstring whole;
    for (const ReportSection section : kClipboardSections) {
        // The first section is told by its value, so it must stand only once in the list.
        if (section != kClipboardSections[0]) whole += kSectionSeparator;
        whole += BuildSection(section).str();
    }
    // One character replaces one, so the text keeps its length.
    std::ranges::replace(whole, kBoldMark, clipboardMark_);
    return whole;
}

bool ViewSettings::CopyReportToClipboard() {
    return PutOnClipboard(BuildClipboardText());
}

}  // namespace velmo
