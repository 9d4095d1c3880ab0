/*
 * Two bars that pass the colours given by their owner on to their labels, images and buttons, and
 * that leave every tap to code elsewhere.
 */
#pragma once

#include "Localization/LocalizationManager.h"
#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Shell/Utils/ThemedButtons.h"

/// The editor's header: back, the title and clear.
class EditorTopPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& mainColor, const QColor& bkgColor)
    {
        titleLabel->SetColor(mainColor);
        backImage->SetColor(mainColor);
        // The second colour is what the footer passes as text colour; here it is the bar's own
        // background.
        clearButton->Setup(mainColor, bkgColor);
    }

private:
    void OnFirstStart() override { titleLabel->SetText(Localized("editor_title")); }

    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, backImage);
    SCENE_REF(ButtonText, clearButton);
};

/// The editor's footer: play and the tutorial.
class EditorBottomPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // Both buttons share `textColor`. All three parameters have one type, so swapped arguments
    // still compile.
    void Setup(const QColor& playColor, const QColor& tutoColor, const QColor& textColor)
    {
        playButton->Setup(playColor, textColor);
        tutoButton->Setup(tutoColor, textColor);
    }

private:
    SCENE_REF(ButtonText, playButton);
    SCENE_REF(ButtonText, tutoButton);
};
