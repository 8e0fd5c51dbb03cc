// TNumEdit (key filter, Value, StrToFloat) and TUnitComboBox (Factor).
#include <QtTest>

#include <QLocale>

#include <clocale>
#include <cmath>

#include "NumEdit.h"
#include "UnitComboBox.h"

// Each slot works on a fresh widget. The only state shared between slots is the process-wide Qt
// default locale and the C library's numeric locale, and cleanup puts both back.
class NumEditTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void newEditShowsZero();
    void keyFilter_data();
    void keyFilter();
    void filterLooksAtWholeTextNotSelection();
    void editingKeysPass();
    void modifiersDoNotLetLettersIn_data();
    void modifiersDoNotLetLettersIn();
    void inputMethodTextIsFiltered();
    void value_data();
    void value();
    void valueIgnoresLocaleDecimalMark();
    void strToFloat_data();
    void strToFloat();

    void newComboFactorIsOne();
    void userChoiceSetsFactor();
    void choiceFromCodeFiresNothing();
    void unconvertibleItemGivesZero();
};

// Runs after every slot. A failure between switching to the German locale and switching back
// therefore still leaves later slots reading with the "C" conventions.
void NumEditTest::cleanup()
{
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
}

void NumEditTest::newEditShowsZero()
{
    TNumEdit e;
    QCOMPARE(e.text(), QString("0"));
    QCOMPARE(e.Value(), 0.0);
}

void NumEditTest::keyFilter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Each row types the first string one key at a time. The filter admits digits, at most one
    // point, at most one exponent letter of either case in the whole text, and a minus anywhere.
    // For example, "1e5e3" loses its second e and becomes "1e53".
    QTest::newRow("number with exponent") << "1.5e3" << "1.5e3";
    QTest::newRow("upper-case exponent") << "2E-7" << "2E-7";
    QTest::newRow("second point swallowed") << "1.2.5" << "1.25";
    QTest::newRow("second exponent swallowed") << "1e5e3" << "1e53";
    QTest::newRow("exponent of either case counts") << "1e5E3" << "1e53";
    // No point was typed before, so this point is refused only because an exponent already stands
    // in the text.
    QTest::newRow("point after exponent swallowed") << "1e5.3" << "1e53";
    QTest::newRow("point before exponent, then another") << ".5e.1" << ".5e1";
    // Plus, comma and blank are refused like letters, although StrToFloat accepts a leading plus
    // and surrounding blanks.
    QTest::newRow("letters and signs refused") << "a1b+2,x 3" << "123";
    // Where a minus goes is not checked while typing, so text such as "1-2" can be entered, and
    // Value then throws on it, as value_data shows.
    QTest::newRow("minus anywhere, any number of times") << "-1-2e--3-" << "-1-2e--3-";
}

void NumEditTest::keyFilter()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    TNumEdit e;
    // A new edit holds "0"; without clearing, each row's keys would be appended after it.
    e.clear();
    QTest::keyClicks(&e, typed);
    QCOMPARE(e.text(), expected);
}

void NumEditTest::filterLooksAtWholeTextNotSelection()
{
    // The point would replace the selected text, but the text already holds one.
    TNumEdit e;
    e.setText("1.5");
    e.selectAll();
    // The point is refused because points are counted in the whole current text, not in what would
    // remain once the selection is replaced.
    QTest::keyClick(&e, '.');
    QCOMPARE(e.text(), QString("1.5"));
    // A digit replaces the selection as usual.
    QTest::keyClick(&e, '7');
    QCOMPARE(e.text(), QString("7"));
}

void NumEditTest::editingKeysPass()
{
    TNumEdit e;
    e.clear();
    QTest::keyClicks(&e, "125");
    // Backspace, Home, Right, Delete and End must reach the line edit untouched. The text is
    // checked after each one, so a swallowed key shows up at once.
    QTest::keyClick(&e, Qt::Key_Backspace);
    QCOMPARE(e.text(), QString("12"));
    QTest::keyClick(&e, Qt::Key_Home);
    QTest::keyClick(&e, '-');
    QCOMPARE(e.text(), QString("-12"));
    // After the minus is inserted at the start, Right moves past the "1". Delete then removes the
    // "2" of "-12", leaving "-1".
    QTest::keyClick(&e, Qt::Key_Right);
    QTest::keyClick(&e, Qt::Key_Delete);
    QCOMPARE(e.text(), QString("-1"));
    QTest::keyClick(&e, Qt::Key_End);
    QTest::keyClick(&e, '3');
    QCOMPARE(e.text(), QString("-13"));
    // Shortcuts are not filtered although their letters would be refused.
    QTest::keyClick(&e, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(e.selectedText(), QString("-13"));
    QTest::keyClick(&e, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(e.text(), QString(""));
    // Paste brings back the "-13" that Ctrl+X put on the clipboard, so this step depends on the
    // system clipboard being usable.
    QTest::keyClick(&e, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(e.text(), QString("-13"));
}

void NumEditTest::modifiersDoNotLetLettersIn_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected");
    // The box holds "26.7"; each key arrives with the text the keyboard gives it.
    QTest::newRow("Alt+n") << int(Qt::Key_N) << int(Qt::AltModifier) << "26.7";
    QTest::newRow("Meta+n") << int(Qt::Key_N) << int(Qt::MetaModifier) << "26.7";
    QTest::newRow("AltGr (Ctrl+Alt)+q") << int(Qt::Key_Q) << int(Qt::ControlModifier | Qt::AltModifier) << "26.7";
    QTest::newRow("Shift+n") << int(Qt::Key_N) << int(Qt::ShiftModifier) << "26.7";
    QTest::newRow("Alt+point, already one") << int(Qt::Key_Period) << int(Qt::AltModifier) << "26.7";
    // "26.7" holds no exponent yet, so the "e" that Alt+E produces is accepted. The modifier
    // itself neither lets a character in nor keeps one out.
    QTest::newRow("Alt+e, an exponent") << int(Qt::Key_E) << int(Qt::AltModifier) << "26.7e";
    QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "26.75";
    QTest::newRow("Alt+digit") << int(Qt::Key_5) << int(Qt::AltModifier) << "26.75";
}

void NumEditTest::modifiersDoNotLetLettersIn()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    TNumEdit e;
    e.setText("26.7");
    // Moves the cursor to the end without selecting, so the key is appended instead of replacing
    // text.
    e.end(false);
    QTest::keyClick(&e, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(e.text(), expected);
}

void NumEditTest::inputMethodTextIsFiltered()
{
    // An input method commits text without key presses: the same filter applies.
    TNumEdit e;
    e.setText("26.7");
    e.end(false);
    QInputMethodEvent commit;
    // Of "n5.x" only the 5 passes: the letters are refused, and the point is refused because
    // "26.7" already holds one, giving "26.75".
    commit.setCommitString("n5.x");
    QApplication::sendEvent(&e, &commit);
    QCOMPARE(e.text(), QString("26.75"));
}

void NumEditTest::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    // Value gives 0 for an empty box, while StrToFloat throws on an empty string, so emptiness is
    // handled before conversion. Blank text is not treated as empty and throws.
    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("exponent") << "1.5e3" << true << 1500.0;
    QTest::newRow("negative") << "-2.25" << true << -2.25;
    // Each of these can get past the key filter, yet none is a complete number, so Value raises
    // EConvertError instead of returning a partial result.
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("ends in E") << "1E" << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("minus inside") << "1-2" << false << 0.0;
    QTest::newRow("blanks only") << "  " << false << 0.0;
}

void NumEditTest::value()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    TNumEdit e;
    e.setText(text);
    if (valid)
        QCOMPARE(e.Value(), expected);
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, e.Value());
}

void NumEditTest::valueIgnoresLocaleDecimalMark()
{
    TNumEdit e;
    e.setText("1.5");
    // Both locales change: the QLocale default used by Qt conversions and LC_NUMERIC used by the C
    // library. The checks below therefore cover conversion through either of them.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where installed; the C library then reads ","
    QCOMPARE(e.Value(), 1.5);
    QCOMPARE(StrToFloat("2.5e-1"), 0.25);
    // Even with a comma as the locale's decimal mark, the comma is refused; only the point
    // separates decimals.
    QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat("1,5"));
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, "C");
    // After switching back, the same text still gives 1.5, so neither locale change left anything
    // behind in the edit.
    QCOMPARE(e.Value(), 1.5);
}

void NumEditTest::strToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");
    // Accepted forms are an optional sign, digits with a point allowed before, inside or after
    // them, an optional exponent with its own sign, and spaces around the whole.
    QTest::newRow("integer") << "42" << true << 42.0;
    QTest::newRow("decimal") << "0.125" << true << 0.125;
    QTest::newRow("plus sign") << "+3.5" << true << 3.5;
    QTest::newRow("minus sign") << "-3.5" << true << -3.5;
    QTest::newRow("trailing point") << "7." << true << 7.0;
    QTest::newRow("leading point") << ".25" << true << 0.25;
    QTest::newRow("exponent") << "1.5E3" << true << 1500.0;
    QTest::newRow("negative exponent") << "25e-2" << true << 0.25;
    QTest::newRow("signed exponent") << "1e+2" << true << 100.0;
    QTest::newRow("blanks around") << "  12.5 " << true << 12.5;
    // Underflow to zero counts as valid, while overflow in "1e400" throws, so the two ends of the
    // double range are treated differently.
    QTest::newRow("below the range is zero") << "1e-400" << true << 0.0;
    // The extra digits lie beyond double precision, so the result is the double nearest 0.58857459
    // and the exact QCOMPARE holds.
    QTest::newRow("many digits") << "0.58857459000000000001" << true << 0.58857459;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("exponent sign only") << "1e-" << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("point in exponent") << "1e2.5" << false << 0.0;
    QTest::newRow("exponent without mantissa") << "e5" << false << 0.0;
    // Special values and hexadecimal forms are refused, as are commas, inner blanks, repeated
    // signs and tabs.
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::newRow("comma mark") << "1,5" << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    // Only spaces count as surrounding blanks; a leading tab throws.
    QTest::newRow("tab") << "\t1" << false << 0.0;
    QTest::newRow("above the range") << "1e400" << false << 0.0;
    // A digit outside ASCII is refused, so only '0' to '9' count as digits.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\xd9\xa1") << false << 0.0;
}

void NumEditTest::strToFloat()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    if (valid)
        QCOMPARE(StrToFloat(text), expected);
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(text));
}

void NumEditTest::newComboFactorIsOne()
{
    TUnitComboBox c;
    // A new box has Factor 1 and cannot be edited, so its text always comes from one of its items.
    QCOMPARE(c.Factor, 1.0);
    QVERIFY(!c.isEditable());
}

void NumEditTest::userChoiceSetsFactor()
{
    TUnitComboBox c;
    c.addItems({"Pa", "KPa", "MPa"});
    c.setCurrentIndex(0);
    QSignalSpy activated(&c, &QComboBox::activated);
    // Down arrow on a closed combo moves to the next item and emits activated, the path through
    // which a user's choice updates Factor: 1000 for KPa, then 1000000 for MPa.
    QTest::keyClick(&c, Qt::Key_Down); // the user picks KPa
    QCOMPARE(activated.count(), 1);
    QCOMPARE(c.currentText(), QString("KPa"));
    QCOMPARE(c.Factor, 1000.0);
    QTest::keyClick(&c, Qt::Key_Down);
    QCOMPARE(c.Factor, 1000000.0);
}

void NumEditTest::choiceFromCodeFiresNothing()
{
    TUnitComboBox c;
    c.addItems({"Pa", "KPa", "MPa"});
    // setCurrentIndex from code emits no activated, so Factor keeps its old value until UnitChange
    // recomputes it from the current text.
    c.setCurrentIndex(1);
    QCOMPARE(c.Factor, 1.0);
    c.UnitChange();
    QCOMPARE(c.Factor, 1000.0);
    c.setCurrentIndex(2);
    QCOMPARE(c.Factor, 1000.0);
}

void NumEditTest::unconvertibleItemGivesZero()
{
    TUnitComboBox c;
    // Items that cannot be converted give Factor 0 rather than throwing or keeping the previous
    // value.
    c.addItems({"Pa", "", "KPa", "kg"});
    c.setCurrentIndex(1); // the empty item
    c.UnitChange();
    QCOMPARE(c.Factor, 0.0);
    c.setCurrentIndex(3); // another dimension
    c.UnitChange();
    QCOMPARE(c.Factor, 0.0);
}

QTEST_MAIN(NumEditTest)
#include "numedit_qtest.moc"
