// g++ 12 at -O3 sees overlapping copies inside std::string's own replace (GCC bugs 105329,
// 105651): a false positive, silenced for this file. Must precede the includes.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "platform/ObjectPath.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "platform/Engine.h"
#include "platform/Node.h"

namespace gh {

namespace {

// The name is a view into the caller's path and must not outlive it.
struct Segment {
    std::string_view name;
    int index = -1;  // -1: every match
};

// Splits at the last '#', so "Row#2" is name "Row" with index 2, and "A#B#1" is name "A#B" with
// index 1. "Row#", "Row#2x", "Row#-1" and "#2" are refused, as is an index too large for an int.
bool ParseSegment(std::string_view text, Segment& out) {
    const auto hash = text.rfind('#');
    out.name = text.substr(0, hash);
    out.index = -1;
    if (hash != std::string_view::npos) {
        const std::string_view digits = text.substr(hash + 1);
        int value = 0;
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size() ||
            value < 0) {
            return false;
        }
        out.index = value;
    }
    return !out.name.empty();
}

// Appends matches in tree order, parents before children. The duplicate check matters when earlier
// matches are nested: a button inside the inner of two such panels is reached from both, and
// counting it twice would shift the "#k" indices.
void Collect(const Node& under, std::string_view name, bool includeInactive,
             std::vector<Node*>& out) {
    for (const auto& c : under.Children()) {
        if (c->IsDestroyed() || (!includeInactive && !c->ActiveSelf()))
            continue;
        if (c->Name() == name && std::find(out.begin(), out.end(), c.get()) == out.end())
            out.push_back(c.get());
        Collect(*c, name, includeInactive, out);
    }
}

// Empty parts are kept, so "a//b" yields an empty middle part that ParseSegment then refuses. An
// empty path gives one empty part, so the result is never empty.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

}  // namespace

// The first name is looked for below the current scene's root and then below the persistent root,
// so scene matches get the lower indices. The roots themselves are not matched.
ObjectLookup FindObjectByPath(Engine& engine, std::string_view path, bool includeInactive) {
    std::vector<const Node*> roots;
    if (Scene* scene = engine.CurrentScene())
        roots.push_back(&scene->Root());
    roots.push_back(&engine.Persistent());

    std::vector<Node*> current;
    bool first = true;
    std::string walked;
    for (std::string_view part : Split(path)) {
        Segment seg;
        if (!ParseSegment(part, seg))
            return {nullptr, "bad object name \"" + std::string(part) + "\""};
        std::vector<Node*> matches;
        if (first) {
            for (const Node* root : roots)
                Collect(*root, seg.name, includeInactive, matches);
        } else {
            for (const Node* parent : current)
                Collect(*parent, seg.name, includeInactive, matches);
        }
        walked += (first ? "" : "/") + std::string(seg.name);
        const char* which = includeInactive ? "object" : "active object";
        if (matches.empty())
            return {nullptr, std::string("no ") + which + " \"" + walked + "\""};
        // The index counts over the pooled matches of all parents, not per parent. Without one,
        // every match is carried on to the next name.
        if (seg.index >= 0) {
            if (static_cast<size_t>(seg.index) >= matches.size()) {
                return {nullptr, "index " + std::to_string(seg.index) + " of \"" + walked +
                                     "\" but only " + std::to_string(matches.size()) + " " + which +
                                     (matches.size() == 1 ? "" : "s")};
            }
            matches = {matches[static_cast<size_t>(seg.index)]};
            walked += "#" + std::to_string(seg.index);
        }
        current = std::move(matches);
        first = false;
    }
    // There is at least one match here, since each step without any has returned; a last name
    // without an index takes the first in tree order.
    return {current.front(), {}};
}

}  // namespace gh
