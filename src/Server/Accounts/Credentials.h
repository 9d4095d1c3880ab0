#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// An account's e-mail: 3 to 254 bytes, one '@' with something on either side, no blank and no control character.
/// Kept as given; valid once made.
class Email {
public:
    static constexpr std::size_t kMinBytes = 3;
    static constexpr std::size_t kMaxBytes = 254;

    static std::optional<Email> From(std::string_view text);
    const std::string& Text() const { return text_; }

private:
    explicit Email(std::string_view text) : text_(text) {}
    std::string text_;
};

/// A password of 6 to 128 bytes, which may hold anything.
class Password {
public:
    static constexpr std::size_t kMinBytes = 6;
    static constexpr std::size_t kMaxBytes = 128;

    static std::optional<Password> From(std::string_view text);
    const std::string& Text() const { return text_; }

private:
    explicit Password(std::string_view text) : text_(text) {}
    std::string text_;
};
