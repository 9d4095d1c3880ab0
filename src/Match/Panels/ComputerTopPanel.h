#pragma once

#include "Match/Panels/EnemyTopPanel.h"
#include "Shell/Effects/SpinnerPiece.h"

/// The header of the screens where the computer plays: while it thinks, a piece turns somersaults in place of its name.
class ComputerTopPanel : public EnemyTopPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using EnemyTopPanel::EnemyTopPanel;

    void Setup(const QColor& color, const QColor& bkgColor, const QColor& textColor) override;
    void StartRobotAnim();
    /// In a colour of the screen's own until it stops.
    void StartRobotAnim(const QColor& color);
    void StopRobotAnim();

private:
    void OnFirstStart() override;
    bool IsNameCovered() const override { return spinnerPiece->IsActive(); }

    SCENE_REF(SpinnerPiece, spinnerPiece);
    QColor defaultColor_ = Qt::black;
};
