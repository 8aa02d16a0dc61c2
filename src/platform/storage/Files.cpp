/*
 * Reads, replaces and extends whole files through POSIX calls, turning failures into
 * `StorageError`. `OpenFile` owns a descriptor for the length of one operation, and `Fail` words
 * the message from `errno`. Replacing goes through a draft beside the target, which takes the
 * target's name only once its content is on the disk.
 */
#include "platform/storage/Files.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Has to follow the failed call directly, before another call can change `errno`.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path) {
    throw StorageError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(errno)));
}

class OpenFile {
public:
    // New files get mode 0600; an existing file keeps its mode. If this throws, the destructor
    // does not run, so an invalid handle is never closed.
    OpenFile(const fs::path& path, int flags) : path(path), handle(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (handle < 0) Fail("open", path);
    }
    // A copy would close the same descriptor a second time.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(handle); }

    std::string ReadAll() {
        std::string content;
        char block[65536];
        // A count of 0 is the end of the file. A read may return less than a block, and one
        // interrupted by a signal is tried again.
        while (const ssize_t count = read(handle, block, sizeof block)) {
            if (count > 0) content.append(block, count);
            if (count < 0 && errno != EINTR) Fail("read", path);
        }
        return content;
    }

    void WriteAll(std::string_view content) {
        while (!content.empty()) {
            const ssize_t count = write(handle, content.data(), content.size());
            // A write may take only a part: if 4 of 10 bytes go out, the next round offers the
            // other 6.
            if (count > 0) content.remove_prefix(count);
            if (count < 0 && errno != EINTR) Fail("write", path);
        }
    }

    void Flush() {
        if (fsync(handle) != 0) Fail("write", path);
    }

private:
    fs::path path;
    int handle;
};

fs::path MakeFolderOf(const fs::path& path) {
    // Made absolute first, because a bare file name has an empty parent path, which could not be
    // opened as a folder.
    const fs::path folder = fs::absolute(path).parent_path();
    std::error_code reportedByOpening;
    fs::create_directories(folder, reportedByOpening);
    return folder;
}

}  // namespace

std::string Files::Read(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string Files::ReadText(const fs::path& path) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string text = Read(path);
    if (text.starts_with(byteOrderMark)) text.erase(0, byteOrderMark.size());
    return text;
}

void Files::Write(const fs::path& path, std::string_view content) {
    const fs::path folder = MakeFolderOf(path);
    // In the same folder, as a rename cannot cross file systems. The thread id keeps two threads
    // that write the same file from sharing a draft.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
    try {
        OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(content);
        // Must come before the rename, or a power cut could leave the new name on incomplete
        // content.
        file.Flush();
        if (rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const StorageError&) {
        unlink(draft.c_str());
        throw;
    }
    // Puts the rename itself on the disk. If this fails the call throws, although the file already
    // has its new content.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Flush();
}

void Files::Append(const fs::path& path, std::string_view content) {
    MakeFolderOf(path);
    // Extends the file in place, without a draft or a flush. Empty content still creates a missing
    // file, which `Database` uses to get an owner-only one.
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

fs::path Files::Below(const fs::path& folder, std::string_view name) {
    const fs::path relative(name);
    // Compares whole steps: "a/../b" is refused even though it would stay inside, while "a..b" is
    // an ordinary name.
    const bool climbs =
        std::any_of(relative.begin(), relative.end(), [](const fs::path& step) { return step == ".."; });
    // An absolute path would replace `folder` when joined, and a zero byte would cut the path
    // short in the system calls.
    if (name.empty() || relative.is_absolute() || climbs || name.find('\0') != name.npos) {
        throw StorageError(fmt::format("\"{}\" names no file inside {}", name, folder.string()));
    }
    return folder / relative;
}
