/*
 * Checks the player's progress: identity, switches, theme, rating, XP, puzzle levels, and daily
 * and weekly challenges. Most tests make changes, restart and read them back, which checks the
 * rule and its storage together. Some write or read the settings directly, to set up a state or to
 * see the exact stored form.
 */
#include "PlayerInfo/ProfileTest.h"

namespace {

using Progress = ProfileTest;

TEST_F(Progress, IdentityAndFlagsOutliveARestartAndAnnounceThemselves)
{
    const int& renamed = Count(PlayerInfoController::OnChangeUsername);
    const int& tokens = Count(PlayerInfoController::DidSaveUserToken);
    const int& switched = Count(PlayerInfoController::SettingsDidChange);
    profile->SetUsername("Ann");
    profile->UpdateUsername("Ann");
    profile->UpdateUsername("Bo");
    profile->SaveToken("t");
    profile->SaveToken("t");
    profile->SaveSoundFXActive(true);
    profile->SaveVibrationActive(false);
    profile->SetAvatarColor(3);
    // Whatever the name suggests, IsPlayerCreated is true after this call.
    profile->RemovePlayerCreated();
    profile->RemoveFirstTime();

    Restart();
    // Of the three calls that set a name one is announced, while saving the same token twice is
    // announced both times.
    EXPECT_EQ(std::tuple(renamed, tokens, switched), std::tuple(1, 2, 2));
    EXPECT_EQ(profile->GetPlayerInfo(), (PlayerInfo{.userToken = "t", .name = "Bo", .avatarColor = 3}));
    EXPECT_TRUE(profile->IsPlayerCreated() && profile->IsFirstTimeEditor() && profile->HasSFX());
    EXPECT_FALSE(profile->IsFirstTime() || profile->HasVibration());
}

TEST_F(Progress, TheThemeButtonStepsThroughAllTenAndStartsOver)
{
    const int& changes = Count(PlayerInfoController::DidChangeTheme);
    profile->ChangeTheme(2);
    // Steps to the next theme rather than a random one, here from 2 to 3. Eight more presses go
    // through 9 and 0 to end at 1, and with the first two changes make ten events.
    profile->RandomTheme();
    Restart();
    EXPECT_EQ(profile->GetTheme().squarePlayerMoveColor, QColor(190, 176, 151, 130));
    EXPECT_EQ(profile->GetTheme().squareEnemyMoveColor, QColor(119, 134, 165, 100));

    for (int press = 0; press < 8; ++press)
        profile->RandomTheme();
    EXPECT_EQ(settings->GetInt("theme"), 1);
    EXPECT_EQ(changes, 10);
}

TEST_F(Progress, ARatingHoldsUntilTheGameIsNewerThanTheVersionRated)
{
    // Versions are compared part by part, and one with fewer parts is the older, so `1.0` no
    // longer holds where `1.0.0` does. `9.x` isn't a version and doesn't hold, high as its first
    // part is.
    const std::pair<const char*, bool> cases[] = {
        {"1.0.0", true}, {"1.10", true}, {"1.0", false}, {"0.9.9", false}, {"9.x", false}};
    for (const auto& [rated, holds] : cases) {
        profile->UserRatedGame();
        settings->SetString("ratedVersion", rated);
        settings->SetInt("rateCount", 3);
        Restart();
        EXPECT_FALSE(profile->ShouldShowRateMe());

        // Drops a rating that no longer holds together with its count, so the increase gives 1;
        // otherwise 3 becomes 4. The call after the increase shows that the new count isn't
        // dropped again.
        profile->ManageRateDone();
        profile->IncreaseRateCount();
        profile->ManageRateDone();
        EXPECT_EQ(profile->IsRateDone(), holds) << rated;
        EXPECT_EQ(settings->GetInt("rateCount"), holds ? 4 : 1) << rated;
        EXPECT_EQ(profile->ShouldShowRateMe(), holds) << rated;
    }
}

TEST_F(Progress, PointsGiveALevelForAnyTotal)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        // Level 0 takes 75 points and each further level 15 more. 75, 90, 105, 120 and 135 make
        // 525, so the last step, from 164 to 525, lands exactly on the start of level 5, which
        // ends at 675. A negative total stays in level 0.
        int added, level, inside, end;
    } steps[] = {{-5, 0, -5, 75}, {79, 0, 74, 75}, {1, 1, 0, 165}, {89, 1, 89, 165}, {361, 5, 0, 675}};
    for (const auto& step : steps) {
        profile->AddLevelXP(step.added);
        const int level = profile->GetLevel();
        EXPECT_EQ(std::tuple(level, profile->GetCurrentPlayerXP(level), profile->TotalLevelXP()),
                  std::tuple(step.level, step.inside, step.end));
    }

    // With 525 points already there the sum would overflow, so it has to stop at the largest int.
    profile->AddLevelXP(kMost);
    Restart();
    EXPECT_EQ(profile->GetTotalPlayerXP(), kMost);
    // Level 16,916 begins at 2,147,274,750 points and the next would begin at 2,147,528,565, more
    // than an int holds.
    EXPECT_EQ(profile->GetLevel(), 16'916);
    EXPECT_LT(profile->GetCurrentPlayerXP(16'916), PlayerInfoController::LevelXP(16'916));
    EXPECT_EQ(PlayerInfoController::TotalLevelXP(kMost), kMost);
}

TEST_F(Progress, PuzzleLevelsKeepTheFurthestLevelAndTheLowestCounts)
{
    profile->SetLevelId(5);
    profile->SetLevelId(3);
    // A count of 0 means none. Level 2 keeps 12 against 15 and 0, and level 4 goes from 9 to 8.
    // Skipped levels are filled with 0, and the 0 for level 7 doesn't lengthen the list.
    for (const auto& [level, moves] : {std::pair{4, 9}, {2, 12}, {2, 15}, {2, 0}, {4, 8}, {7, 0}})
        profile->SetLevelMoves(level, moves);
    for (const int moves : {6, 8})
        profile->SetLevelOnlineBestMoves(moves);
    for (const int level : {4, 1, 3})
        profile->SaveLevelFavorite(level);
    profile->RemoveLevelFavorite(1);

    Restart();
    EXPECT_EQ(profile->GetLevelId(), 5);
    EXPECT_EQ(settings->GetString("levelMoves"), R"({"Items":[0,0,12,0,8]})");
    // Indexes past the end and below zero both read as 0.
    EXPECT_EQ(profile->GetLevelMoves(5) + profile->GetLevelMoves(-1), 0);
    EXPECT_EQ(settings->GetInt("levelOnlineBestMoves"), 6);
    EXPECT_THAT(profile->GetLevelsFavorites(), testing::ElementsAre(4, 3));
}

TEST_F(Progress, ASkippedBasicLevelStaysEmptyAndShiftsNothing)
{
    // Levels 0 and 1 are left out, so their places must be held empty for level 2 to keep its
    // index after a restart.
    profile->SetLevelBestMoves(2, 5);
    profile->SaveLevelMatch(2, Match("two"), "position");
    Restart();
    EXPECT_EQ(profile->GetCurrentLevel(), 3);
    EXPECT_EQ(profile->GetLevelBestMoves(2), 5);
    EXPECT_EQ(profile->GetLevelMatch(2)->matchId, "two");
    EXPECT_EQ(profile->GetLevelFEN(2), "position");
    EXPECT_FALSE(profile->HasLevelMatch(0) || profile->GetLevelFEN(0) || profile->GetLevelBestMoves(0));

    profile->SetLevelBestMoves(0, 9);
    // A reset replaces the match and drops the position that belonged to the old one.
    profile->ResetLevelMatch(2, Match("fresh"));
    Restart();
    EXPECT_EQ(profile->GetLevelBestMoves(0), 9);
    EXPECT_EQ(profile->GetLevelMatch(2)->matchId, "fresh");
    EXPECT_FALSE(profile->GetLevelFEN(2));

    // With three levels, 2 is the last index.
    profile->basicLevelCount = 3;
    EXPECT_TRUE(profile->HasNextLevel(1));
    EXPECT_FALSE(profile->HasNextLevel(2));
}

TEST_F(Progress, OnlyANewDayOrWeekGrantsAttemptsAndResultsStayByKey)
{
    for (const auto& [period, granted] :
         {std::pair{&PlayerInfoController::Daily, 2}, {&PlayerInfoController::Weekly, 15}}) {
        // Asks the profile anew at each call, because a restart replaces the profile and a
        // challenge kept from before would belong to the old one.
        const auto challenge = [&, period = period] { return std::invoke(period, *profile); };
        challenge().ResetMatch("first");
        EXPECT_FALSE(challenge().HasBestMoves("first"));
        challenge().SaveMatch(Match("game"), "position");
        // The lowest count stays, 7, and 0 doesn't count as a result.
        for (const int moves : {0, 9, 7, 8})
            challenge().SetBestMoves("first", moves, true);
        // Takes one attempt more than was granted, so the number must stop at 0 and not go
        // negative.
        for (int attempt = 0; attempt <= granted; ++attempt)
            challenge().RemoveAttempts();

        Restart();
        // The key is the one already stored, so setting it again after a restart grants nothing.
        challenge().SetKey("first");
        EXPECT_EQ(challenge().GetAttempts(), 0);

        // A new key brings new attempts and clears the match, but the saved position and the
        // results under the old key remain.
        challenge().ResetMatch("second");
        Restart();
        EXPECT_EQ(challenge().GetAttempts(), granted);
        EXPECT_FALSE(challenge().GetMatch());
        EXPECT_EQ(challenge().GetFENMatch(), "position");
        EXPECT_EQ(challenge().GetBestMoves("first"), ChallengeScoreData(7, true));
    }
}

} // namespace
