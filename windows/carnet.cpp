// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "carnet.h"

#include "blankmap.h"
#include "data/catalogue.h"
#include "data/outlines.h"
#include "game/classsummary.h"
#include "game/mapgames.h"
#include "platform/printing.h"
#include "widgets/buttonrow.h"
#include "widgets/printjob.h"
#include "widgets/toolkit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Progress::Shade;

constexpr QSizeF MapPixels(533, 527);
constexpr std::array<Shade, 4> shades
    = { Shade::NeverAsked, Shade::ToLearn, Shade::Learning, Shade::Known };

using ClassSummary::gameName;

} // namespace

// --- The map -------------------------------------------------------------------------

QColor CarnetMap::fill(Shade shade)
{
    // Lightness apart by a fifth of the scale or more: in grey they stay
    // four; the hues (orange, blue) are those every colour vision separates.
    switch (shade) {
    case Shade::NeverAsked:
        break;
    case Shade::ToLearn:
        return QColor(246, 190, 110);
    case Shade::Learning:
        return QColor(80, 130, 190);
    case Shade::Known:
        return QColor(25, 60, 110);
    }
    return QColor(255, 255, 255);
}

QString CarnetMap::legend(Shade shade)
{
    switch (shade) {
    case Shade::NeverAsked:
        break;
    case Shade::ToLearn:
        return CarnetWindow::tr("à apprendre");
    case Shade::Learning:
        return CarnetWindow::tr("en cours");
    case Shade::Known:
        return CarnetWindow::tr("connu");
    }
    return CarnetWindow::tr("jamais demandé");
}

namespace {

void paintSwatch(QPainter &painter, const QRectF &box, Shade shade, qreal line)
{
    painter.setPen(QPen(Qt::black, line));
    painter.setBrush(CarnetMap::fill(shade));
    painter.drawRect(box);
    if (shade == Shade::ToLearn) {
        painter.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
        painter.drawRect(box);
    }
}

} // namespace

void CarnetMap::paint(QPainter &painter, const QRectF &area, const PupilProgress &pupil, int game)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal line = std::max<qreal>(area.width() / 600.0, 0.5);
    // The legend's row below the map.
    const qreal legendHeight = std::max<qreal>(area.height() / 8.0, 28.0);
    const QRectF mapArea(area.left(), area.top(), area.width(), area.height() - legendHeight);
    const qreal scale
        = std::min(mapArea.width() / MapPixels.width(), mapArea.height() / MapPixels.height());
    painter.save();
    painter.translate(mapArea.left() + (mapArea.width() - MapPixels.width() * scale) / 2,
                      mapArea.top());
    painter.scale(scale, scale);
    const qreal mapLine = line / scale;
    for (int department = 1; department <= Catalogue::DepartmentCount; ++department) {
        const QPainterPath outline = BlankMap::ringsPath(Outlines::boardRings(department));
        const Shade shade = Progress::shade(pupil.record(game, department));
        painter.setPen(QPen(QColor(60, 60, 60), mapLine));
        painter.setBrush(fill(shade));
        painter.drawPath(outline);
        if (shade == Shade::ToLearn) {
            painter.setPen(Qt::NoPen);
            QBrush hatch(Qt::black, Qt::BDiagPattern);
            hatch.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
            painter.setBrush(hatch);
            painter.drawPath(outline);
        }
    }
    painter.setPen(QPen(QColor(60, 60, 60), mapLine));
    painter.setBrush(Qt::NoBrush);
    for (const QList<QPointF> &frame : Outlines::insetFrames())
        painter.drawPolyline(frame.data(), int(frame.size()));
    painter.restore();

    // The legend: a swatch and its name for each shade, two by two, in a
    // face small enough for the longest name.
    const qreal step = area.width() / 2;
    const qreal row = legendHeight / 2;
    const qreal box = row * 0.7;
    QFont font = painter.font();
    font.setPixelSize(std::max(int(row * 0.7), 6));
    for (Shade shade : shades)
        while (font.pixelSize() > 6
               && QFontMetricsF(font).horizontalAdvance(legend(shade)) > step - box * 1.6)
            font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    for (std::size_t i = 0; i < shades.size(); ++i) {
        const qreal left = area.left() + step * qreal(i % 2);
        const qreal top = area.bottom() - legendHeight + row * qreal(i / 2);
        paintSwatch(painter, QRectF(left, top + (row - box) / 2, box, box), shades[i], line);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left + box * 1.4, top, step - box * 1.4, row),
                         Qt::AlignVCenter | Qt::AlignLeft, legend(shades[i]));
    }
    painter.restore();
}

// --- The window ----------------------------------------------------------------------

class CarnetWindow::Map final : public QWidget
{
public:
    explicit Map(const CarnetWindow &carnet)
        : QWidget(const_cast<CarnetWindow *>(&carnet))
        , m_carnet(carnet)
    {
        setObjectName(QStringLiteral("carteCarnet"));
        setFixedSize(320, 360);
        setAccessibleName(CarnetWindow::tr("Carte des départements connus"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        CarnetMap::paint(painter, QRectF(rect()).adjusted(4, 4, -4, -4), m_carnet.pupil(),
                         m_carnet.game());
    }

private:
    const CarnetWindow &m_carnet;
};

CarnetWindow::CarnetWindow(PrinterSource &printers)
    : m_printers(printers)
{
    setObjectName(QStringLiteral("Carnet"));

    auto *layout = new QVBoxLayout(this);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("carnetTitre"));
    m_title->setFont(Toolkit::sansSerif(16, true));
    layout->addWidget(m_title);
    jeuCarnet = new QComboBox(this);
    jeuCarnet->setObjectName(QStringLiteral("jeuCarnet"));
    jeuCarnet->setAccessibleName(tr("Jeu"));
    for (int game = 1; game <= Progress::GameCount; ++game)
        jeuCarnet->addItem(gameName(game), game);
    layout->addWidget(jeuCarnet);

    auto *body = new QHBoxLayout;
    m_map = new Map(*this);
    body->addWidget(m_map, 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    m_known = new QLabel(this);
    m_known->setObjectName(QStringLiteral("carnetConnus"));
    m_known->setFont(Toolkit::sansSerif(13, true));
    m_due = new QLabel(this);
    m_due->setObjectName(QStringLiteral("carnetARevoir"));
    m_due->setFont(Toolkit::sansSerif(13, true));
    m_regions = new QLabel(this);
    m_regions->setObjectName(QStringLiteral("carnetRegions"));
    m_regions->setFont(Toolkit::sansSerif(11, false));
    m_regions->setTextInteractionFlags(Qt::TextSelectableByMouse);
    for (QLabel *label : { m_known, m_due, m_regions })
        lines->addWidget(label);
    lines->addStretch(1);
    body->addLayout(lines, 1);
    layout->addLayout(body, 1);

    auto *buttons = new ButtonRow(this);
    buttons->addStretch(1);
    imprimerCarnet = buttons->add("imprimerCarnet", tr("&Imprimer"));
    fermerCarnet = buttons->add("fermerCarnet", tr("&Fermer"));
    layout->addLayout(buttons);
    Toolkit::keepAccentsWhole(this);

    connect(jeuCarnet, &QComboBox::activated, this,
            [this] { showGame(jeuCarnet->currentData().toInt()); });
    connect(imprimerCarnet, &QPushButton::clicked, this, &CarnetWindow::imprimerCarnetClick);
    connect(fermerCarnet, &QPushButton::clicked, this, &QWidget::hide);
}

CarnetWindow::~CarnetWindow() = default;

void CarnetWindow::setCarnet(const PupilProgress &pupil, int game, Progress::Day today)
{
    m_pupil = pupil;
    m_today = today;
    const QString title = tr("Carnet de %1").arg(pupil.name());
    setWindowTitle(title);
    m_title->setText(title);
    showGame(Progress::isTracked(game) ? game : MapGames::DepartmentsGame);
}

void CarnetWindow::showGame(int game)
{
    m_game = game;
    jeuCarnet->setCurrentIndex(jeuCarnet->findData(game));
    m_known->setText(knownLine());
    m_due->setText(dueLine());
    m_regions->setText(regionLines().join(QLatin1Char('\n')));
    m_map->update();
}

QString CarnetWindow::knownLine() const
{
    return ClassSummary::knownSentence(m_game, m_pupil.knownCount(m_game));
}

QString CarnetWindow::dueLine() const
{
    return ClassSummary::dueSentence(int(m_pupil.due(m_game, m_today).size()));
}

QStringList CarnetWindow::regionLines() const
{
    QStringList lines;
    for (const ClassSummary::RegionCount &region : ClassSummary::regionCounts(m_pupil, m_game))
        lines.append(tr("%1\u00a0: %2 / %3").arg(region.name).arg(region.known).arg(region.total));
    return lines;
}

void CarnetWindow::imprimerCarnetClick()
{
    PrintJob::printChosen(
        this, m_printers,
        [this](QPrinter &printer) {
            printer.setDocName(windowTitle());
            printer.setPageOrientation(QPageLayout::Portrait);
        },
        [this](QPrinter &onto) { return printOn(onto); },
        tr("Aucune imprimante n’est installée\u00a0: le carnet ne peut pas être imprimé."),
        { tr("L’imprimante n’a pas pu imprimer le carnet."), tr("le carnet n’a pas été imprimé") });
}

bool CarnetWindow::printOn(QPrinter &printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());
    const qreal unit = area.width() / 100.0; // a hundredth of the page's width
    QFont font = Toolkit::sansSerif();
    auto write = [&](qreal &top, const QString &text, qreal size, bool bold) {
        font.setPixelSize(int(size * unit));
        font.setBold(bold);
        painter.setFont(font);
        const QRectF box(area.left(), top, area.width(), size * unit * 1.6);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
        top += box.height();
    };
    qreal top = area.top();
    write(top, windowTitle(), 4.5, true);
    write(top, gameName(m_game), 3, true);
    write(top, knownLine(), 2.8, false);
    write(top, dueLine(), 2.8, false);
    top += unit * 2;
    const qreal mapHeight = std::min(area.width() * 0.95, area.bottom() - top - unit * 30);
    CarnetMap::paint(painter, QRectF(area.left(), top, area.width(), mapHeight), m_pupil, m_game);
    top += mapHeight + unit * 2;
    // The regions in two columns below.
    const QStringList lines = regionLines();
    const qsizetype half = (lines.size() + 1) / 2;
    font.setPixelSize(int(2.4 * unit));
    font.setBold(false);
    painter.setFont(font);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qreal left = area.left() + (i < half ? 0 : area.width() / 2);
        const qreal y = top + qreal(i % half) * unit * 3.6;
        painter.drawText(QRectF(left, y, area.width() / 2, unit * 3.6),
                         Qt::AlignLeft | Qt::AlignVCenter, lines.at(i));
    }
    return painter.end();
}
