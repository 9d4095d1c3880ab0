/*
 * Gives each test a server on the database that its parameter names, and clients signed up on it.
 */
#pragma once

#include "Databases.h"
#include "ServerProcess.h"
#include "TestClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// A server of the test's own on each database, and players signed up on it.
class Service : public ::testing::TestWithParam<Database> {
protected:
    void SetUp() override
    {
        const auto database = Databases::For(GetParam());
        // Skipping returns from SetUp and the test body does not run, so nothing uses the null
        // `server_`.
        if (!database)
            GTEST_SKIP() << "no PostgreSQL: run the tests through ./test";
        database_ = *database;
        server_ = StartServer();
    }

    std::unique_ptr<ServerProcess> StartServer()
    {
        auto server =
            std::make_unique<ServerProcess>(ServerProcess::Setup{.postgresUrl = database_, .extraArguments = {}});
        server->Start();
        return server;
    }

    // A null `server` means the fixture's own; a test that starts a second server passes that one.
    std::unique_ptr<TestClient> SignedIn(const std::string& name, const ServerProcess* server = nullptr)
    {
        auto client = std::make_unique<TestClient>((server ? *server : *server_).Url());
        client->SignUp(name);
        return client;
    }

    QString database_;
    std::unique_ptr<ServerProcess> server_;
};
