/*
 * Supplies the built-in Czech texts of the vocabulary and the two ways to walk its tables. The
 * texts lie in constant arrays, and napln copies each into the member of the same length, so an
 * object owns its strings and can have them replaced without touching the defaults. proKazdou
 * pairs each member with its section name, and both forms of Tabulky turn those pairs into views
 * of the object's own strings. The order of calls matters: NaplnVychozi comes first and
 * replacements from a language file after it, because filling again puts the Czech texts back.
 */
#include "model/TNazvyKonstant.h"

#include <algorithm>

namespace {

// Built-in texts; the order of each table is the stored index, so entries
// are never reordered or removed. The sizes are deduced, so a table that
// loses or gains an entry no longer matches its member and fails to build.
constexpr auto VNazevStatistiky = std::to_array<const char*>({
    "Délka trasy",  // 0
    "Úseky cesty typu",  // 1
    "Stoupání v úsecích",  // 2
    "Klesání v úsecích",  // 3
    "Maximální výška",  // 4
    "Minimální výška",  // 5
    "Převýšení",  // 6
    "Celkem nastoupáno výškových metrů",  // 7
    "Celkem sjeto výškových metrů",  // 8
    "Maximální sklon do kopce",  // 9
    "Maximální sklon z kopce",  // 10
    "Celkový čas",  // 11
});

constexpr auto VNazevTistenehoSloupce = std::to_array<const char*>({
    "Název",  // 0
    "Výška [m n.m.]",  // 1
    "Šířka [°]",  // 2
    "Délka [°]",  // 3
    "Poznámka k místu",  // 4
    "Délka úseku [km]",  // 5
    "Druh",  // 6
    "Pěší značení",  // 7
    "Cykloznačení",  // 8
    "Poznámka k cestě",  // 9
});

// Index 0 is a real text for an unknown type, which differs from an index outside the table:
// TypCesty(0) gives "(Neznámá)", while TypCesty(12) gives an empty string.
constexpr auto VNazevTypuCesty = std::to_array<const char*>({
    "(Neznámá)",  // 0
    "Pěšina",  // 1
    "Lesní/polní",  // 2
    "Vozová/chodník",  // 3
    "Silnice III.třídy/MK",  // 4
    "Silnice II. třídy",  // 5
    "Silnice I. třídy",  // 6
    "Víceproudá silnice",  // 7
    "Dálnice",  // 8
    "Lodní doprava",  // 9
    "Lanovka",  // 10
    "Schody",  // 11
});

constexpr auto VNazevZnaceniPesi = std::to_array<const char*>({
    "(Neznámé)",  // 0
    "Červená pěší",  // 1
    "Modrá pěší",  // 2
    "Zelená pěší",  // 3
    "Žlutá pěší",  // 4
    "Červená místní",  // 5
    "Modrá místní",  // 6
    "Zelená místní",  // 7
    "Žlutá místní",  // 8
    "Naučná stezka",  // 9
    "Černá pěší",  // 10
    "Exponovaný úsek",  // 11
    "Pěší jednosměrka",  // 12
});

// The marking tables do not share a numbering, so an index means something only with its own
// table: 4 is "Žlutá pěší" for walkers but "Bílá cyklo" here.
constexpr auto VNazevZnaceniCyklo = std::to_array<const char*>({
    "(Neznámé)",  // 0
    "Červená cyklo",  // 1
    "Modrá cyklo",  // 2
    "Zelená cyklo",  // 3
    "Bílá cyklo",  // 4
    "Doporučená cyklo",  // 5
    "Trasa cyklo",  // 6
    "Stezka cyklo",  // 7
    "Zákaz vjezdu kol",  // 8
    "Černá cyklo",  // 9
    "Singletrack",  // 10
    "Cyklo jednosměrka",  // 11
    "In-line stezka",  // 12
});

constexpr auto VNazevZnaceniLyze = std::to_array<const char*>({
    "(Neznámé)",  // 0
    "Červená běžecká",  // 1
    "Modrá běžecká",  // 2
    "Zelená běžecká",  // 3
    "Bílá běžecká",  // 4
    "Závodní běžecká",  // 5
    "Upravená běžecká",  // 6
    "Turistická běžecká",  // 7
    "Černá běžecká",  // 8
    "Doporučená skialp",  // 9
    "Tyčové značení",  // 10
});

constexpr auto VNazevNarocnostiTrasy = std::to_array<const char*>({
    "(Neznámá)",  // 0
    "Lehká",  // 1
    "Střední",  // 2
    "Obtížná",  // 3
});

constexpr auto VNazevTypuTrasy = std::to_array<const char*>({
    "(Neznámé)",  // 0
    "Silniční",  // 1
    "Trekingové",  // 2
    "Horské",  // 3
});

// Valid indices run from 0 to 96. A new kind goes at the end as index 97, and the member's size in
// the header must then grow from 97 to 98.
constexpr auto VNazevTypuMista = std::to_array<const char*>({
    "(Neznámý)",  // 0
    "Rozcestník",  // 1
    "Vyhlídka",  // 2
    "Obec",  // 3
    "Restaurace",  // 4
    "Hospoda",  // 5
    "Bufet",  // 6
    "Hotel",  // 7
    "Penzion/Chata",  // 8
    "Jiné ubytování",  // 9
    "Tábořiště",  // 10
    "Autokemp",  // 11
    "Hrad",  // 12
    "Zámek",  // 13
    "Zřícenina",  // 14
    "Vodní plocha",  // 15
    "Parkoviště",  // 16
    "Zastávka vlaku",  // 17
    "Zastávka",  // 18
    "Most",  // 19
    "Hraniční přechod",  // 20
    "Křižovatka/křížení",  // 21
    "Kulturní památka",  // 22
    "Přírodní zajímavost",  // 23
    "Pramen",  // 24
    "Koupání",  // 25
    "Přístaviště/přívoz",  // 26
    "Informační centrum",  // 27
    "Čerpací stanice",  // 28
    "Jeskyně",  // 29
    "Rozhledna",  // 30
    "Hájovna",  // 31
    "Mlýn",  // 32
    "Usedlost",  // 33
    "Pomník",  // 34
    "Kříž",  // 35
    "Kaple",  // 36
    "Kostel",  // 37
    "Pozoruhodné místo",  // 38
    "Vrchol",  // 39
    "Propast",  // 40
    "Skály",  // 41
    "Památný strom",  // 42
    "Věž",  // 43
    "Větrný rotor",  // 44
    "Památková rezervace",  // 45
    "Klášter",  // 46
    "Technická památka",  // 47
    "Muzeum",  // 48
    "Lidová architektura",  // 49
    "Zdravotnictví",  // 50
    "Horská služba",  // 51
    "Židovská památka",  // 52
    "Hradiště",  // 53
    "Archeologické naleziště",  // 54
    "Přístřešek",  // 55
    "Koupaliště",  // 56
    "Krytý bazén",  // 57
    "Letiště",  // 58
    "Cyklo rozcestník",  // 59
    "Servis",  // 60
    "Půjčovna kol",  // 61
    "Zákaz vjezdu kol",  // 62
    "Zastávka metra",  // 63
    "Pevnost/bunkr",  // 64
    "Šachta",  // 65
    "Štola",  // 66
    "Zoo",  // 67
    "Lázně",  // 68
    "Nebezpečné místo",  // 69
    "Nepřístupný hrad",  // 70
    "Nepřístupný zámek",  // 71
    "Zřícenina bez průvodce",  // 72
    "Nepřístupný klášter",  // 73
    "Nepřístupná žid. pam.",  // 74
    "Trasformátor",  // 75
    "Sedlo",  // 76
    "Vyhlídka sever",  // 77
    "Vyhlídka jih",  // 78
    "Vyhlídka západ",  // 79
    "Vyhlídka východ",  // 80
    "Turistická známka",  // 81
    "Běžecký rozcestník",  // 82
    "Cache",  // 83
    "Vodní sporty",  // 84
    "Paragliding",  // 85
    "Golf",  // 86
    "Jezdectví",  // 87
    "Chov koní",  // 88
    "Jez",  // 89
    "Minerální pramen",  // 90
    "Skiareál",  // 91
    "Komín",  // 92
    "Vysílač",  // 93
    "Lom",  // 94
    "Skokanský můstek",  // 95
    "Kruhový objezd",  // 96
});

constexpr auto VNazevTypuEntity = std::to_array<const char*>({
    "Plocha",  // 0
    "Linie",  // 1
    "Nápis",  // 2
});

// There is no entry for an unknown kind here: index 0 is "Les", so a value left at zero shows as a
// forest.
constexpr auto VNazevPlosneEntity = std::to_array<const char*>({
    "Les",  // 0
    "Pole, louka",  // 1
    "Zástavba",  // 2
    "Vodní plocha",  // 3
    "Vojenský prostor",  // 4
    "Kleč",  // 5
    "Bažina",  // 6
    "Rašeliniště",  // 7
    "Sad",  // 8
    "Vinice",  // 9
    "Chmelnice",  // 10
    "Ostrov",  // 11
    "Modrá sjezdovka",  // 12
    "Červená sjezdovka",  // 13
    "Černá sjezdovka",  // 14
    "Park",  // 15
    "Průmyslová zóna",  // 16
    "Skála",  // 17
    "Lavinový svah",  // 18
    "Označení",  // 19
    "Ledovec",  // 20
    "Vojenský prostor s přístupem",  // 21
});

constexpr auto VNazevLinioveEntity = std::to_array<const char*>({
    "Státní hranice",  // 0
    "Hranice NP",  // 1
    "Hranice CHKO",  // 2
    "Hranice přírodního parku",  // 3
    "Železnice",  // 4
    "Potok",  // 5
    "Řeka",  // 6
    "Chráněné území",  // 7
    "Vlek",  // 8
    "Plot/obora",  // 9
    "Úzkokolejka/bez os. přepravy",  // 10
    "Náhon",  // 11
    "Občasný vodní tok",  // 12
    "Podzemní vodní tok",  // 13
    "Trasa metra",  // 14
});

constexpr auto VNazevPocasi = std::to_array<const char*>({
    "(Neznámé)",  // 0
    "Jasno",  // 1
    "Polojasno",  // 2
    "Zataženo",  // 3
    "Déšť",  // 4
    "Bouřka",  // 5
    "Sněžení",  // 6
    "Přeháňky",  // 7
});

constexpr auto VNazevVetru = std::to_array<const char*>({
    "(Neznámý)",  // 0
    "Bezvětří",  // 1
    "Vánek",  // 2
    "Slabý vítr",  // 3
    "Silný vítr",  // 4
    "Velmi silný vítr",  // 5
});

// Index 0 stands for an ordinary path, not for an unknown one as in the tables with "(Neznámé)".
constexpr auto VNazevSpecialniCesty = std::to_array<const char*>({
    "(Normální)",  // 0
    "Most",  // 1
    "Tunel",  // 2
});

// The order is north, south, west, east, not a turn around the compass, so a direction cannot be
// reached by adding to the index: one step from "Sever" is "Jih".
constexpr auto VNazevPolohySvu = std::to_array<const char*>({
    "Sever",  // 0
    "Jih",  // 1
    "Západ",  // 2
    "Východ",  // 3
});

constexpr auto VNazevOddiluHtml = std::to_array<const char*>({
    "Výškový profil",  // 0
    "Itinerář",  // 1
    "Soubory",  // 2
    "Mapa",  // 3
    "Statistika",  // 4
    "Rychlostní profil",  // 5
});

// Counted from zero, so a calendar month needs 1 taken off: December is Mesic(11), and Mesic(12)
// gives an empty text.
constexpr auto VNazevMesice = std::to_array<const char*>({
    "Leden",  // 0
    "Únor",  // 1
    "Březen",  // 2
    "Duben",  // 3
    "Květen",  // 4
    "Červen",  // 5
    "Červenec",  // 6
    "Srpen",  // 7
    "Září",  // 8
    "Říjen",  // 9
    "Listopad",  // 10
    "Prosinec",  // 11
});

// The unit is part of the text, so a translation that replaces an entry has to bring its unit
// along.
constexpr auto VNazevGrafuStatistiky = std::to_array<const char*>({
    "Průměrná rychlost [km/h]",  // 0
    "Čas jízdy [h]",  // 1
    "Nastoupaná výška [m]",  // 2
    "Sjetá výška [m]",  // 3
    "Energie [kJ]",  // 4
    "Kadence šlapání [*/min]",  // 5
    "Průměrný tep [*/min]",  // 6
    "Doba nízkého tepu [h]",  // 7
    "Doba středního tepu [h]",  // 8
    "Doba vysokého tepu [h]",  // 9
});

constexpr auto VNazevZapisuPolohy = std::to_array<const char*>({
    "Stupně (ss.ssssss°)",  // 0
    "Minuty (ss°mm.mmmm')",  // 1
    "Vteřiny (ss°mm'vv.vv'')",  // 2
});

constexpr auto VNazevTypuProfilu = std::to_array<const char*>({
    "Výškový",  // 0
    "Rychlostní",  // 1
});

// Kind 4 is looked up as DruhDat(3) and gives "jpg zimní"; a kind of 0 becomes index -1 and gives
// an empty text.
constexpr auto VNazevDruhuDat = std::to_array<const char*>({
    "jpg letní",  // 0: kind 1
    "txt",  // 1
    "rtf",  // 2
    "jpg zimní",  // 3: kind 4
});

// N is deduced from both arguments and must agree, which is what ties a table's length to its
// member: 13 texts for a member of 12 leave no matching template.
template <size_t N>
void napln(std::array<std::string, N>& cil, const std::array<const char*, N>& zdroj)
{
    // Each assignment builds a string from the literal and drops the text held before, so a
    // repeated fill is harmless. With equal lengths ensured by the signature, the copy cannot run
    // past cil.
    std::copy(zdroj.begin(), zdroj.end(), cil.begin());
}

// One list of (section, member) pairs keeps Tabulky() and its const form in
// the declared order.
template <typename Self, typename Fn>
void proKazdou(Self& s, Fn&& fn)
{
    // The section name is typed by hand beside the member and nothing compares the two, so a slip
    // changes the section under which the table is offered. A table missing from this list still
    // gets its Czech texts but never appears in Tabulky(), so the language loader cannot replace
    // them.
    fn("NazevStatistiky", s.NazevStatistiky);
    fn("NazevTistenehoSloupce", s.NazevTistenehoSloupce);
    fn("NazevTypuCesty", s.NazevTypuCesty);
    fn("NazevZnaceniPesi", s.NazevZnaceniPesi);
    fn("NazevZnaceniCyklo", s.NazevZnaceniCyklo);
    fn("NazevZnaceniLyze", s.NazevZnaceniLyze);
    fn("NazevNarocnostiTrasy", s.NazevNarocnostiTrasy);
    fn("NazevTypuTrasy", s.NazevTypuTrasy);
    fn("NazevTypuMista", s.NazevTypuMista);
    fn("NazevTypuEntity", s.NazevTypuEntity);
    fn("NazevPlosneEntity", s.NazevPlosneEntity);
    fn("NazevLinioveEntity", s.NazevLinioveEntity);
    fn("NazevPocasi", s.NazevPocasi);
    fn("NazevVetru", s.NazevVetru);
    fn("NazevSpecialniCesty", s.NazevSpecialniCesty);
    fn("NazevPolohySvu", s.NazevPolohySvu);
    fn("NazevOddiluHtml", s.NazevOddiluHtml);
    fn("NazevMesice", s.NazevMesice);
    fn("NazevGrafuStatistiky", s.NazevGrafuStatistiky);
    fn("NazevZapisuPolohy", s.NazevZapisuPolohy);
    fn("NazevTypuProfilu", s.NazevTypuProfilu);
    fn("NazevDruhuDat", s.NazevDruhuDat);
}

}  // namespace

// A new table needs a line here as well; without it the member keeps the empty strings it was
// constructed with, and every lookup in it gives an empty text.
void TNazvyKonstant::NaplnVychozi()
{
    // The compiler checks only the lengths of a pair. NazevStatistiky, NazevTypuCesty and
    // NazevMesice all hold 12 texts, so mixing up their sources would build and show wrong names.
    napln(NazevStatistiky, VNazevStatistiky);
    napln(NazevTistenehoSloupce, VNazevTistenehoSloupce);
    napln(NazevTypuCesty, VNazevTypuCesty);
    napln(NazevZnaceniPesi, VNazevZnaceniPesi);
    napln(NazevZnaceniCyklo, VNazevZnaceniCyklo);
    napln(NazevZnaceniLyze, VNazevZnaceniLyze);
    napln(NazevNarocnostiTrasy, VNazevNarocnostiTrasy);
    napln(NazevTypuTrasy, VNazevTypuTrasy);
    napln(NazevTypuMista, VNazevTypuMista);
    napln(NazevTypuEntity, VNazevTypuEntity);
    napln(NazevPlosneEntity, VNazevPlosneEntity);
    napln(NazevLinioveEntity, VNazevLinioveEntity);
    napln(NazevPocasi, VNazevPocasi);
    napln(NazevVetru, VNazevVetru);
    napln(NazevSpecialniCesty, VNazevSpecialniCesty);
    napln(NazevPolohySvu, VNazevPolohySvu);
    napln(NazevOddiluHtml, VNazevOddiluHtml);
    napln(NazevMesice, VNazevMesice);
    napln(NazevGrafuStatistiky, VNazevGrafuStatistiky);
    napln(NazevZapisuPolohy, VNazevZapisuPolohy);
    napln(NazevTypuProfilu, VNazevTypuProfilu);
    napln(NazevDruhuDat, VNazevDruhuDat);
}

// Writing through a returned Texty changes this object directly. The spans own nothing: they must
// not be used after the object is gone, and a copy of the object needs its own call.
std::vector<TabulkaNazvu> TNazvyKonstant::Tabulky()
{
    std::vector<TabulkaNazvu> v;
    // The lambda takes auto& because the arrays differ in type by their length; the span moves
    // that length to run time, so all of them fit one vector. Taking pole by value would leave the
    // span pointing at a temporary copy. The section names are string literals and outlive any
    // view of them.
    proKazdou(*this, [&v](std::string_view sekce, auto& pole) {
        v.push_back({sekce, std::span<std::string>(pole)});
    });
    return v;
}

// Chosen for a const object: Self is then deduced as const, the members arrive as const arrays,
// and the spans allow reading only. The order is the same as in the other form, so entry i of both
// lists describes the same table.
std::vector<TabulkaNazvuKonst> TNazvyKonstant::Tabulky() const
{
    std::vector<TabulkaNazvuKonst> v;
    proKazdou(*this, [&v](std::string_view sekce, const auto& pole) {
        v.push_back({sekce, std::span<const std::string>(pole)});
    });
    return v;
}

const std::string& TNazvyKonstant::prazdny()
{
    // Nazev returns a reference, so its empty result needs a string that outlives the call. This
    // one is built once, at the first request, shared by all failed lookups, and const so that no
    // caller can put text into it.
    static const std::string p;
    return p;
}

// Returns an independent object by value, so changing its texts affects neither the constant
// tables nor a vocabulary made by another call.
TNazvyKonstant VychoziNazvyKonstant()
{
    TNazvyKonstant n;
    n.NaplnVychozi();
    return n;
}
