// The notes of the printed report, printed under "Errors and Warnings:". A rating
// run puts its messages here, each followed by a line holding one blank; filling
// the report for a preview replaces them with the live range warnings.
#pragma once

#include <QString>
#include <QStringList>

class TReportNotes {
public:
    const QStringList& Lines() const { return FLines; }
    void SetLines(const QStringList& lines) { FLines = lines; }
    void Clear() { FLines.clear(); }
    // A message and the line of one blank that follows it.
    void AddMessage(const QString& text)
    {
        FLines << text << QStringLiteral(" ");
    }

private:
    QStringList FLines;
};

// The report's notes (QRNotes), kept for the whole process.
extern TReportNotes QRNotes;
