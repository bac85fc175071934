#include "platform/prefs/ProfileFile.h"

#include <sqlite3.h>

namespace platform::prefs {
namespace {

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string Message(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

}  // namespace

ProfileFile::~ProfileFile() {
    Close();
}

void ProfileFile::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool ProfileFile::Exec(const char* sql, std::string& error) const {
    char* msg = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    error = msg ? msg : Message(db_);
    sqlite3_free(msg);
    return false;
}

bool ProfileFile::Open(const std::filesystem::path& file, bool readOnly, std::string& error) {
    Close();
    const int flags =
        readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error = Message(db_);
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // WAL with NORMAL sync survives a killed process with every committed transaction intact.
    if (!readOnly &&
        (!Exec("PRAGMA journal_mode=WAL", error) || !Exec("PRAGMA synchronous=NORMAL", error))) {
        Close();
        return false;
    }
    Statement check;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check.stmt, nullptr) != SQLITE_OK) {
        error = Message(db_);
        Close();
        return false;
    }
    std::string verdict;
    while (sqlite3_step(check.stmt) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!verdict.empty()) verdict += "; ";
        verdict += text ? text : "";
    }
    if (verdict != "ok") {
        error = verdict.empty() ? Message(db_) : "integrity check: " + verdict;
        Close();
        return false;
    }
    if (!readOnly && !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                           "type INTEGER NOT NULL, value)",
                           error)) {
        Close();
        return false;
    }
    return true;
}

bool ProfileFile::ReadAll(std::map<std::string, PrefValue>& out, std::string& skipped,
                          std::string& error) const {
    Statement q;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs ORDER BY key", -1, &q.stmt,
                           nullptr) != SQLITE_OK) {
        error = Message(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
        const std::string key = k ? k : "";
        const int type = sqlite3_column_int(q.stmt, 1);
        const int storage = sqlite3_column_type(q.stmt, 2);
        if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
            out[key] = PrefValue::Int(sqlite3_column_int(q.stmt, 2));
        } else if (type == static_cast<int>(ValueType::Float) &&
                   (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            out[key] = PrefValue::Float(static_cast<float>(sqlite3_column_double(q.stmt, 2)));
        } else if (type == static_cast<int>(ValueType::String) && storage == SQLITE_TEXT) {
            const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2));
            out[key] = PrefValue::String(
                std::string(s, static_cast<std::size_t>(sqlite3_column_bytes(q.stmt, 2))));
        } else {
            skipped += (skipped.empty() ? "" : ", ") + key;
        }
    }
    if (rc != SQLITE_DONE) {
        error = Message(db_);
        return false;
    }
    return true;
}

bool ProfileFile::Write(const std::map<std::string, std::optional<PrefValue>>& batch,
                        std::string& error) {
    if (batch.empty()) return true;
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    Statement put, del;
    bool ok = sqlite3_prepare_v2(
                  db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                  &put.stmt, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del.stmt, nullptr) ==
                  SQLITE_OK;
    for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* s = value ? put.stmt : del.stmt;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            sqlite3_bind_int(s, 2, static_cast<int>(value->type));
            switch (value->type) {
                case ValueType::Int:
                    sqlite3_bind_int(s, 3, value->i);
                    break;
                case ValueType::Float:
                    sqlite3_bind_double(s, 3, static_cast<double>(value->f));
                    break;
                case ValueType::String:
                    sqlite3_bind_text(s, 3, value->s.data(), static_cast<int>(value->s.size()),
                                      SQLITE_TRANSIENT);
                    break;
            }
        }
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    if (ok && Exec("COMMIT", error)) return true;
    if (error.empty()) error = Message(db_);
    std::string ignored;
    Exec("ROLLBACK", ignored);
    return false;
}

}  // namespace platform::prefs
