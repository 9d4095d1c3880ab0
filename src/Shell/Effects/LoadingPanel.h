#pragma once

#include "Shell/Effects/SpinnerPiece.h"

/// A veil with a spinner. Its owner shows and hides it with SetActive.
class LoadingPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// `outlineColor` is the veil's.
    void Setup(const QColor& color, const QColor& outlineColor)
    {
        bkgImage->SetColor(outlineColor);
        bkgImage->SetAlpha(kVeilAlpha);
        spinner->Setup(color, Qt::transparent);
    }

    void PrepareToShow() { spinner->RandomPiece(); }

private:
    static constexpr qreal kVeilAlpha = 0.75;

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(SpinnerPiece, spinner);
};
