#include "content/RecordReader.h"

#include <cmath>
#include <limits>

#include "platform/Utf8.h"

namespace gh {

// An empty path stands for the record's root, and the error then says "record" in its place.
RecordReader::RecordReader(const nlohmann::json& object, std::string file, std::string path)
    : object_(object), file_(std::move(file)), path_(std::move(path)) {
    if (!object_.is_object()) {
        throw ContentError(
            file_, (path_.empty() ? std::string("record") : path_) + ": expected an object");
    }
}

// Looking does not count as reading, so a field that is only tested with Has() still fails
// Finish(). A field holding null counts as present: the getters with a fallback then throw a type
// error instead of using the fallback.
bool RecordReader::Has(const char* field) const {
    return object_.contains(field);
}

// With the path "rewards[2]", the field "amount" becomes "rewards[2].amount".
std::string RecordReader::FieldPath(const std::string& field) const {
    return path_.empty() ? field : path_ + "." + field;
}

void RecordReader::Fail(const std::string& field, const std::string& message) const {
    throw ContentError(file_, "field \"" + FieldPath(field) + "\": " + message);
}

const nlohmann::json& RecordReader::Field(const char* field) {
    // Needed for Finish(): a getter that bypassed this call would leave its field reported as
    // unknown.
    read_.insert(field);
    auto it = object_.find(field);
    if (it == object_.end())
        Fail(field, "missing");
    return *it;
}

size_t RecordReader::MaxCharacters(std::string_view field) {
    auto endsWith = [&](std::string_view tail) {
        return field.size() >= tail.size() && field.substr(field.size() - tail.size()) == tail;
    };
    const bool prose =
        field == "text" || field == "description" || endsWith("Text") || endsWith("Description");
    return prose ? kMaxProseCharacters : kMaxNameCharacters;
}

void RecordReader::CheckLength(const char* field, const std::string& value) const {
    const size_t bound = MaxCharacters(field);
    // Bytes first: a text of more bytes than four times the bound is too long whatever it holds.
    if (value.size() > 4 * bound || CountCharacters(value) > bound) {
        Fail(field, "text longer than " + std::to_string(bound) + " characters (" +
                        std::to_string(CountCharacters(value)) + ")");
    }
}

std::string RecordReader::String(const char* field) {
    const auto& v = Field(field);
    if (!v.is_string())
        Fail(field, "expected a string");
    const auto& value = v.get_ref<const std::string&>();
    CheckLength(field, value);
    return value;
}

// The fallback covers only an absent field; a value of the wrong type still throws.
std::string RecordReader::String(const char* field, const std::string& fallback) {
    return Has(field) ? String(field) : fallback;
}

int32_t RecordReader::Int(const char* field) {
    const auto& v = Field(field);
    if (!v.is_number_integer())
        Fail(field, "expected a whole number");
    const auto n = v.get<int64_t>();
    // Unsigned values need their own test, since converting to int64_t can wrap:
    // 18446744073709551615 would become -1 and pass the range check below.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) {
        Fail(field, "number out of range");
    }
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
        Fail(field, "number out of range");
    }
    return static_cast<int32_t>(n);
}

int32_t RecordReader::Int(const char* field, int32_t fallback) {
    return Has(field) ? Int(field) : fallback;
}

float RecordReader::Float(const char* field) {
    const auto& v = Field(field);
    if (!v.is_number())
        Fail(field, "expected a number");
    const auto f = static_cast<float>(v.get<double>());
    // Tested after narrowing to float: 1e39 is a valid double but lies beyond float's limit of
    // about 3.4e38.
    if (!std::isfinite(f))
        Fail(field, "number out of range");
    return f;
}

float RecordReader::Float(const char* field, float fallback) {
    return Has(field) ? Float(field) : fallback;
}

bool RecordReader::Bool(const char* field) {
    const auto& v = Field(field);
    if (!v.is_boolean())
        Fail(field, "expected true or false");
    return v.get<bool>();
}

bool RecordReader::Bool(const char* field, bool fallback) {
    return Has(field) ? Bool(field) : fallback;
}

std::vector<std::string> RecordReader::Strings(const char* field) {
    std::vector<std::string> out;
    if (!Has(field))
        return out;
    const auto& v = Field(field);
    if (!v.is_array())
        Fail(field, "expected a list of strings");
    for (const auto& e : v) {
        if (!e.is_string())
            Fail(field, "expected a list of strings");
        CheckLength(field, e.get_ref<const std::string&>());
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::vector<int32_t> RecordReader::Ints(const char* field) {
    std::vector<int32_t> out;
    if (!Has(field))
        return out;
    const auto& v = Field(field);
    if (!v.is_array())
        Fail(field, "expected a list of whole numbers");
    for (const auto& e : v) {
        if (!e.is_number_integer())
            Fail(field, "expected a list of whole numbers");
        const auto n = e.get<int64_t>();
        if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) {
            Fail(field, "number out of range");
        }
        out.push_back(static_cast<int32_t>(n));
    }
    return out;
}

// The parent's Finish() sees only that this field was read, not what is inside it, so the child
// needs a Finish() of its own.
RecordReader RecordReader::Object(const char* field) {
    const auto& v = Field(field);
    if (!v.is_object())
        Fail(field, "expected an object");
    return RecordReader(v, file_, FieldPath(field));
}

std::vector<RecordReader> RecordReader::Objects(const char* field) {
    std::vector<RecordReader> out;
    if (!Has(field))
        return out;
    const auto& v = Field(field);
    if (!v.is_array())
        Fail(field, "expected a list of objects");
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string elementPath = FieldPath(field) + "[" + std::to_string(i) + "]";
        // Thrown directly because elementPath is already complete; Fail() would put path_ in front
        // of it a second time.
        if (!v[i].is_object())
            throw ContentError(file_, elementPath + ": expected an object");
        out.emplace_back(v[i], file_, elementPath);
    }
    return out;
}

// Checks this object's own keys only and throws at the first one not read.
void RecordReader::Finish() const {
    for (const auto& [key, value] : object_.items()) {
        if (read_.count(key) == 0)
            Fail(key, "unknown field");
    }
}

// The caller supplies storage because the returned reader refers to it; storage has to stay alive
// and unchanged while the reader is in use.
RecordReader OpenRecord(const Resources& resources, const std::string& resourcePath,
                        nlohmann::json& storage) {
    storage = resources.LoadJson(resourcePath);
    return RecordReader(storage, resourcePath);
}

}  // namespace gh
