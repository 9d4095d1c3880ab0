/*
 * Declares a QML component that joins a scene's panels to invokable slots. Select and its
 * companions act on the panels, whose events come back through the handlers set in OnEnable.
 * Report gathers these in a list that each Select empties. Panels declared optional may be absent
 * from a scene, so that small scenes can use the same class.
 */
#pragma once

#include "Match/Menu/LevelMenuPanel.h"
#include "Match/Menu/MenuPanel.h"
#include "Match/Menu/ResultPanel.h"
#include "Match/Panels/ComputerTopPanel.h"
#include "Match/Panels/InfoGamePanel.h"
#include "Match/Panels/LevelBottomPanel.h"
#include "Match/Panels/MessagePanel.h"
#include "Match/Panels/MessageSelectionPanel.h"
#include "Match/Panels/OfferDrawPanel.h"
#include "Match/Panels/SubmitPanel.h"

/// Uses the in-game panels as the game screens do, in the player's theme, and reports what they raise. Each sample
/// puts the row of samples away; the header's back button brings it back.
class PanelSampler : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The board's squares.
    Q_PROPERTY(QColor lightColor MEMBER lightColor_ NOTIFY colorsChanged)
    Q_PROPERTY(QColor darkColor MEMBER darkColor_ NOTIFY colorsChanged)

public:
    Q_INVOKABLE void Select(const QString& sample);
    Q_INVOKABLE void SelectBack();
    Q_INVOKABLE void SelectMenu() { Select("menuOnline"); }
    Q_INVOKABLE void SelectSubmit();
    Q_INVOKABLE void SelectUndo();
    Q_INVOKABLE void SelectMessage();

Q_SIGNALS:
    // One signal serves both square colours, which change together in OnStart.
    void colorsChanged();

private:
    void OnEnable() override;
    void OnStart() override;
    // The stream operator appends to the member and returns it, so the label shows the entire
    // list: "offer" and then "resign" read "offer, resign".
    void Report(const QString& what) { report->SetText((reported_ << what).join(", ")); }
    void ListenToMenu(InGameMenu& menu);
    static ResultPanel::Colors ResultColors();

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, report);
    SCENE_REF(QQuickItem, samples);
    SCENE_REF(ComputerTopPanel, topPanel);
    SCENE_REF(ResultPanel, resultPanel);
    SCENE_REF(LevelMenuPanel, levelMenuPanel);
    SCENE_OPTIONAL_REF(MenuPanel, menuPanel);
    SCENE_OPTIONAL_REF(SubmitPanel, submitPanel);
    SCENE_OPTIONAL_REF(MessageSelectionPanel, messageSelectionPanel);
    SCENE_OPTIONAL_REF(MessagePanel, messagePanel);
    SCENE_OPTIONAL_REF(OfferDrawPanel, offerDrawPanel);
    SCENE_OPTIONAL_REF(InfoGamePanel, infoPlayerPanel);
    SCENE_OPTIONAL_REF(InfoGamePanel, infoEnemyPanel);
    SCENE_OPTIONAL_REF(LevelBottomPanel, bottomPanel);
    QStringList reported_;
    // Raised before use, so the first "move1" sample sets 1 and the next 2. Select does not reset
    // it.
    int moves_ = 0;
    QColor lightColor_;
    QColor darkColor_;
};
