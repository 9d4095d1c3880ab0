/*
 * Runs the GoogleTest cases inside a QGuiApplication that needs no display; the environment must
 * be set before that is built.
 */
#include "Platform/Window/Stage.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    Stage::PrepareProcess();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
