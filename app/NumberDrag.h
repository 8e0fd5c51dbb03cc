// NumberDrag: numbers dragged from a read-out (the calculator's display, the
// converter's result) and dropped onto numeric inputs of the main window.
//
// A source starts a drag by itself once the mouse has moved a few pixels with
// the left button down, showing the screen cursor its "DragCursor" property
// names (cursor 1, "NUMDRAG", for both sources of the window). It starts none
// while its text is not a number (an error text, an empty result), so such a
// text can never land in an input. The drag carries the text in a format of
// the program's own: a drop onto any other control (a label, a list, a plain
// text box, another program) is refused by that control.
//
// A target accepts the drag when its Accept function says so; the drop calls
// the source's EndDrag function with the target.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QDrag;
class QMimeData;
class QWidget;

class TNumberDrag : public QObject {
    Q_OBJECT
public:
    // The source's text; the end of a drag on a target; whether a target takes
    // what this source drags.
    using TTextOf = std::function<QString()>;
    using TEndDrag = std::function<void(QWidget* target)>;
    using TAccept = std::function<bool(QObject* source)>;

    explicit TNumberDrag(QObject* parent = nullptr);

    void AddSource(QWidget* source, TTextOf textOf, TEndDrag endDrag);
    void AddTarget(QWidget* target, TAccept accept);

    // The format of the dragged number; the source's objectName goes with it.
    static const char* const NumberFormat;
    static const char* const SourceFormat;

    // The source a drag's data came from (one of this object's), or nullptr.
    QWidget* SourceOf(const QMimeData* data) const;

    // Runs a drag that a source has set up. The default runs the platform's
    // drag and drop (QDrag::exec); tests put a function of their own here that
    // plays the part of the user's hand over the window.
    using TDragRunner = std::function<void(QDrag* drag)>;
    static void SetDragRunner(TDragRunner runner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TSource {
        QWidget* Widget;
        TTextOf TextOf;
        TEndDrag EndDrag;
    };
    void StartDrag(const TSource& source);
    const TSource* FindSource(const QObject* widget) const;

    QList<TSource> FSources;
    QHash<QObject*, TAccept> FTargets;
    QPoint FPressAt;
    QObject* FPressed = nullptr;
};
