/*
 * Builds the calculator sheet's display, key grid and history, and turns mouse releases and typed
 * keys on them into single characters passed to CalcKey. The entry state lives in the main form's
 * FCalc fields and in CalcOperatorPressed: an operator key goes through CalcStoreOperand, which
 * first finishes any pending operation and then takes the display as the first operand, while "="
 * or the next operator runs Evaluate. Evaluate shows the result, prepends it to the history and
 * keeps it as the next first operand, so "2 + 3 X 4 =" works left to right and shows 20.
 */
#include "CalculatorPage.h"

#include "MainUnit.h"
#include "NumEdit.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// The keys: member, name, caption (its first character is what the key sends),
// place in the key grid.
struct TCalcKeyDef {
    // The member that receives the created key, so one loop can build all sixteen keys and fill
    // the named fields.
    QPushButton* TCalculatorPage::*Button;
    const char* Name;
    const char* Caption;
    int Row, Column;
};

// Row 0 belongs to the display and the clear key, so the keys start at row 1. The minus key's
// caption, and the character it sends, is "_".
const TCalcKeyDef CalcKeys[] = {
    {&TCalculatorPage::btn7, "btn7", "7", 1, 0},      {&TCalculatorPage::btn8, "btn8", "8", 1, 1},
    {&TCalculatorPage::btn9, "btn9", "9", 1, 2},      {&TCalculatorPage::btnDiv, "btnDiv", "/", 1, 3},
    {&TCalculatorPage::btn4, "btn4", "4", 2, 0},      {&TCalculatorPage::btn5, "btn5", "5", 2, 1},
    {&TCalculatorPage::btn6, "btn6", "6", 2, 2},      {&TCalculatorPage::btnMul, "btnMul", "X", 2, 3},
    {&TCalculatorPage::btn1, "btn1", "1", 3, 0},      {&TCalculatorPage::btn2, "btn2", "2", 3, 1},
    {&TCalculatorPage::btn3, "btn3", "3", 3, 2},      {&TCalculatorPage::btnMinus, "btnMinus", "_", 3, 3},
    {&TCalculatorPage::btn0, "btn0", "0", 4, 0},      {&TCalculatorPage::btnDot, "btnDot", ".", 4, 1},
    {&TCalculatorPage::btnEqual, "btnEqual", "=", 4, 2}, {&TCalculatorPage::btnPlus, "btnPlus", "+", 4, 3},
};

// Operations by FCalcOp: 1 multiply, 2 divide, 3 add, 4 subtract.
constexpr char OperatorKeys[] = {'X', '/', '+', '_'};

// The largest result shown; anything above is an error.
constexpr double CalcLimit = 999999999.0;
// Digits typed into one number.
constexpr int DisplayDigits = 10;

// DisplayNumber reads this text as 0, so an operation started after an error begins from zero.
const QString ErrorText = QStringLiteral("ERORR");

QPushButton* NewKey(const char* name, const char* caption, QWidget* parent)
{
    auto* key = new QPushButton(QString::fromLatin1(caption), parent);
    key->setObjectName(QString::fromLatin1(name));
    // Ignored size policies let the keys follow the grid rows on any panel height, held between
    // the minimum and maximum sizes.
    key->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    key->setMinimumSize(26, 18);
    key->setMaximumHeight(34);
    return key;
}

} // namespace

TCalculatorPage::TCalculatorPage(TMainForm& form, QWidget* sheet) : QObject(&form), Form(form)
{
    auto* grid = new QGridLayout(sheet);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(2);

    Display = new QLabel(QStringLiteral("0"), sheet);
    Display->setObjectName(QStringLiteral("Display"));
    Display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Display->setAutoFillBackground(true);
    Display->setFrameShape(QFrame::Panel);
    Display->setFrameShadow(QFrame::Sunken);
    Display->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    Display->setMinimumHeight(18);
    Display->setMaximumHeight(34);
    QPalette yellow = Display->palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    yellow.setColor(QPalette::WindowText, Qt::black);
    Display->setPalette(yellow);
    QFont bold = Display->font();
    bold.setBold(true);
    Display->setFont(bold);
    // The converter's WaterFlowRateDragOver accepts a label with this tag as a drag source.
    SetTag(Display, 12345);
    SetHint(Display, QStringLiteral("You can drag this number and drop on desired place"));
    grid->addWidget(Display, 0, 0, 1, 3);

    btnC = NewKey("btnC", "C", sheet);
    SetHint(btnC, QStringLiteral("Clear display"));
    grid->addWidget(btnC, 0, 3);
    // Mouse releases and keys on each key and on the history go through eventFilter, not through
    // the buttons' clicked signals.
    btnC->installEventFilter(this);
    for (const TCalcKeyDef& def : CalcKeys) {
        QPushButton* key = NewKey(def.Name, def.Caption, sheet);
        this->*def.Button = key;
        grid->addWidget(key, def.Row, def.Column);
        key->installEventFilter(this);
        FKeys << key;
    }
    for (int column = 0; column < 4; ++column)
        grid->setColumnMinimumWidth(column, 34);

    History = new TMemo(sheet);
    History->setObjectName(QStringLiteral("History"));
    History->setReadOnly(true);
    History->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    History->setMinimumSize(120, 40);
    History->setMaximumWidth(280);
    History->installEventFilter(this);
    grid->addWidget(History, 0, 4, 6, 1);
    grid->setColumnStretch(4, 1);
    grid->setColumnStretch(5, 1);
    for (int row = 0; row < 5; ++row)
        grid->setRowStretch(row, 1);
    grid->setRowStretch(5, 0); // takes what the keys leave on a tall panel

    // Showing the calculator sheet gives the "=" key the focus, so typing goes through the event
    // filter at once.
    connect(form.ToolsPageControl, &TPageControl::PageShown, this, [this](int page) {
        if (page == tpCalculator)
            CalculatorSheetShow();
    });
}

// ---- Arithmetic ----------------------------------------------------------------------

QString TCalculatorPage::TrimNumberText(const QString& s)
{
    // Expects text containing a decimal point, as Evaluate's %f output always has: "
    // 12.5000000000" becomes "12.5" and "3.0000000000" becomes "3". Without a point, "100" would
    // lose its zeros and become "1".
    QString t = s;
    while (t.startsWith(QLatin1Char(' ')))
        t.remove(0, 1);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

// The number is narrowed to float, which keeps all arithmetic in single precision.
float TCalculatorPage::DisplayNumber() const
{
    const QString text = Display->text();
    if (text == ErrorText)
        return 0;
    try {
        return static_cast<float>(StrToFloat(text));
    } catch (const EConvertError&) {
        return 0;
    }
}

void TCalculatorPage::CalcKey(QChar c)
{
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const bool point = c == QLatin1Char('.');
    // The first digit or point after an operator or a result starts a new number instead of
    // appending; a point alone shows "0.".
    if (Form.FCalcNewEntry == 1 && (digit || point)) {
        Display->setText(point ? QStringLiteral("0.") : QString(c));
        Form.FCalcNewEntry = 0;
        CalcOperatorPressed = false;
        return;
    }
    if (digit) {
        QString text = Display->text();
        // The limit counts every character, the point included, so "123456.789" (ten characters)
        // accepts no more digits.
        if (text.size() < DisplayDigits) {
            // A lone "0" is replaced, not extended: "0" then "7" shows "7".
            if (text == QLatin1String("0"))
                text.clear();
            Display->setText(text + c);
            CalcOperatorPressed = false;
        }
    } else if (point) {
        // A second point in one number is ignored.
        if (!Display->text().contains(QLatin1Char('.')))
            Display->setText(Display->text() + c);
    } else if (c == QLatin1Char('=')) {
        // "=" needs a pending operation and a second number begun, so "2 + =" computes nothing and
        // leaves 2 shown.
        if (Form.FCalcOp != 0 && !CalcOperatorPressed)
            Evaluate();
    } else {
        // The operator's index in OperatorKeys plus one becomes FCalcOp, after any pending
        // operation is finished.
        for (int op = 0; op < 4; ++op)
            if (c == QLatin1Char(OperatorKeys[op])) {
                CalcStoreOperand();
                Form.FCalcOp = static_cast<uint8_t>(op + 1);
            }
    }
}

void TCalculatorPage::CalcStoreOperand()
{
    // A pending operation is finished first, so "2 + 3 X" shows 5 and 5 becomes the first operand.
    // Right after another operator "=" does nothing, so "2 + X" keeps 2 and X replaces +.
    if (Form.FCalcOp != 0)
        CalcKey(QLatin1Char('='));
    Form.FCalcOperand1 = DisplayNumber();
    CalcOperatorPressed = true;
    Form.FCalcNewEntry = 1;
}

void TCalculatorPage::Evaluate()
{
    Form.FCalcOperand2 = DisplayNumber();
    const float a = Form.FCalcOperand1;
    const float b = Form.FCalcOperand2;
    // Starting from the previous result keeps it on division by zero and for an unknown FCalcOp.
    float result = Form.FCalcResult;
    bool error = false;
    switch (Form.FCalcOp) {
    case 1:
        result = a * b;
        break;
    case 2:
        if (b == 0)
            error = true; // the previous result stays
        else
            result = a / b;
        break;
    case 3:
        result = a + b;
        break;
    case 4:
        result = a - b;
        break;
    default:
        break;
    }
    // A result beyond single precision (a long chain of large negative
    // products) is an error too, and the previous result stays: an infinite
    // result could be neither shown as a number nor read back.
    if (!std::isfinite(result)) {
        error = true;
        result = Form.FCalcResult;
    }
    // Only the upper bound is checked: 99999 X 99999 gives about 9.9998e9, above 999999999, and
    // shows ERORR.
    if (static_cast<double>(result) > CalcLimit)
        error = true;
    Form.FCalcResult = result;

    // %20.10f pads to twenty characters with leading blanks and ten decimals; 2.5 gives "
    // 2.5000000000", trimmed to "2.5".
    const QString text = TrimNumberText(QString::asprintf("%20.10f", static_cast<double>(result)));
    Display->setText(error ? ErrorText : text);
    // The result becomes the first operand, so an operator pressed next continues from it, and
    // FCalcNewEntry = 1 makes the next digit start a new number.
    Form.FCalcOperand1 = Form.FCalcResult;
    Form.FCalcOperand2 = 0;
    Form.FCalcOp = 0;
    Form.FCalcNewEntry = 1;

    // The history's first line is the newest result.
    QStringList lines = History->Lines();
    if (lines.isEmpty())
        lines << QString(); // the memo's first, empty line
    lines.prepend(text);
    History->SetLines(lines);
}

// ---- Handlers ------------------------------------------------------------------------

void TCalculatorPage::btn0MouseUp(QObject* sender)
{
    // The first character of the key's caption is what the key sends: "X" for multiply and "_" for
    // minus.
    if (auto* key = qobject_cast<QPushButton*>(sender); key && !key->text().isEmpty())
        CalcKey(key->text().at(0));
}

void TCalculatorPage::btnCMouseUp()
{
    // FCalcNewEntry = 0 here, and the shown "0" is replaced by the next digit through CalcKey's
    // lone-"0" rule.
    Form.FCalcOp = 0;
    Form.FCalcNewEntry = 0;
    Form.FCalcOperand1 = 0;
    Form.FCalcOperand2 = 0;
    Form.FCalcResult = 0;
    Display->setText(QStringLiteral("0"));
}

void TCalculatorPage::btn0KeyPress(QChar key)
{
    // Escape, character 27, clears the calculator like the C key.
    if (key == QChar(27)) {
        btnCMouseUp();
        return;
    }
    // Keyboard "*" and "-" map to the "X" and "_" the keys send.
    if (key == QLatin1Char('*'))
        key = QLatin1Char('X');
    else if (key == QLatin1Char('-'))
        key = QLatin1Char('_');
    if (key.isDigit() || QStringLiteral("+_X=./").contains(key))
        CalcKey(key);
}

void TCalculatorPage::btn0KeyUp(int key)
{
    // 13 is the Enter code that eventFilter passes for Return and Enter.
    if (key == 13)
        CalcKey(QLatin1Char('='));
}

void TCalculatorPage::CalculatorSheetShow()
{
    btnEqual->setFocus();
}

bool TCalculatorPage::eventFilter(QObject* watched, QEvent* event)
{
    const bool history = watched == History;
    switch (event->type()) {
    // The release is not consumed, so the button still handles its own click. A release on the
    // history does nothing.
    case QEvent::MouseButtonRelease:
        if (watched == btnC)
            RunHandler([this] { btnCMouseUp(); });
        else if (!history)
            RunHandler([this, watched] { btn0MouseUp(watched); });
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter is always consumed, so a focused key is never pressed by it; computing on the
        // release alone keeps press and release from giving "=" twice.
        if (enter) {
            // Enter gives "=" on its release, and on the history also when pressed.
            if ((event->type() == QEvent::KeyRelease || history) && !key->isAutoRepeat())
                RunHandler([this] { btn0KeyUp(13); });
            return true;
        }
        if (event->type() == QEvent::KeyRelease)
            break;
        QChar typed;
        // Characters typed with Control or Alt are not taken, so shortcuts still reach the window.
        if (key->key() == Qt::Key_Escape)
            typed = QChar(27);
        else if (!key->text().isEmpty() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            typed = key->text().at(0);
        const bool handled = typed == QChar(27) || typed.isDigit() || QStringLiteral("+-_*X=./").contains(typed);
        // Accepted characters are consumed, so the focused key does not also react to them.
        if (!typed.isNull() && handled) {
            RunHandler([this, typed] { btn0KeyPress(typed); });
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
