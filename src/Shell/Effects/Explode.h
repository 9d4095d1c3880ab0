#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"

#include <QPointer>

/// What the bursts share: a flash, flying fragments and a word, turned so that no two look alike.
class Explode : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

protected:
    void Prepare(const QColor& burstColor, const QColor& shapeColor, const QColor& textColor);

    SCENE_REF(Label, textLabel);

private:
    void TurnAtRandom();

    SCENE_LIST(Picture, shapes);
    SCENE_REF(Picture, burst);
    SCENE_REF(QQuickItem, textPanel);
};

/// The burst of a piece that a capture clears from its rank or file. It is over within 1.4 s, and can be used again.
class PieceExplode : public Explode {
    Q_OBJECT
    QML_ELEMENT
    /// Where its word is drawn, above every burst's shards; none for within the burst itself.
    Q_PROPERTY(QQuickItem* wordLayer READ WordLayer NOTIFY wordLayerChanged)

public:
    using Explode::Explode;

    QQuickItem* WordLayer() const { return wordLayer_; }
    /// An item that lies over the burst's parent exactly.
    void SetWordLayer(QQuickItem* layer)
    {
        if (std::exchange(wordLayer_, layer) != layer)
            Q_EMIT wordLayerChanged();
    }

    /// Sets it off, in the colours of the side that moved and of the piece.
    void Setup(const QColor& burstColor, const QColor& shapeColor);
    void StartAnim() { animator->Play("PieceExplode_1"); }

Q_SIGNALS:
    void wordLayerChanged();

private:
    SCENE_REF(Animator, animator);
    QPointer<QQuickItem> wordLayer_;
};

/// The burst of the loading screen, which plays by itself.
class LoadingExplode : public Explode {
    Q_OBJECT
    QML_ELEMENT

public:
    using Explode::Explode;

    void Setup(QColor burstColor, const QColor& shapeColor, const QColor& textColor);
};
