/*
 * Drives one share of the players through connecting, signing up and playing. SignUp starts a
 * fixed number of chains, each of which moves on to the next player when its own is signed up or
 * refused; Play then pairs neighbours and queues their matches on the pacer. The atomic counters
 * in progress_ let another thread follow along, while the rest belongs to the crowd's own thread.
 */
#include "load/Crowd.h"

#include "Wire/Protocol.h"
#include "load/Names.h"

#include <nlohmann/json.hpp>

namespace Load {
namespace {

// Sign-ups at once: the server hashes passwords on a small pool and refuses beyond its queue.
constexpr std::size_t kSigningUp = 16;
constexpr auto kTryAgainAfter = std::chrono::milliseconds(20);
constexpr auto kPingCheck = std::chrono::seconds(1);
// A refusal's message names paths and ids, which differ every time; the kind is what to count.
constexpr std::size_t kTroubleWords = 60;

} // namespace

// The arena is given members declared before it, so they exist when it is built and outlive it.
Crowd::Crowd(const CrowdPlan& plan)
    : plan_(plan), pacer_(plan.movesPerSecond), arena_{pacer_, moves_, progress_, context_,
                                                       [this](const std::string& trouble) { Complain(trouble); }}
{
    for (int i = 0; i < plan.players; ++i) {
        Player& player = players_.emplace_back();
        player.number = plan.firstPlayer + i;
        player.name = MadeUpName(static_cast<std::uint64_t>(player.number));
        player.link->OnDropped([this] {
            ++progress_.dropped;
            Complain("a link was closed");
        });
    }
    pings_.callOnTimeout([this] {
        const Clock::time_point now = Clock::now();
        for (Player& player : players_)
            player.link->PingIfQuiet(now);
    });
    pings_.start(kPingCheck);
}

// The handlers touch progress_ and troubles_, which are destroyed before players_, so they are
// taken off first.
Crowd::~Crowd()
{
    for (Player& player : players_)
        player.link->OnDropped(nullptr);
}

void Crowd::SignUp()
{
    for (std::size_t i = 0; i < kSigningUp; ++i)
        OpenNext();
}

void Crowd::OpenNext()
{
    if (opened_ == players_.size())
        return;
    // The callbacks keep this reference; the deque does not move its players, and none are added
    // after the constructor.
    Player& player = players_[opened_++];
    player.link->Open(plan_.server, [this, &player](bool opened) {
        if (opened)
            CreateAccount(player);
        else
            Refuse("a link could not be opened");
    });
}

void Crowd::CreateAccount(Player& player)
{
    const std::string number = std::to_string(player.number);
    const Dictionary request{{"op", "auth.create"},
                             {"email", "player" + number + "." + plan_.runTag + "@load.example"},
                             {"password", "secret-" + number}};
    player.link->Send(request, [this, &player](const Dictionary& answer) {
        if (IsOk(answer)) {
            player.uid = answer.value("uid", "");
            ++progress_.signedUp;
            OpenNext();
        } else if (answer.value("code", 0) == static_cast<int>(Protocol::AuthCode::TooManyAttempts)) {
            // The retry keeps its place in the chain: the player counts as neither signed up nor
            // refused yet, and no further link is opened.
            QTimer::singleShot(kTryAgainAfter, &context_, [this, &player] { CreateAccount(player); });
        } else {
            Refuse("signing up: " + Refusal(answer));
        }
    });
}

void Crowd::Refuse(const std::string& why)
{
    ++progress_.refused;
    Complain(why);
    OpenNext();
}

void Crowd::Play()
{
    for (std::size_t i = 0; i + 1 < players_.size(); i += 2) {
        Player& white = players_[i];
        Player& black = players_[i + 1];
        if (white.uid.empty() || black.uid.empty()) {
            // A pair that can't play still counts as ready, or whoever waits for every pair would
            // wait in vain.
            ++progress_.ready;
            continue;
        }
        // A deque again, since the queued call holds a reference to the game while later ones are
        // added.
        PairGame& game = games_.emplace_back(white, black, arena_, "m" + plan_.runTag + std::to_string(i));
        // A new match is a write too, so it waits for its turn like a move.
        pacer_.Enqueue([&game] { game.Create(); });
    }
}

void Crowd::StopMoving()
{
    arena_.moving = false;
    pacer_.Stop();
}

void Crowd::Complain(const std::string& trouble)
{
    // Only the first 60 characters form the key, so messages that differ after that add to one
    // count.
    ++troubles_[trouble.substr(0, kTroubleWords)];
}

} // namespace Load
