#pragma once

#include <stdexcept>

/// A stored text or a map from the network is not the record that it should be. The message names the member.
class RecordError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};
