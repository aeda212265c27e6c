// What code outside the forms shows (the messages of region, route and
// diary files, the route statistics and itinerary, the kinds of media items,
// the message box's titles and buttons) and the titles and filters of the
// file dialogs, under a language file whose every value is "X<key>"
// ("X<index>" in the vocabulary): each shows the file's text, none a text of
// its own.
#include "FormulareProgramu.h"
#include "model/THrana.h"
#include "model/TUzel.h"
#include "Pripravky.h"
#include "diary/SouhrnDeniku.h"
#include "diary/TDenik.h"
#include "diary/ui/TFServis.h"
#include "diary/ui/TFStatistika.h"
#include "export/ui/TFExport.h"
#include "export/ui/TFHtml.h"
#include "export/ui/TFHromadnyExport.h"
#include "export/EmailTrasy.h"
#include "export/StrankaHtml.h"
#include "gps/ui/ExportProNavigaci.h"
#include "gps/ui/SouboryTras.h"
#include "gps/ui/TFExportGPX.h"
#include "gps/ui/TFGeocaching.h"
#include "gps/ui/TFGps.h"
#include "language/TZpravy.h"
#include "mainwindow/ui/TFZprava.h"
#include "language/ui/GeneratorJazyka.h"
#include "language/ui/NacteniJazyka.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TData.h"
#include "model/TNazvyKonstant.h"
#include "platform/MessageService.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/Itinerar.h"
#include "routing/ModelJizdy.h"
#include "routing/StatistikaTrasy.h"
#include "routing/Tabulka.h"
#include "settings/TFNast.h"
#include "support/Formulare.h"
#include "support/MaleGrafy.h"
#include "support/OblastUprav.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace {

// The program's forms with the "X" language in force. The filters become
// "X<key>|*.x", so that a dialog shows one that can be told apart.
class SJazykemX : public ::testing::Test {
protected:
    // VychoziStav runs here and again in TearDown because the message table, reached through the
    // free functions Zpravy and NastavZpravy, is not a member of the fixture and would carry the
    // "X" texts into the next test.
    void SetUp() override
    {
        pokus::VychoziStav();
        formulare_ = VytvorFormulareProgramu();
        // The closing slash is part of the value, so the tests append bare file names to it.
        slozka_ = bltest::freshDir("jazyk-x").toStdString() + "/";
        const QString s = QString::fromStdString(slozka_);
        nazvy_ = VychoziNazvyKonstant();
        // The language goes through real files: the program writes Vse.ini with its own texts,
        // NahradHodnoty makes X.ini from it, and NactiJazyk finds that one by folder and name. If
        // the first step fails, the assertion ends SetUp.
        ASSERT_TRUE(VygenerujJazykovySoubor(s + "Vse.ini", nazvy_));
        pokus::NahradHodnoty(s + "Vse.ini", s + "X.ini");
        NactiJazyk(s, "X", false, nazvy_, nullptr);
        // The changes are made in a local copy and take effect only with NastavZpravy. A filter
        // needs a name and a pattern around the bar: the key FiltrXml becomes "XFiltrXml|*.x",
        // which a file dialog lists as "XFiltrXml (*.x)".
        TZpravy z = Zpravy();
        for (const auto& k : TZpravy::Klice())
            if (k.Klic.starts_with("Filtr"))
                z.Text(k) = "X" + std::string(k.Klic) + "|*.x";
        NastavZpravy(z);
    }
    void TearDown() override { pokus::VychoziStav(); }

    // Looks a form up by its registered instance name, such as "FGps_1". An unknown name is
    // recorded as a failure, but a form of a type other than T gives a null pointer without a
    // word, so the callers assert on the result. The caller does not own the form.
    template <class T>
    T* formular(const char* instance)
    {
        const auto* f = TRegistrFormularu::Registr().Najdi(QString::fromLatin1(instance));
        EXPECT_TRUE(f) << instance;
        return f ? qobject_cast<T*>(f->Formular.data()) : nullptr;
    }

    // Keeps the forms alive for the whole test; it is destroyed only after TearDown has run.
    std::vector<std::unique_ptr<QWidget>> formulare_;
    std::string slozka_;
    // Starts with the built-in vocabulary, from which the language file is written, and holds the
    // "X<index>" words once NactiJazyk has filled it.
    TNazvyKonstant nazvy_;
};

// A region "7" of two places and a path between them.
struct MalaOblast {
    // The struct does not delete a, b and h, and a copy of it would still point at the places and
    // path made for the first region.
    TOblast o;
    TUzel* a;
    TUzel* b;
    THrana* h;
    MalaOblast()
    {
        // The name gives the region its file names, 7.obl and 7.trs, which the cases below write
        // and damage.
        o.NastavSoubor("7");
        a = bltest::misto(o, 1, "A", 15.0, 49.0);
        b = bltest::misto(o, 2, "B", 15.01, 49.0);
        h = bltest::cesta(o, 10, a, b, 1);
    }
};

// Each case provokes one failure and compares the last message it raises. The cases build their
// own objects but share the folder, so every file a case leaves there is still present for those
// after it.
TEST_F(SJazykemX, MessagesOfFilesRegionsAndTheDiary)
{
    const struct {
        const char* pripad;
        std::function<void()> akce;
        std::string zprava;
    } pripady[] = {
        {"a route without a path to a route file",
         [&] {
             // The route has a start and no section, which is what makes the saving fail.
             MalaOblast m;
             TTrasa t;
             t.Zacni(m.a);
             EXPECT_FALSE(m.o.UlozTrasu(slozka_ + "bez.t", t));
         },
         "XTrasaBezCest"},
        {"saved routes over a file that did not read",
         [&] {
             MalaOblast m;
             // The nine bytes are a file that exists but holds no routes. NactiTrasy still leaves
             // UlozeneTrasy set, and it is the later saving that has to refuse and return false.
             bltest::writeFileBytes(QString::fromStdString(slozka_ + "7.trs"), std::string("\x05nesmysl\x01", 9));
             m.o.NactiTrasy("", nullptr, slozka_);
             ASSERT_TRUE(m.o.UlozeneTrasy);
             EXPECT_FALSE(m.o.UlozTrasy(slozka_));
         },
         "XTrasyNeprecteny"},
        {"a region file cut inside its last record",
         [&] {
             MalaOblast m;
             ASSERT_TRUE(m.o.UlozOblast(slozka_));
             const QString obl = QString::fromStdString(slozka_ + "7.obl");
             const std::string cely = bltest::readFileBytes(obl);
             // Dropping three bytes from the end of a file the program has just written leaves
             // everything before them valid, so only the end of the file can cause the message.
             bltest::writeFileBytes(obl, cely.substr(0, cely.size() - 3));
             // A second region object does the reading, so nothing already held by m can stand in
             // for the part cut off.
             TOblast znovu;
             znovu.NastavSoubor("7");
             znovu.NactiOblast(slozka_, true, true);
         },
         "XNeuplnyZaznam"},
        {"a route file that cannot be read",
         [&] {
             // No case writes chybi.t and the folder is fresh, so the opening fails before there
             // is any content to judge.
             TStat stat;
             std::unique_ptr<TOblast> oblast;
             std::unique_ptr<TTrasa> trasa;
             stat.OtevriTrasu(slozka_, slozka_ + "chybi.t", oblast, trasa);
         },
         "XChybaCteni"},
        {"a route file without its maps",
         [&] {
             // Unlike the case before, this file can be read; only its content is wrong, and the
             // message has to differ.
             bltest::writeFileBytes(QString::fromStdString(slozka_ + "nic.t"), "nesmysl");
             TStat stat;
             std::unique_ptr<TOblast> oblast;
             std::unique_ptr<TTrasa> trasa;
             stat.OtevriTrasu(slozka_, slozka_ + "nic.t", oblast, trasa);
         },
         "XBezSeznamuMap"},
        {"a diary that cannot be read",
         [&] {
             // A folder bearing the diary's name exists but cannot be read as a file, which gives
             // a read error without touching access rights.
             QDir().mkpath(QString::fromStdString(slozka_ + "slozka.dnk"));
             TDenik d;
             d.NactiDnk(slozka_ + "slozka.dnk");
         },
         "XChybaCteni"},
        {"a diary cut inside a record",
         [&] {
             // The length is given because the text begins with a zero byte: built from the
             // literal alone, the string would end there and the file would be empty.
             bltest::writeFileBytes(QString::fromStdString(slozka_ + "cast.dnk"), std::string("\x00useknuty", 9));
             TDenik d;
             d.NactiDnk(slozka_ + "cast.dnk");
         },
         "XPoskozeny"},
        {"a diary with a value that does not convert",
         [&] {
             // Six bytes counted by hand: the zero, the 5, three letters and the 2. The count has
             // to follow any change of the text.
             bltest::writeFileBytes(QString::fromStdString(slozka_ + "zly.dnk"), std::string("\x00\x05zly\x02", 6));
             TDenik d;
             d.NactiDnk(slozka_ + "zly.dnk");
         },
         "XChybnaHodnota"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        // A new recorder for each case keeps earlier messages out. The check for an empty list
        // must stop the test before back() is called, while the asserts inside a case leave only
        // its lambda.
        bl::ScopedMessageRecorder zpravy;
        p.akce();
        ASSERT_FALSE(zpravy.texts().empty());
        EXPECT_EQ(zpravy.texts().back(), p.zprava);
    }
}

// A -> B -> C -> D of the small graph climbs and descends: every row the
// statistics build from the message table shows the table's word.
TEST_F(SJazykemX, RouteStatisticsAndMediaKinds)
{
    // The route is made from the graph's places and paths, so the graph is declared first and
    // destroyed last.
    bltest::MalyGraf g;
    const std::unique_ptr<TTrasa> trasa = g.TrasaAbcd();
    TTrasa& t = *trasa;
    const TParametryRychlosti rychlost;
    TTabulka it, st;
    // One call fills both tables, the itinerary in it and the statistics in st.
    VytvorItinerar(t, &it, nazvy_, &rychlost, st, false, false, 0);
    ASSERT_EQ(st.Sloupce.size(), 2u);
    EXPECT_EQ(st.Sloupce[0].Nadpis, "XNazev");
    EXPECT_EQ(st.Sloupce[1].Nadpis, "XHodnota");
    // The line breaks keep a searched word from matching across the end of one cell and the start
    // of the next.
    std::string hodnoty;
    for (const TRadek& r : st.Radky)
        hodnoty += r.Bunka(1) + "\n";
    // The pieces include the punctuation around the words, so they also check how a value is put
    // together, such as a height followed by a place's name in quotes. The loop after this one
    // makes sure no built-in Czech word remains beside them.
    for (const char* slovo : {"XVyska (\"", "m (XSklon ", "% (XVUseku ", "\"XVUseku "})
        EXPECT_NE(hodnoty.find(slovo), std::string::npos) << slovo << " in\n" << hodnoty;
    for (const char* ceske : {"m n.m.", "sklon", "úseku"})
        EXPECT_EQ(hodnoty.find(ceske), std::string::npos) << ceske << " in\n" << hodnoty;

    // For an incomplete route the statistics are one row saying so. The count of 1 also shows that
    // a call replaces the rows left in st by the one before.
    t.Kompletni = false;
    VytvorItinerar(t, &it, nazvy_, &rychlost, st, false, false, 0);
    ASSERT_EQ(st.PocetRadku(), 1);
    EXPECT_EQ(st.Radky[0].Bunka(0), "XNeniMozna");

    // The names of media kinds come from the vocabulary, not the message table, hence a number
    // after the X and not a key.
    TData d;
    d.Druh = druhDat::ZimniFotka;
    EXPECT_EQ(d.NazevDruhu(nazvy_), "X3");

    const std::vector<TSloupec> sloupce = SloupceItinerare(true);
    ASSERT_EQ(sloupce.size(), size_t(sloupecitinerare::Pocet));
    EXPECT_EQ(sloupce.front().Nadpis, "XNazev");
    EXPECT_EQ(sloupce.back().Nadpis, "XUsekyDolu");
    // A route may start with no place at all. The itinerary still gets its first row, with a text
    // in place of the name.
    TTrasa bezMista;
    bezMista.Zacni(nullptr);
    bezMista.PridejUsek(g.cd, g.d);
    VytvorItinerar(bezMista, &it, nazvy_, &rychlost, st, false, false, 0);
    ASSERT_GE(it.PocetRadku(), 1);
    EXPECT_EQ(it.Radky[0].Bunka(0), "XChybaMista");

    THlavickaOblasti hlavicka;
    hlavicka.KodStatu = 7;
    EXPECT_EQ(hlavicka.NazevStatu(), "XRecko");
}

// A nameless place of the itinerary is named after what changes there, in
// the table's words: the kind of path, a marking that begins, one that ends.
TEST_F(SJazykemX, ItineraryStepsNamedAfterAChange)
{
    // Both paths are reused by all cases. The first keeps type 2, so only the type of the second
    // and the two lists of markings decide: 2 to 3 is a change of type, no marking to 1 a
    // beginning, 2 to no marking an end.
    MalaOblast m;
    THrana dalsi;
    m.h->TypCesty = 2;
    const struct {
        int typ;
        int pesiPred, pesiPo;
        const char* text;
    } pripady[] = {
        {3, 0, 0, "XZmenaTypuCesty"},
        {2, 0, 1, "XZacatekZnaceni"},
        {2, 2, 0, "XKonecZnaceni"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        dalsi.TypCesty = p.typ;
        // Without emptying both lists, the marking added in one case would still be there in the
        // next.
        m.h->SeznamPesi->Vyprazdni();
        dalsi.SeznamPesi->Vyprazdni();
        // Zero stands for no marking and is not added to the list.
        if (p.pesiPred)
            m.h->SeznamPesi->Pridej(p.pesiPred);
        if (p.pesiPo)
            dalsi.SeznamPesi->Pridej(p.pesiPo);
        // The place was made with the name "B", and the texts expected here are for a place
        // without one.
        m.b->Nazev.clear();
        TTabulka it;
        PridejRadekItinerare(it, m.b, m.h, &dalsi, TPrubehJizdy{}, false, true, 0, nazvy_);
        ASSERT_EQ(it.PocetRadku(), 1);
        EXPECT_EQ(it.Radky[0].Bunka(0), p.text);
    }
}

// The message box titles and captions its buttons in the table's words.
TEST_F(SJazykemX, TheMessageBoxTitlesAndButtons)
{
    auto* box = formular<TFZprava>("FZprava_1");
    ASSERT_TRUE(box);
    // The set of buttons and the kind of message are separate arguments: the set decides the
    // captions, the kind the title.
    const struct {
        int sada;
        bl::MessageKind druh;
        QString titulek;
        QStringList popisky;
    } pripady[] = {
        {bl::ButtonsOk, bl::MessageKind::Information, "XInfo", {"XOk"}},
        {bl::ButtonsYesNoCancel, bl::MessageKind::Question, "XDotaz", {"XAno", "XNe", "XStorno"}},
        {bl::ButtonsYesNo, bl::MessageKind::Warning, "XVarovani", {"XAno", "XNe"}},
        {bl::ButtonsYesNoAll, bl::MessageKind::Error, "XChyba", {"XAno", "XNe", "XVse"}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.titulek.toStdString());
        // The same box serves all cases, so Nastav must also bring back buttons that an earlier
        // set had hidden. The box has to be shown before they are read, as isVisible is false for
        // every child of a hidden window.
        box->Nastav("Text", p.druh, p.sada);
        box->show();
        EXPECT_EQ(box->windowTitle(), p.titulek);
        QStringList popisky;
        for (const char* b : {"B1", "B2", "B3"})
            if (auto* t = bltest::prvek<QPushButton>(box, b); t->isVisible())
                popisky << t->text();
        EXPECT_EQ(popisky, p.popisky);
        box->hide();
    }
}

// The diary summary counts days, hours and minutes in the table's three
// forms (one, two to four, five and more).
TEST_F(SJazykemX, DurationsOfTheDiarySummary)
{
    // The argument is in hours. Zero gives minutes alone, without days or hours.
    EXPECT_EQ(TextTrvani(0), "0 XMinuta5");
    // 26 hours and one minute split into 1 day, 2 hours and 1 minute. As 1/60 has no exact binary
    // value, the minutes must be rounded; cutting them off could give 0.
    EXPECT_EQ(TextTrvani(24 + 2 + 1 / 60.0), "1 XDen1, 2 XHodina2, 1 XMinuta1");
    EXPECT_EQ(TextTrvani(5 * 24 + 5 + 5 / 60.0), "5 XDen5, 5 XHodina5, 5 XMinuta5");
}

// The pages' footer and the e-mail's greeting are the language's.
TEST_F(SJazykemX, PagesAndTheEmail)
{
    const std::string paticka = PatickaStranky("", false);
    EXPECT_NE(paticka.find("XVygenerovano"), std::string::npos) << paticka;
    EXPECT_EQ(paticka.find("Vygenerováno"), std::string::npos) << paticka;
    // The name passed in does not show, since the greeting is the file's text and that has no
    // place for it.
    EXPECT_EQ(PozdravEmailu("Jan"), "XPozdravEmailu");
}

// Each action opens a modal file dialog; a handler set beforehand reads its title, filters and
// offered name and then cancels it, so no file is chosen.
TEST_F(SJazykemX, FileDialogsTakeTheirTitlesAndFilters)
{
    auto* gps = formular<TFGps>("FGps_1");
    auto* kese = formular<TFGeocaching>("FGeocaching_1");
    auto* nastaveni = formular<QWidget>("FNast_1");
    auto* servis = formular<TFServis>("FServis_1");
    auto* statistika = formular<TFStatistika>("FStatistika_1");
    auto* hromadny = formular<TFHromadnyExport>("FHromadnyExport_1");
    auto* xml = formular<TFExport>("FExport_1");
    auto* misto = formular<QWidget>("FMisto_1");
    // The actions below use these pointers without further checks, so one missing form has to end
    // the test here.
    ASSERT_TRUE(gps && kese && nastaveni && servis && statistika && hromadny && xml && misto);
    // The service log's web page takes its look from the page style dialog.
    struct Styl {
        // FHtml is a global pointer to a form owned by the fixture. The destructor clears it even
        // when an assertion leaves the test early, so it does not outlast the form.
        explicit Styl(TFHtml* styl) { FHtml = styl; }
        ~Styl() { FHtml = nullptr; }
    } styl(formular<TFHtml>("FHtml_1"));
    ASSERT_TRUE(FHtml);
    // Sends the signal an opening menu would send, so that whatever is connected to it has run
    // before the actions are triggered directly.
    QMetaObject::invokeMethod(bltest::prvek<QMenu>(servis, "MExport"), "aboutToShow");
    const auto spust = [servis](const char* akce) {
        QMetaObject::invokeMethod(bltest::prvek<QAction>(servis, akce), "trigger");
    };
    // The route refers to this region's places and path, so the region must be declared before it.
    MalaOblast m;
    TTrasa trasa;
    trasa.Zacni(m.a);
    trasa.PridejUsek(m.h, m.b);
    QString slozka = QString::fromStdString(slozka_);
    QWidget okno;

    // An empty titulek or nabidnuty means that the case does not check that value; the filter is
    // always compared.
    const struct {
        const char* pripad;
        std::function<void()> akce;
        QString titulek, filtr;
        QString nabidnuty = {};  // the end of the file name the dialog offers
    } pripady[] = {
        {"GPS files", [&] { gps->OtevriSoubory(""); }, "XTitulekOtevreni", "XFiltrOtevreni (*.x)"},
        {"geocaches to open", [&] { kese->NactiSoubor(""); }, "XTitulekOtevreni", "XFiltrOtevreni (*.x)"},
        {"geocaches to save", [&] { kese->UlozSoubor(); }, "XTitulekUlozeni", "XFiltrUlozeni (*.x)"},
        {"a route file to save",
         [&] {
             std::string soubor;
             UlozTrasuDoSouboru(&okno, m.o, trasa, "", slozka, soubor);
         },
         "XTitulekUlozeniTrasy", "XFiltrUlozeniTrasy (*.x)"},
        {"a route file to open", [&] { VyberSouborTrasy(&okno, slozka); }, "XTitulekOtevreniTrasy",
         "XFiltrOtevreniTrasy (*.x)"},
        {"the itinerary to CSV",
         [&] { ExportujItinerarDoCsv(&okno, TTabulka(), {}, nazvy_, "trasa", slozka); },
         "XTitulekExportuCsv", "XFiltrExportuCsv (*.x)"},
        {"the route for a GPS device",
         [&] {
             TStavUlozeni stav;
             ExportujTrasuProNavigaci(&okno, trasa, "", stav, *formular<TFExportGPX>("FExportGPX_1"), nazvy_);
         },
         "XTitulekExportuGps", "XFiltrExportuGps (*.x)"},
        {"a theme to save", [&] { bltest::prvek<QPushButton>(nastaveni, "PBUlozit")->click(); },
         "XTitulekUlozeniMotivu", "XFiltrMotivu (*.x)"},
        {"a theme to open", [&] { bltest::prvek<QPushButton>(nastaveni, "PBOtevrit")->click(); },
         "XTitulekOtevreniMotivu", "XFiltrMotivu (*.x)"},
        {"a new language file", [&] { VygenerujJazykovySouborSDialogem(&okno, nazvy_); }, {},
         "XFiltrJazyka (*.x)", "XNovyJazyk"},
        {"a service log to open", [&] { spust("BOtevrit"); }, "XTitulekOtevreni", "XFiltrServisu (*.x)"},
        {"a diary's km for the service log", [&] { spust("MNacistKm"); }, "XTitulekDeniku", "XFiltrDeniku (*.x)"},
        {"the service log to a table", [&] { spust("Exportdotabulky1"); }, "XTitulekTabulky",
         "XFiltrTabulky (*.x)"},
        {"the service log to a web page", [&] { spust("Webovstrnka1"); }, "XTitulekStranky", "XFiltrStranky (*.x)"},
        {"diary statistics to a picture",
         [&] { bltest::prvek<QPushButton>(statistika, "BExportDoObrazku")->click(); }, {}, "XFiltrObrazku (*.x)"},
        {"routes for the batch export", [&] { bltest::prvek<QPushButton>(hromadny, "BProchazet")->click(); },
         "XTitulekOtevreniTrasy", "XFiltrOtevreniTrasy (*.x)"},
        {"the route to XML", [&] { bltest::prvek<QPushButton>(xml, "BExport")->click(); }, {}, "XFiltrXml (*.x)"},
        {"a place's position from a GPS file", [&] { bltest::prvek<QPushButton>(misto, "BImportujPrvni")->click(); },
         {}, "XFiltrImportu (*.x)"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        QString titulek;
        QStringList filtry;
        QString soubor;
        // Tells a dialog that never came from one whose texts are empty.
        bool otevren = false;
        // The handler names itself when it waits for a second dialog, which needs a declared
        // std::function and a capture by reference.
        std::function<void(QWidget*)> naSoubor = [&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            // The page style dialog comes before the service log's web page.
            if (!d && w->objectName() == QLatin1String("FHtml_1")) {
                // The wait is renewed before the click, because the click can open the file dialog
                // and return only after it is closed.
                bltest::whenModal(naSoubor, w);
                bltest::prvek<QPushButton>(w, "BOK")->click();
                return;
            }
            // This leaves the handler only; the test itself stops at the check of otevren after
            // the action.
            ASSERT_TRUE(d);
            otevren = true;
            titulek = d->windowTitle();
            filtry = d->nameFilters();
            // The edit is found by the object name Qt gives it in its own dialog. If it is not
            // found, soubor stays empty.
            if (auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                soubor = jmeno->text();
            // Ends the modal loop, without which the action would never return.
            d->reject();
        };
        // Must come before the action, which blocks until its dialog is closed.
        bltest::whenModal(naSoubor);
        p.akce();
        ASSERT_TRUE(otevren);
        if (!p.titulek.isEmpty()) {
            EXPECT_EQ(titulek, p.titulek);
        }
        EXPECT_EQ(filtry, QStringList{p.filtr});
        if (!p.nabidnuty.isEmpty()) {
            EXPECT_TRUE(soubor.endsWith(p.nabidnuty)) << soubor.toStdString();
        }
    }
}

}  // namespace
