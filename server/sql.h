// SQLite behind owning types. Values reach a statement only as bound parameters, and a failure throws
// std::runtime_error with SQLite's own words, which never hold a bound value.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace kavendor::sql {

struct Blob {
  std::string_view bytes;
};

class Statement {
 public:
  Statement(sqlite3* connection, const char* text);

  void bind(int index, std::int64_t value);
  void bind(int index, double value);
  void bind(int index, std::string_view value);
  void bind(int index, Blob value);

  // Moves to the next row; false after the last.
  bool step();

  std::int64_t integer(int column) const;
  double real(int column) const;
  std::string bytes(int column) const;

 private:
  void check(int result) const;

  sqlite3* connection_;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

// For one thread at a time.
class Connection {
 public:
  explicit Connection(const std::filesystem::path& file);

  template <typename... Values>
  Statement query(const char* text, const Values&... values) {
    Statement statement(connection_.get(), text);
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, values), ...);
    return statement;
  }

  // Runs a statement to its end. After an INSERT, UPDATE or DELETE, tells whether it changed a row.
  template <typename... Values>
  bool run(const char* text, const Values&... values) {
    Statement statement = query(text, values...);
    while (statement.step()) {
    }
    return changed_rows();
  }

  void roll_back() noexcept;

 private:
  bool changed_rows() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// Either kind survives a crash of the program; only `on_disk` waits for the disk, and so survives a power cut too.
enum class Durability { relaxed, on_disk };

// Holds the file's write lock, and rolls back unless committed.
class Transaction {
 public:
  Transaction(Connection& connection, Durability durability);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction() { connection_.roll_back(); }

  void commit() { connection_.run("COMMIT"); }

 private:
  Connection& connection_;
};

}  // namespace kavendor::sql
