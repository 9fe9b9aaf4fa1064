// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the print commands print. The real source is the current printer, or
// the one the player chooses in the print dialog; tests print into a PDF file.
#pragma once

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <functional>
#include <memory>

// A document's name as a file's: "Carte muette : Bretagne" gives "Carte
// muette - Bretagne", since Windows allows no colon, nor \ / * ? " < > |.
inline QString fileNameFor(QString documentName)
{
    documentName.replace(QRegularExpression(QStringLiteral("[\\s\\x{a0}]*:[\\s\\x{a0}]*")),
                         QStringLiteral(" - "));
    documentName.replace(QRegularExpression(QStringLiteral("[\\\\/*?\"<>|]")), QStringLiteral("-"));
    return documentName.trimmed();
}

class PrinterSource
{
public:
    virtual ~PrinterSource() = default;
    // None when there is no printer to print on.
    virtual std::unique_ptr<QPrinter> printer() = 0;

    // The printer the player chooses, or a PDF file, once `prepare` has set
    // what the dialog offers first; no printer when the player cancels, or
    // when there is nothing to print on (`noPrinter`). A source that asks
    // nobody gives its own printer, prepared.
    using Preparation = std::function<void(QPrinter &)>;
    struct Choice
    {
        std::unique_ptr<QPrinter> printer;
        bool noPrinter = false;
    };
    virtual Choice chosenPrinter(QWidget *parent, const Preparation &prepare)
    {
        Q_UNUSED(parent);
        std::unique_ptr<QPrinter> chosen = printer();
        if (!chosen)
            return { nullptr, true };
        prepare(*chosen);
        return { std::move(chosen), false };
    }

    // Called once a print to a PDF file has been written beside its target,
    // before it is checked and put in place: where a test cuts it short as a
    // killed print or a full disk would.
    virtual void pdfWritten(const QString &part) { Q_UNUSED(part); }
};

class CurrentPrinter final : public PrinterSource
{
public:
    std::unique_ptr<QPrinter> printer() override
    {
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            return nullptr;
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }

    Choice chosenPrinter(QWidget *parent, const Preparation &prepare) override
    {
#ifdef Q_OS_WIN
        // Windows' own dialog needs a printer: it prints to no PDF file.
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            return { nullptr, true };
#endif
        // Qt's dialog offers a PDF file even without a printer installed.
        auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
        prepare(*chosen);
        // The dialog offers a file named as the document, which a file's
        // name must allow; the document keeps its own name.
        const QString name = chosen->docName();
        chosen->setDocName(fileNameFor(name));
        QPrintDialog dialog(chosen.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        chosen->setDocName(name);
        if (!accepted)
            return {};
        return { std::move(chosen), false };
    }
};
