// controls: the few control kinds the forms need beyond Qt's own widgets,
// each behaving as the conventions layer describes.
#pragma once

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

class QBoxLayout;
class QButtonGroup;
class QVBoxLayout;
class QLineEdit;
class QTabBar;

// A stack of pages whose tabs can be hidden, each tab on its own or all of
// them. Pages are chosen by code (SetActivePageIndex) or, where tabs are shown,
// by the user. Index -1 shows no page. The control takes the size of the page
// it shows. Change fires when the user picks a tab; PageShown whenever a page
// comes into view, whatever the cause (a change of page, the window being shown).
class TPageControl : public QWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

    // Adds a page; its objectName is the page's name, caption its tab text.
    int AddPage(QWidget* page, const QString& caption);
    int PageCount() const;
    QWidget* Page(int index) const;
    int IndexOf(const QWidget* page) const;
    QString Caption(int index) const;

    int ActivePageIndex() const;
    QWidget* ActivePage() const;
    void SetActivePageIndex(int index);
    void SetActivePage(QWidget* page);

    // Tabs: a tab hidden on its own stays hidden while all are shown.
    void SetTabVisible(int index, bool visible);
    bool TabVisible(int index) const;
    void SetTabsShown(bool shown);
    bool TabsShown() const;

signals:
    // The user picked the tab of this page.
    void Change(int index);
    // The page came into view.
    void PageShown(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateTabBar();
    void SelectFromTab(int tab);
    void ShowPage(int index);

    QTabBar* FTabs;
    QWidget* FBody;
    QList<QWidget*> FPages;
    int FActive = -1;
    bool FTabsShown = true;
    bool FSyncing = false;
};

// A group of radio buttons with a caption. Click fires whenever the choice
// changes, by the user or by code; replacing the items leaves no choice and
// fires nothing. Entered fires when the focus comes into the group.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(const QString& caption, QWidget* parent = nullptr);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QAbstractButton* Button(int index) const;

signals:
    void Click();
    void Entered();

private:
    void ButtonToggled(int id, bool checked);

    QButtonGroup* FGroup;
    QList<QAbstractButton*> FButtons;
    int FItemIndex = -1;
    bool FUpdating = false;
};

// A list of items with check boxes. Ticks set from code fire nothing;
// MouseUp fires when a mouse button is released over the list.
class TCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TCheckListBox(QWidget* parent = nullptr);

    // Replaces the items; all ticks are cleared.
    void SetItems(const QStringList& items);
    QStringList Items() const;
    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    void SetAllChecked(bool checked);
    // Items laid out in this many columns (filled top to bottom).
    void SetColumns(int columns);
    int Columns() const { return FColumns; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void MouseUp();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int RowHeight() const;
    int FColumns = 1;
};

// An up-down spinner tied to an edit box: a click moves Position by one within
// Min..Max and writes it into the edit (whose change handler then runs).
class TUpDown : public QWidget {
    Q_OBJECT
public:
    TUpDown(QLineEdit* associate, int min, int max, QWidget* parent = nullptr);

    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    void SetPosition(int position);
    QLineEdit* Associate() const { return FAssociate; }
    void StepBy(int step);

private:
    QLineEdit* FAssociate;
    int FMin;
    int FMax;
    int FPosition;
};

// A picture: shows a bitmap of the program's resources by name.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    // Loads the named bitmap, replacing the previous picture.
    void LoadBitmap(const QString& name);
    // The name of the bitmap shown, as asked for; empty when none.
    QString BitmapName() const { return FBitmapName; }
    // Proportional: the picture is drawn scaled down, its aspect kept, where
    // the control is smaller than the picture (never scaled up), and the
    // control's height follows its width.
    void SetProportional(bool proportional);
    // Where the picture is drawn, in the control's coordinates.
    QRect PictureRect() const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSizeHint() const override;

signals:
    void DoubleClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString FBitmapName;
    bool FProportional = false;
};

// A memo with an optional maximum text length and line access.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    void SetMaxLength(int length);
    int MaxLength() const { return FMaxLength; }
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    QString Line(int index) const;
    // Replaces one line; lines that do not exist yet are added empty.
    void SetLine(int index, const QString& text);

private:
    void Truncate();
    int FMaxLength = 0;
};

// Two columns of groups side by side when the width allows both at their
// preferred widths, one above the other otherwise.
class TColumns : public QWidget {
    Q_OBJECT
public:
    explicit TColumns(QWidget* parent = nullptr);
    void Add(int column, QWidget* widget);
    bool SideBySide() const;
    // The least height the columns take at a width: side by side where the
    // width allows both at their preferred widths, else one above the other.
    int HeightAt(int width) const;
    // As narrow as one column: the columns go one above the other when needed.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* FRow;
    QVBoxLayout* FColumns[2];
};

// A latching speed button: a flat check button in a group, its caption in
// the button-text colour.
QToolButton* NewSpeedButton(const QString& name, const QString& caption, QWidget* parent);

// The row of a dialog's "OK" (default) and "Cancel" buttons, right-aligned,
// named OKBtn and CancelBtn; the caller connects them and places the row.
QHBoxLayout* NewOkCancelRow(QWidget* dialog, QPushButton*& ok, QPushButton*& cancel);
