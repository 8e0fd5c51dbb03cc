/*
 * Gives the program's forms shared control conventions: an integer Tag and a "short|long" hint
 * kept as dynamic properties, combo-box changes from code that run followers but no change
 * handler, and a typing limit that binds only the user. It also installs focus-enter, focus-exit
 * and key filters whose handlers run through RunHandler, so a std::exception that leaves a handler
 * becomes an error box. Combo followers live in a child object of the box, found by its object
 * name. All exit watchers share one global flag, which TQuietExits raises for its lifetime so that
 * focus moves made meanwhile run no exit handler. Message boxes go through a replaceable handler,
 * and fonts, resources and numbered screen cursors are kept in function-local statics.
 */
#include "conventions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <QWidget>
#include <exception>
#include <vector>

const char* const ApplicationTitle = "Zorvane 1.0";

// ---- Tag ------------------------------------------------------------------
int Tag(const QObject* control)
{
    // A null control, or one that never had the property, gives 0, since toInt of an invalid
    // QVariant is 0.
    return control ? control->property("Tag").toInt() : 0;
}

void SetTag(QObject* control, int value)
{
    // Stored as a dynamic property, so any QObject can carry it and Tag reads it back.
    control->setProperty("Tag", value);
}

// ---- Hints ----------------------------------------------------------------
QString GetShortHint(const QString& hint)
{
    // Only the first bar splits: for "Save|Write the file|now" the short part is "Save".
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString GetLongHint(const QString& hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    // mid from the first bar keeps any later bars, giving "Write the file|now"; with no bar, both
    // parts are the whole hint.
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget* control, const QString& hint)
{
    // The raw hint is kept so that Hint returns it unsplit; the status tip gets the whole text,
    // not only the long part.
    control->setProperty("Hint", hint);
    control->setToolTip(GetShortHint(hint));
    control->setStatusTip(hint);
}

QString Hint(const QWidget* control)
{
    return control->property("Hint").toString();
}

// ---- Combo boxes ----------------------------------------------------------
namespace {

// The followers of a combo box's choice, kept in a child object of the box.
class TChoiceFollowers : public QObject {
public:
    // Parented to the combo box, so it is destroyed with the box, and FollowersOf finds it as a
    // direct child.
    explicit TChoiceFollowers(QComboBox* combo) : QObject(combo)
    {
        // FollowersOf looks up this name, so OnComboChoice appends to the one existing object
        // instead of making a second connection.
        setObjectName(QStringLiteral("ChoiceFollowers"));
        // A change that is not made quietly (the user, or code setting the
        // index directly).
        QObject::connect(combo, &QComboBox::currentIndexChanged, this, [this] { Run(); });
    }

    void Run()
    {
        // Each follower whose context QPointer still points at a living object runs through
        // RunHandler, in the order it was added; entries whose context is gone stay in the list
        // but are skipped.
        for (const auto& [context, follower] : List)
            if (context)
                RunHandler(follower);
    }

    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> List;
};

TChoiceFollowers* FollowersOf(QComboBox* combo)
{
    // Null when no follower was ever registered on this box; dynamic_cast also rejects an
    // unrelated child that happens to share the name.
    return dynamic_cast<TChoiceFollowers*>(
        combo->findChild<QObject*>(QStringLiteral("ChoiceFollowers"), Qt::FindDirectChildrenOnly));
}

// Runs the followers when a quiet change from code moved the choice.
void ChoiceMoved(QComboBox* combo, int before)
{
    // Only a real move of the index runs followers: setting the index the box already had, or a
    // refill that ends on the same index, runs none.
    if (combo->currentIndex() != before)
        if (TChoiceFollowers* followers = FollowersOf(combo))
            followers->Run();
}

} // namespace

void OnComboChoice(QComboBox* combo, QObject* context, const std::function<void()>& follower)
{
    // The first registration creates the follower object, and with it the currentIndexChanged
    // connection; later ones only append.
    TChoiceFollowers* followers = FollowersOf(combo);
    if (!followers)
        followers = new TChoiceFollowers(combo);
    followers->List.emplace_back(context, follower);
}

void SetComboIndex(QComboBox* combo, int index)
{
    // Read before the change so that ChoiceMoved can tell whether the blocked setCurrentIndex
    // moved the choice.
    const int before = combo->currentIndex();
    {
        // The blocker silences every signal of the box, the followers' own connection included,
        // which is why ChoiceMoved runs them by hand afterwards.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(index);
    }
    // Runs after the blocker's scope has ended, so a follower that sets the box again is not
    // silenced.
    ChoiceMoved(combo, before);
}

namespace {

// Accepts an edit that keeps the text within the limit, or that does not make
// it longer than the text shown before (the program may have written more).
class TTypingLimit : public QValidator {
public:
    // Parented to the edit, so it goes with it; Shown starts as the length of the text the edit
    // holds now.
    TTypingLimit(QLineEdit* edit, int limit)
        : QValidator(edit)
        , Limit(limit)
        , Shown(edit->text().size())
    {
        // Every text change, from typing or from setText, updates Shown, so the allowance follows
        // the text last shown.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { Shown = text.size(); });
    }
    State validate(QString& input, int&) const override
    {
        // Example: with limit 5 and a loaded text of 8 characters, deleting down to 7 passes (7 <=
        // 8), after which typing back to 8 fails (8 > 7 and 8 > 5); once the text is 5 or shorter,
        // only the limit counts.
        return input.size() <= Limit || input.size() <= Shown ? Acceptable : Invalid;
    }
    // Public so that TypingLimit can read it back.
    const int Limit;

private:
    qsizetype Shown;
};

} // namespace

void SetTypingLimit(QLineEdit* edit, int limit)
{
    // A limit of zero or below installs nothing and leaves any earlier validator in place.
    if (limit > 0)
        edit->setValidator(new TTypingLimit(edit, limit));
}

int TypingLimit(const QLineEdit* edit)
{
    // Any other validator, or none, gives 0.
    const auto* limit = dynamic_cast<const TTypingLimit*>(edit->validator());
    return limit ? limit->Limit : 0;
}

void SetComboItems(QComboBox* combo, const QStringList& items)
{
    // Read before the refill for ChoiceMoved; the blocker keeps clear and addItems from firing
    // signals.
    const int before = combo->currentIndex();
    {
        const QSignalBlocker quiet(combo);
        // Saved before clear, which empties it.
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(items);
        // An editable box shows its old text again; a list box ends at index -1, so its followers
        // run unless it was already at -1.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(-1);
    }
    ChoiceMoved(combo, before);
}

void ResetCombosToTag(QWidget* parent)
{
    // Children in their order, depth first; a combo box's own children (its
    // line edit, its list) are not searched.
    for (QObject* child : parent->children()) {
        // Non-widget children, such as layouts, are skipped.
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        // A combo box takes its Tag as index through SetComboIndex, so followers run but no change
        // handler, and its own children are not searched.
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            SetComboIndex(combo, Tag(combo));
        else
            ResetCombosToTag(widget);
    }
}

// ---- Default exception report ---------------------------------------------
void RunHandler(const std::function<void()>& handler)
{
    // Only std::exception and the types derived from it are caught; anything else goes on to the
    // caller.
    try {
        handler();
    } catch (const std::exception& e) {
        // what() is read as UTF-8 and shown through MessageDlg, so a handler set with
        // SetMessageDlgHandler receives the report too.
        MessageDlg(QString::fromUtf8(e.what()), TMsgDlgType::Error);
    }
}

// ---- Focus ----------------------------------------------------------------
namespace {

// True while a TQuietExits lives; ExitWatcher ignores focus-out events while it is set.
bool ExitRunning = false;

bool FocusMovedByUser(const QEvent* event)
{
    // Called only for FocusIn and FocusOut events, so the cast to QFocusEvent holds.
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    // Only window activation and pop-ups are excluded; tab, mouse, shortcut and a focus set from
    // code all count.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

class EnterWatcher : public QObject {
public:
    // Parented to the control, so the filter and its handler go when the control is destroyed.
    EnterWatcher(QWidget* control, std::function<void()> handler)
        : QObject(control), FHandler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && FocusMovedByUser(event))
            RunHandler(FHandler);
        // The event is never consumed: the control still receives its focus-in.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> FHandler;
};

// Eats the mouse press (and its release) that is on its way to a control
// inside target, then goes; it lives only until the events already on their
// way are delivered.
class ClickDropper : public QObject {
public:
    // Has no parent; it deletes itself in Finish.
    explicit ClickDropper(QWidget* target) : FTarget(target)
    {
        // Filters every object in the application, so it sees a press before the widget under the
        // mouse does.
        qApp->installEventFilter(this);
        // A zero timer fires once the events already queued have been handled; if no press inside
        // target has come by then, the dropper finishes without eating anything.
        QTimer::singleShot(0, this, [this] {
            if (FState == Waiting)
                Finish();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (FState == Done)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        // FTarget is a QPointer, so once the target is destroyed every event counts as outside.
        const bool inside = widget && FTarget && (widget == FTarget || FTarget->isAncestorOf(widget));
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (inside && FState == Waiting) {
                // A message box shown meanwhile may have taken the release.
                FState = PressEaten;
                // No button is down, so the release has already gone by and there is nothing left
                // to wait for.
                if (QGuiApplication::mouseButtons() == Qt::NoButton)
                    Finish();
                return true;
            }
            if (FState == PressEaten)
                Finish(); // a new click: the eaten one's release is not coming
            break;
        case QEvent::MouseButtonRelease:
            if (FState == PressEaten) {
                Finish();
                // Whatever happens, the dropper is done; the release is eaten only when it goes to
                // a widget inside target.
                return inside;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Finish()
    {
        // Set to Done first, so any event that reaches the filter before the removal passes
        // untouched; deleteLater defers the deletion while this filter may still be running.
        FState = Done;
        qApp->removeEventFilter(this);
        deleteLater();
    }

    enum { Waiting, PressEaten, Done } FState = Waiting;
    QPointer<QWidget> FTarget;
};

class ExitWatcher : public QObject {
public:
    ExitWatcher(QWidget* control, std::function<void()> handler)
        : QObject(control), FControl(control), FHandler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Skipped while ExitRunning is set, so a focus move made by a running exit handler, or
        // under TQuietExits, starts no other exit.
        if (event->type() == QEvent::FocusOut && !ExitRunning && FocusMovedByUser(event))
            Exit(static_cast<QFocusEvent*>(event)->reason());
        return QObject::eventFilter(watched, event);
    }

private:
    void Exit(Qt::FocusReason reason)
    {
        // By the time the control hears of it, the focus already sits on the
        // control that takes it.
        QWidget* now = QApplication::focusWidget();
        QWidget* window = FControl->window();
        // No exit when the focus went nowhere, stayed inside the control (such as a combo box's
        // own edit), or went to another window such as a message box, or when the window is hidden
        // or the application is shutting down.
        if (!now || now == FControl || FControl->isAncestorOf(now) || now->window() != window
            || !window->isVisible() || QCoreApplication::closingDown())
            return;
        // Guarded, since the handler may destroy the widget that took the focus.
        const QPointer<QWidget> target = now;
        {
            // Raises ExitRunning for the handler's run and restores the earlier value on leaving
            // the scope, even when an exception passes through.
            TQuietExits quiet;
            RunHandler(FHandler);
        }
        // Example: the user clicks a button out of a field, and the handler refuses the field and
        // gives it the focus back; the focus is then not on the button, so the press and release
        // of that click are dropped before they reach it.
        if (reason == Qt::MouseFocusReason && target && QApplication::focusWidget() != target)
            new ClickDropper(target);
    }

    QWidget* FControl;
    std::function<void()> FHandler;
};

class KeyWatcher : public QObject {
public:
    KeyWatcher(QWidget* control, std::function<bool(QChar)> handler)
        : QObject(control), FHandler(std::move(handler))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        // Any of Ctrl, Alt or Meta makes the key a shortcut.
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Shortcuts, keys with no text, and keys whose first character is not printable (Enter,
        // Backspace, Tab) pass untouched.
        if (shortcut || typed.isEmpty() || !typed.at(0).isPrint())
            return false;
        // Text of several characters is offered one character at a time, and the first refused
        // character swallows the whole key.
        for (QChar c : typed) {
            bool pass = false;
            // A handler that throws leaves pass false, so the key is cancelled after the error
            // box.
            RunHandler([&] { pass = FHandler(c); });
            if (!pass) {
                key->accept(); // cancelled: swallowed
                return true;
            }
        }
        // Every character was accepted: the event goes on to the control.
        return false;
    }

private:
    std::function<bool(QChar)> FHandler;
};

} // namespace

// Saves the earlier value so that nested instances unwind correctly: an inner destructor leaves
// the flag set while an outer instance lives.
TQuietExits::TQuietExits() : FWas(ExitRunning)
{
    ExitRunning = true;
}

TQuietExits::~TQuietExits()
{
    ExitRunning = FWas;
}

void OnEnter(QWidget* control, const std::function<void()>& handler)
{
    // The watcher is parented to the control; each call adds its own filter, so several handlers
    // on one control all run.
    new EnterWatcher(control, handler);
}

void OnExit(QWidget* control, const std::function<void()>& handler)
{
    new ExitWatcher(control, handler);
}

void OnKeyPress(QWidget* control, const std::function<bool(QChar key)>& handler)
{
    new KeyWatcher(control, handler);
}

// ---- Colours --------------------------------------------------------------
void SetButtonTextColor(QAbstractButton* button, const QColor& color)
{
    // The colour of an enabled button; a disabled one keeps the style's greyed
    // text whatever colour it was given.
    QPalette palette = button->palette();
    // Only the Active and Inactive groups are set, so the Disabled group keeps the style's colour;
    // both roles are set, so the caption takes the colour whichever of the two the style reads.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, color);
        palette.setColor(group, QPalette::WindowText, color);
    }
    button->setPalette(palette);
}

QColor ButtonTextColor(const QAbstractButton* button)
{
    // Reads the Active group, which SetButtonTextColor sets; a button never given a colour gives
    // its palette's default.
    return button->palette().color(QPalette::Active, QPalette::ButtonText);
}

void SetInputEnabled(QWidget* input, bool enabled)
{
    input->setEnabled(enabled);
    QPalette palette = input->palette();
    // The standard colours come from the application palette for this widget's class, not from the
    // widget's own palette, so switching back and forth never builds on an earlier change.
    const QPalette standard = QApplication::palette(input);
    // setColor without a group sets the Base role in every group at once.
    palette.setColor(QPalette::Base, enabled ? standard.color(QPalette::Base)
                                             : standard.color(QPalette::Button));
    input->setPalette(palette);
}

void SetReadOnlyField(QLineEdit* edit)
{
    // As the platform draws a read-only edit: the text on the button face.
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    const QPalette standard = QApplication::palette(edit);
    // All three groups are set, so the button face stays when the edit is disabled or its window
    // inactive.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, standard.color(group, QPalette::Button));
    edit->setPalette(palette);
}

// ---- Message boxes --------------------------------------------------------
namespace {
TMessageDlgHandler& MessageDlgHandler()
{
    // A function-local static, so it exists on first use; empty until SetMessageDlgHandler fills
    // it.
    static TMessageDlgHandler handler;
    return handler;
}
} // namespace

void SetMessageDlgHandler(TMessageDlgHandler handler)
{
    MessageDlgHandler() = std::move(handler);
}

QMessageBox::StandardButton MessageDlg(const QString& text, TMsgDlgType type,
                                       QMessageBox::StandardButtons buttons)
{
    // A non-empty handler answers in place of a box, and no window is shown.
    if (MessageDlgHandler())
        return MessageDlgHandler()(text, type, buttons);
    // Information is the starting choice, which the Information case leaves as it is.
    QMessageBox::Icon icon = QMessageBox::Information;
    QString caption = QStringLiteral("Information");
    switch (type) {
    case TMsgDlgType::Warning:
        icon = QMessageBox::Warning;
        caption = QStringLiteral("Warning");
        break;
    case TMsgDlgType::Error:
        icon = QMessageBox::Critical;
        caption = QStringLiteral("Error");
        break;
    case TMsgDlgType::Information:
        break;
    case TMsgDlgType::Confirmation:
        icon = QMessageBox::Question;
        caption = QStringLiteral("Confirm");
        break;
    }
    // Parented to the active window, or to none; exec blocks until a button is chosen, and its
    // result is cast back to the standard button.
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// ---- Fonts ----------------------------------------------------------------
QFont InterfaceFont()
{
    QFont font;
    // The families are tried in order; the style hint guides the fallback when none of them is
    // installed.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(9);
    return font;
}

QFont FixedPitchFont()
{
    // Starts from the interface font so that the size stays the same as the interface's.
    QFont font = InterfaceFont();
    font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("Courier New"), QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

namespace {
// Run as each application object is made, before any window exists.
void UseInterfaceFont()
{
    // Only a QApplication has a widget font; a QCoreApplication or QGuiApplication is left as it
    // is.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(InterfaceFont());
}
} // namespace
// Registers UseInterfaceFont to run from the constructor of each QCoreApplication.
Q_COREAPP_STARTUP_FUNCTION(UseInterfaceFont)

// ---- Resources ------------------------------------------------------------
void InitResources()
{
    // The resources are compiled into the application library; naming their
    // initialiser here links them into every program that uses the forms.
    static const bool done = [] {
        // Inside the initialiser of a function-local static, so the registration runs on the first
        // call only, and thread-safely.
        Q_INIT_RESOURCE(zorvane);
        return true;
    }();
    (void)done;
}

namespace {
// Resource names are stored in capitals; a name is found whatever its case.
QString ResourcePath(const char* folder, const QString& name)
{
    // Example: folder "bitmaps" and name "plain" give ":/bitmaps/PLAIN".
    return QStringLiteral(":/%1/%2").arg(QLatin1String(folder), name.toUpper());
}

QHash<int, QCursor>& ScreenCursors()
{
    // The shared table of numbered cursors, filled by SetScreenCursor.
    static QHash<int, QCursor> cursors;
    return cursors;
}
} // namespace

QPixmap LoadBitmapResource(const QString& name)
{
    InitResources();
    // Registers the resources first, so a load made before any other call to InitResources still
    // finds them.
    return QPixmap(ResourcePath("bitmaps", name));
}

QCursor LoadCursorResource(const QString& name)
{
    InitResources();
    const QPixmap picture(ResourcePath("cursors", name));
    // A missing picture gives the drag-copy cursor instead of a null cursor.
    if (picture.isNull())
        return QCursor(Qt::DragCopyCursor);
    return QCursor(picture, 0, 0);
}

void SetScreenCursor(int id, const QCursor& cursor)
{
    // insert replaces any cursor already stored under the same id.
    ScreenCursors().insert(id, cursor);
}

QCursor ScreenCursor(int id)
{
    // An id never set gives the arrow cursor.
    return ScreenCursors().value(id, QCursor(Qt::ArrowCursor));
}
