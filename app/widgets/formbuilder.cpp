/*
 * Builds form controls from TField descriptions and lays them out on a grid, one row per field:
 * the caption label in column 0, the control (with a spin box beside it when it has one) in column
 * 1, and the unit label in column 2. CreateField makes the control for the field's kind, applies
 * the typing limit, object name and Tag, and sets a combo box to its Tag index through
 * SetComboIndex, so no handler runs. AddFields records the caption, spinner and unit widgets on
 * the control as QObject properties, and SetFieldVisible reads them to show or hide the whole row
 * together.
 */
#include "formbuilder.h"

#include "NumEdit.h"
#include "controls.h"
#include "conventions.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>

QString BaseUnitName(int unitEntry)
{
    static const char* const names[] = {"°C", "Pa", "Pa", "Kg/s", "cu m/hr", "m/s", "m", "m", "sq m",
                                        "mm", "mm", "mm", "mm", "Fin per m", "Kw", "KJ/Kg", "mm"};
    // Indexed by unit entry; a value outside the table falls through to the two units checked
    // below.
    if (unitEntry >= 0 && unitEntry < static_cast<int>(std::size(names)))
        return QString::fromUtf8(names[unitEntry]);
    // Percent and degree sit outside the table; any other value gives an empty string.
    if (unitEntry == uePercent)
        return QStringLiteral("%");
    if (unitEntry == ueDegree)
        return QString::fromUtf8("°");
    return QString();
}

QStringList FieldItems(const char* items)
{
    if (!items)
        return QStringList();
    // Items are separated by bars, so "Low|High" gives two items.
    return QString::fromUtf8(items).split(QLatin1Char('|'));
}

QWidget* CreateField(const TField& field, QWidget* parent)
{
    // A null Text or Caption becomes a null QString.
    const QString text = field.Text ? QString::fromUtf8(field.Text) : QString();
    const QString caption = field.Caption ? QString::fromUtf8(field.Caption) : QString();
    QWidget* control = nullptr;
    switch (field.Kind) {
    case TFieldKind::Num: {
        auto* edit = new TNumEdit(parent);
        SetTypingLimit(edit, field.MaxLength);
        // Without a field text, the number edit keeps the text it was made with.
        if (field.Text)
            edit->setText(text);
        control = edit;
        break;
    }
    case TFieldKind::Text: {
        auto* edit = new QLineEdit(parent);
        SetTypingLimit(edit, field.MaxLength);
        edit->setText(text);
        control = edit;
        break;
    }
    case TFieldKind::Memo: {
        auto* memo = new TMemo(parent);
        memo->SetMaxLength(field.MaxLength);
        memo->setPlainText(text);
        control = memo;
        break;
    }
    case TFieldKind::List:
    case TFieldKind::EditList: {
        auto* combo = new QComboBox(parent);
        const bool editable = field.Kind == TFieldKind::EditList;
        combo->setEditable(editable);
        if (editable) {
            combo->setInsertPolicy(QComboBox::NoInsert);
            // The limit binds the combo's line edit, which exists only once the box is editable.
            SetTypingLimit(combo->lineEdit(), field.MaxLength);
            // A number is taken as typed: no item is completed into the text
            // (typing "1" would otherwise give the first item beginning with 1).
            combo->setCompleter(nullptr);
        }
        combo->addItems(FieldItems(field.Items));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The minimum width is counted in characters.
        combo->setMinimumContentsLength(editable ? 6 : 8);
        control = combo;
        break;
    }
    case TFieldKind::Radio: {
        auto* group = new TRadioGroup(caption, parent);
        group->SetItems(FieldItems(field.Items));
        // The choice is the field text read as an integer; text that is not a number gives 0.
        if (field.Text)
            group->SetItemIndex(text.toInt());
        control = group;
        break;
    }
    case TFieldKind::CheckList: {
        auto* list = new TCheckListBox(parent);
        list->SetItems(FieldItems(field.Items));
        control = list;
        break;
    }
    }
    control->setObjectName(QString::fromUtf8(field.Name));
    SetTag(control, field.Tag);
    // Number boxes: wide enough for ten digits, no wider than needed.
    if (field.Kind == TFieldKind::Num || field.Kind == TFieldKind::EditList) {
        // Example: with a digit 7 pixels wide, the width ranges from 86 to 170 pixels.
        const int digit = control->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        control->setMinimumWidth(digit * 10 + 16);
        control->setMaximumWidth(digit * 22 + 16);
    }
    // Comes after the Tag is set, so the box opens on its default item; SetComboIndex blocks the
    // signals, so no change handler runs.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        SetComboIndex(combo, field.Tag);
    return control;
}

QLabel* CreateUnitLabel(const TField& field, QWidget* parent)
{
    // With ueNone there is no label, so AddFields records no unit companion.
    if (field.Unit == ueNone)
        return nullptr;
    auto* label = new QLabel(BaseUnitName(field.Unit), parent);
    // Only units below uePercent get an object name (UnitLabel, else the field name plus "Unit")
    // and a UnitEntry property; percent and degree labels get neither.
    if (field.Unit < uePercent) {
        label->setObjectName(field.UnitLabel ? QString::fromUtf8(field.UnitLabel)
                                            : QString::fromUtf8(field.Name) + QStringLiteral("Unit"));
        label->setProperty("UnitEntry", field.Unit);
    }
    return label;
}

namespace {
void SetCompanion(QWidget* control, const char* role, QWidget* companion)
{
    // Stored as a QObject pointer in a dynamic property; Companion casts it back and gives null
    // for a role that was never set.
    control->setProperty(role, QVariant::fromValue(static_cast<QObject*>(companion)));
}

QWidget* Companion(const QWidget* control, const char* role)
{
    return qobject_cast<QWidget*>(control->property(role).value<QObject*>());
}
} // namespace

int AddFields(QGridLayout* grid, const TField* fields, std::size_t count, QWidget* parent)
{
    int row = grid->rowCount();
    // An empty grid reports one row.
    if (row == 1 && !grid->itemAtPosition(0, 0) && !grid->itemAtPosition(0, 1))
        row = 0;
    // row advances with every field, radio rows included, so the result is the next free row.
    for (std::size_t i = 0; i < count; ++i, ++row) {
        const TField& field = fields[i];
        QWidget* control = CreateField(field, parent);
        if (field.Kind == TFieldKind::Radio) {
            // A radio group spans all three columns and gets no caption label, spinner or unit
            // label; its caption is its own title.
            grid->addWidget(control, row, 0, 1, 3);
            continue;
        }
        if (field.Caption) {
            auto* caption = new QLabel(QString::fromUtf8(field.Caption), parent);
            caption->setBuddy(control);
            SetCompanion(control, "FieldCaption", caption);
            // A check list's caption and unit sit at the top of its tall row.
            grid->addWidget(caption, row, 0, field.Kind == TFieldKind::CheckList ? Qt::AlignTop : Qt::Alignment());
        }
        if (field.SpinMax > 0) {
            auto* box = new QWidget(parent);
            auto* line = new QHBoxLayout(box);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(1);
            auto* spin = new TUpDown(qobject_cast<QLineEdit*>(control), field.SpinMin, field.SpinMax, box);
            spin->setObjectName(QString::fromUtf8(field.Name) + QStringLiteral("UpDown"));
            // The control is moved into the box, which takes column 1; its stretch of 1 gives it
            // the box's spare width, and the spinner keeps only its own.
            control->setParent(box);
            line->addWidget(control, 1);
            line->addWidget(spin);
            SetCompanion(control, "FieldSpinner", spin);
            grid->addWidget(box, row, 1);
        } else {
            grid->addWidget(control, row, 1);
        }
        if (QLabel* unit = CreateUnitLabel(field, parent)) {
            SetCompanion(control, "FieldUnit", unit);
            grid->addWidget(unit, row, 2, field.Kind == TFieldKind::CheckList ? Qt::AlignTop : Qt::Alignment());
        }
    }
    // Column 1 takes the grid's spare width.
    grid->setColumnStretch(1, 1);
    return row;
}

void SetFieldVisible(QWidget* control, bool visible)
{
    control->setVisible(visible);
    // Each companion that AddFields recorded follows the control; roles that were never set are
    // skipped.
    for (const char* role : {"FieldCaption", "FieldUnit", "FieldSpinner"})
        if (QWidget* companion = Companion(control, role))
            companion->setVisible(visible);
}
