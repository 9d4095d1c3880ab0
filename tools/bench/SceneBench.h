#pragma once

/// Loads screens over the home screen and closes them again, `changes` times in turn, and prints the memory in use at
/// the start, halfway and at the end: it should stay flat.
void MeasureSceneChanges(int changes);
