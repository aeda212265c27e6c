/*
 * Checks the two stored forms of a place, tagged byte records and the '|' separated UZEL line, by
 * writing a place, reading it back and comparing, then its names, itinerary texts, copies and list
 * columns. PlnyUzel supplies a filled place and owns the media that the place and mediaOblasti
 * merely point to. Byte records pass through PrectiMista, where the decoder's callbacks build
 * places in CtecMist that know their media by id. Text records carry media names instead, looked
 * up in mediaOblasti while reading. OcekavejStejne leaves out media, paths and search state, so
 * the tests check those on their own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/Dekoder.h"
#include "model/Kodovani.h"
#include "model/TData.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaData.h"
#include "model/TUzel.h"
#include "model/TextyKrokuItinerare.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

namespace {

// Reads place records of one section the way the region reader does.
struct CtecMist : kodovani::TPrijemcePolozek {
    std::vector<std::unique_ptr<TUzel>> mista;
    // Holds the place being filled, from NovyZaznam until KonecZaznamu moves it into mista and
    // leaves this null. Polozka dereferences it unchecked, so it may run only between those two
    // calls.
    std::unique_ptr<TUzel> rozpracovane;
    void NovyZaznam(int) { rozpracovane = std::make_unique<TUzel>(); }
    void Polozka(int, int tag, std::string_view hodnota) { rozpracovane->NastavPolozku(tag, hodnota); }
    bool KonecZaznamu(int)
    {
        mista.push_back(std::move(rozpracovane));
        return true;
    }
};

std::vector<std::unique_ptr<TUzel>> PrectiMista(const std::string& zaznamy)
{
    CtecMist ctec;
    // UlozDoSouboru does not write the leading \x01, so it is put in front of the records here
    // before decoding.
    kodovani::Dekoduj(std::string(1, '\x01') + zaznamy, ctec);
    // The explicit move is needed: a member of a local object is not moved implicitly, and a
    // vector of unique_ptr cannot be copied.
    return std::move(ctec.mista);
}

std::unique_ptr<TData> Medium(int id, const std::string& nazev, int druh)
{
    auto d = std::make_unique<TData>();
    d->ID = id;
    d->NazevSouboru = nazev;
    d->Druh = druh;
    return d;
}

// A place with every field away from its default.
struct PlnyUzel : ::testing::Test {
    // The media are declared before mediaOblasti and u, so they are destroyed after the lists that
    // point to them. Their names hold ';' and '|', the separators of the text record, to force
    // escaping.
    std::unique_ptr<TData> foto = Medium(4, "hrad;1", druhDat::LetniFotka);
    std::unique_ptr<TData> text = Medium(9, "Otevírací doba|léto", druhDat::ProstyText);
    TUkazateleNaData mediaOblasti;
    TUzel u;

    void SetUp() override
    {
        mediaOblasti.Pridej(foto.get());
        mediaOblasti.Pridej(text.get());
        u.ID = 42;
        u.Nazev = "Hrad Šternberk | věž";
        u.Poznamka = "zřícenina;\nvýhled";
        u.Vyska = 412.75;
        // 96 is the highest type that NastavPolozku keeps; FieldSetterRules shows 97 falling back
        // to 0.
        u.TypMista = 96;
        u.X = 14.9256;
        u.Y = -49.7311;
        u.Dulezitost = 2;
        u.Text9 = "prodej 9";
        u.Text13 = "prodej 13";
        u.Text15 = "text 15";
        u.Priznak10 = true;
        u.ZobrazovatVysku = true;
        u.IdCertifikace = "CV-123";
        u.Svy->Pridej(105, 17);
        u.Svy->Pridej(106, 3);
        u.SeznamDat->Pridej(foto.get());
        u.SeznamDat->Pridej(text.get());
    }

    // Numbers are compared exactly, so written decimals must parse back to the same double. The
    // links are compared by their text, which holds area and place numbers but not VlastniOblast;
    // a copy may therefore differ there and still pass.
    static void OcekavejStejne(const TUzel& a, const TUzel& b)
    {
        EXPECT_EQ(a.ID, b.ID);
        EXPECT_EQ(a.Nazev, b.Nazev);
        EXPECT_EQ(a.Poznamka, b.Poznamka);
        EXPECT_EQ(a.Vyska, b.Vyska);
        EXPECT_EQ(a.TypMista, b.TypMista);
        EXPECT_EQ(a.X, b.X);
        EXPECT_EQ(a.Y, b.Y);
        EXPECT_EQ(a.Dulezitost, b.Dulezitost);
        EXPECT_EQ(a.Text9, b.Text9);
        EXPECT_EQ(a.Text13, b.Text13);
        EXPECT_EQ(a.Text15, b.Text15);
        EXPECT_EQ(a.Priznak10, b.Priznak10);
        EXPECT_EQ(a.ZobrazovatVysku, b.ZobrazovatVysku);
        EXPECT_EQ(a.IdCertifikace, b.IdCertifikace);
        EXPECT_EQ(a.Svy->UlozDoTextu(), b.Svy->UlozDoTextu());
    }
};

}  // namespace

TEST(TUzel, FileRecordsGiveTheDocumentedBytes)
{
    TUzel most;
    most.ID = 12;
    most.Nazev = "Most";
    most.Vyska = 245.5;
    most.TypMista = 3;
    most.X = 18.25;
    most.Y = 49.5;
    std::string b;
    most.UlozDoSouboru(b, 0);
    EXPECT_EQ(bltest::hex(b), "00 31 32 02 01 4D 6F 73 74 02 02 32 34 35 2E 35 02 03 33 02 04 31 38 2E 32 35 02 05 34 39 "
                      "2E 35 02 07 35 00");

    b.clear();
    TUzel().UlozDoSouboru(b, 0);
    // A default place has ID -1 and importance 5. Zero numbers are written all the same, while the
    // empty name leaves its field out.
    EXPECT_EQ(bltest::hex(b), "00 2D 31 02 02 30 02 03 30 02 04 30 02 05 30 02 07 35 00");
}

TEST_F(PlnyUzel, FileRecordRoundTripsEveryField)
{
    std::string b;
    // Both records go into one buffer, the second appended to the first. The second place has
    // little but its ID, so a value carried over from the full record before it would show.
    u.UlozDoSouboru(b, 1);
    TUzel druhy;
    druhy.ID = 43;
    druhy.UlozDoSouboru(b, 0);
    // Media ids as a list value: tag 8, "4", 3, "9", 2.
    EXPECT_NE(b.find(std::string("\x08" "4\x03" "9\x02")), std::string::npos);

    const auto mista = PrectiMista(b);
    ASSERT_EQ(mista.size(), 2u);
    OcekavejStejne(u, *mista[0]);
    // Ids from the byte record stay in IdDat, as no media list is at hand here to turn them into
    // pointers.
    EXPECT_EQ(mista[0]->IdDat, (std::vector<int>{4, 9}));
    EXPECT_EQ(mista[0]->Svy->Pocet(), 2);
    EXPECT_EQ(mista[1]->ID, 43);
    EXPECT_TRUE(mista[1]->IdDat.empty());
    EXPECT_FALSE(mista[1]->Priznak10);  // no tag 10 at all in its record
}

TEST_F(PlnyUzel, TextRecordRoundTripsEveryFieldWithEscapes)
{
    const std::string t = u.UlozDoTextu();
    // rfind with position 0 finds the text only at the very start, so this is a prefix check. '|'
    // becomes %7C, ';' becomes %3B and a line feed %0A, while the ';' closing each media name and
    // link stays plain.
    EXPECT_EQ(t.rfind("UZEL|42|Hrad Šternberk %7C věž|412.75|96|14.9256|-49.7311|zřícenina%3B%0Avýhled|2|"
                      "hrad%3B1;Otevírací doba%7Cléto;|prodej 9|1|1|105-17;106-3;|prodej 13|CV-123|text 15|",
                      0),
              0u)
        << t;

    TUzel zpet;
    zpet.SeznamDat->Pridej(foto.get());  // replaced, not appended to
    zpet.NactiZTextu(t, mediaOblasti);
    OcekavejStejne(u, zpet);
    ASSERT_EQ(zpet.SeznamDat->Pocet(), 2);
    EXPECT_EQ(zpet.SeznamDat->Prvek(0), foto.get());
    EXPECT_EQ(zpet.SeznamDat->Prvek(1), text.get());
    // The names were resolved to pointers straight away, so no ids are left waiting.
    EXPECT_TRUE(zpet.IdDat.empty());
}

TEST(TUzel, TextRecordOfDefaultsAndOlderRecords)
{
    TUzel u;
    u.ID = 5;
    EXPECT_EQ(u.UlozDoTextu(), "UZEL|5||0|0|0|0||5|||0|0|||||");

    TUkazateleNaData media;
    auto chata = Medium(1, "chata", druhDat::LetniFotka);
    media.Pridej(chata.get());
    TUzel z;
    // An older record: unknown media names are skipped, text after the last
    // '|' is ignored, a decimal comma is accepted.
    z.NactiZTextu("UZEL|7|Ves|300,5|2|18,25|49.5|pozn|3|chata.jpg;nic;|||||||zbytek", media);
    EXPECT_EQ(z.ID, 7);
    EXPECT_EQ(z.Vyska, 300.5);
    EXPECT_EQ(z.X, 18.25);
    EXPECT_EQ(z.Dulezitost, 3);
    ASSERT_EQ(z.SeznamDat->Pocet(), 1);
    // "chata.jpg" finds the medium named "chata", so the extension does not hinder the match.
    EXPECT_EQ(z.SeznamDat->Prvek(0), chata.get());
    // The flag's field is present but empty, which reads as false.
    EXPECT_FALSE(z.Priznak10);

    EXPECT_THROW(z.NactiZTextu("UZEL|x|", media), bl::ConversionError);
}

TEST(TUzel, FieldSetterRules)
{
    struct Pripad {
        int tag;
        const char* text;
        int typ;
        std::string certifikace;
    };
    // Types outside the range end as 0 instead of throwing, and a certificate of "0" counts as
    // none.
    const Pripad pripady[] = {
        {3, "96", 96, ""},  {3, "97", 0, ""},  {3, "-1", 0, ""},
        {14, "0", 0, ""},   {14, "AB1", 0, "AB1"},
    };
    for (const auto& p : pripady) {
        TUzel u;
        u.NastavPolozku(p.tag, p.text);
        EXPECT_EQ(u.TypMista, p.typ) << p.tag << " " << p.text;
        EXPECT_EQ(u.IdCertifikace, p.certifikace) << p.tag << " " << p.text;
    }
    TUzel u;
    u.NastavPolozku(4, "18,25");
    EXPECT_EQ(u.X, 18.25);
    u.NastavPolozku(99, "whatever");  // unknown tags are ignored
    EXPECT_THROW(u.NastavPolozku(7, "pět"), bl::ConversionError);
    // An empty number is an error, not a zero.
    EXPECT_THROW(u.NastavPolozku(2, ""), bl::ConversionError);
}

TEST(TSvy, TextForms)
{
    TSvy s;
    s.NactiZTextu("105-17;106-3;");
    ASSERT_EQ(s.Pocet(), 2);
    EXPECT_EQ(s.Sev(0)->CisloOblasti, 105);
    EXPECT_EQ(s.Sev(1)->IdMista, 3);
    EXPECT_EQ(s.UlozDoTextu(), "105-17;106-3;");

    // In turn: no closing ';', no place number, a number that is none, and a good pair before a
    // bad one. The last shows that the list may be replaced only after the whole text has parsed.
    for (const char* spatne : {"105-17", "105;", "a-1;", "1-2;x-3;"}) {
        EXPECT_THROW(s.NactiZTextu(spatne), bl::ConversionError) << spatne;
        EXPECT_EQ(s.Pocet(), 2) << spatne;  // a malformed text changes nothing
    }
    s.NactiZTextu("");
    EXPECT_EQ(s.Pocet(), 0);
    EXPECT_EQ(s.UlozDoTextu(), "");

    s.Pridej(7, 8)->VlastniOblast = 3;
    s.Pridej(9, 10);
    // The argument fills VlastniOblast just where the link has none yet: 3 stays 3, the unset one
    // becomes 200. The links themselves are new objects.
    const auto kopie = s.Kopiruj(200);
    EXPECT_EQ(kopie->Sev(0)->VlastniOblast, 3);
    EXPECT_EQ(kopie->Sev(1)->VlastniOblast, 200);
    EXPECT_NE(kopie->Sev(1), s.Sev(1));
}

TEST(TUzel, DisplayNames)
{
    auto cesta = [](const char* nazev) {
        auto h = std::make_unique<THrana>();
        h->Nazev = nazev;
        return h;
    };
    struct Pripad {
        std::vector<const char*> cesty;
        std::string krizeni;
    };
    // A crossing name needs at least three paths and two different names among them. Unnamed paths
    // count towards the three but give no name, so "", A, "", B yields "A x B".
    const Pripad pripady[] = {
        {{"A", "B"}, ""},            // two paths never make a crossing name
        {{"A", "A", "B"}, "A x B"},  //
        {{"A", "A", "A"}, ""},       //
        {{"", "A", "", "B"}, "A x B"},
    };
    for (const auto& p : pripady) {
        TUzel u;
        u.ID = 7;
        std::vector<std::unique_ptr<THrana>> hrany;
        for (const char* n : p.cesty) {
            hrany.push_back(cesta(n));
            // The place keeps a plain pointer. It stays valid when hrany grows, because the vector
            // moves the unique_ptrs and not the paths.
            u.PridejHranu(hrany.back().get());
        }
        EXPECT_EQ(u.NazevNeboId(), "(7)");
        EXPECT_EQ(u.NazevKrizeni(false), p.krizeni);
        // With true, a place without a crossing name falls back to its ID in brackets instead of
        // an empty text.
        EXPECT_EQ(u.NazevKrizeni(true), p.krizeni.empty() ? "(7)" : p.krizeni);
    }
    TUzel u;
    u.Nazev = "Obec";
    u.Poznamka = "čerpací stanice";
    EXPECT_EQ(u.NazevNeboId(), "Obec");
    EXPECT_EQ(u.NazevKrizeni(false), "Obec");
    EXPECT_EQ(u.PoznamkaSVelkymPismenem(), "Čerpací stanice");
    u.Y = 49.5;
    EXPECT_EQ(u.TextSouradnice(true, 0), "49.500000N");
}

TEST(TUzel, ItineraryStepText)
{
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    // Each '#' is replaced in order, so the first text takes the old surface and then the new one.
    const TTextyKrokuItinerare texty{"(z \"#\" na \"#\")", "(začátek \"#\")", "(konec \"#\")"};
    TUzel u;
    u.ID = 11;
    THrana a, b;
    u.PridejHranu(&a);
    u.PridejHranu(&b);

    struct Pripad {
        int typA, typB;
        std::vector<int> pesiA, pesiB, cykloA, cykloB;
        std::string text;
    };
    // Differing surfaces give the change text, but not when one type is 0, as in the third row.
    // Otherwise a mark on b alone starts there and a mark on a alone ends. Marks on both paths say
    // nothing: in the fourth row hiking mark 1 is shared, so cycling mark 3 is reported.
    const Pripad pripady[] = {
        {2, 3, {}, {}, {}, {}, "(z \"Lesní/polní\" na \"Vozová/chodník\")"},
        {2, 2, {}, {1}, {}, {}, "(začátek \"Červená pěší\")"},
        {0, 3, {2}, {}, {}, {}, "(konec \"Modrá pěší\")"},
        {4, 4, {1}, {1}, {}, {3}, "(začátek \"Zelená cyklo\")"},
        {4, 4, {}, {}, {5}, {}, "(konec \"Doporučená cyklo\")"},
        {4, 4, {1}, {1}, {2}, {2}, "(11)"},
    };
    for (const auto& p : pripady) {
        a.TypCesty = p.typA;
        b.TypCesty = p.typB;
        auto nastav = [](TZnaceni& z, const std::vector<int>& kody) {
            // The same two paths serve all rows, so marks of the previous row must go first.
            z.Vyprazdni();
            for (int k : kody)
                z.Pridej(k);
        };
        nastav(*a.SeznamPesi, p.pesiA);
        nastav(*b.SeznamPesi, p.pesiB);
        nastav(*a.SeznamCyklo, p.cykloA);
        nastav(*b.SeznamCyklo, p.cykloB);
        EXPECT_EQ(u.TextKrokuItinerare(&a, &b, nazvy, texty), p.text) << p.text;
    }
    EXPECT_EQ(u.TextKrokuItinerare(nullptr, &b, nazvy, texty), "(11)");
    // The place's own name wins, even over paths that would give a step text.
    u.Nazev = "Rozcestí";
    EXPECT_EQ(u.TextKrokuItinerare(&a, &b, nazvy, texty), "Rozcestí");
}

TEST_F(PlnyUzel, CopiesShareMediaAndPathsButNotSearchStateOrIds)
{
    THrana h;
    u.PridejHranu(&h);
    u.IdDat = {4, 9};
    u.Cena = 12;
    const auto kopie = u.VytvorKopii(300);
    OcekavejStejne(u, *kopie);
    // Paths are numbered from 1, while media and links are numbered from 0.
    EXPECT_EQ(kopie->Hrana(1), &h);
    EXPECT_EQ(kopie->SeznamDat->Prvek(1), text.get());
    EXPECT_NE(kopie->SeznamDat.get(), u.SeznamDat.get());
    EXPECT_EQ(kopie->Svy->Sev(0)->VlastniOblast, 300);
    EXPECT_TRUE(kopie->IdDat.empty());
    EXPECT_EQ(kopie->Cena, 0);

    TUzel cil;
    TUzel::Kopiruj(&cil, &u, true, 1);  // swapped: from the second into the first
    EXPECT_EQ(cil.ID, 42);
    TUzel::Kopiruj(&u, &cil, false, 1);
    EXPECT_EQ(cil.ID, 42);

    const auto radek = u.SloupceSeznamu(VychoziNazvyKonstant());
    ASSERT_EQ(radek.size(), 12u);
    EXPECT_EQ(radek[0], u.Nazev);
    EXPECT_EQ(radek[3], "2");
    EXPECT_EQ(radek[4], "412.75");
    // Photos and texts lie in one SeznamDat and are counted apart by their Druh.
    EXPECT_EQ(radek[8], "1");  // photos
    EXPECT_EQ(radek[9], "1");  // texts
    EXPECT_EQ(radek[10], "105-17;106-3;");
    EXPECT_TRUE(TUzel().SloupceSeznamu(VychoziNazvyKonstant())[2] == VychoziNazvyKonstant().TypMista(0));
}
