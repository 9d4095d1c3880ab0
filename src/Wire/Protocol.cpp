/*
 * Turns a query into a map and back. Writing adds the bounds that are set and checks nothing;
 * reading does the checking, and throws a QueryError at the first fault it meets.
 */
#include "Wire/Protocol.h"

#include "Wire/Path.h"

#include <nlohmann/json.hpp>

namespace Protocol {
namespace {

std::optional<Dictionary> Bound(const Dictionary& query, const char* name)
{
    const auto found = query.find(name);
    if (found == query.end())
        return std::nullopt;
    // Maps and lists are refused, but null counts as a plain value, so a bound given as null is
    // set rather than absent.
    if (found->is_structured())
        throw QueryError(std::string("'") + name + "' must be a plain value");
    return *found;
}

} // namespace

Dictionary Query::ToDictionary() const
{
    Dictionary query = {{"orderBy", orderBy}};
    if (equalTo)
        query["equalTo"] = *equalTo;
    if (startAt)
        query["startAt"] = *startAt;
    if (endAt)
        query["endAt"] = *endAt;
    if (limitToFirst)
        query["limitToFirst"] = *limitToFirst;
    return query;
}

Query Query::FromDictionary(const Dictionary& query)
{
    if (!query.is_object())
        throw QueryError("a query must be a map");
    // A misspelt bound that was passed over would widen the read to children it should leave out.
    for (const auto& [key, value] : query.items())
        if (key != "orderBy" && key != "equalTo" && key != "startAt" && key != "endAt" && key != "limitToFirst")
            throw QueryError("a query has no '" + key + "'");

    Query read;
    const auto orderBy = query.find("orderBy");
    if (orderBy == query.end() || !orderBy->is_string())
        throw QueryError("a query needs 'orderBy', the name of a child");
    read.orderBy = orderBy->get<std::string>();
    if (const auto fault = Path::KeyFault(read.orderBy); !fault.empty())
        throw QueryError("'orderBy' is no key: " + fault);
    read.equalTo = Bound(query, "equalTo");
    read.startAt = Bound(query, "startAt");
    read.endAt = Bound(query, "endAt");
    if (read.equalTo && (read.startAt || read.endAt))
        throw QueryError("'equalTo' goes with neither 'startAt' nor 'endAt'");
    if (const auto limit = query.find("limitToFirst"); limit != query.end()) {
        // Compared as 64 bits before it is narrowed: 4294967297 would pass as 1 in an int of 32
        // bits. 5.0 is refused, as it is not stored as an integer.
        if (!limit->is_number_integer() || limit->get<std::int64_t>() < 1 || limit->get<std::int64_t>() > 1000)
            throw QueryError("'limitToFirst' must be a whole number from 1 to 1000");
        read.limitToFirst = limit->get<int>();
    }
    return read;
}

} // namespace Protocol
