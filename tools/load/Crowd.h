#pragma once

#include "load/PairGame.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Load {

struct CrowdPlan {
    QUrl server;
    int firstPlayer = 0;       ///< numbers the made-up e-mails, which are unique to the run
    int players = 0;           ///< even
    double movesPerSecond = 0; ///< this crowd's share; 0 is flat out
    std::string runTag;
};

/// A share of the players, in pairs, on the thread that made it: they connect, sign up, and then play.
class Crowd {
public:
    explicit Crowd(const CrowdPlan& plan);
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;
    ~Crowd();

    void SignUp();
    /// The pairs whose two players signed up make their matches and play.
    void Play();
    /// No more moves are written; those on their way are still heard.
    void StopMoving();

    const Progress& Tally() const { return progress_; }
    const std::vector<MoveRecord>& Moves() const { return moves_; }
    /// Each kind of trouble once, with how often it happened.
    const std::map<std::string, int>& Troubles() const { return troubles_; }

private:
    void OpenNext();
    void CreateAccount(Player& player);
    void Refuse(const std::string& why);
    void Complain(const std::string& trouble);

    CrowdPlan plan_;
    QObject context_;
    std::deque<Player> players_;
    std::size_t opened_ = 0;
    Progress progress_;
    std::vector<MoveRecord> moves_;
    std::map<std::string, int> troubles_;
    Pacer pacer_;
    Arena arena_;
    std::deque<PairGame> games_;
    QTimer pings_;
};

} // namespace Load
