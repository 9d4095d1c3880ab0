/*
 * A component that leaves its traces in one journal for all probes, which puts the calls of
 * several in a single order, and that takes up its two events anew at each enable.
 */
#pragma once

#include "Platform/Scene/Component.h"

/// Writes its hooks in a journal, after its object name.
class Probe : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QStringList journal;
    static inline Event<QString> Ping;
    static inline Event<QString> PingFromAfar;

    int frames = 0;

    void Note(const QString& what) { journal << objectName() + ' ' + what; }

private:
    void OnFirstStart() override { Note("first"); }
    void OnStart() override { Note("start"); }
    // Counted and not noted, so a journal doesn't depend on how many frames ran.
    void OnFrame() override { ++frames; }
    void OnDisable() override { Note("disable"); }

    void OnEnable() override
    {
        Note("enable");
        Listen(Ping, &Probe::Note);
        ListenPosted(PingFromAfar, &Probe::Note);
    }
};
