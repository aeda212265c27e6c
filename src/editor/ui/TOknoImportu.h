#pragma once
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/HromadnyImport.h"
#include "editor/ui/SouboryImportu.h"
#include "language/TZpravy.h"
#include "platform/MessageService.h"
#include "platform/Worker.h"
#include "platform/Dpi.h"
#include "language/ui/TStavOkna.h"

class QTreeWidget;
class TOblast;
struct TNazvyKonstant;
namespace bl {
class IniStore;
}

// What the three windows share: the file list with its worker, the run's
// region, list and vocabulary, the frame of a run, the import started from
// "&Start", and the folder of the open dialog kept in the window state
// under the window's section.
class TOknoImportu : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    TSouboryImportu& Soubory() { return *soubory_; }
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

protected:
    TOknoImportu(QWidget* rodic, const char* sekce);
    // After setupUi: the size the texts need at this screen's dpi, and the
    // file list over the window's controls.
    template <class Ui>
    void pripravSoubory(Ui& ui, const std::string& titulek, const std::string& filtr, QWidget* klavesy);
    // A run: `priprav` fills the controls (the run's objects are set), the
    // window runs, its reading is abandoned; whether anything was imported.
    bool spust(TOblast* oblast, QTreeWidget* seznam, const TNazvyKonstant& nazvy, const std::function<void()>& priprav);
    // "&Start" while files are listed and nothing is being read: `cti` reads
    // them on the worker, `pridej` takes them into the region on the UI
    // thread; the files that could not be read are named in one message.
    template <class Cti, class Pridej>
    void importuj(Cti cti, Pridej pridej);
    // The message that closes a run (after the files' errors); none when
    // empty.
    virtual std::string ZpravaVysledku(const TVysledekImportu&) const { return {}; }
    // A row of an imported record in the caller's list, with its picture of
    // the itinerary's list (none for -1).
    void pridejRadek(const std::vector<std::string>& sloupce, int ikona);

    TSouboryImportu* soubory_ = nullptr;
    TOblast* oblast_ = nullptr;
    QTreeWidget* seznam_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    bool importovano_ = false;

private:
    const char* sekce_;
};

template <class Ui>
void TOknoImportu::pripravSoubory(Ui& ui, const std::string& titulek, const std::string& filtr, QWidget* klavesy)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The designed size at this screen's dpi, or what the texts need.
    const int ppi = bl::dpiX(this);
    resize((size() * ppi / 96).expandedTo(minimumSizeHint()));
    soubory_ = new TSouboryImportu(this, {ui.LVSoubory, ui.BProchazet, ui.BOdstranit, ui.BOdstranitVse, ui.BOK,
                                          ui.BStorno, ui.Progress, klavesy},
                                   titulek, filtr);
}

template <class Cti, class Pridej>
void TOknoImportu::importuj(Cti cti, Pridej pridej)
{
    if (!oblast_ || soubory_->Bezi() || soubory_->Soubory().empty())
        return;
    TSouboryImportu* s = soubory_;
    s->Zacatek();
    const std::vector<std::string> soubory = s->Soubory();
    s->Prace().start(
        [soubory, cti](bl::WorkerContext& c) {
            bl::WorkerProgress bar(c);
            return std::make_shared<std::vector<TSouborImportu>>(cti(soubory, c.cancelFlag(), &bar));
        },
        [this, s, pridej](std::shared_ptr<std::vector<TSouborImportu>> n) {
            s->Konec();
            const TVysledekImportu r = pridej(*n);
            importovano_ = r.Importovano();
            OhlasChybyImportu(r.Chyby);
            const std::string zprava = ZpravaVysledku(r);
            if (!zprava.empty())
                bl::showMessage(zprava, bl::MessageKind::Information);
            accept();
        },
        [s](const std::string& chyba) {
            s->Konec();
            OhlasChybuPrace(chyba);
        });
}
