// A main window as the program makes it, for tests: shown in an empty working
// directory (optionally holding a settings file), with the program's units
// dialog, new-project dialog and report form set in their global form variables.
#pragma once

#include "MainUnit.h"
#include "NewPrjUnit.h"
#include "PreviewUnit.h"
#include "SettingUnit.h"
#include "UnitsUnit.h"
#include "records.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

struct TTestWindow {
    QTemporaryDir Dir;
    QString OldDir = QDir::currentPath();
    std::unique_ptr<TUnitsDlg> Units;
    std::unique_ptr<TMainForm> Form;
    std::unique_ptr<TNewPrjDlg> Dialog;
    std::unique_ptr<TPreviewForm> Report;

    // settings, when given, is written as the settings file before the window
    // reads it on its first showing.
    explicit TTestWindow(const std::optional<TSettingsRec>& settings = std::nullopt)
    {
        QDir::setCurrent(Dir.path());
        if (settings)
            WriteSettingsFile("Zorvane.Cfg", *settings);
        ProjectRec = TProjectRec();
        HeatingMode = 0;
        FluidKind = 0;
        Units = std::make_unique<TUnitsDlg>();
        UnitsDlg = Units.get();
        Form = std::make_unique<TMainForm>();
        MainForm = Form.get();
        Form->show();
        Dialog = std::make_unique<TNewPrjDlg>(Form.get());
        NewPrjDlg = Dialog.get();
        Report = std::make_unique<TPreviewForm>();
        PreviewForm = Report.get();
    }

    ~TTestWindow()
    {
        PreviewForm = nullptr;
        Report.reset();
        NewPrjDlg = nullptr;
        Dialog.reset();
        Form.reset();
        MainForm = nullptr;
        UnitsDlg = nullptr;
        Units.reset();
        QDir::setCurrent(OldDir);
    }

    // A new project of the given mode (0 rating, 1 design), as the user makes it.
    void NewProject(int mode = 0)
    {
        Dialog->show();
        Dialog->PrjMode->setCurrentIndex(mode);
        QTest::mouseClick(Dialog->OKBtn, Qt::LeftButton);
    }

    // A new rating project with the SI units as its input and output units, its
    // unit labels written.
    void NewProjectInSI()
    {
        NewProject(0);
        Units->SIBtnClick();
        Units->OKBtnClick();
        Form->UpdateUnitLabels();
    }

    QString Path(const QString& name) const { return Dir.filePath(name); }
};

// Closes every modal window (a preview, the errors-and-warnings dialog) as soon
// as it shows, looking every 20 ms, for as long as it lives.
struct TModalCloser {
    QTimer Timer;
    TModalCloser()
    {
        QObject::connect(&Timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        Timer.start(20);
    }
};
