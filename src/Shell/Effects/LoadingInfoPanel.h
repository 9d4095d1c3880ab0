#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Animator.h"
#include "Shell/Effects/SpinnerPiece.h"

/// A veil with a spinner and a line that says what is being waited for.
class LoadingInfoPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& mainColor, const QColor& textColor);

    /// The text may have marks; outside text gets into it through Format.
    void Show(const QColor& mainColor, const QString& text);
    void Show(const QString& text);
    void Hide() { animator->Play("LoadingPanel_Hide"); }
    /// The way out after a success.
    void HideDone() { animator->Play("LoadingPanel_Done"); }
    /// Out of sight at once.
    void Original() { animator->Play("LoadingPanel_Org"); }

private:
    void OnFirstStart() override;

    SCENE_REF(Animator, animator);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, infoLabel);
    SCENE_REF(SpinnerPiece, spinnerPiece);
};
