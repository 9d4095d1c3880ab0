#pragma once

#include <optional>
#include <string>
#include <variant>

/// What this device does with one online match as its events come in: a move sent, the server's answer to it, a move
/// heard from the record, the record's removal and the out-of-time sweep. It knows neither Qt nor the network: the
/// service feeds it events and carries out the actions, so that a test can walk it through every order of events.
///
/// The server lets only the side to move write the current move, so of two moves sent in answer to the same one at
/// most one lands; and the record keeps only its last move, so the device must know which of its own moves landed
/// before the reply to it is heard. Hence at most one sent move is ever in doubt: while one is, a submission first
/// reads the record, which answers only after every earlier request.
class MatchDecision {
public:
    enum class Side { White, Black };
    /// A move as the record has it.
    struct Move {
        std::string text{};
        Side mover = Side::White;
        /// The move ended the game on the board.
        bool ends = false;

        bool operator==(const Move&) const = default;
    };
    enum class Standing { InPlay, Resigned, Finished };

    /// A move written whose fate is not known, the move that it answered, and the mover's game with it.
    struct Sent {
        Move move{};
        std::optional<Move> answered{};
        std::string game{};

        bool operator==(const Sent&) const = default;
    };

    /// What the device holds of the match. `sent` outlives a kill; the rest after `game` lasts one run.
    struct State {
        /// The record's current move as this device took it; none before the first.
        std::optional<Move> last{};
        /// The move that `last` answered: news of it again is old news, which a listener may bring after the new.
        std::optional<Move> before{};
        /// The stored game. It holds `last`, unless that is the opponent's, which the screen plays on it.
        std::string game{};
        Standing standing = Standing::InPlay;
        std::optional<Sent> sent{};
        /// A submission that waits for the record to tell what became of `sent`.
        std::optional<Sent> waiting{};
        /// The listener has told this run where the match stands.
        bool heard = false;
        /// The sweep judges the match once it is heard.
        bool sweepWaits = false;

        bool operator==(const State&) const = default;
    };

    /// The player confirms a move; `game` is theirs with it.
    struct Submitted {
        Move move{};
        std::string game{};
    };
    /// The server answered the write: it took it, or refused it.
    struct Answered {
        Move move{};
        bool written = false;
    };
    /// The write failed or timed out: the server may hold it or not.
    struct Unanswered {
        Move move{};
    };
    /// The listener told the record's current move, none when the record is gone; and whether the match is out of
    /// time by that move's time.
    struct Heard {
        std::optional<Move> current{};
        bool outOfTime = false;
    };
    /// The read that a second submission waits for; `answered` false when it failed.
    struct Read {
        bool answered = false;
        std::optional<Move> current;
    };
    struct Resigned {};
    struct Swept {
        bool outOfTime;
    };
    /// The game started again: answers under way are lost, and the listener tells anew.
    struct Restarted {};
    using Event = std::variant<Submitted, Answered, Unanswered, Heard, Read, Resigned, Swept, Restarted>;

    /// What the service does; several may hold at once, in this order.
    struct Actions {
        /// Read the record's current move before the waiting submission goes out.
        bool read = false;
        /// Write the submitted (or waiting) move.
        bool upload = false;
        /// The sent move landed: the match takes it with its game.
        bool takeSent = false;
        /// The heard move is the match's next (or the own one back, with the server's time).
        bool takeHeard = false;
        /// The record is gone: the match ends here, resigned or finished as its last move says.
        bool end = false;
        /// Remove the record.
        bool remove = false;
        /// Resign the match as out of time, counting nothing.
        bool sweep = false;
        /// A match that ended on this device hears its record: it is tidied away.
        bool tidy = false;
        /// The write stood: the screen commits its move.
        bool commit = false;
        /// The write failed: the screen says so, and offers the move again.
        bool fail = false;
        /// An open screen is told what changed.
        bool tell = false;

        bool operator==(const Actions&) const = default;
    };

    MatchDecision() = default;
    explicit MatchDecision(State state) : state_(std::move(state)) {}

    Actions On(const Event& event);
    const State& Now() const { return state_; }

private:
    Actions Decide(const Submitted& submitted);
    Actions Decide(const Answered& answered);
    Actions Decide(const Unanswered& unanswered);
    Actions Decide(const Heard& heard);
    Actions Decide(const Read& read);
    Actions Decide(const Resigned& resigned);
    Actions Decide(const Swept& swept);
    Actions Decide(const Restarted& restarted);

    /// What a current move tells of the sent one: whether it landed; none while the record still holds what it
    /// answered.
    std::optional<bool> Landed(const std::optional<Move>& current) const;
    /// Takes what the record holds: the sent move when it landed, and then the move heard if it is a new one.
    Actions Take(const std::optional<Move>& current);
    bool IsNext(const Move& move) const;
    /// The end that the record's removal means.
    Actions End();
    /// The sweep's verdict on a match that it waits to judge.
    Actions Judge(bool outOfTime);

    State state_{};
};
