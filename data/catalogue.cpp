// SPDX-FileCopyrightText: 2026 L'équipe Tervalis
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue.h"

#include <algorithm>
#include <array>

namespace Catalogue {

namespace {

// The facts follow INSEE's Code officiel géographique 2026, as Etalab publishes
// it in its administrative division data (edition of March 2026), and the
// texts in force overseas. Where older lists differ:
// - prefectures: Digne-les-Bains and Le Puy-en-Velay (renamed 1988),
//   Évry-Courcouronnes (new commune, 2019), Pontoise for the Val-d'Oise (the
//   prefecture's offices stand in Cergy; Cergy-Pontoise is no commune);
// - Mayotte: a department since 31 March 2011 (organic law 2010-1486; art. 73
//   of the Constitution), chef-lieu Mamoudzou (décret 2023-819 of 24 August
//   2023);
// - the "territoires d'outre-mer" were abolished in 2003: Saint-Pierre-et-
//   Miquelon, Wallis-et-Futuna, Polynésie française, and since 2007
//   Saint-Barthélemy and Saint-Martin, are collectivités d'outre-mer (art. 74);
//   Nouvelle-Calédonie has its own title of the Constitution; the Terres
//   australes et antarctiques françaises have a law of their own (art. 72-3)
//   and are administered from Saint-Pierre (La Réunion).
// An update of these facts is an update of the two tables below.

// Position 0 holds department index 1. Captions carry their line breaks as the
// map draws them; 13 keeps its lone "\r".
constexpr std::array<Department, DepartmentCount> departments { {
    { u"01", u"Ain", u"l'Ain ?", u"Bourg-en-Bresse ?", u"Ain", u"Bourg-en-\r\nBresse" },
    { u"02", u"Aisne", u"l'Aisne ?", u"Laon ?", u"Aisne", u"Laon" },
    { u"03", u"Allier", u"l'Allier ?", u"Moulins ?", u"Allier", u"Moulins" },
    { u"04", u"Alpes-de-Haute-Provence", u"les Alpes-de-Haute-Provence ?", u"Digne-les-Bains ?",
      u"Alpes-de-\r\nHaute-\r\nProvence", u"Digne-les-\r\nBains" },
    { u"05", u"Hautes-Alpes", u"les Hautes-Alpes ?", u"Gap ?", u"Hautes-\r\nAlpes", u"Gap" },
    { u"06", u"Alpes-Maritimes", u"les Alpes-Maritimes ?", u"Nice ?", u"Alpes-\r\nMaritimes",
      u"Nice" },
    { u"07", u"Ardèche", u"l'Ardèche ?", u"Privas ?", u"Ardèche", u"Privas" },
    { u"08", u"Ardennes", u"les Ardennes ?", u"Charleville-Mézières ?", u"Ardennes",
      u"Charleville-\r\nMézières" },
    { u"09", u"Ariège", u"l'Ariège ?", u"Foix ?", u"Ariège", u"Foix" },
    { u"10", u"Aube", u"l'Aube ?", u"Troyes ?", u"Aube", u"Troyes" },
    { u"11", u"Aude", u"l'Aude ?", u"Carcassonne ?", u"Aude", u"Carcassonne" },
    { u"12", u"Aveyron", u"l'Aveyron ?", u"Rodez ?", u"Aveyron", u"Rodez" },
    { u"13", u"Bouches-du-Rhône", u"les Bouches-du-Rhône ?", u"Marseille ?", u"Bouches-\rdu-Rhône",
      u"Marseille" },
    { u"14", u"Calvados", u"le Calvados ?", u"Caen ?", u"Calvados", u"Caen" },
    { u"15", u"Cantal", u"le Cantal ?", u"Aurillac ?", u"Cantal", u"Aurillac" },
    { u"16", u"Charente", u"la Charente ?", u"Angoulême ?", u"Charente", u"Angoulême" },
    { u"17", u"Charente-Maritime", u"la Charente-Maritime ?", u"La Rochelle ?",
      u"Charente-\r\nMaritime", u"La Rochelle" },
    { u"18", u"Cher", u"le Cher ?", u"Bourges ?", u"Cher", u"Bourges" },
    { u"19", u"Corrèze", u"la Corrèze ?", u"Tulle ?", u"Corrèze", u"Tulle" },
    { u"2A", u"Corse-du-Sud", u"la Corse-du-Sud ?", u"Ajaccio ?", u"Corse-\r\ndu-\r\nSud",
      u"Ajaccio" },
    { u"21", u"Côte-d'Or", u"la Côte-d'Or ?", u"Dijon ?", u"Côte-d'Or", u"Dijon" },
    { u"22", u"Côtes-d'Armor", u"les Côtes-d'Armor ?", u"Saint-Brieuc ?", u"Côtes-d'Armor",
      u"Saint-Brieuc" },
    { u"23", u"Creuse", u"la Creuse ?", u"Guéret ?", u"Creuse", u"Guéret" },
    { u"24", u"Dordogne", u"la Dordogne ?", u"Périgueux ?", u"Dordogne", u"Périgueux" },
    { u"25", u"Doubs", u"le Doubs ?", u"Besançon ?", u"Doubs", u"Besançon" },
    { u"26", u"Drôme", u"la Drôme ?", u"Valence ?", u"Drôme", u"Valence" },
    { u"27", u"Eure", u"l'Eure ?", u"Évreux ?", u"Eure", u"Évreux" },
    { u"28", u"Eure-et-Loir", u"l'Eure-et-Loir ?", u"Chartres ?", u"Eure-et-\r\nLoir",
      u"Chartres" },
    { u"29", u"Finistère", u"le Finistère ?", u"Quimper ?", u"Finistère", u"Quimper" },
    { u"30", u"Gard", u"le Gard ?", u"Nîmes ?", u"Gard", u"Nîmes" },
    { u"31", u"Haute-Garonne", u"la Haute-Garonne ?", u"Toulouse ?", u"Haute-\r\nGaronne",
      u"Toulouse" },
    { u"32", u"Gers", u"le Gers ?", u"Auch ?", u"Gers", u"Auch" },
    { u"33", u"Gironde", u"la Gironde ?", u"Bordeaux ?", u"Gironde", u"Bordeaux" },
    { u"34", u"Hérault", u"l'Hérault ?", u"Montpellier ?", u"Hérault", u"Montpellier" },
    { u"35", u"Ille-et-Vilaine", u"l'Ille-et-Vilaine ?", u"Rennes ?", u"Ille-et-\r\nVilaine",
      u"Rennes" },
    { u"36", u"Indre", u"l'Indre ?", u"Châteauroux ?", u"Indre", u"Châteauroux" },
    { u"37", u"Indre-et-Loire", u"l'Indre-et-Loire ?", u"Tours ?", u"Indre-et-\r\nLoire",
      u"Tours" },
    { u"38", u"Isère", u"l'Isère ?", u"Grenoble ?", u"Isère", u"Grenoble" },
    { u"39", u"Jura", u"le Jura ?", u"Lons-le-Saunier ?", u"Jura", u"Lons-le-\r\nSaunier" },
    { u"40", u"Landes", u"les Landes ?", u"Mont-de-Marsan ?", u"Landes", u"Mont-de-\r\nMarsan" },
    { u"41", u"Loir-et-Cher", u"le Loir-et-Cher ?", u"Blois ?", u"Loir-et-\r\nCher", u"Blois" },
    { u"42", u"Loire", u"la Loire ?", u"Saint-Étienne ?", u"Loire", u"Saint-\r\nÉtienne" },
    { u"43", u"Haute-Loire", u"la Haute-Loire ?", u"Le Puy-en-Velay ?", u"Haute-Loire",
      u"Le Puy-en-\r\nVelay" },
    { u"44", u"Loire-Atlantique", u"la Loire-Atlantique ?", u"Nantes ?", u"Loire-\r\nAtlantique",
      u"Nantes" },
    { u"45", u"Loiret", u"le Loiret ?", u"Orléans ?", u"Loiret", u"Orléans" },
    { u"46", u"Lot", u"le Lot ?", u"Cahors ?", u"Lot", u"Cahors" },
    { u"47", u"Lot-et-Garonne", u"le Lot-et-Garonne ?", u"Agen ?", u"Lot-et-\r\nGaronne", u"Agen" },
    { u"48", u"Lozère", u"la Lozère ?", u"Mende ?", u"Lozère", u"Mende" },
    { u"49", u"Maine-et-Loire", u"le Maine-et-Loire ?", u"Angers ?", u"Maine-et-\r\nLoire",
      u"Angers" },
    { u"50", u"Manche", u"la Manche ?", u"Saint-Lô ?", u"Manche", u"Saint-Lô" },
    { u"51", u"Marne", u"la Marne ?", u"Châlons-en-Champagne ?", u"Marne",
      u"Châlons-en-\r\nChampagne" },
    { u"52", u"Haute-Marne", u"la Haute-Marne ?", u"Chaumont ?", u"Haute-\r\nMarne", u"Chaumont" },
    { u"53", u"Mayenne", u"la Mayenne ?", u"Laval ?", u"Mayenne", u"Laval" },
    { u"54", u"Meurthe-et-Moselle", u"la Meurthe-et-Moselle ?", u"Nancy ?",
      u"Meurthe-\r\net-\r\nMoselle", u"Nancy" },
    { u"55", u"Meuse", u"la Meuse ?", u"Bar-le-Duc ?", u"Meuse", u"Bar-\r\nle-\r\nDuc" },
    { u"56", u"Morbihan", u"le Morbihan ?", u"Vannes ?", u"Morbihan", u"Vannes" },
    { u"57", u"Moselle", u"la Moselle ?", u"Metz ?", u"Moselle", u"Metz" },
    { u"58", u"Nièvre", u"la Nièvre ?", u"Nevers ?", u"Nièvre", u"Nevers" },
    { u"59", u"Nord", u"le Nord ?", u"Lille ?", u"Nord", u"Lille" },
    { u"60", u"Oise", u"l'Oise ?", u"Beauvais ?", u"Oise", u"Beauvais" },
    { u"61", u"Orne", u"l'Orne ?", u"Alençon ?", u"Orne", u"Alençon" },
    { u"62", u"Pas-de-Calais", u"le Pas-de-Calais ?", u"Arras ?", u"Pas-de-\r\nCalais", u"Arras" },
    { u"63", u"Puy-de-Dôme", u"le Puy-de-Dôme ?", u"Clermont-Ferrand ?", u"Puy-de-\r\nDôme",
      u"Clermont-\r\nFerrand" },
    { u"64", u"Pyrénées-Atlantiques", u"les Pyrénées-Atlantiques ?", u"Pau ?",
      u"Pyrénées-\r\nAtlantiques", u"Pau" },
    { u"65", u"Hautes-Pyrénées", u"les Hautes-Pyrénées ?", u"Tarbes ?", u"Hautes-\r\nPyrénées",
      u"Tarbes" },
    { u"66", u"Pyrénées-Orientales", u"les Pyrénées-Orientales ?", u"Perpignan ?",
      u"Pyrénées-\r\nOrientales", u"Perpignan" },
    { u"67", u"Bas-Rhin", u"le Bas-Rhin ?", u"Strasbourg ?", u"Bas-\r\nRhin", u"Strasbourg" },
    { u"68", u"Haut-Rhin", u"le Haut-Rhin ?", u"Colmar ?", u"Haut-\r\nRhin", u"Colmar" },
    { u"69", u"Rhône", u"le Rhône ?", u"Lyon ?", u"Rhône", u"Lyon" },
    { u"70", u"Haute-Saône", u"la Haute-Saône ?", u"Vesoul ?", u"Haute-\r\nSaône", u"Vesoul" },
    { u"71", u"Saône-et-Loire", u"la Saône-et-Loire ?", u"Mâcon ?", u"Saône-et-\r\nLoire",
      u"Mâcon" },
    { u"72", u"Sarthe", u"la Sarthe ?", u"Le Mans ?", u"Sarthe", u"Le Mans" },
    { u"73", u"Savoie", u"la Savoie ?", u"Chambéry ?", u"Savoie", u"Chambéry" },
    { u"74", u"Haute-Savoie", u"la Haute-Savoie ?", u"Annecy ?", u"Haute-\r\nSavoie", u"Annecy" },
    { u"75", u"Paris", u"Paris ?", u"Paris ?", u"Paris", u"Paris" },
    { u"76", u"Seine-Maritime", u"la Seine-Maritime ?", u"Rouen ?", u"Seine-\r\nMaritime",
      u"Rouen" },
    { u"77", u"Seine-et-Marne", u"la Seine-et-Marne ?", u"Melun ?", u"Seine-\r\net-Marne",
      u"Melun" },
    { u"78", u"Yvelines", u"les Yvelines ?", u"Versailles ?", u"Yvelines", u"Versailles" },
    { u"79", u"Deux-Sèvres", u"les Deux-Sèvres ?", u"Niort ?", u"Deux-\r\nSèvres", u"Niort" },
    { u"80", u"Somme", u"la Somme ?", u"Amiens ?", u"Somme", u"Amiens" },
    { u"81", u"Tarn", u"le Tarn ?", u"Albi ?", u"Tarn", u"Albi" },
    { u"82", u"Tarn-et-Garonne", u"le Tarn-et-Garonne ?", u"Montauban ?",
      u"Tarn-\r\net-\r\nGaronne", u"Montauban" },
    { u"83", u"Var", u"le Var ?", u"Toulon ?", u"Var", u"Toulon" },
    { u"84", u"Vaucluse", u"le Vaucluse ?", u"Avignon ?", u"Vaucluse", u"Avignon" },
    { u"85", u"Vendée", u"la Vendée ?", u"La Roche-sur-Yon ?", u"Vendée", u"La Roche-\r\nsur-Yon" },
    { u"86", u"Vienne", u"la Vienne ?", u"Poitiers ?", u"Vienne", u"Poitiers" },
    { u"87", u"Haute-Vienne", u"la Haute-Vienne ?", u"Limoges ?", u"Haute-\r\nVienne", u"Limoges" },
    { u"88", u"Vosges", u"les Vosges ?", u"Épinal ?", u"Vosges", u"Épinal" },
    { u"89", u"Yonne", u"l'Yonne ?", u"Auxerre ?", u"Yonne", u"Auxerre" },
    { u"90", u"Territoire de Belfort", u"le Territoire de Belfort ?", u"Belfort ?",
      u"Territoire\r\nde Belfort", u"Belfort" },
    { u"91", u"Essonne", u"l'Essonne ?", u"Évry-Courcouronnes ?", u"Essonne",
      u"Évry-\r\nCourcouronnes" },
    { u"92", u"Hauts-de-Seine", u"les Hauts-de-Seine ?", u"Nanterre ?", u"Hauts-\r\nde-Seine",
      u"Nanterre" },
    { u"93", u"Seine-Saint-Denis", u"la Seine-Saint-Denis ?", u"Bobigny ?",
      u"Seine-\r\nSaint-Denis", u"Bobigny" },
    { u"94", u"Val-de-Marne", u"le Val-de-Marne ?", u"Créteil ?", u"Val-de-\r\nMarne", u"Créteil" },
    { u"95", u"Val-d'Oise", u"le Val-d'Oise ?", u"Pontoise ?", u"Val-d'Oise", u"Pontoise" },
    { u"2B", u"Haute-Corse", u"la Haute-Corse ?", u"Bastia ?", u"Haute-\r\nCorse", u"Bastia" },
} };

// The quiz asks the six with a quiz text, as entries 97..102: their codes
// "971".."976" are the entry number plus 874.
constexpr std::array<OverseasTerritory, 12> overseas { {
    { u"971", u"Guadeloupe", u"chef-lieu : Basse-Terre", OverseasCategory::Department,
      u"La Guadeloupe" },
    { u"972", u"Martinique", u"chef-lieu : Fort-de-France", OverseasCategory::Department,
      u"La Martinique" },
    { u"973", u"Guyane", u"chef-lieu : Cayenne", OverseasCategory::Department, u"La Guyane" },
    { u"974", u"Réunion", u"chef-lieu : Saint-Denis", OverseasCategory::Department, u"La Réunion" },
    { u"976", u"Mayotte", u"chef-lieu : Mamoudzou", OverseasCategory::Department, u"Mayotte" },
    { u"975", u"Saint-Pierre-et-Miquelon", u"chef-lieu : Saint-Pierre",
      OverseasCategory::Collectivity, u"Saint-Pierre-et-Miquelon" },
    { u"977", u"Saint-Barthélemy", u"chef-lieu : Gustavia", OverseasCategory::Collectivity, {} },
    { u"978", u"Saint-Martin", u"chef-lieu : Marigot", OverseasCategory::Collectivity, {} },
    { {}, u"Wallis-et-Futuna", u"chef-lieu : Mata-Utu", OverseasCategory::Collectivity, {} },
    { {}, u"Polynésie française", u"chef-lieu : Papeete", OverseasCategory::Collectivity, {} },
    { {}, u"Nouvelle-Calédonie", u"chef-lieu : Nouméa", OverseasCategory::OtherTerritory, {} },
    { {},
      u"Terres australes et antarctiques françaises",
      u"administrées depuis Saint-Pierre de La Réunion",
      OverseasCategory::OtherTerritory,
      {} },
} };

constexpr int OverseasCodeOffset = 874;

// Drops the final " ?" of a question subject.
QStringView withoutQuestionMark(QStringView phrase)
{
    return phrase.chopped(2);
}

const OverseasTerritory &overseasEntry(int entry)
{
    Q_ASSERT(entry > DepartmentCount && entry <= QuizEntryCount);
    const QString wanted = QString::number(entry + OverseasCodeOffset);
    const auto found = std::find_if(overseas.begin(), overseas.end(),
                                    [&](const OverseasTerritory &t) { return t.code == wanted; });
    Q_ASSERT(found != overseas.end() && !found->quizText.isEmpty());
    return *found;
}

} // namespace

const Department &department(int index)
{
    Q_ASSERT(index >= 1 && index <= DepartmentCount);
    return departments[std::size_t(index - 1)];
}

std::span<const OverseasTerritory> overseasTerritories()
{
    return overseas;
}

QString code(int index)
{
    return department(index).code.toString();
}

QString bareArticlePhrase(int index)
{
    return withoutQuestionMark(department(index).articlePhrase).toString();
}

QString barePrefecture(int index)
{
    return withoutQuestionMark(department(index).prefecturePhrase).toString();
}

QString numbersTooltip(int index)
{
    return bareArticlePhrase(index) + QStringLiteral(" (préf. : ") + barePrefecture(index) + u')';
}

QString numberPhrase(int index)
{
    return QStringLiteral("le département n° ") + code(index);
}

QString quizText(int entry)
{
    Q_ASSERT(entry >= 1 && entry <= QuizEntryCount);
    if (entry > DepartmentCount)
        return overseasEntry(entry).quizText.toString();
    const QStringView bare = withoutQuestionMark(department(entry).articlePhrase);
    return upperAscii(bare.first(1)).append(bare.sliced(1));
}

QString quizCode(int entry)
{
    Q_ASSERT(entry >= 1 && entry <= QuizEntryCount);
    if (entry > DepartmentCount)
        return QString::number(entry + OverseasCodeOffset);
    return code(entry);
}

bool isCollectivity(int entry)
{
    Q_ASSERT(entry >= 1 && entry <= QuizEntryCount);
    return entry > DepartmentCount
        && overseasEntry(entry).category == OverseasCategory::Collectivity;
}

// QString::toUpper would also change the accented letters, which the texts keep.
QString upperAscii(QStringView text)
{
    QString result = text.toString();
    for (QChar &c : result) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return result;
}

} // namespace Catalogue
