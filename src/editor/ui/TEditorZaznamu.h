#pragma once
// What the editors of one record of the region (place, path, object) share:
// the run's mode (0 new, 1 edit, 2 view) and what it shows, Esc as OK when
// viewing, the one-line note, the preview's redraw timer, the kind pictures
// at the screen's dpi, the shape point dialog and the import file dialog.
#include <QDialog>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/Dpi.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QTreeWidgetItem;
class TPiktogramy;

class TEditorZaznamu : public QDialog {
    Q_OBJECT
public:
    ~TEditorZaznamu() override;

    // The folder the import dialog opens at, the one of the last file
    // chosen there (kept with the window state).
    const std::string& AdresarOtevreni() const { return adresarOtevreni_; }

protected:
    explicit TEditorZaznamu(QWidget* rodic);

    // After setupUi: no help button, a maximise button, at least `nejmensi`
    // and, when given, the size `velikost` (both at 96 dpi, grown with the
    // screen's).
    void PripravOkno(QSize nejmensi, QSize velikost = {});
    int Ppi() const;
    int VelikostIkony() const { return bl::smallIconPx(Ppi()); }

    // The OK button (Esc clicks it when viewing) and the note: one line of
    // at most 256 characters; Enter clicks OK where `enterJeOk`, else does
    // nothing.
    void NastavOk(QPushButton* ok) { ok_ = ok; }
    void NastavPoznamku(QPlainTextEdit* poznamka, bool enterJeOk);

    // A run: any mode but 0 and 1 is 2. Prijmi ends it as accepted.
    void ZacniBeh(int rezim);
    int Rezim() const { return rezim_; }
    bool Prohlizeni() const { return rezim_ == 2; }
    bool Prijato() const { return prijato_; }
    void Prijmi();
    // Runs the dialog; then no redraw and none of the `casovace` (the
    // lists' typing searches) is left pending.
    void ProvedBeh(std::initializer_list<QTimer*> casovace);

    // What the mode shows: the id box writable only for a new record, its
    // Min and Max buttons only then; the boxes read-only, the controls
    // disabled and the widgets hidden while viewing; OK the default button
    // and the focus on `fokus` when editing, else on OK.
    struct TOvladaceRezimu {
        QLineEdit* Id = nullptr;
        QPushButton* MinId = nullptr;
        QPushButton* MaxId = nullptr;
        std::initializer_list<QWidget*> JenProCteni;  // QLineEdit, QPlainTextEdit, QAbstractSpinBox
        std::initializer_list<QWidget*> Povolene;
        std::initializer_list<QWidget*> Viditelne;
        QWidget* Fokus = nullptr;
    };
    void UkazRezim(const TOvladaceRezimu& o) const;

    // "TPreview": a change asks for one redraw a second after the last one.
    QTimer* Nahled() const { return nahled_; }
    virtual void KresliNahled() = 0;

    // The itinerary's pictures at the screen's size (made again when it
    // changes) and one of them as an icon (none for a blank index).
    const TPiktogramy& Piktogramy();
    QIcon Obrazek(int index);
    // The kinds 0 .. pocet-1 into `box` at the pictures' size; `obrazek`
    // gives a kind's picture index, -1 for none.
    void NaplnDruhy(QComboBox* box, int pocet, const std::function<int(int)>& obrazek,
                    const std::function<std::string(int)>& nazev);

    // The shape point dialog on a row's latitude (column 1) and longitude
    // (column 2): a new point (false when viewing or cancelled), or the
    // row's point edited in place (false when not changed).
    bool NovyBodTvaru(QString& sirka, QString& delka) const;
    bool UpravBodTvaru(QTreeWidgetItem* radek) const;

    // The file dialog "OD" of the imports at AdresarOtevreni: the file
    // chosen, whose folder it then is (with a closing "/" where `lomitko`),
    // or empty.
    QString SouborImportu(const std::string& filtr, bool lomitko = false);
    void NastavAdresarOtevreni(std::string adresar) { adresarOtevreni_ = std::move(adresar); }

    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int rezim_ = 2;
    bool prijato_ = false;
    QPushButton* ok_ = nullptr;
    QPlainTextEdit* poznamka_ = nullptr;
    bool enterJeOk_ = false;
    QTimer* nahled_ = nullptr;
    std::unique_ptr<TPiktogramy> piktogramy_;
    std::string adresarOtevreni_;
};
