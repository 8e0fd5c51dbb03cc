// The notes of the printed report, printed under "Errors and Warnings:". A rating
// run puts its messages here, each followed by a line holding one blank, and
// they are kept with the rating: every fill of the report writes them first,
// then the live range warnings of the warnings page (see Fill). The next run
// (or the next re-rating of a design case for its report) replaces them.
#pragma once

#include <QString>
#include <QStringList>

class TReportNotes {
public:
    const QStringList& Lines() const { return FLines; }
    void SetLines(const QStringList& lines) { FLines = lines; }
    // No notes and no messages kept: the start of a run.
    void Clear()
    {
        FLines.clear();
        FRunLines.clear();
    }
    // A message of the rating and the line of one blank that follows it.
    void AddMessage(const QString& text)
    {
        FRunLines << text << QStringLiteral(" ");
        FLines << text << QStringLiteral(" ");
    }
    // The notes of a filled report: the rating's messages, then the lines of
    // the warnings page. Where no range warning stands (rangeWarnings false)
    // the page holds only a line saying so: it is left out under the rating's
    // own messages, which it would seem to deny, and kept when there are none.
    void Fill(const QStringList& warnings, bool rangeWarnings)
    {
        FLines = FRunLines;
        if (rangeWarnings || FRunLines.isEmpty())
            FLines += warnings;
    }

private:
    QStringList FLines;
    QStringList FRunLines;
};

// The report's notes (QRNotes), kept for the whole process.
extern TReportNotes QRNotes;
