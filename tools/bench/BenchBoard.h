#pragma once

#include "Platform/Scene/Component.h"

#include <QQmlComponent>

/// A board of 32 pieces that can be kept in motion the way that a game moves them: a routine for each.
class BenchBoard : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    void MovePieces();
    /// Repaints the whole window in every frame, as a change of scene does.
    void FadeScreen();

private:
    void OnFirstStart() override;
    Routine Fade();

    SCENE_REF(QQuickItem, pieces);
    SCENE_REF(QQmlComponent, pieceTemplate);
};
