#pragma once
// "Přidání výletů": the route and GPS files to be made into trips at once,
// with the description, weather, wind and bike they share. The diary
// window makes the trips (diary/PridaniVyletu.h). One instance for the run
// (FImportVyletu, "FImportVyletu_1"); section "FImportVyletu" of the saved
// window state.
#include <QDialog>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diary/PridaniVyletu.h"
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFImportVyletu;
}
namespace bl {
class IniStore;
}  // namespace bl
class TVyberovySeznam;
struct TNazvyKonstant;

class TFImportVyletu : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFImportVyletu(QWidget* rodic = nullptr);
    ~TFImportVyletu() override;

    // What the user chose: the files in list order and what the trips share.
    struct TVolba {
        std::vector<std::string> Soubory;
        TSpolecneUdaje Udaje;
    };

    // Empties the list and the description and runs the dialog; the choice
    // after "Start", none otherwise.
    std::optional<TVolba> Zobraz(const TNazvyKonstant* nazvy);

    // Appends files to the list (what "Procházet..." does with its choice).
    void PridejSoubory(const QStringList& soubory);

    // The open dialog's folder (section "FImportVyletu").
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    std::vector<std::string> Soubory() const;
    TSpolecneUdaje Udaje() const;
    void BProchazetClick();
    void BOdstranitClick();
    void BOdstranitVseClick();
    void povolTlacitka();

    std::unique_ptr<Ui::TFImportVyletu> ui_;
    QString adresarOtevreni_;
    TVyberovySeznam* kola_ = nullptr;
    bool prijato_ = false;
};

extern TFImportVyletu* FImportVyletu;
