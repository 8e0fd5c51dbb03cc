// The refrigerant data page of the tools panel (PropertySheet): formula or
// blend, molar mass, critical temperature and pressure, ODP and GWP of one of
// the four refrigerants, from the engine's refrigerant data.
#pragma once

#include <QObject>

class QComboBox;
class QLineEdit;
class QWidget;
class TImage;
class TMainForm;

class TRefrigerantPage : public QObject {
    Q_OBJECT
public:
    TRefrigerantPage(TMainForm& form, QWidget* sheet);

    // "R-22", "R-407c", "R-134a", "R-410a": item i is fluid index i + 4.
    QComboBox* SelectedRefrigerant = nullptr;
    QLineEdit *RFormula = nullptr, *RMW = nullptr, *RTc = nullptr, *RPc = nullptr, *RODP = nullptr,
              *RGWP = nullptr;
    TImage* RefrigerantImage = nullptr;

    // The six boxes for the refrigerant chosen (also run when the project's
    // refrigerant changes).
    void SelectedRefrigerantChange();
    // The least width of the page without its picture, which shows only when
    // the page is wider than this by the picture's width.
    int DataWidth() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMainForm& Form;
    QWidget* Sheet;
};
