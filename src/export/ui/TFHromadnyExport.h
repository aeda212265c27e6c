#pragma once
// "Převod tras do obrázků": a list of route files turned into profile, map
// and map-with-profile pictures in one output folder, with the picture
// dialog's options (its "&Vzhled..." shows them). One instance for the run
// (FHromadnyExport, "FHromadnyExport_1"); section "FHromadnyExport" of the
// saved window state. The list, the loaded regions and the last route stay
// from one opening to the next.
#include <QDialog>
#include <QPointer>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "export/HromadnyPrevod.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFHromadnyExport;
}
namespace bl {
class IniStore;
class Worker;
}
class TFExportObr;

class TFHromadnyExport : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFHromadnyExport(QWidget* rodic = nullptr);
    ~TFHromadnyExport() override;

    // The picture dialog whose options the pictures are drawn with and
    // whose "Vzhled..." shows them; given where the dialogs are made (none:
    // the default options, "&Vzhled..." does nothing).
    void PouzijExportObrazku(TFExportObr* obrazky);

    // 1 when "&Start" ran to its end (the caller tells the success), 0
    // otherwise. The conversion runs on a worker behind the window's bar;
    // "BStorno" stops it (0, nothing told), closing the window abandons it.
    // Files that could not be converted are listed before it returns;
    // `vysledky` (when given) receives what became of each file.
    int Zobraz(std::vector<TPrevodSouboru>* vysledky = nullptr);
    bool Prevadi() const;

    // Adds files to the list, as the open dialog does.
    void PridejSoubory(const QStringList& soubory);

    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

signals:
    // The conversion's result has arrived (or it was stopped).
    void PrevodSkoncil();

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void pravidloStartu(bool podleSeznamu = true);
    void odstranVybrane();
    void odstranVse();
    void prochazet();
    void vystupniSlozka();
    void start();
    void ohlasPreskocene() const;
    void behemPrevodu(bool prevadi);

    std::unique_ptr<Ui::TFHromadnyExport> ui_;
    QPointer<TFExportObr> obrazky_;
    int vysledek_ = 0;
    std::vector<TPrevodSouboru> vysledky_;
    std::unique_ptr<class TPrubehListy> prubeh_;
    QString adresarOtevreni_;
    // The regions and route kept from one run to the next; handed to the
    // running job and back with its result (a new one after an abandoned run).
    std::shared_ptr<THromadnyPrevod> prevod_ = std::make_shared<THromadnyPrevod>();
    bl::Worker* prace_;  // the conversion, a named child
    QString textStorna_;
    std::vector<std::pair<QWidget*, bool>> zapnute_;  // the controls' states before the run
};

extern TFHromadnyExport* FHromadnyExport;
