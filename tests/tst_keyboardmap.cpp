// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The map games played with the keyboard alone: the map's stop in the tab
// chain, the ring and where the arrow keys lead it in each layout, Enter and
// Space answering as a click does, and the key pressed by habit after a start.
#include "board/Unit1.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "testsupport.h"
#include "widgets/caption.h"
#include "widgets/keyboardmap.h"
#include "widgets/point.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <deque>
#include <map>

namespace {

const QColor blue(0, 0, 255);
const QColor lime(0, 255, 0);
const QColor red(255, 0, 0);

constexpr Qt::Key arrows[] = { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down };

void startByKeyboard(TForm1 *form)
{
    auto *start = child<QPushButton>(form, "re_commencer");
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Space);
}

int indexOf(TForm1 *form, const MapPoint *point)
{
    for (int i = 1; i <= Catalogue::DepartmentCount; ++i)
        if (form->point(i) == point)
            return i;
    return 0;
}

// The arrow keys that lead the ring from where it stands to a point, found
// by a breadth-first walk over where each key leads.
QList<Qt::Key> pathTo(const KeyboardMap *map, const MapPoint *target)
{
    std::map<const MapPoint *, std::pair<const MapPoint *, Qt::Key>> cameFrom;
    std::deque<const MapPoint *> queue { map->current() };
    cameFrom[map->current()] = { nullptr, Qt::Key_unknown };
    while (!queue.empty() && !cameFrom.count(target)) {
        const MapPoint *at = queue.front();
        queue.pop_front();
        for (Qt::Key key : arrows) {
            const MapPoint *next = map->neighbour(at, key);
            if (next && !cameFrom.count(next)) {
                cameFrom[next] = { at, key };
                queue.push_back(next);
            }
        }
    }
    QList<Qt::Key> keys;
    if (!cameFrom.count(target))
        return keys;
    for (const MapPoint *at = target; at != map->current(); at = cameFrom[at].first)
        keys.prepend(cameFrom[at].second);
    return keys;
}

// A key as the player presses it: to whatever has the focus.
void press(Qt::Key key)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key);
}

QString shownText(const QWidget *window, const Caption *label)
{
    return label->isVisibleTo(window) ? label->text() : label->text() + QStringLiteral(" (caché)");
}

// What a finished or running game shows, to compare two ways of playing it.
struct Board
{
    QStringList texts;
    QList<QRgb> colours;
    QList<bool> enabled;
    QList<int> counts;

    static Board of(TForm1 *form)
    {
        Board b;
        for (const char *name :
             { "question", "deptmt_a_voir", "essai", "Nbrerreur", "Nbrreussi", "Label99" }) {
            auto *label = child<Caption>(form, name);
            b.texts << shownText(form, label);
        }
        for (int i = 1; i <= Catalogue::DepartmentCount; ++i) {
            b.colours << form->point(i)->brushColor().rgb();
            b.enabled << form->point(i)->isEnabled();
            b.texts << shownText(form, form->caption(i));
        }
        for (const char *name : { "re_commencer", "boutonPasse", "boutonVoir" }) {
            auto *button = child<QPushButton>(form, name);
            b.texts << button->text();
            b.enabled << button->isEnabled();
        }
        b.enabled << child<QComboBox>(form, "ComboBox1")->isEnabled();
        const MapGame &g = form->game();
        b.counts
            = { g.nb_essais(g.jeu()), g.nb_reussites(g.jeu()), g.nb_erreurs(g.jeu()), g.rang() };
        return b;
    }
    bool operator==(const Board &) const = default;
};

} // namespace

class TestKeyboardMap : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { requireChosenFaces(); }

    void tabReachesTheMapAfterTheButtons();
    void arrowLeadsToTheNearestPointInItsDirection_data();
    void arrowLeadsToTheNearestPointInItsDirection();
    void everyPointCanBeReachedByArrows_data();
    void everyPointCanBeReachedByArrows();
    void disabledPointsAreSteppedOver();
    void wholeGameByKeysEndsAsByClicks_data();
    void wholeGameByKeysEndsAsByClicks();
    void keyPressedByHabitAfterAStartDoesNothing_data();
    void keyPressedByHabitAfterAStartDoesNothing();
    void ringStandsOutOfEveryColour_data();
    void ringStandsOutOfEveryColour();
    void ringHidesNoOtherPoint();
    void ringShowsThePointsTooltip_data();
    void ringShowsThePointsTooltip();
};

void TestKeyboardMap::tabReachesTheMapAfterTheButtons()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    KeyboardMap *map = form->keyboardMap();
    auto *help = child<QPushButton>(form, "boutonAide");
    auto *start = child<QPushButton>(form, "re_commencer");
    // The window opens with the focus on the start button, first in the chain.
    QCOMPARE(QApplication::focusWidget(), start);

    help->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), map);
    QVERIFY2(map->isRingShown() && map->current(), "Tab brings the ring out at once");
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), start);
    press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), map);
    press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), help);

    // A click on the map takes no focus: a mouse player never sees the ring.
    start->setFocus();
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(QApplication::focusWidget(), start);
}

void TestKeyboardMap::arrowLeadsToTheNearestPointInItsDirection_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");

    // Department indexes; 75, 92, 93 and 94 stand in the Paris inset, 20 and
    // 96 in Corsica. Where nothing lies in a key's direction the ring stays.
    enum Layout { Departments, Prefectures, Numbers };
    struct Row
    {
        Layout layout;
        const char *tag;
        int from;
        Qt::Key key;
        int to;
    };
    const Row rows[] = {
        { Departments, "Cher, left: Indre", 18, Qt::Key_Left, 36 },
        { Departments, "Cher, right: Nièvre", 18, Qt::Key_Right, 58 },
        { Departments, "Cher, up: Loiret", 18, Qt::Key_Up, 45 },
        { Departments, "Cher, down: Allier", 18, Qt::Key_Down, 3 },
        { Departments, "Ain, left: Rhône", 1, Qt::Key_Left, 69 },
        { Departments, "Ain, down: Drôme", 1, Qt::Key_Down, 26 },
        { Departments, "Paris, left: Hauts-de-Seine", 75, Qt::Key_Left, 92 },
        { Departments, "Paris, right: Seine-Saint-Denis", 75, Qt::Key_Right, 93 },
        { Departments, "Paris, down: Val-de-Marne", 75, Qt::Key_Down, 94 },
        { Departments, "Paris, up: the inset's top, stays", 75, Qt::Key_Up, 75 },
        { Departments, "Finistère, up: into the inset", 29, Qt::Key_Up, 92 },
        { Departments, "Alpes-Maritimes, down: Haute-Corse", 6, Qt::Key_Down, 96 },
        { Departments, "Haute-Corse, down: Corse-du-Sud", 96, Qt::Key_Down, 20 },
        { Departments, "Corse-du-Sud, left: Var", 20, Qt::Key_Left, 83 },
        { Departments, "Bas-Rhin, right: the edge, stays", 67, Qt::Key_Right, 67 },
        { Prefectures, "Cher, down: Creuse", 18, Qt::Key_Down, 23 },
        { Prefectures, "Ain, left: Saône-et-Loire", 1, Qt::Key_Left, 71 },
        { Prefectures, "Ain, down: Rhône", 1, Qt::Key_Down, 69 },
        { Prefectures, "Finistère, right: Ille-et-Vilaine", 29, Qt::Key_Right, 35 },
        { Prefectures, "Nord, down: Pas-de-Calais", 59, Qt::Key_Down, 62 },
        { Prefectures, "Alpes-Maritimes, right: Haute-Corse", 6, Qt::Key_Right, 96 },
        { Prefectures, "Alpes-Maritimes, down: Corse-du-Sud", 6, Qt::Key_Down, 20 },
        { Prefectures, "Paris, left: Hauts-de-Seine", 75, Qt::Key_Left, 92 },
        { Numbers, "Seine-Saint-Denis, right: out of the inset to Manche", 93, Qt::Key_Right, 50 },
        { Numbers, "Val-de-Marne, down: Côtes-d'Armor", 94, Qt::Key_Down, 22 },
        { Numbers, "Bouches-du-Rhône, right: Var", 13, Qt::Key_Right, 83 },
        { Numbers, "Pyrénées-Orientales, up: Aude", 66, Qt::Key_Up, 11 },
        { Numbers, "Haute-Corse, up: Alpes-Maritimes", 96, Qt::Key_Up, 6 },
    };
    const char *layoutNames[] = { "departments", "prefectures", "numbers" };
    for (const Row &row : rows)
        QTest::addRow("%s: %s", layoutNames[row.layout], row.tag)
            << int(row.layout) << row.from << int(row.key) << row.to;
}

void TestKeyboardMap::arrowLeadsToTheNearestPointInItsDirection()
{
    QFETCH(int, entry);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);

    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, entry);
    startByKeyboard(form);
    KeyboardMap *map = form->keyboardMap();
    QCOMPARE(QApplication::focusWidget(), map);
    press(Qt::Key_Down); // the ring comes out
    while (map->current() != form->point(from)) {
        const QList<Qt::Key> keys = pathTo(map, form->point(from));
        QVERIFY(!keys.isEmpty());
        press(keys.first());
    }
    press(Qt::Key(key));
    QCOMPARE(indexOf(form, map->current()), to);
}

void TestKeyboardMap::everyPointCanBeReachedByArrows_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("departments") << 0;
    QTest::newRow("prefectures") << 1;
    QTest::newRow("numbers") << 2;
}

void TestKeyboardMap::everyPointCanBeReachedByArrows()
{
    QFETCH(int, entry);
    Game game;
    TForm1 *form = game.windows.Form1();
    choose(form, entry);
    form->re_commencerClick();
    const KeyboardMap *map = form->keyboardMap();
    // From every point, every other one, the Paris inset and Corsica too.
    for (int from = 1; from <= Catalogue::DepartmentCount; ++from) {
        QSet<const MapPoint *> seen { form->point(from) };
        QList<const MapPoint *> queue { form->point(from) };
        while (!queue.isEmpty()) {
            const MapPoint *at = queue.takeFirst();
            for (Qt::Key key : arrows)
                if (const MapPoint *next = map->neighbour(at, key); next && !seen.contains(next)) {
                    seen.insert(next);
                    queue.append(next);
                }
        }
        QVERIFY2(seen.size() == Catalogue::DepartmentCount,
                 qPrintable(QStringLiteral("from %1 only %2 points").arg(from).arg(seen.size())));
    }
}

void TestKeyboardMap::disabledPointsAreSteppedOver()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    startByKeyboard(form);
    KeyboardMap *map = form->keyboardMap();
    MapPoint *paris = form->point(75);
    MapPoint *next = map->neighbour(paris, Qt::Key_Left);
    QVERIFY(next);
    next->setEnabled(false);
    QVERIFY(map->neighbour(paris, Qt::Key_Left) != next);
    next->setEnabled(true);

    // A game over leaves no point to answer: the ring moves over them all,
    // and Enter answers nothing.
    press(Qt::Key_Down);
    MapPoint *ringed = map->current();
    while (form->game().rang() < 96)
        form->boutonPasseClick();
    form->boutonPasseClick();
    QVERIFY(!ringed->isEnabled());
    press(Qt::Key_Right);
    QVERIFY(map->current() != ringed);
    const Board before = Board::of(form);
    press(Qt::Key_Return);
    QVERIFY(Board::of(form) == before);
}

void TestKeyboardMap::wholeGameByKeysEndsAsByClicks_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("missEvery"); // 0: every answer right
    QTest::newRow("departments, all right") << 0 << 0;
    QTest::newRow("departments, one in five missed") << 0 << 5;
    QTest::newRow("prefectures, all right") << 1 << 0;
    QTest::newRow("numbers, one in seven missed") << 2 << 7;
}

void TestKeyboardMap::wholeGameByKeysEndsAsByClicks()
{
    QFETCH(int, entry);
    QFETCH(int, missEvery);

    Game byClicks;
    TForm1 *clicked = byClicks.windows.Form1();
    choose(clicked, entry);
    startByKeyboard(clicked);
    Game byKeys;
    TForm1 *keyed = byKeys.windows.Form1();
    QVERIFY(showActive(keyed));
    choose(keyed, entry);
    startByKeyboard(keyed);
    KeyboardMap *map = keyed->keyboardMap();
    QCOMPARE(QApplication::focusWidget(), map);
    press(Qt::Key_Up);

    for (int position = 1; position <= Catalogue::DepartmentCount; ++position) {
        QCOMPARE(keyed->game().asked(), clicked->game().asked());
        const bool miss = missEvery && position % missEvery == 0;
        const int answer = miss ? wrongBluePoint(keyed) : keyed->game().asked();
        QTest::mouseClick(clicked->point(answer), Qt::LeftButton);
        for (Qt::Key key : pathTo(map, keyed->point(answer)))
            press(key);
        QCOMPARE(map->current(), keyed->point(answer));
        press(position % 2 ? Qt::Key_Return : Qt::Key_Space);
        QVERIFY2(Board::of(keyed) == Board::of(clicked),
                 qPrintable(QStringLiteral("position %1").arg(position)));
    }
    QCOMPARE(child<Caption>(keyed, "question")->text(), QStringLiteral("Le jeu est terminé."));
}

void TestKeyboardMap::keyPressedByHabitAfterAStartDoesNothing_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("departments, Enter after a click") << 0 << int(Qt::Key_Return) << true;
    QTest::newRow("departments, Space after a click") << 0 << int(Qt::Key_Space) << true;
    QTest::newRow("prefectures, keypad Enter after a click") << 1 << int(Qt::Key_Enter) << true;
    QTest::newRow("numbers, Enter after a click") << 2 << int(Qt::Key_Return) << true;
    QTest::newRow("departments, Space after Space") << 0 << int(Qt::Key_Space) << false;
}

void TestKeyboardMap::keyPressedByHabitAfterAStartDoesNothing()
{
    QFETCH(int, entry);
    QFETCH(int, key);
    QFETCH(bool, byMouse);

    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    choose(form, entry);
    if (byMouse)
        QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    else
        startByKeyboard(form);
    QCOMPARE(QApplication::focusWidget(), form->keyboardMap());
    QVERIFY(!form->keyboardMap()->isRingShown());
    // Two wrong answers and four right ones, by the mouse.
    for (int i = 0; i < 6; ++i) {
        const int answer = i < 2 ? wrongBluePoint(form) : form->game().asked();
        QTest::mouseClick(form->point(answer), Qt::LeftButton);
    }
    const Board before = Board::of(form);
    press(Qt::Key(key));
    QVERIFY2(Board::of(form) == before, "the game goes on, counts kept");
    QCOMPARE(form->game().nb_erreurs(form->game().jeu()), 2);
    QCOMPARE(form->game().nb_reussites(form->game().jeu()), 4);
}

void TestKeyboardMap::ringStandsOutOfEveryColour_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("blue") << blue;
    QTest::newRow("lime") << lime;
    QTest::newRow("red") << red;
}

// The ring is two bands, white next to the point and black outside it: on
// any fill and around any point one of them stands out.
void TestKeyboardMap::ringStandsOutOfEveryColour()
{
    QFETCH(QColor, colour);
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    startByKeyboard(form);
    KeyboardMap *map = form->keyboardMap();
    press(Qt::Key_Left);
    map->current()->setBrushColor(colour);
    QTest::qWait(20);

    const QImage shot = form->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QPointF centre = QPointF(map->current()->pos()) + QRectF(MapPoint::discRect()).center();
    auto at = [&](qreal dx, qreal dy) {
        const QPointF device = (centre + QPointF(dx, dy)) * ratio;
        return QColor(shot.pixel(int(std::floor(device.x())), int(std::floor(device.y()))));
    };
    auto dark = [](const QColor &c) {
        return c.lightness() < 60;
    };
    auto light = [](const QColor &c) {
        return c.lightness() > 200;
    };
    for (const QPointF &direction :
         { QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1) }) {
        const QPointF white = direction * 5.8, black = direction * 8.0;
        QVERIFY2(light(at(white.x(), white.y())), "a white band next to the point");
        QVERIFY2(dark(at(black.x(), black.y())), "a black band outside");
    }
}

// Wherever the ring stands, the points it reaches show their colour and mark
// as without it: in the prefectures' layout, where points stand nearest
// (Seine-et-Marne's 10 pixels from Essonne's), the ring reaches some.
void TestKeyboardMap::ringHidesNoOtherPoint()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    choose(form, 1);
    QVERIFY(showActive(form));
    startByKeyboard(form);
    KeyboardMap *map = form->keyboardMap();
    // A mark on every point, so that one hidden shows.
    for (int i = 1; i <= Catalogue::DepartmentCount; ++i)
        form->point(i)->setMark(i % 2 ? MapPoint::Mark::Tick : MapPoint::Mark::Cross);
    QVERIFY(!map->isRingShown());
    const QImage without = form->grab().toImage();
    const qreal ratio = without.devicePixelRatio();
    press(Qt::Key_Left);

    int near = 0;
    for (int ringed = 1; ringed <= Catalogue::DepartmentCount; ++ringed) {
        const QRect ring = map->ringRect(form->point(ringed));
        std::vector<int> reached;
        for (int other = 1; other <= Catalogue::DepartmentCount; ++other)
            if (other != ringed
                && ring.intersects(MapPoint::discRect().translated(form->point(other)->pos())))
                reached.push_back(other);
        if (reached.empty())
            continue;
        for (Qt::Key key : pathTo(map, form->point(ringed)))
            press(key);
        QCOMPARE(map->current(), form->point(ringed));
        const QImage with = form->grab().toImage();
        for (int other : reached) {
            ++near;
            // Inside the disc's outline, where its colour and mark are.
            const QRect disc
                = MapPoint::discRect().adjusted(2, 2, -2, -2).translated(form->point(other)->pos());
            const QRect device(disc.topLeft() * ratio, disc.size() * ratio);
            QVERIFY2(with.copy(device) == without.copy(device),
                     qPrintable(QStringLiteral("the ring on %1 hides %2")
                                    .arg(Catalogue::code(ringed), Catalogue::code(other))));
        }
    }
    QVERIFY(near > 0);
}

void TestKeyboardMap::ringShowsThePointsTooltip_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("departments: the code") << 0;
    QTest::newRow("prefectures: the department") << 1;
    QTest::newRow("numbers: the department and its prefecture") << 2;
}

// What the mouse's tooltip says of a point, the ring's says where it stands,
// below the ring; it goes when the ring goes.
void TestKeyboardMap::ringShowsThePointsTooltip()
{
    QFETCH(int, entry);
    Game game;
    TForm1 *form = game.windows.Form1();
    choose(form, entry);
    // The main window active, not the list window shown with the numbers game.
    QVERIFY(showActive(form));
    startByKeyboard(form);
    KeyboardMap *map = form->keyboardMap();
    QCOMPARE(QApplication::focusWidget(), map);
    QVERIFY2(!QToolTip::isVisible(), "no ring yet, no tooltip");

    auto tipWindow = [] {
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget *w : windows)
            if (w->inherits("QTipLabel") && w->isVisible())
                return w;
        return static_cast<QWidget *>(nullptr);
    };
    QStringList seen;
    for (Qt::Key key : { Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left }) {
        press(key);
        const MapPoint *ringed = map->current();
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), onScreenTimeout);
        QCOMPARE(QToolTip::text(), ringed->toolTip());
        const QRect ring(form->mapToGlobal(map->ringRect(ringed).topLeft()),
                         map->ringRect(ringed).size());
        QWidget *tip = tipWindow();
        QVERIFY(tip);
        QVERIFY2(tip->frameGeometry().top() > ring.bottom(), "the tooltip leaves the ring seen");
        seen << QToolTip::text();
    }
    seen.removeDuplicates();
    QVERIFY2(seen.size() > 1, "the tooltip follows the ring");

    press(Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), onScreenTimeout);
    press(Qt::Key_Backtab);
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), onScreenTimeout);
    QCOMPARE(QToolTip::text(), map->current()->toolTip());
    // A start puts the ring away, and its tooltip with it.
    form->re_commencerClick();
    QVERIFY(!map->isRingShown());
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), onScreenTimeout);
}

QTEST_MAIN(TestKeyboardMap)
#include "tst_keyboardmap.moc"
