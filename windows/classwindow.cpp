// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "classwindow.h"

#include "data/catalogue.h"
#include "game/classbook.h"
#include "game/mapgames.h"
#include "platform/exportfile.h"
#include "platform/printing.h"
#include "widgets/buttonrow.h"
#include "widgets/notice.h"
#include "widgets/printjob.h"
#include "widgets/toolkit.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ToLearnShown = 10;

// The table's columns after the name: the four games, then two.
QStringList headers()
{
    QStringList names { ClassSummaryWindow::tr("Élève") };
    for (int game = 1; game <= Progress::GameCount; ++game)
        names.append(ClassSummary::gameName(game));
    names << ClassSummaryWindow::tr("Dernier jour joué")
          << ClassSummaryWindow::tr("À revoir aujourd’hui");
    return names;
}

QStringList cells(const ClassSummary::Row &row)
{
    QStringList texts { row.name };
    for (int game = 1; game <= Progress::GameCount; ++game)
        texts.append(ClassSummary::knownText(game, row.known[std::size_t(game)]));
    texts << ClassSummary::dayText(row.lastPlayed) << QString::number(row.due);
    return texts;
}

QString itemName(int game, int item)
{
    return game == MapGames::QuizGame
        ? QStringLiteral("%1 %2").arg(Catalogue::quizCode(item), Catalogue::quizText(item))
        : QStringLiteral("%1 %2").arg(Catalogue::code(item), Catalogue::department(item).name);
}

bool askedYes(QWidget *parent, const QString &question, const QString &yes)
{
    QMessageBox box(QMessageBox::Warning, ClassSummaryWindow::tr("Suivi de la classe"), question,
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("confirmation"));
    QPushButton *accept = box.addButton(yes, QMessageBox::DestructiveRole);
    QPushButton *cancel
        = box.addButton(ClassSummaryWindow::tr("&Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.exec();
    return box.clickedButton() == accept;
}

} // namespace

ClassSummaryWindow::ClassSummaryWindow(PrinterSource &printers)
    : m_printers(printers)
{
    setObjectName(QStringLiteral("SuiviClasse"));
    setWindowTitle(tr("Suivi de la classe"));
    askExportFile = [](QWidget *parent) {
        return QFileDialog::getSaveFileName(parent, tr("Exporter le suivi de la classe"),
                                            ExportFile::suggestedPath(exportName()),
                                            tr("Tableau pour tableur (*.csv)"));
    };
    confirm = askedYes;

    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Suivi de la classe"), this);
    title->setFont(Toolkit::sansSerif(16, true));
    layout->addWidget(title);
    tableauClasse = new QTableWidget(this);
    tableauClasse->setObjectName(QStringLiteral("tableauClasse"));
    tableauClasse->setColumnCount(int(headers().size()));
    tableauClasse->setHorizontalHeaderLabels(headers());
    tableauClasse->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableauClasse->verticalHeader()->hide();
    tableauClasse->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableauClasse->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableauClasse->setSelectionMode(QAbstractItemView::SingleSelection);
    tableauClasse->setAccessibleName(tr("Les élèves de la classe"));
    layout->addWidget(tableauClasse, 1);

    auto *gameRow = new QHBoxLayout;
    m_toLearnTitle = new QLabel(tr("À apprendre pour le plus d’élèves\u00a0:"), this);
    m_toLearnTitle->setFont(Toolkit::sansSerif(11, true));
    gameRow->addWidget(m_toLearnTitle);
    jeuSuivi = new QComboBox(this);
    jeuSuivi->setObjectName(QStringLiteral("jeuSuivi"));
    jeuSuivi->setAccessibleName(tr("Jeu"));
    for (int game = 1; game <= Progress::GameCount; ++game)
        jeuSuivi->addItem(ClassSummary::gameName(game), game);
    gameRow->addWidget(jeuSuivi, 1);
    layout->addLayout(gameRow);
    aApprendre = new QListWidget(this);
    aApprendre->setObjectName(QStringLiteral("aApprendre"));
    aApprendre->setAccessibleName(m_toLearnTitle->text());
    aApprendre->setMinimumHeight(120);
    layout->addWidget(aApprendre);

    auto *buttons = new ButtonRow(this);
    imprimerSuivi = buttons->add("imprimerSuivi", tr("&Imprimer"));
    exporterSuivi = buttons->add("exporterSuivi", tr("E&xporter..."));
    retirerEleve = buttons->add("retirerEleve", tr("&Retirer un élève..."));
    toutEffacer = buttons->add("toutEffacer", tr("Tout &effacer..."));
    fermerSuivi = buttons->add("fermerSuivi", tr("&Fermer"));
    layout->addLayout(buttons);
    Toolkit::keepAccentsWhole(this);

    connect(jeuSuivi, &QComboBox::activated, this,
            [this] { emit gameChosen(jeuSuivi->currentData().toInt()); });
    connect(imprimerSuivi, &QPushButton::clicked, this, &ClassSummaryWindow::imprimerSuiviClick);
    connect(exporterSuivi, &QPushButton::clicked, this, &ClassSummaryWindow::exporterSuiviClick);
    connect(retirerEleve, &QPushButton::clicked, this, &ClassSummaryWindow::retirerEleveClick);
    connect(toutEffacer, &QPushButton::clicked, this, &ClassSummaryWindow::toutEffacerClick);
    connect(fermerSuivi, &QPushButton::clicked, this, &QWidget::hide);
    resize(760, 480);
}

ClassSummaryWindow::~ClassSummaryWindow() = default;

void ClassSummaryWindow::setClass(const ClassBook &book, int game)
{
    m_game = Progress::isTracked(game) ? game : MapGames::DepartmentsGame;
    m_rows = ClassSummary::rows(book);
    m_toLearn = ClassSummary::mostToLearn(book, m_game, ToLearnShown);
    jeuSuivi->setCurrentIndex(jeuSuivi->findData(m_game));
    tableauClasse->setRowCount(int(m_rows.size()));
    for (int row = 0; row < int(m_rows.size()); ++row) {
        const QStringList texts = cells(m_rows[std::size_t(row)]);
        for (int column = 0; column < texts.size(); ++column)
            tableauClasse->setItem(row, column, new QTableWidgetItem(texts[column]));
    }
    aApprendre->clear();
    aApprendre->addItems(toLearnLines());
    // Every column in sight, as far as the screen allows.
    const int tableWidth = tableauClasse->horizontalHeader()->length()
        + 2 * tableauClasse->frameWidth() + layout()->contentsMargins().left()
        + layout()->contentsMargins().right() + 4;
    const QScreen *own = screen();
    const int room = own ? own->availableGeometry().width() - 40 : tableWidth;
    resize(std::clamp(tableWidth, 760, std::max(room, 760)), height());
    const bool any = !m_rows.empty();
    for (QPushButton *button : { imprimerSuivi, exporterSuivi, retirerEleve, toutEffacer })
        button->setEnabled(any);
}

QStringList ClassSummaryWindow::toLearnLines() const
{
    QStringList lines;
    for (const ClassSummary::ToLearn &item : m_toLearn)
        lines.append(
            item.pupils == 1
                ? tr("%1\u00a0: 1 élève").arg(itemName(m_game, item.item))
                : tr("%1\u00a0: %2 élèves").arg(itemName(m_game, item.item)).arg(item.pupils));
    if (lines.isEmpty())
        lines.append(tr("Rien à apprendre pour le moment dans ce jeu."));
    return lines;
}

std::unique_ptr<QTextDocument> ClassSummaryWindow::printedDocument() const
{
    QString html = QStringLiteral("<h2>%1</h2><table border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\"><tr>")
                       .arg(tr("Suivi de la classe").toHtmlEscaped());
    for (const QString &header : headers())
        html += QStringLiteral("<th>%1</th>").arg(header.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const ClassSummary::Row &row : m_rows) {
        html += QStringLiteral("<tr>");
        for (const QString &cell : cells(row))
            html += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><h3>%1 %2</h3><ul>")
                .arg(m_toLearnTitle->text().toHtmlEscaped(),
                     ClassSummary::gameName(m_game).toHtmlEscaped());
    for (const QString &line : toLearnLines())
        html += QStringLiteral("<li>%1</li>").arg(line.toHtmlEscaped());
    html += QStringLiteral("</ul>");
    auto document = std::make_unique<QTextDocument>();
    // In points: the printer's pixels are far smaller than the screen's.
    QFont face = Toolkit::sansSerif();
    face.setPointSize(10);
    document->setDefaultFont(face);
    document->setHtml(html);
    return document;
}

void ClassSummaryWindow::imprimerSuiviClick()
{
    PrintJob::printChosen(
        this, m_printers,
        [this](QPrinter &printer) {
            printer.setDocName(windowTitle());
            printer.setPageOrientation(QPageLayout::Landscape);
        },
        [this](QPrinter &onto) {
            printedDocument()->print(&onto);
            return true;
        },
        tr("Aucune imprimante n’est installée\u00a0: le suivi ne peut pas être imprimé."),
        { tr("L’imprimante n’a pas pu imprimer le suivi de la classe."),
          tr("le suivi de la classe n’a pas été imprimé") });
}

QString ClassSummaryWindow::exportName()
{
    return tr("suivi-de-la-classe.csv");
}

void ClassSummaryWindow::exporterSuiviClick()
{
    const QByteArray table = ClassSummary::csv(m_rows);
#ifdef Q_OS_WASM
    // A page has no file of its own to write to: the table is a download, as a print is.
    QFileDialog::saveFileContent(table, exportName());
#else
    const QString path = askExportFile(this);
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size() || !file.commit())
        Notice::warn(this, QStringLiteral("exportNotPossible"), tr("Exporter"),
                     tr("Le fichier %1 n’a pas pu être écrit.").arg(path));
#endif
}

void ClassSummaryWindow::retirerEleveClick()
{
    const int row = tableauClasse->currentRow();
    if (row < 0 || row >= int(m_rows.size())) {
        Notice::warn(this, QStringLiteral("noPupilChosen"), tr("Retirer un élève"),
                     tr("Choisis d’abord un élève dans le tableau."));
        return;
    }
    const QString name = m_rows[std::size_t(row)].name;
    if (confirm(this,
                tr("Retirer %1 de la classe\u00a0? Ses progrès seront effacés de cet "
                   "ordinateur\u00a0; cela ne peut pas être annulé.")
                    .arg(name),
                tr("&Retirer")))
        emit removeAsked(name);
}

void ClassSummaryWindow::toutEffacerClick()
{
    if (confirm(this,
                tr("Effacer les progrès de tous les élèves de la classe\u00a0? Cela ne peut "
                   "pas être annulé."),
                tr("Tout &effacer")))
        emit eraseAllAsked();
}
