// The printed report: filled after real ratings through the window (captions,
// value texts, "N/A" rules, zone and fin-dimension rows, notes), the print
// commands with their dialogs, the logo, and the page drawn into a PDF file
// whose text is read back with pdftotext.
#include "window_fixture.h"

#include "ErrorWarningUnit.h"
#include "OutputValues.h"
#include "PreviewUnit.h"
#include "ReportNotes.h"
#include "rating_inputs.h"
#include "prop.h"
#include "widgets/controls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>

using namespace rating;

namespace {

QString Text(double x)
{
    return QString::fromStdString(FormatValue(x));
}

// A value with its SI output unit, as the report writes it.
QString With(double x, const char* unit)
{
    return Text(x) + "  " + QString::fromUtf8(unit);
}

const QString NA = "N/A";
const QString NA2 = " N/A";

// The text of a PDF file, through pdftotext, its runs of blanks made one.
QString PdfText(const QString& file)
{
    QProcess process;
    process.start("pdftotext", {"-layout", file, "-"});
    if (!process.waitForFinished(30000))
        return "<pdftotext did not finish>";
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// What pdfinfo says of a PDF file.
QString PdfInfo(const QString& file)
{
    QProcess process;
    process.start("pdfinfo", {file});
    if (!process.waitForFinished(30000))
        return "<pdfinfo did not finish>";
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a PDF page and its box, points from the top left corner.
struct TPdfWord {
    QString Text;
    double XMin, YMin, XMax, YMax;
};

QList<TPdfWord> PdfWords(const QString& file)
{
    QProcess process;
    process.start("pdftotext", {"-bbox", file, "-"});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>");
    QList<TPdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                      m.captured(4).toDouble()});
    }
    return words;
}

TSettingsRec CompanySettings()
{
    TSettingsRec settings;
    settings.Company = "Kaveh Coil Works";
    settings.Address = "12 Mill Road, Tabriz";
    return settings;
}

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TTestWindow> Window;
    TMainForm* Form = nullptr;
    QStringList Messages;
    // What each modal dialog that opened was, and what the watcher saw of it.
    QStringList Opened;
    QStringList RunLines; // the lines of the last errors-and-warnings dialog
    double PreviewZoom = 0;
    QStringList PreviewFitActions; // the fit buttons, with "+" when down

    QPageLayout PreviewLayout;
    QSize PreviewSize;
    // How the watcher answers the print setup: this paper and orientation, or
    // Cancel when no paper is named.
    QString SetupPaper;
    bool SetupLandscape = false;
    bool SetupInPreview = false; // the preview's page-setup button is pressed
    // How the watcher answers the print dialog: accept into this file, or cancel when empty.
    QString PrintToFile;
    QTimer* Watcher = nullptr;

    QString L(const char* name) const { return PreviewForm->LabelText(QString::fromLatin1(name)); }

    void Run()
    {
        Form->RunCmd->trigger();
    }

    // An R-410a evaporator that rates with results, its vapour leaving
    // superheated: 1 MPa, 0.07 kg/s, 20 % vapour entering, the sixth circuiting.
    void TypeDxEvaporator()
    {
        SetComboIndex(Form->Refrigerant, 3);
        Type(Form->PRefrigerant, "1000000");
        Type(Form->RefrigerantFlowRate, "0.07");
        Type(Form->InletQuality, "20");
        SetComboIndex(Form->Circuting, 5);
    }

    // A hot-water heating coil: water entering at 80 degC, flow kg/s as typed.
    void TypeHotWaterCoil(const char* flow)
    {
        SetProcess(*Form, 1, 0);
        Type(Form->TWater, "80");
        Type(Form->WaterFlowRate, flow);
    }

    // A rating through the window, then its preview: the report is filled.
    void RateAndPreview()
    {
        Run();
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        Opened.clear();
        Form->PrintPreviewCmd->trigger();
        QCOMPARE(Opened, QStringList{"preview"});
    }

    // The print command answered with "Print to File (PDF)" into the file
    // name: the text of the file.
    QString PrintCommandToPdf(const char* name)
    {
        PrintToFile = Window->Path(name);
        Opened.clear();
        Form->PrintCmd->trigger();
        return Opened == QStringList{"print"} ? PdfText(PrintToFile) : "<no print dialog>";
    }

    // The report as it stands printed by a QPrinter into a PDF file of this
    // name: the file's path.
    QString PrintToPdf(const char* name, TPreviewForm& report)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = Window->Path(name);
        printer.setOutputFileName(pdf);
        report.Print(printer);
        return pdf;
    }

    void Answer(QWidget* modal)
    {
        if (auto* dialog = qobject_cast<TErrorDlg*>(modal)) {
            Opened << "errors";
            RunLines = dialog->Msg->Lines();
            dialog->OKBtn->click();
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            Opened << "preview";
            if (SetupInPreview) {
                // The preview's own page-setup button, its dialog answered as
                // below; the preview is looked at again once that is done.
                SetupInPreview = false;
                for (QAction* action : preview->findChildren<QAction*>())
                    if (action->text() == "Page setup")
                        QTimer::singleShot(0, action, &QAction::trigger);
                return;
            }
            if (auto* view = preview->findChild<QPrintPreviewWidget*>())
                PreviewZoom = view->zoomFactor();
            PreviewLayout = preview->printer()->pageLayout();
            PreviewSize = preview->size();
            PreviewFitActions.clear();
            for (QAction* action : preview->findChildren<QAction*>())
                if (action->objectName().startsWith("fit"))
                    PreviewFitActions << action->objectName() + (action->isChecked() ? "+" : "");
            preview->reject();
        } else if (auto* print = qobject_cast<QPrintDialog*>(modal)) {
            Opened << "print";
            if (PrintToFile.isEmpty()) {
                print->reject();
                return;
            }
            // As the user does it: the destination "Print to File (PDF)" and a file name.
            auto* printers = print->findChild<QComboBox*>("printers");
            auto* fileName = print->findChild<QLineEdit*>("filename");
            QVERIFY(printers && fileName);
            printers->setCurrentIndex(printers->count() - 1);
            fileName->setText(PrintToFile);
            print->accept();
        } else if (modal->objectName() == "PrintSetupDlg") {
            // Answered as the user does: a paper, an orientation, OK; or Cancel.
            Opened << "setup";
            if (SetupPaper.isEmpty()) {
                modal->findChild<QPushButton*>("CancelBtn")->click();
                return;
            }
            auto* paper = modal->findChild<QComboBox*>("PaperSize");
            QVERIFY(paper && paper->findText(SetupPaper) >= 0);
            paper->setCurrentIndex(paper->findText(SetupPaper));
            modal->findChild<QRadioButton*>(SetupLandscape ? "Landscape" : "Portrait")->click();
            modal->findChild<QPushButton*>("OKBtn")->click();
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            // Any other dialog is named and closed, rather than left waiting.
            Opened << QString::fromLatin1(other->metaObject()->className());
            other->reject();
        }
    }

    // The warnings page's memo, made here when the warnings page does not carry one yet.
    TMemo* WarningsMemo()
    {
        auto* memo = Form->findChild<TMemo*>("Warnings");
        if (!memo) {
            memo = new TMemo(Form->WarningsSheet);
            memo->setObjectName("Warnings");
        }
        return memo;
    }

private slots:
    void initTestCase()
    {
        SetMessageDlgHandler([this](const QString& text, TMsgDlgType type, QMessageBox::StandardButtons) {
            Messages << (type == TMsgDlgType::Error ? "E: " : type == TMsgDlgType::Warning ? "W: " : "?: ") + text;
            return QMessageBox::Ok;
        });
        Watcher = new QTimer(this);
        Watcher->setInterval(10);
        connect(Watcher, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget())
                Answer(modal);
        });
        Watcher->start();
        Window = std::make_unique<TTestWindow>(CompanySettings());
        Form = Window->Form.get();
        QVERIFY(QTest::qWaitForWindowExposed(Form));
        Window->NewProject(0);
        QCOMPARE(Form->FState, uint8_t(6));
    }

    void cleanupTestCase()
    {
        Window.reset();
        SetMessageDlgHandler({});
    }

    // The default project in SI units, whatever the test before changed.
    void init()
    {
        ApplySIUnits();
        TypeDefaultProject(*Form);
        WarningsMemo()->SetLines({"There is no warning message."});
        PreviewForm->SetPageLayout(DefaultReportPageLayout());
        PrintToFile.clear();
        SetupPaper.clear();
        SetupInPreview = false;
        Messages.clear();
        Opened.clear();
        RunLines.clear();
    }

    void cleanup()
    {
        QCOMPARE(Messages, QStringList());
    }

    // ---- Filled after a rating -----------------------------------------------------------

    // A hot-water heating coil: the heating captions, the "N/A" rows, water
    // velocity in m/s, the whole tube length in zone row 1.
    void hotWaterHeatingCoil()
    {
        TypeHotWaterCoil("0.5");
        RateAndPreview();
        const TAirRec& a = AirRec;
        const TFluidRec& f = FluidRec;
        const TCoilRec& c = CoilRec;
        QCOMPARE(L("QRLoadLabel"), QString("Total Heating Load"));
        QCOMPARE(L("QRCooling"), With(a.TotalLoad / 1000, "Kw"));
        QVERIFY(a.TotalLoad > 10000);
        for (const char* name : {"QRSensible", "QRToWetAir", "QROutHumidity", "QRTDew", "QRBypass", "QRWetArea",
                                 "QRRefPin", "QRTRefSat", "QRLatent", "QRRefPOut"})
            QVERIFY2(L(name) == NA, name);
        QCOMPARE(L("QRInQuality"), NA2);
        QCOMPARE(L("QROutQuality"), NA2);
        QCOMPARE(L("QRHeatFactor"), Text(a.SensibleHeatRatio));
        QCOMPARE(L("QRRefVelocity"), With(0.3048 * f.VelocityFps, "m/s"));
        QVERIFY(f.VelocityFps > 0.5);
        QCOMPARE(L("QRRefInTemp"), QString("Entering Water Temp."));
        QCOMPARE(L("QRRefTin"), With(80, "°C"));
        QCOMPARE(L("QRLFlowRate"), QString("Water Flow Rate"));
        QCOMPARE(L("QRRefFlow"), With(0.5, "Kg/s"));
        QCOMPARE(L("QRRefLeaveTemp"), QString("Leaving Water Temp"));
        QCOMPARE(L("QRRefTOut"), With(f.OutletTemp, "°C"));
        QCOMPARE(L("QRLPD"), QString("Water Pressure Drop"));
        QCOMPARE(L("QRFluid"), QString("Water"));
        QCOMPARE(L("QRLsupLabel"), QString("Total Tube Length"));
        QCOMPARE(L("QRLSuper"), With(48, "m"));
        QCOMPARE(c.TotalTubeLength, 48.0);
        QCOMPARE(L("QRLTwoPhase"), NA2);
        QCOMPARE(L("QRLSubCool"), NA2);
        // Air side and coil in their units.
        QCOMPARE(L("QRTiDryAir"), With(25, "°C"));
        QCOMPARE(L("QRInHumidity"), Text(100 * a.InletRelHum) + "  %");
        QCOMPARE(L("QRAirFlow"), With(3000, "cu m/hr"));
        QCOMPARE(L("QRRowNo"), QString("4"));
        QCOMPARE(L("QRTuneInFace"), QString("12"));
        QCOMPARE(L("QRFinPerLabel"), OutUnitName(ufFinPer) + " . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");
        QCOMPARE(L("QRFinPer"), QString("551"));
        QCOMPARE(L("QRFaceArea"), With(c.FaceArea, "sq m"));
        QCOMPARE(L("QRCoilHeight"), With(12 * 0.0254, "m"));
        QCOMPARE(L("QRCoilDepth"), With(4 * 0.022, "m"));
        QCOMPARE(L("QRTubeOD"), With(1000 * c.TubeOD, "mm") + " (Expanded)");
        QCOMPARE(L("QRTubeMat"), QString("Copper (C12200)"));
        QCOMPARE(L("QRFinType"), QString("Herringbone Wavy Fin"));
        QCOMPARE(L("QRFinMaterial"), QString("Aluminum Alloy 1100-0"));
        QCOMPARE(L("QRInHeader"), With(75, "mm"));
        // Project texts and the company data.
        QCOMPARE(L("QRCompany"), QString("Kaveh Coil Works"));
        QCOMPARE(L("QRAddress"), QString("12 Mill Road, Tabriz"));
    }

    // An R-407c evaporator at 714,153 Pa (bubble point 7.25 degC, dew point 13.2),
    // 20 % vapour entering, the new project's coil in half circuits: the results
    // page and the report show the refrigerant leaving in its own state at its
    // outlet pressure. Vapour is superheated from the dew point of the glide there
    // by what the total leaves over taking it from its entering state to dew-point
    // vapour there; wet vapour leaves at the temperature of its quality between
    // the bubble and dew points there. Before,
    // vapour was superheated from a quarter of the way up the glide and wet
    // vapour left at the glide's middle: shown 2 to 5 K too cold.
    void blendEvaporatorShowsTheStateItLeavesIn_data()
    {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("vapour");
        QTest::newRow("vapour") << "0.055" << true;
        QTest::newRow("wet vapour") << "0.07" << false;
    }

    void blendEvaporatorShowsTheStateItLeavesIn()
    {
        QFETCH(QString, flow);
        QFETCH(bool, vapour);
        SetProcess(*Form, 0, 1);
        SetComboIndex(Form->Refrigerant, 1);
        Type(Form->PRefrigerant, "714153");
        Type(Form->InletQuality, "20");
        SetComboIndex(Form->Circuting, 5);
        Type(Form->RefrigerantFlowRate, flow.toLatin1().constData());
        Run();
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        const TFluidRec& f = FluidRec;
        QCOMPARE(f.OutletQuality >= 1, vapour);
        const double p = f.InletPressure - f.PressureDrop; // it leaves at its outlet pressure
        const double bubble = RefTbubble(f, p);
        const double dew = RefTdew(f, p);
        double leaving = bubble + f.OutletQuality * (dew - bubble);
        if (vapour) {
            // From the state it entered in at the inlet pressure to dew-point vapour
            // at the outlet pressure: the latent heat there less the vapour's at the
            // inlet and the liquid's heat over the fall of the bubble point.
            const double bubbleIn = RefTbubble(f, f.InletPressure);
            const double latentIn = RefHfg(f, (bubbleIn + RefTdew(f, f.InletPressure)) / 2);
            const double evaporation = RefHfg(f, (bubble + dew) / 2) - f.InletQuality * latentIn
                                     - RefSubcoolDh(f, bubbleIn, bubbleIn - bubble);
            leaving = dew + RefSuperheatFor(f, dew, AirRec.TotalLoad / f.MassFlow / 1000 - evaporation);
            QVERIFY(leaving > dew + 1);
        } else {
            QVERIFY(f.OutletQuality > 0.5 && leaving > bubble + 3);
        }
        QVERIFY(std::fabs(f.OutletTemp - leaving) < 1e-6);
        QVERIFY(Form->findChild<QLineEdit*>("rTFluid")->text().endsWith("/" + Text(f.OutletTemp)));
        Opened.clear();
        Form->PrintPreviewCmd->trigger();
        QCOMPARE(Opened, QStringList{"preview"});
        QCOMPARE(L("QRRefTOut"), With(f.OutletTemp, "°C"));
    }

    // A DX evaporator: the latent heat of the refrigerant at its saturation
    // temperature; the evaporator's zone rows, the subcool row " N/A".
    void dxEvaporator()
    {
        SetProcess(*Form, 0, 1);
        TypeDxEvaporator();
        RateAndPreview();
        const TFluidRec& f = FluidRec;
        const TCoilRec& c = CoilRec;
        QCOMPARE(f.InletQuality, 0.2);
        QCOMPARE(f.OutletQuality, 1.0);
        QCOMPARE(L("QRLatent"), With(RefHfg(f, f.SatTemp), "KJ/Kg"));
        QCOMPARE(L("QRLoadLabel"), QString("Total Cooling Load"));
        QCOMPARE(L("QRSensible"), With(AirRec.SensibleLoad / 1000, "Kw"));
        QCOMPARE(L("QRTDew"), With(AirRec.ApparatusDewPoint, "°C"));
        QCOMPARE(L("QRWetArea"), Text(100 * AirRec.WetArea / c.OutsideArea) + "  %");
        QCOMPARE(L("QRInQuality"), QString("20  %"));
        QCOMPARE(L("QROutQuality"), QString("100  %"));
        QCOMPARE(L("QRTRefSat"), With(f.SatTemp, "°C"));
        QCOMPARE(L("QRRefPin"), With(1000000, "Pa"));
        QCOMPARE(L("QRRefVelocity"), NA);
        QCOMPARE(L("QRFluid"), QString("R-410a"));
        QCOMPARE(L("QRRefInTemp"), QString("Entering Refrigerant Temp."));
        QCOMPARE(L("QRLsupLabel"), QString("Evap. Superheat Tube Length"));
        QCOMPARE(L("QRLSuper"), With(c.EvapSuperheatLength, "m"));
        QCOMPARE(L("QRLTwoPaheLabel"), QString("Evap. Two Phase Tube Length"));
        QCOMPARE(L("QRLTwoPhase"), With(c.EvapTwoPhaseLength, "m"));
        QVERIFY(c.EvapTwoPhaseLength > 0);
        QCOMPARE(L("QRLsubLabel"), QString("Evap. Subcool Tube Length"));
        QCOMPARE(L("QRLSubCool"), NA2);
        QCOMPARE(L("QRCircuting"), QString("Half"));
        // No inlet header: its greyed-out field is not printed.
        QCOMPARE(L("QRInHeader"), NA);
        QCOMPARE(L("QROutHeader"), With(75, "mm"));
    }

    // A condenser: the three zone rows with their lengths; the latent heat of the
    // refrigerant at its saturation temperature.
    void condenser()
    {
        RateAndPreview();
        const TFluidRec& f = FluidRec;
        const TCoilRec& c = CoilRec;
        QCOMPARE(L("QRLoadLabel"), QString("Total Heating Load"));
        QCOMPARE(L("QRLsupLabel"), QString("Cond. Superheat Tube Length"));
        QCOMPARE(L("QRLSuper"), With(c.SuperheatLength, "m"));
        QCOMPARE(L("QRLTwoPaheLabel"), QString("Cond. Two Phase Tube Length"));
        QCOMPARE(L("QRLTwoPhase"), With(c.TwoPhaseLength, "m"));
        QCOMPARE(L("QRLsubLabel"), QString("Cond. Subcool Tube Length"));
        QCOMPARE(L("QRLSubCool"), With(c.SubcoolLength, "m"));
        QVERIFY(c.TwoPhaseLength > 0);
        QCOMPARE(L("QRLatent"), With(RefHfg(f, f.SatTemp), "KJ/Kg"));
        QCOMPARE(L("QRInQuality"), NA2);
        QCOMPARE(L("QROutQuality"), Text(100 * f.OutletQuality) + "  %");
        QCOMPARE(L("QRRefPin"), With(1100000, "Pa"));
        QCOMPARE(L("QRRefPOut"), With(f.OutletPressure, "Pa"));
        QCOMPARE(L("QRRefDP"), With(f.PressureDrop, "Pa"));
        QCOMPARE(L("QRFluid"), QString("R-134a"));
        QCOMPARE(L("QRRefLeaveTemp"), QString("Leaving Refrigerant Temp"));
        QCOMPARE(L("QRLPD"), QString("Refrigerant Pressure Drop"));
    }

    // The latent heat of one run reads the same on the result page and in the
    // report, in SI and English output units.
    void latentHeatOnPageAndReport_data()
    {
        QTest::addColumn<int>("airSide");
        QTest::addColumn<int>("tubeSide");
        QTest::addColumn<bool>("english");
        QTest::newRow("condenser") << 1 << 2 << false;
        QTest::newRow("condenser, English units") << 1 << 2 << true;
        QTest::newRow("steam") << 1 << 1 << false;
        QTest::newRow("DX evaporator") << 0 << 1 << false;
    }

    void latentHeatOnPageAndReport()
    {
        QFETCH(int, airSide);
        QFETCH(int, tubeSide);
        QFETCH(bool, english);
        SetProcess(*Form, airSide, tubeSide);
        Type(Form->SteamFlowRate, "0.05");
        if (airSide == 0)
            TypeDxEvaporator();
        RateAndPreview();
        if (english) {
            ApplyEnglishUnits();
            Form->ShowRatingResults();
            Form->PrintPreviewCmd->trigger();
        }
        const QString page = Form->rLatentHeat->text() + "  " + Form->rLatentHeatUnit->text();
        const QString shown = L("QRLatent");
        // The latent heat of the fluid at its saturation temperature.
        const QString hfg = Text(OutValue(RefHfg(FluidRec, FluidRec.SatTemp), ufLatent)) + "  "
                          + OutUnitName(ufLatent);
        if (english)
            ApplySIUnits();
        QCOMPARE(shown, page);
        QCOMPARE(shown, hfg);
        QVERIFY(shown.endsWith(english ? "Btu/lb" : "KJ/Kg"));
    }

    // Steam: its captions; a water coil after it keeps the zone captions of
    // rows 2 and 3 that the steam fill wrote.
    void steamThenWaterCarriesZoneCaptions()
    {
        SetProcess(*Form, 1, 1);
        Type(Form->SteamFlowRate, "0.05");
        RateAndPreview();
        QCOMPARE(L("QRRefInTemp"), QString("Entering Steam Temp."));
        QCOMPARE(L("QRLFlowRate"), QString("Steam Flow Rate"));
        QCOMPARE(L("QRRefLeaveTemp"), QString("Leaving Fluid Temp"));
        QCOMPARE(L("QRLPD"), QString("Steam Pressure Drop"));
        QCOMPARE(L("QRFluid"), QString("Steam"));
        QCOMPARE(L("QRTRefSat"), NA);
        QCOMPARE(L("QRLsupLabel"), QString("Steam. Superheat Tube Length"));
        QCOMPARE(L("QRLSubCool"), With(CoilRec.SubcoolLength, "m"));

        SetProcess(*Form, 0, 0);
        Type(Form->TWater, "7");
        RateAndPreview();
        QCOMPARE(L("QRLsupLabel"), QString("Total Tube Length"));
        QCOMPARE(L("QRLTwoPaheLabel"), QString("Steam. Two Phase Tube Length"));
        QCOMPARE(L("QRLTwoPhase"), NA2);
        QCOMPARE(L("QRLsubLabel"), QString("Steam. Subcool Tube Length"));
        QCOMPARE(L("QRLSubCool"), NA2);
    }

    // The circuiting's name from the tubes in face fed by one circuit; 1.25
    // gives 7.5 sixths, rounded to the even 8.
    void circuitingNames_data()
    {
        QTest::addColumn<int>("choice"); // -1: user defined
        QTest::addColumn<QString>("tubesInFace");
        QTest::addColumn<QString>("circuits");
        QTest::addColumn<double>("perCircuit");
        QTest::addColumn<QString>("name");
        QTest::newRow("0.5") << 0 << "12" << "" << 0.5 << "Double";
        QTest::newRow("2") << 5 << "12" << "" << 2.0 << "Half";
        QTest::newRow("1.25") << 8 << "10" << "8" << 1.25 << "Three Quarters";
        QTest::newRow("5") << 8 << "10" << "2" << 5.0 << "User Defined";
    }

    void circuitingNames()
    {
        QFETCH(int, choice);
        QFETCH(QString, tubesInFace);
        QFETCH(QString, circuits);
        QFETCH(double, perCircuit);
        QFETCH(QString, name);
        TypeHotWaterCoil("2");
        SetComboIndex(Form->Circuting, choice);
        Form->TubeInFace->setText(tubesInFace);
        Form->UserCircuting->setText(circuits);
        RateAndPreview();
        QCOMPARE(CoilRec.FaceTubesPerCircuit, perCircuit);
        QCOMPARE(L("QRCircuting"), name);
    }

    // The record's 1000 ft3/min is written in cubic metres per hour.
    void siAirFlow()
    {
        RateAndPreview();
        AirRec.VolumeFlowCfm = 1000;
        PreviewForm->FillReport();
        // FormatValue keeps one decimal above 1000: 1699.01 is written "1699".
        QCOMPARE(L("QRAirFlow"), Text(1699.01079552) + "  " + OutUnitName(ufVolumeFlow));
        QCOMPARE(L("QRAirFlow"), QString("1699  cu m/hr"));
    }

    // Fin-dimension rows and the notes' place by fin type; a fin code without
    // rows of its own (smooth wavy) keeps the rows and place of the last fill.
    void finRowsAndNotesPlace_data()
    {
        QTest::addColumn<int>("finType"); // position in the window's list
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<double>("notesY");
        QTest::newRow("plain") << 0 << QStringList{" ", " ", " ", " ", " ", " ", " ", " "} << 96.0;
        QTest::newRow("herringbone wavy")
            << 1 << QStringList{"Wave Height", "1  mm", "Wave Length", "5  mm", " ", " ", " ", " "} << 126.0;
        QTest::newRow("louver")
            << 2 << QStringList{"Louver Height", "1  mm", "Louver Pitch", "2  mm", " ", " ", " ", " "} << 126.0;
        QTest::newRow("slit") << 3
                              << QStringList{"Slit No", "4", "Slit Height", "1  mm", "Slit Width", "2  mm",
                                             "Slit Length", "10  mm"}
                              << 158.0;
        QTest::newRow("super slit") << 4
                                    << QStringList{"Slit No", "4", "Slit Height", "2  mm", "Slit Width", "2  mm",
                                                   "Slit Length", "10  mm"}
                                    << 158.0;
    }

    void finRowsAndNotesPlace()
    {
        QFETCH(int, finType);
        QFETCH(QStringList, rows);
        QFETCH(double, notesY);
        // A hot-water coil rates with every fin type (the default condenser is
        // overfed with plain fins and shows no results).
        TypeHotWaterCoil("2");
        SetComboIndex(Form->FinType, finType);
        RateAndPreview();
        QStringList shown;
        for (int i = 1; i <= 4; ++i)
            shown << PreviewForm->LabelText(QString("QRFinDim%1Label").arg(i))
                  << PreviewForm->LabelText(QString("QRFinDim%1").arg(i));
        QCOMPARE(shown, rows);
        QCOMPARE(PreviewForm->LabelPos("QRNotesLbl").y(), notesY);
        QCOMPARE(PreviewForm->LabelPos("QRNotes").y(), notesY + 16);

        CoilRec.FinType = 3;
        PreviewForm->FillReport();
        QStringList kept;
        for (int i = 1; i <= 4; ++i)
            kept << PreviewForm->LabelText(QString("QRFinDim%1Label").arg(i))
                 << PreviewForm->LabelText(QString("QRFinDim%1").arg(i));
        QCOMPARE(kept, rows);
        QCOMPARE(L("QRFinType"), QString("Smooth Wavy Fin"));
        QCOMPARE(PreviewForm->LabelPos("QRNotesLbl").y(), notesY);
    }

    // ---- Notes ---------------------------------------------------------------------------

    // The notes of the report hold the messages of the rating whose results it
    // prints, each with its line of one blank, then the live range warnings of
    // the warnings page: printed straight after the run or after a preview. The
    // new project's own condenser (R-134a typed in at 30 degC, 1.1 MPa) is rated
    // with saturated vapour entering at 42.971 degC (warning 109); too little
    // chilled water gives warning 101; a hot-water coil says nothing. The results
    // of all three are shown. With no range warning the page says "There is no
    // warning message.": the notes carry that line only when the run said
    // nothing either, never under the run's own messages.
    void notesHoldTheRunsMessagesThenTheWarningsPage_data()
    {
        QTest::addColumn<QString>("coil");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("rangeWarning");
        QTest::newRow("109, printed") << "condenser" << false << "[WARNING 109]" << true;
        QTest::newRow("109, previewed and printed") << "condenser" << true << "[WARNING 109]" << true;
        QTest::newRow("101, printed") << "chilled water" << false << "[WARNING 101]" << true;
        QTest::newRow("101, previewed and printed") << "chilled water" << true << "[WARNING 101]" << true;
        QTest::newRow("109, no range warning, printed") << "condenser" << false << "[WARNING 109]" << false;
        QTest::newRow("109, no range warning, previewed and printed")
            << "condenser" << true << "[WARNING 109]" << false;
        QTest::newRow("no message, no range warning, previewed and printed") << "hot water" << true << "" << false;
        QTest::newRow("no message, printed") << "hot water" << false << "" << true;
    }

    void notesHoldTheRunsMessagesThenTheWarningsPage()
    {
        QFETCH(QString, coil);
        QFETCH(bool, preview);
        QFETCH(QString, message);
        QFETCH(bool, rangeWarning);
        if (coil == "chilled water") {
            SetProcess(*Form, 0, 0);
            Type(Form->TWater, "7");
            Type(Form->WaterFlowRate, "0.2");
        } else if (coil == "hot water") {
            TypeHotWaterCoil("0.5");
        }
        Run();
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        if (message.isEmpty()) {
            QVERIFY2(Opened.isEmpty(), qPrintable(RunLines.join('|')));
        } else {
            QCOMPARE(Opened, QStringList{"errors"});
            QCOMPARE(RunLines.size(), 2);
            QVERIFY2(RunLines[0].startsWith(message), qPrintable(RunLines[0]));
            QCOMPARE(RunLines[1], QString(" "));
        }
        if (coil == "condenser")
            QVERIFY2(RunLines[0].contains("entering at 42.971 °C."), qPrintable(RunLines[0]));
        const QString none = "There is no warning message.";
        const QStringList live =
            rangeWarning ? QStringList{"[Warning 204] According to ARI-410 standard, Valid range for entering air "
                                       "wet-bulb temperature is 15.5-29.4°C,your data is out of this range.",
                                       ""}
                         : QStringList{none};
        WarningsMemo()->SetLines(live);
        const QStringList expected = rangeWarning || RunLines.isEmpty() ? RunLines + live : RunLines;

        if (preview) {
            Opened.clear();
            Form->PrintPreviewCmd->trigger();
            QCOMPARE(Opened, QStringList{"preview"});
            QCOMPARE(QRNotes.Lines(), expected);
        }
        const QString text = PrintCommandToPdf("run-notes.pdf");
        QCOMPARE(QRNotes.Lines(), expected);
        if (coil == "condenser")
            QCOMPARE(L("QRRefTin"), QString("42.971  °C"));
        // On the page, under "Errors and Warnings:", the run's message before the live warning.
        const int notes = text.indexOf("Errors and Warnings:");
        QVERIFY2(notes >= 0, qPrintable(text));
        const int run = message.isEmpty() ? notes : text.indexOf(message);
        QVERIFY2(run >= notes, qPrintable(text));
        if (rangeWarning)
            QVERIFY2(text.indexOf("[Warning 204]") > run, qPrintable(text));
        QCOMPARE(text.contains(none), !rangeWarning && message.isEmpty());
    }

    // The messages go with the rating, not with the inputs. Typed over after
    // the run, its results still standing, the report is still the rated
    // coil's, with its warning (and no range warning under it), however often
    // it is filled; the next run replaces them, and a run that says nothing (a
    // hot-water coil) leaves the warnings page alone in the notes.
    void notesFollowTheRatingNotTheInputs()
    {
        Run();
        QCOMPARE(Opened, QStringList{"errors"});
        const QStringList messages = RunLines;
        QVERIFY(messages.value(0).startsWith("[WARNING 109]"));
        const QStringList live = WarningsMemo()->Lines();
        QCOMPARE(live, QStringList{"There is no warning message."});

        // 45 degC lies above the saturation temperature at 1.1 MPa.
        Type(Form->TRefrigerant, "45");
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        Opened.clear();
        Form->PrintPreviewCmd->trigger();
        Form->PrintPreviewCmd->trigger();
        QCOMPARE(Opened, (QStringList{"preview", "preview"}));
        QCOMPARE(QRNotes.Lines(), messages);
        QCOMPARE(L("QRRefTin"), QString("42.971  °C"));

        TypeHotWaterCoil("0.5");
        Opened.clear();
        Run();
        QVERIFY2(Opened.isEmpty(), qPrintable(RunLines.join('|')));
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        const QString text = PrintCommandToPdf("second-run.pdf");
        QCOMPARE(QRNotes.Lines(), live);
        QCOMPARE(L("QRRefTin"), With(80, "°C"));
        QVERIFY2(!text.contains("[WARNING 109]") && text.contains("There is no warning message."), qPrintable(text));
    }

    // ---- Print commands -------------------------------------------------------------------

    // The preview shows an A4 portrait page at 80 %.
    void previewIsA4PortraitAt80Percent()
    {
        RateAndPreview();
        QCOMPARE(PreviewZoom, 0.8);
        PreviewFitActions.sort();
        QCOMPARE(PreviewFitActions, (QStringList{"fitPageAction", "fitWidthAction"}));
        QCOMPARE(PreviewLayout.pageSize().id(), QPageSize::A4);
        QCOMPARE(PreviewLayout.orientation(), QPageLayout::Portrait);
    }

    // The preview opens as large as the main window, at its smallest size.
    void previewOpensAtTheWindowsSize()
    {
        const QSize old = Form->size();
        Form->resize(800, 600);
        QApplication::processEvents();
        RateAndPreview();
        Form->resize(old);
        QVERIFY2(PreviewSize.width() >= 800 && PreviewSize.height() >= 600,
                 qPrintable(QString("%1x%2").arg(PreviewSize.width()).arg(PreviewSize.height())));
    }

    // Print without a preview since the program started prints the coil just
    // rated, filled as the preview fills it: a hot-water heating coil with
    // herringbone fins reads as one.
    void printWithoutPreviewPrintsTheRatedCoil()
    {
        // A report form as the program starts with it: never filled.
        Window->Report = std::make_unique<TPreviewForm>();
        PreviewForm = Window->Report.get();
        TypeHotWaterCoil("0.5");
        Run();
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        const QString load = With(AirRec.TotalLoad / 1000, "Kw");
        const QString leaving = With(FluidRec.OutletTemp, "°C");
        QVERIFY(AirRec.TotalLoad > 10000);
        const QString text = PrintCommandToPdf("rated.pdf");
        for (const QString& expected : {QString("Total Heating Load"), load, leaving, QString("Water Flow Rate"),
                                        With(0.5, "Kg/s"), QString("Herringbone Wavy Fin"), QString("Wave Height"),
                                        QString("Kaveh Coil Works"), QString("Total Tube Length")})
            QVERIFY2(text.contains(expected.simplified()), qPrintable(expected + " not in:\n" + text));
        for (const QString& absent : {QString("Total Cooling Load"), QString("Slit No"), QString("Slit Height")})
            QVERIFY2(!text.contains(absent), qPrintable(absent));
    }

    // After a preview, a second rating is what the print command prints.
    void printAfterPreviewPrintsTheLatestRating()
    {
        SetProcess(*Form, 0, 0);
        Type(Form->TWater, "7");
        RateAndPreview();
        QCOMPARE(L("QRLoadLabel"), QString("Total Cooling Load"));
        TypeHotWaterCoil("0.5");
        Run();
        QCOMPARE(Form->FResultsValid, uint8_t(1));
        const QString load = With(AirRec.TotalLoad / 1000, "Kw");
        const QString text = PrintCommandToPdf("second.pdf");
        QVERIFY2(text.contains("Total Heating Load") && text.contains(load.simplified()), qPrintable(text));
        QVERIFY(!text.contains("Total Cooling Load"));
        QCOMPARE(L("QRCooling"), load);
    }

    // With no results standing (a rating that ended without them, after a
    // preview of another), the print command prints the report as designed,
    // not the coil of an earlier rating.
    void printWithoutResultsPrintsTheLayout()
    {
        TypeHotWaterCoil("0.5");
        RateAndPreview();
        const QString load = L("QRCooling");
        // The default condenser is overfed with plain fins: no results.
        TypeDefaultProject(*Form);
        SetComboIndex(Form->FinType, 0);
        Opened.clear();
        Run();
        QCOMPARE(Opened, QStringList{"errors"});
        QCOMPARE(Form->FResultsValid, uint8_t(0));
        const QString text = PrintCommandToPdf("layout.pdf");
        QVERIFY2(!text.contains(load.simplified()) && !text.contains("Total Heating Load"), qPrintable(text));
        QVERIFY2(text.contains("Total Cooling Load") && text.contains("Cond. Superheat Tube Length"), qPrintable(text));
        QCOMPARE(L("QRCooling"), NA);
    }

    // A page chosen in Print Setup is the page of the preview, of the print
    // command and of a PDF file; cancelling the setup keeps it.
    void printSetupPageIsThePageOfEveryOutput_data()
    {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QPageSize::PageSizeId>("id");
        QTest::addColumn<QString>("pdfSize"); // as pdfinfo gives it, points
        QTest::newRow("A4 landscape") << "A4" << true << QPageSize::A4 << "842 x 595 pts (A4)";
        QTest::newRow("Letter portrait") << "Letter / ANSI A" << false << QPageSize::Letter << "612 x 792 pts (letter)";
        QTest::newRow("A5 landscape") << "A5" << true << QPageSize::A5 << "595 x 420 pts";
    }

    void printSetupPageIsThePageOfEveryOutput()
    {
        QFETCH(QString, paper);
        QFETCH(bool, landscape);
        QFETCH(QPageSize::PageSizeId, id);
        QFETCH(QString, pdfSize);
        const QPageLayout::Orientation orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        SetupPaper = paper;
        SetupLandscape = landscape;
        Form->PrintSetupCmd->trigger();
        // Cancelled, the setup changes nothing.
        SetupPaper.clear();
        Form->PrintSetupCmd->trigger();
        QCOMPARE(Opened, (QStringList{"setup", "setup"}));

        RateAndPreview();
        QCOMPARE(PreviewLayout.pageSize().id(), id);
        QCOMPARE(PreviewLayout.orientation(), orientation);
        const QString printed = PrintToFile = Window->Path("setup-print.pdf");
        Opened.clear();
        Form->PrintCmd->trigger();
        QCOMPARE(Opened, QStringList{"print"});
        const QString direct = PrintToPdf("setup-direct.pdf", *PreviewForm);
        for (const QString& pdf : {printed, direct}) {
            const QString info = PdfInfo(pdf);
            QVERIFY2(info.contains(QRegularExpression("Page size:\\s+" + QRegularExpression::escape(pdfSize))),
                     qPrintable(pdf + ":\n" + info));
            QVERIFY2(PdfText(pdf).contains(L("QRCooling").simplified()), qPrintable(pdf));
        }
    }

    // The preview's page-setup button is the print setup: the page chosen
    // there is shown at once and kept for the print that follows.
    void previewPageSetupIsThePrintSetup()
    {
        SetupInPreview = true;
        SetupPaper = "A4";
        SetupLandscape = true;
        Run();
        Opened.clear();
        Form->PrintPreviewCmd->trigger();
        QCOMPARE(Opened, (QStringList{"preview", "setup", "preview"}));
        QCOMPARE(PreviewLayout.orientation(), QPageLayout::Landscape);
        const QString info = PdfInfo(PrintToPdf("preview-setup.pdf", *PreviewForm));
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts")), qPrintable(info));
    }

    // Cancelled print and printer-setup dialogs print nothing and say nothing.
    void cancelledDialogs()
    {
        const QString pdf = Window->Path("cancelled.pdf");
        PreviewForm->Printer().setOutputFileName(pdf);
        Form->PrintCmd->trigger();
        Form->PrintSetupCmd->trigger();
        QCOMPARE(Opened, (QStringList{"print", "setup"}));
        QVERIFY(!QFileInfo::exists(pdf));
        PreviewForm->Printer().setOutputFileName(QString());
    }

    // The report drawn into a PDF file by a QPrinter: the texts are there as text.
    void pdfHoldsTheReportsTexts()
    {
        SetProcess(*Form, 0, 0);
        Type(Form->TWater, "7");
        Form->PrjTitle->setText("Office block AHU-3");
        Form->PrjClient->setText("Tabriz Hospital");
        Form->PrjTag->setText("CC-101");
        RateAndPreview();
        const QString pdf = PrintToPdf("report.pdf", *PreviewForm);
        const QString text = PdfText(pdf);
        for (const QString& expected :
             {QString("Kaveh Coil Works"), QString("ZORVANE"), QString("Page 1 of 1"), QString("CC-101"),
              QString("Office block AHU-3"), QString("Tabriz Hospital"), QString("Total Cooling Load"),
              L("QRCooling"), QString("Bypass Factor"), L("QRBypass"), QString("Total Tube Length"),
              QString("Errors and Warnings:"), QString("There is no warning message."),
              QString("N/A = Not Applicable"), QString("12 Mill Road, Tabriz"), QString("Herringbone Wavy Fin")})
            QVERIFY2(text.contains(expected.simplified()), qPrintable(expected + " not in:\n" + text));
        // One A4 page.
        QProcess info;
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString about = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(about.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(about));
        QVERIFY2(about.contains("(A4)"), qPrintable(about));
    }

    // Where the words land on the page: the values of each column start on one
    // line, the leaders stop short of them, and a text too wide for its place (a
    // long company name) is narrowed rather than run into its neighbour.
    void pdfColumnsAlignedAndApart()
    {
        RateAndPreview();
        UnitsDlg->EnglishBtnClick();
        UnitsDlg->OKBtnClick();
        AirRec.TotalLoad = 100000;
        SettingsRec.Company = "Kaveh Coil Works and Heat Exchanger Manufacturing Company of Tabriz";
        PreviewForm->FillReport();
        SettingsRec = CompanySettings();
        QCOMPARE(L("QRCooling"), Text(OutHeat(100000)) + "  Btu/hr");
        const QString load = Text(OutHeat(100000));
        const QString pdf = PrintToPdf("columns.pdf", *PreviewForm);
        const QList<TPdfWord> words = PdfWords(pdf);
        QVERIFY(words.size() > 200);
        // Layout units are 1/96 inch, points 1/72: the band starts at 38 units.
        auto x = [](double units) { return (38 + units) * 0.75; };
        auto first = [&](const QString& text) {
            for (const TPdfWord& w : words)
                if (w.Text == text)
                    return w;
            return TPdfWord{"<missing " + text + ">", -1, -1, -1, -1};
        };
        // Values: left column at 208, right column at 492.
        for (const QString& value : {load, QString("R-134a"), QString("Copper"), QString("Herringbone")})
            QVERIFY2(std::abs(first(value).XMin - x(208)) < 0.5, qPrintable(value));
        QVERIFY(std::abs(first("2.953").XMin - x(492)) < 0.5);
        // Captions of the right column at 300; nothing of the left column reaches them.
        const TPdfWord outlet = first("Outlet");
        QVERIFY(std::abs(outlet.XMin - x(300)) < 0.5);
        auto nothingReaches = [&](const TPdfWord& right) {
            for (const TPdfWord& w : words)
                if (std::abs(w.YMin - right.YMin) < 3 && w.XMin < right.XMin)
                    QVERIFY2(w.XMax < right.XMin - 1, qPrintable(w.Text + " runs into " + right.Text));
        };
        nothingReaches(outlet);
        // The company's words stop short of the date caption.
        nothingReaches(first("Date:"));
        // The leaders: dots only, the last one ending before the value.
        for (const TPdfWord& w : words)
            if (w.Text == "." && w.XMin < x(208))
                QVERIFY(w.XMax < x(208) - 1);
    }

    // Notes longer than the room under their caption stop above the rows whose
    // names may run across the page, their last line "...": no word of theirs
    // below that limit, the N/A note and the footer address whole. Short notes
    // show whole, without the "...". A run's message (the default condenser's
    // warning 109) comes first and takes its share of the same room.
    void longNotesStayAboveTheirLimit_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("runMessage");
        QTest::newRow("short") << 3 << false << false;
        QTest::newRow("long") << 60 << true << false;
        QTest::newRow("short, after a run's message") << 3 << false << true;
        QTest::newRow("long, after a run's message") << 60 << true << true;
    }

    void longNotesStayAboveTheirLimit()
    {
        QFETCH(int, lines);
        QFETCH(bool, cut);
        QFETCH(bool, runMessage);
        if (!runMessage) {
            // A hot-water coil: its run says nothing.
            TypeHotWaterCoil("0.5");
        }
        RateAndPreview();
        QCOMPARE(RunLines.isEmpty(), !runMessage);
        QStringList notes;
        for (int i = 1; i <= lines; ++i)
            notes << QString("[Warning %1] Noteword Noteword Noteword Noteword Noteword Noteword Noteword").arg(i);
        WarningsMemo()->SetLines(notes);
        PreviewForm->FillReport();
        const QString pdf = PrintToPdf("notes-limit.pdf", *PreviewForm);
        const QList<TPdfWord> words = PdfWords(pdf);
        // Layout units are 1/96 inch, points 1/72.
        const double limit = (ReportBandTop[rbDetail] + ReportNotesBottom) * 0.75;
        int noteWords = 0;
        double lowestNote = 0;
        QList<TPdfWord> dots;
        QStringList footer;
        for (const TPdfWord& w : words) {
            if (w.Text == "Noteword" || w.Text == "[Warning") {
                ++noteWords;
                lowestNote = std::max(lowestNote, w.YMin);
                QVERIFY2(w.YMax <= limit, qPrintable(QString("a note word at %1, below %2").arg(w.YMax).arg(limit)));
            }
            if (w.Text == "...")
                dots.append(w);
            if (w.YMin > ReportBandTop[rbPageFooter] * 0.75)
                footer << w.Text;
        }
        QCOMPARE(footer.join(' '), QString("12 Mill Road, Tabriz"));
        QVERIFY(PdfText(pdf).contains("N/A = Not Applicable"));
        if (runMessage) {
            // The run's message whole, its first and last words above the first live warning.
            auto top = [&](const QString& text) {
                for (const TPdfWord& w : words)
                    if (w.Text == text)
                        return w.YMin;
                return -1.0;
            };
            QVERIFY(top("[WARNING") > 0);
            QVERIFY(top("[WARNING") < top("Please"));
            QVERIFY(top("Please") < top("[Warning"));
        }
        if (!cut) {
            QCOMPARE(noteWords, 3 * 8);
            QVERIFY(dots.isEmpty());
            QVERIFY(PdfText(pdf).contains("[Warning 3] Noteword"));
            return;
        }
        QVERIFY(noteWords > (runMessage ? 60 : 100));
        QCOMPARE(dots.size(), 1);
        QVERIFY(dots[0].YMin > lowestNote);
        QVERIFY(dots[0].YMax <= limit);
        QVERIFY(!PdfText(pdf).contains(QString("[Warning %1]").arg(lines)));
    }

    // A fresh report prints the captions it was designed with and "N/A" values.
    void unfilledReportPrintsItsDesign()
    {
        TPreviewForm report;
        QCOMPARE(report.LabelText("QRCooling"), NA);
        QCOMPARE(report.LabelText("QRLsupLabel"), QString("Cond. Superheat Tube Length"));
        const QString pdf = PrintToPdf("design.pdf", report);
        const QString text = PdfText(pdf);
        QVERIFY2(text.contains("Total Cooling Load") && text.contains("N/A"), qPrintable(text));
    }

    // The print dialog's own "Print to File (PDF)" with no printer installed.
    void printCommandToAFile()
    {
        RateAndPreview();
        const QString text = PrintCommandToPdf("printed.pdf");
        QVERIFY2(text.contains("Cond. Two Phase Tube Length") && text.contains(L("QRLTwoPhase").simplified()), qPrintable(text));
    }

    // A printer that cannot write its file: a message naming it, no success.
    void unwritablePrintFile()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = Window->Path("no/such/folder/report.pdf");
        printer.setOutputFileName(pdf);
        RunHandler([&] { PreviewForm->Print(printer); });
        QCOMPARE(Messages.size(), 1);
        QVERIFY2(Messages[0].startsWith("E: ") && Messages[0].contains(pdf), qPrintable(Messages[0]));
        Messages.clear();
    }

    // The report asks for Arial; Liberation Sans, with Arial's widths, stands in.
    void reportFontIsArialOrItsMetricTwin()
    {
        for (TReportFont kind : {rfNormal, rfBold, rfCompany, rfProduct, rfNotes}) {
            const QFont font = ReportFont(kind);
            QCOMPARE(font.family(), QString("Arial"));
            const QString used = QFontInfo(font).family();
            QVERIFY2(used == "Arial" || used == "Liberation Sans", qPrintable(used));
        }
        // Arial's advance widths in units of 1/2048 em: A 1366, l 455, t 569,
        // i 455, u 1139, d 1139, e 1139, so "Altitude" spans 6831.
        QFont font = ReportFont(rfNormal);
        font.setPixelSize(2048);
        QCOMPARE(QFontMetricsF(font).horizontalAdvance("Altitude"), 6831.0);
    }

    // ---- Logo ----------------------------------------------------------------------------

    // A JPEG logo (libjpeg) and a PNG logo (Qt) are loaded; a missing file
    // keeps the picture; a file that is no picture stops the preview with a
    // message naming it, and the report stays as it was.
    void logo()
    {
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString jpeg = Window->Path("logo.jpg");
        const QString png = Window->Path("logo.png");
        QVERIFY(picture.save(jpeg, "JPEG"));
        picture.fill(Qt::blue);
        QVERIFY(picture.save(png, "PNG"));

        Run();
        SettingsRec.CompanyLogo = jpeg.toStdString();
        PreviewForm->FillReport();
        QCOMPARE(PreviewForm->Logo().size(), QSize(40, 20));
        QVERIFY(qRed(PreviewForm->Logo().pixel(20, 10)) > 200);

        SettingsRec.CompanyLogo = png.toStdString();
        PreviewForm->FillReport();
        QCOMPARE(PreviewForm->Logo().pixel(20, 10), qRgb(0, 0, 255));

        SettingsRec.CompanyLogo = Window->Path("gone.png").toStdString();
        PreviewForm->FillReport();
        QCOMPARE(PreviewForm->Logo().pixel(20, 10), qRgb(0, 0, 255));

        const QString broken = Window->Path("broken.jpg");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xD8\xFF not a picture at all");
        file.close();
        SettingsRec.CompanyLogo = broken.toStdString();
        SettingsRec.Company = "Changed Company";
        Opened.clear();
        Form->PrintPreviewCmd->trigger();
        QCOMPARE(Opened, QStringList());
        QCOMPARE(Messages.size(), 1);
        QVERIFY2(Messages[0].startsWith("E: ") && Messages[0].contains(broken), qPrintable(Messages[0]));
        QCOMPARE(L("QRCompany"), QString("Kaveh Coil Works"));
        QCOMPARE(PreviewForm->Logo().pixel(20, 10), qRgb(0, 0, 255));
        Messages.clear();
        SettingsRec = CompanySettings();
    }
};

QTEST_MAIN(ReportTest)
#include "report_qtest.moc"
