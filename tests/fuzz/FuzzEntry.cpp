#include "FuzzSaves.h"
#include "FuzzText.h"

// One fuzzer binary per target: FUZZ_TARGET names the entry it drives.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FUZZ_TARGET(data, size);
}
