#include "NumEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotANumber(const QString& text)
{
    throw EConvertError("'" + text.toStdString() + "' is not a valid floating point value");
}

} // namespace

double StrToFloat(const QString& text)
{
    // Only blanks (spaces) may surround the number.
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    const QString body = text.mid(first, last - first);
    if (body.isEmpty())
        NotANumber(text);
    for (QChar c : body)
        if (c.unicode() > 0x7f)
            NotANumber(text);
    const std::string s = body.toStdString();

    // [sign] digits [. digits] [(e|E) [sign] digits], with at least one mantissa digit.
    size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    const size_t mantissaStart = i;
    int intDigits = 0;          // integer digits after any leading zeros
    int leadingFracZeros = 0;   // zeros after the point before the first non-zero digit
    bool nonZero = false, anyDigit = false;
    for (; i < s.size() && IsDigit(s[i]); ++i) {
        anyDigit = true;
        if (s[i] != '0')
            nonZero = true;
        if (nonZero)
            ++intDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            anyDigit = true;
            if (!nonZero && s[i] == '0')
                ++leadingFracZeros;
            if (s[i] != '0')
                nonZero = true;
        }
    }
    if (!anyDigit)
        NotANumber(text);
    long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            expNegative = s[i] == '-';
            ++i;
        }
        if (i == s.size() || !IsDigit(s[i]))
            NotANumber(text);
        for (; i < s.size() && IsDigit(s[i]); ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i] - '0');
        if (expNegative)
            exponent = -exponent;
    }
    if (i != s.size())
        NotANumber(text);
    if (!nonZero)
        return negative ? -0.0 : 0.0;

    // The text is now known to be a plain decimal number; from_chars reads it
    // without regard to the locale.
    double value = 0;
    const char* begin = s.data() + mantissaStart;
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(begin, end, value, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Decimal exponent of the leading digit: below the range is a zero, above it no number.
        const long magnitude = intDigits > 0 ? exponent + intDigits - 1
                                             : exponent - leadingFracZeros - 1;
        if (magnitude < 0)
            return negative ? -0.0 : 0.0;
        NotANumber(text);
    }
    if (res.ec != std::errc() || res.ptr != end || !std::isfinite(value))
        NotANumber(text);
    return negative ? -value : value;
}

TNumEdit::TNumEdit(QWidget* owner) : QLineEdit(owner)
{
    setText(QStringLiteral("0"));
}

double TNumEdit::Value() const
{
    const QString t = text();
    if (t.isEmpty())
        return 0.0;
    return StrToFloat(t);
}

bool TNumEdit::NumKeyFilter(const QString& currentText, QChar key)
{
    const char16_t k = key.unicode();
    const bool isExp = k == u'e' || k == u'E';
    if (!(k == 8 || k == u'-' || k == u'.' || (k >= u'0' && k <= u'9') || isExp))
        return false;
    const bool hasExp = currentText.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    if (k == u'.' && (currentText.contains(QLatin1Char('.')) || hasExp))
        return false;
    if (isExp && hasExp)
        return false;
    return true;
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    // Every key that would put text into the box passes the filter, whatever
    // modifier is held (Alt, Meta, AltGr, the keypad): the line edit inserts the
    // text of such keys. Only with Ctrl alone (or Ctrl+Shift) does it insert
    // nothing, so those shortcuts, navigation and editing keys and control
    // characters (backspace, tab, enter) go to the edit box as they are.
    const QString typed = event->text();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shortcut = modifiers == Qt::ControlModifier
                          || modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!shortcut && !typed.isEmpty() && typed.at(0).isPrint()) {
        QString probe = text();
        for (QChar c : typed) {
            if (!NumKeyFilter(probe, c)) {
                event->accept(); // refused: swallowed
                return;
            }
            probe += c;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void TNumEdit::inputMethodEvent(QInputMethodEvent* event)
{
    // Text committed by an input method passes the same filter, character by
    // character; what it refuses is left out.
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QString probe = text();
    if (hasSelectedText())
        probe.remove(selectionStart(), selectedText().size());
    QString accepted;
    for (QChar c : committed)
        if (NumKeyFilter(probe, c)) {
            accepted += c;
            probe += c;
        }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(accepted, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}
