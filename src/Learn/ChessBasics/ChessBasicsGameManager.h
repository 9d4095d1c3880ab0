#pragma once

#include "Learn/Tuto/TutoGameManager.h"

/// The fourteen positions of the chess basics course: a piece's moves, the pawn, then the rules, and for each the
/// squares that its one move may start from and go to.
class ChessBasicsGameManager : public TutoGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChessBasicsGameManager(QQuickItem* parent = nullptr);

    /// The first step of the rules part.
    static constexpr int kFirstRulesStep = 8;
};
