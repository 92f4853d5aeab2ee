/*
 * Puts SQLite's connection, statements and transactions behind types that release them. Connection
 * prepares a Statement and binds its values, step moves through the rows, and integer, real and
 * bytes read the row it stands on. A Statement keeps a bare pointer to the connection, and
 * sqlite3_close refuses to close while a statement is left, so statements must go first.
 */
#include "server/sql.h"

#include <sqlite3.h>

#include <stdexcept>

namespace kavendor::sql {
namespace {

// How long to wait for another process, such as a grant beside a running server.
constexpr int kBusyMilliseconds = 5000;

// SQLite would take the null pointer of an empty view for NULL.
const char* start_of(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

}  // namespace

Statement::Statement(sqlite3* connection, const char* text)
    : connection_(connection), statement_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  check(sqlite3_prepare_v2(connection, text, -1, &prepared, nullptr));
  statement_.reset(prepared);
}

void Statement::bind(int index, std::int64_t value) { check(sqlite3_bind_int64(statement_.get(), index, value)); }

void Statement::bind(int index, double value) { check(sqlite3_bind_double(statement_.get(), index, value)); }

void Statement::bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may go before the first
  // step.
  check(sqlite3_bind_text64(statement_.get(), index, start_of(value), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::bind(int index, Blob value) {
  check(sqlite3_bind_blob64(statement_.get(), index, start_of(value.bytes), value.bytes.size(), SQLITE_TRANSIENT));
}

bool Statement::step() {
  const int result = sqlite3_step(statement_.get());
  // check takes only SQLITE_OK for success, so the two good results of a step must not get to it.
  if (result != SQLITE_ROW && result != SQLITE_DONE) check(result);
  return result == SQLITE_ROW;
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_.get(), column); }

double Statement::real(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string Statement::bytes(int column) const {
  const auto* const start = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
  return start ? std::string(start, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

void Statement::check(int result) const {
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(connection_));
}

Connection::Connection(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  // Made absolute, no name is one of those that SQLite reads as "keep nothing": "" and ":memory:".
  const std::filesystem::path absolute = std::filesystem::current_path() / file;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(absolute.c_str(), &opened);
  // Taken over before the test, because SQLite can hand out a connection that needs closing even
  // when opening fails.
  connection_.reset(opened);
  if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errstr(result));
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

void Connection::roll_back() noexcept {
  // Autocommit is off only inside a transaction, so after a commit this does nothing, and
  // ~Transaction can call it each time.
  if (!sqlite3_get_autocommit(connection_.get()))
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool Connection::changed_rows() const { return sqlite3_changes(connection_.get()) > 0; }

Transaction::Transaction(Connection& connection, Durability durability) : connection_(connection) {
  // Set before BEGIN, as SQLite does not change it within a transaction. It lasts for the
  // connection, so each transaction sets it anew. IMMEDIATE then takes the write lock at once, not
  // at the first write.
  connection.run(durability == Durability::on_disk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
  connection.run("BEGIN IMMEDIATE");
}

}  // namespace kavendor::sql
