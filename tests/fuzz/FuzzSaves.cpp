#include "FuzzSaves.h"

#include <cstdio>
#include <cstdlib>
#include <span>

#include "persistence/nrbf/Reader.h"
#include "persistence/nrbf/Writer.h"

int FuzzSaveBytes(const uint8_t* data, size_t size) {
    using namespace gh::nrbf;
    const auto result = Read(std::span(data, size));
    if (!result)
        return 0;
    const auto again = Read(Write(*result.document));
    std::string difference;
    if (!again || !SameGraph(*result.document, *again.document, &difference)) {
        std::fprintf(stderr, "round trip lost the graph: %s\n",
                     again ? difference.c_str() : again.error.ToString().c_str());
        std::abort();
    }
    return 0;
}
