/*
 * Shared helpers for the GPS windows: they bind a window to the program's state, scale its sizes
 * to the screen, and fill, sort and format its lists. The binding keeps plain pointers to the
 * current map data and refreshes them through signals. The list helpers build on each other:
 * column setup puts the alignment into the header, new rows copy it from there, and sorting moves
 * existing rows without creating new ones. The dialog and key helpers leave the actual work to
 * other functions or to callbacks.
 */
#include "gps/ui/SeznamyGps.h"

#include "program/TStavProgramu.h"

#include <QAction>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QProgressBar>
#include <QScreen>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include "model/TUkazateleNaUzly.h"
#include "model/ui/DialogySouboru.h"
#include "platform/DateTime.h"
#include "platform/Dpi.h"
#include "platform/FileFilter.h"
#include "platform/Numbers.h"

namespace seznamygps {

void TOknoNadMapou::Navaz(TStavProgramu& stav, QObject* okno, const std::function<void()>& uvolni)
{
    // Calling again with the same state adds no second set of connections and only refreshes the
    // pointers below. With another state, everything that connected the old one to `okno` is
    // dropped first.
    if (StavProgramu != &stav) {
        if (StavProgramu)
            QObject::disconnect(StavProgramu, nullptr, okno, nullptr);
        StavProgramu = &stav;
        // `okno` is the context of the connections, so they end with it. The lambdas also capture
        // this object, which therefore has to live as long as `okno`.
        QObject::connect(&stav, &TStavProgramu::OtevrenaMapa, okno, [this] { NactiMapu(); });
        QObject::connect(&stav, &TStavProgramu::UvolneniMapy, okno, uvolni);
        QObject::connect(&stav, &TStavProgramu::NovaTrasa, okno, [this](const TTrasa* trasa) { Trasa = trasa; });
    }
    // The signals report only later changes, so the present values are fetched here.
    NactiMapu();
    Stat = &stav.Stat();
    Trasa = stav.Trasa();
    Prubeh = stav.Prubeh();
}

void TOknoNadMapou::NactiMapu()
{
    // Without a state all three pointers become null, so users of them have to expect that.
    Oblast = StavProgramu ? StavProgramu->Oblast() : nullptr;
    Mapa = StavProgramu ? StavProgramu->Mapa() : nullptr;
    Stat = StavProgramu ? &StavProgramu->Stat() : nullptr;
}

int Ppi(const QWidget* okno)
{
    const QScreen* s = okno && okno->screen() ? okno->screen() : nullptr;
    // With no window or no screen, 0 is handed over and validDpi settles the value.
    return bl::validDpi(s ? int(s->logicalDotsPerInch()) : 0);
}

void NastavVelikost(QWidget* okno, QSize velikost, QSize minimum)
{
    const int ppi = Ppi(okno);
    const QSize rozvrzeni = okno->layout() ? okno->layout()->minimumSize() : QSize();
    // Sizes are given for 96 ppi: a width of 400 becomes 600 at 144 ppi. The layout's own minimum
    // wins where it is larger, so that the contents are not squeezed.
    okno->setMinimumSize((minimum * ppi / 96).expandedTo(rozvrzeni));
    okno->resize((velikost * ppi / 96).expandedTo(okno->minimumSize()));
}

void NastavSloupce(QTreeWidget* seznam, std::initializer_list<int> sirky, std::initializer_list<int> vpravo)
{
    const int ppi = Ppi(seznam);
    int i = 0;
    for (const int s : sirky) {
        // A width of 0 leaves the column as it is but still uses up its index, so later widths
        // stay with their columns.
        if (s > 0)
            seznam->header()->resizeSection(i, s * ppi / 96);
        ++i;
    }
    // PridejRadek reads this alignment from the header, so the columns have to be set up before
    // rows are added.
    for (const int k : vpravo)
        seznam->headerItem()->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    seznam->header()->setStretchLastSection(false);
    seznam->header()->setSectionsMovable(false);
    seznam->header()->setSectionsClickable(true);
}

void RozsirSloupec(QTreeWidget* seznam, int sloupec, const QString& vzor)
{
    // Two average characters are added as a margin. The column only ever grows here, so a wider
    // setting is kept.
    const int sirka = seznam->fontMetrics().horizontalAdvance(vzor) + seznam->fontMetrics().averageCharWidth() * 2;
    if (seznam->header()->sectionSize(sloupec) < sirka)
        seznam->header()->resizeSection(sloupec, sirka);
}

QTreeWidgetItem* PridejRadek(QTreeWidget* seznam, const QStringList& texty, const void* objekt)
{
    auto* r = new QTreeWidgetItem(texty);
    // The object's address travels with the row as a number in column 0. The row does not own the
    // object, and the address is of use only while the object lives.
    r->setData(0, RoleObjektu, QVariant::fromValue(reinterpret_cast<quintptr>(objekt)));
    for (int k = 0; k < texty.size(); ++k)
        if (seznam->headerItem()->textAlignment(k) & Qt::AlignRight)
            r->setTextAlignment(k, Qt::AlignRight | Qt::AlignVCenter);
    seznam->addTopLevelItem(r);
    return r;
}

std::vector<QTreeWidgetItem*> Radky(const QTreeWidget* seznam)
{
    std::vector<QTreeWidgetItem*> v;
    const int n = seznam->topLevelItemCount();
    v.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        v.push_back(seznam->topLevelItem(i));
    return v;
}

std::vector<QTreeWidgetItem*> VybraneRadky(const QTreeWidget* seznam)
{
    std::vector<QTreeWidgetItem*> v;
    // Walks the rows from top to bottom, so the result is in list order, not in the order of
    // selecting.
    for (QTreeWidgetItem* r : Radky(seznam))
        if (r->isSelected())
            v.push_back(r);
    return v;
}

void Serad(QTreeWidget* seznam, const std::function<int(const QTreeWidgetItem&, const QTreeWidgetItem&)>& porovnej,
           bool vzestupne)
{
    // Rows, selection and current row are noted before the list is emptied, because taking the
    // rows out loses the last two.
    std::vector<QTreeWidgetItem*> radky = Radky(seznam);
    const std::vector<QTreeWidgetItem*> vybrane = VybraneRadky(seznam);
    QTreeWidgetItem* aktualni = seznam->currentItem();
    std::stable_sort(radky.begin(), radky.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        const int c = porovnej(*a, *b);
        // Descending order turns the test round instead of reversing the result, so equal rows
        // keep their earlier order both ways.
        return vzestupne ? c < 0 : c > 0;
    });
    // Keeps handlers of the list's signals from seeing the half-empty list and the selection being
    // rebuilt.
    const QSignalBlocker ticho(seznam);
    // Taking a row out does not delete it, so the pointers in `radky` stay valid. Starting from
    // the end saves moving the remaining rows.
    while (seznam->topLevelItemCount() > 0)
        seznam->takeTopLevelItem(seznam->topLevelItemCount() - 1);
    for (QTreeWidgetItem* r : radky)
        seznam->addTopLevelItem(r);
    // NoUpdate makes the row current without selecting it; the old selection is put back
    // separately below.
    if (aktualni)
        seznam->setCurrentItem(aktualni, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* r : vybrane)
        r->setSelected(true);
}

int PorovnejTexty(const QString& a, const QString& b)
{
    const int v = PorovnejNazvy(a.toStdString(), b.toStdString());
    // Reduced to -1, 0 or 1, whatever size the comparison returns.
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

QString TextData(double datum)
{
    // Written as a negation so that NaN gives an empty text as well as zero and negative values.
    if (!(datum > 0))
        return {};
    return QString::fromStdString(bl::formatDate(bl::dateOfDayNumber(datum)));
}

QString TextCasu(double cas)
{
    if (!(cas > 0))
        return {};
    const bl::Time t = bl::timeOfDayNumber(cas);
    char buf[32];
    // The hour has no leading zero, minutes and seconds have two digits: 7:05:09.
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d", t.hour % 24, t.minute, t.second);
    return QString::fromLatin1(buf);
}

QString TextVysky(double vyska)
{
    // Only an exact 0 counts as no height; a small value such as 0.3 is still rounded and shown.
    if (vyska == 0)
        return {};
    return QString::fromStdString(bl::formatInt(bl::roundHalfAway(vyska)));
}

QStringList VyberSoubory(QWidget* rodic, const char* titulek, const char* filtr, QString& slozka, bool vice)
{
    return VyberSouboryKOtevreni(rodic, QString::fromUtf8(titulek), QString::fromUtf8(filtr), slozka, vice);
}

QString VyberSouborKUlozeni(QWidget* rodic, const char* titulek, const char* filtr, const QString& nabidnuty,
                            QString& slozka, int* zvolenyFiltr)
{
    TDialogUlozeni d;
    d.Titulek = QString::fromUtf8(titulek);
    d.Filtr = QString::fromUtf8(filtr);
    d.Nabidnuty = nabidnuty;
    d.Slozka = slozka;
    if (zvolenyFiltr)
        d.IndexFiltru = *zvolenyFiltr;
    // The leading :: is needed, because the function of the same name in this namespace hides the
    // global one.
    const QString soubor = ::VyberSouborKUlozeni(rodic, d);
    if (soubor.isEmpty())
        return {};
    // Folder and filter go back to the caller only after a choice, so cancelling changes neither.
    slozka = d.Slozka;
    if (zvolenyFiltr)
        *zvolenyFiltr = d.IndexFiltru;
    return soubor;
}

bool KlavesaOkna(QWidget* okno, const QEvent* udalost, bool seznam, const std::function<void()>& otevrit,
                 const std::function<void()>& odstranit)
{
    // The cast below is valid only for key events, so other types have to leave first.
    if (udalost->type() != QEvent::KeyPress)
        return false;
    const int klavesa = static_cast<const QKeyEvent*>(udalost)->key();
    // Escape closes the window wherever the focus is, while Insert and Delete act only when
    // `seznam` is set. True tells the caller that the key has been used.
    if (klavesa == Qt::Key_Escape) {
        okno->close();
        return true;
    }
    if (seznam && klavesa == Qt::Key_Insert) {
        otevrit();
        return true;
    }
    if (seznam && klavesa == Qt::Key_Delete) {
        odstranit();
        return true;
    }
    return false;
}

void OznacOtevreni(QAction* polozka, QAction* tlacitko, bool otevreno)
{
    // Either action may be null. The item is made checkable first, since an action shows a check
    // mark only then.
    if (polozka) {
        polozka->setCheckable(true);
        polozka->setChecked(otevreno);
    }
    if (tlacitko)
        tlacitko->setEnabled(!otevreno);
}

// The position is kept in the widget alone, so there is no second value that could drift from it.
int TPrubehLiskou::position() const { return liska_->value(); }
void TPrubehLiskou::setPosition(int pozice) { liska_->setValue(pozice); }
int TPrubehLiskou::maximum() const { return liska_->maximum(); }

}  // namespace seznamygps
