// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results.h"

#include "widgets/buttonrow.h"
#include "widgets/immediateclick.h"
#include "widgets/pressguard.h"
#include "widgets/printjob.h"
#include "widgets/toolkit.h"

#include <QDate>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVBoxLayout>

namespace {

// "Bonnes réponses", the errors (of them, the answers shown) and the skips,
// with their numbers.
QStringList countLines(const GameResults &r)
{
    QString errors = ResultsWindow::tr("Erreurs\u00a0: %1").arg(r.errors);
    if (r.shown == 1)
        errors += ResultsWindow::tr(", dont 1\u00a0réponse montrée");
    else if (r.shown > 1)
        errors += ResultsWindow::tr(", dont %1\u00a0réponses montrées").arg(r.shown);
    return { ResultsWindow::tr("Bonnes réponses\u00a0: %1").arg(r.found), errors,
             ResultsWindow::tr("Passées\u00a0: %1").arg(r.skipped) };
}

QString setLine(const GameResults &r)
{
    // "20 départements au hasard" and "À revoir aujourd’hui (4)" say their size already.
    if (r.setNamesItsSize)
        return r.setName;
    if (r.setSize == 1)
        return ResultsWindow::tr("%1 (1 département)").arg(r.setName);
    return ResultsWindow::tr("%1 (%2 départements)").arg(r.setName).arg(r.setSize);
}

// Under the title, as on the blank map: the pupil's name, on a line that runs
// to the right margin.
void addNameLine(QTextDocument &document)
{
    QTextCursor cursor(document.firstBlock().next());
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(0);
    format.setCellSpacing(0);
    format.setBottomMargin(12);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // The name as wide as it is, the line all the rest.
    const QString name = ResultsWindow::tr("Nom et prénom\u00a0: ");
    const qreal nameWidth = QFontMetricsF(document.defaultFont()).horizontalAdvance(name) + 4;
    format.setColumnWidthConstraints({ QTextLength(QTextLength::FixedLength, nameWidth),
                                       QTextLength(QTextLength::VariableLength, 0) });
    QTextTable *table = cursor.insertTable(1, 2, format);
    table->cellAt(0, 0).firstCursorPosition().insertText(name);
    QTextTableCellFormat line;
    line.setBottomBorder(1);
    line.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    line.setBottomBorderBrush(Qt::black);
    QTextTableCell lineCell = table->cellAt(0, 1);
    lineCell.setFormat(line);
}

} // namespace

ResultsWindow::ResultsWindow(PrinterSource &printers)
    : m_printers(printers)
{
    setObjectName(QStringLiteral("Bilan"));
    setWindowTitle(tr("Bilan"));
    // It appears where the last point was clicked: the rest of a double click
    // or of a key must not press one of its buttons.
    m_guard = new PressGuard(this);

    auto *layout = new QVBoxLayout(this);
    m_game = new QLabel(this);
    m_game->setObjectName(QStringLiteral("bilanJeu"));
    m_game->setFont(Toolkit::sansSerif(16, true));
    m_set = new QLabel(this);
    m_set->setObjectName(QStringLiteral("bilanEnsemble"));
    m_set->setFont(Toolkit::sansSerif(13, true));
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("bilanComptes"));
    m_counts->setFont(Toolkit::sansSerif(13, false));
    m_praise = new QLabel(tr("Aucune erreur\u00a0: bravo\u00a0!"), this);
    m_praise->setObjectName(QStringLiteral("bilanBravo"));
    m_praise->setFont(Toolkit::sansSerif(13, true));
    m_lines = new QListWidget(this);
    m_lines->setObjectName(QStringLiteral("bilanLignes"));
    m_lines->setWordWrap(true);
    m_lines->setAccessibleName(tr("Départements à revoir"));
    for (QWidget *w : { static_cast<QWidget *>(m_game), static_cast<QWidget *>(m_set),
                        static_cast<QWidget *>(m_counts), static_cast<QWidget *>(m_praise) })
        layout->addWidget(w);
    layout->addWidget(m_lines, 1);
    // Without the list, the lines stay together and the room goes below them.
    layout->addStretch();

    auto *buttons = new ButtonRow(this);
    rejouerErreurs = buttons->add("rejouerErreurs", tr("Rejouer mes &erreurs"));
    imprimerBilan = buttons->add("imprimerBilan", tr("&Imprimer"));
    fermerBilan = buttons->add("fermerBilan", tr("&Fermer"));
    layout->addLayout(buttons);
    Toolkit::keepAccentsWhole(this);

    // Its accelerators click at once, as the main window's do.
    ImmediateClick::installOn(this);
    connect(rejouerErreurs, &QPushButton::clicked, this, &ResultsWindow::rejouerErreursClick);
    connect(imprimerBilan, &QPushButton::clicked, this, &ResultsWindow::imprimerBilanClick);
    connect(fermerBilan, &QPushButton::clicked, this, &QWidget::hide);
}

ResultsWindow::~ResultsWindow() = default;

bool ResultsWindow::takesPresses() const
{
    return m_guard->isSettled();
}

void ResultsWindow::setResults(const GameResults &results)
{
    m_results = results;
    m_game->setText(results.gameName);
    m_set->setText(setLine(results));
    m_counts->setText(countLines(results).join(QLatin1Char('\n')));
    const bool mistakes = !results.replay.empty();
    m_praise->setVisible(!mistakes);
    m_lines->clear();
    m_lines->addItems(results.lines);
    m_lines->setVisible(mistakes);
    rejouerErreurs->setEnabled(mistakes);
    (mistakes ? rejouerErreurs : fermerBilan)->setFocus();
    // As large as its lines need, within a height that leaves the screen room;
    // without lines, no taller than its counts.
    resize(sizeHint().expandedTo(QSize(400, mistakes ? 360 : 0)).boundedTo(QSize(560, 480)));
}

void ResultsWindow::rejouerErreursClick()
{
    if (!m_results.replay.empty())
        emit replayAsked();
}

std::unique_ptr<QTextDocument> ResultsWindow::printedDocument() const
{
    const GameResults &r = m_results;
    QString html = QStringLiteral("<h1>%1</h1><p>%2</p><h2>%3</h2><p><b>%4</b></p><p>")
                       .arg(tr("Bilan de Tervalis").toHtmlEscaped(),
                            QLocale(QLocale::French)
                                .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")),
                            r.gameName.toHtmlEscaped(), setLine(r).toHtmlEscaped());
    for (const QString &line : countLines(r))
        html += line.toHtmlEscaped() + QStringLiteral("<br>");
    html += QStringLiteral("</p>");
    if (r.lines.isEmpty())
        html += QStringLiteral("<p>%1</p>")
                    .arg(tr("Aucune erreur\u00a0: bravo\u00a0!").toHtmlEscaped());
    else
        for (const QString &line : r.lines)
            html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    auto document = std::make_unique<QTextDocument>();
    QFont face = Toolkit::sansSerif();
    face.setPointSize(11);
    document->setDefaultFont(face);
    document->setHtml(html);
    addNameLine(*document);
    return document;
}

void ResultsWindow::imprimerBilanClick()
{
    // Qt's print dialog, as for the blank map: a printer, or a PDF file. The
    // document is broken into as many pages as the lines need, each numbered.
    PrintJob::printChosen(
        this, m_printers, [](QPrinter &chosen) { chosen.setDocName(tr("Bilan de Tervalis")); },
        [this](QPrinter &onto) {
            printedDocument()->print(&onto);
            return true;
        },
        tr("Aucune imprimante n’est installée\u00a0: le bilan n’a pas été imprimé."),
        { tr("L’imprimante n’a pas pu imprimer le bilan."), tr("le bilan n’a pas été imprimé") });
}
