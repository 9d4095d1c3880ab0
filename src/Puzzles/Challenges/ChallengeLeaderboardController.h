#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/ChallengeProgress.h"
#include "PlayerInfo/Theme.h"
#include "Puzzles/Challenges/ChallengeLeaderboard.h"
#include "Puzzles/Challenges/LeaderScoreCell.h"
#include "Shell/Utils/ScrollRectEx.h"
#include "Shell/Utils/SimplyButton.h"
#include "Shell/Utils/ThemedButtons.h"

#include <QDateTime>
#include <QQmlComponent>

/// The leaderboard of the challenge on the blackboard: the best hundred of its period, with the player's own row
/// pinned below, for the period of today and the two before it.
class ChallengeLeaderboardController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using TimeType = ChallengeTimeType;
    using Component::Component;

    static constexpr int NumScores = 100;
    /// How many periods back the player may step.
    static constexpr int kOldestPeriod = -2;

    Q_INVOKABLE void SelectPrev();
    Q_INVOKABLE void SelectNext();
    Q_INVOKABLE void SelectBack();

    void Show() { animator->Play("LeaderChallengeCanvas_Show"); }
    void Hide() { animator->Play("LeaderChallengeCanvas_Hide"); }
    void LoadLeaderboardScores(QDate dt, TimeType type);
    void FillScoreMoves(std::vector<ChallengeScoreBoard> scores, TimeType type, const QString& dateKey,
                        const std::optional<ChallengeScoreData>& playerScore);
    void AddNewCell(const RankedScore& score, int position);
    void DestroyAllCells();
    /// The player's kept result for the period of that date.
    static std::optional<ChallengeScoreData> GetPlayerScore(QDate date, TimeType type);
    void ManagePrevNextButtons();

private:
    void OnStart() override;
    void SetupColors();
    QDate ShownDate() const;
    void ShowAnswer(int load, const ChallengeLeaderboard::Scores& scores, TimeType type, const QString& dateKey,
                    const std::optional<ChallengeScoreData>& playerScore);

    SCENE_REF(QQmlComponent, scoreCellPrefab);
    SCENE_REF(ScrollRectEx, contentScroll);
    /// The column within the list that holds the rows.
    SCENE_REF(QQuickItem, scoreCells);
    SCENE_REF(SimplyButton, backButton);
    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, titleSeparator);
    SCENE_REF(Picture, bkgScrollImage);
    SCENE_REF(Picture, background);
    SCENE_REF(Label, dateLabel);
    SCENE_REF(Label, loadingLabel);
    SCENE_REF(Animator, animator);
    SCENE_REF(ButtonText, prevButton);
    SCENE_REF(ButtonText, nextButton);
    SCENE_REF(PlayerScoreCell, playerScoreCell);

    QDateTime currentDate;
    /// The period shown, from today's: 0 down to kOldestPeriod.
    int count = 0;
    TimeType challengeType = TimeType::Daily;
    Theme _theme;
    /// Tells the answer of the latest load from any that it overtook.
    int loads_ = 0;
    QList<QPointer<LeaderScoreCell>> cells_;
};
