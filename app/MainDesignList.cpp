// The design result list: the accepted cases of a search in output units, the
// four sorts, preview and print of a case (rated again through the report) and
// a case saved as a rating project.
#include "MainDesign.h"
#include "MainUnit.h"

#include "NumEdit.h"
#include "OutputValues.h"
#include "PreviewUnit.h"
#include "ProjectFile.h"
#include "ReportNotes.h"
#include "RunMessages.h"
#include "UnitsUnit.h"
#include "coilrate.h"
#include "records.h"
#include "widgets/conventions.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

// Test hook installed by SetDesignPrintDialogHandler. While it is empty, Button7Click opens a real
// QPrintDialog instead.
TPrintDialogHandler PrintDialogHandler;

// Only formats the number through FormatValue. Callers convert a quantity to output units before
// passing it in.
QString Num(double x)
{
    return QString::fromStdString(FormatValue(x));
}

// An item already in the cell is reused, so refilling the grid after a sort changes only the text.
// A new item in row 0 or 1 (the heading and unit rows) gets only ItemIsEnabled, so it cannot be
// selected. New case rows keep the default flags, and an existing item keeps the flags it had.
void SetCell(QTableWidget* grid, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = grid->item(row, column)) {
        item->setText(text);
        return;
    }
    auto* item = new QTableWidgetItem(text);
    if (row < 2)
        item->setFlags(Qt::ItemIsEnabled);
    grid->setItem(row, column, item);
}

// Counts the slots whose Mark is DesignCaseMark, over all DesignCaseSlots. The callers use this
// count as the number of leading slots to show or sort, so it stands for slots 0 to n - 1.
int ValidCases()
{
    int n = 0;
    for (int i = 0; i < DesignCaseSlots; ++i)
        if (DesignCases[i].Mark == DesignCaseMark)
            ++n;
    return n;
}

// Ascending bubble sort of the leading valid cases; equal keys keep their order.
void SortCases(double TDesignCase::*key)
{
    const int n = ValidCases();
    // Each pass carries the largest key left up to index last + 1, so the next pass stops one slot
    // earlier. With 0 or 1 case, last starts below zero and no pass runs. Example with keys 3, 1,
    // 2: the first pass gives 1, 3, 2 and then 1, 2, 3. The second pass swaps nothing, which ends
    // the sort.
    for (int last = n - 2; last >= 0; --last) {
        bool swapped = false;
        for (int j = 0; j <= last; ++j)
            if (DesignCases[j].*key > DesignCases[j + 1].*key) {
                std::swap(DesignCases[j], DesignCases[j + 1]);
                swapped = true;
            }
        if (!swapped)
            break;
    }
}

// Preview, print and double click address the top row of the selection.
int SelectedSlot(const QTableWidget* grid)
{
    const QList<QTableWidgetSelectionRange> ranges = grid->selectedRanges();
    // The top row of the first selected range gives the row. With no selection, currentRow is
    // used, which is -1 when no row is current.
    const int row = ranges.isEmpty() ? grid->currentRow() : ranges.constFirst().topRow();
    // Taking away the two heading rows gives the case slot, so grid row 2 is slot 0. A heading row
    // or no row gives a negative slot, which every caller rejects.
    return row - 2;
}

// Enter released over the result grid previews the selected case.
class TEnterKeyFilter : public QObject {
public:
    // The filter is parented to the object it is given, so it is deleted with that object.
    TEnterKeyFilter(QObject* parent, std::function<void()> handler) : QObject(parent), FHandler(std::move(handler)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the key release acts, once per press. The press itself reaches the grid untouched.
        if (event->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                RunHandler(FHandler);
        }
        // The base filter returns false, so the grid still receives every event, Enter included.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FHandler;
};

} // namespace

int CircuitingIndex(double faceTubesPerCircuit)
{
    // Multiplying by six turns the list's fractions into whole numbers: 0.5 tubes gives 3 and
    // position 0, and 2 tubes gives 12 and position 5. A value between entries, such as 1.2 (7.2,
    // rounded to 7), gives 8.
    switch (static_cast<long long>(std::nearbyint(6 * faceTubesPerCircuit))) {
    case 3: return 0;
    case 4: return 1;
    case 6: return 2;
    case 8: return 3;
    case 9: return 4;
    case 12: return 5;
    case 18: return 6;
    case 24: return 7;
    default: return 8;
    }
}

void SetDesignPrintDialogHandler(TPrintDialogHandler handler)
{
    // Replaces the hook for every later print of a design case.
    PrintDialogHandler = std::move(handler);
}

void TMainForm::FillDesignResults()
{
    // With no case storage there is nothing to list, and the grid keeps what it showed before.
    if (!DesignCases)
        return;
    const int n = ValidCases();
    ResultText->setText(n > 0 ? QString::number(n) + QStringLiteral(" cases are found.")
                              : QStringLiteral("Sorry,there is not any case."));
    // Two heading rows plus one row per case. Shrinking drops the rows of a longer earlier list;
    // growing adds rows that the loop below fills.
    ResultGrid->setRowCount(n + 2);
    // In heating mode (HeatingMode 1), the bypass factor column reads N/A instead of a number.
    const bool heating = HeatingMode == 1;
    for (int i = 0; i < n; ++i) {
        const TDesignCase& c = DesignCases[i];
        const int row = i + 2;
        // A FinType outside FinTypeNames shows an empty name. A negative code becomes a huge
        // size_t and fails the same check.
        const auto code = static_cast<std::size_t>(c.FinType);
        // The twelve cells follow the headings written by DesignListSheetShow. Quantities with
        // units go through OutValue or OutTemperature; the row count and the bypass factor are
        // shown as stored.
        const QString cells[12] = {
            QString::number(i + 1),
            QString::fromUtf8(code < FinTypeNames.size() ? FinTypeNames[code] : ""),
            Num(OutValue(c.FinsPerMetre, ufFinPer)),
            QString::fromUtf8(CircuitingNames[static_cast<std::size_t>(CircuitingIndex(c.FaceTubesPerCircuit))]),
            Num(c.Rows),
            Num(OutValue(c.TubeLength, ufLength)),
            Num(OutValue(c.Capacity, ufHeat)),
            Num(OutValue(c.AirPressureDrop, ufPD)),
            Num(OutValue(c.FluidPressureDrop, ufPD)),
            Num(OutTemperature(c.OutletAirT)),
            Num(OutTemperature(c.OutletFluidT)),
            heating ? QStringLiteral("N/A") : Num(c.BypassFactor)};
        for (int column = 0; column < 12; ++column)
            SetCell(ResultGrid, row, column, cells[column]);
    }
    // A grid always has a row chosen: the first case unless one is.
    if (n > 0 && ResultGrid->currentRow() < 2)
        ResultGrid->selectRow(2);
    // New values may be wider than the current columns, so the widths are fitted again.
    FitResultColumns();
}

// The list's column widths are the least each column gets: a column whose
// heading, unit or values are wider (this platform's font is wider than the one
// the widths were chosen for) widens to show them whole, so that no value of a
// case, its bypass factor included, is cut.
void TMainForm::FitResultColumns()
{
    // Least widths in pixels, one per column, in heading order.
    const int widths[12] = {30, 65, 40, 65, 40, 52, 65, 75, 83, 67, 72, 40};
    for (int column = 0; column < 12; ++column) {
        // resizeColumnToContents measures the heading, unit and case cells. The max then restores
        // the least width wherever the content is narrower.
        ResultGrid->resizeColumnToContents(column);
        ResultGrid->setColumnWidth(column, std::max(widths[column], ResultGrid->columnWidth(column)));
    }
}

void TMainForm::DesignListSheetShow()
{
    // Row 0 of the grid holds these headings, because the table's own header is hidden.
    const char* const heads[12] = {"No.", "Fin type", "Fin per", "Circuting", "No. of", "coil length",
                                   "Coil capacity", "Air Press Drop", "Fluid Press Drop", "Leaving air T",
                                   "Leving fluid T", "BF"};
    for (int column = 0; column < 12; ++column)
        SetCell(ResultGrid, 0, column, QString::fromUtf8(heads[column]));
    auto name = [](TUnitQuantity q) {
        // The output unit name of a quantity, as the units selection currently has it.
        return QString::fromStdString(OutUnitNames[static_cast<std::size_t>(UnitNameIndex(q))]);
    };
    // Row 1 holds each column's unit, empty where a column has none. The fin per column shows "m"
    // when the output selection of uqFinPer is 0, and "inch" otherwise.
    const QString units[12] = {QString(),
                               QString(),
                               OutUnitSel[static_cast<std::size_t>(UnitSelByte[uqFinPer])] == 0
                                   ? QStringLiteral("m")
                                   : QStringLiteral("inch"),
                               QString(),
                               QStringLiteral("rows"),
                               name(uqLength),
                               name(uqHeat),
                               name(uqPD),
                               name(uqPD),
                               name(uqTemperature),
                               name(uqTemperature),
                               QString()};
    for (int column = 0; column < 12; ++column)
        SetCell(ResultGrid, 1, column, units[column]);
    // Unit names change with the units chosen, so the widths are fitted again.
    FitResultColumns();
}

// The selection stays on its grid row, not on its case, so after a sort the selected row may show
// a different case. Of the four sort buttons, the checked one shows its ascending caption and the
// others show their plain name.
void TMainForm::SortDesignList(double TDesignCase::*key)
{
    SortCases(key);
    FillDesignResults();
    const std::pair<QToolButton*, const char*> captions[] = {
        {ByAreaBtn, "Total surface area"}, {ByVolumeBtn, "Coil volume"},
        {ByErrorBtn, "Convegency error"}, {ByBFBtn, "Bypass Factor"}};
    const char* const down[] = {"min Area -> max Area", "min Vol -> max Vol", "min Error -> max Error",
                                "min BF -> max BF"};
    for (std::size_t i = 0; i < std::size(captions); ++i)
        captions[i].first->setText(QString::fromUtf8(captions[i].first->isChecked() ? down[i] : captions[i].second));
}

// Each sort key is a double member of TDesignCase, passed to SortDesignList by member pointer.
void TMainForm::ByAreaBtnClick() { SortDesignList(&TDesignCase::Area); }
void TMainForm::ByVolumeBtnClick() { SortDesignList(&TDesignCase::Volume); }
void TMainForm::ByErrorBtnClick() { SortDesignList(&TDesignCase::Error); }
void TMainForm::ByBFBtnClick() { SortDesignList(&TDesignCase::BypassFactor); }

// Returns false, with nothing changed, when the current row holds no case. Otherwise it rebuilds
// the calculation records from the form, puts the case's geometry over them, rates the coil and
// refills the report. It returns true even when the rating faults, because the report then carries
// the fault.
bool TMainForm::RateDesignCase()
{
    const int slot = SelectedSlot(ResultGrid);
    if (slot < 0 || slot >= DesignCaseSlots)
        return false;
    const TDesignCase& c = DesignCases[slot];
    // The records are cleared before the form is read into them.
    ClearCalcRecords();
    CoilRec.FinType = c.FinType;
    // A design run keeps the fin type set above.
    const uint8_t state = FState;
    // FormToCalcRecords reads the form with FState set to 2. The earlier state is restored on both
    // the normal path and the exception path, and the exception then goes on to the caller.
    FState = 2;
    try {
        FormToCalcRecords();
    } catch (...) {
        FState = state;
        throw;
    }
    FState = state;
    // There are 0.0254 metres to the inch, so 394 fins per metre give about 10 per inch.
    CoilRec.FinsPerInch = 0.0254 * c.FinsPerMetre;
    CoilRec.FaceTubesPerCircuit = c.FaceTubesPerCircuit;
    CoilRec.Rows = c.Rows;
    CoilRec.TubeLength = c.TubeLength;
    CoilRec.InletHeaderDia = c.InletHeaderDia;
    CoilRec.OutletHeaderDia = c.OutletHeaderDia;
    // The rating's tolerance is taken from the accuracy of the design criteria.
    AirRec.Tolerance = DesignCriteria.Accuracy;
    // Cleared so that an error code from an earlier run is not reported for this case.
    ErrorCode = NoError;
    // The report carries what this rating says of the case, as a rating run
    // would say it, in place of what an earlier rating said.
    QRNotes.Clear();
    // This is the inlet temperature as the form gave it, read before RateCoil runs; it is what
    // RatingMessages receives.
    const double typedInletTemp = FluidRec.InletTemp;
    try {
        // Only ECalcFault is caught. Any other exception leaves the notes cleared and goes on to
        // the caller.
        const int result = RateCoil();
        for (const QString& text : RatingMessages(result, typedInletTemp))
            QRNotes.AddMessage(text);
    } catch (const ECalcFault& fault) {
        // The report shows what the rating left in the records, and why.
        QRNotes.AddMessage(RatingFaultMessage(fault));
    }
    // Without a preview form, the case is still rated but no report is filled.
    if (PreviewForm)
        PreviewForm->FillReport();
    return true;
}

void TMainForm::ResultListPreviwBtnClick()
{
    // The preview opens only for a case that was rated.
    if (RateDesignCase() && PreviewForm)
        PreviewForm->Preview(this);
}

void TMainForm::Button7Click()
{
    if (!RateDesignCase())
        return;
    // The printer starts from the report's page layout, so the dialog opens showing it.
    QPrinter printer;
    if (PreviewForm)
        SetReportPage(printer, PreviewForm->PageLayout());
    bool confirmed;
    // A test hook answers in place of the dialog. The object name lets tests find the real dialog.
    if (PrintDialogHandler) {
        confirmed = PrintDialogHandler(printer, this);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName(QStringLiteral("PrintDialog"));
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    // The layout chosen in the dialog is kept by the report for later previews and prints.
    if (confirmed && PreviewForm) {
        PreviewForm->SetPageLayout(printer.pageLayout());
        PreviewForm->Print(printer);
    }
}

void TMainForm::SaveAsRateBtnClick()
{
    // Same slot check as RateDesignCase. The case is not rated here.
    const int slot = SelectedSlot(ResultGrid);
    if (slot < 0 || slot >= DesignCaseSlots)
        return;
    // A cancelled file dialog leaves the project record untouched.
    const QString fileName = AskProjectFileName(this, true);
    if (fileName.isEmpty())
        return;
    const TDesignCase& c = DesignCases[slot];

    // The units dialog's choice is applied before the form or any factor below is read.
    if (UnitsDlg)
        UnitsDlg->ApplyUnits();
    // A box that is not a number stops here, before anything is written.
    FormToProjectRec();
    // Converts a box's text with StrToFloat. A text it rejects goes to RaiseNotANumber together
    // with its box, before anything has been written.
    auto number = [this](const QWidget* box, const QString& text) {
        try {
            return StrToFloat(text);
        } catch (const EConvertError&) {
            RaiseNotANumber(box, text);
        }
    };
    const double finThk = number(DesFinThk, DesFinThk->currentText());
    const double tubeInFace = number(DesTubeInFace, DesTubeInFace->text());
    const double userCircuting = number(DesUserCircuting, DesUserCircuting->text());

    // This is a reference, so the fields below change the window's own ProjectRec, not a copy, and
    // the changes stay after the save.
    TProjectRec& rec = ProjectRec;
    // Mode 0 marks the file as a rating project. The record is set back to 1 once the file has
    // been written.
    rec.ProjectMode = 0;
    // The case holds base values. Dividing by the input factor gives the number in the input
    // units.
    rec.LCoil = c.TubeLength / InFactors[ufLength];
    rec.FinPerInch = c.FinsPerMetre / InFactors[ufFinPer];
    // Stored as the circuiting list position, which is 8 when the case matches none of the
    // fractions.
    rec.Circuting = static_cast<uint8_t>(CircuitingIndex(c.FaceTubesPerCircuit));
    // The fin type code goes through FinTypeToIndex to a list position. A code outside that table
    // is written as 0.
    rec.FinType = c.FinType >= 0 && c.FinType < static_cast<int>(FinTypeToIndex.size())
                      ? FinTypeToIndex[static_cast<std::size_t>(c.FinType)]
                      : 0;
    // Stored as the row list position, so 3 rows is item 2.
    rec.RowNumber = static_cast<uint8_t>(c.Rows - 1);
    // Multiplied by 1000, then divided by the nozzle factor: with a factor of 1, a diameter of
    // 0.075 is written as 75.
    rec.InletDia = 1000 * c.InletHeaderDia / InFactors[ufNozzle];
    rec.OutletDia = 1000 * c.OutletHeaderDia / InFactors[ufNozzle];
    // When no material is chosen (index -1), item 0 is written.
    rec.FinMaterial = static_cast<uint8_t>(std::max(0, DesFinMaterial->currentIndex()));
    rec.FinThk = finThk;
    rec.TubeInFace = tubeInFace;
    rec.UserCircuting = userCircuting;

    // The file holds the record together with both unit selections.
    TProjectFile file;
    file.Rec = rec;
    file.InUnitSel = InUnitSel;
    file.OutUnitSel = OutUnitSel;
    const bool written = WriteProjectFile(fileName, file);
    // The project stays a design project whatever the outcome.
    rec.ProjectMode = 1;
    // The record's mode is already back to 1 when this message shows.
    if (!written)
        MessageDlg(QStringLiteral("[Error 602] An error occurred while writting file to specified device."),
                   TMsgDlgType::Error);
}

void TMainForm::ConnectDesignListHandlers()
{
    // Every button click runs its member handler inside RunHandler.
    auto click = [this](QAbstractButton* button, void (TMainForm::*handler)()) {
        connect(button, &QAbstractButton::clicked, this, [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
    };
    // Made checkable so that the exclusive button group keeps one sort checked, and SortDesignList
    // can read which one it is.
    for (QToolButton* sort : {ByAreaBtn, ByVolumeBtn, ByErrorBtn, ByBFBtn})
        sort->setCheckable(true);
    click(ByAreaBtn, &TMainForm::ByAreaBtnClick);
    click(ByVolumeBtn, &TMainForm::ByVolumeBtnClick);
    click(ByErrorBtn, &TMainForm::ByErrorBtnClick);
    click(ByBFBtn, &TMainForm::ByBFBtnClick);
    click(ResultListPreviwBtn, &TMainForm::ResultListPreviwBtnClick);
    click(Button7, &TMainForm::Button7Click);
    click(SaveAsRateBtn, &TMainForm::SaveAsRateBtnClick);
    // A double click on any cell previews the case in the selected row, through RunHandler like
    // the buttons.
    connect(ResultGrid, &QTableWidget::cellDoubleClicked, this,
            [this] { RunHandler([this] { ResultListPreviwBtnClick(); }); });
    // The filter is a child of the grid and is deleted with it. Its handler is already wrapped in
    // RunHandler by eventFilter.
    ResultGrid->installEventFilter(new TEnterKeyFilter(ResultGrid, [this] { ResultListPreviwBtnClick(); }));
}
