#pragma once

#include "Match/Panels/SlidingPanel.h"
#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"

/// A speech bubble beside the board with a word on the game: check, whose turn, the result.
class InfoGamePanel : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit InfoGamePanel(QQuickItem* parent = nullptr) : SlidingPanel(parent, "InfoGamePanel") {}

    void Setup(const QColor& bkgColor, const QColor& textColor);
    /// A localised text, which may colour its words; a name goes in as an argument of `Format`. Showing it is up to
    /// the caller.
    void SetInfo(const QString& text) { textLabel->SetMarkedText(text); }
    /// The text in `shown`, with the other bubble hidden; both hidden for no text.
    static void ShowOneOf(InfoGamePanel& shown, InfoGamePanel& other, const QString& text);
    void PlayShowAnim() { PlayShow(); }
    void PlayHideAnim() { PlayHide(); }

private:
    SCENE_REF(Label, textLabel);
    SCENE_REF(Picture, containerImage);
    SCENE_OPTIONAL_REF(Picture, tailImage);
};
