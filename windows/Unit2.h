// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window: the author credit and the map credit, each a link that
// the desktop opens. A link turns red while the pointer has last moved over
// it and lime again once the pointer moves over the window's own surface.
#pragma once

#include <QWidget>

class Caption;
class QPushButton;

class TForm2 : public QWidget
{
    Q_OBJECT

public:
    TForm2();
    ~TForm2() override;

    Caption *Label7 = nullptr; // "Auteur :"
    Caption *Label2 = nullptr; // author credit, mail link
    Caption *Label1 = nullptr; // "Fond de carte :"
    Caption *Label8 = nullptr; // map credit, web link
    QPushButton *Button1 = nullptr; // "&Retour"

    void Label2Click();
    void Label8Click();
    void Label2MouseMove();
    void Label8MouseMove();
    void FormMouseMove();
    void Button1Click();

signals:
    // "&Retour" hid the window.
    void closed();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Caption *addCaption(const char *name, const char *text, const QPoint &topLeft,
                        const QColor &colour);
    Caption *addHeading(const char *name, const char *text, const QPoint &topLeft,
                        const Caption *link);
    Caption *addLink(const char *name, const char *text, const QPoint &topLeft);

    QObject *m_pressedLink = nullptr; // the link a left press began on
};
