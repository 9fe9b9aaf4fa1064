// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Soak: one process plays a thousand whole games of each map game and a
// hundred quiz series through the windows' handlers, and watches its resident
// memory. A round is one whole game of each map game; every tenth round also
// plays a quiz series. Prints the resident memory every hundred rounds, the
// growth from round 100 to round 1000 (target: within 1 MiB) and the time.
//
//   bench_soak             runs offscreen unless QT_QPA_PLATFORM says otherwise
//   bench_soak <rounds>    fewer or more rounds (1000 by default)
#include "app/windowset.h"
#include "board/Unit1.h"
#include "data/catalogue.h"
#include "platform/memory.h"
#include "platform/printing.h"
#include "platform/random.h"
#include "quiz/Unit4.h"
#include "widgets/answerbox.h"
#include "widgets/caption.h"
#include "widgets/point.h"
#include "windows/Unit3.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>

namespace {

const QColor Blue(0, 0, 255);

// Resident memory of this process, in KiB.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Bytes the program holds on the heap, whatever the allocator keeps besides.
long heapInUseKiB()
{
    return long(mallinfo2().uordblks / 1024);
}

// Bytes freed that the allocator keeps for later, inside its heap.
long keptFreeKiB()
{
    return long(mallinfo2().fordblks / 1024);
}

QString mib(long kib)
{
    return QString::number(double(kib) / 1024.0, 'f', 2) + QStringLiteral(" MiB");
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "soak stopped: %s\n", what);
    std::exit(1);
}

class Soak
{
public:
    Soak()
        : m_random([this] { return ++m_seed; })
        , m_windows(m_random, m_printers)
        , m_form(*m_windows.Form1())
        , m_quiz(*m_windows.Form4())
        , m_selector(m_form.findChild<QComboBox *>(QStringLiteral("ComboBox1")))
        , m_question(m_form.findChild<Caption *>(QStringLiteral("question")))
    {
        m_form.show();
        settle();
    }

    void choose(int entry)
    {
        m_selector->setCurrentIndex(entry);
        emit m_selector->activated(entry);
    }

    // One whole game, begun by a mouse click on the start button: mostly
    // right answers, with wrong clicks and skips, and now and then a player
    // who, before a first answer, has the whole game shown instead (the rules
    // allow it only then).
    void playGame(int entry)
    {
        choose(entry);
        m_form.re_commencerClick();
        m_form.re_commencerMouseUp();
        bool revealing = false;
        for (int position = 1; position <= Catalogue::DepartmentCount; ++position) {
            if (m_form.game().rang() != position)
                fail("the position did not move on by one");
            const double r = m_chance(m_rng);
            if (revealing || (r < 0.02 && m_form.game().moves().reveal)) {
                revealing = true;
                if (r < 0.9 && m_form.game().moves().reveal)
                    m_form.boutonVoirClick();
                else
                    m_form.boutonPasseClick();
            } else if (r < 0.80) {
                m_form.ShapeMouseUp(m_form.game().asked());
            } else if (r < 0.90) {
                m_form.ShapeMouseUp(wrongBluePoint());
            } else {
                m_form.boutonPasseClick();
            }
            if (position % 8 == 0)
                settle();
        }
        const QString end = m_question->text();
        if (end != QStringLiteral("Le jeu est terminé.") && end != QStringLiteral("Fin"))
            fail("a game did not end after its 96th position");
        settle();
        ++m_games;
    }

    // One quiz series from "Commencer" to "Fin", then reset and back.
    void playSeries()
    {
        choose(3);
        settle();
        m_quiz.Button5Click();
        for (;;) {
            m_quiz.Button1Click();
            if (m_quiz.series().tir() > Catalogue::QuizEntryCount)
                break;
            const int entry = m_quiz.series().tirage_quiz()[std::size_t(m_quiz.series().tir())];
            const double r = m_chance(m_rng);
            if (r < 0.1) {
                m_quiz.Button6Click();
            } else {
                const QString code = Catalogue::quizCode(entry);
                m_quiz.Memo1->setText(r < 0.8 ? code : code + QLatin1Char('9'));
                m_quiz.Button2Click();
                if (m_quiz.Button3->isEnabled())
                    m_quiz.Button3Click();
            }
            if (m_quiz.series().tir() % 8 == 0)
                settle();
        }
        if (m_quiz.Label3->text() != QStringLiteral("Fin"))
            fail("a quiz series did not end after its 102nd entry");
        m_quiz.Button5Click();
        m_quiz.Button4Click();
        settle();
        ++m_series;
    }

    int games() const { return m_games; }
    int series() const { return m_series; }

private:
    int wrongBluePoint()
    {
        const int asked = m_form.game().asked();
        std::uniform_int_distribution<int> any(1, Catalogue::DepartmentCount);
        for (;;) {
            const int i = any(m_rng);
            if (i != asked && m_form.point(i)->brushColor() == Blue)
                return i;
        }
    }

    std::uint64_t m_seed = 0;
    SeededRandom m_random;
    CurrentPrinter m_printers;
    WindowSet m_windows;
    TForm1 &m_form;
    TForm4 &m_quiz;
    QComboBox *m_selector;
    Caption *m_question;
    std::mt19937 m_rng { 20261216 };
    std::uniform_real_distribution<double> m_chance { 0.0, 1.0 };
    int m_games = 0;
    int m_series = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    // As the game starts.
    Memory::keepLargeBlocksApart();
    // A soak is run by hand or in CI, without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? std::max(100, std::atoi(argv[1])) : 1000;

    QElapsedTimer timer;
    timer.start();
    Soak soak;
    long at100 = 0;
    long heapAt100 = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (int entry = 0; entry < 3; ++entry)
            soak.playGame(entry);
        if (round % 10 == 0)
            soak.playSeries();
        if (round % 100 == 0) {
            const long rss = residentKiB();
            const long heap = heapInUseKiB();
            if (round == 100) {
                at100 = rss;
                heapAt100 = heap;
            }
            out << QStringLiteral("round %1: %2 map games, %3 quiz series, resident %4, heap in "
                                  "use %5, freed and kept by the allocator %6, %7 s\n")
                       .arg(round)
                       .arg(soak.games())
                       .arg(soak.series())
                       .arg(mib(rss), mib(heap), mib(keptFreeKiB()))
                       .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1);
            out.flush();
        }
    }
    const long atEnd = residentKiB();
    const long heapAtEnd = heapInUseKiB();
    // What the allocator keeps of freed blocks, given back: what remains of
    // the growth is held by something else than the heap.
    malloc_trim(0);
    const long trimmed = residentKiB();
    out << QStringLiteral("resident memory after 100 rounds %1, after %2 rounds %3: growth %4 "
                          "(target within 1 MiB)\n")
               .arg(mib(at100))
               .arg(rounds)
               .arg(mib(atEnd))
               .arg(mib(atEnd - at100));
    out << QStringLiteral("resident memory once the allocator gives back its free blocks: %1, "
                          "growth from round 100 %2\n")
               .arg(mib(trimmed), mib(trimmed - at100));
    out << QStringLiteral("heap in use after 100 rounds %1, after %2 rounds %3: growth %4\n")
               .arg(mib(heapAt100))
               .arg(rounds)
               .arg(mib(heapAtEnd), mib(heapAtEnd - heapAt100));
    out << QStringLiteral("%1 map games and %2 quiz series in %3 s\n")
               .arg(soak.games())
               .arg(soak.series())
               .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1);
    return 0;
}
