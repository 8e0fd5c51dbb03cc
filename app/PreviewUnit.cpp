#include "PreviewUnit.h"

#include "MainUnit.h"
#include "OutputValues.h"
#include "PrintSetupUnit.h"
#include "ReportNotes.h"
#include "SettingUnit.h"
#include "prop.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <cmath>
#include <stdexcept>

TPreviewForm* PreviewForm = nullptr;

namespace {

const QString NA = QStringLiteral("N/A");
const QString NA2 = QStringLiteral(" N/A"); // the quality and zone-length rows
const QString Blank = QStringLiteral(" ");

// A base value in the output unit of its quantity, with the unit's name.
QString Quantity(double base, int slot)
{
    return ValueText(OutValue(base, slot)) + QStringLiteral("  ") + OutUnitName(slot);
}

QString Temperature(double celsius)
{
    return ValueText(OutTemperature(celsius)) + QStringLiteral("  ") + OutUnitName(ufTemperature);
}

QString Percent(double fraction)
{
    return ValueText(100 * fraction) + QStringLiteral("  %");
}

// The entry of a name list at a record's index; an index outside the list
// (the records of a coil that was never rated) gives no name.
template <std::size_t N>
QString Name(const std::array<const char*, N>& list, double index)
{
    if (!(index >= 0 && index < static_cast<double>(N)))
        return QString();
    return QString::fromLatin1(list[static_cast<std::size_t>(index)]);
}

// A fin type code, truncated; 0 for a value that is not one.
int FinTypeCode(double code)
{
    return code >= 1 && code < 8 ? static_cast<int>(code) : 0;
}

// The circuiting's name from the tubes in face fed by one circuit: 6 times
// that, rounded to the nearest whole number (halves to the even one), picks it.
QString CircuitingName(double faceTubesPerCircuit)
{
    const double n = std::nearbyint(6 * faceTubesPerCircuit);
    const std::pair<double, std::size_t> names[] = {{3, 0}, {4, 1}, {6, 2}, {8, 3}, {9, 4}, {12, 5}, {18, 6}, {24, 7}};
    for (const auto& [sixths, entry] : names)
        if (n == sixths)
            return QString::fromLatin1(CircuitingNames[entry]);
    return QString::fromLatin1(CircuitingNames[8]);
}

// Position of the notes caption and memo by fin type code: closed up under
// the last fin-dimension row in use.
struct TNotesPlace {
    int Code;
    double Caption;
    double Memo;
};
const TNotesPlace NotesPlaces[] = {{1, 96, 112}, {2, 126, 142}, {4, 126, 142}, {6, 158, 174}, {7, 158, 174}};

} // namespace

TPreviewForm::TPreviewForm(QWidget* parent)
    : QWidget(parent), FLabels(ReportLayoutLabels()), FRules(ReportLayoutRules()),
      FLogo(LoadBitmapResource(QStringLiteral("LOGO")).toImage()), FPageLayout(DefaultReportPageLayout())
{
    setObjectName(QStringLiteral("PreviewForm"));
    setWindowTitle(QStringLiteral("Zorvane Output"));
}

TPreviewForm::~TPreviewForm() = default;

TReportLabel* TPreviewForm::Label(const QString& name)
{
    for (TReportLabel& label : FLabels)
        if (label.Name == name)
            return &label;
    return nullptr;
}

QString TPreviewForm::LabelText(const QString& name) const
{
    for (const TReportLabel& label : FLabels)
        if (label.Name == name)
            return label.Text;
    return QString();
}

QPointF TPreviewForm::LabelPos(const QString& name) const
{
    for (const TReportLabel& label : FLabels)
        if (label.Name == name)
            return {label.X, label.Y};
    return {};
}

void TPreviewForm::SetText(const QString& name, const QString& text)
{
    if (TReportLabel* label = Label(name))
        label->Text = text;
}

void TPreviewForm::SetY(const QString& name, double y)
{
    if (TReportLabel* label = Label(name))
        label->Y = y;
}

TReportPage TPreviewForm::Page() const
{
    return {FLabels, FRules, FLogo, QRNotes.Lines(), QDateTime::currentDateTime()};
}

QPrinter& TPreviewForm::Printer()
{
    if (!FPrinter) {
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetReportPage(*FPrinter, FPageLayout);
    }
    return *FPrinter;
}

void TPreviewForm::ClearReport()
{
    FLabels = ReportLayoutLabels();
    FLogo = LoadBitmapResource(QStringLiteral("LOGO")).toImage();
}

void TPreviewForm::SetPageLayout(const QPageLayout& layout)
{
    if (layout.pageSize().isValid())
        FPageLayout = QPageLayout(layout.pageSize(), layout.orientation(), QMarginsF());
}

bool TPreviewForm::PrintSetup(QWidget* parent)
{
    TPrintSetupDlg dialog(FPageLayout, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    SetPageLayout(dialog.Layout());
    return true;
}

void TPreviewForm::FillReport()
{
    // 1. Logo: a picture file that exists replaces the picture; a missing one
    // leaves it. A file that is not a picture stops the fill here.
    const QString logoFile = QString::fromLatin1(SettingsRec.CompanyLogo.data(),
                                                 static_cast<qsizetype>(SettingsRec.CompanyLogo.size()));
    if (!logoFile.isEmpty() && QFileInfo(logoFile).isFile()) {
        const QImage picture = LoadPicture(logoFile);
        if (picture.isNull())
            throw std::runtime_error(QStringLiteral("The company logo \"%1\" cannot be read as a picture. "
                                                    "Choose another picture in Setting ...")
                                         .arg(logoFile)
                                         .toStdString());
        FLogo = picture;
    }

    // 2. Company, address, project texts.
    auto windowText = [](QLineEdit* TMainForm::*edit) {
        return MainForm && MainForm->*edit ? (MainForm->*edit)->text() : QString();
    };
    SetText(QStringLiteral("QRCompany"), QString::fromLatin1(SettingsRec.Company.data(),
                                                             static_cast<qsizetype>(SettingsRec.Company.size())));
    SetText(QStringLiteral("QRTagNo"), windowText(&TMainForm::PrjTag));
    SetText(QStringLiteral("QRAddress"), QString::fromLatin1(SettingsRec.Address.data(),
                                                             static_cast<qsizetype>(SettingsRec.Address.size())));
    SetText(QStringLiteral("QRProject"), windowText(&TMainForm::PrjTitle));
    SetText(QStringLiteral("QRClient"), windowText(&TMainForm::PrjClient));

    // 3. The rows of the two columns.
    const TAirRec& air = AirRec;
    const TFluidRec& fluid = FluidRec;
    const TCoilRec& coil = CoilRec;
    const bool cooling = HeatingMode == 0;
    const bool water = FluidKind == 0;
    const bool steam = FluidKind == 1;
    const bool refrigerant = FluidKind == 2;
    auto set = [this](const char* name, const QString& text) { SetText(QString::fromLatin1(name), text); };

    set("QRAltitude", Quantity(air.Altitude, ufAltitude));
    set("QRLoadLabel", cooling ? QStringLiteral("Total Cooling Load") : QStringLiteral("Total Heating Load"));
    set("QRCooling", Quantity(air.TotalLoad / 1000, ufHeat));
    set("QRSensible", cooling ? Quantity(air.SensibleLoad / 1000, ufHeat) : NA);
    set("QRHeatFactor", ValueText(air.SensibleHeatRatio));
    set("QRQFactor", ValueText(air.QFactor));
    set("QRTiDryAir", Temperature(air.InletDryBulb));
    set("QRTiWetAir", Temperature(air.InletWetBulb));
    set("QRInHumidity", Percent(air.InletRelHum));
    set("QRToDryAir", Temperature(air.OutletDryBulb));
    set("QRToWetAir", cooling ? Temperature(air.OutletWetBulb) : NA);
    set("QROutHumidity", cooling ? Percent(air.OutletRelHum) : NA);
    set("QRTDew", cooling ? Temperature(air.ApparatusDewPoint) : NA);
    set("QRBypass", cooling ? ValueText(air.BypassFactor) : NA);
    // ft3/min to m3/h, the base of the air-flow unit.
    set("QRAirFlow", Quantity(1.69901079552 * air.VolumeFlowCfm, ufVolumeFlow));
    set("QRFaceVelocity", Quantity(air.FaceVelocity, ufVelocity));
    set("QRAirDP", Quantity(air.PressureDrop, ufPD));

    const char* fluidWord = water ? "Water" : steam ? "Steam" : "Refrigerant";
    set("QRRefInTemp", QStringLiteral("Entering %1 Temp.").arg(QLatin1String(fluidWord)));
    set("QRRefTin", Temperature(fluid.InletTemp));
    set("QRRefPin", water ? NA : Quantity(fluid.InletPressure, ufPressure));
    set("QRTRefSat", refrigerant ? Temperature(fluid.SatTemp) : NA);
    // The latent heat of the fluid at its saturation temperature, as the result page shows it.
    set("QRLatent", water ? NA : Quantity(SaturationLatentHeat(fluid), ufLatent));
    set("QRLFlowRate", QStringLiteral("%1 Flow Rate").arg(QLatin1String(fluidWord)));
    set("QRRefFlow", Quantity(fluid.MassFlow, ufMassFlow));
    set("QRRefLeaveTemp", water ? QStringLiteral("Leaving Water Temp")
                          : steam ? QStringLiteral("Leaving Fluid Temp")
                                  : QStringLiteral("Leaving Refrigerant Temp"));
    set("QRRefTOut", Temperature(fluid.OutletTemp));
    set("QRRefPOut", water ? NA : Quantity(fluid.OutletPressure, ufPressure));
    set("QRLPD", QStringLiteral("%1 Pressure Drop").arg(QLatin1String(fluidWord)));
    set("QRRefDP", Quantity(fluid.PressureDrop, ufPD));
    // ft/s to m/s, the base of the velocity unit.
    set("QRRefVelocity", water ? Quantity(0.3048 * fluid.VelocityFps, ufVelocity) : NA);

    set("QRRowNo", ValueText(coil.Rows));
    set("QRFinPerLabel", OutUnitName(ufFinPer)
                             + QStringLiteral(" . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."));
    set("QRFinPer", ValueText(OutValue(coil.FinsPerInch / 0.0254, ufFinPer)));
    set("QRFaceArea", Quantity(coil.FaceArea, ufArea));
    set("QRFinnedLength", Quantity(coil.TubeLength, ufLength));
    set("QRTuneInFace", ValueText(coil.TubesInFace));
    set("QRWetArea", cooling ? Percent(air.WetArea / coil.OutsideArea) : NA);
    set("QRCoilHeight", Quantity(coil.CoilHeight, ufLength));
    set("QRCoilDepth", Quantity(coil.CoilDepth, ufLength));
    set("QRCircuting", CircuitingName(coil.FaceTubesPerCircuit));
    set("QRTubeMat", Name(TubeMaterialNames, coil.TubeMaterial));
    set("QRTubeOD", Quantity(1000 * coil.TubeOD, ufTubeDia) + QStringLiteral(" (Expanded)"));
    set("QRTubeThk", Quantity(1000 * coil.TubeThk, ufTubeThk));
    const int finType = FinTypeCode(coil.FinType);
    set("QRFinType", Name(FinTypeNames, finType));
    set("QRFinMaterial", Name(FinMaterialNames, coil.FinMaterial));
    set("QRFinThk", Quantity(1000 * coil.FinThk, ufFinDim));
    set("QRInQuality", cooling && refrigerant ? Percent(fluid.InletQuality) : NA2);
    set("QROutQuality", water ? NA2 : Percent(fluid.OutletQuality));

    // The zone rows: " N/A", then by process; a water coil keeps the captions
    // of rows 2 and 3 that an earlier fill (or the layout) gave them.
    for (const char* name : {"QRLSuper", "QRLTwoPhase", "QRLSubCool"})
        set(name, NA2);
    auto zones = [&](const char* prefix, double superheat, double twoPhase, const QString& subcool) {
        set("QRLsupLabel", QStringLiteral("%1 Superheat Tube Length").arg(QLatin1String(prefix)));
        set("QRLSuper", Quantity(superheat, ufLength));
        set("QRLTwoPaheLabel", QStringLiteral("%1 Two Phase Tube Length").arg(QLatin1String(prefix)));
        set("QRLTwoPhase", Quantity(twoPhase, ufLength));
        set("QRLsubLabel", QStringLiteral("%1 Subcool Tube Length").arg(QLatin1String(prefix)));
        set("QRLSubCool", subcool);
    };
    if (water) {
        set("QRLsupLabel", QStringLiteral("Total Tube Length"));
        set("QRLSuper", Quantity(coil.TotalTubeLength, ufLength));
    } else if (cooling && refrigerant) {
        zones("Evap.", coil.EvapSuperheatLength, coil.EvapTwoPhaseLength, NA2);
    } else if (!cooling && refrigerant) {
        zones("Cond.", coil.SuperheatLength, coil.TwoPhaseLength, Quantity(coil.SubcoolLength, ufLength));
    } else if (!cooling && steam) {
        zones("Steam.", coil.SuperheatLength, coil.TwoPhaseLength, Quantity(coil.SubcoolLength, ufLength));
    }

    // A direct-expansion evaporator has no inlet header (its field is greyed out).
    set("QRInHeader", cooling && refrigerant ? NA : Quantity(1000 * coil.InletHeaderDia, ufNozzle));
    set("QROutHeader", Quantity(1000 * coil.OutletHeaderDia, ufNozzle));

    // 4. Notes: the messages of the rating whose results these are (what it
    // assumed and warned of), then the live range warnings of the warnings page.
    // The page's line that no range warning stands is no warning: it goes only
    // into notes that hold nothing else.
    const auto* warnings = MainForm ? MainForm->findChild<TMemo*>(QStringLiteral("Warnings")) : nullptr;
    const QStringList page = warnings ? warnings->Lines() : QStringList();
    QRNotes.Fill(page, page != QStringList{TMainForm::NoWarningLine});

    // 5. The notes closed up under the last fin-dimension row in use.
    for (const TNotesPlace& place : NotesPlaces)
        if (place.Code == finType) {
            SetY(QStringLiteral("QRNotesLbl"), place.Caption);
            SetY(QStringLiteral("QRNotes"), place.Memo);
        }

    // 6. The fluid's name.
    set("QRFluid", Name(FluidNames, fluid.FluidIndex));

    // 7. The fin-dimension rows of the fin type; smooth wavy and convex
    // louver keep what the rows showed before.
    auto finDims = [&](const std::array<std::pair<QString, QString>, 4>& rows) {
        for (int i = 0; i < 4; ++i) {
            SetText(QStringLiteral("QRFinDim%1Label").arg(i + 1), rows[static_cast<std::size_t>(i)].first);
            SetText(QStringLiteral("QRFinDim%1").arg(i + 1), rows[static_cast<std::size_t>(i)].second);
        }
    };
    auto dim = [](double metres) { return Quantity(1000 * metres, ufFinDim); };
    const std::pair<QString, QString> blank{Blank, Blank};
    switch (finType) {
    case 1:
        finDims({blank, blank, blank, blank});
        break;
    case 2:
        finDims({std::pair{QStringLiteral("Wave Height"), dim(coil.WaveHeight)},
                 {QStringLiteral("Wave Length"), dim(coil.WaveLength)}, blank, blank});
        break;
    case 4:
        finDims({std::pair{QStringLiteral("Louver Height"), dim(coil.LouverHeight)},
                 {QStringLiteral("Louver Pitch"), dim(coil.LouverPitch)}, blank, blank});
        break;
    case 6:
    case 7:
        finDims({std::pair{QStringLiteral("Slit No"), ValueText(coil.SlitNo)},
                 {QStringLiteral("Slit Height"), dim(coil.SlitHeight)},
                 {QStringLiteral("Slit Width"), dim(coil.SlitWidth)},
                 {QStringLiteral("Slit Length"), dim(coil.SlitLength)}});
        break;
    default:
        break;
    }
}

void TPreviewForm::Preview(QWidget* parent)
{
    QPrinter& printer = Printer();
    SetReportPage(printer, FPageLayout);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("QRPreview"));
    dialog.setWindowTitle(QStringLiteral("Zorvane Output"));
    const TReportPage page = Page();
    connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&page](QPrinter* target) {
        QPainter painter(target);
        DrawReport(painter, target->paperRect(QPrinter::DevicePixel), page);
    });
    auto* view = dialog.findChild<QPrintPreviewWidget*>();
    // The preview opens at 80 %, its fit-width and fit-page buttons up.
    if (view) {
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(0.8);
    }
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (!action->isCheckable() || !action->objectName().startsWith(QLatin1String("fit")))
            continue;
        QActionGroup* group = action->actionGroup();
        if (group)
            group->setExclusive(false);
        action->setChecked(false);
        if (group)
            group->setExclusive(true);
    }
    // Its page-setup button runs the print setup, whose page the preview
    // then shows.
    const QString pageSetup = QCoreApplication::translate("QPrintPreviewDialog", "Page setup");
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->text() != pageSetup)
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, &dialog, [this, &dialog, &printer, view] {
            SetPageLayout(printer.pageLayout());
            if (!PrintSetup(&dialog))
                return;
            SetReportPage(printer, FPageLayout);
            if (view)
                view->updatePreview();
        });
    }
    // As large as the window it opens over, within the screen.
    QSize size = parent ? parent->window()->size() : QSize(800, 600);
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    dialog.exec();
    // The orientation turned in the preview is the page from now on.
    SetPageLayout(printer.pageLayout());
}

void TPreviewForm::Print(QPrinter& printer)
{
    SetReportPage(printer, FPageLayout);
    QPainter painter;
    if (!painter.begin(&printer)) {
        const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw std::runtime_error(
            QStringLiteral("The report could not be printed: \"%1\" cannot be written.").arg(target).toStdString());
    }
    DrawReport(painter, printer.paperRect(QPrinter::DevicePixel), Page());
    painter.end();
}
