// Where the print commands print. The real source is the current printer;
// tests print into a PDF file.
#pragma once

#include <QPrinter>

#include <memory>

class PrinterSource
{
public:
    virtual ~PrinterSource() = default;
    virtual std::unique_ptr<QPrinter> printer() = 0;
};

class CurrentPrinter final : public PrinterSource
{
public:
    std::unique_ptr<QPrinter> printer() override
    {
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
};
