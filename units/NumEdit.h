// TNumEdit: the edit box of every numeric input. Its key filter refuses keys that
// cannot belong to a number; Value converts the text, with "." as the decimal
// mark whatever the locale.
#pragma once

#include <QLineEdit>
#include <stdexcept>

// A text that is not a number, read through TNumEdit::Value or StrToFloat.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The general text-to-number conversion: "." as the decimal mark, an optional
// exponent; blanks around the number are allowed. Throws EConvertError.
double StrToFloat(const QString& text);

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* owner = nullptr);
    // 0 for an empty text; throws EConvertError for a text that is not a number.
    double Value() const;
    // The key filter: true when the key may be typed into the current text.
    static bool NumKeyFilter(const QString& currentText, QChar key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};
