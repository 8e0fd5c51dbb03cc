// What a new user sees of the main window: the circuit-count caption, the fin
// sheet of the chosen fin type on every path, the summary's fluid line and
// width, the pages favoured at the smallest window size, greyed
// and inert disabled side buttons, no menu of Qt's own over the bars, window
// captions as the program sets them, and result boxes drawn read-only.
#include "window_fixture.h"

#include "NumEdit.h"
#include "ProjectFile.h"
#include "PsychrometricPage.h"
#include "RefrigerantPage.h"
#include "Program.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

QString CaptionText(const QWidget* control)
{
    auto* label = qobject_cast<QLabel*>(control->property("FieldCaption").value<QObject*>());
    return label ? label->text() : QString("<no caption>");
}

// The darkest grey level of the pixels of a widget as drawn.
int DarkestGrey(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

bool HasBluePixels(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
                return true;
        }
    return false;
}

// The two kinds of project, as a test's data.
void AddProjectModes()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("rating") << 0;
    QTest::newRow("design") << 1;
}

// The window at a size with a new project of a mode, laid out.
void NewProjectAt(TTestWindow& w, QSize size, int mode)
{
    w.Form->resize(size);
    w.NewProject(mode);
    QApplication::processEvents();
}

} // namespace

class WindowLookTest : public QObject {
    Q_OBJECT
    QStringList Paths; // answers of the file dialogs

private slots:
    void initTestCase()
    {
        SetMessageDlgHandler([](const QString&, TMsgDlgType, QMessageBox::StandardButtons) {
            return QMessageBox::Ok;
        });
        SetFileDialogHandler([this](const TFileDialogRequest&) {
            return Paths.isEmpty() ? QString() : Paths.takeFirst();
        });
    }

    void cleanupTestCase()
    {
        SetMessageDlgHandler({});
        SetFileDialogHandler({});
    }

    // The interface font is the one the program names, whatever the machine's
    // sans-serif is (Liberation Mono where only the Liberation family is
    // installed): proportional Liberation Sans for every window, Liberation
    // Mono for the summary memo only.
    void interfaceFontIsNamedNotTheMachines()
    {
        const QFontInfo app(QApplication::font());
        QCOMPARE(app.family(), QString("Liberation Sans"));
        QVERIFY(!app.fixedPitch());
        TTestWindow w;
        w.NewProject(0);
        for (QWidget* control : {static_cast<QWidget*>(w.Form->GeneralBtn), static_cast<QWidget*>(w.Form->TDryAir),
                                 static_cast<QWidget*>(w.Form->ResultLabel), static_cast<QWidget*>(w.Dialog.get())})
            QVERIFY2(QFontInfo(control->font()).family() == "Liberation Sans", qPrintable(control->objectName()));
        const QFontInfo summary(w.Form->Summary->font());
        QCOMPARE(summary.family(), QString("Liberation Mono"));
        QVERIFY(summary.fixedPitch());
    }

    // At 800x600 every caption of the side-button panel reads whole, in
    // either project.
    void sidePanelCaptionsShowWholeAt800x600_data()
    {
        AddProjectModes();
    }

    void sidePanelCaptionsShowWholeAt800x600()
    {
        QFETCH(int, mode);
        TTestWindow w;
        NewProjectAt(w, QSize(800, 600), mode);
        int captions = 0;
        for (QWidget* control : w.Form->ControlPanel->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control))
                text = label->text();
            else if (auto* button = qobject_cast<QToolButton*>(control))
                text = button->text();
            if (!control->isVisible() || text.isEmpty())
                continue;
            ++captions;
            QVERIFY2(control->fontMetrics().horizontalAdvance(text) <= control->contentsRect().width() - 4,
                     qPrintable(text));
        }
        QVERIFY(captions >= 8);
    }

    // The user-defined circuiting is a number of circuits (the coil takes tubes
    // in face / this value as tubes per circuit), and its caption says so.
    void userCircuitingIsCaptionedAsACircuitCount()
    {
        TTestWindow w;
        QCOMPARE(CaptionText(w.Form->UserCircuting), QString("Number of circuits"));
        QCOMPARE(w.Form->UserCircutingLabel->text(), QString("User defined circuting"));
    }

    // The fin page shows the picture and dimensions of the fin type chosen,
    // whichever way the list was set.
    void finSheetFollowsTheFinTypeOnEveryPath()
    {
        TTestWindow w;
        TMainForm& f = *w.Form;
        auto sheetOf = [&f] { return f.FinPageControl->Page(f.FinType->currentIndex()); };

        // Created: the default "Herringbone Wavy".
        QCOMPARE(f.FinType->currentText(), QString("Herringbone Wavy"));
        QCOMPARE(f.FinPageControl->ActivePage(), f.HWavySheet);

        // A new project after another fin type was shown: the list goes back to
        // its default from code, and its sheet comes with it, boxes and all.
        SetComboIndex(f.FinType, 0);
        QCOMPARE(f.FinPageControl->ActivePage(), f.PlainSheet);
        w.NewProject(0);
        QCOMPARE(f.FinType->currentIndex(), 1);
        QCOMPARE(f.FinPageControl->ActivePage(), f.HWavySheet);
        f.FinSpecBtn->click();
        QVERIFY(f.HWavyHeight->isVisible());
        QVERIFY(f.HWavyLength->isVisible());
        QVERIFY(f.HWavyImage->isVisible());
        QVERIFY(!f.PlainImage->isVisible());

        // The same fin type in a new project (nothing changes in the list): the
        // new project's mode switch does not leave the plain sheet behind.
        w.NewProject(0);
        QCOMPARE(f.FinPageControl->ActivePage(), sheetOf());

        // Set from code, as a loader does; no change is marked by the sheet.
        f.FModified = 0;
        SetComboIndex(f.FinType, 3);
        QCOMPARE(f.FinPageControl->ActivePage(), f.SlitSheet);
        QCOMPARE(f.FModified, uint8_t(0));

        // Opened from a file.
        Paths = {w.Path("louver.CDB")};
        SetComboIndex(f.FinType, 2);
        f.SaveAsCmdClick();
        SetComboIndex(f.FinType, 0);
        Paths = {w.Path("louver.CDB")};
        f.OpenCmdClick();
        QCOMPARE(f.FinType->currentText(), QString("Louver"));
        QCOMPARE(f.FinPageControl->ActivePage(), f.LouverSheet);

        // A design project leaves its sheets to the design lists; back in a
        // rating project the chosen fin type's sheet shows again.
        w.NewProject(1);
        QCOMPARE(f.FinPageControl->ActivePageIndex(), -1);
        SetComboIndex(f.FinType, 4);
        QCOMPARE(f.FinPageControl->ActivePageIndex(), -1);
        w.Dialog->SetProjectMode(0);
        QCOMPARE(f.FinPageControl->ActivePage(), f.SSlitSheet);
    }

    // Line 3 names the tube-side fluid whenever the process changes.
    void summaryFluidLineFollowsTheProcess()
    {
        TTestWindow w;
        TMainForm& f = *w.Form;
        w.NewProject(0); // heating, condenser, R-134a
        QCOMPARE(f.Summary->Line(3), QString("Fluid: R-134a"));
        struct TStep {
            int AirSide, TubeSide;
            const char* Line;
        };
        const TStep steps[] = {{1, 0, "Fluid: Water"}, {1, 1, "Fluid: Steam"}, {1, 2, "Fluid: R-134a"},
                               {0, 1, "Fluid: R-134a"}, {0, 0, "Fluid: Water"}, {0, 1, "Fluid: R-134a"}};
        for (const TStep& step : steps) {
            f.AirSideProcess->SetItemIndex(step.AirSide);
            f.TubeSideProcess->SetItemIndex(step.TubeSide);
            QCOMPARE(f.Summary->Line(3), QString(step.Line));
        }
        // The refrigerant chosen by the user.
        f.Refrigerant->setCurrentIndex(3);
        emit f.Refrigerant->activated(3);
        QCOMPARE(f.Summary->Line(3), QString("Fluid: R-410a"));
        QCOMPARE(f.Summary->Line(6).left(14), QString("R-410a inlet: "));
        // The inlet line is the last one written, as before.
        QCOMPARE(f.FSummaryLine, 6);
    }

    // At 1280x800 every written line of the summary can be read whole, without
    // a horizontal scroll bar, even with the longest names of the lists.
    void summaryLinesFitAt1280x800()
    {
        TTestWindow w;
        TMainForm& f = *w.Form;
        f.resize(1280, 800);
        w.NewProject(0);
        SetComboIndex(f.TubeMaterial, 3); // "Stainless Steel 304,304L"
        f.TubeDia->setEditText("15.875");
        emit f.TubeMaterial->activated(3);
        SetComboIndex(f.FinMaterial, 2); // "Aluminum Alloy 3003-H18"
        emit f.FinMaterial->activated(2);
        f.Altitude->setText("1148.31");
        QApplication::processEvents();
        const int room = f.Summary->viewport()->width();
        const QFontMetrics metrics(f.Summary->font());
        for (const QString& line : f.Summary->Lines()) {
            if (line.trimmed().isEmpty() || line.count('-') == line.size() || line.count('=') == line.size())
                continue; // blank lines and rules
            QVERIFY2(metrics.horizontalAdvance(line) + 2 * f.Summary->document()->documentMargin() <= room,
                     qPrintable(QString("%1 wider than %2").arg(line).arg(room)));
        }
        QVERIFY(!f.Summary->horizontalScrollBar()->isVisible());
    }

    // At the window's smallest size the pages come first: no page of either
    // project's sequence needs scrolling across, the result pages show whole,
    // and the tools panel and the summary share what is left. At 1280x800 the
    // tools panel keeps its usual height.
    void pagesAreFavouredAt800x600_data()
    {
        AddProjectModes();
    }

    void pagesAreFavouredAt800x600()
    {
        QFETCH(int, mode);
        TTestWindow w;
        TMainForm& f = *w.Form;
        NewProjectAt(w, QSize(800, 600), mode);
        const QList<QWidget*> pages =
            mode == 0 ? QList<QWidget*>{f.GeneralTab, f.ProcessTab, f.TubeTab, f.FinTab, f.ResultSheet1, f.ResultSheet2}
                      : QList<QWidget*>{f.GeneralTab, f.ProcessTab, f.TubeTab, f.FinTab, f.CreteriaSheet,
                                        f.DesignListSheet};
        for (QWidget* page : pages) {
            f.PageControl->SetActivePage(page);
            QApplication::processEvents();
            auto* scroll = page->findChild<QScrollArea*>();
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(page->objectName()));
            QVERIFY2(scroll->widget()->minimumSizeHint().width() <= scroll->viewport()->width(),
                     qPrintable(page->objectName()));
            if (page == f.ResultSheet1 || page == f.ResultSheet2)
                QVERIFY2(!scroll->verticalScrollBar()->isVisible(), qPrintable(page->objectName()));
        }
        QVERIFY(f.ToolsPanel->height() >= f.ToolsPanel->minimumSizeHint().height());
        QVERIFY(f.SummaryPanel->width() >= 100);

        f.resize(1280, 800);
        QApplication::processEvents();
        QCOMPARE(f.ToolsPanel->height(), 150);
    }

    // The tool pages fit the tools panel at 800x600 in either project: none
    // scrolls across, the psychrometric grid shows its seven rows and every
    // caption whole in both unit systems, the refrigerant data's captions and
    // values show whole. At 1280x800 the refrigerant picture shows beside them.
    void toolPagesFitAt800x600_data()
    {
        AddProjectModes();
    }

    void toolPagesFitAt800x600()
    {
        QFETCH(int, mode);
        TTestWindow w;
        TMainForm& f = *w.Form;
        NewProjectAt(w, QSize(800, 600), mode);
        for (QWidget* sheet : {f.CalculatorSheet, f.ConversionSheet, f.CurveSheet, f.PropertySheet}) {
            f.ToolsPageControl->SetActivePage(sheet);
            QApplication::processEvents();
            auto* scroll = sheet->findChild<QScrollArea*>();
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), qPrintable(sheet->objectName()));
            QVERIFY2(!scroll->verticalScrollBar()->isVisible(), qPrintable(sheet->objectName()));
            QVERIFY2(scroll->widget()->width() <= scroll->viewport()->width(), qPrintable(sheet->objectName()));
            // Nothing on the page is cut by the page's edge.
            for (QWidget* child : scroll->widget()->findChildren<QWidget*>())
                if (child->isVisible())
                    QVERIFY2(scroll->viewport()->rect().contains(
                                 QRect(child->mapTo(scroll->viewport(), QPoint(0, 0)), child->size())),
                             qPrintable(sheet->objectName() + "/" + child->objectName()));
        }

        TPsychrometricPage& psy = *f.Psychrometric;
        for (QRadioButton* units : {psy.RadioButton2, psy.RadioButton1}) {
            f.ToolsPageControl->SetActivePage(f.CurveSheet);
            units->click();
            QApplication::processEvents();
            QTableWidget& grid = *psy.PsyGrid;
            QVERIFY(grid.rowViewportPosition(6) + grid.rowHeight(6) <= grid.viewport()->height());
            QVERIFY(grid.columnWidth(0) >= 140 && grid.columnWidth(1) >= 65);
            QVERIFY(grid.columnWidth(0) + grid.columnWidth(1) <= grid.viewport()->width());
            for (int r = 0; r < 7; ++r) {
                QVERIFY2(grid.fontMetrics().horizontalAdvance(grid.item(r, 0)->text()) < grid.columnWidth(0),
                         qPrintable(grid.item(r, 0)->text()));
                QVERIFY2(grid.fontMetrics().horizontalAdvance(grid.item(r, 1)->text()) < grid.columnWidth(1),
                         qPrintable(grid.item(r, 1)->text()));
            }
            for (QLineEdit* caption : {psy.PsyAltitudeLabel, psy.PsyTdryLabel})
                QVERIFY2(caption->fontMetrics().horizontalAdvance(caption->text()) < caption->width() - 4,
                         qPrintable(caption->text()));
        }

        TRefrigerantPage& ref = *f.RefrigerantData;
        f.ToolsPageControl->SetActivePage(f.PropertySheet);
        for (int i = 0; i < ref.SelectedRefrigerant->count(); ++i) {
            ref.SelectedRefrigerant->setCurrentIndex(i);
            QApplication::processEvents();
            for (QLineEdit* box : {ref.RFormula, ref.RMW, ref.RTc, ref.RPc, ref.RODP, ref.RGWP})
                QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) < box->width() - 6,
                         qPrintable(box->text()));
        }
        for (QLabel* label : f.PropertySheet->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                         qPrintable(label->text()));

        f.resize(1280, 800);
        QApplication::processEvents();
        QVERIFY(ref.RefrigerantImage->isVisible());
        QVERIFY(!f.PropertySheet->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    }

    // The logo under the summary shows whole at every width the panel gets:
    // scaled down, its aspect kept, where the panel is narrower than the
    // picture (a design project at 800x600), at its own size where it is not.
    void logoShowsWholeInTheSummaryPanel()
    {
        TTestWindow w;
        TMainForm& f = *w.Form;
        NewProjectAt(w, QSize(800, 600), 1);
        const QSize picture = f.Image3->pixmap().deviceIndependentSize().toSize();
        QVERIFY(!picture.isEmpty());
        QVERIFY2(f.SummaryPanel->width() < picture.width(), "the panel is to be narrower than the logo here");
        const QRect drawn = f.Image3->PictureRect();
        QVERIFY(f.Image3->rect().contains(drawn));
        QVERIFY(f.SummaryPanel->rect().contains(f.Image3->geometry()));
        // It fills the width it has, or nearly (the panel's height may limit it).
        QVERIFY(drawn.width() >= 0.8 * f.Image3->contentsRect().width());
        QVERIFY(std::abs(double(drawn.width()) / drawn.height() - double(picture.width()) / picture.height()) < 0.1);

        f.resize(1280, 800);
        QApplication::processEvents();
        QCOMPARE(f.Image3->PictureRect().size(), picture);
        QVERIFY(f.Image3->rect().contains(f.Image3->PictureRect()));
    }

    // A disabled side button is drawn greyed and stays so under the mouse.
    void disabledSideButtonsAreGreyedAndInert()
    {
        TTestWindow w;
        TMainForm& f = *w.Form;
        w.NewProject(0);
        QVERIFY(!f.Page1Btn->isEnabled());
        QVERIFY(f.ProcessBtn->isEnabled());

        // The mouse moves over both (the side buttons' shared handler sees it).
        for (QToolButton* button : {f.Page1Btn, f.ProcessBtn}) {
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(button, &move);
        }
        QCOMPARE(ButtonTextColor(f.ProcessBtn), QColor(Qt::blue));
        QVERIFY(ButtonTextColor(f.Page1Btn) != QColor(Qt::blue));
        QVERIFY(HasBluePixels(f.ProcessBtn));
        QVERIFY(!HasBluePixels(f.Page1Btn));

        // Its caption is grey, where an enabled black caption is near black.
        SetButtonTextColor(f.Page1Btn, Qt::black);
        SetButtonTextColor(f.ProcessBtn, Qt::black);
        QVERIFY(DarkestGrey(f.ProcessBtn) < 60);
        QVERIFY2(DarkestGrey(f.Page1Btn) > 90, qPrintable(QString::number(DarkestGrey(f.Page1Btn))));
        QCOMPARE(f.Page1Btn->palette().color(QPalette::Disabled, QPalette::ButtonText),
                 QApplication::palette(f.Page1Btn).color(QPalette::Disabled, QPalette::ButtonText));

        // The mouse over it raises no hover frame, as it does on an enabled one.
        auto hovered = [](QToolButton* button, bool over) {
            button->setAttribute(Qt::WA_UnderMouse, over);
            return button->grab().toImage();
        };
        QCOMPARE(hovered(f.Page1Btn, true), hovered(f.Page1Btn, false));
        QVERIFY(hovered(f.ProcessBtn, true) != hovered(f.ProcessBtn, false));
    }

    // A right click on the tool bar or the menu bar opens no menu of Qt's own
    // (whose item would hide the tool bar behind the View menu's back).
    void barsHaveNoMenuOfTheirOwn()
    {
        TTestWindow w;
        TMainForm& f = *w.Form;
        w.NewProject(0);
        QVERIFY(f.createPopupMenu() == nullptr);
        for (QWidget* bar : {static_cast<QWidget*>(f.ToolBar1), static_cast<QWidget*>(f.menuBar())}) {
            bool menuShown = false;
            // A menu, if one opens, runs its own loop: close it from a timer.
            QTimer::singleShot(50, [&menuShown] {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    menuShown = true;
                    popup->close();
                }
            });
            const QPoint at(bar->width() - 3, bar->height() / 2);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
            QApplication::sendEvent(bar, &event);
            QTest::qWait(100);
            QVERIFY2(!menuShown, qPrintable(bar->objectName()));
        }
        QVERIFY(f.ToolBar1->isVisible());
        QVERIFY(f.SpeedBarCmd->isChecked());
        // The View menu still shows and hides the tool bar.
        f.SpeedBarCmd->trigger();
        QVERIFY(!f.ToolBar1->isVisible());
        QVERIFY(!f.SpeedBarCmd->isChecked());
    }

    // Captions read as the program sets them: the application sets no display
    // name, which Qt would append (" — ...") to every window and message box.
    void captionsCarryNoApplicationSuffix()
    {
        InitApplication();
        QCOMPARE(QCoreApplication::applicationName(), QString("Zorvane"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        TTestWindow w;
        w.NewProject(0);
        QCOMPARE(w.Form->windowTitle(), QString("Zorvane/ Untitled"));
        QCOMPARE(w.Form->windowHandle()->title(), QString("Zorvane/ Untitled"));
    }

    // Result boxes show values the user cannot change, on the button face.
    void resultBoxesLookReadOnly()
    {
        TTestWindow w;
        const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
        const QList<QLineEdit*> boxes = {w.Form->rTotalCooling, w.Form->rTDryAir, w.Form->rTFluid,
                                         w.Form->rLSubCool};
        for (QLineEdit* box : boxes) {
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), face);
            QVERIFY(box->palette().color(QPalette::Base) != QColor(Qt::white));
        }
        // An input box stays white.
        QCOMPARE(w.Form->TDryAir->palette().color(QPalette::Active, QPalette::Base),
                 QApplication::palette().color(QPalette::Active, QPalette::Base));
    }
};

QTEST_MAIN(WindowLookTest)
#include "windowlook_qtest.moc"
