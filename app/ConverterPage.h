// The unit converter of the tools panel (ConversionSheet, "Conversion Table"):
// a number from one unit to another of 26 categories, or between any two unit
// expressions typed in. The result can be copied to the clipboard or dragged,
// like the calculator's display, onto the numeric inputs of the main window.
#pragma once

#include <QObject>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class TMainForm;
class TNumEdit;
class TNumberDrag;

class TConverterPage : public QObject {
    Q_OBJECT
public:
    TConverterPage(TMainForm& form, QWidget* sheet);

    QListWidget* CategoryList = nullptr;
    QComboBox* SourceUnit = nullptr;
    QComboBox* TargetUnit = nullptr;
    TNumEdit* SourceNum = nullptr;
    QLineEdit* TargetNum = nullptr;
    QPushButton* Button1 = nullptr; // "Copy"
    // Says why the result is empty: no number, or units that do not convert.
    QLabel* TargetNote = nullptr;

    // Index of the temperature category, converted through the scales' letters.
    static constexpr int TemperatureCategory = 17;
    static constexpr int CategoryCount = 26;

    void ConversionSheetShow();
    void CategoryListClick();
    void SourceUnitChange();
    void Button1Click();

    // Drag and drop of numbers: whether an input takes what source drags, and
    // the end of a drag from the converter's result or the calculator's display.
    bool WaterFlowRateDragOver(QObject* source) const;
    void TargetNumEndDrag(QWidget* target);
    void DisplayEndDrag(QWidget* target);
    // Makes the result and the calculator's display sources and the window's
    // numeric inputs targets (once the whole window is built).
    void ConnectNumberDrag();

    TNumberDrag* NumberDrag = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The result is no number: an empty result with a short note.
    void NoResult(const QString& note);
    static void DropText(QWidget* target, const QString& text);

    TMainForm& Form;
};

// The names of the numeric inputs that accept a dragged number.
extern const char* const NumberDropInputs[41];
