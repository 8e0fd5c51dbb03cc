// TSplashForm: the window shown while the program starts. A borderless,
// stay-on-top picture with a thin gauge that fills as a 10 ms timer ticks; the
// window closes itself at the 110th tick, about 1.1 s after it appeared.
#pragma once

#include <QDialog>

class QProgressBar;
class QTimer;
class TImage;

class TSplashForm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* parent = nullptr);

    // One tick of Timer1: counts in the timer's Tag, closes the window with the
    // result OK at the 110th and sets the gauge to the count plus one.
    void Timer1Timer();

    TImage* Image1 = nullptr;
    QProgressBar* Gauge = nullptr;
    QTimer* Timer1 = nullptr;

    static constexpr int TicksToClose = 110;

protected:
    void showEvent(QShowEvent* event) override;
};

// The splash window; released after start-up.
extern TSplashForm* SplashForm;
