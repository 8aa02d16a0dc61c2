/*
 * Wraps one SQLite connection so that each failure becomes an exception and each statement is
 * finished before its call returns. `Value` and `Transaction` build on `Run`, and result codes go
 * through `Check`, which separates a damaged file from other failures.
 */
#include "platform/storage/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace {

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int busyMilliseconds = 2000;

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // Built from a pointer range, so zero bytes inside a value survive. An SQL NULL has no
        // bytes and becomes an empty string.
        row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : file(file), connection(nullptr, sqlite3_close) {
    // Made here, because SQLite would let everybody read it.
    if (!std::filesystem::exists(file)) Files::Append(file, "");
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand out a connection even when opening fails. It is owned before the check, so
    // that it gets closed and `Check` can ask it for the message.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, busyMilliseconds);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    // The check stops at the first problem and answers "ok" when it finds none.
    if (Value("PRAGMA quick_check(1)") != "ok") Check(SQLITE_CORRUPT);
}

std::vector<Database::Row> Database::Run(const char* statement, Arguments arguments) {
    sqlite3_stmt* prepared = nullptr;
    // Compiles the first statement of the text alone; anything after it is ignored. On failure
    // `prepared` stays null, so there is nothing to finalize yet.
    Check(sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(prepared, sqlite3_finalize);
    int place = 0;
    for (const std::string_view argument : arguments) {
        // An empty view may have a null pointer, which SQLite would bind as NULL instead of as
        // empty text.
        const char* text = argument.empty() ? "" : argument.data();
        // Places count from 1. SQLite keeps the pointer without copying, which holds because the
        // arguments outlive the statement.
        Check(sqlite3_bind_text64(prepared, ++place, text, argument.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

std::optional<std::string> Database::Value(const char* statement, Arguments arguments) {
    std::vector<Row> rows = Run(statement, arguments);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0].at(0)));
}

void Database::Transaction(const std::function<void()>& changes) {
    // Takes the write lock now, not at the first change. It stands outside the `try` because a
    // failed start leaves nothing to roll back; a nested transaction fails here too.
    Run("BEGIN IMMEDIATE");
    try {
        changes();
        Run("COMMIT");
    } catch (...) {
        // Some failures roll back by themselves, and then this one fails harmlessly.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // The connection describes its latest error, which need not be this one: the constructor
    // passes `SQLITE_CORRUPT` itself after a query that ran without error. The general text for
    // the code is used then.
    const bool explained = sqlite3_errcode(connection.get()) == result;
    const std::string message =
        fmt::format("{}: {}", file.string(), explained ? sqlite3_errmsg(connection.get()) : sqlite3_errstr(result));
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabase(message);
    throw StorageError(message);
}
