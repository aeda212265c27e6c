#pragma once
// The file list of the bulk-import dialogs: "&Prochazet..." (and Insert)
// adds files from the open dialog "OD", "&Odstranit" (and Delete) removes
// the selected rows, "Odstranit &vše" all; "&Start" is offered while a file
// is listed. While the files are read on the dialog's worker the bar moves,
// "S&torno" stops the reading (nothing is taken then) and the other
// buttons wait.
#include <QObject>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QDialog;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QWidget;
namespace bl {
class Worker;
}

class TSouboryImportu : public QObject {
    Q_OBJECT
public:
    struct Ovladace {
        QTreeWidget* Seznam;
        QPushButton *Prochazet, *Odstranit, *OdstranitVse, *Start, *Storno;
        QProgressBar* Prubeh;
        QWidget* Klavesy;  // takes Insert and Delete
    };
    TSouboryImportu(QDialog* dialog, const Ovladace& o, const std::string& titulek, const std::string& filtr);

    // An empty list and buttons as at the opening of a run.
    void Vymaz();
    void Pridej(const QStringList& soubory);
    std::vector<std::string> Soubory() const;
    bl::Worker& Prace() { return *prace_; }
    // The reading has delivered: the buttons answer again.
    void Konec();
    // The reading starts: the buttons wait.
    void Zacatek();
    bool Bezi() const;

    QString AdresarOtevreni;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void prochazet();
    void odstranit();
    void obnov();

    QDialog* dialog_;
    Ovladace o_;
    std::string titulek_, filtr_;
    bl::Worker* prace_;
};

// Shows the lines of the files that could not be read, in one message.
void OhlasChybyImportu(const std::vector<std::string>& chyby);
