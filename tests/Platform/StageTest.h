/*
 * Gives tests a scene on virtual time in which QML snippets can be built and stepped frame by
 * frame. The constructor opens the scene and empties the shared probe journal. A test then makes
 * objects, runs frames and takes the journal, and the destructor fails it if any defect is still
 * listed.
 */
#pragma once

#include "Platform/Scene/Defect.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Window/Stage.h"
#include "Probe.h"
#include "Support/QtPrinting.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

/// A stage on virtual time. A defect that the test has not taken out of `defects` fails it.
class StageTest : public testing::Test {
protected:
    StageTest()
    {
        stage.OpenRootScene("EmptyScene");
        Probe::journal.clear();
    }

    ~StageTest() override { EXPECT_EQ(defects, QStringList()); }

    QQmlComponent* Template(const QByteArray& qml)
    {
        auto* made = new QQmlComponent(qmlEngine(stage.RootScene()), stage.RootScene());
        made->setData("import QtQuick; import Krevelon.Platform; import Krevelon.Probes; " + qml, {});
        return made;
    }

    template <typename T = Probe>
    T* Make(const QByteArray& qml = "Probe { objectName: 'probe' }")
    {
        return Objects::Create<T>(Template(qml), stage.RootScene());
    }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            // Posted events are delivered before each step, so what one frame posts is handled
            // before the next.
            QCoreApplication::sendPostedEvents();
            stage.Frames().Step();
        }
    }

    // Empties the journal while reading it, so a second call returns only what was logged in
    // between.
    static QString TakeJournal() { return std::exchange(Probe::journal, {}).join(", "); }

    QStringList defects;
    // Members are built in the order of declaration, so the listener already hears what building
    // `stage` reports.
    Subscription defectListener = Defect::Listen([this](const QString& what) { defects << what; });
    Stage stage;
};
