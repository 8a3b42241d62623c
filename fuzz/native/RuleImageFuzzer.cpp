/*
 * Fuzzes the loading of compiled rule images. The mutator compiles a random choice of sample rules
 * into an image or alters the input it was given, and the test function loads the result through
 * LoadAndExercise.
 */
#include <cstring>
#include <random>

#include "RuleFuzzing.h"

namespace {

std::string ImageOfSomeSamples(std::minstd_rand& random) {
    using namespace velmo;
    test::FuzzedHost host(rules::kQvxCheckMode | (random() % 2 ? rules::kQvxPrepareRules : 0));
    std::string text;
    for (const std::string_view rule : test::kSampleRules) {
        if (random() % 3 == 0) text += rule;
    }
    host.Load(text);
    return host.Image();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    velmo::test::LoadAndExercise({data, size});
    return 0;
}

/// Starts from real images, and mostly keeps the size: moving a byte moves every section after it.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr size_t kWindow = 24;
    std::minstd_rand random(seed);
    if (size <= kWindow || random() % 200 == 0) {
        // LoadAndExercise takes the last byte as its options, so the added zero keeps the image's
        // own last byte from being used for that.
        const std::string image = ImageOfSomeSamples(random) + '\0';
        size = std::min(image.size(), maxSize);
        std::memcpy(data, image.data(), size);
        return size;
    }
    if (random() % 10 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    // With size 25 the offset is 0 or 1, so the window ends inside the input.
    LLVMFuzzerMutate(data + random() % (size - kWindow + 1), kWindow, kWindow);
    return size;
}
