// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Requests to the desktop: the help document and the About window's links.
// A link's result is not looked at: a missing browser is the desktop's
// business. The help goes through an opener that says when the desktop could
// not open it, so that the game can tell the player; tests capture Qt's own
// requests with QDesktopServices::setUrlHandler.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

class QUrl;

// Who opens a document for the game.
class DocumentOpener
{
public:
    using Failure = std::function<void()>;
    virtual ~DocumentOpener() = default;
    // Asks the desktop to open the document. `failed` runs on the event
    // thread, at once or once the desktop has answered, if it could not.
    virtual void open(const QUrl &document, Failure failed) = 0;
};

// Qt's desktop services: they hand the request on, and know only whether
// there was anything to hand it to.
class ServicesOpener final : public DocumentOpener
{
public:
    void open(const QUrl &document, Failure failed) override;
};

#if QT_CONFIG(process)
// The desktop's opener program (xdg-open), whose exit status says whether a
// viewer took the document: with no PDF viewer it fails, and only a terminal
// would hear of it otherwise. Not in the browser, which starts no program.
class CommandOpener final : public QObject, public DocumentOpener
{
    Q_OBJECT

public:
    explicit CommandOpener(const QString &program = QStringLiteral("xdg-open"));
    ~CommandOpener() override;

    void open(const QUrl &document, Failure failed) override;

private:
    QString m_program;
};
#endif

namespace Desktop {

// The help document "Tervalis.pdf" for a program in programDir: the one in the
// current directory when there is one there, else the copy that comes with the
// program, beside it in a build folder or in its data folder once installed.
// Empty when there is none.
QString helpDocument(const QString &programDir);

// Where the copy of the help that comes with a program in programDir stands:
// beside it on Windows, in its data folder once installed on Linux.
QString bundledHelpDocument(const QString &programDir);

// Asks the opener for the help document found from this program's own folder;
// in the browser, for the one served beside the page, which the browser opens
// in a tab of its own. `failed` receives the document's path if the desktop could not open it;
// `missing`, when there is no document at all, the path where the program's own
// copy should be.
void openHelp(DocumentOpener &opener, const std::function<void(const QString &)> &failed,
              const std::function<void(const QString &)> &missing = {});

// A path as a player reads it in a message: native separators, and a word
// joiner after a drive's colon, where line breaking would otherwise cut
// "C:" from the rest of the path.
QString displayPath(const QString &path);
void openLink(const QString &target);

// Qt's desktop services, shared: they keep no state of their own.
DocumentOpener &servicesOpener();

} // namespace Desktop
