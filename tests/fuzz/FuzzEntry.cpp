#include "FuzzSaves.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return FuzzSaveBytes(data, size);
}
