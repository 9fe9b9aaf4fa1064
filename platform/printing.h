// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the print commands print. The real source is the current printer, or
// the one the player chooses in the print dialog; tests print into a PDF file.
#pragma once

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <functional>
#include <memory>

class PrinterSource
{
public:
    virtual ~PrinterSource() = default;
    // None when there is no printer to print on.
    virtual std::unique_ptr<QPrinter> printer() = 0;

    // The printer the player chooses, or a PDF file, once `prepare` has set
    // what the dialog offers first; none when the player cancels. A source
    // that asks nobody gives its own printer, prepared.
    using Preparation = std::function<void(QPrinter &)>;
    virtual std::unique_ptr<QPrinter> chosenPrinter(QWidget *parent, const Preparation &prepare)
    {
        Q_UNUSED(parent);
        std::unique_ptr<QPrinter> chosen = printer();
        if (chosen)
            prepare(*chosen);
        return chosen;
    }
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

    std::unique_ptr<QPrinter> chosenPrinter(QWidget *parent, const Preparation &prepare) override
    {
        // Without a printer installed the dialog still offers a PDF file.
        auto chosen = std::make_unique<QPrinter>(QPrinter::HighResolution);
        prepare(*chosen);
        QPrintDialog dialog(chosen.get(), parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return chosen;
    }
};
