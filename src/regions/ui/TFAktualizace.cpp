#include "regions/ui/TFAktualizace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHeaderView>

#include <algorithm>
#include <thread>

#include "language/TZpravy.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TUkazateleNaUzly.h"
#include "platform/HttpClient.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "platform/Numbers.h"
#include "regions/TStat.h"
#include "regions/TThreadAktualizace.h"
#include "settings/Adresy.h"
#include "settings/TFNast.h"
#include "ui_TFAktualizace.h"

TFAktualizace* FAktualizace = nullptr;

namespace {

constexpr std::string_view Sekce = "FAktualizace";
constexpr int PocetSloupcu = 5;

// The server's list, fetched on a thread of its own while the UI thread
// keeps painting (input waits), so a slow server never freezes the window.
bl::HttpResult stahniSeznam(const TNastaveniAktualizace& n)
{
    bl::HttpResult vysledek;
    QEventLoop smycka;
    std::thread vlakno([&] {
        bl::HttpClient klient;
        NastavKlienta(klient, n);
        klient.setTotalTimeoutMs(std::min<long>(n.CelkemMs, 60000));
        klient.setMaxBodyBytes(16 * 1024 * 1024);
        vysledek = klient.get(AdresaNaServeru(n.Adresa, "aktualizace.php"));
        QMetaObject::invokeMethod(&smycka, "quit", Qt::QueuedConnection);
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);
    smycka.exec(QEventLoop::ExcludeUserInputEvents);
    QApplication::restoreOverrideCursor();
    vlakno.join();
    return vysledek;
}

QString datum(const QDate& d)
{
    return QString::fromStdString(bl::formatDate({d.day(), d.month(), d.year()}));
}

template <class T>
int porovnej(const T& a, const T& b)
{
    return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace

TFAktualizace::TFAktualizace(QWidget* rodic) : QDialog(rodic), ui_(std::make_unique<Ui::TFAktualizace>())
{
    ui_->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The design's sizes are for 96 dpi.
    const int ppi = logicalDpiY();
    const auto s = [ppi](int v) { return ppi * v / 96; };
    setMinimumSize(s(minimumWidth()), s(minimumHeight()));
    resize(s(width()), s(height()));
    QHeaderView* hlavicka = ui_->LVOblasti->header();
    hlavicka->setSectionsClickable(true);
    hlavicka->setStretchLastSection(false);
    hlavicka->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < PocetSloupcu; ++i)
        hlavicka->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    connect(hlavicka, &QHeaderView::sectionClicked, this, &TFAktualizace::LVOblastiColumnClick);
    connect(ui_->LVOblasti, &QTreeWidget::itemChanged, this, &TFAktualizace::LVOblastiChange);
    connect(ui_->BOK, &QPushButton::clicked, this, &TFAktualizace::BOKClick);
    connect(ui_->BOznacVse, &QPushButton::clicked, this, &TFAktualizace::BOznacVseClick);
    connect(ui_->BZrusOznaceni, &QPushButton::clicked, this, &TFAktualizace::BZrusOznaceniClick);
    connect(ui_->BStorno, &QPushButton::clicked, this, &TFAktualizace::reject);
    RegistrujFormular(this, "FAktualizace_1");
}

TFAktualizace::~TFAktualizace()
{
    // The worker is a child: its destructor stops it and waits for it.
    delete vlakno_;
    if (FAktualizace == this)
        FAktualizace = nullptr;
}

void TFAktualizace::prevezmiNastaveni()
{
    if (!FNast)
        return;
    Nastaveni.SlozkaMap = FNast->SlozkaMap;
    if (!Nastaveni.SlozkaMap.empty() && Nastaveni.SlozkaMap.back() != '/')
        Nastaveni.SlozkaMap += '/';
    Nastaveni.Adresa = FNast->AdresaMapovehoServeru;
    Nastaveni.CaSoubor = FNast->CASoubor;
}

bool TFAktualizace::Zobraz(TStat* katalog, const std::string& mapy)
{
    Katalog = katalog;
    AktualizovanaOtevrena = false;
    mapy_ = mapy;
    NactiSeznam(true, mapy);
    ui_->LVOblasti->setFocus();
    exec();
    return AktualizovanaOtevrena;
}

bool TFAktualizace::NactiSeznam(bool interaktivni, const std::string& mapy)
{
    prevezmiNastaveni();
    ui_->LVOblasti->clear();
    nabidka_.clear();
    LVOblastiChange();
    if (Katalog)
        Katalog->NactiHlavicky(Nastaveni.SlozkaMap);
    if (!AdresaNastavena(Nastaveni.Adresa, "AdresaMapovehoServeru"))
        return false;

    const bl::HttpResult odpoved = stahniSeznam(Nastaveni);
    // An unreachable server is said, also in the dialog the user opened
    // (which would otherwise just stay empty).
    if (!odpoved.ok) {
        bl::showMessage(Zpravy().FAktualizace.ChybaSpojeni + odpoved.error, bl::MessageKind::Error);
        return false;
    }
    const THlavicky zadne;
    nabidka_ = NabizeneMapy(CtiSeznamAktualizaci(odpoved.body), Katalog ? Katalog->VsechnyOblasti : zadne,
                            Nastaveni.SlozkaMap, CislaMap(mapy));

    ui_->LVOblasti->blockSignals(true);
    for (size_t i = 0; i < nabidka_.size(); ++i) {
        const TNabizenaMapa& n = nabidka_[i];
        auto* r = new QTreeWidgetItem(ui_->LVOblasti);
        r->setText(0, QString::fromStdString(n.Mapa.Nazev));
        r->setText(1, QString::number(n.Mapa.Cislo));
        r->setText(2, n.Stavajici.isValid() ? datum(n.Stavajici)
                                            : QString::fromStdString(Zpravy().FAktualizace.Nenainstalovana));
        r->setText(3, QString::fromStdString(n.Mapa.Datum));
        r->setText(4, QString::fromStdString(VelikostMB(n.Mapa.Velikost)));
        for (int s = 1; s < PocetSloupcu; ++s)
            r->setTextAlignment(s, s == 2 || s == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        r->setData(0, Qt::UserRole, int(i));
        r->setCheckState(0, Qt::Checked);
    }
    ui_->LVOblasti->blockSignals(false);
    serad();
    LVOblastiChange();
    if (interaktivni && nabidka_.empty())
        bl::showMessage(Zpravy().FAktualizace.MapyAktualni, bl::MessageKind::Information);
    return !nabidka_.empty();
}

int TFAktualizace::LVOblastiCompare(const QTreeWidgetItem* r1, const QTreeWidgetItem* r2) const
{
    const TNabizenaMapa& a = nabidka_[size_t(r1->data(0, Qt::UserRole).toInt())];
    const TNabizenaMapa& b = nabidka_[size_t(r2->data(0, Qt::UserRole).toInt())];
    int v = 0;
    switch (RaditSloupec) {
    case 0: v = PorovnejNazvy(a.Mapa.Nazev, b.Mapa.Nazev); break;
    case 1: v = porovnej(a.Mapa.Cislo, b.Mapa.Cislo); break;
    // Dates newest first; a map not installed counts as the oldest.
    case 2: v = porovnej(b.Stavajici, a.Stavajici); break;
    case 3: v = porovnej(b.Mapa.Den, a.Mapa.Den); break;
    case 4: v = porovnej(bl::parseFloat(VelikostMB(a.Mapa.Velikost)), bl::parseFloat(VelikostMB(b.Mapa.Velikost))); break;
    default: break;
    }
    return RaditVzestupne ? v : -v;
}

void TFAktualizace::serad()
{
    QTreeWidget* lv = ui_->LVOblasti;
    const QTreeWidgetItem* aktualni = lv->currentItem();
    std::vector<QTreeWidgetItem*> radky;
    while (lv->topLevelItemCount() > 0)
        radky.push_back(lv->takeTopLevelItem(0));
    std::stable_sort(radky.begin(), radky.end(),
                     [this](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return LVOblastiCompare(a, b) < 0; });
    lv->blockSignals(true);
    for (QTreeWidgetItem* r : radky)
        lv->addTopLevelItem(r);
    lv->blockSignals(false);
    if (aktualni)
        lv->setCurrentItem(const_cast<QTreeWidgetItem*>(aktualni));
}

void TFAktualizace::LVOblastiColumnClick(int sloupec)
{
    // Rows keep their positions while the worker refers to them.
    if (Bezi || sloupec < 0 || sloupec >= PocetSloupcu)
        return;
    if (sloupec == RaditSloupec) {
        RaditVzestupne = !RaditVzestupne;
    } else {
        RaditSloupec = sloupec;
        RaditVzestupne = true;
    }
    serad();
}

void TFAktualizace::LVOblastiChange()
{
    const QTreeWidget* lv = ui_->LVOblasti;
    int oznaceno = 0;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        if (lv->topLevelItem(i)->checkState(0) == Qt::Checked)
            ++oznaceno;
    ui_->BOK->setEnabled(!Bezi && oznaceno > 0);
    ui_->BOznacVse->setEnabled(!Bezi && oznaceno < lv->topLevelItemCount());
    ui_->BZrusOznaceni->setEnabled(!Bezi && oznaceno > 0);
}

void TFAktualizace::oznac(bool ano)
{
    QTreeWidget* lv = ui_->LVOblasti;
    lv->blockSignals(true);
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        lv->topLevelItem(i)->setCheckState(0, ano ? Qt::Checked : Qt::Unchecked);
    lv->blockSignals(false);
    LVOblastiChange();
}

void TFAktualizace::BOznacVseClick() { oznac(true); }

void TFAktualizace::BZrusOznaceniClick() { oznac(false); }

void TFAktualizace::BOKClick()
{
    if (Bezi)
        return;
    std::vector<TThreadAktualizace::TMapa> mapy;
    const QTreeWidget* lv = ui_->LVOblasti;
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* r = lv->topLevelItem(i);
        if (r->checkState(0) == Qt::Checked)
            mapy.push_back({nabidka_[size_t(r->data(0, Qt::UserRole).toInt())].Mapa, i});
    }
    if (mapy.empty())
        return;
    prevezmiNastaveni();
    Nastaveni.NacistUpravy = ui_->CBNacistUpravy->isChecked();
    std::vector<int> otevrene;
    if (Katalog)
        for (const THlavickaOblasti* h : Katalog->VybraneOblasti)
            otevrene.push_back(h->ID);

    Bezi = true;
    chyba_.clear();
    setCursor(Qt::BusyCursor);
    LVOblastiChange();
    vlakno_ = new TThreadAktualizace(std::move(mapy), Nastaveni, std::move(otevrene), this);
    connect(
        vlakno_, &TThreadAktualizace::ZacatekRadku, this,
        [this](int radek) {
            if (QTreeWidgetItem* r = ui_->LVOblasti->topLevelItem(radek)) {
                ui_->LVOblasti->setCurrentItem(r);
                ui_->LVOblasti->scrollToItem(r);
            }
        },
        Qt::QueuedConnection);
    connect(
        vlakno_, &TThreadAktualizace::KonecRadku, this,
        [this](int radek) {
            if (QTreeWidgetItem* r = ui_->LVOblasti->topLevelItem(radek))
                r->setCheckState(0, Qt::Unchecked);
        },
        Qt::QueuedConnection);
    connect(
        vlakno_, &TThreadAktualizace::Postup, this,
        [this](int pozice) { ui_->Progress->setValue(std::clamp(pozice, 0, 100)); }, Qt::QueuedConnection);
    connect(
        vlakno_, &TThreadAktualizace::Chyba, this, [this](const QString& text) { chyba_ = text.toStdString(); },
        Qt::QueuedConnection);
    connect(vlakno_, &QThread::finished, this, &TFAktualizace::ThreadTerminated, Qt::QueuedConnection);
    vlakno_->start();
}

void TFAktualizace::ThreadTerminated()
{
    if (!vlakno_)
        return;
    vlakno_->wait();
    if (vlakno_->AktualizovanaOtevrena())
        AktualizovanaOtevrena = true;
    vlakno_->deleteLater();
    vlakno_ = nullptr;
    Bezi = false;
    unsetCursor();
    if (zavrit_) {
        zavrit_ = false;
        QDialog::reject();
        return;
    }
    if (!chyba_.empty()) {
        const std::string text = std::move(chyba_);
        chyba_.clear();
        bl::showMessage(text, bl::MessageKind::Error);
    }
    // Maps installed now drop out of the list.
    NactiSeznam(true, mapy_);
}

void TFAktualizace::reject()
{
    // Closing while the worker runs stops it; the dialog closes as soon as
    // it has ended.
    if (Bezi) {
        zavrit_ = true;
        if (vlakno_)
            vlakno_->Zrus();
        return;
    }
    QDialog::reject();
}

void TFAktualizace::closeEvent(QCloseEvent* udalost)
{
    if (Bezi) {
        udalost->ignore();
        reject();
        return;
    }
    QDialog::closeEvent(udalost);
}

bool TFAktualizace::UpozornovatNaAktualizace() const { return ui_->CBUpozorneniNaAktualizace->isChecked(); }

void TFAktualizace::NactiStav(const bl::IniStore& ini)
{
    ui_->CBNacistUpravy->setChecked(ini.readBool(Sekce, "NacistUpravy", ui_->CBNacistUpravy->isChecked()));
    ui_->CBUpozorneniNaAktualizace->setChecked(
        ini.readBool(Sekce, "UpozorneniNaAktualizace", ui_->CBUpozorneniNaAktualizace->isChecked()));
    const int sloupec = ini.readInt(Sekce, "OblastiRaditSloupec", 0);
    RaditSloupec = sloupec >= 0 && sloupec < PocetSloupcu ? sloupec : 0;
    RaditVzestupne = ini.readBool(Sekce, "OblastiRaditVzestupne", true);
}

void TFAktualizace::UlozStav(bl::IniStore& ini) const
{
    ini.writeBool(Sekce, "NacistUpravy", ui_->CBNacistUpravy->isChecked());
    ini.writeBool(Sekce, "UpozorneniNaAktualizace", ui_->CBUpozorneniNaAktualizace->isChecked());
    ini.writeInt(Sekce, "OblastiRaditSloupec", RaditSloupec);
    ini.writeBool(Sekce, "OblastiRaditVzestupne", RaditVzestupne);
}
