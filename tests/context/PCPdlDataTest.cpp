/*
 * Checks what Refresh derives from the device record: the smallest and largest paper size, and one
 * bit for each slot that is switched on. The flags belong to the context's device, so each round
 * changes them first and then calls Refresh before it looks at the results.
 */
#include "context/PCPdlData.h"

#include "device/paper/PaperSizeFlags.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("the paper size range reaches from A4 to the sizes that the device takes") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer);
    PCPdlData& data = *context->userData().pdlData();
    DeviceRecord& device = context->device();

    for (PaperSizeFlags& size : device.paperSizes) size.Clear(PaperSizeFlag::On);
    data.Refresh(*context);
    // A4 is the starting value of both ends, so a device with no size switched on still gets a
    // usable range.
    CHECK(data.paperSizeRange == PaperSizeRange{{2100, 2970}, {2100, 2970}});
    CHECK(data.offeredPaperSizes.none());

    SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::On);
    SetPaperSizeFlag(device, PaperCode::A5, PaperSizeFlag::On);
    data.Refresh(*context);
    // A5 lowers the first pair to 1480 by 2100 and A3 raises the second to 2970 by 4200, in tenths
    // of a millimetre.
    CHECK(data.paperSizeRange == PaperSizeRange{{1480, 2100}, {2970, 4200}});
    CHECK(data.offeredPaperSizes.count() == 2);

    // The first and the last slot count like the others.
    for (PaperSizeFlags& size : device.paperSizes) size.Clear(PaperSizeFlag::On);
    device.paperSizes[0].Set(PaperSizeFlag::On);
    device.paperSizes[63].Set(PaperSizeFlag::On);
    data.Refresh(*context);
    CHECK(data.offeredPaperSizes[0]);
    CHECK(data.offeredPaperSizes[63]);
    // Bits left over from the A3 and A5 round in other slots would push the count above 2.
    CHECK(data.offeredPaperSizes.count() == 2);
}

}  // namespace
}  // namespace velmo
