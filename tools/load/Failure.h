#pragma once

#include <stdexcept>

namespace Load {

/// A run that can't go on: the server did not start, or nobody could sign up. The message says what happened.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Load
