#pragma once
// "Média": the region's photos and texts, with a preview of the one
// selected. Files are added to the media stream ("Procházet..."), items
// removed and renamed; every change goes into the region's journal as one
// group at once (closing the window undoes nothing). In picker mode
// "Otevřít" hands the selected items to the place editor.
// An item's file name and note are edited in TFDetailMedia.
// One instance for the run ("FMedia_1").
#include <QDialog>

#include <memory>
#include <string>

#include "editor/MediaOblasti.h"
#include "model/TNazvyKonstant.h"
#include "language/ui/TStavOkna.h"

class QEvent;
class QObject;
class QWidget;
namespace Ui {
class TFMedia;
}

class QTreeWidget;
class QTreeWidgetItem;
class TData;
class TOblast;
class TUkazateleNaData;
namespace bl {
class IniStore;
}

class TFMedia : public QDialog, public TStavOkna {
    Q_OBJECT
public:
    explicit TFMedia(QWidget* rodic = nullptr);
    ~TFMedia() override;

    // Opens on the pictures tab (`obrazky`) or the texts tab. True when
    // items were chosen (picker mode).
    bool Zobraz(TOblast* oblast, bool obrazky, bool vyber, const TNazvyKonstant& nazvy);
    // The picker: the items chosen, kept until the next run; null when
    // none was.
    const TUkazateleNaData* ZobrazVyber(TOblast* oblast, bool obrazky, const TNazvyKonstant& nazvy)
    {
        return Zobraz(oblast, obrazky, true, nazvy) ? vybrana_.get() : nullptr;
    }

    // The commands of the buttons and keys. "Procházet..." reads the files
    // on a worker behind a wait with Storno; PripojSoubory reads them here.
    void PripojSoubory(const QStringList& soubory);
    void OdstranMedia();
    void UpravMedium();
    void VyberMedia();

    // Sort column and direction of each list, the open dialog's folder.
    int ObrRaditSloupec() const { return obrRaditSloupec_; }
    bool ObrRaditVzestupne() const { return obrRaditVzestupne_; }
    int TextyRaditSloupec() const { return textyRaditSloupec_; }
    bool TextyRaditVzestupne() const { return textyRaditVzestupne_; }
    const std::string& AdresarOtevreni() const { return adresarOtevreni_; }
    void NactiStav(const bl::IniStore& stav) override;
    void UlozStav(bl::IniStore& stav) const override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<Ui::TFMedia> ui_;
    int obrRaditSloupec_ = 0;
    bool obrRaditVzestupne_ = true;
    int textyRaditSloupec_ = 0;
    bool textyRaditVzestupne_ = true;
    std::string adresarOtevreni_;

    void naplnSeznamy();
    void serad(QTreeWidget* seznam);
    void vyberZmenen(QTreeWidget* seznam);
    void povolTlacitka();
    void zobrazFotku(const TData* d);
    QTreeWidget* aktivni() const;
    TData* dataRadku(const QTreeWidgetItem* r) const;
    void BPripojitSouborClick();
    void pripojPrectene(mediaoblasti::TPrecteneSoubory prectene);

    TOblast* oblast_ = nullptr;
    TNazvyKonstant nazvy_;
    bool vyber_ = false;
    bool vysledek_ = false;
    std::unique_ptr<TUkazateleNaData> vybrana_;
};

// The media windows of the run; null until the program entry creates them.
extern TFMedia* FMedia;

