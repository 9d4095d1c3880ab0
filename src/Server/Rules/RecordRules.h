#pragma once

#include "Server/Rules/RecordKind.h"

/// The read and write rules that the table's rows name. A write rule sees a value that has its record's shape already,
/// and only real changes.

Verdict ReadAnyone(const Access&, const Dictionary& value);
Verdict ReadNobody(const Access& at, const Dictionary& value);
Verdict ReadFriendRequest(const Access& at, const Dictionary& value);
Verdict ReadPrivateMatch(const Access& at, const Dictionary& value);

Verdict WritePlayer(const Access& at, const Change& change);
Verdict WriteReport(const Access& at, const Change& change);
Verdict WriteScore(const Access& at, const Change& change);
Verdict WriteLevel(const Access& at, const Change& change);
Verdict WriteFriendRequest(const Access& at, const Change& change);
Verdict WritePublicMatch(const Access& at, const Change& change);
Verdict WritePrivateMatch(const Access& at, const Change& change);
Verdict WriteQueueEntry(const Access& at, const Change& change);
Verdict WriteDiscarded(const Access& at, const Change& change);

std::vector<Path> DequeuedWith(const Bindings& keys, const Dictionary& before, const Dictionary& after);

/// A name as the player directory keys it.
std::string NameKey(std::string_view name);
