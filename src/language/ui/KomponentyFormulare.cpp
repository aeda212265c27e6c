/*
 * Finds the translatable objects of a form and gives uniform access to their texts. A recursive
 * walk over the object tree asks for the kind of each named object and records it with a guarded
 * pointer, its name and its Tag. The kind stored then decides which Qt property the single-text
 * methods read or write, while the item methods look at the object's class instead. The recorded
 * components can outlive their objects, so each access checks the pointer or goes through a cast
 * that yields null. The last two functions do the same for edit boxes, which are not among the
 * kinds.
 */
#include "language/ui/KomponentyFormulare.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

namespace {

// A Tag that is set but does not convert to a number also gives 0, as QVariant does.
int TagObjektu(const QObject* o)
{
    const QVariant t = o->property("Tag");
    return t.isValid() ? t.toInt() : 0;
}

// The tab widget whose page the widget is, with the page's index.
QTabWidget* zalozkyStranky(const QObject* o, int& index)
{
    // A QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the
    // grandparent of the page, not its parent. A page of a plain stack fails at the second cast.
    const QWidget* w = qobject_cast<const QWidget*>(o);
    if (!w || !qobject_cast<QStackedWidget*>(w->parentWidget()))
        return nullptr;
    auto* tw = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
    if (!tw)
        return nullptr;
    // The index is -1 for a widget that is not a page of this tab widget; null is returned then,
    // and the index must not be used.
    index = tw->indexOf(const_cast<QWidget*>(w));
    return index >= 0 ? tw : nullptr;
}

bool jeNastrojova(const QAction* a)
{
    bool naListe = false;
    // One menu decides at once, whatever the order of the objects: an action on both a tool bar
    // and a menu counts as a menu item. An action in neither place gives false too.
    for (const QObject* o : a->associatedObjects()) {
        if (qobject_cast<const QMenu*>(o))
            return false;
        if (qobject_cast<const QToolBar*>(o))
            naListe = true;
    }
    return naListe;
}

// The children in creation order; the pages of a stack (and so of a tab
// widget) in page order, since showing a page raises it to the end.
QObjectList detiVPoradi(QObject* rodic)
{
    QObjectList deti = rodic->children();
    if (auto* stack = qobject_cast<QStackedWidget*>(rodic)) {
        QObjectList stranky;
        for (int i = 0; i < stack->count(); ++i)
            stranky << stack->widget(i);
        // The stack's other children, such as its layout, follow the pages so that none is lost to
        // the walk.
        for (QObject* o : deti)
            if (!stranky.contains(o))
                stranky << o;
        deti = stranky;
    }
    return deti;
}

void projdi(QObject* rodic, std::vector<TKomponenta>& komponenty, bool (*preskocit)(const QWidget*))
{
    for (QObject* o : detiVPoradi(rodic)) {
        if (const QWidget* w = qobject_cast<const QWidget*>(o)) {
            // Skipping a window leaves out its whole subtree. Menus are windows to Qt as well, but
            // their actions belong to this form, hence the exception.
            if (w->isWindow() && !qobject_cast<const QMenu*>(w))
                continue;
            if (preskocit && preskocit(w))
                continue;
        }
        const QString jmeno = o->objectName();
        DruhKomponenty druh;
        // The kind is set only when DruhObjektu returns true, so it has to be the last condition
        // before the value is used.
        if (!jmeno.isEmpty() && !jmeno.startsWith(QLatin1String("qt_")) && DruhObjektu(o, druh))
            komponenty.push_back({o, jmeno, druh, TagObjektu(o)});
        // The walk goes on below unnamed and unknown objects too, since a plain container may hold
        // named components. A parent is recorded before its children.
        projdi(o, komponenty, preskocit);
    }
}

}  // namespace

// Tells the kind by the first matching class, so the order of the tests is part of the result: a
// label used directly as a tab page is a Label, not a TabSheet. When it returns false, `druh` is
// left as it was.
bool DruhObjektu(const QObject* o, DruhKomponenty& druh)
{
    int index = 0;
    // QTreeWidget derives from QTreeView, so this one test takes both the item-based lists and
    // those over a model.
    if (qobject_cast<const QTreeView*>(o))
        druh = DruhKomponenty::ListView;
    else if (qobject_cast<const QTabBar*>(o) && !qobject_cast<const QTabWidget*>(o->parent()))
        druh = DruhKomponenty::TabSet;
    else if (qobject_cast<const QToolButton*>(o))
        druh = DruhKomponenty::ToolButton;
    else if (const auto* a = qobject_cast<const QAction*>(o)) {
        if (a->isSeparator())
            return false;
        druh = jeNastrojova(a) ? DruhKomponenty::ToolButton : DruhKomponenty::MenuItem;
    } else if (qobject_cast<const QPushButton*>(o))
        druh = DruhKomponenty::Button;
    else if (qobject_cast<const QMenu*>(o))
        druh = DruhKomponenty::MenuItem;
    else if (qobject_cast<const QLabel*>(o))
        druh = DruhKomponenty::Label;
    else if (qobject_cast<const QGroupBox*>(o))
        druh = DruhKomponenty::GroupBox;
    else if (zalozkyStranky(o, index))
        druh = DruhKomponenty::TabSheet;
    else if (qobject_cast<const QRadioButton*>(o))
        druh = DruhKomponenty::RadioButton;
    else if (qobject_cast<const QCheckBox*>(o))
        druh = DruhKomponenty::CheckBox;
    else
        return false;
    return true;
}

std::vector<TKomponenta> NajdiKomponenty(QWidget* formular, bool (*preskocit)(const QWidget*))
{
    std::vector<TKomponenta> komponenty;
    // The walk starts at the children: the form itself is not in the list, and a null form gives
    // an empty one.
    if (formular)
        projdi(formular, komponenty, preskocit);
    return komponenty;
}

void TKomponenta::NastavTextyPolozek(const std::vector<QString>& texty) const
{
    if (auto* t = qobject_cast<QTreeWidget*>(Objekt.data())) {
        // Each caption set on the header item would lay the header out
        // again: change a copy and put it in place once.
        std::unique_ptr<QTreeWidgetItem> hlavicka;
        // Texts beyond the last column are ignored, and columns beyond the last text keep their
        // captions.
        for (int i = 0; i < int(texty.size()) && i < t->columnCount(); ++i) {
            if (texty[size_t(i)].isNull() || t->headerItem()->text(i) == texty[size_t(i)])
                continue;
            // The copy is made at the first caption that really differs, so applying the same
            // language again leaves the header alone.
            if (!hlavicka)
                hlavicka.reset(t->headerItem()->clone());
            hlavicka->setText(i, texty[size_t(i)]);
        }
        // The tree takes ownership of the new header item and deletes the old one, so pointers to
        // the old item must not be kept.
        if (hlavicka)
            t->setHeaderItem(hlavicka.release());
        return;
    }
    // This test has to follow the one for QTreeWidget, which is a QTreeView too and would match
    // here.
    if (auto* v = qobject_cast<QTreeView*>(Objekt.data()); v && v->model()) {
        // A list over a model of its own: the captions are the model's.
        for (int i = 0; i < int(texty.size()) && i < v->model()->columnCount(); ++i)
            if (!texty[size_t(i)].isNull())
                v->model()->setHeaderData(i, Qt::Horizontal, texty[size_t(i)]);
        return;
    }
    for (int i = 0; i < int(texty.size()); ++i)
        if (!texty[size_t(i)].isNull())
            NastavTextPolozky(i, texty[size_t(i)]);
}

// The static casts rely on `Druh` being what DruhObjektu found for this very object; a component
// put together with another kind would be cast to the wrong class.
QString TKomponenta::Text() const
{
    QObject* o = Objekt.data();
    if (!o)
        return {};
    switch (Druh) {
    case DruhKomponenty::ToolButton:
        // This kind covers two unrelated classes, an action and a QToolButton, so the class is
        // tested before the cast.
        if (auto* a = qobject_cast<QAction*>(o))
            return a->toolTip();
        return static_cast<QWidget*>(o)->toolTip();
    case DruhKomponenty::MenuItem:
        if (auto* m = qobject_cast<QMenu*>(o))
            return m->title();
        return static_cast<QAction*>(o)->text();
    case DruhKomponenty::Label:
        return static_cast<QLabel*>(o)->text();
    case DruhKomponenty::GroupBox:
        return static_cast<QGroupBox*>(o)->title();
    case DruhKomponenty::TabSheet: {
        int i = 0;
        // The tab is looked up at each call, so the text stays right after tabs were moved,
        // inserted or removed.
        QTabWidget* tw = zalozkyStranky(o, i);
        return tw ? tw->tabText(i) : QString();
    }
    case DruhKomponenty::Button:
    case DruhKomponenty::RadioButton:
    case DruhKomponenty::CheckBox:
        return static_cast<QAbstractButton*>(o)->text();
    case DruhKomponenty::ListView:
    case DruhKomponenty::TabSet:
        break;
    }
    return {};
}

// Mirrors Text kind by kind, so a new kind has to be added to both. Nothing happens for a
// destroyed object or for the kinds with items.
void TKomponenta::NastavText(const QString& text) const
{
    QObject* o = Objekt.data();
    if (!o)
        return;
    switch (Druh) {
    case DruhKomponenty::ToolButton:
        if (auto* a = qobject_cast<QAction*>(o))
            a->setToolTip(text);
        else
            static_cast<QWidget*>(o)->setToolTip(text);
        break;
    case DruhKomponenty::MenuItem:
        if (auto* m = qobject_cast<QMenu*>(o))
            m->setTitle(text);
        else
            static_cast<QAction*>(o)->setText(text);
        break;
    case DruhKomponenty::Label:
        static_cast<QLabel*>(o)->setText(text);
        break;
    case DruhKomponenty::GroupBox:
        static_cast<QGroupBox*>(o)->setTitle(text);
        break;
    case DruhKomponenty::TabSheet: {
        int i = 0;
        if (QTabWidget* tw = zalozkyStranky(o, i))
            tw->setTabText(i, text);
        break;
    }
    case DruhKomponenty::Button:
    case DruhKomponenty::RadioButton:
    case DruhKomponenty::CheckBox:
        static_cast<QAbstractButton*>(o)->setText(text);
        break;
    case DruhKomponenty::ListView:
    case DruhKomponenty::TabSet:
        break;
    }
}

int TKomponenta::PocetPolozek() const
{
    // A destroyed object fails all three casts and counts as 0 items, so loops over the items do
    // not run.
    if (auto* t = qobject_cast<QTreeWidget*>(Objekt.data()))
        return t->columnCount();
    if (auto* v = qobject_cast<QTreeView*>(Objekt.data()))
        return v->model() ? v->model()->columnCount() : 0;
    if (auto* t = qobject_cast<QTabBar*>(Objekt.data()))
        return t->count();
    return 0;
}

QString TKomponenta::TextPolozky(int i) const
{
    if (auto* t = qobject_cast<QTreeWidget*>(Objekt.data()))
        return t->headerItem()->text(i);
    if (auto* v = qobject_cast<QTreeView*>(Objekt.data()))
        return v->model() ? v->model()->headerData(i, Qt::Horizontal).toString() : QString();
    if (auto* t = qobject_cast<QTabBar*>(Objekt.data()))
        return t->tabText(i);
    return {};
}

void TKomponenta::NastavTextPolozky(int i, const QString& text) const
{
    if (auto* t = qobject_cast<QTreeWidget*>(Objekt.data()))
        t->headerItem()->setText(i, text);
    else if (auto* v = qobject_cast<QTreeView*>(Objekt.data()); v && v->model())
        v->model()->setHeaderData(i, Qt::Horizontal, text);
    else if (auto* t = qobject_cast<QTabBar*>(Objekt.data()))
        t->setTabText(i, text);
}

QString TextPole(const QWidget* pole)
{
    if (auto* e = qobject_cast<const QPlainTextEdit*>(pole))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QTextEdit*>(pole))
        return e->toPlainText();
    if (auto* e = qobject_cast<const QLineEdit*>(pole))
        return e->text();
    return {};
}

// The text goes in as plain text, matching what TextPole reads; markup in it is shown literally in
// a rich text edit.
void NastavTextPole(QWidget* pole, const QString& text)
{
    if (auto* e = qobject_cast<QPlainTextEdit*>(pole))
        e->setPlainText(text);
    else if (auto* e = qobject_cast<QTextEdit*>(pole))
        e->setPlainText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(pole))
        e->setText(text);
}
