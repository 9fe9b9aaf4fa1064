// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system the game asks for, from the session's environment, and
// where it may place its own windows.
#include "app/application.h"
#include "platform/session.h"

#include <QTest>

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void platformRequest_data();
    void platformRequest();
    void placesWindows_data();
    void placesWindows();
    void choiceLastsUntilTheApplicationExists_data();
    void choiceLastsUntilTheApplicationExists();
};

void TestSession::platformRequest_data()
{
    QTest::addColumn<QString>("playerChoice"); // QT_QPA_PLATFORM; "-" when unset
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("request"); // empty: Qt's own choice

    const struct
    {
        const char *name, *playerChoice, *display, *waylandDisplay, *request;
    } rows[] = {
        // GNOME and KDE on Wayland offer XWayland's display beside their own.
        { "Wayland session with XWayland", "-", ":0", "wayland-0", "xcb;wayland" },
        { "X11 session", "-", ":0", "", "xcb;wayland" },
        { "Wayland session without XWayland", "-", "", "wayland-0", "" },
        { "no display at all", "-", "", "", "" },
        { "empty choice is no choice", "", ":0", "wayland-0", "xcb;wayland" },
        { "player forces Wayland", "wayland", ":0", "wayland-0", "" },
        { "player forces X11", "xcb", ":0", "wayland-0", "" },
        { "player's list", "wayland;xcb", ":1", "wayland-1", "" },
        { "tests offscreen", "offscreen", ":0", "", "" },
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.playerChoice)
                                << QString::fromUtf8(row.display)
                                << QString::fromUtf8(row.waylandDisplay)
                                << QString::fromUtf8(row.request);
}

void TestSession::platformRequest()
{
    QFETCH(QString, playerChoice);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, request);

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    if (playerChoice != QLatin1String("-"))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), playerChoice);
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    if (!waylandDisplay.isEmpty())
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
#ifdef Q_OS_WIN
    // One window system, whatever Wine passes on from the host.
    request.clear();
#endif
    QCOMPARE(Session::platformRequest(environment), request);
}

void TestSession::placesWindows_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("places");
    QTest::newRow("X11") << "xcb" << true;
    QTest::newRow("offscreen") << "offscreen" << true;
    QTest::newRow("Wayland") << "wayland" << false;
    QTest::newRow("Wayland through EGL") << "wayland-egl" << false;
}

void TestSession::placesWindows()
{
    QFETCH(QString, platform);
    QFETCH(bool, places);
    QCOMPARE(Session::placesWindows(platform), places);
}

void TestSession::choiceLastsUntilTheApplicationExists_data()
{
    QTest::addColumn<QByteArray>("playerChoice"); // empty when unset
    QTest::addColumn<QByteArray>("whileMade");
    QTest::addColumn<QByteArray>("afterwards");
    QTest::newRow("the game's choice") << QByteArray() << QByteArray("xcb;wayland") << QByteArray();
    QTest::newRow("the player's") << QByteArray("wayland") << QByteArray("wayland")
                                  << QByteArray("wayland");
}

// The viewer and the browser the desktop starts for the game inherit its
// environment: they must not inherit the game's choice.
void TestSession::choiceLastsUntilTheApplicationExists()
{
    QFETCH(QByteArray, playerChoice);
    QFETCH(QByteArray, whileMade);
    QFETCH(QByteArray, afterwards);

    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    qputenv("DISPLAY", ":9");
    if (playerChoice.isEmpty())
        qunsetenv("QT_QPA_PLATFORM");
    else
        qputenv("QT_QPA_PLATFORM", playerChoice);

    Application::PlatformChoice choice;
    const QByteArray seenByQt = qgetenv("QT_QPA_PLATFORM");
    choice.made();
    const QByteArray seenByOthers = qgetenv("QT_QPA_PLATFORM");

    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", platform);
#ifdef Q_OS_WIN
    if (playerChoice.isEmpty())
        whileMade.clear(); // the game asks for nothing there
#endif
    QCOMPARE(seenByQt, whileMade);
    QCOMPARE(seenByOthers, afterwards);
}

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
