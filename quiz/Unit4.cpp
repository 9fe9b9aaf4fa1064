#include "Unit4.h"

#include "app/windowset.h"
#include "board/Unit1.h"
#include "data/catalogue.h"
#include "platform/random.h"
#include "widgets/answerbox.h"
#include "widgets/caption.h"
#include "widgets/immediateclick.h"
#include "widgets/listbox.h"
#include "widgets/toolkit.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

namespace {

const QColor Background(215, 215, 255);
using namespace Toolkit;

const QString Start = QStringLiteral("&Commencer");
const QString Reset = QStringLiteral("Ré&initialiser");
const QString DepartmentQuestion = QStringLiteral("Quel est le numéro de ce département ?");
const QString CollectivityQuestion
    = QStringLiteral("Quel est le numéro de cette collectivité territoriale ?");

// One character as the player sees it: a letter outside the basic plane
// takes two UTF-16 units and still gets its leading "0".
bool isSingleCharacter(const QString &text)
{
    return text.size() == 1 || (text.size() == 2 && text.at(0).isHighSurrogate());
}

} // namespace

// --- TForm4 -------------------------------------------------------------------

TForm4::TForm4(WindowSet &windows)
    : m_windows(windows)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Associer les départements et leur numéro"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(629, 396);
    QPalette p = palette();
    p.setColor(QPalette::Window, Background);
    setPalette(p);
    setAutoFillBackground(true);
    setFont(sansSerif());

    buildControls();
    ImmediateClick::installOn(this);

    // The main window's "Aide" (F1) is this window's pop-up menu too; adding
    // the action here makes its shortcut work while this window is active.
    addAction(m_windows.Form1->Aide1);
}

TForm4::~TForm4() = default;

void TForm4::buildControls()
{
    // Bevels first, so that the controls they frame lie above them.
    const auto bevel = [this](const char *name, const QRect &rect) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QLatin1String(name));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        frame->setGeometry(rect);
        return frame;
    };
    Bevel2 = bevel("Bevel2", { 12, 138, 606, 77 });
    Bevel1 = bevel("Bevel1", { 451, 267, 167, 80 });

    Label2 = new QLabel(DepartmentQuestion, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(0, 0, 629, 23);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(Faces::font(Faces::Design::Verdana, 16, true));
    {
        QPalette lp = Label2->palette();
        lp.setColor(QPalette::Window, clPurple);
        lp.setColor(QPalette::WindowText, clLime);
        Label2->setPalette(lp);
    }
    Label2->setAutoFillBackground(true);
    Label2->hide();

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);
    Label3->setGeometry(87, 27, 455, 32);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setFont(Faces::font(Faces::Design::Verdana, 27, true));
    {
        QPalette lp = Label3->palette();
        lp.setColor(QPalette::WindowText, clBlue);
        Label3->setPalette(lp);
    }

    Memo1 = new AnswerBox(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(260, 73, 108, 38);
    Memo1->setFont(Faces::font(Faces::Design::TimesNewRoman, 32, true));
    Memo1->setTextColor(clBlack);
    Memo1->setBackgroundColor(clWhite);
    connect(Memo1, &AnswerBox::characterTyped, this, &TForm4::Memo1KeyPress);
    // A right click on the box offers the window's "Aide", as everywhere
    // outside the list.
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);

    const auto button = [this](const char *name, const QString &text, const QRect &rect,
                               bool enabled, void (TForm4::*handler)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(rect);
        // A caption that would not fit (drawn in a stand-in face) widens its
        // button about the same centre rather than losing its first letter.
        const int wanted = b->fontMetrics().horizontalAdvance(QString(text).remove(u'&')) + 6;
        if (wanted > rect.width())
            b->setGeometry(
                rect.adjusted(-(wanted - rect.width() + 1) / 2, 0, (wanted - rect.width()) / 2, 0));
        b->setEnabled(enabled);
        b->setCursor(Qt::PointingHandCursor);
        // As on the desktop the game was made for, Enter presses the focused
        // button: after a judgement Enter draws the next entry.
        b->setAutoDefault(true);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    Button6 = button("Button6", QStringLiteral("Je &passe (Touche +)"), { 259, 114, 110, 20 },
                     false, &TForm4::Button6Click);
    Button1 = button("Button1", QStringLiteral("&Tirer"), { 162, 145, 75, 25 }, false,
                     &TForm4::Button1Click);
    Button2 = button("Button2", QStringLiteral("&Vérifier"), { 278, 145, 75, 25 }, false,
                     &TForm4::Button2Click);
    Button3 = button("Button3", QStringLiteral("&Réponse"), { 393, 145, 75, 25 }, false,
                     &TForm4::Button3Click);
    Button5 = button("Button5", Start, { 162, 185, 75, 25 }, true, &TForm4::Button5Click);
    Button4 = button("Button4", QStringLiteral("R&etour"), { 393, 185, 75, 25 }, true,
                     &TForm4::Button4Click);

    const auto caption
        = [this](const char *name, const QString &text, QPoint at, int pixels, bool bold) {
              auto *c = new Caption(this);
              c->setObjectName(QLatin1String(name));
              c->setFont(sansSerif(pixels, bold));
              c->setTextColor(clBlue);
              c->setText(text);
              c->move(at);
              return c;
          };
    Label11 = caption("Label11", QStringLiteral("Tir n°"), { 296, 191 }, 11, false);
    Label10 = caption("Label10", QStringLiteral("0"), { 327, 191 }, 11, false);
    Label4 = caption("Label4", QStringLiteral("Essais :"), { 461, 275 }, 13, true);
    Label5 = caption("Label5", QStringLiteral("Bonnes réponses :"), { 461, 300 }, 13, true);
    Label6 = caption("Label6", QStringLiteral("Erreurs :"), { 461, 324 }, 13, true);
    Label7 = caption("Label7", QStringLiteral("0"), { 596, 275 }, 13, true);
    Label8 = caption("Label8", QStringLiteral("0"), { 596, 300 }, 13, true);
    Label9 = caption("Label9", QStringLiteral("0"), { 596, 324 }, 13, true);
    // The headings stand at their design place; only one that would still
    // run into its count (drawn in a stand-in face) moves left.
    for (Caption *heading : { Label4, Label5, Label6 })
        heading->move(std::min(heading->x(), 596 - 4 - heading->width()), heading->y());

    RichEdit1 = new ReferenceListBox(ReferenceList::Variant::Quiz, m_windows.printers, this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(0, 225, 429, 170);
    {
        QPalette rp = RichEdit1->palette();
        rp.setColor(QPalette::Base, Background);
        RichEdit1->setPalette(rp);
    }

    setTabOrder(Button5, Button4);
    setTabOrder(Button4, Button1);
    setTabOrder(Button1, Memo1);
    setTabOrder(Memo1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button6);
    setTabOrder(Button6, RichEdit1);
}

// --- Showing and closing ---------------------------------------------------------

void TForm4::showEvent(QShowEvent *event)
{
    // A spontaneous show is the desktop restoring the window, not an opening.
    if (!event->spontaneous()) {
        m_windows.centreOnMainWindow(this);
        FormShow();
    }
    QWidget::showEvent(event);
}

// The main window is hidden while the quiz is shown, so a close request here
// (Alt+F4, the desktop's close) is the only way out left: it ends the program
// instead of leaving no window on screen.
void TForm4::closeEvent(QCloseEvent *event)
{
    event->accept();
    m_windows.endProgram();
}

void TForm4::contextMenuEvent(QContextMenuEvent *event)
{
    m_windows.Form1->PopupMenu1->popup(event->globalPos());
    event->accept();
}

// --- Handlers -------------------------------------------------------------------

void TForm4::FormShow()
{
    Button5->setFocus();
    TForm1 &main = *m_windows.Form1;
    main.InitialiseDept();
    for (int i = 1; i <= Catalogue::DepartmentCount; ++i) {
        QString &name = main.libelles[std::size_t(i)];
        name.chop(2); // " ?"
        if (!name.isEmpty())
            name[0] = Catalogue::upperAscii(QStringView(name).first(1)).at(0);
        noms_quiz[std::size_t(i)] = name;
    }
    for (int e = Catalogue::DepartmentCount + 1; e <= Entries; ++e)
        noms_quiz[std::size_t(e)] = Catalogue::quizText(e);
    Label3->setText(QStringLiteral("?"));
    Memo1->setText(QStringLiteral("?"));
}

void TForm4::Button5Click()
{
    if (Button5->text() == Start) {
        RichEdit1->hide();
        m_windows.random.reseed();
        const std::vector<int> order = drawOrder(m_windows.random, Entries);
        std::copy(order.begin() + 1, order.end(), tirage_quiz.begin() + 1);
        tir = 1;
        Button1->setEnabled(true);
        // An entry left on display by "R&etour" belongs to the old order and
        // must not be judged against the new one.
        Button2->setEnabled(false);
        nb_reussites_quiz = 0;
        nb_erreurs_quiz = 0;
        Button1->setFocus();
        Button6->setEnabled(false);
        Button5->setText(Reset);
        return;
    }

    RichEdit1->show();
    Label2->hide();
    Label8->setText(QStringLiteral("0"));
    Label9->setText(QStringLiteral("0"));
    Label10->setText(QStringLiteral("0"));
    Label3->setText(QStringLiteral("?"));
    Memo1->setText(QString()); // no undo can bring back an earlier answer
    Memo1->setBackgroundColor(clWhite);
    for (int n = 1; n <= 3; ++n) {
        if (auto *b = findChild<QPushButton *>(QStringLiteral("Button%1").arg(n)))
            b->setEnabled(false);
    }
    Button5->setText(Start);
    Button4->setEnabled(true);
    Button6->setEnabled(false);
}

void TForm4::Button1Click()
{
    if (tir == 1)
        Label2->show();
    if (tir == Done) {
        Label3->setText(QStringLiteral("Fin"));
    } else if (tir >= 1 && tir < Done) {
        const int e = tirage_quiz[std::size_t(tir)];
        Memo1->setReadOnly(false);
        Memo1->setText(QString()); // no undo can bring back an earlier answer
        Memo1->setBackgroundColor(clWhite);
        Memo1->setTextColor(clBlack);
        Label3->setText(noms_quiz[std::size_t(e)]);
        Button6->setEnabled(true);
        Label2->setText(Catalogue::isCollectivity(e) ? CollectivityQuestion : DepartmentQuestion);
        numero_attendu = Catalogue::quizCode(e);
        Button2->setEnabled(true);
        Memo1->setFocus();
        Label10->setText(QString::number(tir));
    }
    Button1->setEnabled(false);
}

void TForm4::countSeriesBegun()
{
    ++nb_essais_quiz;
    Label7->setText(QString::number(nb_essais_quiz));
    Button4->setEnabled(false);
}

void TForm4::Button2Click()
{
    if (Memo1->text().isEmpty()) {
        Memo1->setFocus();
        return;
    }
    if (tir == 1)
        countSeriesBegun();
    Button6->setEnabled(false);
    Memo1->setText(Catalogue::upperAscii(Memo1->text()));
    Memo1->setReadOnly(true);
    if (isSingleCharacter(Memo1->text()))
        Memo1->setText(QLatin1Char('0') + Memo1->text());
    if (Memo1->text() == numero_attendu) {
        Memo1->setBackgroundColor(clLime);
        ++nb_reussites_quiz;
        Label8->setText(QString::number(nb_reussites_quiz));
        Button2->setEnabled(false);
        Button1->setEnabled(true);
        Button1->setFocus();
    } else {
        Memo1->setBackgroundColor(clRed);
        ++nb_erreurs_quiz;
        Label9->setText(QString::number(nb_erreurs_quiz));
        Button3->setEnabled(true);
        Button3->setFocus();
        Button2->setEnabled(false);
    }
    ++tir;
}

void TForm4::Button3Click()
{
    Memo1->setBackgroundColor(clWhite);
    Memo1->setTextColor(clBlue);
    Memo1->setText(numero_attendu);
    Button1->setEnabled(true);
    Button1->setFocus();
    Button3->setEnabled(false);
}

void TForm4::Button6Click()
{
    Button1->setEnabled(true);
    Memo1->setReadOnly(true);
    if (tir == 1)
        countSeriesBegun();
    Button1->setFocus();
    ++tir;
    Button6->setEnabled(false);
    Button2->setEnabled(false);
}

void TForm4::Memo1KeyPress(QChar key)
{
    if (key == u'+' && Button6->isEnabled())
        Button6Click();
    if (key == QChar(13) && Button2->isEnabled() && !Memo1->text().isEmpty())
        Button2Click();
}

void TForm4::Button4Click()
{
    RichEdit1->show();
    Button5->setText(Start);
    Label8->setText(QStringLiteral("0"));
    Label9->setText(QStringLiteral("0"));
    hide();
    m_windows.Form1->retour_du_quiz();
}

void TForm4::SelectionnerClick()
{
    RichEdit1->SelectionnerClick();
}

void TForm4::CopierClick()
{
    RichEdit1->CopierClick();
}

void TForm4::Imprimer1Click()
{
    RichEdit1->Imprimer1Click();
}
