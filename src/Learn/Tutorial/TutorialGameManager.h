#pragma once

#include "Learn/Tuto/TutoGameManager.h"

/// The tutorial's two positions: the same capture of the queen, once with the White king on e1 and once castled to
/// g1, where the king on the g-file spares the rest of the line. Only the queen and its target may be tapped.
class TutorialGameManager : public TutoGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TutorialGameManager(QQuickItem* parent = nullptr);
};
