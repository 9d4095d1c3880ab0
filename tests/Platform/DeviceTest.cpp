/*
 * Checks what a device keeps in its folder and in the host's keychain, and how the shipped
 * settings are read. On builds a new Device for each step, so whatever a later one knows comes
 * from the folder or the host and not from memory. Credentials answer through the Dispatcher,
 * which is why the helpers run the posted work before they look at a result. RecordingHost plays
 * the keychain and notes the sounds.
 */
#include "Platform/Device/Device.h"
#include "Platform/Device/DeviceError.h"
#include "Platform/Device/ShippedFiles.h"
#include "Platform/Device/SoundSource.h"
#include "Platform/Scene/Dispatcher.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using enum Credential::Status;
using KeychainState = RecordingHost::KeychainState;

class Devices : public testing::Test {
protected:
    Device On(const char* name) { return {folder.filePath(name), host}; }

    // The temporary device lives until the call is over, and so through RunPosted. Without an
    // answer the result stays false.
    bool WriteSecret(Device&& device, const QString& secret)
    {
        bool isWritten = false;
        device.Credentials().Write("userSecret", secret, lifetime.AsOwner(), [&](bool done) { isWritten = done; });
        Dispatcher::RunPosted();
        return isWritten;
    }

    Credential ReadSecret(Device&& device)
    {
        std::optional<Credential> answer;
        device.Credentials().Read("userSecret", lifetime.AsOwner(), [&](const Credential& read) { answer = read; });
        Dispatcher::RunPosted();
        // Throws when no answer came, so a missing answer can't pass for a credential.
        return answer.value();
    }

    QTemporaryDir folder;
    RecordingHost host;
    Lifetime lifetime;
};

TEST_F(Devices, EachFolderHasAnIdentifierOfItsOwnForGood)
{
    const QString first = On("a").Identifier();
    EXPECT_EQ(On("a").Identifier(), first);
    EXPECT_NE(On("b").Identifier(), first);

    // Cut to 5 bytes, the identifier is no longer usable: a new one of full length takes its place
    // and the damaged file is kept aside.
    QFile::resize(folder.filePath("a/device-id"), 5);
    EXPECT_EQ(On("a").Identifier().size(), first.size());
    EXPECT_TRUE(QFile::exists(folder.filePath("a/device-id.damaged")));
}

TEST_F(Devices, ASecretInTheKeychainIsPerFolderAndALockedOneIsNotMissing)
{
    host.keychain = KeychainState::Open;
    EXPECT_TRUE(WriteSecret(On("a"), "C0FFEE"));
    // Both folders share one keychain, but b must not find the secret of a. The write for b then
    // has to leave that of a as it was.
    EXPECT_EQ(ReadSecret(On("b")).status, Missing);
    EXPECT_TRUE(WriteSecret(On("b"), "BEEF"));
    EXPECT_EQ(ReadSecret(On("a")).secret, "C0FFEE");

    QFile note(folder.filePath("a/userSecret.credential"));
    ASSERT_TRUE(note.open(QFile::ReadOnly));
    // The file in the folder may exist, but it doesn't hold the secret itself.
    EXPECT_FALSE(note.readAll().contains("C0FFEE"));

    host.keychain = KeychainState::Locked;
    // Unavailable and Missing must stay apart: the secret is still there and readable once the
    // keychain opens.
    EXPECT_EQ(ReadSecret(On("a")).status, Unavailable);
    host.keychain = KeychainState::Open;
    // With the keychain emptied the file in the folder is still there, and it alone doesn't count
    // as a secret.
    host.secrets.clear();
    EXPECT_EQ(ReadSecret(On("a")).status, Missing);
}

TEST_F(Devices, WithoutAKeychainTheSecretIsInAPrivateFileAndStaysThere)
{
    EXPECT_EQ(ReadSecret(On("a")).status, Missing);
    EXPECT_TRUE(WriteSecret(On("a"), "C0FFEE"));
    EXPECT_FALSE(QFile::permissions(folder.filePath("a/userSecret.credential")) &
                 (QFile::ReadGroup | QFile::ReadOther));

    // A keychain that turns up later doesn't hide the secret already kept in the file.
    host.keychain = KeychainState::Open;
    EXPECT_EQ(ReadSecret(On("a")).secret, "C0FFEE");
}

TEST_F(Devices, ASoundSourceIsSilentWhileItIsOff)
{
    const Device device = On("a");
    SoundSource source;
    source.SetEnabled(false);
    // A sound played while the source is off is dropped, not kept for later: the host hears one
    // sound, not two.
    source.Play("sample");
    source.SetEnabled(true);
    source.Play("sample");
    EXPECT_EQ(host.effects, QStringList{"sound sample"});
}

TEST(AppSettings, AWrongFileSaysWhatIsWrong)
{
    const QByteArray shipped = ShippedFiles::Read("data/appSettings.json").value();
    // Each case spoils the real shipped file in one way, and the message must name the fault. The
    // replacement hits every place where the text occurs, so the first case removes all closing
    // braces and leaves JSON that ends too early.
    const struct {
        const char* from;
        const char* to;
        const char* says;
    } cases[] = {
        {"}", "", "at byte"},
        {"adUnitId", "adUnit", "\"adUnitId\" must be"},
        {"\"@", "\"", "\"emailDomain\" must be an at sign"},
        {"\"ws", "\"ftp", "\"serverAddress\" must be"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { AppSettings::Parse(QByteArray(shipped).replace(wrong.from, wrong.to)); },
                    testing::ThrowsMessage<DeviceError>(testing::HasSubstr(wrong.says)));
    }
}

TEST(AppSettings, TheSupportPageIsSpanishOnlyForASpanishSystem)
{
    const AppSettings settings = AppSettings::Parse(ShippedFiles::Read("data/appSettings.json").value());
    // Languages close to Spanish, such as Catalan and Portuguese, get the English page too.
    const std::pair<QLocale::Language, const char*> cases[] = {
        {QLocale::Spanish, "es"},    {QLocale::English, "en"}, {QLocale::French, "en"},
        {QLocale::Portuguese, "en"}, {QLocale::Catalan, "en"},
    };
    for (const auto& [language, suffix] : cases)
        EXPECT_EQ(settings.SupportLink(language), settings.supportLink + suffix)
            << QLocale::languageToCode(language).toStdString();
}

} // namespace
