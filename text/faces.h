// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces the game draws with. Its windows were designed in three fonts that
// free desktops do not have; asked for by those names, fontconfig serves
// whatever it finds, and the layout then moves with what else is installed.
// Each design font is therefore served by one chosen free face, named here and
// nowhere else: the windows, the print-out and the map generator all ask for
// it by name.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Faces {

enum class Design { MsSansSerif, Verdana, TimesNewRoman };

struct Face
{
    Design design;
    QStringView designFamily;
    QStringView family; // the free face that serves it
    QStringView package; // the Debian package that installs it
    QFont::StyleHint fallback; // what stands in, readable, if the face is missing
};

// MS Sans Serif: FreeSans, whose widths at 11 pixels are those of the design
// ("Auteur :" 37, "Fond de carte :" 72). Verdana: DejaVu Sans, drawn after its
// proportions. Times New Roman: Liberation Serif, metric-compatible with it.
inline constexpr Face table[] = {
    { Design::MsSansSerif, u"MS Sans Serif", u"FreeSans", u"fonts-freefont-ttf", QFont::SansSerif },
    { Design::Verdana, u"Verdana", u"DejaVu Sans", u"fonts-dejavu-core", QFont::SansSerif },
    { Design::TimesNewRoman, u"Times New Roman", u"Liberation Serif", u"fonts-liberation2",
      QFont::Serif },
};

constexpr const Face &face(Design design)
{
    for (const Face &f : table)
        if (f.design == design)
            return f;
    return table[0];
}

// A design font at a character height in pixels (11 pixels is 8 points at 96
// dots per inch). Hinting is pinned to the vertical kind, fontconfig's usual
// one, so that a desktop set to full hinting does not change the widths the
// layout was measured with.
inline QFont font(Design design, int pixels, bool bold = false)
{
    const Face &f = face(design);
    QFont result(f.family.toString());
    result.setStyleHint(f.fallback);
    result.setHintingPreference(QFont::PreferVerticalHinting);
    result.setPixelSize(pixels);
    result.setBold(bold);
    return result;
}

// "FreeSans (fonts-freefont-ttf)" for every chosen face this machine lacks.
inline QStringList missing()
{
    QStringList result;
    for (const Face &f : table)
        if (!QFontDatabase::hasFamily(f.family.toString()))
            result.append(QStringLiteral("%1 (%2)").arg(f.family, f.package));
    return result;
}

// What start-up says, one line each, of the chosen faces this machine lacks:
// the face fontconfig serves in their place, or, when it finds none at all (no
// font installed), that the texts show as empty boxes.
inline QStringList missingWarnings()
{
    QStringList lines;
    for (const Face &f : table) {
        if (QFontDatabase::hasFamily(f.family.toString()))
            continue;
        const QString lacking = QStringLiteral("%1 (%2)").arg(f.family, f.package);
        const QString standIn = QFontInfo(font(f.design, 11)).family();
        if (standIn.isEmpty())
            lines.append(QStringLiteral("the font %1 is not installed, nor any other: its "
                                        "texts show as empty boxes.")
                             .arg(lacking));
        else
            lines.append(QStringLiteral("the font %1 is not installed; %2 stands in, and the "
                                        "layout may move.")
                             .arg(lacking, standIn));
    }
    return lines;
}

} // namespace Faces
