#pragma once

#include "Platform/Cloud/DesktopNotifier.h"

#include <utility>
#include <vector>

/// Notes what it is asked to show and to close, in place of the desktop. The n-th shown is named "n<n>".
struct NotedNotifier : DesktopNotifier {
    void Show(const QString& title, const QString& body, Named named) override
    {
        shown.emplace_back(title, body);
        named("n" + QString::number(shown.size()));
    }
    void Close(const QStringList& names) override
    {
        ++closings;
        closed += names;
    }

    std::vector<std::pair<QString, QString>> shown;
    int closings = 0;
    QStringList closed;
};
