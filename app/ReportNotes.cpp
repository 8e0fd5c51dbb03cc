/*
 * Defines the one process-wide report notes object the header declares.
 */
#include "ReportNotes.h"

// Starts with no lines until a rating run adds messages.
TReportNotes QRNotes;
