/*
 * Turns raw text into an Email or a Password, or into nothing if it breaks a rule.
 */
#include "Server/Accounts/Credentials.h"

#include <algorithm>

namespace {

bool IsBlankOrControl(char c)
{
    // Where char is signed, a byte such as 0xC3 would be negative and count as below 0x20, so
    // non-ASCII addresses would be refused.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
}

} // namespace

std::optional<Email> Email::From(std::string_view text)
{
    if (text.size() < kMinBytes || text.size() > kMaxBytes)
        return std::nullopt;
    // The shortest text accepted is of the form a@b; a second '@' anywhere is refused.
    const auto at = text.find('@');
    if (at == std::string_view::npos || at == 0 || at == text.size() - 1 ||
        text.find('@', at + 1) != std::string_view::npos)
        return std::nullopt;
    if (std::ranges::any_of(text, IsBlankOrControl))
        return std::nullopt;
    return Email(text);
}

std::optional<Password> Password::From(std::string_view text)
{
    if (text.size() < kMinBytes || text.size() > kMaxBytes)
        return std::nullopt;
    return Password(text);
}
