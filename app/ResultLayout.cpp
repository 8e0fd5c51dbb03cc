// The two result pages: read-only value boxes with their captions and unit
// labels, built from one table per group into the pages' content widgets.
#include "MainUnit.h"

#include "widgets/controls.h"
#include "widgets/conventions.h"
#include "widgets/formbuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using K = TFieldKind;

// Name, kind, caption, items, unit, maximum length, Tag, text. The captions that
// change with the process are written again by ShowRatingResults.
const TField AirSideResultFields[] = {
    {"rTDryAir", K::Text, "Dry bulb temperature (Inlet/Outlet)", nullptr, ueTemperature, 0, 0, ""},
    {"rTWetAir", K::Text, "Wet bulb temperature (Inlet/Outlet)", nullptr, ueTemperature, 0, 0, ""},
    {"rAirHumidity", K::Text, "Relative humidity (Inlet/Outlet)", nullptr, uePercent, 0, 0, ""},
    {"rDewPoint", K::Text, "Apparatus dewpoint", nullptr, ueTemperature, 0, 0, ""},
    {"rAirFlowRate", K::Text, "Flow rate", nullptr, ueVolumeFlow, 0, 0, ""},
    {"rFaceVelocity", K::Text, "Face velocity", nullptr, ueVelocity, 0, 0, ""},
    {"rAirDP", K::Text, "Presure drop", nullptr, uePD, 0, 0, ""},
};

// Values with no unit (ueNone) have their unit label left unbound by BuildResultLayout.
const TField OverallFields[] = {
    {"rTotalCooling", K::Text, "Total Cooling Load", nullptr, ueHeat, 0, 0, ""},
    {"rSensibleCooling", K::Text, "Sensible Cooling Load", nullptr, ueHeat, 0, 0, ""},
    {"rSensibility", K::Text, "Sensibility Heat Factor", nullptr, ueNone, 0, 0, ""},
    {"rBypassFactor", K::Text, "Bypass Factor(BF)", nullptr, ueNone, 0, 0, ""},
    {"rQFactor", K::Text, "Q factor", nullptr, ueNone, 0, 0, ""},
};

// Fluid-side values sit on the second page, in its first column above CoilDataFields.
const TField FluidSideFields[] = {
    {"rTFluid", K::Text, "Tempurature (Inlet/Outlet)", nullptr, ueTemperature, 0, 0, ""},
    {"rTsatRef", K::Text, "Saturation tempurature", nullptr, ueTemperature, 0, 0, ""},
    {"rLatentHeat", K::Text, "Saturation latent heat", nullptr, ueLatent, 0, 0, ""},
    {"rRefVelocity", K::Text, "Velocity", nullptr, ueVelocity, 0, 0, ""},
    {"rRefDP", K::Text, "Pressure drop", nullptr, uePD, 0, 0, ""},
};

// Each Name here must match a member bound on page 2, or Bind stops the program.
const TField CoilDataFields[] = {
    {"rFaceArea", K::Text, "Face Area", nullptr, ueArea, 0, 0, ""},
    {"rWetArea", K::Text, "Wet part of coil area", nullptr, uePercent, 0, 0, ""},
};

// These rows make up the second column of page 2; the caption of rLSuper is renamed TubeLenLabel
// below.
const TField EvapCondFields[] = {
    {"rRefQuality", K::Text, "Refrigerant quality(inlet/Outlet)", nullptr, uePercent, 0, 0, ""},
    {"rLSuper", K::Text, "Superheat tube length", nullptr, ueLength, 0, 0, ""},
    {"rLTwoPhase", K::Text, "Two-phase tube length", nullptr, ueLength, 0, 0, ""},
    {"rLSubCool", K::Text, "Subcool tube length", nullptr, ueLength, 0, 0, ""},
};

// A titled group holding the rows of a table; every value box is read-only,
// wide enough for a pair such as "25.000/13.612", and its unit label follows the
// output units (ShowRatingResults writes it), not the input units.
template <std::size_t N>
QGroupBox* NewResultGroup(const char* name, const char* caption, const TField (&fields)[N], QWidget* parent)
{
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromUtf8(name));
    // Rows close together, so that both groups of a page show whole at the
    // window's smallest size.
    auto* grid = new QGridLayout(group);
    // Vertical spacing of 1 and small margins keep the rows packed tight.
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(1);
    grid->setContentsMargins(6, 2, 6, 4);
    // The loop below requires AddFields to have made a QLineEdit named after each field, since box
    // is used without a check.
    AddFields(grid, fields, group);
    for (const TField& field : fields) {
        auto* box = group->findChild<QLineEdit*>(QString::fromUtf8(field.Name));
        SetReadOnlyField(box);
        box->setFocusPolicy(Qt::ClickFocus);
        const int digit = box->fontMetrics().horizontalAdvance(QLatin1Char('0'));
        // Example: with a 7-pixel digit the box is at least 128 pixels wide, room for 16 digits
        // plus 16 pixels for its frame.
        box->setMinimumWidth(digit * 16 + 16);
        // The unit label is found by the field's name plus "Unit"; a field without one is skipped.
        // Setting an invalid QVariant removes the dynamic property from the label.
        if (auto* unit = group->findChild<QLabel*>(QString::fromUtf8(field.Name) + QStringLiteral("Unit")))
            unit->setProperty("UnitEntry", QVariant());
    }
    return group;
}

QLabel* CaptionOf(QWidget* control)
{
    // Null unless the control's FieldCaption property holds a QLabel.
    return qobject_cast<QLabel*>(control->property("FieldCaption").value<QObject*>());
}

template <class T>
void Bind(QWidget* parent, T*& member, const char* name)
{
    // findChild searches all descendants, so groups that PlaceGroups moved into a TColumns under
    // the content widget are still found.
    member = parent->findChild<T*>(QString::fromUtf8(name));
    if (!member)
        qFatal("The result pages have no control %s", name);
}

// Puts groups into the grid of a page's content, in two columns where the width allows.
void PlaceGroups(QWidget* content, std::initializer_list<std::pair<int, QGroupBox*>> groups)
{
    // The content widget must already have a QGridLayout, since grid is used unchecked.
    auto* grid = qobject_cast<QGridLayout*>(content->layout());
    auto* columns = new TColumns(content);
    for (const auto& [column, group] : groups) {
        group->setParent(columns);
        // The int in each pair is the column; groups given the same column are added in list
        // order.
        columns->Add(column, group);
    }
    grid->addWidget(columns, 0, 0);
    // The stretch on the empty row below pushes the columns to the top of the page.
    grid->setRowStretch(1, 1);
}

} // namespace

// Must run after the result sheets exist and before ShowRatingResults uses any of the members
// bound here.
void TMainForm::BuildResultLayout()
{
    // Each sheet must hold a child named "…Content"; the groups are built into it.
    QWidget* page1 = ResultSheet1->findChild<QWidget*>(QStringLiteral("ResultSheet1Content"));
    QWidget* page2 = ResultSheet2->findChild<QWidget*>(QStringLiteral("ResultSheet2Content"));

    AirSideResultBox = NewResultGroup("AirSideResultBox", " Air side ", AirSideResultFields, page1);
    OverallBox = NewResultGroup("OverallBox", "Overall ", OverallFields, page1);
    PlaceGroups(page1, {{0, AirSideResultBox}, {1, OverallBox}});

    FluidSideBox = NewResultGroup("FluidSideBox", "Fluid side ", FluidSideFields, page2);
    CoilDataBox = NewResultGroup("CoilDataBox", "Coil Data", CoilDataFields, page2);
    EvapCondBox = NewResultGroup("EvapCondBox", " Evaporator/Condenser ", EvapCondFields, page2);
    // On page 2, the fluid-side and coil-data groups share the first column, and the
    // evaporator/condenser group gets the second.
    PlaceGroups(page2, {{0, FluidSideBox}, {0, CoilDataBox}, {1, EvapCondBox}});

    // Groups are placed before binding, but findChild finds the controls either way.
    Bind(page1, rTotalCooling, "rTotalCooling");
    Bind(page1, rSensibility, "rSensibility");
    Bind(page1, rSensibleCooling, "rSensibleCooling");
    Bind(page1, rDewPoint, "rDewPoint");
    Bind(page1, rTWetAir, "rTWetAir");
    Bind(page1, rAirHumidity, "rAirHumidity");
    Bind(page1, rBypassFactor, "rBypassFactor");
    Bind(page1, rFaceVelocity, "rFaceVelocity");
    Bind(page1, rAirDP, "rAirDP");
    Bind(page1, rTDryAir, "rTDryAir");
    Bind(page1, rAirFlowRate, "rAirFlowRate");
    Bind(page1, rQFactor, "rQFactor");
    // Only the units that ShowRatingResults writes are bound; the humidity, percent and unitless
    // rows have none.
    Bind(page1, rTotalCoolingUnit, "rTotalCoolingUnit");
    Bind(page1, rSensibleCoolingUnit, "rSensibleCoolingUnit");
    Bind(page1, rDewPointUnit, "rDewPointUnit");
    Bind(page1, rTWetAirUnit, "rTWetAirUnit");
    Bind(page1, rFaceVelocityUnit, "rFaceVelocityUnit");
    Bind(page1, rAirDPUnit, "rAirDPUnit");
    Bind(page1, rTDryAirUnit, "rTDryAirUnit");
    Bind(page1, rAirFlowRateUnit, "rAirFlowRateUnit");

    Bind(page2, rTFluid, "rTFluid");
    Bind(page2, rTsatRef, "rTsatRef");
    Bind(page2, rLatentHeat, "rLatentHeat");
    Bind(page2, rRefVelocity, "rRefVelocity");
    Bind(page2, rRefDP, "rRefDP");
    Bind(page2, rFaceArea, "rFaceArea");
    Bind(page2, rWetArea, "rWetArea");
    Bind(page2, rRefQuality, "rRefQuality");
    Bind(page2, rLSuper, "rLSuper");
    Bind(page2, rLTwoPhase, "rLTwoPhase");
    Bind(page2, rLSubCool, "rLSubCool");
    Bind(page2, rTFluidUnit, "rTFluidUnit");
    Bind(page2, rTsatRefUnit, "rTsatRefUnit");
    Bind(page2, rLatentHeatUnit, "rLatentHeatUnit");
    Bind(page2, rRefVelocityUnit, "rRefVelocityUnit");
    Bind(page2, rRefDPUnit, "rRefDPUnit");
    Bind(page2, rFaceAreaUnit, "rFaceAreaUnit");
    Bind(page2, rLSuperUnit, "rLSuperUnit");
    Bind(page2, rLTwoPhaseUnit, "rLTwoPhaseUnit");
    Bind(page2, rLSubCoolUnit, "rLSubCoolUnit");

    // The captions that ShowRatingResults rewrites carry names.
    TotalLoadLabel = CaptionOf(rTotalCooling);
    // CaptionOf must find a caption here, since setObjectName is called on its result without a
    // check.
    TotalLoadLabel->setObjectName(QStringLiteral("TotalLoadLabel"));
    rTWetAirLabel = CaptionOf(rTWetAir);
    rTWetAirLabel->setObjectName(QStringLiteral("rTWetAirLabel"));
    TubeLenLabel = CaptionOf(rLSuper);
    TubeLenLabel->setObjectName(QStringLiteral("TubeLenLabel"));
}
