/*
 * Reads and writes preference rows in an SQLite database over one connection that the object owns.
 * Opening runs in a fixed order: connect, integrity check, then table creation when writable; the
 * first step to fail ends it, and the reason is kept in `failure_` before the connection is
 * closed. Reading sorts rows into typed values and odd ones kept as text, while writing applies a
 * batch inside one transaction. The methods share `db_`, so reads and writes need a successful
 * open first. The lock wait set on the connection holds for every later statement until it is
 * changed.
 */
#include "platform/prefs/ProfileFile.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace platform::prefs {
namespace {

// Finalizes its statement on every return path, early ones included. Finalizing a null statement
// does nothing, so a failed prepare needs no special case.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// The text describes the latest call on the connection, so it has to be fetched before another
// SQLite call replaces it. An open leaves the handle null only when it could not allocate one.
std::string Message(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// A file name as the path of a "file:" URI: everything but the plain characters escaped.
std::string UriPath(const std::string& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
            c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // A byte becomes its two hex digits: a space (0x20) gives "%20" and '?' (0x3F) gives
            // "%3F". Left raw, a '?' in a folder name would end the path and start the URI's
            // parameters.
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

std::string StorageName(int storage) {
    switch (storage) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real number";
        case SQLITE_TEXT:
            return "text";
        case SQLITE_BLOB:
            return "bytes";
        default:
            return "nothing";
    }
}

// Also covers the integrity check and the table creation, since the wait belongs to the connection
// and stays in force after the open until `SetLockWait` changes it.
constexpr int kOpenLockWaitMs = 3000;

}  // namespace

ProfileFile::~ProfileFile() {
    Close();
}

// Can be called repeatedly and after a half-finished open: each part is released only if present.
// The connection goes first, so the private copy is no longer in use when its folder is removed;
// an error in removing it is ignored.
void ProfileFile::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    if (!copyDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(copyDir_, ec);
        copyDir_.clear();
    }
}

bool ProfileFile::OpenCopy(const std::filesystem::path& file, std::string& error) {
    // SQLite would make the journal's index file next to the profile to read the journal; a
    // private copy of both gets the same commits without touching the profile's folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "qf-profile-XXXXXX").string();
    // `mkdtemp` replaces the X characters in place, so afterwards `pattern` holds the real folder
    // name.
    if (!mkdtemp(pattern.data())) {
        error = "no temporary folder to read the profile's journal in";
        failure_ = OpenFailure::Other;
        return false;
    }
    // Recorded before anything is copied, so that the `Close` in a failed `Open` removes the
    // folder even if only one of the two files arrived.
    copyDir_ = pattern;
    const std::filesystem::path copy = copyDir_ / file.filename();
    std::error_code ec;
    std::filesystem::copy_file(file, copy, ec);
    // The journal has to keep the copy's name plus "-wal", as SQLite finds it by that name alone.
    if (!ec) std::filesystem::copy_file(file.string() + "-wal", copy.string() + "-wal", ec);
    if (ec) {
        error = "the profile and its journal cannot be copied to be read: " + ec.message();
        failure_ = OpenFailure::Other;
        return false;
    }
    // Opened for writing although the caller asked to read: SQLite may then create the index file
    // it needs, beside the copy.
    if (sqlite3_open_v2(copy.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        error = Message(db_);
        failure_ = Classify();
        return false;
    }
    sqlite3_busy_timeout(db_, kOpenLockWaitMs);
    return true;
}

void ProfileFile::SetLockWait(int milliseconds) {
    if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

bool ProfileFile::Exec(const char* sql, std::string& error) const {
    char* msg = nullptr;
    // The message is allocated by SQLite, so it is copied into `error` and then released with
    // `sqlite3_free`, which accepts null. On success `error` is left untouched.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    error = msg ? msg : Message(db_);
    sqlite3_free(msg);
    return false;
}

// Judges the most recent call on `db_`, so it has to run before the connection is closed or used
// again.
OpenFailure ProfileFile::Classify() const {
    if (!db_) return OpenFailure::Other;
    // The low byte is the primary result code; extended codes add detail above it. For example
    // 1544 & 0xff is 8, `SQLITE_READONLY`.
    switch (sqlite3_errcode(db_) & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenFailure::Corrupt;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenFailure::Locked;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return OpenFailure::ReadOnly;
        default:
            return OpenFailure::Other;
    }
}

bool ProfileFile::OpenConnection(const std::filesystem::path& file, bool readOnly,
                                 std::string& error) {
    int rc;
    if (readOnly) {
        // Without a journal beside it the file is all there is: read it as immutable, which
        // needs no lock files (a read-only folder) and leaves none behind. A journal holds
        // commits not yet in the file, so it is read through the normal read-only path.
        std::error_code ec;
        const bool journal = std::filesystem::exists(file.string() + "-wal", ec);
        if (journal && !std::filesystem::exists(file.string() + "-shm", ec))
            return OpenCopy(file, error);
        const std::string uri =
            "file:" + UriPath(file.string()) + (journal ? "?mode=ro" : "?immutable=1");
        rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    }
    // Even a failed open usually leaves a handle in `db_`. It is kept here for the message and the
    // code, and `Open` closes it afterwards.
    if (rc != SQLITE_OK) {
        error = Message(db_);
        failure_ = Classify();
        return false;
    }
    sqlite3_busy_timeout(db_, kOpenLockWaitMs);
    if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) {
        // SQLite falls back to reading a write-protected file; the store wants to know.
        error = "the file is write-protected";
        failure_ = OpenFailure::ReadOnly;
        return false;
    }
    // WAL with NORMAL sync survives a killed process with every committed transaction intact.
    if (!readOnly &&
        (!Exec("PRAGMA journal_mode=WAL", error) || !Exec("PRAGMA synchronous=NORMAL", error))) {
        failure_ = Classify();
        return false;
    }
    return true;
}

// Opening a connection does not yet read the database, so in a read-only open a file that is no
// database first shows itself here.
bool ProfileFile::Check(std::string& error) {
    Statement check;
    if (sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check.stmt, nullptr) != SQLITE_OK) {
        error = Message(db_);
        failure_ = Classify();
        return false;
    }
    std::string verdict;
    int rc;
    // A healthy database yields the single row "ok". Otherwise each row names a problem, and two
    // rows "a" and "b" are joined to "a; b", which fails the comparison below.
    while ((rc = sqlite3_step(check.stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
        if (!verdict.empty()) verdict += "; ";
        verdict += text ? text : "";
    }
    if (rc != SQLITE_DONE) {
        error = Message(db_);
        failure_ = Classify();
        return false;
    }
    if (verdict != "ok") {
        error = "integrity check: " + verdict;
        failure_ = OpenFailure::Corrupt;
        return false;
    }
    return true;
}

bool ProfileFile::Open(const std::filesystem::path& file, bool readOnly, std::string& error) {
    Close();
    failure_ = OpenFailure::None;
    readOnly_ = readOnly;
    const bool ok =
        OpenConnection(file, readOnly, error) && Check(error) &&
        (readOnly || Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                          "type INTEGER NOT NULL, value)",
                          error));
    if (!ok) {
        // `Exec` does not set `failure_`, so a failed table creation is classified here. This must
        // come before `Close`, which drops the connection holding the error code.
        if (failure_ == OpenFailure::None) failure_ = Classify();
        Close();
        return false;
    }
    return true;
}

// Adds to `out` and `odd` without clearing them. When a step fails midway, the rows read so far
// remain in both although the result is false.
bool ProfileFile::ReadAll(std::map<std::string, PrefValue>& out, std::vector<OddRow>& odd,
                          std::string& error) const {
    Statement q;
    if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs ORDER BY key", -1, &q.stmt,
                           nullptr) != SQLITE_OK) {
        // A read-only open does not make the table: an empty file is an empty profile.
        if (readOnly_ && Message(db_).rfind("no such table", 0) == 0) return true;
        error = Message(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
        const std::string key = k ? k : "";
        const int type = sqlite3_column_int(q.stmt, 1);
        // Taken before the value is fetched, because fetching it as text or bytes may convert it,
        // and its reported type is undefined after that.
        const int storage = sqlite3_column_type(q.stmt, 2);
        if (type == static_cast<int>(ValueType::Int) && storage == SQLITE_INTEGER) {
            const std::int64_t v = sqlite3_column_int64(q.stmt, 2);
            // Compared as 64 bits before narrowing: with a 32-bit int, 2147483647 is kept, while
            // 2147483648 goes to `odd` as its digits instead of wrapping to a negative number.
            if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                out[key] = PrefValue::Int(static_cast<int>(v));
            } else {
                odd.push_back(
                    {key, std::to_string(v), "the whole number is outside the int range"});
            }
            continue;
        }
        // Whole numbers are accepted under the float type too, so a stored 3 reads as 3.0f.
        if (type == static_cast<int>(ValueType::Float) &&
            (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            const double v = sqlite3_column_double(q.stmt, 2);
            const auto f = static_cast<float>(v);
            // A finite double too large for a float, such as 1e300, fails this test and falls
            // through to the odd rows. A stored infinity passes, since it was not finite to begin
            // with.
            if (std::isfinite(f) || !std::isfinite(v)) {
                out[key] = PrefValue::Float(f);
                continue;
            }
        }
        if (type == static_cast<int>(ValueType::String) && storage == SQLITE_TEXT) {
            const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2));
            // The length comes from SQLite rather than from a terminator, so text with a zero byte
            // inside is read whole.
            out[key] = PrefValue::String(
                std::string(s, static_cast<std::size_t>(sqlite3_column_bytes(q.stmt, 2))));
            continue;
        }
        const auto* raw = static_cast<const char*>(sqlite3_column_blob(q.stmt, 2));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(q.stmt, 2));
        // Integers and reals read as their decimal text, text and bytes as they are.
        std::string text;
        if (storage == SQLITE_INTEGER || storage == SQLITE_FLOAT) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2));
            text = t ? t : "";
        } else if (raw) {
            text.assign(raw, size);
        }
        odd.push_back(
            {key, std::move(text), StorageName(storage) + " under type " + std::to_string(type)});
    }
    if (rc != SQLITE_DONE) {
        error = Message(db_);
        return false;
    }
    return true;
}

bool ProfileFile::Write(const std::map<std::string, std::optional<PrefValue>>& batch,
                        std::string& error, bool* busy) {
    if (busy) *busy = false;
    if (batch.empty()) return true;
    const auto fail = [&] {
        // The message and code are read before the rollback, whose own result would replace them.
        if (error.empty()) error = Message(db_);
        const int code = sqlite3_errcode(db_) & 0xff;
        if (busy) *busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        std::string ignored;
        // Autocommit is off only inside a transaction. If BEGIN itself failed, or SQLite has
        // already rolled back on its own, there is nothing to undo.
        if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK", ignored);
        return false;
    };
    // IMMEDIATE takes the write lock at once, so a lock held by another connection shows up here,
    // before any row is touched.
    if (!Exec("BEGIN IMMEDIATE", error)) return fail();
    Statement put, del;
    bool ok = sqlite3_prepare_v2(
                  db_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)", -1,
                  &put.stmt, nullptr) == SQLITE_OK &&
              sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &del.stmt, nullptr) ==
                  SQLITE_OK;
    for (auto it = batch.begin(); ok && it != batch.end(); ++it) {
        const auto& [key, value] = *it;
        sqlite3_stmt* s = value ? put.stmt : del.stmt;
        // A statement that has been stepped refuses new bindings until it is reset. Both
        // statements are reused across the batch, and each parameter they use is bound again for
        // every key.
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (value) {
            sqlite3_bind_int(s, 2, static_cast<int>(value->type));
            switch (value->type) {
                case ValueType::Int:
                    sqlite3_bind_int(s, 3, value->i);
                    break;
                case ValueType::Float:
                    // Every finite float fits a double exactly, so narrowing it again in `ReadAll`
                    // gives back the same value.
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
    return fail();
}

}  // namespace platform::prefs
