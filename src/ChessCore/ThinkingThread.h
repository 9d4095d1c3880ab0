#pragma once

#include <functional>
#include <optional>

class Brain;

/// The worker that runs the one thought there can be at a time, and owns the game meanwhile.
///
/// The handlers of a thought's events are inside it: they own the game too, and can't wait for it to end.
namespace ThinkingThread {

struct Thought {
    Brain* brain;
    bool isPondering;
    /// Its Game::ThreadCounter.
    int number;
    /// The search is over, and its move is being played and told of.
    bool isAnnouncing = false;
};

std::optional<Thought> CurrentThought();

/// The current thought, unless the caller is inside it.
std::optional<Thought> ThoughtToStop();

/// No thought runs, or the caller is inside it.
bool CallerOwnsGame();

/// Runs begin on the calling thread and then work on a new one, both inside the thought. None may be running.
void Start(const std::function<void()>& begin, std::function<void()> work);

/// From inside: says what the thought now is.
void SetThought(Thought thought);

/// Returns once the brain's thought has ended, and with it the thread, unless another thought has taken that over.
/// From inside, returns at once.
void WaitFor(const Brain& brain);

} // namespace ThinkingThread
