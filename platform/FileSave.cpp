#include "platform/FileSave.h"

#include "platform/AppError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>

namespace {

std::function<int(SaveStep)>& Fault()
{
    static std::function<int(SaveStep)> fault;
    return fault;
}

// True when a test wants `step` to fail; errno is then the test's.
bool Injected(SaveStep step)
{
    if (!Fault())
        return false;
    const int error = Fault()(step);
    if (error == 0)
        return false;
    errno = error;
    return true;
}

[[noreturn]] void Fail(const std::string& path)
{
    throw AppError("Cannot create file " + path);
}

bool WriteAll(int fd, const std::string& bytes, off_t offset)
{
    size_t done = 0;
    while (done < bytes.size()) {
        if (Injected(SaveStep::Write))
            return false;
        const ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return true;
}

bool Sync(int fd)
{
    return !Injected(SaveStep::Sync) && fsync(fd) == 0;
}

bool Close(int fd)
{
    const bool injected = Injected(SaveStep::Close);
    return close(fd) == 0 && !injected;
}

mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The new file takes the old one's owner, group and mode; false when the
// system will not let it keep the owner or group.
bool KeepOwnerAndMode(int fd, const struct stat* old)
{
    if (old == nullptr)
        return fchmod(fd, NewFileMode()) == 0;
    if (Injected(SaveStep::KeepOwner))
        return false;
    if (fchown(fd, old->st_uid, old->st_gid) != 0)
        return false;
    return fchmod(fd, old->st_mode & 07777) == 0;
}

// In place: the space the new content needs is reserved first, so a full
// disk fails before the old content is touched.
void WriteInPlace(const std::string& path, const std::string& bytes, const struct stat& old)
{
    const int fd = Injected(SaveStep::OpenInPlace) ? -1 : open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        Fail(path);
    bool ok = true;
    if (off_t(bytes.size()) > old.st_size) {
        // Reserved without growing the file, so a failure leaves it as it was;
        // file systems without reservation write straight on.
        const bool reserved =
            !Injected(SaveStep::Reserve) && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, off_t(bytes.size())) == 0;
        ok = reserved || errno == EOPNOTSUPP || errno == ENOSYS;
    }
    ok = ok && WriteAll(fd, bytes, 0);
    ok = ok && !Injected(SaveStep::Truncate) && ftruncate(fd, off_t(bytes.size())) == 0;
    ok = ok && Sync(fd);
    ok = Close(fd) && ok;
    if (!ok)
        Fail(path);
}

bool Writable(const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

void SyncFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // the rename lasts through a power cut; nothing to do if it fails
        close(fd);
    }
}

// "<name>." and six random letters and digits, as mkstemp makes them. A
// suffix of one kind only ("backup", "202612") may be a parent's own copy
// and is left alone.
bool IsLeftoverOf(const std::string& entry, const std::string& name)
{
    constexpr size_t kSuffix = 6;
    if (entry.size() != name.size() + 1 + kSuffix || entry.compare(0, name.size(), name) != 0 ||
        entry[name.size()] != '.')
        return false;
    bool lower = false, upper = false, digit = false;
    for (size_t i = name.size() + 1; i < entry.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(entry[i]);
        if (!std::isalnum(c))
            return false;
        lower = lower || std::islower(c);
        upper = upper || std::isupper(c);
        digit = digit || std::isdigit(c);
    }
    return int(lower) + int(upper) + int(digit) >= 2;
}

} // namespace

void SaveFileSafely(const std::string& path, const std::string& bytes)
{
    struct stat old {};
    const bool exists = stat(path.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || !Writable(old)))
        Fail(path);

    std::string temp = path + ".XXXXXX";
    const int fd = Injected(SaveStep::CreateTemp) ? -1 : mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        // A folder the player may not write can still hold a file they may.
        if (exists && (errno == EACCES || errno == EPERM) && access(path.c_str(), W_OK) == 0)
            return WriteInPlace(path, bytes, old);
        Fail(path);
    }
    if (!KeepOwnerAndMode(fd, exists ? &old : nullptr)) {
        close(fd);
        unlink(temp.c_str());
        if (access(path.c_str(), W_OK) == 0)
            return WriteInPlace(path, bytes, old);
        Fail(path);
    }
    bool ok = WriteAll(fd, bytes, 0) && Sync(fd);
    ok = Close(fd) && ok;
    ok = ok && !Injected(SaveStep::Rename) && rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        Fail(path);
    }
    SyncFolderOf(path);
}

void RemoveLeftoverSaves(const std::string& folder, const std::vector<std::string>& names)
{
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(dir)) {
        const std::string entryName = entry->d_name;
        for (const std::string& name : names)
            if (IsLeftoverOf(entryName, name))
                leftovers.push_back(entryName);
    }
    closedir(dir);
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const std::string& leftover : leftovers)
        unlink((prefix + leftover).c_str()); // one that stays is only clutter
}

void SetSaveFaultForTest(std::function<int(SaveStep)> fails)
{
    Fault() = std::move(fails);
}
