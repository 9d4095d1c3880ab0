#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// The star that shows whether the level on display is a favourite. The screens decide and store; it only shows.
class FavoriteButton : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFavorite MEMBER isFavorite NOTIFY favoriteChanged)

public:
    using Component::Component;

    void Setup(bool favorite)
    {
        if (favorite == isFavorite)
            return;
        isFavorite = favorite;
        ManageState();
        Q_EMIT favoriteChanged();
    }
    void ManageState() { starIcon->SetSource(isFavorite ? starFullSprite : starEmptySprite); }

    bool isFavorite = false;

Q_SIGNALS:
    void favoriteChanged();

private:
    SCENE_REF(Picture, starIcon);
    SCENE_VALUE(QString, starEmptySprite);
    SCENE_VALUE(QString, starFullSprite);
};
