/*
 * Adapters through which the map view drives Qt widgets and reads the route plan without knowing
 * either, plus helpers for list rows and their icons. The adapters hold borrowed pointers and
 * references, so the widgets, the plan and the scale must outlive them.
 */
#include "mainwindow/ui/OvladaceHlavnihoOkna.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "mainwindow/ui/TObrazek.h"
#include "model/Piktogramy.h"
#include "routing/TPlanTrasy.h"

void TVolbaMeritkaQt::NastavText(const std::string& text)
{
    // Without the blocker, setting the text from code would raise the box's signals as if the user
    // had typed it.
    const QSignalBlocker b(box_);
    box_->setEditText(QString::fromStdString(text));
}

int TSeznamPruchozichMistPlanu::PocetVybranych() const { return int(plan_.VybranaPruchozi().size()); }

TUzel* TSeznamPruchozichMistPlanu::VybraneMisto() const
{
    const std::vector<int> vybrane = plan_.VybranaPruchozi();
    // None or several selected give null, so a caller gets a place only when the choice is
    // unambiguous.
    return vybrane.size() == 1 ? plan_.Pruchozi()[size_t(vybrane.front())].Misto : nullptr;
}

int TPuntikQt::Sirka() const { return int(puntik_->width() * *skala_); }
int TPuntikQt::Vyska() const { return int(puntik_->height() * *skala_); }
// Positions come in picture pixels: at scale 1.5, 300 becomes widget position 200, while a width
// of 20 is reported as 30.
void TPuntikQt::Umisti(int levy, int horni) { puntik_->move(int(levy / *skala_), int(horni / *skala_)); }
void TPuntikQt::NastavBarvy(uint32_t stetec, uint32_t pero) { puntik_->NastavBarvy(stetec, pero); }
void TPuntikQt::Zobraz(bool zobrazit)
{
    puntik_->setVisible(zobrazit);
    if (zobrazit)
        puntik_->raise();
}
void TPuntikQt::Povol(bool povolit) { puntik_->setEnabled(povolit); }

TUzel* MistoRadku(const QTreeWidgetItem* radek)
{
    return radek ? static_cast<TUzel*>(radek->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

void NastavMistoRadku(QTreeWidgetItem* radek, TUzel* misto)
{
    radek->setData(0, Qt::UserRole, QVariant::fromValue<void*>(misto));
}

TIkonySeznamu::TIkonySeznamu(int velikost, qreal dpr)
    : seznam_(std::make_unique<TPiktogramy>(velikost, TSeznamPiktogramu::Itinerar)),
      statistika_(std::make_unique<TPiktogramy>(velikost, TSeznamPiktogramu::Statistika)),
      dpr_(dpr)
{
}

TIkonySeznamu::~TIkonySeznamu() = default;

QIcon TIkonySeznamu::Ikona(int index, bool statistika)
{
    const TPiktogramy& p = statistika ? *statistika_ : *seznam_;
    // Indexes without a picture all fold to -1 and share one transparent icon.
    if (index < 0 || !p.MaObrazek(index))
        index = -1;
    // The two lists number their pictures separately, so each has its own cache.
    std::map<int, QIcon>& ikony = ikony_[statistika ? 1 : 0];
    auto it = ikony.find(index);
    if (it == ikony.end()) {
        QPixmap pm(p.Sirka(), p.Vyska());
        if (index >= 0)
            pm = QPixmap::fromImage(p.Obrazek(index));
        else
            pm.fill(Qt::transparent);
        pm.setDevicePixelRatio(dpr_);
        it = ikony.emplace(index, QIcon(pm)).first;
    }
    return it->second;
}
