// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "boardview.h"
#include "data/catalogue.h"
#include "data/placements.h"
#include "text/captiontext.h"
#include "widgets/caption.h"
#include "widgets/controltable.h"
#include "widgets/densitypicture.h"
#include "widgets/immediateclick.h"
#include "widgets/keyboardmap.h"
#include "widgets/playerselector.h"
#include "widgets/point.h"
#include "widgets/releasebutton.h"
#include "widgets/selector.h"
#include "widgets/toolkit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The close button's cross: Qt's own picture, taken directly. Asked through
// the style on Linux, it is looked for first in the desktop's icon theme,
// thousands of files at every start, before Qt falls back to this very picture.
// Only the drawing the screen's density draws is read (the smallest at least
// as large as the cross in device pixels), as the icon would choose it among
// all three: each one added is a picture decoded.
QIcon closeIcon(const QStyle *style, qreal ratio)
{
#ifdef Q_OS_WIN
    // Windows' style draws its own, and searches no icon theme.
    Q_UNUSED(ratio);
    return style->standardIcon(QStyle::SP_DialogCloseButton);
#else
    const QString prefix = QStringLiteral(":/qt-project.org/styles/commonstyle/images/"
                                          "standardbutton-close-%1.png");
    if (!QFile::exists(prefix.arg(16)))
        return style->standardIcon(QStyle::SP_DialogCloseButton);
    constexpr int cross = 16; // its size on the button, in logical pixels
    int drawing = 128;
    for (int size : { 16, 32 })
        if (size >= cross * ratio - 0.01) {
            drawing = size;
            break;
        }
    QIcon icon;
    icon.addFile(prefix.arg(drawing), QSize(drawing, drawing));
    return icon;
#endif
}

using namespace Toolkit;

constexpr QRgb boardBackground = qRgb(200, 255, 255);

constexpr int Departments = Catalogue::DepartmentCount;

using Outcome = MapGame::Outcome;

// The quiz, last in the selector, is played in its own window.
const char *const quizEntry
    = QT_TRANSLATE_NOOP("TForm1", "QUIZ : Associer départements et numéros");

using ButtonItem = ControlTable::Button<TForm1::Controls, TForm1>;

// In tab order; the close button closes the window.
// clang-format off
const ButtonItem buttons[] = {
    { &TForm1::Controls::re_commencer, "re_commencer", QT_TRANSLATE_NOOP("TForm1", "&Commencer"), { 10, 376, 88, 25 }, true, &TForm1::re_commencerClick },
    { &TForm1::Controls::BitBtn1, "BitBtn1", QT_TRANSLATE_NOOP("TForm1", "&Fermer"), { 10, 410, 75, 26 }, true, nullptr },
    { &TForm1::Controls::Button1, "Button1", QT_TRANSLATE_NOOP("TForm1", "À propos..."), { 10, 444, 75, 25 }, true, &TForm1::Button1Click },
    { &TForm1::Controls::boutonPasse, "boutonPasse", QT_TRANSLATE_NOOP("TForm1", "Je &passe"), { 10, 478, 88, 25 }, false, &TForm1::boutonPasseClick },
    { &TForm1::Controls::boutonVoir, "boutonVoir", QT_TRANSLATE_NOOP("TForm1", "&Voir ----->"), { 10, 512, 88, 25 }, false, &TForm1::boutonVoirClick },
};
const ButtonItem helpButton
    = { &TForm1::Controls::boutonAide, "boutonAide", QT_TRANSLATE_NOOP("TForm1", "Aide"), { 11, 342, 48, 25 }, true, &TForm1::boutonAideClick };
// The class's commands, in the free strip below the counters. Its own letter:
// "&Commencer" and "Revoir la &liste" hold the c and the l.
const ButtonItem classButton
    = { &TForm1::Controls::boutonClasse, "boutonClasse", QT_TRANSLATE_NOOP("TForm1", "Pour la cl&asse..."), { 538, 350, 122, 25 }, true, nullptr };
// Whose progress the games record, below the logo: the pupil's own carnet.
const ButtonItem carnetButton
    = { &TForm1::Controls::boutonCarnet, "boutonCarnet", QT_TRANSLATE_NOOP("TForm1", "Mon car&net..."), { 538, 456, 122, 25 }, false, &TForm1::boutonCarnetClick };
// clang-format on

struct SizeItem
{
    QAction *TForm1::*action;
    const char *name;
    const char *text;
    WindowSize size;
};

const SizeItem sizeItems[] = {
    { &TForm1::tailleNormale, "tailleNormale", QT_TRANSLATE_NOOP("TForm1", "Taille normale"),
      WindowSize::Normal },
    { &TForm1::grandeTaille, "grandeTaille", QT_TRANSLATE_NOOP("TForm1", "Grande taille"),
      WindowSize::Large },
    { &TForm1::grandEcran, "grandEcran", QT_TRANSLATE_NOOP("TForm1", "Grand écran"),
      WindowSize::Projector },
};

} // namespace

TForm1::TForm1(RandomSource &random)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_game(random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Tervalis (France métropolitaine)"));
    setFixedSize(MainWindowSize);
    setFont(sansSerif());
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(boardBackground));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    // The points' tooltips are the numbers game's help, read while the list
    // window is the active one; the window set keeps them to this program.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    m_view = new BoardView(this);
    connect(m_view, &BoardView::pointReleased, this,
            [this](int department, Qt::MouseButton button) {
                if (department)
                    ShapeMouseUp(department);
                if (button == Qt::RightButton && isVisible())
                    popupMenuAt(QCursor::pos());
            });
    buildControls();
    buildPopupMenu();
    buildClassMenu();
    ImmediateClick::installOn(this);
}

TForm1::~TForm1() = default;

MapPoint *TForm1::point(int index) const
{
    return m_view->point(index);
}

Caption *TForm1::caption(int index) const
{
    return m_view->caption(index);
}

KeyboardMap *TForm1::keyboardMap() const
{
    return m_view->keyboardMap();
}

// --- Building the window --------------------------------------------------------

void TForm1::buildControls()
{
    auto makeButton = [this](const ButtonItem &item) {
        return ControlTable::make<ReleaseButton>(this, m_ui, item);
    };
    QWidget *previous = nullptr;
    for (const ButtonItem &item : buttons) {
        QPushButton *button = makeButton(item);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }

    auto *selector = new Selector(this);
    m_ui.ComboBox1 = selector;
    selector->setObjectName(QStringLiteral("ComboBox1"));
    selector->setGeometry(423, 7, 220, 21);
    selector->setCursor(Qt::PointingHandCursor);
    // The selector takes no typing: only its four games can ever be chosen.
    selector->setEditable(false);
    selector->setPlaceholderText(tr("Choisir un jeu"));
    for (int game = MapGame::DepartmentsGame; game <= MapGame::NumbersGame; ++game)
        selector->addItem(QCoreApplication::translate("MapGames", MapGames::of(game).entry), game);
    selector->addItem(tr(quizEntry), int(MapGame::QuizGame));
    selector->setCurrentIndex(-1);
    setTabOrder(previous, selector);
    buildRegionSelector(selector);
    QPushButton *forClass = makeButton(classButton);
    setTabOrder(m_ui.ComboRegion, forClass);
    QWidget *players = buildPlayerControls(forClass);
    QPushButton *help = makeButton(helpButton);
    setTabOrder(players, help);
    // The map comes last, after every button; the window opens with the
    // focus on the start button, first in the chain.
    setTabOrder(help, m_view->keyboardMap());
    m_ui.re_commencer->setFocus();
    // Qt names a selector by its choice on Linux; what it is for goes alongside.
    selector->setAccessibleName(tr("Choix du jeu"));
    selector->setAccessibleDescription(tr("Choix du jeu"));

    // Only the player's choice runs the change handler, never a change made here.
    connect(selector, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    m_ui.BitBtn1->setIcon(closeIcon(style(), devicePixelRatioF()));
    connect(m_ui.BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(static_cast<ReleaseButton *>(m_ui.re_commencer), &ReleaseButton::mouseUp, this,
            &TForm1::re_commencerMouseUp);
}

// The departments the next map games ask: the whole country, a short round
// or one region.
void TForm1::buildRegionSelector(QWidget *after)
{
    auto *regions = new Selector(this);
    m_ui.ComboRegion = regions;
    regions->setObjectName(QStringLiteral("ComboRegion"));
    regions->setGeometry(538, 120, 122, 21);
    regions->setCursor(Qt::PointingHandCursor);
    regions->setEditable(false);
    m_setChoices = PlaySets::offered();
    for (const PlaySets::Choice &choice : m_setChoices)
        regions->addItem(PlaySets::name(choice));
    regions->setCurrentIndex(0);
    // Every entry in sight at once, "Mes erreurs" too: no scroll bar to eat
    // into the names.
    regions->setMaxVisibleItems(int(m_setChoices.size()) + 1);
    regions->setAccessibleName(tr("Départements joués"));
    regions->setAccessibleDescription(tr("Départements joués"));
    setTabOrder(after, regions);
    connect(regions, &QComboBox::activated, this, [this] { ComboRegionChange(); });
}

// Who plays, and their carnet. Returns the last of them in the tab chain.
QWidget *TForm1::buildPlayerControls(QWidget *after)
{
    auto *players = new PlayerSelector(this);
    m_ui.ComboJoueur = players;
    players->setObjectName(QStringLiteral("ComboJoueur"));
    players->setGeometry(538, 430, 122, 21);
    players->setCursor(Qt::PointingHandCursor);
    players->setAccessibleName(tr("Joueur"));
    players->setAccessibleDescription(
        tr("Qui joue\u00a0: ses progrès sont gardés d’un jour à l’autre"));
    setTabOrder(after, players);
    connect(players, &PlayerSelector::playerChosen, this, [this](const QString &name) {
        refresh();
        emit pupilChosen(name);
    });
    connect(players, &PlayerSelector::newPlayerAsked, this, &TForm1::newPupilAsked);
    QPushButton *carnet = ControlTable::make<ReleaseButton>(this, m_ui, carnetButton);
    setTabOrder(players, carnet);
    return carnet;
}

void TForm1::setPupils(const QStringList &names, const QString &current, bool newOffered)
{
    m_ui.ComboJoueur->setPlayers(names, current, newOffered);
    refresh();
}

QString TForm1::currentPupil() const
{
    return m_ui.ComboJoueur->player();
}

int TForm1::reviewEntry() const
{
    const bool there = m_setChoices.size() > 1 && m_setChoices[1].kind == PlaySets::Kind::Review;
    return there ? 1 : -1;
}

void TForm1::setReview(int due, const std::vector<int> &departments)
{
    QComboBox *regions = m_ui.ComboRegion;
    const int entry = reviewEntry();
    const bool chosen = entry >= 0 && regions->currentIndex() == entry;
    const PlaySets::Choice review = PlaySets::review(due, departments);
    if (due > 0 && entry >= 0) {
        m_setChoices[1] = review;
        regions->setItemText(1, PlaySets::name(review));
    } else if (due > 0) {
        m_setChoices.insert(m_setChoices.begin() + 1, review);
        regions->insertItem(1, PlaySets::name(review));
    } else if (entry >= 0) {
        m_setChoices.erase(m_setChoices.begin() + 1);
        regions->removeItem(1);
        if (chosen)
            regions->setCurrentIndex(0);
    }
    regions->setMaxVisibleItems(int(m_setChoices.size()) + 1);
    // The review chosen follows today's; gone, the whole country is played.
    if (chosen)
        m_game.setChoice(m_setChoices[std::size_t(regions->currentIndex())]);
}

void TForm1::offerClassCommands(bool folderChoice)
{
    if (suiviClasse)
        return;
    m_classMenu->addSeparator();
    suiviClasse = new QAction(tr("Suivi de la classe..."), this);
    suiviClasse->setObjectName(QStringLiteral("suiviClasse"));
    m_classMenu->addAction(suiviClasse);
    connect(suiviClasse, &QAction::triggered, this, &TForm1::classSummaryAsked);
    if (folderChoice) {
        dossierClasse = new QAction(tr("Dossier de la classe..."), this);
        dossierClasse->setObjectName(QStringLiteral("dossierClasse"));
        m_classMenu->addAction(dossierClasse);
        connect(dossierClasse, &QAction::triggered, this, &TForm1::classFolderAsked);
    }
}

void TForm1::boutonCarnetClick()
{
    if (!currentPupil().isEmpty())
        emit carnetAsked();
}

void TForm1::buildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Aide1 = PopupMenu1->addAction(tr("Aide"));
    Aide1->setObjectName(QStringLiteral("Aide1"));
    Aide1->setShortcut(QKeySequence(Qt::Key_F1));
    Aide1->setShortcutContext(Qt::WindowShortcut);
    addAction(Aide1);
    connect(Aide1, &QAction::triggered, this, [this] { Aide1Click(); });

    basculerListe = new QAction(tr("Liste des départements"), this);
    basculerListe->setObjectName(QStringLiteral("basculerListe"));
    basculerListe->setShortcut(QKeySequence(Qt::Key_F2));
    basculerListe->setShortcutContext(Qt::WindowShortcut);
    addAction(basculerListe);
    connect(basculerListe, &QAction::triggered, this, [this] {
        if (isNumbersGameSelected())
            emit listKeyPressed();
    });
}

void TForm1::buildClassMenu()
{
    auto *menu = new QMenu(this);
    m_classMenu = menu;
    menu->setObjectName(QStringLiteral("menuClasse"));
    auto *sizes = new QActionGroup(this);
    for (const SizeItem &item : sizeItems) {
        // The window's own children, for whoever looks them up by name.
        auto *action = new QAction(tr(item.text), this);
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        action->setChecked(item.size == WindowSize::Normal);
        sizes->addAction(action);
        menu->addAction(action);
        this->*item.action = action;
        connect(action, &QAction::triggered, this,
                [this, size = item.size] { emit sizeAsked(size); });
    }
    menu->addSeparator();
    imprimerCarte = new QAction(tr("Imprimer une carte muette"), this);
    imprimerCarte->setObjectName(QStringLiteral("imprimerCarte"));
    menu->addAction(imprimerCarte);
    connect(imprimerCarte, &QAction::triggered, this, &TForm1::imprimerCarteClick);
    imprimerCorrige = new QAction(tr("Imprimer le corrigé"), this);
    imprimerCorrige->setObjectName(QStringLiteral("imprimerCorrige"));
    menu->addAction(imprimerCorrige);
    connect(imprimerCorrige, &QAction::triggered, this, &TForm1::imprimerCorrigeClick);
    connect(menu, &QMenu::aboutToShow, this, &TForm1::classMenuOpening);
    // Opened beside the button rather than as its own menu: a button's menu
    // runs an event loop of its own until it closes.
    connect(m_ui.boutonClasse, &QPushButton::clicked, this, [this, menu] {
        menu->popup(m_ui.boutonClasse->mapToGlobal(m_ui.boutonClasse->rect().bottomLeft()));
    });
}

void TForm1::setSizes(WindowSize current, SizesOffered offered, bool largeListed)
{
    m_sizeShown = current == WindowSize::Large && !largeListed ? WindowSize::Projector : current;
    m_sizesOffered = offered;
    grandeTaille->setVisible(largeListed);
    showSizes();
}

void TForm1::setNormalReduced(bool reduced)
{
    m_normalReduced = reduced;
    showSizes();
}

// Each size's line: its name, the normal size's saying when it was made
// smaller, and, while the sizes wait for the game's end, another size's saying so.
void TForm1::showSizes()
{
    for (const SizeItem &item : sizeItems) {
        QAction *action = this->*item.action;
        const bool current = item.size == m_sizeShown;
        QString text = item.size == WindowSize::Normal && m_normalReduced
            ? tr("Taille normale (réduite pour tenir dans l’écran)")
            : tr(item.text);
        if (m_sizesOffered == SizesOffered::AtTheGamesEnd && !current)
            text = tr("%1 (à la fin de la partie)").arg(text);
        action->setText(text);
        action->setChecked(current);
        action->setEnabled(m_sizesOffered == SizesOffered::Now);
    }
}

void TForm1::setChosenSet(const PlaySets::Choice &choice)
{
    if (choice.kind == PlaySets::Kind::Listed) {
        if (choice.listed.empty())
            return;
        const int entry = m_ui.ComboRegion->currentIndex();
        if (entry >= 0 && m_setChoices[std::size_t(entry)].kind != PlaySets::Kind::Listed)
            m_entryBeforeMistakes = entry;
        showListedEntry(true);
        m_setChoices.back() = choice;
        m_ui.ComboRegion->setCurrentIndex(m_ui.ComboRegion->count() - 1);
        m_game.setChoice(choice);
        return;
    }
    const auto found = std::find(m_setChoices.begin(), m_setChoices.end(), choice);
    if (found == m_setChoices.end())
        return;
    m_ui.ComboRegion->setCurrentIndex(int(found - m_setChoices.begin()));
    ComboRegionChange();
}

void TForm1::popupMenuAt(const QPoint &globalPos)
{
    PopupMenu1->popup(globalPos);
}

// The menu opens when the right button is released anywhere on the window,
// after the control under the pointer has had its release (a right click on a
// point is an answer): the controls that do not take a release leave it to
// the window, and the points tell theirs.
void TForm1::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // A double click on the logo is one click.
        const bool doubleClick = std::exchange(m_logoDoubleClick, false);
        if (std::exchange(m_logoPressed, false) && !doubleClick
            && childAt(event->position().toPoint()) == m_view->logo())
            LogoClick();
    }
    if (event->button() == Qt::RightButton && isVisible())
        popupMenuAt(event->globalPosition().toPoint());
    event->accept();
}

void TForm1::mousePressEvent(QMouseEvent *event)
{
    m_logoPressed = event->button() == Qt::LeftButton
        && childAt(event->position().toPoint()) == m_view->logo();
    QWidget::mousePressEvent(event);
}

void TForm1::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (childAt(event->position().toPoint()) == m_view->logo())
        m_logoDoubleClick = true;
    QWidget::mouseDoubleClickEvent(event);
}

void TForm1::contextMenuEvent(QContextMenuEvent *event)
{
    // A mouse right click opens the menu on its release, above.
    if (event->reason() != QContextMenuEvent::Mouse)
        popupMenuAt(event->globalPos());
    event->accept();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit closeRequested();
}

// --- The board, drawn from the rules ---------------------------------------------

bool TForm1::isNumbersGameSelected() const
{
    return m_game.isMapGame() && m_game.description().withList;
}

// The board is the view's; the start button, the skip and reveal buttons and
// the selector follow the rules here.
void TForm1::refresh()
{
    m_view->refresh(m_game);
    if (!m_game.isMapGame())
        return;
    const MapGame::Moves &moves = m_game.moves();
    m_ui.re_commencer->setText(!m_game.isStarted()                 ? tr("&Commencer")
                                   : m_game.isHeldForList()        ? tr("Re&commencer")
                                   : m_game.description().withList ? tr("Revoir la &liste")
                                                                   : tr("Re&commencer"));
    m_ui.boutonPasse->setEnabled(moves.skip);
    m_ui.boutonVoir->setEnabled(moves.reveal);
    m_ui.ComboBox1->setEnabled(moves.choose);
    // The set goes with the game: chosen for the next start, never under way.
    m_ui.ComboRegion->setEnabled(moves.choose);
    m_ui.ComboBox1->setCurrentIndex(m_ui.ComboBox1->findData(m_game.jeu()));
    // Who plays changes only between games, as the game does.
    m_ui.ComboJoueur->setEnabled(moves.choose);
    m_ui.boutonCarnet->setEnabled(moves.choose && !currentPupil().isEmpty());
}

// --- Creation and choice of game -------------------------------------------------

// The set-up of the first game, once every window exists: the board alone,
// as choosing the game does, but nothing else is shown.
void TForm1::FormCreate(int firstGame)
{
    m_game.choose(firstGame);
    refresh();
}

void TForm1::ComboBox1Change()
{
    const QVariant chosen = m_ui.ComboBox1->currentData();
    if (!chosen.isValid())
        return; // nothing chosen: no game to set up
    const int game = chosen.toInt();
    const int left = m_game.jeu();
    if (!m_game.choose(game))
        return;
    // The mistakes belong to the game they were made in.
    if (game != left)
        showListedEntry(false);
    refresh();
    emit gameChosen(game, left);
}

void TForm1::ComboRegionChange()
{
    const int entry = m_ui.ComboRegion->currentIndex();
    if (entry < 0 || std::size_t(entry) >= m_setChoices.size())
        return;
    const PlaySets::Choice choice = m_setChoices[std::size_t(entry)];
    // The mistakes are a set of their own only while they are played.
    if (choice.kind != PlaySets::Kind::Listed)
        showListedEntry(false);
    m_game.setChoice(choice);
}

void TForm1::showListedEntry(bool shown)
{
    QComboBox *regions = m_ui.ComboRegion;
    const bool there = m_setChoices.back().kind == PlaySets::Kind::Listed;
    if (there && !shown) {
        const bool current = regions->currentIndex() == regions->count() - 1;
        m_setChoices.pop_back();
        regions->removeItem(regions->count() - 1);
        // Left by another game: back to the set the mistakes were made in.
        if (current) {
            regions->setCurrentIndex(m_entryBeforeMistakes);
            m_game.setChoice(m_setChoices[std::size_t(m_entryBeforeMistakes)]);
        }
    } else if (!there && shown) {
        m_setChoices.push_back(PlaySets::listed({}));
        regions->addItem(PlaySets::name(m_setChoices.back()));
    }
}

void TForm1::playMistakes(int game, const std::vector<int> &departments)
{
    if (departments.empty() || !MapGames::isMapGame(game))
        return;
    if (m_game.jeu() != game) {
        const int left = m_game.jeu();
        if (!m_game.choose(game))
            return;
        refresh();
        emit gameChosen(game, left);
    }
    setChosenSet(PlaySets::listed(departments));
    re_commencerClick();
}

QString TForm1::libelle(int department) const
{
    Q_ASSERT(department >= 1 && department <= Departments);
    return m_game.isMapGame() ? m_game.description().question(department) : QString();
}

// Back from the quiz the player finds "Localiser les départements" ready, set
// up as choosing it does: the board must not keep the layout and texts of the
// game chosen before the quiz.
void TForm1::retour_du_quiz()
{
    m_ui.ComboBox1->setCurrentIndex(m_ui.ComboBox1->findData(int(MapGame::DepartmentsGame)));
    ComboBox1Change();
    show();
    activateWindow();
}

// --- Playing --------------------------------------------------------------------

void TForm1::re_commencerClick()
{
    m_game.start();
    refresh();
    emit gameStarted();
    // The start button gives the focus up: Enter or Space pressed by habit
    // after a click on it must not start the game again.
    m_view->keyboardMap()->focusWithoutRing();
}

void TForm1::re_commencerMouseUp()
{
    emit startReleased();
}

void TForm1::holdForList()
{
    m_game.holdForList();
    refresh();
}

void TForm1::resumeFromList()
{
    if (m_game.isHeldForList() && m_game.resumeFromList())
        refresh();
}

void TForm1::ShapeMouseUp(int index)
{
    const int asked = m_game.asked();
    const MapGame::Outcome outcome = m_game.answer(index);
    // A point already found or missed changes nothing.
    if (outcome.kind != Outcome::Kind::Nothing && outcome.kind != Outcome::Kind::Refused)
        played(outcome, asked);
}

void TForm1::boutonPasseClick()
{
    const int asked = m_game.asked();
    played(m_game.skip(), asked);
}

void TForm1::boutonVoirClick()
{
    const int asked = m_game.asked();
    played(m_game.reveal(), asked);
}

void TForm1::played(const MapGame::Outcome &outcome, int asked)
{
    // Recorded at once, so that a game left half-way keeps what was played.
    if (outcome.kind != Outcome::Kind::Refused && outcome.kind != Outcome::Kind::Nothing
        && asked > 0)
        emit answerSettled(m_game.jeu(), asked, outcome.kind == Outcome::Kind::Found);
    refresh();
    if (outcome.over && outcome.kind != Outcome::Kind::Refused)
        emit gameEnded();
}

// --- Help and About -------------------------------------------------------------

void TForm1::boutonAideClick()
{
    emit helpAsked();
}

void TForm1::Aide1Click()
{
    emit helpAsked();
}

void TForm1::Button1Click()
{
    emit aboutAsked();
}

// The list window stays on top of every other window: opened from the logo
// while it is shown, the About window would stand unseen beneath it. So the
// logo opens the About window as the button does.
void TForm1::LogoClick()
{
    Button1Click();
}

// --- For the class ----------------------------------------------------------------

void TForm1::imprimerCarteClick()
{
    emit blankMapAsked(m_game.chosenDepartments());
}

void TForm1::imprimerCorrigeClick()
{
    emit answerKeyAsked(m_game.chosenDepartments());
}
