// TAboutBox: the About dialog, with the program's picture, name and version.
#pragma once

#include <QDialog>

class TImage;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    TImage* ProgramIcon = nullptr;
};
