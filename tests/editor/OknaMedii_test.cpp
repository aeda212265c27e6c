// The media manager, the media item dialog, the object editor with its
// outline and preview, and the place editor's photos, texts and
// certification link, offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QHeaderView>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "editor/MediaOblasti.h"
#include "editor/ui/TFDetailMedia.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TNahledMapy.h"
#include "language/TZpravy.h"
#include "map/TMapa.h"
#include "model/Formaty.h"
#include "model/TBody.h"
#include "model/TData.h"
#include "model/TEntita.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaData.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUzel.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "support/Formulare.h"
#include "support/OblastUprav.h"

using namespace bltest;

namespace {

void klikni(QWidget* d, const char* tlacitko) { QTest::mouseClick(prvek<QPushButton>(d, tlacitko), Qt::LeftButton); }
void klikniNa(QWidget* d, const char* tlacitko)
{
    QTest::mouseClick(prvek<QToolButton>(d, tlacitko), Qt::LeftButton);
}

// A JPEG photo of w x h in one colour with a dark cross.
std::string jpeg(const QString& cesta, QColor barva, int w = 320, int h = 240)
{
    QImage obr(w, h, QImage::Format_RGB32);
    obr.fill(barva);
    QPainter p(&obr);
    p.setPen(QPen(Qt::darkBlue, 12));
    p.drawLine(0, 0, w, h);
    p.drawLine(w, 0, 0, h);
    p.end();
    EXPECT_TRUE(obr.save(cesta, "JPG"));
    return cesta.toStdString();
}

// A large square photo, blue with a red frame of a tenth of its side.
std::string zaramovana(const QString& cesta, int strana = 1600)
{
    QImage obr(strana, strana, QImage::Format_RGB32);
    obr.fill(Qt::red);
    QPainter p(&obr);
    p.fillRect(strana / 10, strana / 10, strana * 8 / 10, strana * 8 / 10, Qt::blue);
    p.end();
    EXPECT_TRUE(obr.save(cesta, "JPG"));
    return cesta.toStdString();
}

// The framed photo in the label's picture: all of it shows (its frame on
// every side, its middle blue), square and as large as the picture allows.
void ukazujeCelouFotku(const QLabel* stitek)
{
    const QImage obraz = stitek->pixmap().toImage();
    ASSERT_FALSE(obraz.isNull());
    auto cervena = [](QRgb c) { return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80; };
    auto modra = [](QRgb c) { return qBlue(c) > 180 && qRed(c) < 80 && qGreen(c) < 80; };
    QRect foto;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (const QRgb c = obraz.pixel(x, y); cervena(c) || modra(c))
                foto |= QRect(x, y, 1, 1);
    ASSERT_FALSE(foto.isEmpty());
    EXPECT_NEAR(foto.width(), foto.height(), 2) << "the aspect is kept";
    EXPECT_GE(std::max(foto.width(), foto.height()), std::min(obraz.width(), obraz.height()) - 2) << "fitted";
    const int okraj = std::min(foto.width(), foto.height()) / 20;
    for (const QPoint b : {foto.topLeft() + QPoint(okraj, okraj), foto.topRight() + QPoint(-okraj, okraj),
                           foto.bottomLeft() + QPoint(okraj, -okraj), foto.bottomRight() - QPoint(okraj, okraj)})
        EXPECT_TRUE(cervena(obraz.pixel(b))) << "the frame at " << b.x() << "," << b.y();
    EXPECT_TRUE(modra(obraz.pixel(foto.center())));
}

std::string text(const QString& cesta, const std::string& obsah)
{
    writeFileBytes(cesta, obsah);
    return cesta.toStdString();
}

// The rows' first column, joined by ";".
QString radky(const QTreeWidget* s, int sloupec = 0)
{
    QStringList t;
    for (int i = 0; i < s->topLevelItemCount(); ++i)
        t << s->topLevelItem(i)->text(sloupec);
    return t.join(';');
}

// The first word of each journal line up to its record.
std::string slova(const std::vector<std::string>& radky)
{
    std::string s;
    for (const std::string& r : radky)
        s += r.substr(0, r.find('|')) + ";";
    return s;
}

void vyber(QTreeWidget* s, std::initializer_list<int> radky)
{
    s->clearSelection();
    for (int i : radky) {
        s->setCurrentItem(s->topLevelItem(i), 0, QItemSelectionModel::Select);
    }
}

// A region with its media stream, two places, the catalogue, the
// vocabulary and the media files; the media windows as the program's.
struct SOknaMedii : ::testing::Test {
    QString slozka = freshDir(QStringLiteral("okna_medii"));
    TOblast o;
    TStat stat;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TUzel* a = misto(o, 0, "Ústí", 16.50, 49.40, 300);
    TUzel* b = misto(o, 1, "Bor", 16.52, 49.40, 320);
    TFMedia media;
    TFDetailMedia detail;
    std::vector<std::string> soubory;

    SOknaMedii()
    {
        o.ProudMedii = std::make_unique<TProudMedii>();
        FMedia = &media;
        FDetailMedia = &detail;
        soubory = {jpeg(slozka + "/hrad.jpg", QColor(200, 170, 90)), jpeg(slozka + "/most.jpg", QColor(90, 160, 210)),
                   text(slozka + "/popis.txt", "Hrad stojí nad řekou.\r\nPřístup od mostu.\r\n"),
                   text(slozka + "/dejiny.rtf",
                        "{\\rtf1\\ansi {\\b D\\'ecjiny} hradu: viz {\\field{\\*\\fldinst HYPERLINK "
                        "\"https://example.org/\"}{\\fldrslt https://example.org/}}.\\par}")};
    }
    ~SOknaMedii() override
    {
        FMedia = nullptr;
        FDetailMedia = nullptr;
    }
    void pridejVse()
    {
        std::vector<std::string> s = soubory;
        mediaoblasti::PripojSoubory(o, s, nullptr);
    }
};

}  // namespace

// Adding through the open dialog, the preview of a photo and a text, a
// duplicate closed without an answer, removing the middle photo.
TEST_F(SOknaMedii, NaObrazovceTheManagerAddsShowsAndRemoves)
{
    bl::ScopedMessageRecorder zpravy;
    bl::IniStore slozkaMedii;
    slozkaMedii.writeString("FMedia", "AdresarOtevreni", slozka.toStdString() + "/");
    media.NactiStav(slozkaMedii);
    naDialogu([&](QWidget* d) {
        EXPECT_TRUE(prvek<QPushButton>(d, "BPripojitSoubor")->isVisible());
        EXPECT_FALSE(prvek<QLabel>(d, "LMediaNedostupna")->isVisible());
        EXPECT_FALSE(prvek<QPushButton>(d, "BOK")->isVisible()) << "not a picker";
        odpovezSouborem("OPD", "\"hrad.jpg\" \"most.jpg\" \"popis.txt\" \"dejiny.rtf\"", d);
        klikni(d, "BPripojitSoubor");
        // The files are read on a worker behind a wait.
        ASSERT_TRUE(waitFor([&] { return o.Media.Pocet() == 4; }));
        EXPECT_EQ(slova(o.Upravy), "ZACATEK;VYTVORENI DATA;VYTVORENI DATA;VYTVORENI DATA;VYTVORENI DATA;KONEC;");
        auto* obrazky = prvek<QTreeWidget>(d, "LVObrazky");
        auto* texty = prvek<QTreeWidget>(d, "LVTexty");
        EXPECT_EQ(radky(obrazky), "hrad.jpg;most.jpg");
        EXPECT_EQ(radky(texty), "dejiny.rtf;popis.txt");
        vyber(obrazky, {1});
        EXPECT_TRUE(prvek<QPushButton>(d, "BOdstranit")->isEnabled());
        const QImage foto = prvek<QLabel>(d, "IFoto")->pixmap().toImage();
        ASSERT_FALSE(foto.isNull());
        EXPECT_NE(foto.pixel(foto.width() / 2, foto.height() / 4), foto.pixel(2, 2)) << "the photo is drawn";
        snimek(d, "TFMedia_Obrazky");

        auto* karty = prvek<QTabWidget>(d, "PCData");
        karty->setCurrentIndex(1);
        vyber(texty, {1});
        EXPECT_TRUE(prvek<QPlainTextEdit>(d, "MText")->isVisible());
        EXPECT_TRUE(prvek<QPlainTextEdit>(d, "MText")->toPlainText().startsWith("Hrad stojí"));
        snimek(d, "TFMedia_Texty");
        vyber(texty, {0});
        EXPECT_TRUE(prvek<QTextBrowser>(d, "RtfText")->isVisible());
        EXPECT_FALSE(prvek<QPlainTextEdit>(d, "MText")->isVisible());
        EXPECT_TRUE(prvek<QTextBrowser>(d, "RtfText")->toPlainText().contains("Dějiny"));
        karty->setCurrentIndex(0);

        // The replace question closed by its close box counts as No.
        const size_t radku = o.Upravy.size();
        zpravy.queueAnswer(bl::AnswerCancel);
        media.PripojSoubory({slozka + "/most.jpg"});
        ASSERT_EQ(zpravy.texts().size(), 1u);
        EXPECT_EQ(zpravy.texts()[0], NahradText(Zpravy().FMedia.NahraditMedium, "#", "most.jpg"));
        EXPECT_EQ(o.Upravy.size(), radku);

        // Removing the first photo moves the second down by its size.
        const TData* hrad = o.Media.Prvek(0);
        const TData* most = o.Media.Prvek(1);
        const std::int64_t velikost = hrad->Velikost, pozice = most->Pozice;
        vyber(obrazky, {0});
        zpravy.queueAnswer(bl::AnswerYes);
        klikni(d, "BOdstranit");
        EXPECT_EQ(radky(obrazky), "most.jpg");
        EXPECT_EQ(most->Pozice, pozice - velikost);
        EXPECT_EQ(o.Upravy.back(), upravy::Konec);
        klikni(d, "BStorno");
    });
    media.Zobraz(&o, true, false, nazvy);
    EXPECT_EQ(o.Media.Pocet(), 3);
}

// Without the media stream nothing is added or removed; the label says so.
TEST_F(SOknaMedii, WithoutTheStreamNothingIsAddedOrRemoved)
{
    pridejVse();
    o.ProudMedii.reset();
    naDialogu([&](QWidget* d) {
        EXPECT_FALSE(prvek<QPushButton>(d, "BPripojitSoubor")->isVisible());
        EXPECT_FALSE(prvek<QPushButton>(d, "BOdstranit")->isVisible());
        EXPECT_TRUE(prvek<QLabel>(d, "LMediaNedostupna")->isVisible());
        vyber(prvek<QTreeWidget>(d, "LVObrazky"), {0});
        QTest::keyClick(prvek<QTreeWidget>(d, "LVObrazky"), Qt::Key_Delete);
        EXPECT_EQ(o.Media.Pocet(), 4);
        klikni(d, "BStorno");
    });
    media.Zobraz(&o, true, false, nazvy);
}

// Sorting by a clicked column: offsets compare as 64-bit numbers, names
// by the locale; the same column again turns the order round.
TEST_F(SOknaMedii, ColumnsSortAndOffsetsAbove4GBSortRight)
{
    pridejVse();
    jpeg(slozka + "/zed.jpg", Qt::gray);
    mediaoblasti::PripojSoubory(o, {(slozka + "/zed.jpg").toStdString()}, nullptr);
    // Offsets as a stream of more than 4 GB would hold them.
    o.Media.Prvek(0)->Pozice = 5'000'000'000;  // low half 705032704
    o.Media.Prvek(1)->Pozice = 1'000'000'000;
    o.Media.Prvek(4)->Pozice = 3'000'000'000;
    // A winter photo belongs to neither tab.
    o.Media.Prvek(3)->Druh = druhDat::ZimniFotka;
    naDialogu([&](QWidget* d) {
        auto* s = prvek<QTreeWidget>(d, "LVObrazky");
        EXPECT_EQ(radky(s), "hrad.jpg;most.jpg;zed.jpg");
        EXPECT_EQ(radky(prvek<QTreeWidget>(d, "LVTexty")), "popis.txt");
        QTest::mouseClick(s->header()->viewport(), Qt::LeftButton, {},
                          QPoint(s->header()->sectionViewportPosition(2) + 5, s->header()->height() / 2));
        EXPECT_EQ(radky(s), "most.jpg;zed.jpg;hrad.jpg");
        QTest::mouseClick(s->header()->viewport(), Qt::LeftButton, {},
                          QPoint(s->header()->sectionViewportPosition(2) + 5, s->header()->height() / 2));
        EXPECT_EQ(radky(s), "hrad.jpg;zed.jpg;most.jpg");
        klikni(d, "BStorno");
    });
    media.Zobraz(&o, true, false, nazvy);
    EXPECT_EQ(media.ObrRaditSloupec(), 2);
    EXPECT_FALSE(media.ObrRaditVzestupne());
}

// The media item dialog renames an item and journals it; the manager's
// row follows.
TEST_F(SOknaMedii, NaObrazovceTheItemDialogRenamesAndJournals)
{
    pridejVse();
    const std::string pred = o.Media.Prvek(0)->UlozDoTextu();
    naDialogu([&](QWidget* d) {
        vyber(prvek<QTreeWidget>(d, "LVObrazky"), {0});
        naOkne(QStringLiteral("FDetailMedia_1"), [&](QWidget* dd) {
            EXPECT_EQ(prvek<QLineEdit>(dd, "EID")->text(), "1");
            EXPECT_FALSE(prvek<QComboBox>(dd, "CDruh")->isVisible());
            prvek<QLineEdit>(dd, "ENazev")->setText("hrad z jihu.jpg");
            prvek<QLineEdit>(dd, "EPoznamka")->setText("od řeky");
            snimek(dd, "TFDetailMedia");
            klikni(dd, "BOK");
        });
        klikni(d, "BUpravit");
        EXPECT_EQ(radky(prvek<QTreeWidget>(d, "LVObrazky")).split(';').at(0), "hrad z jihu.jpg");
        klikni(d, "BStorno");
    });
    media.Zobraz(&o, true, false, nazvy);
    EXPECT_EQ(o.Upravy.back(), upravy::Uprava(pred, o.Media.Prvek(0)->UlozDoTextu()));
    EXPECT_EQ(o.Media.Prvek(0)->Poznamka, "od řeky");
}

// --- the place editor's photos and texts ----------------------------------------

// Photos and texts of a place: the picker's photos of two photos and a text
// chosen on the photo tab, browsing, removing the last of three, and the
// certification link.
TEST_F(SOknaMedii, NaObrazovceThePlaceEditorsPhotosAndTexts)
{
    pridejVse();
    jpeg(slozka + "/zed.jpg", QColor(150, 200, 120), 240, 320);
    mediaoblasti::PripojSoubory(o, {(slozka + "/zed.jpg").toStdString()}, nullptr);
    a->SeznamDat->Pridej(o.Media.Prvek(4));  // zed.jpg
    TFMisto f;
    OpenedUrls otevrene;
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        auto* karty = prvek<QTabWidget>(d, "PCData");
        EXPECT_EQ(karty->tabText(0), "Fotografie (1)");
        EXPECT_EQ(karty->tabText(1), "Texty");
        EXPECT_FALSE(prvek<QWidget>(d, "PText")->isVisible());

        // Two photos and a text chosen: only the photos come.
        naOkne(QStringLiteral("FMedia_1"), [&](QWidget* m) {
            EXPECT_TRUE(prvek<QPushButton>(m, "BOK")->isVisible());
            vyber(prvek<QTreeWidget>(m, "LVObrazky"), {0, 1});
            auto* mk = prvek<QTabWidget>(m, "PCData");
            mk->setCurrentIndex(1);
            vyber(prvek<QTreeWidget>(m, "LVTexty"), {0});
            mk->setCurrentIndex(0);
            EXPECT_FALSE(prvek<QPushButton>(m, "BUpravit")->isEnabled()) << "two rows";
            EXPECT_TRUE(prvek<QPushButton>(m, "BOK")->isEnabled());
            klikni(m, "BOK");
        });
        klikni(d, "BPridejFotku");
        EXPECT_EQ(a->SeznamDat->PocetFotek(), 3);
        EXPECT_EQ(a->SeznamDat->PocetTextu(), 0);
        EXPECT_EQ(f.Fotka(), 2) << "the last one added is shown";
        EXPECT_EQ(karty->tabText(0), "Fotografie (3)");
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazevFotky")->text(), "most.jpg");
        EXPECT_FALSE(prvek<QToolButton>(d, "BFotkaZa")->isEnabled());
        EXPECT_TRUE(prvek<QToolButton>(d, "BFotkaPred")->isEnabled());
        snimek(d, "TFMisto_Fotografie");

        // Removing the last of three shows the second.
        klikni(d, "BSmazFotku");
        EXPECT_EQ(f.Fotka(), 1);
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazevFotky")->text(), "hrad.jpg");
        EXPECT_EQ(karty->tabText(0), "Fotografie (2)");
        klikniNa(d, "BFotkaPred");
        EXPECT_EQ(prvek<QLineEdit>(d, "ENazevFotky")->text(), "zed.jpg");
        EXPECT_FALSE(prvek<QToolButton>(d, "BFotkaPred")->isEnabled());

        // A text: the rich one, whose link opens nothing by itself.
        karty->setCurrentIndex(1);
        naOkne(QStringLiteral("FMedia_1"), [&](QWidget* m) {
            auto* t = prvek<QTreeWidget>(m, "LVTexty");
            for (int i = 0; i < t->topLevelItemCount(); ++i)
                if (t->topLevelItem(i)->text(0) == "dejiny.rtf")
                    vyber(t, {i});
            klikni(m, "BOK");
        });
        klikni(d, "BPridejText");
        EXPECT_EQ(karty->tabText(1), "Texty (1)");
        auto* rtf = prvek<QTextBrowser>(d, "RtfText");
        ASSERT_TRUE(rtf->isVisible());
        snimek(d, "TFMisto_Texty");
        QTextCursor c = rtf->document()->find(QStringLiteral("example.org"));
        ASSERT_FALSE(c.isNull());
        EXPECT_TRUE(c.charFormat().isAnchor()) << "web addresses show as links";
        const QPoint odkaz = rtf->cursorRect(c).center();
        QTest::mouseClick(rtf->viewport(), Qt::LeftButton, {}, odkaz);
        EXPECT_TRUE(otevrene.urls.isEmpty());
        EXPECT_TRUE(rtf->toPlainText().contains("Dějiny")) << "the view did not navigate away";

        // The certification's pages.
        karty->setCurrentIndex(2);
        auto* id = prvek<QLineEdit>(d, "ECyklisteVitani");
        auto* odkazCertifikace = prvek<QLabel>(d, "LCyklisteVitani");
        id->setText("12340001");
        QTest::mouseClick(odkazCertifikace, Qt::LeftButton);
        ASSERT_EQ(otevrene.urls.size(), 1);
        EXPECT_EQ(otevrene.urls[0].toString(),
                  "https://www.cyklistevitani.cz/cyklistevitani/cykliste-vitani-detail.php3?id=234");
        id->setText("1234abcd");
        QTest::mouseClick(odkazCertifikace, Qt::LeftButton);
        EXPECT_EQ(otevrene.urls.size(), 1) << "nothing opens";
        EXPECT_EQ(zpravy.texts().size(), 1u);
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(1, &o, a, &stat, nazvy));
    EXPECT_EQ(a->IdDat, (std::vector<int>{5, 1, 4}));
    EXPECT_EQ(a->IdCertifikace, "1234abcd");
}

// A photo far larger than the previews is scaled down into them whole, in
// the media manager and on the place editor's photo tab.
TEST_F(SOknaMedii, NaObrazovceALargePhotoIsScaledIntoThePreviews)
{
    mediaoblasti::PripojSoubory(o, {zaramovana(slozka + "/velka.jpg")}, nullptr);
    ASSERT_EQ(o.Media.Pocet(), 1);
    a->SeznamDat->Pridej(o.Media.Prvek(0));
    naDialogu([&](QWidget* d) {
        vyber(prvek<QTreeWidget>(d, "LVObrazky"), {0});
        ukazujeCelouFotku(prvek<QLabel>(d, "IFoto"));
        snimek(d, "TFMedia_VelkaFotka");
        klikni(d, "BStorno");
    });
    media.Zobraz(&o, true, false, nazvy);

    TFMisto f;
    naDialogu([&](QWidget* d) {
        ukazujeCelouFotku(prvek<QLabel>(d, "IFoto"));
        snimek(d, "TFMisto_VelkaFotka");
        klikni(d, "BStorno");
    });
    f.Zobraz(1, &o, a, &stat, nazvy);
}

// --- the object editor ---------------------------------------------------------------

namespace {

TEntita* objekt(TOblast& o, int id, int typ, std::vector<std::pair<double, double>> body)
{
    auto* e = new TEntita();
    e->ID = id;
    e->TypObjektu = typ;
    e->Druh = typ == typentity::Napis ? -1 : 0;
    for (auto [x, y] : body)
        e->BodyTvaru->Pridej(x, y);
    o.Entity.Pridej(e);
    return e;
}

// A region of places and four objects (ids 0, 1, 2, 7), the object editor
// and the point dialog.
struct SObjekty : ::testing::Test {
    TOblast o;
    TStat stat;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TUzel* a = misto(o, 0, "Ústí", 16.50, 49.40, 300);
    TUzel* b = misto(o, 1, "Bor", 16.56, 49.40, 320);
    TUzel* c = misto(o, 3, "Lhota", 16.53, 49.44, 310);
    THrana* ab = cesta(o, 10, a, b, 4.5);
    TEntita* les = objekt(o, 0, typentity::Plocha, {{16.51, 49.41}, {16.54, 49.41}, {16.54, 49.43}, {16.51, 49.43}});
    TEntita* potok = objekt(o, 1, typentity::Linie, {{16.50, 49.42}, {16.55, 49.415}});
    TEntita* napis = objekt(o, 2, typentity::Napis, {{16.52, 49.405}});
    TEntita* louka = objekt(o, 7, typentity::Plocha, {{16.545, 49.405}, {16.555, 49.405}, {16.55, 49.412}});
    TFObjekt f;
    TFProfilTvar body;
    SObjekty() { FProfilTvar = &body; }
    ~SObjekty() override { FProfilTvar = nullptr; }

    TEntita* novy()
    {
        auto* e = new TEntita();
        e->ID = -1;
        o.Entity.Pridej(e);
        return e;
    }
};

QString tvar(const TEntita* e)
{
    QStringList t;
    for (int i = 0; i < e->BodyTvaru->Pocet(); ++i)
        t << QString::number(e->BodyTvaru->Bod(i)->X, 'g', 10);
    return t.join(';');
}

}  // namespace

// A new object: its id and "Min", the kind's and subtype's defaults, OK.
TEST_F(SObjekty, NaObrazovceANewObjectTakesItsIdAndDefaults)
{
    TEntita* e = novy();
    naDialogu([&](QWidget* d) {
        auto* id = prvek<QLineEdit>(d, "EID");
        EXPECT_EQ(id->text(), "8");
        klikni(d, "BMinID");
        EXPECT_EQ(id->text(), "3");
        EXPECT_EQ(e->ID, 3);
        prvek<QLineEdit>(d, "ENazev")->setText("Hráz");
        auto* typ = prvek<QComboBox>(d, "CTyp");
        QTest::keyClicks(typ, "l");
        EXPECT_EQ(e->TypObjektu, typentity::Linie);
        EXPECT_EQ(e->Druh, 0);
        EXPECT_EQ(e->ZobrazeniNazvu, 3);
        EXPECT_TRUE(prvek<QRadioButton>(d, "RBNazevRotovane")->isChecked());
        fireTimer(d, "THledaniTypu");
        QTest::keyClicks(typ, "n");
        EXPECT_EQ(e->TypObjektu, typentity::Napis);
        // What the file keeps for a label.
        EXPECT_EQ(e->Druh, 0);
        EXPECT_EQ(e->ZobrazeniNazvu, 3);
        EXPECT_EQ(prvek<QComboBox>(d, "CDruh")->count(), 0);
        fireTimer(d, "THledaniTypu");
        QTest::keyClicks(typ, "p");
        EXPECT_EQ(e->TypObjektu, typentity::Plocha);
        // An area subtype by typing takes effect when the typing pauses.
        auto* druh = prvek<QComboBox>(d, "CDruh");
        druh->setFocus();
        QTest::keyClicks(druh, "v");
        EXPECT_EQ(druh->currentText(), "Vodní plocha");
        EXPECT_EQ(e->Druh, 0);
        fireTimer(d, "THledani");
        EXPECT_EQ(e->Druh, 3);
        EXPECT_EQ(e->ZobrazeniNazvu, 2);
        snimek(d, "TFObjekt");
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(0, &o, &stat, e, nazvy));
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy.back(), "VYTVORENI " + e->UlozDoTextu());
    EXPECT_EQ(e->Nazev, "Hráz");
}

// OK refuses an id another object has; view mode closes with Esc, true
// and nothing journalled; Storno of mode 1 gives name and outline back.
TEST_F(SObjekty, ChecksViewModeAndStorno)
{
    bl::ScopedMessageRecorder zpravy;
    TEntita* e = novy();
    naDialogu([&](QWidget* d) {
        prvek<QLineEdit>(d, "EID")->setText("7");
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FObjekt.IDExistuje});
        prvek<QLineEdit>(d, "EID")->clear();
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts().back(), Zpravy().FObjekt.IDNevyplneno);
        prvek<QLineEdit>(d, "EID")->setText("99999999999");
        klikni(d, "BOK");
        EXPECT_EQ(zpravy.texts().size(), 3u) << "too large for an id";
        EXPECT_TRUE(d->isVisible());
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(0, &o, &stat, e, nazvy));

    naDialogu([&](QWidget* d) {
        EXPECT_FALSE(prvek<QPushButton>(d, "BStorno")->isVisible());
        EXPECT_FALSE(prvek<QWidget>(d, "PTvarOvladani")->isVisible());
        auto* nahled = prvek<TNahledMapy>(d, "IMapa");
        QTest::mouseDClick(nahled, Qt::LeftButton, {}, nahled->rect().center());
        QTest::mouseRelease(nahled, Qt::LeftButton, {}, nahled->rect().center());
        EXPECT_EQ(les->BodyTvaru->Pocet(), 4) << "view mode inserts nothing";
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(f.Zobraz(2, &o, &stat, les, nazvy));
    EXPECT_TRUE(o.Upravy.empty());

    const std::string pred = les->UlozDoTextu();
    naDialogu([&](QWidget* d) {
        prvek<QLineEdit>(d, "ENazev")->setText("Jiný les");
        f.PresunRadek(0, 2);
        EXPECT_EQ(les->Nazev, "Jiný les");
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(1, &o, &stat, les, nazvy));
    EXPECT_EQ(les->UlozDoTextu(), pred);
    EXPECT_TRUE(o.Upravy.empty());
}

// The outline: drag and drop, reversing, a double click on the preview
// beside the closing segment and on an empty outline, and an import that
// cannot be read.
TEST_F(SObjekty, NaObrazovceTheOutlineAndItsPreview)
{
    les->BodyTvaru->Pridej(16.525, 49.435);  // five vertices
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        auto* seznam = prvek<QTreeWidget>(d, "LVTvar");
        ASSERT_EQ(seznam->topLevelItemCount(), 5);
        EXPECT_EQ(radky(seznam, 2), "16.51;16.54;16.54;16.51;16.525");
        f.PresunRadek(0, 3);
        EXPECT_EQ(radky(seznam, 2), "16.54;16.54;16.51;16.51;16.525");
        EXPECT_EQ(seznam->indexOfTopLevelItem(seznam->currentItem()), 3);
        EXPECT_EQ(tvar(les), "16.54;16.54;16.51;16.51;16.525") << "the outline follows the rows";
        f.PresunRadek(3, 0);
        f.PresunRadek(1, -1);  // below the last row
        EXPECT_EQ(radky(seznam, 2), "16.51;16.54;16.51;16.525;16.54");
        f.PresunRadek(4, 1);
        EXPECT_EQ(radky(seznam, 2), "16.51;16.54;16.54;16.51;16.525");
        const QString stred = seznam->topLevelItem(2)->text(1) + seznam->topLevelItem(2)->text(2);
        klikniNa(d, "BTvarOtoc");
        EXPECT_EQ(radky(seznam, 2), "16.525;16.51;16.54;16.54;16.51");
        EXPECT_EQ(seznam->topLevelItem(2)->text(1) + seznam->topLevelItem(2)->text(2), stred);
        klikniNa(d, "BTvarOtoc");

        // The closing segment of a four-vertex area: the new fifth vertex.
        vyber(seznam, {4});
        QTest::keyClick(seznam, Qt::Key_Delete);  // answered No
        zpravy.queueAnswer(bl::AnswerYes);
        vyber(seznam, {4});
        QTest::keyClick(seznam, Qt::Key_Delete);
        ASSERT_EQ(les->BodyTvaru->Pocet(), 4);
        auto* nahled = prvek<TNahledMapy>(d, "IMapa");
        TMapa* m = nahled->Mapa();
        ASSERT_TRUE(m);
        int x = 0, y = 0;
        m->SouradniceNaBod(16.51, 49.42, x, y);  // the middle of the side from vertex 3 back to 0
        const qreal dpr = nahled->devicePixelRatioF();
        int dvojkliku = 0;
        QObject pocitadlo;  // the connection ends with it
        QObject::connect(nahled, &TNahledMapy::DvojKlik, &pocitadlo, [&] { ++dvojkliku; });
        const QPoint bod(int((x + 2) / dpr), int(y / dpr));
        QTest::mouseDClick(nahled, Qt::LeftButton, {}, bod);
        QTest::mouseRelease(nahled, Qt::LeftButton, {}, bod);
        EXPECT_EQ(dvojkliku, 1);
        ASSERT_EQ(seznam->topLevelItemCount(), 5);
        EXPECT_EQ(seznam->indexOfTopLevelItem(seznam->currentItem()), 4);
        EXPECT_NEAR(les->BodyTvaru->Bod(4)->X, 16.51, 0.002);
        EXPECT_NEAR(les->BodyTvaru->Bod(4)->Y, 49.42, 0.002);
        snimek(d, "TFObjekt_Tvar");
        // The outline joins the vertex dots: the middle of the side from
        // vertex 0 to 1, and of the new side from vertex 4 back to 0.
        const QImage obraz = nahled->grab().toImage();
        for (auto [a, b] : {std::pair{0, 1}, std::pair{4, 0}}) {
            int xa, ya, xb, yb;
            m->SouradniceNaBod(les->BodyTvaru->Bod(a)->X, les->BodyTvaru->Bod(a)->Y, xa, ya);
            m->SouradniceNaBod(les->BodyTvaru->Bod(b)->X, les->BodyTvaru->Bod(b)->Y, xb, yb);
            EXPECT_EQ(obraz.pixelColor((xa + xb) / 2, (ya + yb) / 2), QColor(Qt::red)) << a << "-" << b;
        }

        // A press on another vertex selects its row; a press on the selected
        // one drags it: 20 pixels to the right change the longitude only.
        m->SouradniceNaBod(les->BodyTvaru->Bod(1)->X, les->BodyTvaru->Bod(1)->Y, x, y);
        const QPoint vrchol(int(x / dpr), int(y / dpr));
        QTest::mousePress(nahled, Qt::LeftButton, {}, vrchol);
        QTest::mouseRelease(nahled, Qt::LeftButton, {}, vrchol);
        EXPECT_EQ(seznam->indexOfTopLevelItem(seznam->currentItem()), 1);
        EXPECT_EQ(seznam->selectedItems().size(), 1);
        const double sirka = les->BodyTvaru->Bod(1)->Y, delka = les->BodyTvaru->Bod(1)->X;
        QTest::mousePress(nahled, Qt::LeftButton, {}, vrchol);
        QTest::mouseMove(nahled, vrchol + QPoint(10, 0));
        QTest::mouseMove(nahled, vrchol + QPoint(20, 0));
        QTest::mouseRelease(nahled, Qt::LeftButton, {}, vrchol + QPoint(20, 0));
        EXPECT_GT(les->BodyTvaru->Bod(1)->X, delka);
        EXPECT_NEAR(les->BodyTvaru->Bod(1)->Y, sirka, 1e-5);
        const QString text = seznam->topLevelItem(1)->text(2);
        EXPECT_LE(text.size() - text.indexOf('.') - 1, 6) << text.toStdString();

        // An import from a file that cannot be read changes nothing.
        const QString rady = radky(seznam, 1);
        f.Importuj((freshDir(QStringLiteral("tvar")) + "/chybi.gpx").toStdString());
        EXPECT_EQ(radky(seznam, 1), rady);
        EXPECT_EQ(les->BodyTvaru->Pocet(), 5);
        EXPECT_FALSE(zpravy.texts().back().empty());
        klikni(d, "BOK");
    });
    ASSERT_TRUE(f.Zobraz(1, &o, &stat, les, nazvy));
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy[0].rfind("UPRAVA ENTITA|", 0), 0u);

    // An empty outline takes the first vertex at a double click.
    TEntita* e = novy();
    naDialogu([&](QWidget* d) {
        auto* nahled = prvek<TNahledMapy>(d, "IMapa");
        QTest::mouseDClick(nahled, Qt::LeftButton, {}, nahled->rect().center());
        QTest::mouseRelease(nahled, Qt::LeftButton, {}, nahled->rect().center());
        EXPECT_EQ(prvek<QTreeWidget>(d, "LVTvar")->topLevelItemCount(), 1);
        EXPECT_EQ(e->BodyTvaru->Pocet(), 1);
        klikni(d, "BStorno");
    });
    f.Zobraz(0, &o, &stat, e, nazvy);
}

// A session on the sample map through the editors: an area of twelve
// vertices, three files added to the media, two photos and a text put on a
// place. Undoing everything gives the map it started as, redoing it the
// edited map, which saved and opened again is the same.
TEST(KoloMedii, ObjectAndMediaSurviveSaveAndUndoToTheStart)
{
    const QString slozkaQ = freshDir(QStringLiteral("kolo_medii"));
    for (const char* s : {"901.obl", "901.dat"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(BL_SOURCE_DIR "/data/Mapy/") + s, slozkaQ + "/" + s));
    const std::string slozka = slozkaQ.toStdString() + "/";
    TOblast o;
    o.NastavSoubor("901");
    ASSERT_TRUE(o.NactiOblast(slozka, true, true));
    if (!o.ProudMedii)
        o.ProudMedii = std::make_unique<TProudMedii>();
    const std::vector<std::string> puvodni = obsah(o);
    const int medii = o.Media.Pocet();
    const std::string proud = o.ProudMedii->Bajty();
    TStat stat;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TFMedia media;
    FMedia = &media;

    // The area, as the object tool hands it to the editor.
    auto* plocha = new TEntita();
    plocha->ID = -1;
    plocha->Nazev = "Rybník Kolo";
    for (int i = 0; i < 12; ++i)
        plocha->BodyTvaru->Pridej(16.6 + 0.01 * std::cos(i * M_PI / 6), 49.5 + 0.006 * std::sin(i * M_PI / 6));
    o.Entity.Pridej(plocha);
    TFObjekt editor;
    naDialogu([](QWidget* d) {
        QTest::keyClicks(prvek<QComboBox>(d, "CDruh"), "v");
        fireTimer(d, "THledani");
        klikni(d, "BOK");
    });
    ASSERT_TRUE(editor.Zobraz(0, &o, &stat, plocha, nazvy));
    const std::string zaznamPlochy = plocha->UlozDoTextu();
    const int idPlochy = plocha->ID;  // undo deletes the object, redo makes it anew
    EXPECT_EQ(plocha->Druh, 3);

    // Three files into the media, two photos and the text onto a place.
    const std::vector<std::string> soubory = {jpeg(slozkaQ + "/kolo1.jpg", QColor(40, 120, 200)),
                                              jpeg(slozkaQ + "/kolo2.jpg", QColor(200, 120, 40)),
                                              text(slozkaQ + "/kolo.txt", "Rybník u cesty.\r\n")};
    naDialogu([&](QWidget* d) {
        media.PripojSoubory({QString::fromStdString(soubory[0]), QString::fromStdString(soubory[1]),
                             QString::fromStdString(soubory[2])});
        klikni(d, "BStorno");
    });
    media.Zobraz(&o, true, false, nazvy);
    ASSERT_EQ(o.Media.Pocet(), medii + 3);
    TUzel* m = *o.Uzly.begin();
    const auto vyberNazvy = [](QWidget* d, const char* seznam, QStringList nazvy) {
        auto* s = prvek<QTreeWidget>(d, seznam);
        s->clearSelection();
        for (int i = 0; i < s->topLevelItemCount(); ++i)
            if (nazvy.contains(s->topLevelItem(i)->text(0)))
                s->setCurrentItem(s->topLevelItem(i), 0, QItemSelectionModel::Select);
        klikni(d, "BOK");
    };
    TFMisto misto;
    naDialogu([&](QWidget* d) {
        naOkne(QStringLiteral("FMedia_1"), [&](QWidget* v) { vyberNazvy(v, "LVObrazky", {"kolo1.jpg", "kolo2.jpg"}); });
        klikni(d, "BPridejFotku");
        naOkne(QStringLiteral("FMedia_1"), [&](QWidget* v) { vyberNazvy(v, "LVTexty", {"kolo.txt"}); });
        klikni(d, "BPridejText");
        klikni(d, "BOK");
    });
    ASSERT_TRUE(misto.Zobraz(1, &o, m, &stat, nazvy));
    EXPECT_EQ(m->SeznamDat->PocetFotek(), 2);
    EXPECT_EQ(m->SeznamDat->PocetTextu(), 1);
    const std::string zaznamMista = m->UlozDoTextu();
    const int idMista = m->ID;

    // Undoing everything gives the map it started as; redoing everything the
    // map as edited (the media come again from their files).
    const std::vector<std::string> upravene = obsah(o);
    const std::string upravenyProud = o.ProudMedii->Bajty();
    const auto rozdil = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        std::vector<std::string> jine;
        std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(jine));
        return jine.empty() ? std::string() : std::to_string(jine.size()) + ": " + jine.front();
    };
    while (o.LzeVratit())
        o.Zpet(nullptr);
    EXPECT_EQ(rozdil(obsah(o), puvodni), "");
    EXPECT_EQ(o.Media.Pocet(), medii);
    EXPECT_TRUE(o.ProudMedii->Bajty() == proud);
    while (o.LzeOpakovat())
        o.Vpred(nullptr);
    EXPECT_EQ(rozdil(obsah(o), upravene), "");
    EXPECT_EQ(o.Media.Pocet(), medii + 3);
    EXPECT_TRUE(o.ProudMedii->Bajty() == upravenyProud);

    ASSERT_TRUE(o.UlozOblast(slozka));
    {
        TOblast znovu;
        znovu.NastavSoubor("901");
        ASSERT_TRUE(znovu.NactiOblast(slozka, true, true));
        const TEntita* e = znovu.Entity.NajdiPodleId(idPlochy);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->UlozDoTextu(), zaznamPlochy);
        const TUzel* u = nullptr;
        for (const TUzel* x : znovu.Uzly)
            if (x->ID == idMista)
                u = x;
        ASSERT_TRUE(u);
        EXPECT_EQ(u->UlozDoTextu(), zaznamMista);
        for (const std::string& s : soubory) {
            const TData* d = znovu.Media.NajdiPodleNazvu(QFileInfo(QString::fromStdString(s)).fileName().toStdString());
            ASSERT_TRUE(d) << s;
            ASSERT_TRUE(znovu.ProudMedii);
            const auto bajty = znovu.ProudMedii->Usek(d->Pozice, d->Velikost);
            ASSERT_TRUE(bajty) << s;
            EXPECT_EQ(std::string(*bajty), readFileBytes(QString::fromStdString(s))) << s;
        }
    }

    FMedia = nullptr;
}

// The media manager's sort state and both folders last from run to run; a
// sort column the lists do not have counts as missing.
TEST(OknaMedii, TheSortStateAndFoldersAreKept)
{
    bl::IniStore ini(freshDir("stav-medii") + "/a.ini");
    ini.writeInt("FMedia", "ObrRaditSloupec", 3);
    ini.writeBool("FMedia", "ObrRaditVzestupne", false);
    ini.writeInt("FMedia", "TextyRaditSloupec", 9);
    ini.writeString("FMedia", "AdresarOtevreni", "/data/fotky/");
    ini.writeString("FObjekt", "AdresarOtevreni", "/data/gps/");
    TFMedia m;
    TFObjekt o;
    m.NactiStav(ini);
    o.NactiStav(ini);
    EXPECT_EQ(m.ObrRaditSloupec(), 3);
    EXPECT_FALSE(m.ObrRaditVzestupne());
    EXPECT_EQ(m.TextyRaditSloupec(), 0);
    EXPECT_TRUE(m.TextyRaditVzestupne());
    EXPECT_EQ(m.AdresarOtevreni(), "/data/fotky/");
    EXPECT_EQ(o.AdresarOtevreni(), "/data/gps/");

    bl::IniStore zapsane(ini.path() + "x");
    m.UlozStav(zapsane);
    o.UlozStav(zapsane);
    EXPECT_EQ(zapsane.readInt("FMedia", "ObrRaditSloupec", -1), 3);
    EXPECT_FALSE(zapsane.readBool("FMedia", "ObrRaditVzestupne", true));
    EXPECT_EQ(zapsane.readInt("FMedia", "TextyRaditSloupec", -1), 0);
    EXPECT_EQ(zapsane.readString("FMedia", "AdresarOtevreni", ""), "/data/fotky/");
    EXPECT_EQ(zapsane.readString("FObjekt", "AdresarOtevreni", ""), "/data/gps/");
}

// Storno of an edit gives the place its former photos back; the items stay
// in the region.
TEST_F(SOknaMedii, StornoGivesThePlaceItsFormerPhotos)
{
    pridejVse();
    a->SeznamDat->Pridej(o.Media.Prvek(0));
    TFMisto f;
    const size_t radku = o.Upravy.size();
    naDialogu([&](QWidget* d) {
        naOkne(QStringLiteral("FMedia_1"), [&](QWidget* m) {
            vyber(prvek<QTreeWidget>(m, "LVObrazky"), {1});
            klikni(m, "BOK");
        });
        klikni(d, "BPridejFotku");
        EXPECT_EQ(a->SeznamDat->PocetFotek(), 2);
        klikni(d, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(1, &o, a, &stat, nazvy));
    ASSERT_EQ(a->SeznamDat->Pocet(), 1);
    EXPECT_EQ(a->SeznamDat->Prvek(0), o.Media.Prvek(0));
    EXPECT_EQ(o.Media.Pocet(), 4);
    EXPECT_EQ(o.Upravy.size(), radku);
}
