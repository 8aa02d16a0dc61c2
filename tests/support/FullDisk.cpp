/*
 * Keeps one count of the bytes that may still be written and makes two kinds of writes draw on it.
 * SQLite comes through a VFS that wraps the default one and hands its calls on to the real file;
 * other code comes through the wrapped `write`. The first write that does not fit sets the count
 * to zero, so that smaller ones after it fail as well until Limit or Lift sets it anew.
 */
#include "support/FullDisk.h"

#include <cerrno>
#include <limits>

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The maximum means no limit, though Write subtracts from it all the same. This is ordinary
// memory, so after a fork each process counts for itself.
int64_t room = std::numeric_limits<int64_t>::max();
bool refused = false;
sqlite3_vfs* disk = nullptr;
sqlite3_vfs fillingDisk;

/// A file of the disk, and the file of the real one that it passes everything on to.
struct FillingFile {
    // Must stay first: SQLite hands out a pointer to this part, and Real casts it back to the
    // whole.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FillingFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    sqlite3_file* real = Real(file);
    const int result = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    // Open allocated this block apart from SQLite's own, so it is freed here whatever xClose
    // returned.
    sqlite3_free(real);
    return result;
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    // With 100 bytes of room, a write of 60 leaves 40; one of 50 is then refused whole and sets
    // the room to 0, after which even a single byte fails.
    if (count > room) {
        refused = true;
        room = 0;
        return SQLITE_FULL;
    }
    // Counts bytes written, not space taken: writing a page again costs its size again, and
    // Truncate gives nothing back.
    room -= count;
    return Real(file)->pMethods->xWrite(Real(file), bytes, count, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}

const sqlite3_io_methods methods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = [](sqlite3_file* file, void* bytes, int count,
                sqlite3_int64 offset) { return Real(file)->pMethods->xRead(Real(file), bytes, count, offset); },
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = [](sqlite3_file* file, int flags) { return Real(file)->pMethods->xSync(Real(file), flags); },
    .xFileSize = [](sqlite3_file* file,
                    sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); },
    .xLock = [](sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); },
    .xUnlock = [](sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); },
    .xCheckReservedLock = [](sqlite3_file* file,
                             int* held) { return Real(file)->pMethods->xCheckReservedLock(Real(file), held); },
    .xFileControl = [](sqlite3_file* file, int operation,
                       void* argument) { return Real(file)->pMethods->xFileControl(Real(file), operation, argument); },
    .xSectorSize = [](sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); },
    .xShmMap =
        [](sqlite3_file* file, int page, int size, int extend, void volatile** memory) {
            return Real(file)->pMethods->xShmMap(Real(file), page, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* file, int offset, int count,
                   int flags) { return Real(file)->pMethods->xShmLock(Real(file), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); },
    .xShmUnmap = [](sqlite3_file* file, int remove) { return Real(file)->pMethods->xShmUnmap(Real(file), remove); },
    .xFetch = [](sqlite3_file* file, sqlite3_int64 offset, int count,
                 void** memory) { return Real(file)->pMethods->xFetch(Real(file), offset, count, memory); },
    .xUnfetch = [](sqlite3_file* file, sqlite3_int64 offset,
                   void* memory) { return Real(file)->pMethods->xUnfetch(Real(file), offset, memory); },
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* filling = reinterpret_cast<FillingFile*>(file);
    // SQLite calls xClose only on a file whose methods are set, so they stay null until the real
    // file is open.
    filling->base.pMethods = nullptr;
    // Only the real VFS knows how large its file objects are, hence a separate block of its
    // szOsFile bytes.
    filling->real = static_cast<sqlite3_file*>(sqlite3_malloc(disk->szOsFile));
    if (!filling->real) return SQLITE_NOMEM;
    const int result = disk->xOpen(disk, name, filling->real, flags, outFlags);
    if (result != SQLITE_OK) {
        sqlite3_free(filling->real);
        return result;
    }
    filling->base.pMethods = &methods;
    return SQLITE_OK;
}

bool IsFile(int handle) {
    struct stat status{};
    return fstat(handle, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

extern "C" ssize_t __real_write(int handle, const void* bytes, size_t count);

// The tests are linked with --wrap=write, so that the game's files fill the same disk; pipes, sockets and the
// console are left alone.
extern "C" ssize_t __wrap_write(int handle, const void* bytes, size_t count) {
    // Without a limit the first test spares the fstat. A handle that fstat rejects counts as no
    // file, and the real write reports the error.
    if (room != std::numeric_limits<int64_t>::max() && IsFile(handle)) {
        if (static_cast<int64_t>(count) > room) {
            refused = true;
            room = 0;
            errno = ENOSPC;
            return -1;
        }
        room -= static_cast<int64_t>(count);
    }
    return __real_write(handle, bytes, count);
}

void FullDisk::Register() {
    // A second run would find the wrapper as the default and wrap it in itself, so that Open would
    // call itself without end.
    if (disk) return;
    sqlite3_initialize();
    disk = sqlite3_vfs_find(nullptr);
    // The copy keeps the default's other functions and its private data, so that only opening a
    // file differs.
    fillingDisk = *disk;
    fillingDisk.iVersion = 1;
    fillingDisk.szOsFile = sizeof(FillingFile);
    fillingDisk.zName = "filling disk";
    fillingDisk.xOpen = Open;
    // The 1 makes this the default, so that connections which name no VFS use it. SQLite keeps the
    // pointer, which is why the object is static.
    sqlite3_vfs_register(&fillingDisk, 1);
}

void FullDisk::Limit(int64_t bytes) {
    room = bytes;
    refused = false;
}

// Leaves `refused` alone, so Refused still answers for the limit just lifted.
void FullDisk::Lift() {
    room = std::numeric_limits<int64_t>::max();
}

bool FullDisk::Refused() {
    return refused;
}
