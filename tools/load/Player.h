#pragma once

#include "load/Connection.h"

#include <atomic>
#include <memory>
#include <string>

namespace Load {

/// A signed-up player and its link.
struct Player {
    int number = 0;
    std::string name;
    std::unique_ptr<Connection> link = std::make_unique<Connection>();
    std::string uid; ///< empty until signed up
};

/// What the main thread reads while a crowd of players works.
struct Progress {
    std::atomic<int> signedUp{0};
    std::atomic<int> refused{0};     ///< sign-ups that failed for good
    std::atomic<int> ready{0};       ///< pairs whose match was made and is heard by both, or could not be
    std::atomic<int> outstanding{0}; ///< moves not yet both answered and heard
    std::atomic<int> dropped{0};     ///< links that the server closed
};

} // namespace Load
