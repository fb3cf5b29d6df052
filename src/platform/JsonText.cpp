#include "platform/JsonText.h"

#include <vector>

#include "platform/Resources.h"

namespace gh {

namespace {

// The library's messages start with "[json.exception.kind.id] ".
std::string Plain(const std::string& message) {
    const size_t close = message.find("] ");
    return message.rfind("[json.exception", 0) == 0 && close != std::string::npos
               ? message.substr(close + 2)
               : message;
}

// Follows where the parser is, so that a fault can name its field. Used only after a failed
// parse, on the same text.
class FieldTracker final : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Where the parser stopped: in the innermost array that is the element after the last
    // one read, since the faulty value never arrived.
    std::string Path() const {
        std::string out;
        for (const Level& level : levels_) {
            if (level.inArray) {
                const bool innermost = &level == &levels_.back();
                const size_t index =
                    innermost ? (level.started ? level.index + 1 : 0) : level.index;
                out += "[" + std::to_string(index) + "]";
            } else if (!level.key.empty()) {
                out += (out.empty() ? "" : ".") + level.key;
            }
        }
        return out;
    }
    const std::string& Message() const { return message_; }
    bool OutOfRange() const { return outOfRange_; }

    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override {
        if (!levels_.empty())
            levels_.back().key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string& token,
                     const nlohmann::detail::exception& e) override {
        // 406: a number beyond what a double holds, such as 1e999.
        outOfRange_ = e.id == 406;
        message_ = outOfRange_ ? "number out of range (" + token + ")"
                               : "not valid JSON: " + Plain(e.what());
        return false;
    }

  private:
    struct Level {
        bool inArray = false;
        bool started = false;
        size_t index = 0;
        std::string key;
    };
    bool Value() {
        Advance();
        return true;
    }
    bool Open(bool array) {
        Advance();
        levels_.push_back({array, false, 0, {}});
        return true;
    }
    bool Close() {
        if (!levels_.empty())
            levels_.pop_back();
        return true;
    }
    // A value inside an array moves the array on; the first one stands at index 0.
    void Advance() {
        if (levels_.empty() || !levels_.back().inArray)
            return;
        if (levels_.back().started)
            ++levels_.back().index;
        levels_.back().started = true;
    }

    std::vector<Level> levels_;
    std::string message_;
    bool outOfRange_ = false;
};

}  // namespace

nlohmann::json ParseJsonText(const std::string& text, const std::string& shownName) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        FieldTracker tracker;
        nlohmann::json::sax_parse(text, &tracker);
        // A syntax fault has its line and column; a number out of range is named by its field.
        const std::string where = tracker.OutOfRange() ? tracker.Path() : std::string();
        throw ContentError(
            shownName,
            (where.empty() ? std::string() : "field \"" + where + "\": ") + tracker.Message());
    }
}

}  // namespace gh
