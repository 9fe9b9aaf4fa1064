// The four windows of the game, created once in a fixed order and afterwards
// only shown and hidden. Windows reach one another only through this set.
#pragma once

#include <QObject>

#include <memory>

class PrinterSource;
class QWidget;
class RandomSource;
class TForm1;
class TForm2;
class TForm3;
class TForm4;

class WindowSet : public QObject
{
    Q_OBJECT

public:
    WindowSet(RandomSource &random, PrinterSource &printers);
    ~WindowSet() override;

    RandomSource &random;
    PrinterSource &printers;

    // Created in this order; only Form1 is shown, by the caller.
    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TForm2> Form2;
    std::unique_ptr<TForm3> Form3;
    std::unique_ptr<TForm4> Form4;

    // Closing the main window ends the program with all its windows, even
    // while another one is still shown.
    void endProgram();

    // Moves a window so that its centre is the main window's.
    void centreOnMainWindow(QWidget *window) const;

signals:
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
