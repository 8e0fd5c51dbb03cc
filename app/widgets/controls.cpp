/*
 * Implements the extra controls the forms use. TPageControl shows one page at a time inside its
 * body widget and keeps its tab bar in step, using FSyncing so that tab changes made by code are
 * not taken for user picks. TRadioGroup keeps the choice in FItemIndex, and FUpdating stops
 * toggles made by code from firing twice. TCheckListBox and TImage work out their own size hints,
 * TColumns switches between a row and a stack on each resize, and TMemo cuts its text to a maximum
 * length. The free functions build a speed button and a dialog's OK/Cancel row.
 */
#include "controls.h"

#include "conventions.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

// ---- TPageControl ---------------------------------------------------------
TPageControl::TPageControl(QWidget* parent)
    : QWidget(parent), FTabs(new QTabBar(this)), FBody(new QWidget(this))
{
    // The tab bar sits above the body, and the body takes all spare height (stretch 1).
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTabs);
    layout->addWidget(FBody, 1);
    auto* body = new QVBoxLayout(FBody);
    body->setContentsMargins(0, 0, 0, 0);
    FTabs->setDrawBase(true);
    FTabs->setExpanding(false);
    // A click on any tab selects its page, also on the bar's current tab while
    // no page (or a page whose tab is hidden) is shown.
    connect(FTabs, &QTabBar::currentChanged, this, &TPageControl::SelectFromTab);
    // tabBarClicked also fires for the tab that is already current, which currentChanged does not,
    // so a click there can still bring up its page.
    connect(FTabs, &QTabBar::tabBarClicked, this, &TPageControl::SelectFromTab);
    // With no tabs yet, this hides the bar.
    UpdateTabBar();
}

int TPageControl::AddPage(QWidget* page, const QString& caption)
{
    // Pages and tabs share indices: the new page's index is the list size before the append.
    const int index = static_cast<int>(FPages.size());
    FPages.append(page);
    {
        // Adding the first tab makes it current and emits currentChanged. Blocking that signal
        // keeps it from reaching SelectFromTab and firing Change as if the user had picked the
        // tab.
        const QSignalBlocker quiet(FTabs);
        FTabs->addTab(caption);
    }
    page->setParent(FBody);
    page->hide();
    FBody->layout()->addWidget(page);
    // The filter watches the page's show events so that PageShown can be emitted.
    page->installEventFilter(this);
    // The first page added becomes the active one; pages added later stay hidden until selected.
    if (index == 0)
        SetActivePageIndex(0);
    UpdateTabBar();
    return index;
}

int TPageControl::PageCount() const
{
    return static_cast<int>(FPages.size());
}

QWidget* TPageControl::Page(int index) const
{
    // Any out-of-range index, -1 included, gives nullptr, which callers treat as no page.
    return index >= 0 && index < PageCount() ? FPages.at(index) : nullptr;
}

int TPageControl::IndexOf(const QWidget* page) const
{
    // QList<QWidget*>::indexOf needs a non-const pointer; an unknown page gives -1.
    return static_cast<int>(FPages.indexOf(const_cast<QWidget*>(page)));
}

QString TPageControl::Caption(int index) const
{
    return FTabs->tabText(index);
}

int TPageControl::ActivePageIndex() const
{
    return FActive;
}

QWidget* TPageControl::ActivePage() const
{
    return Page(FActive);
}

void TPageControl::SetActivePageIndex(int index)
{
    // Out-of-range indices mean no page: with 3 pages, 5 becomes -1 and every page is hidden.
    if (index < -1 || index >= PageCount())
        index = -1;
    // A selection made by code emits no Change; only SelectFromTab emits it.
    ShowPage(index);
    UpdateTabBar();
}

void TPageControl::ShowPage(int index)
{
    // Selecting the active page again does nothing, so the page is not re-shown and PageShown does
    // not fire again.
    if (index == FActive)
        return;
    QWidget* old = Page(FActive);
    // FActive is set before the new page is shown, so that eventFilter sees the page as active on
    // its Show event.
    FActive = index;
    if (old)
        old->hide();
    if (QWidget* page = Page(index))
        page->show();
}

void TPageControl::SetActivePage(QWidget* page)
{
    // A widget that is not a page gives -1, so no page is shown.
    SetActivePageIndex(IndexOf(page));
}

void TPageControl::SetTabVisible(int index, bool visible)
{
    // Hiding the current tab can make QTabBar move its current tab and emit currentChanged;
    // FSyncing makes SelectFromTab ignore that.
    FSyncing = true;
    FTabs->setTabVisible(index, visible);
    FSyncing = false;
    UpdateTabBar();
}

bool TPageControl::TabVisible(int index) const
{
    return FTabs->isTabVisible(index);
}

void TPageControl::SetTabsShown(bool shown)
{
    FTabsShown = shown;
    UpdateTabBar();
}

bool TPageControl::TabsShown() const
{
    return FTabsShown;
}

void TPageControl::UpdateTabBar()
{
    int firstVisible = -1;
    // The loop runs downward, so firstVisible ends as the lowest visible index, or -1 when every
    // tab is hidden.
    for (int i = FTabs->count() - 1; i >= 0; --i)
        if (FTabs->isTabVisible(i))
            firstVisible = i;
    // The bar's current tab is the shown page's, or else a visible one.
    FSyncing = true;
    // With neither an active visible tab nor any visible tab, the bar's current tab is left
    // unchanged.
    if (FActive >= 0 && FTabs->isTabVisible(FActive))
        FTabs->setCurrentIndex(FActive);
    else if (firstVisible >= 0)
        FTabs->setCurrentIndex(firstVisible);
    FSyncing = false;
    // The bar appears only when tabs are shown and at least one tab is visible.
    FTabs->setVisible(FTabsShown && firstVisible >= 0);
}

void TPageControl::SelectFromTab(int tab)
{
    // Changes made by code (FSyncing), an empty bar (-1) and the tab already shown are ignored.
    if (FSyncing || tab < 0 || tab == FActive)
        return;
    ShowPage(tab);
    emit Change(tab);
}

bool TPageControl::eventFilter(QObject* watched, QEvent* event)
{
    // Only show events that Qt sends itself count, not spontaneous ones from the window system,
    // and only for the active page.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        const int index = IndexOf(qobject_cast<QWidget*>(watched));
        if (index >= 0 && index == FActive)
            emit PageShown(index);
    }
    // The event is always passed on, never filtered out.
    return QWidget::eventFilter(watched, event);
}

// ---- TRadioGroup ----------------------------------------------------------
TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), FGroup(new QButtonGroup(this))
{
    // The layout belongs to the group box and is fetched later through layout().
    new QVBoxLayout(this);
    connect(FGroup, &QButtonGroup::idToggled, this, &TRadioGroup::ButtonToggled);
    // Entered fires only when focus moves from outside the group to inside it; a null old widget,
    // such as focus arriving from another application, fires nothing.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (old && now && isAncestorOf(now) && !isAncestorOf(old))
            emit Entered();
    });
}

QStringList TRadioGroup::Items() const
{
    QStringList items;
    for (const QAbstractButton* button : FButtons)
        items << button->text();
    return items;
}

void TRadioGroup::SetItems(const QStringList& items)
{
    FUpdating = true;
    // FUpdating stays set while buttons are removed and re-created, so their toggles fire no
    // Click.
    for (QAbstractButton* button : FButtons) {
        FGroup->removeButton(button);
        delete button;
    }
    FButtons.clear();
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items.at(i), this);
        // Button ids are list indices, so the id in ButtonToggled can be stored as FItemIndex
        // directly.
        FGroup->addButton(button, i);
        layout()->addWidget(button);
        FButtons.append(button);
    }
    FItemIndex = -1;
    FUpdating = false;
}

int TRadioGroup::ItemIndex() const
{
    return FItemIndex;
}

QAbstractButton* TRadioGroup::Button(int index) const
{
    return index >= 0 && index < FButtons.size() ? FButtons.at(index) : nullptr;
}

void TRadioGroup::SetItemIndex(int index)
{
    // The index is clamped: with 3 buttons, 7 becomes 2 and -5 becomes -1; with none, any index
    // becomes -1.
    index = std::clamp(index, -1, static_cast<int>(FButtons.size()) - 1);
    if (index == FItemIndex)
        return;
    FUpdating = true;
    if (index < 0) {
        // An exclusive group will not let its checked button be unchecked, so exclusivity is
        // switched off while every button is cleared.
        FGroup->setExclusive(false);
        for (QAbstractButton* button : FButtons)
            button->setChecked(false);
        FGroup->setExclusive(true);
    } else {
        // Checking the button emits idToggled, but FUpdating blocks it there, so Click fires once,
        // below.
        FButtons.at(index)->setChecked(true);
    }
    FItemIndex = index;
    FUpdating = false;
    // Clearing the choice fires no Click.
    if (index >= 0)
        emit Click();
}

void TRadioGroup::ButtonToggled(int id, bool checked)
{
    // The toggle of the button being unchecked is ignored; only the newly checked button counts.
    if (FUpdating || !checked || id == FItemIndex)
        return;
    FItemIndex = id;
    emit Click();
}

// ---- TCheckListBox --------------------------------------------------------
TCheckListBox::TCheckListBox(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Vertically the list grows no taller than its size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void TCheckListBox::SetItems(const QStringList& items)
{
    // Signals are blocked while the items are rebuilt, so building them fires no item changes.
    const QSignalBlocker quiet(this);
    clear();
    for (const QString& text : items) {
        auto* item = new QListWidgetItem(text, this);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    updateGeometry();
}

QStringList TCheckListBox::Items() const
{
    QStringList items;
    for (int i = 0; i < count(); ++i)
        items << item(i)->text();
    return items;
}

bool TCheckListBox::Checked(int index) const
{
    const QListWidgetItem* it = item(index);
    // An out-of-range index has no item and reads as unchecked.
    return it && it->checkState() == Qt::Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    QListWidgetItem* it = item(index);
    if (!it)
        return;
    // A tick set by code emits no itemChanged; only the user's ticks do.
    const QSignalBlocker quiet(this);
    it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListBox::SetAllChecked(bool checked)
{
    for (int i = 0; i < count(); ++i)
        SetChecked(i, checked);
}

void TCheckListBox::SetColumns(int columns)
{
    // Zero or fewer columns count as one. Only more than one switches to wrapping top-to-bottom
    // flow, with both scroll bars off.
    FColumns = std::max(1, columns);
    if (FColumns > 1) {
        setFlow(QListView::TopToBottom);
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    updateGeometry();
}

int TCheckListBox::RowHeight() const
{
    const int item = count() > 0 ? sizeHintForRow(0) : 0;
    // The row height is the largest of the first row's hint, the font height plus 4, and 18; a
    // 14-pixel font with no items gives 18.
    return std::max({item, fontMetrics().height() + 4, 18});
}

QSize TCheckListBox::sizeHint() const
{
    // With columns, rows are rounded up: 10 items in 3 columns give 4. With one column, at most 6
    // rows are asked for. An empty list still asks for one row.
    const int rows = FColumns > 1 ? (count() + FColumns - 1) / FColumns : std::min(count(), 6);
    const int frame = 2 * frameWidth() + 4;
    return QSize(QListWidget::sizeHint().width(), std::max(rows, 1) * RowHeight() + frame);
}

QSize TCheckListBox::minimumSizeHint() const
{
    // Never squeezed below its rows: a page scrolls instead.
    return QSize(FColumns > 1 ? FColumns * 40 : 60, sizeHint().height());
}

void TCheckListBox::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    // Each grid cell takes an equal share of the viewport width, at least 20: a 300-pixel viewport
    // with 3 columns gives 100-pixel cells.
    if (FColumns > 1)
        setGridSize(QSize(std::max(viewport()->width() / FColumns, 20), RowHeight()));
}

void TCheckListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    // MouseUp is emitted after the base handler, so a tick made by the click is already in place.
    emit MouseUp();
}

// ---- TUpDown --------------------------------------------------------------
TUpDown::TUpDown(QLineEdit* associate, int min, int max, QWidget* parent)
    : QWidget(parent), FAssociate(associate), FMin(min), FMax(max), FPosition(min)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(this);
    auto* down = new QToolButton(this);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up, down}) {
        button->setFixedSize(16, 11);
        // Holding a button repeats its click.
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    connect(up, &QToolButton::clicked, this, [this] { RunHandler([this] { StepBy(1); }); });
    connect(down, &QToolButton::clicked, this, [this] { RunHandler([this] { StepBy(-1); }); });
    bool ok = false;
    // The start position is the edit's number, clamped to Min..Max; without a number it stays at
    // Min.
    const int shown = associate ? associate->text().toInt(&ok) : 0;
    if (ok)
        FPosition = std::clamp(shown, FMin, FMax);
}

void TUpDown::SetPosition(int position)
{
    FPosition = std::clamp(position, FMin, FMax);
    if (FAssociate)
        FAssociate->setText(QString::number(FPosition));
}

void TUpDown::StepBy(int step)
{
    // The spinner starts from the number shown in its edit, when it is one.
    bool ok = false;
    const int shown = FAssociate ? FAssociate->text().trimmed().toInt(&ok) : 0;
    // The step starts from the edit's number, clamped: with range 0..10, "12" becomes 10, plus 1
    // gives 11, and SetPosition clamps that to 10. Text that is not a number uses FPosition.
    SetPosition((ok ? std::clamp(shown, FMin, FMax) : FPosition) + step);
}

// ---- TImage ---------------------------------------------------------------
TImage::TImage(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void TImage::LoadBitmap(const QString& name)
{
    // The name is kept as asked, even if no picture loads under it.
    FBitmapName = name;
    setPixmap(LoadBitmapResource(name));
}

void TImage::SetProportional(bool proportional)
{
    FProportional = proportional;
    QSizePolicy policy = sizePolicy();
    // With height-for-width set in the policy, layouts ask heightForWidth for the control's
    // height.
    policy.setHeightForWidth(proportional);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

QRect TImage::PictureRect() const
{
    const QPixmap picture = pixmap();
    const QRect room = contentsRect();
    if (picture.isNull())
        return QRect();
    QSize size = picture.deviceIndependentSize().toSize();
    // The picture is only ever scaled down: a 400x200 picture in a 200x300 room becomes 200x100,
    // while one that fits keeps its own size.
    if (FProportional && (size.width() > room.width() || size.height() > room.height()))
        size = size.scaled(room.size(), Qt::KeepAspectRatio);
    // The picture is placed by the label's alignment, centred as the constructor set it.
    return QStyle::alignedRect(layoutDirection(), alignment(), size, room);
}

bool TImage::hasHeightForWidth() const
{
    return FProportional ? !pixmap().isNull() : QLabel::hasHeightForWidth();
}

int TImage::heightForWidth(int width) const
{
    const QPixmap picture = pixmap();
    if (!FProportional || picture.isNull())
        return QLabel::heightForWidth(width);
    const QSize size = picture.deviceIndependentSize().toSize();
    const QMargins margins = contentsMargins();
    const int room = width - margins.left() - margins.right();
    // A 400x200 picture at a content width of 200 gets height 100; at a width of 500 it keeps
    // height 200.
    const int height = room >= size.width() ? size.height() : qRound(double(size.height()) * room / size.width());
    return std::max(0, height) + margins.top() + margins.bottom();
}

QSize TImage::minimumSizeHint() const
{
    // Any width; the height follows it.
    return FProportional ? QSize(1, 1) : QLabel::minimumSizeHint();
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (!FProportional || pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Only the frame is drawn by QFrame, which skips QLabel's own unscaled picture; the picture is
    // then drawn into PictureRect.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(PictureRect(), pixmap());
}

void TImage::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit DoubleClick();
}

// ---- TMemo ----------------------------------------------------------------
TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent)
{
    // Every change to the text, typed or set by code, passes through Truncate.
    connect(this, &QPlainTextEdit::textChanged, this, &TMemo::Truncate);
}

void TMemo::SetMaxLength(int length)
{
    FMaxLength = length;
    Truncate();
}

void TMemo::Truncate()
{
    // A maximum of zero or less means no limit.
    if (FMaxLength <= 0)
        return;
    const QString text = toPlainText();
    if (text.size() <= FMaxLength)
        return;
    // Signals are blocked so that the shortened text does not re-enter Truncate through
    // textChanged; other listeners do not see the cut either.
    const QSignalBlocker quiet(this);
    setPlainText(text.left(FMaxLength));
    moveCursor(QTextCursor::End);
}

QStringList TMemo::Lines() const
{
    const QString text = toPlainText();
    // Empty text gives no lines rather than one empty line; "a\n" gives "a" and an empty line.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TMemo::SetLines(const QStringList& lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

QString TMemo::Line(int index) const
{
    const QTextBlock block = document()->findBlockByNumber(index);
    return block.isValid() ? block.text() : QString();
}

void TMemo::SetLine(int index, const QString& text)
{
    QTextCursor cursor(document());
    // Empty lines are appended until the index exists: 2 lines and index 4 add 3.
    while (document()->blockCount() <= index) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertBlock();
    }
    const QTextBlock block = document()->findBlockByNumber(index);
    cursor.setPosition(block.position());
    // A block's length counts its line separator, so the minus one leaves it out of the selection
    // that the new text replaces.
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

// ---- TColumns ------------------------------------------------------------
TColumns::TColumns(QWidget* parent) : QWidget(parent), FRow(new QBoxLayout(QBoxLayout::LeftToRight, this))
{
    FRow->setContentsMargins(0, 0, 0, 0);
    // Each column ends in a stretch, and Add inserts before it (count - 1) so that widgets stay at
    // the top.
    for (QVBoxLayout*& column : FColumns) {
        column = new QVBoxLayout;
        column->addStretch();
        FRow->addLayout(column, 1);
    }
    // With no constraint, the layout does not force the widget's minimum to both columns side by
    // side; minimumSizeHint answers instead.
    FRow->setSizeConstraint(QLayout::SetNoConstraint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QSize TColumns::minimumSizeHint() const
{
    const QSize first = FColumns[0]->minimumSize();
    const QSize second = FColumns[1]->minimumSize();
    const int height = SideBySide() ? std::max(first.height(), second.height())
                                    : first.height() + second.height() + FRow->spacing();
    return QSize(std::max(first.width(), second.width()), height);
}

int TColumns::HeightAt(int width) const
{
    const int first = FColumns[0]->minimumSize().height();
    const int second = FColumns[1]->minimumSize().height();
    // Both preferred widths plus the spacing are needed: 250 + 300 + 6 = 556, so a width of 600
    // gives the taller column's height, while 500 gives both heights plus the spacing.
    const int needed = FColumns[0]->sizeHint().width() + FColumns[1]->sizeHint().width() + FRow->spacing();
    return width >= needed ? std::max(first, second) : first + second + FRow->spacing();
}

void TColumns::Add(int column, QWidget* widget)
{
    QVBoxLayout* layout = FColumns[column];
    layout->insertWidget(layout->count() - 1, widget);
}

bool TColumns::SideBySide() const
{
    return FRow->direction() == QBoxLayout::LeftToRight;
}

void TColumns::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int needed = FColumns[0]->sizeHint().width() + FColumns[1]->sizeHint().width() + FRow->spacing();
    // The same width test as HeightAt sets the direction; it is changed only when it differs, so
    // the layout is not redone on every resize.
    const auto direction = width() >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (FRow->direction() != direction)
        FRow->setDirection(direction);
}

// ---- Speed buttons --------------------------------------------------------
QToolButton* NewSpeedButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    // The button is checkable, so it stays down once pressed.
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::NoFocus);
    SetButtonTextColor(button, Qt::black);
    return button;
}

QHBoxLayout* NewOkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes both buttons to the right.
    row->addStretch();
    ok = new QPushButton(QStringLiteral("OK"), dialog);
    ok->setObjectName(QStringLiteral("OKBtn"));
    // OK is the default, so Enter presses it; Cancel is not auto-default, so focus on it does not
    // take that role.
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    cancel->setAutoDefault(false);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
