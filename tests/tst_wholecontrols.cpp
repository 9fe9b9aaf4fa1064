// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Every button of every window drawn whole on screen: its four borders found in
// a screenshot of the window. Run at the fractional scalings of many laptops
// (QT_SCALE_FACTOR 1.25 and 1.75 under ctest; Windows's own 125 % and 175 %
// under Wine), where a control's edge falls between two pixels.
// TERVALIS_SHOTS: a folder where the screenshots are kept, to look at.
#include "board/Unit1.h"
#include "boardsupport.h"
#include "pupilsupport.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "windows/Unit2.h"
#include "windows/carnet.h"
#include "windows/classwindow.h"
#include "windows/results.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>

#include <cmath>

namespace {

int luma(QRgb pixel)
{
    return (qRed(pixel) * 299 + qGreen(pixel) * 587 + qBlue(pixel) * 114) / 1000;
}

// The sides of `button` whose border is not in `shot`, a picture of its window.
// A border is a line darker than the face beside it, within the button's own
// outermost pixels (the one it covers in part included), and not merely what
// stands outside the button showing through.
QStringList lostBorders(const QImage &shot, const QWidget *window, const QPushButton *button)
{
    const qreal ratio = qreal(shot.width()) / window->width();
    const QRectF area(QPointF(button->mapTo(window, QPoint(0, 0))) * ratio,
                      QSizeF(button->size()) * ratio);
    const int left = int(std::floor(area.left()));
    const int right = int(std::ceil(area.right())) - 1;
    const int top = int(std::floor(area.top()));
    const int bottom = int(std::ceil(area.bottom())) - 1;
    const int middleX = int(area.center().x());
    const int middleY = int(area.center().y());
    const int band = 3; // the border and what rounding may put beside it
    const QRect image = shot.rect();
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
            + std::abs(qBlue(a) - qBlue(b));
    };
    // From the edge (x, y) inward, one step (dx, dy) at a time.
    auto found = [&](int x, int y, int dx, int dy) {
        int face = 0;
        for (int i = band; i < band + 2; ++i)
            face = std::max(face, luma(shot.pixel(x + i * dx, y + i * dy)));
        const bool hasOutside = image.contains(x - dx, y - dy);
        const QRgb outside = hasOutside ? shot.pixel(x - dx, y - dy) : 0;
        for (int i = 0; i < band; ++i) {
            const QRgb pixel = shot.pixel(x + i * dx, y + i * dy);
            if (luma(pixel) < face - 25 && (!hasOutside || distance(pixel, outside) > 30))
                return true;
        }
        return false;
    };
    QStringList lost;
    if (!found(left, middleY, 1, 0))
        lost << QStringLiteral("left");
    if (!found(right, middleY, -1, 0))
        lost << QStringLiteral("right");
    if (!found(middleX, top, 0, 1))
        lost << QStringLiteral("top");
    if (!found(middleX, bottom, 0, -1))
        lost << QStringLiteral("bottom");
    return lost;
}

// A picture of `window` as it stands on screen.
QImage screenshot(QWidget *window)
{
    // The screen's own pixels where there is a screen; offscreen, whose grab of a
    // window misses its scaling, the window drawn as the screen would show it.
    const QImage shot = QGuiApplication::platformName() == QLatin1String("offscreen")
        ? window->grab().toImage()
        : window->screen()->grabWindow(window->winId()).toImage();
    return shot;
}

// What is wrong with `window` in `shot`: one line per button with a border lost.
QString wrongButtons(QWidget *window, const QImage &shot)
{
    if (shot.isNull() || shot.width() < window->width())
        return QStringLiteral("no screenshot");
    QStringList wrong;
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window) || button->width() < 12 || button->height() < 12)
            continue;
        const QStringList lost = lostBorders(shot, window, button);
        if (!lost.isEmpty())
            wrong << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6: %7")
                         .arg(button->objectName(), button->text())
                         .arg(button->x())
                         .arg(button->y())
                         .arg(button->width())
                         .arg(button->height())
                         .arg(lost.join(u' '));
    }
    return wrong.join(u'\n');
}

// Entry `row` of `selector`'s open list, drawn by the list's own delegate in
// its row as the list lays it out, with `margin` pixels more above and below
// (the entry centred as in the row): its dark pixels, and those of them that
// stand outside the row, which the list cuts off.
struct Ink
{
    int whole = 0;
    int outside = 0;
};

Ink inkOfEntry(const QComboBox *selector, int row, int margin)
{
    const QAbstractItemView *view = selector->view();
    const QModelIndex index = selector->model()->index(row, 0);
    const QSize own = view->visualRect(index).size();
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    // The selector's own font, as its list draws its entries.
    option.font = selector->font();
    option.fontMetrics = selector->fontMetrics();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.rect = QRect(QPoint(0, 0), own + QSize(0, 2 * margin));
    const qreal ratio = selector->devicePixelRatioF();
    QImage image((QSizeF(option.rect.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    view->itemDelegate()->paint(&painter, option, index);
    painter.end();
    // The row's own pixels, the one it covers in part included.
    const int top = int(std::floor(margin * ratio));
    const int bottom = int(std::ceil((margin + own.height()) * ratio));
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (luma(image.pixel(x, y)) < 160) {
                ++ink.whole;
                ink.outside += y < top || y >= bottom;
            }
    return ink;
}

// The labels of `window` whose first line stands in part above them, as a
// label draws its text: centred in its contents, the line's ink from its
// ascent up.
QStringList cutLabels(const QWidget *window)
{
    QStringList cut;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QFontMetrics metrics(label->font());
        const QRect inside = label->contentsRect();
        const int height
            = metrics.boundingRect(inside, int(label->alignment()), label->text()).height();
        const int top = label->alignment() & Qt::AlignTop
            ? inside.top()
            : inside.top() + std::max(0, (inside.height() - height) / 2);
        const QString first = label->text().section(u'\n', 0, 0);
        const int inkTop = top + metrics.ascent() + metrics.tightBoundingRect(first).top();
        if (inkTop < 0)
            cut << QStringLiteral("%1 \"%2\": %3 pixels above it")
                       .arg(label->objectName(), first)
                       .arg(-inkTop);
    }
    return cut;
}

} // namespace

class TestWholeControls : public QObject
{
    Q_OBJECT

private slots:
    void everyButtonHasItsFourBorders_data();
    void everyButtonHasItsFourBorders();
    void listEntriesDrawnWhole();
    void sideWindowLinesDrawnWhole_data();
    void sideWindowLinesDrawnWhole();
};

void TestWholeControls::everyButtonHasItsFourBorders_data()
{
    QTest::addColumn<QString>("window");
    // The list window has no button.
    for (const char *window : { "main", "about", "quiz", "results" })
        QTest::newRow(window) << window;
}

void TestWholeControls::everyButtonHasItsFourBorders()
{
    QFETCH(QString, window);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    QWidget *shown = form;
    if (window == QLatin1String("about")) {
        form->Button1Click();
        shown = game.windows.Form2();
    } else if (window == QLatin1String("quiz")) {
        choose(form, 3);
        shown = game.windows.Form4();
    } else if (window == QLatin1String("results")) {
        choose(form, 1);
        QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
        for (int n = 0; n < 96; ++n)
            form->ShapeMouseUp(form->game().asked());
        shown = game.windows.results();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown, onScreenTimeout));
    QVERIFY(!shown->findChildren<QPushButton *>().isEmpty());
    // Until the window is painted, or with the borders still lost at the bound.
    QImage shot;
    const auto keep = qScopeGuard([&shot, &window, shown] {
        const QString folder = qEnvironmentVariable("TERVALIS_SHOTS");
        if (!folder.isEmpty() && QDir().mkpath(folder))
            shot.save(QDir(folder).filePath(QStringLiteral("%1-%2.png")
                                                .arg(qRound(shown->devicePixelRatio() * 100))
                                                .arg(window)));
    });
    QString wrong;
    QTRY_VERIFY2_WITH_TIMEOUT((wrong = wrongButtons(shown, shot = screenshot(shown))).isEmpty(),
                              qPrintable(wrong), onScreenTimeout);
}

// Every entry of the board's lists drawn whole in its row, the accents of
// capitals above the face's own height included ("Île-de-France", "À revoir
// aujourd’hui (4)", "Élodie"): nothing of it stands outside the row.
void TestWholeControls::listEntriesDrawnWhole()
{
    Classroom room;
    room.addPupil({ QStringLiteral("Élodie") });
    // Élodie's first game, the day before: her review is offered today.
    room.play([](int department) { return department != 75; });
    room.clock.advance();
    room.choosePlayer(QString());
    room.choosePlayer(QStringLiteral("Élodie"));
    QVERIFY(showActive(room.form()));
    QStringList cut;
    for (const char *name : { "ComboBox1", "ComboRegion", "ComboJoueur" }) {
        auto *selector = room.form()->findChild<QComboBox *>(QLatin1String(name));
        QVERIFY2(selector, name);
        // Open, as the pupil sees it: its rows laid out.
        selector->showPopup();
        QTRY_VERIFY_WITH_TIMEOUT(selector->view()->isVisible(), onScreenTimeout);
        const auto close = qScopeGuard([selector] { selector->hidePopup(); });
        for (int row = 0; row < selector->count(); ++row) {
            const Ink ink = inkOfEntry(selector, row, 4);
            if (ink.outside > 0)
                cut << QStringLiteral("%1 \"%2\": %3 of its %4 pixels outside its row")
                           .arg(QLatin1String(name), selector->itemText(row))
                           .arg(ink.outside)
                           .arg(ink.whole);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    // The entries that tell it most are there.
    const auto *regions = room.form()->findChild<QComboBox *>(QStringLiteral("ComboRegion"));
    QVERIFY(regions->findText(QStringLiteral("Île-de-France")) > 0);
    QVERIFY(regions->itemText(1).startsWith(QStringLiteral("À revoir")));
}

void TestWholeControls::sideWindowLinesDrawnWhole_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : { "results", "carnet", "class summary" })
        QTest::newRow(window) << window;
}

// The lines of the windows beside the board keep the accents of their
// capitals ("Île-de-France (8 départements)", "Carnet de Élodie", "À revoir
// aujourd’hui : 0.", "À apprendre pour le plus d’élèves :").
void TestWholeControls::sideWindowLinesDrawnWhole()
{
    QFETCH(QString, window);
    Classroom room;
    room.addPupil({ QStringLiteral("Élodie") });
    auto *regions = room.form()->findChild<QComboBox *>(QStringLiteral("ComboRegion"));
    const int island = regions->findText(QStringLiteral("Île-de-France"));
    QVERIFY(island > 0);
    regions->setCurrentIndex(island);
    emit regions->activated(island);
    QVERIFY(showActive(room.form()));
    room.play([](int department) { return department != 75; });
    QWidget *shown = room.windows.results();
    if (window == QLatin1String("carnet")) {
        room.form()->boutonCarnetClick();
        shown = room.windows.carnet();
    } else if (window == QLatin1String("class summary")) {
        room.windows.showClassSummary();
        shown = room.windows.classSummary();
    }
    QVERIFY(QTest::qWaitForWindowExposed(shown, onScreenTimeout));
    const QStringList cut = cutLabels(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

QTEST_MAIN(TestWholeControls)
#include "tst_wholecontrols.moc"
