// The map editor panel offscreen: sorting its lists, pasting, splitting a
// path through the split dialog and the place editor, the joinable maps
// and the seams taken from a neighbour region.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/ui/TFAdmin.h"
#include "editor/ui/TFCesta.h"
#include "editor/ui/TFImportCest.h"
#include "editor/ui/TFImportMist.h"
#include "editor/ui/TFImportObj.h"
#include "editor/ui/TFKontrolor.h"
#include "editor/ui/TFMedia.h"
#include "editor/ui/TFMisto.h"
#include "editor/ui/TFObjekt.h"
#include "editor/ui/TFProfilTvar.h"
#include "editor/ui/TFRozdeleni.h"
#include "editor/ui/TFSev.h"
#include "editor/ui/TFSpojenaOblast.h"
#include "editor/ui/TFSrtm.h"
#include "editor/ui/TFSrtmHran.h"
#include "editor/ui/TModelSeznamu.h"
#include "language/TZpravy.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TNazvyKonstant.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUzel.h"
#include "model/ui/TCekaniNaPraci.h"
#include "platform/Cp1250.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "regions/THlavickaOblasti.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "regions/ZmenyOblasti.h"
#include "settings/TFNast.h"
#include "support/Formulare.h"
#include "support/OblastUprav.h"
#include "support/TestServers.h"

using namespace bltest;

namespace {

void klikni(QWidget* d, const char* tlacitko) { QTest::mouseClick(prvek<QPushButton>(d, tlacitko), Qt::LeftButton); }

std::vector<std::string> sloupec(QTreeView* v, int c)
{
    std::vector<std::string> r;
    for (int i = 0; i < v->model()->rowCount(); ++i)
        r.push_back(v->model()->index(i, c).data().toString().toStdString());
    return r;
}

// Keys into a box: "\b" is a backspace, anything else one letter, whole
// (UTF-8), inserted as typed.
void napis(QLineEdit* box, const char* klavesy)
{
    for (const char* z = klavesy; *z;) {
        if (*z == '\b') {
            QTest::keyClick(box, Qt::Key_Backspace);
            ++z;
            continue;
        }
        const char* dalsi = z + 1;
        while ((*dalsi & 0xC0) == 0x80)
            ++dalsi;
        box->insert(QString::fromUtf8(z, int(dalsi - z)));
        z = dalsi;
    }
}

void vyberRadky(QTreeView* v, std::initializer_list<int> radky)
{
    v->selectionModel()->clearSelection();
    for (int i : radky)
        v->selectionModel()->select(v->model()->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// A region of map 100 with three places and two paths, the editors of the
// run and the panel.
struct SPanelem : ::testing::Test {
    TOblast o;
    TStat stat;
    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    TUzel* a = misto(o, 5, "Ústí", 16.50, 49.40, 300);
    TUzel* b = misto(o, 2, "Bor", 16.50, 49.42, 320);
    TUzel* c = misto(o, 9, "Lhota", 16.52, 49.41, 310);
    THrana* ab = cesta(o, 10, a, b, 2.4);
    THrana* bc = cesta(o, 11, b, c, 1.5);
    TFMisto fMisto;
    TFCesta fCesta;
    TFRozdeleni fRozdeleni;
    TFSpojenaOblast fSpoj;
    TFProfilTvar fBod;
    // As the program entry makes it: with the path editor's length coefficient.
    TFAdmin f{nullptr, &fCesta.KoeficientDelky()};

    SPanelem()
    {
        o.ID = 100;
        o.Nazev = "Testovací";
        FMisto = &fMisto;
        FCesta = &fCesta;
        FRozdeleni = &fRozdeleni;
        FSpojenaOblast = &fSpoj;
        FProfilTvar = &fBod;
    }
    ~SPanelem() override
    {
        FMisto = nullptr;
        FCesta = nullptr;
        FRozdeleni = nullptr;
        FSpojenaOblast = nullptr;
        FProfilTvar = nullptr;
    }
};

}  // namespace

// A header clicked twice sorts ascending, then descending; another column
// ascending again. A path record pasted on the places tab does nothing.
// Every tab's screenshot.
TEST_F(SPanelem, NaObrazovceListsSortAndTheClipboardKeepsToItsTab)
{
    o.Spoje = std::make_unique<TSpojOblasti>();
    o.Spoje->ZTextu("777S0;");
    naDialogu([&](QWidget* d) {
        auto* uzly = prvek<QTreeView>(d, "LVUzly");
        EXPECT_EQ(sloupec(uzly, 0), (std::vector<std::string>{"Bor", "Lhota", "Ústí"})) << "the name, in the locale's order";
        f.KlikNaHlavicku(uzly, 1);
        EXPECT_EQ(sloupec(uzly, 1), (std::vector<std::string>{"2", "5", "9"}));
        QTest::mouseClick(uzly->header()->viewport(), Qt::LeftButton, {},
                          QPoint(uzly->header()->sectionViewportPosition(1) + uzly->header()->sectionSize(1) / 2,
                                 uzly->header()->height() / 2));
        EXPECT_EQ(sloupec(uzly, 1), (std::vector<std::string>{"9", "5", "2"}));
        f.KlikNaHlavicku(uzly, 4);
        EXPECT_EQ(sloupec(uzly, 0), (std::vector<std::string>{"Ústí", "Lhota", "Bor"}));

        const size_t uprav = o.Upravy.size();
        QGuiApplication::clipboard()->setText(QString::fromStdString(ab->UlozDoTextu()));
        klikni(d, "BVlozUzel");
        EXPECT_EQ(o.Upravy.size(), uprav);
        EXPECT_EQ(o.Uzly.Pocet(), 3);

        vyberRadky(uzly, {0});  // the tab as it is in use
        auto* karty = prvek<QTabWidget>(d, "PC");
        for (int i = 0; i < karty->count(); ++i) {
            karty->setCurrentIndex(i);
            snimek(d, "TFAdmin_" + karty->widget(i)->objectName());
        }
        EXPECT_EQ(sloupec(prvek<QTreeView>(d, "LVOblasti"), 0), std::vector<std::string>{"777"})
            << "a map not installed shows its number";
        klikni(d, "BZavrit");
    });
    EXPECT_FALSE(f.Zobraz(&o, &stat, nullptr, nazvy)) << "nothing changed";
}

// The buttons that act on the selection: off while nothing is selected, on
// for one row; with two rows only Delete stays on (objects and joinable maps
// take several).
TEST_F(SPanelem, TheSelectionsButtons)
{
    TFObjekt fObjekt;
    FObjekt = &fObjekt;
    for (int id : {1, 2}) {
        auto* e = new TEntita();
        e->ID = id;
        o.Entity.Pridej(e);
    }
    o.Spoje = std::make_unique<TSpojOblasti>();
    o.Spoje->ZTextu("101S0;102J0;");
    using T = std::vector<const char*>;
    const struct {
        const char* seznam;
        std::initializer_list<int> vyber;
        T zapnute;
        T vypnute;
    } pripady[] = {
        {"LVUzly", {}, {}, {"BUpravUzel", "BSmazUzel", "BKopirujUzel"}},
        {"LVUzly", {0}, {"BUpravUzel", "BSmazUzel", "BKopirujUzel"}, {}},
        {"LVHrany", {}, {}, {"BUpravHranu", "BSmazHranu", "BKopirujHranu", "BRozdelit"}},
        {"LVHrany", {1}, {"BUpravHranu", "BSmazHranu", "BKopirujHranu", "BRozdelit"}, {}},
        {"LVEntity", {}, {}, {"BUpravEntitu", "BSmazEntitu", "BKopirujEntitu"}},
        {"LVEntity", {0}, {"BUpravEntitu", "BSmazEntitu", "BKopirujEntitu"}, {}},
        {"LVEntity", {0, 1}, {"BSmazEntitu"}, {"BUpravEntitu", "BKopirujEntitu"}},
        {"LVOblasti", {}, {}, {"BUpravOblast", "BSmazOblast"}},
        {"LVOblasti", {1}, {"BUpravOblast", "BSmazOblast"}, {}},
        {"LVOblasti", {0, 1}, {"BSmazOblast"}, {"BUpravOblast"}},
    };
    naDialogu([&](QWidget* d) {
        for (const auto& p : pripady) {
            vyberRadky(prvek<QTreeView>(d, p.seznam), p.vyber);
            for (const char* b : p.zapnute)
                EXPECT_TRUE(prvek<QPushButton>(d, b)->isEnabled()) << p.seznam << " " << p.vyber.size() << " " << b;
            for (const char* b : p.vypnute)
                EXPECT_FALSE(prvek<QPushButton>(d, b)->isEnabled()) << p.seznam << " " << p.vyber.size() << " " << b;
        }
        klikni(d, "BZavrit");
    });
    f.Zobraz(&o, &stat, nullptr, nazvy);
    FObjekt = nullptr;
}

// Every list's columns, with the form's captions.
TEST_F(SPanelem, TheListsColumns)
{
    const struct {
        const char* seznam;
        QStringList sloupce;
    } pripady[] = {
        {"LVUzly",
         {"Název", "ID", "Druh", "Důležitost", "Výška", "Šířka", "Délka", "Poznámka", "Fotky", "Texty", "Švy", "CV"}},
        {"LVHrany",
         {"ID", "Místo A", "Místo B", "Délka", "Typ", "Z1", "Z2", "Označení", "Název", "Poznámka", "Profil", "Tvar"}},
        {"LVEntity", {"Název", "ID", "Typ", "Druh", "Tvar", "Poznámka"}},
        {"LVOblasti", {"Mapa", "Pozice"}},
    };
    for (const auto& p : pripady) {
        const QAbstractItemModel* m = prvek<QTreeView>(&f, p.seznam)->model();
        QStringList sloupce;
        for (int i = 0; i < m->columnCount(); ++i)
            sloupce << m->headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(sloupce, p.sloupce) << p.seznam;
    }
}

// A name longer than the designed column is shown whole while the list has
// room for it; the caption of a column of short values stays readable.
TEST_F(SPanelem, NaObrazovceLongNamesAreShownWhole)
{
    misto(o, 12, "Nové Město na Moravě, železniční zastávka", 16.51, 49.43, 330);
    naDialogu([&](QWidget* d) {
        for (const char* jmeno : {"LVUzly", "LVHrany"}) {
            auto* v = prvek<QTreeView>(d, jmeno);
            QStyleOptionViewItem volby;
            volby.initFrom(v);
            volby.decorationSize = v->iconSize();
            for (int r = 0; r < v->model()->rowCount(); ++r) {
                const QModelIndex i = v->model()->index(r, 0);
                volby.features = QStyleOptionViewItem::HasDisplay;
                if (!i.data(Qt::DecorationRole).isNull())
                    volby.features |= QStyleOptionViewItem::HasDecoration;
                EXPECT_GE(v->columnWidth(0), v->itemDelegateForIndex(i)->sizeHint(volby, i).width())
                    << jmeno << " " << i.data().toString().toStdString();
            }
            EXPECT_LE(v->columnWidth(0), v->viewport()->width()) << jmeno;
        }
        snimek(d, "TFAdmin_DlouheNazvy");
        klikni(d, "BZavrit");
    });
    f.Zobraz(&o, &stat, nullptr, nazvy);
}

// A split: the split dialog (the middle, no place yet), the place editor,
// one group in the journal; a cancelled place editor leaves no trace.
TEST_F(SPanelem, NaObrazovceASplitIsOneGroup)
{
    naDialogu([&](QWidget* d) {
        prvek<QTabWidget>(d, "PC")->setCurrentIndex(1);
        auto* hrany = prvek<QTreeView>(d, "LVHrany");
        vyberRadky(hrany, {0});
        ASSERT_TRUE(prvek<QPushButton>(d, "BRozdelit")->isEnabled());

        const size_t uprav = o.Upravy.size();
        naDialogu([](QWidget* r) { klikni(r, "BOK"); }, d);
        naOkne("FMisto_1", [](QWidget* m) { klikni(m, "BStorno"); });
        klikni(d, "BRozdelit");
        EXPECT_EQ(o.Upravy.size(), uprav) << "cancelled: no group start left";
        EXPECT_EQ(o.Uzly.Pocet(), 3);

        naDialogu(
            [](QWidget* r) {
                EXPECT_EQ(prvek<QLineEdit>(r, "EDelka")->text(), "1.2") << "the middle";
                klikni(r, "BOK");
            },
            d);
        naOkne("FMisto_1", [](QWidget* m) {
            prvek<QLineEdit>(m, "ENazev")->setText("Rozcestí");
            prvek<QLineEdit>(m, "ESirka")->setText("49.41");
            prvek<QLineEdit>(m, "EDelka")->setText("16.5");
            klikni(m, "BOK");
        });
        klikni(d, "BRozdelit");
        ASSERT_EQ(o.Upravy.size(), uprav + 5);
        const std::vector<std::string> z(o.Upravy.end() - 5, o.Upravy.end());
        EXPECT_EQ(z[0], upravy::Zacatek);
        EXPECT_EQ(z[1].rfind("VYTVORENI UZEL|", 0), 0u) << z[1];
        EXPECT_EQ(z[2].rfind("UPRAVA HRANA|", 0), 0u) << z[2];
        EXPECT_EQ(z[3].rfind("VYTVORENI HRANA|", 0), 0u) << z[3];
        EXPECT_EQ(z[4], upravy::Konec);
        EXPECT_EQ(hrany->model()->rowCount(), 3);
        EXPECT_EQ(prvek<QTreeView>(d, "LVUzly")->model()->rowCount(), 4);
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    EXPECT_DOUBLE_EQ(ab->Delka, 1.2);
}

// The place a split makes is proposed on the path where it is split, at the
// height of its profile there, and both halves stay in the filtered list.
TEST_F(SPanelem, ASplitProposesThePointOnThePathAndKeepsBothHalvesListed)
{
    ab->BodyProfilu->Pridej(0.6, 330);
    bl::ScopedMessageRecorder zpravy;  // a refused place must not wait for an answer
    TUzel* nove = nullptr;
    naDialogu([&](QWidget* d) {
        prvek<QTabWidget>(d, "PC")->setCurrentIndex(1);
        prvek<QLineEdit>(d, "EUzel1")->setText("úst");
        auto* hrany = prvek<QTreeView>(d, "LVHrany");
        ASSERT_EQ(hrany->model()->rowCount(), 1);
        vyberRadky(hrany, {0});
        naDialogu([](QWidget* r) { klikni(r, "BOK"); }, d);
        naOkne("FMisto_1", [&](QWidget* m) {
            EXPECT_EQ(prvek<QLineEdit>(m, "ESirka")->text(), "49.41");
            EXPECT_EQ(prvek<QLineEdit>(m, "EDelka")->text(), "16.5");
            EXPECT_EQ(prvek<QLineEdit>(m, "EVyska")->text(), "327") << "330 m at 0.6 km, 320 m at 2.4 km";
            prvek<QLineEdit>(m, "ENazev")->setText("Rozcestí");
            klikni(m, "BOK");
        });
        klikni(d, "BRozdelit");
        for (TUzel* u : o.Uzly)
            if (u->Nazev == "Rozcestí")
                nove = u;
        ASSERT_NE(nove, nullptr);
        EXPECT_EQ(sloupec(hrany, 0).size(), 2u) << "the new half listed beside the old one";
        EXPECT_EQ(sloupec(prvek<QTreeView>(d, "LVUzly"), 0).size(), 4u);
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    ASSERT_NE(nove, nullptr);
    EXPECT_DOUBLE_EQ(nove->Y, 49.41);
    EXPECT_DOUBLE_EQ(nove->Vyska, 327);
}

// Deleting three selected joinable maps writes one line whose after-part
// lacks all three; a No deletes nothing.
TEST_F(SPanelem, ThreeJoinableMapsDeletedInOneLine)
{
    o.Spoje = std::make_unique<TSpojOblasti>();
    o.Spoje->ZTextu("101S0;102J0;103Z0;104V0;");
    const std::string pred = o.Spoje->NaText();
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        prvek<QTabWidget>(d, "PC")->setCurrentIndex(3);
        auto* oblasti = prvek<QTreeView>(d, "LVOblasti");
        EXPECT_EQ(sloupec(oblasti, 0), (std::vector<std::string>{"104", "103", "102", "101"}))
            << "descending at first";
        vyberRadky(oblasti, {0, 1, 3});
        zpravy.queueAnswer(bl::AnswerNo);
        klikni(d, "BSmazOblast");
        EXPECT_TRUE(o.Upravy.empty());
        zpravy.queueAnswer(bl::AnswerYes);
        klikni(d, "BSmazOblast");
        EXPECT_EQ(sloupec(oblasti, 0), std::vector<std::string>{"102"});
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy[0], upravy::UpravaSpoju(pred, "102J0;"));
}

// Seams from a neighbour region read from the maps folder: two of its
// places pointing at one place give two seams, with the message.
TEST_F(SPanelem, SeamsFromANeighbourRegion)
{
    const QString slozka = freshDir("svy");
    TOblast r;
    r.ID = 200;
    r.Nazev = "Soused";
    r.NastavSoubor("200");
    misto(r, 1, "Q1", 16.5, 49.4)->Svy->Pridej(100, 5);
    misto(r, 2, "Q2", 16.5, 49.4)->Svy->Pridej(100, 5);
    ASSERT_TRUE(r.UlozOblast(slozka.toStdString() + "/"));
    a->Svy->Pridej(200, 77);
    TFNast nast;
    nast.SlozkaMap = slozka.toStdString() + "/";
    TFNast* puvodni = FNast;
    FNast = &nast;
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        f.ImportujSvy("200");
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    FNast = puvodni;
    EXPECT_EQ(zpravy.texts(), std::vector<std::string>{"Z oblasti 200 zkopírováno do oblasti 100 celkem 2 švů."});
    EXPECT_EQ(a->Svy->UlozDoTextu(), "200-1;200-2;");
    EXPECT_EQ(o.Upravy.size(), 4u);
}

// Two objects selected: Delete deletes both after one question; the sort
// and the folder are kept with the window state.
TEST_F(SPanelem, TwoObjectsDeletedByTheDeleteKeyAndTheStateKept)
{
    for (int id : {1, 2, 3}) {
        auto* e = new TEntita();
        e->ID = id;
        e->Nazev = "Les " + std::to_string(id);
        o.Entity.Pridej(e);
    }
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        prvek<QTabWidget>(d, "PC")->setCurrentIndex(2);
        auto* entity = prvek<QTreeView>(d, "LVEntity");
        vyberRadky(entity, {0, 2});
        entity->setFocus();
        zpravy.queueAnswer(bl::AnswerYes);
        QTest::keyClick(entity, Qt::Key_Delete);
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FAdmin.OdstranitObjekt});
        EXPECT_EQ(sloupec(entity, 0), std::vector<std::string>{"Les 2"});
        f.KlikNaHlavicku(prvek<QTreeView>(d, "LVHrany"), 3);
        f.KlikNaHlavicku(prvek<QTreeView>(d, "LVHrany"), 3);
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    EXPECT_EQ(o.Entity.Pocet(), 1);
    ASSERT_EQ(o.Upravy.size(), 2u);
    EXPECT_EQ(o.Upravy[0].rfind("ODSTRANENI ENTITA|", 0), 0u);

    bl::IniStore stav;
    f.UlozStav(stav);
    EXPECT_EQ(stav.readInt("FAdmin", "CestyRaditSloupec", -1), 3);
    EXPECT_FALSE(stav.readBool("FAdmin", "CestyRaditVzestupne", true));
    // The folder the import dialog last opened.
    stav.writeString("FAdmin", "AdresarOtevreni", "/data/");
    TFAdmin g;
    g.NactiStav(stav);
    EXPECT_EQ(g.AdresarOtevreni(), "/data/");
    bl::IniStore znovu;
    g.UlozStav(znovu);
    EXPECT_EQ(znovu.readString("FAdmin", "AdresarOtevreni", ""), "/data/");
}

// The name filters of the places and objects, typed into on and back: each
// time the list holds the records whose name begins with the text, in any
// case.
TEST_F(SPanelem, TheNameFiltersTypedOnAndBack)
{
    for (const char* nazev : {"Louka", "les", "Pole"}) {
        auto* e = new TEntita();
        e->ID = o.Entity.Pocet() + 1;
        e->Nazev = nazev;
        o.Entity.Pridej(e);
    }
    const struct {
        const char* seznam;
        const char* box;
        const char* klavesy;  // "\b" a backspace
        std::vector<std::string> nazvy;
    } kroky[] = {
        {"LVUzly", "EUzel", "l", {"Lhota"}},
        {"LVUzly", "EUzel", "x", {}},
        {"LVUzly", "EUzel", "\b\b", {"Bor", "Lhota", "Ústí"}},  // a shorter text lists again
        {"LVUzly", "EUzel", "ú", {"Ústí"}},                       // case ignored
        {"LVEntity", "EObjekt", "L", {"les", "Louka"}},
        {"LVEntity", "EObjekt", "o", {"Louka"}},
        {"LVEntity", "EObjekt", "\b\bp", {"Pole"}},
        {"LVEntity", "EObjekt", "\b", {"les", "Louka", "Pole"}},
    };
    naDialogu([&](QWidget* d) {
        for (const auto& k : kroky) {
            auto* box = prvek<QLineEdit>(d, k.box);
            napis(box, k.klavesy);
            EXPECT_EQ(sloupec(prvek<QTreeView>(d, k.seznam), 0), k.nazvy)
                << k.box << " \"" << box->text().toStdString() << "\"";
        }
        klikni(d, "BZavrit");
    });
    f.Zobraz(&o, &stat, nullptr, nazvy);
}

// The paths' filter takes both ends in either order; a copied place is its
// record on the clipboard; deleting a place between two paths joins them,
// and the paths list shows it.
TEST_F(SPanelem, FiltersCopyAndAPlaceDeletedBetweenTwoPaths)
{
    naDialogu([&](QWidget* d) {
        auto* uzly = prvek<QTreeView>(d, "LVUzly");
        auto* hrany = prvek<QTreeView>(d, "LVHrany");
        prvek<QLineEdit>(d, "EUzel1")->setText("lh");
        prvek<QLineEdit>(d, "EUzel2")->setText("bo");
        EXPECT_EQ(sloupec(hrany, 0), std::vector<std::string>{"11"});
        prvek<QLineEdit>(d, "EUzel1")->clear();
        prvek<QLineEdit>(d, "EUzel2")->clear();

        vyberRadky(uzly, {0});
        ASSERT_EQ(sloupec(uzly, 0).front(), "Bor");
        klikni(d, "BKopirujUzel");
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), b->UlozDoTextu());
        klikni(d, "BSmazUzel");
        EXPECT_EQ(sloupec(uzly, 0), (std::vector<std::string>{"Lhota", "Ústí"}));
        EXPECT_EQ(sloupec(hrany, 0), std::vector<std::string>{"10"}) << "the two paths joined";
        EXPECT_EQ(sloupec(hrany, 2), std::vector<std::string>{"Lhota"});
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    EXPECT_EQ(o.Uzly.Pocet(), 2);
    EXPECT_EQ(o.Hrany.Pocet(), 1);
}

// The paths' two filter boxes typed into, on and back, letter by letter:
// each time the list holds what the region's search gives for the two
// texts (a text typed on only narrows the rows it had).
TEST_F(SPanelem, ThePathsFiltersTypedOnAndBack)
{
    TUzel* d = misto(o, 12, "Lhotka", 16.53, 49.43, 305);
    cesta(o, 12, c, d, 0.8);
    cesta(o, 13, d, a, 3.1);
    o.Propoj();
    struct Krok {
        const char* box;
        const char* klavesy;  // "\b" a backspace
        std::vector<std::string> id;
    };
    const std::vector<Krok> kroky = {
        {"EUzel1", "l", {"11", "12", "13"}},
        {"EUzel1", "h", {"11", "12", "13"}},
        {"EUzel1", "otk", {"12", "13"}},
        {"EUzel2", "ú", {"13"}},
        {"EUzel2", "\b", {"12", "13"}},
        {"EUzel1", "\b\b", {"11", "12", "13"}},
        {"EUzel2", "b", {"11"}},
        {"EUzel1", "x", {}},
        {"EUzel1", "\b\b\b\b", {"10", "11"}},
    };
    naDialogu([&](QWidget* dlg) {
        auto* hrany = prvek<QTreeView>(dlg, "LVHrany");
        for (const Krok& k : kroky) {
            auto* box = prvek<QLineEdit>(dlg, k.box);
            napis(box, k.klavesy);
            std::vector<std::string> id = sloupec(hrany, 0);
            std::sort(id.begin(), id.end());
            EXPECT_EQ(id, k.id) << k.box << " \"" << box->text().toStdString() << "\"";
            std::vector<std::string> hledani;
            for (const THrana* h : o.VyhledejZaznamyHran(prvek<QLineEdit>(dlg, "EUzel1")->text().toStdString(),
                                                         prvek<QLineEdit>(dlg, "EUzel2")->text().toStdString(), true,
                                                         nullptr, 0))
                hledani.push_back(std::to_string(h->ID));
            std::sort(hledani.begin(), hledani.end());
            EXPECT_EQ(id, hledani) << "as the region's search";
        }
        klikni(dlg, "BZavrit");
    });
    f.Zobraz(&o, &stat, nullptr, nazvy);
}

// A place pasted on its tab enters the place editor as a new place (the
// largest id + 1, whatever its text carried) and gets its row; Insert on
// the paths list opens the path editor for a new path, Storno drops it.
TEST_F(SPanelem, APastedPlaceAndANewPathFromTheKeyboard)
{
    TUzel vzor;
    vzor.ID = 2;
    vzor.Nazev = "Nové";
    vzor.X = 16.51;
    vzor.Y = 49.43;
    QGuiApplication::clipboard()->setText(QString::fromStdString(vzor.UlozDoTextu()));
    naDialogu([&](QWidget* d) {
        naOkne("FMisto_1", [](QWidget* m) {
            EXPECT_EQ(prvek<QLineEdit>(m, "EID")->text(), "10");
            klikni(m, "BOK");
        });
        klikni(d, "BVlozUzel");
        EXPECT_EQ(sloupec(prvek<QTreeView>(d, "LVUzly"), 0), (std::vector<std::string>{"Bor", "Lhota", "Nové", "Ústí"}));

        prvek<QTabWidget>(d, "PC")->setCurrentIndex(1);
        auto* hrany = prvek<QTreeView>(d, "LVHrany");
        hrany->setFocus();
        naOkne("FCesta_1", [](QWidget* c) {
            EXPECT_EQ(prvek<QLineEdit>(c, "EID")->text(), "12");
            klikni(c, "BStorno");
        });
        QTest::keyClick(hrany, Qt::Key_Insert);
        EXPECT_EQ(hrany->model()->rowCount(), 2);
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    EXPECT_EQ(o.Hrany.Pocet(), 2);
    ASSERT_EQ(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy[0].rfind("VYTVORENI UZEL|", 0), 0u);
}

// The windows of the whole region open from their buttons, each on the
// panel's region, and a window that is not there leaves its button
// disabled.
TEST_F(SPanelem, NaObrazovceTheRegionsWindowsOpenFromTheirButtons)
{
    TFKontrolor fKontrolor;
    TFMedia fMedia;
    TFImportMist fImportMist;
    TFImportCest fImportCest;
    TFImportObj fImportObj;
    FKontrolor = &fKontrolor;
    FMedia = &fMedia;
    FImportMist = &fImportMist;
    TFAdmin g;
    EXPECT_FALSE(prvek<QPushButton>(&g, "BImportHran")->isEnabled()) << "no path import window";
    EXPECT_FALSE(prvek<QPushButton>(&g, "BImportEntit")->isEnabled());
    FImportCest = &fImportCest;
    FImportObj = &fImportObj;
    const struct {
        int karta;
        const char* tlacitko;
        const char* okno;
    } pripady[] = {{0, "BImportUzlu", "FImportMist_1"}, {0, "BAdminMedii", "FMedia_1"},
                   {1, "BImportHran", "FImportCest_1"}, {2, "BImportEntit", "FImportObj_1"},
                   {0, "BitBtn2", "FKontrolor_1"}};
    std::vector<std::string> otevrena;
    naDialogu([&](QWidget* d) {
        for (const auto& p : pripady) {
            prvek<QTabWidget>(d, "PC")->setCurrentIndex(p.karta);
            auto* b = prvek<QPushButton>(d, p.tlacitko);
            ASSERT_TRUE(b->isEnabled()) << p.tlacitko;
            naOkne(p.okno, [&otevrena](QWidget* w) {
                otevrena.push_back(w->objectName().toStdString());
                QMetaObject::invokeMethod(w, "reject");
            });
            QTest::mouseClick(b, Qt::LeftButton);
        }
        snimek(d, "TFAdmin_SpodniLista");
        klikni(d, "BZavrit");
    });
    EXPECT_FALSE(f.Zobraz(&o, &stat, nullptr, nazvy)) << "windows closed unchanged change nothing";
    std::vector<std::string> cekana;
    for (const auto& p : pripady)
        cekana.push_back(p.okno);
    EXPECT_EQ(otevrena, cekana);
    FKontrolor = nullptr;
    FMedia = nullptr;
    FImportMist = nullptr;
    FImportCest = nullptr;
    FImportObj = nullptr;
}

// An object pasted from the clipboard and then edited go through the
// object editor; a cancelled paste leaves the region as it was.
TEST_F(SPanelem, APastedObjectGoesThroughTheObjectEditor)
{
    TFObjekt fObjekt;
    FObjekt = &fObjekt;
    TEntita vzor;
    vzor.ID = 7;
    vzor.Nazev = "Rybník";
    vzor.BodyTvaru->Pridej(16.50, 49.40);
    vzor.BodyTvaru->Pridej(16.51, 49.41);
    vzor.BodyTvaru->Pridej(16.50, 49.41);
    QGuiApplication::clipboard()->setText(QString::fromStdString(vzor.UlozDoTextu()));
    const std::uint64_t revize = o.Revize();
    naDialogu([&](QWidget* d) {
        prvek<QTabWidget>(d, "PC")->setCurrentIndex(2);
        naOkne("FObjekt_1", [](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
        klikni(d, "BVlozEntitu");
        EXPECT_EQ(o.Entity.Pocet(), 0) << "cancelled";
        naOkne("FObjekt_1", [](QWidget* w) { klikni(w, "BOK"); });
        klikni(d, "BVlozEntitu");
        auto* entity = prvek<QTreeView>(d, "LVEntity");
        EXPECT_EQ(sloupec(entity, 0), std::vector<std::string>{"Rybník"});
        EXPECT_TRUE(prvek<QPushButton>(d, "BUpravEntitu")->isEnabled()) << "the new row is selected";
        naOkne("FObjekt_1", [](QWidget* w) { klikni(w, "BOK"); });
        entity->setFocus();
        QTest::keyClick(entity, Qt::Key_Return);
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    EXPECT_EQ(o.Entity.Pocet(), 1);
    ASSERT_GE(o.Upravy.size(), 1u);
    EXPECT_EQ(o.Upravy[0].rfind("VYTVORENI ENTITA|", 0), 0u);
    // Told to the region as a change, so what follows it needs no full rebuild.
    std::vector<TZmenaZaznamu<TUzel>> mista;
    std::vector<TZmenaZaznamu<THrana>> cesty;
    std::vector<TZmenaZaznamu<TEntita>> objekty;
    ASSERT_TRUE(o.ZmenyOd(revize, mista, cesty, objekty));
    ASSERT_EQ(objekty.size(), 1u);
    EXPECT_EQ(objekty[0].Zaznam->Nazev, "Rybník");
    FObjekt = nullptr;
}

// The developer tools work on the panel's region and report the change:
// the shift moves a place and its list row, the mask moves route numbers
// into the marking names, and a merge asks for a whole map number.
TEST_F(SPanelem, NaObrazovceDeveloperToolsChangeTheRegionAndSayIt)
{
    a->X = 18;
    a->Y = 49;
    ab->Poznamka = "Trasa č. 12, 45; 7 les";
    bl::ScopedMessageRecorder zpravy;
    naDialogu([&](QWidget* d) {
        const char* const nastroje[] = {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Label1",
                                        "EMaska",  "Button7", "Button8", "Button9", "Button10", "Button13"};
        for (const char* jmeno : nastroje) {
            EXPECT_FALSE(prvek<QWidget>(d, jmeno)->isVisible()) << jmeno << " is hidden in use";
            prvek<QWidget>(d, jmeno)->show();
        }
        snimek(d, "TFAdmin_NastrojeVyvojare");
        for (const char* jmeno : nastroje) {
            const QWidget* w = prvek<QWidget>(d, jmeno);
            EXPECT_GE(w->width(), w->sizeHint().width()) << jmeno << " is cut";
        }
        EXPECT_FALSE(prvek<QPushButton>(d, "Button10")->isEnabled()) << "nothing to shake";
        prvek<QPushButton>(d, "Button7")->click();
        EXPECT_DOUBLE_EQ(a->X, 18.002167);
        EXPECT_DOUBLE_EQ(a->Y, 49.000228);
        prvek<QPushButton>(d, "Button6")->click();
        EXPECT_EQ(ab->CislaTras, "12 45 7");
        EXPECT_EQ(ab->Poznamka, "les");

        const auto prihrej = [&](const QString& text) {
            naOkne("InputBox", [text](QWidget* w) {
                auto* box = qobject_cast<QInputDialog*>(w);
                box->setTextValue(text);
                QMetaObject::invokeMethod(box, "accept");
            });
            prvek<QPushButton>(d, "Button5")->click();
        };
        prihrej("");
        prihrej("12a");
        EXPECT_EQ(zpravy.texts(), std::vector<std::string>{Zpravy().FAdmin.ChybneCisloMapy});
        klikni(d, "BZavrit");
    });
    EXPECT_TRUE(f.Zobraz(&o, &stat, nullptr, nazvy));
    EXPECT_TRUE(o.Upravy.empty()) << "the tools journal nothing";
}

// "Nastav" writes the maintainer from the settings into the header. While
// the settings hold none it asks for the name and the e-mail (an e-mail
// not of the form name@host is refused and asked again), keeps them in the
// settings file and sets them; Storno at either question changes nothing.
// The header read back from the saved map holds them.
TEST_F(SPanelem, NaObrazovceTheMaintainerComesFromTheSettingsOrIsAskedOnce)
{
    using TOdpovedi = std::vector<std::optional<QString>>;  // nothing: Storno
    const struct {
        const char* jmeno;
        const char* email;
        TOdpovedi odpovedi;
        std::vector<std::string> nabidky;  // what each question offered
        const char* spravce;               // in the header afterwards, empty: unchanged
        size_t zprav;
    } pripady[] = {
        {"", "", {"  Jan Mapař ", "mapar", "mapar@mapy.example"}, {"", "", "mapar"}, "Jan Mapař", 1},
        {"Eva Kartografka", "eva@mapy.example", {}, {}, "Eva Kartografka", 0},
        {"Eva", "není adresa", {"Eva", "eva@kraj"}, {"Eva", "není adresa"}, "Eva", 0},
        {"", "", {std::nullopt}, {""}, "", 0},
        {"", "", {"Jan", std::nullopt}, {"", ""}, "", 0},
        {"", "", {"Jan", "@mapy.example", std::nullopt}, {"", "", "@mapy.example"}, "", 1},
    };
    const QString slozka = freshDir("spravce");
    o.NastavSoubor("100");
    o.JmenoSpravce = "Původní";
    o.EmailSpravce = "puvodni@mapy.example";
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno + std::string(" / ") + p.email);
        TFNast nast;
        nast.JmenoSpravce = p.jmeno;
        nast.EmailSpravce = p.email;
        TFNast* puvodni = FNast;
        FNast = &nast;
        bl::ScopedMessageRecorder zpravy;
        std::vector<std::string> nabidky;
        std::function<void(TOdpovedi)> odpovez = [&](TOdpovedi zbyva) {
            if (zbyva.empty())
                return;
            naOkne("InputBox", [&, zbyva](QWidget* w) {
                auto* box = qobject_cast<QInputDialog*>(w);
                nabidky.push_back(box->textValue().toStdString());
                if (&p == &pripady[0] && nabidky.size() <= 2)
                    snimek(w, nabidky.size() == 1 ? "TFAdmin_SpravceJmeno" : "TFAdmin_SpravceEmail");
                odpovez(TOdpovedi(zbyva.begin() + 1, zbyva.end()));
                if (!zbyva.front()) {
                    QMetaObject::invokeMethod(box, "reject");
                    return;
                }
                box->setTextValue(*zbyva.front());
                QMetaObject::invokeMethod(box, "accept");
            });
        };
        const bool zmena = *p.spravce != '\0';
        naDialogu([&](QWidget* d) {
            odpovez(p.odpovedi);
            prvek<QWidget>(d, "Button3")->show();
            ASSERT_TRUE(prvek<QPushButton>(d, "Button3")->isEnabled());
            prvek<QPushButton>(d, "Button3")->click();
            klikni(d, "BZavrit");
        });
        EXPECT_EQ(f.Zobraz(&o, &stat, nullptr, nazvy), zmena);
        FNast = puvodni;
        EXPECT_EQ(nabidky, p.nabidky) << "every question asked, with what was given before";
        EXPECT_EQ(zpravy.texts().size(), p.zprav);
        if (!zmena) {
            EXPECT_EQ(o.JmenoSpravce, "Původní");
            EXPECT_EQ(nast.JmenoSpravce, p.jmeno) << "the settings as they were";
            EXPECT_EQ(nast.EmailSpravce, p.email);
            continue;
        }
        EXPECT_EQ(o.JmenoSpravce, p.spravce);
        EXPECT_EQ(o.JmenoSpravce, nast.JmenoSpravce);
        EXPECT_EQ(o.EmailSpravce, nast.EmailSpravce);
        if (p.odpovedi.empty())
            continue;
        // Kept in the settings file, and in the saved map.
        const bl::IniStore ulozene(bl::IniStore::defaultPath());
        EXPECT_EQ(ulozene.readString("Prostredi", "JmenoSpravce"), o.JmenoSpravce);
        EXPECT_EQ(ulozene.readString("Prostredi", "EmailSpravce"), o.EmailSpravce);
        ASSERT_TRUE(o.UlozOblast(slozka.toStdString() + "/"));
        TOblast r;
        r.NastavSoubor("100");
        ASSERT_TRUE(r.NactiOblast(slozka.toStdString() + "/", false, false));
        EXPECT_EQ(r.JmenoSpravce, o.JmenoSpravce);
        EXPECT_EQ(r.EmailSpravce, o.EmailSpravce);
        o.JmenoSpravce = "Původní";
        o.EmailSpravce = "puvodni@mapy.example";
    }
    EXPECT_TRUE(o.Upravy.empty()) << "the tools journal nothing";
}

// The panel's buttons that ask the elevation service, against a local one:
// "SRTM" on the places and on the paths opens its review with the
// service's heights, "Import CV" gives its new place the service's height;
// a failing service gives the one message of each and no review, no place.
TEST_F(SPanelem, TheServiceButtonsTakeTheHeightsOfALocalService)
{
    bltest::TestServer sluzba(sluzbaVysek(500), bltest::TestServer::Tls::Matching);
    bltest::TestServer spatna([](const bltest::TestRequest&) { return bltest::TestResponse{500, ""}; },
                              bltest::TestServer::Tls::Matching);
    TFSrtm fSrtm;
    TFSrtmHran fSrtmHran;
    FSrtm = &fSrtm;
    FSrtmHran = &fSrtmHran;
    TFNast nast;
    nast.KlicVyskoveSluzby = "k";
    nast.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
    TFNast* puvodni = FNast;
    FNast = &nast;
    ab->BodyTvaru->Pridej(16.50, 49.41);
    o.KodStatu = 1;
    o.Zapad = 15, o.Vychod = 17, o.Jih = 48, o.Sever = 50;
    const QString cv = freshDir("PanelCv") + "/cv.csv";
    writeFileBytes(cv, bl::cp1250::fromUtf8("h\r\n1;Bufet;;;;;Stravování;N49°250000;E16°300000;\r\n"));

    const auto vyskyMist = [&] {
        QStringList v;  // the new heights
        for (const std::string& s : sloupec(prvek<QTreeWidget>(&fSrtm, "LVUzly"), 3))
            v << QString::fromStdString(s);
        return v;
    };
    const auto vyskyCest = [&] {
        QStringList v;  // the new profiles, by path id
        for (int r = 0; r < prvek<QTreeWidget>(&fSrtmHran, "LVHrany")->topLevelItemCount(); ++r)
            v << prvek<QTreeWidget>(&fSrtmHran, "LVHrany")->topLevelItem(r)->text(0) + "=" +
                     prvek<QTreeWidget>(&fSrtmHran, "LVHrany")->topLevelItem(r)->text(6).section('\\', 1);
        v.sort();
        return v;
    };
    const auto vyskaBufetu = [&] {
        QStringList v;
        for (const TUzel* u : o.Uzly)
            if (u->Nazev == "Bufet")
                v << QString::number(u->Vyska);
        return v;
    };
    const struct {
        int karta;
        const char* tlacitko;
        QString okno;  // the review, none for the facility list
        std::function<QStringList()> vysky;
        QStringList cekane;
        const char* chyba;
    } pripady[] = {
        {0, "Button11", "FSrtm_1", vyskyMist, {"500", "500", "500"}, "Výšky se od výškové služby nepodařilo zjistit"},
        {1, "Button12", "FSrtmHran_1", vyskyCest, {"10=500", "11="}, "Výšky se od výškové služby nepodařilo zjistit"},
        {0, "BCVTZ", {}, vyskaBufetu, {"500"}, "Import se zastavil"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.tlacitko);
        for (const bltest::TestServer* server : {&spatna, &sluzba}) {
            const bool odpovida = server == &sluzba;
            nast.AdresaVyskoveSluzby = server->baseUrl();
            prvek<QTreeWidget>(&fSrtm, "LVUzly")->clear();
            prvek<QTreeWidget>(&fSrtmHran, "LVHrany")->clear();
            bl::ScopedMessageRecorder zpravy;
            std::optional<QStringList> ukazano;
            naDialogu([&](QWidget* d) {
                prvek<QTabWidget>(d, "PC")->setCurrentIndex(p.karta);
                if (p.okno.isEmpty())
                    odpovezSouborem("OD", cv, d);
                else if (odpovida)
                    naOkne(p.okno, [&](QWidget* w) {
                        ukazano = p.vysky();
                        QMetaObject::invokeMethod(w, "reject");
                    });
                klikni(d, p.tlacitko);
                const QPointer<QObject> cekani = d->findChild<TCekaniNaPraci*>();
                EXPECT_TRUE(cekani) << "the look-ups run behind a wait";
                EXPECT_TRUE(waitFor([&] { return cekani.isNull(); }));
                klikni(d, "BZavrit");
            });
            EXPECT_EQ(f.Zobraz(&o, &stat, nullptr, nazvy), odpovida && p.okno.isEmpty())
                << "a closed review changes nothing, an imported place does";
            if (odpovida) {
                if (p.okno.isEmpty())
                    ukazano = p.vysky();
                EXPECT_TRUE(zpravy.texts().empty()) << ::testing::PrintToString(zpravy.texts());
                EXPECT_EQ(ukazano.value_or(QStringList{"no review"}), p.cekane);
            } else {
                ASSERT_EQ(zpravy.texts().size(), 1u);
                EXPECT_EQ(zpravy.texts()[0].rfind(p.chyba, 0), 0u) << zpravy.texts()[0];
                EXPECT_FALSE(ukazano) << "no review";
                EXPECT_TRUE(p.vysky().isEmpty()) << "nothing proposed, nothing imported";
            }
        }
    }
    EXPECT_NE(sluzba.requests().front().query.find("key=k"), std::string::npos) << "the settings' service";
    FNast = puvodni;
    FSrtm = nullptr;
    FSrtmHran = nullptr;
}

// The paths' proposals stretch their straight distances by the length
// coefficient the path editor holds as the panel runs.
TEST_F(SPanelem, PathProfilesTakeThePathEditorsLengthCoefficient)
{
    bltest::TestServer sluzba(sluzbaVysek(500), bltest::TestServer::Tls::Matching);
    TFSrtmHran fSrtmHran;
    FSrtmHran = &fSrtmHran;
    TFNast nast;
    nast.KlicVyskoveSluzby = "k";
    nast.CASoubor = bltest::TestCertificates::get().caFile.toStdString();
    nast.AdresaVyskoveSluzby = sluzba.baseUrl();
    TFNast* puvodni = FNast;
    FNast = &nast;
    ab->BodyTvaru->Pridej(16.50, 49.41);
    o.KodStatu = 1;
    o.Zapad = 15, o.Vychod = 17, o.Jih = 48, o.Sever = 50;
    const auto vzdalenost = [&](int koeficient) {
        prvek<QSpinBox>(&fCesta, "SEKoeficientDelky")->setValue(koeficient);
        double km = 0;
        naDialogu([&](QWidget* d) {
            prvek<QTabWidget>(d, "PC")->setCurrentIndex(1);
            naOkne("FSrtmHran_1", [&](QWidget* w) {
                // Path 10's first shape point: "distance\\height".
                const QTreeWidget* s = prvek<QTreeWidget>(w, "LVHrany");
                for (int r = 0; r < s->topLevelItemCount(); ++r)
                    if (s->topLevelItem(r)->text(0) == "10")
                        km = s->topLevelItem(r)->text(6).section('\\', 0, 0).toDouble();
                QMetaObject::invokeMethod(w, "reject");
            });
            klikni(d, "Button12");
            const QPointer<QObject> cekani = d->findChild<TCekaniNaPraci*>();
            EXPECT_TRUE(waitFor([&] { return cekani.isNull(); }));
            klikni(d, "BZavrit");
        });
        f.Zobraz(&o, &stat, nullptr, nazvy);
        return km;
    };
    const double prima = vzdalenost(0);
    ASSERT_GT(prima, 0);
    EXPECT_NEAR(vzdalenost(10), prima * 1.1, 0.002);
    FNast = puvodni;
    FSrtmHran = nullptr;
}
