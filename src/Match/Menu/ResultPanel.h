#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/Gameplay/MatchNames.h"
#include "Shell/Utils/ThemedButtons.h"

/// The end of a game: a word on the result over the two sides' kings and two laurels, which play out who won.
class ResultPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The colours of the screen's theme, in this order, go with every form.
    struct Colors {
        QColor player;
        QColor enemy;
        QColor invert;
        QColor bkg;
    };

    void Setup(PlayerResult result, const Colors& colors) { Paint(result, "default_win", colors); }
    /// A won stalemate has a word of its own.
    void Setup(PlayerResult result, bool isStalemate, const Colors& colors);
    /// The same, in the words of the basic levels.
    void SetupChallenge(PlayerResult result, bool isStalemate, const Colors& colors);

    void Show(PlayerResult result, const Colors& colors);
    /// A stalemate counts as won, as on the level screens.
    void Show(PlayerResult result, bool isStalemate, const Colors& colors);
    void ShowChallengeEnd(PlayerResult result, bool isStalemate, const Colors& colors);
    void Hide() { SetActive(false); }

    Q_INVOKABLE void SelectButton() { Hide(); }

private:
    void Paint(PlayerResult result, const char* winKey, const Colors& colors);
    void Play(PlayerResult result);

    SCENE_REF(Animator, animator);
    SCENE_REF(Label, textLabel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, piecePlayer);
    SCENE_REF(Picture, pieceEnemy);
    SCENE_REF(Picture, laurelLeft);
    SCENE_REF(Picture, laurelRight);
    SCENE_REF(ButtonText, okBtnText);
};
