/*
 * Checks at their edges which texts are accepted as an e-mail and as a password.
 */
#include "Server/Accounts/Credentials.h"

#include <gtest/gtest.h>

TEST(Credentials, TakeOnlyAnEmailOfSomeForm)
{
    const struct {
        // A std::string can carry the zero byte of one row, where a C string would end early. The
        // two longest rows mark the limit: 242 + 12 bytes make 254 and pass, 255 fail.
        std::string email;
        bool valid;
    } cases[] = {
        {"a@b", true},
        {"3f9c20e1@players.example", true},
        {"zoë@exämple.org", true},
        {"ab", false},
        {"", false},
        {"@example.org", false},
        {"ana@", false},
        {"ana.example.org", false},
        {"ana@@example.org", false},
        {"ana@b@c", false},
        {"ana maria@example.org", false},
        {"ana@example.org\n", false},
        {"ana\t@example.org", false},
        {std::string("ana\0@example.org", 16), false},
        {"ana\x7f@example.org", false},
        {std::string(242, 'a') + "@example.org", true},
        {std::string(243, 'a') + "@example.org", false},
    };
    for (const auto& [email, valid] : cases)
        EXPECT_EQ(Email::From(email).has_value(), valid) << email;
}

TEST(Credentials, TakeAPasswordOf6To128Bytes)
{
    // 5 and 129 lie just outside the accepted range, 6 and 128 on its ends.
    for (const std::size_t length : {0, 5, 129, 4096})
        EXPECT_FALSE(Password::From(std::string(length, 'p'))) << length;
    for (const std::size_t length : {6, 128})
        EXPECT_TRUE(Password::From(std::string(length, 'p'))) << length;
    // Control characters are refused in an e-mail but allowed here.
    EXPECT_TRUE(Password::From("with spaces and \x01 too"));
}
