#pragma once

#include "Platform/Scene/Component.h"
#include "PlayerInfo/Gameplay/MatchNames.h"

#include <QPointer>
#include <QString>

#include <array>

/// The start position of a new online match, by its type: the standard one, a random one that both sides share
/// mirrored, or a random one drawn for each side alone. The random ones are a placement only, White to move.
class MultiplayerFEN : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<MultiplayerFEN> Manager;

    /// One back rank or pawn rank, file a first, in Black's letters.
    using Row = std::array<QString, 8>;

    static constexpr std::array<const char*, 5> pieces = {"p", "r", "n", "b", "q"};
    /// A pawn three times in five, else a knight.
    static constexpr std::array<const char*, 5> piecesFirstLine = {"p", "p", "p", "n", "n"};

    using Component::Component;

    static QString FEN(MatchType matchType);
    static QString RandomFEN();
    static QString UnfairFEN();
    /// The king always stands on the e-file.
    static Row RandomKingLine();
    static Row RandomFirstLine();
    static QString RandomPiece();
    static QString RandomPieceFirstLine();

private:
    void OnFirstStart() override;
};
