/*
 * Runs the server as a process of its own and judges it from outside. One test hands it arguments
 * that it must turn down and expects a non-zero status with at most one line of output. The other
 * stops a running server with SIGTERM, starts it again in the same folder and reads back a write
 * that had been answered before the stop.
 */
#include "Records.h"
#include "ServerProcess.h"
#include "TestClient.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Finished {
    int status;
    QString output;
};

Finished RunServer(const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ServerProcess::Program(), arguments);
    process.waitForFinished(10000);
    // The newline at the end is cut, so a count of 0 newlines in the caller means at most one
    // line.
    return {process.exitCode(), QString::fromUtf8(process.readAll()).trimmed()};
}

} // namespace

TEST(ServerProgram, RefusesToStartWithOneClearLine)
{
    QTemporaryDir folder;
    QTcpServer taken;
    // The listener lives until the test ends, so its port stays taken for the last three cases.
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    const QString port = QString::number(taken.serverPort());
    const struct {
        const char* what;
        QStringList arguments;
        const char* says;
    } cases[] = {
        {"an unknown option", {"--data-dir", folder.path(), "--port", "1", "--colour"}, "colour"},
        {"no port", {"--data-dir", folder.path()}, "--port"},
        {"a bad port", {"--data-dir", folder.path(), "--port", "99999"}, "--port"},
        {"plain beyond loopback", {"--data-dir", folder.path(), "--port", "1", "--listen", "0.0.0.0"}, "--allow-plain"},
        {"a port in use", {"--data-dir", folder.path(), "--port", port}, "listen"},
        {"a folder it can't write", {"--data-dir", "/proc/krevelon", "--port", port}, ""},
        {"a database it can't reach",
         {"--data-dir", folder.path(), "--port", port, "--database", "postgresql://nobody@127.0.0.1:1/none"},
         ""},
    };
    for (const auto& c : cases) {
        const Finished run = RunServer(c.arguments);
        EXPECT_NE(run.status, 0) << c.what;
        EXPECT_EQ(run.output.count('\n'), 0) << c.what << ":\n" << run.output.toStdString();
        EXPECT_TRUE(run.output.contains(c.says)) << c.what << ": " << run.output.toStdString();
        EXPECT_FALSE(run.output.contains("password")) << c.what;
    }
}

TEST(ServerProgram, StopsCleanlyOnSigtermAndKeepsWhatItAnswered)
{
    ServerProcess server;
    server.Start();
    TestClient ana(server.Url());
    ana.SignUp("ana");
    ASSERT_TRUE(Accepted(ana.Set("players/" + ana.Uid(), Records::Player(ana.Uid(), "Ana"))));
    EXPECT_EQ(server.Terminate(), 0) << server.Output().toStdString();

    // The second start uses the same port and data folder; a new account reads the name, so
    // nothing rests on ana's old link.
    server.Start();
    TestClient again(server.Url());
    again.SignUp("bea");
    EXPECT_EQ(again.Get("players/" + ana.Uid() + "/name")["value"], "Ana");
}
