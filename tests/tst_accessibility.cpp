// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive technology finds in the game: a French name on every window,
// control and point, none giving away a caption the game hides; the question
// told when it changes and the ring's point told as the focus; and found and
// missed points told apart by a mark as well as by colour.
#include "board/Unit1.h"
#include "boardsupport.h"
#include "data/catalogue.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "widgets/caption.h"
#include "widgets/keyboardmap.h"
#include "widgets/point.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/results.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <algorithm>
#include <cmath>

namespace {

const QColor blue(0, 0, 255);
const QColor lime(0, 255, 0);
const QColor red(255, 0, 0);

QString nameOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Records what the widgets tell assistive technology, while a test runs. Qt
// tells nothing while no assistive technology listens: the platform's switch
// stands for one.
class EventLog
{
public:
    EventLog()
        : m_platform(QGuiApplicationPrivate::platformIntegration()->accessibility())
    {
        s_events.clear();
        m_previous = QAccessible::installUpdateHandler(&record);
        if (m_platform)
            m_platform->setActive(true);
    }
    ~EventLog()
    {
        if (m_platform)
            m_platform->setActive(false);
        QAccessible::installUpdateHandler(m_previous);
    }
    bool listening() const { return QAccessible::isActive(); }
    EventLog(const EventLog &) = delete;
    EventLog &operator=(const EventLog &) = delete;

    struct Event
    {
        QObject *object;
        QAccessible::Event type;
        QString name; // the object's name when it was told
    };
    static const QList<Event> &events() { return s_events; }
    void clear() { s_events.clear(); }
    bool told(QObject *object, QAccessible::Event type, const QString &name = {}) const
    {
        return std::any_of(s_events.begin(), s_events.end(), [&](const Event &e) {
            return e.object == object && e.type == type && (name.isNull() || e.name == name);
        });
    }

private:
    static void record(QAccessibleEvent *event)
    {
        s_events.append({ event->object(), event->type(), nameOf(event->object()) });
    }
    static inline QList<Event> s_events;
    QPlatformAccessibility *m_platform;
    QAccessible::UpdateHandler m_previous = nullptr;
};

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { requireChosenFaces(); }

    void everyWindowAndControlHasAName_data();
    void everyWindowAndControlHasAName();
    void pointsNameWhatASightedPupilSees_data();
    void pointsNameWhatASightedPupilSees();
    void questionAndSubjectAreToldWhenTheyChange();
    void pointsTellWhenTheirCaptionComesOrGoes_data();
    void pointsTellWhenTheirCaptionComesOrGoes();
    void ringedPointIsTheFocus();
    void marksTellFoundFromMissed_data();
    void marksTellFoundFromMissed();
};

void TestAccessibility::everyWindowAndControlHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window, a game started") << QStringLiteral("Form1");
    QTest::newRow("About window") << QStringLiteral("Form2");
    QTest::newRow("list window") << QStringLiteral("Form3");
    QTest::newRow("quiz window") << QStringLiteral("Form4");
    QTest::newRow("results, with a miss") << QStringLiteral("Bilan");
}

void TestAccessibility::everyWindowAndControlHasAName()
{
    QFETCH(QString, window);
    Game game;
    TForm1 *form = game.windows.Form1();
    QWidget *shown = form;
    if (window == QLatin1String("Form1")) {
        form->show();
        QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
        QTest::mouseClick(form->point(form->game().asked()), Qt::LeftButton);
    } else if (window == QLatin1String("Form2")) {
        form->show();
        form->Button1Click();
        shown = game.windows.Form2();
    } else if (window == QLatin1String("Form3")) {
        form->show();
        choose(form, 2);
        shown = game.windows.Form3();
    } else if (window == QLatin1String("Bilan")) {
        form->show();
        form->re_commencerClick();
        const int asked = form->game().asked();
        form->ShapeMouseUp(asked == 1 ? 2 : 1);
        while (form->game().moves().skip)
            form->boutonPasseClick();
        shown = game.windows.results();
    } else {
        form->show();
        choose(form, 3);
        shown = game.windows.Form4();
    }
    QVERIFY(shown->isVisible());

    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(frame->role(), QAccessible::Window);
    QVERIFY(!frame->text(QAccessible::Name).isEmpty());
    const auto controls = shown->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QVERIFY(!controls.isEmpty());
    for (QWidget *control : controls) {
        if (!control->isVisibleTo(shown) || control->isWindow())
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        QVERIFY(iface);
        if (iface->role() == QAccessible::Border)
            continue; // a bevel, drawn round other controls
        QVERIFY2(!iface->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
        QVERIFY2(iface->role() != QAccessible::Client, qPrintable(control->objectName()));
    }
}

void TestAccessibility::pointsNameWhatASightedPupilSees_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("answers");
    QTest::newRow("departments, ready") << 0 << -1;
    QTest::newRow("departments, 12 answers") << 0 << 12;
    QTest::newRow("prefectures, 12 answers") << 1 << 12;
    QTest::newRow("prefectures, whole game") << 1 << 96;
    QTest::newRow("numbers, 12 answers") << 2 << 12;
}

void TestAccessibility::pointsNameWhatASightedPupilSees()
{
    QFETCH(int, entry);
    QFETCH(int, answers);
    Game game;
    TForm1 *form = game.windows.Form1();
    form->show();
    choose(form, entry);
    if (answers >= 0)
        form->re_commencerClick();
    // Right, wrong and right again: found, missed and unjudged points.
    for (int i = 0; i < answers; ++i)
        form->ShapeMouseUp(i % 3 == 1 ? wrongBluePoint(form) : form->game().asked());

    QStringList hidden;
    for (int i = 1; i <= Catalogue::DepartmentCount; ++i) {
        Caption *caption = form->caption(i);
        if (!caption->isVisibleTo(form)) {
            hidden << caption->spokenText();
            QVERIFY2(nameOf(caption).isEmpty(), "a hidden caption says nothing");
        }
    }
    if (entry == 2 || answers < 0)
        QVERIFY(hidden.isEmpty());
    else
        QVERIFY(!hidden.isEmpty());

    for (int i = 1; i <= Catalogue::DepartmentCount; ++i) {
        MapPoint *point = form->point(i);
        QString name = nameOf(point);
        QVERIFY(!name.isEmpty());
        const QColor colour = point->brushColor();
        const QString state = colour == lime ? QStringLiteral("trouvé")
            : colour == red                  ? QStringLiteral("montré par l’ordinateur")
                                             : QStringLiteral("pas encore trouvé");
        QVERIFY2(name.endsWith(QStringLiteral(", ") + state), qPrintable(name));
        Caption *caption = form->caption(i);
        if (caption->isVisibleTo(form)) {
            QVERIFY2(name.contains(caption->spokenText()), qPrintable(name));
            name.remove(caption->spokenText());
        }
        for (const QString &secret : hidden)
            QVERIFY2(!name.contains(secret), qPrintable(name + QStringLiteral(" / ") + secret));
    }
}

void TestAccessibility::questionAndSubjectAreToldWhenTheyChange()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    form->show();
    EventLog log;
    QVERIFY(log.listening());
    form->re_commencerClick();
    auto *question = child<Caption>(form, "question");
    auto *subject = child<Caption>(form, "deptmt_a_voir");
    QVERIFY(log.told(question, QAccessible::NameChanged, question->text()));
    QVERIFY(log.told(subject, QAccessible::NameChanged, subject->text()));

    log.clear();
    const int asked = form->game().asked();
    form->ShapeMouseUp(asked);
    QVERIFY(log.told(question, QAccessible::NameChanged, question->text()));
    QVERIFY(log.told(subject, QAccessible::NameChanged, subject->text()));
    QVERIFY2(log.told(form->point(asked), QAccessible::NameChanged), "the found point's state");
    QVERIFY(nameOf(form->point(asked)).endsWith(QStringLiteral("trouvé")));

    log.clear();
    while (form->game().rang() < 96)
        form->boutonPasseClick();
    form->boutonPasseClick();
    QVERIFY(log.told(question, QAccessible::NameChanged, QStringLiteral("Le jeu est terminé.")));
}

void TestAccessibility::pointsTellWhenTheirCaptionComesOrGoes_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("departments") << 0;
    QTest::newRow("prefectures") << 1;
}

// A screen reader keeps the names it was told: when the start hides the
// captions, every point must tell its new name, or the reader would still say
// the department a sighted pupil no longer sees.
void TestAccessibility::pointsTellWhenTheirCaptionComesOrGoes()
{
    QFETCH(int, entry);
    Game game;
    TForm1 *form = game.windows.Form1();
    form->show();
    choose(form, entry);
    EventLog log;
    QVERIFY(log.listening());
    form->re_commencerClick();
    for (int i = 1; i <= Catalogue::DepartmentCount; ++i) {
        QVERIFY(!form->caption(i)->isVisibleTo(form));
        QVERIFY2(log.told(form->point(i), QAccessible::NameChanged,
                          QStringLiteral("Point, pas encore trouvé")),
                 qPrintable(nameOf(form->point(i))));
    }

    // A miss shows the asked department's caption: its point says it again.
    log.clear();
    const int asked = form->game().asked();
    form->ShapeMouseUp(wrongBluePoint(form));
    QVERIFY(form->caption(asked)->isVisibleTo(form));
    const QString revealed = QStringLiteral("Point ") + form->caption(asked)->spokenText()
        + QStringLiteral(", montré par l’ordinateur");
    QVERIFY2(log.told(form->point(asked), QAccessible::NameChanged, revealed),
             qPrintable(nameOf(form->point(asked))));
}

void TestAccessibility::ringedPointIsTheFocus()
{
    Game game;
    TForm1 *form = game.windows.Form1();
    QVERIFY(showActive(form));
    EventLog log;
    QTest::mouseClick(child<QPushButton>(form, "re_commencer"), Qt::LeftButton);
    KeyboardMap *map = form->keyboardMap();
    QCOMPARE(QApplication::focusWidget(), map);
    QCoreApplication::processEvents();
    for (int i = 1; i <= Catalogue::DepartmentCount; ++i)
        QVERIFY(!log.told(form->point(i), QAccessible::Focus));

    for (Qt::Key key : { Qt::Key_Down, Qt::Key_Right, Qt::Key_Up }) {
        log.clear();
        QTest::keyClick(map, key);
        MapPoint *ringed = map->current();
        QVERIFY(log.told(ringed, QAccessible::Focus));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(ringed);
        QVERIFY(iface->state().focused);
        QCOMPARE(iface->role(), QAccessible::Button);
    }

    // Coming back by Tab, the point is told after the map itself.
    QTest::keyClick(map, Qt::Key_Tab);
    QVERIFY(!QAccessible::queryAccessibleInterface(map->current())->state().focused);
    log.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCoreApplication::processEvents();
    const QList<EventLog::Event> &events = log.events();
    const auto last = std::find_if(events.rbegin(), events.rend(),
                                   [](const auto &e) { return e.type == QAccessible::Focus; });
    QVERIFY(last != events.rend());
    QCOMPARE(last->object, map->current());
}

void TestAccessibility::marksTellFoundFromMissed_data()
{
    QTest::addColumn<QString>("point");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("mark");
    QTest::addColumn<QColor>("ink");
    const QColor none;
    QTest::newRow("unjudged: none") << "Shape1" << blue << int(MapPoint::Mark::None) << none;
    QTest::newRow("found: a dark tick")
        << "Shape1" << lime << int(MapPoint::Mark::Tick) << QColor(Qt::black);
    QTest::newRow("missed: a light cross")
        << "Shape1" << red << int(MapPoint::Mark::Cross) << QColor(Qt::white);
    QTest::newRow("legend, computer's answer")
        << "Shape97" << red << int(MapPoint::Mark::Cross) << QColor(Qt::white);
    QTest::newRow("legend, right answer")
        << "Shape98" << lime << int(MapPoint::Mark::Tick) << QColor(Qt::black);
    QTest::newRow("legend, to answer") << "Shape99" << blue << int(MapPoint::Mark::None) << none;
}

void TestAccessibility::marksTellFoundFromMissed()
{
    QFETCH(QString, point);
    QFETCH(QColor, colour);
    QFETCH(int, mark);
    QFETCH(QColor, ink);
    Game game;
    TForm1 *form = game.windows.Form1();
    form->show();
    auto *shape = form->findChild<MapPoint *>(point);
    QVERIFY(shape);
    // The legend's points stand as they were built; a map point as the board
    // shows a judgement.
    if (shape->use() == MapPoint::Use::Answer) {
        shape->setBrushColor(colour);
        shape->setMark(MapPoint::Mark(mark));
    }
    QCOMPARE(shape->brushColor(), colour);
    QCOMPARE(int(shape->mark()), mark);

    // Inside the disc's outline, the pixels of the mark's ink, and where a
    // tick and a cross differ: the upper left, reached by the cross only.
    const QImage image = shape->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QPointF centre = QRectF(MapPoint::discRect()).center();
    auto near = [](QRgb a, const QColor &b) {
        return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green())
            + std::abs(qBlue(a) - b.blue())
            < 90;
    };
    int inked = 0;
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPointF at = QPointF(x + 0.5, y + 0.5) / ratio - centre;
            if (std::hypot(at.x(), at.y()) > 3.3)
                continue;
            const QRgb pixel = image.pixel(x, y);
            if (ink.isValid() && near(pixel, ink))
                ++inked;
            else if (!near(pixel, colour))
                ++other;
        }
    if (!ink.isValid()) {
        QCOMPARE(inked + other, 0);
        return;
    }
    QVERIFY2(inked >= 4 * ratio * ratio, qPrintable(QString::number(inked)));
    const QPointF upperLeft = (QPointF(MapPoint::discRect().topLeft()) + QPointF(2.5, 2.5)) * ratio;
    QCOMPARE(near(image.pixel(upperLeft.toPoint()), ink), mark == int(MapPoint::Mark::Cross));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
