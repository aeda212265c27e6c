#pragma once
#include "platform/Dpi.h"
// What the editors of one record of the region (place, path, object) share:
#include "platform/Dpi.h"
// the run's mode (0 new, 1 edit, 2 view) and what it shows, Esc as OK when
#include "platform/Dpi.h"
// viewing, the one-line note, the preview's redraw timer, the kind pictures
#include "platform/Dpi.h"
// at the screen's dpi, the shape point dialog and the import file dialog.
#include "platform/Dpi.h"
#include <QDialog>
#include "platform/Dpi.h"

#include "platform/Dpi.h"
#include <functional>
#include "platform/Dpi.h"
#include <initializer_list>
#include "platform/Dpi.h"
#include <memory>
#include "platform/Dpi.h"
#include <string>
#include "platform/Dpi.h"

#include "platform/Dpi.h"
class QComboBox;
#include "platform/Dpi.h"
class QLineEdit;
#include "platform/Dpi.h"
class QPlainTextEdit;
#include "platform/Dpi.h"
class QPushButton;
#include "platform/Dpi.h"
class QTimer;
#include "platform/Dpi.h"
class QTreeWidgetItem;
#include "platform/Dpi.h"
class TPiktogramy;
#include "platform/Dpi.h"

#include "platform/Dpi.h"
class TEditorZaznamu : public QDialog {
#include "platform/Dpi.h"
    Q_OBJECT
#include "platform/Dpi.h"
public:
#include "platform/Dpi.h"
    ~TEditorZaznamu() override;
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // The folder the import dialog opens at, the one of the last file
#include "platform/Dpi.h"
    // chosen there (kept with the window state).
#include "platform/Dpi.h"
    const std::string& AdresarOtevreni() const { return adresarOtevreni_; }
#include "platform/Dpi.h"

#include "platform/Dpi.h"
protected:
#include "platform/Dpi.h"
    explicit TEditorZaznamu(QWidget* rodic);
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // After setupUi: no help button, a maximise button, at least `nejmensi`
#include "platform/Dpi.h"
    // and, when given, the size `velikost` (both at 96 dpi, grown with the
#include "platform/Dpi.h"
    // screen's).
#include "platform/Dpi.h"
    void PripravOkno(QSize nejmensi, QSize velikost = {});
#include "platform/Dpi.h"
    int Ppi() const;
#include "platform/Dpi.h"
    int VelikostIkony() const { return bl::smallIconPx(Ppi()); }
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // The OK button (Esc clicks it when viewing) and the note: one line of
#include "platform/Dpi.h"
    // at most 256 characters; Enter clicks OK where `enterJeOk`, else does
#include "platform/Dpi.h"
    // nothing.
#include "platform/Dpi.h"
    void NastavOk(QPushButton* ok) { ok_ = ok; }
#include "platform/Dpi.h"
    void NastavPoznamku(QPlainTextEdit* poznamka, bool enterJeOk);
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // A run: any mode but 0 and 1 is 2. Prijmi ends it as accepted.
#include "platform/Dpi.h"
    void ZacniBeh(int rezim);
#include "platform/Dpi.h"
    int Rezim() const { return rezim_; }
#include "platform/Dpi.h"
    bool Prohlizeni() const { return rezim_ == 2; }
#include "platform/Dpi.h"
    bool Prijato() const { return prijato_; }
#include "platform/Dpi.h"
    void Prijmi();
#include "platform/Dpi.h"
    // Runs the dialog; then no redraw and none of the `casovace` (the
#include "platform/Dpi.h"
    // lists' typing searches) is left pending.
#include "platform/Dpi.h"
    void ProvedBeh(std::initializer_list<QTimer*> casovace);
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // What the mode shows: the id box writable only for a new record, its
#include "platform/Dpi.h"
    // Min and Max buttons only then; the boxes read-only, the controls
#include "platform/Dpi.h"
    // disabled and the widgets hidden while viewing; OK the default button
#include "platform/Dpi.h"
    // and the focus on `fokus` when editing, else on OK.
#include "platform/Dpi.h"
    struct TOvladaceRezimu {
#include "platform/Dpi.h"
        QLineEdit* Id = nullptr;
#include "platform/Dpi.h"
        QPushButton* MinId = nullptr;
#include "platform/Dpi.h"
        QPushButton* MaxId = nullptr;
#include "platform/Dpi.h"
        std::initializer_list<QWidget*> JenProCteni;  // QLineEdit, QPlainTextEdit, QAbstractSpinBox
#include "platform/Dpi.h"
        std::initializer_list<QWidget*> Povolene;
#include "platform/Dpi.h"
        std::initializer_list<QWidget*> Viditelne;
#include "platform/Dpi.h"
        QWidget* Fokus = nullptr;
#include "platform/Dpi.h"
    };
#include "platform/Dpi.h"
    void UkazRezim(const TOvladaceRezimu& o) const;
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // "TPreview": a change asks for one redraw a second after the last one.
#include "platform/Dpi.h"
    QTimer* Nahled() const { return nahled_; }
#include "platform/Dpi.h"
    virtual void KresliNahled() = 0;
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // The itinerary's pictures at the screen's size (made again when it
#include "platform/Dpi.h"
    // changes) and one of them as an icon (none for a blank index).
#include "platform/Dpi.h"
    const TPiktogramy& Piktogramy();
#include "platform/Dpi.h"
    QIcon Obrazek(int index);
#include "platform/Dpi.h"
    // The kinds 0 .. pocet-1 into `box` at the pictures' size; `obrazek`
#include "platform/Dpi.h"
    // gives a kind's picture index, -1 for none.
#include "platform/Dpi.h"
    void NaplnDruhy(QComboBox* box, int pocet, const std::function<int(int)>& obrazek,
#include "platform/Dpi.h"
                    const std::function<std::string(int)>& nazev);
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // The shape point dialog on a row's latitude (column 1) and longitude
#include "platform/Dpi.h"
    // (column 2): a new point (false when viewing or cancelled), or the
#include "platform/Dpi.h"
    // row's point edited in place (false when not changed).
#include "platform/Dpi.h"
    bool NovyBodTvaru(QString& sirka, QString& delka) const;
#include "platform/Dpi.h"
    bool UpravBodTvaru(QTreeWidgetItem* radek) const;
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    // The file dialog "OD" of the imports at AdresarOtevreni: the file
#include "platform/Dpi.h"
    // chosen, whose folder it then is (with a closing "/" where `lomitko`),
#include "platform/Dpi.h"
    // or empty.
#include "platform/Dpi.h"
    QString SouborImportu(const std::string& filtr, bool lomitko = false);
#include "platform/Dpi.h"
    void NastavAdresarOtevreni(std::string adresar) { adresarOtevreni_ = std::move(adresar); }
#include "platform/Dpi.h"

#include "platform/Dpi.h"
    void keyPressEvent(QKeyEvent* e) override;
#include "platform/Dpi.h"
    bool eventFilter(QObject* o, QEvent* e) override;
#include "platform/Dpi.h"

#include "platform/Dpi.h"
private:
#include "platform/Dpi.h"
    int rezim_ = 2;
#include "platform/Dpi.h"
    bool prijato_ = false;
#include "platform/Dpi.h"
    QPushButton* ok_ = nullptr;
#include "platform/Dpi.h"
    QPlainTextEdit* poznamka_ = nullptr;
#include "platform/Dpi.h"
    bool enterJeOk_ = false;
#include "platform/Dpi.h"
    QTimer* nahled_ = nullptr;
#include "platform/Dpi.h"
    std::unique_ptr<TPiktogramy> piktogramy_;
#include "platform/Dpi.h"
    std::string adresarOtevreni_;
#include "platform/Dpi.h"
};
#include "platform/Dpi.h"
