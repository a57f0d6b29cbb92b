/*
 * Finds the package and data folders and does the file work on them: reading, writing, copying,
 * listing, hashing and checking relative paths. The folders live in one shared state, filled from
 * defaults on first use unless a setter ran before. Failures come back as false, -1, an empty
 * optional or an empty string instead of file system exceptions. Replace and Copy build a sibling
 * file and rename it into place, while WriteText, WriteBytes and Append write to the target
 * directly.
 */
#include "engine/device/Paths.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

namespace engine {
namespace fs = std::filesystem;

namespace {

struct PathState {
    std::string package;
    std::string data;
    // Tells a chosen folder from one not yet worked out, so even an empty string passed to a
    // setter counts as set.
    bool packageSet = false;
    bool dataSet = false;
    int64_t copyLimit = -1;  // bytes a copy may write before it fails (tests); -1 = no limit
    std::string copyLimitEnding;  // the limit holds for destinations ending so ("" = all)
};

PathState& S_Paths() {
    static PathState s;
    return s;
}

// Stops at one character so that the root "/" survives; "/data//" becomes "/data".
std::string WithoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// An environment value that is unset or not absolute is passed over. The last fallback is
// relative, so it depends on the working directory.
std::string DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return WithoutTrailingSlash(xdg) + "/longshot";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return WithoutTrailingSlash(home) + "/.local/share/longshot";
    return ".local/share/longshot";
}

std::string DefaultPackageFolder() {
    std::error_code ec;
    auto cwd = fs::current_path(ec);
    return ec ? std::string(".") : cwd.string();
}

// Glob with "*" (any run) and "?" (one character), case-sensitive.
bool Matches_Paths(const std::string& name, const std::string& pattern) {
    // On a mismatch the scan returns to the latest star and lets it take one more character. With
    // "*.png" and "a.p.png", the first dot matches up to "p", fails on "n", and the star then
    // grows until the second dot fits.
    size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string Hex(const unsigned char* bytes, unsigned length) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned i = 0; i < length; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xf];
    }
    return out;
}

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext NewMd5() {
    DigestContext ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Initialisation can fail where the crypto library refuses MD5; the context is then dropped,
    // so callers need just one null test.
    if (ctx && EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) ctx.reset();
    return ctx;
}

std::optional<std::string> FinishMd5(EVP_MD_CTX* ctx) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    if (EVP_DigestFinal_ex(ctx, digest, &length) != 1) return std::nullopt;
    return Hex(digest, length);
}

// The relative path with "." and ".." resolved, or nothing when it is absolute, empty or escapes.
std::optional<std::string> NormalizeRelative(const std::string& relative) {
    // An embedded NUL is refused because system calls would end the path there, opening a
    // different name from the one checked.
    if (relative.empty() || relative.front() == '/' || relative.find('\0') != std::string::npos)
        return std::nullopt;
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound includes size() so that a trailing slash gives one last empty part, which is
    // skipped; the next start lies past the end and stops the loop.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string::npos) end = relative.size();
        std::string part = relative.substr(start, end - start);
        if (part == "..") {
            // Popping with nothing left would climb above the folder: "a/../b" gives "b", but
            // "a/../../b" gives nothing.
            if (parts.empty()) return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    // A path such as "a/.." names the folder itself and counts as no result.
    if (parts.empty()) return std::nullopt;
    std::string joined = parts[0];
    for (size_t i = 1; i < parts.size(); ++i) joined += "/" + parts[i];
    return joined;
}

}  // namespace

std::string Paths::PackageFolder() {
    auto& s = S_Paths();
    // The default is taken once and kept, so a later change of working directory does not move the
    // package folder.
    if (!s.packageSet) {
        s.package = DefaultPackageFolder();
        s.packageSet = true;
    }
    return s.package;
}

// Works out the name without creating the folder, unlike SetDataFolder.
std::string Paths::DataFolder() {
    auto& s = S_Paths();
    if (!s.dataSet) {
        s.data = DefaultDataFolder();
        s.dataSet = true;
    }
    return s.data;
}

std::string Paths::AppDataFolder() {
    return PackageFolder();
}

void Paths::SetPackageFolder(const std::string& folder) {
    S_Paths().package = WithoutTrailingSlash(folder);
    S_Paths().packageSet = true;
}

// The new folder stays in force even when creating it fails; the result tells whether it exists as
// a directory.
bool Paths::SetDataFolder(const std::string& folder) {
    S_Paths().data = WithoutTrailingSlash(folder);
    S_Paths().dataSet = true;
    return CreateFolder(S_Paths().data);
}

bool Paths::Exists(const std::string& path) {
    // The error_code overload makes a failed lookup read as false where the plain one would throw.
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Paths::IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool Paths::IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// An empty file gives 0, so -1 is left to mean no regular file or a failed lookup.
int64_t Paths::Size(const std::string& path) {
    if (!IsFile(path)) return -1;
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(size);
}

std::optional<std::string> Paths::ReadText(const std::string& path) {
    // Opening a FIFO could wait for a writer, so anything but a regular file is turned away first.
    // An empty file gives empty text, not nothing.
    if (!IsFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

std::optional<std::vector<uint8_t>> Paths::ReadBytes(const std::string& path) {
    auto text = ReadText(path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

namespace {
// The parent folder must exist. Truncation happens at the open, so a write that fails later has
// already lost the old content; Replace avoids that.
bool WriteRaw(const std::string& path, const char* data, size_t size, std::ios::openmode mode) {
    if (path.empty()) return false;
    std::ofstream out(path, std::ios::binary | mode);
    if (!out) return false;
    out.write(data, static_cast<std::streamsize>(size));
    // Buffered bytes may reach the disk only at the close, so the stream is tested after it.
    out.close();
    return !out.fail();
}
}  // namespace

bool Paths::WriteText(const std::string& path, const std::string& text) {
    return WriteRaw(path, text.data(), text.size(), std::ios::trunc);
}

bool Paths::WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteRaw(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), std::ios::trunc);
}

bool Paths::Append(const std::string& path, const std::string& text) {
    return WriteRaw(path, text.data(), text.size(), std::ios::app);
}

namespace {
bool WriteAll_Paths(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so one is supplied for the caller's message.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

// Swaps in the whole text at once: readers of the path find the old content or the new, not a
// mixture. The temporary file sits beside the target because rename works only within one file
// system.
bool Paths::Replace(const std::string& path, const std::string& text, std::string& error) {
    error.clear();
    const std::string temp = path + ".tmp";
    // A fresh file of our own: whatever sits under the name (a run's leftover, a link that would take
    // the write outside the folder, a FIFO that would hold the open for ever) goes first.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // Synced before the rename, so that after a power cut the final name does not refer to data
    // that had yet to reach the disk.
    bool ok = WriteAll_Paths(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    // The descriptor is closed on failure too, but a close error is reported only when nothing
    // failed earlier.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool Paths::CreateFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // Asks for the outcome, not the error code, so a folder that already existed is a success.
    return IsDirectory(path);
}

namespace {

// Every byte of `from` into the file `to`, synced; false when a read or write fails, with the
// error it met in `error`. A test may cut the copy after `limit` bytes (-1 = none), the way a full
// disk does.
bool CopyBytes(const std::string& from, const std::string& to, int64_t limit, std::string& error) {
    // Keeps the first error, since later ones are often its consequences, and returns false so it
    // can end a condition.
    auto failed = [&error](int code) {
        if (error.empty()) error = std::strerror(code);
        return false;
    };
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return failed(errno);
    int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        // The message is taken before the close, which may overwrite errno.
        failed(errno);
        ::close(in);
        return false;
    }
    std::vector<char> buffer(1 << 16);
    int64_t written = 0;
    bool ok = true;
    while (ok) {
        ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0 || failed(errno);
            break;
        }
        size_t want = static_cast<size_t>(got);
        // Writes up to the limit and then fails. With a limit of 100000 and full 65536-byte reads,
        // the second pass writes 34464 bytes and reports ENOSPC. A file exactly as long as the
        // limit still succeeds.
        if (limit >= 0 && written + got > limit) {
            want = static_cast<size_t>(std::max<int64_t>(0, limit - written));
            ok = failed(ENOSPC);
        }
        for (size_t done = 0; done < want;) {
            ssize_t n = ::write(out, buffer.data() + done, want - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ok = failed(n < 0 ? errno : ENOSPC);
                break;
            }
            done += static_cast<size_t>(n);
        }
        written += static_cast<int64_t>(want);
    }
    // The calls stand left of "&& ok" so that both run after an earlier failure; the other way
    // round, a failed copy would leave the descriptor open.
    ok = (::fsync(out) == 0 || failed(errno)) && ok;
    ok = (::close(out) == 0 || failed(errno)) && ok;
    ::close(in);
    return ok;
}

}  // namespace

bool Paths::Copy(const std::string& source, const std::string& destination) {
    std::string error;
    return Copy(source, destination, error);
}

bool Paths::Copy(const std::string& source, const std::string& destination, std::string& error) {
    error.clear();
    if (!IsFile(source)) {
        error = "the source is no file";
        return false;
    }
    if (destination.empty() || IsDirectory(destination)) {
        error = "the destination is no file name";
        return false;
    }
    // Into a file beside the destination, renamed over it only once whole: a copy cut short (a
    // full disk) leaves the old file or none, never the first half of the new one.
    const std::string part = destination + ".part";
    const auto& ending = S_Paths().copyLimitEnding;
    // The length test comes first because the subtraction would wrap for a destination shorter
    // than the ending.
    bool limited = destination.size() >= ending.size() &&
                   destination.compare(destination.size() - ending.size(), ending.size(), ending) == 0;
    std::error_code ec;
    bool ok = CopyBytes(source, part, limited ? S_Paths().copyLimit : -1, error);
    if (ok) fs::rename(part, destination, ec);
    if (ok && !ec) return true;
    // Set only by a failed rename; otherwise the text from CopyBytes stands. It must be read
    // before the removal below reuses ec.
    if (ec) error = ec.message();
    fs::remove(part, ec);
    return false;
}

// Stays in force for later copies, including those made by Move, until another call or Reset.
void Paths::FailCopiesAfter(int64_t bytes, const std::string& destinationEnding) {
    S_Paths().copyLimit = bytes;
    S_Paths().copyLimitEnding = destinationEnding;
}

// Forgets the chosen folders as well as the copy limit, so the next query works out the defaults
// again.
void Paths::Reset() {
    S_Paths() = PathState{};
}

bool Paths::Move(const std::string& source, const std::string& destination) {
    if (!Exists(source) || destination.empty()) return false;
    std::error_code ec;
    fs::rename(source, destination, ec);
    if (!ec) return true;
    // Another file system: copy, then remove the original only once the copy is whole.
    if (ec != std::errc::cross_device_link || !IsFile(source)) return false;
    if (!Copy(source, destination)) return false;
    fs::remove(source, ec);
    return !ec;
}

// Removes a folder with everything in it. A path that does not exist gives false, so false does
// not always mean an error.
bool Paths::Delete(const std::string& path) {
    if (!Exists(path)) return false;
    std::error_code ec;
    auto removed = fs::remove_all(path, ec);
    return !ec && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

std::vector<std::string> Paths::List(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing folder gives an empty list, and an error midway ends the walk with the names found
    // so far. Subfolders are not entered.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec so that one entry whose type cannot be read is skipped without ending
        // the loop.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        std::string name = it->path().filename().string();
        if (Matches_Paths(name, pattern)) names.push_back(name);
    }
    // Directory order is unspecified, so sorting gives callers a repeatable result.
    std::sort(names.begin(), names.end());
    const std::string base = WithoutTrailingSlash(folder);
    for (auto& name : names) name = base + "/" + name;
    return names;
}

// An empty result means hashing failed; empty text still has a digest of 32 hex digits.
std::string Paths::Md5OfText(const std::string& text) {
    auto ctx = NewMd5();
    if (!ctx || EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1) return "";
    return FinishMd5(ctx.get()).value_or("");
}

std::optional<std::string> Paths::Md5OfFile(const std::string& path) {
    if (!IsFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    auto ctx = NewMd5();
    if (!in || !ctx) return std::nullopt;
    char buffer[8192];
    while (in) {
        in.read(buffer, sizeof buffer);
        // The last read is usually short and sets the fail state, yet its bytes count: a file of
        // 10000 bytes arrives as 8192 and then 1808.
        if (in.gcount() > 0 && EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(in.gcount())) != 1)
            return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
    return FinishMd5(ctx.get());
}

bool Paths::IsInside(const std::string& folder, const std::string& relativePath) {
    return ResolveInside(folder, relativePath).has_value();
}

// Works on the text alone, so the target need not exist. "/data/" with "a/./b" gives "/data/a/b";
// the root is handled apart to avoid a double slash.
std::optional<std::string> Paths::ResolveInside(const std::string& folder, const std::string& relativePath) {
    if (folder.empty()) return std::nullopt;
    auto relative = NormalizeRelative(relativePath);
    if (!relative) return std::nullopt;
    std::string base = WithoutTrailingSlash(folder);
    return base == "/" ? "/" + *relative : base + "/" + *relative;
}

}  // namespace engine
