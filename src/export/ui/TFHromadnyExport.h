#pragma once
// "Převod tras do obrázků": a list of route files turned into profile, map
// and map-with-profile pictures in one output folder, with the picture
// dialog's options (its "&Vzhled..." shows them). One instance for the run
// (FHromadnyExport, "FHromadnyExport_1"); section "FHromadnyExport" of the
// saved window state. The list, the loaded regions and the last route stay
// from one opening to the next.
#include <QDialog>

#include <memory>
#include <string>
#include <vector>

#include "export/HromadnyPrevod.h"

namespace Ui {
class TFHromadnyExport;
}
namespace bl {
class IniStore;
}

class TFHromadnyExport : public QDialog {
    Q_OBJECT
public:
    explicit TFHromadnyExport(QWidget* rodic = nullptr);
    ~TFHromadnyExport() override;

    // 1 when "&Start" ran (the caller tells the success), 0 otherwise.
    // Files that could not be converted are listed before it returns.
    int Zobraz();

    // Adds files to the list, as the open dialog does.
    void PridejSoubory(const QStringList& soubory);
    THromadnyPrevod Prevod;
    int Vysledek = 0;
    std::vector<TPrevodSouboru> Vysledky;  // of the last run

    void NactiStav(const bl::IniStore& ini);
    void UlozStav(bl::IniStore& ini) const;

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

    std::unique_ptr<Ui::TFHromadnyExport> ui_;
    std::unique_ptr<class TPrubehListy> prubeh_;
    QString adresarOtevreni_;
};

extern TFHromadnyExport* FHromadnyExport;
