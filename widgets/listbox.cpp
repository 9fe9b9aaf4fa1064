// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "listbox.h"

#include "platform/printing.h"
#include "widgets/notice.h"
#include "widgets/printjob.h"
#include "widgets/toolkit.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

// The box's 11-pixel font is the toolkit's 8-point size, and prints as such.
constexpr int PrintPointSize = 8;

} // namespace

ReferenceListBox::ReferenceListBox(ReferenceList::Variant variant, PrinterSource &printers,
                                   QWidget *parent)
    : QTextEdit(parent)
    , m_printers(printers)
{
    setFont(Toolkit::sansSerif(11, true));
    setAccessibleName(tr("Liste des départements et des collectivités d’outre-mer"));

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::blue);
    setPalette(colours);

    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With no horizontal scroll bar a line longer than the box would lose its
    // end; wrapping at the box's width keeps every line readable. The wrap is
    // only how the box shows the text: a copy keeps the lines as they are.
    setLineWrapMode(QTextEdit::WidgetWidth);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
    setPlainText(ReferenceList::text(variant));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Selectionner = PopupMenu1->addAction(tr("Sélectionner tout"));
    Selectionner->setObjectName(QStringLiteral("Selectionner"));
    Copier = PopupMenu1->addAction(tr("Copier"));
    Copier->setObjectName(QStringLiteral("Copier"));
    Imprimer1 = PopupMenu1->addAction(tr("Imprimer"));
    Imprimer1->setObjectName(QStringLiteral("Imprimer1"));
    connect(Selectionner, &QAction::triggered, this, &ReferenceListBox::SelectionnerClick);
    connect(Copier, &QAction::triggered, this, &ReferenceListBox::CopierClick);
    connect(Imprimer1, &QAction::triggered, this, &ReferenceListBox::Imprimer1Click);

    // Our menu replaces QTextEdit's own, which would offer commands a
    // read-only list has no use for.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(viewport()->mapToGlobal(pos)); });
    // The scroll bar offers the same menu, not Qt's own scrolling commands.
    verticalScrollBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        verticalScrollBar(), &QWidget::customContextMenuRequested, this,
        [this](const QPoint &pos) { PopupMenu1->popup(verticalScrollBar()->mapToGlobal(pos)); });
}

void ReferenceListBox::SelectionnerClick()
{
    selectAll();
}

void ReferenceListBox::CopierClick()
{
    copy();
}

void ReferenceListBox::Imprimer1Click()
{
    const std::unique_ptr<QPrinter> printer = m_printers.printer();
    // With no printer installed Qt falls back to a PDF file with no name,
    // which would take the job and print nothing.
    if (!printer || !printer->isValid()
        || (printer->outputFormat() == QPrinter::PdfFormat
            && printer->outputFileName().isEmpty())) {
        tellNotPrinted(tr("Aucune imprimante n’est installée\u00a0: "
                          "la liste n’a pas été imprimée."));
        return;
    }
    printer->setDocName(ReferenceList::printJobTitle());
    PrintJob::print(window(), m_printers, *printer,
                    [this](QPrinter &onto) { return printPages(onto); },
                    { tr("L’imprimante n’a pas pu commencer l’impression\u00a0: "
                         "la liste n’a pas été imprimée."),
                      tr("la liste n’a pas été imprimée") });
}

bool ReferenceListBox::printPages(QPrinter &printer) const
{
    // The painter's device is the printable area: no margins of our own, and
    // none of the 2 cm that QTextDocument::print would add.
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const std::unique_ptr<QTextDocument> document(this->document()->clone());
    QFont printFont = font();
    printFont.setPointSize(PrintPointSize);
    document->setDefaultFont(printFont);
    document->setDocumentMargin(0);
    QTextCharFormat colour;
    colour.setForeground(palette().color(QPalette::Text));
    QTextCursor all(document.get());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(colour);

    // Laid out in printer pixels at the page's width, then placed line by
    // line: a line that would not fit whole on the page opens the next one.
    document->documentLayout()->setPaintDevice(&printer);
    const QSizeF page(painter.device()->width(), painter.device()->height());
    document->setTextWidth(page.width());

    qreal pageTop = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // Where the block's layout stands in the document; its lines are placed from there.
        const QPointF blockTopLeft = document->documentLayout()->blockBoundingRect(block).topLeft();
        const QTextLayout *layout = block.layout();
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            const qreal top = blockTopLeft.y() + line.y();
            // A line taller than a page is printed cut rather than paging forever.
            if (top + line.height() > pageTop + page.height() && top > pageTop) {
                if (!printer.newPage())
                    return false;
                pageTop = top;
            }
            line.draw(&painter, blockTopLeft - QPointF(0, pageTop));
        }
    }
    return painter.end();
}

// The message belongs to the window whose list it is.
void ReferenceListBox::tellNotPrinted(const QString &why)
{
    Notice::warn(window(), QStringLiteral("printNotPossible"), tr("Imprimer"), why);
}
