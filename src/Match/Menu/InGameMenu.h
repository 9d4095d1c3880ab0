#pragma once

#include "Match/Menu/MenuButtons.h"
#include "Match/Panels/CapturedPiecesPanel.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"
#include "Shell/Utils/ThemedButtons.h"

#include <optional>

/// Titles the button after what it does, and enables it or not.
void SetMenuButton(Button& button, MenuAction action, bool isEnabled);

/// What the in-game menus share: a card with the pieces that each side has lost, a button whose meaning the screen
/// sets, and a close button. The menus only raise events; the screen acts on them.
class InGameMenu : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    Event<> UserDidCancelOfferDraw;
    Event<> UserDidResign;
    Event<> UserDidDelete;
    Event<> UserDidReset;

    virtual void Setup(const QColor& playerColor, const QColor& enemyColor, const QColor& bkgColor,
                       const QColor& textColor);
    /// Each side's row shows the pieces that it has lost.
    void FillCapturedPieces(const std::vector<PieceNames>& capturedByPlayer,
                            const std::vector<PieceNames>& capturedByEnemy);
    void Show();
    void Hide();
    bool IsShown() const { return isVisible_; }

    Q_INVOKABLE void SelectClose() { Hide(); }
    Q_INVOKABLE void SelectCancelOfferDraw() const { UserDidCancelOfferDraw.Raise(); }
    Q_INVOKABLE void SelectResign() const { UserDidResign.Raise(); }
    Q_INVOKABLE void SelectDelete() const { UserDidDelete.Raise(); }
    Q_INVOKABLE void SelectReset() const { UserDidReset.Raise(); }
    /// The scene binds the second button to this, which does what the screen last made of it.
    Q_INVOKABLE void SelectResignButton();

protected:
    void SetResignButton(MenuAction action, bool isEnabled);
    virtual void Run(MenuAction action);

private:
    SCENE_REF(CapturedPiecesPanel, playerCapturedPanel);
    SCENE_REF(CapturedPiecesPanel, enemyCapturedPanel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, capturedText);
    /// Its meaning is the screen's: retry, resign or delete.
    SCENE_REF(ThemedButton, resignBtnText);
    SCENE_REF(ButtonText, closeBtnText);
    SCENE_REF(Animator, animator);
    /// None until the screen gives the button a meaning.
    std::optional<MenuAction> resignAction_;
    bool isVisible_ = false;
};
