#include "ReportLayout.h"

#include <QRegularExpression>
#include <iterator>

namespace {

// One row of the detail band's two columns: the caption label with its
// words, the value label beside it.
struct TReportRow {
    const char* CaptionName;
    const char* Words;
    const char* ValueName;
};

// Left column, in layout order: load, air, tube side, coil and fin, then the
// refrigerant qualities and the three zone lengths (the layout's condenser captions).
const TReportRow LeftRows[] = {
    {"QRAltitudeLabel", "Altitude", "QRAltitude"},
    {"QRLoadLabel", "Total Cooling Load", "QRCooling"},
    {"QRSensibleLabel", "Sensible Cooling Load", "QRSensible"},
    {"QRHeatFactorLabel", "Sensibility Heat Factor", "QRHeatFactor"},
    {"QRQFactorLabel", "Carrier Q Factor", "QRQFactor"},
    {"QRTiDryAirLabel", "Entering Air Dry Bulb Temp.", "QRTiDryAir"},
    {"QRTiWetAirLabel", "Entering Air Wet Bulb Temp.", "QRTiWetAir"},
    {"QRInHumidityLabel", "Entering Air Relative Humidity", "QRInHumidity"},
    {"QRToDryAirLabel", "Leaving Air Dry Bulb Temp.", "QRToDryAir"},
    {"QRToWetAirLabel", "Leaving Air Wet Bulb Temp.", "QRToWetAir"},
    {"QROutHumidityLabel", "Leaving Air Relative Humidity", "QROutHumidity"},
    {"QRTDewLabel", "Apparatus Dewpoint", "QRTDew"},
    {"QRBypassLabel", "Bypass Factor", "QRBypass"},
    {"QRAirFlowLabel", "Air Flow Rate", "QRAirFlow"},
    {"QRFaceVelocityLabel", "Air Face Velocity", "QRFaceVelocity"},
    {"QRAirDPLabel", "Air Pressure Drop", "QRAirDP"},
    {"QRFluidLabel", "Tube side fluid", "QRFluid"},
    {"QRRefInTemp", "Entering Refrigerant Temp.", "QRRefTin"},
    {"QRRefPinLabel", "Entering Refrigerant Pressure", "QRRefPin"},
    {"QRTRefSatLabel", "Refrigerant Sat. Temp.", "QRTRefSat"},
    {"QRLatentLabel", "Refrigerant Sat. Latent Heat", "QRLatent"},
    {"QRLFlowRate", "Refrigerant Flow Rate", "QRRefFlow"},
    {"QRRefLeaveTemp", "Leaving Refrigerant Temp", "QRRefTOut"},
    {"QRRefPOutLabel", "Leaving Refrigerant Pressure", "QRRefPOut"},
    {"QRLPD", "Refrigerant Pressure Drop", "QRRefDP"},
    {"QRRefVelocityLabel", "Water Velocity in Tubes", "QRRefVelocity"},
    {"QRRowNoLabel", "No. Of Rows", "QRRowNo"},
    {"QRFinPerLabel", "Fin per inch", "QRFinPer"},
    {"QRFaceAreaLabel", "Face Area", "QRFaceArea"},
    {"QRFinnedLengthLabel", "Finned Length", "QRFinnedLength"},
    {"QRTuneInFaceLabel", "Number Of Tube In Face", "QRTuneInFace"},
    {"QRWetAreaLabel", "Wet Part of Coil Area", "QRWetArea"},
    {"QRCoilHeightLabel", "Coil Height", "QRCoilHeight"},
    {"QRCoilDepthLabel", "Coil Depth", "QRCoilDepth"},
    {"QRCircutingLabel", "Circuiting", "QRCircuting"},
    {"QRTubeMatLabel", "Tube Material", "QRTubeMat"},
    {"QRTubeODLabel", "Tube OD", "QRTubeOD"},
    {"QRTubeThkLabel", "Tube Thickness", "QRTubeThk"},
    {"QRFinTypeLabel", "Fin Type", "QRFinType"},
    {"QRFinMaterialLabel", "Fin Material", "QRFinMaterial"},
    {"QRFinThkLabel", "Fin Thickness", "QRFinThk"},
    {"QRInQualityLabel", "Refrigerant Inlet Quality", "QRInQuality"},
    {"QROutQualityLabel", "Refrigerant Outlet Quality", "QROutQuality"},
    {"QRLsupLabel", "Cond. Superheat Tube Length", "QRLSuper"},
    {"QRLTwoPaheLabel", "Cond. Two Phase Tube Length", "QRLTwoPhase"},
    {"QRLsubLabel", "Cond. Subcool Tube Length", "QRLSubCool"},
};
// Rows of the left column that a thin grey rule separates from the row
// above: under the load, air, tube-side and fin rows.
const int LeftGroupStarts[] = {5, 16, 26, 41};

// Right column: the header sizes, then the fin-dimension rows (the layout's
// slit captions).
const TReportRow HeaderRows[] = {
    {"QRInHeaderLabel", "Inlet Header size", "QRInHeader"},
    {"QROutHeaderLabel", "Outlet Header size", "QROutHeader"},
};
const TReportRow FinDimRows[] = {
    {"QRFinDim1Label", "Slit No", "QRFinDim1"},
    {"QRFinDim2Label", "Slit Height", "QRFinDim2"},
    {"QRFinDim3Label", "Slit Width", "QRFinDim3"},
    {"QRFinDim4Label", "Slit Length", "QRFinDim4"},
};

// Detail band: the rows start under the project texts, one every RowPitch.
constexpr double RowsTop = 36;
constexpr double RowPitch = 15;
constexpr double RowHeight = 14;
constexpr double LeftCaptionX = 16;
constexpr double LeftValueX = 208;
constexpr double RightCaptionX = 300;
constexpr double RightValueX = 492;
constexpr double CaptionWidth = 190;
constexpr double LeftValueWidth = RightCaptionX - LeftValueX;
constexpr double RightValueWidth = ReportBandWidth - RightValueX;
constexpr double FinDimTop = 96;
constexpr double NotesCaptionY = 158; // under the fourth fin-dimension row
constexpr double NotesMemoY = 174;
constexpr double NotesMemoWidth = 241;
constexpr double NotesMemoHeight = 157;
// Left values stay clear of the right column (header and fin rows, and the
// notes memo, which grows downward with its text) down to the circuiting row;
// the names under it (materials, fin type) may run on to the band's edge.
constexpr int FirstNameRow = 35; // "Tube Material"
static_assert(ReportNotesBottom == RowsTop + FirstNameRow * RowPitch - 2, "the notes stop above the first name row");
double LeftValueWidthAt(double y)
{
    return y < RowsTop + FirstNameRow * RowPitch ? LeftValueWidth - 4 : ReportBandWidth - LeftValueX;
}

const QString NA = QStringLiteral("N/A");

void AddRow(QList<TReportLabel>& labels, const TReportRow& row, double captionX, double valueX,
            double valueWidth, double y, const QString& value = NA)
{
    labels.append({rbDetail, QString::fromLatin1(row.CaptionName), captionX, y, CaptionWidth, RowHeight, rfNormal,
                   lkCaption, QString::fromLatin1(row.Words)});
    labels.append({rbDetail, QString::fromLatin1(row.ValueName), valueX, y, valueWidth, RowHeight, rfNormal, lkText,
                   value});
}

} // namespace

QList<TReportLabel> ReportLayoutLabels()
{
    QList<TReportLabel> labels;
    auto text = [&](TReportBand band, const char* name, double x, double y, double width, TReportFont font,
                    const char* caption, Qt::Alignment align = Qt::AlignLeft) {
        labels.append({band, QString::fromLatin1(name), x, y, width, RowHeight, font, lkText,
                       QString::fromLatin1(caption), align});
    };

    // Page header: logo, company and product name, date, time, tag, page.
    labels.append({rbPageHeader, QStringLiteral("QRLogo"), 0, 0, 60, 60, rfNormal, lkPicture, QString()});
    text(rbPageHeader, "QRCompany", 68, 4, 276, rfCompany, "");
    labels.last().Height = 24;
    text(rbPageHeader, "QRProduct", 68, 34, 276, rfProduct, "ZORVANE");
    // The captions end just before their values at 392, their colons lined
    // up; "Tag No. :" is wider than the 40 units from 352, so the labels start
    // a little to the left of it.
    text(rbPageHeader, "QRDateLabel", 342, 4, 47, rfNormal, "Date:", Qt::AlignRight);
    labels.append({rbPageHeader, QStringLiteral("QRDate"), 392, 4, 100, RowHeight, rfNormal, lkDate, QString()});
    text(rbPageHeader, "QRTimeLabel", 342, 20, 47, rfNormal, "Time:", Qt::AlignRight);
    labels.append({rbPageHeader, QStringLiteral("QRTime"), 392, 20, 100, RowHeight, rfNormal, lkTime, QString()});
    text(rbPageHeader, "QRTagNoLabel", 342, 36, 47, rfNormal, "Tag No. :", Qt::AlignRight);
    text(rbPageHeader, "QRTagNo", 392, 36, ReportBandWidth - 392, rfNormal, "");
    text(rbPageHeader, "QRPageLabel", 496, 4, 120, rfNormal, "Page 1 of 1");

    // Detail: project and client, then the two columns.
    text(rbDetail, "QRProjectLabel", LeftCaptionX, 2, 52, rfNormal, "Project:");
    text(rbDetail, "QRProject", 72, 2, ReportBandWidth - 72, rfNormal, "");
    text(rbDetail, "QRClientLabel", LeftCaptionX, 17, 52, rfNormal, "Client :");
    text(rbDetail, "QRClient", 72, 17, ReportBandWidth - 72, rfNormal, "");
    double y = RowsTop;
    for (const TReportRow& row : LeftRows) {
        AddRow(labels, row, LeftCaptionX, LeftValueX, LeftValueWidthAt(y), y);
        y += RowPitch;
    }
    y = RowsTop;
    for (const TReportRow& row : HeaderRows) {
        AddRow(labels, row, RightCaptionX, RightValueX, RightValueWidth, y);
        y += RowPitch;
    }
    y = FinDimTop;
    for (const TReportRow& row : FinDimRows) {
        AddRow(labels, row, RightCaptionX, RightValueX, RightValueWidth, y);
        y += RowPitch;
    }
    text(rbDetail, "QRNotesLbl", RightCaptionX, NotesCaptionY, CaptionWidth, rfBold, "Errors and Warnings:");
    labels.append({rbDetail, QStringLiteral("QRNotes"), RightCaptionX, NotesMemoY, NotesMemoWidth, NotesMemoHeight, rfNotes, lkMemo,
                   QString()});
    // On the line of the last row of the left column.
    const double lastRow = RowsTop + (static_cast<double>(std::size(LeftRows)) - 1) * RowPitch;
    text(rbDetail, "QRNALabel", RightValueX, lastRow, RightValueWidth, rfNormal,
         "N/A = Not Applicable", Qt::AlignRight);

    // Page footer: the company address.
    text(rbPageFooter, "QRAddress", 0, 9, ReportBandWidth, rfNormal, "", Qt::AlignHCenter);
    return labels;
}

QList<TReportRule> ReportLayoutRules()
{
    QList<TReportRule> rules;
    // Page header: a 3-wide rule under the band.
    rules.append({rbPageHeader, 0, ReportBandHeight[rbPageHeader] + 2.5, ReportBandWidth,
                  ReportBandHeight[rbPageHeader] + 2.5, 3, false});
    // Detail: across the band under the project texts.
    rules.append({rbDetail, 0, 32, ReportBandWidth, 32, 2, false});
    // Thin grey rules between the groups of the left column ...
    for (int row : LeftGroupStarts) {
        const double y = RowsTop + row * RowPitch - 1;
        rules.append({rbDetail, LeftCaptionX, y, RightCaptionX - 8, y, 1, true});
    }
    // ... and between the header rows and the fin-dimension rows of the right one.
    const double y = (RowsTop + 2 * RowPitch + FinDimTop) / 2 - 1;
    rules.append({rbDetail, RightCaptionX, y, ReportBandWidth, y, 1, true});
    // Page footer: a rule along its top edge.
    rules.append({rbPageFooter, 0, 0, ReportBandWidth, 0, 1, false});
    return rules;
}

QString CaptionWords(const QString& caption)
{
    static const QRegularExpression leader(QStringLiteral("( \\.)+ *$"));
    QString words = caption;
    words.remove(leader);
    return words;
}
