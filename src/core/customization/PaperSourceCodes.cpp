/*
 * Translates paper source numbers between the driver's own and those shown to programs, using
 * pairs read from the customization. Both directions search the same list from the front.
 */
#include "core/customization/PaperSourceCodes.h"

#include <algorithm>

#include "core/CoreContext.h"
#include "core/customization/CustomizationSource.h"

namespace velmo {

PaperSourceCodes PaperSourceCodes::Read(CoreContext& core) {
    PaperSourceCodes codes;
    if (const auto source = OpenCustomizationSource(core)) {
        const Bytes value = source->GetCustomValue(CustomValueId::PaperSourceCodes);
        // Bytes at the end that do not fill a pair are ignored.
        for (ByteReader reader(value); reader.remaining() >= sizeof(Pair);) codes.pairs_.push_back(reader.Read<Pair>());
    }
    return codes;
}

PaperSource PaperSourceCodes::ToExternal(PaperSource source) const {
    const auto pair = std::ranges::find(pairs_, source, &Pair::internal);
    return pair == pairs_.end() ? source : pair->external;
}

// Not always the reverse of ToExternal: with the pairs 1 to 15 and 2 to 15, source 2 goes out as
// 15 and comes back as 1.
PaperSource PaperSourceCodes::ToInternal(PaperSource source) const {
    const auto pair = std::ranges::find(pairs_, source, &Pair::external);
    return pair == pairs_.end() ? source : pair->internal;
}

void MapPaperSourceCode(CoreContext& core, short& source, SourceCodeDirection direction) {
    // Checked first, so that such printers do not open the customization.
    if (core.printer().isPseudo() || !core.allowsCustomizedDefault()) return;
    const PaperSourceCodes codes = PaperSourceCodes::Read(core);
    const auto code = static_cast<PaperSource>(source);
    source = static_cast<short>(direction == SourceCodeDirection::ToInternal ? codes.ToInternal(code)
                                                                             : codes.ToExternal(code));
}

}  // namespace velmo
