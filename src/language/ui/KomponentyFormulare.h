#pragma once
// The components of a form that the language file knows, found by walking
// the form's objects, and their texts.
//
// Kinds, tested in this order (a class matches its subclasses too):
//   ListView     QTreeWidget: column captions, keys <name><i>
//   TabSet       QTabBar (not the one inside a QTabWidget): tab texts, <name><i>
//   ToolButton   QToolButton, or a QAction shown on a tool bar and in no menu: hint (tool tip)
//   Button       QPushButton: caption
//   MenuItem     QAction in a menu (or nowhere yet), QMenu (its title): caption
//   Label        QLabel: caption; one with Tag -1 keeps its text (set at run time)
//   GroupBox     QGroupBox: title
//   TabSheet     a page of a QTabWidget: its tab's text
//   RadioButton  QRadioButton: caption
//   CheckBox     QCheckBox: caption
// Anything else is not a component of the language file. Only objects with
// a name count (Qt's own "qt_..." objects do not). A control's Tag is its
// dynamic property "Tag" (0 when unset).
#include <QPointer>
#include <QString>

#include <vector>

class QObject;
class QWidget;

enum class DruhKomponenty {
    ListView,
    TabSet,
    ToolButton,
    Button,
    MenuItem,
    Label,
    GroupBox,
    TabSheet,
    RadioButton,
    CheckBox,
};

struct TKomponenta {
    QPointer<QObject> Objekt;
    QString Jmeno;
    DruhKomponenty Druh;
    int Tag = 0;  // as the form had it when its components were found

    // Kinds with one text (all but ListView and TabSet).
    bool MaText() const { return Druh != DruhKomponenty::ListView && Druh != DruhKomponenty::TabSet; }
    QString Text() const;
    void NastavText(const QString& text) const;
    // ListView columns and TabSet tabs.
    int PocetPolozek() const;
    QString TextPolozky(int i) const;
    void NastavTextPolozky(int i, const QString& text) const;
    // New texts for some items at once (a null text keeps its item): a list
    // view takes its new column captions in one step.
    void NastavTextyPolozek(const std::vector<QString>& texty) const;
};

// The kind of an object, false when the language file does not know it.
bool DruhObjektu(const QObject* objekt, DruhKomponenty& druh);

// The components of the form in design order: a depth-first walk over its
// objects in creation order (the order of the .ui file). The walk does not
// enter other windows (dialogs and forms that are children of this one),
// except menus. `preskocit` says which child widgets are forms of their own.
std::vector<TKomponenta> NajdiKomponenty(QWidget* formular, bool (*preskocit)(const QWidget*) = nullptr);

// The text of an edit box (plain or rich text edit, line edit); other
// widgets have none here.
QString TextPole(const QWidget* pole);
void NastavTextPole(QWidget* pole, const QString& text);
