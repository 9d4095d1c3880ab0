#include "Server/Data/ScratchPostgres.h"

#include "Server/Data/PostgresUrl.h"

#include <QString>

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace {

// postgresql://user@host/database?options with another database.
std::string WithDatabase(const std::string& url, const std::string& database)
{
    const auto start = url.find('/', url.find("://") + 3);
    const auto end = url.find('?');
    if (start == std::string::npos)
        throw std::invalid_argument("KREVELON_TEST_POSTGRES names no database: " + url);
    return url.substr(0, start + 1) + database + (end == std::string::npos ? "" : url.substr(end));
}

void Run(const std::string& url, const std::string& sql)
{
    SqlConnection connection(PostgresAddress::Parse(url).Settings());
    connection.Execute(QString::fromStdString(sql));
}

} // namespace

std::optional<std::string> ScratchPostgres::ServerUrl()
{
    const char* url = std::getenv("KREVELON_TEST_POSTGRES");
    if (!url || !*url)
        return std::nullopt;
    return url;
}

ScratchPostgres::ScratchPostgres()
{
    static std::atomic<int> count = 0;
    name_ = "scratch_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    url_ = WithDatabase(ServerUrl().value(), name_);
    // With a linguistic order of texts, as a database made for production may have, which the store must not follow.
    Run(*ServerUrl(),
        "CREATE DATABASE " + name_ + " TEMPLATE template0 LOCALE_PROVIDER icu ICU_LOCALE 'en' LOCALE 'C.UTF-8'");
}

ScratchPostgres::~ScratchPostgres()
{
    try {
        Run(*ServerUrl(), "DROP DATABASE " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {
        // Left for the server's own removal at the end of the run.
    }
}

void ScratchPostgres::Administer(const std::string& sql) const
{
    Run(url_, sql);
}
