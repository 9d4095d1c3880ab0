#pragma once

#include "Match/Panels/MessageButton.h"
#include "Match/Panels/SlidingPanel.h"
#include "Shell/Utils/SimplyButton.h"
#include "Shell/Utils/ThemedButtons.h"

/// Confirms the player's move, with the emoji message that goes with it. While the player offers a draw, confirming
/// the move offers it.
class SubmitPanel : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SubmitPanel(QQuickItem* parent = nullptr) : SlidingPanel(parent, "SubmitPanel") {}

    static constexpr int kNoMessage = -1;

    void Setup(const QColor& color, const QColor& invertColor);
    void PlayShowAnim() { PlayShow(); }
    void PlayHideAnim() { PlayHide(); }

    void ResetMessage();
    void SetupMessage(const QString& image, int chosen);
    /// Forgets the number and leaves the button as it is.
    void SetupEmptyMessage() { message = kNoMessage; }
    void ManageOfferDraw(bool offersDraw);

    /// The emoji to send with the move.
    int message = kNoMessage;
    /// The submit button offers a draw.
    bool offerDraw = false;

    SCENE_REF(MessageButton, messageButton);

private:
    void OnFirstStart() override { ManageOfferDraw(false); }

    SCENE_REF(Button, submitButton);
    SCENE_REF(SimplyButton, cancelButton);
    SCENE_REF(ButtonText, submitBtnText);
};
