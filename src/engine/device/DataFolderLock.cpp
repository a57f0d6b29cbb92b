#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

int& HeldFd_DataFolderLock() {
    static int fd = -1;  // open while the folder is held
    return fd;
}

}  // namespace

std::string DataFolderLock::LockFile(const std::string& folder) {
    return folder + "/longshot.lock";
}

bool DataFolderLock::Hold(const std::string& folder, std::string& error) {
    Release();
    // Not followed, not waited on: a link would make a file outside the folder, and a FIFO would
    // hold the start in open() for ever.
    const std::string file = LockFile(folder);
    int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        const int why = errno;
        error = why == ELOOP    ? "its lock file " + file + " is a symbolic link, not a regular file"
                : why == EISDIR ? "its lock file " + file + " is a folder, not a regular file"
                                : "its lock file " + file + " cannot be opened: " + std::strerror(why);
        return false;
    }
    struct stat seen {};
    if (::fstat(fd, &seen) != 0 || !S_ISREG(seen.st_mode)) {
        error = "its lock file " + file + " is not a regular file";
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno == EWOULDBLOCK ? "another run is using it" : std::strerror(errno);
        ::close(fd);
        return false;
    }
    HeldFd_DataFolderLock() = fd;
    return true;
}

void DataFolderLock::Release() {
    int& fd = HeldFd_DataFolderLock();
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace engine
