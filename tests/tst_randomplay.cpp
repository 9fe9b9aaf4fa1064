// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play: long runs of what a player can do with mouse and keyboard, on
// the real windows. After every event the windows are checked against
// properties that hold whatever the player did (counts never negative, only
// one of the main and quiz windows on screen, the question fits its subject,
// lime points are the answers found ...), and a few events are checked by
// what they must change (a right click turns the asked point lime, a choice of
// game clears the board). Nothing here replays the game's rules move by move.
//
//   TERVALIS_RANDOM_SEED=<n>    replays the run of that seed (printed first);
//                               ctest sets one, a run by hand takes a fresh one
//   TERVALIS_RANDOM_EVENTS=<n>  events per run: 10000 by default, 50000 for a
//                               long run by hand
//   TERVALIS_RANDOM_TRACE=1     prints every event as it is sent
//
// A failure names the property that broke, the event, the events before it
// and the command that replays the run.
#include "aboutsettings.h"
#include "board/Unit1.h"
#include "data/catalogue.h"
#include "data/placements.h"
#include "platform/desktop.h"
#include "quiz/Unit4.h"
#include "testsupport.h"
#include "widgets/answerbox.h"
#include "widgets/caption.h"
#include "widgets/listbox.h"
#include "widgets/point.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcutEvent>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int LastDepartment = 96; // department indexes 1..96
constexpr int LastEntry = 102; // quiz entries 1..102
constexpr int SaintPierreEtMiquelon = 101; // the one entry asked as a collectivity

// Colours as RGB, without alpha.
constexpr QRgb Blue = 0x0000ff;
constexpr QRgb Lime = 0x00ff00;
constexpr QRgb Red = 0xff0000;
constexpr QRgb White = 0xffffff;

const QString Start = QStringLiteral("&Commencer");
const QString Restart = QStringLiteral("Re&commencer");
const QString ShowList = QStringLiteral("Revoir la &liste");
const QString GameOver = QStringLiteral("Le jeu est terminé.");
const QString End = QStringLiteral("Fin");
const QString QuizReset = QStringLiteral("Ré&initialiser");
const QString DepartmentQuestion = QStringLiteral("Quel est le numéro de ce département ?");
const QString CollectivityQuestion
    = QStringLiteral("Quel est le numéro de cette collectivité territoriale ?");

// --- Reporting what broke ------------------------------------------------------

struct What
{
    const char *name;
    int index = -1;
};

QString describe(const QString &v)
{
    return QLatin1Char('"') + v + QLatin1Char('"');
}
QString describe(int v)
{
    return QString::number(v);
}
QString describe(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
QString describe(const QRect &v)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(v.x()).arg(v.y()).arg(v.width()).arg(v.height());
}
QString describe(const QUrl &v)
{
    return v.toString();
}

class Checker
{
public:
    void that(bool ok, const char *rule, What what = { "" })
    {
        ++m_checks;
        if (!ok && m_failure.isEmpty())
            m_failure = QStringLiteral("%1 [%2]").arg(QLatin1String(rule), name(what));
    }
    template<typename T> void equal(const T &actual, const T &expected, const char *rule, What what)
    {
        ++m_checks;
        if (actual == expected || !m_failure.isEmpty())
            return;
        m_failure = QStringLiteral("%1 [%2 is %3, expected %4]")
                        .arg(QLatin1String(rule), name(what), describe(actual), describe(expected));
    }
    void colour(QRgb actual, QRgb expected, const char *rule, What what)
    {
        equal(QString::number(actual & 0xffffff, 16), QString::number(expected & 0xffffff, 16),
              rule, what);
    }

    const QString &failure() const { return m_failure; }
    qint64 checks() const { return m_checks; }

private:
    static QString name(What what)
    {
        QString n = QString::fromLatin1(what.name);
        if (what.index >= 0)
            n += QString::number(what.index);
        return n;
    }

    QString m_failure;
    qint64 m_checks = 0;
};

// --- One run of the program ---------------------------------------------------

// A fresh window set, as the program starts it; each start of a game takes a
// new seed from the run's own sequence.
struct Program
{
    explicit Program(std::uint64_t seed)
        : seeds(seed)
        , random([this] { return seeds = seeds * 6364136223846793005ULL + 1442695040888963407ULL; })
        , windows(random, printers)
    {
        QObject::connect(&windows, &WindowSet::programEnded, &windows, [this] { ended = true; });
        TForm1 &f = main();
        for (int i = 1; i <= LastDepartment; ++i) {
            points[i] = f.point(i);
            captions[i] = f.caption(i);
        }
        const auto get = [&f](const char *name) {
            auto *found = f.findChild<QWidget *>(QLatin1String(name));
            if (!found)
                qFatal("no control %s", name);
            return found;
        };
        start = static_cast<QPushButton *>(get("re_commencer"));
        passe = static_cast<QPushButton *>(get("boutonPasse"));
        voir = static_cast<QPushButton *>(get("boutonVoir"));
        aide = static_cast<QPushButton *>(get("boutonAide"));
        aPropos = static_cast<QPushButton *>(get("Button1"));
        fermer = static_cast<QPushButton *>(get("BitBtn1"));
        selector = static_cast<QComboBox *>(get("ComboBox1"));
        for (const char *name : { "question", "deptmt_a_voir", "Label99", "essai", "messageerreur",
                                  "Nbrerreur", "messagereussi", "Nbrreussi", "Label97", "Label98" })
            labels[name] = static_cast<Caption *>(get(name));
        for (const char *name : { "Shape97", "Shape98", "Shape99" })
            legend[name] = static_cast<MapPoint *>(get(name));
        image = get("Image1");
        logo = get("Logo");
        QObject::connect(selector, &QComboBox::activated, &windows,
                         [this](int entry) { activations.push_back(entry); });
        listTexts[0] = list().RichEdit1->toPlainText();
        listTexts[1] = quiz().RichEdit1->toPlainText();
        f.show();
        f.activateWindow();
        QCoreApplication::processEvents();
    }

    TForm1 &main() { return *windows.Form1(); }
    TForm2 &about() { return *windows.Form2(); }
    TForm3 &list() { return *windows.Form3(); }
    TForm4 &quiz() { return *windows.Form4(); }
    ReferenceListBox *box(int which) { return which == 0 ? list().RichEdit1 : quiz().RichEdit1; }
    Caption *label(const char *name) { return labels.at(name); }

    std::uint64_t seeds;
    SeededRandom random;
    PdfPrinters printers;
    WindowSet windows;
    bool ended = false;
    std::vector<int> activations; // choices made in the selector, in order

    std::array<MapPoint *, LastDepartment + 1> points {};
    std::array<Caption *, LastDepartment + 1> captions {};
    QPushButton *start, *passe, *voir, *aide, *aPropos, *fermer;
    QComboBox *selector;
    std::map<std::string, Caption *> labels;
    std::map<std::string, MapPoint *> legend;
    QWidget *image, *logo;
    QString listTexts[2];
};

// --- Reading the windows ------------------------------------------------------
// The one place that knows where the game's state lives: every check below
// reads a State, never the windows.

struct State
{
    bool ended = false;
    bool main = false, about = false, list = false, quiz = false;
    int listeMasquee = 0;

    // The map games.
    int jeu = 0, selectorIndex = -1;
    QString start;
    bool passe = false, voir = false, selector = false;
    bool questionShown = false, subjectShown = false, legendShown = false;
    QString question, subject, essai, nbrErreur, nbrReussi;
    std::array<int, 4> essais {}, reussites {}, erreurs {}; // per game 1..3
    int rang = 0;
    std::array<int, LastDepartment + 1> tirage {};
    std::array<QString, LastDepartment + 1> libelles;
    std::array<QRgb, LastDepartment + 1> colour {};
    std::array<bool, LastDepartment + 1> enabled {};
    std::array<bool, LastDepartment + 1> captionShown {};
    std::array<QPoint, LastDepartment + 1> pointAt {}, captionAt {};
    std::array<int, LastDepartment + 1> captionHeight {};
    std::array<QString, LastDepartment + 1> captionText, tooltip;

    // The quiz.
    int tir = 0, essaisQuiz = 0, reussitesQuiz = 0, erreursQuiz = 0;
    std::array<int, LastEntry + 1> tirageQuiz {};
    std::array<QString, LastEntry + 1> nomsQuiz;
    QString numeroAttendu;
    QString label2, label3, label7, label8, label9, label10, memo, button5;
    bool label2Shown = false, memoReadOnly = false, quizList = false;
    QRgb memoBackground = 0, memoText = 0;
    bool b1 = false, b2 = false, b3 = false, b4 = false, b5 = false, b6 = false;

    // About, desktop, printer.
    QRgb authorLink = 0, mapLink = 0;
    qsizetype urls = 0;
    QUrl lastUrl;
    int printJobs = 0;

    int count(QRgb c) const { return int(std::count(colour.begin() + 1, colour.end(), c)); }
    // A game under way in the current draw. In the numbers game "Re&commencer"
    // also comes from a right-button release on "&Commencer", which freezes a
    // board that no start has set up: its counts are those of an older game.
    bool started() const
    {
        return jeu >= 1 && jeu <= 3 && start != Start && !(jeu == 3 && start == Restart);
    }
    bool over() const { return question == GameOver || question == End; }
    int asked() const { return rang >= 1 && rang <= LastDepartment ? tirage[rang] : 0; }
};

QRgb rgb(const QColor &c)
{
    return c.rgb() & 0xffffff;
}

State readState(Program &p, const UrlRecorder &desktop)
{
    State s;
    s.ended = p.ended;
    TForm1 &f = p.main();
    TForm4 &q = p.quiz();
    TForm2 &a = p.about();
    s.main = f.isVisible();
    s.about = a.isVisible();
    s.list = p.list().isVisible();
    s.quiz = q.isVisible();
    s.listeMasquee = p.windows.isListHiddenByAbout() ? 1 : 0;

    s.jeu = f.game().jeu();
    s.selectorIndex = p.selector->currentIndex();
    s.start = p.start->text();
    s.passe = p.passe->isEnabled();
    s.voir = p.voir->isEnabled();
    s.selector = p.selector->isEnabled();
    s.questionShown = !p.label("question")->isHidden();
    s.subjectShown = !p.label("deptmt_a_voir")->isHidden();
    s.legendShown = !p.label("Label99")->isHidden();
    s.question = p.label("question")->text();
    s.subject = p.label("deptmt_a_voir")->text();
    s.essai = p.label("essai")->text();
    s.nbrErreur = p.label("Nbrerreur")->text();
    s.nbrReussi = p.label("Nbrreussi")->text();
    for (int g = 1; g <= 3; ++g) {
        s.essais[g] = f.game().nb_essais(g);
        s.reussites[g] = f.game().nb_reussites(g);
        s.erreurs[g] = f.game().nb_erreurs(g);
    }
    s.rang = f.game().rang();
    for (int i = 1; i <= LastDepartment; ++i) {
        s.tirage[i] = f.game().tirage(i);
        s.libelles[i] = f.libelle(i);
        const MapPoint *point = p.points[i];
        const Caption *caption = p.captions[i];
        s.colour[i] = rgb(point->brushColor());
        s.enabled[i] = point->isEnabled();
        s.pointAt[i] = point->pos();
        s.tooltip[i] = point->toolTip();
        s.captionShown[i] = !caption->isHidden();
        s.captionAt[i] = caption->pos();
        s.captionText[i] = caption->text();
        s.captionHeight[i] = caption->height();
    }

    const QuizSeries &series = q.series();
    s.tir = series.tir();
    s.essaisQuiz = series.nb_essais_quiz();
    s.reussitesQuiz = series.nb_reussites_quiz();
    s.erreursQuiz = series.nb_erreurs_quiz();
    for (int e = 1; e <= LastEntry; ++e) {
        s.tirageQuiz[e] = series.tirage_quiz()[std::size_t(e)];
        s.nomsQuiz[e] = Catalogue::quizText(e);
    }
    s.numeroAttendu = series.numero_attendu();
    s.label2 = q.Label2->text();
    s.label2Shown = !q.Label2->isHidden();
    s.label3 = q.Label3->text();
    s.label7 = q.Label7->text();
    s.label8 = q.Label8->text();
    s.label9 = q.Label9->text();
    s.label10 = q.Label10->text();
    s.memo = q.Memo1->text();
    s.memoReadOnly = q.Memo1->isReadOnly();
    s.memoBackground = rgb(q.Memo1->palette().color(QPalette::Base));
    s.memoText = rgb(q.Memo1->palette().color(QPalette::Text));
    s.quizList = !q.RichEdit1->isHidden();
    s.button5 = q.Button5->text();
    s.b1 = q.Button1->isEnabled();
    s.b2 = q.Button2->isEnabled();
    s.b3 = q.Button3->isEnabled();
    s.b4 = q.Button4->isEnabled();
    s.b5 = q.Button5->isEnabled();
    s.b6 = q.Button6->isEnabled();

    s.authorLink = rgb(a.Label2->textColor());
    s.mapLink = rgb(a.Label8->textColor());
    s.urls = desktop.urls.size();
    if (!desktop.urls.isEmpty())
        s.lastUrl = desktop.urls.constLast();
    s.printJobs = p.printers.jobs;
    return s;
}

// --- Facts, written out -------------------------------------------------------

// Question texts and tooltips of a few departments, per map game.
struct Sample
{
    int jeu, index;
    const char *libelle, *tooltip;
};
constexpr Sample Samples[] = {
    { 1, 1, "l'Ain ?", "01" },
    { 1, 20, "la Corse-du-Sud ?", "2A" },
    { 1, 75, "Paris ?", "75" },
    { 1, 88, "les Vosges ?", "88" },
    { 1, 96, "la Haute-Corse ?", "2B" },
    { 2, 1, "Bourg-en-Bresse ?", "l'Ain" },
    { 2, 17, "La Rochelle ?", "la Charente-Maritime" },
    { 2, 75, "Paris ?", "Paris" },
    { 3, 1, "le département n° 01", "l'Ain (préf. : Bourg-en-Bresse)" },
    { 3, 9, "le département n° 09", "l'Ariège (préf. : Foix)" },
    { 3, 10, "le département n° 10", "l'Aube (préf. : Troyes)" },
    { 3, 20, "le département n° 2A", "la Corse-du-Sud (préf. : Ajaccio)" },
    { 3, 21, "le département n° 21", "la Côte-d'Or (préf. : Dijon)" },
    { 3, 75, "le département n° 75", "Paris (préf. : Paris)" },
    { 3, 96, "le département n° 2B", "la Haute-Corse (préf. : Bastia)" },
};

// Names and expected codes of a few quiz entries.
struct QuizSample
{
    int entry;
    const char *name, *code;
};
constexpr QuizSample QuizSamples[] = {
    { 1, "L'Ain", "01" },
    { 4, "Les Alpes-de-Haute-Provence", "04" },
    { 20, "La Corse-du-Sud", "2A" },
    { 75, "Paris", "75" },
    { 96, "La Haute-Corse", "2B" },
    { 97, "La Guadeloupe", "971" },
    { 98, "La Martinique", "972" },
    { 99, "La Guyane", "973" },
    { 100, "La Réunion", "974" },
    { 101, "Saint-Pierre-et-Miquelon", "975" },
    { 102, "Mayotte", "976" },
};

constexpr const char *OverseasCodes[] = { "971", "972", "973", "974", "975", "976" };

QString expectedCode(int entry)
{
    return entry > LastDepartment ? QString::fromLatin1(OverseasCodes[entry - LastDepartment - 1])
                                  : Catalogue::department(entry).code.toString();
}

// Lines of a caption: "\r\n", a lone "\r" or a lone "\n" each break one.
int lineCount(const QString &text)
{
    int lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')))
            ++lines;
    }
    return lines;
}

bool isPermutation(const int *first, int count)
{
    std::vector<bool> seen(std::size_t(count) + 1);
    for (int p = 0; p < count; ++p) {
        const int item = first[p];
        if (item < 1 || item > count || seen[std::size_t(item)])
            return false;
        seen[std::size_t(item)] = true;
    }
    return true;
}

bool isHelp(const QUrl &url)
{
    return url.isLocalFile() && QFileInfo(url.toLocalFile()).fileName() == u"Tervalis.pdf";
}

// --- Properties that hold after every event -------------------------------------

void checkWindows(Checker &c, const State &s, Program &p)
{
    if (s.ended) {
        c.that(!s.main && !s.about && !s.list && !s.quiz,
               "closing the main window ends the program with all its windows");
        return;
    }
    c.that(!(s.main && s.quiz), "the main window and the quiz window are never shown together");
    c.that(s.main || s.quiz, "the main window or the quiz window is on screen");
    c.that(!s.about || s.main, "the About window is shown only while the main window is");
    c.that(!s.list || s.main, "the list window is shown only while the main window is");

    c.equal(p.main().frameGeometry(), QRect(99, 9, 665, 547), "the main window stands at its place",
            { "Form1" });
    c.equal(p.about().frameGeometry(), QRect(245, 146, 369, 244),
            "the About window stands at its place", { "Form2" });
    if (s.list)
        c.equal(p.list().frameGeometry(), QRect(210, 108, 442, 348),
                "the list window is centred on the main window", { "Form3" });
    if (s.quiz)
        c.equal(p.quiz().frameGeometry(), QRect(117, 84, 629, 396),
                "the quiz window is centred on the main window", { "Form4" });
}

void checkMain(Checker &c, const State &s, const State &before, Program &p)
{
    c.that(s.jeu >= 1 && s.jeu <= 4, "jeu is 1..4");
    c.equal(s.selectorIndex, s.jeu - 1, "jeu is the selected entry plus one", { "ComboBox1" });
    c.that(s.listeMasquee == 0 || s.listeMasquee == 1, "liste_masquee is 0 or 1");
    c.that(s.start == Start || s.start == Restart || s.start == ShowList,
           "the start button reads one of its captions");
    for (QPushButton *b : { p.start, p.aide, p.aPropos, p.fermer })
        c.that(b->isEnabled(), "start, help, About and close buttons are always enabled");
    c.equal(p.passe->text(), QStringLiteral("Je &passe"), "fixed captions", { "boutonPasse" });
    c.equal(p.voir->text(), QStringLiteral("&Voir ----->"), "fixed captions", { "boutonVoir" });
    c.equal(p.aPropos->text(), QStringLiteral("À propos..."), "fixed captions", { "Button1" });
    c.equal(p.fermer->text(), QStringLiteral("&Fermer"), "fixed captions", { "BitBtn1" });
    c.equal(p.aide->text(), QStringLiteral("Aide"), "fixed captions", { "boutonAide" });
    c.equal(p.selector->count(), 4, "the selector offers four games", { "ComboBox1" });
    c.that(!p.label("Label97")->isHidden() && !p.label("Label98")->isHidden()
               && !p.image->isHidden() && !p.logo->isHidden() && !p.label("essai")->isHidden(),
           "map, logo, legend and try line stay shown");
    c.colour(p.legend.at("Shape97")->brushColor().rgb(), Red, "legend colours", { "Shape97" });
    c.colour(p.legend.at("Shape98")->brushColor().rgb(), Lime, "legend colours", { "Shape98" });
    c.colour(p.legend.at("Shape99")->brushColor().rgb(), Blue, "legend colours", { "Shape99" });

    // Counts: never negative, tries never go down and go up by one at most.
    for (int g = 1; g <= 3; ++g) {
        c.that(s.essais[g] >= 0 && s.reussites[g] >= 0 && s.erreurs[g] >= 0,
               "counts are never negative", { "game ", g });
        c.that(s.essais[g] - before.essais[g] == 0 || s.essais[g] - before.essais[g] == 1,
               "tries go up by one at most, and never down", { "nb_essais", g });
        if (s.essais[g] > before.essais[g])
            c.that(s.essai == QStringLiteral("essai n°") + QString::number(s.essais[g])
                       || s.essai == QStringLiteral("essai n° ") + QString::number(s.essais[g]),
                   "a try counted shows in the try line", { "essai" });
    }
    const int gamesCounting
        = int((s.essais[1] > before.essais[1]) + (s.essais[2] > before.essais[2])
              + (s.essais[3] > before.essais[3]));
    c.that(gamesCounting <= 1, "one event counts a try of one game at most");

    // Points and captions stand where one of the layouts puts them.
    for (int i = 1; i <= LastDepartment; ++i) {
        const QRgb colour = s.colour[i];
        c.that(colour == Blue || colour == Lime || colour == Red,
               "every point is blue, lime or red", { "Shape", i });
        bool pointPlaced = false, captionPlaced = false;
        for (auto layout : { Placements::Layout::Design, Placements::Layout::Department,
                             Placements::Layout::Prefecture }) {
            const Placements::Row &row = Placements::row(layout, i);
            pointPlaced |= s.pointAt[i] == QPoint(row.pointLeft, row.pointTop);
            captionPlaced |= s.captionAt[i] == QPoint(row.captionLeft, row.captionTop)
                && s.captionText[i] == row.text;
        }
        c.that(pointPlaced, "a point stands where a layout puts it", { "Shape", i });
        c.that(captionPlaced, "a caption shows a layout's text at that layout's place",
               { "Label", i });
        c.equal(s.captionHeight[i], 12 * lineCount(s.captionText[i]),
                "caption boxes follow their text", { "Label", i });
        if (s.start == Start)
            c.that(!s.enabled[i], "points are disabled while the start button reads &Commencer",
                   { "Shape", i });
        c.equal(s.enabled[i], s.enabled[1], "the points are enabled together", { "Shape", i });
    }

    // The question and the subject: what Deptmt_Suivant put there, or the end.
    if (!s.question.isEmpty() && !s.over()) {
        const QString expected
            = (s.subject.startsWith(QLatin1String("les ")) ? QStringLiteral("Où sont ")
                                                           : QStringLiteral("Où est "))
            + s.subject;
        c.equal(s.question, expected, "the question is Où est/Où sont and the subject",
                { "question" });
    }
    if (s.main && s.subjectShown && s.subject != End && s.asked() != 0)
        c.equal(s.subject, s.libelles[s.asked()], "the subject names the department asked",
                { "deptmt_a_voir" });

    // The texts of the game chosen.
    if (s.main && s.jeu >= 1 && s.jeu <= 3) {
        for (const Sample &sample : Samples) {
            if (sample.jeu != s.jeu)
                continue;
            c.equal(s.libelles[sample.index], QString::fromUtf8(sample.libelle),
                    "libelles hold the texts of the game chosen", { "libelles", sample.index });
            c.equal(s.tooltip[sample.index], QString::fromUtf8(sample.tooltip),
                    "point tooltips fit the game chosen", { "Shape", sample.index });
        }
    }

    // What the state table of a map game says, whatever led there.
    if (s.enabled[1]) {
        c.that(s.passe && s.questionShown && s.subjectShown && s.legendShown,
               "while points take answers, skip is enabled and the question shown");
        c.that(s.voir == s.selector, "while points take answers, reveal and selector go together");
        c.that(!s.over(), "points take no answers once the game is over");
    }
    if (s.questionShown && s.over()) {
        c.that(!s.passe && !s.voir && s.selector, "a finished game frees the selector only");
        if (s.question == GameOver)
            c.that(!s.subjectShown || s.subject == End, "a game ended by a click shows Fin");
        else
            c.that(!s.subjectShown && !s.legendShown, "a game ended by a reveal hides the subject");
    }

    // A game under way: its counts belong to the current draw.
    if (s.started()) {
        const int g = s.jeu;
        c.that(s.rang >= 1 && s.rang <= LastDepartment, "rang is 1..96 in a started game");
        c.that(isPermutation(&s.tirage[1], LastDepartment), "a draw is a permutation of 1..96");
        c.that(s.reussites[g] + s.erreurs[g] <= (s.over() ? LastDepartment : s.rang - 1),
               "right answers and errors add up to the questions dealt with at most");
        c.equal(s.count(Lime), s.reussites[g], "lime points are the right answers of this game",
                { "lime points" });
        c.that(s.count(Red) >= s.erreurs[g] && s.count(Red) <= s.erreurs[g] + 1,
               "red points are the errors of this game (and the one reveal before its start)");
        c.equal(s.nbrReussi, QString::number(s.reussites[g]), "the right answers shown",
                { "Nbrreussi" });
        c.equal(s.nbrErreur, QString::number(s.erreurs[g]), "the errors shown", { "Nbrerreur" });
        if (!s.over())
            c.that(s.colour[s.asked()] != Lime, "a department found is not asked again");
        for (int i = 1; i <= LastDepartment; ++i) {
            if (g == 3)
                c.that(s.captionShown[i], "the numbers game shows every caption", { "Label", i });
            else
                c.that(!s.captionShown[i] || s.colour[i] == Red,
                       "a caption is shown only for a department missed", { "Label", i });
        }
    }
}

void checkQuiz(Checker &c, const State &s, const State &before)
{
    c.that(s.essaisQuiz >= before.essaisQuiz && s.essaisQuiz <= before.essaisQuiz + 1,
           "series begun go up by one at most, and never down");
    c.that(s.reussitesQuiz >= 0 && s.erreursQuiz >= 0, "quiz counts are never negative");
    c.equal(s.label7, QString::number(s.essaisQuiz), "Essais shows the series begun", { "Label7" });
    c.that(s.button5 == Start || s.button5 == QuizReset,
           "Button5 reads &Commencer or Ré&initialiser");
    c.that(s.b5, "Commencer/Réinitialiser is always enabled");
    c.equal(s.quizList, s.button5 == Start, "the quiz's list is shown exactly when no series runs",
            { "RichEdit1" });
    // A series that R&etour left open goes on under "&Commencer" when the
    // window comes back, and its first judgement disables R&etour there too.
    c.that(s.b4 || s.button5 == QuizReset || s.b1 || s.b2 || s.b3 || s.b6 || s.essaisQuiz > 0,
           "R&etour is disabled only once a series has counted");
    c.that(!s.b6 || s.b2, "an entry that can be passed can be judged");
    c.that(s.memoBackground == White || s.memoBackground == Lime || s.memoBackground == Red,
           "the answer box is white, lime or red");
    c.that(!s.memo.contains(u'\n') && !s.memo.contains(u'\r') && !s.memo.contains(QChar(0x2029)),
           "the answer box takes no line breaks");

    if (s.tir != 0) {
        c.that(s.tir >= 1 && s.tir <= LastEntry + 1, "tir is 1..103 once a series has begun");
        c.that(isPermutation(&s.tirageQuiz[1], LastEntry),
               "a quiz draw is a permutation of 1..102");
        c.that(s.reussitesQuiz + s.erreursQuiz <= s.tir - 1,
               "right and wrong answers add up to the entries dealt with at most");
    }
    // An answer counted shows at once. (A "&Commencer" that goes on with a
    // series left open by R&etour sets the counts to 0 but leaves the labels.)
    if (s.reussitesQuiz > before.reussitesQuiz)
        c.equal(s.label8, QString::number(s.reussitesQuiz), "Bonnes réponses of the series",
                { "Label8" });
    if (s.erreursQuiz > before.erreursQuiz)
        c.equal(s.label9, QString::number(s.erreursQuiz), "Erreurs of the series", { "Label9" });

    // A judgement moves on by one and colours the box.
    const int right = s.reussitesQuiz - before.reussitesQuiz;
    const int wrong = s.erreursQuiz - before.erreursQuiz;
    // Keys typed in one event may also draw the next entry after the judgement
    // (Enter on "&Tirer", which takes the focus): "&Vérifier" is then on again
    // and the box belongs to the new entry.
    const bool drawnSince = s.b2;
    if (s.tir == before.tir + 1 && (right != 0 || wrong != 0)) {
        c.that((right == 1 && wrong == 0) || (right == 0 && wrong == 1),
               "one judgement counts one answer");
        if (drawnSince) {
            c.that(s.label10 == QString::number(s.tir), "the entry drawn last is on display",
                   { "Label10" });
        } else if (right == 1) {
            c.colour(s.memoBackground, Lime, "a right answer turns the box lime", { "Memo1" });
            c.equal(s.memo, s.numeroAttendu, "a right answer is the expected code", { "Memo1" });
            // ("&Réponse" may still be on: a wrong answer enables it, and a
            // "&Commencer" that a series left open by R&etour shows starts a
            // new series without turning it off.)
            c.that(s.b1 && !s.b2, "after a right answer the next draw is open");
        } else if (s.memoText == Blue && s.memoBackground == White) {
            // "&Réponse" came in the same event (Enter typed on it).
            c.equal(s.memo, s.numeroAttendu, "Réponse shows the expected code", { "Memo1" });
        } else {
            c.colour(s.memoBackground, Red, "a wrong answer turns the box red", { "Memo1" });
            c.that(s.memo != s.numeroAttendu, "a wrong answer is not the expected code");
            c.that(s.b3 && !s.b2, "after a wrong answer Réponse is the way on");
        }
        if (!drawnSince)
            c.that(s.memoReadOnly, "a judged answer cannot be changed");
    } else if (s.tir == before.tir && s.button5 == before.button5) {
        c.that(right == 0 && wrong == 0, "answers are counted only as tir moves on");
    }
    // (Where "&Réponse" was still on from an earlier series, it can show the
    // code in a box that still takes typing; only a closed box keeps it.)
    // A judgement only recolours the background: blue text may stay on lime or red.
    if (s.memoText == Blue && s.memoReadOnly && s.memoBackground == White && !s.memo.isEmpty()
        && s.memo != QLatin1String("?"))
        c.equal(s.memo, s.numeroAttendu, "Réponse shows the expected code in blue on white",
                { "Memo1" });

    // The entry on display: its name, its question and its code.
    if (s.b2 && s.tir >= 1 && s.tir <= LastEntry && s.label3 != QLatin1String("?")) {
        const int e = s.tirageQuiz[s.tir];
        c.equal(s.label3, s.nomsQuiz[e], "the name shown is that of the entry drawn", { "Label3" });
        c.equal(s.numeroAttendu, expectedCode(e), "the code expected is the entry's",
                { "numero_attendu" });
        c.equal(s.label2, e == SaintPierreEtMiquelon ? CollectivityQuestion : DepartmentQuestion,
                "the question fits the entry", { "Label2" });
        c.equal(s.label10, QString::number(s.tir), "Tir n° shows the position drawn",
                { "Label10" });
    }
    if (s.label3 == End)
        c.that(s.tir == LastEntry + 1 && !s.b1 && !s.b2 && !s.b3 && !s.b6,
               "a finished series leaves only Réinitialiser");

    // The names, once built.
    if (!s.nomsQuiz[1].isEmpty()) {
        for (const QuizSample &sample : QuizSamples)
            c.equal(s.nomsQuiz[sample.entry], QString::fromUtf8(sample.name), "quiz names",
                    { "noms_quiz", sample.entry });
        for (int e = 1; e <= LastEntry; ++e) {
            const QString &name = s.nomsQuiz[e];
            c.that(!name.isEmpty() && !name.endsWith(u'?') && !(name[0] >= u'a' && name[0] <= u'z'),
                   "quiz names start with a capital and ask nothing", { "noms_quiz", e });
        }
    }
    for (const QuizSample &sample : QuizSamples)
        c.equal(expectedCode(sample.entry), QString::fromLatin1(sample.code), "codes of the quiz",
                { "entry ", sample.entry });
}

void checkSideWindows(Checker &c, const State &s, const State &before, Program &p,
                      const UrlRecorder &desktop)
{
    TForm2 &a = p.about();
    c.that(s.authorLink == Lime || s.authorLink == Red, "links are lime or red");
    c.that(s.mapLink == Lime || s.mapLink == Red, "links are lime or red");
    c.equal(a.Label2->text(), QString::fromUtf8(AboutSettings::authorCredit), "fixed credits",
            { "Label2" });
    c.equal(a.Label8->text(), QString::fromUtf8(AboutSettings::mapCredit), "fixed credits",
            { "Label8" });
    const QUrl author(QString::fromUtf8(AboutSettings::authorLink));
    const QUrl map(QString::fromUtf8(AboutSettings::mapLink));
    for (qsizetype i = before.urls; i < s.urls; ++i) {
        const QUrl &url = desktop.urls[i];
        c.that(isHelp(url) || url == author || url == map,
               "the desktop is asked for the help or a credit's link only");
    }
    c.that(s.printJobs >= before.printJobs && s.printJobs <= before.printJobs + 1,
           "one print job per print command");
    c.equal(p.list().RichEdit1->toPlainText(), p.listTexts[0], "the lists never change",
            { "Form3 RichEdit1" });
    c.equal(p.quiz().RichEdit1->toPlainText(), p.listTexts[1], "the lists never change",
            { "Form4 RichEdit1" });
}

// Drops the offscreen platform's notes on what it cannot do, and QTest's on
// clicks that a disabled control passes on: both are expected here.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && (message.contains(QLatin1String("This plugin does not support"))
            || message.contains(QLatin1String("not accepted by receiving widget"))))
        return;
    previousHandler(type, context, message);
}

// --- The player -----------------------------------------------------------------

enum class Gesture { Left, Right, Middle, Double, DoubleRight, Space, Enter, Programmatic };

const char *gestureName(Gesture g)
{
    switch (g) {
    case Gesture::Left:
        return "left click";
    case Gesture::Right:
        return "right click";
    case Gesture::Middle:
        return "middle click";
    case Gesture::Double:
        return "double click";
    case Gesture::DoubleRight:
        return "right double click";
    case Gesture::Space:
        return "Space";
    case Gesture::Enter:
        return "Enter";
    case Gesture::Programmatic:
        return "accelerator";
    }
    return "?";
}

Qt::MouseButton buttonOf(Gesture g)
{
    switch (g) {
    case Gesture::Right:
    case Gesture::DoubleRight:
        return Qt::RightButton;
    case Gesture::Middle:
        return Qt::MiddleButton;
    default:
        return Qt::LeftButton;
    }
}

bool isDouble(Gesture g)
{
    return g == Gesture::Double || g == Gesture::DoubleRight;
}

// One character typed, with the key that bears it.
void typeCharacter(QWidget *target, QChar c)
{
    Qt::Key key;
    switch (c.unicode()) {
    case '\b':
        key = Qt::Key_Backspace;
        break;
    case '\t':
        key = Qt::Key_Tab;
        break;
    case '\r':
        key = Qt::Key_Return;
        break;
    case 0x1b:
        key = Qt::Key_Escape;
        break;
    case 0x7f:
        key = Qt::Key_Delete;
        break;
    default:
        // Qt's key codes for Latin-1 characters are their upper-case code points.
        key = Qt::Key(c.toUpper().unicode());
        break;
    }
    QTest::sendKeyEvent(QTest::Click, target, key, QString(c), Qt::NoModifier);
}

// What the player meant by an event, for the checks of what it must change.
struct Intent
{
    enum Kind { None, PointClick, Skip, AboutButton, AboutRetour, Link, Help };
    Intent() = default;
    Intent(Kind k, int i = 0, QUrl u = {})
        : kind(k)
        , index(i)
        , url(std::move(u))
    {
    }

    Kind kind = None;
    int index = 0; // the point clicked; for a link, 1 when the gesture opens it
    QUrl url;
};

class Player
{
public:
    Player(std::uint64_t seed, int events)
        : m_seed(seed)
        , m_events(events)
        , m_rng(seed)
    {
    }

    // Runs the events; returns the first rule broken, with what led to it.
    QString run()
    {
        // A menu that runs its own event loop would stop the run; such a loop
        // is closed as soon as it spins.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QThread::currentThread()->loopLevel() == 0)
                return;
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        guard.start(20);
        newProgram();
        check();
        if (!m_checker.failure().isEmpty())
            return report();
        for (m_event = 1; m_event <= m_events; ++m_event) {
            step();
            if (!m_checker.failure().isEmpty())
                return report();
        }
        return {};
    }

    QString summary(qint64 elapsedMs) const
    {
        return QStringLiteral(
                   "seed %1: %2 events in %3 ms (%4 on the main window, %5 on the quiz, %6 on "
                   "About, "
                   "%7 on the list); %8 invariant checks, %9 per event; %10 map games finished, "
                   "%11 quiz series begun, %15 finished, %12 program runs, %13 requests to the "
                   "desktop, "
                   "%14 print jobs")
            .arg(m_seed)
            .arg(m_events)
            .arg(elapsedMs)
            .arg(m_perWindow[0])
            .arg(m_perWindow[3])
            .arg(m_perWindow[1])
            .arg(m_perWindow[2])
            .arg(m_checker.checks())
            .arg(double(m_checker.checks()) / std::max(1, m_events), 0, 'f', 0)
            .arg(m_gamesFinished)
            .arg(m_seriesBegun)
            .arg(m_runs)
            .arg(m_urlsTotal + m_desktop.urls.size())
            .arg(m_printsTotal + (m_program ? m_program->printers.jobs : 0))
            .arg(m_seriesFinished);
    }

private:
    // --- Randomness
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    template<typename T> T pickWeighted(std::initializer_list<std::pair<T, double>> choices)
    {
        double total = 0;
        for (const auto &c : choices)
            total += c.second;
        double r = std::uniform_real_distribution<double>(0, total)(m_rng);
        for (const auto &c : choices) {
            if (r < c.second)
                return c.first;
            r -= c.second;
        }
        return choices.begin()->first;
    }
    QPoint pointIn(const QRect &rect)
    {
        return { pick(rect.left(), rect.right()), pick(rect.top(), rect.bottom()) };
    }

    // --- The program under play
    void newProgram()
    {
        if (m_program) {
            m_urlsTotal += m_desktop.urls.size();
            m_printsTotal += m_program->printers.jobs;
        }
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_program = std::make_unique<Program>(m_seed ^ (0x9e3779b97f4a7c15ULL * ++m_runs));
        m_desktop.urls.clear();
        m_allSelected = {};
    }
    State read() { return readState(*m_program, m_desktop); }
    Program &p() { return *m_program; }

    void note(const QString &what)
    {
        if (m_trace)
            std::fprintf(stdout, "#%d %s\n", m_event, qPrintable(what));
        m_log.push_back(QStringLiteral("#%1 %2").arg(m_event).arg(what));
        if (m_log.size() > 40)
            m_log.pop_front();
    }

    QString report() const
    {
        QString text = QStringLiteral("seed %1, event %2: %3\nlast events:\n")
                           .arg(m_seed)
                           .arg(m_event)
                           .arg(m_checker.failure());
        for (const QString &line : m_log)
            text += QStringLiteral("  ") + line + QLatin1Char('\n');
        text += QStringLiteral("replay: TERVALIS_RANDOM_SEED=%1 TERVALIS_RANDOM_EVENTS=%2")
                    .arg(m_seed)
                    .arg(m_event);
        return text;
    }

    // One event: what the player does, then everything checked.
    void step()
    {
        m_before = read();
        m_intent = {};
        m_hovered = m_hoveredWindow = nullptr;

        const bool main = p().main().isVisible();
        const bool about = p().about().isVisible();
        const bool list = p().list().isVisible();
        const int window = pickWeighted<int>({ { 0, main ? 10.0 : 0.0 },
                                               { 1, about ? 3.0 : 0.0 },
                                               { 2, list ? 8.0 : 0.0 },
                                               { 3, p().quiz().isVisible() ? 10.0 : 0.0 } });
        ++m_perWindow[window];
        switch (window) {
        case 0:
            playMain();
            break;
        case 1:
            playAbout();
            break;
        case 2:
            playList();
            break;
        default:
            playQuiz();
            break;
        }
        settle();
        if (p().ended) {
            checkWindows(m_checker, read(), p());
            newProgram();
            m_before = read();
            m_intent = {};
            m_chosen.clear();
        }
        check();
    }

    void settle()
    {
        handlePopups();
        m_chosen = p().activations;
        p().activations.clear();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void check()
    {
        if (!m_program)
            return;
        const State now = read();
        checkWindows(m_checker, now, p());
        checkMain(m_checker, now, m_before, p());
        checkQuiz(m_checker, now, m_before);
        checkSideWindows(m_checker, now, m_before, p(), m_desktop);
        checkEvent(now);
        if (now.over() && !m_before.over())
            ++m_gamesFinished;
        if (now.essaisQuiz > m_before.essaisQuiz)
            ++m_seriesBegun;
        if (now.label3 == End && m_before.label3 != End)
            ++m_seriesFinished;
    }

    // What some events must change, from the state before them.
    void checkEvent(const State &now)
    {
        Checker &c = m_checker;
        const State &was = m_before;
        if (!m_chosen.empty()) {
            const int entry = m_chosen.back();
            c.equal(now.jeu, entry + 1, "the game chosen is the current game", { "jeu" });
            if (entry < 3) {
                c.that(now.start == Start && !now.questionShown && !now.subjectShown,
                       "a game chosen is ready to start");
                for (int i = 1; i <= LastDepartment; ++i)
                    c.that(now.colour[i] == Blue && !now.enabled[i] && now.captionShown[i],
                           "a game chosen starts on a clear board", { "Shape", i });
                c.equal(now.essai,
                        QStringLiteral("essai n° ") + QString::number(now.essais[entry + 1]),
                        "a game chosen shows its tries", { "essai" });
                c.equal(now.nbrReussi, QString::number(now.reussites[entry + 1]),
                        "a game chosen shows its right answers", { "Nbrreussi" });
                c.equal(now.list, entry == 2, "the list goes with the numbers game", { "Form3" });
            } else {
                c.that(now.quiz && !now.main && !now.about && !now.list,
                       "the quiz chosen is the only window on screen");
            }
            return;
        }
        if (m_hoveredWindow && now.about) {
            TForm2 &a = p().about();
            if (m_hovered == a.Label2)
                c.colour(now.authorLink, Red, "a link turns red under the pointer", { "Label2" });
            else if (m_hovered == a.Label8)
                c.colour(now.mapLink, Red, "a link turns red under the pointer", { "Label8" });
            else if (!m_hovered)
                c.that(now.authorLink == Lime && now.mapLink == Lime,
                       "the links turn lime again when the pointer is over the window");
        }
        switch (m_intent.kind) {
        case Intent::PointClick: {
            if (!was.enabled[1] || !was.started() || was.over())
                break;
            const int clicked = m_intent.index, asked = was.asked(), g = was.jeu;
            const bool atEnd = was.rang == LastDepartment;
            if (clicked == asked) {
                c.colour(now.colour[asked], Lime, "a right click turns the asked point lime",
                         { "Shape", asked });
                c.equal(now.reussites[g], was.reussites[g] + 1, "a right click counts",
                        { "nb_reussites", g });
                c.equal(now.erreurs[g], was.erreurs[g], "a right click is no error",
                        { "nb_erreurs", g });
            } else if (was.colour[clicked] == Blue) {
                c.colour(now.colour[asked], Red, "a wrong click turns the asked point red",
                         { "Shape", asked });
                c.colour(now.colour[clicked], Blue, "a wrong click leaves the clicked point blue",
                         { "Shape", clicked });
                c.equal(now.erreurs[g], was.erreurs[g] + 1, "a wrong click counts an error",
                        { "nb_erreurs", g });
                c.equal(now.reussites[g], was.reussites[g], "a wrong click is no right answer",
                        { "nb_reussites", g });
                if (g == 3)
                    c.equal(now.captionText[asked], Catalogue::department(asked).code.toString(),
                            "a miss in the numbers game shows the code", { "Label", asked });
                else
                    c.that(now.captionShown[asked], "a miss shows the caption", { "Label", asked });
            } else {
                c.that(now.rang == was.rang && now.colour == was.colour
                           && now.reussites == was.reussites && now.erreurs == was.erreurs
                           && now.essais == was.essais && now.question == was.question,
                       "a click on a point already judged changes nothing");
                break;
            }
            c.equal(now.essais[g], was.essais[g] + (was.rang == 1 ? 1 : 0),
                    "the first answer of a game counts a try", { "nb_essais", g });
            if (atEnd) {
                c.equal(now.question, GameOver, "an answer at position 96 ends the game",
                        { "question" });
            } else {
                c.equal(now.rang, was.rang + 1, "an answer moves on by one", { "rang" });
                c.that(now.subject != was.subject, "the next question asks another department");
            }
            break;
        }
        case Intent::Skip:
            if (!was.passe || !was.started() || was.over())
                break;
            c.that(now.colour == was.colour && now.reussites == was.reussites
                       && now.erreurs == was.erreurs,
                   "a skip neither counts nor reveals");
            if (was.rang < LastDepartment)
                c.equal(now.rang, was.rang + 1, "a skip moves on by one", { "rang" });
            else
                c.equal(now.question, GameOver, "a skip at position 96 ends the game",
                        { "question" });
            break;
        case Intent::AboutButton:
            c.that(now.about, "À propos... shows the About window");
            if (was.jeu == 3 && was.list)
                c.that(!now.list && now.listeMasquee == 1,
                       "À propos... hides the list of the numbers game and says so");
            else
                c.that(now.list == was.list && now.listeMasquee == 0,
                       "À propos... leaves the list alone otherwise");
            break;
        case Intent::AboutRetour:
            c.that(!now.about, "Retour hides the About window");
            if (was.about && was.listeMasquee == 1 && was.jeu == 3)
                c.that(now.list, "Retour shows the list again when À propos... hid it");
            if (was.listeMasquee == 0)
                c.equal(now.list, was.list, "Retour leaves a list it did not hide", { "Form3" });
            break;
        case Intent::Link:
            if (m_intent.index == 0) {
                c.equal(int(now.urls), int(was.urls), "a right click opens nothing", { "urls" });
            } else {
                c.equal(int(now.urls), int(was.urls + 1), "a click on a credit opens its link once",
                        { "urls" });
                c.equal(now.lastUrl, m_intent.url, "a credit opens its own link", { "url" });
            }
            break;
        case Intent::Help: {
            // The document is asked for only where there is one to open.
            const bool present
                = !Desktop::helpDocument(QCoreApplication::applicationDirPath()).isEmpty();
            c.equal(int(now.urls), int(was.urls) + (present ? 1 : 0),
                    "help opens the document once when there is one", { "urls" });
            if (present)
                c.that(isHelp(now.lastUrl), "help opens the help document");
            break;
        }
        case Intent::None:
            break;
        }
    }

    // Closes what the event left open; now and then chooses an item first.
    void handlePopups()
    {
        for (int guard = 0; guard < 5; ++guard) {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            auto *menu = qobject_cast<QMenu *>(popup);
            if (menu == p().main().PopupMenu1 && chance(0.3)) {
                note(QStringLiteral("  menu: Aide"));
                QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
                m_intent = { Intent::Help };
                continue;
            }
            for (int which : { 0, 1 }) {
                if (menu && menu == p().box(which)->PopupMenu1 && chance(0.4)) {
                    const int item = chance(0.02) ? 3 : pick(1, 2);
                    note(QStringLiteral("  menu: item %1").arg(item));
                    listCommand(which, item, [menu, item] {
                        for (int k = 0; k < item; ++k)
                            QTest::keyClick(menu, Qt::Key_Down);
                        QTest::keyClick(menu, Qt::Key_Return);
                    });
                    menu = nullptr;
                }
            }
            if (QApplication::activePopupWidget() == popup)
                popup->close();
        }
    }

    // "Sélectionner tout" (1), "Copier" (2), "Imprimer" (3) on a list box.
    void listCommand(int which, int item, const std::function<void()> &send)
    {
        ReferenceListBox *box = p().box(which);
        const bool hadSelection = box->textCursor().hasSelection();
        const QString before = QGuiApplication::clipboard()->text();
        if (item == 3)
            QFile::remove(p().printers.outputFile());
        send();
        if (item == 1) {
            m_allSelected[which] = true;
        } else if (item == 2) {
            const QString after = QGuiApplication::clipboard()->text();
            if (m_allSelected[which]) {
                m_checker.equal(after, p().listTexts[which],
                                "Sélectionner tout then Copier copies the whole list",
                                { which ? "Form4 list" : "Form3 list" });
                m_checker.equal(int(after.split(u'\n').size()), which ? 118 : 117,
                                "the list has its lines", { which ? "Form4 list" : "Form3 list" });
            } else if (!hadSelection) {
                m_checker.equal(after, before, "Copier without a selection copies nothing",
                                { "clipboard" });
            } else {
                m_checker.that(!after.isEmpty() && p().listTexts[which].contains(after),
                               "Copier copies a part of the list");
            }
        } else {
            const QFileInfo pdf(p().printers.outputFile());
            m_checker.that(pdf.exists() && pdf.size() > 0, "printing writes the list out");
        }
    }

    // --- Low-level gestures

    // A click on a control as the platform delivers it: press, release; a
    // double click adds a double-click press and a second release.
    void widgetGesture(QWidget *w, Gesture g, QPoint at = {})
    {
        if (at.isNull())
            at = w->rect().center();
        switch (g) {
        case Gesture::Space:
        case Gesture::Enter:
            w->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w, g == Gesture::Space ? Qt::Key_Space : Qt::Key_Return);
            return;
        case Gesture::Programmatic:
            if (auto *button = qobject_cast<QAbstractButton *>(w)) {
                // Alt and the underlined letter reach an enabled button as a
                // shortcut event; click() stands for it on the others.
                if (button->isEnabled() && chance(0.5)) {
                    QShortcutEvent accelerator(QKeySequence::mnemonic(button->text()), 0);
                    QCoreApplication::sendEvent(button, &accelerator);
                } else {
                    button->click();
                }
            }
            return;
        default:
            break;
        }
        const Qt::MouseButton button = buttonOf(g);
        QTest::mousePress(w, button, {}, at);
        QTest::mouseRelease(w, button, {}, at);
        if (isDouble(g)) {
            QTest::mouseDClick(w, button, {}, at);
            QTest::mouseRelease(w, button, {}, at);
        }
    }

    // A gesture through the window, which finds the control under the
    // pointer. A press elsewhere than the pointer's last place moves it there
    // first, as a real mouse does.
    void windowGesture(QWidget *window, Gesture g, QPoint at)
    {
        moveOver(window, at);
        QWindow *handle = window->windowHandle();
        const Qt::MouseButton button = buttonOf(g);
        if (g == Gesture::Double)
            QTest::mouseDClick(handle, button, {}, at);
        else
            QTest::mouseClick(handle, button, {}, at);
    }

    void moveOver(QWidget *window, QPoint at)
    {
        const QPoint global = window->mapToGlobal(at);
        if (global == m_cursor)
            return;
        m_cursor = global;
        if (window == &p().about())
            hoverAbout(at);
    }

    // The list window stays above the others: a click where it stands goes to it.
    bool coveredByList(QWidget *window, QPoint at)
    {
        return window != &p().list() && p().list().isVisible()
            && p().list().frameGeometry().contains(window->mapToGlobal(at));
    }

    // --- What a gesture on a control of the main window is meant to do
    void mainGesture(QWidget *target, Gesture g)
    {
        Program &pr = p();
        const bool mouse = g != Gesture::Space && g != Gesture::Enter && g != Gesture::Programmatic;
        if (isDouble(g))
            return; // two judgements in one event: only the properties hold
        if (auto *point = qobject_cast<MapPoint *>(target)) {
            const int index = point->objectName().mid(5).toInt();
            if (mouse && index >= 1 && index <= LastDepartment)
                m_intent = { Intent::PointClick, index };
        } else if (!mouse || buttonOf(g) == Qt::LeftButton) {
            if (target == pr.passe)
                m_intent = { Intent::Skip };
            else if (target == pr.aPropos)
                m_intent = { Intent::AboutButton };
            else if (target == pr.aide)
                m_intent = { Intent::Help };
        }
    }

    // --- The main window
    void playMain()
    {
        Program &pr = p();
        TForm1 &f = pr.main();
        const State now = read();
        const bool answering = now.enabled[1], started = now.asked() != 0;
        enum Kind {
            Answer,
            Point,
            Map,
            StartButton,
            Skip,
            Reveal,
            Choose,
            SelectorKeys,
            SelectorPopup,
            Help,
            About,
            Logo,
            Inert,
            Keyboard,
            Move,
            Close
        };
        const Kind kind = pickWeighted<Kind>({
            { Answer, answering ? 22.0 : 1.0 },
            { Point, 8 },
            { Map, 5 },
            { StartButton, answering ? 0.6 : 6.0 },
            { Skip, now.passe ? 5.0 : 0.5 },
            { Reveal, now.voir ? 2.5 : 0.5 },
            { Choose, pr.selector->isEnabled() ? 3.0 : 0.0 },
            { SelectorKeys, pr.selector->isEnabled() ? 0.7 : 0.1 },
            { SelectorPopup, pr.selector->isEnabled() ? 1.0 : 0.1 },
            { Help, 0.6 },
            { About, 1.0 },
            { Logo, 0.5 },
            { Inert, 1.5 },
            { Keyboard, 0.8 },
            { Move, 0.5 },
            { Close, 0.04 },
        });
        switch (kind) {
        case Answer:
        case Point: {
            const int index = kind == Answer && started ? now.asked() : pick(1, LastDepartment);
            MapPoint *point = pr.points[index];
            if (chance(0.5)) {
                const Gesture g = pickWeighted<Gesture>({ { Gesture::Left, 75 },
                                                          { Gesture::Right, 8 },
                                                          { Gesture::Middle, 7 },
                                                          { Gesture::Double, 7 },
                                                          { Gesture::DoubleRight, 3 } });
                note(QStringLiteral("main: %1 on Shape%2 (asked %3)")
                         .arg(QLatin1String(gestureName(g)))
                         .arg(index)
                         .arg(now.asked()));
                widgetGesture(point, g, { pick(0, 8), pick(0, 16) });
                mainGesture(point, g);
            } else {
                const QPoint at = point->geometry().topLeft() + QPoint(pick(0, 8), pick(0, 16));
                clickMainAt(at,
                            pickWeighted<Gesture>({ { Gesture::Left, 80 },
                                                    { Gesture::Right, 8 },
                                                    { Gesture::Middle, 6 },
                                                    { Gesture::Double, 6 } }));
            }
            break;
        }
        case Map: {
            QPoint at;
            QWidget *under = nullptr;
            for (int tries = 0; tries < 10; ++tries) {
                at = pointIn(f.rect());
                under = f.childAt(at);
                if (under != pr.fermer && under != pr.selector)
                    break;
            }
            if (under == pr.fermer || under == pr.selector)
                break;
            clickMainAt(at,
                        pickWeighted<Gesture>({ { Gesture::Left, 60 },
                                                { Gesture::Right, 20 },
                                                { Gesture::Middle, 10 },
                                                { Gesture::Double, 10 } }));
            break;
        }
        case StartButton:
        case Skip:
        case Reveal:
        case Help:
        case About: {
            QPushButton *button = kind == StartButton ? pr.start
                : kind == Skip                        ? pr.passe
                : kind == Reveal                      ? pr.voir
                : kind == Help                        ? pr.aide
                                                      : pr.aPropos;
            if (kind == Help && chance(0.5)) {
                if (chance(0.5)) {
                    note(QStringLiteral("main: Aide1 triggered"));
                    f.Aide1->trigger();
                    m_intent = { Intent::Help };
                } else {
                    pressKey(&f, Qt::Key_F1);
                }
                break;
            }
            const Gesture g = pickWeighted<Gesture>({ { Gesture::Left, 35 },
                                                      { Gesture::Space, 15 },
                                                      { Gesture::Enter, 10 },
                                                      { Gesture::Programmatic, 12 },
                                                      { Gesture::Right, 10 },
                                                      { Gesture::Middle, 6 },
                                                      { Gesture::Double, 8 },
                                                      { Gesture::DoubleRight, 4 } });
            if (g == Gesture::Left && chance(0.3)) {
                clickMainAt(button->geometry().center(), g);
                break;
            }
            note(QStringLiteral("main: %1 on %2")
                     .arg(QLatin1String(gestureName(g)), button->objectName()));
            widgetGesture(button, g);
            mainGesture(button, g);
            break;
        }
        case Choose: {
            const int entry = pickWeighted<int>({ { 0, 3 }, { 1, 3 }, { 2, 3 }, { 3, 1.5 } });
            note(QStringLiteral("main: choose game %1").arg(entry));
            pr.selector->setCurrentIndex(entry);
            emit pr.selector->activated(entry);
            break;
        }
        case SelectorKeys: {
            const Qt::Key key = pickWeighted<Qt::Key>({ { Qt::Key_Down, 3 },
                                                        { Qt::Key_Up, 3 },
                                                        { Qt::Key_Home, 1 },
                                                        { Qt::Key_End, 1 },
                                                        { Qt::Key_L, 1 },
                                                        { Qt::Key_A, 1 } });
            note(QStringLiteral("main: key %1 on the selector").arg(QKeySequence(key).toString()));
            pr.selector->setFocus(Qt::TabFocusReason);
            QTest::keyClick(pr.selector, key);
            break;
        }
        case SelectorPopup: {
            note(QStringLiteral("main: selector opened"));
            QTest::mouseClick(pr.selector, Qt::LeftButton);
            QWidget *popup = QApplication::activePopupWidget();
            if (popup && chance(0.6)) {
                QAbstractItemView *view = pr.selector->view();
                for (int k = pick(0, 3); k > 0; --k)
                    QTest::keyClick(view, chance(0.5) ? Qt::Key_Down : Qt::Key_Up);
                note(QStringLiteral("  selector item %1 taken").arg(view->currentIndex().row()));
                QTest::keyClick(view, Qt::Key_Return);
            }
            break;
        }
        case Logo: {
            const Gesture g = pickWeighted<Gesture>(
                { { Gesture::Left, 70 }, { Gesture::Double, 15 }, { Gesture::Right, 15 } });
            if (chance(0.5)) {
                clickMainAt(pr.logo->geometry().topLeft() + QPoint(pick(0, 31), pick(0, 31)), g);
            } else {
                note(QStringLiteral("main: %1 on Logo").arg(QLatin1String(gestureName(g))));
                widgetGesture(pr.logo, g, { pick(0, 31), pick(0, 31) });
                mainGesture(pr.logo, g);
            }
            break;
        }
        case Inert: {
            QWidget *target = nullptr;
            switch (pick(0, 4)) {
            case 0:
                target = pr.image;
                break;
            case 1:
                target = pr.captions[std::size_t(pick(1, LastDepartment))];
                break;
            case 2:
                target = pr.legend.at(pick(0, 2) == 0  ? "Shape97"
                                          : pick(0, 1) ? "Shape98"
                                                       : "Shape99");
                break;
            default: {
                const char *names[]
                    = { "question",  "deptmt_a_voir", "Label99",   "essai",   "messageerreur",
                        "Nbrerreur", "messagereussi", "Nbrreussi", "Label97", "Label98" };
                target = pr.label(names[pick(0, 9)]);
                break;
            }
            }
            const Gesture g = pickWeighted<Gesture>({ { Gesture::Left, 50 },
                                                      { Gesture::Right, 20 },
                                                      { Gesture::Middle, 10 },
                                                      { Gesture::Double, 20 } });
            note(QStringLiteral("main: %1 on %2")
                     .arg(QLatin1String(gestureName(g)), target->objectName()));
            widgetGesture(target, g,
                          { pick(0, std::max(0, target->width() - 1)),
                            pick(0, std::max(0, target->height() - 1)) });
            break;
        }
        case Keyboard:
            keyboardOnMain();
            break;
        case Move: {
            const QPoint at = pointIn(f.rect());
            note(QStringLiteral("main: pointer moves to (%1, %2)").arg(at.x()).arg(at.y()));
            moveOver(&f, at);
            QTest::mouseMove(f.windowHandle(), at);
            break;
        }
        case Close: {
            const Gesture g = pickWeighted<Gesture>(
                { { Gesture::Left, 1 }, { Gesture::Space, 1 }, { Gesture::Programmatic, 1 } });
            note(QStringLiteral("main: %1 on BitBtn1 (Fermer)").arg(QLatin1String(gestureName(g))));
            widgetGesture(pr.fermer, g);
            break;
        }
        }
    }

    // A gesture at a place on the main window: it reaches whatever lies there.
    void clickMainAt(QPoint at, Gesture g)
    {
        Program &pr = p();
        if (coveredByList(&pr.main(), at)) {
            clickListAt(pr.list().mapFromGlobal(pr.main().mapToGlobal(at)), g);
            return;
        }
        QWidget *under = pr.main().childAt(at);
        note(QStringLiteral("main: %1 at (%2, %3) on %4")
                 .arg(QLatin1String(gestureName(g)))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(under ? under->objectName() : QStringLiteral("Form1")));
        windowGesture(&pr.main(), g, at);
        if (under)
            mainGesture(under, g);
    }

    // Tab to a control, then a key, in the active main window.
    void keyboardOnMain()
    {
        Program &pr = p();
        TForm1 &f = pr.main();
        activate(&f);
        if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != &f)
            pr.start->setFocus(Qt::TabFocusReason);
        for (int tabs = pick(0, 3); tabs > 0; --tabs) {
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Tab);
        }
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus->window() != &f)
            return;
        const Qt::Key key = pickWeighted<Qt::Key>({ { Qt::Key_Space, 5 },
                                                    { Qt::Key_Return, 2 },
                                                    { Qt::Key_F1, 1 },
                                                    { Qt::Key_Down, 1 },
                                                    { Qt::Key_Q, 0.3 } });
        if (focus == pr.fermer && (key == Qt::Key_Space || key == Qt::Key_Return))
            return; // closing is its own, rare, event
        if (key == Qt::Key_F1) {
            pressKey(&f, key);
            return;
        }
        note(QStringLiteral("main: key %1 on %2")
                 .arg(QKeySequence(key).toString(), focus->objectName()));
        QTest::keyClick(focus, key);
        if (key == Qt::Key_Space || key == Qt::Key_Return) {
            if (qobject_cast<QPushButton *>(focus))
                mainGesture(focus, key == Qt::Key_Space ? Gesture::Space : Gesture::Enter);
        }
    }

    void activate(QWidget *window)
    {
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            QCoreApplication::processEvents();
        }
    }

    // A key pressed in a window made active first; F1 asks for the help
    // document in the main window and in the quiz window.
    void pressKey(QWidget *window, Qt::Key key)
    {
        activate(window);
        QWidget *active = QApplication::activeWindow();
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = focus && focus->window() == active ? focus : active;
        if (!target)
            return;
        note(QStringLiteral("%1: key %2 on %3")
                 .arg(window->objectName(), QKeySequence(key).toString(), target->objectName()));
        QTest::keyClick(target, key);
        if (key == Qt::Key_F1 && (active == &p().main() || active == &p().quiz()))
            m_intent = { Intent::Help };
    }

    // --- The About window
    void hoverAbout(QPoint at)
    {
        TForm2 &a = p().about();
        m_hovered = a.childAt(at);
        m_hoveredWindow = &a;
    }

    void playAbout()
    {
        Program &pr = p();
        TForm2 &a = pr.about();
        enum Kind { Link, Hover, Retour, Close, Keys };
        const Kind kind = pickWeighted<Kind>(
            { { Link, 2 }, { Hover, 3 }, { Retour, 1.5 }, { Close, 0.2 }, { Keys, 0.3 } });
        switch (kind) {
        case Link: {
            Caption *link = chance(0.5) ? a.Label2 : a.Label8;
            const QPoint at = link->geometry().topLeft()
                + QPoint(pick(0, link->width() - 1), pick(0, link->height() - 1));
            const Gesture g = pickWeighted<Gesture>(
                { { Gesture::Left, 70 }, { Gesture::Double, 15 }, { Gesture::Right, 15 } });
            if (coveredByList(&a, at)) {
                clickListAt(pr.list().mapFromGlobal(a.mapToGlobal(at)), g);
                break;
            }
            note(QStringLiteral("about: %1 on %2")
                     .arg(QLatin1String(gestureName(g)), link->objectName()));
            windowGesture(&a, g, at);
            // A double click opens the link once, a right click not at all.
            m_intent = { Intent::Link, g == Gesture::Right ? 0 : 1,
                         QUrl(QString::fromUtf8(link == a.Label2 ? AboutSettings::authorLink
                                                                 : AboutSettings::mapLink)) };
            break;
        }
        case Hover: {
            QPoint at;
            const int where = pick(0, 2);
            if (where == 0) {
                Caption *link = chance(0.5) ? a.Label2 : a.Label8;
                at = link->geometry().topLeft()
                    + QPoint(pick(0, link->width() - 1), pick(0, link->height() - 1));
            } else {
                at = pointIn(a.rect());
            }
            if (coveredByList(&a, at))
                break;
            note(QStringLiteral("about: pointer moves to (%1, %2) over %3")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(a.childAt(at) ? a.childAt(at)->objectName() : QStringLiteral("Form2")));
            moveOver(&a, at);
            QTest::mouseMove(a.windowHandle(), at);
            break;
        }
        case Retour: {
            const Gesture g = pickWeighted<Gesture>({ { Gesture::Left, 40 },
                                                      { Gesture::Space, 15 },
                                                      { Gesture::Enter, 10 },
                                                      { Gesture::Programmatic, 20 },
                                                      { Gesture::Double, 10 } });
            note(QStringLiteral("about: %1 on Retour").arg(QLatin1String(gestureName(g))));
            if (g == Gesture::Left && chance(0.5)
                && !coveredByList(&a, a.Button1->geometry().center()))
                windowGesture(&a, g, a.Button1->geometry().center());
            else
                widgetGesture(a.Button1, g);
            retour();
            break;
        }
        case Close:
            note(QStringLiteral("about: close request"));
            a.close();
            break;
        case Keys:
            activate(&a);
            note(QStringLiteral("about: Tab"));
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Tab);
            break;
        }
    }

    void retour() { m_intent = { Intent::AboutRetour }; }

    // --- The list window
    void clickListAt(QPoint at, Gesture g)
    {
        Program &pr = p();
        if (g == Gesture::DoubleRight || g == Gesture::Middle)
            g = Gesture::Right;
        note(QStringLiteral("list: %1 at (%2, %3)")
                 .arg(QLatin1String(gestureName(g)))
                 .arg(at.x())
                 .arg(at.y()));
        if (g == Gesture::Left || g == Gesture::Double)
            m_allSelected[0] = false;
        windowGesture(&pr.list(), g, at);
    }

    void playList()
    {
        Program &pr = p();
        TForm3 &l = pr.list();
        enum Kind { Menu, Command, Click, Keys, Close };
        const Kind kind = pickWeighted<Kind>(
            { { Menu, 2 }, { Command, 1.5 }, { Click, 1 }, { Keys, 0.5 }, { Close, 0.2 } });
        switch (kind) {
        case Menu:
            clickListAt(pointIn(l.rect().adjusted(0, 0, -20, 0)), Gesture::Right);
            break;
        case Command:
            boxCommand(0);
            break;
        case Click:
            clickListAt(pointIn(l.rect()), chance(0.7) ? Gesture::Left : Gesture::Double);
            break;
        case Keys:
            typeInBox(0);
            break;
        case Close:
            note(QStringLiteral("list: close request"));
            l.close();
            break;
        }
    }

    void boxCommand(int which)
    {
        ReferenceListBox *box = p().box(which);
        const int item = chance(0.015) ? 3 : pick(1, 2);
        note(QStringLiteral("%1: list command %2").arg(which ? "quiz" : "list").arg(item));
        QAction *action = item == 1 ? box->Selectionner : item == 2 ? box->Copier : box->Imprimer1;
        listCommand(which, item, [action] { action->trigger(); });
    }

    void typeInBox(int which)
    {
        ReferenceListBox *box = p().box(which);
        const int key = pick(0, 5);
        note(QStringLiteral("%1: keys in the list (%2)").arg(which ? "quiz" : "list").arg(key));
        switch (key) {
        case 0:
            for (const QChar c : QStringLiteral("xé+1"))
                typeCharacter(box, c);
            break;
        case 1:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case 2:
            QTest::keyClick(box, Qt::Key_Delete);
            break;
        case 3:
            QTest::keyClick(box, Qt::Key_Backspace);
            break;
        case 4:
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        default:
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            break;
        }
        m_allSelected[which] = false;
    }

    // --- The quiz window
    // A gesture on a quiz button, click by click: each click is judged on the
    // state the one before left, with the answer box as it is then.
    void quizGesture(QPushButton *button, Gesture g)
    {
        TForm4 &q = p().quiz();
        if (button == q.Button4 && isDouble(g))
            g = Gesture::Left; // the window is gone after the first click
        if (g == Gesture::Left && chance(0.3)) {
            quizWindowGesture(button->geometry().center(), g);
            return;
        }
        note(QStringLiteral("quiz: %1 on %2")
                 .arg(QLatin1String(gestureName(g)), button->objectName()));
        const Qt::MouseButton mb = buttonOf(g);
        const int presses = isDouble(g) ? 2 : 1;
        for (int n = 0; n < presses; ++n) {
            if (!isDouble(g)) {
                widgetGesture(button, g);
            } else {
                if (n == 0)
                    QTest::mousePress(button, mb);
                else
                    QTest::mouseDClick(button, mb);
                QTest::mouseRelease(button, mb);
            }
        }
    }

    // A gesture at a place on the quiz window: it reaches whatever lies there.
    void quizWindowGesture(QPoint at, Gesture g)
    {
        TForm4 &q = p().quiz();
        QWidget *under = q.childAt(at);
        auto *button = qobject_cast<QPushButton *>(under);
        if (button == q.Button4 && isDouble(g))
            g = Gesture::Left;
        note(QStringLiteral("quiz: %1 at (%2, %3) on %4")
                 .arg(QLatin1String(gestureName(g)))
                 .arg(at.x())
                 .arg(at.y())
                 .arg(under ? under->objectName() : QStringLiteral("Form4")));
        if (under && q.RichEdit1->isAncestorOf(under) && buttonOf(g) == Qt::LeftButton)
            m_allSelected[1] = false;
        windowGesture(&q, g, at);
    }

    void playQuiz()
    {
        Program &pr = p();
        TForm4 &q = pr.quiz();
        enum Kind {
            Tirer,
            Verifier,
            Reponse,
            Passer,
            Commencer,
            Retour,
            Type,
            Plus,
            Enter,
            Keys,
            Paste,
            Click,
            Help,
            Command,
            Move
        };
        const bool editable = !q.Memo1->isReadOnly();
        const Kind kind = pickWeighted<Kind>({
            { Tirer, q.Button1->isEnabled() ? 8.0 : 0.7 },
            { Verifier, q.Button2->isEnabled() ? 2.0 : 0.5 },
            { Reponse, q.Button3->isEnabled() ? 5.0 : 0.5 },
            { Passer, q.Button6->isEnabled() ? 1.5 : 0.4 },
            { Commencer, q.Button5->text() == Start ? 2.0 : 0.1 },
            { Retour, q.Button4->isEnabled() ? 0.6 : 0.2 },
            { Type, q.Button2->isEnabled() && editable ? 12.0 : 1.0 },
            { Plus, 1.0 },
            { Enter, q.Button2->isEnabled() ? 4.0 : 1.0 },
            { Keys, 1.5 },
            { Paste, 1.2 },
            { Click, 2.0 },
            { Help, 0.3 },
            { Command, q.RichEdit1->isHidden() ? 0.0 : 0.6 },
            { Move, 0.3 },
        });
        const Gesture buttonGesture = pickWeighted<Gesture>({ { Gesture::Left, 40 },
                                                              { Gesture::Space, 15 },
                                                              { Gesture::Enter, 15 },
                                                              { Gesture::Programmatic, 15 },
                                                              { Gesture::Double, 8 },
                                                              { Gesture::Right, 7 } });
        switch (kind) {
        case Tirer:
            quizGesture(q.Button1, buttonGesture);
            break;
        case Verifier:
            quizGesture(q.Button2, buttonGesture);
            break;
        case Reponse:
            quizGesture(q.Button3, buttonGesture);
            break;
        case Passer:
            quizGesture(q.Button6, buttonGesture);
            break;
        case Commencer:
            quizGesture(q.Button5, buttonGesture);
            break;
        case Retour:
            quizGesture(q.Button4, buttonGesture);
            break;
        case Type:
            typeAnswer();
            break;
        case Plus:
            typeKey(QStringLiteral("+"));
            break;
        case Enter:
            typeKey(QStringLiteral("\r"));
            break;
        case Keys: {
            static const char *const keys[] = { "5", "a",  "Z",    "é",  "è",    "ç", "À", " ",
                                                "-", "\b", "\x7f", "\t", "\x1b", "2", "b" };
            typeKey(QString::fromUtf8(keys[pick(0, int(std::size(keys)) - 1)]));
            break;
        }
        case Paste: {
            static const char *const pasted[] = { "01",
                                                  "2a",
                                                  "971",
                                                  "+1",
                                                  "0\r\n1",
                                                  "\n",
                                                  "é",
                                                  "abc",
                                                  "\t5",
                                                  "12345678901234567890",
                                                  "1\xe2\x80\xa8",
                                                  "+",
                                                  "2B\r" };
            const QString text = QString::fromUtf8(pasted[pick(0, int(std::size(pasted)) - 1)]);
            QGuiApplication::clipboard()->setText(text);
            QWidget *target = quizFocus();
            note(QStringLiteral("quiz: paste \"%1\" into %2")
                     .arg(QString(text).replace(u'\r', u'\\').replace(u'\n', u'|'),
                          target->objectName()));
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            if (target == q.RichEdit1)
                m_allSelected[1] = false;
            break;
        }
        case Click:
            quizWindowGesture(pointIn(q.rect()),
                              pickWeighted<Gesture>({ { Gesture::Left, 50 },
                                                      { Gesture::Right, 30 },
                                                      { Gesture::Middle, 10 },
                                                      { Gesture::Double, 10 } }));
            break;
        case Help:
            if (chance(0.5)) {
                pressKey(&q, Qt::Key_F1);
            } else {
                note(QStringLiteral("quiz: Aide1 triggered"));
                pr.main().Aide1->trigger();
                m_intent = { Intent::Help };
            }
            break;
        case Command:
            boxCommand(1);
            break;
        case Move: {
            const QPoint at = pointIn(q.rect());
            note(QStringLiteral("quiz: pointer moves to (%1, %2)").arg(at.x()).arg(at.y()));
            moveOver(&q, at);
            QTest::mouseMove(q.windowHandle(), at);
            break;
        }
        }
    }

    // Keys go where the focus is, in the active quiz window.
    QWidget *quizFocus()
    {
        TForm4 &q = p().quiz();
        activate(&q);
        QWidget *focus = q.focusWidget();
        return focus ? focus : q.Memo1;
    }

    // An answer: the right code now and then, as players type it, or not.
    void typeAnswer()
    {
        TForm4 &q = p().quiz();
        if (chance(0.5)) {
            // a click into the box first
            const QPoint at = q.Memo1->geometry().center();
            note(QStringLiteral("quiz: click into Memo1"));
            windowGesture(&q, Gesture::Left, at);
        }
        QString answer;
        const QString expected = q.series().numero_attendu();
        const int how = pick(0, 9);
        if (how < 4 && !expected.isEmpty())
            answer = expected;
        else if (how == 4 && !expected.isEmpty())
            answer = expected.toLower();
        else if (how == 5 && expected.startsWith(u'0'))
            answer = expected.mid(1);
        else if (how == 6)
            answer = QString::number(pick(0, 999));
        else if (how == 7)
            answer = QStringLiteral(" 1");
        else if (how == 8)
            answer = QStringLiteral("2a");
        else
            answer = QString(QChar(u'a' + pick(0, 25)));
        for (const QChar c : std::as_const(answer))
            typeKey(QString(c));
        if (chance(0.6))
            typeKey(QStringLiteral("\r"));
    }

    // One character typed where the focus is.
    void typeKey(const QString &character)
    {
        TForm4 &q = p().quiz();
        QWidget *target = quizFocus();
        const QString before = q.Memo1->text();
        const QChar c = character.at(0);
        note(QStringLiteral("quiz: key %1 on %2")
                 .arg(c.unicode() < 32 || c.unicode() == 127
                          ? QStringLiteral("0x%1").arg(c.unicode(), 0, 16)
                          : QString(c),
                      target->objectName()));
        typeCharacter(target, c);
        if (target == q.RichEdit1)
            m_allSelected[1] = false;
    }
    std::uint64_t m_seed;
    int m_events;
    const bool m_trace = qEnvironmentVariableIntValue("TERVALIS_RANDOM_TRACE") != 0;
    int m_event = 0;
    std::mt19937_64 m_rng;
    std::unique_ptr<Program> m_program;
    State m_before;
    Intent m_intent;
    std::vector<int> m_chosen; // games chosen in the selector during the event
    QWidget *m_hovered = nullptr, *m_hoveredWindow = nullptr;
    std::array<bool, 2> m_allSelected {}; // "Sélectionner tout" last, in the list / quiz window
    Checker m_checker;
    UrlRecorder m_desktop;
    std::deque<QString> m_log;
    QPoint m_cursor { -100000, -100000 };
    std::array<int, 4> m_perWindow {};
    int m_gamesFinished = 0, m_seriesBegun = 0, m_seriesFinished = 0, m_runs = 0;
    qsizetype m_urlsTotal = 0;
    int m_printsTotal = 0;
};

} // namespace

class TestRandomPlay : public QObject
{
    Q_OBJECT

private slots:
    void randomPlay();
};

void TestRandomPlay::randomPlay()
{
    bool ok = false;
    std::uint64_t seed = qEnvironmentVariable("TERVALIS_RANDOM_SEED").toULongLong(&ok);
    if (!ok)
        seed = QRandomGenerator::global()->generate64() % 1000000000ULL;
    int events = qEnvironmentVariableIntValue("TERVALIS_RANDOM_EVENTS", &ok);
    if (!ok || events <= 0)
        events = 10000;
    qInfo("seed %llu, %d events (replay with TERVALIS_RANDOM_SEED=%llu)",
          static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));

    previousHandler = qInstallMessageHandler(quietHandler);
    QElapsedTimer timer;
    timer.start();
    Player player(seed, events);
    const QString failure = player.run();
    qInstallMessageHandler(previousHandler);
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
    qInfo().noquote() << player.summary(timer.elapsed());
}

QTEST_MAIN(TestRandomPlay)
#include "tst_randomplay.moc"
