#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Random identifiers and secrets, and the hashes under which secrets are stored. Safe from any thread.
namespace Secrets {

/// `length` characters of [0-9A-Za-z], each drawn evenly from the system's secure source.
std::string RandomId(std::size_t length);

/// 32 random bytes, in base64url without padding: a session token or a device's secret.
std::string NewSecret();

/// What the store keeps of a secret: its BLAKE2b hash, in hexadecimal. The secret itself is never stored.
std::string HashOf(std::string_view secret);

/// Compares two stored hashes in a time that does not depend on where they differ.
bool SameHash(std::string_view a, std::string_view b);

/// Readies the library once; every function here calls it. Throws when the system has no secure random source.
void Ready();

} // namespace Secrets
