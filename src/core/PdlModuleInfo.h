#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/Flags.h"
#include "core/datafile/DriverDataRecord.h"

namespace velmo {

/// How a page-description-language layer wants the settings core to behave.
enum class ModuleFlag : uint32_t {
    OwnPaperNames = 0x1,             // papers keep the data file's names instead of the spooler's
    FallbackSections = 0x2,          // a section that a record lacks is read from the defaults
    RotatesWideForms = 0x4,          // a form that is wider than long is offered turned
    IrregularPaper = 0x8,            // the printer takes forms without margins
    RenderingKeepsSources = 0x10,    // as KeepsSources, but only in CreationMode::Rendering
    KeepsSources = 0x20,             // a merge leaves paper sources that the printer does not list
    KeepsHalftone = 0x40,            // a merge does not force a halftone on raster graphics
    MergesCustomizedDefault = 0x80,  // an administrator's default record is validated like any other
};

/// Special treatment that a program gets.
enum class ApplicationFlag : uint32_t { PdfViewer = 0x20 };

struct ApplicationFlagRow {
    std::wstring_view processName;  // without folder and extension
    Flags<ApplicationFlag> flags;
};

/// What a page-description-language layer tells the settings core about itself.
struct PdlModuleInfo {
    Flags<ModuleFlag> flags;
    uint32_t deviceRecordSize = 0;  // its share of the device-option block
    std::wstring pdlKeyName;        // first level of the registry key of the user's forms
    std::wstring defaultProfileName;
    std::wstring moduleName;  // first level of the other per-user registry keys
    std::span<const ApplicationFlagRow> applications;
    uint16_t firstFormCode = 0;  // the paper code of the first spooler form; 0 for the usual range
    uint16_t lastFormCode = 0;
    std::optional<ValueQuad> formMargins;  // that a form must leave, in 0.1 mm, in place of the data file's
    std::wstring colourLibrary;            // a colour-profile library to use in place of the usual one
};

}  // namespace velmo
