// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit2.h"

#include "aboutsettings.h"
#include "platform/desktop.h"
#include "widgets/caption.h"
#include "widgets/controltable.h"
#include "widgets/immediateclick.h"
#include "widgets/toolkit.h"

#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

namespace {

const QColor Navy(Toolkit::clNavy);
const QColor Aqua(Toolkit::clAqua);
const QColor Lime(Toolkit::clLime);
const QColor Red(Toolkit::clRed);

// The narrowest blank between a heading and its link in the design.
constexpr int HeadingGap = 9;

// Each credit: a heading and, on the same line, its link.
struct CreditItem
{
    Caption *TForm2::*link;
    const char *linkName;
    const char *linkText; // a build setting
    QPoint linkAt;
    Caption *TForm2::*heading;
    const char *headingName;
    const char *headingText;
    QPoint headingAt;
};

// clang-format off
const CreditItem credits[] = {
    { &TForm2::Label2, "Label2", AboutSettings::authorCredit, { 147, 99 },
      &TForm2::Label7, "Label7", QT_TRANSLATE_NOOP("TForm2", "Auteur :"), { 97, 99 } },
    { &TForm2::Label8, "Label8", AboutSettings::mapCredit, { 192, 131 },
      &TForm2::Label1, "Label1", QT_TRANSLATE_NOOP("TForm2", "Fond de carte :"), { 111, 131 } },
};
const ControlTable::Button<TForm2, TForm2> returnButton
    = { &TForm2::Button1, "Button1", QT_TRANSLATE_NOOP("TForm2", "&Retour"), { 147, 202, 75, 25 }, true, &TForm2::Button1Click };
// clang-format on

} // namespace

TForm2::TForm2()
    // A dialog of the main window, which stays above it when it is clicked.
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Auteur"));
    // Hiding is all a close request may do; the program ends with the main window.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(369, 244);

    setFont(Toolkit::sansSerif());
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Navy);
    setPalette(colours);
    setAutoFillBackground(true);
    // Mouse moves with no button held are what turn the links lime again.
    setMouseTracking(true);

    for (const CreditItem &credit : credits) {
        Caption *link = addLink(credit.linkName, credit.linkText, credit.linkAt);
        this->*credit.link = link;
        this->*credit.heading
            = addHeading(credit.headingName, credit.headingText, credit.headingAt, link);
    }

    ControlTable::make(this, *this, returnButton);
    QPalette buttonColours = Button1->palette();
    buttonColours.setColor(QPalette::ButtonText, Qt::black);
    Button1->setPalette(buttonColours);
    ImmediateClick::installOn(this);
}

TForm2::~TForm2() = default;

Caption *TForm2::addCaption(const char *name, const char *text, const QPoint &topLeft,
                            const QColor &colour)
{
    return ControlTable::make(
        this, "TForm2", *this,
        ControlTable::Text<TForm2> { nullptr, name, text, topLeft, 11, false, colour.rgb(), true });
}

// A heading stands at its design place. Only a text that would still run into
// its link (a longer credit heading, a face that is missing) moves left.
Caption *TForm2::addHeading(const char *name, const char *text, const QPoint &topLeft,
                            const Caption *link)
{
    Caption *heading = addCaption(name, text, topLeft, Aqua);
    const int clearOfLink = link->x() - HeadingGap - heading->width();
    heading->move(std::min(topLeft.x(), clearOfLink), topLeft.y());
    return heading;
}

Caption *TForm2::addLink(const char *name, const char *text, const QPoint &topLeft)
{
    Caption *link = addCaption(name, text, topLeft, Lime);
    QFont underlined = link->font();
    underlined.setUnderline(true);
    link->setFont(underlined);
    link->setCursor(Qt::PointingHandCursor);
    link->setMouseTracking(true);
    link->installEventFilter(this);
    return link;
}

void TForm2::Label2Click()
{
    Desktop::openLink(QString::fromUtf8(AboutSettings::authorLink));
}

void TForm2::Label8Click()
{
    Desktop::openLink(QString::fromUtf8(AboutSettings::mapLink));
}

void TForm2::Label2MouseMove()
{
    Label2->setTextColor(Red);
}

void TForm2::Label8MouseMove()
{
    Label8->setTextColor(Red);
}

void TForm2::FormMouseMove()
{
    Label2->setTextColor(Lime);
    Label8->setTextColor(Lime);
}

void TForm2::Button1Click()
{
    hide();
    emit closed();
}

// Moves reach here only over the window's own surface: the links keep theirs.
void TForm2::mouseMoveEvent(QMouseEvent *event)
{
    FormMouseMove();
    QWidget::mouseMoveEvent(event);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    const bool author = watched == Label2;
    if (!author && watched != Label8)
        return QWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove:
        author ? Label2MouseMove() : Label8MouseMove();
        return true; // not on to the window, which would turn it lime again
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            m_pressedLink = watched;
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click comes as this event and begins no
        // click: a double click opens the link once.
        return true;
    case QEvent::MouseButtonRelease: {
        // A click: the left button pressed and released on the same link.
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool click = m_pressedLink == watched && mouse->button() == Qt::LeftButton
            && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
        m_pressedLink = nullptr;
        if (click)
            author ? Label2Click() : Label8Click();
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}
