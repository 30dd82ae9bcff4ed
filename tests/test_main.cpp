// Runs every unit test inside one application object, offscreen, so display and network code work.
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_QUICK_BACKEND", "software");
    // Touch moves are delivered as they come instead of at the next real frame, so tests on the virtual clock see
    // each move at the time they send it.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    QGuiApplication app(argc, argv);
    // A core made without a data folder keeps its stores in the working folder: give each run a folder of its
    // own, so tests run side by side never share a store.
    QTemporaryDir workingFolder;
    if (workingFolder.isValid())
        QDir::setCurrent(workingFolder.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
