#pragma once

#include <memory>

#include "device/media/DeviceMediaStore.h"
#include "devinfo/PCConfiguration.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {

/// A printer with a stack bypass and two drawers, asked over the bidirectional channel or through the module.
struct SourcePrinter {
    /// `request` says what the context serves; Printer Properties (`kDeviceSheetRequest`) shows messages.
    explicit SourcePrinter(bool bidi, const DriverRequest& request = kPlainRequest)
        : context(MakeTestContext(printer, request)), configuration(*context) {
        DeviceRecord& device = context->device();
        device.enabled.Assign(FlagId::UseBidi, bidi);
        device.enabled.Assign(FlagId::GenericCompatible, bidi);
        device.feed.basicTray.option = FeedOption::BaseCassettes2;
        device.feed.optionCassette.option = FeedOption::None;
        device.feed.optionDeck.option = FeedOption::None;
        device.feed.stackBypass.option = FeedOption::Fitted;
        device.feed.envelopeFeeder.option = FeedOption::None;
    }

    DeviceRecord& device() const { return context->device(); }
    DeviceMediaStore store() const { return DeviceMediaStore(printer, context->driverData().pdl.code, printer.name()); }
    /// The paper-source row of `source`, or null.
    const TrayStatus* RowOf(PaperSource source) const {
        for (const TrayStatus& row : device().sourceInfo) {
            if (row.source == source) return &row;
        }
        return nullptr;
    }

    const TestPrinter printer{DeviceModel::Colour, {DeviceInformationModuleFile()}};
    std::unique_ptr<DriverContext> context;
    PCConfiguration configuration;
};

}  // namespace velmo
