#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/Files.h"

struct sqlite3;

/// A file that is no database, or no longer a whole one.
class DamagedDatabase : public StorageError {
public:
    using StorageError::StorageError;
};

/// An SQLite file in which a change is on the disk, whole, once its call returns. For one thread at a time; a call that
/// fails throws `StorageError`.
class Database {
public:
    using Row = std::vector<std::string>;
    using Arguments = std::initializer_list<std::string_view>;

    /// Opens the file and checks it; a new one is for its owner's eyes only.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `arguments` in the places of its question marks, and gives its rows as text.
    std::vector<Row> Run(const char* statement, Arguments arguments = {});
    /// The first column of the first row, when there is one.
    std::optional<std::string> Value(const char* statement, Arguments arguments = {});
    /// Keeps all that `changes` does, or none of it when it throws.
    void Transaction(const std::function<void()>& changes);

private:
    void Check(int result) const;

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};
