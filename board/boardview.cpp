// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardview.h"

#include "data/catalogue.h"
#include "data/placements.h"
#include "game/mapgame.h"
#include "text/captiontext.h"
#include "widgets/caption.h"
#include "widgets/controltable.h"
#include "widgets/densitypicture.h"
#include "widgets/dimmedmap.h"
#include "widgets/keyboardmap.h"
#include "widgets/point.h"
#include "widgets/toolkit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

using namespace Toolkit;

constexpr int Departments = Catalogue::DepartmentCount;

// The legend lines end where their points begin.
constexpr int legendRightEdge = 633;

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
    Caption *BoardView::Lines::*slot = nullptr; // where the window keeps a label it uses
    const char *spoken = nullptr; // what a screen reader says of a point or the logo
    MapPoint::Mark mark = MapPoint::Mark::None; // a legend point's
};

const OverlayItem overlay[] = {
    { OverlayKind::Label, "question", 5, 3, "", 16, clRed, false, &BoardView::Lines::question },
    { OverlayKind::Legend, "Label97", 444, 56,
      QT_TRANSLATE_NOOP("BoardView", " réponse donnée par l'ordinateur "), 11, clFuchsia, true },
    { OverlayKind::Legend, "Label98", 540, 79, QT_TRANSLATE_NOOP("BoardView", " bonne réponse "),
      11, clFuchsia, true },
    { OverlayKind::Point, "Shape97", 633, 55, nullptr, 0, clRed, true, nullptr,
      QT_TRANSLATE_NOOP("BoardView",
                        "Point rouge marqué d’une croix\u00a0: réponse donnée par l'ordinateur"),
      MapPoint::Mark::Cross },
    { OverlayKind::Point, "Shape98", 633, 79, nullptr, 0, clLime, true, nullptr,
      QT_TRANSLATE_NOOP("BoardView", "Point vert marqué d’une coche\u00a0: bonne réponse"),
      MapPoint::Mark::Tick },
    // Below the region selector, while a game over part of the country is on.
    { OverlayKind::Legend, "Label100", 444, 147,
      QT_TRANSLATE_NOOP("BoardView", " hors de la partie "), 11, clFuchsia, false,
      &BoardView::Lines::Label100 },
    { OverlayKind::Point, "Shape100", 633, 145, nullptr, 0, DimmedMap::Grey, false, nullptr,
      QT_TRANSLATE_NOOP("BoardView", "Point gris\u00a0: hors de la partie") },
    { OverlayKind::Label, "essai", 520, 264, QT_TRANSLATE_NOOP("BoardView", "essai n°"), 13, clRed,
      true, &BoardView::Lines::essai },
    { OverlayKind::Label, "messageerreur", 520, 291,
      QT_TRANSLATE_NOOP("BoardView", "Nombre d'erreurs : "), 11, clRed, false,
      &BoardView::Lines::messageerreur },
    { OverlayKind::Label, "Nbrerreur", 630, 291, "0", 11, clRed, false,
      &BoardView::Lines::Nbrerreur },
    { OverlayKind::Label, "messagereussi", 520, 314,
      QT_TRANSLATE_NOOP("BoardView", "Nombre de \r\nbonnes réponses : "), 11, clRed, false,
      &BoardView::Lines::messagereussi },
    { OverlayKind::Label, "Nbrreussi", 630, 327, "0", 11, clRed, false,
      &BoardView::Lines::Nbrreussi },
    { OverlayKind::Legend, "Label99", 419, 34,
      QT_TRANSLATE_NOOP("BoardView", " Pour répondre, cliquer sur les points "), 11, clNavy, false,
      &BoardView::Lines::Label99 },
    { OverlayKind::Point, "Shape99", 633, 32, nullptr, 0, clBlue, true, nullptr,
      QT_TRANSLATE_NOOP("BoardView", "Point bleu, sans marque\u00a0: pas encore trouvé") },
    { OverlayKind::Logo, "Logo", 592, 384, nullptr, 0, 0, true, nullptr,
      QT_TRANSLATE_NOOP("BoardView", "Logo de Tervalis\u00a0: À propos") },
    { OverlayKind::Label, "deptmt_a_voir", 104, 518, "", 11, clBlack, false,
      &BoardView::Lines::deptmt_a_voir },
    // In the free strip between the legend and the try line.
    { OverlayKind::Label, "progression", 538, 100, "", 11, clRed, false,
      &BoardView::Lines::progression },
};

// Where the line naming a wrong click stands, and how far it may reach down:
// above the try line, below the legend's line for the points out of the game.
constexpr QRect confusionBox(538, 164, 122, 258 - 164);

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

} // namespace

BoardView::BoardView(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    buildBoard();
    buildLines();
}

MapPoint *BoardView::point(int index) const
{
    Q_ASSERT(index >= 1 && index <= Departments);
    return m_points[std::size_t(index)];
}

Caption *BoardView::caption(int index) const
{
    Q_ASSERT(index >= 1 && index <= Departments);
    return m_captions[std::size_t(index)];
}

// A caption's text in a layout, at the width the table gives it where the
// chosen face draws it, else at the width of the face standing in.
void BoardView::showText(Caption *label, const Placements::Row &row) const
{
    if (label->text() == row.text)
        return;
    if (m_extentsKnown)
        label->setText(row.text.toString(), { row.textWidth, row.captionHeight });
    else
        label->setText(row.text.toString());
}

// --- Building the board -----------------------------------------------------------

void BoardView::buildBoard()
{
    auto *map = new DimmedMapPicture(m_window);
    m_picture = map;
    map->setObjectName(QStringLiteral("Image1"));
    map->setGeometry(0, 0, Placements::MapWidth, Placements::MapHeight);
    map->setAccessibleName(tr("Carte de France"));

    const QFont captionFont = CaptionText::font();
    m_extentsKnown = CaptionText::tablesHoldExtents();
    for (int position = 0; position < Departments; ++position) {
        const int index = drawingOrder(position);
        const Placements::Row &row = Placements::row(Placements::Layout::Design, index);
        auto *label = new Caption(m_window);
        label->setObjectName(QStringLiteral("Label%1").arg(index));
        label->setLineHeight(CaptionText::LineHeight);
        label->setFont(captionFont);
        label->setTextColor(QColor(clBlack));
        label->setAlignment(isLeftAligned(index) ? Qt::AlignLeft : Qt::AlignHCenter);
        label->move(row.captionLeft, row.captionTop);
        showText(label, row);
        m_captions[std::size_t(index)] = label;
    }
    for (int position = 0; position < Departments; ++position) {
        // 2B's point lies lowest, then 1..95 in order.
        const int index = position == 0 ? Catalogue::Corse2B : position;
        const Placements::Row &row = Placements::row(Placements::Layout::Design, index);
        auto *shape = new MapPoint(m_window);
        shape->setObjectName(QStringLiteral("Shape%1").arg(index));
        shape->move(row.pointLeft, row.pointTop);
        shape->setCaption(caption(index));
        connect(shape, &MapPoint::mouseUp, this,
                [this, index](Qt::MouseButton button) { emit pointReleased(index, button); });
        m_points[std::size_t(index)] = shape;
    }

    m_map = new KeyboardMap(m_window);
    m_map->setObjectName(QStringLiteral("Carte"));
    m_map->setArea(map->geometry());
    m_map->setPoints({ m_points.begin() + 1, m_points.end() });
    // Its ring stands above every caption and below every point: on a
    // neighbour as near as Seine-et-Marne is to Paris it hides neither the
    // colour nor the mark.
    m_map->stackUnder(m_points[std::size_t(Catalogue::Corse2B)]);
    m_map->setAccessibleName(tr("Points des départements"));
    m_map->setAccessibleDescription(tr("Flèches\u00a0: aller d’un point à l’autre. Entrée ou "
                                       "Espace\u00a0: répondre avec le point."));
}

void BoardView::buildLines()
{
    for (const OverlayItem &item : overlay) {
        QWidget *control = nullptr;
        switch (item.kind) {
        case OverlayKind::Label:
        case OverlayKind::Legend: {
            Caption *label = ControlTable::make(m_window, "BoardView", m_lines,
                                                ControlTable::Text<Lines> { item.slot,
                                                                            item.name,
                                                                            item.text,
                                                                            { item.left, item.top },
                                                                            item.pixelSize,
                                                                            true,
                                                                            item.color,
                                                                            item.visible });
            if (item.kind == OverlayKind::Legend)
                label->move(legendRightEdge - label->width(), item.top);
            control = label;
            break;
        }
        case OverlayKind::Point: {
            auto *shape = new MapPoint(m_window, MapPoint::Use::Legend);
            shape->setBrushColor(QColor(item.color));
            shape->setMark(item.mark);
            connect(shape, &MapPoint::mouseUp, this,
                    [this](Qt::MouseButton button) { emit pointReleased(0, button); });
            shape->move(item.left, item.top);
            control = shape;
            break;
        }
        case OverlayKind::Logo: {
            auto *logo = new DensityPicture(QStringLiteral(":/logo.png"), m_window);
            logo->setGeometry(item.left, item.top, 32, 32);
            logo->setCursor(Qt::PointingHandCursor);
            m_logo = logo;
            control = logo;
            break;
        }
        }
        control->setObjectName(QString::fromLatin1(item.name));
        control->setVisible(item.visible);
        if (item.spoken)
            control->setAccessibleName(tr(item.spoken));
    }
    // The counts stand at their design place; only a heading that would still
    // reach them (drawn in a stand-in face) pushes them to the right.
    for (const auto &[number, title] : { std::pair { m_lines.Nbrerreur, m_lines.messageerreur },
                                         std::pair { m_lines.Nbrreussi, m_lines.messagereussi } })
        number->move(std::max(number->x(), title->x() + title->width()), number->y());
    m_outsideKey = m_window->findChild<MapPoint *>(QStringLiteral("Shape100"));
    m_lines.deptmt_a_voir->setBackgroundColor(QColor(clYellow));
    m_lines.deptmt_a_voir->setAlignment(Qt::AlignHCenter);

    // Wrapped on as many lines as the name needs, within its box.
    m_confusion = new QLabel(m_window);
    m_confusion->setObjectName(QStringLiteral("confusion"));
    m_confusion->setFont(sansSerif(11, false));
    m_confusion->setWordWrap(true);
    m_confusion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_confusion->setGeometry(confusionBox);
    m_confusion->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_confusion->hide();
}

// Everything the board shows, from the rules' state and what the last move
// did: the only place that sets a point, a caption, the question and the
// counts. The quiz is played in its own window; the hidden board keeps what
// it showed.
void BoardView::refresh(const MapGame &rules)
{
    if (!rules.isMapGame())
        return;
    const MapGames::Description &row = rules.description();
    const MapGame::Moves &moves = rules.moves();
    const bool dealt = rules.isDealt();

    // The game's help on the points, written when the game changes.
    const bool newTexts = m_textsOf != rules.jeu();
    m_textsOf = rules.jeu();
    // A change of layout moves nearly every point and caption: the board is
    // then repainted once, whole, rather than its region of change added up
    // move by move (the most of a change of game's cost).
    const bool wholeBoard = row.layout != m_layoutShown && m_window->updatesEnabled();
    m_layoutShown = row.layout;
    if (wholeBoard)
        m_window->setUpdatesEnabled(false);
    const auto repaintWhole = qScopeGuard([this, wholeBoard] {
        if (wholeBoard)
            m_window->setUpdatesEnabled(true);
    });
    // A game over a part of the country dims the rest of the map, and its
    // points, which take no answer, are grey and say nothing.
    const bool part = dealt && rules.size() < Departments;
    for (int i = 1; i <= Departments; ++i) {
        const MapGame::Judgement judgement = rules.judgement(i);
        const bool outside = part && !rules.asks(i);
        // In the numbers game a miss puts the point and its code back at
        // their design place.
        const bool back = row.missGoesBack && judgement == MapGame::Judgement::Missed;
        const Placements::Row &place
            = Placements::row(back ? Placements::Layout::Design : row.layout, i);
        MapPoint *shape = point(i);
        shape->setBrushColor(outside ? QColor(DimmedMap::Grey) : colourOf(judgement));
        shape->setMark(outside ? MapPoint::Mark::None : markOf(judgement));
        // A department the game does not ask takes no answer.
        shape->setEnabled(moves.answer && rules.asks(i));
        shape->move(place.pointLeft, place.pointTop);
        if (newTexts || outside != shape->isOutOfPlay())
            shape->setToolTip(outside ? QString() : row.tooltip(i));
        shape->setOutOfPlay(outside);
        Caption *label = caption(i);
        // A miss sent back shows the code, as the design placement does.
        showText(label, place);
        label->move(place.captionLeft, place.captionTop);
        // A board not yet dealt names every department.
        label->setVisible(!dealt || rules.montre(i));
    }

    m_lines.Label100->setVisible(part);
    m_outsideKey->setVisible(part);
    m_picture->setPlayed(part ? QSet<int>(rules.departments().begin(), rules.departments().end())
                              : QSet<int>());

    const MapGame::Outcome &last = rules.lastOutcome();
    const bool overByReveal = last.over && last.kind == MapGame::Outcome::Kind::Shown;
    const QString subject = dealt ? row.question(rules.asked()) : QString();
    m_lines.question->setText(!last.over         ? MapGames::questionOn(subject)
                                  : overByReveal ? tr("Fin")
                                                 : tr("Le jeu est terminé."));
    m_lines.question->setVisible(dealt);
    m_lines.deptmt_a_voir->setText(last.over ? tr("Fin") : subject);
    m_lines.deptmt_a_voir->setVisible(dealt && !rules.isHeldForList() && !overByReveal);
    m_lines.Label99->setVisible(rules.hasBeenStarted() && !rules.isRevealing());

    const int game = rules.jeu();
    // A click writes the try right after "n°"; a choice or a skip with a blank.
    m_lines.essai->setText((rules.triedByClick() ? tr("essai n°") : tr("essai n° "))
                           + QString::number(rules.nb_essais(game)));
    m_lines.Nbrerreur->setText(QString::number(rules.nb_erreurs(game)));
    m_lines.Nbrreussi->setText(QString::number(rules.nb_reussites(game)));
    const QColor counterColour = QColor::fromRgb(QRgb(0xff000000u | row.counterRgb));
    for (Caption *label : { m_lines.essai, m_lines.messageerreur, m_lines.Nbrerreur,
                            m_lines.messagereussi, m_lines.Nbrreussi })
        label->setTextColor(counterColour);
    for (Caption *label :
         { m_lines.messageerreur, m_lines.messagereussi, m_lines.Nbrerreur, m_lines.Nbrreussi })
        label->setVisible(rules.countsShown());

    m_lines.progression->setText(tr("Question %1 / %2").arg(rules.rang()).arg(rules.size()));
    m_lines.progression->setTextColor(counterColour);
    m_lines.progression->setVisible(dealt);
    if (m_confusion->palette().color(QPalette::WindowText) != counterColour) {
        QPalette confusionColours = m_confusion->palette();
        confusionColours.setColor(QPalette::WindowText, counterColour);
        m_confusion->setPalette(confusionColours);
    }
    const bool confused = last.kind == MapGame::Outcome::Kind::Missed && last.clicked;
    m_confusion->setText(confused ? MapGames::clickedOn(game, last.clicked) : QString());
    m_confusion->setVisible(confused);
}
