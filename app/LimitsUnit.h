// TLimitsDlg: the limitations of the program: the tube and fin dimension ranges
// within which its correlations are most accurate, beside a picture of them.
#pragma once

#include <QDialog>

class TImage;

class TLimitsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TLimitsDlg(QWidget* parent = nullptr);

    TImage* Image1 = nullptr;
};
