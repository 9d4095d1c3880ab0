/*
 * Swaps the computer's name for a turning piece while it thinks. The piece, the name and the
 * opponent's message share one place, so stopping the animation checks for a message before the
 * name comes back.
 */
#include "Match/Panels/ComputerTopPanel.h"

void ComputerTopPanel::Setup(const QColor& color, const QColor& bkgColor, const QColor& textColor)
{
    EnemyTopPanel::Setup(color, bkgColor, textColor);
    spinnerPiece->Setup(color, bkgColor);
    defaultColor_ = color;
}

void ComputerTopPanel::StartRobotAnim()
{
    spinnerPiece->RandomPiece();
    spinnerPiece->SetActive(true);
    nameLabel->setVisible(false);
}

void ComputerTopPanel::StartRobotAnim(const QColor& color)
{
    // Lasts for this run only, since StopRobotAnim puts the colour from Setup back.
    spinnerPiece->SetColor(color);
    StartRobotAnim();
}

void ComputerTopPanel::StopRobotAnim()
{
    spinnerPiece->SetColor(defaultColor_);
    spinnerPiece->SetActive(false);
    // The opponent's message, when one came meanwhile, stands in the name's place.
    nameLabel->setVisible(!userMessageContent->isVisible());
}

void ComputerTopPanel::OnFirstStart()
{
    EnemyTopPanel::OnFirstStart();
    spinnerPiece->SetActive(false);
}
