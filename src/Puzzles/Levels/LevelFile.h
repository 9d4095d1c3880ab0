#pragma once

#include "PlayerInfo/Records/LevelOnline.h"

#include <vector>

/// A list of levels as shipped: {"items": [ level, ... ]}, each level's keys in the record's order.
namespace LevelFile {

/// The levels of a shipped file, in file order. A file that is missing or can't be read gives none, and is logged.
std::vector<LevelOnline> ReadShipped(const QString& name);
/// Throws a RecordError that names the fault.
std::vector<LevelOnline> Parse(const QByteArray& text);
QByteArray Write(const std::vector<LevelOnline>& levels);

} // namespace LevelFile
