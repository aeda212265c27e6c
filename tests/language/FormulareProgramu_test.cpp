// Every form of the program against one generated language file.
#include "FormulareProgramu.h"
#include "Pripravky.h"
#include "language/TZpravy.h"
#include "language/ui/GeneratorJazyka.h"
#include "language/ui/NacteniJazyka.h"
#include "language/ui/TRegistrFormularu.h"
#include "model/TNazvyKonstant.h"
#include "platform/Cp1250.h"
#include "support/Formulare.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

namespace {

// A tool bar's action shows its hint; one in a menu its caption.
bool naListe(const QAction* a)
{
    bool lista = false;
    for (const QObject* o : a->associatedObjects()) {
        if (qobject_cast<const QMenu*>(o))
            return false;
        lista = lista || qobject_cast<const QToolBar*>(o);
    }
    return lista;
}

// "<form>/<object>: <text>" for every text a user can see in the form that
// is not a text of the language file "X<key>". One-character texts are
// written to no file, labels and buttons with Tag -1 get their texts at run
// time, pick lists with Tag -1 hold fixed texts (hemispheres, notations), and
// the main window's caption is the program's.
void ciziTexty(const TRegistrFormularu::TFormular& f, QStringList& nalezene)
{
    const auto zkontroluj = [&](const QObject* o, QString text) {
        text.remove('&');
        if (text.trimmed().size() > 1 && !text.trimmed().startsWith('X'))
            nalezene << f.Instance + '/' + o->objectName() + ": " + text;
    };
    if (!f.JeHlavniOkno())
        zkontroluj(f.Formular, f.Formular->windowTitle());
    const auto patriFormulari = [&](const QObject* o) {
        for (const QObject* p = o; p; p = p->parent()) {
            if (p == f.Formular)
                return true;
            const auto* w = qobject_cast<const QWidget*>(p);
            if (w && w->isWindow() && !qobject_cast<const QMenu*>(w))
                return false;
        }
        return false;
    };
    for (QObject* o : f.Formular->findChildren<QObject*>()) {
        if (!patriFormulari(o))
            continue;
        if (o->property("Tag").toInt() == -1 &&
            (qobject_cast<QLabel*>(o) || qobject_cast<QPushButton*>(o) || qobject_cast<QComboBox*>(o)))
            continue;
        if (auto* l = qobject_cast<QLabel*>(o))
            zkontroluj(o, l->text());
        else if (auto* t = qobject_cast<QToolButton*>(o); t && !t->objectName().isEmpty())
            zkontroluj(o, t->toolTip());
        else if (auto* b = qobject_cast<QAbstractButton*>(o); b && !qobject_cast<QToolButton*>(o))
            zkontroluj(o, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            zkontroluj(o, g->title());
        else if (auto* m = qobject_cast<QMenu*>(o))
            zkontroluj(o, m->title());
        else if (auto* a = qobject_cast<QAction*>(o); a && !a->isSeparator() && a->isVisible())
            zkontroluj(o, naListe(a) ? a->toolTip() : a->text());
        else if (auto* tw = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < tw->count(); ++i)
                zkontroluj(o, tw->tabText(i));
        else if (auto* tb = qobject_cast<QTabBar*>(o); tb && !qobject_cast<QTabWidget*>(tb->parent()))
            for (int i = 0; i < tb->count(); ++i)
                zkontroluj(o, tb->tabText(i));
        else if (auto* lv = qobject_cast<QTreeWidget*>(o))
            for (int i = 0; i < lv->columnCount(); ++i)
                zkontroluj(o, lv->headerItem()->text(i));
        else if (auto* tv = qobject_cast<QTreeView*>(o); tv && tv->model())
            // A list over a model of its own shows the model's captions.
            for (int i = 0; i < tv->model()->columnCount(); ++i)
                zkontroluj(o, tv->model()->headerData(i, Qt::Horizontal).toString());
        else if (auto* cb = qobject_cast<QComboBox*>(o); cb && !cb->isEditable())
            for (int i = 0; i < cb->count(); ++i)
                zkontroluj(o, cb->itemText(i));
    }
}

// The forms of the program with two small fixtures beside them, so that the
// walk is shown to find what it must find.
TEST(ProgramForms, OneGeneratedFileReachesEveryVisibleText)
{
    pokus::VychoziStav();
    const QString slozka = bltest::freshDir("formulare-programu") + "/";
    const auto formulare = VytvorFormulareProgramu();
    TFUkazka ukazka(QStringLiteral("FUkazka_1"));
    TFHlavni hlavni(QStringLiteral("FHlavniUkazka"));

    TNazvyKonstant nazvy = VychoziNazvyKonstant();
    ASSERT_TRUE(VygenerujJazykovySoubor(slozka + "Vse.ini", nazvy));
    pokus::NahradHodnoty(slozka + "Vse.ini", slozka + "X.ini");

    NactiJazyk(slozka, "X", false, nazvy, nullptr);
    QStringList nalezene;
    for (const auto& f : TRegistrFormularu::Registr().Formulare())
        ciziTexty(f, nalezene);
    EXPECT_TRUE(nalezene.isEmpty()) << nalezene.join('\n').toStdString();
    EXPECT_EQ(hlavni.LVItinerar->headerItem()->text(2), "XLVItinerar2");
    EXPECT_EQ(ukazka.windowTitle(), "XFUkazka_1");

    for (const auto& k : TZpravy::Klice())
        EXPECT_EQ(Zpravy().Text(k), "X" + std::string(k.Klic)) << k.Sekce << "/" << k.Klic;
    for (const auto& t : nazvy.Tabulky())
        for (size_t i = 0; i < t.Texty.size(); ++i)
            EXPECT_EQ(t.Texty[i], "X" + std::to_string(i)) << t.Sekce;
    pokus::VychoziStav();
}

TEST(ProgramForms, ShippedCzechLanguageFileIsCurrent)
{
    pokus::VychoziStav();
    const QString slozka = bltest::freshDir("cesky-ini") + "/";
    const auto formulare = VytvorFormulareProgramu();
    ASSERT_TRUE(VygenerujJazykovySoubor(slozka + "Česky.ini", VychoziNazvyKonstant()));
    const std::string dodany = bltest::readFileBytes(QStringLiteral(BL_SOURCE_DIR "/data/Jazyky/Česky.ini"));
    EXPECT_TRUE(dodany == bltest::readFileBytes(slozka + "Česky.ini"))
        << "data/Jazyky/Česky.ini is not what the forms give: cmake --build build --target cesky_ini";
}

}  // namespace

namespace {

// A named tool button of the main window that shows only its picture says
// in its tool tip what it does (the language file carries the tip).
TEST(ProgramForms, PictureButtonsOfTheMainWindowHaveToolTips)
{
    pokus::VychoziStav();
    const auto formulare = VytvorFormulareProgramu();
    QStringList bezTipu;
    for (const auto& f : TRegistrFormularu::Registr().Formulare()) {
        if (!f.JeHlavniOkno())
            continue;
        for (const QToolButton* t : f.Formular->findChildren<QToolButton*>())
            // Qt's own buttons (tab scrolling, tool bar extension) left out.
            if (!t->objectName().isEmpty() && !t->objectName().startsWith("qt_") &&
                !qobject_cast<const QTabBar*>(t->parentWidget()) && !t->defaultAction() &&
                t->toolButtonStyle() == Qt::ToolButtonIconOnly && t->toolTip().trimmed().isEmpty())
                bezTipu << t->objectName();
    }
    EXPECT_TRUE(bezTipu.isEmpty()) << bezTipu.join('\n').toStdString();
}

}  // namespace

// Labels show names, notes and file paths: a text that looks like markup is
// shown as it is in every window of the program.
TEST(ProgramForms, EveryLabelShowsMarkupAsTyped)
{
    pokus::VychoziStav();
    const auto formulare = VytvorFormulareProgramu();
    const QString text = QStringLiteral("<b>Okruh</b> & <i>kolo</i>");
    // The one label of markup: the partner's link, built of escaped parts.
    const QStringList odkazy{QStringLiteral("Form1/IPevrant")};
    QStringList zmizele, bohate;
    for (const auto& f : TRegistrFormularu::Registr().Formulare())
        for (QLabel* l : f.Formular->findChildren<QLabel*>()) {
            const QString jmeno = f.Instance + '/' + l->objectName();
            if (l->textFormat() == Qt::RichText)
                bohate << jmeno;
            l->setText(text);
            if (bltest::zobrazenyText(l) != text)
                zmizele << jmeno;
        }
    bohate.removeDuplicates();
    EXPECT_EQ(bohate, odkazy);
    zmizele.removeAll(odkazy.front());
    EXPECT_TRUE(zmizele.isEmpty()) << zmizele.join('\n').toStdString();
    pokus::VychoziStav();
}
