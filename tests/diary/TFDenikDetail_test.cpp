// The diary window's trip detail: the strip of figures, the profile,
// itinerary and statistics of the trip's track, the profile's wheel zoom,
// and the window's screenshots with a diary of a few dozen trips.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabBar>
#include <QWheelEvent>

#include "diary/CasDeniku.h"
#include "diary/OknaDeniku.h"
#include "diary/PodporaDeniku.h"
#include "diary/StopaVyletu.h"
#include "diary/TDenik.h"
#include "routes/TTrasa.h"

using namespace bltest;

namespace {

// Without a name this gives the trip list of the diary window; the itinerary and the statistics
// are asked for by theirs.
QTreeWidget* seznam(const QWidget* okno, const char* jmeno = "LVVylety") { return prvek<QTreeWidget>(okno, jmeno); }
QLabel* popisek(const QWidget* okno, const char* jmeno) { return prvek<QLabel>(okno, jmeno); }

// Shared path of these tests: they build trips, hand them to zobraz with an action, and the action
// checks the window while it is open. The diary goes through a file on the way, so what the window
// shows has been written and read.
class TFDenikDetail : public OknaDeniku {
protected:
    // The diary window over a diary of these trips (their tracks from the
    // files named in Soubor), acting with `akce`.
    void zobraz(std::vector<std::unique_ptr<TVylet>> vylety, std::function<void(QWidget*)> akce)
    {
        TDenik& d = okno_->Denik();
        for (auto& v : vylety) {
            // Taken before the trip is moved into the diary, which then owns it; the object itself
            // stays in place.
            TVylet& t = *v;
            // A copy, because the change of track sets the same field of the trip.
            const std::string soubor = t.Soubor;
            d.PridejVylet(std::move(v));
            if (!soubor.empty()) {
                EXPECT_EQ(ZmenStopuVyletu(d, t, TZdrojStopy::Soubor, -1, -1, soubor, mapy_, &stat_),
                          TZmenaStopy::Zmenena);
            }
        }
        // Saved and read back, as the window lists a diary it opens.
        const std::string cesta = slozka_ + "detail.dnz";
        ASSERT_TRUE(d.UlozJako(cesta));
        ASSERT_TRUE(okno_->NactiDenik(cesta));
        // The action has to be set before Zobraz, during which the dialog is open. It ends with
        // reject, which closes the dialog and lets the test go on. The slot is called by name
        // since only a QWidget is known here.
        naOkne("FDenik_1", [akce](QWidget* o) {
            akce(o);
            QMetaObject::invokeMethod(o, "reject");
        });
        okno_->Zobraz(&stat_, {}, &nazvy_);
    }

    // Makes the row both current and the only selected one. Clearing first drops the former
    // selection, so that the detail shows a single trip.
    void vyber(QWidget* o, int radek)
    {
        QTreeWidget* s = seznam(o);
        s->clearSelection();
        s->setCurrentItem(s->topLevelItem(radek));
        s->topLevelItem(radek)->setSelected(true);
    }
};

// The day is the one gpxJizda writes into its tracks by default, so a trip keeps 5.7.2019 with or
// without a timed track.
std::unique_ptr<TVylet> vylet(int id, const std::string& nazev)
{
    auto v = std::make_unique<TVylet>(den(5, 7, 2019));
    v->ID = id;
    v->Nazev = nazev;
    return v;
}

}  // namespace

TEST_F(TFDenikDetail, TheStripShowsWhatTheTripRecords)
{
    // One trip per case: how to set it, which labels must then show which text, and which must
    // stay hidden.
    struct Pripad {
        std::function<void(TVylet&)> nastav;
        std::vector<std::pair<const char*, QString>> ukazano;
        std::vector<const char*> skryto;
    };
    // In the first case 42.5 km / 18.26 km/h = 2.3275 h, or 139.65 minutes, shown as 2:19: minutes
    // are cut, not rounded. The distance and the speed are rounded, to 43 and 18.3. The second
    // case has wind without weather, so the text starts with the wind and has no comma.
    const Pripad pripady[] = {
        {[](TVylet& v) {
             v.Delka = 42.5;
             v.PrumernaRychlost = 18.26;
         },
         // The diary completes the net time from distance and speed.
         {{"LDst", "43"}, {"LAvs", "18.3"}, {"LCas", "2:19"}, {"LDatum", "5.7.2019"}},
         {"LNahoru", "LPocasi2", "LKolo2", "LPopis2"}},
        {[](TVylet& v) { v.Vitr = 3; }, {{"LPocasi", "slabý vítr"}}, {"LDst"}},
        {[](TVylet& v) {
             v.Pocasi = 2;
             v.Vitr = 3;
             // Only the start is given. The end then shows as 0:00 beside it, while a trip with
             // neither shows the date alone.
             v.Od = hodin(9 + 5.0 / 60);
             v.Kolo = "Gravel";
             v.Poznamka = "Zpět vlakem";
         },
         {{"LPocasi", "polojasno, slabý vítr"}, {"LDatum", "5.7.2019, 9:05 - 0:00"}, {"LKolo", "Gravel"},
          {"LPopis", "Zpět vlakem"}},
         {}},
        {[](TVylet& v) {
             v.SjetaVyska = 120;
             // Here the time is given directly, with no distance or speed to work it out from.
             v.Cas = hodin(1 + 5.0 / 60);
             v.CasVysokehoTepu = hodin(0.5);
             v.MaxTep = 171.04;
         },
         {{"LDolu", "120"}, {"LCas", "1:05"}, {"LVysokyTep", "0:30"}, {"LMaxTep", "171"}},
         {"LNahoru", "LPocasi2"}},
    };
    std::vector<std::unique_ptr<TVylet>> vylety;
    for (size_t i = 0; i < std::size(pripady); ++i) {
        // Ids and names follow the order of the cases, so row i of the list belongs to case i.
        vylety.push_back(vylet(int(i), "Výlet " + std::to_string(i)));
        pripady[i].nastav(*vylety.back());
    }
    zobraz(std::move(vylety), [&](QWidget* o) {
        for (size_t i = 0; i < std::size(pripady); ++i) {
            vyber(o, int(i));
            for (const auto& [jmeno, text] : pripady[i].ukazano) {
                EXPECT_TRUE(popisek(o, jmeno)->isVisible()) << i << " " << jmeno;
                EXPECT_EQ(popisek(o, jmeno)->text(), text) << i << " " << jmeno;
            }
            for (const char* jmeno : pripady[i].skryto)
                EXPECT_FALSE(popisek(o, jmeno)->isVisible()) << i << " " << jmeno;
            EXPECT_TRUE(popisek(o, "LNazev")->isVisible());
            // Each pair: the value right after its caption, the next caption 10 pixels on.
            EXPECT_EQ(popisek(o, "LNazev")->x(), popisek(o, "LNazev2")->geometry().right() + 1 + 3);
            // QRect::right() is the last pixel inside the label, hence the 1 before the gap. A
            // name at x 20 and 30 wide has right() 49, and the next caption starts at 49 + 1 + 10
            // = 60.
            EXPECT_EQ(popisek(o, "LDatum2")->x(), popisek(o, "LNazev")->geometry().right() + 1 + 10);
        }
        // Weather and wind both missing: the bike stands right after the date.
        vyber(o, 0);
        EXPECT_FALSE(popisek(o, "LPocasi2")->isVisible());
        EXPECT_FALSE(popisek(o, "LKolo2")->isVisible());
        vyber(o, 2);
        // Case 2 has weather, wind and a bike, so the bike's caption follows the weather text by
        // the same gap.
        EXPECT_EQ(popisek(o, "LKolo2")->x(), popisek(o, "LPocasi")->geometry().right() + 1 + 10);
        // Nothing selected: nothing shown.
        seznam(o)->clearSelection();
        EXPECT_FALSE(popisek(o, "LNazev")->isVisible());
        // With no trip selected there is nothing to edit, so the command has to be off.
        EXPECT_FALSE(akce(o, "MUpravit")->isEnabled());
        popiskyCele(o);
    });
}

TEST_F(TFDenikDetail, AGpsTrackHasAProfileAndStatisticsARouteAnItineraryToo)
{
    auto stopa = vylet(0, "Stopa");
    stopa->Soubor = soubor("stopa.gpx", gpxJizda(20, {300, 380, 340, 420, 310}, sekund(9, 0, 0), sekund(10, 0, 0)));
    auto trasa = vylet(1, "Trasa");
    trasa->Soubor = slozka_ + "trasa.t";
    // The route file must exist before zobraz, which takes the tracks from the files named in
    // Soubor.
    ASSERT_TRUE(ulozTrasu901(mapy_, trasa->Soubor));
    auto bez = vylet(2, "Bez stopy");
    std::vector<std::unique_ptr<TVylet>> vylety;
    vylety.push_back(std::move(stopa));
    vylety.push_back(std::move(trasa));
    vylety.push_back(std::move(bez));
    zobraz(std::move(vylety), [&](QWidget* o) {
        QLabel* profil = popisek(o, "IProfil");
        const auto tab = [o](int i) { prvek<QTabBar>(o, "TSTrasa")->setCurrentIndex(i); };
        vyber(o, 0);
        EXPECT_GT(profil->width(), 100);
        EXPECT_GT(seznam(o, "LVStatistika")->topLevelItemCount(), 3);
        // A recorded track has no places to list, so its itinerary stays empty although the
        // profile and the statistics are filled.
        EXPECT_EQ(seznam(o, "LVItinerar")->topLevelItemCount(), 0);
        EXPECT_TRUE(akce(o, "BOtevritTrasu")->isEnabled());
        EXPECT_FALSE(akce(o, "BExportOnLine")->isEnabled());
        saveScreenshot(profil, "FDenik-profil-stopy");

        vyber(o, 1);
        EXPECT_GT(profil->width(), 100);
        EXPECT_GT(seznam(o, "LVItinerar")->topLevelItemCount(), 1);
        EXPECT_GT(seznam(o, "LVStatistika")->topLevelItemCount(), 3);
        EXPECT_EQ(seznam(o, "LVItinerar")->columnCount(), 22);
        // The lists are filled whichever tab is in front, but isVisible is true only for the one
        // shown, so the tab is switched before it is checked.
        tab(1);
        EXPECT_TRUE(seznam(o, "LVItinerar")->isVisible());
        saveScreenshot(o, "FDenik-itinerar");
        tab(2);
        EXPECT_TRUE(seznam(o, "LVStatistika")->isVisible());
        tab(0);

        // No track: the figures, and an empty view.
        vyber(o, 2);
        // Without a track the picture shrinks to 10 pixels, which also shows that the profile of
        // the trip selected before is gone.
        EXPECT_EQ(profil->width(), 10);
        EXPECT_EQ(seznam(o, "LVStatistika")->topLevelItemCount(), 0);
        EXPECT_FALSE(akce(o, "BOtevritTrasu")->isEnabled());
        EXPECT_TRUE(okno_->SouborVyletu().empty());
    });
}

TEST_F(TFDenikDetail, EditingATripKeepsItsRouteUnlessItsTrackChanged)
{
    auto v = vylet(0, "Okruh");
    v->Soubor = soubor("okruh.gpx", gpxJizda(15, {300, 320, 310}));
    std::vector<std::unique_ptr<TVylet>> vylety;
    vylety.push_back(std::move(v));
    const std::string jina = soubor("jina.gpx", gpxJizda(30, {300, 400, 350, 300}));
    zobraz(std::move(vylety), [&](QWidget* o) {
        vyber(o, 0);
        // Kept to compare addresses: the same pointer after an edit means that the route was not
        // loaded again.
        const TTrasa* predtim = okno_->TrasaVyletu();
        ASSERT_TRUE(predtim);
        // The editor's action is set before BUpravit is triggered, because the trigger opens the
        // editor. Only the name is changed here, so the route must stay.
        naOkne("FVylet_1", [](QWidget* e) {
            pole(e, "ENazev")->setText("Velký okruh");
            klik(e, "BOK");
        });
        akce(o, "BUpravit")->trigger();
        EXPECT_EQ(okno_->TrasaVyletu(), predtim);
        EXPECT_EQ(seznam(o)->topLevelItem(0)->text(1), "Velký okruh");
        EXPECT_EQ(popisek(o, "LNazev")->text(), "Velký okruh");
        // The length is copied now, since the old route may be gone after the second edit.
        const double delka = predtim->Delka;
        // The comma runs both in order: the new track is loaded into the editor, and then OK
        // accepts it.
        naOkne("FVylet_1", [&](QWidget* e) { FVylet->NactiTrasu(jina), klik(e, "BOK"); });
        akce(o, "BUpravit")->trigger();
        ASSERT_TRUE(okno_->TrasaVyletu());
        // Lengths are compared, about 15 and 30 km, rather than pointers: a new route could be
        // given the address of the old one.
        EXPECT_NE(okno_->TrasaVyletu()->Delka, delka);
        // Queued for the question on closing, as the edits have not been saved.
        zpravy_.queueAnswer(bl::AnswerNo);
    });
}

TEST_F(TFDenikDetail, TheWheelZoomsTheProfileWithinItsLimits)
{
    auto v = vylet(0, "Okruh");
    v->Soubor = soubor("zoom.gpx", gpxJizda(15, {300, 320, 310}));
    std::vector<std::unique_ptr<TVylet>> vylety;
    vylety.push_back(std::move(v));
    zobraz(std::move(vylety), [&](QWidget* o) {
        vyber(o, 0);
        QLabel* profil = popisek(o, "IProfil");
        // Sends a wheel turn straight to the profile. sendEvent returns after the event is
        // handled, so the scale can be checked at once. An angle of 120 is one notch of a usual
        // wheel; above zero it turns away from the user.
        const auto kolecko = [&](int delta) {
            QWheelEvent e(QPointF(5, 5), profil->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(profil, &e);
        };
        struct Pripad {
            bool autoX;
            double pomer;
            int delta;
            double vysledek;
        };
        // A notch up divides PomerX by 1.3 and a notch down multiplies it; -240 counts as two
        // steps and -60 as a whole one. At the limits a further step changes nothing: 0.0125 / 1.3
        // would be about 0.0096 and 0.8 * 1.3 would be 1.04. With AutoX on, the wheel leaves the
        // scale alone.
        const Pripad pripady[] = {
            {false, 0.02, 120, 0.02 / 1.3},
            {false, 0.02, -240, 0.02 * 1.3 * 1.3},
            {false, 0.02, -60, 0.02 * 1.3},
            {false, 0.0125, 120, 0.0125},
            {false, 0.8, -120, 0.8},
            {true, 0.02, 120, 0.02},
        };
        for (const Pripad& p : pripady) {
            // Both settings are set again for each case, so no case depends on the result of the
            // one before.
            nastaveni_->AutoX = p.autoX;
            nastaveni_->PomerX = p.pomer;
            kolecko(p.delta);
            EXPECT_DOUBLE_EQ(nastaveni_->PomerX, p.vysledek) << p.pomer << " " << p.delta;
        }
        // A wider scale draws a wider picture.
        nastaveni_->AutoX = false;
        nastaveni_->PomerX = 0.05;
        // One notch down gives 0.065, and the two up that follow give 0.065 / 1.69, about 0.038.
        // The width is larger after them, so a smaller PomerX draws the wider picture.
        kolecko(-120);
        const int sirsi = profil->width();
        kolecko(120);
        kolecko(120);
        EXPECT_GT(profil->width(), sirsi);
    });
}

TEST_F(TFDenikDetail, NaObrazovceADiaryOfAFewDozenTrips)
{
    static const char* mista[] = {"Brno", "Blansko", "Žďár nad Sázavou", "Třebíč", "Vranov nad Dyjí", "Pálava",
                                  "Macocha", "Pernštejn"};
    std::vector<std::unique_ptr<TVylet>> vylety;
    for (int i = 0; i < 36; ++i) {
        // Days run from 1 to 28 and months from 4 to 8, so every date is valid.
        auto v = std::make_unique<TVylet>(den(1 + i % 28, 4 + i / 8, 2019));
        v->ID = i;
        // Two different steps through the places vary the pairs: trip 1 takes places 1 and (3 + 1)
        // % 8 = 4, "Blansko – Vranov nad Dyjí".
        v->Nazev = std::string(mista[i % 8]) + " – " + mista[(i * 3 + 1) % 8];
        v->Poznamka = i % 3 ? "Po silnici, zpět lesem" : "";
        v->Delka = 20 + (i * 7) % 90 + 0.5;
        v->PrumernaRychlost = 15 + (i % 9) * 1.5;
        v->Pocasi = i % 8;
        v->Vitr = i % 6;
        v->Od = hodin(7 + i % 5);
        v->Do = hodin(12 + i % 8);
        v->Kolo = i % 2 ? "Gravel" : "Trekingové";
        v->MaxRychlost = 40 + i % 30;
        // Works from the distance, speed and times set above. The values below are set after it
        // and so stay as written.
        v->Dopocitej();
        v->NastVyska = 200 + i * 25;
        v->SjetaVyska = 190 + i * 25;
        v->Kadence = 80 + i % 15;
        v->Energie = 900 + i * 50;
        v->PrumTep = 130 + i % 20;
        v->MaxTep = 165 + i % 20;
        v->CasNizkehoTepu = hodin(0.25);
        v->CasStrednihoTepu = hodin(1.5);
        v->CasVysokehoTepu = hodin(0.4);
        // Only trip 1 gets a track, as long as its own distance of 20 + 7 + 0.5 = 27.5 km. It is
        // the trip selected for the screenshot.
        if (i == 1)
            v->Soubor = soubor("rano.gpx", gpxJizda(v->Delka, {300, 380, 340, 420, 390, 460, 310}, sekund(7, 0, 0),
                                                    sekund(10, 0, 0)));
        vylety.push_back(std::move(v));
    }
    zobraz(std::move(vylety), [&](QWidget* o) {
        ASSERT_EQ(seznam(o)->topLevelItemCount(), 36);
        vyber(o, 1);
        // Lets pending layout and paint events run, so that the sizes measured next are the final
        // ones.
        QApplication::processEvents();
        popiskyCele(o);
        // Every column is wide enough for its heading and its cells (names,
        // descriptions and bikes are free texts).
        QTreeWidget* s = seznam(o);
        const QFontMetrics m(s->font());
        for (int c = 0; c < s->columnCount(); ++c) {
            // Starts from the heading, which has to fit in the free text columns too; elsewhere
            // the widest cell can raise it.
            int potreba = m.horizontalAdvance(s->headerItem()->text(c));
            if (c != 1 && c != 2 && c != 8)
                for (int r = 0; r < s->topLevelItemCount(); ++r)
                    potreba = std::max(potreba, m.horizontalAdvance(s->topLevelItem(r)->text(c)));
            EXPECT_GE(s->columnWidth(c), potreba) << "column " << c;
        }
        auto* zalozky = prvek<QTabBar>(o, "TSTrasa");
        EXPECT_EQ(zalozky->count(), 3);
        // A tab bar smaller than its size hint would cut its captions or add scroll buttons.
        EXPECT_GE(zalozky->width(), zalozky->sizeHint().width());
        EXPECT_GE(zalozky->height(), zalozky->sizeHint().height());
        saveScreenshot(o, "FDenik");
    });
}

TEST_F(TFDenikDetail, AnotherDiaryOrANewOneLetsTheShownTripAndItsRouteGo)
{
    auto v = vylet(0, "Okruh");
    v->Soubor = soubor("predtim.gpx", gpxJizda(15, {300, 320, 310}));
    std::vector<std::unique_ptr<TVylet>> vylety;
    vylety.push_back(std::move(v));
    TDenik jiny("detail-jiny.dnz");
    // The trip has the same id 0 as the one shown, but no track. A window that went by the id
    // alone would keep the old route.
    jiny.PridejVylet(vylet(0, "Jiný"));
    const std::string jinaCesta = slozka_ + "jiny.dnz";
    ASSERT_TRUE(jiny.UlozJako(jinaCesta));
    zobraz(std::move(vylety), [&](QWidget* o) {
        vyber(o, 0);
        ASSERT_TRUE(okno_->TrasaVyletu());
        // The answer to the file dialog has to be ready before the command that opens it.
        odpovezSouborem("OD", QString::fromStdString(jinaCesta));
        akce(o, "MOtevrit")->trigger();
        EXPECT_EQ(okno_->NazevDeniku(), jinaCesta);
        EXPECT_FALSE(okno_->TrasaVyletu());
        // The shown trip belonged to the diary just replaced, so keeping it would leave a pointer
        // to a trip that is gone.
        EXPECT_FALSE(okno_->ZobrazenyVylet());
        // A resize draws the profile of nothing.
        o->resize(o->size() + QSize(40, 40));
        QApplication::processEvents();
        // Selects a trip again, so that the new diary also has a shown trip to let go of.
        vyber(o, 0);
        akce(o, "MNovy")->trigger();
        EXPECT_FALSE(okno_->ZobrazenyVylet());
        o->resize(o->size() - QSize(40, 40));
        QApplication::processEvents();
    });
}

TEST_F(TFDenikDetail, NaObrazovceMarkupInATripsTextsIsShownAsTyped)
{
    // A label left to guess its format would take these texts as markup. The note also has a lone
    // "<", which has to stay as typed.
    auto v = vylet(1, "<b>Okruh</b> & spol.");
    v->Kolo = "<i>Gravel</i>";
    v->Poznamka = "Zpět <b>vlakem</b>, a < b";
    const std::pair<const char*, QString> ukazano[] = {
        {"LNazev", "<b>Okruh</b> & spol."}, {"LKolo", "<i>Gravel</i>"}, {"LPopis", "Zpět <b>vlakem</b>, a < b"}};
    std::vector<std::unique_ptr<TVylet>> vylety;
    vylety.push_back(std::move(v));
    zobraz(std::move(vylety), [&](QWidget* o) {
        vyber(o, 0);
        for (const auto& [jmeno, text] : ukazano) {
            EXPECT_TRUE(popisek(o, jmeno)->isVisible()) << jmeno;
            // QLabel::text() gives back the string as it was set even when it is drawn as markup,
            // so the text that is displayed is compared instead.
            EXPECT_EQ(zobrazenyText(popisek(o, jmeno)), text) << jmeno;
        }
        bltest::snimek(o, "TFDenik-znacky");
    });
}
