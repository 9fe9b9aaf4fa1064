#include "board/Unit1.h"
#include "board/caption.h"
#include "board/point.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

class TestRandomPlay : public QObject
{
    Q_OBJECT
private slots:
    void exp()
    {
        UrlRecorder rec;
        Game game;
        auto &w = game.windows;
        w.Form1->show();
        QTest::qWait(10);
        qInfo() << "active after show" << QApplication::activeWindow();
        auto *start = w.Form1->findChild<QPushButton *>("re_commencer");
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Return);
        qInfo() << "after Enter caption" << start->text();
        QTest::keyClick(start, Qt::Key_Space);
        qInfo() << "after Space caption" << start->text();
        w.Form1->Button1Click();
        QTest::qWait(10);
        qInfo() << "active after about" << QApplication::activeWindow();
        // hover over the heading
        w.Form2->Label2MouseMove();
        QTest::mouseMove(w.Form2->windowHandle(), w.Form2->Label7->geometry().center());
        qInfo() << "after move over heading, Label2 colour" << w.Form2->Label2->textColor();
        w.Form2->Label2MouseMove();
        QTest::mouseMove(w.Form2->windowHandle(), w.Form2->Button1->geometry().center());
        qInfo() << "after move over button, Label2 colour" << w.Form2->Label2->textColor();
        auto *sel = w.Form1->findChild<QComboBox *>("ComboBox1");
        sel->setCurrentIndex(3);
        emit sel->activated(3);
        QTest::qWait(10);
        qInfo() << "active after quiz" << QApplication::activeWindow() << QApplication::focusWidget();
        w.Form4->Button4->click();
        QTest::qWait(10);
        qInfo() << "active after return" << QApplication::activeWindow() << QApplication::focusWidget();
        // window level double click on a point
        start->click();
        int asked = w.Form1->tirage[std::size_t(w.Form1->rang)];
        auto *p = w.Form1->point(asked);
        QTest::mouseDClick(w.Form1->windowHandle(), Qt::LeftButton, {}, p->geometry().center());
        qInfo() << "after dclick rang" << w.Form1->rang << w.Form1->nb_reussites[1] << w.Form1->nb_erreurs[1];
        int asked2 = w.Form1->tirage[std::size_t(w.Form1->rang)];
        int other = asked2 == 1 ? 2 : 1;
        QTest::mouseDClick(w.Form1->windowHandle(), Qt::LeftButton, {}, w.Form1->point(other)->geometry().center());
        qInfo() << "after dclick wrong rang" << w.Form1->rang << w.Form1->nb_reussites[1] << w.Form1->nb_erreurs[1];
        QTest::mouseClick(w.Form1->windowHandle(), Qt::RightButton, {}, QPoint(200,200));
        qInfo() << "popup" << QApplication::activePopupWidget();
        if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();
        qInfo() << "urls" << rec.urls;
    }
};
QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
