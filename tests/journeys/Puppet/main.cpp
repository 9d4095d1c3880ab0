#include "Platform/Scene/Defect.h"
#include "journeys/Puppet/Puppet.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <iostream>
#include <unistd.h>

/// Qt is not built with the thread sanitizer, and its own threads (painting, D-Bus, the QML loader) allocate and
/// compare in an order that it can't see. The game's code is instrumented, and watched as before.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks it up by name.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}

namespace {

/// None once the test has closed its end, or has died.
std::optional<QJsonObject> ReadLine()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

void WriteLine(const QJsonObject& answer)
{
    std::cout << QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

int Serve(const Options& options)
{
    Puppet puppet;
    puppet.Start(options, ReadLine().value());
    WriteLine(puppet.Answer({{"do", "look"}}));

    // The test waits for each answer, so no second command is ever left in the stream's buffer.
    const QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        if (const auto command = ReadLine())
            WriteLine(puppet.Answer(*command));
        else
            QCoreApplication::exit();
    });
    const int status = QGuiApplication::exec();

    // From here on no answer can carry a defect to the test.
    static const Subscription kLateDefects = Defect::Listen([](const QString&) { std::_Exit(EXIT_FAILURE); });
    return status;
}

} // namespace

/// Takes the game's own options, then a line of JSON for the setup and one for each command, and answers each with one.
int main(int argc, char** argv)
{
    try {
        const Options options = Options::Parse(argc, argv);
        Stage::PrepareProcess();
        int onlyTheName = 1;
        const QGuiApplication application(onlyTheName, argv);
        return Serve(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
