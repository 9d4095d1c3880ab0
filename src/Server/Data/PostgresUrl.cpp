#include "Server/Data/PostgresUrl.h"

#include "Server/Data/Store.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <tuple>

namespace {

[[noreturn]] void Refuse(const std::string& what)
{
    throw StoreError("The database URL " + what + ".");
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::string Decoded(std::string_view text, const char* part)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0)
            Refuse(std::string("has a broken %-escape in its ") + part);
        plain += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return plain;
}

int Number(std::string_view text, int most, const char* part)
{
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || stop != text.data() + text.size() || value < 0 || value > most)
        Refuse(std::string("has a ") + part + " that is no number up to " + std::to_string(most) + ": '" +
               std::string(text) + "'");
    return value;
}

// Splits at the first `separator`; the second part is none when there is no separator.
std::pair<std::string_view, std::optional<std::string_view>> Split(std::string_view text, char separator)
{
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
        return {text, std::nullopt};
    return {text.substr(0, at), text.substr(at + 1)};
}

constexpr std::array kSslModes{"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};

void ReadParameter(PostgresAddress& address, std::string_view parameter)
{
    const auto [name, value] = Split(parameter, '=');
    const std::string text = Decoded(value.value_or(""), "parameters");
    if (name == "host") {
        address.host = text;
    } else if (name == "port") {
        address.port = Number(text, 65535, "port");
    } else if (name == "connect_timeout") {
        address.connectTimeout = Number(text, 3600, "connect_timeout");
    } else if (name == "sslmode") {
        if (std::find(kSslModes.begin(), kSslModes.end(), text) == kSslModes.end())
            Refuse("has an sslmode of none of disable, allow, prefer, require, verify-ca, verify-full: '" + text + "'");
        address.sslMode = text;
    } else {
        Refuse("has a parameter '" + Decoded(name, "parameters") +
               "', which is none of host, port, sslmode, connect_timeout");
    }
}

void ReadHost(PostgresAddress& address, std::string_view hostAndPort)
{
    std::string_view host = hostAndPort;
    std::optional<std::string_view> port;
    if (host.starts_with('[')) {
        const auto close = host.find(']');
        if (close == std::string_view::npos)
            Refuse("has an IPv6 address without its closing ']'");
        if (close + 1 < host.size()) {
            if (host[close + 1] != ':')
                Refuse("has something other than a port after its IPv6 address");
            port = host.substr(close + 2);
        }
        host = host.substr(1, close - 1);
    } else {
        std::tie(host, port) = Split(host, ':');
    }
    address.host = Decoded(host, "host");
    if (port)
        address.port = Number(*port, 65535, "port");
}

} // namespace

PostgresAddress PostgresAddress::Parse(std::string_view url)
{
    std::string_view rest;
    for (const std::string_view scheme : {"postgresql://", "postgres://"})
        if (url.starts_with(scheme))
            rest = url.substr(scheme.size());
    if (rest.empty())
        Refuse("must look like postgresql://user:password@host:5432/database");

    PostgresAddress address;
    const auto [location, parameters] = Split(rest, '?');
    const auto [authority, database] = Split(location, '/');
    address.database = Decoded(database.value_or(""), "database name");
    if (address.database.empty())
        Refuse("names no database after the host, as in postgresql://user@host/krevelon");

    const auto at = authority.rfind('@');
    if (at != std::string_view::npos) {
        const auto [user, password] = Split(authority.substr(0, at), ':');
        address.user = Decoded(user, "user name");
        address.password = Decoded(password.value_or(""), "password");
    }
    ReadHost(address, at == std::string_view::npos ? authority : authority.substr(at + 1));

    std::string_view left = parameters.value_or("");
    while (!left.empty()) {
        const auto [parameter, next] = Split(left, '&');
        ReadParameter(address, parameter);
        left = next.value_or("");
    }
    return address;
}

std::string PostgresAddress::Describe() const
{
    std::string where = "the PostgreSQL database '" + database + "'";
    if (host.empty())
        where += " on the local socket";
    else if (host.starts_with('/'))
        where += " on the socket in " + host;
    else
        where += " at " + host + ":" + std::to_string(port);
    if (!user.empty())
        where += " as '" + user + "'";
    return where;
}

SqlConnection::Settings PostgresAddress::Settings() const
{
    // Without the notices that making the tables again would print, and with a network that fails silently noticed
    // within seconds rather than minutes.
    QString options = QStringLiteral("connect_timeout=%1;application_name=krevelon;"
                                     "options='-c client_min_messages=warning';"
                                     "keepalives_idle=5;keepalives_interval=2;keepalives_count=3;tcp_user_timeout=5000")
                          .arg(connectTimeout);
    if (!sslMode.empty())
        options += QStringLiteral(";sslmode=") + QString::fromStdString(sslMode);
    return {"QPSQL", QString::fromStdString(database), QString::fromStdString(host),
            port,    QString::fromStdString(user),     QString::fromStdString(password),
            options};
}
