// The summary window: a short text summary of the project on fixed lines of the
// memo Summary, each rewritten from the window's current state by
// UpdateSummaryLine. Numbers are the boxes' texts as typed, with their input units.
#include "MainUnit.h"

#include "NumEdit.h"
#include "records.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

// The name of a quantity's input unit in force.
QString InUnit(TUnitQuantity q)
{
    // The quantity maps through UnitNameIndex to its slot in InUnitNames, so the label follows
    // whichever input unit is in force when the line is rewritten, not when the number was typed.
    return QString::fromStdString(InUnitNames[static_cast<std::size_t>(UnitNameIndex(q))]);
}

} // namespace

// Rewrites only the memo line whose number is in FSummaryLine, so a caller sets FSummaryLine first
// and calls once for each line to refresh; numbers are taken as the boxes' texts, unconverted.
void TMainForm::UpdateSummaryLine()
{
    // Several lines read the rating page's boxes only in rating mode and fall back to "N/A" in
    // design mode, where those choices are left to the search.
    const bool rating = ProjectRec.ProjectMode == 0;
    const QString na = QStringLiteral("N/A");
    QString text;
    switch (FSummaryLine) {
    case 0:
        text = rating ? QStringLiteral("========< Rating Mode >=======") : QStringLiteral("========< Design Mode >=======");
        Summary->SetLine(1, text);
        return;
    case 2:
        // Only HeatingMode 0 counts as cooling; any other value is reported as heating.
        text = HeatingMode == 0 ? QStringLiteral("Process type: Cooling") : QStringLiteral("Process type: Heating");
        break;
    case 3:
        // FluidKind 0 is water and 1 is steam; every other value is named by the refrigerant box's
        // current text.
        if (FluidKind == 0)
            text = QStringLiteral("Fluid: Water");
        else if (FluidKind == 1)
            text = QStringLiteral("Fluid: Steam");
        else
            text = QStringLiteral("Fluid: ") + Refrigerant->currentText();
        break;
    case 5:
        text = QStringLiteral("Air: ") + TDryAir->text() + QStringLiteral(" / ") + TWetAir->text() + QStringLiteral(" ")
               + InUnit(uqTemperature);
        break;
    case 6:
        if (FluidKind == 0)
            text = QStringLiteral("Water side inlet: ") + TWater->text();
        else if (FluidKind == 1)
            text = QStringLiteral("Steam side inlet: ") + TSteam->text();
        else
            text = Refrigerant->currentText() + QStringLiteral(" inlet: ") + TRefrigerant->text();
        // The temperature unit is appended after whichever of the three inlet boxes was chosen.
        text += QStringLiteral(" ") + InUnit(uqTemperature);
        break;
    case 7:
        text = QStringLiteral("Altitude: ") + Altitude->text() + QStringLiteral(" ") + InUnit(uqAltitude);
        break;
    case 9:
        text = QStringLiteral("Tube: ") + TubeDia->currentText() + QStringLiteral(" ") + InUnit(uqTubeDia)
               + QStringLiteral(" ,") + TubeMaterial->currentText();
        break;
    case 10:
        text = QStringLiteral("Thk: ") + TubeThk->currentText() + QStringLiteral(" ") + InUnit(uqTubeThk);
        break;
    case 11:
        text = QStringLiteral("Inside: ") + TubeInsideTech->currentText();
        break;
    case 12:
        // The longitudinal pitch first, then the transverse.
        text = QStringLiteral("Arrang.: ") + TubeArrangement->currentText() + QStringLiteral(" ") + TubePl->text()
               + QStringLiteral("x") + TubePt->text() + QStringLiteral(" ") + InUnit(uqTubePitch);
        break;
    case 14:
        text = QStringLiteral("Number of row: ") + (rating ? RowNumber->currentText() : na);
        break;
    case 15:
        // The two labels are spelt differently.
        text = rating ? QStringLiteral("Circuting: ") + Circuting->currentText() : QStringLiteral("Circuiting: N/A");
        break;
    case 16:
        // Unlike the other mode-dependent lines, this one has a design-mode value of its own, from
        // DesTubeInFace.
        text = QStringLiteral("Tube in face: ") + (rating ? TubeInFace->text() : DesTubeInFace->text());
        break;
    case 17:
        text = QStringLiteral("Coil length: ")
               + (rating ? LCoil->text() + QStringLiteral(" ") + InUnit(uqLength) : na);
        break;
    case 18:
        text = QStringLiteral("Header(In/Out): ")
               + (rating ? InletDia->text() + QStringLiteral("/") + OutletDia->text() + QStringLiteral(" ")
                               + InUnit(uqNozzle)
                         : na);
        break;
    case 20:
        text = QStringLiteral("Fin type: ") + (rating ? FinType->currentText() : na);
        break;
    case 21:
        // The rating page's boxes, in both modes.
        text = QStringLiteral("Fin Material: ") + FinMaterial->currentText();
        break;
    case 22:
        text = QStringLiteral("Fin Thk: ") + FinThk->currentText() + QStringLiteral(" ") + InUnit(uqFinDim);
        break;
    case 23:
        // The unit's own name serves as the label, so the line reads as the unit name followed by
        // the typed count.
        text = InUnit(uqFinPer) + QStringLiteral(": ") + (rating ? FinPerInch->currentText() : na);
        break;
    default: // the fixed lines (1, 4, 8, 13, 19) and anything beyond the summary
        return;
    }
    // Every case that breaks writes through here, to the memo line numbered by FSummaryLine
    // itself.
    Summary->SetLine(FSummaryLine, text);
}
