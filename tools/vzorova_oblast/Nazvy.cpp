/*
 * Makes up the Czech names and notes of the sample map from fixed word lists. Villages and places
 * pass through one set of used names, `pouzite_`, so a name that is not empty is given out once; a
 * repeat gets a number or, for some crossings, is dropped. Notes and path names are plain draws
 * and may repeat, and the lists of woods, ponds, streams and labels are handed to the caller
 * whole. The draws come from the shared source `n_`, so the order of calls decides the names: an
 * extra call changes those that follow.
 */
#include "Nazvy.h"

#include <QString>

#include "model/TNazvyKonstant.h"

namespace {

// Rod základu: 0 mužský, 1 ženský, 2 střední, 3 množné číslo.
struct TZaklad {
    const char* slovo;
    // Also the column in a row of `Pridavna`, so it has to stay within 0 to 3.
    int rod;
};

// Vyber turns a random number into an index using the length of the list, so adding, removing or
// moving an entry here or in the lists below changes the names a seed gives. A list must not
// become empty, because the draw would then divide by zero.
const std::vector<TZaklad> Zaklady = {
    {"Lhota", 1},     {"Ves", 1},        {"Lhotka", 1},     {"Bystřice", 1},  {"Olešnice", 1},
    {"Rudka", 1},     {"Bukovina", 1},   {"Lipovka", 1},    {"Studnice", 1},  {"Paseka", 1},
    {"Březina", 1},   {"Skalice", 1},    {"Dubnice", 1},    {"Habrovka", 1},  {"Jasenice", 1},
    {"Újezd", 0},     {"Sloup", 0},      {"Vranov", 0},     {"Radostín", 0},  {"Javůrek", 0},
    {"Chlum", 0},     {"Dvůr", 0},       {"Hrádek", 0},     {"Kamenec", 0},   {"Lipník", 0},
    {"Bor", 0},       {"Mlýnec", 0},     {"Žďárec", 0},     {"Drahov", 0},    {"Rovečín", 0},
    {"Senetářov", 0}, {"Ostrov", 0},     {"Hodonín", 0},    {"Jablůnkov", 0}, {"Kořenec", 0},
    {"Březí", 2},     {"Podolí", 2},     {"Záhoří", 2},     {"Lhotsko", 2},   {"Pole", 2},
    {"Hradisko", 2},  {"Zálesí", 2},     {"Lažany", 3},     {"Jedovnice", 3}, {"Kotvrdovice", 3},
    {"Petrovice", 3}, {"Sudice", 3},     {"Okrouhlice", 3}, {"Louky", 3},     {"Dvorce", 3},
    {"Chaloupky", 3}, {"Babice", 3},     {"Vážany", 3},     {"Bukovany", 3},  {"Šošůvka", 1},
    {"Ludíkov", 0},   {"Žernovník", 0},  {"Krhov", 0},      {"Obůrka", 1},    {"Úsobrno", 2},
};

// Přídavná jména v tvarech pro rod 0..3.
const std::vector<std::vector<const char*>> Pridavna = {
    {"Horní", "Horní", "Horní", "Horní"},     {"Dolní", "Dolní", "Dolní", "Dolní"},
    {"Přední", "Přední", "Přední", "Přední"}, {"Zadní", "Zadní", "Zadní", "Zadní"},
    {"Velký", "Velká", "Velké", "Velké"},     {"Malý", "Malá", "Malé", "Malé"},
    {"Nový", "Nová", "Nové", "Nové"},         {"Starý", "Stará", "Staré", "Staré"},
    {"Český", "Česká", "České", "České"},     {"Moravský", "Moravská", "Moravské", "Moravské"},
    {"Suchý", "Suchá", "Suché", "Suché"},     {"Dlouhý", "Dlouhá", "Dlouhé", "Dlouhé"},
};

// These phrases follow the noun unchanged, so unlike the adjectives they need no forms by gender.
const std::vector<std::string> Pripony = {
    "nad Svitavou", "pod Hradem", "u Boskovic", "nad Bělou", "pod Kopcem", "na Moravě",
    "u Lesa",       "v Údolí",    "nad Punkvou", "pod Babím lomem", "u Jedovnic", "na Hřebeni",
};

// Used after words such as "Rozcestí", "Kříž", "Sedlo" and "Pěšina", and also alone as the name of
// a crossing, so an entry must read well both ways.
const std::vector<std::string> MistniJmena = {
    "Pod Vrchem", "U Kříže",   "Na Pasekách", "U Buku",     "Pod Skalkou", "Na Kopci",
    "U Studánky", "U Tří lip", "Na Rovném",   "Pod Hájem",  "U Hájovny",   "Na Vyhlídce",
    "U Obrázku",  "Pod Hradem", "Na Planině", "U Dubu",     "Na Stráni",   "Za Lesem",
    "U Brodu",    "U Mlýna",   "Na Hřebeni",  "Pod Sedlem", "U Jedle",     "Na Bahnech",
    "U Kapličky", "Na Žlíbku", "Pod Lipou",   "U Černé vody", "Na Samotě", "U Myslivny",
};

// Shared by peaks, lookout towers and stamps. The word put in front keeps their names apart, so
// "Vrch Skalka" and "Rozhledna Skalka" can both occur without a number.
const std::vector<std::string> Vrchy = {
    "Skalka",  "Hradisko", "Chlum",   "Kamenec", "Babí lom", "Klínek",  "Bukovec",  "Jedlina",
    "Strážná", "Kopeček",  "Lysina",  "Palice",  "Stražiště", "Kozel", "Žalý",     "Kalvárie",
    "Hrb",     "Ostrá",    "Borovec", "Homole",  "Kopaniny", "Čihadlo", "Vysoká",  "Holedná",
    "Klášťov", "Pustá",    "Hradiště", "Křemenec", "Suchý žleb", "Bučín",
};

const std::vector<std::string> Prameny = {
    "Pod Skalou",  "Svaté Anny",    "U Buku",      "Bílá voda",    "Hubertka",   "Pod Hájem",
    "Na Pasekách", "U Tří lip",     "Jelení studánka", "Pod Vrchem", "Kyselka",  "Stříbrná voda",
    "U Kapličky",  "Zlatá studna",  "Dobrá voda",  "U Jedle",      "Pod Bukem",  "Svatého Václava",
    "Lesní studánka", "Pod Jasanem", "U Smrku",    "Čertova studna",
};

const std::vector<std::string> Chaty = {
    "Pod Hradem", "Na Vyhlídce", "Jelenice", "Hubertus", "Rozsocha", "U Lesa",   "Pod Vrchem",
    "Bukovka",    "Lesanka",     "Horalka",  "Na Paloučku", "Skalka", "Javorka", "U Pramene",
    "Myslivna",   "Radost",      "Úsměv",    "Kamzík",   "Sokolka",  "Na Samotě", "Drahanka",
};

const std::vector<std::string> Hostince = {
    "U Zeleného stromu", "Na Rychtě", "U Lípy",  "Pod Kaštany",      "U Sokola", "Na Hrázi",
    "U Bílého koníčka",  "Na Staré poště", "U Tří bříz", "Na Růžku", "U Hrocha", "Pod Lesem",
};

// With ten entries, the eleventh "Hrad ..." of a region has to carry a number at the latest, and
// usually a number comes sooner.
const std::vector<std::string> Hrady = {
    "Vranov", "Skalník", "Hradec", "Orlík", "Sokolov", "Kunčí", "Bítov", "Rychvald", "Holštýn", "Ronovec",
};

// The saints are in the genitive, as needed after "Kaple" and "Kostel".
const std::vector<std::string> Svati = {
    "sv. Jiří", "sv. Václava", "sv. Petra a Pavla", "sv. Mikuláše", "sv. Jakuba", "sv. Martina",
    "sv. Anny", "sv. Prokopa", "sv. Bartoloměje", "sv. Vavřince", "Panny Marie", "sv. Kateřiny",
};

const std::vector<std::string> Vyhlidky = {
    "Na Skále", "Pod Hradem", "Vysoký kámen", "Čertova kazatelna", "Na Stráni", "Nad Údolím",
    "Babí lom", "Nad Mlýnem", "Jelení skok", "Sokolí skála", "U Křížku", "Nad Propastí",
};

// Some notes hold a line break, so whatever stores or shows them must cope with several lines.
const std::vector<std::string> PoznamkyMist = {
    "Otevřeno denně 10–18 h.",
    "Otevřeno út–ne 11–22 h., v pondělí zavřeno.",
    "Pitná voda, ověřeno hygienou.",
    "Pěkný výhled na údolí.\nZa dobrého počasí vidět Pálava.",
    "Přístup jen pěšky.",
    "Sezónně, květen až září.",
    "Úschovna kol, nabíječka elektrokol.",
    "Parkoviště zdarma, kapacita 40 aut.",
    "Studánka občas vysychá.",
    "Zastávka na znamení.",
    "Vstupné 60 Kč, děti 30 Kč.",
    "Příjemná obsluha, vaří i o víkendu.\nTel. 516 123 456",
};

const std::vector<std::string> PoznamkyCest = {
    "Rozbitý povrch, po dešti bláto.",
    "Prudké klesání, opatrně.",
    "Nový asfalt.",
    "Úzká pěšina kořeny, kolo vést.",
    "Při těžbě dřeva uzavřeno.",
    "Hustý provoz o víkendu.",
    "Šotolina, dobře sjízdné.",
    "Brod, za vysoké vody nesjízdné.",
};

const std::vector<std::string> NazvyCest = {
    "Jelení cesta", "Císařská cesta", "Panská cesta", "Stará poštovní", "Lesní cesta",
    "Kozí stezka",  "Solná stezka",   "Knížecí cesta", "Mlýnská cesta", "Cesta u Hájenky",
    "Hřebenovka",   "Stará silnice",  "Pašerácká stezka", "Úvozová",   "Cesta Údolím",
};

// QString lowers letters such as "Č" too; std::tolower works on single bytes and would miss
// letters that take two bytes in UTF-8.
std::string malymi(const std::string& text)
{
    return QString::fromStdString(text).toLower().toStdString();
}

}  // namespace

// Returns the name if it is new, and records it in the same step, since insert reports whether the
// value was added. For a repeat it returns an empty string when `muzeBezNazvu` is set. Otherwise
// it adds the first free number: "Hrad Orlík" is followed by "Hrad Orlík II", then "Hrad Orlík
// III". Numbered names are recorded as well, so they cannot come up again from another source.
std::string TGeneratorNazvu::jedinecne(std::string nazev, bool muzeBezNazvu)
{
    if (pouzite_.insert(nazev).second)
        return nazev;
    if (muzeBezNazvu)
        return {};
    static const char* rimske[] = {" II", " III", " IV", " V", " VI", " VII", " VIII", " IX", " X"};
    for (const char* r : rimske)
        if (pouzite_.insert(nazev + r).second)
            return nazev + r;
    // The Roman numerals end with X, so counting goes on from 11. The loop needs no limit: the set
    // is finite and each i gives a new string.
    for (int i = 11;; ++i) {
        const std::string s = nazev + " " + std::to_string(i);
        if (pouzite_.insert(s).second)
            return s;
    }
}

// Puts a village name together from a base word, an adjective in half of the tries and a phrase in
// a quarter. For "Lhota", whose `rod` is 1, the row with "Velký" gives "Velká Lhota", and the
// phrase may make it "Velká Lhota nad Svitavou". A name already used is thrown away and a new one
// drawn, which avoids numbers while the combinations last.
std::string TGeneratorNazvu::Obec()
{
    for (int pokus = 0; pokus < 50; ++pokus) {
        const TZaklad& z = n_.Vyber(Zaklady);
        std::string s = z.slovo;
        if (n_.Pravdepodobnost(0.5))
            s = std::string(n_.Vyber(Pridavna)[size_t(z.rod)]) + " " + s;
        if (n_.Pravdepodobnost(0.25))
            s += " " + n_.Vyber(Pripony);
        if (pouzite_.insert(s).second)
            return s;
    }
    // After 50 failed tries a bare base word is taken and numbered if need be, so a village does
    // not end up without a name.
    return jedinecne(std::string(n_.Vyber(Zaklady).slovo), false);
}

// Chooses the form of the name by the place type. An empty `obec` means that no village is to be
// mentioned, and an empty result means a place without a name. Types that pass false to jedinecne
// get a name in any case; signposts and crossings may go without.
std::string TGeneratorNazvu::Misto(int typ, const std::string& obec)
{
    // Built at the first call and then shared by the later ones.
    static const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    const bool uObce = !obec.empty();
    auto uMista = [&](const std::vector<std::string>& jmena) { return n_.Vyber(jmena); };
    switch (typ) {
    case 0:
        return {};
    case 1:   // rozcestník
    case 59:  // cyklo rozcestník
    case 82:  // běžecký rozcestník
        // With a village, 35 % stay unnamed, 19.5 % (0.65 × 0.3) try the village name and 45.5 %
        // try "Rozcestí ...". A repeat becomes unnamed, so "Lhota, rozc." appears once. Without a
        // village the second chance is not drawn at all.
        if (n_.Pravdepodobnost(0.35))
            return {};
        if (uObce && n_.Pravdepodobnost(0.3))
            return jedinecne(obec + ", rozc.", true);
        return jedinecne("Rozcestí " + uMista(MistniJmena), true);
    case 21:  // křižovatka
        // Four crossings in five stay unnamed, and a repeated name is dropped rather than
        // numbered.
        if (n_.Pravdepodobnost(0.8))
            return {};
        return jedinecne(uMista(MistniJmena), true);
    case 39:  // vrchol
        return jedinecne("Vrch " + uMista(Vrchy), false);
    case 24:
        return jedinecne("Pramen " + uMista(Prameny), false);
    case 8:
        return jedinecne("Chata " + uMista(Chaty), false);
    case 4:
        return jedinecne("Restaurace " + uMista(Hostince), false);
    case 5:
        return jedinecne("Hospoda " + uMista(Hostince), false);
    case 7:
        return jedinecne("Hotel " + uMista(Hostince), false);
    case 12:
    case 70:
        return jedinecne("Hrad " + uMista(Hrady), false);
    case 14:
    case 72:
        return jedinecne("Zřícenina hradu " + uMista(Hrady), false);
    case 13:
    case 71:
        // Just the branch without a village uses up a draw, so whether `obec` is empty also
        // affects the names that come later.
        return jedinecne(uObce ? "Zámek " + obec : "Zámek " + uMista(Hrady), false);
    case 35:
        return jedinecne("Kříž " + uMista(MistniJmena), false);
    case 36:
        return jedinecne("Kaple " + uMista(Svati), false);
    case 37:
        // The village in brackets lets two villages have a church of the same saint without a
        // number.
        return jedinecne("Kostel " + uMista(Svati) + (uObce ? " (" + obec + ")" : std::string()), false);
    case 2:
    case 77:
    case 78:
    case 79:
    case 80:
        return jedinecne("Vyhlídka " + uMista(Vyhlidky), false);
    case 30:
        return jedinecne("Rozhledna " + uMista(Vrchy), false);
    case 76:
        return jedinecne("Sedlo " + uMista(MistniJmena), false);
    case 81:
        return jedinecne("Turistická známka " + (uObce ? obec : uMista(Vrchy)), false);
    default:
        break;
    }
    // The other types take their word from the table of type names. After a village and a comma it
    // is put in small letters; at the start of a name it keeps its capital.
    const std::string druh = nazvy.TypMista(typ);
    if (uObce)
        return jedinecne(obec + ", " + malymi(druh), false);
    return jedinecne(druh + " " + uMista(MistniJmena), false);
}

// The type has no influence on the note, and notes are not recorded, so several places can share
// one.
std::string TGeneratorNazvu::PoznamkaMista(int typ)
{
    (void)typ;
    return n_.Vyber(PoznamkyMist);
}

std::string TGeneratorNazvu::PoznamkaCesty() { return n_.Vyber(PoznamkyCest); }

std::string TGeneratorNazvu::NazevCesty(int typCesty)
{
    // Type 1 alone reaches the chance draw; for other types && stops before it, so they use one
    // draw fewer.
    if (typCesty == 1 && n_.Pravdepodobnost(0.3))
        return "Pěšina " + n_.Vyber(MistniJmena);
    return n_.Vyber(NazvyCest);
}

// The list is created at the first call and lives until the program ends, so the reference may be
// kept. The same holds for the three methods below.
const std::vector<std::string>& TGeneratorNazvu::Lesy()
{
    static const std::vector<std::string> v = {"Boří les", "Háj", "Obora Holedná", "Doubrava", "Bučina",
                                               "Černý les", "Hradní les", "Jedliny", "Panský les", "Olšina"};
    return v;
}

const std::vector<std::string>& TGeneratorNazvu::Rybniky()
{
    static const std::vector<std::string> v = {"Rybník Olšovec", "Budkovan", "Vrbový rybník", "Dymák",
                                               "Plánivy", "Hrázka", "Podvrší", "Zámecký rybník"};
    return v;
}

const std::vector<std::string>& TGeneratorNazvu::Potoky()
{
    static const std::vector<std::string> v = {"Bělá", "Jedovnický potok", "Luha", "Říčka", "Punkva", "Křtinský potok",
                                               "Kuřimka", "Lubě", "Býkovka", "Rakovec", "Semíč", "Zlatý potok"};
    return v;
}

// Nothing here is drawn or recorded in `pouzite_`; a caller that wants no label twice has to see
// to that itself.
const std::vector<std::string>& TGeneratorNazvu::Popisky()
{
    static const std::vector<std::string> v = {"Drahanská vrchovina", "Boskovická brázda", "Moravský kras",
                                               "Údolí Punkvy", "Suchý žleb", "Vojenský újezd Březina",
                                               "Přírodní park Rakovec", "Pustý žleb"};
    return v;
}
