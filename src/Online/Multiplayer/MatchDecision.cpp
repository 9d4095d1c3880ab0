#include "Online/Multiplayer/MatchDecision.h"

#include <utility>

MatchDecision::Actions MatchDecision::On(const Event& event)
{
    return std::visit([this](const auto& each) { return Decide(each); }, event);
}

MatchDecision::Actions MatchDecision::Decide(const Submitted& submitted)
{
    // A match that has ended here sends nothing more.
    if (state_.standing != Standing::InPlay)
        return {};
    const Sent sent{submitted.move, state_.last, submitted.game};
    if (state_.sent) {
        // Only the record can tell whether the earlier write landed, and it must tell before another goes out: a
        // second one, even of the same move, could land after the opponent's reply to the first.
        state_.waiting = sent;
        return {.read = true};
    }
    state_.sent = sent;
    return {.upload = true};
}

MatchDecision::Actions MatchDecision::Decide(const Answered& answered)
{
    const bool isSent = state_.sent && state_.sent->move == answered.move;
    if (state_.standing != Standing::InPlay) {
        // It ended meanwhile, by a resignation or the sweep: the write's fate no longer matters.
        state_.sent.reset();
        return {};
    }
    if (!answered.written) {
        // A refusal says only that this attempt did not land: an earlier one of the same move may have. The record
        // settles it.
        return {.fail = true};
    }
    Actions actions{.commit = true};
    if (isSent) {
        state_.before = state_.sent->answered;
        state_.last = state_.sent->move;
        state_.game = state_.sent->game;
        state_.sent.reset();
        actions.takeSent = true;
    }
    return actions;
}

MatchDecision::Actions MatchDecision::Decide(const Unanswered& unanswered)
{
    if (state_.standing != Standing::InPlay)
        return {};
    // The listener may have heard the move land before the answer was given up.
    if (!state_.sent && state_.last == unanswered.move)
        return {.commit = true};
    return {.fail = true};
}

std::optional<bool> MatchDecision::Landed(const std::optional<Move>& current) const
{
    if (!state_.sent || current == state_.sent->answered)
        return std::nullopt;
    // A reply can only follow the sent move: the device sends no other while that one is in doubt.
    return current && (*current == state_.sent->move || current->mover != state_.sent->move.mover);
}

bool MatchDecision::IsNext(const Move& move) const
{
    return state_.last ? move.mover != state_.last->mover : move.mover == Side::White;
}

MatchDecision::Actions MatchDecision::Take(const std::optional<Move>& current)
{
    Actions actions;
    if (current && current == state_.before)
        return actions;
    if (const std::optional<bool> landed = Landed(current)) {
        if (*landed) {
            state_.before = state_.sent->answered;
            state_.last = state_.sent->move;
            state_.game = state_.sent->game;
            actions.takeSent = true;
            // A submission that waited gives way to the move that the server holds.
            state_.waiting.reset();
        }
        state_.sent.reset();
    }
    if (current && (*current == state_.last || IsNext(*current))) {
        actions.takeHeard = *current != state_.last || !actions.takeSent;
        if (*current != state_.last)
            state_.before = std::exchange(state_.last, *current);
    }
    actions.tell = actions.takeSent || actions.takeHeard;
    return actions;
}

MatchDecision::Actions MatchDecision::Decide(const Heard& heard)
{
    state_.heard = true;
    if (state_.standing != Standing::InPlay) {
        state_.sweepWaits = false;
        return {.tidy = heard.current && state_.standing == Standing::Finished};
    }
    if (!heard.current)
        return End();
    Actions actions = Take(heard.current);
    const Actions judged = Judge(heard.outOfTime);
    actions.sweep = judged.sweep;
    actions.tell = actions.tell || judged.tell;
    return actions;
}

MatchDecision::Actions MatchDecision::End()
{
    // Removed by the opponent's resignation, or tidied away after a move that ended the game.
    state_.standing = state_.last && state_.last->ends ? Standing::Finished : Standing::Resigned;
    state_.sent.reset();
    state_.waiting.reset();
    state_.sweepWaits = false;
    return {.end = true, .tell = true};
}

MatchDecision::Actions MatchDecision::Decide(const Read& read)
{
    if (!state_.waiting)
        return {};
    if (!read.answered || state_.standing != Standing::InPlay) {
        state_.waiting.reset();
        return {.fail = state_.standing == Standing::InPlay};
    }
    if (!read.current)
        return End();
    Actions actions = Take(read.current);
    if (state_.waiting && state_.sent) {
        // The record still holds what the earlier move answered, and every request before the read has been dealt
        // with: that move will not land, and the waiting one goes in its place.
        state_.sent = state_.waiting;
        state_.waiting.reset();
        actions.upload = true;
    } else if (state_.waiting) {
        // The record moved on otherwise than by the sent move: nothing was in doubt after all.
        state_.sent = state_.waiting;
        state_.sent->answered = state_.last;
        state_.waiting.reset();
        actions.upload = IsNext(state_.sent->move);
        if (!actions.upload)
            state_.sent.reset();
    }
    return actions;
}

MatchDecision::Actions MatchDecision::Decide(const Resigned& /*resigned*/)
{
    if (state_.standing != Standing::InPlay)
        return {};
    state_.standing = Standing::Resigned;
    state_.sent.reset();
    state_.waiting.reset();
    state_.sweepWaits = false;
    return {.remove = true};
}

MatchDecision::Actions MatchDecision::Decide(const Swept& swept)
{
    if (state_.standing == Standing::Finished)
        return {};
    if (state_.standing == Standing::Resigned) {
        // Resigned and not yet counted: out of time, it is put away uncounted.
        const bool ends = state_.last && state_.last->ends;
        return swept.outOfTime && !ends ? Actions{.sweep = true, .tell = true} : Actions{};
    }
    state_.sweepWaits = true;
    // A match in play is judged by its time as its listener last told it, never by an older one.
    return state_.heard ? Judge(swept.outOfTime) : Actions{};
}

MatchDecision::Actions MatchDecision::Judge(bool outOfTime)
{
    if (!state_.sweepWaits)
        return {};
    state_.sweepWaits = false;
    // A game that its last move ended is counted by its screen, not resigned; one whose move is under way is played.
    if (state_.standing != Standing::InPlay || (state_.last && state_.last->ends) || state_.sent || state_.waiting ||
        !outOfTime)
        return {};
    state_.standing = Standing::Resigned;
    state_.sent.reset();
    state_.waiting.reset();
    return {.sweep = true, .tell = true};
}

MatchDecision::Actions MatchDecision::Decide(const Restarted& /*restarted*/)
{
    state_.heard = false;
    state_.sweepWaits = false;
    state_.waiting.reset();
    return {};
}
