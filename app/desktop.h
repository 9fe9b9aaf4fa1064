// Requests to the desktop: the help document and the About window's links.
// The result is not looked at: a missing document or viewer is the desktop's
// business. Tests capture the requests with QDesktopServices::setUrlHandler.
#pragma once

#include <QString>

namespace Desktop {

// "Tervalis.pdf", resolved against the current directory, not the program's.
void openHelp();
void openLink(const QString &target);

} // namespace Desktop
