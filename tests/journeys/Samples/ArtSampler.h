#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/ObjectPool.h"
#include "PlayerInfo/Theme.h"
#include "Shell/Art/PieceArt.h"

/// Lays out all of the game's art in the current theme, for a contact sheet, and sets off bursts that are caught at
/// different moments of their course.
class ArtSampler : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor light READ Light NOTIFY themeChanged)
    Q_PROPERTY(QColor dark READ Dark NOTIFY themeChanged)
    Q_PROPERTY(QColor player READ Player NOTIFY themeChanged)
    Q_PROPERTY(QColor enemy READ Enemy NOTIFY themeChanged)
    Q_PROPERTY(QColor ink READ Ink NOTIFY themeChanged)
    /// How each side's pieces are drawn on this theme's squares: outline, and an open piece's inside.
    Q_PROPERTY(QColor playerOutline READ PlayerOutline NOTIFY themeChanged)
    Q_PROPERTY(QColor enemyOutline READ EnemyOutline NOTIFY themeChanged)
    Q_PROPERTY(QColor playerInside READ PlayerInside NOTIFY themeChanged)
    Q_PROPERTY(QColor enemyInside READ EnemyInside NOTIFY themeChanged)
    Q_PROPERTY(QColor playerCuts READ PlayerCuts NOTIFY themeChanged)
    Q_PROPERTY(QColor enemyCuts READ EnemyCuts NOTIFY themeChanged)
    Q_PROPERTY(QStringList icons READ Icons CONSTANT)

public:
    /// The pieces' pictures by their row, pawn first.
    Q_INVOKABLE static QString Body(int row);
    Q_INVOKABLE static QString Outline(int row);
    Q_INVOKABLE static QString Inside(int row);
    Q_INVOKABLE static QString Cuts(int row);
    Q_INVOKABLE static QString Rank(int level);
    Q_INVOKABLE static QString Emoji(int message);
    static QStringList Icons();

    Q_INVOKABLE void SelectNextTheme();
    /// Each burst starts that much earlier than the next, so that one look shows them all at once.
    Q_INVOKABLE void SelectBurst();

Q_SIGNALS:
    void themeChanged();

private:
    void OnEnable() override;
    Routine Burst(QQuickItem* square, QColor burstColor, QColor shapeColor, std::chrono::milliseconds delay);

    static const Theme& Current();
    QColor Light() const { return Current().squareLightColor; }
    QColor Dark() const { return Current().squareDarkColor; }
    QColor Player() const { return Current().playerColor; }
    QColor Enemy() const { return Current().enemyColor; }
    QColor Ink() const { return Current().textColor; }
    static PieceArt::Looks Looks();
    QColor PlayerOutline() const { return Looks().player.outline; }
    QColor EnemyOutline() const { return Looks().enemy.outline; }
    QColor PlayerInside() const { return Looks().player.inside; }
    QColor EnemyInside() const { return Looks().enemy.inside; }
    QColor PlayerCuts() const { return Looks().player.cuts; }
    QColor EnemyCuts() const { return Looks().enemy.cuts; }

    SCENE_LIST(QQuickItem, playerCaptures);
    SCENE_LIST(QQuickItem, enemyCaptures);
    SCENE_REF(QQmlComponent, explodeTemplate);
    ObjectPool pool_;
};
