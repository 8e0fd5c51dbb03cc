// Start-up without a window system: the program says so and stops, instead of
// aborting inside the platform plug-in.
#include "Program.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Checks how the program decides whether a display is available and what it does when none is. A
// data-driven test feeds DisplayAvailable each combination of an X11 display, a Wayland display
// and a chosen platform, passing a null pointer for an unset variable and an empty string for an
// empty one, and the table shows that an empty value counts as unset. When ZORVANE_EXE names the
// built program, a second test starts it with all three variables removed and expects a normal
// exit with a nonzero code and a "no display" message on standard error that never mentions the
// platform plug-in.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void displayIsNamedByAnyOfTheThreeVariables_data()
    {
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("available");
        // "-" stands for a variable that is not set.
        QTest::newRow("none") << "-" << "-" << "-" << false;
        QTest::newRow("all empty") << "" << "" << "" << false;
        QTest::newRow("X display") << ":0" << "-" << "-" << true;
        QTest::newRow("Wayland") << "-" << "wayland-0" << "-" << true;
        QTest::newRow("platform chosen") << "-" << "" << "offscreen" << true;
    }

    void displayIsNamedByAnyOfTheThreeVariables()
    {
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(QString, platform);
        QFETCH(bool, available);
        const QByteArray a = x11.toUtf8(), b = wayland.toUtf8(), c = platform.toUtf8();
        auto value = [](const QString& text, const QByteArray& bytes) {
            return text == "-" ? nullptr : bytes.constData();
        };
        QCOMPARE(DisplayAvailable(value(x11, a), value(wayland, b), value(platform, c)), available);
    }

#ifdef ZORVANE_EXE
    void programWithoutDisplayStopsWithAMessage()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(ZORVANE_EXE, QStringList());
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        const QString error = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(error.contains("no display"), qPrintable(error));
        QVERIFY2(!error.contains("plugin"), qPrintable(error));
    }
#endif
};

QTEST_MAIN(StartupTest)
#include "startup_qtest.moc"
