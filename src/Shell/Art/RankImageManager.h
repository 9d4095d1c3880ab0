#pragma once

#include "Platform/Scene/Component.h"

/// The badge of each player level, as the source of a picture with `ownColors`. The rank gives it its shape and
/// metal; the step within the rank is marked by one to three chevrons over one to five pips.
class RankImageManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int LevelsPerRank = 15;

    static inline QPointer<RankImageManager> Manager;

    using Component::Component;

    /// Levels count from 0. One below that gives the first badge, and one beyond the last rank the last.
    QString RankImageForLevel(int level) const;
    QString RankImageForXP(int levelXP) const;

private:
    void OnFirstStart() override;

    const QStringList ranks_{"bronze", "plate", "gold", "platinum", "super", "mega", "hyper"};
};
