#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// A player: two letters of the name on a disc within a ring, and perhaps the badge of their rank.
class AvatarUI : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The first and the last character, as a reader counts them, in upper case; "??" when there are not two.
    static QString AbbreviatedName(const QString& name);

    void SetupColors(const QColor& primColor, const QColor& textColor, const QColor& outsideColor);

    /// Hides the badge, for good.
    void Setup(const QString& username);
    void Setup(const QString& username, const QString& rankSprite);

    /// For a name that is still being typed.
    void SetUsername(const QString& username);

private:
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Label, nameLabel);
    SCENE_OPTIONAL_REF(Picture, rankImage);
    SCENE_REF(Picture, outsideImage);
};
