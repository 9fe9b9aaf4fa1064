// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads back, on the machine that builds, the pages that the tests of another build printed
// where poppler's tools do not run (a Windows build under Wine):
//
//     readprinted FOLDER
//
// Each NAME.pdf in FOLDER is checked against NAME.json, the pages its test expects, with the same
// reading as the tests' own (printedpages.h). One line per file; exits non-zero when a file shows
// other pages than expected, lacks its description, or when there is nothing to read.
#include "printedpages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        out << "usage: readprinted FOLDER\n";
        return 2;
    }
    if (const QStringList missing = PrintedPages::missingTools(); !missing.isEmpty()) {
        out << "readprinted: poppler-utils is needed (no " << missing.join(QStringLiteral(", "))
            << ")\n";
        return 2;
    }
    const QDir folder(arguments[1]);
    const QFileInfoList prints
        = folder.entryInfoList({ QStringLiteral("*.pdf") }, QDir::Files, QDir::Name);
    int wrong = 0;
    for (const QFileInfo &print : prints) {
        const QString name = print.completeBaseName();
        QFile description(folder.filePath(name + QStringLiteral(".json")));
        std::optional<PrintedPages::Expected> expected;
        if (description.open(QIODevice::ReadOnly))
            expected = PrintedPages::fromJson(description.readAll());
        const QString why = expected
            ? PrintedPages::mismatch(print.filePath(), *expected)
            : QStringLiteral("no description %1").arg(description.fileName());
        if (why.isEmpty()) {
            out << name << ": ok, \"" << expected->title << "\", "
                << PrintedPages::info(print.filePath(), QStringLiteral("Pages")) << " page(s)\n";
        } else {
            out << name << ": FAIL: " << why << '\n';
            ++wrong;
        }
    }
    if (prints.isEmpty()) {
        out << "readprinted: no printed file in " << folder.path() << '\n';
        return 1;
    }
    return wrong == 0 ? 0 : 1;
}
