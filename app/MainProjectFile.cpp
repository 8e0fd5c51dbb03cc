// The project file of the main window: the project record read and written
// field by field at its offsets (little-endian, never by casting memory), the
// copies between the record and the window (FormToProjectRec,
// ProjectRecToForm), and the commands Open, Save and Save As.
//
// Opening is all or nothing: a file that is short, cannot be read, or holds a
// text length, a list index, a unit or a mode that the window has no place for
// is refused before anything of the window, ProjectRec or the unit selections
// changes. Saving builds the whole record before it writes, and writes a new
// file that replaces the previous one only when complete.
#include "MainUnit.h"
#include "MainDesign.h"

#include "ByteIO.h"
#include "InputUnits.h"
#include "NewPrjUnit.h"
#include "NumEdit.h"
#include "ProjectFile.h"
#include "SafeFile.h"
#include "UnitsUnit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"
#include "widgets/formbuilder.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// ---- Layout of the project file ----------------------------------------------------

constexpr std::size_t ofsInUnitSel = 1169;
constexpr std::size_t ofsOutUnitSel = 1187;
static_assert(ofsInUnitSel == static_cast<std::size_t>(ProjectRecSize), "the unit selections follow the record");
static_assert(ofsOutUnitSel + sizeof(TUnitSelection) == ProjectFileSize, "three blocks, 1205 bytes");

// The project texts: offset, field and the edit box it mirrors.
struct TTextField {
    std::size_t Offset;
    TShortString<100> TProjectRec::*Field;
    QLineEdit* TMainForm::*Edit;
};
const TTextField TextFields[] = {
    {0, &TProjectRec::PrjTitle, &TMainForm::PrjTitle},
    {101, &TProjectRec::PrjClient, &TMainForm::PrjClient},
    {202, &TProjectRec::PrjTag, &TMainForm::PrjTag},
    {303, &TProjectRec::PrjDate, &TMainForm::PrjDate},
};
constexpr std::size_t ofsPrjRemarks = 913;

// The numbers: offset, field and the box whose text they hold, a numeric edit
// box (Num) or an editable list (List), and the quantity of the number (a slot
// of the input factors, a temperature, a plain number, or Typed). In the order
// the window is filled from the record: the record's order but for the tube
// diameter before the wall and the design's user circuiting before the rating's.
//
// A number the rating takes through the value kept behind its box is saved as
// that value, in the input unit in force, and is kept behind its box again when
// the file is opened: the text shows it rounded, the rating takes it whole.
// Counts and the design targets are taken as their texts show them (the checks
// make the counts whole), and are saved and restored as texts.
constexpr int Typed = -3;
struct TNumberField {
    std::size_t Offset;
    double TProjectRec::*Field;
    TNumEdit* TMainForm::*Num;
    QComboBox* TMainForm::*List;
    int Slot;
};
constexpr int T = inputunits::TemperatureSlot;
constexpr int P = inputunits::PlainSlot;
constexpr TNumberField N(std::size_t offset, double TProjectRec::*field, TNumEdit* TMainForm::*num, int slot)
{
    return {offset, field, num, nullptr, slot};
}
constexpr TNumberField L(std::size_t offset, double TProjectRec::*field, QComboBox* TMainForm::*list, int slot)
{
    return {offset, field, nullptr, list, slot};
}
using R = TProjectRec;
using M = TMainForm;
const TNumberField NumberFields[] = {
    N(404, &R::TDryAir, &M::TDryAir, T),
    N(412, &R::TWetAir, &M::TWetAir, T),
    N(420, &R::AirFlowRate, &M::AirFlowRate, ufVolumeFlow),
    N(428, &R::Altitude, &M::Altitude, ufAltitude),
    N(436, &R::TWater, &M::TWater, T),
    N(444, &R::WaterFlowRate, &M::WaterFlowRate, ufMassFlow),
    N(452, &R::TSteam, &M::TSteam, T),
    N(460, &R::SteamFlowRate, &M::SteamFlowRate, ufMassFlow),
    N(468, &R::PSteam, &M::PSteam, ufPressure),
    N(476, &R::TRefrigerant, &M::TRefrigerant, T),
    N(484, &R::RefrigerantFlowRate, &M::RefrigerantFlowRate, ufMassFlow),
    N(492, &R::PRefrigerant, &M::PRefrigerant, ufPressure),
    N(500, &R::TubeInFace, &M::TubeInFace, Typed),
    N(508, &R::DesTubeInFace, &M::DesTubeInFace, Typed),
    N(516, &R::LCoil, &M::LCoil, ufLength),
    N(524, &R::TubePt, &M::TubePt, ufTubePitch),
    N(532, &R::TubePl, &M::TubePl, ufTubePitch),
    N(540, &R::HWavyHeight, &M::HWavyHeight, ufFinDim),
    N(548, &R::HWavyLength, &M::HWavyLength, ufFinDim),
    N(556, &R::SWavyLength, &M::SWavyLength, ufFinDim),
    N(564, &R::SWavyHeight, &M::SWavyHeight, ufFinDim),
    N(572, &R::LouverPitch, &M::LouverPitch, ufFinDim),
    N(580, &R::LouverHeight, &M::LouverHeight, ufFinDim),
    N(588, &R::LouverNo, &M::LouverNo, Typed),
    N(596, &R::CLouverPitch, &M::CLouverPitch, ufFinDim),
    N(604, &R::CLouverHeight, &M::CLouverHeight, ufFinDim),
    N(612, &R::CLouverAngle, &M::CLouverAngle, P),
    N(620, &R::SlitLength, &M::SlitLength, ufFinDim),
    N(628, &R::SlitWidth, &M::SlitWidth, ufFinDim),
    N(636, &R::SlitHeight, &M::SlitHeight, ufFinDim),
    N(644, &R::SlitNo, &M::SlitNo, Typed),
    N(652, &R::SSlitNo, &M::SSlitNo, Typed),
    N(660, &R::SSlitLength, &M::SSlitLength, ufFinDim),
    N(668, &R::SSlitWidth, &M::SSlitWidth, ufFinDim),
    N(676, &R::SSlitHeight, &M::SSlitHeight, ufFinDim),
    N(684, &R::InletDia, &M::InletDia, ufNozzle),
    N(692, &R::OutletDia, &M::OutletDia, ufNozzle),
    N(700, &R::CLouverNo, &M::CLouverNo, Typed),
    L(708, &R::FinThk, &M::FinThk, ufFinDim),
    N(716, &R::InletQuality, &M::InletQuality, P),
    L(732, &R::TubeDia, &M::TubeDia, ufTubeDia),
    L(724, &R::TubeThk, &M::TubeThk, ufTubeThk),
    L(740, &R::FinPerInch, &M::FinPerInch, ufFinPer),
    N(748, &R::MicrofinNo, &M::MicrofinNo, Typed),
    N(756, &R::MicrofinHeight, &M::MicrofinHeight, ufFinDim),
    N(764, &R::MicrofinTwistAngle, &M::MicrofinTwistAngle, P),
    N(772, &R::MicrofinAngle, &M::MicrofinAngle, P),
    N(796, &R::DesUserCircuting, &M::DesUserCircuting, Typed),
    N(788, &R::UserCircuting, &M::UserCircuting, Typed),
    L(804, &R::DesFinThk, &M::DesFinThk, ufFinDim),
    N(812, &R::DesTAir, &M::DesTAir, Typed),
    N(820, &R::DesTFluid, &M::DesTFluid, Typed),
    N(828, &R::DesCapacity, &M::DesCapacity, Typed),
    N(836, &R::AirAllowPD, &M::AirAllowPD, Typed),
    N(844, &R::FluidAllowPD, &M::FluidAllowPD, Typed),
};
constexpr std::size_t ofsReserved780 = 780;

// The single bytes: index bytes, the reserved byte, the mode and the criteria.
struct TByteField {
    std::size_t Offset;
    uint8_t TProjectRec::*Field;
};
const TByteField ByteFields[] = {
    {852, &R::AirSideProcess}, {853, &R::TubeSideProcess}, {854, &R::TubeExpansion}, {855, &R::FinMaterial},
    {856, &R::DesFinMaterial}, {857, &R::Refrigerant},     {858, &R::RowNumber},     {859, &R::Circuting},
    {860, &R::TubeArrangement}, {861, &R::TubeMaterial},   {862, &R::TubeInsideTech}, {863, &R::FinType},
    {864, &R::Reserved864},    {865, &R::ProjectMode},     {866, &R::CriteriaTAir},  {867, &R::CriteriaTFluid},
    {868, &R::CriteriaQ},
};

// The design check lists: offset, ticks and the list they mirror.
struct TCheckField {
    std::size_t Offset;
    TCheckArray TProjectRec::*Field;
    TCheckListBox* TMainForm::*List;
};
const TCheckField CheckFields[] = {
    {869, &R::RowNoChecks, &M::RowNoList},
    {880, &R::CircutingChecks, &M::CircutingList},
    {891, &R::FinTypeChecks, &M::FinTypeList},
    {902, &R::FinPerChecks, &M::FinPerList},
};

// Positions in the window's lists.
constexpr int UserDefinedCircuiting = 8;
constexpr int MicrofinInside = 1;

// The number of items of each list an index byte points into.
struct TIndexList {
    uint8_t TProjectRec::*Field;
    int Count;
};
const TIndexList IndexLists[] = {
    {&R::AirSideProcess, 2},  {&R::TubeExpansion, 2}, {&R::FinMaterial, 5},     {&R::DesFinMaterial, 5},
    {&R::Refrigerant, 4},     {&R::RowNumber, 8},     {&R::Circuting, 9},       {&R::TubeArrangement, 2},
    {&R::TubeMaterial, 7},    {&R::FinType, 5},       {&R::ProjectMode, 2},
};

// The item counts of the units dialog's lists, by byte of a unit selection
// (byte 1 is reserved and may hold anything).
constexpr std::array<int, 18> UnitListSizes = {4, 256, 9, 9, 6, 15, 7, 3, 5, 5, 2, 2, 2, 2, 2, 2, 5, 3};

// The tube side's list of the air-side process: cooling "Chilled Water", "DX
// Evaporator"; heating "Hot Water", "Steam", "Condenser".
int TubeSideCount(uint8_t airSide)
{
    return airSide == 0 ? 2 : 3;
}

// A refrigerant on the tube side: the evaporator (cooling) or the condenser (heating).
bool RefrigerantSide(const TProjectRec& rec)
{
    return (rec.AirSideProcess == 0 && rec.TubeSideProcess == 1) || (rec.AirSideProcess == 1 && rec.TubeSideProcess == 2);
}

// Everything the window can take from the record, checked before anything is taken.
bool Acceptable(const TProjectFile& file)
{
    const TProjectRec& rec = file.Rec;
    for (const TTextField& text : TextFields)
        if ((rec.*text.Field)[0] > 100)
            return false;
    // Any length byte fits the remarks' 255 characters.
    for (const TNumberField& number : NumberFields)
        if (!std::isfinite(rec.*number.Field))
            return false;
    for (const TIndexList& list : IndexLists)
        if (rec.*list.Field >= list.Count)
            return false;
    if (rec.TubeSideProcess >= TubeSideCount(rec.AirSideProcess))
        return false;
    // Microfin tubes are offered for refrigerants only.
    if (rec.TubeInsideTech >= (RefrigerantSide(rec) ? 2 : 1))
        return false;
    for (std::size_t byte = 0; byte < UnitListSizes.size(); ++byte)
        if (file.InUnitSel[byte] >= UnitListSizes[byte] || file.OutUnitSel[byte] >= UnitListSizes[byte])
            return false;
    return true;
}

// ---- Texts ----------------------------------------------------------------------------

// The text of a short string field (single-byte Latin-1 characters); S is
// the field's size, one more than its capacity.
template <std::size_t S>
QString ShortText(const std::array<uint8_t, S>& field)
{
    const int length = std::min<int>(field[0], static_cast<int>(S - 1));
    return QString::fromLatin1(reinterpret_cast<const char*>(field.data() + 1), length);
}

// A text into a short string field: its first S - 1 characters and the length; the
// bytes after them keep what the field held.
template <std::size_t S>
void SetShortText(std::array<uint8_t, S>& field, const QString& text)
{
    const QByteArray bytes = text.left(static_cast<qsizetype>(S - 1)).toLatin1();
    field[0] = static_cast<uint8_t>(bytes.size());
    std::memcpy(field.data() + 1, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The remarks keep their lines as one text with CR LF line ends.
QString RemarksToFile(const QString& lines)
{
    QString text = lines;
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString RemarksFromFile(const QString& text)
{
    QString lines = text;
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString Shown(double x)
{
    return QString::fromStdString(FormatValue(x));
}

// A list position as an index byte; a list without a choice counts as its first item.
uint8_t IndexByte(int index)
{
    return static_cast<uint8_t>(std::clamp(index, 0, 255));
}

// ---- Messages and captions --------------------------------------------------------------

const QString ReadError = QStringLiteral("[Error 601] An error occurred while reading file from specified device.");
const QString WriteError = QStringLiteral("[Error 602] An error occurred while writting file to specified device.");
// The name of a project never saved or opened; Save compares with it.
const QString NoFileName = QStringLiteral("Untitiled");
const QString ProjectFilter = QStringLiteral("Coil DataBase(*.CDB)");
const QString ProjectSuffix = QStringLiteral("CDB");

QString Caption(const QString& fileName)
{
    return QStringLiteral("Zorvane/ ") + QFileInfo(fileName).fileName();
}

TFileDialogHandler FileDialogHandler;

QString AskFileName(QWidget* parent, bool save)
{
    TFileDialogRequest request;
    request.Save = save;
    request.Title = save ? QStringLiteral("Save Project") : QStringLiteral("Open Project");
    request.Filter = ProjectFilter;
    request.DefaultSuffix = ProjectSuffix;
    if (FileDialogHandler)
        return FileDialogHandler(request);
    QFileDialog dialog(parent, request.Title);
    dialog.setObjectName(save ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
    dialog.setNameFilter(request.Filter);
    dialog.setDefaultSuffix(request.DefaultSuffix);
    // The save dialog asks before overwriting an existing file.
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The whole part of a number as a spinner position, held within the spinner's
// range (a number beyond any integer included).
int SpinnerPosition(const TUpDown* spinner, double value)
{
    const double whole = std::trunc(value);
    if (!(whole > spinner->Min()))
        return spinner->Min();
    if (!(whole < spinner->Max()))
        return spinner->Max();
    return static_cast<int>(whole);
}

} // namespace

QString AskProjectFileName(QWidget* parent, bool save)
{
    return AskFileName(parent, save);
}

// ---- The file ------------------------------------------------------------------------------

std::vector<uint8_t> EncodeProjectFile(const TProjectFile& file)
{
    const TProjectRec& rec = file.Rec;
    TByteWriter writer(ProjectFileSize);
    for (const TTextField& text : TextFields) {
        writer.Seek(text.Offset);
        writer.Raw((rec.*text.Field).data(), (rec.*text.Field).size());
    }
    for (const TNumberField& number : NumberFields) {
        writer.Seek(number.Offset);
        writer.F64(rec.*number.Field);
    }
    writer.Seek(ofsReserved780);
    writer.Raw(rec.Reserved780.data(), rec.Reserved780.size());
    for (const TByteField& byte : ByteFields) {
        writer.Seek(byte.Offset);
        writer.U8(rec.*byte.Field);
    }
    for (const TCheckField& checks : CheckFields) {
        writer.Seek(checks.Offset);
        writer.Raw((rec.*checks.Field).data(), (rec.*checks.Field).size());
    }
    writer.Seek(ofsPrjRemarks);
    writer.Raw(rec.PrjRemarks.data(), rec.PrjRemarks.size());
    writer.Seek(ofsInUnitSel);
    writer.Raw(file.InUnitSel.data(), file.InUnitSel.size());
    writer.Seek(ofsOutUnitSel);
    writer.Raw(file.OutUnitSel.data(), file.OutUnitSel.size());
    return writer.Bytes();
}

bool DecodeProjectFile(const uint8_t* data, std::size_t size, TProjectFile& file)
{
    if (!data || size < ProjectFileSize)
        return false;
    // The three blocks; whatever follows them is not read.
    TByteReader reader(data, ProjectFileSize);
    TProjectFile read;
    TProjectRec& rec = read.Rec;
    for (const TTextField& text : TextFields) {
        reader.Seek(text.Offset);
        reader.Raw((rec.*text.Field).data(), (rec.*text.Field).size());
    }
    for (const TNumberField& number : NumberFields) {
        reader.Seek(number.Offset);
        reader.F64(rec.*number.Field);
    }
    reader.Seek(ofsReserved780);
    reader.Raw(rec.Reserved780.data(), rec.Reserved780.size());
    for (const TByteField& byte : ByteFields) {
        reader.Seek(byte.Offset);
        reader.U8(rec.*byte.Field);
    }
    for (const TCheckField& checks : CheckFields) {
        reader.Seek(checks.Offset);
        reader.Raw((rec.*checks.Field).data(), (rec.*checks.Field).size());
    }
    reader.Seek(ofsPrjRemarks);
    reader.Raw(rec.PrjRemarks.data(), rec.PrjRemarks.size());
    reader.Seek(ofsInUnitSel);
    reader.Raw(read.InUnitSel.data(), read.InUnitSel.size());
    reader.Seek(ofsOutUnitSel);
    reader.Raw(read.OutUnitSel.data(), read.OutUnitSel.size());
    if (!reader.Ok() || !Acceptable(read))
        return false;
    file = read;
    return true;
}

bool ReadProjectFile(const QString& fileName, TProjectFile& file)
{
    // Opened for reading only: a project file marked read-only opens too.
    QFile input(fileName);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = input.read(static_cast<qint64>(ProjectFileSize));
    input.close();
    return DecodeProjectFile(reinterpret_cast<const uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size()), file);
}

bool WriteProjectFile(const QString& fileName, const TProjectFile& file)
{
    return WriteFileWhole(fileName, EncodeProjectFile(file));
}

void SetFileDialogHandler(TFileDialogHandler handler)
{
    FileDialogHandler = std::move(handler);
}

// ---- Record and window ------------------------------------------------------------------

void TMainForm::FormToProjectRec()
{
    // Built on a copy, on top of the record's current contents, so that a box
    // that is not a number leaves the record as it was.
    TProjectRec rec = ProjectRec;

    // 1. Texts, cut to their capacity.
    for (const TTextField& text : TextFields)
        SetShortText(rec.*text.Field, (this->*text.Edit)->text());
    SetShortText(rec.PrjRemarks, RemarksToFile(PrjRemarks->toPlainText()));

    // 2. Numbers: the value the rating takes from each box, in the input unit
    // in force: the value kept behind a text the program wrote (or read from a
    // file), else the text; an empty text is not a number here.
    for (const TNumberField& number : NumberFields) {
        QWidget* control = nullptr;
        QString text;
        if (number.Num) {
            control = this->*number.Num;
            text = (this->*number.Num)->text();
        } else {
            control = this->*number.List;
            text = (this->*number.List)->currentText();
        }
        double kept = 0;
        if (number.Slot != Typed && inputunits::KeptShown(control, number.Slot, kept)) {
            rec.*number.Field = kept;
            continue;
        }
        try {
            rec.*number.Field = StrToFloat(text);
        } catch (const EConvertError&) {
            RaiseNotANumber(control, text);
        }
    }

    // 3. Choices and the design criterion.
    rec.AirSideProcess = IndexByte(AirSideProcess->ItemIndex());
    rec.TubeSideProcess = IndexByte(TubeSideProcess->ItemIndex());
    const std::pair<uint8_t TProjectRec::*, QComboBox*> choices[] = {
        {&R::TubeExpansion, TubeExpansion},     {&R::FinMaterial, FinMaterial}, {&R::DesFinMaterial, DesFinMaterial},
        {&R::Refrigerant, Refrigerant},         {&R::RowNumber, RowNumber},     {&R::Circuting, Circuting},
        {&R::TubeArrangement, TubeArrangement}, {&R::TubeMaterial, TubeMaterial}, {&R::TubeInsideTech, TubeInsideTech},
        {&R::FinType, FinType},
    };
    for (const auto& [field, combo] : choices)
        rec.*field = IndexByte(combo->currentIndex());
    rec.CriteriaTAir = CriteriaTAir->isChecked() ? 1 : 0;
    rec.CriteriaTFluid = CriteriaTFluid->isChecked() ? 1 : 0;
    rec.CriteriaQ = CriteriaQ->isChecked() ? 1 : 0;

    // 4. The ticks of the design lists, as far as each list has items.
    for (const TCheckField& checks : CheckFields) {
        const TCheckListBox* list = this->*checks.List;
        TCheckArray& ticks = rec.*checks.Field;
        const int count = std::min(list->count(), static_cast<int>(ticks.size()));
        for (int i = 0; i < count; ++i)
            ticks[static_cast<std::size_t>(i)] = list->Checked(i) ? 1 : 0;
    }

    ProjectRec = rec;
}

void TMainForm::ProjectRecToForm()
{
    const TProjectRec rec = ProjectRec;

    // 1. The layout of the project's mode.
    if (NewPrjDlg)
        NewPrjDlg->SetProjectMode(rec.ProjectMode);
    else
        TNewPrjDlg(this).SetProjectMode(rec.ProjectMode);

    // 2. The project texts.
    for (const TTextField& text : TextFields)
        (this->*text.Edit)->setText(ShortText(rec.*text.Field));

    // 3. The numbers; their change handlers run as the texts change. The
    // spinners take the whole part of their counts; the boxes keep the numbers
    // of the file (a spinner writes its position into its box).
    const std::tuple<double TProjectRec::*, TUpDown*, double TProjectRec::*> spinners[] = {
        {&R::DesTubeInFace, TubeInFaceUpDown, &R::TubeInFace},
        {&R::DesTubeInFace, DesTubeInFaceUpDown, &R::DesTubeInFace},
        {&R::LouverNo, LouverNoUpDown, &R::LouverNo},
        {&R::SSlitNo, SlitNoUpDown, &R::SlitNo},
        {&R::SSlitNo, SSlitNoUpDown, &R::SSlitNo},
        {&R::CLouverNo, CLouverNoUpDown, &R::CLouverNo},
        {&R::MicrofinNo, MicrofinNoUpDown, &R::MicrofinNo},
    };
    for (const TNumberField& number : NumberFields) {
        SetNumberText(number.Num ? static_cast<QWidget*>(this->*number.Num) : this->*number.List,
                      Shown(rec.*number.Field));
        for (const auto& [after, spinner, source] : spinners) {
            if (after != number.Field)
                continue;
            QLineEdit* box = spinner->Associate();
            spinner->SetPosition(SpinnerPosition(spinner, rec.*source));
            if (box)
                SetNumberText(box, Shown(rec.*source));
        }
    }

    // 4. The process; the handlers set the fluid and keep the fluid inlet
    // temperatures on the right side of the air dry bulb. An input they cannot
    // read is reported and the loading goes on.
    AirSideProcess->SetItemIndex(rec.AirSideProcess);
    TubeSideProcess->SetItemIndex(rec.TubeSideProcess);
    SetComboIndex(TubeExpansion, rec.TubeExpansion);
    RunHandler([this] { AirSideProcessClick(); });
    RunHandler([this] { TubeSideProcessClick(); });

    // 5. Materials, refrigerant, rows, circuiting and arrangement. The user's
    // circuit count is shown with "User Defined", as when it is chosen.
    SetComboIndex(FinMaterial, rec.FinMaterial);
    SetComboIndex(DesFinMaterial, rec.DesFinMaterial);
    SetComboIndex(Refrigerant, rec.Refrigerant);
    SetComboIndex(RowNumber, rec.RowNumber);
    SetComboIndex(Circuting, rec.Circuting);
    SetComboIndex(TubeArrangement, rec.TubeArrangement);
    SetFieldVisible(UserCircuting, rec.Circuting == UserDefinedCircuiting);
    RunHandler([this] { TubeArrangementChange(); });

    // 6. Tube material and inside surface, with its picture and microfin box.
    SetComboIndex(TubeMaterial, rec.TubeMaterial);
    SetComboIndex(TubeInsideTech, rec.TubeInsideTech);
    MicroFinDimBox->setVisible(rec.TubeInsideTech == MicrofinInside);
    InsideImage->LoadBitmap(rec.TubeInsideTech != 0 ? QStringLiteral("MICROFIN") : QStringLiteral("SMOOTH"));

    // 7. Fin type.
    SetComboIndex(FinType, rec.FinType);
    RunHandler([this] { FinTypeChange(); });

    // 8. The design criterion: each button as the file has it (the one set runs
    // its click handler), and the target boxes shown by the same flags.
    const std::pair<QRadioButton*, bool> criteria[] = {{CriteriaTAir, rec.CriteriaTAir != 0},
                                                       {CriteriaTFluid, rec.CriteriaTFluid != 0},
                                                       {CriteriaQ, rec.CriteriaQ != 0}};
    for (const auto& [button, on] : criteria)
        button->setAutoExclusive(false);
    for (const auto& [button, on] : criteria)
        button->setChecked(on);
    for (const auto& [button, on] : criteria)
        button->setAutoExclusive(true);
    SetFieldVisible(DesTAir, rec.CriteriaTAir != 0);
    SetFieldVisible(DesTFluid, rec.CriteriaTFluid != 0);
    SetFieldVisible(DesCapacity, rec.CriteriaQ != 0);

    // 9. A design project: the check lists and the tabs of the ticked fin types.
    if (rec.ProjectMode == 1) {
        for (const TCheckField& checks : CheckFields) {
            TCheckListBox* list = this->*checks.List;
            const TCheckArray& ticks = rec.*checks.Field;
            const int count = std::min(list->count(), static_cast<int>(ticks.size()));
            for (int i = 0; i < count; ++i)
                list->SetChecked(i, ticks[static_cast<std::size_t>(i)] != 0);
        }
        for (int page = 0; page < FinTypeList->count() && page < FinPageControl->PageCount(); ++page)
            FinPageControl->SetTabVisible(page, FinTypeList->Checked(page));
        SetFieldVisible(DesUserCircuting, CircutingList->count() > UserDefinedCircuiting
                                              && CircutingList->Checked(UserDefinedCircuiting));
    }

    // 10. Remarks.
    PrjRemarks->setPlainText(RemarksFromFile(ShortText(rec.PrjRemarks)));
}

void TMainForm::KeepFileNumbers()
{
    // A box still showing its number of the file (no process rule rewrote it)
    // keeps that number whole behind the rounded text; nothing kept from the
    // previous project stays behind any box.
    for (const TNumberField& number : NumberFields) {
        QWidget* box = number.Num ? static_cast<QWidget*>(this->*number.Num) : this->*number.List;
        const double value = ProjectRec.*number.Field;
        if (number.Slot != Typed && inputunits::BoxText(box) == Shown(value))
            inputunits::KeepBase(box, inputunits::ExactBaseFromShown(value, number.Slot), number.Slot, value);
        else
            inputunits::DropKept(box);
    }
}

void TMainForm::PrjTitleChange()
{
    FModified = 1;
}

void TMainForm::ConnectProjectFileHandlers()
{
    for (QLineEdit* edit : {PrjTitle, PrjClient, PrjTag, PrjDate})
        OnEditChange(edit, this, [this] { PrjTitleChange(); });
    connect(PrjRemarks, &QPlainTextEdit::textChanged, this, [this] { RunHandler([this] { PrjTitleChange(); }); });
    connect(FinPageControl, &TPageControl::Change, this, [this] { RunHandler([this] { PrjTitleChange(); }); });
    for (TNumEdit* edit :
         {WaterFlowRate, SteamFlowRate, PSteam, RefrigerantFlowRate, PRefrigerant, PvRefrigerant, InletQuality,
          HWavyHeight, HWavyLength, LouverHeight, LouverPitch, LouverNo, SlitHeight, SlitWidth, SlitLength, SlitNo,
          SSlitHeight, SSlitWidth, SSlitLength, SSlitNo, SWavyHeight, SWavyLength, CLouverHeight, CLouverPitch,
          CLouverAngle, CLouverNo})
        OnEditChange(edit, this, [this] { PrjTitleChange(); });
}

// ---- Commands ----------------------------------------------------------------------------

namespace {

// The record from the window for a save; a box that is not a number is
// reported and nothing is saved.
bool BuildProjectRec(TMainForm& form)
{
    try {
        form.FormToProjectRec();
        return true;
    } catch (const EConvertError& e) {
        MessageDlg(QStringLiteral("The project was not saved. ") + QString::fromStdString(e.what()),
                   TMsgDlgType::Error);
        return false;
    }
}

// The project write: the record and the unit selections in force.
bool WriteProject(const QString& fileName)
{
    TProjectFile file;
    file.Rec = ProjectRec;
    file.InUnitSel = InUnitSel;
    file.OutUnitSel = OutUnitSel;
    return WriteProjectFile(fileName, file);
}

} // namespace

void TMainForm::OpenCmdClick()
{
    // 1. Unsaved changes first.
    if (FModified == 1) {
        const auto answer = MessageDlg(QStringLiteral("Save changes ?"), TMsgDlgType::Confirmation,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            SaveCmdClick();
        else if (answer != QMessageBox::No)
            return;
    }
    // 2-4. The file.
    FState = 4;
    const QString previous = FFileName;
    const QString chosen = AskFileName(this, false);
    if (chosen.isEmpty()) {
        FState = 6;
        return;
    }
    FFileName = chosen;

    // 5. Read whole or not at all: a refused file changes nothing of the project.
    TProjectFile file;
    if (!ReadProjectFile(FFileName, file)) {
        MessageDlg(ReadError, TMsgDlgType::Error);
        FFileName = previous;
        setWindowTitle(Caption(previous));
        FModified = 1;
        FState = 6;
        return;
    }
    ProjectRec = file.Rec;
    InUnitSel = file.InUnitSel;
    OutUnitSel = file.OutUnitSel;

    // 6. No results of the previous project.
    ClearCalcRecords();
    // 7. The file's units in the units dialog.
    if (UnitsDlg)
        UnitsDlg->ShowUnits();
    // 8. The fin densities offered follow the file's input unit.
    const bool perMetre = UnitsDlg ? UnitsDlg->InFinPer->currentIndex() == 0 : InUnitSel[UnitSelByte[uqFinPer]] == 0;
    const QStringList densities = QString::fromLatin1(perMetre ? "236,315,394,472,551,630,709,787,866,945"
                                                               : "6,8,10,12,14,16,18,20,22,24")
                                      .split(QLatin1Char(','));
    SetComboItems(FinPerInch, densities);
    FinPerList->SetItems(densities);
    // 9. The window.
    ProjectRecToForm();
    // 10. The units applied; the boxes already show the file's numbers in the
    // file's units, so nothing is converted.
    if (UnitsDlg)
        UnitsDlg->OKBtnClick();
    KeepFileNumbers();
    UpdateUnitLabels();
    // 11. No results; the first page.
    FResultsValid = 0;
    PageControl->SetActivePageIndex(pgGeneral);
    Page1Btn->setEnabled(false);
    Page2Btn->setEnabled(false);
    ListBtn->setEnabled(false);
    PressSideButton(GeneralBtn);
    EnablePageButtons();
    // 12. No warnings until an input changes.
    ResetWarnings();
    // 13-14.
    setWindowTitle(Caption(FFileName)
                   + (ProjectRec.ProjectMode == 0 ? QStringLiteral(" /Rating") : QStringLiteral(" /Design")));
    FState = 6;
    // An evaporator's inlet temperature as its loaded refrigerant and pressure give it.
    ShowEvaporatingTemperature();
}

void TMainForm::SaveAsCmdClick()
{
    // 1-3. The file.
    FState = 5;
    const QString previous = FFileName;
    const QString chosen = AskFileName(this, true);
    if (chosen.isEmpty()) {
        FState = 6;
        return;
    }
    FFileName = chosen;
    // 4. The record; nothing is written when a box is not a number.
    if (!BuildProjectRec(*this)) {
        FFileName = previous;
        FState = 6;
        return;
    }
    FModified = 0;
    // 5-7.
    if (WriteProject(FFileName)) {
        setWindowTitle(Caption(FFileName));
    } else {
        MessageDlg(WriteError, TMsgDlgType::Error);
        FFileName = previous;
        setWindowTitle(Caption(previous));
        FModified = 1;
    }
    FState = 6;
}

void TMainForm::SaveCmdClick()
{
    // 1. A project never saved asks for its name.
    if (FFileName == NoFileName) {
        SaveAsCmdClick();
        return;
    }
    // 2-5.
    FState = 5;
    if (!BuildProjectRec(*this)) {
        FState = 6;
        return;
    }
    if (WriteProject(FFileName)) {
        FModified = 0;
    } else {
        MessageDlg(WriteError, TMsgDlgType::Error);
        FModified = 1;
    }
    FState = 6;
}
