#pragma once

#include "Match/Panels/SlidingPanel.h"
#include "Platform/Controls/Label.h"
#include "Platform/Scene/Animator.h"
#include "Shell/Utils/ThemedButtons.h"

/// The large card in the middle of the course for its two questions and its closing words.
class ChessBasicsInfoPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Show(const QString& info)
    {
        animator->Play("ChessBasicsInfoPanel_FadeIn");
        SetInfo(info);
    }
    void Hide() { animator->Play("ChessBasicsInfoPanel_FadeOut"); }
    /// A localised text, which colours its words with marks.
    void SetInfo(const QString& info) { infoLabel->SetMarkedText(info); }
    void Setup(const QColor& color) { infoLabel->SetColor(color); }

private:
    SCENE_REF(Animator, animator);
    SCENE_REF(Label, infoLabel);
};

/// Skip this step, or skip the rest of this part of the course.
class ChessBasicsTopBar : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ChessBasicsTopBar(QQuickItem* parent = nullptr) : SlidingPanel(parent, "ChessBasicsTopBar") {}

    void Show() { PlayShow(); }
    void Hide() { PlayHide(); }
    void Setup(const QColor& textColor, const QColor& bkgColor)
    {
        skipButton->Setup(bkgColor, textColor);
        skipAllButton->Setup(bkgColor, textColor);
    }
    void SetSkipTextButton(const QString& title) { skipButton->SetTitle(title); }
    void SetSkipAllTextButton(const QString& title) { skipAllButton->SetTitle(title); }

private:
    SCENE_REF(ButtonText, skipButton);
    SCENE_REF(ButtonText, skipAllButton);
};
