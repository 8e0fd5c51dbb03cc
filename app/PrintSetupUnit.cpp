/*
 * Builds the dialog that picks the report's paper size and orientation, starting from a given
 * QPageLayout and returning the choice as a new one. The constructor fills FSizes from Papers,
 * adds the starting size when none of those matches it, and loads the combo box from FSizes in the
 * same order, so Layout() can use the combo index to pick an FSizes entry. The radio buttons start
 * on the given page's orientation, and OK or Cancel accepts or rejects the dialog.
 */
#include "PrintSetupUnit.h"

#include "widgets/controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The paper sizes offered, the report's own A4 first.
const QPageSize::PageSizeId Papers[] = {QPageSize::A4,     QPageSize::A3,    QPageSize::A5,
                                        QPageSize::B5,     QPageSize::Letter, QPageSize::Legal,
                                        QPageSize::Executive};
} // namespace

TPrintSetupDlg::TPrintSetupDlg(const QPageLayout& page, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PrintSetupDlg"));
    setWindowTitle(QStringLiteral("Print Setup"));

    auto* column = new QVBoxLayout(this);
    auto* paper = new QGroupBox(QStringLiteral("Paper"), this);
    auto* form = new QFormLayout(paper);
    PaperSize = new QComboBox(paper);
    PaperSize->setObjectName(QStringLiteral("PaperSize"));
    for (QPageSize::PageSizeId id : Papers)
        FSizes.append(QPageSize(id));
    const QPageSize current = page.pageSize();
    // Index 0 (A4) is the fallback. The loop keeps the last entry equivalent to the starting size,
    // so a match found later in Papers wins.
    int chosen = 0;
    for (int i = 0; i < FSizes.size(); ++i)
        if (FSizes[i].isEquivalentTo(current))
            chosen = i;
    // Reached with a non-equivalent entry only when the loop found no match, so a valid size
    // outside Papers becomes an extra last item. For example, a custom page becomes item 7, after
    // the seven listed sizes. An invalid starting size adds nothing and shows A4.
    if (current.isValid() && !FSizes[chosen].isEquivalentTo(current)) {
        FSizes.append(current);
        chosen = static_cast<int>(FSizes.size()) - 1;
    }
    for (const QPageSize& size : FSizes)
        PaperSize->addItem(size.name());
    PaperSize->setCurrentIndex(chosen);
    form->addRow(QStringLiteral("Size"), PaperSize);
    column->addWidget(paper);

    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* radios = new QVBoxLayout(orientation);
    Portrait = new QRadioButton(QStringLiteral("Portrait"), orientation);
    Portrait->setObjectName(QStringLiteral("Portrait"));
    Landscape = new QRadioButton(QStringLiteral("Landscape"), orientation);
    Landscape->setObjectName(QStringLiteral("Landscape"));
    radios->addWidget(Portrait);
    radios->addWidget(Landscape);
    (page.orientation() == QPageLayout::Landscape ? Landscape : Portrait)->setChecked(true);
    column->addWidget(orientation);

    QHBoxLayout* buttons = NewOkCancelRow(this, OKBtn, CancelBtn);
    column->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QPageLayout TPrintSetupDlg::Layout() const
{
    // value() falls back to A4 when the combo has no current item (index -1). Margins are always
    // empty.
    return QPageLayout(FSizes.value(PaperSize->currentIndex(), QPageSize(QPageSize::A4)),
                       Landscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}
