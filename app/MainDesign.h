// Helpers of the design result list shared with the tests.
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

// Circuiting list position (0..8) of a number of tubes in face per circuit:
// 6 x ratio rounded gives 3, 4, 6, 8, 9, 12, 18, 24 for the positions 0 to 7;
// anything else is "User Defined" (8).
int CircuitingIndex(double faceTubesPerCircuit);

// The print dialog of a design case: true when the user confirms it. Tests
// replace it (an empty function restores the dialog).
using TPrintDialogHandler = std::function<bool(QPrinter& printer, QWidget* parent)>;
void SetDesignPrintDialogHandler(TPrintDialogHandler handler);

// The file dialogs of the project commands, as they ask for a name: empty when cancelled.
QString AskProjectFileName(QWidget* parent, bool save);
