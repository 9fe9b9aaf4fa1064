// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit4.h"

#include "data/catalogue.h"
#include "quizview.h"
#include "widgets/answerbox.h"
#include "widgets/caption.h"
#include "widgets/controltable.h"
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
#include <iterator>
#include <utility>

namespace {

const QColor Background(215, 215, 255);
using namespace Toolkit;

// The window's controls, each table in the order the controls are made: the
// bevels first, so that the controls they frame lie above them.

struct FrameItem
{
    QFrame *TForm4::*control;
    const char *name;
    QRect geometry;
};

const FrameItem frames[] = {
    { &TForm4::Bevel2, "Bevel2", { 12, 138, 606, 77 } },
    { &TForm4::Bevel1, "Bevel1", { 451, 267, 167, 80 } },
};

// The question band and the name of the entry, both in Verdana and centred;
// what they say, and whether the band is shown, is the view's.
struct BannerItem
{
    QLabel *TForm4::*control;
    const char *name;
    QRect geometry;
    int pixelSize;
    QRgb color;
    QRgb background; // fully transparent: the window's own colour shows through
};

// clang-format off
const BannerItem banners[] = {
    { &TForm4::Label2, "Label2", { 0, 0, 629, 23 }, 16, clLime, clPurple },
    { &TForm4::Label3, "Label3", { 87, 27, 455, 32 }, 27, clBlue, qRgba(0, 0, 0, 0) },
};
// clang-format on

using ButtonItem = ControlTable::Button<TForm4, TForm4>;

// clang-format off
const ButtonItem buttons[] = {
    { &TForm4::Button6, "Button6", QT_TRANSLATE_NOOP("TForm4", "Je &passe (Touche +)"), { 259, 114, 110, 20 }, false, &TForm4::Button6Click },
    { &TForm4::Button1, "Button1", QT_TRANSLATE_NOOP("TForm4", "&Tirer"),               { 162, 145, 75, 25 },  false, &TForm4::Button1Click },
    { &TForm4::Button2, "Button2", QT_TRANSLATE_NOOP("TForm4", "&Vérifier"),            { 278, 145, 75, 25 },  false, &TForm4::Button2Click },
    { &TForm4::Button3, "Button3", QT_TRANSLATE_NOOP("TForm4", "&Réponse"),             { 393, 145, 75, 25 },  false, &TForm4::Button3Click },
    { &TForm4::Button5, "Button5", QT_TRANSLATE_NOOP("TForm4", "&Commencer"),           { 162, 185, 75, 25 },  true,  &TForm4::Button5Click },
    { &TForm4::Button4, "Button4", QT_TRANSLATE_NOOP("TForm4", "R&etour"),              { 393, 185, 75, 25 },  true,  &TForm4::Button4Click },
};
// clang-format on

// Blue text on the window's colour.
using CaptionItem = ControlTable::Text<TForm4>;

// clang-format off
const CaptionItem captions[] = {
    { &TForm4::Label11, "Label11", QT_TRANSLATE_NOOP("TForm4", "Tir n°"), { 296, 191 }, 11, false, clBlue, true },
    { &TForm4::Label10, "Label10", "0", { 327, 191 }, 11, false, clBlue, true },
    { &TForm4::Label4, "Label4", QT_TRANSLATE_NOOP("TForm4", "Essais :"), { 461, 275 }, 13, true, clBlue, true },
    { &TForm4::Label5, "Label5", QT_TRANSLATE_NOOP("TForm4", "Bonnes réponses :"), { 461, 300 }, 13, true, clBlue, true },
    { &TForm4::Label6, "Label6", QT_TRANSLATE_NOOP("TForm4", "Erreurs :"), { 461, 324 }, 13, true, clBlue, true },
    { &TForm4::Label7, "Label7", "0", { 596, 275 }, 13, true, clBlue, true },
    { &TForm4::Label8, "Label8", "0", { 596, 300 }, 13, true, clBlue, true },
    { &TForm4::Label9, "Label9", "0", { 596, 324 }, 13, true, clBlue, true },
};
// clang-format on

// The counts' column: a heading stops short of it.
constexpr int countsLeft = 596;

} // namespace

// --- TForm4 -------------------------------------------------------------------

TForm4::TForm4(RandomSource &random, PrinterSource &printers)
    : m_series(random)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Associer les départements et leur numéro"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(629, 396);
    QPalette p = palette();
    p.setColor(QPalette::Window, Background);
    setPalette(p);
    setAutoFillBackground(true);
    setFont(sansSerif());

    buildControls(printers);
    m_view = std::make_unique<QuizView>(
        QuizView::Controls { Label2, Label3, Memo1, Button1, Button2, Button3, Button4, Button5,
                             Button6, Label7, Label8, Label9, Label10, RichEdit1 });
    m_view->refresh(m_series);
    ImmediateClick::installOn(this);
}

TForm4::~TForm4() = default;

void TForm4::buildControls(PrinterSource &printers)
{
    for (const FrameItem &item : frames) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QLatin1String(item.name));
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
        frame->setGeometry(item.geometry);
        this->*item.control = frame;
    }

    for (const BannerItem &item : banners) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(item.name));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(item.geometry);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setFont(Faces::font(Faces::Design::Verdana, item.pixelSize, true));
        QPalette lp = label->palette();
        lp.setColor(QPalette::WindowText, QColor(item.color));
        if (qAlpha(item.background) != 0) {
            lp.setColor(QPalette::Window, QColor(item.background));
            label->setAutoFillBackground(true);
        }
        label->setPalette(lp);
        this->*item.control = label;
    }

    Memo1 = new AnswerBox(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(260, 73, 108, 38);
    Memo1->setFont(Faces::font(Faces::Design::TimesNewRoman, 32, true));
    connect(Memo1, &AnswerBox::characterTyped, this, &TForm4::Memo1KeyPress);
    connect(Memo1, &QLineEdit::textChanged, this, &TForm4::Memo1Change);
    // A right click on the box offers the window's "Aide", as everywhere
    // outside the list.
    Memo1->setContextMenuPolicy(Qt::NoContextMenu);

    // As on the desktop the game was made for, Enter presses the focused
    // button: after a judgement Enter draws the next entry.
    for (const ButtonItem &item : buttons) {
        QPushButton *button = ControlTable::make(this, *this, item);
        // A caption that would not fit (drawn in a stand-in face) widens its
        // button about the same centre rather than losing its first letter.
        const int width = item.geometry.width();
        const int wanted
            = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) + 6;
        if (wanted > width)
            button->setGeometry(
                item.geometry.adjusted(-(wanted - width + 1) / 2, 0, (wanted - width) / 2, 0));
    }

    for (const CaptionItem &item : captions)
        ControlTable::make(this, "TForm4", *this, item);
    // The headings stand at their design place; only one that would still
    // run into its count (drawn in a stand-in face) moves left.
    for (Caption *heading : { Label4, Label5, Label6 })
        heading->move(std::min(heading->x(), countsLeft - 4 - heading->width()), heading->y());

    RichEdit1 = new ReferenceListBox(ReferenceList::Variant::Quiz, printers, this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(0, 225, 429, 170);
    {
        QPalette rp = RichEdit1->palette();
        rp.setColor(QPalette::Base, Background);
        RichEdit1->setPalette(rp);
    }

    QWidget *const tabOrder[]
        = { Button5, Button4, Button1, Memo1, Button2, Button3, Button6, RichEdit1 };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// --- Showing and closing ---------------------------------------------------------

void TForm4::showEvent(QShowEvent *event)
{
    // A spontaneous show is the desktop restoring the window, not an opening.
    if (!event->spontaneous())
        FormShow();
    QWidget::showEvent(event);
}

// The main window is hidden while the quiz is shown, so a close request here
// (Alt+F4, the desktop's close) is the only way out left: it ends the program
// instead of leaving no window on screen.
void TForm4::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closeRequested();
}

void TForm4::contextMenuEvent(QContextMenuEvent *event)
{
    if (m_helpMenu)
        m_helpMenu->popup(event->globalPos());
    event->accept();
}

void TForm4::shareHelpMenu(QMenu *menu, QAction *help)
{
    m_helpMenu = menu;
    // Added here, the action's shortcut works while this window is active.
    addAction(help);
}

// --- Handlers -------------------------------------------------------------------
// Each plays its move on the series, then the view shows where it left it.

void TForm4::FormShow()
{
    m_series.open();
    m_view->refresh(m_series);
}

void TForm4::Button5Click()
{
    if (m_series.isStarted())
        m_series.reset();
    else
        m_series.start();
    m_view->refresh(m_series);
}

void TForm4::Button1Click()
{
    m_series.draw();
    m_shown = m_series.isFinished() ? 0 : m_series.shown().entry;
    m_view->refresh(m_series);
}

void TForm4::Button2Click()
{
    const QuizSeries::Verdict verdict = m_series.judge();
    m_view->refresh(m_series);
    if (verdict != QuizSeries::Verdict::NotJudged)
        if (const int entry = std::exchange(m_shown, 0))
            emit entrySettled(entry, verdict == QuizSeries::Verdict::Right);
}

void TForm4::Button3Click()
{
    m_series.showAnswer();
    m_view->refresh(m_series);
}

void TForm4::Button6Click()
{
    const bool passed = m_series.pass();
    m_view->refresh(m_series);
    if (passed)
        if (const int entry = std::exchange(m_shown, 0))
            emit entrySettled(entry, false);
}

// The box's text, as the player types, pastes or undoes it; what a move
// writes there is the series' already.
void TForm4::Memo1Change(const QString &text)
{
    if (text != m_series.shown().box)
        m_series.type(text);
}

void TForm4::Memo1KeyPress(QChar key)
{
    if (key == u'+' && m_series.canPass())
        Button6Click();
    if (key == QChar(13) && m_series.canJudge() && !m_series.shown().box.isEmpty())
        Button2Click();
}

void TForm4::Button4Click()
{
    m_series.leave();
    m_view->refresh(m_series);
    hide();
    emit quizLeft();
}
