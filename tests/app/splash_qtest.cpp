// The splash window: its gauge fills with the timer's ticks and it closes
// itself at the 110th.
#include "SplashUnit.h"
#include "widgets/controls.h"
#include "widgets/conventions.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

class SplashTest : public QObject {
    Q_OBJECT
private slots:
    void builtAsABorderlessPictureWithAThinGauge()
    {
        TSplashForm splash;
        QCOMPARE(splash.size(), QSize(371, 263));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(splash.Gauge->minimum(), 0);
        QCOMPARE(splash.Gauge->maximum(), 70);
        QCOMPARE(splash.Gauge->value(), 0);
        QCOMPARE(splash.Gauge->height(), 3);
        QVERIFY(!splash.Gauge->isTextVisible());
        QCOMPARE(splash.Timer1->interval(), 10);
        QVERIFY(!splash.Timer1->isActive());
        QVERIFY(!splash.Image1->pixmap().isNull());
    }

    // Ticks driven by hand: full from the 69th, open until the 110th.
    void gaugeFullAtTick69ClosedAtTick110()
    {
        TSplashForm splash;
        splash.show();
        QVERIFY(splash.Timer1->isActive());
        splash.Timer1->stop(); // the ticks below are driven by hand
        for (int tick = 1; tick <= 68; ++tick)
            splash.Timer1Timer();
        QCOMPARE(splash.Gauge->value(), 69);
        splash.Timer1Timer(); // 69th
        QCOMPARE(splash.Gauge->value(), 70);
        for (int tick = 70; tick <= 109; ++tick)
            splash.Timer1Timer();
        QCOMPARE(Tag(splash.Timer1), 109);
        QCOMPARE(splash.Gauge->value(), 70);
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.result(), 0);

        splash.Timer1->start();
        splash.Timer1Timer(); // 110th
        QVERIFY(!splash.Timer1->isActive());
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.result(), int(QDialog::Accepted));
        QCOMPARE(splash.Gauge->value(), 70);
    }

    // Shown modally, the window closes by itself after about 1.1 s.
    void modalSplashClosesItself()
    {
        TSplashForm splash;
        QElapsedTimer clock;
        clock.start();
        const int result = splash.exec();
        const qint64 elapsed = clock.elapsed();
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(Tag(splash.Timer1), TSplashForm::TicksToClose);
        QCOMPARE(splash.Gauge->value(), 70);
        QVERIFY2(elapsed >= 1000, qPrintable(QString::number(elapsed)));
        QVERIFY2(elapsed < 20000, qPrintable(QString::number(elapsed)));
    }
};

QTEST_MAIN(SplashTest)
#include "splash_qtest.moc"
