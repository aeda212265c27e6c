// The map editor's tool windows offscreen: the region check, the bulk
// imports, the properties of the route's paths and the height reviews.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QProgressBar>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "editor/ui/SouboryImportu.h"
#include "editor/ui/TFImportCest.h"
#include "editor/ui/TFImportMist.h"
#include "editor/ui/TFImportObj.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFSrtm.h"
#include "editor/ui/TFSrtmHran.h"
#include "editor/ui/VyskyOblasti.h"
#include "model/TEntita.h"
#include "routing/VyskovaSluzba.h"
#include "support/TestServers.h"
#include "language/TZpravy.h"
#include "model/TData.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUzel.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "routes/TUkazateleNaTrasy.h"
#include "support/Formulare.h"
#include "support/OblastUprav.h"

using namespace bltest;

namespace {

// Goes through a real mouse event instead of calling a slot, so a disabled button ignores the
// click and the tests depend on the buttons' enabled state too.
void klikni(QWidget* d, const char* tlacitko) { QTest::mouseClick(prvek<QPushButton>(d, tlacitko), Qt::LeftButton); }

// Reads the top-level rows in their current order, so comparing the result after a header click
// checks the sort itself as well as the texts.
QStringList sloupec(QTreeWidget* s, int i)
{
    QStringList v;
    for (int r = 0; r < s->topLevelItemCount(); ++r)
        v << s->topLevelItem(r)->text(i);
    return v;
}

}  // namespace

// A run on the worker fills the list in the passes' order; headers sort by
// their texts; a double-click on a path row opens the path editor, and an
// edit there is what the dialog reports.
TEST(OknaNastroju, NaObrazovceTheCheckRunsSortsAndOpensEditors)
{
    TOblast o;
    TUzel* a = misto(o, 1, "Adamov", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "Bílovice", 16.02, 49.0, 300);
    // Both ends get a nonzero type, which leaves place 9, with type 0, as the one row about a
    // missing kind.
    a->TypMista = b->TypMista = 2;
    misto(o, 9, "Cejl", 16.05, 49.0, 300)->TypMista = 0;
    // The length 0 earns this one path two rows, "Nulová délka" and "Příliš šikmý profil".
    THrana* h = cesta(o, 10, a, b, 0);
    auto* d = new TData();
    d->ID = 4;
    d->NazevSouboru = "most.jpg";
    o.Media.Pridej(d);
    o.UlozeneTrasy.reset(new TUkazateleNaTrasy());
    TStat stat;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TFKontrolor f;
    THrana* otevrena = nullptr;
    // Stands in for the path editor: it remembers which path was handed over and returns true as
    // if the user had confirmed. No handler is given for the second editor, so the test must
    // double-click a path row.
    f.PripojEditory([&](THrana* c, int rezim) {
        otevrena = c;
        EXPECT_EQ(rezim, 1);
        // The text before and after is the same, so the path stays as it was, yet an edit is
        // journalled. The true expected from Zobraz below rests on this callback; the second
        // dialog, where no editor opens, returns false.
        o.ZapisUpravu(upravy::Uprava(c->UlozDoTextu(), c->UlozDoTextu()));
        return true;
    }, {});
    // The steps are handed over before Zobraz is called, because Zobraz returns only once the
    // dialog has closed. For the same reason the block has to end with a click that closes it.
    naDialogu([&](QWidget* w) {
        auto* seznam = prvek<QTreeWidget>(w, "LVChyby");
        klikni(w, "BKontrola");
        // The click returns while the worker may still be running; the rows and buttons are read
        // only after Bezi() turns false.
        ASSERT_TRUE(waitFor([&] { return !f.Bezi(); }));
        EXPECT_EQ(sloupec(seznam, 0), (QStringList{"Cesta 10", "Cesta 10", "Místo 9", "Médium 4"}));
        EXPECT_EQ(sloupec(seznam, 2),
                  (QStringList{"Nulová délka", "Příliš šikmý profil", "Nezadán druh místa", "Médium není přiřazeno"}));
        EXPECT_EQ(seznam->topLevelItem(0)->text(1), "Adamov | Bílovice");
        // After a finished run the bar is back at 0 and the two buttons have swapped: a new check
        // can start and there is nothing left to cancel.
        EXPECT_EQ(prvek<QProgressBar>(w, "Progress")->value(), 0);
        EXPECT_TRUE(prvek<QPushButton>(w, "BKontrola")->isEnabled());
        EXPECT_FALSE(prvek<QPushButton>(w, "BStorno")->isEnabled());
        snimek(w, "TFKontrolor");
        // "ID" is the sort column already: its first click sorts descending.
        seznam->header()->sectionClicked(0);
        EXPECT_EQ(sloupec(seznam, 0), (QStringList{"Místo 9", "Médium 4", "Cesta 10", "Cesta 10"}));
        // A newly chosen column starts ascending, unlike the repeated click on column 0 above.
        seznam->header()->sectionClicked(2);
        EXPECT_EQ(sloupec(seznam, 2),
                  (QStringList{"Médium není přiřazeno", "Nezadán druh místa", "Nulová délka", "Příliš šikmý profil"}));
        // After this sort row 2 is "Nulová délka" of path 10; in the order of the passes it was
        // place 9. Opening h therefore shows that a row keeps its object when it moves.
        seznam->setCurrentItem(seznam->topLevelItem(2));
        // The handler takes no row, so the current item has to be set first.
        f.LVChybyDblClick();
        EXPECT_EQ(otevrena, h);
        klikni(w, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nazvy));

    // A new run starts empty and unchanged; the limits are kept.
    bl::IniStore ini;
    prvek<QSpinBox>(&f, "SEMaxSklon")->setValue(45);
    f.UlozStav(ini);
    // A second dialog is used so that 45 can come only from the store. SEMinVzdalenost was never
    // touched and shows that an unchanged limit also survives, as 30.
    TFKontrolor g;
    g.NactiStav(ini);
    EXPECT_EQ(prvek<QSpinBox>(&g, "SEMaxSklon")->value(), 45);
    EXPECT_EQ(prvek<QSpinBox>(&g, "SEMinVzdalenost")->value(), 30);
    naDialogu([&](QWidget* w) {
        EXPECT_EQ(prvek<QTreeWidget>(w, "LVChyby")->topLevelItemCount(), 0);
        // The limits take no minus sign.
        QSpinBox* s = prvek<QSpinBox>(w, "SEMinVyska");
        s->setFocus();
        // The old value is selected so that typing replaces it: the minus is refused, the 5 is
        // accepted, and the result is 5 and not -5.
        s->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(s, "-5");
        EXPECT_EQ(s->value(), 5);
        klikni(w, "BZavrit");
    });
    EXPECT_FALSE(g.Zobraz(&o, &stat, nazvy));
}

// The path import: the file list's buttons, a run on the worker, the rows
// added to the caller's list and the files that could not be read named
// in one message; the place and object dialogs as they open.
TEST(OknaNastroju, NaObrazovceBulkImportsReadTheirFilesOnTheWorker)
{
    TOblast o;
    TUzel* a = misto(o, 1, "A", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "B", 16.1, 49.0, 320);
    const QString slozka = freshDir("OknaImportu");
    // The first and last points lie 0.001 degrees from A and B in both directions, so the track is
    // tied to the existing places and no new ones arise. The middle point is left as the single
    // shape point counted in the final message.
    writeFileBytes(slozka + "/a.plt", "OziExplorer Track Point File Version 2.1\r\nWGS 84\r\nAltitude is in Feet\r\n"
                                      "Reserved 3\r\n0,2,255,Track ,0,0,2,8421376\r\n3\r\n"
                                      "49.001,16.001,1,1000,0,,\r\n49.05,16.05,0,1100,0,,\r\n49.001,16.099,0,1000,0,,\r\n");
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    QTreeWidget panel;
    TFImportCest f;
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* w) {
        auto* start = prvek<QPushButton>(w, "BOK");
        EXPECT_FALSE(start->isEnabled());
        // A file that does not exist is accepted into the list; its error comes only with the run.
        // It is added first so that row 0, removed below, is the missing one and a.plt stays.
        f.Soubory().Pridej({slozka + "/chybi.plt", slozka + "/a.plt"});
        EXPECT_TRUE(start->isEnabled());
        auto* seznam = prvek<QTreeWidget>(w, "LVSoubory");
        seznam->topLevelItem(0)->setSelected(true);
        EXPECT_TRUE(prvek<QPushButton>(w, "BOdstranit")->isEnabled());
        klikni(w, "BOdstranit");
        EXPECT_EQ(seznam->topLevelItemCount(), 1);
        EXPECT_TRUE(start->isEnabled()) << "one file is left";
        // The missing file is put back so that one run meets both a bad and a good file; the bad
        // one must not stop the other's import.
        f.Soubory().Pridej({slozka + "/chybi.plt"});
        prvek<QComboBox>(w, "CTyp")->setCurrentIndex(6);
        // The two choices map differently: combo index 6 becomes TypCesty 6, while item 4 of this
        // list becomes ZnaceniCyklo 5, one higher than its row.
        prvek<QListWidget>(w, "LVZnaceniSport")->item(4)->setCheckState(Qt::Checked);
        snimek(w, "TFImportCest");
        // No closing click follows, because the dialog closes itself when the run is done.
        klikni(w, "BOK");
    });
    EXPECT_TRUE(f.Zobraz(&o, &panel, nazvy));
    ASSERT_EQ(o.Hrany.Pocet(), 1);
    const THrana* h = *o.Hrany.begin();
    EXPECT_EQ(h->Uzel1, a);
    EXPECT_EQ(h->Uzel2, b);
    EXPECT_EQ(h->TypCesty, 6);
    EXPECT_EQ(h->ZnaceniCyklo, 5);
    EXPECT_EQ(panel.topLevelItemCount(), 1);
    // The files' errors, then what the run took.
    ASSERT_EQ(zpravy.texts().size(), 2u);
    EXPECT_NE(zpravy.texts()[0].find("chybi.plt"), std::string::npos);
    EXPECT_EQ(zpravy.texts()[1], "Importovaných cest: 1, nových míst: 0, bodů tvaru cest: 1");

    // Storno imports nothing.
    naDialogu([&](QWidget* w) {
        // The same dialog object is shown again, so its file list must have been emptied since the
        // last run.
        EXPECT_EQ(prvek<QTreeWidget>(w, "LVSoubory")->topLevelItemCount(), 0);
        klikni(w, "BStorno");
    });
    EXPECT_FALSE(f.Zobraz(&o, &panel, nazvy));

    // The coefficient, the profile option and the folder are kept.
    bl::IniStore ini;
    prvek<QSpinBox>(&f, "SEKoeficientDelky")->setValue(7);
    prvek<QCheckBox>(&f, "CBImportProfilu")->setChecked(false);
    f.Soubory().AdresarOtevreni = slozka;
    f.UlozStav(ini);
    TFImportCest g;
    g.NactiStav(ini);
    EXPECT_EQ(prvek<QSpinBox>(&g, "SEKoeficientDelky")->value(), 7);
    EXPECT_FALSE(prvek<QCheckBox>(&g, "CBImportProfilu")->isChecked());
    EXPECT_EQ(g.Soubory().AdresarOtevreni, slozka);

    TFImportMist m;
    naDialogu([&](QWidget* w) {
        EXPECT_EQ(prvek<QComboBox>(w, "CTyp")->count(), 97);
        snimek(w, "TFImportMist");
        klikni(w, "BStorno");
    });
    EXPECT_FALSE(m.Zobraz(&o, &panel, nazvy));
    TFImportObj j;
    naDialogu([&](QWidget* w) {
        auto* typ = prvek<QComboBox>(w, "CTyp");
        EXPECT_EQ(prvek<QComboBox>(w, "CDruh")->count(), 22);
        typ->setCurrentIndex(1);
        // Setting the index from code does not emit the combo's activated signal, so the handler
        // is called directly to refill CDruh for the new type.
        j.CTypSelect();
        EXPECT_EQ(prvek<QComboBox>(w, "CDruh")->count(), 15);
        snimek(w, "TFImportObj");
        typ->setCurrentIndex(2);
        j.CTypSelect();
        EXPECT_EQ(prvek<QComboBox>(w, "CDruh")->count(), 0);
        klikni(w, "BStorno");
    });
    EXPECT_FALSE(j.Zobraz(&o, &panel, nazvy));
}

// The place review: unanswered rows cannot be checked nor applied; apply
// asks first; the difference filter; the sort by a header clicked twice.
TEST(OknaNastroju, NaObrazovceThePlaceReviewAppliesOnlyAnsweredRows)
{
    TOblast o;
    TUzel* a = misto(o, 1, "Alfa", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "Beta", 16.1, 49.0, 320);
    TUzel* c = misto(o, 3, "Gama", 16.2, 49.0, 340);
    TStat stat;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TFSrtm f;
    // The optional is the service's answer, and nullopt means none came. Column 4 shows the
    // difference from the present height: 300 - 300 = 0, 330 - 320 = 10, and an empty text for
    // Gama.
    f.Napln({{a, 300.0}, {b, 330.0}, {c, std::nullopt}});
    auto* s = prvek<QTreeWidget>(&f, "LVUzly");
    ASSERT_EQ(s->topLevelItemCount(), 3);
    EXPECT_EQ(sloupec(s, 4), (QStringList{"0", "10", ""}));
    EXPECT_FALSE(s->topLevelItem(2)->flags() & Qt::ItemIsUserCheckable);
    bl::ScopedMessageRecorder zpravy;

    naDialogu([&](QWidget* w) {
        // Threshold 0 checks the difference 0 only.
        naOkne("InputBox", [](QWidget* d) {
            d->findChild<QLineEdit*>()->setText("0");
            QMetaObject::invokeMethod(d, "accept");
        });
        // The click blocks while the input box is open, so the box's answer has to be registered
        // beforehand. With threshold 0, Alfa (difference 0) is checked and Beta (difference 10) is
        // not.
        klikni(w, "Button5");
        EXPECT_EQ(s->topLevelItem(0)->checkState(0), Qt::Checked);
        EXPECT_EQ(s->topLevelItem(1)->checkState(0), Qt::Unchecked);
        // A cancelled box changes nothing.
        naOkne("InputBox", [](QWidget* d) { QMetaObject::invokeMethod(d, "reject"); });
        klikni(w, "Button5");
        EXPECT_EQ(s->topLevelItem(1)->checkState(0), Qt::Unchecked);
        klikni(w, "Button1");
        EXPECT_EQ(s->topLevelItem(1)->checkState(0), Qt::Checked);
        // "Původní výška" twice: descending, from the places.
        s->header()->sectionClicked(2);
        s->header()->sectionClicked(2);
        // The places' own heights 340, 320 and 300 give this order. Gama is sorted along with the
        // others although it has no answer.
        EXPECT_EQ(sloupec(s, 0), (QStringList{"Gama", "Beta", "Alfa"}));
        snimek(w, "TFSrtm");
        // The answer must be queued before the click that raises the question.
        zpravy.queueAnswer(bl::AnswerNo);
        klikni(w, "Button3");
        EXPECT_TRUE(w->isVisible()) << "No keeps the dialog";
        zpravy.queueAnswer(bl::AnswerYes);
        klikni(w, "Button3");
    });
    EXPECT_TRUE(f.Zobraz(&stat, &o, nazvy));
    EXPECT_EQ(b->Vyska, 330);
    // Button1 had checked the rows before the apply, but Gama's row is not checkable, so it was
    // passed over.
    EXPECT_EQ(c->Vyska, 340) << "no answer, no height";
    EXPECT_EQ(zpravy.texts().size(), 2u);

    // Nothing checked: it still asks, changes nothing and closes.
    f.Napln({{a, 500.0}});
    naDialogu([&](QWidget* w) {
        zpravy.queueAnswer(bl::AnswerYes);
        klikni(w, "Button3");
    });
    // True means that the user confirmed, not that a height changed: Alfa stays at 300 because its
    // proposed 500 was not checked.
    EXPECT_TRUE(f.Zobraz(&stat, &o, nazvy));
    EXPECT_EQ(a->Vyska, 300);
    EXPECT_TRUE(o.Upravy.empty()) << "taking over heights journals nothing";
}

// The path review: "Označit rozdílné" checks exactly the rows that differ.
TEST(OknaNastroju, NaObrazovceThePathReviewMarksWhatDiffers)
{
    TOblast o;
    TUzel* a = misto(o, 1, "Alfa", 16.0, 49.0, 300);
    TUzel* b = misto(o, 2, "Beta", 16.1, 49.0, 320);
    THrana* stejna = cesta(o, 10, a, b, 1.1, {{0.5, 412}});
    THrana* jina = cesta(o, 11, a, b, 1.1, {{0.5, 412}});
    THrana* bez = cesta(o, 12, a, b, 1.1);
    TStat stat;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TFSrtmHran f;
    // A proposed profile is text, with distance and height split by a backslash. For the first
    // path "0.5\412" equals its own point {0.5, 412}; the second differs by one metre, 413 against
    // 412; the third has a new length but no profile.
    f.Napln({{stejna, 1.1, "0.5\\412"}, {jina, 1.1, "0.5\\413"}, {bez, 1.2, std::nullopt}});
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* w) {
        auto* s = prvek<QTreeWidget>(w, "LVHrany");
        klikni(w, "Button5");
        EXPECT_EQ(s->topLevelItem(0)->checkState(0), Qt::Unchecked);
        EXPECT_EQ(s->topLevelItem(1)->checkState(0), Qt::Checked);
        EXPECT_EQ(s->topLevelItem(2)->text(6), "");
        snimek(w, "TFSrtmHran");
        klikni(w, "Button1");
        zpravy.queueAnswer(bl::AnswerYes);
        klikni(w, "Button3");
    });
    EXPECT_TRUE(f.Zobraz(&stat, &o, nazvy));
    EXPECT_EQ(body(*jina->BodyProfilu), (std::vector<std::pair<double, double>>{{0.5, 413}}));
    // The missing profile holds back the whole row, so even the proposed length 1.2 is not taken
    // over.
    EXPECT_DOUBLE_EQ(bez->Delka, 1.1) << "an unanswered row is never applied";
}

// The region's heights behind the wait: the review opens with the answers
// (no stamp in it); a service that answers nothing is reported and no
// review is offered.
TEST(OknaNastroju, RegionHeightsFromALocalServiceOpenTheReview)
{
    bltest::TestServer server(sluzbaVysek(500), bltest::TestServer::Tls::Matching);
    // Here 500 is the response's status, with an empty body; in the server above it is the height
    // that the review shows.
    bltest::TestServer spatny([](const bltest::TestRequest&) { return bltest::TestResponse{500, ""}; },
                              bltest::TestServer::Tls::Matching);
    TOblast o;
    misto(o, 1, "Alfa", 16.0, 49.0, 300);
    misto(o, 2, "Beta", 16.1, 49.0, 320);
    misto(o, 3, "Známka", 16.2, 49.0, 44)->TypMista = TypTuristickaZnamka;
    TStat stat;
    const TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TFSrtm f;
    // The height run reaches its review window through this global pointer, so it is set before
    // the run and cleared again while f still exists.
    FSrtm = &f;
    QWidget okno;
    okno.show();
    TVyskovaSluzba s;
    s.Adresa = server.baseUrl();
    s.Klic = "k";
    s.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
    s.PauzaMs = 0;
    // Empty means that the callback has not come yet, which plain false could not tell from a
    // refused review. It is reset before each further run so that waitFor does not end on the old
    // result.
    std::optional<bool> vysledek;
    // Registered before the run, since the review opens later, while waitFor is waiting. Button4
    // closes it without applying, hence the false result.
    naOkne(f.objectName(), [&](QWidget* w) {
        EXPECT_EQ(sloupec(prvek<QTreeWidget>(&f, "LVUzly"), 0), (QStringList{"Alfa", "Beta"}));
        EXPECT_EQ(sloupec(prvek<QTreeWidget>(&f, "LVUzly"), 3), (QStringList{"500", "500"}));
        klikni(w, "Button4");
    });
    NavrhniVyskyMist(&okno, &o, &stat, nazvy, s, [&](bool b) { vysledek = b; });
    ASSERT_TRUE(waitFor([&] { return vysledek.has_value(); }));
    EXPECT_FALSE(*vysledek);

    bl::ScopedMessageRecorder zpravy;
    s.Adresa = spatny.baseUrl();
    vysledek.reset();
    // The rows of the first review are still in the list; without clearing them the zero count
    // below would prove nothing.
    prvek<QTreeWidget>(&f, "LVUzly")->clear();
    NavrhniVyskyMist(&okno, &o, &stat, nazvy, s, [&](bool b) { vysledek = b; });
    ASSERT_TRUE(waitFor([&] { return vysledek.has_value(); }));
    EXPECT_FALSE(*vysledek);
    // Two places were asked about, but the failure is reported once.
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0].rfind("Výšky se od výškové služby nepodařilo zjistit", 0), 0u) << zpravy.texts()[0];
    EXPECT_EQ(prvek<QTreeWidget>(&f, "LVUzly")->topLevelItemCount(), 0) << "no review of zeros";
    FSrtm = nullptr;

    // Offline, the facility list stops at its first height with one message.
    o.KodStatu = 1;
    // Both rows of the list, near N49 and E16, lie inside these bounds, so their position is no
    // reason to skip them.
    o.Zapad = 15, o.Vychod = 17, o.Jih = 48, o.Sever = 50;
    const QString cv = freshDir("OknaCv") + "/cv.csv";
    writeFileBytes(cv, bl::cp1250::fromUtf8("h\r\n1;Bufet;;;;;Stravování;N49°100000;E16°300000;\r\n"
                                            "2;Kemp;;;;;Kemp;N49°200000;E16°300000;\r\n"));
    zpravy.clear();
    vysledek.reset();
    const size_t uprav = o.Upravy.size();
    // The service s still points to the failing server, so the very first row gets no height.
    ImportujCvZeSouboru(&okno, &o, cv.toStdString(), s, [&](bool b) { vysledek = b; });
    ASSERT_TRUE(waitFor([&] { return vysledek.has_value(); }));
    EXPECT_FALSE(*vysledek);
    ASSERT_EQ(zpravy.texts().size(), 1u);
    EXPECT_EQ(zpravy.texts()[0].rfind("Import se zastavil", 0), 0u) << zpravy.texts()[0];
    // Neither the journal nor the places grew: the three from the start remain, and the row that
    // failed left nothing half added.
    EXPECT_EQ(o.Upravy.size(), uprav);
    EXPECT_EQ(o.Uzly.Pocet(), 3);
}
