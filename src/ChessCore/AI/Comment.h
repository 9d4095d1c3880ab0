#pragma once

#include "ChessCore/GameSettings.h"
#include "ChessCore/Move.h"
#include "Foundation/Log.h"

#include <sstream>

/// While analysis is captured, joins the parts, appends them to the move's DebugComment and logs them.
template <typename... Parts>
void Comment(Move* move, const Parts&... parts)
{
    if (!GameSettings::CaptureMoveAnalysisData || !move) [[likely]]
        return;
    std::ostringstream comment;
    (comment << ... << parts);
    move->AppendComment(comment.view());
    Log::Debug(comment.view());
}
