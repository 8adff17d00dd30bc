// The window's tests need one QApplication for the whole process.  Listing
// the tests (as CTest's discovery does) needs none and no display.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    // The file dialogs are Qt's own widgets, so that a test can fill them in.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication Anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tardex-Wandler"));
    return RUN_ALL_TESTS();
}
