// The psychrometric calculator of the tools panel (CurveSheet): altitude, dry
// bulb and one more property (wet bulb, humidity ratio or relative humidity)
// give the full state of moist air in a grid, in SI or inch-pound units. It
// calls the engine's psychrometric routines directly and sets their site
// altitude; it touches no calculation record.
#pragma once

#include <QObject>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;
class TMainForm;
class TNumEdit;

class TPsychrometricPage : public QObject {
    Q_OBJECT
public:
    TPsychrometricPage(TMainForm& form, QWidget* sheet);

    QRadioButton* RadioButton1 = nullptr; // "SI units"
    QRadioButton* RadioButton2 = nullptr; // "English units"
    QLineEdit* PsyAltitudeLabel = nullptr;
    TNumEdit* PsyAltitude = nullptr;
    QLineEdit* PsyTdryLabel = nullptr;
    TNumEdit* PsyTdry = nullptr;
    QComboBox* VariableList = nullptr;
    TNumEdit* PsyVariable = nullptr;
    QPushButton* PsyCalcBtn = nullptr;
    QTableWidget* PsyGrid = nullptr;

    // The page shows inch-pound units.
    bool FPsyEnglish = false;

    void CurveSheetShow();
    void PsyCalcBtnClick();
    void RadioButton1Click();
    void RadioButton2Click();
    void PsyAltitudeExit();
    void PsyVariableExit();

private:
    // The number in a field; a text that is not a number throws EConvertError
    // with a message naming the field.
    double ValueOf(const TNumEdit* field) const;
    void SetCaptions();
    // Throws, naming the field, when the dry bulb t (degC) at altitude z (m) is
    // below -100 degC or not below the boiling point of water there.
    void CheckDryBulb(double t, double z) const;
    // The boiling point of water at altitude z (m), degC.
    static double BoilingPoint(double z);
    // Altitude, dry bulb and (when chosen) wet bulb as shown, before a switch
    // of units.
    void ReadFields(double& z, double& t, double& tWet);
    // To inch-pound units (english) or SI: captions, fields rewritten, computed.
    void SwitchUnits(bool english);

    TMainForm& Form;
};
