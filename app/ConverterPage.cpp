/*
 * Builds the unit conversion sheet: a category list, a source number and unit, the read-only
 * converted number and unit, a copy button and a note line for failures. Choosing a category
 * refills both unit boxes from the Categories table; any change to the number or to either unit
 * runs SourceUnitChange, which converts with UnitFactor, or with ConvertTemperature on the
 * temperature row, and shows either the result or a note. ConnectNumberDrag then makes the result
 * and the calculator display drag sources and the main form's named numeric inputs drop targets;
 * it needs Form.Calculator and those inputs already built.
 */
#include "ConverterPage.h"

#include "CalculatorPage.h"
#include "MainUnit.h"
#include "NumEdit.h"
#include "NumberDrag.h"
#include "cnvtbl.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

namespace {

// The categories: caption, then the units offered on both sides, in one text.
struct TCategory {
    // Shown in CategoryList; the entry's index is the row number that CategoryListClick uses to
    // find its units.
    const char* Caption;
    // Split at every comma, so unit names contain no commas; the first unit is selected on both
    // sides when the category is chosen.
    const char* Units;
};

// Entropy and Heat Capacity offer the same units.
const char* const EntropyUnits = "KJ/Kg.K,Btu/lb.F,Cal/gr.C,J/gr.C,KCal/Kg.C";

// The order must match the list rows: CategoryListClick indexes this table by the current row, and
// TemperatureCategory must name the row of "Temperature".
const TCategory Categories[TConverterPage::CategoryCount] = {
    {"Area", "m^2,cm^2,ft^2,in^2,mm^2"},
    {"Density", "Kg/m^3,gr/cm^3,gr/lit,lb/ft^3,lb/in^3"},
    {"Diffusivity", "m^2/s,cm^2/s,ft^2/s,m^2/hr,mm^2/h,mm^2/s"},
    {"Energy&Work", "KJ,Btu,Cal,ft.lbf,J,KCal,N.m,MJ"},
    {"Enthalpy", "KJ/Kg,Btu/lb,Cal/gr,J/g,KCal/Kg"},
    {"Entropy", EntropyUnits},
    {"Force", "N,KN,lbf,dyne"},
    {"Fouling Factor",
     "m^2.K/W,cm^2.K/W,cm^2.s.C/Cal,ft^2.hr.C/Kcal,ft^2.hr.F/Btu,ft^2.s.F/Btu,m^2.hr.C/KCal,m^2.hr.C/KJ,m^2.K/KW"},
    {"Heat Capacity", EntropyUnits},
    {"Heat Flux", "W/m^2,Btu/ft^2.hr,Btu/ft^2.s,Cal/cm^2.s,KCal/ft^2.hr,KCal/m^2.hr,KW/m^2,W/cm^2"},
    {"Heat Transfer Coefficient",
     "W/m^2.K,Btu/ft^2.hr.F,Btu/ft^2.s.F,Cal/cm^2.s.C,KCal/ft^2.hr.C,KCal/m^2.hr.C,KJ/m^2.hr.C,KW/m^2.K,W/cm^2.K"},
    {"Lenght", "mm,m,cm,ft,in,Km,mile"},
    {"Mass", "Kg,gr,lb,ton"},
    {"Mass Flow Rate", "Kg/s,g/s,Kg/hr,Kg/min,lb/hr,lb/min,lb/s,ton/day,ton/hr"},
    {"Mass Flux", "Kg/m^2.s,gr/cm^2.s,Kg/m^2.hr,lb/ft^2.hr,lb/ft^2.s,ton/m^2.hr"},
    {"Power", "KW,Btu/hr,Btu/s,Cal/s,ft.lbf/s,hp,KCal/h,MW,W,MBH"},
    {"Pressure", "Pa,KPa,MPa,atm,bar,inH2O,ftH2O,inHg,mmHg,lbf/ft^2,Psi"},
    {"Temperature", "K,C,F,R"},
    {"Thermal Conductivity",
     "KW/m.K,Btu.in/ft^2.hr.F,Btu/ft.hr.F,Btu/ft.s.F,Cal/cm.s.C,KCal/m.hr.C,KCal/m.s.C,W/cm.K,W/m.k"},
    {"Time", "s,day,hr,min"},
    {"Velocity", "m/s,cm/s,ft/hr,ft/min,ft/s,in/s,Km/hr,m/hr,m/min,fps,fpm,fph"},
    {"Viscosity(Dynamic)",
     "Pa.s,cp,poise,Kg/m.hr,Kg/m.s,lb/ft.hr,lb/ft.s,lb/in.s,lbf.s/ft^2,lbf.s/ft^2,lbf.s/in^2,N.s/m^2"},
    {"Viscosity(Kinematic)", "m^2/s,cst,st,cm^2/s,ft^2/hr,ft^2/s,in^2/hr,in^2/s,m^2/hr,mm^2/hr,mm^2/s"},
    {"Volume", "m^3,bbl,cm^3,dm^3,lit,ft^3,gal,in^3,mm^3"},
    {"Volumetric Flow Rate",
     "m^3/s,bbl/hr,bbl/day,bbl/s,ft^3/hr,ft^3/min,ft^3/s,gal/hr,gal/s,gal/min,lit/hr,lit/min,lit/s,m^3/hr,m^3/min"},
    {"Volumetric Flux",
     "m^3/m^2.S,cm^3/cm^2.s,ft^3/ft^2.hr,ft^3/ft^2.s,gal/ft^2.s,gal/m^2.s,lit/m^2.hr,lit/m^2.s,m^3/m^2/hr"},
};

const QString DragHint = QStringLiteral("You can drag this number and drop on desired place");

// The letter of a temperature scale the conversion knows (C, F, K, R), from a
// unit text whose first character names it; a null character for any other.
QChar ScaleLetter(const QString& unit)
{
    const QString text = unit.trimmed();
    if (text.isEmpty())
        return {};
    const QChar letter = text.at(0).toUpper();
    return QStringLiteral("CFKR").contains(letter) ? letter : QChar();
}

QComboBox* NewUnitBox(const char* name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The boxes are editable but never store typed text: a typed unit is read through currentText,
    // and UnitFactor decides whether it converts.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(12);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return box;
}

} // namespace

// Each name is looked up on the main form in ConnectNumberDrag; an entry with no TNumEdit of that
// name is skipped.
const char* const NumberDropInputs[41] = {
    "TDryAir",      "TWetAir",      "AirFlowRate",  "Altitude",         "TWater",       "WaterFlowRate",
    "TSteam",       "SteamFlowRate", "PSteam",      "TRefrigerant",     "RefrigerantFlowRate",
    "PvRefrigerant", "InletQuality", "PRefrigerant", "LCoil",           "InletDia",     "OutletDia",
    "TubePt",       "TubePl",       "DesTubeInFace", "DesUserCircuting", "HWavyHeight", "HWavyLength",
    "LouverPitch",  "LouverHeight", "SlitLength",   "SlitWidth",        "SlitHeight",   "SSlitLength",
    "SSlitWidth",   "SSlitHeight",  "SWavyLength",  "SWavyHeight",      "CLouverPitch", "CLouverHeight",
    "CLouverAngle", "DesTAir",      "DesTFluid",    "DesCapacity",      "AirAllowPD",   "FluidAllowPD",
};

TConverterPage::TConverterPage(TMainForm& form, QWidget* sheet) : QObject(&form), Form(form)
{
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(4, 2, 4, 2);
    auto* categories = new QVBoxLayout;
    categories->setSpacing(1);
    row->addLayout(categories);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    row->addLayout(grid);
    row->addStretch(1);

    categories->addWidget(new QLabel(QStringLiteral("Category"), sheet));
    CategoryList = new QListWidget(sheet);
    CategoryList->setObjectName(QStringLiteral("CategoryList"));
    SetHint(CategoryList, QStringLiteral("Click here to selecting of units category"));
    for (const TCategory& category : Categories)
        CategoryList->addItem(QString::fromLatin1(category.Caption));
    CategoryList->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    CategoryList->setMinimumHeight(40);
    // Sized so the longest caption fits without scrolling sideways.
    CategoryList->setFixedWidth(CategoryList->fontMetrics().horizontalAdvance(QStringLiteral("Heat Transfer Coefficient"))
                                + 40);
    categories->addWidget(CategoryList, 1);

    SourceNum = new TNumEdit(sheet);
    SourceNum->setObjectName(QStringLiteral("SourceNum"));
    SourceNum->setText(QStringLiteral("0"));
    SourceUnit = NewUnitBox("SourceUnit", sheet);
    TargetNum = new QLineEdit(QStringLiteral("0"), sheet);
    TargetNum->setObjectName(QStringLiteral("TargetNum"));
    TargetNum->setReadOnly(true);
    SetHint(TargetNum, DragHint);
    TargetUnit = NewUnitBox("TargetUnit", sheet);
    Button1 = new QPushButton(QStringLiteral("Copy"), sheet);
    Button1->setObjectName(QStringLiteral("Button1"));
    SetHint(Button1, QStringLiteral("Copy the result to clipboard"));
    // Both number fields are wide enough for "-0.000012345".
    for (QLineEdit* number : {static_cast<QLineEdit*>(SourceNum), TargetNum})
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("-0.000012345")) + 12);
    TargetNote = new QLabel(sheet);
    TargetNote->setObjectName(QStringLiteral("TargetNote"));
    QPalette red = TargetNote->palette();
    red.setColor(QPalette::WindowText, Qt::darkRed);
    TargetNote->setPalette(red);
    TargetNote->setWordWrap(true);

    grid->addWidget(SourceNum, 0, 0);
    grid->addWidget(SourceUnit, 0, 1);
    auto* equals = new QLabel(QStringLiteral("="), sheet);
    equals->setAlignment(Qt::AlignCenter);
    grid->addWidget(equals, 1, 0);
    grid->addWidget(TargetNum, 2, 0);
    grid->addWidget(TargetUnit, 2, 1);
    grid->addWidget(Button1, 3, 0, Qt::AlignLeft);
    grid->addWidget(TargetNote, 3, 1);
    grid->setRowStretch(4, 1);

    connect(CategoryList, &QListWidget::currentRowChanged, this,
            [this] { RunHandler([this] { CategoryListClick(); }); });
    // The source number and both units all run the same recomputation.
    OnComboChange(SourceUnit, this, [this] { SourceUnitChange(); });
    OnComboChange(TargetUnit, this, [this] { SourceUnitChange(); });
    OnEditChange(SourceNum, this, [this] { SourceUnitChange(); });
    connect(Button1, &QPushButton::clicked, this, [this] { RunHandler([this] { Button1Click(); }); });
    connect(form.ToolsPageControl, &TPageControl::PageShown, this, [this](int page) {
        if (page == tpConversion)
            ConversionSheetShow();
    });
    // The filter on the main window only watches for its EnabledChange.
    form.installEventFilter(this);
}

bool TConverterPage::eventFilter(QObject* watched, QEvent* event)
{
    // A new project puts the unit lists on their first items without running
    // a handler, while the new-project dialog keeps the window disabled: when
    // the window takes input again, the result follows the units shown.
    if (watched == &Form && event->type() == QEvent::EnabledChange && Form.isEnabled())
        RunHandler([this] { SourceUnitChange(); });
    return QObject::eventFilter(watched, event);
}

void TConverterPage::ConversionSheetShow()
{
    {
        // Blocked so setting the row cannot run CategoryListClick as well; it runs once below,
        // even when row 0 was already current and no signal would come.
        const QSignalBlocker quiet(CategoryList);
        CategoryList->setCurrentRow(0);
    }
    CategoryListClick();
}

void TConverterPage::CategoryListClick()
{
    const int category = CategoryList->currentRow();
    // -1 when no row is current.
    if (category < 0 || category >= CategoryCount)
        return;
    const QStringList units = QString::fromLatin1(Categories[category].Units).split(QLatin1Char(','));
    for (QComboBox* box : {SourceUnit, TargetUnit}) {
        // Blocked so clearing and refilling cannot recompute with half-filled boxes;
        // SourceUnitChange runs once after both are filled.
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(units);
        box->setCurrentIndex(0);
    }
    SourceUnitChange();
}

void TConverterPage::NoResult(const QString& note)
{
    TargetNum->setText(QString());
    TargetNote->setText(note);
}

void TConverterPage::SourceUnitChange()
{
    double value;
    try {
        // Value throws EConvertError for text that is not a number, including an empty field.
        value = SourceNum->Value();
    } catch (const EConvertError&) {
        NoResult(QStringLiteral("No number to convert"));
        return;
    }
    double result;
    if (CategoryList->currentRow() == TemperatureCategory) {
        const QChar from = ScaleLetter(SourceUnit->currentText());
        const QChar to = ScaleLetter(TargetUnit->currentText());
        // A unit whose first letter is not C, F, K or R gives no result on the temperature row.
        if (from.isNull() || to.isNull()) {
            NoResult(QStringLiteral("These units do not convert"));
            return;
        }
        result = ConvertTemperature(QString(from).toStdString(), QString(to).toStdString(), value);
    } else {
        int status = 0;
        const double factor =
            UnitFactor(SourceUnit->currentText().toStdString(), TargetUnit->currentText().toStdString(), status);
        // A nonzero status from UnitFactor means the pair has no factor; the factor itself is then
        // not used.
        if (status != 0) {
            NoResult(QStringLiteral("These units do not convert"));
            return;
        }
        result = value * factor;
    }
    // A large value times a large factor can overflow to infinity, which is not shown as a number.
    if (!std::isfinite(result)) {
        NoResult(QStringLiteral("Out of range"));
        return;
    }
    TargetNum->setText(QString::fromStdString(FormatValue(result)));
    TargetNote->clear();
}

void TConverterPage::Button1Click()
{
    // The selected part of the result, or the whole result when none is selected.
    const QString text = TargetNum->hasSelectedText() ? TargetNum->selectedText() : TargetNum->text();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

// ---- Drag and drop of numbers ------------------------------------------------------

bool TConverterPage::WaterFlowRateDragOver(QObject* source) const
{
    // Any line edit, the converter's result among them, may be dragged; a label only when it
    // carries the calculator display's tag.
    if (qobject_cast<QLineEdit*>(source))
        return true;
    return qobject_cast<QLabel*>(source) && Tag(source) == 12345;
}

void TConverterPage::DropText(QWidget* target, const QString& text)
{
    // A drop on anything but a TNumEdit is ignored.
    auto* input = qobject_cast<TNumEdit*>(target);
    if (!input)
        return;
    input->setText(text); // runs the input's change handler, as typing would
    input->setFocus(Qt::OtherFocusReason);
}

void TConverterPage::TargetNumEndDrag(QWidget* target)
{
    DropText(target, TargetNum->text());
}

void TConverterPage::DisplayEndDrag(QWidget* target)
{
    DropText(target, Form.Calculator->Display->text());
}

void TConverterPage::ConnectNumberDrag()
{
    NumberDrag = new TNumberDrag(this);
    NumberDrag->AddSource(
        TargetNum, [this] { return TargetNum->text(); }, [this](QWidget* target) { TargetNumEndDrag(target); });
    QLabel* display = Form.Calculator->Display;
    NumberDrag->AddSource(
        display, [display] { return display->text(); }, [this](QWidget* target) { DisplayEndDrag(target); });
    // Each drop target accepts only sources that WaterFlowRateDragOver allows.
    for (const char* name : NumberDropInputs)
        if (auto* input = Form.findChild<TNumEdit*>(QString::fromLatin1(name)))
            NumberDrag->AddTarget(input, [this](QObject* source) { return WaterFlowRateDragOver(source); });
}
