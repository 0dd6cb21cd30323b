// SPDX-FileCopyrightText: 2026 Qorvane
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileSave.h"

#include "platform/AppError.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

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

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    return path.substr(FolderOf(path).size());
}

// The hidden name of a save's temporary file, one no person would choose.
constexpr const char kTempMarker[] = ".suanshu-save-";
constexpr size_t kTempLetters = 6; // the XXXXXX of mkostemp

std::string TempStem(const std::string& name)
{
    return "." + name + kTempMarker;
}

// The file a save of `path` writes: the end of its chain of links (the
// folders' links too), with its status. A link that leads nowhere fails, so
// nothing is ever made in its place.
struct SaveTarget {
    std::string path;
    bool exists = false;
    struct stat status {};
};

SaveTarget ResolveTarget(const std::string& path)
{
    SaveTarget target{path, false, {}};
    if (stat(path.c_str(), &target.status) != 0) {
        struct stat link {};
        if (lstat(path.c_str(), &link) == 0)
            Fail(path); // a link whose file is missing, or a loop of links
        return target;
    }
    char* real = realpath(path.c_str(), nullptr);
    if (real == nullptr)
        Fail(path);
    target.path = real;
    free(real);
    target.exists = true;
    return target;
}

// In place: the space the new content needs is reserved first, so a full
// disk fails before the old content is touched; then the content goes out
// in one write at the file's final length (padded with NUL bytes, which the
// readers drop, when it is shorter than the old one), and only then is the
// padding cut off. A kill at any step leaves the old or the new content.
void WriteInPlace(const std::string& shownPath, const std::string& file, const std::string& bytes,
                  const struct stat& old)
{
    const int fd = Injected(SaveStep::OpenInPlace) ? -1 : open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        Fail(shownPath);
    const off_t newLength = off_t(bytes.size());
    std::string padded = bytes;
    padded.resize(size_t(std::max(newLength, old.st_size)), '\0');
    bool ok = true;
    if (newLength > old.st_size) {
        // Reserved without growing the file, so a failure leaves it as it was;
        // file systems without reservation write straight on.
        const bool reserved =
            !Injected(SaveStep::Reserve) && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, newLength) == 0;
        ok = reserved || errno == EOPNOTSUPP || errno == ENOSYS;
    }
    ok = ok && WriteAll(fd, padded, 0) && Sync(fd);
    if (ok && newLength < off_t(padded.size()))
        ok = !Injected(SaveStep::Truncate) && ftruncate(fd, newLength) == 0;
    ok = Close(fd) && ok;
    if (!ok)
        Fail(shownPath);
}

bool Writable(const struct stat& status)
{
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

void SyncFolderOf(const std::string& path)
{
    const std::string folder = FolderOf(path).empty() ? "." : FolderOf(path);
    if (Injected(SaveStep::SyncFolder))
        return;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd); // the rename lasts through a power cut; nothing to do if it fails
        close(fd);
    }
}

void RemoveLeftoversOf(const std::string& file)
{
    const std::string folder = FolderOf(file);
    const std::string stem = TempStem(NameOf(file));
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> leftovers;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == stem.size() + kTempLetters && name.compare(0, stem.size(), stem) == 0)
            leftovers.push_back(folder + name);
    }
    closedir(dir);
    for (const std::string& leftover : leftovers)
        unlink(leftover.c_str()); // one that stays is only clutter
}

} // namespace

void SaveFileSafely(const std::string& path, const std::string& bytes)
{
    const SaveTarget target = ResolveTarget(path);
    const std::string& file = target.path;
    const struct stat& old = target.status;
    if (target.exists && (!S_ISREG(old.st_mode) || !Writable(old)))
        Fail(path);
    // A rename would cut the file's other names off, each keeping the old coins.
    if (target.exists && old.st_nlink > 1)
        return WriteInPlace(path, file, bytes, old);

    std::string temp = FolderOf(file) + TempStem(NameOf(file)) + "XXXXXX";
    const int fd = Injected(SaveStep::CreateTemp) ? -1 : mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        // A folder the player may not write can still hold a file they may.
        if (target.exists && (errno == EACCES || errno == EPERM) && access(file.c_str(), W_OK) == 0)
            return WriteInPlace(path, file, bytes, old);
        Fail(path);
    }
    if (!KeepOwnerAndMode(fd, target.exists ? &old : nullptr)) {
        close(fd);
        unlink(temp.c_str());
        if (target.exists && access(file.c_str(), W_OK) == 0)
            return WriteInPlace(path, file, bytes, old);
        Fail(path);
    }
    bool ok = WriteAll(fd, bytes, 0) && Sync(fd);
    ok = Close(fd) && ok;
    ok = ok && !Injected(SaveStep::Rename) && rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        Fail(path);
    }
    SyncFolderOf(file);
}

MissingLink FindMissingLink(const std::string& path)
{
    std::string current = path;
    while (current.size() > 1 && current.back() == '/')
        current.pop_back();
    while (!current.empty() && current != "/") {
        struct stat status {};
        if (stat(current.c_str(), &status) == 0)
            return {}; // it is there, so every link before it leads somewhere
        if (lstat(current.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
            std::string target(PATH_MAX, '\0');
            const ssize_t length = readlink(current.c_str(), target.data(), target.size());
            target.resize(length > 0 ? size_t(length) : 0);
            return {current, target};
        }
        const std::string folder = FolderOf(current);
        current = folder.size() > 1 ? folder.substr(0, folder.size() - 1) : std::string();
    }
    return {};
}

std::string DescribeMissingLink(const MissingLink& missing)
{
    return missing.link + " 连着的 " + missing.target + " 找不到（也许那个磁盘没有插上）";
}

void RemoveLeftoverSaves(const std::string& folder, const std::vector<std::string>& names)
{
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const std::string& name : names) {
        const std::string path = prefix + name;
        char* real = realpath(path.c_str(), nullptr);
        RemoveLeftoversOf(real != nullptr ? std::string(real) : path);
        free(real);
    }
}

void SetSaveFaultForTest(std::function<int(SaveStep)> fails)
{
    Fault() = std::move(fails);
}
