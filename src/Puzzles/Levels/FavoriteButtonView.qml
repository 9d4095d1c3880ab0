import QtQuick
import Krevelon.Puzzles
import Krevelon.Shell

// The favourite star on a round button. The screen paints `button`, sets `star` and answers `clicked`.
ButtonImageView {
    id: button

    readonly property alias star: favorite

    radius: height / 2
    icon: "icons/star"
    Accessible.name: favorite.isFavorite ? "favourite" : "not a favourite"

    FavoriteButton {
        id: favorite
        starIcon: button.iconPicture
        starEmptySprite: "icons/star"
        starFullSprite: "icons/star-filled"
    }
}
