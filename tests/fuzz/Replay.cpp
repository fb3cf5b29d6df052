// A short, reproducible stand-in for the fuzzers in every build: each corpus file, then a fixed
// number of seeded mutations of each (bit flips, overwritten, inserted and removed bytes,
// cuts and splices), all through the same entry as the fuzzer of that target.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzSaves.h"
#include "FuzzText.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Applies one to four random edits to a copy, each at a position inside the current bytes. It
// stops early once nothing is left, because a position in an empty buffer would mean a modulo by
// zero. The corpus must hold no empty file for the same reason.
Bytes Mutate(const Bytes& in, const std::vector<Bytes>& corpus, std::mt19937& rng) {
    Bytes b = in;
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int s = 0; s < steps && !b.empty(); ++s) {
        const size_t at = rng() % b.size();
        switch (rng() % 6) {
            case 0:
                b[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
                break;
            case 1:
                b[at] = static_cast<uint8_t>(rng());
                break;
            case 2:
                b.insert(b.begin() + static_cast<long>(at), static_cast<uint8_t>(rng()));
                break;
            case 3:
                b.erase(b.begin() + static_cast<long>(at));
                break;
            case 4:
                // A cut at position 0 empties the buffer and so ends the loop.
                b.resize(at);
                break;
            default: {
                const Bytes& other = corpus[rng() % corpus.size()];
                const size_t from = rng() % other.size();
                // Joins the front of this input to the tail of another: cut at 3, with a 10 byte
                // file taken from 6, gives 3 + 4 = 7 bytes.
                b.resize(at);
                b.insert(b.end(), other.begin() + static_cast<long>(from), other.end());
                break;
            }
        }
    }
    return b;
}

using Entry = int (*)(const uint8_t*, size_t);

// Returns null for an unknown name, which main answers with the usage text.
Entry EntryNamed(const std::string& name) {
    if (name == "saves")
        return FuzzSaveBytes;
    if (name == "scripts")
        return FuzzScriptBytes;
    if (name == "scenarios")
        return FuzzScenarioBytes;
    if (name == "content")
        return FuzzContentBytes;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    Entry entry = FuzzSaveBytes;
    if (argc > 2 && std::string(argv[1]) == "--target") {
        entry = EntryNamed(argv[2]);
        first = 3;
    }
    // Rounds and at least one directory must follow: 3 arguments counting the program name, or 5
    // with --target.
    if (entry == nullptr || argc < first + 2) {
        std::fprintf(
            stderr,
            "usage: fuzz_replay [--target saves|scripts|scenarios|content] ROUNDS CORPUS-DIR...\n");
        return 2;
    }
    const int rounds = std::stoi(argv[first]);
    std::vector<Bytes> corpus;
    for (int i = first + 1; i < argc; ++i) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
            std::ifstream in(entry.path(), std::ios::binary);
            Bytes b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Empty files are left out because Mutate takes a modulo by file size.
            if (!b.empty())
                corpus.push_back(std::move(b));
        }
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "fuzz_replay: empty corpus\n");
        return 2;
    }
    // A fixed seed and plain modulo arithmetic give the same numbers on each platform, which the
    // standard distributions do not promise.
    std::mt19937 rng(0x5A7E5);
    for (const auto& file : corpus) {
        // The unchanged file goes first. Return values are ignored, since a fault shows by ending
        // the process.
        entry(file.data(), file.size());
        for (int r = 0; r < rounds; ++r) {
            const Bytes m = Mutate(file, corpus, rng);
            entry(m.data(), m.size());
        }
    }
    std::printf("fuzz_replay: %zu files, %d mutations each\n", corpus.size(), rounds);
    return 0;
}
