#include "engine/device/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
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
    int fd = ::open(LockFile(folder).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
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
