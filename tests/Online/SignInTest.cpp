/*
 * Signs a device in against a server process and checks which account it ends up with. A new
 * account starts under an e-mail made for the device and then moves to one made from its uid; the
 * secret lies in the credential store, the uid and the flag for the move in the profile. The tests
 * take away or falsify some of these, start the app again and compare uid, secret and log lines. A
 * second set of clients plays an earlier install, or signs in from outside to see where an account
 * is. When a test ends, the secret it noted must not be in the log.
 */
#include "Foundation/Log.h"
#include "Online/OnlineTestSupport.h"
#include "Online/User/AuthenticationController.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <mutex>

namespace {

/// One launch of the game on a device: the profile and the sign-in in their root scene, and the online clients, made
/// and ended in the app's order. A launch that is not online at once connects on its first SignIn, so that a test can
/// prepare the device before the link comes up and signs in by itself.
class Launch {
public:
    Launch(const QString& folder, RecordingHost& host, const QUrl& server, bool isOnline)
        : device_(folder, host), options_{.server = server,
                                          .extraCaFile = {},
                                          .timings = kQuickTimings,
                                          .notifier = &notifier_}
    {
        if (isOnline)
            Connect();
        // Set before the scene opens and cleared before stage_ is destroyed, so the pointer is
        // valid for as long as the scene lives.
        runningStage = &stage_;
        EXPECT_TRUE(stage_.OpenRootScene("SignInScene"));
        EXPECT_TRUE(
            WaitUntil([] { return PlayerInfoController::Controller && PlayerInfoController::Controller->isReady; }));
    }

    ~Launch() { runningStage = nullptr; }

    PlayerInfoController& Profile() { return *PlayerInfoController::Controller; }
    AuthenticationController& Auth() { return *AuthenticationController::Controller; }

    /// Starts an attempt and waits until it has ended and the e-mail has moved. False if it didn't get there.
    bool SignIn()
    {
        Connect();
        Auth().Authenticate();
        return Settled();
    }

    void Connect()
    {
        // Does nothing on a launch that is already connected, so SignIn() works for both kinds and
        // can be called again.
        if (!cloud_)
            cloud_.emplace(options_);
    }

    bool Settled()
    {
        // No single condition is enough. An attempt that failed isn't running either, and the id
        // and the flag may be left from an earlier launch or set by the test. When both are there
        // beforehand, this returns as soon as the attempt ends, whether or not it succeeded.
        return WaitUntil([this] {
            return !Auth().IsAuthenticating() && !Profile().GetUserAuthId().isEmpty() && Profile().GetUserIdFlag();
        });
    }

    Credential StoredSecret()
    {
        std::optional<Credential> read;
        device_.Credentials().Read("userSecret", stage_.AsOwner(), [&](const Credential& answer) { read = answer; });
        EXPECT_TRUE(WaitUntil([&] { return read.has_value(); }));
        // No answer in time counts as an unavailable store, so it can't be taken for a secret that
        // was found.
        return read.value_or(Credential{Credential::Status::Unavailable, {}});
    }

    void StoreSecret(const QString& secret)
    {
        std::optional<bool> written;
        device_.Credentials().Write("userSecret", secret, stage_.AsOwner(), [&](bool done) { written = done; });
        ASSERT_TRUE(WaitUntil([&] { return written.has_value(); }));
        ASSERT_TRUE(*written);
    }

private:
    // The order counts: members are destroyed from the last to the first, so the stage with its
    // controllers goes before the cloud session, and the session before the device and the
    // notifier that its options point to.
    SilentNotifier notifier_;
    Device device_;
    CloudOptions options_;
    std::optional<CloudSession> cloud_;
    Stage stage_;
};

/// The online clients of a device that is not the one under test, such as an earlier install.
class OtherDevice : public OtherClients {
public:
    explicit OtherDevice(const QUrl& server) : OtherClients(server) {}

    /// The answer to one request.
    CloudAuth::Result Ask(const std::function<void(CloudAuth&, CloudAuth::Done)>& request)
    {
        std::optional<CloudAuth::Result> answer;
        request(Clients().Auth(), [&](const CloudAuth::Result& result) { answer = result; });
        EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        return answer.value_or(CloudAuth::Result{});
    }

    /// Its uid.
    QString Create(const QString& email, const QString& password)
    {
        const auto created = Ask([&](CloudAuth& auth, auto done) { auth.Create(email, password, done); });
        EXPECT_TRUE(created.completion.Succeeded()) << created.completion.error.toStdString();
        return created.uid;
    }

    CloudAuth::Result SignIn(const QString& email, const QString& password)
    {
        return Ask([&](CloudAuth& auth, auto done) { auth.SignIn(email, password, done); });
    }

    // Takes no account, so it changes the one these clients are signed in to; the tests call it
    // right after Create().
    void SetEmail(const QString& email)
    {
        EXPECT_TRUE(Ask([&](CloudAuth& auth, auto done) { auth.SetEmail(email, done); }).completion.Succeeded());
    }
};

// Has the form the app gives its own secrets, 32 upper-case hexadecimal digits, as the first test
// checks.
const QString kSecret = "0123456789ABCDEF0123456789ABCDEF";

class SignIn : public testing::Test {
protected:
    SignIn() { server.Start(); }

    ~SignIn() override
    {
        // The launch ends before the checks, so that they also cover what is logged or reported
        // while it shuts down.
        launch.reset();
        EXPECT_EQ(defects, QStringList());
        EXPECT_FALSE(Logged().contains(secret)) << "the secret reached the log";
    }

    Launch& Start(const QString& dataFolder = {}, bool isOnline = true)
    {
        // Ends the launch before, so a reference from an earlier Start() must not be used after
        // this. Without a folder of its own the new launch gets the shared one, and finds there
        // what the last one stored.
        launch.reset();
        return launch.emplace(dataFolder.isEmpty() ? folder.path() : dataFolder, host, server.Url(), isOnline);
    }

    /// Remembers the device's secret, so that the test can tell where it went.
    void NoteSecret()
    {
        const Credential stored = launch->StoredSecret();
        ASSERT_EQ(stored.status, Credential::Status::Found);
        secret = stored.secret;
    }

    QString Logged()
    {
        // Pairs with the lock in the listener, so that a line logged on another thread can't
        // change the list during the join.
        const std::lock_guard lock(logMutex);
        return log.join('\n');
    }

    /// Forgets the log so far, and says how often the line appeared in it.
    qsizetype TakeCount(const QString& line)
    {
        // Counts in the joined text, so part of a line will do: "successfully" finds sign-ups and
        // sign-ins alike.
        const qsizetype count = Logged().count(line);
        ClearLog();
        return count;
    }

    void ClearLog()
    {
        const std::lock_guard lock(logMutex);
        log.clear();
    }

    ServerProcess server;
    QTemporaryDir folder;
    RecordingHost host;
    std::optional<Launch> launch;
    // Must not be empty, even before a test has noted the real one: any text contains the empty
    // string, and the check at the end would fail.
    QString secret = "never set";

    std::mutex logMutex;
    QStringList log;
    // Declared after the list and the mutex, so it is destroyed before them. The text is copied,
    // because a view needn't outlive the call.
    Subscription logListener = Log::Listen([this](Log::Level, std::string_view line) {
        const std::lock_guard lock(logMutex);
        log << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    });
    QStringList defects;
    Subscription defectListener = Defect::Listen([this](const QString& what) { defects << what; });
};

TEST_F(SignIn, ANewDeviceSignsUpMovesItsEmailAndSignsInWithTheSameSecretNextTime)
{
    Launch& first = Start();
    ASSERT_TRUE(first.SignIn());
    NoteSecret();
    const QString uid = first.Profile().GetUserAuthId();
    EXPECT_TRUE(first.Profile().GetPassFlag());
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(secret).hasMatch()) << secret.toStdString();
    EXPECT_EQ(TakeCount("User created in successfully"), 1);

    // Signing in from outside shows where the account is: the address with the uid has to lead to
    // it, and the device's own address has to be refused.
    OtherDevice other(server.Url());
    EXPECT_EQ(other.SignIn(uid + "@players.example.org", secret).uid, uid) << "the e-mail was not moved to the id";
    EXPECT_EQ(other.SignIn(AuthenticationController::Username(false), secret).code, 14)
        << "the device's e-mail was kept";
    // Drops the lines so far, so that the check for "failed" below sees the second launch alone.
    ClearLog();

    Launch& second = Start();
    ASSERT_TRUE(second.SignIn());
    EXPECT_EQ(second.Profile().GetUserAuthId(), uid);
    const QString logged = Logged();
    EXPECT_TRUE(logged.contains("User signed in successfully")) << logged.toStdString();
    EXPECT_FALSE(logged.contains("failed")) << logged.toStdString();
    EXPECT_EQ(second.StoredSecret().secret, secret);

    for (QDirIterator files(folder.path(), QDir::Files); files.hasNext();) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        // Credential files are where the secret belongs; the other files in the folder mustn't
        // hold it as plain text.
        if (!file.fileName().endsWith(".credential")) {
            EXPECT_FALSE(file.readAll().contains(secret.toLatin1())) << file.fileName().toStdString();
        }
    }
}

TEST_F(SignIn, AnAccountUnderEitherEmailIsKeptAndOnlyOneThatIsUnderNeitherIsReplaced)
{
    // Where the account is on the server: nowhere, under the e-mail made for the device, or under
    // the one made from its uid.
    enum class Under { Nothing, DeviceForm, IdForm };
    struct Case {
        const char* what;
        Under account;
        bool isIdStored;
        bool userIdFlag;
    };
    const Case cases[] = {
        {"the profile was lost, the secret kept", Under::DeviceForm, false, false},
        {"the answer to the e-mail change was lost", Under::IdForm, true, false},
        {"the flag says moved, the e-mail wasn't", Under::DeviceForm, true, true},
        {"the account is gone, the e-mail was moved", Under::Nothing, true, true},
        {"the account is gone, the e-mail was never moved", Under::Nothing, true, false},
    };
    // The cases share one server, so each has to leave the device's e-mail free for the next.
    // Signing in does that by moving the account to its uid's address, and the last two rows,
    // which expect a new account, depend on it.
    for (const auto& [what, account, isIdStored, userIdFlag] : cases) {
        SCOPED_TRACE(what);
        const QTemporaryDir own;
        // Starts offline, so that the secret, the account and the profile are all in place before
        // the first attempt can run.
        Launch& device = Start(own.path(), false);
        device.StoreSecret(kSecret);
        secret = kSecret;

        OtherDevice earlier(server.Url());
        // Belongs to no account. With Under::Nothing it may be stored in the profile as the id of
        // an account that is gone, and the sign-in has to replace it.
        QString uid = "GoneGoneGoneGoneGoneGoneGone";
        if (account != Under::Nothing)
            uid = earlier.Create(AuthenticationController::Username(false), kSecret);
        if (account == Under::IdForm)
            earlier.SetEmail(uid + "@players.example.org");
        device.Profile().SetUserAuthId(isIdStored ? uid : QString());
        device.Profile().SetUserIdFlag(userIdFlag);
        ClearLog();

        ASSERT_TRUE(device.SignIn());
        // For example, with the account under its uid's address and the flag still false, the
        // device has to keep that uid and create nothing. With no account at all it creates
        // exactly one, under the secret it already had.
        if (account == Under::Nothing) {
            EXPECT_NE(device.Profile().GetUserAuthId(), uid);
            EXPECT_EQ(TakeCount("User created in successfully"), 1);
        } else {
            EXPECT_EQ(device.Profile().GetUserAuthId(), uid);
            EXPECT_EQ(TakeCount("User created in successfully"), 0);
        }
        EXPECT_EQ(device.StoredSecret().secret, kSecret) << "the secret changed";
        // The launch has to end before `own` goes out of scope and removes the folder it works in.
        launch.reset();
    }
}

TEST_F(SignIn, ADeviceWhoseSecretIsGoneOrWhoseEmailIsAnEarlierInstallsGetsANewAccount)
{
    struct Case {
        const char* what;
        bool isEmailMoved; ///< in the earlier install
        bool isProfileKept;
    };
    // In no row does the device have the secret of the earlier account, so it can't get back in.
    // In the first two rows that account also still holds the device's e-mail, so the new one
    // can't simply be created there.
    const Case cases[] = {
        {"an earlier install kept the device's e-mail", false, false},
        {"the secret went before the e-mail moved", false, true},
        {"the secret went after the e-mail moved", true, true},
    };
    for (const auto& [what, isEmailMoved, isProfileKept] : cases) {
        SCOPED_TRACE(what);
        const QTemporaryDir own;
        Launch& device = Start(own.path(), false);

        OtherDevice earlier(server.Url());
        const QString earlierUid = earlier.Create(AuthenticationController::Username(false), "earlier-secret");
        if (isEmailMoved)
            earlier.SetEmail(earlierUid + "@players.example.org");
        if (isProfileKept) {
            // The profile still names the old account, and the device has to give it up for the
            // new one.
            device.Profile().SetUserAuthId(earlierUid);
            device.Profile().SetUserIdFlag(isEmailMoved);
        }

        ASSERT_TRUE(device.SignIn());
        const QString uid = device.Profile().GetUserAuthId();
        EXPECT_NE(uid, earlierUid);
        NoteSecret();
        // The new account, too, must have ended up under the address made from its uid, whichever
        // e-mail it was created with.
        EXPECT_EQ(earlier.SignIn(uid + "@players.example.org", secret).uid, uid);

        // The detour may be needed once only: the next launch on the same folder has to sign in
        // without a single failure.
        Launch& next = Start(own.path());
        ClearLog();
        ASSERT_TRUE(next.SignIn());
        EXPECT_EQ(next.Profile().GetUserAuthId(), uid);
        EXPECT_FALSE(Logged().contains("failed")) << Logged().toStdString();
        launch.reset();
    }
}

TEST_F(SignIn, ACredentialStoreThatCantBeReadNowCostsNeitherTheAccountNorTheSecret)
{
    host.keychain = RecordingHost::KeychainState::Open;
    Launch& device = Start();
    ASSERT_TRUE(device.SignIn());
    NoteSecret();
    const QString uid = device.Profile().GetUserAuthId();
    // A copy from before the lock, to show that the failed attempt neither removes the secret nor
    // stores another.
    const auto keychain = host.secrets;

    host.keychain = RecordingHost::KeychainState::Locked;
    ClearLog();
    device.Auth().Authenticate();
    // Waits just for the end of the attempt. SignIn() would return true here even after a failure,
    // since the id and the flag are still there from the first time.
    ASSERT_TRUE(WaitUntil([&] { return !device.Auth().IsAuthenticating(); }));
    Pass(300ms);
    EXPECT_EQ(device.Profile().GetUserAuthId(), uid);
    EXPECT_EQ(host.secrets, keychain);
    EXPECT_EQ(TakeCount("successfully"), 0) << "it signed in or made an account without the secret";

    host.keychain = RecordingHost::KeychainState::Open;
    ASSERT_TRUE(device.SignIn());
    EXPECT_EQ(device.Profile().GetUserAuthId(), uid);
    // The id and the flag were there all along, so this line in the log is what proves the new
    // sign-in.
    EXPECT_EQ(TakeCount("User signed in successfully"), 1);
}

TEST_F(SignIn, TwoCallsInARowMakeOneAttempt)
{
    Launch& device = Start();
    device.Auth().Authenticate();
    device.Auth().Authenticate();
    ASSERT_TRUE(device.Settled());
    // Gives a second attempt time to show itself, either as another account or as a failure in the
    // log.
    Pass(300ms);
    const QString logged = Logged();
    EXPECT_EQ(logged.count("User created in successfully"), 1) << logged.toStdString();
    EXPECT_FALSE(logged.contains("failed")) << logged.toStdString();
}

TEST_F(SignIn, ADeviceThatStartedWhileItsServerWasAwaySignsInOnceTheServerIsUp)
{
    server.Kill();
    // The launch gets its address while the server is down, so the server has to come back at the
    // same one.
    Launch& device = Start();
    device.Auth().Authenticate();
    ASSERT_TRUE(WaitUntil([&] { return !device.Auth().IsAuthenticating(); }));
    EXPECT_TRUE(device.Profile().GetUserAuthId().isEmpty());

    server.Start();
    // Nobody calls Authenticate() again; the device has to try again by itself.
    EXPECT_TRUE(device.Settled()) << "the device stayed signed out";
    EXPECT_EQ(Logged().count("User created in successfully"), 1);
}

} // namespace
