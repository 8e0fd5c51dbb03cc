/*
 * Builds the psychrometric page of the main window's tools panel. From an altitude, a dry-bulb
 * temperature and one more property (wet bulb, humidity ratio or relative humidity, picked in
 * VariableList), it fills a two-column grid with seven moist-air properties. PsyCalcBtnClick
 * converts the inputs to m and degC, sets the site for the psycalc routines, clamps the third
 * property to what the air can hold, and shows the results in the page's units. FPsyEnglish holds
 * those units. SwitchUnits rewrites captions and converts the field texts, then reruns the
 * calculation by clicking the button, whose handler runs inside RunHandler.
 */
#include "PsychrometricPage.h"

#include "MainUnit.h"
#include "NumEdit.h"
#include "psycalc.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <stdexcept>

namespace {

// The grid's rows: caption in SI, caption in inch-pound units.
struct TPsyRow {
    const char* SI;
    const char* English;
};

// Row r's caption matches values[r] in PsyCalcBtnClick, so the two lists must keep the same order.
const TPsyRow PsyRows[] = {
    {"Wet Bulb Temp    ,°C", "Wet Bulb Temp    ,°F"},
    {"Dew point        ,°C", "Dew point        ,°F"},
    {"Ambient Pressure ,atm", "Ambient Pressure ,Psi"},
    {"Humidity Ration  ,Kg/Kg", "Humidity Ration  ,lb/lb"},
    {"Relative humidity,%", "Relative humidity,%"},
    {"Enthalpy         ,KJ/Kg", "Enthalpy         ,Btu/lb"},
    {"Specific Volume  ,cu m/Kg", "Specific Volume  ,cu ft/lb"},
};
constexpr int PsyRowCount = static_cast<int>(std::size(PsyRows));

// VariableList: the first two items follow the units, the third does not.
const char* const VariableItemsSI[] = {"Wet-bulb Temp   ,°C", "Humidity Ratio    , Kg/Kg"};
const char* const VariableItemsEnglish[] = {"Wet-bulb Temp   ,°F", "Humidity Ratio    , lb/lb"};
// Relative humidity reads the same in both systems, so SwitchUnits renames only items 0 and 1.
const char* const RelHumItem = "Relative Humidity, %";

// Upper altitude of the page: m in SI, ft in inch-pound units.
constexpr double MaxAltitudeSI = 10000;
constexpr double MaxAltitudeEnglish = 30000;
constexpr double MetresPerFoot = 0.3048;
// Range of the saturation pressure fit, degC.
constexpr double MinDryBulb = -100;
constexpr double MaxDryBulb = 200;
// Inch-pound forms of the results.
constexpr double PsiPerAtm = 14.7;
// Multiplying a value in kJ/kg by this factor gives Btu/lb, and the next factor turns m³/kg into
// ft³/lb.
constexpr double BtuPerLbPerKJPerKg = 0.42992261;
constexpr double CuFtPerLbPerCuMPerKg = 16.018463;

QString Text(double x)
{
    return QString::fromStdString(FormatValue(x));
}

double ToFahrenheit(double t) { return 1.8 * t + 32; }
double ToCelsius(double t) { return (t - 32) / 1.8; }

QLineEdit* NewCaptionBox(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFrame(false);
    // Wide enough for the dry-bulb caption in either unit, so switching units does not resize the
    // column.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("Dry Bulb Temperature, °C")) + 8);
    // A read-only, frameless box painted in the window colour, so it reads as a caption while its
    // text can still be rewritten.
    box->setPalette(parent->palette());
    box->setBackgroundRole(QPalette::Window);
    return box;
}

TNumEdit* NewField(const char* name, const char* text, QWidget* parent)
{
    auto* field = new TNumEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setText(QString::fromLatin1(text));
    // Room for a humidity ratio of six decimals.
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("0.000000")) + 12);
    field->setMaximumWidth(110);
    return field;
}

} // namespace

TPsychrometricPage::TPsychrometricPage(TMainForm& form, QWidget* sheet) : QObject(&form), Form(form)
{
    // The inputs in two columns (captions, fields) under the unit switch, the
    // "Calculate" button under them; the grid beside them, all its rows shown.
    // So the page fits the tools panel at the window's smallest size.
    auto* row = new QHBoxLayout(sheet);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(6);
    auto* inputs = new QGridLayout;
    inputs->setVerticalSpacing(2);
    inputs->setHorizontalSpacing(4);
    row->addLayout(inputs);

    RadioButton1 = new QRadioButton(QStringLiteral("SI units"), sheet);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("English units"), sheet);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    PsyCalcBtn = new QPushButton(QStringLiteral("Calculate"), sheet);
    PsyCalcBtn->setObjectName(QStringLiteral("PsyCalcBtn"));
    auto* units = new QHBoxLayout;
    units->addWidget(RadioButton1);
    units->addWidget(RadioButton2);
    units->addStretch();
    inputs->addLayout(units, 0, 0, 1, 2);

    PsyAltitudeLabel = NewCaptionBox("PsyAltitudeLabel", QStringLiteral("Altitude , m"), sheet);
    PsyAltitude = NewField("PsyAltitude", "0", sheet);
    PsyTdryLabel = NewCaptionBox("PsyTdryLabel", QStringLiteral("Dry Bulb Temperature, °C"), sheet);
    PsyTdry = NewField("PsyTdry", "25", sheet);
    VariableList = new QComboBox(sheet);
    VariableList->setObjectName(QStringLiteral("VariableList"));
    VariableList->addItems({QString::fromUtf8(VariableItemsSI[0]), QString::fromUtf8(VariableItemsSI[1]),
                            QString::fromUtf8(RelHumItem)});
    VariableList->setCurrentIndex(0);
    PsyVariable = NewField("PsyVariable", "15", sheet);
    inputs->addWidget(PsyAltitudeLabel, 1, 0);
    inputs->addWidget(PsyAltitude, 1, 1);
    inputs->addWidget(PsyTdryLabel, 2, 0);
    inputs->addWidget(PsyTdry, 2, 1);
    inputs->addWidget(VariableList, 3, 0);
    inputs->addWidget(PsyVariable, 3, 1);
    inputs->addWidget(PsyCalcBtn, 4, 0, 1, 2, Qt::AlignRight);
    inputs->setRowStretch(5, 1);

    // Column 0 holds the captions and column 1 the values.
    PsyGrid = new QTableWidget(PsyRowCount, 2, sheet);
    PsyGrid->setObjectName(QStringLiteral("PsyGrid"));
    PsyGrid->horizontalHeader()->hide();
    PsyGrid->verticalHeader()->hide();
    PsyGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    PsyGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    PsyGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PsyGrid->verticalHeader()->setMinimumSectionSize(1);
    PsyGrid->verticalHeader()->setDefaultSectionSize(PsyGrid->fontMetrics().height() + 2);
    PsyGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PsyGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PsyGrid->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Fixed to show every row exactly. For example, a 7-row grid with an 18-pixel row height and a
    // 1-pixel frame is 7×18+2 = 128 pixels tall.
    PsyGrid->setFixedHeight(PsyRowCount * PsyGrid->verticalHeader()->defaultSectionSize() + 2 * PsyGrid->frameWidth());
    // The items are created now because SetCaptions and PsyCalcBtnClick call item(r, c)->setText
    // without a null check.
    for (int r = 0; r < PsyRowCount; ++r)
        for (int c = 0; c < 2; ++c)
            PsyGrid->setItem(r, c, new QTableWidgetItem);
    row->addWidget(PsyGrid, 0, Qt::AlignTop);
    row->addStretch(1);
    CurveSheetShow();

    OnRadioClick(RadioButton1, this, [this] { RadioButton1Click(); });
    OnRadioClick(RadioButton2, this, [this] { RadioButton2Click(); });
    connect(PsyCalcBtn, &QPushButton::clicked, this, [this] { RunHandler([this] { PsyCalcBtnClick(); }); });
    OnExit(PsyAltitude, [this] { PsyAltitudeExit(); });
    OnExit(PsyVariable, [this] { PsyVariableExit(); });
    // Captions and widths are redone each time the page is shown.
    connect(form.ToolsPageControl, &TPageControl::PageShown, this, [this](int page) {
        if (page == tpPsychrometric)
            CurveSheetShow();
    });
}

// Turns a field's conversion error into a message that names the field by its caption up to the
// first comma. For example, an empty dry-bulb field gives "\"Dry Bulb Temperature\"
// (Psychrometric) is empty.", and the third field is named by the current VariableList item.
double TPsychrometricPage::ValueOf(const TNumEdit* field) const
{
    try {
        return field->Value();
    } catch (const EConvertError&) {
        QString caption = field == PsyAltitude ? PsyAltitudeLabel->text()
                          : field == PsyTdry   ? PsyTdryLabel->text()
                                               : VariableList->currentText();
        caption = caption.section(QLatin1Char(','), 0, 0).trimmed();
        const QString text = field->text();
        const QString message =
            text.trimmed().isEmpty()
                ? QStringLiteral("\"%1\" (Psychrometric) is empty. Please enter a number and try again.").arg(caption)
                : QStringLiteral("The entry \"%1\" in \"%2\" (Psychrometric) is not a number. Please correct it and try again.")
                      .arg(text, caption);
        throw EConvertError(message.toStdString());
    }
}

// Returns the highest temperature, in degC, whose saturation pressure stays below the site
// pressure. Pws takes °F, hence the conversion.
double TPsychrometricPage::BoilingPoint(double z)
{
    // Pws rises with the temperature: bisection between the ends of its range.
    const double p = AltitudePressure(z);
    double low = MinDryBulb, high = MaxDryBulb;
    // Sixty halvings of the 300-degC range leave an interval of 300/2^60 degC. low always stays on
    // the side where Pws is below the site pressure.
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (low + high);
        (Pws(ToFahrenheit(mid)) < p ? low : high) = mid;
    }
    return low;
}

// Throws before the calculation rewrites any field or grid cell. The bounds in the message use the
// page's units: in inch-pound units the lower bound -100 °C is shown as 1.8×(-100)+32 = -148 °F.
void TPsychrometricPage::CheckDryBulb(double t, double z) const
{
    // Moist air holds vapour only below the boiling point of water at the
    // site; at and above it the equations give negative humidity ratios and
    // enthalpies. The saturation pressure fit reaches from -100 to 200 degC.
    if (t >= MinDryBulb && t <= MaxDryBulb && Pws(ToFahrenheit(t)) < AltitudePressure(z))
        return;
    const double boiling = BoilingPoint(z);
    auto shown = [this](double celsius) { return Text(FPsyEnglish ? ToFahrenheit(celsius) : celsius); };
    const QString unit = FPsyEnglish ? QStringLiteral("°F") : QStringLiteral("°C");
    throw std::runtime_error(
        QStringLiteral("\"Dry Bulb Temperature\" (Psychrometric) must lie between %1 %3 and %2 %3, the boiling "
                       "point of water at this altitude. Please correct it and try again.")
            .arg(shown(MinDryBulb), shown(boiling), unit)
            .toStdString());
}

void TPsychrometricPage::SetCaptions()
{
    for (int r = 0; r < PsyRowCount; ++r)
        PsyGrid->item(r, 0)->setText(QString::fromUtf8(FPsyEnglish ? PsyRows[r].English : PsyRows[r].SI));
}

void TPsychrometricPage::CurveSheetShow()
{
    SetCaptions();
    // At least 140 and 65 pixels, wider where a caption or value needs it.
    PsyGrid->resizeColumnsToContents();
    // For example, a caption column 120 pixels wide becomes 126 and is then raised to 140.
    PsyGrid->setColumnWidth(0, std::max(140, PsyGrid->columnWidth(0) + 6));
    PsyGrid->setColumnWidth(1, std::max(65, PsyGrid->columnWidth(1) + 6));
    // Every row shows, so the grid needs no scroll bar.
    PsyGrid->setFixedWidth(PsyGrid->columnWidth(0) + PsyGrid->columnWidth(1) + 2 * PsyGrid->frameWidth());
}

void TPsychrometricPage::PsyCalcBtnClick()
{
    // 1. Altitude and dry bulb, into m and degC.
    double z = ValueOf(PsyAltitude);
    double t = ValueOf(PsyTdry);
    if (FPsyEnglish) {
        z *= MetresPerFoot;
        t = ToCelsius(t);
    }
    double W = 0;
    double tWet = 0;
    // 2. The site of every routine below.
    SetAltitude(z);
    CheckDryBulb(t, z);
    // 3. The third property, held within what the air can hold.
    switch (VariableList->currentIndex()) {
    case 0: {
        auto show = [this](double celsius) { PsyVariable->setText(Text(FPsyEnglish ? ToFahrenheit(celsius) : celsius)); };
        tWet = ValueOf(PsyVariable);
        if (FPsyEnglish)
            tWet = ToCelsius(tWet);
        // A wet bulb above the dry bulb is lowered to it, and the field is rewritten in the page's
        // units. For example, 30 with a dry bulb of 25 becomes 25.
        if (tWet > t) {
            tWet = t;
            show(tWet);
        }
        // The lowest wet bulb possible is that of dry air (W = 0), so any lower entry is raised to
        // it.
        const double driest = WetBulbFromHumRatio(t, 0);
        if (driest > tWet) {
            tWet = driest;
            show(tWet);
        }
        W = HumRatioFromWetBulb(t, tWet);
        break;
    }
    case 1:
        W = ValueOf(PsyVariable);
        // The saturation ratio is rounded to six decimals, the precision the field is sized for.
        if (W > SatHumRatio(t)) {
            W = RoundDecimals(6, SatHumRatio(t));
            PsyVariable->setText(Text(W));
        }
        if (W < 0) {
            W = 0;
            PsyVariable->setText(QStringLiteral("0.0"));
        }
        tWet = WetBulbFromHumRatio(t, W);
        break;
    case 2: {
        // Entered in percent: 50 becomes 0.5. The value is clamped to 0–1, and the field is
        // rewritten as "0.0" or "100.0".
        double phi = ValueOf(PsyVariable) / 100;
        if (phi < 0) {
            phi = 0;
            PsyVariable->setText(QStringLiteral("0.0"));
        }
        if (phi > 1) {
            phi = 1;
            PsyVariable->setText(QStringLiteral("100.0"));
        }
        W = HumRatioFromRelHum(t, phi);
        tWet = WetBulbFromHumRatio(t, W);
        break;
    }
    default: // no property chosen
        break;
    }
    // 4. The rest of the state.
    const double dewPoint = DewPointFromHumRatio(W);
    // Divides the site pressure by 101325 Pa to get atmospheres, which row 2 shows in psi as 14.7
    // × atm in inch-pound units.
    const double atm = AltitudePressure(z) / 101325;
    // Recomputed from W, so the grid shows a relative humidity whichever property was entered.
    const double phi = RelHumFromHumRatio(t, W);
    // Each unit system on its own datum: SI from dry air and liquid water at
    // 0 degC, inch-pound from dry air at 0 degF and liquid water at 32 degF.
    const double h = FPsyEnglish ? BtuPerLbPerKJPerKg * MoistAirEnthalpy(t, W) : MoistAirEnthalpySI(t, W);
    const double v = MoistAirVolume(t, W);
    // 5. Column 1 in the page's units.
    const double values[PsyRowCount] = {
        FPsyEnglish ? ToFahrenheit(tWet) : tWet,
        FPsyEnglish ? ToFahrenheit(dewPoint) : dewPoint,
        FPsyEnglish ? PsiPerAtm * atm : atm,
        W,
        100 * phi,
        h,
        FPsyEnglish ? CuFtPerLbPerCuMPerKg * v : v,
    };
    for (int r = 0; r < PsyRowCount; ++r)
        PsyGrid->item(r, 1)->setText(Text(values[r]));
}

// All three reads happen before FPsyEnglish or any text changes. On failure, the radio of the
// current units is checked again with signals blocked, so that restoring it does not start another
// switch, and the error is rethrown.
void TPsychrometricPage::ReadFields(double& z, double& t, double& tWet)
{
    // All fields are read before any is rewritten. A field that is not a
    // number leaves the page in the units it was in, its button down again.
    try {
        z = ValueOf(PsyAltitude);
        t = ValueOf(PsyTdry);
        // Only a wet bulb needs converting. Humidity ratio (kg/kg or lb/lb) and relative humidity
        // are read the same in both systems, so their field text is left as it is.
        tWet = VariableList->currentIndex() == 0 ? ValueOf(PsyVariable) : 0;
    } catch (const EConvertError&) {
        QRadioButton* current = FPsyEnglish ? RadioButton2 : RadioButton1;
        const QSignalBlocker quiet1(RadioButton1), quiet2(RadioButton2);
        current->setChecked(true);
        throw;
    }
}

void TPsychrometricPage::SwitchUnits(bool english)
{
    // Makes a click on the radio that is already checked do nothing. Without it the field values
    // would be converted a second time.
    if (FPsyEnglish == english)
        return;
    double z, t, tWet;
    const bool wetBulb = VariableList->currentIndex() == 0;
    ReadFields(z, t, tWet);
    // Set only after ReadFields succeeds, so a failed read leaves the page's units unchanged.
    FPsyEnglish = english;
    SetCaptions();
    PsyAltitudeLabel->setText(english ? QStringLiteral("Altitude, ft") : QStringLiteral("Altitude, m"));
    PsyTdryLabel->setText(english ? QStringLiteral("Dry Bulb Temperature, °F")
                                  : QStringLiteral("Dry Bulb Temperature, °C"));
    for (int i = 0; i < 2; ++i)
        VariableList->setItemText(i, QString::fromUtf8(english ? VariableItemsEnglish[i] : VariableItemsSI[i]));
    // Converts a temperature read in the old units into the new ones. For example, 25 °C becomes
    // 1.8×25+32 = 77 °F.
    auto temperature = [english](double shown) { return Text(english ? ToFahrenheit(shown) : ToCelsius(shown)); };
    // For example, 1000 m becomes 1000/0.3048 ≈ 3280.84 ft.
    PsyAltitude->setText(Text(english ? z / MetresPerFoot : z * MetresPerFoot));
    PsyTdry->setText(temperature(t));
    if (wetBulb)
        PsyVariable->setText(temperature(tWet));
    // Reruns the calculation through the button, so the grid follows the new units and the new
    // captions.
    PsyCalcBtn->click();
}

void TPsychrometricPage::RadioButton1Click()
{
    SwitchUnits(false);
}

void TPsychrometricPage::RadioButton2Click()
{
    SwitchUnits(true);
}

// On leaving the field, the altitude is clamped to 0 up to 10000 m, or 0 up to 30000 ft in
// inch-pound units. The field is rewritten only when the value lies outside that range.
void TPsychrometricPage::PsyAltitudeExit()
{
    const double z = ValueOf(PsyAltitude);
    const double top = FPsyEnglish ? MaxAltitudeEnglish : MaxAltitudeSI;
    if (z < 0)
        PsyAltitude->setText(QStringLiteral("0"));
    else if (z > top)
        PsyAltitude->setText(Text(top));
}

void TPsychrometricPage::PsyVariableExit()
{
    // Only for the wet-bulb choice: a wet bulb above the dry bulb is replaced by the dry-bulb text
    // as typed. Either read can throw when its field is not a number.
    if (VariableList->currentIndex() == 0 && ValueOf(PsyVariable) > ValueOf(PsyTdry))
        PsyVariable->setText(PsyTdry->text());
}
