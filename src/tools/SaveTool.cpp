/*
 * Reads a save file whole and prints it as JSON, or says where decoding failed. Run reaches one
 * error report by two routes: a file known to be over the size limit is refused unread, and
 * anything else is read and passed to DumpSave. In both cases an empty json means that error holds
 * the offset and message to print.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "persistence/SaveCodec.h"
#include "persistence/SaveDump.h"
#include "tools/Tool.h"

namespace gh::tools {

namespace {

constexpr const char* kUsage =
    "Usage: grimhollow-tools save dump FILE [--json]\n"
    "\n"
    "Prints a save file (global.dat, heroes.dat or items.dat) as JSON with the records'\n"
    "field names, enumerations by name and date-times in ISO form (local times plain, UTC\n"
    "with Z). JSON is the only form, so --json may be left out. A file the game cannot load\n"
    "is reported with the byte offset and what was wrong, and the exit code is 1.\n";

int Run(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    for (const auto& a : args) {
        if (a != "--json")
            words.push_back(a);
    }
    if (words.size() != 2 || words[0] != "dump") {
        std::fputs(kUsage, stderr);
        return kUsageError;
    }
    const std::string& file = words[1];
    // Binary mode keeps newline translation from altering bytes and shifting the reported offsets.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "grimhollow-tools save: cannot open %s\n", file.c_str());
        return 1;
    }
    std::error_code ec;
    // This overload reports failure through ec instead of throwing, and size means nothing unless
    // ec is clear.
    const uintmax_t size = std::filesystem::file_size(file, ec);
    save::DecodeError error;
    std::optional<nlohmann::ordered_json> json;
    if (!ec && size > save::kMaxSaveBytes) {
        error = save::FileTooLarge(size);
    } else {
        // One byte more than the file had, or than any save, shows a file that grew meanwhile
        // or has no size (a pipe); what is larger than a save is refused without being read.
        std::vector<uint8_t> bytes(ec ? save::kMaxSaveBytes + 1 : static_cast<size_t>(size) + 1);
        // Asking for one byte too many makes the read stop short on an unchanged file: 100 bytes
        // fill 100 of 101, and gcount gives the length to keep.
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        bytes.resize(static_cast<size_t>(in.gcount()));
        json = save::DumpSave(bytes, error);
    }
    if (!json) {
        std::fprintf(stderr, "%s: damaged at byte offset %zu: %s\n", file.c_str(), error.offset,
                     error.message.c_str());
        return 1;
    }
    std::printf("%s\n", json->dump(2).c_str());
    return 0;
}

}  // namespace

ToolCommand SaveCommand() {
    return {"save", "print a save file as JSON, or say where it is damaged", kUsage, Run};
}

}  // namespace gh::tools
