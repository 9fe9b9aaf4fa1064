// Random play: long runs of what a player can do with mouse and keyboard, on
// the real windows, with the game's rules checked after every event against a
// model of the game that follows the player's moves.
//
//   TERVALIS_RANDOM_SEED=<n>    replays the run of that seed (printed first)
//   TERVALIS_RANDOM_EVENTS=<n>  events per run: 10000 by default, 50000 for a
//                               long run by hand
//   TERVALIS_RANDOM_TRACE=1     prints every event as it is sent
//
// A failure names the rule that broke, the event, the events before it and
// the command that replays the run.
#include "aboutsettings.h"
#include "board/Unit1.h"
#include "data/catalogue.h"
#include "data/placements.h"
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
#include <QDir>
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

#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace {

constexpr int LastDepartment = 96; // department indexes 1..96
constexpr int LastEntry = 102; // quiz entries 1..102

constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Lime = qRgb(0, 255, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Purple = qRgb(128, 0, 128);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb White = qRgb(255, 255, 255);

const QString Start = QStringLiteral("&Commencer");
const QString Restart = QStringLiteral("Re&commencer");
const QString ShowList = QStringLiteral("Revoir la &liste");
const QString GameOver = QStringLiteral("Le jeu est terminé.");
const QString End = QStringLiteral("Fin");
const QString QuizReset = QStringLiteral("Ré&initialiser");
const QString DepartmentQuestion = QStringLiteral("Quel est le numéro de ce département ?");
const QString CollectivityQuestion
    = QStringLiteral("Quel est le numéro de cette collectivité territoriale ?");

// --- What the catalogue says, and the texts derived from it -----------------

QString code(int index)
{
    if (index == 20)
        return QStringLiteral("2A");
    if (index == 96)
        return QStringLiteral("2B");
    return index < 10 ? QLatin1Char('0') + QString::number(index) : QString::number(index);
}

QString quizCode(int entry)
{
    return entry > LastDepartment ? QString::number(entry + 874) : code(entry);
}

QString withoutEnd(QString text)
{
    text.chop(2);
    return text;
}

QString upperAscii(QString text)
{
    for (QChar &c : text) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return text;
}

enum class Texts { Departments, Prefectures, Numbers, QuizNames };

struct Expected
{
    std::array<QString, LastDepartment + 1> libelles[4];
    std::array<QString, LastDepartment + 1> tooltips[3];
    std::array<QString, LastEntry + 1> quizNames;

    static const Expected &get()
    {
        static const Expected expected;
        return expected;
    }

private:
    Expected()
    {
        for (int i = 1; i <= LastDepartment; ++i) {
            const auto &department = Catalogue::department(i);
            const QString article = department.articlePhrase.toString();
            const QString prefecture = department.prefecturePhrase.toString();
            libelles[int(Texts::Departments)][i] = article;
            libelles[int(Texts::Prefectures)][i] = prefecture;
            libelles[int(Texts::Numbers)][i] = QStringLiteral("le département n° ") + code(i);
            QString name = withoutEnd(article);
            name[0] = upperAscii(name.left(1)).at(0);
            libelles[int(Texts::QuizNames)][i] = name;
            quizNames[i] = name;
            tooltips[int(Texts::Departments)][i] = code(i);
            tooltips[int(Texts::Prefectures)][i] = withoutEnd(article);
            tooltips[int(Texts::Numbers)][i] = withoutEnd(article) + QStringLiteral(" (préf. : ")
                + withoutEnd(prefecture) + QLatin1Char(')');
        }
        const char *overseas[] = {
            "La Guadeloupe", "La Martinique", "La Guyane", "La Réunion", "Saint-Pierre-et-Miquelon",
            "Mayotte"
        };
        for (int e = LastDepartment + 1; e <= LastEntry; ++e)
            quizNames[e] = QString::fromUtf8(overseas[e - LastDepartment - 1]);
    }
};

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

// --- The model: what the game must look like after the player's moves -------

enum class Board { Departments, Prefectures };

struct Model
{
    // Windows on screen.
    bool main = true, about = false, list = false, quiz = false;
    int listeMasquee = 0;

    // Choice of game and what it set up.
    int jeu = 1;
    Texts texts = Texts::Departments;
    Texts tips = Texts::Departments;
    Board board = Board::Departments;
    std::array<bool, LastDepartment + 1> atDesign {}; // numbers game misses

    // The map game.
    QString start = Start;
    bool pointsEnabled = false, passe = false, voir = false, selector = true;
    bool question = false, subject = false, legend = false, counters = false;
    std::optional<QString> questionText, subjectText;
    QRgb counterColour = Red;
    QString essai = QStringLiteral("essai n° 0"), nbrErreur = QStringLiteral("0"),
            nbrReussi = QStringLiteral("0");
    std::array<int, 4> essais {}, reussites {}, erreurs {};
    std::array<bool, 4> countsReset {}; // in this event, by a start or a reset
    bool started = false;
    int rang = 0;
    std::array<int, LastDepartment + 1> tirage {};
    std::array<QRgb, LastDepartment + 1> colour;
    std::array<bool, LastDepartment + 1> montres {};
    std::array<bool, LastDepartment + 1> captionShown;

    // The quiz.
    struct Quiz
    {
        bool started = false, shownOnce = false;
        int tir = 0;
        std::array<int, LastEntry + 1> tirage {};
        int essais = 0, reussites = 0, erreurs = 0;
        bool resetCounts = false; // in this event, by "Commencer"
        bool counted = false; // a judged or passed entry since the last reset
        QString label7 = QStringLiteral("0"), label8 = QStringLiteral("0"),
                label9 = QStringLiteral("0"), label10 = QStringLiteral("0");
        std::optional<QString> label3;
        bool label2 = false;
        QString label2Text = DepartmentQuestion;
        std::optional<QString> memo;
        bool memoReadOnly = false;
        QRgb memoBackground = White, memoText = Black;
        bool b1 = false, b2 = false, b3 = false, b4 = true, b6 = false;
        QString b5 = Start;
        bool list = true;
        QString expected;
        QString focus; // given by a handler in this event
    } q;

    // About window, desktop, printer.
    QRgb authorLink = Lime, mapLink = Lime;
    QList<QUrl> urls;
    int printJobs = 0;
    std::array<bool, 2> allSelected {}; // list window, quiz window

    Model()
    {
        colour.fill(Blue);
        captionShown.fill(true);
    }

    // Choice of game.
    void choose(int entry)
    {
        for (int i = 1; i <= LastDepartment; ++i) {
            captionShown[i] = true;
            colour[i] = Blue;
        }
        pointsEnabled = false;
        if (jeu == 3 && list)
            list = false;
        question = subject = false;
        jeu = entry + 1;
        if (jeu <= 3) {
            essai = QStringLiteral("essai n° ") + QString::number(essais[jeu]);
            nbrReussi = QString::number(reussites[jeu]);
            nbrErreur = QString::number(erreurs[jeu]);
        }
        start = Start;
        // Nothing to skip or reveal before the chosen game starts.
        passe = voir = false;
        switch (entry) {
        case 0:
            texts = tips = Texts::Departments;
            layDepartments();
            counterColour = Red;
            break;
        case 1:
            texts = tips = Texts::Prefectures;
            board = Board::Prefectures;
            atDesign = {};
            counterColour = Purple;
            break;
        case 2:
            texts = tips = Texts::Numbers;
            layDepartments();
            counterColour = Blue;
            list = true;
            break;
        default:
            main = about = list = false;
            quiz = true;
            quizShow();
            break;
        }
    }
    void layDepartments()
    {
        board = Board::Departments;
        atDesign = {};
    }
    // Back from the quiz, game 1 is set up as choosing it does.
    void retour()
    {
        choose(0);
        main = true;
    }

    // The map game.
    const QString &libelle(int index) const { return Expected::get().libelles[int(texts)][index]; }
    void startClick(const std::array<int, LastDepartment + 1> &drawn)
    {
        started = true;
        tirage = drawn;
        const bool numbers = jeu == 3;
        pointsEnabled = true;
        montres.fill(numbers);
        if (numbers)
            layDepartments();
        passe = true;
        captionShown = montres;
        question = legend = voir = selector = true;
        if (start == Start) {
            erreurs[jeu] = reussites[jeu] = 0;
            countsReset[jeu] = true;
            rang = 1;
            start = numbers ? ShowList : Restart;
            subject = true;
            suivant();
            counters = true;
        } else {
            if (numbers)
                start = ShowList;
            raz();
            subject = true;
            suivant();
        }
    }
    void startMouseUp()
    {
        if (jeu != 3)
            return;
        if (list) {
            list = false;
            return;
        }
        list = true;
        start = Restart;
        pointsEnabled = voir = passe = subject = false;
    }
    void raz()
    {
        nbrReussi = QStringLiteral("0");
        reussites[jeu] = 0;
        colour.fill(Blue);
        rang = 1;
        erreurs[jeu] = 0;
        countsReset[jeu] = true;
    }
    void suivant()
    {
        const QString &text = libelle(tirage[rang]);
        subjectText = text;
        questionText = (text.startsWith(QLatin1String("les ")) ? QStringLiteral("Où sont ")
                                                               : QStringLiteral("Où est "))
            + text;
        nbrErreur = QString::number(erreurs[jeu]);
        nbrReussi = QString::number(reussites[jeu]);
    }
    void pointUp(int clicked)
    {
        if (!pointsEnabled)
            return;
        const int asked = tirage[rang];
        if (clicked == asked) {
            colour[asked] = Lime;
            if (rang == 1)
                countTry(QString());
            nbrReussi = QString::number(++reussites[jeu]);
            if (rang == LastDepartment) {
                gameOver();
            } else {
                ++rang;
                suivant();
            }
        } else if (colour[clicked] == Blue) {
            if (rang == LastDepartment) {
                erreur();
                gameOver();
            } else {
                erreur();
                if (rang == 1)
                    countTry(QString());
                ++rang;
                suivant();
            }
        }
    }
    void gameOver()
    {
        questionText = GameOver;
        pointsEnabled = passe = false;
        subjectText = End;
        selector = true;
    }
    void countTry(const QString &separator)
    {
        voir = selector = false;
        essai = QStringLiteral("essai n°") + separator + QString::number(++essais[jeu]);
    }
    void erreur()
    {
        const int asked = tirage[rang];
        nbrErreur = QString::number(++erreurs[jeu]);
        colour[asked] = Red;
        if (jeu == 1 || jeu == 2) {
            montres[asked] = true;
            captionShown = montres;
        } else if (jeu == 3) {
            atDesign[asked] = true;
        }
    }
    void passeClick()
    {
        if (!passe)
            return;
        if (rang < LastDepartment) {
            if (rang == 1)
                countTry(QStringLiteral(" "));
            ++rang;
            suivant();
            return;
        }
        voir = false;
        gameOver();
    }
    void voirClick()
    {
        if (!voir)
            return;
        selector = false;
        if (start == Start) {
            raz();
        } else {
            pointsEnabled = false;
            legend = false;
        }
        erreur();
        subject = true;
        if (rang == LastDepartment) {
            questionText = End;
            subject = passe = voir = false;
            selector = true;
        } else {
            ++rang;
            suivant();
        }
    }
    void help()
    {
        urls.append(QUrl::fromLocalFile(QDir::current().absoluteFilePath("Tervalis.pdf")));
    }

    // About.
    void aboutButton()
    {
        listeMasquee = 0;
        if (jeu == 3 && list) {
            list = false;
            listeMasquee = 1;
        }
        about = true;
    }
    void aboutRetour()
    {
        if (!about)
            return;
        about = false;
        // The list belongs to the numbers game: it comes back only if that
        // game is still the one chosen.
        if (listeMasquee == 1 && jeu == 3)
            list = true;
    }

    // The quiz.
    void quizShow()
    {
        q.shownOnce = true;
        texts = Texts::QuizNames;
        tips = Texts::Departments;
        q.label3 = QStringLiteral("?");
        q.memo = QStringLiteral("?");
        q.focus = QStringLiteral("Button5");
    }
    void button5(const std::array<int, LastEntry + 1> &drawn)
    {
        if (q.b5 == Start) {
            q.list = false;
            q.started = true;
            q.tirage = drawn;
            q.tir = 1;
            q.b1 = true;
            q.reussites = q.erreurs = 0;
            q.resetCounts = true;
            q.focus = QStringLiteral("Button1");
            q.b6 = false;
            q.b5 = QuizReset;
            return;
        }
        q.list = true;
        q.label2 = false;
        q.label8 = q.label9 = q.label10 = QStringLiteral("0");
        q.label3 = QStringLiteral("?");
        q.memo = QString();
        q.memoBackground = White;
        q.b1 = q.b2 = q.b3 = false;
        q.b5 = Start;
        q.b4 = true;
        q.b6 = false;
        q.counted = false;
    }
    void button1()
    {
        if (!q.b1)
            return;
        if (q.tir == 1)
            q.label2 = true;
        if (q.tir == LastEntry + 1) {
            q.label3 = End;
        } else {
            const int e = q.tirage[q.tir];
            q.memoReadOnly = false;
            q.memo = QString();
            q.memoBackground = White;
            q.memoText = Black;
            q.label3 = Expected::get().quizNames[e];
            q.b6 = true;
            q.label2Text = e >= 101 ? CollectivityQuestion : DepartmentQuestion;
            q.expected = quizCode(e);
            q.b2 = true;
            q.focus = QStringLiteral("Memo1");
            q.label10 = QString::number(q.tir);
        }
        q.b1 = false;
    }
    void countSeries()
    {
        q.label7 = QString::number(++q.essais);
        q.b4 = false;
        q.counted = true;
    }
    void button2(const QString &typed)
    {
        if (!q.b2)
            return;
        if (typed.isEmpty()) {
            q.focus = QStringLiteral("Memo1");
            return;
        }
        if (q.tir == 1)
            countSeries();
        q.b6 = false;
        QString answer = upperAscii(typed);
        q.memoReadOnly = true;
        if (answer.size() == 1)
            answer.prepend(QLatin1Char('0'));
        q.memo = answer;
        if (answer == q.expected) {
            q.memoBackground = Lime;
            q.label8 = QString::number(++q.reussites);
            q.b2 = false;
            q.b1 = true;
            q.focus = QStringLiteral("Button1");
        } else {
            q.memoBackground = Red;
            q.label9 = QString::number(++q.erreurs);
            q.b3 = true;
            q.focus = QStringLiteral("Button3");
            q.b2 = false;
        }
        ++q.tir;
    }
    void button3()
    {
        if (!q.b3)
            return;
        q.memoBackground = White;
        q.memoText = Blue;
        q.memo = q.expected;
        q.b1 = true;
        q.focus = QStringLiteral("Button1");
        q.b3 = false;
    }
    void button6(const QString &typed)
    {
        if (!q.b6)
            return;
        q.b1 = true;
        q.memoReadOnly = true;
        q.memo = typed;
        if (q.tir == 1)
            countSeries();
        q.focus = QStringLiteral("Button1");
        ++q.tir;
        q.b6 = q.b2 = false;
    }
    void button4()
    {
        if (!q.b4)
            return;
        q.list = true;
        q.b5 = Start;
        q.label8 = q.label9 = QStringLiteral("0");
        quiz = false;
        retour();
    }
};

// --- Checking the windows against the model ----------------------------------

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
QString describe(const QPoint &v)
{
    return QStringLiteral("(%1, %2)").arg(v.x()).arg(v.y());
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

    TForm1 &main() { return *windows.Form1; }
    TForm2 &about() { return *windows.Form2; }
    TForm3 &list() { return *windows.Form3; }
    TForm4 &quiz() { return *windows.Form4; }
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

void checkWindows(Checker &c, Program &p, const Model &m)
{
    TForm1 &f1 = p.main();
    const bool main = f1.isVisible(), about = p.about().isVisible(), list = p.list().isVisible(),
               quiz = p.quiz().isVisible();
    c.equal(main, m.main, "windows shown as the player's moves left them", { "Form1" });
    c.equal(about, m.about, "windows shown as the player's moves left them", { "Form2" });
    c.equal(list, m.list, "windows shown as the player's moves left them", { "Form3" });
    c.equal(quiz, m.quiz, "windows shown as the player's moves left them", { "Form4" });
    c.that(!(main && quiz), "the main window and the quiz window are never shown together");
    c.that(main || quiz, "the main window or the quiz window is on screen");
    c.that(!about || main, "the About window is shown only while the main window is");
    c.that(!list || main, "the list window is shown only while the main window is");

    const QRect f1Frame = f1.frameGeometry();
    c.equal(f1Frame, QRect(99, 9, 665, 547), "the main window stands at its place", { "Form1" });
    c.equal(p.about().frameGeometry(), QRect(245, 146, 369, 244),
            "the About window stands at its place", { "Form2" });
    if (list) {
        c.equal(p.list().frameGeometry(), QRect(210, 108, 442, 348),
                "the list window is centred on the main window", { "Form3" });
    }
    if (quiz) {
        c.equal(p.quiz().frameGeometry(), QRect(117, 84, 629, 396),
                "the quiz window is centred on the main window", { "Form4" });
    }
}

void checkMain(Checker &c, Program &p, const Model &m, const Model &before)
{
    TForm1 &f = p.main();
    c.that(f.game().jeu() >= 1 && f.game().jeu() <= 4, "jeu is 1..4");
    c.equal(f.game().jeu(), m.jeu, "jeu is the game chosen last", { "jeu" });
    c.equal(p.selector->currentIndex(), m.jeu - 1, "jeu is the selected entry plus one",
            { "ComboBox1" });
    c.that(p.windows.liste_masquee == 0 || p.windows.liste_masquee == 1, "liste_masquee is 0 or 1");
    c.equal(p.windows.liste_masquee, m.listeMasquee,
            "liste_masquee tells whether About hid the list", { "liste_masquee" });

    // Buttons.
    const QString startText = p.start->text();
    c.that(startText == Start || startText == Restart || startText == ShowList,
           "the start button reads one of its captions");
    c.equal(startText, m.start, "the start button's caption follows the game", { "re_commencer" });
    c.equal(p.passe->isEnabled(), m.passe, "skip enabled as the game's state says",
            { "boutonPasse" });
    c.equal(p.voir->isEnabled(), m.voir, "reveal enabled as the game's state says",
            { "boutonVoir" });
    c.equal(p.selector->isEnabled(), m.selector, "selector enabled as the game's state says",
            { "ComboBox1" });
    for (QPushButton *b : { p.start, p.aide, p.aPropos, p.fermer })
        c.that(b->isEnabled(), "start, help, About and close buttons are always enabled");
    c.equal(p.passe->text(), QStringLiteral("Je &passe"), "fixed captions", { "boutonPasse" });
    c.equal(p.voir->text(), QStringLiteral("&Voir ----->"), "fixed captions", { "boutonVoir" });
    c.equal(p.aPropos->text(), QStringLiteral("À propos..."), "fixed captions", { "Button1" });
    c.equal(p.fermer->text(), QStringLiteral("&Fermer"), "fixed captions", { "BitBtn1" });
    c.equal(p.aide->text(), QStringLiteral("Aide"), "fixed captions", { "boutonAide" });
    c.equal(p.selector->count(), 4, "the selector offers four games", { "ComboBox1" });

    // Question, subject, legend and counters.
    Caption *question = p.label("question"), *subject = p.label("deptmt_a_voir");
    c.equal(!question->isHidden(), m.question, "question line shown as the state says",
            { "question" });
    c.equal(!subject->isHidden(), m.subject, "subject line shown as the state says",
            { "deptmt_a_voir" });
    if (m.questionText)
        c.equal(question->text(), *m.questionText, "the question names the asked department",
                { "question" });
    if (m.subjectText)
        c.equal(subject->text(), *m.subjectText, "the subject names the asked department",
                { "deptmt_a_voir" });
    c.equal(!p.label("Label99")->isHidden(), m.legend, "legend line shown as the state says",
            { "Label99" });
    c.that(!p.label("Label97")->isHidden() && !p.label("Label98")->isHidden()
               && !p.image->isHidden() && !p.logo->isHidden(),
           "map, logo and legend stay shown");
    c.colour(p.legend.at("Shape97")->brushColor().rgb(), Red, "legend colours", { "Shape97" });
    c.colour(p.legend.at("Shape98")->brushColor().rgb(), Lime, "legend colours", { "Shape98" });
    c.colour(p.legend.at("Shape99")->brushColor().rgb(), Blue, "legend colours", { "Shape99" });
    c.that(!p.label("essai")->isHidden(), "the try line is always shown");
    c.equal(p.label("essai")->text(), m.essai, "the try line shows the game's tries", { "essai" });
    c.equal(p.label("Nbrerreur")->text(), m.nbrErreur, "the error count as last shown",
            { "Nbrerreur" });
    c.equal(p.label("Nbrreussi")->text(), m.nbrReussi, "the right-answer count as last shown",
            { "Nbrreussi" });
    for (const char *name : { "messageerreur", "Nbrerreur", "messagereussi", "Nbrreussi" })
        c.equal(!p.label(name)->isHidden(), m.counters,
                "counters appear at the first start and stay", { name });
    for (const char *name : { "essai", "messageerreur", "Nbrerreur", "messagereussi", "Nbrreussi" })
        c.colour(p.label(name)->textColor().rgb(), m.counterColour,
                 "counters take the colour of the game chosen", { name });

    // Counts: they only go down by the resets of a start or a reveal.
    for (int g = 1; g <= 3; ++g) {
        c.equal(f.game().nb_essais(g), m.essais[g], "tries counted per game", { "nb_essais", g });
        c.equal(f.game().nb_reussites(g), m.reussites[g], "right answers counted per game",
                { "nb_reussites", g });
        c.equal(f.game().nb_erreurs(g), m.erreurs[g], "errors counted per game",
                { "nb_erreurs", g });
        c.that(m.essais[g] >= before.essais[g], "tries never go down", { "nb_essais", g });
        c.that(m.countsReset[g]
                   || (m.reussites[g] >= before.reussites[g] && m.erreurs[g] >= before.erreurs[g]),
               "counts go down only by a start or a reset", { "game ", g });
    }

    // Draw and position.
    if (m.started) {
        c.that(f.game().rang() >= 1 && f.game().rang() <= LastDepartment,
               "rang is 1..96 once a game has started");
        c.equal(f.game().rang(), m.rang, "rang moves on by one per question dealt with",
                { "rang" });
        c.that(isPermutation(&f.game().draw()[1], LastDepartment),
               "a draw is a permutation of 1..96");
        c.that(std::equal(f.game().draw().begin() + 1, f.game().draw().end(), m.tirage.begin() + 1),
               "the draw changes only at a start");
    }

    // Points.
    const auto layout = m.board == Board::Departments ? Placements::Layout::Department
                                                      : Placements::Layout::Prefecture;
    const Expected &expected = Expected::get();
    for (int i = 1; i <= LastDepartment; ++i) {
        MapPoint *point = p.points[i];
        const QRgb colour = point->brushColor().rgb() & 0xffffff;
        c.that(colour == (Blue & 0xffffff) || colour == (Lime & 0xffffff)
                   || colour == (Red & 0xffffff),
               "every point is blue, lime or red", { "Shape", i });
        c.colour(colour, m.colour[i],
                 m.colour[i] == Lime || colour == (Lime & 0xffffff)
                     ? "lime points are exactly the departments found in this game"
                     : "red points are exactly the departments missed or shown",
                 { "Shape", i });
        c.equal(point->isEnabled(), m.pointsEnabled, "points enabled as the state says",
                { "Shape", i });
        c.that(!point->isHidden(), "points stay shown", { "Shape", i });
        const Placements::Row &row
            = Placements::row(m.atDesign[i] ? Placements::Layout::Design : layout, i);
        c.equal(point->pos(), QPoint(row.pointLeft, row.pointTop),
                "points stand where the layout puts them", { "Shape", i });
        c.equal(point->toolTip(), expected.tooltips[int(m.tips)][i],
                "point tooltips come from the game's texts", { "Shape", i });
        c.equal(f.libelles[i], expected.libelles[int(m.texts)][i],
                "libelles hold the texts of the game set up last", { "libelles", i });

        Caption *caption = p.captions[i];
        c.equal(!caption->isHidden(), m.captionShown[i], "captions shown as the game says",
                { "Label", i });
        const QString text = m.atDesign[i] ? code(i) : row.text.toString();
        c.equal(caption->text(), text, "captions read the layout's text, or the code of a miss",
                { "Label", i });
        c.equal(caption->pos(), QPoint(row.captionLeft, row.captionTop),
                "captions stand where the layout puts them", { "Label", i });
        c.equal(caption->height(), 12 * lineCount(text), "caption boxes follow their text",
                { "Label", i });
        c.colour(caption->textColor().rgb(), Black, "captions are black", { "Label", i });
    }
    // A department found is never asked again in the same game. (A miss can
    // be: a reveal before the first start leaves its red point to the game
    // that start begins.)
    if (m.pointsEnabled || (m.voir && !m.selector)) {
        const int asked = f.game().asked();
        c.that(p.points[asked]->brushColor().rgb() != Lime, "no point found is asked again",
               { "Shape", asked });
    }

    // What the state table of a map game says, whatever led there.
    if (startText == Start)
        c.that(!p.points[1]->isEnabled(),
               "points are disabled while the start button reads &Commencer");
    if (p.points[1]->isEnabled()) {
        c.that(p.passe->isEnabled() && !question->isHidden() && !subject->isHidden()
                   && !p.label("Label99")->isHidden(),
               "while points take answers, skip is enabled and the question shown");
        c.that(p.voir->isEnabled() == p.selector->isEnabled(),
               "while points take answers, reveal and selector go together");
    }
}

void checkQuiz(Checker &c, Program &p, const Model &m, const Model &before)
{
    TForm4 &q = p.quiz();
    const Model::Quiz &mq = m.q;
    c.equal(q.series().tir(), mq.tir, "tir moves on by one per judged or passed entry", { "tir" });
    if (mq.started) {
        c.that(q.series().tir() >= 1 && q.series().tir() <= LastEntry + 1,
               "tir is 1..103 once the quiz has started");
        c.that(isPermutation(&q.series().tirage_quiz()[1], LastEntry),
               "a quiz draw is a permutation of 1..102");
        c.that(std::equal(q.series().tirage_quiz().begin() + 1, q.series().tirage_quiz().end(),
                          mq.tirage.begin() + 1),
               "the quiz's draw changes only at Commencer");
    }
    c.equal(q.series().nb_essais_quiz(), mq.essais, "series begun are counted once each",
            { "nb_essais_quiz" });
    c.equal(q.series().nb_reussites_quiz(), mq.reussites, "right answers of the series",
            { "nb_reussites_quiz" });
    c.equal(q.series().nb_erreurs_quiz(), mq.erreurs, "wrong answers of the series",
            { "nb_erreurs_quiz" });
    c.that(mq.essais >= before.q.essais, "series begun never go down");
    c.that(mq.resetCounts || (mq.reussites >= before.q.reussites && mq.erreurs >= before.q.erreurs),
           "quiz counts go down only by Commencer");
    c.equal(q.Label7->text(), mq.label7, "Essais shows the series begun", { "Label7" });
    c.equal(q.Label8->text(), mq.label8, "Bonnes réponses as last shown", { "Label8" });
    c.equal(q.Label9->text(), mq.label9, "Erreurs as last shown", { "Label9" });
    c.equal(q.Label10->text(), mq.label10, "Tir n° shows the position drawn last", { "Label10" });
    if (mq.label3)
        c.equal(q.Label3->text(), *mq.label3, "the name of the entry drawn", { "Label3" });
    c.equal(!q.Label2->isHidden(), mq.label2, "the question band shown from the first draw",
            { "Label2" });
    c.equal(q.Label2->text(), mq.label2Text, "the question fits the entry", { "Label2" });
    if (mq.memo)
        c.equal(q.Memo1->text(), *mq.memo, "the answer box shows what the rules put there",
                { "Memo1" });
    c.that(!q.Memo1->text().contains(u'\n') && !q.Memo1->text().contains(u'\r'),
           "the answer box takes no line breaks");
    c.equal(q.Memo1->isReadOnly(), mq.memoReadOnly, "the answer box is read-only once judged",
            { "Memo1" });
    c.colour(q.Memo1->palette().color(QPalette::Base).rgb(), mq.memoBackground,
             "the answer box's colour tells the judgement", { "Memo1" });
    c.colour(q.Memo1->palette().color(QPalette::Text).rgb(), mq.memoText,
             "the expected code is shown in blue", { "Memo1" });
    if (mq.started && q.Button2->isEnabled())
        c.equal(q.series().numero_attendu(), mq.expected,
                "the expected code of the entry on display", { "numero_attendu" });

    c.equal(q.Button1->isEnabled(), mq.b1, "quiz buttons enabled as the state says", { "Button1" });
    c.equal(q.Button2->isEnabled(), mq.b2, "quiz buttons enabled as the state says", { "Button2" });
    c.equal(q.Button3->isEnabled(), mq.b3, "quiz buttons enabled as the state says", { "Button3" });
    c.equal(q.Button6->isEnabled(), mq.b6, "quiz buttons enabled as the state says", { "Button6" });
    c.that(q.Button5->isEnabled(), "Commencer/Réinitialiser is always enabled");
    c.that(q.Button5->text() == Start || q.Button5->text() == QuizReset,
           "Button5 reads &Commencer or Ré&initialiser");
    c.equal(q.Button5->text(), mq.b5, "Button5's caption follows the series", { "Button5" });
    c.equal(q.Button4->isEnabled(), !mq.counted,
            "R&etour is disabled from the first judged or passed entry until reset", { "Button4" });
    c.equal(!q.RichEdit1->isHidden(), mq.list, "the quiz's list is shown when no series runs",
            { "RichEdit1" });
    if (!mq.focus.isEmpty() && q.focusWidget())
        c.equal(q.focusWidget()->objectName(), mq.focus, "the focus goes where the handler puts it",
                { "focus" });
    if (mq.shownOnce) {
        const Expected &expected = Expected::get();
        for (int e = 1; e <= LastEntry; ++e)
            c.equal(q.noms_quiz[e], expected.quizNames[e], "quiz names", { "noms_quiz", e });
    }
    c.equal(q.Button1->text(), QStringLiteral("&Tirer"), "fixed captions", { "Button1" });
    c.equal(q.Button2->text(), QStringLiteral("&Vérifier"), "fixed captions", { "Button2" });
    c.equal(q.Button3->text(), QStringLiteral("&Réponse"), "fixed captions", { "Button3" });
    c.equal(q.Button4->text(), QStringLiteral("R&etour"), "fixed captions", { "Button4" });
    c.equal(q.Button6->text(), QStringLiteral("Je &passe (Touche +)"), "fixed captions",
            { "Button6" });
}

void checkSideWindows(Checker &c, Program &p, const Model &m, const UrlRecorder &desktop)
{
    TForm2 &a = p.about();
    c.colour(a.Label2->textColor().rgb(), m.authorLink,
             "a link is red while the pointer last moved over it", { "Label2" });
    c.colour(a.Label8->textColor().rgb(), m.mapLink,
             "a link is red while the pointer last moved over it", { "Label8" });
    c.equal(a.Label2->text(), QString::fromUtf8(AboutSettings::authorCredit), "fixed credits",
            { "Label2" });
    c.equal(a.Label8->text(), QString::fromUtf8(AboutSettings::mapCredit), "fixed credits",
            { "Label8" });
    c.equal(int(desktop.urls.size()), int(m.urls.size()),
            "the desktop is asked to open exactly what the player asked for", { "urls" });
    for (qsizetype i = 0; i < std::min(desktop.urls.size(), m.urls.size()); ++i)
        c.equal(desktop.urls[i], m.urls[i], "help and links open their targets",
                { "url ", int(i) });
    c.equal(p.printers.jobs, m.printJobs, "one print job per print command", { "jobs" });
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
            .arg(m_urlsTotal + m_model.urls.size())
            .arg(m_printsTotal + m_model.printJobs)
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
            m_urlsTotal += m_model.urls.size();
            m_printsTotal += m_model.printJobs;
        }
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_program = std::make_unique<Program>(m_seed ^ (0x9e3779b97f4a7c15ULL * ++m_runs));
        m_model = Model();
        m_desktop.urls.clear();
    }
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
        m_before = m_model;
        m_model.countsReset = {};
        m_model.q.resetCounts = false;
        m_model.q.focus.clear();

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
            m_model.main = m_model.about = m_model.list = m_model.quiz = false;
            m_checker.that(!p().main().isVisible() && !p().about().isVisible()
                               && !p().list().isVisible() && !p().quiz().isVisible(),
                           "closing the main window ends the program with all its windows");
            newProgram();
            m_before = m_model;
        }
        check();
    }

    void settle()
    {
        handlePopups();
        resolveLogo();
        for (int entry : p().activations)
            m_model.choose(entry);
        p().activations.clear();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (m_model.questionText && m_before.questionText != m_model.questionText
            && (*m_model.questionText == GameOver || *m_model.questionText == End))
            ++m_gamesFinished;
        if (m_model.q.essais > m_before.q.essais)
            ++m_seriesBegun;
        if (m_model.q.label3 == End && m_before.q.label3 != End)
            ++m_seriesFinished;
    }

    void check()
    {
        if (!m_program)
            return;
        checkWindows(m_checker, p(), m_model);
        checkMain(m_checker, p(), m_model, m_before);
        checkQuiz(m_checker, p(), m_model, m_before);
        checkSideWindows(m_checker, p(), m_model, m_desktop);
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
                m_model.help();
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
            m_model.allSelected[which] = true;
        } else if (item == 2) {
            const QString after = QGuiApplication::clipboard()->text();
            if (m_model.allSelected[which]) {
                m_checker.equal(after, p().listTexts[which],
                                "Sélectionner tout then Copier copies the whole list",
                                { which ? "Form4 list" : "Form3 list" });
                m_checker.equal(int(after.split(u'\n').size()), which ? 116 : 115,
                                "the list has its lines", { which ? "Form4 list" : "Form3 list" });
            } else if (!hadSelection) {
                m_checker.equal(after, before, "Copier without a selection copies nothing",
                                { "clipboard" });
            } else {
                m_checker.that(!after.isEmpty() && p().listTexts[which].contains(after),
                               "Copier copies a part of the list");
            }
        } else {
            ++m_model.printJobs;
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

    // --- Model of a gesture on a control of the main window
    void mainGesture(QWidget *target, Gesture g)
    {
        Program &pr = p();
        Model &m = m_model;
        const bool mouse = g != Gesture::Space && g != Gesture::Enter && g != Gesture::Programmatic;
        const int presses = isDouble(g) ? 2 : 1;
        const bool left = buttonOf(g) == Qt::LeftButton;
        for (int n = 0; n < presses; ++n) {
            if (auto *point = qobject_cast<MapPoint *>(target)) {
                const int index = point->objectName().mid(5).toInt();
                if (mouse && index >= 1 && index <= LastDepartment)
                    m.pointUp(index);
            } else if (target == pr.start) {
                if (!mouse || left)
                    m.startClick(pr.main().game().draw());
                if (mouse)
                    m.startMouseUp();
            } else if (!mouse || left) {
                if (target == pr.passe)
                    m.passeClick();
                else if (target == pr.voir)
                    m.voirClick();
                else if (target == pr.aide)
                    m.help();
                else if (target == pr.aPropos)
                    m.aboutButton();
                else if (target == pr.logo && mouse)
                    logoClick(n > 0);
            }
        }
    }

    // The logo opens the About window; whether it also hides the list as
    // "À propos..." does is left open, and so is whether a double click on
    // it is one click or two: every outcome allowed is kept until the windows
    // tell which one happened.
    void logoClick(bool second)
    {
        if (m_logoOutcomes.empty())
            m_logoOutcomes.push_back(m_model);
        std::vector<Model> next;
        for (const Model &outcome : m_logoOutcomes) {
            if (second)
                next.push_back(outcome);
            Model plain = outcome;
            plain.about = true;
            next.push_back(plain);
            Model asButton = outcome;
            asButton.aboutButton();
            next.push_back(asButton);
        }
        m_logoOutcomes = std::move(next);
    }
    void resolveLogo()
    {
        if (m_logoOutcomes.empty())
            return;
        const bool list = p().list().isVisible();
        const int flag = p().windows.liste_masquee;
        m_model = m_logoOutcomes.back();
        for (const Model &outcome : m_logoOutcomes) {
            if (outcome.list == list && outcome.listeMasquee == flag) {
                m_model = outcome;
                break;
            }
        }
        m_logoOutcomes.clear();
    }

    // --- The main window
    void playMain()
    {
        Program &pr = p();
        Model &m = m_model;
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
            { Answer, m.pointsEnabled ? 22.0 : 1.0 },
            { Point, 8 },
            { Map, 5 },
            { StartButton, m.pointsEnabled ? 0.6 : 6.0 },
            { Skip, m.passe ? 5.0 : 0.5 },
            { Reveal, m.voir ? 2.5 : 0.5 },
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
        TForm1 &f = pr.main();
        switch (kind) {
        case Answer:
        case Point: {
            const int index
                = kind == Answer && m.started ? f.game().asked() : pick(1, LastDepartment);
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
                         .arg(m.started ? f.game().asked() : 0));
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
                    m.help();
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
        if (key == Qt::Key_F1) {
            if (active == &p().main() || active == &p().quiz())
                m_model.help();
            else if (m_desktop.urls.size() > m_model.urls.size())
                m_model.help(); // help from the other windows is neither asked nor forbidden
        }
    }

    // --- The About window
    void hoverAbout(QPoint at)
    {
        TForm2 &a = p().about();
        QWidget *under = a.childAt(at);
        if (under == a.Label2)
            m_model.authorLink = Red;
        else if (under == a.Label8)
            m_model.mapLink = Red;
        else if (!under)
            m_model.authorLink = m_model.mapLink = Lime;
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
            if (g != Gesture::Right) // a double click opens the link once
                m_model.urls.append(QUrl(QString::fromUtf8(
                    link == a.Label2 ? AboutSettings::authorLink : AboutSettings::mapLink)));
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
            m_model.about = false;
            break;
        case Keys:
            activate(&a);
            note(QStringLiteral("about: Tab"));
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, Qt::Key_Tab);
            break;
        }
    }

    // "&Retour": the list comes back if the opening hid it and the numbers
    // game is still chosen; the flag may be cleared or kept.
    void retour()
    {
        const int flag = m_model.listeMasquee;
        const bool wasShown = m_model.about;
        m_model.aboutRetour();
        if (wasShown && flag == 1 && m_model.jeu == 3)
            m_checker.that(
                p().list().isVisible(),
                "Retour shows the list again when liste_masquee is 1 in the numbers game");
        const int actual = p().windows.liste_masquee;
        if (actual == 0 || actual == flag)
            m_model.listeMasquee = actual;
    }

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
            m_model.allSelected[0] = false;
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
            m_model.list = false;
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
        m_model.allSelected[which] = false;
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
            const bool enabled = buttonEnabledInModel(button);
            const QString typed = q.Memo1->text();
            if (!isDouble(g)) {
                widgetGesture(button, g);
            } else {
                if (n == 0)
                    QTest::mousePress(button, mb);
                else
                    QTest::mouseDClick(button, mb);
                QTest::mouseRelease(button, mb);
            }
            if (enabled && mb == Qt::LeftButton)
                quizClickWith(button, typed);
        }
    }

    void quizClickWith(QPushButton *button, const QString &typed)
    {
        TForm4 &q = p().quiz();
        m_model.q.focus.clear(); // where the handler puts it, if it does
        if (button == q.Button1)
            m_model.button1();
        else if (button == q.Button2)
            m_model.button2(typed);
        else if (button == q.Button3)
            m_model.button3();
        else if (button == q.Button4)
            m_model.button4();
        else if (button == q.Button5)
            startOrReset();
        else if (button == q.Button6)
            m_model.button6(typed);
    }

    // "&Commencer" leaves "&Vérifier" as it was; the window's state table has
    // it disabled when a series begins. They differ only for an entry left on
    // display by "R&etour", and either is taken there.
    void startOrReset()
    {
        TForm4 &q = p().quiz();
        const bool starting = m_model.q.b5 == Start;
        m_model.button5(q.series().tirage_quiz());
        if (starting && m_model.q.b2 && !q.Button2->isEnabled())
            m_model.q.b2 = false;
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
            m_model.allSelected[1] = false;
        const QString typed = q.Memo1->text();
        windowGesture(&q, g, at);
        if (!button || buttonOf(g) != Qt::LeftButton)
            return;
        for (int n = isDouble(g) ? 2 : 1; n > 0; --n) {
            if (buttonEnabledInModel(button))
                quizClickWith(button, m_model.q.memo.value_or(typed));
        }
    }

    void playQuiz()
    {
        Program &pr = p();
        TForm4 &q = pr.quiz();
        Model::Quiz &mq = m_model.q;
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
            { Tirer, mq.b1 ? 8.0 : 0.7 },
            { Verifier, mq.b2 ? 2.0 : 0.5 },
            { Reponse, mq.b3 ? 5.0 : 0.5 },
            { Passer, mq.b6 ? 1.5 : 0.4 },
            { Commencer, mq.b5 == Start ? 2.0 : 0.1 },
            { Retour, mq.b4 ? 0.6 : 0.2 },
            { Type, mq.b2 && editable ? 12.0 : 1.0 },
            { Plus, 1.0 },
            { Enter, mq.b2 ? 4.0 : 1.0 },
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
            const bool intoBox = target == q.Memo1 && !q.Memo1->isReadOnly();
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            if (intoBox)
                mq.memo.reset();
            if (target == q.RichEdit1)
                m_model.allSelected[1] = false;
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
                m_model.help();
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

    bool buttonEnabledInModel(QPushButton *button)
    {
        TForm4 &q = p().quiz();
        const Model::Quiz &mq = m_model.q;
        return button == q.Button1 ? mq.b1
            : button == q.Button2  ? mq.b2
            : button == q.Button3  ? mq.b3
            : button == q.Button4  ? mq.b4
            : button == q.Button6  ? mq.b6
                                   : true;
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
        auto *button = qobject_cast<QPushButton *>(target);
        const bool buttonEnabled = button && buttonEnabledInModel(button);
        typeCharacter(target, c);
        m_model.q.focus.clear();
        if (target == q.Memo1) {
            if (c == u'+')
                m_model.button6(before);
            else if (c == u'\r' && !before.isEmpty())
                m_model.button2(before);
            // The character then reaches the box: a read-only box keeps its
            // text, what an editable one does with it is the box's business.
            if (m_model.q.memoReadOnly) {
                if (!m_model.q.memo)
                    m_model.q.memo = before;
            } else {
                m_model.q.memo.reset();
            }
        } else if (button && buttonEnabled && (c == u' ' || c == u'\r')) {
            quizClickWith(button, before);
        } else if (target == q.RichEdit1) {
            m_model.allSelected[1] = false;
        }
    }

    std::uint64_t m_seed;
    int m_events;
    const bool m_trace = qEnvironmentVariableIntValue("TERVALIS_RANDOM_TRACE") != 0;
    int m_event = 0;
    std::mt19937_64 m_rng;
    std::unique_ptr<Program> m_program;
    Model m_model, m_before;
    std::vector<Model> m_logoOutcomes;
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
