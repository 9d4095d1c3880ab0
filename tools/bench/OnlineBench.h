#pragma once

#include <QStringList>

/// Times an online move on loopback: from the submit tap on one device to the first frame of the move's animation on
/// the other. Runs a server of its own and the game in two fresh processes, which play a match move by move.
void MeasureOnline(const char* program, int moves);

/// In such a process: the player with the data folder and server of `arguments`, at the commands of the measure.
int PlayOnline(const QStringList& arguments);
