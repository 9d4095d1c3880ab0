#pragma once

#include "Match/Panels/SlidingPanel.h"
#include "Platform/Controls/Label.h"
#include "Platform/Scene/Animator.h"
#include "Shell/Utils/ThemedButtons.h"

/// The step's text above the board. It slides in and out as a whole, and fades only its words to change them.
class TutoInfoPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(const QString& info)
    {
        SetInfo(info);
        animator->Play("TutoInfoPanel_Show");
    }
    void Hide() { animator->Play("TutoInfoPanel_Hide"); }
    void ShowInfo(const QString& info)
    {
        animator->Play("TutoInfoPanel_FadeIn");
        SetInfo(info);
    }
    void HideInfo() { animator->Play("TutoInfoPanel_FadeOut"); }
    /// A localised text, which colours its words with marks.
    void SetInfo(const QString& info) { infoLabel->SetMarkedText(info); }
    void Setup(const QColor& color) { infoLabel->SetColor(color); }

private:
    SCENE_REF(Animator, animator);
    SCENE_REF(Label, infoLabel);
};

/// A bar of one or two buttons near the thumb: continue, and on some screens repeat beside it.
class TutoBottomBar : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TutoBottomBar(QQuickItem* parent = nullptr) : SlidingPanel(parent, "TutoBottomBar") {}

    void Show() { PlayShow(); }
    void Hide() { PlayHide(); }
    void Setup(const QColor& bkgColor, const QColor& bkgNegColor, const QColor& textColor)
    {
        continueButton->Setup(bkgColor, textColor);
        if (repeatButton)
            repeatButton->Setup(bkgNegColor, textColor);
    }
    void SetTextButton(const QString& title) { continueButton->SetTitle(title); }

private:
    SCENE_REF(ButtonText, continueButton);
    SCENE_OPTIONAL_REF(ButtonText, repeatButton);
};
