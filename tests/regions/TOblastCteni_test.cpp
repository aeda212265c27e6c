/*
 * Checks reading a whole region from disk: NactiOblast parses the sections of an .obl file into
 * places, paths, media items and objects, then joins them by id when asked. The helpers build such
 * files byte by byte, and the fixture writes them to a fresh folder, where the region named 5
 * finds 5.obl and its media bytes in 5.dat. PrihrejOblast adds a second region to one already
 * read. A malformed or unreadable file returns false and changes nothing, whereas one cut short
 * still yields its finished records, with a warning.
 */
#include <QFileInfo>
#include <gtest/gtest.h>

#include "model/TData.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/TestSupport.h"

#include <sys/stat.h>

using namespace std::string_literals;

namespace {

using Zaznam = std::vector<std::pair<int, std::string>>;

// A section byte and its records; list items are separated by "\3" inside
// the value already.
std::string sekce(int cislo, const std::vector<Zaznam>& zaznamy)
{
    // Section 0 is the header, 1 the places, 2 the paths, 3 the media items, 4 the objects and 5
    // the routes.
    std::string s(1, char(cislo));
    for (size_t z = 0; z < zaznamy.size(); ++z)
        for (size_t i = 0; i < zaznamy[z].size(); ++i) {
            s += char(zaznamy[z][i].first);
            s += zaznamy[z][i].second;
            // Byte 2 stands between fields, 1 between records, and 0 closes the section. The
            // header of region 5 thus becomes 0, then 0 "5" 2, then 2 "Oblast" 2, then 17 and 0
            // with an empty value between them. The end byte is written with a record's last
            // field, so a record without fields would leave its neighbours unseparated.
            s += char(i + 1 < zaznamy[z].size() ? 2 : z + 1 < zaznamy.size() ? 1 : 0);
        }
    return s;
}

std::string hlavicka(int id = 5) { return sekce(0, {{{0, std::to_string(id)}, {2, "Oblast"}, {17, ""}}}); }

// Field 4 is the place's X, and field 8 lists the ids of its media items, joined by byte 3.
// Without media the field is left out rather than written empty.
Zaznam misto(int id, const std::string& nazev, const std::string& media = {})
{
    Zaznam z = {{0, std::to_string(id)}, {1, nazev}, {4, "15.5"}, {5, "49.5"}};
    if (!media.empty())
        z.push_back({8, media});
    z.push_back({7, "5"});
    return z;
}

// Fields 1 and 2 name the places at the two ends by id; linking turns them into Uzel1 and Uzel2.
Zaznam cesta(int id, int od, int k) { return {{0, std::to_string(id)}, {1, std::to_string(od)}, {2, std::to_string(k)}, {7, ""}}; }

// Fields 1 and 2 are the offset and length of the item's bytes in the .dat stream.
Zaznam data(int id, long long pozice, long long velikost)
{
    return {{0, std::to_string(id)}, {1, std::to_string(pozice)}, {2, std::to_string(velikost)}, {3, "1"},
            {4, "f" + std::to_string(id) + ".jpg"}};
}

// The ids come in list order, so a comparison also pins the order of the records.
std::vector<int> idMist(const TOblast& o)
{
    std::vector<int> v;
    for (const TUzel* u : o.Uzly)
        v.push_back(u->ID);
    return v;
}

std::vector<int> idCest(const TOblast& o)
{
    std::vector<int> v;
    for (const THrana* h : o.Hrany)
        v.push_back(h->ID);
    return v;
}

std::vector<int> idDat(const TUkazateleNaData& d)
{
    std::vector<int> v;
    for (const TData* x : d.Prvky())
        v.push_back(x->ID);
    return v;
}

class NactiOblastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        slozka_ = bltest::freshDir("cteni");
        o_.NastavSoubor("5");
    }
    void zapis(const std::string& bajty, const std::string& jmeno = "5.obl")
    {
        bltest::writeFileBytes(slozka_ + "/" + QString::fromStdString(jmeno), bajty);
    }
    std::string slozka() const { return slozka_.toStdString() + "/"; }
    // With propojit the paths and media items are joined to their places after reading; graf set
    // to false passes over the places and paths.
    bool nacti(bool propojit = true, bool graf = true) { return o_.NactiOblast(slozka(), propojit, graf); }

    QString slozka_;
    TOblast o_;
};

}  // namespace

TEST_F(NactiOblastTest, HeaderOnlyWithAndWithoutMediaStream)
{
    zapis(hlavicka());
    ASSERT_TRUE(nacti());
    EXPECT_EQ(o_.ID, 5);
    EXPECT_EQ(o_.Nazev, "Oblast");
    // No 5.dat exists yet. That is no error: the region is read and the stream pointer stays null.
    EXPECT_EQ(o_.ProudMedii, nullptr);

    TOblast s;
    s.NastavSoubor("5");
    zapis("abc", "5.dat");
    ASSERT_TRUE(s.NactiOblast(slozka(), false, true));
    ASSERT_TRUE(s.ProudMedii);
    EXPECT_EQ(s.ProudMedii->Bajty(), "abc");

    // A missing file must be noticed before anything in the region is cleared.
    TOblast chybi;
    chybi.NastavSoubor("6");
    chybi.Nazev = "beze změny";
    EXPECT_FALSE(chybi.NactiOblast(slozka(), true, true));
    EXPECT_EQ(chybi.Nazev, "beze změny");
}

TEST_F(NactiOblastTest, RepairsTheDamagedValue)
{
    zapis(hlavicka() + sekce(1, {{{0, "1"}, {1, "x18.$92822y"}, {2, "18.$92822"}, {7, "5"}}}));
    ASSERT_TRUE(nacti());
    const TUzel* u = o_.Uzly.Prvni();
    ASSERT_TRUE(u);
    // The damaged value 18.$92822 is read as 30, and the text in front of it goes too: the "x" is
    // lost while the "y" behind it stays.
    EXPECT_EQ(u->Nazev, "30y");
    EXPECT_DOUBLE_EQ(u->Vyska, 30);
}

// Values of every length around the eight-byte steps of the reader, with a
// Windows-1250 letter or the damaged value at every place in them.
TEST_F(NactiOblastTest, ValuesOfEveryLengthKeepTheirBytes)
{
    std::vector<Zaznam> mista;
    std::vector<std::string> ocekavane;
    // Each length from 1 to 20 is combined with each position inside it, which makes 210 places.
    // Even positions get the single-byte letter, odd ones the damaged value.
    for (int delka = 1; delka <= 20; ++delka)
        for (int k = 0; k < delka; ++k) {
            const char pismeno = char('a' + k % 26);
            std::string nazev(size_t(delka), pismeno);
            std::string utf8;
            if (k % 2 == 0) {
                nazev[size_t(k)] = '\x9E';  // "ž"
                utf8 = std::string(size_t(k), pismeno) + "ž" + std::string(size_t(delka - k - 1), pismeno);
            } else {
                // With length 4 and position 1 the name "bbbb" becomes "b18.$92822bb" and must be
                // read as "30bb": the leading letter goes, the two behind the damaged value stay.
                nazev.replace(size_t(k), 1, "18.$92822");
                utf8 = "30" + std::string(size_t(delka - k - 1), pismeno);
            }
            Zaznam z = misto(int(mista.size()) + 1, nazev);
            // A plain value in the same record shows that converting the name does not disturb
            // what follows. It has to be the last field added, because the check below takes it
            // from the record's end.
            z.push_back({13, std::string(size_t(delka), 'z')});
            mista.push_back(z);
            ocekavane.push_back(utf8);
        }
    zapis(hlavicka() + sekce(1, mista));
    ASSERT_TRUE(nacti());
    ASSERT_EQ(o_.Uzly.Pocet(), int(ocekavane.size()));
    for (size_t i = 0; i < ocekavane.size(); ++i) {
        const TUzel* u = o_.Uzly.NajdiPodleId(int(i) + 1);
        ASSERT_TRUE(u);
        EXPECT_EQ(u->Nazev, ocekavane[i]) << i;
        EXPECT_EQ(u->Text13, mista[i].back().second) << i;
        EXPECT_DOUBLE_EQ(u->X, 15.5);
    }
}

// Ids far apart and ids given twice: a path ends at the first place of its
// id in list order.
TEST_F(NactiOblastTest, LinkingFindsTheFirstPlaceOfScatteredAndRepeatedIds)
{
    // The second set spans 4,000,000,000, more than an int can hold, so a lookup that subtracts
    // ids as int or keeps a table over their range would fail on it. Both sets have to give the
    // same result.
    for (const std::vector<int>& id : {std::vector<int>{5, 6, 7}, std::vector<int>{-2000000000, 6, 2000000000}}) {
        TOblast o;
        o.NastavSoubor("5");
        zapis(hlavicka() + sekce(1, {misto(id[0], "A"), misto(id[1], "B"), misto(id[2], "C"), misto(id[0], "D")}) +
              sekce(2, {cesta(10, id[0], id[1]), cesta(11, id[2], id[0]), cesta(12, id[1], id[2] + 1)}));
        ASSERT_TRUE(o.NactiOblast(slozka(), true, true));
        // Path 12 leads to an id one above the highest place, which no place has, so linking drops
        // it.
        EXPECT_EQ(idCest(o), (std::vector<int>{10, 11}));
        const THrana* h11 = o.Hrany.NajdiPodleId(11);
        ASSERT_TRUE(h11 && h11->Uzel2);
        EXPECT_EQ(h11->Uzel2->Nazev, "A");
        // A is the start of path 10 and the end of path 11; D has the same id but comes later in
        // the list and gets neither.
        EXPECT_EQ(h11->Uzel2->PocetHran(), 2);
        EXPECT_EQ(h11->Uzel1->Nazev, "C");
        int bezCest = 0;
        for (const TUzel* u : o.Uzly)
            bezCest += u->PocetHran() == 0;
        EXPECT_EQ(bezCest, 1);  // "D"
    }
}

TEST_F(NactiOblastTest, MediaRecordsNeedBytesInsideTheStream)
{
    const std::string zaznamy = hlavicka() + sekce(3, {data(1, 0, 4),      // first file of the stream
                                                       data(2, 0, 0),      // no bytes
                                                       data(3, 1, 2),      //
                                                       data(4, 6, 100),    // runs past the end
                                                       data(5, 7, 1),      // the last byte
                                                       data(6, -1, 2)});   // negative
    zapis(zaznamy);
    zapis("01234567", "5.dat");
    ASSERT_TRUE(nacti());
    // The stream has 8 bytes. Item 5 ends at 7 + 1 = 8, exactly at its end, and is kept, whereas
    // item 4 would end at 106.
    EXPECT_EQ(idDat(o_.Media), (std::vector<int>{1, 3, 5}));

    // Without a stream there is nothing to check the ranges against.
    QFile::remove(slozka_ + "/5.dat");
    TOblast bez;
    bez.NastavSoubor("5");
    ASSERT_TRUE(bez.NactiOblast(slozka(), true, true));
    // Item 4 comes back because the stream's length is unknown. Items 2 and 6 stay out, since an
    // empty or negative range is wrong for a stream of any length.
    EXPECT_EQ(idDat(bez.Media), (std::vector<int>{1, 3, 4, 5}));
}

TEST_F(NactiOblastTest, ObjectsGetTheirDefaultNameDisplay)
{
    zapis(hlavicka() + sekce(4, {{{0, "1"}, {2, "0"}, {3, "3"}, {6, "0"}, {5, ""}},
                                 {{0, "2"}, {2, "0"}, {3, "3"}, {6, "1"}, {5, ""}},
                                 {{0, "3"}, {2, "1"}, {3, "4"}, {6, "0"}, {4, "15.5\3" "49.5\3" "15.6"}, {5, ""}}}));
    ASSERT_TRUE(nacti());
    std::vector<int> zobrazeni;
    for (TEntita* e = o_.Entity.Prvni(); e; e = o_.Entity.Dalsi())
        zobrazeni.push_back(e->ZobrazeniNazvu);
    // A stored 0 in field 6 is replaced by a default that depends on the object's other fields,
    // here 2 for the first object and 3 for the third. The stored 1 of the second is kept.
    EXPECT_EQ(zobrazeni, (std::vector<int>{2, 1, 3}));
    // The outline point whose latitude never came is dropped.
    EXPECT_EQ(o_.Entity.NajdiPodleId(3)->BodyTvaru->Pocet(), 1);
}

TEST_F(NactiOblastTest, LinkingDropsPathsWithoutBothEnds)
{
    // Path 11 ends at the unknown place 99, and path 12 starts and ends at place 3. Both are
    // removed from the region's list, not merely left unlinked.
    zapis(hlavicka() + sekce(1, {misto(1, "A", "7\3" "9"), misto(2, "B"), misto(3, "C")}) +
          sekce(2, {cesta(10, 1, 2), cesta(11, 2, 99), cesta(12, 3, 3), cesta(13, 3, 2)}) +
          sekce(3, {data(7, 1, 1)}));
    ASSERT_TRUE(nacti());
    EXPECT_EQ(idCest(o_), (std::vector<int>{10, 13}));
    TUzel* b = o_.Uzly.NajdiPodleId(2);
    ASSERT_EQ(b->PocetHran(), 2);
    // Hrana counts from 1, and a place lists its paths in the order of the region's list.
    EXPECT_EQ(b->Hrana(1)->ID, 10);
    EXPECT_EQ(b->Hrana(2)->ID, 13);
    EXPECT_EQ(o_.Uzly.NajdiPodleId(3)->PocetHran(), 1);
    // Media ids without an item are skipped.
    EXPECT_EQ(idDat(*o_.Uzly.NajdiPodleId(1)->SeznamDat), (std::vector<int>{7}));

    // Unlinking clears the pointers but keeps the places, the paths and the ids stored in them.
    // That is why b is still valid here and Propoj can rebuild the same links without reading the
    // file again.
    o_.ZrusPropojeni();
    EXPECT_EQ(b->PocetHran(), 0);
    EXPECT_EQ(o_.Uzly.NajdiPodleId(1)->SeznamDat->Pocet(), 0);
    EXPECT_EQ(o_.Hrany.Prvni()->Uzel1, nullptr);
    o_.Propoj();
    EXPECT_EQ(b->PocetHran(), 2);
    EXPECT_EQ(o_.Hrany.Prvni()->Uzel1, o_.Uzly.NajdiPodleId(1));
}

TEST_F(NactiOblastTest, TruncatedFileKeepsFinishedRecords)
{
    const std::string mista = hlavicka() + sekce(1, {misto(1, "A"), misto(2, "B"), misto(3, "C")});
    // The id has to be part of the search: the section's own opening bytes are also 1 and 0, as is
    // the join between the first two places.
    const size_t konecDruheho = mista.find("\1\0" "3\2"s);  // the second place's end byte 1
    ASSERT_NE(konecDruheho, std::string::npos);
    struct Pripad {
        size_t delka;
        std::vector<int> mista;
    };
    // The searched bytes 1, 0, "3" and 2 take four places, so a cut at +6 keeps the third place's
    // tag 1 and its "C" but not the end byte. A cut at -1 leaves the second place's tag 7 without
    // its value, and the whole record is dropped.
    const std::vector<Pripad> pripady = {
        {mista.size(), {1, 2, 3}},
        {konecDruheho + 1, {1, 2}},  // right after an end byte 1
        {konecDruheho + 6, {1, 2}},  // inside the third place
        {konecDruheho - 1, {1}},     // inside the second place's last field
    };
    for (const auto& p : pripady) {
        TOblast o;
        o.NastavSoubor("5");
        zapis(mista.substr(0, p.delka));
        bl::ScopedMessageRecorder zpravy;
        ASSERT_TRUE(o.NactiOblast(slozka(), true, true));
        EXPECT_EQ(idMist(o), p.mista) << p.delka;
        // Only the whole file reads silently; a cut one names itself and
        // what it ends in, so a save does not make the loss permanent unseen.
        if (p.delka == mista.size()) {
            EXPECT_TRUE(zpravy.texts().empty());
            continue;
        }
        ASSERT_EQ(zpravy.messages().size(), 1u) << p.delka;
        const std::string text = zpravy.messages()[0].text;
        EXPECT_NE(text.find(slozka() + "5.obl"), std::string::npos) << text;
        // After an end byte 1 all the records are complete and just the section's closing 0 is
        // missing, so the message speaks of the section; the other cuts break off inside a record.
        EXPECT_NE(text.find(p.delka == konecDruheho + 1 ? "oddíl" : "záznam"), std::string::npos) << text;
    }
}

// A path whose shape holds nothing but item separators: the reservation is
// bounded by what the bytes can hold, not by the count of separators.
TEST_F(NactiOblastTest, PointListRoomIsBoundedByItsBytes)
{
    // Separators with nothing between them make no points, yet a reservation based on counting
    // them would ask for room for a great many.
    const std::string oddelovace(400000, '\3');
    zapis(hlavicka() + sekce(1, {misto(1, "A"), misto(2, "B")}) +
          sekce(2, {{{0, "10"}, {1, "1"}, {2, "2"}, {9, oddelovace}, {7, ""}}}));
    ASSERT_TRUE(nacti(false));
    ASSERT_EQ(o_.Hrany.Pocet(), 1);
    EXPECT_EQ(o_.Hrany.Prvni()->BodyTvaru->Pocet(), 0);
    // The shortest point takes four bytes: a digit and a separator, twice. 400,000 bytes therefore
    // allow 100,000 points, plus one for a last point without its closing separator.
    EXPECT_LE(o_.Hrany.Prvni()->BodyTvaru->Kapacita(), int(oddelovace.size() / 4) + 1);
}

TEST_F(NactiOblastTest, MalformedNumberLeavesTheRegionAsItWas)
{
    // The header and the first place are valid; the error comes in the second place. What was read
    // before it must not reach the region.
    zapis(hlavicka(9) + sekce(1, {misto(1, "A"), {{0, "2"}, {4, "16,x"}, {7, "5"}}}));
    o_.Nazev = "puvodni";
    o_.Uzly.Pridej(new TUzel);
    bl::ScopedMessageRecorder zpravy;
    EXPECT_FALSE(nacti());
    EXPECT_EQ(o_.Nazev, "puvodni");
    // Still the default of a new region, not the 9 from the file's header.
    EXPECT_EQ(o_.ID, -1);
    EXPECT_EQ(o_.Uzly.Pocet(), 1);
    ASSERT_EQ(zpravy.texts().size(), 1u);
    // The comma is turned into a point before the conversion, so the message shows 16.x and not
    // the 16,x of the file.
    EXPECT_NE(zpravy.texts()[0].find("16.x"), std::string::npos);
}

TEST_F(NactiOblastTest, GraphFlagOffSkipsPlacesAndPaths)
{
    zapis(hlavicka() + sekce(1, {misto(1, "A"), misto(2, "B")}) + sekce(2, {cesta(10, 1, 2)}) +
          sekce(3, {data(7, 1, 1)}) + sekce(4, {{{0, "1"}, {5, ""}}}));
    // Linking is on although there are no places to link, and the media items and objects are
    // still read.
    ASSERT_TRUE(nacti(true, false));
    EXPECT_EQ(o_.Uzly.Pocet(), 0);
    EXPECT_EQ(o_.Hrany.Pocet(), 0);
    EXPECT_EQ(o_.Media.Pocet(), 1);
    EXPECT_EQ(o_.Entity.Pocet(), 1);
}

TEST_F(NactiOblastTest, SingleRouteFileHandsOverItsRouteSection)
{
    const std::string trasa = "\0" "4\2" "\6" "1\3" "10\3" "2\1"s;
    // The route bytes end in 1, not 0, and contain the separators 2 and 3. They must be handed
    // over exactly as they stand after the section byte 5.
    zapis(hlavicka(77) + sekce(1, {misto(1, "A"), misto(2, "B")}) + sekce(2, {cesta(10, 1, 2)}) + "\5" + trasa,
          "trasa.t");
    zapis("xyz", "5.dat");
    std::string sekceTras;
    ASSERT_TRUE(o_.NactiOblast(slozka(), true, true, slozka() + "trasa.t", nullptr, 0, &sekceTras));
    EXPECT_EQ(sekceTras, trasa);
    EXPECT_EQ(o_.ID, -1);  // the header of a route file is not taken
    // A 5.dat lies in the folder, but a route file does not open the region's media stream.
    EXPECT_EQ(o_.ProudMedii, nullptr);
    EXPECT_EQ(o_.Uzly.NajdiPodleId(1)->PocetHran(), 1);
}

TEST_F(NactiOblastTest, ProgressUsesItsShareWholly)
{
    std::vector<Zaznam> mista;
    for (int i = 0; i < 400; ++i)
        mista.push_back(misto(i, "M" + std::to_string(1000 + i)));
    zapis(hlavicka() + sekce(1, mista));
    // The bar starts at 20 and the read is given a share of 120, so it has to stop at 140 of 200,
    // leaving the rest to the caller.
    bl::MemoryProgressSink bar(200, 20);
    ASSERT_TRUE(o_.NactiOblast(slozka(), true, true, {}, &bar, 120));
    EXPECT_EQ(bar.position(), 140);
    // More than two positions mean that the bar moves during the read and does not just jump to
    // its end; the order check forbids steps back.
    EXPECT_GT(bar.history().size(), 2u);
    EXPECT_TRUE(std::is_sorted(bar.history().begin(), bar.history().end()));
}

TEST_F(NactiOblastTest, MergeRaisesIdsAndKeepsTheMediaBytes)
{
    zapis(hlavicka() + sekce(1, {misto(1, "A", "1"), misto(2, "B")}) + sekce(2, {cesta(1, 1, 2)}) +
          sekce(3, {data(1, 1, 2)}) + sekce(4, {{{0, "1"}, {6, "0"}, {5, ""}}}));
    zapis("-ab", "5.dat");
    zapis(hlavicka(6) + sekce(1, {misto(1, "C", "1"), misto(2, "D")}) + sekce(2, {cesta(1, 1, 2)}) +
              sekce(3, {data(1, 0, 2)}) + sekce(4, {{{0, "1"}, {6, "0"}, {5, ""}}}),
          "6.obl");
    zapis("cd", "6.dat");
    ASSERT_TRUE(nacti());
    // Both regions use the same ids. The merge raises those of the added region, here by 3000, and
    // has to raise the references in its paths and media lists with them, or they would lead to
    // this region's places and items.
    ASSERT_TRUE(o_.PrihrejOblast(nullptr, 0, slozka(), "6"));

    EXPECT_EQ(o_.ID, 5);
    EXPECT_EQ(idMist(o_), (std::vector<int>{1, 2, 3001, 3002}));
    EXPECT_EQ(idCest(o_), (std::vector<int>{1, 3001}));
    // The region's own path is not listed twice at its places.
    EXPECT_EQ(o_.Uzly.NajdiPodleId(1)->PocetHran(), 1);
    const THrana* h = o_.Hrany.NajdiPodleId(3001);
    EXPECT_EQ(h->Uzel1, o_.Uzly.NajdiPodleId(3001));
    EXPECT_EQ(h->Uzel2, o_.Uzly.NajdiPodleId(3002));

    // The merged place shows its own media item, whose bytes were appended.
    const TUkazateleNaData& d = *o_.Uzly.NajdiPodleId(3001)->SeznamDat;
    ASSERT_EQ(idDat(d), (std::vector<int>{3001}));
    EXPECT_EQ(o_.ProudMedii->Bajty(), "-abcd");
    // The added item had offset 0 in its own stream. Its bytes now follow the three of "-ab", so
    // the offset has to become 3 for the slice to be "cd".
    EXPECT_EQ(o_.ProudMedii->Usek(d.Prvek(0)->Pozice, d.Prvek(0)->Velikost), std::optional<std::string_view>("cd"));
    EXPECT_EQ(idDat(*o_.Uzly.NajdiPodleId(1)->SeznamDat), (std::vector<int>{1}));

    // Merged objects keep the display mode they were read with.
    std::vector<int> zobrazeni;
    for (TEntita* e = o_.Entity.Prvni(); e; e = o_.Entity.Dalsi())
        zobrazeni.push_back(e->ZobrazeniNazvu);
    // The first object's stored 0 became the default 1 when the region was read; the merged
    // object's 0 stays 0.
    EXPECT_EQ(zobrazeni, (std::vector<int>{1, 0}));

    // A broken file merges nothing.
    zapis(hlavicka(6) + sekce(1, {misto(1, "E"), {{0, "x"}, {7, "5"}}}), "8.obl");
    bl::ScopedMessageRecorder zpravy;
    EXPECT_FALSE(o_.PrihrejOblast(nullptr, 0, slozka(), "8"));
    EXPECT_EQ(o_.Uzly.Pocet(), 4);
    EXPECT_EQ(zpravy.texts().size(), 1u);
}

// Items of a region merged without its media stream have no bytes here:
// their offsets would show this region's bytes, so they are dropped.
TEST_F(NactiOblastTest, MergeWithoutTheOtherStreamDropsItsItems)
{
    // The other region's item has offset 1 and length 2, which also fits inside the three bytes of
    // "-ab". A range check alone would let it through and show "ab" under the wrong item.
    zapis(hlavicka() + sekce(1, {misto(1, "A", "1")}) + sekce(3, {data(1, 1, 2)}));
    zapis("-ab", "5.dat");
    zapis(hlavicka(7) + sekce(1, {misto(1, "E", "1")}) + sekce(3, {data(1, 1, 2)}), "7.obl");
    ASSERT_TRUE(nacti());
    ASSERT_TRUE(o_.PrihrejOblast(nullptr, 0, slozka(), "7"));
    EXPECT_EQ(idDat(o_.Media), (std::vector<int>{1}));
    EXPECT_EQ(o_.Uzly.NajdiPodleId(3001)->Nazev, "E");
    EXPECT_EQ(o_.Uzly.NajdiPodleId(3001)->SeznamDat->Pocet(), 0);
    EXPECT_EQ(idDat(*o_.Uzly.NajdiPodleId(1)->SeznamDat), (std::vector<int>{1}));
    EXPECT_EQ(o_.ProudMedii->Bajty(), "-ab");
}

// An id that the shift would carry past the largest int is refused under
// its own number, and nothing is merged.
TEST_F(NactiOblastTest, MergeRefusesIdsNearTheLimit)
{
    zapis(hlavicka() + sekce(1, {misto(1, "A")}));
    ASSERT_TRUE(nacti());
    // The first id fits an int but not after the shift: 2147483000 + 3000 is above 2147483647. The
    // second would overflow even a 64-bit sum, and the third is far below the smallest int.
    for (const char* id : {"2147483000", "9223372036854775806", "-9223372036854775807"}) {
        Zaznam velke = misto(0, "C");
        // The id is put in as text because misto takes an int, which cannot hold the two longer
        // numbers.
        velke[0].second = id;
        zapis(hlavicka(7) + sekce(1, {misto(2, "B"), velke}), "7.obl");
        bl::ScopedMessageRecorder zpravy;
        EXPECT_FALSE(o_.PrihrejOblast(nullptr, 0, slozka(), "7")) << id;
        ASSERT_EQ(zpravy.texts().size(), 1u) << id;
        // The quotes make sure that the message names the number as it stands in the file, not a
        // shifted or cut one.
        EXPECT_NE(zpravy.texts()[0].find(std::string("'") + id + "'"), std::string::npos) << zpravy.texts()[0];
        EXPECT_EQ(idMist(o_), (std::vector<int>{1}));
    }
}

// What is not a regular file is refused by every reader without blocking
// (a FIFO) or reading on for ever (a link to /dev/zero), and no exception
// leaves the reader.
TEST_F(NactiOblastTest, ReadersRefuseWhatIsNotARegularFile)
{
    const QString d = slozka_;
    // Opening a FIFO for reading waits until somebody opens it for writing. Nobody does here, so a
    // reader that opens before checking the kind of file hangs the test instead of failing it.
    for (const char* fifo : {"/5.obl", "/5.trs", "/a.t", "/svet.map"})
        ASSERT_EQ(mkfifo(QFile::encodeName(d + fifo).constData(), 0600), 0) << fifo;
    // The link itself looks like an ordinary region file, so the check has to be made on its
    // target.
    ASSERT_TRUE(QFile::link("/dev/zero", d + "/6.obl"));
    bl::ScopedMessageRecorder zpravy;

    EXPECT_FALSE(nacti());
    TOblast nula;
    nula.NastavSoubor("6");
    EXPECT_FALSE(nula.NactiOblast(slozka(), true, true));
    EXPECT_FALSE(o_.PrihrejOblast(nullptr, 0, slozka(), "5"));
    EXPECT_FALSE(o_.PrihrejOblast(nullptr, 0, slozka(), "6"));
    for (const char* jmeno : {"5", "6"}) {
        THlavickaOblasti h;
        EXPECT_FALSE(h.NactiHlavicku(slozka(), jmeno)) << jmeno;
    }
    TStat katalog;
    katalog.NactiHlavicky(slozka());
    EXPECT_EQ(katalog.VsechnyOblasti.Pocet(), 0);
    EXPECT_FALSE(katalog.NactiObrys(slozka() + "svet.map"));
    EXPECT_EQ(TStat::NactiSeznamOblasti(slozka() + "a.t"), "");

    // A region whose routes cannot be read still gets a list, an empty one, while the call below
    // that names a single route file returns null.
    o_.NactiTrasy({}, nullptr, slozka());
    ASSERT_TRUE(o_.UlozeneTrasy);
    EXPECT_EQ(o_.UlozeneTrasy->Pocet(), 0);
    EXPECT_EQ(o_.NactiTrasy(slozka() + "a.t", nullptr, slozka()), nullptr);
    std::unique_ptr<TOblast> oblast;
    std::unique_ptr<TTrasa> trasa;
    EXPECT_EQ(katalog.OtevriTrasu(slozka(), slozka() + "a.t", oblast, trasa), TVysledekOtevreni::Chyba);
    EXPECT_FALSE(zpravy.texts().empty());
}
