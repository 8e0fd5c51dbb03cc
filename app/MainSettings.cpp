// The settings file of the main window: read when the window is first shown
// (view options, default units, design sliders), written back when it is
// destroyed unless the file is read-only; the close question; the settings
// dialog command.
#include "MainUnit.h"

#include "ByteIO.h"
#include "SafeFile.h"
#include "SettingUnit.h"
#include "UnitsUnit.h"
#include "records.h"
#include "widgets/conventions.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Offsets of the fields of the settings record.
enum : std::size_t {
    ofsOutUnitSel = 0,
    ofsInUnitSel = 18,
    ofsCompany = 36,
    ofsAddress = 292,
    ofsCompanyLogo = 548,
    ofsShowTools = 804,
    ofsShowSummaryWindow = 805,
    ofsShowSpeedBar = 806,
    ofsShowStatusBar = 807,
    ofsAccurBarPos = 808,
    ofsTToleranceBarPos = 812,
    ofsQToleranceBarPos = 816,
};
constexpr std::size_t CompanyTextSize = 255; // characters of each company string

void ReadFlag(TByteReader& reader, std::size_t offset, bool& flag)
{
    uint8_t byte;
    if (reader.Seek(offset) && reader.U8(byte))
        flag = byte != 0;
}

const QString ReadOnlyWarning =
    QStringLiteral("The file 'Zorvane.cfg' is readonly and some of your setting data will not saved.");
const QString WriteFailedWarning =
    QStringLiteral("An error occured during access to 'Zorvane.cfg' file and some of your setting data will not saved.");

QString SettingsFileName()
{
    return QString::fromUtf8(SettingsFile.Name);
}

// The company strings hold single-byte (Latin-1) characters.
QString FromSettingsText(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToSettingsText(const QString& text)
{
    return text.left(static_cast<qsizetype>(CompanyTextSize)).toLatin1().toStdString();
}

} // namespace

// ---- The record and its file --------------------------------------------------------

std::vector<uint8_t> EncodeSettingsRec(const TSettingsRec& rec)
{
    TByteWriter writer(SettingsRecSize);
    writer.Seek(ofsOutUnitSel);
    writer.Raw(rec.OutUnitSel.data(), rec.OutUnitSel.size());
    writer.Seek(ofsInUnitSel);
    writer.Raw(rec.InUnitSel.data(), rec.InUnitSel.size());
    writer.Seek(ofsCompany);
    writer.ShortString(rec.Company, CompanyTextSize);
    writer.Seek(ofsAddress);
    writer.ShortString(rec.Address, CompanyTextSize);
    writer.Seek(ofsCompanyLogo);
    writer.ShortString(rec.CompanyLogo, CompanyTextSize);
    writer.Seek(ofsShowTools);
    writer.U8(rec.ShowTools ? 1 : 0);
    writer.Seek(ofsShowSummaryWindow);
    writer.U8(rec.ShowSummaryWindow ? 1 : 0);
    writer.Seek(ofsShowSpeedBar);
    writer.U8(rec.ShowSpeedBar ? 1 : 0);
    writer.Seek(ofsShowStatusBar);
    writer.U8(rec.ShowStatusBar ? 1 : 0);
    writer.Seek(ofsAccurBarPos);
    writer.I32(rec.AccurBarPos);
    writer.Seek(ofsTToleranceBarPos);
    writer.I32(rec.TToleranceBarPos);
    writer.Seek(ofsQToleranceBarPos);
    writer.I32(rec.QToleranceBarPos);
    return writer.Bytes();
}

bool DecodeSettingsRec(const uint8_t* data, std::size_t size, TSettingsRec& rec)
{
    if (!data || size < static_cast<std::size_t>(SettingsRecSize))
        return false;
    // One record at position 0; whatever follows it is not read.
    TByteReader reader(data, SettingsRecSize);
    TSettingsRec read = rec;
    reader.Seek(ofsOutUnitSel);
    reader.Raw(read.OutUnitSel.data(), read.OutUnitSel.size());
    reader.Seek(ofsInUnitSel);
    reader.Raw(read.InUnitSel.data(), read.InUnitSel.size());
    reader.Seek(ofsCompany);
    reader.ShortString(read.Company, CompanyTextSize);
    reader.Seek(ofsAddress);
    reader.ShortString(read.Address, CompanyTextSize);
    reader.Seek(ofsCompanyLogo);
    reader.ShortString(read.CompanyLogo, CompanyTextSize);
    ReadFlag(reader, ofsShowTools, read.ShowTools);
    ReadFlag(reader, ofsShowSummaryWindow, read.ShowSummaryWindow);
    ReadFlag(reader, ofsShowSpeedBar, read.ShowSpeedBar);
    ReadFlag(reader, ofsShowStatusBar, read.ShowStatusBar);
    reader.Seek(ofsAccurBarPos);
    reader.I32(read.AccurBarPos);
    reader.Seek(ofsTToleranceBarPos);
    reader.I32(read.TToleranceBarPos);
    reader.Seek(ofsQToleranceBarPos);
    reader.I32(read.QToleranceBarPos);
    rec = read;
    return true;
}

bool WriteSettingsFile(const QString& fileName, const TSettingsRec& rec)
{
    // Written beside the file and renamed over it only when complete.
    return WriteFileWhole(fileName, EncodeSettingsRec(rec));
}

// ---- The main window -----------------------------------------------------------------

void TMainForm::FormShow()
{
    // 1-3. The settings file in the working directory. It is read-only when it
    // has lost its write permission (the read-only attribute); a file that
    // cannot be opened counts as read-only. A missing file is created with the
    // record whole, as it would be written at exit; one that cannot be created
    // is not read-only: the write at exit is tried again and, failing, reported
    // as a failed write.
    const QString name = SettingsFileName();
    const QFileInfo info(name);
    SettingsRec = TSettingsRec();
    SettingsFile.Open = true;
    SettingsFile.Writable = true;
    bool recordRead = false;
    if (info.exists() || info.isSymLink()) {
        if (!(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable())
            SettingsFile.Writable = false;
        QFile file(name);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            SettingsFile.Writable = false;
        } else {
            const QByteArray data = file.read(SettingsRecSize);
            recordRead = DecodeSettingsRec(reinterpret_cast<const uint8_t*>(data.constData()),
                                           static_cast<std::size_t>(data.size()), SettingsRec);
        }
    } else {
        SettingsRec.ShowTools = ToolsCmd->isChecked();
        SettingsRec.ShowSummaryWindow = SummarywindowCmd->isChecked();
        SettingsRec.ShowSpeedBar = SpeedBarCmd->isChecked();
        SettingsRec.ShowStatusBar = StatusBarCmd->isChecked();
        SettingsRec.AccurBarPos = TAccurBar->value();
        SettingsRec.TToleranceBarPos = TToleranceBar->value();
        SettingsRec.QToleranceBarPos = QToleranceBar->value();
        WriteSettingsFile(name, SettingsRec);
    }

    if (recordRead) {
        const std::pair<QAction*, bool> views[] = {{ToolsCmd, SettingsRec.ShowTools},
                                                   {SummarywindowCmd, SettingsRec.ShowSummaryWindow},
                                                   {SpeedBarCmd, SettingsRec.ShowSpeedBar},
                                                   {StatusBarCmd, SettingsRec.ShowStatusBar}};
        for (const auto& [command, shown] : views)
            command->setChecked(shown);
        ToolsPanel->setVisible(ToolsCmd->isChecked());
        SummaryPanel->setVisible(SummarywindowCmd->isChecked());
        ToolBar1->setVisible(SpeedBarCmd->isChecked());
        StatusBar->setVisible(StatusBarCmd->isChecked());
        InUnitSel = SettingsRec.InUnitSel;
        OutUnitSel = SettingsRec.OutUnitSel;
        // Each slider holds a position outside its range at its nearest end.
        TAccurBar->setValue(SettingsRec.AccurBarPos);
        TToleranceBar->setValue(SettingsRec.TToleranceBarPos);
        QToleranceBar->setValue(SettingsRec.QToleranceBarPos);
    }

    // 4. The units in force, from the selections.
    if (auto* variables = findChild<QComboBox*>(QStringLiteral("VariableList")))
        SetComboIndex(variables, 0);
    if (UnitsDlg) {
        UnitsDlg->ShowUnits();
        UnitsDlg->OKBtnClick();
        if (recordRead) {
            // A unit the lists do not have was taken as the base unit; the
            // record keeps what was applied, so the file is repaired at exit.
            SettingsRec.InUnitSel = InUnitSel;
            SettingsRec.OutUnitSel = OutUnitSel;
        }
    }
    UpdateUnitLabels();
    OldInFactors = InFactors;
}

void TMainForm::FormDestroy()
{
    // A search still running is cancelled and ends first (its hand-offs need this window).
    EndDesignSearch();
    // 1. The record written back whole, unless the file is read-only (or was
    // never taken into use: the window was not shown).
    if (SettingsFile.Open && SettingsFile.Writable) {
        SettingsRec.ShowTools = ToolsCmd->isChecked();
        SettingsRec.ShowSummaryWindow = SummarywindowCmd->isChecked();
        SettingsRec.ShowSpeedBar = SpeedBarCmd->isChecked();
        SettingsRec.ShowStatusBar = StatusBarCmd->isChecked();
        SettingsRec.AccurBarPos = TAccurBar->value();
        SettingsRec.TToleranceBarPos = TToleranceBar->value();
        SettingsRec.QToleranceBarPos = QToleranceBar->value();
        if (!WriteSettingsFile(SettingsFileName(), SettingsRec))
            MessageDlg(WriteFailedWarning, TMsgDlgType::Warning, QMessageBox::Ok);
    }
    // 2. The file is out of use.
    SettingsFile.Open = false;
    // 3. The design-case buffer.
    delete[] DesignCases;
    DesignCases = nullptr;
}

bool TMainForm::FormCloseQuery()
{
    bool canClose = true;
    if (FModified != 0) {
        const auto answer = MessageDlg(QStringLiteral("Save changes ?"), TMsgDlgType::Confirmation,
                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (answer == QMessageBox::Yes)
            SaveCmdClick();
        else if (answer != QMessageBox::No)
            canClose = false;
    }
    if (canClose && SettingsFile.Open && !SettingsFile.Writable)
        MessageDlg(ReadOnlyWarning, TMsgDlgType::Warning, QMessageBox::Ok);
    return canClose;
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    if (DesignCloseEvent(event))
        return;
    bool canClose = false;
    RunHandler([this, &canClose] { canClose = FormCloseQuery(); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TMainForm::SettingCmdClick()
{
    TSettingDlg dialog(this);
    dialog.Company->setText(FromSettingsText(SettingsRec.Company));
    dialog.Address->setText(FromSettingsText(SettingsRec.Address));
    dialog.CompanyLogo->setText(FromSettingsText(SettingsRec.CompanyLogo));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The record reaches the file at exit.
    SettingsRec.Company = ToSettingsText(dialog.Company->text());
    SettingsRec.Address = ToSettingsText(dialog.Address->text());
    SettingsRec.CompanyLogo = ToSettingsText(dialog.CompanyLogo->text());
}
