// The units dialog and the unit state it fills.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <memory>

#include "UnitComboBox.h"
#include "UnitsUnit.h"
#include "records.h"

namespace {

// Holds a snapshot of all the global unit arrays the dialog reads and writes, so one comparison
// shows whether a sequence of actions left every one of them unchanged.
struct TUnitState {
    TUnitFactors In, OldIn, Out;
    TUnitNames InNames, OutNames;
    TUnitSelection InSel, OutSel;
    static TUnitState Now()
    {
        // Copies the globals as they are at the time of the call; later changes to them do not
        // reach the snapshot.
        return {InFactors, OldInFactors, OutFactors, InUnitNames, OutUnitNames, InUnitSel, OutUnitSel};
    }
    bool operator==(const TUnitState& o) const
    {
        return In == o.In && OldIn == o.OldIn && Out == o.Out && InNames == o.InNames
               && OutNames == o.OutNames && InSel == o.InSel && OutSel == o.OutSel;
    }
};

// Uses a relative bound: actual may differ from expected by at most rel times |expected|.
// Near(1.0000000005, 1, 1e-9) holds because the gap of 5e-10 is below 1e-9. An expected 0 demands
// an exact 0.
bool Near(double actual, double expected, double rel)
{
    if (expected == 0)
        return actual == 0;
    return std::fabs(actual - expected) <= rel * std::fabs(expected);
}

// Holds the object-name suffixes of the lists, in TUnitQuantity order. Each list is found as "In"
// or "Out" followed by one of these, such as "InPressure".
const char* const ListNames[UnitQuantityCount] = {
    "Temperature", "Pressure", "PD", "MassFlow", "VolumeFlow", "Velocity", "Altitude", "Length",
    "Area", "Nozzle", "TubePitch", "TubeDia", "TubeThk", "FinDim", "FinPer", "Heat", "Latent"};

// Temperature unit names carry a fixed two-byte UTF-8 prefix before the scale letter, so expected
// names are built with it.
std::string Deg(const char* scale) { return std::string("\xC2\xB0") + scale; }

} // namespace

class UnitsDlgTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void formCreateClearsFactorsAndSelections();
    void controlsAndTexts();
    void listItemsAndTheirFactors();
    void siThenOk();
    void englishThenOk();
    void showUnitsChangesNoFactorUntilOk();
    void okTwiceMakesOldEqualToIn();
    void presetThenCancelChangesNothing();
    void returnKeyAppliesThroughDefaultButton();
    void selectionBeyondItsListGivesBaseUnit();

private:
    std::unique_ptr<TUnitsDlg> Dlg;
};

// Each slot gets a fresh dialog, but the unit arrays are globals that outlive it, so slots set the
// selections they rely on instead of assuming a starting state.
void UnitsDlgTest::init()
{
    Dlg = std::make_unique<TUnitsDlg>();
}

void UnitsDlgTest::cleanup()
{
    Dlg.reset();
}

void UnitsDlgTest::formCreateClearsFactorsAndSelections()
{
    // The dialog from init is destroyed first, so the constructor runs after the globals are
    // filled with non-zero values. The checks then prove that construction zeroes the factor and
    // selection arrays.
    Dlg.reset();
    InFactors.fill(3);
    OldInFactors.fill(3);
    OutFactors.fill(3);
    InUnitSel.fill(1);
    OutUnitSel.fill(1);
    Dlg = std::make_unique<TUnitsDlg>();
    QCOMPARE(InFactors, TUnitFactors{});
    QCOMPARE(OldInFactors, TUnitFactors{});
    QCOMPARE(OutFactors, TUnitFactors{});
    QCOMPARE(InUnitSel, TUnitSelection{});
    QCOMPARE(OutUnitSel, TUnitSelection{});
    QVERIFY(!Dlg->SetAsDefault->isChecked());
    // No list has a current item after construction; one is chosen only when something selects it.
    for (int q = 0; q < UnitQuantityCount; ++q)
        QCOMPARE(Dlg->InList(TUnitQuantity(q))->currentIndex(), -1);
}

void UnitsDlgTest::controlsAndTexts()
{
    QCOMPARE(Dlg->windowTitle(), QString("Units setting"));
    QStringList labels;
    // The comparison is order-sensitive, so it also fixes the order in which findChildren returns
    // the labels.
    for (QLabel* l : Dlg->findChildren<QLabel*>())
        labels << l->text();
    const QStringList expected = {
        "Select your desired input/output units:", "Items", "Input units", "Output units",
        "Temperature", "Pressure", "Pressure Drop", "Fluid flow rate", "Air flow rate",
        "Velocity", "Altitude", "Length", "Area", "Header diameter", "Tube pitch",
        "Tube diameter", "Tube thickness", "Fin dimentions", "Fin per unit length",
        "Heat load", "Latent heat"};
    QCOMPARE(labels, expected);
    QCOMPARE(Dlg->SetAsDefault->text(), QString("Use as defalult units settings"));
    QCOMPARE(Dlg->findChild<QCheckBox*>("SetAsDefault"), Dlg->SetAsDefault);
    const std::pair<const char*, const char*> buttons[] = {
        {"SIBtn", "SI"}, {"EnglishBtn", "English"}, {"OKBtn", "OK"}, {"CancelBtn", "Cancel"}};
    for (const auto& [name, text] : buttons) {
        auto* b = Dlg->findChild<QPushButton*>(name);
        QVERIFY2(b, name);
        QCOMPARE(b->text(), QString(text));
        // Only OK is the default button, which is what lets Return in a list apply the dialog in
        // returnKeyAppliesThroughDefaultButton.
        QCOMPARE(b->isDefault(), QString(name) == "OKBtn");
    }
    // There are two lists, input and output, for each of the 17 quantities.
    QCOMPARE(Dlg->findChildren<QComboBox*>().size(), 34);

    // Fits an 800x600 screen.
    Dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(Dlg.get()));
    QVERIFY2(Dlg->width() <= 800 && Dlg->height() <= 600,
             qPrintable(QString("%1x%2").arg(Dlg->width()).arg(Dlg->height())));
}

void UnitsDlgTest::listItemsAndTheirFactors()
{
    struct TItem {
        const char* Text;
        double Factor;
    };
    // Pressure and pressure drop share one item list, and the five dimension lists from nozzle to
    // fin dimensions share the mm/in list.
    const std::vector<TItem> pressure = {{"Pa", 1}, {"KPa", 1000}, {"MPa", 1000000},
        {"Psi", 6892.857}, {"Bar", 100000}, {"mm Hg", 133.3224}, {"in Hg", 3386.388},
        {"ft H2O", 2989.088}, {"in H2O", 249.0906}};
    const std::vector<TItem> small = {{"mm", 1}, {"in", 25.4}};
    const std::vector<TItem> table[UnitQuantityCount] = {
        {{"C", 1}, {"F", 0.5555555555555556}, {"R", 0.5555555555555556}, {"K", 1}},
        pressure,
        pressure,
        {{"Kg/s", 1}, {"kg/min", 0.01666666667}, {"Kg/hr", 0.0002777777778}, {"lb/s", 0.4536},
         {"lb/min", 0.00756}, {"lb/hr", 0.000126}},
        {{"cu m/hr", 1}, {"cu m/min", 60}, {"cu m/s", 3600}, {"cu ft/hr", 0.028317},
         {"cu ft/min", 1.69902}, {"cfm", 1.69901064}, {"cu ft/s", 101.9412}, {"gal/hr", 0.003785},
         {"gal/min", 0.2271}, {"gpm", 0.22712472}, {"gal/s", 13.626}, {"lit/hr", 0.001},
         {"lit/min", 0.06}, {"lpm", 0.060000012}, {"lit/s", 3.6}},
        {{"m/s", 1}, {"cm/s", 0.01}, {"ft/s", 0.3048}, {"ft/min", 0.00508}, {"in/s", 0.0254},
         {"fpm", 0.00508}, {"fps", 0.3048}},
        {{"m", 1}, {"ft", 0.3048}, {"km", 1000}},
        {{"m", 1}, {"ft", 0.3048}, {"in", 0.0254}, {"mm", 0.001}, {"cm", 0.01}},
        {{"sq m", 1}, {"sq ft", 0.092903}, {"sq cm", 0.0001}, {"sq in", 0.00064516},
         {"sq mm", 0.000001}},
        small, small, small, small, small,
        {{"Fin per m", 1}, {"Fin per inch", 39.37007874015748}},
        {{"Kw", 1}, {"Mw", 1000}, {"KCal/hr", 0.001162777778}, {"Btu/hr", 0.000293},
         {"MBH", 0.29307107}},
        {{"KJ/Kg", 1}, {"KCal/Kg", 4.186}, {"Btu/lb", 2.325396825}},
    };
    for (int q = 0; q < UnitQuantityCount; ++q) {
        for (const char* side : {"In", "Out"}) {
            const QString name = QString(side) + ListNames[q];
            auto* list = Dlg->findChild<QComboBox*>(name);
            QVERIFY2(list, qPrintable(name));
            QVERIFY(!list->isEditable());
            auto* unitList = qobject_cast<TUnitComboBox*>(list);
            // The fin-per-length list is a plain QComboBox rather than a TUnitComboBox, so only
            // its item texts are checked. Every other list also has its factor checked per item.
            QCOMPARE(unitList == nullptr, q == uqFinPer);
            QCOMPARE(list->count(), int(table[q].size()));
            for (int i = 0; i < list->count(); ++i) {
                QCOMPARE(list->itemText(i), QString(table[q][i].Text));
                if (!unitList)
                    continue;
                // setCurrentIndex fires nothing, so UnitChange is called to recompute Factor from
                // the item just made current.
                list->setCurrentIndex(i);
                unitList->UnitChange();
                // The table's factors are given to 10 significant digits.
                QVERIFY2(Near(unitList->Factor, table[q][i].Factor, 1e-9),
                         qPrintable(name + " " + table[q][i].Text + ": "
                                    + QString::number(unitList->Factor, 'g', 17)));
            }
        }
    }
}

void UnitsDlgTest::siThenOk()
{
    // Start from English so that every slot changes.
    Dlg->EnglishBtnClick();
    Dlg->OKBtnClick();
    // The reserved entries are set after the first OK, so the checks below show that SI followed
    // by OK leaves them as they are.
    InUnitSel[usReserved] = 7;
    OutUnitSel[usReserved] = 9;

    Dlg->SIBtnClick();
    Dlg->OKBtn->click();
    QCOMPARE(Dlg->result(), int(QDialog::Accepted));

    TUnitFactors si;
    si.fill(1.0);
    // Every SI factor is 1 except the temperature offset, which is 0 for Celsius.
    si[ufTempOffset] = 0.0;
    QCOMPARE(InFactors, si);
    QCOMPARE(OutFactors, si);
    // There are seventeen names, one per quantity. The tube-thickness name comes last, after
    // latent heat, not at its list's position.
    const TUnitNames names = {Deg("C"), "Pa", "Pa", "Kg/s", "cu m/hr", "m/s", "m", "m", "sq m",
        "mm", "mm", "mm", "mm", "Fin per m", "Kw", "KJ/Kg", "mm"};
    QCOMPARE(InUnitNames, names);
    QCOMPARE(OutUnitNames, names);
    // The arrays are value-initialised, so every SI selection is index 0, the first item of each
    // list, apart from the reserved entries.
    TUnitSelection in{}, out{};
    in[usReserved] = 7;
    out[usReserved] = 9;
    QCOMPARE(InUnitSel, in);
    QCOMPARE(OutUnitSel, out);
}

void UnitsDlgTest::englishThenOk()
{
    Dlg->SIBtnClick();
    Dlg->OKBtnClick();
    InUnitSel[usReserved] = 200;
    OutUnitSel[usReserved] = 4;

    Dlg->EnglishBtnClick();
    Dlg->OKBtnClick();

    // Factors that come through the unit table, formed as the table gives them.
    const double psi = 6892.857;
    // 0.0004719474 * 3600 = 1.69901064, the cfm item's factor in the volume flow list; 1054.8 /
    // 3600 / 1000 = 0.000293, the Btu/hr item's factor.
    const double cfm = 0.0004719474 * 3600;
    const double btuHr = 1054.8 / 3600 / 1000;
    const double btuLb = 1054.8 / 0.4536 / 1000;
    TUnitFactors english{};
    // -17.777… equals -32 × 5/9, paired with the scale 5/9 in the next slot.
    english[ufTempOffset] = -17.77777777777778;
    english[ufTemperature] = 0.5555555555555556;
    english[ufPressure] = psi;
    english[ufPD] = psi;
    english[ufMassFlow] = 0.4536;
    english[ufVolumeFlow] = cfm;
    english[ufVelocity] = 0.00508;
    english[ufAltitude] = 0.3048;
    english[ufLength] = 0.3048;
    english[ufArea] = 0.092903;
    english[ufNozzle] = 25.4;
    english[ufTubePitch] = 25.4;
    english[ufTubeDia] = 25.4;
    english[ufFinDim] = 25.4;
    english[ufFinPer] = 39.37007874015748;
    english[ufHeat] = btuHr;
    english[ufLatent] = btuLb;
    english[ufTubeThk] = 25.4;
    // All 18 factor slots are compared at a relative tolerance of 1e-12. There is one slot more
    // than the 17 names, because the temperature offset has a slot of its own.
    for (int slot = 0; slot < 18; ++slot) {
        QVERIFY2(Near(InFactors[slot], english[slot], 1e-12), qPrintable(QString::number(slot)));
        QVERIFY2(Near(OutFactors[slot], english[slot], 1e-12), qPrintable(QString::number(slot)));
    }
    // This one is compared exactly, so the fin-per-inch factor must come through without any
    // rounding on the way.
    QCOMPARE(InFactors[ufFinPer], 39.37007874015748);
    QVERIFY(Near(InFactors[ufVolumeFlow], 1.69901064, 1e-12));
    QVERIFY(Near(InFactors[ufHeat], 0.000293, 1e-12));

    const TUnitNames names = {Deg("F"), "Psi", "Psi", "lb/s", "cfm", "ft/min", "ft", "ft",
        "sq ft", "in", "in", "in", "in", "Fin per inch", "Btu/hr", "Btu/lb", "in"};
    QCOMPARE(InUnitNames, names);
    QCOMPARE(OutUnitNames, names);

    // Each entry is the English item's index in its list, for example 3 for Psi and 5 for cfm. The
    // 200 is the reserved value set above, kept through OK.
    const TUnitSelection sel = {1, 200, 3, 3, 3, 5, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2};
    QCOMPARE(InUnitSel, sel);
    TUnitSelection outSel = sel;
    outSel[usReserved] = 4;
    QCOMPARE(OutUnitSel, outSel);
}

void UnitsDlgTest::showUnitsChangesNoFactorUntilOk()
{
    Dlg->SIBtnClick();
    Dlg->OKBtnClick();
    const TUnitState before = TUnitState::Now();

    // Selections are indexed differently from names: selection 2 is pressure while name 1 is.
    // Selection 13 is tube thickness, while its name and factor sit last.
    InUnitSel = {};
    OutUnitSel = {};
    InUnitSel[2] = 3;   // pressure: Psi
    OutUnitSel[0] = 3;  // temperature: K
    OutUnitSel[13] = 1; // tube thickness: in
    OutUnitSel[15] = 1; // fins per inch
    Dlg->ShowUnits();
    QCOMPARE(Dlg->InPressure->currentText(), QString("Psi"));
    // ShowUnits selects items from code, which fires no activated. The list's Factor and the
    // globals therefore stay unchanged until OK reads the lists.
    QCOMPARE(Dlg->InPressure->Factor, 1.0);
    QCOMPARE(InFactors, before.In);
    QCOMPARE(InUnitNames, before.InNames);

    Dlg->OKBtnClick();
    // OK reads every list: Psi gives 6892.857, K gives scale 1 with offset -273.15, and "in" for
    // tube thickness gives 25.4.
    QVERIFY(Near(InFactors[ufPressure], 6892.857, 1e-12));
    QCOMPARE(InUnitNames[1], std::string("Psi"));
    QCOMPARE(OutFactors[ufTempOffset], -273.15);
    QCOMPARE(OutFactors[ufTemperature], 1.0);
    QCOMPARE(OutUnitNames[0], Deg("K"));
    // Tube thickness sits in the last slot and name, fin dimensions before it stay mm.
    QCOMPARE(OutFactors[ufTubeThk], 25.4);
    QCOMPARE(OutUnitNames[16], std::string("in"));
    QCOMPARE(OutFactors[ufFinDim], 1.0);
    QCOMPARE(OutFactors[ufFinPer], 39.37007874015748);
    QCOMPARE(OutUnitNames[13], std::string("Fin per inch"));
}

void UnitsDlgTest::okTwiceMakesOldEqualToIn()
{
    Dlg->SIBtnClick();
    Dlg->OKBtnClick();
    const TUnitFactors si = InFactors;
    Dlg->EnglishBtnClick();
    Dlg->OKBtnClick();
    // OK copies the input factors into OldInFactors before computing new ones, so after the second
    // OK the old set is the SI one. A third OK with nothing changed makes the two equal.
    QCOMPARE(OldInFactors, si);
    QVERIFY(OldInFactors != InFactors);
    Dlg->OKBtnClick();
    QCOMPARE(OldInFactors, InFactors);
}

void UnitsDlgTest::presetThenCancelChangesNothing()
{
    // Two non-SI choices make the saved state differ from both presets, so a preset that leaked
    // through Cancel would be detected.
    InUnitSel = {};
    OutUnitSel = {};
    InUnitSel[5] = 5; // cfm
    OutUnitSel[16] = 4; // MBH
    Dlg->ShowUnits();
    Dlg->OKBtnClick();
    const TUnitState before = TUnitState::Now();

    for (QPushButton* preset : {Dlg->SIBtn, Dlg->EnglishBtn}) {
        // The dialog is reopened each round. The preset changes only the lists, and Cancel must
        // drop those changes, leaving every global as in the snapshot.
        Dlg->open();
        preset->click();
        Dlg->CancelBtn->click();
        QCOMPARE(Dlg->result(), int(QDialog::Rejected));
        QVERIFY(Dlg->isHidden());
        QVERIFY(TUnitState::Now() == before);
    }
}

void UnitsDlgTest::returnKeyAppliesThroughDefaultButton()
{
    InUnitSel = {};
    OutUnitSel = {};
    Dlg->ShowUnits();
    Dlg->OKBtnClick();
    Dlg->open();
    QVERIFY(QTest::qWaitForWindowExposed(Dlg.get()));
    Dlg->InLatent->setFocus();
    // With zeroed selections InLatent starts at KJ/Kg. Down moves it to KCal/Kg and emits
    // activated, so Factor updates at once.
    QTest::keyClick(Dlg->InLatent, Qt::Key_Down); // the user picks KCal/Kg
    QCOMPARE(Dlg->InLatent->Factor, 4.186);
    // Return in the focused list reaches the default OK button, which applies the lists and
    // accepts the dialog.
    QTest::keyClick(Dlg->InLatent, Qt::Key_Return);
    QCOMPARE(Dlg->result(), int(QDialog::Accepted));
    QCOMPARE(InFactors[ufLatent], 4.186);
    QCOMPARE(InUnitNames[15], std::string("KCal/Kg"));
    // Latent heat is selection 17 and name 15, the same shift seen for the other quantities.
    QCOMPARE(InUnitSel[17], uint8_t(1));
}

void UnitsDlgTest::selectionBeyondItsListGivesBaseUnit()
{
    // A damaged settings or project file must not leave a unit of factor 0.
    InUnitSel.fill(0);
    OutUnitSel.fill(0);
    // 200 lies past the nine pressure items, and 2 past the two fin-per-length items. Both fall
    // back to the first item: factor 1, that item's name, and the selection reset to 0.
    InUnitSel[2] = 200;
    OutUnitSel[15] = 2;
    Dlg->ShowUnits();
    Dlg->OKBtnClick();
    QCOMPARE(InFactors[ufPressure], 1.0);
    QCOMPARE(InUnitNames[1], std::string("Pa"));
    QCOMPARE(InUnitSel[2], uint8_t(0));
    QCOMPARE(OutFactors[ufFinPer], 1.0);
    QCOMPARE(OutUnitNames[13], std::string("Fin per m"));
    QCOMPARE(OutUnitSel[15], uint8_t(0));
}

QTEST_MAIN(UnitsDlgTest)
#include "unitsdlg_qtest.moc"
