// A match is created by White, joined once (public matches only), then played one move at a time by the side to move.
#include "Server/Rules/RecordRules.h"
#include "Server/Rules/Values.h"

#include <nlohmann/json.hpp>

namespace {

// A public match starts at Created and a private one at Joined; after that, Play lets the state
// change only to Finish.
enum State : std::int64_t { Created = 0, Joined = 2, Resign = 4, Finish = 5 };
enum Colour : std::int64_t { White = 0, Black = 1 };
constexpr std::int64_t kNoResult = 0;

// Every invitation is stored and listened to on the invited player's device, which keeps only so many matches.
constexpr std::size_t kMostInvitationsOfAPair = 5;
constexpr std::size_t kMostInvitationsOfAPlayer = 20;

std::string_view WhiteOf(const Dictionary& match)
{
    return TextAt(match, {"whiteInfo", "userAuthId"});
}

std::string_view BlackOf(const Dictionary& match)
{
    return TextAt(match, {"blackInfo", "userAuthId"});
}

// The writer has to be named as White, so nobody can create a match for someone else. A match
// without a state equals neither Created nor Joined and is refused in both branches.
Verdict Create(const Access& at, const Dictionary& match, bool isPrivate)
{
    if (WhiteOf(match) != at.uid)
        return at.Refuse("a match is created by its White player");
    const auto state = WholeAt(match, {"state"});
    if (!isPrivate) {
        if (state != Created)
            return at.Refuse("a public match starts Created");
        if (match.contains("blackInfo"))
            return at.Refuse("a public match starts without its Black player");
        return Verdict::Yes();
    }
    const auto& invited = at.keys["invited"];
    if (invited == at.uid)
        return at.Refuse("a player can't invite themself");
    if (state != Joined)
        return at.Refuse("a private match starts Joined");
    if (BlackOf(match) != invited)
        return at.Refuse("a private match's Black player is the invited one");
    return Verdict::Yes();
}

// Counted once the new match is among them.
Verdict Invite(const Access& at, const Change& change)
{
    const auto invitations = change.lookup.children(Path::Parse("multiplayer/private").Child(at.keys["invited"]), {},
                                                    nullptr, kMostInvitationsOfAPlayer + 1);
    std::size_t open = 0;
    std::size_t ofThePair = 0;
    for (const auto& [id, match] : invitations.items()) {
        // Only matches at Joined count as open, so one that has reached Finish uses up neither
        // limit.
        if (WholeAt(match, {"state"}) != Joined)
            continue;
        ++open;
        ofThePair += WhiteOf(match) == at.uid ? 1 : 0;
    }
    // The new match is in the count: the fifth open match of the pair passes, and the sixth makes
    // this 6 > 5 and is refused.
    if (ofThePair > kMostInvitationsOfAPair)
        return at.Refuse("a player has at most " + std::to_string(kMostInvitationsOfAPair) +
                         " open matches with one invited player");
    // Counts the invitations of all senders together: the twentieth passes and the twenty-first is
    // refused.
    if (open > kMostInvitationsOfAPlayer)
        return at.Refuse("the invited player has " + std::to_string(kMostInvitationsOfAPlayer) +
                         " open invitations already");
    return Verdict::Yes();
}

// The joiner is not yet a player of the stored match, so Play would turn them away; this is the
// one change open to an outsider. It can't carry a move, because currentMove has to stay as it
// was.
Verdict Join(const Access& at, const Change& change)
{
    if (WholeAt(change.before, {"state"}) != Created)
        return at.Refuse("only a Created match can be joined");
    if (WholeAt(change.after, {"state"}) != Joined)
        return at.Refuse("joining makes the match Joined");
    if (BlackOf(change.after) != at.uid)
        return at.Refuse("a player joins only as themself");
    if (WhiteOf(change.before) == at.uid)
        return at.Refuse("a player can't join their own match");
    if (!SameExcept(change.before, change.after, {"state", "blackInfo"}))
        return at.Refuse("joining changes only the state and the Black player");
    return Verdict::Yes();
}

bool IsPlayer(const Access& at, const Dictionary& match)
{
    return at.uid == WhiteOf(match) || at.uid == BlackOf(match);
}

// Takes anyone who isn't White for Black, so it relies on Play having checked that the writer is a
// player. If the stored color is 0, only White may write, and the new color has to be 1.
Verdict Move(const Access& at, const Change& change)
{
    const auto state = WholeAt(change.before, {"state"});
    if (state && (*state == Resign || *state == Finish))
        return at.Refuse("the match is over");
    // A move names the side to move next, so the one before it names the mover.
    const auto mover = at.uid == WhiteOf(change.before) ? White : Black;
    if (WholeAt(change.before, {"currentMove", "color"}) != mover)
        return at.Refuse("only the side to move may move");
    if (WholeAt(change.after, {"currentMove", "color"}) != (mover == White ? Black : White))
        return at.Refuse("after a move the other side is to move");
    return Verdict::Yes();
}

// The board is not the server's to judge, so a result is the one that the last move names, as its mover sent it.
Verdict Finishes(const Access& at, const Dictionary& match)
{
    const auto& move = At(match, {"currentMove"});
    // A missing result counts as none. Either player may finish on a result, in the same write as
    // the move or in a later one.
    if (WholeAt(move, {"result"}).value_or(kNoResult) != kNoResult)
        return Verdict::Yes();
    // The color is the side to move, so the one who made the offer can't accept it. If White moves
    // with offerDraw, the color becomes 1: Black may then finish the match, but White, being 0,
    // may not.
    const auto player = at.uid == WhiteOf(match) ? White : Black;
    if (At(move, {"offerDraw"}) == true && WholeAt(move, {"color"}) == player)
        return Verdict::Yes();
    return at.Refuse("a match finishes on the result of its last move, or as a draw accepted by the side to move "
                     "when that move offers one");
}

Verdict Play(const Access& at, const Change& change)
{
    if (!IsPlayer(at, change.before))
        return Verdict::No(at.where + " belongs to two other players");
    if (!SameExcept(change.before, change.after, {"state", "currentMove"}))
        return at.Refuse("the players and the start position never change");
    // An unchanged move skips the turn check, so a player who isn't to move can still write
    // Finish. Move looks at the state before the write, so the last move and Finish may come
    // together.
    if (!SameValue(At(change.before, {"currentMove"}), At(change.after, {"currentMove"})))
        if (auto moved = Move(at, change); !moved)
            return moved;
    if (SameValue(At(change.before, {"state"}), At(change.after, {"state"})))
        return Verdict::Yes();
    // This also keeps a finished match from being reopened, since leaving Finish is a change to
    // some other state.
    if (WholeAt(change.after, {"state"}) != Finish)
        return at.Refuse("a match's state may only become Finish");
    return Finishes(at, change.after);
}

// The order matters: creation and removal are settled first, so joining and playing have a match
// on both sides. Once a public match has its Black player, a further joiner lands in Play and is
// refused there.
Verdict WriteMatch(const Access& at, const Change& change, bool isPrivate)
{
    if (change.before.is_null()) {
        auto created = Create(at, change.after, isPrivate);
        // Other matches are looked up only once the new one is valid by itself.
        return created && isPrivate ? Invite(at, change) : created;
    }
    if (change.after.is_null())
        return IsPlayer(at, change.before) ? Verdict::Yes() : at.Refuse("only its two players may remove it");
    if (!isPrivate && !change.before.contains("blackInfo") && change.after.contains("blackInfo"))
        return Join(at, change);
    return Play(at, change);
}

} // namespace

// The invited player is known from the path, but White only from the stored match.
Verdict ReadPrivateMatch(const Access& at, const Dictionary& value)
{
    // Anyone may see that nothing is there, so that White hears of the match's removal.
    if (at.uid == at.keys["invited"] || value.is_null() || WhiteOf(value) == at.uid)
        return Verdict::Yes();
    return Verdict::No(at.where + " is a private match of two other players");
}

Verdict WritePublicMatch(const Access& at, const Change& change)
{
    return WriteMatch(at, change, false);
}

// The private rules read the `invited` key, so the path has to bind it.
Verdict WritePrivateMatch(const Access& at, const Change& change)
{
    return WriteMatch(at, change, true);
}
