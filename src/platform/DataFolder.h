#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace gh {

using Bytes = std::vector<uint8_t>;

// The game's private data folder. File names are plain names ("global.dat"); anything with a
// folder part is refused. Writes replace the file atomically: the old file stays intact when a
// write fails.
class DataFolder {
  public:
    virtual ~DataFolder() = default;
    virtual bool Exists(const std::string& name) const = 0;
    virtual std::optional<Bytes> Read(const std::string& name) const = 0;
    // The file's size in bytes without reading it; none when it does not exist.
    virtual std::optional<uint64_t> Size(const std::string& name) const {
        const auto bytes = Read(name);
        return bytes ? std::optional<uint64_t>(bytes->size()) : std::nullopt;
    }
    // False when the file could not be written; the previous content is kept.
    virtual bool Write(const std::string& name, const Bytes& data) = 0;
    virtual bool Delete(const std::string& name) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;

    static bool IsPlainName(const std::string& name);
};

class FileDataFolder final : public DataFolder {
  public:
    explicit FileDataFolder(std::filesystem::path folder);
    const std::filesystem::path& Path() const { return folder_; }
    bool Exists(const std::string& name) const override;
    std::optional<Bytes> Read(const std::string& name) const override;
    std::optional<uint64_t> Size(const std::string& name) const override;
    bool Write(const std::string& name, const Bytes& data) override;
    bool Delete(const std::string& name) override;
    bool Rename(const std::string& from, const std::string& to) override;

  private:
    std::filesystem::path folder_;
};

// In memory, with an injectable write failure for tests.
class MemoryDataFolder final : public DataFolder {
  public:
    bool Exists(const std::string& name) const override { return files_.count(name) != 0; }
    std::optional<Bytes> Read(const std::string& name) const override;
    bool Write(const std::string& name, const Bytes& data) override;
    bool Delete(const std::string& name) override { return files_.erase(name) != 0; }
    bool Rename(const std::string& from, const std::string& to) override;

    void FailWrites(bool fail) { failWrites_ = fail; }
    // The n-th write from now fails, as if the game stopped there; 0: none.
    void FailWrite(int n) { failIn_ = n; }
    int WriteCount() const { return writes_; }

  private:
    std::map<std::string, Bytes> files_;
    bool failWrites_ = false;
    int failIn_ = 0;
    int writes_ = 0;
};

}  // namespace gh
