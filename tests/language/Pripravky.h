#pragma once
// Small forms for the language tests: a dialog laid out in a .ui file like
// the settings dialog, and a main window with menus, a tool bar, the route
// tabs and the itinerary. Each registers itself under the instance name it
// is given.
#include "ui_TFUkazka.h"

#include <QDialog>
#include <QMainWindow>
#include <QString>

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

// Writes a language file in Windows-1250 with CR LF from UTF-8 lines.
void ZapisJazyk(const QString& slozka, const std::string& jazyk, const std::string& radky);
// Makes the built-in texts the texts in force and forgets the loaded language.
void VychoziStav();

}  // namespace pokus
