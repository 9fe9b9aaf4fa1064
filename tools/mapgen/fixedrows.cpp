// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixedrows.h"

namespace Mapgen {

// The table is built on the first call and lives until the program ends, so references and
// pointers into it stay valid, and the texts are views of string literals that need no owner.
// Within a row the placements follow the order of PlacementCount's comment: code, department name,
// prefecture. Each caption is x, y, width, height, with 12 pixels of height per line of text: 12
// for "Ain", 24 for "Bourg-en-Bresse", 36 for "Corse-du-Sud". A line break changed in a text
// therefore needs its height changed too. Corsica's "2A" and "2B" stand under indices 20 and 96.
const std::array<FixedRow, 12> &fixedRows()
{
    // clang-format off
    static const std::array<FixedRow, 12> rows { {
        { 1, { { { u"01", { 395, 281, 14, 12 }, { 394, 292 } },
                 { u"Ain", { 394, 282, 17, 12 }, { 397, 290 } },
                 { u"Bourg-en-\r\nBresse", { 397, 278, 51, 24 }, { 390, 282 } } } } },
        { 4, { { { u"04", { 435, 400, 14, 12 }, { 436, 409 } },
                 { u"Alpes-de-\r\nHaute-\r\nProvence", { 420, 400, 51, 36 }, { 445, 393 } },
                 { u"Digne-les-\r\nBains", { 453, 400, 46, 24 }, { 443, 406 } } } } },
        { 13, { { { u"13", { 381, 435, 14, 12 }, { 397, 434 } },
                  { u"Bouches-\rdu-Rhône", { 373, 442, 48, 24 }, { 390, 432 } },
                  { u"Marseille", { 374, 442, 46, 12 }, { 407, 450 } } } } },
        { 20, { { { u"2A", { 475, 487, 15, 12 }, { 486, 478 } },
                  { u"Corse-\r\ndu-\r\nSud", { 473, 477, 35, 36 }, { 500, 485 } },
                  { u"Ajaccio", { 475, 487, 38, 12 }, { 486, 478 } } } } },
        { 55, { { { u"55", { 394, 118, 14, 12 }, { 397, 128 } },
                  { u"Meuse", { 383, 111, 33, 12 }, { 392, 118 } },
                  { u"Bar-\r\nle-\r\nDuc", { 396, 122, 22, 36 }, { 391, 132 } } } } },
        { 59, { { { u"59", { 311, 38, 14, 12 }, { 308, 27 } },
                  { u"Nord", { 311, 38, 24, 12 }, { 308, 27 } },
                  { u"Lille", { 311, 38, 21, 12 }, { 308, 27 } } } } },
        { 75, { { { u"75", { 43, 64, 14, 12 }, { 52, 55 } },
                  { u"Paris", { 43, 64, 26, 12 }, { 52, 55 } },
                  { u"Paris", { 43, 64, 26, 12 }, { 52, 55 } } } } },
        { 90, { { { u"90", { 456, 209, 14, 12 }, { 458, 196 } },
                  { u"Territoire\r\nde Belfort", { 467, 200, 48, 24 }, { 460, 199 } },
                  { u"Belfort", { 466, 203, 33, 12 }, { 458, 196 } } } } },
        { 92, { { { u"92", { 31, 47, 14, 12 }, { 29, 56 } },
                  { u"Hauts-\r\nde-Seine", { 5, 71, 45, 24 }, { 29, 56 } },
                  { u"Nanterre", { 7, 40, 44, 12 }, { 31, 49 } } } } },
        { 93, { { { u"93", { 77, 40, 14, 12 }, { 70, 46 } },
                  { u"Seine-\r\nSaint-Denis", { 71, 42, 60, 24 }, { 71, 44 } },
                  { u"Bobigny", { 64, 36, 40, 12 }, { 71, 44 } } } } },
        { 94, { { { u"94", { 60, 85, 14, 12 }, { 74, 75 } },
                  { u"Val-de-\r\nMarne", { 72, 74, 39, 24 }, { 68, 79 } },
                  { u"Créteil", { 60, 90, 34, 12 }, { 68, 79 } } } } },
        { 96, { { { u"2B", { 499, 449, 14, 12 }, { 515, 438 } },
                  { u"Haute-\r\nCorse", { 515, 448, 35, 24 }, { 506, 453 } },
                  { u"Bastia", { 499, 449, 32, 12 }, { 515, 438 } } } } },
    } };
    // clang-format on
    return rows;
}

// Searches by department index, not by position in the table: 75 finds the Paris row, which is the
// seventh, and 2 finds nothing. The result points into the shared table, so the caller must not
// delete it.
const FixedRow *fixedRow(int index)
{
    for (const FixedRow &row : fixedRows())
        if (row.index == index)
            return &row;
    // Callers must test for this before reading a placement, since most departments have no row.
    return nullptr;
}

} // namespace Mapgen
