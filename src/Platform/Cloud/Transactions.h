#pragma once

#include "Platform/Cloud/CloudDatabase.h"

/// A transaction of the database: its function runs on this device's copy of the node, and again on the server's
/// value each time the server answers that the node had changed.
namespace Transactions {

constexpr int kMostRuns = 25;

void Run(std::shared_ptr<CloudConnection> connection, Path path, DatabaseReference::Transaction function,
         DatabaseReference::TransactionDone done);

/// When both values are maps or lists, the children that differ, as an update takes them (null for one that went).
std::optional<Dictionary> ChangedChildren(const Dictionary& before, const Dictionary& after);

} // namespace Transactions
