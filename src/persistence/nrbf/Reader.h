#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/nrbf/Document.h"

namespace gh::nrbf {

struct ReadLimits {
    int maxDepth = 32;  // records nested in place
    size_t maxObjects = size_t{1} << 20;
    size_t maxElements = size_t{1} << 20;  // array elements over the whole stream
    size_t maxMembers = 1024;              // per class layout
};

// One record as it was met, for comparing the layout of two streams.
struct RecordTrace {
    size_t offset = 0;
    RecordType type{};
    std::string name;  // class records: the class; libraries: the library
};

struct ReadOptions {
    // Decides which classes a stream may hold; an empty filter allows every class.
    std::function<bool(std::string_view className, std::string_view library)> allowClass;
    ReadLimits limits;
    std::vector<RecordTrace>* trace = nullptr;
};

struct ReadError {
    size_t offset = 0;
    std::string message;
    std::string ToString() const;
};

struct ReadResult {
    std::optional<Document> document;
    ReadError error;
    explicit operator bool() const { return document.has_value(); }
};

// Decodes one stream, trusting nothing: every length is bounded by the bytes left and the
// limits, unknown record kinds and disallowed classes are refused, every reference must
// resolve. Bytes after the end record are ignored. Never throws.
ReadResult Read(std::span<const uint8_t> bytes, const ReadOptions& options = {});

}  // namespace gh::nrbf
