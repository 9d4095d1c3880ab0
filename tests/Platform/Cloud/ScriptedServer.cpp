/*
 * Answers a protocol of JSON requests over WebSockets from memory. Accept makes a Client for each
 * socket, and Receive records every request before the test's intercept and then Handle may answer
 * it. Requests that change the tree end in Write, which stores through Put, and Put has Notify
 * tell the listeners on all connections. Accounts, tokens, device secrets and the identifiers of
 * past writes belong to the server and outlast a connection, while uid, listens and devices go
 * with their Client. One counter numbers users, tokens and devices alike.
 */
#include "Platform/Cloud/ScriptedServer.h"

#include "Wire/Tree.h"

#include <QDateTime>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

quint16 Listening(QWebSocketServer& server)
{
    // Port 0 lets the system pick a free one. There is no socket descriptor before this call, so
    // the option has to be set after it.
    server.listen(QHostAddress::LocalHost, 0);
    // Accepted sockets take it on; without it small answers wait for the peer's delayed acknowledgement.
    const int on = 1;
    setsockopt(static_cast<int>(server.socketDescriptor()), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return server.serverPort();
}

// Appended rather than added, which GCC 12 at full optimisation mistakes for an overlapping copy.
std::string Named(char kind, int number)
{
    std::string name(1, kind);
    name += std::to_string(number);
    return name;
}

} // namespace

// The relay gets the port that Listening returns, so server_ must stay declared before relay:
// members are initialised in the order of their declaration, not of this list.
ScriptedServer::ScriptedServer() : server_("scripted", QWebSocketServer::NonSecureMode), relay(Listening(server_))
{
    QObject::connect(&server_, &QWebSocketServer::newConnection, [this] { Accept(); });
}

ScriptedServer::~ScriptedServer()
{
    // This is QObject's disconnect: it cuts the signal connections and doesn't close the socket.
    // The sockets are children of server_, which is destroyed after clients_, and a disconnected
    // signal at that point would run the handler from Accept on a vector that is gone.
    for (auto& client : clients_)
        client->socket->disconnect();
}

QUrl ScriptedServer::Url() const
{
    return {"ws://127.0.0.1:" + QString::number(relay.Port())};
}

void ScriptedServer::Accept()
{
    // One signal can stand for several waiting sockets, so the queue is emptied until it gives
    // null.
    while (QWebSocket* socket = server_.nextPendingConnection()) {
        // Each Client has its own allocation, so the reference that the message handler captures
        // stays valid when the vector grows or another client is erased.
        auto& client = *clients_.emplace_back(std::make_unique<Client>(Client{socket, {}, {}, {}}));
        QObject::connect(socket, &QWebSocket::textMessageReceived, socket,
                         [this, &client](const QString& text) { Receive(client, text); });
        // The handler runs inside a signal of this very socket, so the socket may only be deleted
        // later, from the event loop.
        QObject::connect(socket, &QWebSocket::disconnected, socket, [this, socket] {
            std::erase_if(clients_, [socket](const auto& client) { return client->socket == socket; });
            socket->deleteLater();
        });
    }
}

void ScriptedServer::Receive(Client& from, const QString& text)
{
    const Dictionary request = Dictionary::parse(text.toStdString());
    // Recorded before the intercept is asked, so Of also finds the requests that the test answered
    // by itself.
    received.push_back(request);
    if (!intercept || !intercept(from, request))
        Handle(from, request);
}

// The order of the branches carries rules: those above the uid check serve a connection that
// hasn't signed in, those below need a uid, and what no branch takes falls through to Write.
void ScriptedServer::Handle(Client& from, const Dictionary& request)
{
    using namespace Protocol::Op;
    const std::string op = request.value("op", "");
    // A missing field reads as an empty text instead of throwing.
    const auto text = [&](const char* name) { return request.value(name, ""); };
    if (op == kCreateAccount) {
        if (accounts_.contains(text("email")))
            return Refuse(from, request, Protocol::Error::kAuth, 9);
        // On a fresh server the first account becomes u1, and the token that SignIn then hands out
        // is t2, as both draw on the same counter.
        const std::string uid = Named('u', ++counter_);
        accounts_[text("email")] = {text("password"), uid};
        return SignIn(from, request, uid);
    }
    if (op == kSignIn) {
        const auto account = accounts_.find(text("email"));
        if (account == accounts_.end())
            return Refuse(from, request, Protocol::Error::kAuth, 14);
        if (account->second.password != text("password"))
            return Refuse(from, request, Protocol::Error::kAuth, 13);
        return SignIn(from, request, account->second.uid);
    }
    // The token stays in the map, so it can be resumed on any number of connections until
    // ForgetTokens empties it.
    if (op == kResume) {
        const auto token = tokens_.find(text("token"));
        if (token == tokens_.end())
            return Refuse(from, request, Protocol::Error::kAuth, 15);
        from.uid = token->second;
        return Answer(from, request, {{"uid", from.uid}});
    }
    if (op == kGetSettings)
        return Answer(from, request, {{"values", settings}});
    if (op == kRegisterDevice) {
        // Taken once, so a device and its secret share their number, as d3 and s3 do.
        const int number = ++counter_;
        secrets_[Named('d', number)] = Named('s', number);
        return Answer(from, request, {{"device", Named('d', number)}, {"secret", Named('s', number)}});
    }
    if (op == kReceivePush) {
        // The lookup comes first because operator[] would add an empty secret for an unknown
        // device.
        if (!secrets_.contains(text("device")) || secrets_[text("device")] != text("secret"))
            return Refuse(from, request, Protocol::Error::kDenied);
        from.devices.insert(text("device"));
        return Answer(from, request);
    }
    if (from.uid.empty())
        return Refuse(from, request, Protocol::Error::kNotSignedIn);
    if (op == kSetEmail) {
        // Accounts are keyed by e-mail, so a new address means a new key. The account is copied
        // before erase destroys it, and the break is needed because the iterator is invalid from
        // then on. Tokens name the uid and so stay good.
        for (auto it = accounts_.begin(); it != accounts_.end(); ++it)
            if (it->second.uid == from.uid) {
                const Account account = it->second;
                accounts_.erase(it);
                accounts_[text("email")] = account;
                break;
            }
        return Answer(from, request);
    }
    if (op == kSendPush) {
        // Counts messages rather than devices: a device registered on two connections is sent to
        // twice and counts as two. The sender's own connection isn't left out.
        int recipients = 0;
        for (const auto& client : clients_)
            for (const auto& device : request.at("include_player_ids"))
                if (client->devices.contains(device.get<std::string>())) {
                    Send(*client, {{"event", Protocol::Event::kNotification},
                                   {"headings", request.at("headings")},
                                   {"contents", request.at("contents")}});
                    ++recipients;
                }
        return Answer(from, request, {{"recipients", recipients}});
    }
    if (op == kUnlisten) {
        from.listens.erase(text("tag"));
        return Answer(from, request);
    }
    const Path path = Path::Parse(text("path"));
    if (op == kListen) {
        // A tag that listens again moves to its new path. The answer carries the present value,
        // and later changes come as events.
        from.listens.insert_or_assign(text("tag"), path);
        return Answer(from, request, {{"value", Tree::At(tree, path)}});
    }
    // Has to stand before the plain read below, which would take the request and ignore its query.
    if (op == kGet && request.contains("query"))
        return Answer(
            from, request,
            {{"children", Children(Tree::At(tree, path), Protocol::Query::FromDictionary(request["query"]))}});
    if (op == kGet)
        return Answer(from, request, {{"value", Tree::At(tree, path)}});
    Write(from, request, path);
}

void ScriptedServer::Answer(Client& to, const Dictionary& request, Dictionary fields)
{
    // Set last, so fields can't override them. The id is the request's own, which ties the answer
    // to it.
    fields["id"] = request.at("id");
    fields["ok"] = true;
    Send(to, fields);
}

void ScriptedServer::Refuse(Client& to, const Dictionary& request, std::string_view error, std::optional<int> code)
{
    Dictionary refusal = {{"id", request.at("id")}, {"ok", false}, {"error", error}, {"message", "as scripted"}};
    if (code)
        refusal["code"] = *code;
    Send(to, refusal);
}

void ScriptedServer::Send(Client& to, const Dictionary& event)
{
    to.socket->sendTextMessage(QString::fromStdString(event.dump()));
}

void ScriptedServer::Put(const Path& path, Dictionary value)
{
    // Filled in before storing, so the tree and the listeners get the same time. The tree must
    // change before Notify, which reads the values it sends from there.
    Tree::FillServerTime(value, QDateTime::currentMSecsSinceEpoch());
    Tree::Put(tree, path, std::move(value));
    Notify(path);
}

std::vector<Dictionary> ScriptedServer::Of(std::string_view op) const
{
    std::vector<Dictionary> found;
    std::ranges::copy_if(received, std::back_inserter(found), [op](const auto& r) { return r.value("op", "") == op; });
    return found;
}

void ScriptedServer::SignIn(Client& from, const Dictionary& request, const std::string& uid)
{
    const std::string token = Named('t', ++counter_);
    // Earlier tokens of the same user stay valid beside the new one.
    tokens_[token] = uid;
    lastToken = token;
    from.uid = uid;
    Answer(from, request, {{"uid", uid}, {"token", token}});
}

void ScriptedServer::Write(Client& from, const Dictionary& request, const Path& path)
{
    const std::string op = request.value("op", "");
    const bool isTransaction = op == Protocol::Op::kTransaction;
    // A write that comes again with a known identifier is answered as done but not applied twice.
    // Each new write therefore needs an identifier of its own.
    if (!writes_.insert(request.value("write", "")).second)
        return Answer(from, request, isTransaction ? Dictionary{{"committed", true}} : Dictionary::object());
    // The base is the fingerprint of the value the client worked from. If the tree holds another
    // by now, the client gets the present value to run on again.
    if (isTransaction && request.value("base", "") != Tree::Fingerprint(Tree::At(tree, path))) {
        // Nothing was written, so the identifier is forgotten; otherwise the same one sent again
        // would be answered as committed.
        writes_.erase(request.value("write", ""));
        return Answer(from, request, {{"committed", false}, {"value", Tree::At(tree, path)}});
    }
    // A whole value replaces the node. Otherwise each entry is put at its own path below the node,
    // leaving the other children alone: an update of state and blackInfo makes two Puts, each with
    // its own events.
    if (op == Protocol::Op::kSet || (isTransaction && request.contains("value")))
        Put(path, request.at("value"));
    else
        for (const auto& [relative, value] : request.at(isTransaction ? "update" : "value").items())
            Put(path.Child(relative), value);
    // Comes after the Puts, so a writer that listens to the node gets the data events before this
    // answer.
    Answer(from, request, isTransaction ? Dictionary{{"committed", true}} : Dictionary::object());
}

void ScriptedServer::Notify(const Path& changed)
{
    for (const auto& client : clients_)
        for (const auto& [tag, listened] : client->listens) {
            // The event names the deeper of the two paths. To a listener on levels, a change at
            // levels/3 sends levels/3 alone, while a change above levels sends the whole of
            // levels.
            const Path& at = listened.Contains(changed) ? changed : listened;
            if (listened.Contains(changed) || changed.Contains(listened))
                Send(*client, {{"event", Protocol::Event::kData},
                               {"tag", tag},
                               {"path", at.ToString()},
                               {"value", Tree::At(tree, at)}});
        }
}

Dictionary ScriptedServer::Children(const Dictionary& value, const Protocol::Query& query) const
{
    std::vector<std::pair<std::string, Dictionary>> children;
    // Needs a name of its own, since items() only refers to the value it walks over.
    const Dictionary map = Tree::AsMap(value);
    for (const auto& [key, child] : map.items())
        children.emplace_back(key, child);
    // A child without the ordering field counts as null, which sorts before numbers and texts;
    // children that compare equal keep the order of the map. The children must be objects, as
    // value() throws on anything else.
    std::ranges::stable_sort(children, [&](const auto& a, const auto& b) {
        return a.second.value(query.orderBy, Dictionary()) < b.second.value(query.orderBy, Dictionary());
    });
    // An array of pairs of key and child, because a JSON object would not keep the sorted order.
    // Without a limit the first 1000 are sent.
    Dictionary answer = Dictionary::array();
    for (const auto& [key, child] : children)
        if (answer.size() < static_cast<std::size_t>(query.limitToFirst.value_or(1000)))
            answer.push_back({key, child});
    return answer;
}
