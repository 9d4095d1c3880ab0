#pragma once

#include <optional>
#include <string>

/// A database of its own on the PostgreSQL that KREVELON_TEST_POSTGRES names, dropped with it, so that tests that run
/// at once neither see each other's tables nor hear each other's notifications.
class ScratchPostgres {
public:
    /// Nothing when KREVELON_TEST_POSTGRES is not set.
    static std::optional<std::string> ServerUrl();

    ScratchPostgres();
    ~ScratchPostgres();
    ScratchPostgres(const ScratchPostgres&) = delete;
    ScratchPostgres& operator=(const ScratchPostgres&) = delete;

    const std::string& Url() const { return url_; }
    /// Runs a statement as the server's administrator, on this database.
    void Administer(const std::string& sql) const;

private:
    std::string name_;
    std::string url_;
};
