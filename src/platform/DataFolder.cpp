#include "platform/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

namespace gh {

namespace fs = std::filesystem;

bool DataFolder::IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    // An embedded NUL is refused because c_str() would end the name there and open a different
    // file.
    return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

namespace {

// A rename or removal is only lasting once the folder itself is on the disk; without this a
// power cut can bring back the older file.
bool FlushFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

}  // namespace

FileDataFolder::FileDataFolder(fs::path folder) : folder_(std::move(folder)) {
    // Past a file-size limit the system would kill the game; ignored, the write fails with
    // EFBIG instead and the save is reported as failed.
    std::signal(SIGXFSZ, SIG_IGN);
    std::error_code ec;
    fs::create_directories(folder_, ec);
}

bool FileDataFolder::Exists(const std::string& name) const {
    std::error_code ec;
    return IsPlainName(name) && fs::is_regular_file(folder_ / name, ec);
}

std::optional<Bytes> FileDataFolder::Read(const std::string& name) const {
    if (!Exists(name))
        return std::nullopt;
    std::ifstream in(folder_ / name, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    // Read in one piece of the size the file has: growing a buffer as it fills would hold
    // twice the file at its worst.
    const std::streamoff size = in.tellg();
    in.seekg(0);
    Bytes bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (in)  // whatever the file grew by meanwhile
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in),
                     std::istreambuf_iterator<char>());
    return bytes;
}

std::optional<uint64_t> FileDataFolder::Size(const std::string& name) const {
    if (!Exists(name))
        return std::nullopt;
    std::error_code ec;
    const uint64_t size = fs::file_size(folder_ / name, ec);
    if (ec)
        return std::nullopt;
    return size;
}

bool FileDataFolder::Write(const std::string& name, const Bytes& data) {
    if (!IsPlainName(name))
        return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const fs::path target = folder_ / name;
    const fs::path temp = folder_ / (name + ".tmp");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    size_t written = 0;
    bool ok = true;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = std::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    return FlushFolder(folder_);
}

bool FileDataFolder::Delete(const std::string& name) {
    std::error_code ec;
    return IsPlainName(name) && fs::remove(folder_ / name, ec) && FlushFolder(folder_);
}

bool FileDataFolder::Rename(const std::string& from, const std::string& to) {
    if (!IsPlainName(from) || !IsPlainName(to))
        return false;
    std::error_code ec;
    fs::rename(folder_ / from, folder_ / to, ec);
    return !ec && FlushFolder(folder_);
}

std::optional<Bytes> MemoryDataFolder::Read(const std::string& name) const {
    const auto it = files_.find(name);
    if (it == files_.end())
        return std::nullopt;
    return it->second;
}

bool MemoryDataFolder::Write(const std::string& name, const Bytes& data) {
    if (failWrites_ || !IsPlainName(name) || (failIn_ > 0 && --failIn_ == 0))
        return false;
    ++writes_;
    files_[name] = data;
    return true;
}

bool MemoryDataFolder::Rename(const std::string& from, const std::string& to) {
    const auto it = files_.find(from);
    if (it == files_.end() || !IsPlainName(to))
        return false;
    files_[to] = it->second;
    files_.erase(from);
    return true;
}

}  // namespace gh
