#pragma once

#include "Match/Gameplay/GameManager.h"
#include "Match/Panels/SlidingPanel.h"
#include "Shell/Utils/ThemedButtons.h"

/// What the history and the analysis panels share: a button that starts the mode and, while it is on, a step back,
/// a step forward and a button that ends it. Both work on the game in play itself, through the screen's manager.
class BrowsingPanel : public SlidingPanel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Setup(const QColor& color, const QColor& bkgColor);
    void PlayShowAnim() { PlayShow(); }
    void PlayHideAnim() { PlayHide(); }
    /// Whether the mode can be started now.
    void ManageStartButton(bool canStart);

protected:
    BrowsingPanel(QQuickItem* parent, QString name, QString mode)
        : SlidingPanel(parent, std::move(name)), mode_(std::move(mode))
    {}

    /// The controls of the mode come in, or go.
    void ShowMode() { PlayState("Show" + mode_); }
    void HideMode() { PlayState("Hide" + mode_); }
    /// A step that can't be taken is faded and takes no taps.
    void ManageButtons(bool canUndo, bool canRedo);

    SCENE_REF(GameManager, gameManager);

private:
    SCENE_REF(Button, undoButton);
    SCENE_REF(Button, redoButton);
    SCENE_REF(Button, startButton);
    SCENE_REF(ButtonText, stopBtnText);
    QString mode_;
};

/// Steps back and forth through the moves already played, and returns to the game's position at the end.
class HistoryPanel : public BrowsingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> UserStartHistory;
    Event<> UserStopHistory;
    Event<> UserUndoHistory;
    Event<> UserRedoHistory;

    explicit HistoryPanel(QQuickItem* parent = nullptr) : BrowsingPanel(parent, "HistoryPanel", "History") {}

    bool isHistory = false;

    Q_INVOKABLE void SelectHistory();
    Q_INVOKABLE void SelectBack();
    void CancelHistory();
    Q_INVOKABLE void UndoHistoryMove();
    Q_INVOKABLE void RedoHistoryMove();
    void ManageHistoryButtonsState();

private:
    void OnEnable() override;
    void StartHistory();
    void StopHistory();
};

/// Lets the player try moves of both sides from the game's position, and take them back; the game's own moves stay.
class AnalyzePanel : public BrowsingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    Event<> UserStartAnalyzing;
    Event<> UserStopAnalyzing;

    explicit AnalyzePanel(QQuickItem* parent = nullptr) : BrowsingPanel(parent, "AnalyzePanel", "Analyze") {}

    bool isAnalyzing = false;
    /// The analysis moves played, and those taken back.
    std::vector<Move> moveHistory;
    std::vector<Move> moveRedoList;

    Q_INVOKABLE void SelectAnalyze();
    Q_INVOKABLE void SelectAnalyzing();
    void CancelAnalyzing();
    Q_INVOKABLE void UndoAnalyzeMove();
    Q_INVOKABLE void RedoAnalyzeMove();
    void AddMove(const Move& move);
    void ManageAnalyzeButtonsState() { ManageButtons(!moveHistory.empty(), !moveRedoList.empty()); }

private:
    void OnEnable() override;
    void StartAnalyzing();
    void StopAnalyzing();
};
