#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/ResourceIds.h"
#include "settings/quality/ColorProfileFiles.h"

namespace velmo {

class DriverContext;
class Printer;

/// A choice of how to match colours, as a page lists it.
struct ColorModePair {
    StringId text;
    uint32_t value;
};

/// A colour profile that the printer holds. Those of the device have positive ids, the built-in ones -5 to -1.
struct PrinterProfile {
    int16_t id;
    std::wstring name;
};

/// The colour profiles and matching choices that a context's colour pages offer. Each list is read once, when it is
/// first asked for; printer data that changes later is seen only by the next context.
class PCColorSettings {
public:
    explicit PCColorSettings(DriverContext& context) : context_(context) {}

    /// The input and display profiles of the system, or, without a printer, those beside the driver.
    const std::vector<ColorProfileFile>& profiles();
    const std::vector<ColorModePair>& modes();
    const std::vector<PrinterProfile>& printerProfiles();

private:
    void Load();

    DriverContext& context_;
    bool loaded_ = false;
    std::vector<ColorProfileFile> profiles_;
    std::vector<ColorModePair> modes_;
    std::vector<PrinterProfile> printerProfiles_;
};

/// The built-in screen profiles: the name that the pages show, and the file that the record keeps, for an id; empty
/// for an id that has none.
std::optional<std::wstring_view> FindMonitorProfileName(int16_t id);
std::optional<std::string_view> GetIccProfileFileName(int16_t id);
/// The id of the built-in screen profile that the pages show by this name; 0 for none.
int16_t FindIccProfileDisplayName(std::wstring_view name);

/// The name that the pages show for a profile: a built-in one for a negative id, one downloaded to the device for a
/// positive id; none for 0, an unknown id, or a downloaded name that filled its field.
std::optional<std::wstring> GetProfileDisplayName(const Printer& printer, int16_t id);

}  // namespace velmo
