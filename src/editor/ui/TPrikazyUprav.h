#pragma once
// The map-editing commands of the main window: the edit mode, the create
// commands and the map tools that make new records, deleting, pasting and
// splitting, the record dialogs opened on the map's records, the
// properties of the route's paths, undo, redo and replaying the journal,
// and the bookkeeping after every edit (the region told what changed, the
// plan's labels, the undo tables).
//
// The window keeps its widgets: the ruler that the tools draw with, the
// places list, the map picture. What it must do in reply comes through the
// signals; whether a command is possible through the Lze... queries.
// The record dialogs are opened through their forms' entry functions; a
// form that is not there leaves its commands unavailable. UI thread only.
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QWidget;
class TCekaniNaPraci;
class TEntita;
class THrana;
class TNastrojeMapy;
class TOblast;
class TStavProgramu;
class TUzel;
struct TBod;
struct TVyskyBodu;

class TPrikazyUprav : public QObject {
    Q_OBJECT
public:
    // `rodic` carries the wait for heights and the messages.
    TPrikazyUprav(TStavProgramu& stav, QWidget* rodic);
    ~TPrikazyUprav() override;

    // --- the edit mode ---------------------------------------------------------------------
    // One map open: a joined map of two or three is never edited.
    bool JeMapaKUpravam() const;
    // The window's edit mode (its menu "Úpravy" enabled); the map opened
    // for editing gets the tables undo looks up now, so that no edit and no
    // undo waits for them.
    void NastavRezim(bool upravy);
    bool Upravy() const { return upravy_; }

    // --- what is possible ------------------------------------------------------------------
    // The record dialogs and the split dialog exist.
    bool LzeZobrazitMisto() const;
    bool LzeZobrazitCestu() const;
    bool LzeZobrazitObjekt() const;
    bool LzeRozdelitCestu() const;
    bool LzePanelUprav() const;
    bool LzeMedia() const;
    bool LzeMenitVlastnostiCest() const;
    // The open map's journal (false while no map view is open).
    bool LzeVratit() const;
    bool LzeOpakovat() const;

    // --- the commands ----------------------------------------------------------------------
    // "Vytvořit místo/cestu/objekt": the tool starts (ZacatekNastroje).
    void VytvoritMisto();
    void VytvoritCestu();
    void VytvoritObjekt();
    // "Odstranit": the place with its paths, the path or the object; false
    // when it stays (declined, not in edit mode).
    bool OdstranMisto(TUzel* misto);
    bool OdstranCestu(THrana* cesta);
    bool OdstranObjekt(TEntita* objekt);
    // "Vložit ze schránky": a copied place, path or object as a new one.
    void Vlozit();
    void Zpet();
    void Vpred();
    // "Načíst úpravy": the journal of the map's file replayed, after a question.
    void NacistUpravy();
    // "Vlastnosti cest v trase...": one change of every path of the route,
    // chosen in its dialog and journalled as one group.
    void VlastnostiCest();
    // "Panel úprav mapy..." and "Média...": what they change is journalled
    // already; the window follows.
    void PanelUprav();
    void Media();

    // --- the record dialogs ----------------------------------------------------------------
    // In edit mode the dialog edits the record (and the map follows), else
    // it only shows it.
    void InformaceOMiste(TUzel* misto);
    void InformaceOCeste(THrana* cesta);
    void InformaceOObjektu(TEntita* objekt);
    // The path dialog over the open map in the mode (1 edit, 2 view) alone,
    // for the check windows; true when accepted.
    bool ZobrazCestu(THrana* cesta, int rezim);

    // --- the map tools ---------------------------------------------------------------------
    // The records being made; the window's mouse handling feeds them points.
    TNastrojeMapy& Nastroje() const { return *nastroje_; }
    // A new place at the point, its height looked up, then finished as mode
    // 1 (a new place) or 4 (the place that splits the path of RozdelCestu).
    void NoveMisto(int rezim, double delka, double sirka);
    // The new path reaches `cil` after `km`: its heights, then its dialog.
    void UkonciCestu(TUzel* cil, double km);
    // The tool's record through its dialog; the tool ends (KonecNastroje).
    void DokonciNoveMisto(std::unique_ptr<TUzel> misto);
    void DokonciNovouCestu();
    void DokonciNovyObjekt();
    void RozdelCestuMistem(std::unique_ptr<TUzel> misto);
    // A path or an object without points: its dialog opens on an empty record.
    void PrazdnaCesta();
    void PrazdnyObjekt();
    // "Rozdělit cestu místem": `podMysi`, when it is no neighbour of the
    // path's ends, splits it at once; otherwise the split tool starts.
    void RozdelCestu(THrana* cesta, TUzel* podMysi);

    // --- after edits of the open map -------------------------------------------------------
    // Called once the region has changed (by the editors and the commands).
    void PoUpraveUzlu(TUzel* misto);
    void PoOdstraneniUzlu(const TUzel* misto);
    void PoVytvoreniUzlu(TUzel* misto);
    void PoUpraveHrany();
    void PoUpraveEntity();
    // After an undo or redo step with its change code and place.
    void PoKrokuUprav(int kod, TUzel* misto);
    // After changes the region did not name (a group, a replay, the panel).
    void ObnovPoUpravach();

signals:
    // The window starts the tool of the mode (1 place, 2 path, 3 object,
    // 4 split) on its ruler, or ends it.
    void ZacatekNastroje(int rezim);
    void KonecNastroje();
    // The map picture shows something else (a tool's record dropped, the
    // media changed): drawn again without a new search.
    void ObrazMapyZmenen();
    // A record dialog is about to open over the window.
    void OtevreniZaznamu();
    // The region changed: the map view binds it again and the window
    // redraws (searching the route again where a path or a place changed)
    // and keeps its places list.
    void MistoUpraveno(TUzel* misto);
    // (null: a place of an undo step, of which only the id is left)
    void MistoOdstraneno(const TUzel* misto);
    void MistoVytvoreno(TUzel* misto);
    void CestaUpravena();
    void ObjektUpraven();
    void SpojeUpraveny();
    // Places may be gone without being named (an undone creation, a group,
    // a replay): rows are matched against the region's places, never read.
    void MistaZmizela();
    // Changes the region did not name: everything follows the region again.
    void MapaObnovena();
    // The paths of the route changed in place: the route is found again.
    void CestyTrasyUpraveny();
    // The journal moved: undo, redo and saving follow.
    void UpravyZmeneny();

private:
    TOblast* oblast() const;
    void krokUprav(bool zpet);
    void poZmene();
    void ukonciNastroj();
    // The heights of `body` from the elevation service, on a worker behind a
    // wait over the window (the window keeps answering; Storno ends the
    // wait). `hotovo` gets them (0 where none came), or null when no service
    // is set up or the user cancelled; a failed look-up is told to the user
    // and the old heights stay. A released map ends the wait with nothing.
    void zjistiVysky(std::vector<TBod> body, std::function<void(const TVyskyBodu* vysky)> hotovo);

    TStavProgramu& stav_;
    QWidget* rodic_;
    bool upravy_ = false;
    std::unique_ptr<TNastrojeMapy> nastroje_;
    QPointer<TCekaniNaPraci> cekaniNaVysky_;
};
