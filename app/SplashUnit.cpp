/*
 * Builds the start-up splash dialog and closes it on a timer. The picture and the gauge share the
 * one grid cell, so the gauge is drawn over the picture. The timer starts only when the dialog is
 * shown. Each timeout adds one to a count kept under the timer's Tag, moves the gauge along, and
 * ends the dialog once the count reaches TicksToClose.
 */
#include "SplashUnit.h"

#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>

TSplashForm* SplashForm = nullptr;

TSplashForm::TSplashForm(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog)
{
    InitResources();
    setObjectName(QStringLiteral("SplashForm"));
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    setFixedSize(371, 263);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->LoadBitmap(QStringLiteral("SPLASH"));
    grid->addWidget(Image1, 0, 0);

    // The gauge: a bar 3 pixels high across the lower part of the picture.
    Gauge = new QProgressBar(this);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    Gauge->setRange(0, 70);
    Gauge->setValue(0);
    Gauge->setTextVisible(false);
    Gauge->setFixedHeight(3);
    Gauge->setStyleSheet(QStringLiteral("QProgressBar { background: white; border: none; }"
                                        "QProgressBar::chunk { background: blue; }"));
    auto* gaugeRow = new QGridLayout;
    gaugeRow->setContentsMargins(24, 0, 24, 28);
    gaugeRow->addWidget(Gauge, 0, 0, Qt::AlignBottom);
    // Cell (0, 0) is the picture's cell too, so the gauge is laid over it; the margins keep it 24
    // pixels in from each side and 28 above the bottom edge.
    grid->addLayout(gaugeRow, 0, 0);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    // The count starts at 0, so the first timeout makes it 1.
    SetTag(Timer1, 0);
    connect(Timer1, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
}

void TSplashForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window is centred on the primary screen; with no screen it stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // Starting here rather than in the constructor counts the ticks from the moment the window
    // appears.
    Timer1->start();
}

void TSplashForm::Timer1Timer()
{
    // At the 110th tick, about 1.1 s after the window appears, the timer stops and the dialog ends
    // with Accepted.
    const int count = Tag(Timer1) + 1;
    SetTag(Timer1, count);
    if (count >= TicksToClose) {
        Timer1->stop();
        done(QDialog::Accepted);
    }
    // The gauge holds at its maximum: full from the 69th tick.
    Gauge->setValue(std::min(count + 1, Gauge->maximum()));
}
