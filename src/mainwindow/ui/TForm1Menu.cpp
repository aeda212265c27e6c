// The main window: the popup menu of the map, built afresh for the places,
// paths, objects and region rectangles under the cursor, and its commands;
// the same menu filled for the profile.
#include "mainwindow/ui/TForm1.h"

#include "ui_TForm1.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QTreeWidget>

#include "editor/ui/TPrikazyUprav.h"
#include "language/TZpravy.h"
#include "mainwindow/ui/TPrikazyOblasti.h"
#include "mainwindow/ui/TFPravitko.h"
#include "map/TMapa.h"
#include "model/Slozky.h"
#include "model/TEntita.h"
#include "model/THrana.h"
#include "model/TUkazateleNaEntity.h"
#include "model/TUkazateleNaHrany.h"
#include "model/TUkazateleNaUzly.h"
#include "model/TUzel.h"
#include "regions/TOblast.h"
#include "regions/TStat.h"
#include "regions/Upravy.h"
#include "routes/TTrasa.h"
#include "routes/TUkazateleNaTrasy.h"
#include "routing/TPlanTrasy.h"
#include "routing/TProfil.h"
#include "settings/TFNast.h"
#include "mainwindow/ui/TBublinyMapy.h"
#include "mainwindow/ui/TPrikazyMapy.h"
#include "mainwindow/ui/TPrikazyPlanovani.h"
#include "mainwindow/ui/TPrikazyProfilu.h"

namespace {

// The built submenus, in the menu's order.
constexpr const char* Podmenu[] = {"MPridejDoTrasy",       "MZakazatUzel",      "MLocalInformace",
                                   "MLocalOdstranit",      "MRozdelitCestuMistem", "MLocalKopirovat",
                                   "MOtevritRychleOblast", "MPripojitRychleOblast"};

// Index of the path kinds' icons in the list pictograms.
constexpr int IkonaDruhuCesty = 133;

}  // namespace

// Collects what lies around the point in four passes, places, paths, objects and region headers,
// and adds an entry per hit to the fitting submenus; those left empty are hidden at the end.
// NaplnPopUpProfilu fills the same submenus, so whichever runs first clears what the other left.
void TForm1::NaplnPopUpMapy(int x, int y)
{
    menuOtevreno_ = true;
    QMenu* pridat = findChild<QMenu*>("MPridejDoTrasy");
    QMenu* zakazat = findChild<QMenu*>("MZakazatUzel");
    QMenu* info = findChild<QMenu*>("MLocalInformace");
    QMenu* odstranit = findChild<QMenu*>("MLocalOdstranit");
    QMenu* rozdelit = findChild<QMenu*>("MRozdelitCestuMistem");
    QMenu* kopirovat = findChild<QMenu*>("MLocalKopirovat");
    QMenu* otevrit = findChild<QMenu*>("MOtevritRychleOblast");
    QMenu* pripojit = findChild<QMenu*>("MPripojitRychleOblast");
    // Entries of the last opening hold raw pointers to places, paths and objects in their
    // handlers. Clearing comes before the early return, so those entries vanish even when there is
    // nothing to fill in.
    for (const char* j : Podmenu)
        findChild<QMenu*>(j)->clear();
    findChild<QMenu*>("MMotivProfilu")->clear();
    if (!stav_.Mapa() || !stav_.Oblast())
        return;
    const bool edit = upravy();
    // Adds one entry and connects its command with the window as the context object. A negative
    // icon index means no icon, and a disabled entry stays visible, so the user sees that the
    // command exists.
    const auto polozka = [this](QMenu* m, const std::string& text, int ikona, int tag, auto&& prikaz,
                                bool povolena = true) {
        QAction* a = m->addAction(QString::fromStdString(text));
        if (ikona >= 0)
            a->setIcon(ikonaSeznamu(ikona));
        a->setProperty("Tag", tag);
        a->setEnabled(povolena);
        connect(a, &QAction::triggered, this, std::forward<decltype(prikaz)>(prikaz));
        return a;
    };

    // The found places stay in a member, because the handler for splitting a path reads them
    // later, at the click.
    mistaPodMysi_ = stav_.Mapa()->UzlyVObdelniku(x, y, 10, 5, true);
    for (int i = 0; i < mistaPodMysi_->Pocet(); ++i) {
        TUzel* u = mistaPodMysi_->Prvek(i);
        // In edit mode a place is named by its name or, failing that, its ID, so nameless ones can
        // be told apart. Otherwise the crossing's name is used.
        const std::string nazev = edit ? u->NazevNeboId() : u->NazevKrizeni(true);
        polozka(info, nazev, u->TypMista, i, [this, u] {
            uprav_->InformaceOMiste(u);
            menuOtevreno_ = false;
        }, uprav_->LzeZobrazitMisto());
        polozka(pridat, nazev, u->TypMista, i, [this, u] {
            // The insertion index is asked for at the click, so it fits the plan as it is then and
            // not as it was when the menu was built.
            planovani_->VlozPruchoziMisto(stav_.Plan().IndexVlozeni(), u);
            menuOtevreno_ = false;
        });
        polozka(zakazat, nazev, u->TypMista, i, [this, u] {
            planovani_->PridejZakazanaMista({u});
            menuOtevreno_ = false;
        });
        if (edit) {
            polozka(odstranit, u->NazevNeboId(), u->TypMista, i, [this, u] {
                uprav_->OdstranMisto(u);
                menuOtevreno_ = false;
            });
            polozka(kopirovat, u->NazevNeboId(), u->TypMista, i, [this, u] {
                QGuiApplication::clipboard()->setText(QString::fromStdString(u->UlozDoTextu()));
                menuOtevreno_ = false;
            });
        }
    }

    cestyPodMysi_ = stav_.Mapa()->HranyVObdelniku(x, y, 10, 5);
    const std::string cesta = " [" + Zpravy().Form1.Cesta + "]";
    for (int i = 0; i < cestyPodMysi_->Pocet(); ++i) {
        THrana* h = cestyPodMysi_->Prvek(i);
        // The icon follows the path's kind: kind 1 gives 133 + 1 = 134. A kind below 1 gives -1,
        // which the helper above takes as no icon.
        const int ikona = h->TypCesty >= 1 ? IkonaDruhuCesty + h->TypCesty : -1;
        const std::string nazev = h->TextZDo() + cesta;
        polozka(info, nazev, ikona, i, [this, h] {
            uprav_->InformaceOCeste(h);
            menuOtevreno_ = false;
        }, uprav_->LzeZobrazitCestu());
        // A path is offered for adding just when the plan already holds a through place.
        if (stav_.Plan().PocetPruchozich() > 0)
            polozka(pridat, nazev, ikona, i, [this, h] {
                PridejHranuDoTrasy(h);
                menuOtevreno_ = false;
            });
        if (edit) {
            polozka(odstranit, nazev, ikona, i, [this, h] {
                uprav_->OdstranCestu(h);
                menuOtevreno_ = false;
            });
            polozka(kopirovat, nazev, ikona, i, [this, h] {
                QGuiApplication::clipboard()->setText(QString::fromStdString(h->UlozDoTextu()));
                menuOtevreno_ = false;
            });
            polozka(rozdelit, h->TextZDo(), ikona, i, [this, h] {
                // The path is split at the place under the cursor if there is exactly one. With
                // none, or with two or more, the choice would be ambiguous and a null pointer is
                // passed instead.
                uprav_->RozdelCestu(h, mistaPodMysi_->Pocet() == 1 ? mistaPodMysi_->Prvek(0) : nullptr);
                menuOtevreno_ = false;
            }, uprav_->LzeRozdelitCestu());
        }
    }

    objektyPodMysi_ = stav_.Mapa()->EntityVObdelniku(x, y, 10, 5);
    for (int i = 0; i < objektyPodMysi_->Pocet(); ++i) {
        TEntita* o = objektyPodMysi_->Prvek(i);
        const std::string druh = o->NazevDruhu(stav_.Nazvy());
        // The kind is added in brackets when it has a name; otherwise no empty brackets are left
        // behind the object.
        const std::string nazev = o->NazevNeboId() + (druh.empty() ? std::string() : " [" + druh + "]");
        polozka(info, nazev, -1, i, [this, o] {
            uprav_->InformaceOObjektu(o);
            menuOtevreno_ = false;
        }, uprav_->LzeZobrazitObjekt());
        if (edit) {
            polozka(odstranit, nazev, -1, i, [this, o] {
                uprav_->OdstranObjekt(o);
                menuOtevreno_ = false;
            });
            polozka(kopirovat, nazev, -1, i, [this, o] {
                QGuiApplication::clipboard()->setText(QString::fromStdString(o->UlozDoTextu()));
                menuOtevreno_ = false;
            });
        }
    }

    // This list is a member object refilled in place, while the three lists above are replaced by
    // new ones.
    oblastiPodMysi_.Vyprazdni();
    for (THlavickaOblasti* h : stav_.Mapa()->OblastiVObdelniku(x, y))
        oblastiPodMysi_.Pridej(h);
    for (int i = 0; i < oblastiPodMysi_.Pocet(); ++i) {
        THlavickaOblasti* h = oblastiPodMysi_.Prvek(i);
        // The handlers below capture the region's number and not its header, so they do not depend
        // on the header still existing at the click.
        const int cislo = h->ID;
        // The current region is left out, as opening it again would change nothing, unless joined
        // maps are shown.
        if (stav_.SpojeneMapy() || cislo != stav_.Oblast()->ID)
            polozka(otevrit, h->Nazev, -1, cislo, [this, cislo] {
                otevriOblastZMenu(cislo);
                menuOtevreno_ = false;
            });
        // Counts the current region's joins that lead to this one; a missing list counts as 0. The
        // region is offered for joining at exactly one join, so with 0 or 2 the entry is absent.
        int spoju = 0;
        if (stav_.Oblast()->Spoje)
            for (const auto& s : *stav_.Oblast()->Spoje)
                spoju += s->CisloOblasti == cislo ? 1 : 0;
        if (spoju == 1)
            polozka(pripojit, h->Nazev, -1, cislo, [this, cislo] { oblasti_->PripojOblast(cislo); },
                    !Polozka("MRezimUprav")->isChecked());
    }

    // The popup is shared, so the items that the profile's filler switches are set back here for
    // the map, including the tag that chooses the settings tab.
    Polozka("MMnozstviCest")->setVisible(true);
    Polozka("MLocalNastaveni")->setProperty("Tag", 2);
    Polozka("MMotivProfilu")->setVisible(false);
    // One name stands for both the submenu and its entry in the popup: the menu is asked whether
    // it is empty, and the action is shown or hidden.
    for (const char* j : Podmenu)
        Polozka(j)->setVisible(!findChild<QMenu*>(j)->isEmpty());
}

// Fills the shared popup for a column of the profile. Submenus for adding to the route and for
// regions are cleared but not filled, so the last loop hides them. The themes are listed here
// alone.
void TForm1::NaplnPopUpProfilu(int x)
{
    menuOtevreno_ = true;
    for (const char* j : Podmenu)
        findChild<QMenu*>(j)->clear();
    QMenu* motivy = findChild<QMenu*>("MMotivProfilu");
    motivy->clear();
    // Without a profile or a route the submenus are left cleared and nothing is looked up.
    if (!profil_ || !stav_.Trasa())
        return;
    QMenu* zakazat = findChild<QMenu*>("MZakazatUzel");
    QMenu* info = findChild<QMenu*>("MLocalInformace");
    QMenu* odstranit = findChild<QMenu*>("MLocalOdstranit");
    QMenu* rozdelit = findChild<QMenu*>("MRozdelitCestuMistem");
    QMenu* kopirovat = findChild<QMenu*>("MLocalKopirovat");
    const bool edit = upravy();
    // Inserted at position i, so the paths (inserted from 0) come first.
    const auto vloz = [this](QMenu* m, int pozice, const std::string& text, int ikona, int tag, auto&& prikaz,
                             bool povolena = true) {
        // The menu is the action's parent and so owns it, which lets clear() delete it at the next
        // opening. Unlike addAction, this does not place it in the menu yet.
        auto* a = new QAction(QString::fromStdString(text), m);
        if (ikona >= 0)
            a->setIcon(ikonaSeznamu(ikona));
        a->setProperty("Tag", tag);
        a->setEnabled(povolena);
        connect(a, &QAction::triggered, this, std::forward<decltype(prikaz)>(prikaz));
        const auto akce = m->actions();
        // A null pointer makes insertAction append, which covers positions past the end. With
        // places A and B already listed, paths C and D go in at 0 and 1, giving C, D, A, B.
        m->insertAction(pozice < akce.size() ? akce[pozice] : nullptr, a);
    };
    // Turns the cursor's x into a column of the profile: scaled to the image's device pixels, cut
    // to a whole number, then freed of the left margin. With x = 101, a ratio of 1.5 and a margin
    // of 40, 151.5 becomes 151 and the column 111. A ratio of 0 or less counts as 1.
    const int sloupec = int(x * (ui_->IProfil->Obrazek().devicePixelRatio() > 0 ? ui_->IProfil->Obrazek().devicePixelRatio()
                                                                               : 1)) -
                        profil_->LevyOkraj();

    mistaPodMysi_ = profil_->UzlyUPixelu(sloupec, 10, 5);
    for (int i = 0; i < mistaPodMysi_->Pocet(); ++i) {
        TUzel* u = mistaPodMysi_->Prvek(i);
        vloz(info, i, u->NazevNeboId(), u->TypMista, i, [this, u] {
            uprav_->InformaceOMiste(u);
            menuOtevreno_ = false;
        }, uprav_->LzeZobrazitMisto());
        // Paths are not offered for forbidding, so there is nothing to put in front and the entry
        // is simply appended.
        vloz(zakazat, zakazat->actions().size(), edit ? u->NazevNeboId() : u->NazevKrizeni(true), u->TypMista, i,
             [this, u] {
                 planovani_->PridejZakazanaMista({u});
                 menuOtevreno_ = false;
             });
        if (edit) {
            vloz(odstranit, i, u->NazevNeboId(), u->TypMista, i, [this, u] {
                uprav_->OdstranMisto(u);
                menuOtevreno_ = false;
            });
            vloz(kopirovat, i, u->NazevNeboId(), u->TypMista, i, [this, u] {
                QGuiApplication::clipboard()->setText(QString::fromStdString(u->UlozDoTextu()));
                menuOtevreno_ = false;
            });
        }
    }
    cestyPodMysi_ = profil_->HranyUPixelu(sloupec, 10, 5);
    const std::string cesta = " [" + Zpravy().Form1.Cesta + "]";
    for (int i = 0; i < cestyPodMysi_->Pocet(); ++i) {
        THrana* h = cestyPodMysi_->Prvek(i);
        // Either end of the path may be missing and then leaves its side of the bar empty, so a
        // path with just its first end A reads "A | ".
        const std::string konce = (h->Uzel1 ? h->Uzel1->NazevNeboId() : std::string()) + " | " +
                                  (h->Uzel2 ? h->Uzel2->NazevNeboId() : std::string());
        vloz(info, i, konce + cesta, -1, i, [this, h] {
            uprav_->InformaceOCeste(h);
            menuOtevreno_ = false;
        }, uprav_->LzeZobrazitCestu());
        if (edit) {
            vloz(odstranit, i, konce + cesta, -1, i, [this, h] {
                uprav_->OdstranCestu(h);
                menuOtevreno_ = false;
            });
            vloz(kopirovat, i, konce + cesta, -1, i, [this, h] {
                QGuiApplication::clipboard()->setText(QString::fromStdString(h->UlozDoTextu()));
                menuOtevreno_ = false;
            });
            // This submenu holds nothing but paths, so the bracketed word that tells paths from
            // places elsewhere is left off.
            vloz(rozdelit, i, konce, -1, i, [this, h] {
                // As in the map's menu, the splitting place is chosen at the click and passed just
                // when a single one was found near the column.
                uprav_->RozdelCestu(h, mistaPodMysi_->Pocet() == 1 ? mistaPodMysi_->Prvek(0) : nullptr);
                menuOtevreno_ = false;
            }, uprav_->LzeRozdelitCestu());
        }
    }
    // The colour themes of the themes folder, by name.
    const QStringList soubory = QDir(QString::fromStdString(SlozkaMotivu()))
                                    .entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& soubor : soubory) {
        // The filter lets through names ending in .ini, so there are at least four characters to
        // cut: "Noc.ini" becomes "Noc", which is both the label and the value given to the
        // command.
        const QString nazev = soubor.chopped(4);
        auto* a = motivy->addAction(nazev);
        connect(a, &QAction::triggered, this, [this, nazev] {
            menuOtevreno_ = false;
            prikazyProfilu_->PopUpMotivProfiluClick(nazev);
        });
    }
    // Mirrors the end of NaplnPopUpMapy: the item for the number of paths is hidden and the
    // settings tag becomes 1. Both fillers must set these, since either may have run before.
    Polozka("MMnozstviCest")->setVisible(false);
    Polozka("MLocalNastaveni")->setProperty("Tag", 1);
    for (const char* j : Podmenu)
        Polozka(j)->setVisible(!findChild<QMenu*>(j)->isEmpty());
    // The themes' submenu is not among Podmenu, so its visibility is set apart; an empty or
    // missing themes folder hides it.
    Polozka("MMotivProfilu")->setVisible(!motivy->isEmpty());
}
