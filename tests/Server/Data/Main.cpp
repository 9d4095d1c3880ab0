#include <QCoreApplication>
#include <gtest/gtest.h>

// The change feed runs Qt event loops, which want an application.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
