// The conventions every form relies on when it sets its controls from code.
#include "UnitComboBox.h"
#include "widgets/controls.h"
#include "NumEdit.h"
#include "widgets/conventions.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

class ConventionsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SetMessageDlgHandler({}); }

    // Combo boxes of any class at any depth take their Tag as index, quietly.
    void resetCombosToTagReachesNestedCombosQuietly()
    {
        QWidget top;
        auto* plain = new QComboBox(&top);
        plain->addItems({"a", "b", "c"});
        SetTag(plain, 2);
        auto* group = new QGroupBox(&top);
        auto* inner = new QWidget(group);
        auto* unit = new TUnitComboBox(inner);
        unit->addItems({"Pa", "KPa", "MPa"});
        SetTag(unit, 1);
        auto* editable = new QComboBox(inner);
        editable->setEditable(true);
        editable->addItems({"7.9375", "9.525", "12.70"});
        SetTag(editable, 2);
        editable->setEditText("3.3");

        int fired = 0;
        for (QComboBox* combo : {plain, static_cast<QComboBox*>(unit), editable})
            connect(combo, &QComboBox::currentIndexChanged, this, [&fired] { ++fired; });
        connect(editable, &QComboBox::editTextChanged, this, [&fired] { ++fired; });
        OnComboChange(editable, this, [&fired] { ++fired; });

        ResetCombosToTag(&top);
        QCOMPARE(plain->currentText(), QString("c"));
        QCOMPARE(unit->currentText(), QString("KPa"));
        QCOMPARE(editable->currentText(), QString("12.70"));
        QCOMPARE(fired, 0);
        // The unit list's factor stays as it was: its change handler did not run.
        QCOMPARE(unit->Factor, 1.0);
    }

    // An edit set from code runs its change handler only when the text changes.
    void editChangeRunsWhenTextChanges()
    {
        QLineEdit edit("25");
        int runs = 0;
        OnEditChange(&edit, this, [&runs] { ++runs; });
        edit.setText("25");
        QCOMPARE(runs, 0);
        edit.setText("26");
        QCOMPARE(runs, 1);
    }

    // A combo's user handler runs on a pick by the user, not on a choice from code.
    void comboChangeOnlyFromTheUser()
    {
        QComboBox combo;
        combo.addItems({"Staggered", "Inline"});
        int runs = 0;
        OnComboChange(&combo, this, [&runs] { ++runs; });
        SetComboIndex(&combo, 1);
        combo.setCurrentIndex(0);
        QCOMPARE(runs, 0);
        emit combo.activated(1);
        QCOMPARE(runs, 1);
    }

    // What shows a combo's choice follows every change of it, from the user and
    // from code (quiet or not), and nothing else; the user handler still runs
    // only for the user.
    void choiceFollowersSeeEveryChangeOfChoice()
    {
        QWidget parent;
        auto* combo = new QComboBox(&parent);
        combo->addItems({"Plain", "Herringbone Wavy", "Louver"});
        SetTag(combo, 1);
        QList<int> seen;
        int userRuns = 0;
        OnComboChoice(combo, this, [&] { seen << combo->currentIndex(); });
        OnComboChange(combo, this, [&userRuns] { ++userRuns; });
        SetComboIndex(combo, 2);
        SetComboIndex(combo, 2); // no change, nothing to follow
        ResetCombosToTag(&parent);
        combo->setCurrentIndex(0);
        SetComboItems(combo, {"a", "b"});
        QCOMPARE(seen, (QList<int>{2, 1, 0, -1}));
        QCOMPARE(userRuns, 0);
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        QCOMPARE(seen.last(), 1);
        QCOMPARE(userRuns, 1);
        // A follower whose context is gone no longer runs.
        auto* context = new QObject;
        int late = 0;
        OnComboChoice(combo, context, [&late] { ++late; });
        delete context;
        SetComboIndex(combo, 0);
        QCOMPARE(late, 0);
    }

    void setComboItemsKeepsEditTextAndLeavesListWithoutChoice()
    {
        QComboBox list;
        list.addItems({"a", "b"});
        list.setCurrentIndex(1);
        QSignalSpy spy(&list, &QComboBox::currentIndexChanged);
        SetComboItems(&list, {"x", "y", "z"});
        QCOMPARE(list.count(), 3);
        QCOMPARE(list.currentIndex(), -1);
        QCOMPARE(spy.count(), 0);

        QComboBox editable;
        editable.setEditable(true);
        editable.addItems({"6", "8"});
        editable.setEditText("14");
        SetComboItems(&editable, {"236", "315"});
        QCOMPARE(editable.currentText(), QString("14"));
    }

    // A radio group clicks whenever its choice changes, by code or by the user;
    // replacing its items leaves it without a choice and clicks nothing.
    void radioGroupClicksOnEveryChangeOfChoice()
    {
        TRadioGroup group("Air Side Process");
        group.SetItems({"Cooling", "Heating"});
        QSignalSpy clicks(&group, &TRadioGroup::Click);
        QCOMPARE(group.ItemIndex(), -1);

        group.SetItemIndex(0);
        QCOMPARE(clicks.count(), 1);
        group.SetItemIndex(0);
        QCOMPARE(clicks.count(), 1);
        group.SetItemIndex(5); // held at the last item
        QCOMPARE(group.ItemIndex(), 1);
        QCOMPARE(clicks.count(), 2);

        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QTest::mouseClick(group.Button(0), Qt::LeftButton, {}, QPoint(5, group.Button(0)->height() / 2));
        QCOMPARE(group.ItemIndex(), 0);
        QCOMPARE(clicks.count(), 3);

        group.SetItems({"Hot Water", "Steam", "Condenser"});
        QCOMPARE(group.ItemIndex(), -1);
        QCOMPARE(clicks.count(), 3);
        group.SetItemIndex(-1);
        QCOMPARE(clicks.count(), 3);
        group.SetItemIndex(2);
        QVERIFY(group.Button(2)->isChecked());
        QCOMPARE(clicks.count(), 4);
    }

    void singleRadioButtonSetCheckedRunsItsClick()
    {
        QWidget box;
        auto* first = new QRadioButton("Leaving air temperature", &box);
        auto* second = new QRadioButton("Coil capacity", &box);
        first->setChecked(true);
        int runs = 0;
        OnRadioClick(second, this, [&runs] { ++runs; });
        second->setChecked(true);
        QCOMPARE(runs, 1);
        first->setChecked(true); // the second is unchecked: no click
        QCOMPARE(runs, 1);
    }

    void checkListTicksFromCodeFireNothing()
    {
        TCheckListBox list;
        list.SetItems({"1", "2", "3"});
        QSignalSpy changed(&list, &QListWidget::itemChanged);
        list.SetChecked(1, true);
        QVERIFY(list.Checked(1));
        QVERIFY(!list.Checked(0));
        list.SetAllChecked(true);
        QVERIFY(list.Checked(2));
        QCOMPARE(changed.count(), 0);
        list.SetItems({"6", "8"});
        QVERIFY(!list.Checked(0));
        QCOMPARE(list.Items(), QStringList({"6", "8"}));
    }

    void hintsSplitAtTheBar()
    {
        QCOMPARE(GetShortHint("Open|Open a project file"), QString("Open"));
        QCOMPARE(GetLongHint("Open|Open a project file"), QString("Open a project file"));
        QCOMPARE(GetLongHint("Summary window"), QString("Summary window"));
        QCOMPARE(GetShortHint("Summary window"), QString("Summary window"));
        QCOMPARE(GetLongHint("a|b|c"), QString("b|c"));
    }

    // Pages: -1 shows none; PageShown when a page comes into view; Change only
    // for the user's pick; hidden tabs.
    void pageControlShowsOnePageAndReportsIt()
    {
        TPageControl control;
        auto* first = new QWidget;
        auto* second = new QWidget;
        control.AddPage(first, "One");
        control.AddPage(second, "Two");
        QSignalSpy shown(&control, &TPageControl::PageShown);
        QSignalSpy changed(&control, &TPageControl::Change);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QCOMPARE(control.ActivePageIndex(), 0);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toInt(), 0);

        control.SetActivePageIndex(1);
        QVERIFY(second->isVisible());
        QVERIFY(!first->isVisible());
        QCOMPARE(shown.count(), 2);
        QCOMPARE(shown.at(1).at(0).toInt(), 1);

        control.SetActivePageIndex(-1);
        QCOMPARE(control.ActivePageIndex(), -1);
        QVERIFY(!first->isVisible() && !second->isVisible());
        QCOMPARE(changed.count(), 0);

        control.SetTabVisible(0, false);
        QVERIFY(!control.TabVisible(0));
        QVERIFY(control.TabVisible(1));
        control.SetActivePageIndex(0); // a page whose tab is hidden still shows
        QVERIFY(first->isVisible());
    }

    void upDownStepsWithinItsRangeAndWritesTheEdit()
    {
        QLineEdit edit("12");
        TUpDown spin(&edit, 6, 200);
        QCOMPARE(spin.Position(), 12);
        int changes = 0;
        OnEditChange(&edit, this, [&changes] { ++changes; });
        spin.StepBy(1);
        QCOMPARE(edit.text(), QString("13"));
        QCOMPARE(changes, 1);
        edit.setText("200");
        spin.StepBy(1);
        QCOMPARE(edit.text(), QString("200"));
        spin.SetPosition(3);
        QCOMPARE(spin.Position(), 6);
        QCOMPARE(edit.text(), QString("6"));
    }

    // An exception leaving a handler is reported, not thrown into Qt.
    void handlerExceptionIsReportedAsAnError()
    {
        QString shown;
        TMsgDlgType kind = TMsgDlgType::Information;
        SetMessageDlgHandler([&](const QString& text, TMsgDlgType type, QMessageBox::StandardButtons) {
            shown = text;
            kind = type;
            return QMessageBox::Ok;
        });
        RunHandler([] { throw std::runtime_error("'1E' is not a valid floating point value"); });
        QCOMPARE(shown, QString("'1E' is not a valid floating point value"));
        QVERIFY(kind == TMsgDlgType::Error);
    }

    // Exit: the focus goes to another control of the window. A handler that
    // takes the focus back runs alone: the control it leaves runs none.
    void exitOnlyToAnotherControlOfTheWindowAndOneAtATime()
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* a = new QLineEdit(&window);
        auto* b = new QLineEdit(&window);
        column->addWidget(a);
        column->addWidget(b);
        QStringList exits;
        OnExit(a, [&] {
            exits << "a";
            a->setFocus(); // refused: the focus comes back
        });
        OnExit(b, [&] { exits << "b"; });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        a->setFocus(Qt::TabFocusReason);
        b->setFocus(Qt::TabFocusReason);
        QCOMPARE(exits, QStringList{"a"});
        QCOMPARE(QApplication::focusWidget(), a);

        // Cleared of the focus with nowhere to go, or another window taking it:
        // no exit.
        exits.clear();
        a->clearFocus();
        a->setFocus(Qt::TabFocusReason);
        QWidget other;
        auto* elsewhere = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        elsewhere->setFocus(Qt::TabFocusReason);
        QCOMPARE(exits, QStringList());

        // While checks run on their own, leaving a control runs no exit.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        {
            const TQuietExits quiet;
            b->setFocus(Qt::TabFocusReason);
            a->setFocus(Qt::TabFocusReason);
        }
        QCOMPARE(exits, QStringList());
    }

    void typingLimitNeverCutsWhatTheProgramWrites()
    {
        TNumEdit edit;
        SetTypingLimit(&edit, 5);
        QCOMPARE(TypingLimit(&edit), 5);
        edit.setText(QString());
        QTest::keyClicks(&edit, "1234567");
        QCOMPARE(edit.text(), QString("12345"));
        // A converted number longer than the limit is shown whole, and can be
        // shortened but not lengthened by typing.
        edit.setText("-17.7778");
        QCOMPARE(edit.text(), QString("-17.7778"));
        edit.end(false);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.text(), QString("-17.777"));
        QTest::keyClicks(&edit, "9");
        QCOMPARE(edit.text(), QString("-17.777"));
        QCOMPARE(edit.Value(), -17.777);
    }

    void memoKeepsItsMaximumLengthAndLines()
    {
        TMemo memo;
        memo.SetMaxLength(5);
        memo.setPlainText("abcdefgh");
        QCOMPARE(memo.toPlainText(), QString("abcde"));
        TMemo lines;
        lines.SetLines({"Summary:", "===", ""});
        lines.SetLine(2, "Process type: Cooling");
        lines.SetLine(4, "x");
        QCOMPARE(lines.Line(2), QString("Process type: Cooling"));
        QCOMPARE(lines.Lines().size(), 5);
        QCOMPARE(lines.Line(0), QString("Summary:"));
    }
};

QTEST_MAIN(ConventionsTest)
#include "conventions_qtest.moc"
