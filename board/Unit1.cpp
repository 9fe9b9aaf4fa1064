// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"

#include "data/catalogue.h"
#include "data/placements.h"
#include "text/captiontext.h"
#include "widgets/caption.h"
#include "widgets/densitypicture.h"
#include "widgets/immediateclick.h"
#include "widgets/keyboardmap.h"
#include "widgets/point.h"
#include "widgets/toolkit.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using namespace Toolkit;

constexpr QRgb boardBackground = qRgb(200, 255, 255);

// The legend lines end where their points begin.
constexpr int legendRightEdge = 633;

constexpr int Departments = Catalogue::DepartmentCount;

using Outcome = MapGame::Outcome;

// The quiz, last in the selector, is played in its own window.
const char *const quizEntry
    = QT_TRANSLATE_NOOP("TForm1", "QUIZ : Associer départements et numéros");

// What stands above the points, from the bottom up.
enum class OverlayKind { Label, Legend, Point, Logo };
struct OverlayItem
{
    OverlayKind kind;
    const char *name;
    int left;
    int top;
    const char *text;
    int pixelSize;
    QRgb color; // text colour, or a point's brush
    bool visible;
    Caption *TForm1::Controls::*slot = nullptr; // where the window keeps a label it uses
    const char *spoken = nullptr; // what a screen reader says of a point or the logo
    MapPoint::Mark mark = MapPoint::Mark::None; // a legend point's
};

const OverlayItem overlay[] = {
    { OverlayKind::Label, "question", 5, 3, "", 16, clRed, false, &TForm1::Controls::question },
    { OverlayKind::Legend, "Label97", 444, 56, " réponse donnée par l'ordinateur ", 11, clFuchsia,
      true },
    { OverlayKind::Legend, "Label98", 540, 79, " bonne réponse ", 11, clFuchsia, true },
    { OverlayKind::Point, "Shape97", 633, 55, nullptr, 0, clRed, true, nullptr,
      "Point rouge marqué d'une croix : réponse donnée par l'ordinateur", MapPoint::Mark::Cross },
    { OverlayKind::Point, "Shape98", 633, 79, nullptr, 0, clLime, true, nullptr,
      "Point vert marqué d'une coche : bonne réponse", MapPoint::Mark::Tick },
    { OverlayKind::Label, "essai", 520, 264, "essai n°", 13, clRed, true,
      &TForm1::Controls::essai },
    { OverlayKind::Label, "messageerreur", 520, 291, "Nombre d'erreurs : ", 11, clRed, false,
      &TForm1::Controls::messageerreur },
    { OverlayKind::Label, "Nbrerreur", 630, 291, "0", 11, clRed, false,
      &TForm1::Controls::Nbrerreur },
    { OverlayKind::Label, "messagereussi", 520, 314, "Nombre de \r\nbonnes réponses : ", 11, clRed,
      false, &TForm1::Controls::messagereussi },
    { OverlayKind::Label, "Nbrreussi", 630, 327, "0", 11, clRed, false,
      &TForm1::Controls::Nbrreussi },
    { OverlayKind::Legend, "Label99", 419, 34, " Pour répondre, cliquer sur les points ", 11,
      clNavy, false, &TForm1::Controls::Label99 },
    { OverlayKind::Point, "Shape99", 633, 32, nullptr, 0, clBlue, true, nullptr,
      "Point bleu, sans marque : pas encore trouvé" },
    { OverlayKind::Logo, "Logo", 592, 384, nullptr, 0, 0, true, nullptr,
      "Logo de Tervalis : À propos" },
    { OverlayKind::Label, "deptmt_a_voir", 104, 518, "", 11, clBlack, false,
      &TForm1::Controls::deptmt_a_voir },
};

struct ButtonItem
{
    const char *name;
    int left;
    int top;
    int width;
    int height;
    const char *text;
    bool enabled;
    QPushButton *TForm1::Controls::*slot;
    void (TForm1::*onClick)(); // none for the close button, which closes the window
};

// In tab order.
const ButtonItem buttons[] = {
    { "re_commencer", 10, 376, 88, 25, "&Commencer", true, &TForm1::Controls::re_commencer,
      &TForm1::re_commencerClick },
    { "BitBtn1", 10, 410, 75, 26, "&Fermer", true, &TForm1::Controls::BitBtn1, nullptr },
    { "Button1", 10, 444, 75, 25, "À propos...", true, &TForm1::Controls::Button1,
      &TForm1::Button1Click },
    { "boutonPasse", 10, 478, 88, 25, "Je &passe", false, &TForm1::Controls::boutonPasse,
      &TForm1::boutonPasseClick },
    { "boutonVoir", 10, 512, 88, 25, "&Voir ----->", false, &TForm1::Controls::boutonVoir,
      &TForm1::boutonVoirClick },
};
const ButtonItem helpButton = { "boutonAide",
                                11,
                                342,
                                48,
                                25,
                                "Aide",
                                true,
                                &TForm1::Controls::boutonAide,
                                &TForm1::boutonAideClick };

// Captions whose lines stand flush left; all others are centred.
bool isLeftAligned(int index)
{
    return index <= 3 || (index >= 7 && index <= 16) || index == 18 || index == 19;
}

// How the captions stack, from the bottom, as the board was laid out: 2A,
// then 01..19, 2B, 21..95 (indexes 20, 1..19, 96, 21..95).
constexpr int drawingOrder(int position)
{
    if (position == 0)
        return Catalogue::Corse2A;
    if (position <= 19)
        return position;
    if (position == 20)
        return Catalogue::Corse2B;
    return position;
}

} // namespace

TForm1::TForm1(RandomSource &random)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_game(random)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tervalis (France métropolitaine)"));
    setFixedSize(665, 547);
    setFont(sansSerif());
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(boardBackground));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    // The points' tooltips are the numbers game's help, read while the list
    // window is the active one; the window set keeps them to this program.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    buildBoard();
    buildControls();
    // Its ring stands above every caption, label and point of the board.
    m_map->raise();
    buildPopupMenu();
    ImmediateClick::installOn(this);

    FormCreate();
}

TForm1::~TForm1() = default;

MapPoint *TForm1::point(int index) const
{
    Q_ASSERT(index >= 1 && index <= Departments);
    return m_points[std::size_t(index)];
}

Caption *TForm1::caption(int index) const
{
    Q_ASSERT(index >= 1 && index <= Departments);
    return m_captions[std::size_t(index)];
}

// --- Building the window --------------------------------------------------------

void TForm1::buildBoard()
{
    auto *map = new DensityPicture(QStringLiteral(":/map.png"), this);
    map->setObjectName(QStringLiteral("Image1"));
    map->setGeometry(0, 0, Placements::MapWidth, Placements::MapHeight);
    map->setAccessibleName(QStringLiteral("Carte de France"));

    const QFont captionFont = CaptionText::font();
    for (int position = 0; position < Departments; ++position) {
        const int index = drawingOrder(position);
        const Placements::Row &row = Placements::row(Placements::Layout::Design, index);
        auto *label = new Caption(this);
        label->setObjectName(QStringLiteral("Label%1").arg(index));
        label->setFont(captionFont);
        label->setLineHeight(CaptionText::LineHeight);
        label->setTextColor(QColor(clBlack));
        label->setAlignment(isLeftAligned(index) ? Qt::AlignLeft : Qt::AlignHCenter);
        label->move(row.captionLeft, row.captionTop);
        label->setText(Catalogue::code(index));
        m_captions[std::size_t(index)] = label;
    }
    for (int position = 0; position < Departments; ++position) {
        // 2B's point lies lowest, then 1..95 in order.
        const int index = position == 0 ? Catalogue::Corse2B : position;
        const Placements::Row &row = Placements::row(Placements::Layout::Design, index);
        auto *shape = new MapPoint(this);
        shape->setObjectName(QStringLiteral("Shape%1").arg(index));
        shape->move(row.pointLeft, row.pointTop);
        shape->setCaption(caption(index));
        connect(shape, &MapPoint::mouseUp, this, [this, index] { ShapeMouseUp(index); });
        m_points[std::size_t(index)] = shape;
    }

    m_map = new KeyboardMap(this);
    m_map->setObjectName(QStringLiteral("Carte"));
    m_map->setArea(map->geometry());
    m_map->setPoints({ m_points.begin() + 1, m_points.end() });
    m_map->setAccessibleName(QStringLiteral("Points des départements"));
    m_map->setAccessibleDescription(QStringLiteral(
        "Flèches : aller d'un point à l'autre. Entrée ou Espace : répondre avec le point."));
}

void TForm1::buildControls()
{
    for (const OverlayItem &item : overlay) {
        QWidget *control = nullptr;
        switch (item.kind) {
        case OverlayKind::Label:
        case OverlayKind::Legend: {
            auto *label = new Caption(this);
            label->setFont(sansSerif(item.pixelSize, true));
            label->setTextColor(QColor(item.color));
            label->setText(QString::fromUtf8(item.text));
            label->move(item.left, item.top);
            if (item.kind == OverlayKind::Legend)
                label->move(legendRightEdge - label->width(), item.top);
            if (item.slot)
                m_ui.*item.slot = label;
            control = label;
            break;
        }
        case OverlayKind::Point: {
            auto *shape = new MapPoint(this, MapPoint::Use::Legend);
            shape->setBrushColor(QColor(item.color));
            shape->setMark(item.mark);
            shape->move(item.left, item.top);
            control = shape;
            break;
        }
        case OverlayKind::Logo: {
            auto *logo = new DensityPicture(QStringLiteral(":/logo.png"), this);
            logo->setGeometry(item.left, item.top, 32, 32);
            logo->setCursor(Qt::PointingHandCursor);
            m_ui.Logo = logo;
            control = logo;
            break;
        }
        }
        control->setObjectName(QString::fromLatin1(item.name));
        control->setVisible(item.visible);
        if (item.spoken)
            control->setAccessibleName(QString::fromUtf8(item.spoken));
    }
    // The counts stand at their design place; only a heading that would still
    // reach them (drawn in a stand-in face) pushes them to the right.
    for (const auto &[number, title] : { std::pair { m_ui.Nbrerreur, m_ui.messageerreur },
                                         std::pair { m_ui.Nbrreussi, m_ui.messagereussi } })
        number->move(std::max(number->x(), title->x() + title->width()), number->y());
    m_ui.deptmt_a_voir->setBackgroundColor(QColor(clYellow));
    m_ui.deptmt_a_voir->setAlignment(Qt::AlignHCenter);

    auto makeButton = [this](const ButtonItem &item) {
        auto *button = new QPushButton(QString::fromUtf8(item.text), this);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setGeometry(item.left, item.top, item.width, item.height);
        button->setEnabled(item.enabled);
        button->setCursor(Qt::PointingHandCursor);
        // Enter on the focused button presses it, as Space does.
        button->setAutoDefault(true);
        m_ui.*item.slot = button;
        if (item.onClick)
            connect(button, &QPushButton::clicked, this, item.onClick);
        return button;
    };
    QWidget *previous = nullptr;
    for (const ButtonItem &item : buttons) {
        QPushButton *button = makeButton(item);
        if (previous)
            setTabOrder(previous, button);
        previous = button;
    }

    auto *selector = new QComboBox(this);
    m_ui.ComboBox1 = selector;
    selector->setObjectName(QStringLiteral("ComboBox1"));
    selector->setGeometry(423, 7, 220, 21);
    selector->setCursor(Qt::PointingHandCursor);
    // The selector takes no typing: only its four games can ever be chosen.
    selector->setEditable(false);
    selector->setPlaceholderText(QStringLiteral("Choisir un jeu"));
    // The list drops below the selector, whatever the style's habit.
    selector->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    for (int game = MapGame::DepartmentsGame; game <= MapGame::NumbersGame; ++game)
        selector->addItem(QCoreApplication::translate("MapGames", MapGames::of(game).entry), game);
    selector->addItem(tr(quizEntry), int(MapGame::QuizGame));
    selector->setCurrentIndex(-1);
    // The selector keeps its design width, but its list shows the game names
    // whole, the quiz's being the longest.
    selector->view()->setMinimumWidth(selector->view()->sizeHintForColumn(0)
                                      + 2 * selector->view()->frameWidth());
    setTabOrder(previous, selector);
    QPushButton *help = makeButton(helpButton);
    setTabOrder(selector, help);
    // The map comes last, after every button; the window opens with the
    // focus on the start button, first in the chain.
    setTabOrder(help, m_map);
    m_ui.re_commencer->setFocus();
    // Qt names a selector by its choice on Linux; what it is for goes alongside.
    selector->setAccessibleName(QStringLiteral("Choix du jeu"));
    selector->setAccessibleDescription(QStringLiteral("Choix du jeu"));

    // Only the player's choice runs the change handler, never a change made here.
    connect(selector, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    m_ui.BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(m_ui.BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TForm1::buildPopupMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Aide1 = PopupMenu1->addAction(QStringLiteral("Aide"));
    Aide1->setObjectName(QStringLiteral("Aide1"));
    Aide1->setShortcut(QKeySequence(Qt::Key_F1));
    Aide1->setShortcutContext(Qt::WindowShortcut);
    addAction(Aide1);
    connect(Aide1, &QAction::triggered, this, [this] { Aide1Click(); });

    // The menu opens when the right button is released, after the control under
    // the pointer has had its release: a right click on a point is an answer.
    setContextMenuPolicy(Qt::PreventContextMenu);
    const QComboBox *selector = m_ui.ComboBox1;
    installEventFilter(this);
    const auto children = findChildren<QWidget *>();
    for (QWidget *child : children) {
        if ((child != selector && selector->isAncestorOf(child)) || qobject_cast<QMenu *>(child))
            continue;
        child->installEventFilter(this);
    }
}

void TForm1::popupMenuAt(const QPoint &globalPos)
{
    PopupMenu1->popup(globalPos);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *menuEvent = static_cast<QContextMenuEvent *>(event);
        // A mouse right click opens the menu on its release, below.
        if (menuEvent->reason() != QContextMenuEvent::Mouse)
            popupMenuAt(menuEvent->globalPos());
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (watched == m_ui.Logo)
            m_logoDoubleClick = true;
        break;
    case QEvent::MouseButtonRelease: {
        if (m_forwardingRelease || !watched->isWidgetType())
            break;
        auto *widget = static_cast<QWidget *>(watched);
        auto *release = static_cast<QMouseEvent *>(event);
        const bool overWidget = widget->rect().contains(release->position().toPoint());
        const Qt::MouseButton button = release->button();
        const QPoint globalPos = release->globalPosition().toPoint();
        // Let the control take its release first: a button emits its click.
        m_forwardingRelease = true;
        QCoreApplication::sendEvent(widget, release);
        m_forwardingRelease = false;
        if (widget == m_ui.re_commencer && overWidget)
            re_commencerMouseUp();
        else if (widget == m_ui.Logo && overWidget && button == Qt::LeftButton
                 && !std::exchange(m_logoDoubleClick, false))
            LogoClick(); // a double click is one click
        if (button == Qt::RightButton && isVisible())
            popupMenuAt(globalPos);
        // Taken here: the release must not travel on to the window and open
        // the menu a second time.
        release->accept();
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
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

namespace {

QColor colourOf(MapGame::Judgement judgement)
{
    switch (judgement) {
    case MapGame::Judgement::Found:
        return QColor(clLime);
    case MapGame::Judgement::Missed:
        return QColor(clRed);
    case MapGame::Judgement::Unjudged:
        break;
    }
    return QColor(clBlue);
}

MapPoint::Mark markOf(MapGame::Judgement judgement)
{
    switch (judgement) {
    case MapGame::Judgement::Found:
        return MapPoint::Mark::Tick;
    case MapGame::Judgement::Missed:
        return MapPoint::Mark::Cross;
    case MapGame::Judgement::Unjudged:
        break;
    }
    return MapPoint::Mark::None;
}

// "Où est l'Ain ?", "Où sont les Vosges ?"
QString questionOn(const QString &subject)
{
    return (subject.startsWith(QLatin1String("les ")) ? TForm1::tr("Où sont ")
                                                      : TForm1::tr("Où est "))
        + subject;
}

} // namespace

// Everything the board shows, from the rules' state and what the last move
// did: the only place that sets a point, a caption, the question and the
// counts. The quiz is played in its own window; the hidden board keeps what
// it showed.
void TForm1::refresh()
{
    if (!m_game.isMapGame())
        return;
    const MapGames::Description &row = m_game.description();
    const MapGame::Moves &moves = m_game.moves();
    const bool dealt = m_game.isDealt();

    // The game's help on the points, written when the game changes.
    const bool newTexts = m_textsOf != m_game.jeu();
    m_textsOf = m_game.jeu();
    for (int i = 1; i <= Departments; ++i) {
        const MapGame::Judgement judgement = m_game.judgement(i);
        // In the numbers game a miss puts the point and its code back at
        // their design place.
        const bool back = row.missGoesBack && judgement == MapGame::Judgement::Missed;
        const Placements::Row &place
            = Placements::row(back ? Placements::Layout::Design : row.layout, i);
        MapPoint *shape = point(i);
        shape->setBrushColor(colourOf(judgement));
        shape->setMark(markOf(judgement));
        shape->setEnabled(moves.answer);
        shape->move(place.pointLeft, place.pointTop);
        if (newTexts)
            shape->setToolTip(row.tooltip(i));
        Caption *label = caption(i);
        if (back)
            label->setText(Catalogue::code(i));
        else if (label->text() != place.text)
            label->setText(place.text.toString());
        label->move(place.captionLeft, place.captionTop);
        // A board not yet dealt names every department.
        label->setVisible(!dealt || m_game.montre(i));
    }

    const MapGame::Outcome &last = m_game.lastOutcome();
    const bool overByReveal = last.over && last.kind == MapGame::Outcome::Kind::Shown;
    const QString subject = dealt ? row.question(m_game.asked()) : QString();
    m_ui.question->setText(!last.over         ? questionOn(subject)
                               : overByReveal ? tr("Fin")
                                              : tr("Le jeu est terminé."));
    m_ui.question->setVisible(dealt);
    m_ui.deptmt_a_voir->setText(last.over ? tr("Fin") : subject);
    m_ui.deptmt_a_voir->setVisible(dealt && !m_game.isHeldForList() && !overByReveal);
    m_ui.Label99->setVisible(m_game.hasBeenStarted() && !m_game.isRevealing());

    const int game = m_game.jeu();
    // A click writes the try right after "n°"; a choice or a skip with a blank.
    m_ui.essai->setText((m_game.triedByClick() ? tr("essai n°") : tr("essai n° "))
                        + QString::number(m_game.nb_essais(game)));
    m_ui.Nbrerreur->setText(QString::number(m_game.nb_erreurs(game)));
    m_ui.Nbrreussi->setText(QString::number(m_game.nb_reussites(game)));
    const QColor counterColour = QColor::fromRgb(QRgb(0xff000000u | row.counterRgb));
    for (Caption *label :
         { m_ui.essai, m_ui.messageerreur, m_ui.Nbrerreur, m_ui.messagereussi, m_ui.Nbrreussi })
        label->setTextColor(counterColour);
    for (Caption *label :
         { m_ui.messageerreur, m_ui.messagereussi, m_ui.Nbrerreur, m_ui.Nbrreussi })
        label->setVisible(m_game.countsShown());

    m_ui.re_commencer->setText(!m_game.isStarted()          ? tr("&Commencer")
                                   : m_game.isHeldForList() ? tr("Re&commencer")
                                   : row.withList           ? tr("Revoir la &liste")
                                                            : tr("Re&commencer"));
    m_ui.boutonPasse->setEnabled(moves.skip);
    m_ui.boutonVoir->setEnabled(moves.reveal);
    m_ui.ComboBox1->setEnabled(moves.choose);
    m_ui.ComboBox1->setCurrentIndex(m_ui.ComboBox1->findData(game));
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
    refresh();
    emit gameChosen(game, left);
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
    // The start button gives the focus up: Enter or Space pressed by habit
    // after a click on it must not start the game again.
    m_map->focusWithoutRing();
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

void TForm1::ShapeMouseUp(int index)
{
    const MapGame::Outcome outcome = m_game.answer(index);
    // A point already found or missed changes nothing.
    if (outcome.kind != Outcome::Kind::Nothing && outcome.kind != Outcome::Kind::Refused)
        refresh();
}

void TForm1::boutonPasseClick()
{
    m_game.skip();
    refresh();
}

void TForm1::boutonVoirClick()
{
    m_game.reveal();
    refresh();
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
