#pragma once

#include "Server/Rules/Pattern.h"
#include "Server/Rules/Rules.h"
#include "Server/Rules/Shape.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The record that the rules judge, and who asks.
struct Access {
    const std::string& uid;
    const Bindings& keys; ///< the keys that the record's pattern names
    std::string where;    ///< the record's path, for the reasons

    Verdict Refuse(std::string_view what) const { return Verdict::No(where + ": " + std::string(what)); }
    /// Yes for `owner` alone.
    Verdict OwnedBy(std::string_view owner) const
    {
        return uid == owner ? Verdict::Yes() : Verdict::No(where + " belongs to another player");
    }
};

/// A record's whole value before and after a write; null is no record.
struct Change {
    const Dictionary& before;
    const Dictionary& after;
    const Lookup& lookup;
};

using ReadRule = Verdict (*)(const Access&, const Dictionary& value);
using WriteRule = Verdict (*)(const Access&, const Change&);
/// The records that go with a record's change from `before` to `after`.
using FollowRule = std::vector<Path> (*)(const Bindings& keys, const Dictionary& before, const Dictionary& after);

/// Who may read all the records of the collection right above a record at once.
enum class WholeRead {
    Nobody,
    Anyone,
    Owner,   ///< the player whose id is the collection's last key
    Queried, ///< anyone, but only by queries, whose answers are limited: the collection grows with the players
};

/// One row of the rules: a kind of record, where it lies, what it holds and who may read and write it.
struct RecordKind {
    std::string_view pattern;
    std::span<const Field> shape; ///< empty for a record that is never written
    ReadRule read;
    WholeRead collection;
    WriteRule write;
    std::string_view index; ///< the child that queries of its collection order by; empty for none
    bool discarded = false;
    /// Children, as paths such as "whiteInfo/userAuthId", that the rules and the server look records up by.
    std::span<const std::string_view> lookedUpBy = {};
    FollowRule follow = nullptr;   ///< none when nothing goes with its changes
    std::string_view stamped = {}; ///< a child that the server's clock sets when the record is created; empty for none
};

namespace Rules {

/// Every record that the server keeps.
std::span<const RecordKind> Table();

} // namespace Rules
