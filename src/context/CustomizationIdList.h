#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/ResourceIds.h"
#include "context/window/Controls.h"

namespace velmo {

class DriverContext;

/// A function of the user interface (a page, a group of controls, an option) that a customization or a calling program
/// can withhold. The numbers are theirs.
enum class UiFunctionId : uint16_t {
    None = 0,
    DeviceSettingsPage = 5,
    EditAndPreview = 8,
    Store = 9,
    Hold = 10,
    OneSided = 32,  // the printing methods of the Finishing page
    TwoSided = 33,
    Booklet = 34,
    StapleFinishing = 43,  // the finishing methods of the Finishing page
    Collate = 51,
    ClarvexColorDetails = 79,
    ColorAdjustment = 80,
    GroupFinishing = 120,
    StapleGroupFinishing = 122,
    PerfectBindingOneSided = 123,
    PerfectBinding = 124,
    PromotePrint = 131,
    InterruptPrint = 132,
    SecuredPrint = 133,
    MailBox = 135,
    TimedPrint = 141,
    Print = 1024,
    MonochromeColorMode = 1025,  // the colour modes of the Quality page
    ColorColorMode = 1026,
    AutoColorMode = 1027,
};

/// The functions that a customization or a calling program allows or withholds.
struct CustomizationIdList {
    enum class Source { Caller, Customization };

    Source source = Source::Customization;
    /// True when the list names what is allowed, false when it names what is withheld.
    bool namesAllowed = false;
    std::vector<UiFunctionId> ids;

    /// Copies a calling program's block: a header of 16 bytes that ends with the mode, then ids as far as a zero.
    static CustomizationIdList FromCaller(const void* block);

    /// Adds the ids of a customization value, as far as a zero or its end.
    void AppendStored(ByteView value);

    bool allows(UiFunctionId id) const;
};

/// Whether the function may be used. One that may not is shown, but greyed.
bool IsIdAllowedByControlList10(const DriverContext& context, UiFunctionId id);

/// Whether the function may be shown.
bool IsIdAllowedByControlList11(const DriverContext& context, UiFunctionId id);

/// Whether the function may be both shown and used.
bool IsIdAllowed(const DriverContext& context, UiFunctionId id);

/// The controls of the functions of an id list, for `DisableControls` or `HideAndDisableControls`. The default one
/// touches no control.
struct CustomizedControlList {
    ControlScope scope = ControlScope::Listed;
    std::vector<ControlId> controls;
};

/// The controls that every page and dialog of the context has to disable.
CustomizedControlList BuildCustomizedControlList0(DriverContext& context);

/// The controls that they have to hide.
CustomizedControlList BuildCustomizedControlList1(DriverContext& context);

}  // namespace velmo
