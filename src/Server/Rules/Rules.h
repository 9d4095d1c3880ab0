#pragma once

#include "Wire/Dictionary.h"
#include "Wire/Path.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// A yes, or a no with its reason, which the refused player is told.
struct Verdict {
    bool allowed = false;
    std::string reason;

    static Verdict Yes() { return {true, {}}; }
    static Verdict No(std::string reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return allowed; }
};

/// Reads the data as it stands now, with what the write being judged has changed so far; some rules look at other
/// records than the one written.
struct Lookup {
    /// A record, null when there is none.
    std::function<Dictionary(const Path& record)> record;
    /// The records right below `collection`, as a map by key: all of them when `child` is empty, else those whose
    /// indexed `child` is `value`. Of those, at least `most` when there are as many.
    std::function<Dictionary(const Path& collection, std::string_view child, const Dictionary& value, std::size_t most)>
        children;

    Dictionary operator()(const Path& path) const;
};

struct RecordKind;

/// What a path is to the access rules.
struct Place {
    enum class Kind {
        Unknown,      ///< nothing that the rules list: refused
        Collection,   ///< above the records, such as "players"
        Record,       ///< a record, such as "players/k2V9"
        InsideRecord, ///< below a record, such as "players/k2V9/name"
    };

    Kind kind = Kind::Unknown;
    Path record;                      ///< the record, for Record and InsideRecord
    const RecordKind* what = nullptr; ///< the rules of that record, or of the records of a collection
};

/// The access rules of the database: one table, which lists every record that the server keeps, who may read and
/// write it, the shape that its value must have, and which of its children queries order by. Everything needs a
/// signed-in account, and whatever the table does not list is refused.
namespace Rules {

Place Locate(const Path& path);

/// Whether `uid` may read the record, which holds `value` (null when there is none).
Verdict CanRead(const std::string& uid, const Place& record, const Dictionary& value);
/// Whether `uid` may read all the records of a collection at once, as a listener does, or query them.
Verdict CanReadCollection(const std::string& uid, const Path& collection, bool byQuery = false);
/// Whether `uid` may change the record from `before` to `after` (null when there is none), and whether `after` has the
/// record's shape and size. Neither value holds a placeholder of the server's clock any more.
Verdict CanWrite(const std::string& uid, const Place& record, const Dictionary& before, const Dictionary& after,
                 const Lookup& lookup);
/// True for records whose writes are accepted and change nothing.
bool IsDiscarded(const Place& record);
/// The records that the server removes in the same write as this change of `record`, so that none is left behind
/// that points at what is gone: a public match's queue entry, once the match can't be joined.
std::vector<Path> GoneWith(const Place& record, const Dictionary& before, const Dictionary& after);
/// Puts the server's clock, `now`, into the children of a new record that the server times itself, and keeps their
/// first time when the record is written again: what the writer sent there counts for nothing.
void Stamp(const Place& record, const Dictionary& before, Dictionary& after, std::int64_t now);

/// The children of the record's value that queries order by, with their values.
std::vector<std::pair<std::string, Dictionary>> IndexOf(const Place& record, const Dictionary& value);
/// Every kind of record's children that IndexOf gives, as one text: the index rows written under another text are
/// out of date.
std::string IndexSet();
/// Whether queries on the collection may order by `child`.
bool IsIndexed(const Path& collection, std::string_view child);
/// The most children that one query answers, whatever limit it asks for.
constexpr int kMostQueried = 100;

} // namespace Rules
