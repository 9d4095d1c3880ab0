#pragma once

#include "Match/Panels/SlidingPanel.h"
#include "Platform/Controls/Picture.h"

/// The emoji to choose from for the move's message. Its buttons are named by their message numbers.
class MessageSelectionPanel : public SlidingPanel {
    Q_OBJECT
    QML_ELEMENT
    /// The emoji in message order, for the scene's buttons.
    Q_PROPERTY(QStringList emojis READ Emojis CONSTANT)

public:
    explicit MessageSelectionPanel(QQuickItem* parent = nullptr) : SlidingPanel(parent, "MessageSelectionPanel") {}

    /// The message number, or −1 for none, and its emoji's picture.
    Event<int, QString> UserDidSelectMessage;

    Q_INVOKABLE void Setup(const QColor& bkgColor, const QColor& cancelColor);
    void Show() { PlayShow(); }
    void Hide() { PlayHide(); }

    /// `button` is named by its message number and has the emoji as its `icon`.
    Q_INVOKABLE void SelectMessage(QQuickItem* button);
    Q_INVOKABLE void SelectCancel();

private:
    static QStringList Emojis();

    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, arrowImage);
    SCENE_REF(Picture, cancelBtnImage);
};
