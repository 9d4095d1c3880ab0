#pragma once

#include "Platform/Scene/Component.h"
#include "PlayerInfo/ChallengeProgress.h"
#include "PlayerInfo/Gameplay/GameMatch.h"
#include "PlayerInfo/Records/LevelOnline.h"
#include "PlayerInfo/Records/PlayerInfo.h"
#include "Shell/Base/AlertCanvas.h"
#include "Shell/Base/OnlineServices.h"
#include "Shell/Base/SceneType.h"

#include <QDateTime>
#include <QImage>
#include <QQmlComponent>

/// The app's own controller, in the root scene. It starts the game: the remote limits, the first scene once the
/// language and the profile are ready, and the online services. It is also the blackboard on which one screen leaves
/// what the next one needs, and offers every screen alerts, sharing, links, the rate prompt and the rewarded video.
class GameController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class NextType { SameLevel, NextLevel, SameChallenge };

    static inline QPointer<GameController> Controller;
    static constexpr const char* GameName = "Krevelon";
    static constexpr int MinMovesToRate = 4;

    explicit GameController(QQuickItem* parent = nullptr);

    /// The online side, for the whole run; none leaves the game offline.
    static void SetOnlineServices(OnlineServices* services) { online_ = services; }
    /// A scene to open over the menu once the game has started, as the command line asks.
    static void SetSceneOnTop(std::optional<SceneType> scene) { sceneOnTop_ = scene; }

    /// Internet reachable, as of this frame; false before the first.
    static bool IsConnected() { return Controller && Controller->isConnected; }
    /// Whether the device has its account id.
    static bool IsAuthenticated();

    // Remote limits, read once a run.
    int onlineMatchesLimit = 30;
    int onlineHoursLimit = 24;
    bool shouldCheckOnlineHoursLimit = true;
    int LevelLockMulti = 3;

    // The blackboard. A screen writes just before it changes scenes; the next reads when it starts.
    GameMatchPtr currentGameMatch;
    MatchType currentGameMatchType = MatchType::Classic;
    std::optional<PlayerInfo> friendInfo;
    bool onlineMenuActive = true;
    int CurrentPage = 2;
    ChallengeTimeType challengeType = ChallengeTimeType::Daily;
    QString challengeKey;
    QDateTime challengeDate;
    /// The challenge chosen on home already had a kept result.
    bool isChallengeCompleted = false;
    QString currentFENString;
    std::optional<LevelOnline> levelOnline;
    NextType nextLevelType = NextType::SameLevel;
    QString currentEditorLevelFENString;
    /// Play started from the board editor.
    bool isEditing = false;
    QStringList levelFENs;
    int movesToRate = 0;

    void SetupRemoteSettings();
    /// Fills levelFENs with the course's 42 positions, in order.
    void LoadBasicLevels();
    void ManageOnlineMatches();
    /// The listeners of the player's matches, friends and friend requests.
    void StartOnlineListeners();
    void InitPushNotifications();

    // Alerts in the player's theme, each a new one over those before. Texts come looked up; outside text goes into
    // them through Format. Either button hides the alert first and then runs its action.
    using AlertType = AlertCanvas::Type;
    using Action = Popup::Action;
    void ShowAlert(AlertType type, const QString& message, const QString& confirmText, const QString& dismissText,
                   const Action& onConfirm);
    void ShowAlert(AlertType type, const QString& message, const QString& confirmText, const QString& dismissText,
                   const Action& onConfirm, const Action& onDismiss);
    void ShowAlert(AlertType type, const QString& message, const QString& dismissText);
    void ShowAlert(AlertType type, const QString& title, const QString& message, const QString& dismissText);
    /// One button, which runs the action.
    void ShowAlert(AlertType type, const QString& message, const QString& dismissText, const Action& onConfirm);
    void ShowNoInternetAlert();
    void ShowDefaultErrorAlert();
    /// Comes back until the player accepts.
    void ShowPrivacyPolicy();

    // The rate prompt shows at most once a run, and only when the profile says it is due.
    bool shouldShowRate = true;
    void ShowRateMe();
    void ShowCustomRate();
    void ShowRateMyApp();
    void ShowRateMyAppLevel();
    void ShowRateMyAppLevelBasic();

    // Sharing: the message, a blank and the game's link.
    void ShareBasicLevel(int levelNum, int moves);
    void ShareLevel(const QString& username, int moves);
    void ShareChallenge(ChallengeTimeType challengeType, int moves);
    /// With a square picture of the middle of the next frame.
    void ShareWithImage(const QString& message);
    void Share(const QString& message);
    void TakeScreenshot(std::function<void(QImage)> callback);
    QString GameURL() const;

    /// Opens the support page in the device's language, which may differ from the app's.
    void SelectMail();

    // What the play screens tell the level lists.
    Event<> UserDidMoveToNextLevel;
    Event<> UserDidRetryLevel;
    Event<> UserDidRetryEditorLevel;
    void NextLevel() { UserDidMoveToNextLevel.Raise(); }
    void RetryLevel() { UserDidRetryLevel.Raise(); }
    void RetryEditorLevel() { UserDidRetryEditorLevel.Raise(); }

    /// The answer to ShowRewardedAd, once for each: whether the player earned the reward.
    Event<bool> DidCompleteVideoUndos;
    void ShowRewardedAd();

private:
    void OnFirstStart() override;
    void OnStart() override;
    void OnFrame() override;

    Routine ShowFirstScene();
    Routine StartManageOnlineMatches();
    Routine Screenshot(std::function<void(QImage)> callback);
    void AfterFirstCheck();
    void AfterSecondCheck(bool wasPlayerCreated);
    /// The platform's sheets, in the theme's colours.
    static void PaintSheets();

    AlertCanvas* NewAlert();
    void Handle_RewardVideoFail();
    void Handle_RewardVideoFinish(bool hasReward);
    void DetachRewardHandlers();

    SCENE_REF(QQmlComponent, alertTemplate);
    SCENE_REF(QQmlComponent, rateTemplate);
    /// Where alerts and the rate prompt go: over every scene.
    SCENE_REF(QQuickItem, alertLayer);

    static inline OnlineServices* online_ = nullptr;
    static inline std::optional<SceneType> sceneOnTop_;
    bool isConnected = false;
    Subscription backKey_;
    Subscription themeChange_;
    Subscription rewardFail_;
    Subscription rewardFinish_;
    bool isAwaitingVideo_ = false;
};
