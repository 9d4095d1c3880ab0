#pragma once

#include "Platform/Cloud/Relay.h"
#include "Wire/Path.h"
#include "Wire/Protocol.h"

#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>

#include <functional>
#include <map>
#include <memory>
#include <set>

/// A stand-in for the game's server on 127.0.0.1, simple enough to trust: a tree, accounts and devices in memory, a
/// plain answer to each operation, and a say for the test before each request. Clients reach it through a Relay.
class ScriptedServer {
public:
    struct Client {
        QWebSocket* socket;
        std::string uid;
        std::map<std::string, Path> listens; ///< by tag
        std::set<std::string> devices;
    };
    /// Sees each request first; true when it took care of it.
    using Intercept = std::function<bool(Client& from, const Dictionary& request)>;

    ScriptedServer();
    ~ScriptedServer();

    QUrl Url() const;

    /// The ordinary answer.
    void Handle(Client& from, const Dictionary& request);
    void Answer(Client& to, const Dictionary& request, Dictionary fields = Dictionary::object());
    void Refuse(Client& to, const Dictionary& request, std::string_view error, std::optional<int> code = {});
    void Send(Client& to, const Dictionary& event);
    /// As another device's write would: changes the tree and tells the listeners.
    void Put(const Path& path, Dictionary value);
    void ForgetTokens() { tokens_.clear(); }

    /// The requests received of one operation, in order.
    std::vector<Dictionary> Of(std::string_view op) const;
    std::vector<std::unique_ptr<Client>>& Clients() { return clients_; }

    Dictionary tree;
    Dictionary settings = Dictionary::object();
    Intercept intercept;
    std::vector<Dictionary> received;
    std::string lastToken;

private:
    struct Account {
        std::string password;
        std::string uid;
    };

    void Accept();
    void Receive(Client& from, const QString& text);
    void SignIn(Client& from, const Dictionary& request, const std::string& uid);
    void Write(Client& from, const Dictionary& request, const Path& path);
    void Notify(const Path& changed);
    Dictionary Children(const Dictionary& value, const Protocol::Query& query) const;

    QWebSocketServer server_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::map<std::string, Account> accounts_; ///< by e-mail
    std::map<std::string, std::string> tokens_;
    std::map<std::string, std::string> secrets_; ///< by device
    std::set<std::string> writes_;
    int counter_ = 0;

public:
    Relay relay;
};
