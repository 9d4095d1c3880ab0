#include "Shell/Effects/LoadingInfoPanel.h"

#include "PlayerInfo/PlayerInfoController.h"

void LoadingInfoPanel::Setup(const QColor& mainColor, const QColor& textColor)
{
    infoLabel->SetColor(textColor);
    spinnerPiece->Setup(mainColor, Qt::transparent);
}

void LoadingInfoPanel::Show(const QColor& mainColor, const QString& text)
{
    spinnerPiece->Setup(mainColor, Qt::transparent);
    Show(text);
}

void LoadingInfoPanel::Show(const QString& text)
{
    // The owners' colours are the theme's, which read well on its background.
    bkgImage->SetColor(PlayerInfoController::Controller->GetTheme().squareLightColor);
    spinnerPiece->RandomPiece();
    infoLabel->SetMarkedText(text);
    animator->Play("LoadingPanel_Show");
}

void LoadingInfoPanel::OnFirstStart()
{
    // For the screens that never call Setup.
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    Setup(theme.playerColor, theme.textColor);
}
