#include "language/ui/StavFormularu.h"

#include <QGuiApplication>
#include <algorithm>
#include <QScreen>
#include <QHeaderView>
#include <QTreeView>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <vector>

#include "language/ui/TRegistrFormularu.h"
#include "language/ui/TStavOkna.h"
#include "platform/Dpi.h"

namespace {

std::string sekce(const QWidget* okno)
{
    if (const auto* f = TRegistrFormularu::Registr().Najdi(okno))
        return f->Globalni.toStdString();
    return okno->objectName().section('_', 0, 0).toStdString();
}

// The list views whose columns are saved, in design order: item lists and
// lists over a model alike.
std::vector<QTreeView*> seznamy(const QWidget* okno)
{
    std::vector<QTreeView*> v;
    if (const auto* f = TRegistrFormularu::Registr().Najdi(okno)) {
        for (const TKomponenta& k : f->Komponenty)
            if (k.Druh == DruhKomponenty::ListView && k.Tag != -1)
                if (auto* t = qobject_cast<QTreeView*>(k.Objekt.data()))
                    v.push_back(t);
    }
    return v;
}

int sloupcu(const QTreeView* t) { return t->header()->count(); }

std::string klicSloupce(const QTreeView* t, int i) { return t->objectName().toStdString() + std::to_string(i); }

}  // namespace

int PixeluNaPalec(const QWidget* okno)
{
    const QScreen* s = okno ? okno->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return 96;
    return bl::validDpi(qRound(s->logicalDotsPerInchX()));
}

void NactiRozmeryFormulare(const TUlozenyStav& stav, QWidget* okno, int ppi)
{
    const std::string s = sekce(okno);
    // Without a stored value the form keeps the size it has on this monitor.
    const int sirka = stav.MaHodnotu(s, "Sirka") ? stav.Velikost(s, "Sirka", 0, ppi) : okno->width();
    const int vyska = stav.MaHodnotu(s, "Vyska") ? stav.Velikost(s, "Vyska", 0, ppi) : okno->height();
    okno->resize(std::max(sirka, 1), std::max(vyska, 1));
    if (stav.Logika(s, "Maximalizovano", false))
        okno->setWindowState(okno->windowState() | Qt::WindowMaximized);
    else
        okno->setWindowState(okno->windowState() & ~Qt::WindowMaximized);
    for (QTreeView* t : seznamy(okno))
        for (int i = 0; i < sloupcu(t); ++i) {
            const int v = stav.Cislo(s, klicSloupce(t, i), 0);
            if (v > 0)
                t->setColumnWidth(i, TUlozenyStav::ZUlozene(v, ppi));
        }
}

void UlozRozmeryFormulare(TUlozenyStav& stav, const QWidget* okno, int ppi)
{
    const std::string s = sekce(okno);
    const bool max = okno->isMaximized();
    if (!max) {
        stav.ZapisVelikost(s, "Sirka", okno->width(), ppi);
        stav.ZapisVelikost(s, "Vyska", okno->height(), ppi);
    }
    stav.ZapisLogiku(s, "Maximalizovano", max);
    for (QTreeView* t : seznamy(okno))
        for (int i = 0; i < sloupcu(t); ++i)
            stav.ZapisVelikost(s, klicSloupce(t, i), t->columnWidth(i), ppi);
}

void NactiRozmeryOken(const TUlozenyStav& stav)
{
    for (const char* jmeno : OknaSRozmery)
        if (const auto* f = TRegistrFormularu::Registr().NajdiGlobalni(QString::fromLatin1(jmeno)))
            NactiRozmeryFormulare(stav, f->Formular, PixeluNaPalec(f->Formular));
}

void UlozRozmeryOken(TUlozenyStav& stav)
{
    for (const char* jmeno : OknaSRozmery)
        if (const auto* f = TRegistrFormularu::Registr().NajdiGlobalni(QString::fromLatin1(jmeno)))
            UlozRozmeryFormulare(stav, f->Formular, PixeluNaPalec(f->Formular));
}

namespace {

// The forms with keys of their own, as NactiStavFormularu walks them. The
// list is taken whole first: a form's load may make or remove others.
std::vector<QPointer<QWidget>> formulareSeStavem()
{
    const TRegistrFormularu& r = TRegistrFormularu::Registr();
    std::vector<QPointer<QWidget>> v;
    for (const TRegistrFormularu::TFormular& f : r.Formulare())
        if (f.Formular && r.NajdiGlobalni(f.Globalni) == &f && dynamic_cast<TStavOkna*>(f.Formular.data()))
            v.emplace_back(f.Formular);
    return v;
}

}  // namespace

void NactiStavFormularu(const bl::IniStore& stav)
{
    for (const QPointer<QWidget>& f : formulareSeStavem())
        if (f)
            dynamic_cast<TStavOkna*>(f.data())->NactiStav(stav);
}

void UlozStavFormularu(bl::IniStore& stav)
{
    for (const QPointer<QWidget>& f : formulareSeStavem())
        if (f)
            dynamic_cast<const TStavOkna*>(f.data())->UlozStav(stav);
}

bool LzeUmistovatOkna()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QPoint PoziceOkna(const QWidget* okno) { return okno->frameGeometry().topLeft(); }

void UmistiOkno(QWidget* okno, const QPoint& ramec)
{
    if (!LzeUmistovatOkna())
        return;
    const QPoint okraj = okno->geometry().topLeft() - okno->frameGeometry().topLeft();
    QWindow* w = okno->windowHandle();
    if (!w) {
        // Not made yet: Qt keeps a move as the frame's position until the
        // frame is there.
        okno->move(ramec);
    } else if (!okraj.isNull() || okno->isVisible()) {
        // The frame is known: the client area goes where it lies within it,
        // given as the client's position, so that nothing takes it for the
        // frame's again.
        const QRect klient(ramec + okraj, okno->size());
        okno->setGeometry(klient);
        w->setGeometry(klient);
    } else {
        // Made but not framed yet: the windowing system adds the frame it
        // will give. A move of the widget would put the client area there.
        w->setFramePosition(ramec);
        okno->setAttribute(Qt::WA_Moved, false);
    }
}

namespace {

// Remembers a form's frame position when it is hidden and puts it back when
// it is shown again.
class TDrzeniPozice : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* okno = static_cast<QWidget*>(o);
        // A maximised or full-screen window has no position of its own.
        if (okno->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
            return false;
        if (e->type() == QEvent::Hide && !e->spontaneous() && okno->isWindow()) {
            ramec_ = PoziceOkna(okno);
            klient_ = okno->pos();
            ulozeno_ = true;
        } else if (e->type() == QEvent::Show && !e->spontaneous() && ulozeno_ && okno->isWindow()) {
            // A window its own code moved since (WA_Moved, elsewhere) goes
            // there; Qt's own placement of a dialog leaves WA_Moved off.
            if (!okno->testAttribute(Qt::WA_Moved) || okno->pos() == klient_)
                UmistiOkno(okno, ramec_);
        }
        return false;
    }

private:
    QPoint ramec_, klient_;
    bool ulozeno_ = false;
};

}  // namespace

void DrzPoziciOkna(QWidget* okno)
{
    if (!okno)
        return;
    // The filter has no meta-object of its own, so findChild would take any
    // child for it.
    for (QObject* d : okno->children())
        if (dynamic_cast<TDrzeniPozice*>(d))
            return;
    okno->installEventFilter(new TDrzeniPozice(okno));
}
