#include "NewPrjUnit.h"

#include "InputUnits.h"

#include "MainUnit.h"
#include "NumEdit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

TNewPrjDlg* NewPrjDlg = nullptr;

namespace {

// How a default is given: a temperature in degrees Celsius, a value in the base
// unit of a factor slot, or a text written whatever the units.
enum TDefaultKind { dkTemperature, dkFactor, dkText };

// One default of a new project. The input is a numeric edit box (Num) or an
// editable list (List), whose text is set.
struct TDefault {
    TNumEdit* TMainForm::*Num;
    QComboBox* TMainForm::*List;
    TDefaultKind Kind;
    double Value; // degrees Celsius, or the base unit of Slot
    int Slot;     // slot of InFactors (dkFactor)
    const char* Text;
};

constexpr TDefault N(TNumEdit* TMainForm::*num, double value, int slot)
{
    return {num, nullptr, dkFactor, value, slot, nullptr};
}
constexpr TDefault T(TNumEdit* TMainForm::*num, double celsius)
{
    return {num, nullptr, dkTemperature, celsius, 0, nullptr};
}
constexpr TDefault S(TNumEdit* TMainForm::*num, const char* text)
{
    return {num, nullptr, dkText, 0, 0, text};
}
constexpr TDefault L(QComboBox* TMainForm::*list, double value, int slot)
{
    return {nullptr, list, dkFactor, value, slot, nullptr};
}

// The defaults in the order they are written ("mm" values in the base unit of
// the small lengths; flows in kg/s; the air flow in cubic metres per hour).
const TDefault Defaults[] = {
    T(&TMainForm::TDryAir, 25),
    T(&TMainForm::TWetAir, 17),
    N(&TMainForm::AirFlowRate, 3000, ufVolumeFlow),
    S(&TMainForm::Altitude, "0"),
    T(&TMainForm::TWater, 5),
    N(&TMainForm::WaterFlowRate, 1, ufMassFlow),
    T(&TMainForm::TSteam, 100),
    N(&TMainForm::SteamFlowRate, 1, ufMassFlow),
    N(&TMainForm::PSteam, 1300000, ufPressure),
    T(&TMainForm::TRefrigerant, 5),
    N(&TMainForm::RefrigerantFlowRate, 0.1, ufMassFlow),
    N(&TMainForm::PRefrigerant, 1100000, ufPressure),
    S(&TMainForm::TubeInFace, "12"),
    N(&TMainForm::LCoil, 1, ufLength),
    N(&TMainForm::TubePt, 25.4, ufTubePitch),
    N(&TMainForm::TubePl, 22, ufTubePitch),
    N(&TMainForm::HWavyHeight, 1, ufFinDim),
    N(&TMainForm::HWavyLength, 5, ufFinDim),
    N(&TMainForm::SWavyLength, 5, ufFinDim),
    N(&TMainForm::SWavyHeight, 1, ufFinDim),
    N(&TMainForm::LouverPitch, 2, ufFinDim),
    N(&TMainForm::LouverHeight, 1, ufFinDim),
    S(&TMainForm::LouverNo, "3"),
    N(&TMainForm::CLouverPitch, 2, ufFinDim),
    N(&TMainForm::CLouverHeight, 1, ufFinDim),
    S(&TMainForm::CLouverNo, "3"),
    S(&TMainForm::CLouverAngle, "20"),
    N(&TMainForm::SlitLength, 10, ufFinDim),
    N(&TMainForm::SlitWidth, 2, ufFinDim),
    N(&TMainForm::SlitHeight, 1, ufFinDim),
    S(&TMainForm::SlitNo, "4"),
    S(&TMainForm::SSlitNo, "4"),
    N(&TMainForm::SSlitLength, 10, ufFinDim),
    N(&TMainForm::SSlitWidth, 2, ufFinDim),
    N(&TMainForm::SSlitHeight, 2, ufFinDim),
    N(&TMainForm::InletDia, 75, ufNozzle),
    N(&TMainForm::OutletDia, 75, ufNozzle),
    L(&TMainForm::FinThk, 0.1143, ufFinDim),
    S(&TMainForm::InletQuality, "0"),
    L(&TMainForm::TubeDia, 12.7, ufTubeDia),
    L(&TMainForm::TubeThk, 0.508, ufTubeThk),
    L(&TMainForm::FinPerInch, 551.1811, ufFinPer),
};

// A factor of the input units in force; a slot never filled (units not applied
// yet) counts as the base unit.
double InFactor(int slot)
{
    const double factor = InFactors[static_cast<std::size_t>(slot)];
    return factor != 0 ? factor : 1.0;
}

QString DefaultText(const TDefault& d)
{
    switch (d.Kind) {
    case dkTemperature:
        return QString::fromStdString(FormatValue((d.Value - InFactors[ufTempOffset]) / InFactor(ufTemperature)));
    case dkFactor:
        return QString::fromStdString(FormatValue(d.Value / InFactor(d.Slot)));
    case dkText:
        break;
    }
    return QString::fromUtf8(d.Text);
}

// The fin densities offered: fins per metre when that is the input unit, else fins per inch.
QStringList FinDensityItems()
{
    if (InUnitSel[UnitSelByte[uqFinPer]] == 0)
        return QString("236,315,394,472,551,630,709,787,866,945").split(',');
    return QString("6,8,10,12,14,16,18,20,22,24").split(',');
}

} // namespace

TNewPrjDlg::TNewPrjDlg(TMainForm* mainForm) : QDialog(nullptr), FMainForm(mainForm)
{
    setObjectName(QStringLiteral("NewPrjDlg"));
    setWindowTitle(QStringLiteral("New Project"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);

    auto* column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("What do you want this software to do?"), this));
    PrjMode = new QComboBox(this);
    PrjMode->setObjectName(QStringLiteral("PrjMode"));
    PrjMode->addItems({QStringLiteral("Rating of an existing unit"), QStringLiteral("Designing of a new unit")});
    PrjMode->setCurrentIndex(0);
    column->addWidget(PrjMode);
    auto* note = new QLabel(QStringLiteral("Note:"), this);
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    column->addWidget(note);
    auto* text = new QLabel(QStringLiteral("In Rating mode your inputs include process inlet data and unit all "
                                           "geometrical data. In Design mode your inputs include process data "
                                           "and only some of geometrical data."),
                            this);
    text->setWordWrap(true);
    text->setMinimumWidth(320);
    column->addWidget(text);

    QHBoxLayout* buttons = NewOkCancelRow(this, OKBtn, CancelBtn);
    column->addLayout(buttons);
    column->setSizeConstraint(QLayout::SetFixedSize); // a fixed dialog border

    connect(OKBtn, &QPushButton::clicked, this, [this] { RunHandler([this] { OKBtnClick(); }); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { RunHandler([this] { CancelBtnClick(); }); });
}

TMainForm* TNewPrjDlg::Main() const
{
    return FMainForm ? FMainForm : MainForm;
}

void TNewPrjDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    RunHandler([this] { FormShow(); });
}

void TNewPrjDlg::FormShow()
{
    SetComboIndex(PrjMode, 0);
    if (TMainForm* form = Main())
        form->setEnabled(false);
}

void TNewPrjDlg::reject()
{
    RunHandler([this] { CancelBtnClick(); });
}

void TNewPrjDlg::CancelBtnClick()
{
    TMainForm* form = Main();
    if (form)
        form->setEnabled(true);
    QDialog::done(QDialog::Rejected);
    // Before any project exists there is nothing to go back to: the program
    // ends, without the close question (the settings are still written back
    // when the main window is destroyed).
    if (form && form->FState == 0)
        QCoreApplication::exit(0);
}

void TNewPrjDlg::SetProjectMode(uint8_t mode)
{
    TMainForm* f = Main();
    const bool rating = mode == 0;
    // 1. The project record.
    ProjectRec.ProjectMode = mode;
    // 2. The fin page's mode sheet.
    f->ModeControl->SetActivePageIndex(rating ? 0 : 1);
    // 3. The bundle group of the mode.
    f->RateCaseBox->setVisible(rating);
    f->DesignCaseBox->setVisible(!rating);
    // 4. Side buttons, run command and fin sheets. The side-button panel is laid
    // out in order (criteria, the "Result" caption, result pages, result list),
    // so each shown button takes its place below the one before.
    f->Page1Btn->setVisible(rating);
    f->Page2Btn->setVisible(rating);
    f->CriteriaBtn->setVisible(!rating);
    f->ListBtn->setVisible(!rating);
    f->RunCmd->setText(rating ? QStringLiteral("Run (R&ate)") : QStringLiteral("Run (D&esign)"));
    const QString runHint = rating ? QStringLiteral("Run|Start of rate calculation")
                                   : QStringLiteral("Run|Start of design calculation");
    SetHint(f->RunBtn, runHint);
    f->RunCmd->setStatusTip(runHint);
    if (rating)
        f->ShowChosenFinSheet();
    else
        f->FinPageControl->SetActivePageIndex(-1);
    // 5. No fin sheet shows its tab.
    for (int page = 0; page < f->FinPageControl->PageCount(); ++page)
        f->FinPageControl->SetTabVisible(page, false);
    // 6. The report is printed and previewed from a rating only.
    f->PrintBtn->setEnabled(rating);
    f->PreviewBtn->setEnabled(rating);
    // 7. The mode line of the summary.
    f->FSummaryLine = 0;
    f->UpdateSummaryLine();
    // The mode's pages may need another share of the window.
    f->BalancePanels();
}

void TNewPrjDlg::OKBtnClick()
{
    TMainForm* f = Main();
    // 1. The layout of the chosen mode.
    SetProjectMode(static_cast<uint8_t>(std::max(0, PrjMode->currentIndex())));
    // 2. Caption and project texts.
    f->setWindowTitle(QStringLiteral("Zorvane/ Untitled"));
    f->PrjTitle->setText(QString());
    f->PrjClient->setText(QString());
    f->PrjTag->setText(QString());
    f->PrjDate->setText(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    // 3. The defaults, in the input units in force. Setting a box's text runs
    // its change handler.
    struct TDefaultsBeingWritten {
        TMainForm* Form;
        ~TDefaultsBeingWritten() { Form->FWritingDefaults = false; }
    } writing{f};
    f->FWritingDefaults = true;
    for (const TDefault& d : Defaults) {
        const QString text = DefaultText(d);
        QWidget* box = d.Num ? static_cast<QWidget*>(f->*d.Num) : f->*d.List;
        if (d.Num)
            (f->*d.Num)->setText(text);
        else
            (f->*d.List)->setEditText(text);
        // A default rounded for the display stands for the default itself.
        if (d.Kind != dkText)
            inputunits::KeepBase(box, d.Value, d.Kind == dkTemperature ? inputunits::TemperatureSlot : d.Slot);
    }
    // 4. The fin densities offered in the rating.
    SetComboItems(f->FinPerInch, FinDensityItems());
    // 5. The design's fin densities keep their ticks by position.
    QList<bool> ticks;
    for (int i = 0; i < 10; ++i)
        ticks << f->FinPerList->Checked(i);
    f->FinPerList->SetItems(FinDensityItems());
    for (int i = 0; i < 10; ++i)
        f->FinPerList->SetChecked(i, ticks.at(i));
    // 6. Heating with a condenser; each change of choice runs its click handler.
    f->AirSideProcess->SetItemIndex(1);
    f->TubeSideProcess->SetItemIndex(2);
    // 7. Staggered tubes.
    SetComboIndex(f->TubeArrangement, 0);
    f->TubeArrangementChange();
    // 8. No remarks.
    f->PrjRemarks->clear();
    // 9. Every combo box on its default item.
    ResetCombosToTag(f);
    // 10. A new, unsaved project on the first page.
    f->FModified = 1;
    f->FFileName = QStringLiteral("Untitiled");
    f->PageControl->SetActivePageIndex(pgGeneral);
    f->PrevBtn->setEnabled(false);
    f->NextBtn->setEnabled(true);
    // 11. No results until the next run.
    ClearCalcRecords();
    f->FResultsValid = 0;
    // 12. The window takes input again, idle.
    f->setEnabled(true);
    f->FState = 6;
    f->FWritingDefaults = false;
    // An evaporator's inlet temperature, should the defaults ever make one.
    f->ShowEvaporatingTemperature();
    // 13. The whole summary.
    for (int line = 0; line <= 23; ++line) {
        f->FSummaryLine = line;
        f->UpdateSummaryLine();
    }
    // 14. Result buttons off; General down.
    f->Page1Btn->setEnabled(false);
    f->Page2Btn->setEnabled(false);
    f->ListBtn->setEnabled(false);
    f->PressSideButton(f->GeneralBtn);
    // 15.
    QDialog::done(QDialog::Accepted);
}
