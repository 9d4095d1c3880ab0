#pragma once

#include "PlayerInfo/Gameplay/GameMatch.h"
#include "PlayerInfo/OrderedMap.h"

#include <optional>
#include <vector>

/// The stored text of the online matches, as the list encoding writes it. A move changes one match of up to thirty,
/// and encoding the others again took most of a save; their texts are kept until their match differs.
class MatchListText {
public:
    QString Of(const OrderedMap<GameMatchPtr>& matches);

private:
    struct Written {
        QString key;
        std::optional<GameMatch> match; ///< none for a null entry
        QString text;
    };

    std::vector<Written> written_;
};
