/*
 * Checks the friend list and the friend requests of a profile, restarting it so that the checks
 * see what was stored and not just what was in memory. Counted events show which calls are
 * announced to the rest of the program.
 */
#include "PlayerInfo/ProfileTest.h"

#include <nlohmann/json.hpp>

namespace {

using Friends = ProfileTest;
using enum FriendRequest::State;

QString Names(const std::vector<PlayerInfo>& players)
{
    QStringList names;
    for (const PlayerInfo& player : players)
        names << player.name;
    return names.join(' ');
}

TEST_F(Friends, EachIsListedOnceAndSortedAsPeopleWouldSortNames)
{
    // The five additions are Zed, Bob, anna, Émile and carl; a repeated id raises nothing and
    // doesn't replace the name.
    const int& added = Count(PlayerInfoController::OnAddFriend);
    const int& removed = Count(PlayerInfoController::DidRemoveFriend);
    for (const char* name : {"Zed", "Bob", "anna", "Bob", "Émile", "carl"})
        profile->AddFriendFromFriendRequest({.userAuthId = name, .name = name});
    profile->AddFriend({.userAuthId = "Bob", .name = "ignored"});
    profile->UpdateFriend({.userAuthId = "Zed", .name = "Fay"});
    profile->RemoveFriend("carl");
    profile->RemoveFriend("nobody");

    Restart();
    EXPECT_EQ(std::pair(added, removed), std::pair(5, 2));
    // An update moves the friend to the end of the stored order: Zed came first and is last as
    // Fay.
    EXPECT_EQ(Names(profile->GetFriends()), "Bob anna Émile Fay");
    // Sorting by code points would put Bob first and Émile last.
    EXPECT_EQ(Names(profile->GetFriendsSorted()), "anna Bob Émile Fay");
}

TEST_F(Friends, ARequestIsFiledUnderTheOtherPartyAndIsNewOnlyForItsReceiver)
{
    profile->SetUserAuthId("me");
    const int& raised = Count(PlayerInfoController::OnAddFriendRequest);
    // The members are receiver, name and sender, so zoe sent this one.
    const FriendRequest fromZoe{"me", "Zoë", "zoe"};
    profile->AddFriendRequest(FriendRequest::To("zoe", "Me"));
    profile->AddFriendRequest(FriendRequest::To("bo", "Me"));
    profile->AddFriendRequest(FriendRequest::FromDictionary(fromZoe.ToDictionary()));
    profile->AddFriendRequest({"me", "Al", "al"});
    profile->UpdateFriendRequest("al", Reject);
    profile->UpdateFriendRequest("nobody", Requested);
    EXPECT_EQ(raised, 4);

    Restart();
    EXPECT_THAT(profile->GetNewFriendRequests(), testing::ElementsAre(fromZoe));
    EXPECT_TRUE(profile->HasPendingFriendRequestForFriend("bo"));
    EXPECT_FALSE(profile->HasPendingFriendRequestForFriend("al"));

    // Returning a rejected request to requested raises the event again, the fifth after four
    // additions.
    profile->UpdateFriendRequest("al", Requested);
    EXPECT_EQ(raised, 5);
    // The first argument is the sender, so this must leave zoe's own request alone.
    profile->RemoveFriendRequestForSender("me", "zoe");
    profile->RemoveFriendRequestForSender("me", "bo");
    Restart();
    EXPECT_TRUE(profile->HasFriendRequestForSender("zoe", "me"));
    EXPECT_FALSE(profile->HasFriendRequestForFriend("bo"));
}

} // namespace
