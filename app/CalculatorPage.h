// The desk calculator of the tools panel (CalculatorSheet): a yellow display,
// sixteen keys, a clear key and a history of results, newest first. It works
// left to right without precedence, in single precision, and shows a result
// with ten decimals less its trailing zeros. The state lives in the main
// window's FCalc fields.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;
class TMainForm;
class TMemo;

class TCalculatorPage : public QObject {
    Q_OBJECT
public:
    // Builds the page's controls on sheet.
    TCalculatorPage(TMainForm& form, QWidget* sheet);

    QLabel* Display = nullptr;
    QPushButton *btn0 = nullptr, *btn1 = nullptr, *btn2 = nullptr, *btn3 = nullptr, *btn4 = nullptr,
                *btn5 = nullptr, *btn6 = nullptr, *btn7 = nullptr, *btn8 = nullptr, *btn9 = nullptr;
    QPushButton *btnDot = nullptr, *btnPlus = nullptr, *btnMinus = nullptr, *btnMul = nullptr,
                *btnDiv = nullptr, *btnEqual = nullptr, *btnC = nullptr;
    TMemo* History = nullptr;

    // 1 from an operator key until a digit or point starts the next number;
    // while it is 1, "=" computes nothing.
    bool CalcOperatorPressed = false;

    // One key: a digit, ".", "X", "/", "+", "_" or "="; anything else is ignored.
    void CalcKey(QChar c);
    // Completes a pending operation, then takes the display as the first operand.
    void CalcStoreOperand();
    // Leading blanks off, then trailing zeros, then one trailing point.
    static QString TrimNumberText(const QString& s);

    // Handlers: a key released under the mouse, the clear key, a character
    // typed while a key or the history has the focus, Enter.
    void btn0MouseUp(QObject* sender);
    void btnCMouseUp();
    void btn0KeyPress(QChar key);
    void btn0KeyUp(int key);
    void CalculatorSheetShow();

    // All keys but the clear key, in the order of their table.
    QList<QPushButton*> Keys() const { return FKeys; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The display's number; "ERORR" (or any text that is not a number) reads 0.
    float DisplayNumber() const;
    void Evaluate();

    TMainForm& Form;
    QList<QPushButton*> FKeys;
};
