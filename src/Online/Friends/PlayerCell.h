#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "Shell/Art/AvatarUI.h"
#include "Shell/Utils/ThemedButtons.h"

/// The picture of a rank badge, so that a cell is told it apart from a subtitle.
struct RankSprite {
    QString source;
};

/// One row of the friends page: a friend, a request or a search result, with one button.
class PlayerCell : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<QString, QString, int> OnClickCell;
    Event<QString, QString, int> OnClickButton;

    /// Friends and results.
    void Setup(const QColor& primColor, const QColor& playerColor, const QColor& textColor, const QColor& bkgColor,
               const QColor& bkgSecColor);
    /// Requests: the button is drawn the other way round.
    void Setup(const QColor& primColor, const QColor& playerColor, const QColor& textColor, const QColor& bkgColor);
    void Fill(int index, const QString& userId, const QString& username, const RankSprite& rank);
    void Fill(int index, const QString& userId, const QString& username, const QString& subtitle);

    Q_INVOKABLE void ClickCell() { OnClickCell.Raise(userId_, username_, index_); }
    Q_INVOKABLE void ClickButton() { OnClickButton.Raise(userId_, username_, index_); }

    SCENE_REF(AvatarUI, avatar);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, nameLabel);
    SCENE_OPTIONAL_REF(Label, subtitleLabel);
    SCENE_OPTIONAL_REF(Picture, bottomLine);
    SCENE_REF(ThemedButton, button);

private:
    void Keep(int index, const QString& userId, const QString& username);

    int index_ = 0;
    QString userId_;
    QString username_;
};
