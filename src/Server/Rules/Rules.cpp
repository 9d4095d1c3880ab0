/*
 * Decides what a signed-in player may do with a path, by finding the path's row in the table and
 * applying it. Locate turns a path into a Place, and the checks on single records take that Place,
 * bind the keys its pattern names and call the row's read or write rule. Reads of whole
 * collections start from the path instead and need a collection that lies directly above records
 * of one kind. The remaining functions derive what accompanies a write: the server's time, records
 * to remove and index entries. Stamp belongs before CanWrite, which judges the value as it will be
 * stored. The only state shared here is the constant table.
 */
#include "Server/Rules/Rules.h"

#include "Server/Rules/RecordKind.h"
#include "Server/Rules/Values.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr std::size_t kMaxRecordBytes = std::size_t{8} * 1024;

std::string Named(const Path& path)
{
    return path.IsRoot() ? "the root" : path.ToString();
}

Verdict NotSignedIn(const std::string& where)
{
    return Verdict::No(where + " needs a signed-in player");
}

// A place inside a record counts too, since it is judged by the rules of the record around it.
bool IsRecord(const Place& place)
{
    return (place.kind == Place::Kind::Record || place.kind == Place::Kind::InsideRecord) && place.what;
}

Verdict NotSignedIn(const Place& place)
{
    return NotSignedIn(IsRecord(place) ? place.record.ToString() : std::string("the database"));
}

// place.record has exactly the pattern's depth, so every name in the pattern gets its key.
std::optional<Bindings> KeysOf(const Place& place)
{
    return IsRecord(place) ? Pattern::Match(place.what->pattern, place.record) : std::nullopt;
}

// By default dump throws on text that is not valid UTF-8; the replace handler lets such a value be
// measured instead.
std::size_t CompactSize(const Dictionary& value)
{
    return value.dump(-1, ' ', false, Dictionary::error_handler_t::replace).size();
}

// The size limit covers the record as a whole, because many fields could each keep within their
// own limits and still add up to too much. Exactly 8192 bytes still passes.
std::string ShapeFaultOf(const RecordKind& kind, const Dictionary& value)
{
    if (CompactSize(value) > kMaxRecordBytes)
        return "a record is at most " + std::to_string(kMaxRecordBytes / 1024) + " KiB";
    return ShapeFault(value, kind.shape);
}

// The kind of the records right below a collection, if they are all of one kind.
const RecordKind* KindBelow(const Path& collection)
{
    const auto place = Rules::Locate(collection);
    // "players" has depth 1 and its pattern depth 2, so it qualifies. "leaderboards/daily" has
    // depth 2 under a pattern of depth 4, so dates lie below it, not records, and the result is
    // null.
    const bool justAbove = place.kind == Place::Kind::Collection && place.what &&
                           collection.Depth() + 1 == Pattern::Depth(place.what->pattern);
    return justAbove ? place.what : nullptr;
}

} // namespace

Dictionary Lookup::operator()(const Path& path) const
{
    return record(path);
}

namespace Rules {

// Match compares only the keys that path and pattern both have, so a path shorter than the pattern
// fits as a collection and a longer one as the inside of a record. "players/k2V9/name" gives
// InsideRecord with the record "players/k2V9". The root fits every row and ends as a Collection
// without a kind; a path that fits no row stays Unknown.
Place Locate(const Path& path)
{
    Place place;
    for (const auto& kind : Table()) {
        if (!Pattern::Match(kind.pattern, path))
            continue;
        const auto depth = Pattern::Depth(kind.pattern);
        if (path.Depth() >= depth)
            return {path.Depth() == depth ? Place::Kind::Record : Place::Kind::InsideRecord, path.Prefix(depth), &kind};
        // Above the records of several kinds, such as "multiplayer", no one kind's rules apply.
        place.what = place.kind == Place::Kind::Unknown ? &kind : nullptr;
        // Set after `what`, whose line tells the first fitting row from later ones by the kind
        // still being Unknown.
        place.kind = Place::Kind::Collection;
    }
    return place;
}

Verdict CanRead(const std::string& uid, const Place& record, const Dictionary& value)
{
    if (uid.empty())
        return NotSignedIn(record);
    const auto keys = KeysOf(record);
    if (!keys)
        return Verdict::No("only records are read one by one");
    // Access holds references to uid and the bound keys, so it must not outlive this call.
    return record.what->read({uid, *keys, record.record.ToString()}, value);
}

Verdict CanReadCollection(const std::string& uid, const Path& collection, bool byQuery)
{
    if (uid.empty())
        return NotSignedIn(Named(collection));
    const auto* kind = KindBelow(collection);
    // A path that is no single-kind collection is treated like one that nobody may read whole.
    const auto rule = kind ? kind->collection : WholeRead::Nobody;
    switch (rule) {
    case WholeRead::Anyone:
        return Verdict::Yes();
    case WholeRead::Queried:
        if (byQuery)
            return Verdict::Yes();
        return Verdict::No(Named(collection) + " is too large to read whole: query it, " +
                           std::to_string(kMostQueried) + " at a time");
    case WholeRead::Owner:
        if (collection.Key() == uid)
            return Verdict::Yes();
        return Verdict::No(Named(collection) + " belongs to another player");
    case WholeRead::Nobody:
        break;
    }
    return Verdict::No(Named(collection) + " can't be read whole");
}

// The order matters: the row is known only once the place is seen to be a record, and the write
// rules rely on the shape having been checked. They must still handle a null `after`, since a
// removal has no shape to check.
Verdict CanWrite(const std::string& uid, const Place& record, const Dictionary& before, const Dictionary& after,
                 const Lookup& lookup)
{
    if (uid.empty())
        return NotSignedIn(record);
    const auto keys = KeysOf(record);
    if (!keys)
        return Verdict::No("only the records that the database keeps are written");
    const Access at{uid, *keys, record.record.ToString()};
    // A write of a whole collection, such as the list of levels, leaves most of its records as they were.
    if (SameValue(before, after))
        return Verdict::Yes();
    if (!after.is_null() && !record.what->shape.empty())
        if (const auto fault = ShapeFaultOf(*record.what, after); !fault.empty())
            return at.Refuse(fault);
    return record.what->write(at, {before, after, lookup});
}

bool IsDiscarded(const Place& record)
{
    return IsRecord(record) && record.what->discarded;
}

// Only a change of a whole record has followers; a place inside one gives an empty list, as does a
// row without a follow rule.
std::vector<Path> GoneWith(const Place& record, const Dictionary& before, const Dictionary& after)
{
    const auto keys = record.kind == Place::Kind::Record ? KeysOf(record) : std::nullopt;
    if (!keys || !record.what->follow)
        return {};
    return record.what->follow(*keys, before, after);
}

// A removal is left alone, as null is not an object. An entry created at 1000 and rewritten at
// 5000 keeps 1000, whatever time the writer put in; without a whole number in `before`, it gets
// `now`.
void Stamp(const Place& record, const Dictionary& before, Dictionary& after, std::int64_t now)
{
    if (record.kind != Place::Kind::Record || !record.what || record.what->stamped.empty() || !after.is_object())
        return;
    const std::string child(record.what->stamped);
    const auto& first = At(before, {child});
    after[child] = WholeNumber(first) ? first : Dictionary(now);
}

std::vector<std::pair<std::string, Dictionary>> IndexOf(const Place& record, const Dictionary& value)
{
    if (record.kind != Place::Kind::Record || !record.what)
        return {};
    std::vector<std::pair<std::string, Dictionary>> index;
    const auto add = [&](std::string_view name) {
        const Dictionary* child = &value;
        for (std::size_t from = 0; child && from <= name.size();) {
            // Clamping to the size handles the last key, where find gives npos: npos + 1 would
            // wrap to 0 and start over. For "whiteInfo/userAuthId" the slash is at 9, then the end
            // at 20, and `from` becomes 21, which ends the loop.
            const auto slash = std::min(name.find('/', from), name.size());
            const auto key = std::string(name.substr(from, slash - from));
            child = child->is_object() && child->contains(key) ? &child->at(key) : nullptr;
            from = slash + 1;
        }
        // A child that is missing, or is a map or list, is entered as null, so each listed name
        // always has its pair.
        index.emplace_back(std::string(name), child && child->is_primitive() ? *child : Dictionary());
    };
    if (!record.what->index.empty())
        add(record.what->index);
    for (const auto name : record.what->lookedUpBy)
        add(name);
    return index;
}

// A row without an order child starts its list with a comma, as in ",whiteInfo/userAuthId", so
// moving a child between index and lookedUpBy changes the text as well.
std::string IndexSet()
{
    std::string set;
    for (const RecordKind& kind : Table()) {
        std::string children(kind.index);
        for (const auto name : kind.lookedUpBy)
            children.append(",").append(name);
        if (!children.empty())
            set.append(kind.pattern).append(" ").append(children).append("\n");
    }
    return set;
}

// Children in lookedUpBy don't count here. The empty name is ruled out first, as it would equal
// the index of a row that has none.
bool IsIndexed(const Path& collection, std::string_view child)
{
    const auto* kind = KindBelow(collection);
    return kind && !child.empty() && kind->index == child;
}

} // namespace Rules
