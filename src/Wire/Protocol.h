#pragma once

#include "Wire/Dictionary.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the game and the server say to each other over their WebSocket: docs/server.md gives the whole of it.
namespace Protocol {

constexpr std::size_t kMaxRequestBytes = std::size_t{64} * 1024;
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxTagBytes = 64;

namespace Op {
constexpr std::string_view kCreateAccount = "auth.create";
constexpr std::string_view kSignIn = "auth.signIn";
constexpr std::string_view kResume = "auth.resume";
constexpr std::string_view kSetEmail = "auth.setEmail";
constexpr std::string_view kSet = "db.set";
constexpr std::string_view kUpdate = "db.update";
constexpr std::string_view kGet = "db.get";
constexpr std::string_view kTransaction = "db.transaction";
constexpr std::string_view kListen = "db.listen";
constexpr std::string_view kUnlisten = "db.unlisten";
constexpr std::string_view kRegisterDevice = "push.register";
constexpr std::string_view kReceivePush = "push.receive";
constexpr std::string_view kSendPush = "push.send";
constexpr std::string_view kGetSettings = "settings.get";
} // namespace Op

namespace Event {
constexpr std::string_view kData = "data";
constexpr std::string_view kCancelled = "cancelled";
constexpr std::string_view kNotification = "notification";
} // namespace Event

/// The words of a refusal, in its "error" field.
namespace Error {
constexpr std::string_view kMalformed = "malformed";
constexpr std::string_view kTooLarge = "too-large";
constexpr std::string_view kTooDeep = "too-deep";
constexpr std::string_view kTooFrequent = "too-frequent";
constexpr std::string_view kNotSignedIn = "not-signed-in";
constexpr std::string_view kDenied = "denied";
constexpr std::string_view kTooMany = "too-many"; ///< a count that the server bounds is at its limit
constexpr std::string_view kBusy = "busy";
constexpr std::string_view kUnavailable = "unavailable";
constexpr std::string_view kAuth = "auth"; ///< with a numeric "code"
} // namespace Error

/// The numeric codes of the sign-in service's refusals.
enum class AuthCode : int {
    BadRequest = 1,
    EmailInUse = 9,
    WrongPassword = 13,
    NoSuchAccount = 14, ///< and nothing else
    UnknownToken = 15,
    TooManyAttempts = 17,
};

/// An ordered read of a map's children.
struct Query {
    std::string orderBy; ///< the child whose value orders them
    std::optional<Dictionary> equalTo;
    std::optional<Dictionary> startAt;
    std::optional<Dictionary> endAt;
    std::optional<int> limitToFirst;

    Dictionary ToDictionary() const;
    /// Throws a QueryError that says what is wrong.
    static Query FromDictionary(const Dictionary& query);
};

class QueryError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace Protocol
