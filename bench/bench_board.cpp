// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up against a bare window, a change of game, and a whole game of right
// answers driven through the handlers. Prints medians and ratios.
//
//   bench_board            all measurements (runs itself again for start-up)
//   bench_board --first-paint bare|text|game   one start-up, prints nanoseconds
//       at the first paint event, before anything is drawn
//   bench_board --first-frame bare|text|game   the same, to the end of the
//       first frame: every control drawn and the window flushed
//   bench_board --changes N   N changes of game, each painted (callgrind:
//       --toggle-collect='changeAndPaint*')
//   bench_board --answers N   N right answers of a started game, each painted:
//       under valgrind --tool=callgrind --toggle-collect='answerAndPaint*' it
//       gives the instructions a click costs, the same from run to run
#include "app/application.h"
#include "app/windowset.h"
#include "board/Unit1.h"
#include "platform/memory.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "widgets/point.h"
#include "widgets/windowsize.h"
#include "windows/Unit3.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Stops the clock at the first paint of the window it watches: as the paint
// event comes, or once the whole frame it starts is drawn.
class FirstPaint : public QObject
{
public:
    FirstPaint(Clock::time_point start, bool wholeFrame)
        : m_start(start)
        , m_wholeFrame(wholeFrame)
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            if (!m_wholeFrame)
                stop();
            // Run once the frame under way is drawn and flushed.
            QTimer::singleShot(0, this, [this] { stop(); });
        }
        return false;
    }

private:
    void stop()
    {
        const auto elapsed
            = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - m_start);
        std::printf("%lld\n", static_cast<long long>(elapsed.count()));
        std::fflush(stdout);
        // Ended here, so that an instruction count stops at the first
        // paint too, without the windows' destruction.
        std::_Exit(0);
    }

    Clock::time_point m_start;
    bool m_wholeFrame;
    bool m_done = false;
};

enum class Kind { Bare, Text, Game };

int firstPaint(int argc, char *argv[], Kind kind, bool wholeFrame, Clock::time_point start)
{
    QApplication app(argc, argv);
    FirstPaint watcher(start, wholeFrame);
    SeededRandom random;
    CurrentPrinter printers;
    if (kind == Kind::Game) {
        // As the game starts: its name, icon and the windows' own face.
        Application::present();
        WindowSet windows(random, printers);
        windows.Form1()->installEventFilter(&watcher);
        windows.Form1()->show();
        return QApplication::exec();
    }
    QWidget bare(nullptr, Qt::Window | Qt::FramelessWindowHint);
    bare.setFixedSize(MainWindowSize);
    bare.move(99, 9);
    if (kind == Kind::Text) {
        // What any window with a line of text and a button pays on its first
        // paint: fonts looked up, the style loaded, Qt's code bound.
        auto *label = new QLabel(QStringLiteral("Localiser les départements"), &bare);
        label->move(10, 10);
        auto *button = new QPushButton(QStringLiteral("&Commencer"), &bare);
        button->move(10, 40);
    }
    bare.installEventFilter(&watcher);
    bare.show();
    return QApplication::exec();
}

struct StartUp
{
    double wholeMs; // from the launch of the process to the end of its first frame
    double insideMs; // from main() to the end of the first frame
};

StartUp startUp(const QString &program, const QString &kind)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, { QStringLiteral("--first-frame"), kind });
    process.waitForReadyRead();
    const double whole = double(timer.nsecsElapsed()) / 1e6;
    process.waitForFinished();
    return { whole, process.readAllStandardOutput().trimmed().toDouble() / 1e6 };
}

template<typename F> double timeMs(F &&action)
{
    const auto start = Clock::now();
    action();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void choose(QComboBox *selector, int entry)
{
    selector->setCurrentIndex(entry);
    emit selector->activated(entry);
}

// Kept out of line, so that callgrind can count this function alone.
[[gnu::noinline]] void answerAndPaint(TForm1 *form)
{
    form->ShapeMouseUp(form->game().asked());
    QCoreApplication::processEvents();
}

// Kept out of line, so that callgrind can count a change of game alone.
[[gnu::noinline]] void changeAndPaint(QComboBox *selector, int entry)
{
    choose(selector, entry);
    QCoreApplication::processEvents();
}

// N changes between the departments' and the prefectures' games, each painted.
int changes(int argc, char *argv[], int count)
{
    QApplication app(argc, argv);
    Application::present();
    SeededRandom random([] { return 1u; });
    CurrentPrinter printers;
    WindowSet windows(random, printers);
    TForm1 *form = windows.Form1();
    form->show();
    QCoreApplication::processEvents();
    auto *selector = form->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    for (int i = 0; i < count; ++i)
        changeAndPaint(selector, (i + 1) % 2);
    return 0;
}

int answers(int argc, char *argv[], int count)
{
    QApplication app(argc, argv);
    SeededRandom random([] { return 1u; });
    CurrentPrinter printers;
    WindowSet windows(random, printers);
    TForm1 *form = windows.Form1();
    form->show();
    QCoreApplication::processEvents();
    form->re_commencerClick();
    QCoreApplication::processEvents();
    for (int i = 0; i < count; ++i)
        answerAndPaint(form);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const auto start = Clock::now();
    // As the game starts.
    Memory::keepLargeBlocksApart();
    const QByteArray mode = argc == 3 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--first-paint" || mode == "--first-frame")
        return firstPaint(argc, argv,
                          QByteArray(argv[2]) == "game"       ? Kind::Game
                              : QByteArray(argv[2]) == "text" ? Kind::Text
                                                              : Kind::Bare,
                          mode == "--first-frame", start);
    if (argc == 3 && QByteArray(argv[1]) == "--changes")
        return changes(argc, argv, std::clamp(QByteArray(argv[2]).toInt(), 1, 1000));
    if (argc == 3 && QByteArray(argv[1]) == "--answers")
        return answers(argc, argv, std::clamp(QByteArray(argv[2]).toInt(), 1, 96));

    QApplication app(argc, argv);
    QTextStream out(stdout);

    const QString self = QCoreApplication::applicationFilePath();
    constexpr int startUps = 15;
    // In turn, so that a drift of the machine's speed touches all three alike.
    std::vector<double> bare, text, game, inside, ratios;
    for (int i = 0; i < startUps; ++i) {
        bare.push_back(startUp(self, QStringLiteral("bare")).wholeMs);
        text.push_back(startUp(self, QStringLiteral("text")).wholeMs);
        const StartUp main = startUp(self, QStringLiteral("game"));
        game.push_back(main.wholeMs);
        inside.push_back(main.insideMs);
        ratios.push_back(game.back() / text.back());
    }
    out << QStringLiteral("start-up, launch to the first frame drawn (medians of %1, in turn): "
                          "bare window %2 ms, main window %3 ms (%4 ms from main())\n")
               .arg(startUps)
               .arg(median(bare), 0, 'f', 1)
               .arg(median(game), 0, 'f', 1)
               .arg(median(inside), 0, 'f', 1);
    // The floor: what any window with a line of text and a button pays.
    out << QStringLiteral("  a bare window with one label and one button: %1 ms, main window ratio "
                          "to it %2 (median of the pairs; target <= 1.3)\n")
               .arg(median(text), 0, 'f', 1)
               .arg(median(ratios), 0, 'f', 2);
    out.flush();

    SeededRandom random([] { return 1u; });
    CurrentPrinter printers;
    WindowSet windows(random, printers);
    TForm1 *form = windows.Form1();
    form->show();
    auto *selector = form->findChild<QComboBox *>(QStringLiteral("ComboBox1"));
    const char *games[] = { "Localiser les départements", "Localiser les préfectures",
                            "Associer départements et numéros" };
    for (int entry = 0; entry < 3; ++entry) {
        std::vector<double> times;
        for (int i = 0; i < 200; ++i) {
            choose(selector, (entry + 1) % 3); // leave, then come back
            QCoreApplication::processEvents();
            times.push_back(timeMs([&] {
                choose(selector, entry);
                QCoreApplication::processEvents(); // painted, as the player waits for it
            }));
        }
        out << QStringLiteral("change of game to \"%1\", painted: median %2 ms (target < 16 ms)\n")
                   .arg(QString::fromUtf8(games[entry]))
                   .arg(median(times), 0, 'f', 3);
    }

    // A change of set: the map dimmed outside a region, then the whole country.
    auto *sets = form->findChild<QComboBox *>(QStringLiteral("ComboRegion"));
    choose(selector, 0);
    QCoreApplication::processEvents();
    {
        std::vector<double> times;
        for (int i = 0; i < 100; ++i)
            for (int entry : { 2, 0 })
                times.push_back(timeMs([&] {
                    choose(sets, entry);
                    QCoreApplication::processEvents();
                }));
        out << QStringLiteral("change of set (a region, the whole country), painted: median %1 "
                              "ms\n")
                   .arg(median(times), 0, 'f', 3);
    }

    for (int entry = 0; entry < 3; ++entry) {
        choose(selector, entry);
        std::vector<double> times;
        for (int round = 0; round < 20; ++round) {
            form->re_commencerClick();
            for (int position = 1; position <= 96; ++position) {
                const int asked = form->game().asked();
                times.push_back(timeMs([&] {
                    form->ShapeMouseUp(asked);
                    QCoreApplication::processEvents();
                }));
            }
        }
        windows.Form3()->hide();
        out << QStringLiteral("whole game of \"%1\", 20 x 96 right answers: median %2 ms per "
                              "answer, painted (target < 2 ms)\n")
                   .arg(QString::fromUtf8(games[entry]))
                   .arg(median(times), 0, 'f', 4);
    }
    return 0;
}
