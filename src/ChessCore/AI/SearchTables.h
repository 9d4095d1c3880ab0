#pragma once

/// Everything that the computer remembers. One set serves both brains, since only one thinks at a time.
namespace SearchTables {

/// Allocates the tables, empty.
void Initialise();

/// Forgets everything, for a new game.
void Clear();

/// Keeps what earlier thoughts of this game found, where that is safe.
void PrepareForThought();

} // namespace SearchTables
