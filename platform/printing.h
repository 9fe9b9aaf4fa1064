// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the print commands print. The real source is the current printer;
// tests print into a PDF file.
#pragma once

#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

class PrinterSource
{
public:
    virtual ~PrinterSource() = default;
    // None when there is no printer to print on.
    virtual std::unique_ptr<QPrinter> printer() = 0;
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
};
