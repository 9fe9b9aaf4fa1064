#include "desktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace Desktop {

void openHelp()
{
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("Tervalis.pdf"))));
}

void openLink(const QString &target)
{
    QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}

} // namespace Desktop
