/*
 * Answers each request with no forced source, whatever the job.
 */
#include "device/source/PaperSourceOverride.h"

namespace velmo {

PaperSource GetPaperSourceOverride(ProductClass, uint32_t, uint16_t, uint32_t) {
    return PaperSource::None;
}

}  // namespace velmo
