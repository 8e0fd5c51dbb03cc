// TErrorDlg: the errors-and-warnings dialog of a rating run. The run adds its
// messages to the memo Msg, each followed by a line holding one blank, and shows
// the dialog modally once when any stands. Created for each run, released after it.
#pragma once

#include <QDialog>

class QPushButton;
class TMemo;

class TErrorDlg : public QDialog {
    Q_OBJECT
public:
    explicit TErrorDlg(QWidget* parent = nullptr);

    // A message and the line of one blank that follows it.
    void AddMessage(const QString& text);

    TMemo* Msg = nullptr;
    QPushButton* OKBtn = nullptr;
};
