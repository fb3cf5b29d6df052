#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/RecordReader.h"

namespace gh {

// Builds polymorphic authored objects from JSON objects whose "class" field names the kind.
// Each factory reads the kind's own fields; anything left unread is an error.
template <class Base>
class KindRegistry {
  public:
    using Factory = std::function<std::shared_ptr<Base>(RecordReader&)>;

    void Register(std::string kind, Factory factory) {
        factories_[std::move(kind)] = std::move(factory);
    }
    // A kind without fields of its own.
    template <class Kind>
    void Register(std::string kind) {
        Register(std::move(kind), [](RecordReader&) { return std::make_shared<Kind>(); });
    }
    bool Has(const std::string& kind) const { return factories_.count(kind) != 0; }

    std::shared_ptr<Base> Make(RecordReader& reader) const {
        const std::string kind = reader.String("class");
        auto it = factories_.find(kind);
        if (it == factories_.end())
            reader.Fail("class", "unknown kind \"" + kind + "\"");
        auto object = it->second(reader);
        reader.Finish();
        return object;
    }

  private:
    std::map<std::string, Factory> factories_;
};

}  // namespace gh
