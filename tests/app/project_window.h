// Test helpers for the project file and the units command: a main window with
// its units and new-project dialogs in an empty working directory, a project
// file that exercises every field, and a picture of everything the window shows.
#pragma once

#include "MainUnit.h"
#include "NewPrjUnit.h"
#include "NumEdit.h"
#include "ProjectFile.h"
#include "UnitsUnit.h"
#include "records.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

namespace project {

using TWindow = TTestWindow;

// The unit selections of the English preset, byte 1 marked.
inline TUnitSelection EnglishSelection()
{
    TUnitSelection sel = {1, 0x5A, 3, 3, 3, 5, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2};
    return sel;
}

template <std::size_t S>
void SetText(std::array<uint8_t, S>& field, const char* text, uint8_t tailSeed)
{
    for (std::size_t i = 0; i < S; ++i)
        field[i] = static_cast<uint8_t>(tailSeed + 3 * i);
    const std::size_t length = std::strlen(text);
    field[0] = static_cast<uint8_t>(length);
    std::memcpy(field.data() + 1, text, length);
}

// A design project of a DX evaporator in English input units (degrees
// Fahrenheit, feet, inches, fins per inch). Every number is one that its shown
// text gives back exactly; the reserved bytes, the unused bytes of the texts
// and check lists and byte 1 of both unit selections hold marks.
inline TProjectFile SampleFile()
{
    TProjectFile file;
    TProjectRec& r = file.Rec;
    SetText(r.PrjTitle, "Chiller AHU-3", 0x11);
    SetText(r.PrjClient, "M\xFCller GmbH", 0x21);
    SetText(r.PrjTag, "T-101", 0x31);
    SetText(r.PrjDate, "17.05.2024", 0x41);
    SetText(r.PrjRemarks, "First line\r\nSecond line", 0x51);
    r.TDryAir = 80;
    r.TWetAir = 67;
    r.AirFlowRate = 4250;
    r.Altitude = 1200;
    r.TWater = 45;
    r.WaterFlowRate = 2.5;
    r.TSteam = 230;
    r.SteamFlowRate = 0.75;
    r.PSteam = 45.5;
    r.TRefrigerant = 40;
    r.RefrigerantFlowRate = 0.125;
    r.PRefrigerant = 180;
    r.TubeInFace = 24;
    r.DesTubeInFace = 30;
    r.LCoil = 3.5;
    r.TubePt = 1;
    r.TubePl = 0.875;
    r.HWavyHeight = 0.055;
    r.HWavyLength = 0.25;
    r.SWavyLength = 0.2;
    r.SWavyHeight = 0.045;
    r.LouverPitch = 0.08;
    r.LouverHeight = 0.04;
    r.LouverNo = 3;
    r.CLouverPitch = 0.085;
    r.CLouverHeight = 0.035;
    r.CLouverAngle = 25;
    r.SlitLength = 0.4;
    r.SlitWidth = 0.09;
    r.SlitHeight = 0.05;
    r.SlitNo = 5;
    r.SSlitNo = 4;
    r.SSlitLength = 0.38;
    r.SSlitWidth = 0.075;
    r.SSlitHeight = 0.06;
    r.InletDia = 2.5;
    r.OutletDia = 3;
    r.CLouverNo = 4;
    r.FinThk = 0.0045;
    r.InletQuality = 20;
    r.TubeThk = 0.016;
    r.TubeDia = 0.375;
    r.FinPerInch = 12;
    r.MicrofinNo = 60;
    r.MicrofinHeight = 0.008;
    r.MicrofinTwistAngle = 18;
    r.MicrofinAngle = 40;
    r.Reserved780 = {0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88};
    r.UserCircuting = 6;
    r.DesUserCircuting = 5;
    r.DesFinThk = 0.0055;
    r.DesTAir = 55;
    r.DesTFluid = 50;
    r.DesCapacity = 120000;
    r.AirAllowPD = 0.5;
    r.FluidAllowPD = 3.25;
    r.AirSideProcess = 0;  // cooling
    r.TubeSideProcess = 1; // DX evaporator
    r.TubeExpansion = 1;
    r.FinMaterial = 2;
    r.DesFinMaterial = 3;
    r.Refrigerant = 3;
    r.RowNumber = 5;
    r.Circuting = 8; // user defined
    r.TubeArrangement = 1;
    r.TubeMaterial = 4;
    r.TubeInsideTech = 1; // microfin
    r.FinType = 3;
    r.Reserved864 = 0xC3;
    r.ProjectMode = 1;
    r.CriteriaTAir = 0;
    r.CriteriaTFluid = 1;
    r.CriteriaQ = 0;
    r.RowNoChecks = {1, 0, 1, 1, 0, 0, 1, 0, 0xE1, 0xE2, 0xE3};
    r.CircutingChecks = {0, 0, 1, 0, 0, 1, 0, 0, 1, 0xD1, 0xD2};
    r.FinTypeChecks = {1, 0, 1, 0, 1, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6};
    r.FinPerChecks = {0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0x77};
    file.InUnitSel = EnglishSelection();
    file.OutUnitSel = {3, 0xA5, 4, 8, 5, 14, 6, 2, 4, 4, 0, 1, 0, 1, 0, 1, 4, 1};
    return file;
}

inline QByteArray Bytes(const std::vector<uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

inline void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// The project as it stands: the record and the unit selections in force.
inline QByteArray ProjectInForce()
{
    TProjectFile file;
    file.Rec = ProjectRec;
    file.InUnitSel = InUnitSel;
    file.OutUnitSel = OutUnitSel;
    return Bytes(EncodeProjectFile(file));
}

// Everything the window shows of a project: every named edit box, list,
// radio button, check list, memo and label, with its items, choice, ticks and
// whether it is hidden.
inline QStringList WindowPicture(const TMainForm& form)
{
    QStringList picture;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString state;
        if (auto* list = qobject_cast<const TCheckListBox*>(w)) {
            for (int i = 0; i < list->count(); ++i)
                state += list->item(i)->text() + (list->Checked(i) ? "[x] " : "[ ] ");
        } else if (auto* combo = qobject_cast<const QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            // An editable list is read by its text; its list position is not shown.
            state = (combo->isEditable() ? QString() : QString::number(combo->currentIndex()) + ":")
                    + combo->currentText() + " {" + items.join(',') + "}";
        } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
            state = edit->text();
        } else if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
            state = memo->toPlainText();
        } else if (auto* group = qobject_cast<const TRadioGroup*>(w)) {
            state = QString::number(group->ItemIndex()) + " {" + group->Items().join(',') + "}";
        } else if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
            state = radio->isChecked() ? "on" : "off";
        } else if (auto* label = qobject_cast<const QLabel*>(w)) {
            state = label->text();
        } else {
            continue;
        }
        picture << name + "=" + state + (w->isHidden() ? " (hidden)" : "");
    }
    return picture;
}

} // namespace project
