#include "Program.h"

#include "MainUnit.h"
#include "NewPrjUnit.h"
#include "PreviewUnit.h"
#include "SplashUnit.h"
#include "UnitsUnit.h"
#include "widgets/conventions.h"

#include <QApplication>
#include <QTimer>

namespace {
bool Named(const char* value)
{
    return value && *value;
}
} // namespace

bool DisplayAvailable(const char* x11Display, const char* waylandDisplay, const char* qtPlatform)
{
    return Named(x11Display) || Named(waylandDisplay) || Named(qtPlatform);
}

void InitApplication()
{
    // The title "Zorvane 1.0" is the splash window's caption. It is not made the
    // application's display name: Qt would append that to the caption of every
    // window and message box.
    QApplication::setApplicationName(QStringLiteral("Zorvane"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    InitResources();
}

int MainProgram(QApplication& app)
{
    // 1. The application's name and title.
    InitApplication();

    // 2. The forms that live for the whole run, in this order.
    MainForm = new TMainForm;
    SplashForm = new TSplashForm;
    NewPrjDlg = new TNewPrjDlg;
    UnitsDlg = new TUnitsDlg;
    PreviewForm = new TPreviewForm;

    // 3. The splash window, modal; released when it closes.
    SplashForm->exec();
    delete SplashForm;
    SplashForm = nullptr;

    // 4. The one-shot timer brings up the new-project dialog once the main
    // window is on screen.
    MainForm->NewShowTimer->start();
    MainForm->show();

    // 5. The message loop, until the main window closes.
    const int code = app.exec();
    delete MainForm;
    delete NewPrjDlg;
    NewPrjDlg = nullptr;
    delete UnitsDlg;
    UnitsDlg = nullptr;
    delete PreviewForm;
    PreviewForm = nullptr;
    return code;
}
