/*
 * Checks a media record in its text, region file and list forms, the operations that move its
 * bytes between files and a shared stream, and the lists that point to such records. A record
 * holds an offset and a size, not the bytes, so appending, cutting out, saving and showing all
 * take the stream and refuse a range that does not fit it. Appending sets the offset from the
 * stream's length at that moment. The lists hold plain pointers, and only SmazVse deletes what
 * they point to.
 */
#include "model/Dekoder.h"
#include "model/TData.h"
#include "model/TNazvyKonstant.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "model/Kodovani.h"
#include "model/TUkazateleNaData.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

namespace {

std::string cesta(const QString& slozka, const char* soubor) { return (slozka + "/" + soubor).toStdString(); }

// Sets all seven fields at once, so a test can state a whole record on one line. The offset and
// size are 64-bit because some tests go past 4 GB.
TData polozka(int id, std::int64_t pozice, std::int64_t velikost, int druh, std::string nazev,
              std::string poznamka = {}, std::string zdroj = {})
{
    TData d;
    d.ID = id;
    d.Pozice = pozice;
    d.Velikost = velikost;
    d.Druh = druh;
    d.NazevSouboru = std::move(nazev);
    d.Poznamka = std::move(poznamka);
    d.ZdrojovySoubor = std::move(zdroj);
    return d;
}

// Uses EXPECT for each of the seven fields, so one difference does not hide the others.
void ocekavejStejne(const TData& a, const TData& b)
{
    EXPECT_EQ(a.ID, b.ID);
    EXPECT_EQ(a.Pozice, b.Pozice);
    EXPECT_EQ(a.Velikost, b.Velikost);
    EXPECT_EQ(a.Druh, b.Druh);
    EXPECT_EQ(a.NazevSouboru, b.NazevSouboru);
    EXPECT_EQ(a.Poznamka, b.Poznamka);
    EXPECT_EQ(a.ZdrojovySoubor, b.ZdrojovySoubor);
}

// --- records ---------------------------------------------------------------

TEST(TData, TextRecordExactAndOffsetsNotRead)
{
    const TData d = polozka(3, 1200, 5400, 1, "chata.jpg");
    // The word DATA and the seven fields are each closed by a bar. With an empty note and source
    // path, three bars are therefore left at the end.
    EXPECT_EQ(d.UlozDoTextu(), "DATA|3|1200|5400|1|chata.jpg|||");

    // Every field starts with some other value, so a field that the reader skips shows up. The
    // empty texts of the record have to replace "stará" and "/stary".
    TData z = polozka(0, 77, 99, 0, "x", "stará", "/stary");
    z.NactiZTextu(d.UlozDoTextu());
    EXPECT_EQ(z.ID, 3);
    EXPECT_EQ(z.Druh, 1);
    EXPECT_EQ(z.NazevSouboru, "chata.jpg");
    EXPECT_EQ(z.Poznamka, "");
    EXPECT_EQ(z.ZdrojovySoubor, "");
    EXPECT_EQ(z.Pozice, 77);  // a record never moves an item in the stream
    EXPECT_EQ(z.Velikost, 99);
}

TEST(TData, TextRecordRoundTripOfEveryTextField)
{
    // The texts hold the characters that the text formats use as separators, together with a line
    // break, a percent sign and a backslash, so this passes only if they are escaped and restored.
    const TData d = polozka(12, 5000000000LL, 3000000000LL, 3, "otevírací|doba;léto.rtf",
                            "pozn. 100% @ C:\\x\r\nřádek 2", "/home/já/média/doba.rtf");
    const std::string zaznam = d.UlozDoTextu();
    EXPECT_EQ(zaznam.rfind("DATA|12|5000000000|3000000000|3|", 0), 0u) << zaznam;
    // The name contains a bar of its own. A count of exactly eight shows that it was not written
    // raw, which would shift the fields behind it.
    EXPECT_EQ(std::count(zaznam.begin(), zaznam.end(), '|'), 8);
    TData z;
    // The offset and size are set by hand because reading a record leaves them alone; without this
    // the comparison below would fail.
    z.Pozice = 5000000000LL;
    z.Velikost = 3000000000LL;
    z.NactiZTextu(zaznam);
    ocekavejStejne(z, d);
}

TEST(TData, FieldSetterChecksNumbersAndKinds)
{
    TData d;
    // 4294967296 is 2^32 and 2147483648 is 2^31, each one more than the largest unsigned and
    // signed 32-bit value.
    d.NastavPolozku(1, "4294967296");  // 64-bit as written
    d.NastavPolozku(2, "2147483648");
    EXPECT_EQ(d.Pozice, 4294967296LL);
    EXPECT_EQ(d.Velikost, 2147483648LL);
    // An unknown field number is skipped before its value is looked at, so even a word that is no
    // number raises nothing.
    d.NastavPolozku(9, "ignored");
    EXPECT_THROW(d.NastavPolozku(0, "3.5"), bl::ConversionError);
    EXPECT_THROW(d.NastavPolozku(1, "x"), bl::ConversionError);
    EXPECT_THROW(d.NastavPolozku(3, ""), bl::ConversionError);

    // Kinds 0 to 4 are kept and any other whole number becomes 0. Text that is no whole number
    // raises the error instead.
    const std::pair<const char*, int> druhy[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
                                                 {"5", 0}, {"-1", 0}, {"255", 0}};
    for (const auto& [text, druh] : druhy) {
        // Starting from 2 shows that a refused kind is really set to 0 and does not just leave the
        // old value.
        d.Druh = 2;
        d.NastavPolozku(3, text);
        EXPECT_EQ(d.Druh, druh) << text;
    }
    // The clipboard and journal records go through the same check.
    TData z;
    z.NactiZTextu("DATA|1|0|0|9|a.jpg|||");
    EXPECT_EQ(z.Druh, 0);
    EXPECT_EQ(z.NazevDruhu(VychoziNazvyKonstant()), "");
}

// Collects what the decoder reports. NovyZaznam has to come before the first Polozka of a record,
// because Polozka fills data.back(), which needs an element. The section numbers are kept so that
// a test can see which section was announced.
struct PrijemceDat : kodovani::TPrijemcePolozek {
    std::vector<TData> data;
    std::vector<int> sekce;
    kodovani::TSekce Sekce(int s, std::string_view)
    {
        sekce.push_back(s);
        return kodovani::TSekce::Cist;
    }
    void NovyZaznam(int) { data.emplace_back(); }
    void Polozka(int, int tag, std::string_view hodnota) { data.back().NastavPolozku(tag, std::string(hodnota)); }
};

TEST(TData, RegionFileRecordExactBytesAndRoundTrip)
{
    std::string s;
    // The source path is given here but is missing from the expected bytes: it does not go into
    // the region file.
    polozka(3, 1200, 5400, 1, "chata.jpg", {}, "/nikdy/v/souboru").ZapisDoOblasti(s, kodovani::KonecSekce);
    // Each field is a tag byte, its value and 0x02, and the last field ends with the record's
    // closing byte instead. The literal is cut into pieces because a hex escape swallows hex
    // digits that follow it: "\x00" joined to "3" would be one character.
    const char ocekavano[] = "\x00" "3\x02" "\x01" "1200\x02" "\x02" "5400\x02" "\x03" "1\x02" "\x04" "chata.jpg\x00";
    // The length is passed because the text begins with a zero byte, where a plain C string would
    // end. The 1 taken off is the literal's own terminator.
    EXPECT_EQ(s, std::string(ocekavano, sizeof ocekavano - 1));

    const TData a = polozka(1, 0, 10, 4, "zima.jpg", "Sníh; mráz");
    const TData b = polozka(2, 4000000000LL, 20, 2, "chatička.txt");
    // The decoder expects a section number in front of the records, and 3 is what the receiver is
    // told later.
    std::string soubor(1, '\x03');
    // DalsiZaznam closes a record with 0x01 and KonecSekce with 0x00, so only the last record of a
    // section may use KonecSekce.
    a.ZapisDoOblasti(soubor, kodovani::DalsiZaznam);
    b.ZapisDoOblasti(soubor, kodovani::KonecSekce);
    EXPECT_NE(soubor.find("\x05Sn\xEDh; mr\xE1z\x02\x04zima.jpg\x01"), std::string::npos);  // note before name, Windows-1250
    EXPECT_EQ(soubor.find('\x05', soubor.find("zima.jpg")), std::string::npos);              // empty note left out

    PrijemceDat p;
    kodovani::Dekoduj(soubor, p);
    ASSERT_EQ(p.data.size(), 2u);
    EXPECT_EQ(p.sekce, std::vector<int>{3});
    ocekavejStejne(p.data[0], a);
    ocekavejStejne(p.data[1], b);
}

TEST(TData, CopyLeavesSourcePathEmpty)
{
    const TData d = polozka(5, 10, 20, 3, "n.rtf", "p", "/z/n.rtf");
    const auto k = d.VytvorKopii();
    TData ocekavano = d;
    // All other fields are carried over, including offset and size, so the copy refers to the same
    // bytes of the stream.
    ocekavano.ZdrojovySoubor.clear();
    ocekavejStejne(*k, ocekavano);
}

TEST(TData, KindNamesAndListColumns)
{
    // Kind 0 and the unknown kind 7 both give an empty name, so a lookup outside the table does no
    // harm.
    const std::pair<int, const char*> nazvy[] = {{0, ""}, {1, "jpg letní"}, {2, "txt"}, {3, "rtf"}, {4, "jpg zimní"}, {7, ""}};
    const TNazvyKonstant slovnik = VychoziNazvyKonstant();
    for (const auto& [druh, nazev] : nazvy) {
        TData d;
        d.Druh = druh;
        EXPECT_EQ(d.NazevDruhu(slovnik), nazev) << druh;
    }
    // The columns are name, ID, offset, size, kind name and note. The source path has no column.
    EXPECT_EQ(polozka(7, 3000000000LL, 42, 4, "z.jpg", "pozn").SloupceSeznamu(slovnik),
              (std::vector<std::string>{"z.jpg", "7", "3000000000", "42", "jpg zimní", "pozn"}));
}

// --- stream operations ---------------------------------------------------------

TEST(TData, AppendFileSetsRangeNameKind)
{
    const QString dir = bltest::freshDir("media-pridej");
    // druhPred is the kind before the call and druhPo the kind after it.
    struct Pripad {
        const char* soubor;
        int druhPred;
        int druhPo;
    };
    // The last extension decides, in upper or lower case: jpg and jpeg give 1, txt 2 and rtf 3.
    // Any other name leaves the kind as it was, so "e.pdf" stays 4 and "f.jpg.bak" stays 0. A
    // winter photo, kind 4, becomes 1 when "B.JPEG" is appended to it.
    const Pripad pripady[] = {
        {"a.jpg", 0, 1}, {"B.JPEG", 4, 1}, {"c.txt", 0, 2}, {"d.Rtf", 0, 3},
        {"e.pdf", 4, 4}, {"bez", 2, 2},    {"f.jpg.bak", 0, 0},
    };
    TProudMedii proud;
    // Holds what the stream should contain so far, and its length is the offset expected for the
    // next file. "obsah a.jpg" has 11 bytes, so the second item starts at 11; its own 12 bytes put
    // the third at 23.
    std::string ocekavanyProud;
    for (const auto& p : pripady) {
        const std::string obsah = std::string("obsah ") + p.soubor;
        bltest::writeFileBytes(dir + "/" + p.soubor, obsah);
        TData d;
        d.Druh = p.druhPred;
        d.PridejSoubor(proud, cesta(dir, p.soubor), 40);
        EXPECT_EQ(d.Pozice, std::int64_t(ocekavanyProud.size())) << p.soubor;
        EXPECT_EQ(d.Velikost, std::int64_t(obsah.size()));
        EXPECT_EQ(d.ID, 40);
        EXPECT_EQ(d.Druh, p.druhPo) << p.soubor;
        EXPECT_EQ(d.NazevSouboru, p.soubor);
        EXPECT_EQ(d.ZdrojovySoubor, cesta(dir, p.soubor));
        ocekavanyProud += obsah;
        EXPECT_EQ(proud.Bajty(), ocekavanyProud);
        EXPECT_EQ(proud.Usek(d.Pozice, d.Velikost).value(), obsah);
    }

    // A name and source path that are already set stay.
    TData d = polozka(1, 0, 0, 0, "chata", {}, "/puvodni/chata.jpg");
    // The ID is replaced even so: the item had 1 and gets 2.
    d.PridejSoubor(proud, cesta(dir, "a.jpg"), 2);
    EXPECT_EQ(d.NazevSouboru, "chata");
    EXPECT_EQ(d.ZdrojovySoubor, "/puvodni/chata.jpg");
    EXPECT_EQ(d.ID, 2);
}

TEST(TData, AppendRefusesWhatIsNotARegularFile)
{
    const QString dir = bltest::freshDir("media-nesoubor");
    QDir(dir).mkdir("slozka.jpg");
    const std::string fifo = cesta(dir, "roura.txt");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening the pipe for reading would wait for a writer, and /dev/zero has no end. The refusal
    // must therefore come before any reading, or this test would hang rather than fail.
    for (const std::string& c : {cesta(dir, "chybi.jpg"), cesta(dir, "slozka.jpg"), std::string("/dev/zero"), fifo}) {
        TProudMedii proud(std::string("abc"));
        TData d = polozka(9, 1, 2, 0, "");
        EXPECT_THROW(d.PridejSoubor(proud, c, 5), ChybaSouboru) << c;
        EXPECT_EQ(proud.Bajty(), "abc");
        // A failed append changes neither side: the stream is still "abc", and the item keeps ID 9
        // instead of taking 5.
        ocekavejStejne(d, polozka(9, 1, 2, 0, ""));
    }
}

TEST(TData, CutOutOfStream)
{
    struct Pripad {
        const char* nazev;
        std::int64_t pozice, velikost;
        bool vysledek;
        const char* zbytek;
    };
    // A range is accepted when offset and size are not negative and the end is at most 9. 7 + 5 =
    // 12 is too far, and offset 10 is refused even with size 0. With size INT64_MAX the sum would
    // overflow, so it cannot be tested by plain addition.
    const Pripad pripady[] = {
        {"first item", 0, 3, true, "BBBCCC"},
        {"middle item", 3, 3, true, "AAACCC"},
        {"last item", 6, 3, true, "AAABBB"},
        {"whole stream", 0, 9, true, ""},
        {"empty item", 0, 0, true, "AAABBBCCC"},
        {"runs past the end", 7, 5, false, "AAABBBCCC"},
        {"starts past the end", 10, 0, false, "AAABBBCCC"},
        {"negative offset", -1, 2, false, "AAABBBCCC"},
        {"negative size", 2, -1, false, "AAABBBCCC"},
        {"overflowing sum", 1, INT64_MAX, false, "AAABBBCCC"},
    };
    for (const auto& p : pripady) {
        TProudMedii proud(std::string("AAABBBCCC"));
        EXPECT_EQ(polozka(1, p.pozice, p.velikost, 1, "x").VyjmiZProudu(proud), p.vysledek) << p.nazev;
        // A refused cut must leave the stream byte for byte as it was.
        EXPECT_EQ(proud.Bajty(), p.zbytek) << p.nazev;
    }
}

TEST(TData, SaveToFile)
{
    const QString dir = bltest::freshDir("media-uloz");
    const TProudMedii proud(std::string("AAABBBCCC"));
    const QString cil = dir + "/b.txt";

    // Offset 3 with size 3 selects the middle "BBB". The stream is const, so saving an item cannot
    // change it.
    EXPECT_TRUE(polozka(1, 3, 3, 2, "b.txt").UlozDoSouboru(cil.toStdString(), &proud));
    EXPECT_EQ(bltest::readFileBytes(cil), "BBB");

    // Without a stream or with a range outside it nothing is written, and
    // an older file stays.
    EXPECT_FALSE(polozka(1, 0, 3, 2, "a").UlozDoSouboru(cesta(dir, "bez.txt"), nullptr));
    EXPECT_FALSE(QFile::exists(dir + "/bez.txt"));
    // The range ends at 6 + 4 = 10, one past the 9 bytes. It has to be refused before the target
    // is opened for writing, which would empty the older file.
    EXPECT_FALSE(polozka(1, 6, 4, 2, "c").UlozDoSouboru(cil.toStdString(), &proud));
    EXPECT_EQ(bltest::readFileBytes(cil), "BBB");

    // There are two ways to fail: false when there are no valid bytes to save, and an exception
    // when the file cannot be created. A caller has to handle both.
    EXPECT_THROW(polozka(1, 0, 3, 2, "a").UlozDoSouboru(cesta(dir, "chybi/a.txt"), &proud), ChybaSouboru);
}

TEST(TProudMedii, LoadAndSaveWholeFile)
{
    const QString dir = bltest::freshDir("media-proud");
    // The length 5 is needed because of the zero byte inside; without it only "ab" would be
    // written.
    bltest::writeFileBytes(dir + "/1.dat", std::string("ab\0cd", 5));
    TProudMedii proud;
    ASSERT_TRUE(proud.NactiZeSouboru(cesta(dir, "1.dat")));
    EXPECT_EQ(proud.Velikost(), 5);
    EXPECT_FALSE(proud.NactiZeSouboru(cesta(dir, "chybi.dat")));
    EXPECT_FALSE(proud.NactiZeSouboru("/dev/zero"));
    EXPECT_EQ(proud.Velikost(), 5);  // a failed load keeps the content
    ASSERT_TRUE(proud.UlozDoSouboru(cesta(dir, "2.dat")));
    EXPECT_EQ(bltest::readFileBytes(dir + "/2.dat"), std::string("ab\0cd", 5));
    // Whole-stream loading and saving report a bad path with false, where the operations on a
    // single item throw.
    EXPECT_FALSE(proud.UlozDoSouboru(cesta(dir, "chybi/2.dat")));
}

// --- photos --------------------------------------------------------------------

TEST(TData, PhotoFitRules)
{
    // w and h are the photo's size, W and H the box. The expected result is left, top, width,
    // height and whether the photo was scaled.
    struct Pripad {
        int w, h, W, H;
        TUmisteniFotky u;
    };
    // A photo is only ever made smaller, by the side that limits it, and then centred; fractions
    // are cut off. 400x300 in 200x200 gets the height 300*200/400 = 150 and the top (200-150)/2 =
    // 25. 800x600 in 200x100 would be 150 high if fitted by width, so the height decides: the
    // width is 800*100/600 = 133 and the left edge (200-133)/2 = 33.
    const Pripad pripady[] = {
        {400, 300, 200, 200, {0, 25, 200, 150, true}},    // wide photo fitted to the box width
        {300, 300, 200, 200, {0, 0, 200, 200, true}},     // square photo fitted to the box
        {100, 80, 200, 200, {50, 60, 100, 80, false}},    // small: not enlarged
        {200, 200, 200, 200, {0, 0, 200, 200, false}},    // just the box: own size
        {300, 600, 200, 200, {50, 0, 100, 200, true}},    // tall photo fitted to the box height
        {800, 600, 200, 100, {33, 0, 133, 100, true}},    // wide but too tall for a flat box: by the height
        {150, 100, 200, 50, {62, 0, 75, 50, true}},       // narrower than the box, taller: by the height
        {333, 100, 200, 200, {0, 70, 200, 60, true}},     // height truncated: 60.06
        {301, 301, 200, 200, {0, 0, 200, 200, true}},     // one pixel over the box
        {100, 300, 400, 100, {183, 0, 33, 100, true}},    // tall into a wide box
        {600, 1000, 100, 400, {0, 117, 100, 166, true}},  // tall but too wide for a narrow box: by the width
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TData::UmisteniFotky(p.w, p.h, p.W, p.H), p.u) << p.w << "x" << p.h << " in " << p.W << "x" << p.H;
}

// Encodes a one-colour photo in memory, so the tests need no image files.
std::string jpeg(int w, int h, QColor barva)
{
    QImage obr(w, h, QImage::Format_RGB32);
    obr.fill(barva);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(obr.save(&buf, "JPG", 95));
    return b.toStdString();
}

// Allows each channel to differ by up to 23, because JPEG is lossy and an exact comparison of
// colours could fail.
bool blizko(QRgb p, QColor c) { return std::abs(qRed(p) - c.red()) < 24 && std::abs(qGreen(p) - c.green()) < 24 && std::abs(qBlue(p) - c.blue()) < 24; }

QImage platno(int W, int H)
{
    QImage img(W, H, QImage::Format_RGB32);
    // QImage does not clear its pixels on construction, so without this fill the background checks
    // would read random values.
    img.fill(Qt::white);
    return img;
}

TEST(TData, DrawsPhotoFittedAndCentred)
{
    TProudMedii proud(std::string("jine bajty pred fotkou"));
    const std::string siroka = jpeg(400, 300, Qt::red);
    const std::string mala = jpeg(100, 80, Qt::blue);
    // The offset is the stream's length before Pripoj, so the record has to be made first. The
    // text in front of the photo makes that offset differ from zero.
    const TData d1 = polozka(1, proud.Velikost(), std::int64_t(siroka.size()), 1, "s.jpg");
    proud.Pripoj(siroka);
    const TData d2 = polozka(2, proud.Velikost(), std::int64_t(mala.size()), 1, "m.jpg");
    proud.Pripoj(mala);

    QImage img = platno(200, 200);
    {
        // The inner block ends the painter before the pixels are read and before img is assigned
        // again.
        QPainter p(&img);
        EXPECT_TRUE(d1.VykresliJpeg(p, 200, 200, &proud));
    }
    // The 400x300 photo becomes 200x150 with its top at 25, so it covers rows 25 to 174. The
    // checks keep two or three rows away from these edges, where scaling may blend colours.
    EXPECT_TRUE(blizko(img.pixel(100, 22), Qt::white));
    EXPECT_TRUE(blizko(img.pixel(100, 27), Qt::red));
    EXPECT_TRUE(blizko(img.pixel(1, 100), Qt::red));
    EXPECT_TRUE(blizko(img.pixel(198, 172), Qt::red));
    EXPECT_TRUE(blizko(img.pixel(100, 177), Qt::white));

    img = platno(200, 200);
    {
        QPainter p(&img);
        EXPECT_TRUE(d2.VykresliJpeg(p, 200, 200, &proud));
    }
    // The small photo is drawn at its own size, in columns 50 to 149 and rows 60 to 139, so these
    // checks can sit right on its edge.
    EXPECT_TRUE(blizko(img.pixel(49, 100), Qt::white));
    EXPECT_TRUE(blizko(img.pixel(50, 60), Qt::blue));
    EXPECT_TRUE(blizko(img.pixel(149, 139), Qt::blue));
    EXPECT_TRUE(blizko(img.pixel(150, 140), Qt::white));
}

TEST(TData, BrokenPhotoDrawsPlaceholder)
{
    const std::string fotka = jpeg(50, 50, Qt::red);
    // The leading text has 15 bytes, so the real JPEG starts at offset 15.
    const TProudMedii proud(std::string("tohle neni jpeg") + fotka);
    const TData pripady[] = {
        polozka(1, 0, 15, 1, "rozbita.jpg"),                                   // bytes that do not decode
        polozka(2, 15, std::int64_t(fotka.size()) / 2, 1, "useknuta.jpg"),    // half a JPEG
        polozka(3, 15, std::int64_t(fotka.size()) + 1, 1, "za-koncem.jpg"),   // runs past the stream
        polozka(4, 0, 0, 1, "prazdna.jpg"),
    };
    for (const TData& d : pripady) {
        QImage img = platno(120, 80);
        {
            QPainter p(&img);
            EXPECT_FALSE(d.VykresliJpeg(p, 120, 80, &proud)) << d.NazevSouboru;
        }
        // The light grey background of the placeholder, well above the centre (60,40), where the
        // cross runs.
        EXPECT_TRUE(blizko(img.pixel(60, 10), QColor(0xD8, 0xD8, 0xD8))) << d.NazevSouboru;
        EXPECT_FALSE(blizko(img.pixel(60, 40), Qt::white)) << d.NazevSouboru;  // the cross
        // Red here would mean that the readable part of the cut-off photo had been shown.
        EXPECT_FALSE(blizko(img.pixel(60, 40), Qt::red)) << d.NazevSouboru;
    }
    // Without a stream nothing is drawn.
    QImage img = platno(120, 80);
    {
        QPainter p(&img);
        // The result is false just as for a broken photo, but the canvas stays white: without a
        // stream not even the placeholder appears.
        EXPECT_FALSE(pripady[0].VykresliJpeg(p, 120, 80, nullptr));
    }
    EXPECT_TRUE(blizko(img.pixel(60, 10), Qt::white));
}

// --- texts ---------------------------------------------------------------------

struct ZaznamZobrazeni : TZobrazeniTextu {
    // Keeps the calls in order, each with a prefix for the control it went to, so a test can check
    // the order as well as the text.
    std::vector<std::string> udalosti;
    void Skryj() override { udalosti.push_back("skryj"); }
    void ZobrazProstyText(const std::string& t) override { udalosti.push_back("memo:" + t); }
    void ZobrazFormatovanyText(const std::string& h) override { udalosti.push_back("rtf:" + h); }
};

TEST(TData, ShowsTextInTheRightControl)
{
    // The text is in Windows-1250, where 0xF8 is ř and 0xE1 is á. The literal is split after \xF8
    // because the "e" that follows is a hex digit too.
    const std::string txt = "Otev\xF8" "eno\r\nPo-P\xE1";
    const std::string rtf = "{\\rtf1\\ansi\\ansicpg1250 \\b \\'e8\\b0\\par}";
    TProudMedii proud(txt + rtf);
    const TData prosty = polozka(1, 0, std::int64_t(txt.size()), 2, "a.txt");
    const TData formatovany = polozka(2, std::int64_t(txt.size()), std::int64_t(rtf.size()), 3, "b.rtf");

    ZaznamZobrazeni z;
    EXPECT_TRUE(prosty.ZobrazText(z, &proud));
    // The old content is hidden before the new one is shown, and CR LF arrives as a single line
    // feed.
    EXPECT_EQ(z.udalosti, (std::vector<std::string>{"skryj", "memo:Otevřeno\nPo-Pá"}));

    z.udalosti.clear();
    EXPECT_TRUE(formatovany.ZobrazText(z, &proud));
    ASSERT_EQ(z.udalosti.size(), 2u);
    EXPECT_NE(z.udalosti[1].find("font-weight:700;\">č</span>"), std::string::npos) << z.udalosti[1];

    // Photos, a missing stream and a range outside the stream leave both hidden.
    for (const auto& [d, p] : {std::pair{polozka(3, 0, 2, 1, "f.jpg"), &proud}, std::pair{prosty, (TProudMedii*)nullptr},
                               std::pair{polozka(4, 5, 1000, 2, "x.txt"), &proud}}) {
        z.udalosti.clear();
        EXPECT_FALSE(d.ZobrazText(z, p));
        // Hiding happens even when the call returns false, so the text of the item shown before
        // does not stay on the screen.
        EXPECT_EQ(z.udalosti, std::vector<std::string>{"skryj"});
    }
}

TEST(TData, PlainTextEncodings)
{
    // A byte order mark decides first; without one, valid UTF-8 is taken as such and other bytes
    // as Windows-1250. The UTF-16 samples need explicit lengths where they contain zero bytes. CR
    // and CR LF both become one line feed, so the blank line in the last sample survives.
    const std::pair<std::string, std::string> pripady[] = {
        {"\x9E" "lu\x9D" "ou\xE8k\xFD k\xF9\xF2", "žluťoučký kůň"},                      // Windows-1250
        {"žluťoučký kůň", "žluťoučký kůň"},                                              // UTF-8
        {"\xEF\xBB\xBF" "kůň\r\n", "kůň\n"},                                             // UTF-8 with its mark
        {std::string("\xFF\xFE\x7E\x01\x0D\x00\x0A\x00\x61\x00", 10), "ž\na"},           // UTF-16 LE
        {std::string("\xFE\xFF\x01\x7E", 4), "ž"},                                       // UTF-16 BE
        {"a\rb\r\n\r\nc", "a\nb\n\nc"},
    };
    for (const auto& [bajty, text] : pripady)
        EXPECT_EQ(TData::DekodujProstyText(bajty), text) << text;
}

// --- the media list ---------------------------------------------------------------

class MediaList : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto [druh, nazev] : std::initializer_list<std::pair<int, const char*>>{
                 {2, "chata"}, {1, "chata"}, {4, "zima"}, {3, "popis.rtf"}, {1, "vyhled.jpg"}, {2, "a"}}) {
            // The ID is worked out before the item is added, so the six items get IDs 10 to 15 and
            // d(3) has ID 13.
            data.push_back(std::make_unique<TData>(polozka(int(data.size()) + 10, 0, 0, druh, nazev)));
            seznam.Pridej(data.back().get());
        }
    }
    TData* d(int i) { return data[size_t(i)].get(); }
    // Owns the items, while seznam only points to them. SmazVse must therefore not be called on
    // seznam, or the items would be deleted twice.
    std::vector<std::unique_ptr<TData>> data;
    TUkazateleNaData seznam;
};

TEST_F(MediaList, CountsAndIndexedAccess)
{
    EXPECT_EQ(seznam.Pocet(), 6);
    EXPECT_EQ(seznam.PocetLetnichFotek(), 2);
    // PocetFotek counts kind 1 alone; the winter photo d(2) is not included.
    EXPECT_EQ(seznam.PocetFotek(), 2);
    EXPECT_EQ(seznam.PocetZimnichFotek(), 1);
    // Texts are kinds 2 and 3 together: d(0), d(3) and d(5).
    EXPECT_EQ(seznam.PocetTextu(), 3);
    EXPECT_EQ(seznam.Prvek(0), d(0));
    EXPECT_EQ(seznam.Prvek(6), nullptr);
    EXPECT_EQ(seznam.Prvek(-1), nullptr);
    // The index counts within the kind and not within the list: summer photo 0 is the second item.
    EXPECT_EQ(seznam.LetniFotka(0), d(1));
    EXPECT_EQ(seznam.LetniFotka(1), d(4));
    EXPECT_EQ(seznam.LetniFotka(2), nullptr);  // only two summer photos
    EXPECT_EQ(seznam.Text(2), d(5));
    EXPECT_EQ(seznam.Text(3), nullptr);
    EXPECT_EQ(seznam.NajdiPodleId(13), d(3));
    EXPECT_EQ(seznam.NajdiPodleId(99), nullptr);
}

TEST_F(MediaList, FindByName)
{
    EXPECT_EQ(seznam.NajdiPodleNazvu("chata.jpg"), d(1));  // a photo named chata, not the text
    EXPECT_EQ(seznam.NajdiPodleNazvu("chata"), d(0));      // the exact name, first in order
    // Winter photos can be found with the added ".jpg" as well.
    EXPECT_EQ(seznam.NajdiPodleNazvu("zima.jpg"), d(2));
    // Without ".jpg" the name would fit d(3), but that is a text, and the shortened name is tried
    // on photos only.
    EXPECT_EQ(seznam.NajdiPodleNazvu("popis.rtf.jpg"), nullptr);
    EXPECT_EQ(seznam.NajdiPodleNazvu("Chata.jpg"), nullptr);
    EXPECT_EQ(seznam.NajdiPodleNazvu("vyhled.jpg"), d(4));
    EXPECT_EQ(seznam.NajdiPodleNazvu(".jpg"), nullptr);
}

TEST_F(MediaList, RemovingNeverDeletes)
{
    seznam.Pridej(d(1));
    seznam.Odeber(d(1));  // the first occurrence only
    EXPECT_EQ(seznam.SeznamNazvu(), "chata;zima;popis.rtf;vyhled.jpg;a;chata;");
    seznam.Odeber(nullptr);
    EXPECT_EQ(seznam.Pocet(), 6);
    // d(1) now stands at the end, so the first summer photo in list order is d(4), "vyhled.jpg".
    seznam.OdeberLetniFotku(0);
    EXPECT_EQ(seznam.SeznamNazvu(), "chata;zima;popis.rtf;a;chata;");
    // An index past the last summer photo is ignored, as is text 7 below.
    seznam.OdeberLetniFotku(5);
    seznam.OdeberText(1);
    EXPECT_EQ(seznam.SeznamNazvu(), "chata;zima;a;chata;");
    seznam.OdeberText(7);
    EXPECT_EQ(seznam.Pocet(), 4);

    const auto kopie = seznam.Kopiruj();
    // The copy holds the same pointers and not new items, but emptying one list does not touch the
    // other.
    EXPECT_EQ(kopie->Prvky(), seznam.Prvky());
    seznam.Vyprazdni();
    EXPECT_EQ(seznam.Pocet(), 0);
    EXPECT_EQ(seznam.SeznamNazvu(), "");
    EXPECT_EQ(kopie->Pocet(), 4);
    EXPECT_EQ(d(4)->NazevSouboru, "vyhled.jpg");  // still alive
}

TEST_F(MediaList, DeleteAllDeletesTheItems)
{
    TUkazateleNaData vlastni;
    // These items are made with new and have no other owner, because SmazVse is going to delete
    // them.
    vlastni.Pridej(new TData(polozka(1, 0, 0, 1, "a")));
    vlastni.Pridej(new TData(polozka(2, 0, 0, 2, "b")));
    vlastni.SmazVse();  // leak checkers see a failure here
    EXPECT_EQ(vlastni.Pocet(), 0);
}

TEST_F(MediaList, ReadFromNameList)
{
    TUkazateleNaData misto;
    misto.Pridej(d(5));
    // The old content is replaced and the order follows the names. "neni" is not found and is
    // skipped, and "vyhled.jpg" is not read because a name counts only once its semicolon is
    // there.
    misto.NactiZeSeznamuNazvu("chata.jpg;neni;a;zima.jpg;vyhled.jpg", seznam);  // the last name lacks ";"
    EXPECT_EQ(misto.Prvky(), (std::vector<TData*>{d(1), d(5), d(2)}));
    // The lookup has to work on the old content before it is replaced. The text is
    // "chata;a;zima;", and "chata" finds d(1) here, since misto does not contain d(0).
    misto.NactiZeSeznamuNazvu(misto.SeznamNazvu(), misto);
    EXPECT_EQ(misto.Prvky(), (std::vector<TData*>{d(1), d(5), d(2)}));  // the list may be its own source
    misto.NactiZeSeznamuNazvu("", seznam);
    EXPECT_EQ(misto.Pocet(), 0);
}

}  // namespace
