// The messages of the rating run for a coil just rated, as its errors-and-warnings
// dialog lists them (without their blank lines): what a report of the same
// rating must carry in its notes.
#pragma once

#include <QString>
#include <QStringList>

class ECalcFault;

// The messages that the coil just rated raises: error 605 for a circuiting
// that is not buildable, otherwise its warnings in the run's order. result is
// what RateCoil returned; typedInletTemp the fluid's inlet temperature as
// copied from the window, before RateCoil raised it.
QStringList RatingMessages(int result, double typedInletTemp);

// The error of a rating that raised: 410 for a saturation temperature outside
// the property data, 604 for any other fault.
QString RatingFaultMessage(const ECalcFault& fault);
