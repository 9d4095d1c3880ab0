#pragma once

#include <functional>

class PlayerInfoController;
class QString;
class Stage;

/// Makes the data folder a player's who has been through the course and chosen a name, and whatever `more` makes of
/// that profile.
void PreparePlayer(const QString& dataFolder, const std::function<void(PlayerInfoController&)>& more = {});

/// Times the launch of the game for a player who is past the first run: from starting the program to the first frame
/// of the home screen with its three boards filled. Runs the game in fresh processes, and prints what they saw.
void MeasureHome(const char* program, int width, int height);

/// In such a process: waits for that frame, then says "ready" with the peak memory so far, and quits.
int ReportHome(Stage& window);
