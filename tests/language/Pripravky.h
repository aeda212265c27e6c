#pragma once
// Small forms for the language tests: a dialog laid out in a .ui file like
// the settings dialog, and a main window with menus, a tool bar, the route
// tabs and the itinerary. Each registers itself under the instance name it
// is given.
#include "ui_TFUkazka.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <string>

class QTabBar;
class QTreeWidget;
class QPushButton;
class QLabel;
class QToolButton;

class TFUkazka : public QDialog {
public:
    explicit TFUkazka(const QString& instance = QStringLiteral("FNast_1"));
    Ui::TFUkazka ui;
};

class TFHlavni : public QMainWindow {
public:
    explicit TFHlavni(const QString& instance = QStringLiteral("Form1"));
    QAction* MOtevritOblast;
    QAction* MKonec;
    QAction* MJazyk;
    QAction* BOtevritOblast;
    QToolButton* BHledatMisto;
    QPushButton* BNajdiTrasu;
    QTabBar* TSTrasa;
    QTreeWidget* LVItinerar;
    QLabel* LStav;
};

namespace pokus {

// Built-in texts before and after each test, and a fresh folder of its own
// for the language files (ending with "/").
class TestJazyka : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString slozka;
};

// Writes a language file in Windows-1250 with CR LF from UTF-8 lines.
void ZapisJazyk(const QString& slozka, const std::string& jazyk, const std::string& radky);
// Makes the built-in texts the texts in force and forgets the loaded language.
void VychoziStav();

// Every text of a registered form's components, "<name>=<text>" in order,
// after its caption: for before and after comparisons.
QStringList Texty(const QWidget* formular);

// A language file of CR LF lines with every value replaced by "X<key>"
// (with `prazdne` false, the empty ones stay empty).
void NahradHodnoty(const QString& zdroj, const QString& cil, bool prazdne = true);

// UTF-8 text as UTF-16LE bytes with the byte-order mark.
std::string Utf16(const std::string& utf8);

}  // namespace pokus
