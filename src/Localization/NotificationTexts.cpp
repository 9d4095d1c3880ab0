/*
 * Builds the payloads of the four notifications. Each public method picks one constant table, and
 * Payload turns it into JSON: headings and contents by language code, and a list with the one
 * receiver's token. The name goes into the contents alone, and nothing is sent from here.
 */
#include "Localization/LocalizationManager.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

// One language's wording. Plain pointers to literals let the tables be constexpr. The content has
// a single "{0}" for the name, while the heading is copied as it stands, so a placeholder there
// would stay visible.
struct NotificationText {
    const char* code;
    const char* heading;
    const char* content;
};
using Notification = std::array<NotificationText, 5>;

// Sent to a phone that may show another language than ours, so every language travels in each payload.
constexpr Notification kMove{{
    {"en", "YOUR TURN!", "{0} just made a move"},
    {"es", "¡TU TURNO!", "{0} acaba de mover"},
    {"fr", "TU TOUR!", "{0} fit à coup"},
    {"it", "IL TUO TURNO!", "{0} ha appena fatto una mossa"},
    {"pt", "A SUA VEZ!", "{0} acabou de fazer uma jogada"},
}};

// The name is again the sender's, who is the opponent from the receiver's point of view.
constexpr Notification kEndGame{{
    {"en", "MATCH FINISHED!", "Check the result against {0}"},
    {"es", "¡PARTIDA TERMINADA!", "Comprueba el resultado contra {0}"},
    {"fr", "MATCH TERMINÉ!", "Regardez le résultat contre {0}"},
    {"it", "PARTITA FINITA!", "Guarda il risultato contro {0}"},
    {"pt", "JOGO TERMINADO!", "Veja o resultado com {0}"},
}};

constexpr Notification kFriend{{
    {"en", "FRIENDLY MATCH!", "Your friend {0} challenges you to a game"},
    {"es", "¡PARTIDA ENTRE AMIGOS!", "Tu amigo {0} te reta a una partida"},
    {"fr", "JEU ENTRE AMIS!", "Votre ami {0} vous met au défi"},
    {"it", "GIOCO TRA AMICI!", "Il tuo amico {0} ti sfida a un gioco"},
    {"pt", "JOGO ENTRE AMIGOS!", "Seu amigo {0} o desafia para um jogo"},
}};

constexpr Notification kRematch{{
    {"en", "REMATCH!", "{0} challenges you to a game"},
    {"es", "¡REVANCHA!", "{0} te reta a una partida"},
    {"fr", "REMATCH!", "{0} vous met au défi"},
    {"it", "RIVINCITA!", "{0} ti sfida a un gioco"},
    {"pt", "REVANCHE!", "{0} o desafia para um jogo"},
}};

// For the name Ana, kMove gives the heading "¡TU TURNO!" and the content "Ana acaba de mover"
// under "es", and likewise for the other four codes.
Dictionary Payload(const Notification& texts, const QString& username, const QString& token)
{
    Dictionary headings = Dictionary::object();
    Dictionary contents = Dictionary::object();
    for (const NotificationText& text : texts) {
        headings[text.code] = text.heading;
        // Replacing scans only the text itself, so a "{0}" inside the name stays as typed.
        contents[text.code] = QString::fromUtf8(text.content).replace("{0}", username).toStdString();
    }
    // Each element is a pair led by a string, which the JSON library reads as an object. The token
    // gets an explicit array, so that a single identifier still travels as a list.
    return {{"headings", std::move(headings)},
            {"contents", std::move(contents)},
            {"include_player_ids", Dictionary::array({token.toStdString()})}};
}

} // namespace

// This method and the three below differ in their table alone, so a change to Payload reaches all
// four notifications.
Dictionary LocalizationManager::GetNotificationDict(const QString& username, const QString& token)
{
    return Payload(kMove, username, token);
}

Dictionary LocalizationManager::GetNotificationEndGameDict(const QString& username, const QString& token)
{
    return Payload(kEndGame, username, token);
}

Dictionary LocalizationManager::GetNotificationFriendDict(const QString& username, const QString& token)
{
    return Payload(kFriend, username, token);
}

Dictionary LocalizationManager::GetNotificationRematchDict(const QString& username, const QString& token)
{
    return Payload(kRematch, username, token);
}
