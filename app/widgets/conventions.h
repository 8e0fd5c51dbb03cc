// conventions: the behaviour every form of the program relies on when it sets
// its controls from code, and the few shared helpers that go with it.
//
// - Tag: every control may carry an integer "Tag" (a combo box's default item,
//   a numeric input's summary line, a fin dimension's range, a button's page).
// - An edit box set from code runs its change handler when the text changes:
//   connect change handlers of edits to QLineEdit::textChanged (OnEditChange).
// - A combo box or a check list set from code fires nothing: connect user
//   handlers to `activated` and, for an editable combo, to the user's typing
//   (OnComboChange); never to currentIndexChanged.
// - A radio group runs its click handler whenever its choice changes, from the
//   user or from code (TRadioGroup::Click); a single radio button set checked
//   from code runs its click handler (OnRadioClick).
// - Handlers connected through these helpers run under the program's default
//   exception report: an exception that leaves a handler is shown in an error
//   box, as the default exception handler of the application does.
// - Hints are "short|long": the short part is the tool tip, the long part goes
//   into the main window's status bar.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QFont>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QRadioButton>
#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

// The program's title, as the application shows it.
extern const char* const ApplicationTitle;

// ---- Tag ------------------------------------------------------------------
int Tag(const QObject* control);
void SetTag(QObject* control, int value);

// ---- Hints ----------------------------------------------------------------
// The part before "|" (the whole hint when there is none).
QString GetShortHint(const QString& hint);
// The part after "|" (the whole hint when there is none).
QString GetLongHint(const QString& hint);
// Tool tip := short part; status tip := the whole hint (the main window's
// ShowAppHint picks the long part out of it).
void SetHint(QWidget* control, const QString& hint);
QString Hint(const QWidget* control);

// ---- Combo boxes ----------------------------------------------------------
// Every combo box below parent, at any depth and of any combo-box class, takes
// its Tag as item index. No handler runs.
void ResetCombosToTag(QWidget* parent);
// Selects an item from code; no handler runs.
void SetComboIndex(QComboBox* combo, int index);
// Replaces the items from code; no handler runs. An editable combo keeps its
// text, a drop-down list is left without a choice.
void SetComboItems(QComboBox* combo, const QStringList& items);
// A part of the window that shows what a combo box has chosen (not a change
// handler: it marks nothing changed): `follower` runs whenever the chosen item
// changes, by the user or by code, SetComboIndex, SetComboItems and
// ResetCombosToTag included. It runs while `context` lives.
void OnComboChoice(QComboBox* combo, QObject* context, const std::function<void()>& follower);

// ---- Typing limit -----------------------------------------------------------
// The maximum length of an edit box limits what the user types or pastes, never
// the text the program writes (a converted or loaded number is shown whole).
// An edit showing a longer text may still be shortened.
void SetTypingLimit(QLineEdit* edit, int limit);
// The limit set by SetTypingLimit, 0 when there is none.
int TypingLimit(const QLineEdit* edit);

// ---- Default exception report ---------------------------------------------
// Runs a handler; an exception that leaves it is reported in an error box.
void RunHandler(const std::function<void()>& handler);

// ---- Connecting handlers --------------------------------------------------
// Change of an edit box: by the user and by code (when the text changes).
template <class F>
void OnEditChange(QLineEdit* edit, QObject* context, F handler)
{
    QObject::connect(edit, &QLineEdit::textChanged, context, [handler] { RunHandler(handler); });
}

// Change of a combo box by the user only: a pick from the list and, for an
// editable combo, typing.
template <class F>
void OnComboChange(QComboBox* combo, QObject* context, F handler)
{
    QObject::connect(combo, &QComboBox::activated, context, [handler] { RunHandler(handler); });
    if (combo->lineEdit())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, context,
                         [handler] { RunHandler(handler); });
}

// Click of a single radio button: by the user, and by code setting it checked.
template <class F>
void OnRadioClick(QRadioButton* button, QObject* context, F handler)
{
    QObject::connect(button, &QRadioButton::toggled, context, [handler](bool on) {
        if (on)
            RunHandler(handler);
    });
}

// Focus entering a control (not by window activation or a pop-up).
void OnEnter(QWidget* control, const std::function<void()>& handler);

// Exit: the control loses the focus to another control of its window (not to a
// message box or another window, not by window activation, a pop-up, the window
// closing or the control being cleared of the focus with nowhere to go). One
// exit handler runs at a time: focus changes made while it runs (a message box,
// the focus given back to the control) run no other exit handler. When the
// handler leaves the focus elsewhere than where the user put it with a mouse
// click, that click is dropped, so that a button clicked out of a refused field
// is not half pressed.
void OnExit(QWidget* control, const std::function<void()>& handler);
// While one lives, no exit handler runs (for code that checks fields itself and
// moves the focus between them).
class TQuietExits {
public:
    TQuietExits();
    ~TQuietExits();
    TQuietExits(const TQuietExits&) = delete;
    TQuietExits& operator=(const TQuietExits&) = delete;

private:
    bool FWas;
};

// Key press: each character typed into the control (not a shortcut with Ctrl,
// Alt or Meta, not a navigation or editing key) is offered to the handler with
// the control as sender; a false result cancels the key. For a combo box the
// handler sees the keys typed into its edit.
void OnKeyPress(QWidget* control, const std::function<bool(QChar key)>& handler);

// ---- Colours --------------------------------------------------------------
// The caption colour of an enabled button (a disabled button is drawn greyed
// by the style whatever its colour), and the colour it was given.
void SetButtonTextColor(QAbstractButton* button, const QColor& color);
QColor ButtonTextColor(const QAbstractButton* button);
// An input switched on takes the window colour, switched off the button face.
void SetInputEnabled(QWidget* input, bool enabled);
// A box that shows a value the user cannot change: read-only, and drawn as the
// platform draws read-only fields (on the button face, not white).
void SetReadOnlyField(QLineEdit* edit);

// ---- Message boxes --------------------------------------------------------
enum class TMsgDlgType { Warning, Error, Information, Confirmation };
// A modal message box with the given buttons; returns the button pressed.
QMessageBox::StandardButton MessageDlg(const QString& text, TMsgDlgType type,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok);
// Replaces the message boxes (tests answer them without a window); an empty
// function restores them.
using TMessageDlgHandler = std::function<QMessageBox::StandardButton(
    const QString& text, TMsgDlgType type, QMessageBox::StandardButtons buttons)>;
void SetMessageDlgHandler(TMessageDlgHandler handler);

// ---- Fonts ----------------------------------------------------------------
// The interface font, named rather than left to the machine's idea of a
// sans-serif (which, where only the Liberation family is installed, is
// Liberation Mono): Liberation Sans, which scripts/deps.sh installs, else
// Arial or Helvetica, whose widths it shares; 9 points. Every QApplication of a
// program built with the forms takes it as its font as it starts, the
// program's and the tests' alike.
QFont InterfaceFont();
// The fixed-pitch font of the summary memo: Liberation Mono, else Courier New
// (the same widths), else the machine's monospace; the interface font's size.
QFont FixedPitchFont();

// ---- Resources ------------------------------------------------------------
// Registers the program's compiled-in resources (bitmaps, cursor, pictures).
void InitResources();
// A bitmap of the program's resources by name, the case of the name not
// mattering ("PlAIN" finds "PLAIN"); a null pixmap when there is none.
QPixmap LoadBitmapResource(const QString& name);
// A cursor of the program's resources by name, hot spot at its top left.
QCursor LoadCursorResource(const QString& name);
// Screen cursors by number, as installed at start-up (cursor 1 is "NUMDRAG").
void SetScreenCursor(int id, const QCursor& cursor);
QCursor ScreenCursor(int id);
