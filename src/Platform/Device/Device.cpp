#include "Platform/Device/Device.h"

#include "Foundation/Log.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>

namespace {

Device* current = nullptr;

constexpr auto kProfileFile = "settings.sqlite";

} // namespace

Device& Device::Current()
{
    return *current;
}

Device::Device(const QString& dataFolder, Host& host)
    : host_(host), app_(AppSettings::Shipped()), folder_(dataFolder),
      wasUsed_(QFile::exists(folder_.PathOf("device-id"))), identifier_(folder_.DeviceIdentifier()),
      hadProfile_(QFile::exists(folder_.PathOf(kProfileFile))), settings_(folder_.PathOf(kProfileFile)),
      credentials_(folder_, identifier_, host)
{
    current = this;
    // Past a file-size limit a write then fails, and is tried again, instead of ending the game with the unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
}

Device::~Device()
{
    current = nullptr;
}

QString Device::AppVersion()
{
    return KREVELON_VERSION;
}

QLocale::Language Device::SystemLanguage()
{
    // The language of messages, which on a desktop can differ from that of dates and numbers.
    return QLocale(QLocale::system().uiLanguages().value(0)).language();
}

void Device::OpenLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (url.isValid() && (url.scheme() == "https" || url.scheme() == "http"))
        host_.OpenLink(url);
    else
        Log::Warning("Not a web link: " + link.toStdString());
}

void Device::Quit()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}
