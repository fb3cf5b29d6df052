#include "content/CheckerBase.h"

#include "platform/Resources.h"

namespace gh::contentcheck {

void CheckerBase::Problem(const std::string& file, const std::string& field,
                          const std::string& message) {
    if (field.empty())
        report_.problems.push_back(file + ": " + message);
    else
        report_.problems.push_back(file + ": field \"" + field + "\": " + message);
}

void CheckerBase::Picture(const std::string& file, const std::string& field,
                          const std::string& path) {
    if (path.empty())
        return;
    report_.pictures.insert(path);
    pictureUses_[path].insert(file + "\x1f" + field);
}

void CheckerBase::Sound(const std::string& file, const std::string& field,
                        const std::string& path) {
    if (!path.empty())
        soundUses_.emplace(path, file + "\x1f" + field);
}

void CheckerBase::Refer(const std::string& file, const std::string& field,
                        const std::string& folder, const std::string& name) {
    references_.push_back({file, field, folder, name});
}

std::vector<std::string> CheckerBase::RecordNames(const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& path : resources_.List(folder, ".json"))
        names.push_back(path.substr(folder.size() + 1));
    return names;
}

void CheckerBase::EachRecord(const std::string& folder, const RecordRead& read) {
    for (const auto& name : RecordNames(folder)) {
        const std::string file = folder + "/" + name;
        ++report_.counts[folder];
        try {
            nlohmann::json storage = resources_.LoadJson(file);
            RecordReader reader(storage, file);
            read(name, file, reader, storage);
            reader.Finish();
        } catch (const ContentError& e) {
            report_.problems.push_back(e.what());
        }
    }
}

void CheckerBase::LoadRecords(
    const std::string& folder,
    const std::function<void(const std::string&, const std::string&, const nlohmann::json&)>& facts,
    const std::function<void(const std::string&)>& load) {
    for (const auto& name : RecordNames(folder)) {
        const std::string file = folder + "/" + name;
        ++report_.counts[folder];
        try {
            const nlohmann::json json = resources_.LoadJson(file);
            if (json.is_object())
                facts(name, file, json);
            load(name);
        } catch (const ContentError& e) {
            report_.problems.push_back(e.what());
        }
    }
}

void CheckerBase::CheckNamedPictures() {
    for (const auto& [path, uses] : pictureUses_) {
        if (resources_.Resolve(path, ".png"))
            continue;
        const std::string& use = *uses.begin();
        const auto split = use.find('\x1f');
        std::string more;
        if (uses.size() > 1)
            more = " (and " + std::to_string(uses.size() - 1) + " more uses)";
        Problem(use.substr(0, split), use.substr(split + 1),
                "missing picture \"" + path + "\"" + more);
    }
}

void CheckerBase::CheckNamedSounds() {
    for (const auto& [path, use] : soundUses_) {
        if (resources_.Resolve(path, ".ogg"))
            continue;
        const auto split = use.find('\x1f');
        Problem(use.substr(0, split), use.substr(split + 1), "missing sound \"" + path + "\"");
    }
}

ContentReport CheckerBase::TakeReport() {
    std::set<std::string> seen;
    std::vector<std::string> unique;
    for (auto& line : report_.problems) {
        if (seen.insert(line).second)
            unique.push_back(std::move(line));
    }
    report_.problems = std::move(unique);
    return std::move(report_);
}

}  // namespace gh::contentcheck
