#pragma once
// "Export": one route as an XML document (mode 0) or uploaded with its trip
// to the on-line diary (mode 1). Created once (instance FExport, object
// name "FExport_1"); each use is one modal run of Zobraz. The account of
// the on-line diary is kept in the keyring ("FExport/Username",
// "FExport/Password"), never in the settings file.
#include <QDialog>

#include <memory>
#include <string>
#include "language/ui/TStavOkna.h"

namespace Ui {
class TFExport;
}
namespace bl {
class CredentialStore;
class IniStore;
class Worker;
}  // namespace bl
class TOblast;
class TStat;
class TTrasa;
class TVylet;
struct TNazvyKonstant;
struct TTabulka;

class TFExport : public QDialog, public TStavOkna {
    Q_OBJECT

public:
    explicit TFExport(QWidget* rodic = nullptr);
    ~TFExport() override;

    // Runs the dialog; true when an export was completed. After an XML
    // export the success is shown. The objects given are borrowed for the
    // run only: the dialog forgets them as it returns.
    bool Zobraz(const std::string& titulek, TTrasa* trasa, TOblast* oblast, TStat* stat, const TTabulka* statistika,
                const TNazvyKonstant& nazvy, int rezim, const TVylet* vylet);
    // The last run ended with a completed export.
    bool Prijato() const { return prijato_; }
    // The starting folder of the save dialog (saved state AdresarUlozeni).
    const QString& AdresarUlozeni() const { return adresarUlozeni_; }

    // The XML document, its pictures and media to the chosen path.
    bool ZapisXml(const std::string& soubor);
    // Checks the account and the trip, makes the package and starts the
    // upload; false when a check refused it. The reply closes the dialog,
    // a failure leaves it open.
    bool OdesliDoDeniku();
    bool Odesila() const;

    // The saved state, section "FExport": the save folder and the account
    // name of the last upload (not a secret; the password is the keyring's).
    void NactiStav(const bl::IniStore& ini) override;
    void UlozStav(bl::IniStore& ini) const override;
    // The keyring of the run: fills the password when it answers (and the
    // name an older version kept there, when the settings have none).
    void PouzijKlicenku(bl::CredentialStore* klicenka);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void reject() override;

private:
    void BExportClick();
    void LAdresaWebuClick();
    void UpravVelikost();
    // The bar and the button as they are while nothing is sent.
    void konecOdesilani();
    // A picture of the route for the export: the map (mapa true) or the
    // profile of sirka x vyska as JPEG bytes of that quality, drawn by the
    // set-up every picture of a route shares (export/ObrazkyTrasy.h);
    // empty when nothing was drawn.
    std::string Obrazek(bool mapa, int sirka, int vyska, int kvalita) const;

    // What a run was given (borrowed for the run).
    int rezim_ = 0;  // 0 XML, 1 the on-line diary
    bool prijato_ = false;
    TTrasa* trasa_ = nullptr;
    TOblast* oblast_ = nullptr;
    TStat* stat_ = nullptr;
    const TTabulka* statistika_ = nullptr;
    const TNazvyKonstant* nazvy_ = nullptr;
    const TVylet* vylet_ = nullptr;
    QString adresarUlozeni_;

    std::unique_ptr<Ui::TFExport> ui_;
    bl::Worker* prace_;  // the upload, a named child
    bl::CredentialStore* klicenka_ = nullptr;
    QString jmenoUctu_;  // the account name of the last upload, kept in the settings
};

extern TFExport* FExport;
