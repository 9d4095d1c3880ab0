/*
 * Declares a panel whose two buttons lead to one private method, which raises a single event with
 * the choice and then hides the panel through the base class.
 */
#pragma once

#include "Match/Panels/SlidingPanel.h"
#include "Shell/Utils/ThemedButtons.h"

/// Asks the player to accept or decline the opponent's draw offer.
class OfferDrawPanel : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit OfferDrawPanel(QQuickItem* parent = nullptr) : SlidingPanel(parent, "OfferDrawPanel") {}

    /// True when accepted.
    Event<bool> UserDidAnswerOfferDraw;

    void Setup(const QColor& bkgColor, const QColor& acceptColor, const QColor& declineColor);
    void PlayShowAnim() { PlayShow(); }
    void PlayHideAnim() { PlayHide(); }

    Q_INVOKABLE void SelectAccept() { Answer(true); }
    Q_INVOKABLE void SelectDecline() { Answer(false); }

private:
    void Answer(bool accepted);

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(ButtonText, acceptBtnText);
    SCENE_REF(ButtonText, declineBtnText);
    // May be null, unlike the references above, so it is tested before use.
    SCENE_OPTIONAL_REF(Label, titleLabel);
};
