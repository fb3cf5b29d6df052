#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/EnumNames.h"
#include "platform/Resources.h"

namespace gh {

// Strict reading of one authored JSON object: every field read is checked for its type, and
// Finish() reports any field nobody read. Errors name the file and the field's path.
class RecordReader {
  public:
    RecordReader(const nlohmann::json& object, std::string file, std::string path = {});

    const std::string& File() const { return file_; }
    bool Has(const char* field) const;

    std::string String(const char* field);
    std::string String(const char* field, const std::string& fallback);
    int32_t Int(const char* field);
    int32_t Int(const char* field, int32_t fallback);
    float Float(const char* field);
    float Float(const char* field, float fallback);
    bool Bool(const char* field);
    bool Bool(const char* field, bool fallback);
    std::vector<std::string> Strings(const char* field);  // optional, empty when absent
    std::vector<int32_t> Ints(const char* field);         // optional, empty when absent

    template <class E>
    E Enum(const char* field) {
        return ParseEnum<E>(field, String(field));
    }
    template <class E>
    E Enum(const char* field, E fallback) {
        return Has(field) ? ParseEnum<E>(field, String(field)) : fallback;
    }
    template <class E>
    std::vector<E> Enums(const char* field) {
        std::vector<E> out;
        for (const auto& name : Strings(field))
            out.push_back(ParseEnum<E>(field, name));
        return out;
    }

    // Longest authored texts, in characters: prose (descriptions and shown texts, fields named
    // "...Text" or "...Description") and everything else (names, ids, picture paths). Far above
    // what the screens show, far below what would stall the font library.
    static constexpr size_t kMaxProseCharacters = 2000;
    static constexpr size_t kMaxNameCharacters = 200;
    static size_t MaxCharacters(std::string_view field);

    RecordReader Object(const char* field);
    // Optional array of objects; each element reader must be finished by the caller.
    std::vector<RecordReader> Objects(const char* field);

    // Throws when the object holds a field that was never read.
    void Finish() const;
    [[noreturn]] void Fail(const std::string& field, const std::string& message) const;

  private:
    const nlohmann::json& Field(const char* field);
    void CheckLength(const char* field, const std::string& value) const;
    std::string FieldPath(const std::string& field) const;
    template <class E>
    E ParseEnum(const char* field, const std::string& name) const {
        if (auto v = EnumFromName<E>(name))
            return *v;
        Fail(field, "unknown value \"" + name + "\"");
    }

    const nlohmann::json& object_;
    std::string file_;
    std::string path_;
    std::set<std::string> read_;
};

// Loads "Folder/Name" as an object and reads it strictly.
RecordReader OpenRecord(const Resources& resources, const std::string& resourcePath,
                        nlohmann::json& storage);

}  // namespace gh
