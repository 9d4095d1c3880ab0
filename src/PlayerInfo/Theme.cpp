/*
 * Fills a Theme's colours from one row of a fixed palette table, picked by index.
 */
#include "PlayerInfo/Theme.h"

#include <array>

namespace {

struct Palette {
    QColor light;
    QColor dark;
    QColor player;
    QColor enemy;
    QColor text;
    int playerMoveAlpha;
    int enemyMoveAlpha;
};

// A row's position is the theme index that profiles store, so reordering rows would change the
// look of saved profiles. Fewer than kCount rows would still compile, leaving the last ones
// without colours.
constexpr std::array<Palette, Theme::kCount> kPalettes{{
    {{53, 55, 105}, {49, 50, 95}, {252, 116, 166}, {131, 206, 232}, {236, 236, 236}, 50, 50},
    {{255, 255, 255}, {237, 240, 245}, {154, 179, 186}, {117, 126, 143}, {52, 64, 90}, 128, 128},
    {{43, 44, 63}, {36, 37, 57}, {247, 224, 92}, {102, 199, 192}, {255, 255, 255}, 102, 102},
    {{255, 255, 255}, {240, 240, 240}, {190, 176, 151}, {119, 134, 165}, {107, 108, 112}, 130, 100},
    {{20, 28, 51}, {16, 21, 40}, {253, 78, 116}, {185, 66, 151}, {239, 234, 215}, 60, 60},
    {{159, 136, 102}, {145, 122, 88}, {215, 215, 215}, {40, 40, 40}, {255, 255, 255}, 102, 102},
    {{0, 189, 137}, {0, 179, 127}, {238, 252, 251}, {50, 69, 61}, {255, 255, 255}, 122, 122},
    {{51, 63, 89}, {42, 54, 79}, {227, 240, 255}, {215, 163, 26}, {246, 244, 241}, 120, 120},
    {{242, 241, 241}, {235, 234, 234}, {235, 81, 183}, {32, 32, 32}, {49, 49, 49}, 60, 60},
    {{238, 230, 238}, {232, 224, 232}, {166, 3, 93}, {217, 4, 45}, {49, 49, 49}, 100, 100},
}};

} // namespace

Theme::Theme(int index)
{
    const Palette& palette = kPalettes[ValidIndex(index)];
    squareLightColor = palette.light;
    squareDarkColor = palette.dark;
    // Both members start as the same colour; the alpha set below touches just the move colour. At
    // index 3 the player's gets 130 and the enemy's 100, out of 255.
    playerColor = squarePlayerMoveColor = palette.player;
    enemyColor = squareEnemyMoveColor = palette.enemy;
    textColor = palette.text;
    squarePlayerMoveColor.setAlpha(palette.playerMoveAlpha);
    squareEnemyMoveColor.setAlpha(palette.enemyMoveAlpha);
}
