#include "Platform/Device/Device.h"

#include "Foundation/Log.h"

#include <QCoreApplication>

namespace {

Device* current = nullptr;

} // namespace

Device& Device::Current()
{
    return *current;
}

Device::Device(const QString& dataFolder, Host& host)
    : host_(host), app_(AppSettings::Shipped()), folder_(dataFolder), identifier_(folder_.DeviceIdentifier()),
      settings_(folder_.PathOf("settings.sqlite")), credentials_(folder_, identifier_, host)
{
    current = this;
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
