/*
 * Numbers are dragged from registered source widgets onto registered target widgets through one
 * event filter installed on all of them. A left press on a source records the widget and the
 * point; a move far enough with the button still down starts the drag, and a release drops the
 * recorded press. The drag's data carries the source's text and its objectName, by which targets
 * find the source again and ask their accept function. A drop then runs the source's EndDrag with
 * the target. The drag runner is held once for the process and shared by every TNumberDrag.
 */
#include "NumberDrag.h"

#include "NumEdit.h"
#include "widgets/conventions.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

const char* const TNumberDrag::NumberFormat = "application/x-zorvane-number";
const char* const TNumberDrag::SourceFormat = "application/x-zorvane-number-source";

namespace {

// A function-local static, so every instance sees the runner SetDragRunner last stored; it stays
// empty until one is set.
TNumberDrag::TDragRunner& Runner()
{
    static TNumberDrag::TDragRunner runner;
    return runner;
}

// Only EConvertError from StrToFloat counts as "not a number"; any other exception passes on to
// the caller.
bool IsNumber(const QString& text)
{
    try {
        StrToFloat(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

} // namespace

TNumberDrag::TNumberDrag(QObject* parent) : QObject(parent) {}

void TNumberDrag::SetDragRunner(TDragRunner runner)
{
    Runner() = std::move(runner);
}

void TNumberDrag::AddSource(QWidget* source, TTextOf textOf, TEndDrag endDrag)
{
    // A widget added twice gets two entries; FindSource and SourceOf use the first.
    FSources.append({source, std::move(textOf), std::move(endDrag)});
    source->installEventFilter(this);
}

void TNumberDrag::AddTarget(QWidget* target, TAccept accept)
{
    // Adding the same widget again replaces its accept function.
    FTargets.insert(target, std::move(accept));
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

const TNumberDrag::TSource* TNumberDrag::FindSource(const QObject* widget) const
{
    for (const TSource& source : FSources)
        if (source.Widget == widget)
            return &source;
    return nullptr;
}

QWidget* TNumberDrag::SourceOf(const QMimeData* data) const
{
    if (!data || !data->hasFormat(QString::fromLatin1(NumberFormat)))
        return nullptr;
    const QString name = QString::fromUtf8(data->data(QString::fromLatin1(SourceFormat)));
    for (const TSource& source : FSources)
        if (!name.isEmpty() && source.Widget->objectName() == name)
            return source.Widget;
    return nullptr;
}

void TNumberDrag::StartDrag(const TSource& source)
{
    const QString text = source.TextOf();
    if (!IsNumber(text))
        return;
    // The QPointer turns null if the drag is destroyed while it runs, so deleteLater is only
    // called on a drag still alive.
    QPointer<QDrag> drag = new QDrag(source.Widget);
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(NumberFormat), text.toUtf8());
    data->setData(QString::fromLatin1(SourceFormat), source.Widget->objectName().toUtf8());
    drag->setMimeData(data);
    // The source's drag cursor: a screen cursor by number (1, "NUMDRAG").
    const QPixmap cursor = ScreenCursor(source.Widget->property("DragCursor").toInt()).pixmap();
    if (!cursor.isNull())
        drag->setDragCursor(cursor, Qt::CopyAction);
    if (Runner())
        Runner()(drag);
    else
        drag->exec(Qt::CopyAction);
    if (drag)
        drag->deleteLater();
}

bool TNumberDrag::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && FindSource(watched)) {
            FPressed = watched;
            FPressAt = mouse->position().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const TSource* source = FindSource(watched);
        // Manhattan distance: a move of 3 pixels right and 4 down counts as 7, compared with the
        // platform's start distance.
        if (source && FPressed == watched && (mouse->buttons() & Qt::LeftButton)
            && (mouse->position().toPoint() - FPressAt).manhattanLength() >= QApplication::startDragDistance()) {
            // Cleared first, so one press starts at most one drag.
            FPressed = nullptr;
            RunHandler([this, source] { StartDrag(*source); });
            // The move is swallowed so the source widget does not act on it as well.
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (FPressed == watched)
            FPressed = nullptr;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto it = FTargets.constFind(watched);
        if (it == FTargets.constEnd())
            break;
        auto* drag = static_cast<QDragMoveEvent*>(event);
        QWidget* source = SourceOf(drag->mimeData());
        if (source && it.value()(source)) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        // Handled here either way, so a target's own drop handling never sees a drag of this kind.
        return true;
    }
    case QEvent::Drop: {
        auto it = FTargets.constFind(watched);
        if (it == FTargets.constEnd())
            break;
        auto* drop = static_cast<QDropEvent*>(event);
        QWidget* widget = SourceOf(drop->mimeData());
        // The widget alone is not enough; its record holds the EndDrag to run.
        const TSource* source = FindSource(widget);
        if (source && it.value()(widget)) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            auto* target = static_cast<QWidget*>(watched);
            RunHandler([source, target] { source->EndDrag(target); });
        } else {
            drop->ignore();
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
